#include "speech/text_to_speed_orun.h"

#include <exception>

#include "engine/error_text.h"
#include "engine/log.h"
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

}  // namespace

TextToSpeed_Orun::TextToSpeed_Orun(engine::Engine& engine, device::SpeechEngine& service)
    : engine_(&engine), service_(&service) {
  _speed = speech_rate::stored();  // 0.5 until the player sets another in the settings panel
  const int status = service_->initialise();
  engine::log(service_->isInitialised() ? "Khoi tao plugin text to speech ok!" : "Fail text to speech!");
  auto& courier = engine_->createObject("TextToSpeechInit");
  courier.addComponent<InitStatusDelivery>().status = std::to_string(status);
}

void TextToSpeed_Orun::speak(const std::string& message) {
  try {
    service_->setLanguage(kLanguage);
    service_->setPitch(1.0f);
    service_->setSpeechRate(_speed);
    auto audio = service_->synthesize(message);
    engine_->audio().playSpeech(std::move(audio.samples), audio.sampleRate);
  } catch (const std::exception& e) {
    engine::log(engine::stackTrace(e));
  } catch (...) {
    engine::log(engine::currentErrorTrace());
  }
}

void TextToSpeed_Orun::destroy() {
  engine_->audio().stopSpeech();
  service_->shutdown();
}

// The status changes nothing but the log, so a text that is not a number is logged as it is.
void TextToSpeed_Orun::OnTTSInit(const std::string& message) { engine::log("respone = " + message); }
