// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/results.h"

#include <algorithm>

#include "kit/text_fit.h"

namespace kit {

namespace {
// Builds the parts of a results screen and fills them with the play's figures. Pills and row
// templates start with empty labels, reached later by the returned reference or by name. For a
// board, one BoardDef shapes both the headings and a hidden row template; addBoardRow copies that
// template for each row, and the marking functions then recolour the copy, so they come after it.
constexpr float kResultsButtonsGap = 25;
constexpr float kResultsButtonFont = 44;
}  // namespace

GameObject& resultsCanvas(Engine& e, const std::string& backgroundSprite) {
  auto& ui = canvas(e);
  background(e, ui, backgroundSprite);
  label(e, &ui,
        {.name = "Title",
         .text = "Kết quả",
         .position = {0, 840, 0},
         .size = {440, 130},
         .fontSize = 88,
         .bold = true});
  return ui;
}

ResultsButtons resultsButtons(Engine& e, GameObject& canvas, const ResultsButtonsDef& def) {
  // The middle button sits at 0 and the others 320 + 25 = 345 to either side, 1010 units in all,
  // inside the panel's 1080.
  const float step = kResultsButtonSize.x + kResultsButtonsGap;
  auto make = [&](const std::string& name, const char* text, const char* sprite, float x) {
    return &button(e, &canvas,
                   {.name = name,
                    .sprite = sprite,
                    .text = text,
                    .position = {x, kResultsButtonsY, 0},
                    .size = kResultsButtonSize,
                    .fontSize = kResultsButtonFont});
  };
  return {make(def.playAgain, "Chơi lại", "images/button_green.svg", -step),
          make(def.menu, "Menu", "images/button_blue.svg", 0),
          make(def.home, "Trang chủ", "images/button_orange.svg", step)};
}

engine::Text& totalPill(Engine& e, GameObject& parent, const TotalDef& def) {
  auto& pill =
      image(
          e, &parent,
          {.name = def.name + "Pill", .position = def.position, .size = def.size, .tint = palette::pillTint})
          .gameObject();
  const float top = def.size.y / 2, half = def.size.x / 2;
  label(e, &pill,
        {.name = "Caption",
         .text = def.caption,
         .position = {0, top - 26, 0},
         .size = {def.size.x - 20, 46},
         .fontSize = 32,
         .color = palette::muted,
         .bold = true});
  // The value takes the height that the caption leaves: on a pill 130 high it gets 66, centred at
  // -65 + 33 + 6 = -26.
  const float valueHeight = def.size.y - 64, valueY = -def.size.y / 2 + valueHeight / 2 + 6;
  if (def.icon.empty())
    return label(e, &pill,
                 {.name = def.name,
                  .text = "",
                  .position = {0, valueY, 0},
                  .size = {def.size.x - 20, valueHeight},
                  .fontSize = 48,
                  .bold = true});
  // On a low pill the picture shrinks with the value's height instead of outgrowing it.
  const float iconSize = std::min(60.0f, valueHeight);
  image(e, &pill,
        {.name = "Icon",
         .sprite = def.icon,
         .position = {-half + 20 + iconSize / 2, valueY, 0},
         .size = {iconSize, iconSize}});
  // The text starts 10 units after the icon and ends 16 before the pill's edge. On a pill 320 wide
  // that is -70 to 144: a label 214 wide, centred at 37.
  const float left = -half + 30 + iconSize, right = half - 16;
  return label(e, &pill,
               {.name = def.name,
                .text = "",
                .position = {(left + right) / 2, valueY, 0},
                .size = {right - left, valueHeight},
                .fontSize = 48,
                .bold = true,
                .halign = engine::HAlign::Left});
}

GameObject& notCreditedNotice(Engine& e, GameObject& parent, Vec3 position, Vec2 size) {
  auto& band = image(e, &parent,
                     {.name = "thongbaoloi", .position = position, .size = size, .tint = palette::noticeTint})
                   .gameObject();
  // The label carries its text before it is fitted, since the text decides which font between 34
  // and 22 is used.
  fitLabel(label(e, &band,
                 {.name = "Text",
                  .text = kNotCredited,
                  .position = {0, 0, 0},
                  .size = {size.x - 30, size.y - 8},
                  .fontSize = 34,
                  .color = palette::wrong,
                  .bold = true}),
           34, 22);
  band.setActive(false);
  return band;
}

void boardHeadings(Engine& e, GameObject& parent, const BoardDef& def) {
  for (std::size_t i = 0; i < def.columns.size(); ++i) {
    const BoardColumn& c = def.columns[i];
    label(e, &parent,
          {.name = "Header" + std::to_string(i),
           .text = c.heading,
           .position = {c.x, def.headingY, 0},
           .size = {c.width, 50},
           .fontSize = 32,
           .color = palette::muted,
           .bold = true,
           .halign = c.align});
  }
}

// The cells get names, places and styles here but no text. addBoardRow finds them by name, so a
// column's name must equal the key passed with its text.
GameObject& boardRowTemplate(Engine& e, GameObject& parent, const BoardDef& def) {
  auto& row =
      image(e, &parent, {.name = "row", .size = {def.rowWidth, def.rowHeight}, .tint = palette::rowTint})
          .gameObject();
  for (const BoardColumn& c : def.columns)
    label(e, &row,
          {.name = c.name,
           .position = {c.x, 0, 0},
           .size = {c.width, def.rowHeight},
           .fontSize = def.fontSize,
           .bold = c.bold,
           .halign = c.align});
  row.setActive(false);
  return row;
}

engine::Text* cellOf(GameObject& row, const std::string& name) {
  GameObject* o = row.child(name);
  return o ? o->getComponent<engine::Text>() : nullptr;
}

// Position and height both derive from `rows` and `count`, so every row of one board needs the
// same two values; otherwise rows overlap or leave gaps. The width stays the template's.
GameObject& addBoardRow(Engine& e, GameObject& rowTemplate, GameObject& parent, const RowsDef& rows,
                        int index, int count, const std::vector<std::pair<std::string, std::string>>& cells) {
  GameObject& r = e.instantiate(rowTemplate, &parent);
  r.setActive(true);  // the template waits hidden on the board
  r.transform().setLocalScale({1, 1, 0});
  r.transform().setLocalPosition(rowAt(rows, index, count));
  const float height = rowHeightFor(rows, count);
  r.transform().setSize({r.transform().size().x, height});
  // Every other row on the band, so that a long board reads across.
  if (index % 2 == 1)
    if (auto* band = r.getComponent<engine::Image>()) band->color.a = 0;
  // A name without a matching label is skipped, and a cell without an entry keeps the template's
  // text and height.
  for (const auto& [name, text] : cells) {
    engine::Text* cell = cellOf(r, name);
    if (!cell) continue;
    cell->text = text;
    auto& t = cell->transform();
    t.setSize({t.size().x, height});
    // The font copied from the template is the largest size allowed. The height is set first so
    // that the fit works with this row's height, not the template's.
    fitLabelOrShorten(*cell, cell->fontSize, kMinCellFont);
  }
  return r;
}

void markLastAnswer(GameObject& row) {
  // Replaces the whole colour, alpha included, so the band also appears on an odd row, where
  // addBoardRow had set its alpha to 0.
  if (auto* band = row.getComponent<engine::Image>()) band->color = palette::gold;
}

void markAnswer(engine::Text& cell, bool right) { cell.color = right ? palette::right : palette::wrong; }

engine::Text& valueCaption(Engine& e, GameObject& parent, const std::string& name, const std::string& text,
                           Vec3 position, float width, float fontSize) {
  return label(e, &parent,
               {.name = name,
                .text = text,
                .position = position,
                .size = {width, 60},
                .fontSize = fontSize,
                .halign = engine::HAlign::Left});
}

// The first pass appends the values and finds the smallest font that a caption needs; the second
// gives it to all of them, so fits of 40, 36 and 38 end at 36. Null captions are skipped. Because
// values are appended, a second call on the same captions would add another tab and value.
void appendValues(const std::vector<std::pair<engine::Text*, std::string>>& captions, float maxFont,
                  float minFont) {
  float size = maxFont;
  for (const auto& [caption, value] : captions) {
    if (!caption) continue;
    caption->text += "\t" + value;
    size = std::min(size, fitLabel(*caption, maxFont, minFont).fontSize);
  }
  for (const auto& [caption, value] : captions)
    if (caption) caption->fontSize = size;
}

}  // namespace kit
