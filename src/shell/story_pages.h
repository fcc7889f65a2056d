// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the story screen shows of its stacked pictures: the current page at rest; over it, a page
// that is turning away ("anislideshow"), and under a page that turns back in ("anislideshow 0"),
// the page it covers. Each picture's drawn content is its child "Page", so that the pictures
// themselves stay findable by name. The page turns themselves are SlideStory's, on the same object.

#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"
#include "shell/slide_story.h"

class StoryPages : public engine::Behaviour<StoryPages> {
 public:
  engine::Ref<engine::Text> pageNumber;  // "1/7"

  void start() override;
  void update() override;
  void fields(engine::FieldVisitor& f) override { f("pageNumber", pageNumber); }

 private:
  bool playing(int page, const char* state) const;
  bool animating(int page) const;
  void restPose(int page);

  std::vector<engine::Ref<engine::GameObject>> pictures_;
  int shown_ = 0;
  int behind_ = -1;  // the page under an entering page, while it enters
};
