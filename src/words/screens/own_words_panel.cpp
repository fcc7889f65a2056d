// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/screens/own_words_panel.h"

#include <string>

#include "kit/kit.h"
#include "kit/text_fit.h"

namespace words {

using namespace kit;

namespace {

// Lays out the panel where the player adds, imports and removes words, working down the card:
// form, status, list rows, page buttons, close button. Each part that changes later is handed to
// the editor as a pointer, so the editor fills and hides parts without looking them up. The
// buttons call the editor's methods, except the closing one, which calls BtnDict. Both inputs come
// from one helper, which also puts a behaviour on the typed text's label to keep long input on a
// single line.
constexpr Color kFieldTint{0.96f, 0.94f, 1.0f, 1};

// Keeps a text input's label on one line: a smaller font for longer text, and past the smallest,
// the end of the text (where the typing is) after "…".
// It sits on the label's own object.
class OneLineText : public engine::Behaviour<OneLineText> {
 public:
  // The upper size equals the font size textInput gives the label, so short text looks the same
  // before and after fitting.
  float maxSize = 46, minSize = 30;

  void update() override {
    engine::Text* l = gameObject().getComponent<engine::Text>();
    // shown_ holds the text as last written, "…" included, so the label's own shortened text is
    // not taken for new input and fitted again at every update. It starts empty, so an empty label
    // needs no work.
    if (!l || l->text == shown_) return;
    std::string text = l->text;
    const float width = l->transform().size().x;
    kit::TextFit fit = kit::fitOneLine(text, width, maxSize, minSize);
    if (!fit.fits) {
      // Measured at the smallest size alone, with the "…" counted in the width. If even one
      // character does not fit, the loop ends on empty text and the label shows just "…".
      while (!text.empty() && !kit::fitOneLine("…" + text, width, minSize, minSize).fits) {
        // Removes one whole UTF-8 character: the bytes after the first have the form 10xxxxxx. For
        // "ả" (E1 BA A3) cut goes from 1 to 3; erasing a single byte would leave broken text to
        // measure and draw.
        std::size_t cut = 1;
        while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
        text.erase(0, cut);
      }
      text = "…" + text;
    }
    l->text = text;
    l->fontSize = fit.fontSize;
    shown_ = text;
  }

 private:
  std::string shown_;
};

// A one-line text input on a light box, with its placeholder.
engine::InputField& textInput(engine::Engine& e, engine::GameObject& card, const std::string& name,
                              const std::string& placeholder, float y, std::size_t limit) {
  // The input component sits on this box, so the box takes the presses over its full 880 by 120,
  // not just where there is text.
  auto& box = image(e, &card,
                    {.name = name,
                     .sprite = "images/card.svg",
                     .position = {0, y, 0},
                     .size = {880, 120},
                     .tint = kFieldTint,
                     .takesPresses = true})
                  .gameObject();
  auto& text = label(e, &box,
                     {.name = "Text",
                      .position = {0, 0, 0},
                      .size = {820, 100},
                      .fontSize = 46,
                      .color = palette::ink,
                      .halign = engine::HAlign::Left});
  // Same place and size as the typed text, so both start at the same left edge, 30 inside the box.
  auto& hint = label(e, &box,
                     {.name = "Placeholder",
                      .text = placeholder,
                      .position = {0, 0, 0},
                      .size = {820, 100},
                      .fontSize = 42,
                      .color = palette::muted,
                      .halign = engine::HAlign::Left});
  auto& field = box.addComponent<engine::InputField>();
  field.textLabel = &text;
  field.placeholderLabel = &hint;
  field.characterLimit = limit;
  text.gameObject().addComponent<OneLineText>();  // made after the field: it sees the field's text
  return field;
}

}  // namespace

// Meant for one call per editor: a second call would point the editor at the new parts, and the
// first panel would no longer be updated.
engine::GameObject& buildOwnWordsPanel(engine::Engine& e, engine::GameObject& ui, BtnDict& dict,
                                       OwnWordsEditor& editor) {
  // The card reaches 920 above and below its centre, and the positions below count from there. The
  // lowest part, the close button, ends at -830 - 60 = -890, just inside.
  auto& panel = modal(
      e, ui, {.name = "panelInfo", .title = "Thêm và xoá từ của bạn", .cardSize = {1000, 1840}, .cardY = 0});
  auto& card = cardOf(panel);
  editor.panel = &panel;

  // The form. The limits leave room to type a little past the stored length, so that the refusal
  // says why rather than the text stopping short.
  editor.wordInput = &textInput(e, card, "wordInput", "Từ tiếng Anh, ví dụ: apple", 640, 64);
  // Both inputs take twice the stored limits of user_text.h: 64 against 32 for a word, 96 against
  // 48 for a meaning.
  editor.meaningInput = &textInput(e, card, "meaningInput", "Nghĩa tiếng Việt, ví dụ: quả táo", 500, 96);
  editor.addButton = &boundButton(e, &card,
                                  {.name = "addButton",
                                   .sprite = "images/button_green.svg",
                                   .text = "Thêm từ",
                                   .position = {-225, 360, 0},
                                   .size = {420, 120},
                                   .fontSize = 48},
                                  editor, &OwnWordsEditor::AddWord);
  // Kept as an object rather than a button, because the editor shows or hides it. Side by side,
  // the two buttons span -435 to 435 with a gap of 30.
  editor.chooseButton = &boundButton(e, &card,
                                     {.name = "chooseButton",
                                      .sprite = "images/button_blue.svg",
                                      .text = "Nhập tệp CSV",
                                      .position = {225, 360, 0},
                                      .size = {420, 120},
                                      .fontSize = 44},
                                     editor, &OwnWordsEditor::ChooseFile)
                             .gameObject();
  editor.statusLabel = &label(
      e, &card,
      {.name = "statusLabel", .position = {0, 235, 0}, .size = {900, 110}, .fontSize = 38, .bold = true});
  label(e, &card,
        {.name = "DropHint",
         .text = "Có thể kéo thả một tệp CSV (từ,nghĩa trên mỗi dòng) vào cửa sổ để nhập nhiều từ.",
         .position = {0, 130, 0},
         .size = {900, 90},
         .fontSize = 34,
         .color = palette::muted});

  // The list: one page of words, each with its removal.
  editor.listTitle = &label(e, &card,
                            {.name = "listTitle",
                             .position = {0, 40, 0},
                             .size = {900, 80},
                             .fontSize = 42,
                             .bold = true,
                             .halign = engine::HAlign::Left});
  for (int i = 0; i < OwnWordsEditor::kRows; ++i) {
    // Object names count from 1 (row1 to row5), while the arrays and RemoveWord count from 0.
    const std::string n = std::to_string(i + 1);
    // Rows are 125 apart and 112 high. The fifth lies at -580 and ends at -636, just above the
    // page buttons, which start at -645; a larger kRows would run into them.
    auto& row = image(e, &card,
                      {.name = "row" + n,
                       .sprite = "images/card.svg",
                       .position = {0, -80.0f - 125.0f * i, 0},
                       .size = {900, 112},
                       .tint = palette::rowTint})
                    .gameObject();
    editor.rows[i] = &row;
    // The label spans -400 to 220 and the remove button 255 to 435, so they do not overlap. Both
    // are children of the row, so the editor has one object to hide for an unused row.
    editor.rowLabels[i] = &label(e, &row,
                                 {.name = "rowLabel" + n,
                                  .position = {-90, 0, 0},
                                  .size = {620, 104},
                                  .fontSize = 40,
                                  .halign = engine::HAlign::Left});
    // The value bound here is the row, fixed when the panel is built; which word it means depends
    // on the page shown when the button is pressed.
    boundButton(e, &row,
                {.name = "RemoveWord" + n,
                 .sprite = "images/button_red.svg",
                 .text = "Xoá",
                 .position = {345, 0, 0},
                 .size = {180, 96},
                 .fontSize = 40},
                editor, &OwnWordsEditor::RemoveWord, i);
  }
  editor.prevButton = &boundButton(e, &card,
                                   {.name = "prevButton",
                                    .sprite = "images/button_purple.svg",
                                    .text = "‹ Trước",
                                    .position = {-290, -700, 0},
                                    .size = {280, 110},
                                    .fontSize = 40},
                                   editor, &OwnWordsEditor::PrevPage);
  editor.pageLabel =
      &label(e, &card, {.name = "pageLabel", .position = {0, -700, 0}, .size = {240, 100}, .fontSize = 42});
  editor.nextButton = &boundButton(e, &card,
                                   {.name = "nextButton",
                                    .sprite = "images/button_purple.svg",
                                    .text = "Sau ›",
                                    .position = {290, -700, 0},
                                    .size = {280, 110},
                                    .fontSize = 40},
                                   editor, &OwnWordsEditor::NextPage);
  boundButton(e, &card,
              {.name = "closePanelInfo",
               .text = "Xong",
               .position = {0, -830, 0},
               .size = {400, 120},
               .fontSize = 50,
               .icon = "images/icon_close.svg"},
              dict, &BtnDict::closePanelInfo);
  // The whole modal, not its card: the same object that editor.panel holds.
  return panel;
}

}  // namespace words
