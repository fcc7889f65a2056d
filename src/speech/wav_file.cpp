// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/wav_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace speech {

namespace {
void put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}
// One byte at a time: GCC 12 warns (wrongly) of an overflow on a range insert into the empty vector.
void put(std::vector<unsigned char>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}
}  // namespace

std::vector<unsigned char> wavBytes(const device::SpeechAudio& audio) {
  const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(audio.sampleRate > 0 ? audio.sampleRate : 16000);
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  put(out, "RIFF");
  put(out, 36 + dataBytes, 4);
  put(out, "WAVE");
  put(out, "fmt ");
  put(out, 16, 4);        // the format block's size
  put(out, 1, 2);         // PCM
  put(out, 1, 2);         // one channel
  put(out, rate, 4);      // samples a second
  put(out, rate * 2, 4);  // bytes a second
  put(out, 2, 2);         // bytes a frame
  put(out, 16, 2);        // bits a sample
  put(out, "data");
  put(out, dataBytes, 4);
  for (std::int16_t s : audio.samples) put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

void saveWav(const std::string& path, const device::SpeechAudio& audio) {
  const auto bytes = wavBytes(audio);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file)
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (file) file.close();
  if (!file) throw std::runtime_error("cannot write \"" + path + "\": " + std::strerror(errno));
}

}  // namespace speech
