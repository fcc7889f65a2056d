// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of the games' results screens: the ways on, the board of the play's words (its
// headings, its row template and the filling of a row), the pills of the totals, and the notice of
// a play that could not be credited. Panel units, y up.

#include <string>
#include <utility>
#include <vector>

#include "kit/kit.h"
#include "kit/layout.h"

namespace kit {

// What a results screen says when the play's points and coins could not be added to the record.
inline constexpr const char* kNotCredited =
    "Chưa lưu được điểm và xu của lượt chơi này. Hồ sơ vẫn giữ như trước.";

// The canvas of a results screen: its background and the title "Kết quả" at the top.
GameObject& resultsCanvas(Engine& e, const std::string& background = "images/bg_results.svg");

// "Chơi lại", "Menu" and "Trang chủ" across the bottom of the screen, named after the operations
// that the caller binds them to.
struct ResultsButtonsDef {
  std::string playAgain = "PlayAgain";
  std::string menu = "Menu";
  std::string home = "Home";
};
struct ResultsButtons {
  engine::Button* playAgain = nullptr;
  engine::Button* menu = nullptr;
  engine::Button* home = nullptr;
};
inline constexpr float kResultsButtonsY = -850;
inline constexpr Vec2 kResultsButtonSize{320, 140};
ResultsButtons resultsButtons(Engine& e, GameObject& canvas, const ResultsButtonsDef& def = {});

// A total on a pill: its caption above, its picture and value below. Returns the value label,
// named `name`, empty until the screen fills it.
struct TotalDef {
  std::string name{};
  std::string caption{};
  std::string icon{};  // empty: the value is centred
  Vec3 position{};
  Vec2 size{320, 130};
};
engine::Text& totalPill(Engine& e, GameObject& parent, const TotalDef& def);

// The notice shown in the place of the totals when the play could not be credited: a band named
// "thongbaoloi" whose label "Text" says kNotCredited; hidden.
GameObject& notCreditedNotice(Engine& e, GameObject& parent, Vec3 position, Vec2 size);

// The board of a play's words.
struct BoardColumn {
  std::string name{};     // the cell's label in each row
  std::string heading{};  // above the column
  float x = 0;
  float width = 300;
  engine::HAlign align = engine::HAlign::Left;
  bool bold = false;
};
struct BoardDef {
  std::vector<BoardColumn> columns{};
  float headingY = 0;    // the centre of the headings
  float rowWidth = 900;  // the row's band
  float rowHeight = 72;  // the template's height; the rows get rowHeightFor(rows, count)
  float fontSize = 36;   // the cells' largest font
};
// Lays the headings ("Header0", "Header1", ...) out on `parent`.
void boardHeadings(Engine& e, GameObject& parent, const BoardDef& def);
// Adds the hidden row template "row" to `parent` (a band of the palette's row tint with one label
// per column). Returns the template.
GameObject& boardRowTemplate(Engine& e, GameObject& parent, const BoardDef& def);

// The smallest text of a board's cell: still readable on a phone-shaped window.
inline constexpr float kMinCellFont = 22;
// Makes row `index` of `count` from the template under `parent`: placed by `rows`, as tall as
// rowHeightFor(rows, count), each cell (by name) given its text and fitted: a smaller font, then
// two lines, then cut short. Returns the copy.
GameObject& addBoardRow(Engine& e, GameObject& rowTemplate, GameObject& parent, const RowsDef& rows,
                        int index, int count, const std::vector<std::pair<std::string, std::string>>& cells);
// Marks the row of the play's last answer, which opened the results at once, before its correction
// could be seen: the band turns gold.
void markLastAnswer(GameObject& row);
// The label of a row's cell, or null.
engine::Text* cellOf(GameObject& row, const std::string& name);
// Colours an answer right or wrong.
void markAnswer(engine::Text& cell, bool right);

// A caption that gets its value after a tab (see appendValues): one line, from the left.
engine::Text& valueCaption(Engine& e, GameObject& parent, const std::string& name, const std::string& text,
                           Vec3 position, float width, float fontSize = 40);
// Captions that get their values after a tab ("Điểm:\t12"); they then share the font that the
// longest of them fits at, between maxFont and minFont.
void appendValues(const std::vector<std::pair<engine::Text*, std::string>>& captions, float maxFont,
                  float minFont);

}  // namespace kit
