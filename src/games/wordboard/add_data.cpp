// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/wordboard/add_data.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/error_text.h"
#include "engine/introspect.h"
#include "kit/correction_notice.h"
#include "kit/text_fit.h"
#include "learning/correction.h"
#include "learning/learning_record.h"
#include "learning/word_source.h"
#include "shell/scene_names.h"
#include "words/conn.h"
#include "words/default_learn_word.h"

namespace wordboard {

bool isCorrectPair(const BoardPlay& play, const std::string& t1, const std::string& t2) {
  auto indexIn = [](const std::array<std::string, kPairs>& slots, const std::string& t) {
    // A slot that no drawn record filled is empty on both sides: two empty buttons are no pair.
    if (t.empty()) return -1;
    for (int i = 0; i < kPairs; ++i)
      if (slots[i] == t) return i;
    return -1;
  };
  const int word1 = indexIn(play.words, t1), mean2 = indexIn(play.means, t2);
  if (word1 >= 0 && mean2 >= 0 && word1 == mean2) return true;
  const int word2 = indexIn(play.words, t2), mean1 = indexIn(play.means, t1);
  return word2 >= 0 && mean1 >= 0 && word2 == mean1;
}

// The learning record's entry for a judged pair: a correct pair for its word, and for a wrong
// pair made of a word and a meaning, a miss for that word. Two words or two meanings say nothing.
void recordPair(const BoardPlay& play, const std::string& t1, const std::string& t2, bool right) {
  auto wordIndex = [&](const std::string& t) {
    if (t.empty()) return -1;
    for (int i = 0; i < kPairs; ++i)
      if (play.words[i] == t) return i;
    return -1;
  };
  auto isMeaning = [&](const std::string& t) {
    return !t.empty() && std::find(play.means.begin(), play.means.end(), t) != play.means.end();
  };
  int word = wordIndex(t1);
  const std::string& other = word >= 0 ? t2 : t1;
  if (word < 0) word = wordIndex(t2);
  if (word < 0 || !isMeaning(other)) return;
  learning::recordAnswer(
      {.game = learning::kWordBoard, .word = play.words[word], .meaning = play.means[word], .right = right});
}

}  // namespace wordboard

using wordboard::BoardPlay;
using wordboard::kButtons;
using wordboard::kPairs;

std::int32_t addData::count = 0;
std::int32_t addData::diemkn = 0;

namespace {

constexpr engine::Color kPicked{0, 1, 1, 1};  // cyan
constexpr engine::Color kUnpicked = engine::colors::white;
// Longer than the board's longest sound: the kept board waits this long after its last sound
// before it goes, so the sound of the tenth pair plays out over the results screen.
constexpr double kSoundSeconds = 1.0;
const char* const kQuery = "select * from default_learnword order by RANDOM() limit ";

void tint(engine::Button& b, engine::Color c) {
  if (auto* img = b.gameObject().getComponent<engine::Image>()) img->color = c;
}

std::string labelText(const engine::Ref<engine::Button>& b) {
  return engine::labelOf(b->gameObject()).value_or("");
}

}  // namespace

void addData::awake() {
  // The board outlives its scene, so that the sound of the last pair is not cut off by the load
  // of the results scene; update() removes it once that sound is done.
  engine().dontDestroyOnLoad(gameObject());
}

void addData::start() {
  const engine::Vec3 p = prefabButton->transform().position();
  play_ = std::make_shared<BoardPlay>();
  // Pairs found on a board that was left before its results stay in diemkn: the next results
  // screen credits them (and says how many were earlier ones).
  count = 0;
  audio = gameObject().getComponent<engine::AudioSource>();

  std::vector<int> order(kButtons);
  std::iota(order.begin(), order.end(), 0);
  for (int i = 0; i < kButtons; ++i) std::swap(order[i], order[engine().random().range(i, kButtons)]);

  try {
    device::SqliteConnection* conn = Conn::getConnection("tudien");
    if (!conn) throw std::runtime_error("no connection to the word database");
    // Ten pairs can only all be found when no two drawn rows share a word or a shown meaning; the
    // build's table check refuses such rows, and the board draws from that table alone.
    const auto drawn = learning::chosenWords(kPairs, {.distinct = true}, [&] {
      return Default_LearnWord::castList(conn->query<Default_LearnWord>(kQuery + std::to_string(kPairs)));
    });
    for (std::size_t i = 0; i < drawn.size() && i < static_cast<std::size_t>(kPairs); ++i) {
      play_->words[i] = drawn[i].LEARNWORD_NAME;
      play_->means[i] = drawn[i].LEARNWORD_MEAN;
    }

    std::weak_ptr<BoardPlay> shared = play_;
    for (int k = 0; k < kButtons; ++k) {
      engine::GameObject& copy = engine().instantiate(*prefabButton);
      copy.transform().setPosition({p.x, p.y, 0});
      const int v = order[k];
      if (auto* label = copy.getComponentInChildren<engine::Text>()) {
        label->text = v % 2 ? play_->means[v / 2] : play_->words[v / 2];
        kit::fitLabel(*label, kLabelMaxSize, kLabelMinSize);
      }
      auto* button = copy.getComponent<engine::Button>();
      if (!button) throw std::runtime_error("the board's template button has no Button");
      engine::Ref<engine::Button> self(button);
      engine::Ref<addData> board(this);
      button->addListener([board, self, shared] {
        auto state = shared.lock();
        if (board && self && state) board->judge(*state, *self);
      });
      copy.setParent(panel.get(), false);
    }
    engine().destroy(*prefabButton);
  } catch (const std::exception& e) {
    engine::log("Loi: " + engine::stackTrace(e));
  }
}

void addData::judge(BoardPlay& play, engine::Button& clicked) {
  if (!play.choice1) {
    play.choice1 = &clicked;
  } else {
    play.choice2 = &clicked;
  }
  tint(clicked, kPicked);
  if (!play.choice1 || !play.choice2) return;

  const std::string first = labelText(play.choice1), second = labelText(play.choice2);
  const bool right = wordboard::isCorrectPair(play, first, second);
  wordboard::recordPair(play, first, second, right);
  if (right) {
    playOnce(audung);
    ++diemkn;
    engine().instantiate(*aniheart, vitri->transform().position(), vitri->transform().eulerAngles());
    text->text = std::to_string(++play.diem);
    textTien->text = std::to_string(++play.tien);
    textSoCau->text = std::to_string(++play.socau);
    ++count;
    engine().destroy(play.choice1->gameObject());
    engine().destroy(play.choice2->gameObject());
  } else {
    playOnce(ausai);
    kit::flashWrong(engine(), play.choice1->gameObject());
    kit::flashWrong(engine(), play.choice2->gameObject());
    for (int i = 0; i < kPairs; ++i)
      if (!play.words[i].empty() && (play.words[i] == first || play.words[i] == second))
        learning::showCorrection(engine(), play.words[i], play.means[i], -800);
  }
  tint(*play.choice1, kUnpicked);
  tint(*play.choice2, kUnpicked);
  play.choice1 = nullptr;
  play.choice2 = nullptr;
  if (play.socau == kPairs) ketThucGame();
}

void addData::playOnce(const std::string& clip) {
  if (audio) audio->playOneShot(clip);
  lastSoundAt_ = engine().time().realtimeSinceStartup;
}

void addData::ketThucGame() {
  engine().setTimeScale(1);
  engine().loadScene(scenes::KQ);
}

void addData::update() {
  // The board's panel went with its scene: once the last sound has played out, nothing needs
  // the kept board any more, and each play would otherwise leave one more behind.
  const bool sceneGone = panel.assigned() && !panel.live();
  const bool soundDone =
      engine().time().realtimeSinceStartup - lastSoundAt_ >= kSoundSeconds && !(audio && audio->isPlaying());
  if (sceneGone && soundDone) engine().destroy(gameObject());
}
