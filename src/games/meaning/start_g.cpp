#include "games/meaning/start_g.h"

#include <charconv>
#include <optional>

#include "progress/record_files.h"
#include "shell/loading.h"
#include "shell/scene_names.h"
#include "words/get_data.h"

namespace {

// A decimal 32-bit integer with optional white space around it and an optional sign, as the
// platform's integer parse takes it; none for anything else (a number too large included).
std::optional<std::int32_t> parseStake(const std::string& text) {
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

void hide(const engine::Ref<engine::GameObject>& o) {
  if (o) o->setActive(false);
}

void show(const engine::Ref<engine::GameObject>& o) {
  if (o) o->setActive(true);
}

}  // namespace

Start_G::Start_G() {
  expose("setButton", &Start_G::setButton);
  expose("socau_5cau", &Start_G::socau_5cau);
  expose("socau_10cau", &Start_G::socau_10cau);
  expose("socau_15cau", &Start_G::socau_15cau);
  expose("open_Play_Game", &Start_G::open_Play_Game);
  expose("closePanel", &Start_G::closePanel);
  expose("loadNextLevel", &Start_G::loadNextLevel);
}

void Start_G::fields(engine::FieldVisitor& f) {
  f("gameObject", gameObject)("XacNhanBnt", XacNhanBnt)("XacNhanBnt_checktien", XacNhanBnt_checktien);
  f("modalPanel", modalPanel)("modalPanel_tongtien", modalPanel_tongtien)("ProgressBar", ProgressBar);
  f("modalPanel_thieutu", modalPanel_thieutu)("XacNhanBnt_thieutu", XacNhanBnt_thieutu);
  f.optional("phimtat", phimtat);
}

void Start_G::setButton() {
  for (auto* confirm : {XacNhanBnt.get(), XacNhanBnt_checktien.get(), XacNhanBnt_thieutu.get()}) {
    if (!confirm) continue;
    confirm->removeAllListeners();
    confirm->addListener([this] { closePanel(); });
  }
}

void Start_G::chonSoCau(int n) {
  socauhoi = n;
  open_Play_Game();
}

void Start_G::open_Play_Game() {
  const engine::InputField* input =
      gameObject ? gameObject->getComponentInChildren<engine::InputField>() : nullptr;
  const std::string t = input ? input->text() : "";
  const int c = ThongTin::layra(ThongTinDau::TongTien);
  sotien = parseStake(t).value_or(0);
  if (!t.empty() && c >= sotien && sotien > 0) {
    // A play needs words: with none, the stake would be settled for a play that never happened.
    if (!coDuTuDeChoi()) {
      engine::log("SPDD: khong du tu de choi");
      show(modalPanel_thieutu);
      return;
    }
    loadNextLevel();
  } else if (t.empty()) {
    show(modalPanel);
  } else if (c < sotien || sotien < 0) {
    show(modalPanel_tongtien);
  }
}

void Start_G::closePanel() {
  hide(modalPanel);
  hide(modalPanel_tongtien);
  hide(modalPanel_thieutu);
}

void Start_G::loadNextLevel() { startLoading(*this, ProgressBar, std::string(scenes::play_SPDD)); }

bool Start_G::coDuTuDeChoi() {
  return !GetData::getListLearnWord_SPDD(1).empty() && !GetData::getListArraySPDD(1).empty();
}

bool Start_G::panelOpen() const {
  for (auto* p : {modalPanel.get(), modalPanel_tongtien.get(), modalPanel_thieutu.get()})
    if (p && p->activeSelf()) return true;
  return false;
}

bool Start_G::loading() const { return ProgressBar && ProgressBar->activeSelf(); }

void Start_G::update() {
  if (phimtat) {
    const std::string hint = "Enter: chơi " + std::to_string(socauhoi) + " câu";
    if (phimtat->text != hint) phimtat->text = hint;
  }
  if (!engine().getKeyDown("return") || loading()) return;
  if (panelOpen())
    closePanel();
  else
    open_Play_Game();
}
