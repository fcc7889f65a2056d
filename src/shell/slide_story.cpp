// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/slide_story.h"

#include <stdexcept>

// Keeps the current page number and plays the turn animations on the picture objects. The picture
// selected by SetObject is the one play acts on, so Next and Previous depend on the order of
// selecting, playing and changing now. start must run first, as it makes the first selection.
SlideStory::SlideStory() {
  expose("Next", &SlideStory::Next);
  expose("Previous", &SlideStory::Previous);
  expose("SetObject", &SlideStory::SetObject);
}

engine::GameObject& SlideStory::picture(int page) {
  engine::GameObject* found = engine().find(pictureName(page));
  if (!found) throw std::runtime_error("the story has no picture \"" + pictureName(page) + "\"");
  return *found;
}

void SlideStory::start() {
  for (int i = 0; i < sotrang; ++i)
    if (auto* a = picture(i).getComponent<engine::Animator>()) a->setEnabled(false);
  SetObject(now);
}

void SlideStory::SetObject(int k) {
  engine::GameObject& p = picture(k);
  go = &p;
  anim = p.getComponent<engine::Animator>();
}

void SlideStory::play(const std::string& state) {
  // start() switched the animators off, so the selected one is switched on before it plays.
  anim->setEnabled(true);
  anim->play(state);
}

void SlideStory::Next() {
  // Played before now changes, while the page being left is still selected. From page 5 of 0 to 6,
  // Picture5 turns and now becomes 6; on 6, Picture6 plays and now stays.
  play("anislideshow");
  if (now < sotrang - 1) {
    pre = now;
    ++now;
  }
  SetObject(now);
  engine::log("after slideshow: now = " + std::to_string(now) + "\tpre = " + std::to_string(pre));
}

void SlideStory::Previous() {
  // On the last page the turn back plays on the picture shown, not on the one before.
  if (now != sotrang - 1) SetObject(pre);
  play("anislideshow 0");
  engine::log("run pre");
  if (now > 0) {
    --now;
    pre = now;
    SetObject(now);
  } else {
    SetObject(pre);
  }
  engine::log("after slideshow 0: now = " + std::to_string(now) + "\tpre = " + std::to_string(pre));
}
