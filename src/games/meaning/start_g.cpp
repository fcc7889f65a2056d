// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/meaning/start_g.h"

#include <charconv>
#include <optional>

#include "learning/few_words_notice.h"
#include "learning/word_source.h"
#include "progress/coin_texts.h"
#include "progress/record_files.h"
#include "shell/loading.h"
#include "shell/scene_names.h"
#include "words/get_data.h"
#include "words/user_text.h"

namespace {

void hide(const engine::Ref<engine::GameObject>& o) {
  if (o) o->setActive(false);
}

void show(const engine::Ref<engine::GameObject>& o) {
  if (o) o->setActive(true);
}

}  // namespace

// A decimal 32-bit integer with optional white space around it and an optional sign, as the
// platform's integer parse takes it; none for anything else (a number too large included).
// Full-width digits (from an East Asian keyboard) are digits: the text is read in NFKC form.
std::optional<std::int32_t> Start_G::parseStake(const std::string& typed) {
  const std::string text = words::compatibilityText(typed);
  std::size_t b = 0, e = text.size();
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (b < e && space(text[b])) ++b;
  while (e > b && space(text[e - 1])) --e;
  if (b < e && text[b] == '+') ++b;
  if (b == e) return std::nullopt;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, value);
  if (ec != std::errc() || end != text.data() + e) return std::nullopt;
  return value;
}

Start_G::Start_G() {
  expose("setButton", &Start_G::setButton);
  expose("socau_5cau", &Start_G::socau_5cau);
  expose("socau_10cau", &Start_G::socau_10cau);
  expose("socau_15cau", &Start_G::socau_15cau);
  expose("open_Play_Game", &Start_G::open_Play_Game);
  expose("closePanel", &Start_G::closePanel);
  expose("loadNextLevel", &Start_G::loadNextLevel);
  expose("moKiemTraMay", &Start_G::moKiemTraMay);
}

void Start_G::fields(engine::FieldVisitor& f) {
  f("gameObject", gameObject)("XacNhanBnt", XacNhanBnt)("XacNhanBnt_checktien", XacNhanBnt_checktien);
  f("modalPanel", modalPanel)("modalPanel_tongtien", modalPanel_tongtien)("ProgressBar", ProgressBar);
  f("modalPanel_thieutu", modalPanel_thieutu)("XacNhanBnt_thieutu", XacNhanBnt_thieutu);
  f.optional("phimtat", phimtat);
  f.optional("modalPanel_hoso", modalPanel_hoso).optional("XacNhanBnt_hoso", XacNhanBnt_hoso);
  f.optional("lydo", lydo).optional("hetxu", hetxu);
}

void Start_G::start() {
  setButton();
  // With no coin there is no stake to make: say how to earn some instead of leaving the player here.
  try {
    if (hetxu && ThongTin::layra(ThongTinDau::TongTien) < 1) show(hetxu);
  } catch (const std::exception& e) {
    engine::log(std::string("SPDD: ") + e.what());  // a stake will show the damaged-record panel
  }
}

void Start_G::setButton() {
  for (auto* confirm :
       {XacNhanBnt.get(), XacNhanBnt_checktien.get(), XacNhanBnt_thieutu.get(), XacNhanBnt_hoso.get()}) {
    if (!confirm) continue;
    confirm->removeAllListeners();
    confirm->addListener([this] { closePanel(); });
  }
}

void Start_G::chonSoCau(int n) {
  socauhoi = n;
  open_Play_Game();
}

const engine::InputField* Start_G::stakeInput() const {
  return gameObject ? gameObject->getComponentInChildren<engine::InputField>() : nullptr;
}

void Start_G::open_Play_Game() {
  const engine::InputField* input = stakeInput();
  const std::string t = input ? input->text() : "";
  const std::optional<std::int32_t> stake = parseStake(t);
  sotien = stake.value_or(0);
  sayWhy("");
  if (t.empty()) {
    show(modalPanel);
    return;
  }
  int c = 0;
  try {
    c = ThongTin::layra(ThongTinDau::TongTien);
  } catch (const std::exception& e) {
    // Without the coins owned no stake can be checked: say so rather than do nothing.
    engine::log(std::string("SPDD: ") + e.what());
    show(modalPanel_hoso);
    return;
  }
  if (c >= sotien && sotien > 0) {
    // A play needs words: with none, the stake would be settled for a play that never happened.
    if (!coDuTuDeChoi()) {
      engine::log("SPDD: khong du tu de choi");
      if (modalPanel_thieutu) learning::showFewWords(*modalPanel_thieutu);
      return;
    }
    loadNextLevel();
  } else if (c < sotien || sotien < 0) {
    show(modalPanel_tongtien);
  } else {
    // A stake of 0 or a text that is not a number: no play and no panel, one line says why.
    std::string why = stake ? kStakeZero : kStakeNotANumber;
    if (c < 1) why += std::string(" ") + progress::kHowToEarnCoins;
    sayWhy(why);
    whyFor_ = t;
  }
}

void Start_G::sayWhy(const std::string& why) {
  if (!lydo) return;
  lydo->text = why;
  lydo->gameObject().setActive(!why.empty());
}

void Start_G::closePanel() {
  hide(modalPanel);
  hide(modalPanel_tongtien);
  hide(modalPanel_thieutu);
  hide(modalPanel_hoso);
}

void Start_G::loadNextLevel() { startLoading(*this, ProgressBar, std::string(scenes::play_SPDD)); }

void Start_G::moKiemTraMay() {
  closePanel();
  startLoading(*this, ProgressBar, std::string(scenes::KTSB));
}

bool Start_G::coDuTuDeChoi() {
  return !learning::chosenWords(1, {.shortMeanings = true}, [] { return GetData::getListLearnWord_SPDD(1); })
              .empty() &&
         !GetData::getListArraySPDD(1).empty();
}

bool Start_G::panelOpen() const {
  for (auto* p :
       {modalPanel.get(), modalPanel_tongtien.get(), modalPanel_thieutu.get(), modalPanel_hoso.get()})
    if (p && p->activeSelf()) return true;
  return false;
}

bool Start_G::loading() const { return ProgressBar && ProgressBar->activeSelf(); }

void Start_G::update() {
  if (phimtat) {
    const std::string hint = "Enter: chơi " + std::to_string(socauhoi) + " câu";
    if (phimtat->text != hint) phimtat->text = hint;
  }
  // The line speaks of the text it was said for: typing something else takes it away.
  if (lydo && lydo->gameObject().activeSelf()) {
    const engine::InputField* input = stakeInput();
    if (!input || input->text() != whyFor_) sayWhy("");
  }
  if (!engine().getKeyDown("return") || loading()) return;
  if (panelOpen())
    closePanel();
  else
    open_Play_Game();
}
