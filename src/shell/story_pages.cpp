// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/story_pages.h"

#include <algorithm>

#include "engine/animator.h"

// Decides on each update which pages of the stack are drawn, from SlideStory's current page and
// the states of the animators. start caches the pictures by page index, and without a SlideStory
// the list stays empty and update does nothing.
void StoryPages::start() {
  auto* story = gameObject().getComponent<SlideStory>();
  pictures_.clear();
  if (!story) return;
  for (int i = 0; i < story->sotrang; ++i) pictures_.emplace_back(engine().find(SlideStory::pictureName(i)));
  shown_ = std::clamp(story->now, 0, story->sotrang - 1);
}

bool StoryPages::playing(int page, const char* state) const {
  auto* p = pictures_[static_cast<std::size_t>(page)].get();
  auto* a = p ? p->getComponent<engine::Animator>() : nullptr;
  return a && a->enabled() && a->playing() && a->currentState() == state;
}

bool StoryPages::animating(int page) const {
  return playing(page, "anislideshow") || playing(page, "anislideshow 0");
}

// Undoes what a finished turn leaves behind, such as x -1350 and alpha 0. Alpha is reset on the
// renderers below the picture too, so art and caption return with the card.
void StoryPages::restPose(int page) {
  auto* p = pictures_[static_cast<std::size_t>(page)].get();
  if (!p) return;
  auto& t = p->transform();
  t.setLocalPosition({0, 0, 0});
  t.setLocalEulerAngles({0, 0, 0});
  t.setLocalScale({1, 1, 1});
  std::vector<engine::Renderer*> renderers;
  p->getComponentsInChildren(renderers);
  for (auto* r : renderers) r->color.a = 1;
}

void StoryPages::update() {
  auto* story = gameObject().getComponent<SlideStory>();
  if (!story || pictures_.empty()) return;
  const int count = static_cast<int>(pictures_.size());
  const int current = std::clamp(story->now, 0, count - 1);
  if (current != shown_) {
    behind_ = shown_;
    shown_ = current;
  }
  // Going back from page 3 to 2 sets behind_ to 3, which stays drawn until Picture2 has turned in.
  // After a forward turn behind_ is cleared at once, and the leaving page shows through its own
  // "anislideshow".
  if (!playing(current, "anislideshow 0")) behind_ = -1;
  for (int i = 0; i < count; ++i) {
    auto* p = pictures_[static_cast<std::size_t>(i)].get();
    if (!p) continue;
    const bool show = i == current || (i != current && playing(i, "anislideshow")) || i == behind_;
    if (auto* page = p->child("Page")) page->setActive(show);
    // A page that turned away earlier comes back at rest when it is current without turning in.
    if (i == current && !animating(i)) restPose(i);
  }
  if (pageNumber) pageNumber->text = std::to_string(current + 1) + "/" + std::to_string(count);
}
