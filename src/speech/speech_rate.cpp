// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/speech_rate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/log.h"
#include "storage/path_app.h"
#include "storage/thao_tac_file.h"

namespace speech_rate {

// Formats the voice's rate as short text, parses it back and keeps it as one line in a file.
// store() clamps before it writes, and stored() clamps again after it reads, since the file may
// hold any number. Neither lets a std::exception out: a failed read falls back to kDefault and a
// failed write is only logged.
std::string rateText(float rate) {
  char text[16];
  auto [end, ec] = std::to_chars(text, text + sizeof text, rate, std::chars_format::fixed, 2);
  std::string out(text, ec == std::errc() ? end : text);
  while (out.size() > 1 && out.back() == '0') out.pop_back();
  // 1.00 is down to "1." here and loses its point; 0.50 stopped at "0.5".
  if (!out.empty() && out.back() == '.') out.pop_back();
  return out;
}

float parseRate(const std::string& text) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && (last[-1] == '\r' || last[-1] == ' ')) --last;
  auto [end, ec] = std::from_chars(first, last, value);
  // The whole text must be the number: "0.5x", an empty line and "inf" all give NaN.
  if (ec != std::errc() || end != last || !std::isfinite(value))
    return std::numeric_limits<float>::quiet_NaN();
  return value;
}

float stored() {
  try {
    const std::string path = PathApp::getPathFolder() + kFolder + kFileName;
    if (std::error_code ec; !std::filesystem::exists(path, ec)) return kDefault;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    const float rate = parseRate(line);
    if (std::isnan(rate)) {
      engine::log("Speech rate: " + path + " does not hold a number; the default rate is used");
      return kDefault;
    }
    // A finite number out of range is still used: a stored 3 is read as 1.
    return std::clamp(rate, kMin, kMax);
  } catch (const std::exception& e) {
    engine::log(std::string("Speech rate: ") + e.what());
    return kDefault;
  }
}

void store(float rate) {
  try {
    ThaoTacFile f(PathApp::getPathFolder() + kFolder, kFileName);
    f.openFile();
    f.write(rateText(std::clamp(rate, kMin, kMax)));
    f.close();
  } catch (const std::exception& e) {
    engine::log(std::string("Speech rate: not stored: ") + e.what());
  }
}

}  // namespace speech_rate
