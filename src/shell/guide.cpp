// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/guide.h"

// Steps through the guide one page at a time. Next and Previous move a shared zero-based index
// that stops at either end, then show() copies that page into whichever widgets are set.
GuidePages::GuidePages() {
  expose("Next", &GuidePages::Next);
  expose("Previous", &GuidePages::Previous);
}

void GuidePages::Next() {
  // With 5 pages the index stops at 4, and a further press only redraws. The cast keeps the
  // comparison signed.
  if (page_ + 1 < static_cast<int>(shell::guidePages().size())) ++page_;
  show();
}

void GuidePages::Previous() {
  if (page_ > 0) --page_;
  show();
}

void GuidePages::show() {
  const auto& pages = shell::guidePages();
  // at() throws on an empty page list instead of reading past its end.
  const GuidePage& p = pages.at(static_cast<std::size_t>(page_));
  if (pagePicture) pagePicture->sprite = p.picture;
  if (pageTitle) pageTitle->text = p.title;
  if (pageText) pageText->text = p.text;
  if (pageNumber) pageNumber->text = std::to_string(page_ + 1) + "/" + std::to_string(pages.size());
}

void GuidePages::fields(engine::FieldVisitor& f) {
  f("pagePicture", pagePicture)("pageTitle", pageTitle)("pageText", pageText)("pageNumber", pageNumber);
}
