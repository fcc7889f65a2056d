#include "shell/guide.h"

GuidePages::GuidePages() {
  expose("Next", &GuidePages::Next);
  expose("Previous", &GuidePages::Previous);
}

void GuidePages::Next() {
  if (page_ + 1 < static_cast<int>(shell::guidePages().size())) ++page_;
  show();
}

void GuidePages::Previous() {
  if (page_ > 0) --page_;
  show();
}

void GuidePages::show() {
  const auto& pages = shell::guidePages();
  const GuidePage& p = pages.at(static_cast<std::size_t>(page_));
  if (picture) picture->sprite = p.picture;
  if (heading) heading->text = p.title;
  if (body) body->text = p.text;
  if (counter) counter->text = std::to_string(page_ + 1) + "/" + std::to_string(pages.size());
}

void GuidePages::fields(engine::FieldVisitor& f) {
  f("picture", picture)("heading", heading)("body", body)("counter", counter);
}
