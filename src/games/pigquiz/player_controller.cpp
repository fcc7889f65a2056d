// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pigquiz/player_controller.h"

#include <exception>

#include "games/pigquiz/error_files.h"
#include "games/pigquiz/field.h"

namespace field = pigquiz::field;

PlayerController::PlayerController() {
  // Methods are registered under their names so that they can be called by string. The contact
  // handler's invoke() depends on "spawn" and "spawn2" being spelled as here.
  expose("clicktrai", &PlayerController::clicktrai);
  expose("clickphai", &PlayerController::clickphai);
  expose("clicklen", &PlayerController::clicklen);
  expose("clickxuong", &PlayerController::clickxuong);
  expose("clickloa", &PlayerController::clickloa);
  expose("spawn", &PlayerController::spawn);
  expose("spawn2", &PlayerController::spawn2);
}

void PlayerController::fields(engine::FieldVisitor& f) {
  f("game", game)("chamloa", chamloa)("tt", tt)("heoan", heoan)("heooi", heooi);
  // Optional because start() finds the animator itself; the scene builder leaves it unset.
  f.optional("anim", anim);
}

namespace {
// The meaning of the word being asked, so that the voice says the word in that sense.
std::string askedMeaning(const Play_G1& g) {
  // The question's position counts from 1, so 3 reads lw[2]. A position of 0 would wrap to a huge
  // index, which the test below rejects. The name must also equal the word being asked, or the
  // meaning is left empty.
  const auto i = static_cast<std::size_t>(g._viTriChoi - 1);
  if (g._viTriChoi < 1 || i >= Play_G1::lw.size() || Play_G1::lw[i].LEARNWORD_NAME != g.text) return {};
  return Play_G1::lw[i].LEARNWORD_MEAN;
}
}  // namespace

void PlayerController::start() {
  tts2 = std::make_shared<TextToSpeed_Orun>(engine());
  // The round must already have its first word, which is why the scene creates the round before
  // the character.
  tts2->speak(game->text, askedMeaning(*game));
  anim = gameObject().getComponent<engine::Animator>();
}

void PlayerController::play(const char* state) {
  if (anim) anim->play(state);
}

void PlayerController::step(const char* state, bool allowed, float dx, float dy) {
  play(state);
  if (!allowed) return;
  // A world position is read and a local one written, which agree only while the character has no
  // parent.
  const engine::Vec3 p = transform().position();
  transform().setLocalPosition({p.x + dx, p.y + dy, 0});
}

// The bounds are compared in double precision, as the field's limits are given.
void PlayerController::clicktrai() {
  const double x = transform().position().x;
  // The place after the step is tested, and strictly: with a limit of -2 and a step of 0.5, a step
  // from -1.5 is refused.
  step("anidauheoquatrai", x - field::kStep > field::kLeft, -field::kStep, 0);
}
void PlayerController::clickphai() {
  const double x = transform().position().x;
  step("anidauheoquaphai", x + field::kStep < field::kRight, field::kStep, 0);
}
void PlayerController::clicklen() {
  const double y = transform().position().y;
  step("anidauheoquaphai", y + field::kStep < field::kTop, 0, field::kStep);
}
void PlayerController::clickxuong() {
  const double y = transform().position().y;
  step("anidauheoquaphai", y - field::kStep > field::kBottom, 0, -field::kStep);
}

void PlayerController::clickloa() {
  chamloa->gameObject().setActive(false);
  if (tts2) tts2->speak(game->text, askedMeaning(*game));
}

void PlayerController::spawn() {
  engine().instantiate(*heoan, tt->transform().position(), tt->transform().eulerAngles());
}
void PlayerController::spawn2() {
  engine().instantiate(*heooi, tt->transform().position(), tt->transform().eulerAngles());
}

void PlayerController::onTriggerEnter2D(engine::GameObject& other) {
  // Stays -1 for objects without a pig's tag, which are then ignored.
  int slot = -1;
  if (other.tag() == "heo1")
    slot = 0;
  else if (other.tag() == "heo2")
    slot = 1;
  else if (other.tag() == "heo3")
    slot = 2;
  // A round that has ended takes no more answers.
  if (slot < 0 || (game && game->ended())) return;
  try {
    // Compared before kiemtra runs, so the result belongs to the question that was touched even if
    // the round moves on.
    const bool right = slot == Play_G1::sodung;
    game->kiemtra(slot);
    if (right) ++dapandung;
    // Leaving the pig makes the next touch a new contact.
    backToCorner();
    invoke(right ? "spawn" : "spawn2", 0);
    play(right ? "anidauheovui" : "anidauheobuon");
  } catch (const std::exception& e) {
    // An exception skips the remaining steps, so the character may stay where it is, and the
    // message goes to the error file.
    pigquiz::appendErrorEntry(pigquiz::kContactErrorFile, e.what());
  }
}

void PlayerController::backToCorner() { transform().setLocalPosition(field::kCorner); }
