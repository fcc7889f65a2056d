// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guide screen's pages.

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"

// Holds a guide page as plain data, and the component that displays one page at a time. start()
// draws the first page, and each later step changes the private index and redraws from the list
// guidePages() returns.
struct GuidePage {
  std::string title;
  std::string picture;
  std::string text;
};

class GuidePages : public engine::Behaviour<GuidePages> {
 public:
  engine::Ref<engine::Image> pagePicture;
  engine::Ref<engine::Text> pageTitle;
  engine::Ref<engine::Text> pageText;
  engine::Ref<engine::Text> pageNumber;

  GuidePages();
  void start() override { show(); }
  void Next();
  void Previous();
  int page() const { return page_; }
  void fields(engine::FieldVisitor& f) override;

 private:
  void show();
  // Zero-based, while the label counts from one: 0 reads "1/5" when there are five pages.
  int page_ = 0;
};

namespace shell {
const std::vector<GuidePage>& guidePages();
}
