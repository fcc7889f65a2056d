// SPDX-License-Identifier: GPL-3.0-or-later
// Every word and shown meaning of the built-in table, and own words at their length limits, fitted to a board
// button and drawn by the real font at the size of a small and of a large phone window, stays inside its
// label's box.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/sdl/text_cache.h"
#include "games/wordboard/add_data.h"
#include "kit/text_fit.h"
#include "scene_harness.h"
#include "shell/scene_names.h"
#include "word_table.h"
#include "words/user_text.h"

namespace {

// Logical pixels per panel unit on a window of the logical screen's own size.
constexpr float kPixelsPerUnit = engine::kScreenHeight / engine::Canvas::kCanvasUnitsHigh;

class BoldFont {
 public:
  BoldFont() { TTF_Init(); }
  ~BoldFont() {
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
  }
  TTF_Font* at(int px) {
    auto& f = fonts_[px];
    if (!f) f = TTF_OpenFont(engine::sdl::FontFiles::find("").bold.c_str(), px);
    return f;
  }

 private:
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace

TEST(LabelFit, EveryBuiltInWordAndMeaningStaysInsideItsButton) {
  SceneHarness h;
  ASSERT_TRUE(h.load(std::string(scenes::PlayKNTT)));  // the template stands until the first frame
  auto* templateLabel = h.findAny("Canvas/prefabButton/Text");
  ASSERT_NE(templateLabel, nullptr);
  const engine::Vec2 box = templateLabel->transform().size();
  const auto table = worddb::loadWordTable(std::filesystem::path(FERNWICK_SOURCE_DIR) / "data" / "words.tsv");
  ASSERT_TRUE(table.ok());

  BoldFont font;
  int checked = 0;
  for (float windowScale : {1.0f, 2.0f}) {
    const float pixels = kPixelsPerUnit * windowScale;
    const int wrap = static_cast<int>(std::ceil(box.x * pixels));
    // The built-in words, and own words as long as the shared words code lets them be (of wide
    // letters, in words of ordinary length).
    std::vector<const std::string*> texts;
    for (const auto& row : table.rows) texts.insert(texts.end(), {&row.word, &row.note});
    static const std::string longestWord = "mmmm mmmm mmmm mmmm mmmm mmmm mm";
    static const std::string longestMeaning = "người đường người đường người đường người đường";
    static_assert(words::kMaxWordLength == 32 && words::kMaxMeaningLength == 48, "lengthen the texts above");
    texts.insert(texts.end(), {&longestWord, &longestMeaning});
    {
      for (const std::string* text : texts) {
        const kit::TextFit fit = kit::fitText(*text, box, addData::kLabelMaxSize, addData::kLabelMinSize);
        ASSERT_TRUE(fit.fits) << *text << " does not fit a board button even at the smallest size";
        TTF_Font* f = font.at(static_cast<int>(std::lround(fit.fontSize * pixels)));
        ASSERT_NE(f, nullptr) << TTF_GetError();
        SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, text->c_str(), SDL_Color{0, 0, 0, 255}, wrap);
        ASSERT_NE(drawn, nullptr) << *text;
        EXPECT_LE(drawn->w, wrap) << *text;
        EXPECT_LE(drawn->h, box.y * pixels)
            << *text << " at " << fit.fontSize << " spills over, window x" << windowScale;
        SDL_FreeSurface(drawn);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}
