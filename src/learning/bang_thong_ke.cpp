// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/bang_thong_ke.h"

#include <algorithm>
#include <ctime>

#include "engine/log.h"
#include "kit/text_fit.h"
#include "learning/learning_record.h"
#include "speech/text_to_speed_orun.h"

namespace {
// A slot the scene leaves unbound is skipped, so callers pass their references unchecked.
void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (auto* t = label.get()) t->text = text;
}
}  // namespace

BangThongKe::BangThongKe() { expose("doc", &BangThongKe::doc); }
BangThongKe::~BangThongKe() = default;

void BangThongKe::fields(engine::FieldVisitor& f) {
  f("noidung", noidung)("trong", trong)("tongcau", tongcau)("tuluyen", tuluyen)("tuthuoc", tuthuoc);
  f("truccao", truccao)("cotdung", cotdung)("cotsai", cotsai)("ngay", ngay);
  f("thanhgame", thanhgame)("tilegame", tilegame)("tusai", tusai);
}

void BangThongKe::start() {
  // The frame first: the cards stand with "…" until the figures are read.
  if (auto* o = noidung.get()) o->setActive(true);
  if (auto* o = trong.get()) o->setActive(false);
  // Placeholders for the three totals only; show() overwrites them unless the record is empty.
  for (const auto* field : {&tongcau, &tuluyen, &tuthuoc}) setText(*field, "…");
  for (auto& row : tusai)
    if (auto* o = row.get()) o->setActive(false);
}

// The counter starts at 1: the first update finds 1 and leaves 0, the second finds 0, leaves -1
// and loads, and later ones return at once.
void BangThongKe::update() {
  if (framesBeforeLoad_ < 0) return;
  if (framesBeforeLoad_-- > 0) return;
  load();
}

void BangThongKe::load() {
  framesBeforeLoad_ = -1;
  const std::time_t now = std::time(nullptr);
  // Set before the read, so an unusable record or a query that throws leaves empty figures and
  // show() still has something valid to work from.
  stats_ = learning::emptyStats(now);
  try {
    auto& record = learning::LearningRecord::shared();
    if (record.usable()) stats_ = learning::readStats(*record.connection(), now);
  } catch (const std::exception& e) {
    engine::log(std::string("Statistics: the learning record cannot be read: ") + e.what());
  }
  show();
}

namespace {
// The text is stored first because fitLabel measures what the label holds at that moment.
void fit(engine::Text& label, const std::string& text, float maxSize, float minSize) {
  label.text = text;
  kit::fitLabel(label, maxSize, minSize);
}
// A bar that grows up from its bottom edge: its object's pivot is its centre.
void setBar(const engine::Ref<engine::Image>& bar, float bottom, float height) {
  auto* image = bar.get();
  if (!image) return;
  auto& t = image->transform();
  t.setSize({t.size().x, height});
  auto p = t.localPosition();
  // The pivot is the centre, so half the height is added: bottom -120 with height 100 gives y =
  // -70.
  p.y = bottom + height / 2;
  t.setLocalPosition(p);
  // Half a unit or less is hidden, so a day without answers leaves no sliver.
  image->gameObject().setActive(height > 0.5f);
}
}  // namespace

void BangThongKe::show() {
  const bool empty = stats_.empty();
  if (auto* o = noidung.get()) o->setActive(!empty);
  if (auto* o = trong.get()) o->setActive(empty);
  if (empty) return;

  setText(tongcau, std::to_string(stats_.answers));
  setText(tuluyen, std::to_string(stats_.distinctWords));
  setText(tuthuoc, std::to_string(stats_.knownWords));

  // Starting at 1 keeps the divisions below valid when no day has answers.
  int top = 1;
  for (const auto& d : stats_.days) top = std::max(top, d.right + d.wrong);
  setText(truccao, std::to_string(top));
  for (std::size_t i = 0; i < stats_.days.size(); ++i) {
    const auto& d = stats_.days[i];
    // The busiest day fills the chart. With top = 10, 6 right and 2 wrong give heights 150 and 50,
    // and the wrong bar starts at -120 + 150 = 30.
    const float right = kChartHeight * d.right / top, wrong = kChartHeight * d.wrong / top;
    if (i < cotdung.size()) setBar(cotdung[i], kChartBase, right);
    if (i < cotsai.size()) setBar(cotsai[i], kChartBase + right, wrong);
    // Takes day and month out of YYYY-MM-DD; substr throws when the string is shorter than 8
    // characters.
    if (i < ngay.size()) setText(ngay[i], d.day.substr(8, 2) + "/" + d.day.substr(5, 2));
  }

  for (std::size_t i = 0; i < stats_.games.size() && i < thanhgame.size(); ++i) {
    const auto& g = stats_.games[i];
    if (auto* bar = thanhgame[i].get())
      bar->fillAmount = g.answers ? static_cast<float>(g.right) / g.answers : 0;
    // The percentage is whole-number division and rounds down: 2 of 3 reads "66% (2/3)", while the
    // bar keeps the exact fraction. A game with no answers takes the other branch, which also
    // avoids dividing by zero.
    if (i < tilegame.size())
      setText(tilegame[i], g.answers ? std::to_string(100 * g.right / g.answers) + "% (" +
                                           std::to_string(g.right) + "/" + std::to_string(g.answers) + ")"
                                     : "chưa chơi");
  }

  for (std::size_t i = 0; i < tusai.size(); ++i) {
    auto* row = tusai[i].get();
    if (!row) continue;
    // Row i always stands for mostMissed[i]; doc() relies on the same numbering.
    const bool used = i < stats_.mostMissed.size();
    row->setActive(used);
    if (!used) continue;
    const auto& m = stats_.mostMissed[i];
    // A long word or meaning gets a smaller font rather than spilling over its neighbours.
    if (auto* w = row->child("Word")) fit(*w->getComponent<engine::Text>(), m.word, 38, 22);
    if (auto* w = row->child("Meaning")) fit(*w->getComponent<engine::Text>(), m.meaning, 28, 18);
    if (auto* w = row->child("Misses"))
      w->getComponent<engine::Text>()->text = "sai " + std::to_string(m.misses);
  }
}

void BangThongKe::doc(int index) {
  if (index < 0 || index >= static_cast<int>(stats_.mostMissed.size())) return;
  try {
    // If making the voice throws, tts_ stays null and the next press tries again.
    if (!tts_) tts_ = std::make_unique<TextToSpeed_Orun>(engine());
    const auto& missed = stats_.mostMissed[static_cast<std::size_t>(index)];
    tts_->speak(missed.word, missed.meaning);
  } catch (const std::exception& e) {
    engine::log(std::string("Statistics: the word cannot be spoken: ") + e.what());
  }
}
