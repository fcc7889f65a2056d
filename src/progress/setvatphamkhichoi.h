#pragma once
// The item-choice panel shown before a play. For now this holds the static operations that the
// economy rules use to spend a chosen item; the panel's own part (markers, pick operations,
// sounds) is to be added to this same class.

#include "progress/record_files.h"

class setvatphamkhichoi {
public:
  // The last time bonus and the last multiplier pressed on the panel (diagnostics only).
  static inline int thoigianset = 0;
  static inline int tienxset = 1;

  // Uses up one multiplier of value a: its owned count in muatien.txt drops by 1 if it is at
  // least 1; any other value changes nothing. muatien.txt is rewritten in every case.
  static void truxtiensaukhix(BonusTien a);
  // Uses up one time bonus of a seconds: its owned count in muatimer.txt drops by 1, with no
  // floor at 0; any other value (0 included) changes nothing. muatimer.txt is rewritten always.
  static void truxtimesaukhix(ThemThoiGian a);
  // Resets the chosen multiplier: setvatpham.txt becomes (1, its current line 2).
  static void defaulttien();
  // Resets the chosen time bonus: setvatpham.txt becomes (its current line 1, 0).
  static void defaultimer();
};
