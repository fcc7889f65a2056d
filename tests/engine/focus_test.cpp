// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus: which controls the keys reach, in which order, what presses them, and how
// it keeps off the keys a game reads itself.

#include <gtest/gtest.h>

#include "engine/focus.h"
#include "engine/ui.h"
#include "engine_fixture.h"

using engine::Engine;
using engine::GameObject;

namespace {

// Drives the keyboard focus with queued keys and checks which control has it, what gets pressed
// and whether the focus ring is drawn. The Focus fixture places buttons in world units, and their
// listeners add names to one shared list, so a test reads clicks in order across all controls.
// Every call to key() queues its input and runs one frame, so its effect can be checked right
// after. Later tests add panels, keys claimed by a game, text fields and a slider.
struct Clicks : engine::Behaviour<Clicks> {
  std::vector<std::string> got;
};

class Focus : public EngineFixture {
 protected:
  // A button `name` at (x, y) world units that notes its clicks.
  engine::Button& button(const std::string& name, float x, float y, float w = 1, float h = 0.6f) {
    auto& o = e().createObject(name);
    o.transform().setLocalPosition({x, y, 0});
    o.transform().setSize({w, h});
    o.addComponent<engine::Image>();
    auto& b = o.addComponent<engine::Button>();
    b.addListener([this, name] { clicks.push_back(name); });
    return b;
  }
  // Makes the engine on first use, so tests in this class needn't call make().
  Engine& e() { return eng ? *eng : make(); }
  void key(const std::string& name, bool shift = false) {
    // Queued before the key and in the same frame, so the two arrive together as a combination.
    if (shift) e().queueKey("left shift");
    e().queueKey(name);
    e().step();
  }
  std::string focused() {
    auto* o = e().focus().focused();
    return o ? o->name() : "";
  }
  std::vector<std::string> tabOrder(int presses) {
    std::vector<std::string> seen;
    for (int i = 0; i < presses; ++i) {
      key("tab");
      seen.push_back(focused());
    }
    return seen;
  }
  int focusRings() {
    int n = 0;
    for (auto& item : e().buildDrawList()) n += item.kind == engine::DrawItem::Kind::Focus;
    return n;
  }
  std::vector<std::string> clicks;
};

TEST_F(Focus, TabGoesThroughTheControlsInReadingOrderAndShiftTabAndPageKeysGoBoth) {
  // Two rows: the top one a little uneven, as hand-placed buttons are.
  button("bottomRight", 1.5f, -1);
  button("topRight", 1.5f, 2.1f);
  button("bottomLeft", -1.5f, -1);
  button("topLeft", -1.5f, 2);
  e().step();
  // topRight sits 0.1 higher than topLeft yet comes second: so small a difference counts as the
  // same row, read left to right. The fifth press wraps round to the start.
  EXPECT_EQ(tabOrder(5),
            (std::vector<std::string>{"topLeft", "topRight", "bottomLeft", "bottomRight", "topLeft"}));
  key("tab", true);
  EXPECT_EQ(focused(), "bottomRight");
  key("pageup");
  EXPECT_EQ(focused(), "bottomLeft");
  key("pagedown");
  EXPECT_EQ(focused(), "bottomRight");
}

TEST_F(Focus, ArrowsMoveToTheNearestControlInTheirDirection) {
  button("centre", 0, 0);
  button("above", 0.3f, 2);
  button("farAboveStraight", 0, 3.5f);
  button("left", -1.8f, 0.2f);
  button("right", 1.8f, -0.2f);
  button("below", 0, -2);
  e().step();
  e().focus().focus(e(), e().find("centre"));
  // Each move starts where the last one ended. Up from the centre picks "above", 0.3 to the side
  // and 2 away, rather than the one straight up but 3.5 away.
  const std::pair<const char*, const char*> moves[] = {{"up", "above"},    {"down", "centre"},
                                                       {"left", "left"},   {"right", "centre"},
                                                       {"right", "right"}, {"down", "below"}};
  for (auto [k, expected] : moves) {
    key(k);
    EXPECT_EQ(focused(), expected) << "after " << k;
  }
  key("down");  // nothing further down: the focus stays
  EXPECT_EQ(focused(), "below");
}

TEST_F(Focus, EnterAndSpacePressTheFocusedButtonOnlyOnceTheFocusIsShown) {
  button("first", 0, 1);
  button("second", 0, -1);
  e().step();
  key("return");
  key("space");
  EXPECT_TRUE(clicks.empty());  // nothing has the focus yet
  EXPECT_EQ(focusRings(), 0);
  key("tab");
  EXPECT_EQ(focusRings(), 1);
  key("return");
  key("tab");
  key("space");
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second"}));
  // The pointer hides the ring; Enter then presses nothing until a key shows the focus again.
  const auto p = e().screenPoint(*e().find("first"));
  e().pointerDown(p.x, p.y);
  e().pointerUp(p.x, p.y);
  EXPECT_EQ(focusRings(), 0);
  key("return");
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second", "first"}));
  key("tab");  // on from the control the pointer pressed
  EXPECT_EQ(focused(), "second");
}

TEST_F(Focus, HiddenDisabledCoveredAndOffScreenControlsAreSkipped) {
  button("shown", 0, 3);
  button("hidden", 0, 2).gameObject().setActive(false);
  button("disabled", 0, 1).interactable = false;
  // The view reaches 5 units above its centre (480 pixels at 96 a unit), so 9 is well outside.
  button("offScreen", 0, 9);
  button("covered", 0, -1);
  // Made after the button and larger than it, 3 x 1 over 1 x 0.6, so it hides the button
  // completely.
  auto& cover = e().createObject("cover");
  cover.transform().setLocalPosition({0, -1, 0});
  cover.transform().setSize({3, 1});
  cover.addComponent<engine::Image>();
  e().step();
  EXPECT_EQ(tabOrder(2), (std::vector<std::string>{"shown", "shown"}));
}

TEST_F(Focus, APanelTakesTheFocusWhileItIsOpenAndGivesItBackWhenItCloses) {
  auto& open = button("open", -1, -3);
  button("other", 1, -3);
  auto& panel = e().createObject("panel");
  // Larger than the view, about 5.6 x 10 units, so both buttons outside the panel lie under it.
  panel.transform().setSize({6, 12});
  panel.addComponent<engine::Image>();  // blocks what is under it
  auto& close = button("close", 0, 0);
  // As a child, the close button appears and disappears with the panel.
  close.gameObject().setParent(&panel, false);
  panel.setActive(false);
  open.addListener([&] { panel.setActive(true); });
  close.addListener([&] { panel.setActive(false); });
  e().step();
  key("tab");
  ASSERT_EQ(focused(), "open");
  key("return");  // opens the panel
  // One more frame after the click lets the focus move into the panel; closing it below needs the
  // same.
  e().step();
  EXPECT_EQ(focused(), "close");
  EXPECT_EQ(tabOrder(1), (std::vector<std::string>{"close"}));  // the controls under it are out of reach
  key("return");
  e().step();
  EXPECT_EQ(focused(), "open");
  EXPECT_EQ(clicks, (std::vector<std::string>{"open", "close"}));
}

TEST_F(Focus, KeysAGameReadsItselfAreLeftToItButPageKeysAlwaysMoveTheFocus) {
  button("a", 0, 1);
  button("b", 0, -1);
  // Tab, Space and Down now belong to the game; Enter, Up and the page keys are still free to work
  // the focus.
  e().createObject("game").addComponent<engine::GameKeys>().keys = {"tab", "space", "down"};
  e().step();
  key("tab");
  key("down");
  EXPECT_EQ(focused(), "");
  key("pagedown");
  EXPECT_EQ(focused(), "a");
  key("space");
  EXPECT_TRUE(clicks.empty());
  key("return");
  key("pagedown");
  key("up");  // not taken
  EXPECT_EQ(focused(), "a");
  EXPECT_EQ(clicks, (std::vector<std::string>{"a"}));
}

TEST_F(Focus, ATextInputTypesWhileFocusedAndEnterGoesOnToTheNextControl) {
  auto field = [&](const char* name, float y) -> engine::InputField& {
    auto& o = e().createObject(name);
    o.transform().setLocalPosition({0, y, 0});
    o.transform().setSize({3, 0.6f});
    o.addComponent<engine::Image>();
    auto& label = e().createObject(std::string(name) + "Text", &o).addComponent<engine::Text>();
    auto& f = o.addComponent<engine::InputField>();
    // The field shows its text through this label, so the checks can tell the shown text from the
    // stored text().
    f.textLabel = &label;
    return f;
  };
  auto& word = field("word", 2);
  auto& meaning = field("meaning", 1);
  button("add", 0, -1);
  e().step();
  key("tab");
  EXPECT_TRUE(word.focused());
  // The input method is told where the typing goes: the word's box, 3 x 0.6 world units.
  ASSERT_TRUE(backend.textInputArea().has_value());
  // The centre of the view is (270, 480) and a unit is 96 pixels, so y = 480 - 192 = 288 and the
  // box measures 288 x 57.6.
  EXPECT_EQ(*backend.textInputArea(), (engine::TextInputArea{270, 480 - 2 * 96, 3 * 96, 0.6f * 96}));
  e().queueText("ice cream");  // Space types; it presses nothing
  // The typed text already holds its space; the key adds no second one, as the final "ice cream"
  // shows.
  key("space");
  key("return");
  EXPECT_FALSE(word.focused());
  EXPECT_TRUE(meaning.focused());
  // The input method's composition shows after the text, and its keys are its own.
  e().queueText("kem ");
  e().step();
  e().queueComposition("lạ", 2);
  e().step();
  EXPECT_EQ(meaning.textLabel->text, "kem lạ");
  EXPECT_EQ(meaning.text(), "kem ");
  // With a composition open, Enter doesn't leave the field and Backspace doesn't shorten the
  // stored text.
  key("return");
  key("backspace");
  EXPECT_TRUE(meaning.focused());
  EXPECT_EQ(meaning.text(), "kem ");
  // The finished word takes the place of the composition, so the label reads "kem lạnh" and not
  // "kem lạlạnh".
  e().queueText("lạnh");
  e().step();
  EXPECT_EQ(meaning.textLabel->text, "kem lạnh");
  key("return");
  EXPECT_EQ(focused(), "add");
  key("return");
  EXPECT_EQ(word.text(), "ice cream");
  EXPECT_EQ(meaning.text(), "kem lạnh");
  EXPECT_EQ(clicks, (std::vector<std::string>{"add"}));
}

TEST_F(Focus, LeftAndRightSetAFocusedSlider) {
  auto& o = e().createObject("volume");
  o.transform().setSize({3, 0.5f});
  o.addComponent<engine::Image>();
  auto& slider = o.addComponent<engine::Slider>();
  e().step();
  key("tab");
  // A key press moves the value by 0.1: right gives 0.6, then left twice gives 0.4.
  slider.setValue(0.5f);
  key("right");
  EXPECT_FLOAT_EQ(slider.value(), 0.6f);
  key("left");
  key("left");
  EXPECT_FLOAT_EQ(slider.value(), 0.4f);
}

}  // namespace
