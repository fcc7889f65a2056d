// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/heteronyms.h"

#include <algorithm>
#include <cctype>

namespace speech {

// Picks a fixed pronunciation for words that are spelled alike but spoken differently, using the
// Vietnamese meaning to tell which one is wanted. pronunciationsFor cleans up its input and
// searches this table, which is built on the first call and kept, so the returned reference stays
// valid.
const std::vector<Heteronym>& heteronyms() {
  static const std::vector<Heteronym> table = {
      {"close", "đóng", "k l ow1 z"},
      {"use", "sử dụng", "y uw1 z"},
      {"record", "ghi âm", "r ih0 k ao1 r d"},
      {"live", "sống", "l ih1 v"},
      {"read", "đọc", "r iy1 d"},
      {"lead", "dẫn đầu", "l iy1 d"},
      {"refuse", "từ chối", "r ih0 f y uw1 z"},
      {"tear", "nước mắt", "t ih1 r"},
      {"wind", "gió", "w ih1 n d"},
      {"excuse", "lời bào chữa", "ih0 k s k y uw1 s"},
      {"row", "hàng, dãy", "r ow1"},
      {"object", "vật thể", "aa1 b jh eh0 k t"},
      {"present", "hiện tại", "p r eh1 z ah0 n t"},
      {"produce", "sản xuất", "p r ah0 d uw1 s"},
      {"increase", "tăng lên", "ih0 n k r iy1 s"},
      {"project", "dự án", "p r aa1 jh eh0 k t"},
      {"progress", "sự tiến bộ", "p r aa1 g r eh0 s"},
      {"contract", "hợp đồng", "k aa1 n t r ae0 k t"},
      {"desert", "sa mạc", "d eh1 z er0 t"},
      {"minute", "phút", "m ih1 n ah0 t"},
      {"subject", "môn học", "s ah1 b jh ih0 k t"},
  };
  return table;
}

namespace {
// Strips spaces and tabs only; text made of nothing else gives an empty string.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}
std::string lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

std::vector<device::Pronunciation> pronunciationsFor(const std::string& text, const std::string& meaning) {
  const std::string word = lower(trimmed(text));
  // Only trimmed, not lowered, so the meaning must match the table's letter case.
  const std::string sense = trimmed(meaning);
  // Word and meaning must both match: " Live " with "sống" gives "l ih1 v", while "live" with
  // another meaning gives an empty list.
  for (const Heteronym& h : heteronyms())
    if (word == h.word && sense == h.meaning) return {{h.word, h.phones}};
  return {};
}

}  // namespace speech
