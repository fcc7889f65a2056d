// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/choice_list.h"

#include <algorithm>

#include "kit/framed_picture.h"
#include "kit/layout.h"
#include "kit/text_fit.h"

namespace kit {

namespace {

// Builds a choice as a button plus a hidden modal panel with a grid of option buttons and a close
// button, the card sized from the number of options. choiceList() makes the objects and binds no
// presses; the caller does that through the returned pointers. setChoices() then fills and colours
// the options, and is called again whenever the texts or the choice change.
constexpr Vec2 kCell{300, 112};
constexpr float kGap = 16;

}  // namespace

ChoiceList choiceList(Engine& e, GameObject& canvas, const ChoiceListDef& def) {
  ChoiceList list;
  // Made without text, so button() adds no label of its own and the caption and value share the
  // face.
  list.button = &button(e, &canvas,
                        {.name = def.name,
                         .sprite = "images/button_yellow.svg",
                         .position = def.position,
                         .size = def.size,
                         .fontSize = 30});
  auto& face = list.button->gameObject();
  label(e, &face,
        {.name = "Caption",
         .text = def.caption,
         .position = {0, def.size.y * 0.22f, 0},
         .size = {def.size.x - 40, def.size.y * 0.36f},
         .fontSize = 28});
  list.value = &label(e, &face,
                      {.name = "Value",
                       .position = {0, -def.size.y * 0.14f, 0},
                       .size = {def.size.x - 40, def.size.y * 0.48f},
                       .fontSize = 40,
                       .bold = true});

  // At least one column, as the next line divides by it.
  const int columns = std::max(def.columns, 1);
  // Rounds up, so a part-filled row counts: 7 options in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (def.options + columns - 1) / columns;
  // Three rows take 3 * 112 + 2 * 16 = 368. The max keeps the gap from going negative when there
  // are no options.
  const float gridHeight = rows * kCell.y + std::max(rows - 1, 0) * kGap;
  // Three columns and three rows give a card of 1012 x 748. The extra 380 is 190 above and below
  // the grid: the title and the close button, centred 110 from the edges and 120 tall, reach 170
  // in.
  const Vec2 card{columns * kCell.x + (columns - 1) * kGap + 80, gridHeight + 380};
  list.panel = &modal(e, canvas, {.name = def.name + "Panel", .title = def.title, .cardSize = card});
  auto& inner = cardOf(*list.panel);
  const GridDef grid{.columns = columns, .cell = kCell, .gap = {kGap, kGap}, .centre = {0, 10, 0}};
  for (int i = 0; i < def.options; ++i) {
    auto& option = button(e, &inner,
                          {.name = def.name + std::to_string(i),
                           .sprite = "images/button_blue.svg",
                           .text = "…",  // a label for setChoices to fill
                           .position = gridCell(grid, i, def.options),
                           .size = kCell,
                           .fontSize = 32});
    // Kept in grid order, since setChoices() matches texts and the chosen index by position.
    list.options.push_back(&option);
  }
  list.close = &button(e, &inner,
                       {.name = def.name + "Close",
                        .sprite = "images/button_orange.svg",
                        .text = "Đóng",
                        .position = {0, -card.y / 2 + 110, 0},
                        .size = {360, 120},
                        .fontSize = 44,
                        .icon = "images/icon_close.svg"});
  return list;
}

void setChoices(const ChoiceList& list, const std::vector<std::string>& texts, int chosen) {
  for (std::size_t i = 0; i < list.options.size(); ++i) {
    auto& o = list.options[i]->gameObject();
    // Set both ways, so an option hidden by a short list comes back with a longer one. Texts
    // beyond the last option are ignored.
    o.setActive(i < texts.size());
    if (i >= texts.size()) continue;
    if (auto* t = o.getComponentInChildren<engine::Text>()) {
      t->text = texts[i];
      fitLabelOrShorten(*t, 32, 20);
    }
    // Every shown option is repainted, which clears the earlier mark; an index outside the list,
    // such as -1, marks none.
    if (auto* img = o.getComponent<engine::Image>())
      setPicture(*img, static_cast<int>(i) == chosen ? "images/button_green.svg" : "images/button_blue.svg");
  }
}

}  // namespace kit
