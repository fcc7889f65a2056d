// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every rule of the game economy: points and coins per correct answer, the chosen coin
// multiplier's bonus, seconds per question, level thresholds, shop prices, and the updates of
// thongtin.txt. Each rule reads the current level from the record file at the moment of the
// call; nothing is remembered between calls. Read and write failures of the record files go to
// the caller.
//
// Arithmetic is 32-bit and saturating: every result that would pass INT32_MAX or INT32_MIN stops
// there. Wrapping would turn a huge total into a negative one (a player's coins or score lost at
// a stroke), while a saturated total stays the largest value the record can hold. Saturation also
// bounds the level rule: a threshold that would pass the 32-bit range saturates at INT32_MAX,
// which no (saturated) score exceeds, so the level stops rising at the first level whose true
// threshold reaches INT32_MAX (level 20724) and the record stays consistent — the score never
// exceeds the threshold of the level held.

#include <cstdint>

#include "engine/component.h"
#include "progress/economy.h"

// Placed on a scene object, it also logs "a" and the current level step k when its scene starts
// and on every frame.
//
// A results screen credits a play through progress::creditPlay (play_credit.h), which runs
// TienBonus, themdiem and themtien as one change; called one by one they would leave the
// multiplier used up and the coins not yet added if the process died in between.
class tinhdiem : public engine::Behaviour<tinhdiem> {
 public:
  void start() override;
  void update() override;

  // k for the current level.
  static int DiemMoiCauDung();
  static int TienMoiCauDung();
  // n * k; 0 when n < 1.
  static int Tongdiemtrencau(int socau);
  static int TongTienChuaBaoGomVatPham(int socau);
  // The chosen multiplier's bonus m * n * k (0 when n < 1), which uses the multiplier up; 0 and
  // nothing written when no multiplier (m < 2) is chosen. Its two files change together (it
  // joins an open RecordTransaction).
  static int TienBonus(int socau);
  // The chosen time bonus in seconds (0, 5, 10 or 15), which is used up (also when 0); both
  // files change together.
  static int ThoiGianThemDaChon();

  // t for the current level.
  static int thoigianmax6s1cau();
  static float ThoiGian1CauSauKhiThemTiLe(float tile);
  static int ThoiGian1CauxSoCau(int socau);

  // levelBase and levelThreshold of the current level.
  static int diemleveldau();
  static int diemleveldau2();

  // Price of a time bonus: 2k for 5 s, 3k for 10 s, 4k for anything else.
  static int tinhtienmuatime(int sogiay);
  // Price of a multiplier: 4k for x2, 6k for x3, 8k for anything else.
  static int tinhtienmuaxmoney(int sogiay);

  // Adds max(diem, 0) to the score and raises the level one step (one rewrite) at a time while
  // the score exceeds the level's threshold; always ends with a rewrite at level 1 or more.
  static void themdiem(int diem);
  // Adds diem to the coins when diem >= 1; otherwise writes nothing.
  static void themtien(int diem);
  // themdiem, with max(diem, 0) added to the coins as well.
  static void themdiemvatien_khongchonvatpham(int diem);
  // Rewrites thongtin.txt as level 1, score 0, coins 0.
  static void khoitaogame();
};
