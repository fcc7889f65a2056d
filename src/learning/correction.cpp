// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/correction.h"

#include <memory>

#include "engine/log.h"
#include "kit/correction_notice.h"
#include "speech/text_to_speed_orun.h"

namespace {

// The voice of the notice, made with it on first use.
class CorrectionVoice : public engine::Behaviour<CorrectionVoice> {
 public:
  CorrectionVoice() = default;
  CorrectionVoice(const CorrectionVoice&) = delete;
  void say(const std::string& word, const std::string& meaning) {
    // A speech failure ends here in the log, so the written notice stays up and the caller carries
    // on.
    try {
      if (!tts_) tts_ = std::make_unique<TextToSpeed_Orun>(engine());
      tts_->speak(word, meaning);
    } catch (const std::exception& e) {
      engine::log(std::string("Correction: the word cannot be spoken: ") + e.what());
    }
  }

 private:
  std::unique_ptr<TextToSpeed_Orun> tts_;
};

}  // namespace

namespace learning {

void showCorrection(engine::Engine& e, const std::string& word, const std::string& meaning, float y) {
  auto* notice = kit::correctionNotice(e, y);
  // Without a notice nothing is said either, since the voice lives on the notice's object.
  if (!notice) return;
  notice->show(word, meaning);
  // Looked up before it is added, so later corrections on the same notice reuse one voice and its
  // speech object.
  auto* voice = notice->gameObject().getComponent<CorrectionVoice>();
  if (!voice) voice = &notice->gameObject().addComponent<CorrectionVoice>();
  voice->say(word, meaning);
}

}  // namespace learning
