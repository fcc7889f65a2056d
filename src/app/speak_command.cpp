// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/speak_command.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>

#include "device/speech_service.h"
#include "engine/sdl/sdl_audio.h"
#include "speech/heteronyms.h"
#include "speech/speech_rate.h"
#include "speech/text_to_speed_orun.h"
#include "speech/wav_file.h"

namespace app {

namespace {

constexpr const char* kUsage =
    "usage: fernwick speak [--rate R] [--wav FILE] [--voice NAME] [--meaning MEANING] TEXT\n";

// An empty field means the option was not given: the stored speed, the sound device, and the
// shared speech engine are then used.
struct SpeakArgs {
  std::optional<float> rate;
  std::string wav, voice, meaning, text;
};

// Options count only before the text. The first word without a leading "--" ends them, so "hello
// --rate 2" is spoken whole; a lone "--" lets the text itself begin with two dashes.
std::optional<SpeakArgs> parse(const std::vector<std::string>& args, std::ostream& err) {
  SpeakArgs a;
  std::size_t i = 0;
  // Moves the loop's own `i` onto the value, so that the loop's next step goes on to the word
  // after it.
  auto value = [&](std::string& out) {
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      err << "fernwick speak: " << args[i] << " needs a value\n" << kUsage;
      return false;
    }
    out = args[++i];
    return true;
  };
  for (; i < args.size(); ++i) {
    const std::string& s = args[i];
    if (s == "--") {
      ++i;
      break;
    }
    if (s.rfind("--", 0) != 0) break;
    std::string v;
    if (s == "--rate") {
      if (!value(v)) return std::nullopt;
      float r = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), r);
      // from_chars also reads "nan" and "inf". A NaN is neither below kMin nor above kMax, so the
      // range tests alone would let it through.
      if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(r) || r < speech_rate::kMin ||
          r > speech_rate::kMax) {
        err << "fernwick speak: --rate needs a number from " << speech_rate::rateText(speech_rate::kMin)
            << " to " << speech_rate::rateText(speech_rate::kMax) << ", not \"" << v << "\"\n";
        return std::nullopt;
      }
      a.rate = r;
    } else if (s == "--wav") {
      if (!value(a.wav)) return std::nullopt;
    } else if (s == "--voice") {
      if (!value(a.voice)) return std::nullopt;
    } else if (s == "--meaning") {
      if (!value(a.meaning)) return std::nullopt;
    } else {
      err << "fernwick speak: unknown option \"" << s << "\"\n" << kUsage;
      return std::nullopt;
    }
  }
  for (; i < args.size(); ++i) a.text += (a.text.empty() ? "" : " ") + args[i];
  if (a.text.empty()) {
    err << "fernwick speak: there is no text to say\n" << kUsage;
    return std::nullopt;
  }
  return a;
}

// Plays the sound on the device and waits until it has been heard.
bool play(const device::SpeechAudio& audio, std::ostream& err) {
  engine::sdl::SdlAudio sound({});
  // SDL's "dummy" driver accepts sound and discards it; without this test the command would wait
  // and report success with nothing heard.
  if (!sound.ready() || sound.driverName() == "dummy") {
    err << "fernwick speak: no sound device (use --wav FILE to write the sound to a file)\n";
    return false;
  }
  // One sample per time step: 22050 samples at a rate of 22050 last 1 s, and the wait below is
  // then 1.2 s. `sound` is local, so returning sooner would destroy it while the speech is still
  // playing.
  const double seconds = static_cast<double>(audio.samples.size()) / audio.sampleRate;
  sound.playSpeech(audio.samples, audio.sampleRate);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds + 0.2));
  return true;
}

}  // namespace

int runSpeakCommand(const std::vector<std::string>& args, std::ostream& err) {
  const auto a = parse(args, err);
  if (!a) return 2;
  std::unique_ptr<device::SpeechEngine> own;
  // `own` is declared outside this condition because `service` may refer to it until the function
  // ends.
  if (!a->voice.empty()) own = std::make_unique<device::FliteSpeech>(a->voice);
  device::SpeechEngine& service = own ? *own : device::speechEngine();
  if (service.initialise() != device::SpeechEngine::kSuccess) {
    err << "fernwick speak: the voice did not start: " << service.failure() << "\n";
    return 1;
  }
  try {
    service.setLanguage(TextToSpeed_Orun::kLanguage);
    service.setPitch(1.0f);
    // value_or() evaluates its argument first, so the stored speed is read even when --rate was
    // given.
    service.setSpeechRate(a->rate.value_or(speech_rate::stored()));
    const auto audio = service.synthesize(TextToSpeed_Orun::spokenPart(a->text),
                                          speech::pronunciationsFor(a->text, a->meaning));
    // Writing a file returns before play(), so --wav needs no sound device.
    if (!a->wav.empty()) {
      speech::saveWav(a->wav, audio);
      return 0;
    }
    return play(audio, err) ? 0 : 1;
  } catch (const std::exception& e) {
    err << "fernwick speak: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace app
