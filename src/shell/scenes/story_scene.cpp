// SPDX-License-Identifier: GPL-3.0-or-later
// The story screen: seven pictures of a learner who grows a garden of words, turned with Next and
// Previous, with a way home and the share control.

#include "engine/animator.h"
#include "shell/loading.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "shell/scenes/scenes.h"
#include "shell/slide_story.h"
#include "shell/story_pages.h"

namespace shell {

using namespace kit;

namespace {

// Builds the story screen from a table of pictures and captions, and gives each picture the
// animations that turn it. buildStory puts SlideStory, which answers Next and Previous, and
// StoryPages, which decides what is drawn, on one Manager object, because StoryPages looks for
// SlideStory on its own object. Both find the pictures by SlideStory::pictureName and the
// animations by state name, so the names given here must match the ones they use.
struct StoryPage {
  const char* picture;
  const char* caption;
};

// Rows are in reading order and the row index is the page index: row 0 becomes Picture0. The page
// count and the choice of the last page both follow from the length of this table.
const StoryPage kPages[] = {
    {"images/story/page0.svg",
     "Lan mười tuổi và rất muốn giỏi tiếng Anh. Một sáng nọ, bà tặng Lan một túi hạt giống lạ."},
    {"images/story/page1.svg", "Mỗi hạt giống là một từ mới. Lan gieo từ đầu tiên: \"apple\" là quả táo."},
    {"images/story/page2.svg",
     "Ngày nào Lan cũng tưới cây bằng cách đọc to từng từ. Những mầm xanh nhú lên."},
    {"images/story/page3.svg",
     "Có hôm Lan quên ôn bài, cây héo rũ. Lan mở sách ôn lại, và cây lại tươi tốt."},
    {"images/story/page4.svg",
     "Mầm lớn thành những bông hoa chữ cái rực rỡ, mỗi bông là một từ Lan đã thuộc."},
    {"images/story/page5.svg",
     "Bạn bè tới thăm. Lan chỉ cho các bạn cách gieo từ, và khu vườn càng thêm đông vui."},
    {"images/story/page6.svg", "Giờ Lan có cả một khu vườn từ vựng. Còn bạn, hôm nay bạn sẽ gieo từ nào?"},
};

engine::AnimKey key(float t, Vec3 v) { return {t, v}; }
// An alpha key carries its one value in the first component; the other two stay 0.
engine::AnimKey alphaKey(float t, float a) { return {t, {a, 0, 0}}; }

using Property = engine::AnimTrack::Property;

// A forward turn: the page is lifted a little, then flung off to the left as it fades.
engine::AnimState turnAway() {
  // Alpha holds at 1 until 0.3 and reaches 0 at 0.55, together with the end of the movement, so
  // the page is well on its way before it starts to fade.
  return {
      "anislideshow",
      false,
      {{Property::Position, "", {key(0, {0, 0, 0}), key(0.12f, {40, 12, 0}), key(0.55f, {-1350, 160, 0})}},
       {Property::Rotation, "", {key(0, {0, 0, 0}), key(0.12f, {0, 0, -2}), key(0.55f, {0, 0, 18})}},
       {Property::Scale, "", {key(0, {1, 1, 1}), key(0.55f, {0.85f, 0.85f, 1})}},
       {Property::Alpha, "", {alphaKey(0, 1), alphaKey(0.3f, 1), alphaKey(0.55f, 0)}}}};
}

// The last page has nothing after it: a forward turn only makes it bob in place.
engine::AnimState theEnd() {
  // The state shares its name with the one in turnAway, so SlideStory::Next can play it without
  // asking which page it is on. Scale and rotation end as they began and no track touches position
  // or alpha, so the page stays in place and visible.
  return {"anislideshow",
          false,
          {{Property::Scale,
            "",
            {key(0, {1, 1, 1}), key(0.12f, {1.05f, 1.05f, 1}), key(0.26f, {0.97f, 0.97f, 1}),
             key(0.38f, {1.02f, 1.02f, 1}), key(0.5f, {1, 1, 1})}},
           {Property::Rotation,
            "",
            {key(0, {0, 0, 0}), key(0.12f, {0, 0, -2}), key(0.26f, {0, 0, 2}), key(0.38f, {0, 0, -1}),
             key(0.5f, {0, 0, 0})}}}};
}

// A turn back: the page comes in from the left, where a forward turn threw it, and settles.
engine::AnimState turnBack() {
  // The first keys repeat the last keys of turnAway (x -1350, y 160, rotation 18, scale 0.85,
  // alpha 0), so a change to one needs the same change in the other. The page overshoots to x 30
  // at 0.42 and comes to rest at 0.55.
  return {"anislideshow 0",
          false,
          {{Property::Position, "", {key(0, {-1350, 160, 0}), key(0.42f, {30, 0, 0}), key(0.55f, {0, 0, 0})}},
           {Property::Rotation, "", {key(0, {0, 0, 18}), key(0.42f, {0, 0, -1}), key(0.55f, {0, 0, 0})}},
           {Property::Scale, "", {key(0, {0.85f, 0.85f, 1}), key(0.42f, {1, 1, 1})}},
           {Property::Alpha, "", {alphaKey(0, 0), alphaKey(0.25f, 1)}}}};
}

}  // namespace

void buildStory(engine::Engine& e) {
  addAudioManager(e, "AudioManager", "");
  auto& manager = e.createObject("Manager");
  auto& info = manager.addComponent<ButtonInfo>();
  auto& story = manager.addComponent<SlideStory>();
  auto& view = manager.addComponent<StoryPages>();
  const int count = static_cast<int>(std::size(kPages));
  // Replaces the default page count before SlideStory::start and StoryPages::start loop over the
  // pictures; a count above the number of pictures would make SlideStory::start throw.
  story.sotrang = count;

  auto& ui = canvas(e);
  background(e, ui, "images/bg_plain.svg");
  label(e, &ui,
        {.name = "Title",
         .text = "Khu vườn từ vựng",
         .position = {0, 862, 0},
         .size = {700, 120},
         .fontSize = 58,
         .bold = true});

  // The pictures lie in a stack, the first page on top: children drawn later are drawn above.
  auto& book = e.createObject("Book", &ui);
  book.transform().setLocalPosition({0, 20, 0});
  // With seven rows Picture6 is created first and Picture0 last.
  for (int i = count - 1; i >= 0; --i) {
    auto& picture = e.createObject(SlideStory::pictureName(i), &book);
    picture.transform().setSize({960, 1480});
    // StoryPages switches this child on and off by the name "Page", while the animator sits on the
    // picture above it and moves the page along with its parent.
    auto& page =
        image(e, &picture, {.name = "Page", .sprite = "images/panel.svg", .size = {960, 1480}}).gameObject();
    // The art spans y -408 to 710 on a card that reaches from -740 to 740; the caption below spans
    // -681 to -431, which leaves 23 units between them.
    image(e, &page,
          {.name = "Art", .sprite = kPages[i].picture, .position = {0, 151, 0}, .size = {860, 1118}});
    label(e, &page,
          {.name = "Caption",
           .text = kPages[i].caption,
           .position = {0, -556, 0},
           .size = {880, 250},
           .fontSize = 44});
    auto& anim = picture.addComponent<engine::Animator>();
    anim.addState(i == count - 1 ? theEnd() : turnAway());
    // The first and last pictures need this state too: Previous plays it on page 0 when pressed
    // there, and on the last page when leaving it.
    anim.addState(turnBack());
  }

  boundButton(e, &ui,
              {.name = "Previous",
               .sprite = "images/button_blue.svg",
               .text = "Trước",
               .position = {-330, -832, 0},
               .size = {380, 140},
               .fontSize = 48,
               .icon = "images/icon_prev.svg"},
              story, &SlideStory::Previous);
  boundButton(e, &ui,
              {.name = "Next",
               .text = "Tiếp",
               .position = {330, -832, 0},
               .size = {380, 140},
               .fontSize = 48,
               .icon = "images/icon_next.svg"},
              story, &SlideStory::Next);
  // This text stands only until the first StoryPages::update, which rewrites the label on every
  // call.
  view.pageNumber = &label(e, &ui,
                           {.name = "pageNumber",
                            .text = "1/" + std::to_string(count),
                            .position = {0, -832, 0},
                            .size = {200, 90},
                            .fontSize = 50,
                            .bold = true});

  cornerButton(e, ui, "LoadSceneInfo", "images/icon_home.svg", {-440, 862, 0}, info, "LoadSceneInfo");
  addShareButton(e, ui, {440, 862, 0});
  // Built last so that the panel is drawn above the book and the buttons.
  info.ProgressBar = &buildLoadingPanel(e, ui);
}

}  // namespace shell
