// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The setup screen of the meaning quiz: the stake in coins and the number of questions.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/ui.h"

class Start_G : public engine::Behaviour<Start_G> {
 public:
  // The choice of the last setup, read by the play when it starts.
  static inline std::int32_t socauhoi = 5;
  static inline std::int32_t sotien = 0;

  engine::Ref<engine::GameObject> gameObject;  // the stake input
  engine::Ref<engine::Button> XacNhanBnt;
  engine::Ref<engine::Button> XacNhanBnt_checktien;
  engine::Ref<engine::GameObject> modalPanel;           // no stake typed
  engine::Ref<engine::GameObject> modalPanel_tongtien;  // a stake below 0 or above the coins owned
  engine::Ref<engine::GameObject> ProgressBar;          // the loading panel
  // Shown instead of starting when the word database cannot give a play, with its confirm button.
  engine::Ref<engine::GameObject> modalPanel_thieutu;
  engine::Ref<engine::Button> XacNhanBnt_thieutu;
  // Tells which question count the Enter key starts (may be left out).
  engine::Ref<engine::Text> phimtat;
  // Shown instead of starting when the coins owned cannot be read (a damaged record file), with
  // its confirm button (may be left out).
  engine::Ref<engine::GameObject> modalPanel_hoso;
  engine::Ref<engine::Button> XacNhanBnt_hoso;
  // One line beside the stake input that says why a stake of 0 or a text that is not a number
  // starts nothing (may be left out); cleared when the input changes.
  engine::Ref<engine::Text> lydo;
  // Shown on arrival with no coin to stake: how to earn coins, and the way to the other games
  // (may be left out).
  engine::Ref<engine::GameObject> hetxu;

  Start_G();
  void start() override;
  // Enter confirms the stake with the last question count, or closes the panel that is open.
  void update() override;

  void setButton();
  void socau_5cau() { chonSoCau(5); }
  void socau_10cau() { chonSoCau(10); }
  void socau_15cau() { chonSoCau(15); }
  void open_Play_Game();
  void closePanel();
  void loadNextLevel();
  // Opens the device check, where a damaged record file is shown and repaired.
  void moKiemTraMay();

  // Whether the word database can give a play: at least one word and a pool of wrong meanings.
  static bool coDuTuDeChoi();
  // The stake typed, as a decimal 32-bit integer (white space around it and full-width digits
  // allowed); none for anything else.
  static std::optional<std::int32_t> parseStake(const std::string& text);

  static constexpr const char* kStakeNotANumber = "Số xu cược phải là một số nguyên, ví dụ 10.";
  static constexpr const char* kStakeZero = "Số xu cược phải lớn hơn 0.";
  static constexpr const char* kNoCoins = "Bạn chưa có xu nào để cược.";
  static constexpr const char* kRecordDamaged =
      "Tệp hồ sơ thongtin.txt bị hỏng nên chưa đọc được số xu của bạn. Hãy mở \"Kiểm tra máy\" để sửa.";

  void fields(engine::FieldVisitor& f) override;

 private:
  void chonSoCau(int n);
  bool panelOpen() const;
  bool loading() const;
  void sayWhy(const std::string& why);
  const engine::InputField* stakeInput() const;

  std::string whyFor_;  // the stake text that the line beside the input speaks of
};
