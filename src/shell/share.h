// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screenshot sharing: a press saves a picture of the whole screen, as it was drawn in the frame of
// the press, as a PNG file in the persistent-data folder and hands the file to the device's share
// mechanism. The screen then tells for a few seconds where the picture went.

#include <ctime>
#include <string>

#include "engine/engine.h"
#include "engine/ui.h"

class Share : public engine::Behaviour<Share> {
 public:
  Share();
  // Bound to the share control: starts the capture at the end of this frame. Each press runs on
  // its own; presses within one second write the same file, the later one replacing it.
  void btShare_click();

 private:
  engine::Routine CaptureAndSave();
};

// Where the last screenshot was saved, shown for a few seconds over the screen. Share finds it on
// its own object.
class ShareToast : public engine::Behaviour<ShareToast> {
 public:
  static constexpr double kShowSeconds = 4.0;

  engine::Ref<engine::GameObject> shareToast;  // hidden until a picture has been saved (or has failed)
  engine::Ref<engine::Text> shareToastTitle;
  engine::Ref<engine::Text> shareToastPath;

  void saved(const std::string& path);
  void failed();
  void fields(engine::FieldVisitor& f) override;

 private:
  void show(const std::string& title, const std::string& detail);
  engine::Routine hideLater();
  engine::RoutineId hiding_ = 0;
};

namespace shell {

// The platform's general date-and-time text, in its US form: "12/18/2024 9:44:12 AM".
std::string generalDateTimeText(const std::tm& t);
// "Screenshot" + the general date-and-time text with every '/', ' ' and ':' made '_' + ".png":
// "Screenshot12_18_2024_9_44_12_AM.png".
std::string screenshotFileName(const std::tm& t);
// A long path broken after its folder separators so that each line stays within `lineLength`
// characters where it can (the toast's label wraps only at spaces).
std::string breakPathForDisplay(const std::string& path, std::size_t lineLength);

}  // namespace shell
