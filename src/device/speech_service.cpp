#include "device/speech_service.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "device/shared_library.h"
#include "engine/log.h"

namespace device {

namespace {

// espeak-ng, opened when the service is first brought up: most screens never speak.
// clang-format off
#define FW_ESPEAK_FUNCTIONS(X) \
  X(espeak_ng_InitializePath)  \
  X(espeak_Info)               \
  X(espeak_Initialize)         \
  X(espeak_SetSynthCallback)   \
  X(espeak_SetVoiceByName)     \
  X(espeak_SetParameter)       \
  X(espeak_Synth)
// clang-format on

struct EspeakLibrary {
#define FW_ESPEAK_MEMBER(name) decltype(&::name) name = nullptr;
  FW_ESPEAK_FUNCTIONS(FW_ESPEAK_MEMBER)
#undef FW_ESPEAK_MEMBER
};

// The library's table, or nullptr (and why in `error`) when it cannot be loaded.
const EspeakLibrary* loadEspeak(std::string& error) {
  struct Loaded {
    SharedLibrary library{FW_ESPEAK_LIBRARY};
    EspeakLibrary table;
    Loaded() {
#define FW_ESPEAK_BIND(name) library.bind(table.name, #name);
      FW_ESPEAK_FUNCTIONS(FW_ESPEAK_BIND)
#undef FW_ESPEAK_BIND
    }
  };
  static const Loaded loaded;
  if (!loaded.library.ok()) {
    error = loaded.library.error();
    return nullptr;
  }
  return &loaded.table;
}

// Only called once initialise() has loaded the library.
const EspeakLibrary& libespeak() {
  std::string unused;
  return *loadEspeak(unused);
}

// espeak-ng keeps one synthesizer per process: it is brought up once and shared by every
// instance of the service.
struct EspeakProcess {
  bool loaded = false;  // espeak_Initialize has succeeded
  bool up = false;      // the service takes requests
  int sampleRate = 0;
};

EspeakProcess& process() {
  static EspeakProcess p;
  return p;
}

struct Collector {
  std::vector<std::int16_t>* samples = nullptr;
  bool failed = false;
};

// Called by espeak_Synth on the calling thread (synchronous mode). Returning 1 aborts the
// synthesis, so nothing may throw out of here into the C library.
int collectSamples(short* wav, int count, espeak_EVENT* events) {
  if (!events || !events->user_data) return 1;
  auto* collector = static_cast<Collector*>(events->user_data);
  if (!wav || count <= 0) return 0;
  try {
    collector->samples->insert(collector->samples->end(), wav, wav + count);
  } catch (...) {
    collector->failed = true;
    return 1;
  }
  return 0;
}

// Where espeak-ng will look for its data: the given folder, else its own default (which honours
// ESPEAK_DATA_PATH).
std::string dataFolder(const std::string& requested) {
  if (!requested.empty()) return requested;
  // espeak_Info reports the folder only once the path has been looked up.
  libespeak().espeak_ng_InitializePath(nullptr);
  const char* path = nullptr;
  libespeak().espeak_Info(&path);
  return path ? path : "";
}

// espeak-ng "initialises" even without its data (and prints to stderr): look for the phoneme
// table first, so a missing install fails quietly with one log line.
bool hasVoiceData(const std::string& folder) {
  std::error_code ec;
  return !folder.empty() && std::filesystem::is_regular_file(folder + "/phontab", ec);
}

void check(espeak_ERROR result, const char* what) {
  if (result != EE_OK)
    throw SpeechError(std::string("espeak-ng: ") + what + " failed (" + std::to_string(result) + ")");
}

}  // namespace

EspeakSpeech::EspeakSpeech(std::string dataPath) : dataPath_(std::move(dataPath)) {}

int EspeakSpeech::initialise() {
  auto& p = process();
  if (p.up) return kSuccess;
  if (!p.loaded) {
    std::string missing;
    if (!loadEspeak(missing)) {
      engine::log("Text to speech: espeak-ng did not load (" + missing + ")");
      return kError;
    }
    const std::string folder = dataFolder(dataPath_);
    if (!hasVoiceData(folder)) {
      engine::log("Text to speech: no espeak-ng data in \"" + folder + "\"");
      return kError;
    }
    const int rate = libespeak().espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0,
                                                   dataPath_.empty() ? nullptr : dataPath_.c_str(),
                                                   espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
      engine::log("Text to speech: espeak-ng could not start (" + std::to_string(rate) + ")");
      return kError;
    }
    libespeak().espeak_SetSynthCallback(collectSamples);
    p.loaded = true;
    p.sampleRate = rate;
  }
  // A usable voice proves that the data was read; the sample rate alone does not.
  if (libespeak().espeak_SetVoiceByName("en") != EE_OK) {
    engine::log("Text to speech: espeak-ng has no English voice");
    return kError;
  }
  p.up = true;
  return kSuccess;
}

bool EspeakSpeech::isInitialised() const { return process().up; }

namespace {
void requireUp() {
  if (!process().up) throw SpeechError("text to speech is not initialised");
}
}  // namespace

void EspeakSpeech::setLanguage(const std::string& language) {
  requireUp();
  if (libespeak().espeak_SetVoiceByName(language.c_str()) != EE_OK)
    throw SpeechError("espeak-ng has no voice for \"" + language + "\"");
}

int EspeakSpeech::pitchValue(float pitch) {
  if (!std::isfinite(pitch)) pitch = 1.0f;
  return static_cast<int>(std::lround(std::clamp(pitch * 50.0f, 0.0f, 100.0f)));
}

int EspeakSpeech::rateValue(float rate) {
  if (!std::isfinite(rate)) rate = 1.0f;
  // Clamped before the conversion: a huge rate must not overflow the int.
  const float wpm =
      std::clamp(rate * static_cast<float>(espeakRATE_NORMAL), static_cast<float>(espeakRATE_MINIMUM),
                 static_cast<float>(espeakRATE_MAXIMUM));
  return static_cast<int>(wpm);
}

void EspeakSpeech::setPitch(float pitch) {
  requireUp();
  check(libespeak().espeak_SetParameter(espeakPITCH, pitchValue(pitch), 0), "set pitch");
}

void EspeakSpeech::setSpeechRate(float rate) {
  requireUp();
  check(libespeak().espeak_SetParameter(espeakRATE, rateValue(rate), 0), "set rate");
}

SpeechAudio EspeakSpeech::synthesize(const std::string& text) {
  requireUp();
  SpeechAudio out;
  out.sampleRate = process().sampleRate;
  Collector collector{&out.samples, false};
  check(libespeak().espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                 nullptr, &collector),
        "synthesis");
  if (collector.failed) throw SpeechError("espeak-ng: out of memory while collecting the samples");
  return out;
}

// espeak-ng 1.51 deadlocks in espeak_Terminate once it has been terminated, initialised again and
// has spoken, so the synthesizer stays loaded for the process: shutting down only stops taking
// requests until the next initialise().
void EspeakSpeech::shutdown() { process().up = false; }

namespace {
std::unique_ptr<SpeechEngine>& installed() {
  static std::unique_ptr<SpeechEngine> current;
  return current;
}
}  // namespace

SpeechEngine& speechEngine() {
  auto& current = installed();
  if (!current) current = std::make_unique<EspeakSpeech>();
  return *current;
}

void setSpeechEngine(std::unique_ptr<SpeechEngine> engine) { installed() = std::move(engine); }

}  // namespace device
