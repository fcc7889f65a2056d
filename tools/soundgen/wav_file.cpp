// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_file.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace soundgen {

namespace {

// Builds a mono 16-bit PCM WAV image in memory and saves byte buffers to disk by way of a rename.
// The put helpers append to the end of one vector, low byte first for numbers, so the header's
// layout is simply the order of the calls in encodeWav, and moving or dropping one shifts what
// follows. Saving is separate from encoding: writeFileAtomically takes any bytes and reports
// failures by exception.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& pcm, int sampleRate) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBitsPerSample = 16;
  constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
  // Two bytes per sample: 1000 samples give 2000 here, 2036 in the RIFF size field and 2044 bytes
  // in all.
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * kBlockAlign);

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  putU32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putU32(out, 16);
  putU16(out, 1);  // PCM
  putU16(out, kChannels);
  putU32(out, static_cast<std::uint32_t>(sampleRate));
  putU32(out, static_cast<std::uint32_t>(sampleRate) * kBlockAlign);
  putU16(out, kBlockAlign);
  putU16(out, kBitsPerSample);
  putTag(out, "data");
  putU32(out, dataBytes);
  // The cast keeps the bit pattern, so -2 becomes 0xFFFE and is stored as FE FF.
  for (std::int16_t sample : pcm) putU16(out, static_cast<std::uint16_t>(sample));
  return out;
}

void writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot open " + temporary.string() + " for writing");
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failed last write shows in the check below, before the
    // rename.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    // Copied first, because the remove below reuses error and overwrites it.
    const std::string reason = error.message();
    std::filesystem::remove(temporary, error);
    throw std::runtime_error("cannot rename " + temporary.string() + " to " + path.string() + ": " + reason);
  }
}

}  // namespace soundgen
