// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name of every scene of the game, as controls and scripts ask for them. Navigation, panels
// and the games' start and results screens use these names; the scene check in the tests builds
// each one and fails on a name that no scene answers to.

#include <array>
#include <string_view>

namespace scenes {

// The home screen and what it opens.
inline constexpr std::string_view Info = "Info";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Story = "Story";
inline constexpr std::string_view Guide = "Guide";
inline constexpr std::string_view StartMain = "StartMain";
// The device check and the companion dictionary screen.
inline constexpr std::string_view KTSB = "KTSB";
inline constexpr std::string_view aa = "aa";
// The meaning quiz.
inline constexpr std::string_view start_spdd = "start_spdd";
inline constexpr std::string_view play_SPDD = "play_SPDD";
inline constexpr std::string_view win_SPDD = "win_SPDD";
// The spelling game.
inline constexpr std::string_view vhtt = "vhtt";
inline constexpr std::string_view vhtt_play = "vhtt-play";
inline constexpr std::string_view vhtt_end = "vhtt-end";
// The pig quiz. Its results screen asks for its start screen as "Start_CHRR": scene names match
// regardless of letter case, so that reaches start_CHRR.
inline constexpr std::string_view start_CHRR = "start_CHRR";
inline constexpr std::string_view Start_CHRR_asked = "Start_CHRR";
inline constexpr std::string_view play_CHRR = "play_CHRR";
inline constexpr std::string_view win_CHRR = "win_CHRR";
// The word board.
inline constexpr std::string_view KNTT = "KNTT";
inline constexpr std::string_view PlayKNTT = "PlayKNTT";
inline constexpr std::string_view KQ = "KQ";
// The learning statistics, reached from the home and profile screens.
inline constexpr std::string_view ThongKe = "ThongKe";

// The scenes the game has, by their exact names.
inline constexpr std::array all{Info,       Menu,      Story,    Guide,    StartMain, KTSB,     aa,
                                start_spdd, play_SPDD, win_SPDD, vhtt,     vhtt_play, vhtt_end, start_CHRR,
                                play_CHRR,  win_CHRR,  KNTT,     PlayKNTT, KQ,        ThongKe};

}  // namespace scenes
