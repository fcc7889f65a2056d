// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pig quiz's error files in the app data folder ("loiheo1.txt", "loiheo2.txt",
// "loiheo.txt"): each failure appends one entry after the earlier ones.

#include <string>

namespace pigquiz {

inline constexpr const char* kSetupErrorFile = "loiheo1.txt";
inline constexpr const char* kQuestionErrorFile = "loiheo2.txt";
inline constexpr const char* kContactErrorFile = "loiheo.txt";

// Appends `entry` as one line. A failure to write it goes to the platform log only: an error
// file that cannot be written must not stop the play.
void appendErrorEntry(const std::string& fileName, const std::string& entry);

}  // namespace pigquiz
