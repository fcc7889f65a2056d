/*
 * Builds the modal panel where the player adds, imports, pages through and removes own words. The
 * widgets that change later are stored in the OwnWordsEditor passed in, which fills the labels and
 * shows or hides rows and buttons as its list changes. The buttons call that editor, except the
 * closing one, which calls BtnDict. Positions are offsets from the centre of a card 1000 wide and
 * 1840 high, with y growing upwards, so moving one element means checking its neighbours.
 */
#include "words/own_words_panel.h"

#include <string>

#include "kit/kit.h"

namespace words {

using namespace kit;

namespace {

constexpr Color kFieldTint{0.96f, 0.94f, 1.0f, 1};

// A one-line text input on a light box, with its placeholder.
engine::InputField& textInput(engine::Engine& e, engine::GameObject& card, const std::string& name,
                              const std::string& placeholder, float y, std::size_t limit) {
  // The box is the object that takes presses and carries the InputField; both labels are its
  // children.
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
  // Covers the same 820 by 100 area as the text label, so the hint stands where the typed text
  // will appear.
  auto& hint = label(e, &box,
                     {.name = "Placeholder",
                      .text = placeholder,
                      .position = {0, 0, 0},
                      .size = {820, 100},
                      .fontSize = 42,
                      .color = palette::muted,
                      .halign = engine::HAlign::Left});
  auto& field = box.addComponent<engine::InputField>();
  // The field works on these two labels, so they are linked before it is handed out.
  field.textLabel = &text;
  field.placeholderLabel = &hint;
  field.characterLimit = limit;
  return field;
}

}  // namespace

// Has to run while the scene is being built: the editor's methods rely on the references set here,
// and AddWord uses both inputs without a null check.
engine::GameObject& buildOwnWordsPanel(engine::Engine& e, engine::GameObject& ui, BtnDict& dict,
                                       OwnWordsEditor& editor) {
  auto& panel = modal(
      e, ui, {.name = "panelInfo", .title = "Thêm và xoá từ của bạn", .cardSize = {1000, 1840}, .cardY = 0});
  auto& card = cardOf(panel);
  // Lets the editor open the panel by itself when a file is dropped on the window.
  editor.panel = &panel;

  // The form. The limits leave room to type a little past the stored length, so that the refusal
  // says why rather than the text stopping short.
  editor.wordInput = &textInput(e, card, "wordInput", "Từ tiếng Anh, ví dụ: apple", 640, 64);
  editor.meaningInput = &textInput(e, card, "meaningInput", "Nghĩa tiếng Việt, ví dụ: quả táo", 500, 96);
  // The offset of -225 leaves room for the file button on the right: the two span -435 to -15 and
  // 15 to 435. OwnWordsEditor::start moves this one to x = 0 when there is no file chooser.
  editor.addButton = &boundButton(e, &card,
                                  {.name = "addButton",
                                   .sprite = "images/button_green.svg",
                                   .text = "Thêm từ",
                                   .position = {-225, 360, 0},
                                   .size = {420, 120},
                                   .fontSize = 48},
                                  editor, &OwnWordsEditor::AddWord);
  // Kept as a game object, not as a button, because the editor only switches it on or off.
  editor.chooseButton = &boundButton(e, &card,
                                     {.name = "chooseButton",
                                      .sprite = "images/button_blue.svg",
                                      .text = "Nhập tệp CSV",
                                      .position = {225, 360, 0},
                                      .size = {420, 120},
                                      .fontSize = 44},
                                     editor, &OwnWordsEditor::ChooseFile)
                             .gameObject();
  // Starts without text; OwnWordsEditor::tell writes it. That method names the font size 38 again,
  // so change both together.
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
  // Rows lie 125 apart and are 112 high, which leaves a gap of 13. A fifth row would end at -80 -
  // 500 - 56 = -636, just above the top of the page buttons at -645; a sixth would overlap them.
  for (int i = 0; i < OwnWordsEditor::kRows; ++i) {
    // Object names count from 1, as the field names in OwnWordsEditor::fields do, while the arrays
    // count from 0.
    const std::string n = std::to_string(i + 1);
    auto& row = image(e, &card,
                      {.name = "row" + n,
                       .sprite = "images/card.svg",
                       .position = {0, -80.0f - 125.0f * i, 0},
                       .size = {900, 112},
                       .tint = palette::rowTint})
                    .gameObject();
    editor.rows[i] = &row;
    // Spans x from -400 to 220, clear of the removal button, which starts at 255. The size 40 is
    // repeated in OwnWordsEditor::showPage.
    editor.rowLabels[i] = &label(e, &row,
                                 {.name = "rowLabel" + n,
                                  .position = {-90, 0, 0},
                                  .size = {620, 104},
                                  .fontSize = 40,
                                  .halign = engine::HAlign::Left});
    // Passes the row's place on the visible page, not a word's index or id; RemoveWord adds the
    // offset of the current page.
    boundButton(e, &row,
                {.name = "RemoveWord" + n,
                 .sprite = "images/button_red.svg",
                 .text = "Xoá",
                 .position = {345, 0, 0},
                 .size = {180, 96},
                 .fontSize = 40},
                editor, &OwnWordsEditor::RemoveWord, i);
  }
  // Both page buttons and the label between them are always built; showPage hides those that have
  // no use for the current list.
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
  // Bound to BtnDict, which also opens the panel. Closing only deactivates it, so the widgets the
  // editor refers to stay in place.
  boundButton(e, &card,
              {.name = "closePanelInfo",
               .text = "Xong",
               .position = {0, -830, 0},
               .size = {400, 120},
               .fontSize = 50,
               .icon = "images/icon_close.svg"},
              dict, &BtnDict::closePanelInfo);
  return panel;
}

}  // namespace words
