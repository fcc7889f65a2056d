// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device check screen's script: at scene start it tests storage, the word database and
// text-to-speech, one after the other, each showing its outcome in its own label and log file.
// A failed test does not stop the next one.

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"
#include "selfcheck/data_repair.h"
#include "speech/text_to_speed_orun.h"

class csdlandfile : public engine::Behaviour<csdlandfile> {
 public:
  // The result labels of the scene: storage readable, file write, database query, speech.
  engine::Ref<engine::Text> ktdocthenho;
  engine::Ref<engine::Text> ktdocfile;
  engine::Ref<engine::Text> ktcsdl;
  engine::Ref<engine::Text> kttexttospeed;
  // Optional pictures beside the labels: a tick or a cross once the test has run.
  struct Marks {
    engine::Ref<engine::Image> ktdocthenho, ktdocfile, ktcsdl, kttexttospeed;
  } marks;
  // The list of damaged data files, and the button that repairs them; both hidden while no file
  // is damaged.
  engine::Ref<engine::Text> tephong;
  engine::Ref<engine::GameObject> Sua;
  // The speech test's wrapper, kept for speaking again.
  std::optional<TextToSpeed_Orun> tts;

  static constexpr const char* kTickSprite = "images/tick.svg";
  static constexpr const char* kCrossSprite = "images/cross_mark.svg";
  static constexpr const char* kSpeechTestText = "abc def gh";
  static constexpr const char* kDamagedPrefix = "Tệp bị hỏng: ";

  csdlandfile();
  void start() override;
  // Speaks the speech test's text again (bound to a button).
  void NoiLai();
  // Repairs the damaged files listed (bound to the button "Sửa"): a dated copy of each is kept.
  // Nothing is ever repaired without this press.
  void SuaTep();
  void fields(engine::FieldVisitor& f) override;

 private:
  void kiemTraTheNho();
  void kiemTraCsdl();
  void kiemTraTextToSpeech();
  void kiemTraTepHong();

  std::vector<selfcheck::DamagedFile> damaged_;
};
