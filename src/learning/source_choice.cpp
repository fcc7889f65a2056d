// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/source_choice.h"

#include "kit/text_fit.h"
#include "learning/word_source.h"
#include "words/word_topics.h"

namespace {

// Lets the player choose where the words of the next play come from: random, review or one topic.
// The choice itself lives in learning::chosenSource(); the component keeps only the due count and
// the widgets. addSourceChoice builds the list and binds each option's index to pick, which writes
// the shared source, and show redraws the list and the button's text from it. Option indexes put
// the fixed options first and then words::kTopics in order, and chosenIndex, show, pick and
// addSourceChoice must agree on that.
constexpr int kFixedOptions = 2;  // "Ngẫu nhiên", "Ôn tập (N)"

// Inverse of the mapping in pick: the topic at kTopics[3] is option 5. A topic key that is no
// longer in the table counts as option 0, in line with the text sourceName gives.
int chosenIndex() {
  const auto& s = learning::chosenSource();
  if (s.kind == learning::WordSource::Kind::Random) return 0;
  if (s.kind == learning::WordSource::Kind::Review) return 1;
  for (std::size_t i = 0; i < words::kTopics.size(); ++i)
    if (words::kTopics[i].key == s.topic) return kFixedOptions + static_cast<int>(i);
  return 0;
}

std::string reviewText(int due) { return "Ôn tập (" + std::to_string(due) + ")"; }

}  // namespace

SourceChoice::SourceChoice() {
  expose("open", &SourceChoice::open);
  expose("close", &SourceChoice::close);
  expose("pick", &SourceChoice::pick);
}

// Named as the objects they refer to.
void SourceChoice::fields(engine::FieldVisitor& f) {
  f("Value", value)("nguontuPanel", panel)("nguontu", options);
}

void SourceChoice::start() {
  // Counted once per start; show reuses the number, so opening the list does not count again.
  due_ = learning::dueCount(learning::nowSeconds());
  show();
}

void SourceChoice::show() {
  std::vector<std::string> texts = {"Ngẫu nhiên", reviewText(due_)};
  for (const auto& t : words::kTopics) texts.emplace_back(t.name);
  // Refilled on each call from the refs, in the same order as the texts, so that text and button
  // stay paired.
  list_.options.clear();
  for (auto& o : options) list_.options.push_back(o.get());
  kit::setChoices(list_, texts, chosenIndex());
  if (auto* v = value.get()) {
    v->text = learning::sourceName(due_);
    kit::fitLabelOrShorten(*v, 40, 22);
  }
}

void SourceChoice::open() {
  show();
  if (auto* p = panel.get()) p->setActive(true);
}

void SourceChoice::close() {
  if (auto* p = panel.get()) p->setActive(false);
}

void SourceChoice::pick(int index) {
  // A reference, so the assignments below change the source that the rest of the program sees.
  auto& s = learning::chosenSource();
  if (index <= 0) {
    s = {};
  } else if (index == 1) {
    s = {learning::WordSource::Kind::Review, ""};
  } else if (index - kFixedOptions < static_cast<int>(words::kTopics.size())) {
    // pick(4) takes kTopics[2]. An index past the last topic matches no branch: the source stays
    // as it was, and the list still closes.
    s = {learning::WordSource::Kind::Topic, std::string(words::kTopics[index - kFixedOptions].key)};
  }
  show();
  close();
}

namespace learning {

std::string sourceName(int due) {
  const auto& s = chosenSource();
  if (s.kind == WordSource::Kind::Review) return reviewText(due);
  if (s.kind == WordSource::Kind::Topic)
    if (const auto* t = words::findTopic(s.topic)) return std::string(t->name);
  return "Ngẫu nhiên";
}

SourceChoice& addSourceChoice(engine::Engine& e, engine::GameObject& canvas, kit::Vec3 position,
                              kit::Vec2 size) {
  // Has to equal the number of texts show() builds, the two fixed ones plus one per topic.
  const int count = 2 + static_cast<int>(words::kTopics.size());
  auto list = kit::choiceList(e, canvas,
                              {.name = "nguontu",
                               .caption = "Nguồn từ",
                               .position = position,
                               .size = size,
                               .title = "Chọn nguồn từ",
                               .options = count,
                               .columns = 3});
  auto& choice = list.button->gameObject().addComponent<SourceChoice>();
  choice.value = list.value;
  choice.panel = list.panel;
  list.button->bind(choice, &SourceChoice::open);
  list.close->bind(choice, &SourceChoice::close);
  for (int i = 0; i < count; ++i) {
    choice.options.push_back(list.options[static_cast<std::size_t>(i)]);
    list.options[static_cast<std::size_t>(i)]->bind(choice, &SourceChoice::pick, i);
  }
  return choice;
}

}  // namespace learning
