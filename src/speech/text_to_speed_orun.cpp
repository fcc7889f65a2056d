// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/text_to_speed_orun.h"

#include <exception>

#include "engine/error_text.h"
#include "engine/log.h"
#include "speech/heteronyms.h"
#include "speech/speech_rate.h"

namespace {

// Carries the status to its receiver on a later frame, as the service's callback would arrive,
// then removes itself. Belonging to the scene, it is dropped with it when the scene changes.
class InitStatusDelivery : public engine::Behaviour<InitStatusDelivery> {
 public:
  std::string status;
  void update() override {
    engine().destroy(gameObject());
    engine().sendMessage(TextToSpeed_Orun::kReceiver, TextToSpeed_Orun::kCallback, status);
  }
};

// Plays the outcome of an utterance made off the main thread.
void deliver(engine::Engine& e, speech::SpeechDone& done) {
  if (done.error) {
    try {
      std::rethrow_exception(done.error);
    } catch (const std::exception& ex) {
      engine::log(engine::stackTrace(ex));
    } catch (...) {
      engine::log(engine::currentErrorTrace());
    }
    return;
  }
  e.audio().playSpeech(std::move(done.audio.samples), done.audio.sampleRate);
}

// Looks for the sound of one utterance at every frame and plays it once it is made; goes when
// it is played or overtaken by a newer utterance, or with its scene.
class SpeechDelivery : public engine::Behaviour<SpeechDelivery> {
 public:
  speech::SpeechRunner* runner = nullptr;
  speech::SpeechRunner::Ticket ticket = 0;
  void update() override {
    if (auto done = runner->take(ticket)) {
      engine().destroy(gameObject());
      deliver(engine(), *done);
    } else if (runner->superseded(ticket)) {
      engine().destroy(gameObject());
    }
  }
};

}  // namespace

TextToSpeed_Orun::TextToSpeed_Orun(engine::Engine& engine, device::SpeechEngine& service,
                                   speech::SpeechRunner& runner)
    : engine_(&engine), service_(&service), runner_(&runner) {
  _speed = speech_rate::stored();  // 0.5 until the player sets another in the settings panel
  const int status = service_->initialise();
  if (status != device::SpeechEngine::kSuccess) {
    if (const std::string why = service_->failure(); !why.empty()) engine::log("Text to speech: " + why);
  }
  engine::log(service_->isInitialised() ? "Khoi tao plugin text to speech ok!" : "Fail text to speech!");
  auto& courier = engine_->createObject("TextToSpeechInit");
  courier.addComponent<InitStatusDelivery>().status = std::to_string(status);
}

std::string TextToSpeed_Orun::spokenPart(const std::string& text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
    if (characters++ < kMaxSpokenCharacters) continue;
    // `i` starts the first character past the limit: cut there, or at the last space before.
    const auto space = text.rfind(' ', i);
    return text.substr(0, space != std::string::npos && space > 0 ? space : i);
  }
  return text;
}

void TextToSpeed_Orun::speak(const std::string& message, const std::string& meaning) {
  try {
    speech::SpeechJob job{service_, kLanguage,           1.0f,
                          _speed,   spokenPart(message), speech::pronunciationsFor(message, meaning)};
    const auto ticket = runner_->submit(std::move(job));
    if (auto done = runner_->take(ticket)) {
      deliver(*engine_, *done);
      return;
    }
    // Made off this thread: what is being said stops now, the new word starts when it is made.
    engine_->audio().stopSpeech();
    auto& courier = engine_->createObject("TextToSpeechOut");
    auto& delivery = courier.addComponent<SpeechDelivery>();
    delivery.runner = runner_;
    delivery.ticket = ticket;
  } catch (const std::exception& e) {
    engine::log(engine::stackTrace(e));
  } catch (...) {
    engine::log(engine::currentErrorTrace());
  }
}

void TextToSpeed_Orun::destroy() {
  engine_->audio().stopSpeech();
  runner_->finish();
  service_->shutdown();
}

// The status changes nothing but the log, so a text that is not a number is logged as it is.
void TextToSpeed_Orun::OnTTSInit(const std::string& message) { engine::log("respone = " + message); }
