// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The topics and levels of the built-in words: the keys stored in default_learnword's
// DEFAULT_LEARNWORD_TOPIC and DEFAULT_LEARNWORD_LEVEL, and the names the screens show.

#include <array>
#include <string_view>

namespace words {

struct Topic {
  std::string_view key;   // as stored
  std::string_view name;  // as shown
};

// In the order a learner meets them.
inline constexpr std::array<Topic, 25> kTopics = {{
    {"numbers", "Số đếm"},
    {"colours", "Màu sắc"},
    {"family", "Gia đình & mọi người"},
    {"body", "Cơ thể & sức khỏe"},
    {"animals", "Con vật"},
    {"food", "Đồ ăn & thức uống"},
    {"home", "Nhà cửa & đồ dùng"},
    {"clothes", "Quần áo"},
    {"school", "Trường học"},
    {"time", "Thời gian"},
    {"greetings", "Chào hỏi"},
    {"actions", "Hoạt động hằng ngày"},
    {"describing", "Tính chất & cảm xúc"},
    {"position", "Vị trí & phương hướng"},
    {"small", "Đại từ & từ nối"},
    {"places", "Nơi chốn"},
    {"travel", "Đi lại & du lịch"},
    {"nature", "Thiên nhiên & thời tiết"},
    {"jobs", "Nghề nghiệp"},
    {"hobbies", "Thể thao & giải trí"},
    {"technology", "Máy móc & công nghệ"},
    {"shopping", "Tiền & mua sắm"},
    {"countries", "Đất nước & ngôn ngữ"},
    {"society", "Xã hội"},
    {"ideas", "Ý niệm"},
}};

// Levels in the order new words are taught: the beginner core first.
inline constexpr std::array<std::string_view, 3> kLevels = {"A1", "A2", "B1+"};

inline const Topic* findTopic(std::string_view key) {
  for (const auto& t : kTopics)
    if (t.key == key) return &t;
  return nullptr;
}

}  // namespace words
