// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/few_words_notice.h"

#include "kit/kit.h"
#include "kit/text_fit.h"
#include "words/word_topics.h"

namespace learning {

namespace {
// Begins with a space because it is appended straight after the source's name.
constexpr const char* kChooseAnother =
    " chưa có đủ từ cho trò chơi này. Hãy chọn nguồn từ khác rồi thử lại nhé!";
}  // namespace

std::string fewWordsMessage(const WordSource& source, const std::string& builtIn) {
  switch (source.kind) {
    case WordSource::Kind::Review:
      return std::string("Nguồn “Ôn tập”") + kChooseAnother;
    case WordSource::Kind::Topic:
      // A topic id that is not found still gets a message, only without a name.
      if (const auto* t = words::findTopic(source.topic))
        return "Chủ đề “" + std::string(t->name) + "”" + kChooseAnother;
      return std::string("Chủ đề này") + kChooseAnother;
    case WordSource::Kind::Random:
      break;
  }
  return builtIn;
}

void nameSourceOn(engine::GameObject& notice) {
  engine::GameObject* text = kit::cardOf(notice).child("Message");
  auto* label = text ? text->getComponent<engine::Text>() : nullptr;
  // A notice without this label gets no component, and showFewWords then only shows or hides it.
  if (!label) return;
  auto& n = notice.addComponent<FewWordsNotice>();
  n.message = label;
  // Copied now because showFewWords overwrites the label; this must run before the label's text is
  // changed.
  n.builtIn = label->text;
}

void showFewWords(engine::GameObject& notice, bool shown) {
  if (shown)
    if (auto* n = notice.getComponent<FewWordsNotice>(); n && n->message) {
      // The source is read at each showing, so a changed choice is named correctly, and the new
      // text is then fitted afresh.
      n->message->text = fewWordsMessage(chosenSource(), n->builtIn);
      kit::fitLabel(*n->message, 46, 30);
    }
  notice.setActive(shown);
}

}  // namespace learning
