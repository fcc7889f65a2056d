// SPDX-License-Identifier: GPL-3.0-or-later
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <mutex>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

extern "C" {
#include <flite/flite.h>
}

#include <algorithm>
#include <cctype>
#include <cmath>

#include "device/shared_library.h"
#include "device/speech_service.h"

#ifdef __EMSCRIPTEN__
extern "C" cst_voice* register_cmu_us_rms(const char* voxdir);
#endif

namespace device {

namespace {

// flite, opened when the service is first brought up: most screens never speak.
// clang-format off
#define FW_FLITE_FUNCTIONS(X) \
  X(flite_init)               \
  X(flite_synth_text)         \
  X(utt_wave)                 \
  X(delete_utterance)         \
  X(utt_relation)             \
  X(relation_head)            \
  X(item_next)                \
  X(item_feat_string)         \
  X(feat_val)                 \
  X(feat_set_float)           \
  X(get_param_float)          \
  X(val_lexicon)              \
  X(cons_val)                 \
  X(delete_val)               \
  X(cst_lex_make_entry)       \
  X(val_itemfunc)             \
  X(itemfunc_val)             \
  X(feat_set)                 \
  X(string_val)
// clang-format on

struct FliteLibrary {
#define FW_FLITE_MEMBER(name) decltype(&::name) name = nullptr;
  FW_FLITE_FUNCTIONS(FW_FLITE_MEMBER)
#undef FW_FLITE_MEMBER
  // flite's error handler: where its fatal errors jump to instead of ending the process.
  std::jmp_buf** errjmp = nullptr;
};

const FliteLibrary* loadFlite(std::string& error) {
  struct Loaded {
    SharedLibrary library{FW_FLITE_LIBRARY};
    FliteLibrary table;
    Loaded() {
#define FW_FLITE_BIND(name) FW_LINKED_BIND(library, table, name);
      FW_FLITE_FUNCTIONS(FW_FLITE_BIND)
#undef FW_FLITE_BIND
#ifdef __EMSCRIPTEN__
      table.errjmp = &cst_errjmp;
#else
      library.bind(table.errjmp, "cst_errjmp");
#endif
    }
  };
  static const Loaded loaded;
  if (!loaded.library.ok()) {
    error = loaded.library.error();
    return nullptr;
  }
  return &loaded.table;
}

// flite keeps its voices, lexicon and error handler per process: one state, one lock.
struct FliteProcess {
  std::mutex lock;
  std::atomic<bool> up{false};
  const FliteLibrary* lib = nullptr;
  std::unique_ptr<SharedLibrary> voiceLibrary;
  std::string voiceName;
  cst_voice* voice = nullptr;
  float meanPitch = 100;  // the voice's own mean pitch in Hz
  std::string failure;
  // The voice's own rule that turns a token into words, and the words of the utterance being
  // made that are to be kept as they are written (set under the lock).
  cst_itemfunc tokenToWords = nullptr;
  const std::vector<Pronunciation>* given = nullptr;
};

// Never destroyed: flite's own state lives until the process ends, and a synthesis may still be
// running on the speech thread while the exit runs.
FliteProcess& process() {
  static FliteProcess& p = *new FliteProcess;
  return p;
}

// Runs the synthesis with flite's fatal errors caught: flite would end the process on one. No
// object with a destructor may live in this frame, as the error jumps back into it.
cst_utterance* synthGuarded(const FliteLibrary& f, const char* text, cst_voice* voice) {
  std::jmp_buf here;
  std::jmp_buf* const saved = *f.errjmp;
  cst_utterance* volatile utterance = nullptr;
  *f.errjmp = &here;
  if (setjmp(here) == 0) utterance = f.flite_synth_text(text, voice);
  *f.errjmp = saved;
  return utterance;
}

// The words of `lexicon` said as it gives for one utterance: flite looks a word up in the
// lexicon's run-time addenda before its own entries. The game adds no addenda of its own, so the
// list is swapped in and the previous one put back after.
class LexiconScope {
 public:
  LexiconScope(const FliteLibrary& f, cst_voice* voice, const std::vector<Pronunciation>& lexicon) : f_(f) {
    if (lexicon.empty()) return;
    lex_ = f.val_lexicon(f.feat_val(voice->features, "lexicon"));
    if (!lex_) return;
    for (const Pronunciation& p : lexicon) {
      std::string word = p.word;
      std::transform(word.begin(), word.end(), word.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      const std::string entry = word + " : " + p.phones;
      list_ = f.cons_val(f.cst_lex_make_entry(lex_, entry.c_str()), list_);
    }
    saved_ = lex_->lex_addenda;
    lex_->lex_addenda = list_;
  }
  ~LexiconScope() {
    if (!lex_) return;
    lex_->lex_addenda = saved_;
    if (list_) f_.delete_val(list_);
  }
  LexiconScope(const LexiconScope&) = delete;
  LexiconScope& operator=(const LexiconScope&) = delete;

 private:
  const FliteLibrary& f_;
  cst_lexicon* lex_ = nullptr;
  cst_val* saved_ = nullptr;
  cst_val* list_ = nullptr;
};

bool sameLetters(const char* a, const std::string& b) {
  std::size_t i = 0;
  for (; a[i] && i < b.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return !a[i] && i == b.size();
}

// flite reads some words by context before the lexicon sees them ("read" may become "red"): a
// word whose pronunciation is given is kept as it is written, so that the lexicon's entry holds.
cst_val* tokenToWords(cst_item* token) {
  auto& p = process();
  const char* name = p.lib->item_feat_string(token, "name");
  if (p.given && name)
    for (const Pronunciation& given : *p.given) {
      // In lower case, as the lexicon's words are (no object with a destructor in this frame:
      // flite's errors jump over it).
      char word[64];
      if (!sameLetters(name, given.word) || given.word.size() >= sizeof word) continue;
      for (std::size_t i = 0; i <= given.word.size(); ++i)
        word[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(given.word.c_str()[i])));
      return p.lib->cons_val(p.lib->string_val(word), nullptr);
    }
  return p.tokenToWords(token);
}

class GivenWords {
 public:
  explicit GivenWords(const std::vector<Pronunciation>& lexicon) { process().given = &lexicon; }
  ~GivenWords() { process().given = nullptr; }
  GivenWords(const GivenWords&) = delete;
  GivenWords& operator=(const GivenWords&) = delete;
};

}  // namespace

FliteSpeech::FliteSpeech(std::string voice) : voice_(std::move(voice)) {}

namespace {
void requireUp(const FliteSpeech& speech) {
  if (!speech.isInitialised()) throw SpeechError("text to speech is not initialised");
}
}  // namespace

int FliteSpeech::initialise() {
  auto& p = process();
  if (p.up && p.voiceName == voice_) return kSuccess;
  std::lock_guard<std::mutex> hold(p.lock);
  if (p.voice) {
    if (p.voiceName != voice_) {
      p.failure = "flite already speaks with " + p.voiceName + ", not " + voice_;
      return kError;
    }
    p.up = true;
    return kSuccess;
  }
  std::string missing;
  p.lib = loadFlite(missing);
  if (!p.lib) {
    p.failure = "flite did not load (" + missing + ")";
    return kError;
  }
  auto library = std::make_unique<SharedLibrary>("libflite_" + voice_ + ".so.1");
  cst_voice* (*registerVoice)(const char*) = nullptr;
#ifdef __EMSCRIPTEN__
  // The browser build links the game's own voice in, and only that one.
  if (voice_ == "cmu_us_rms")
    registerVoice = &register_cmu_us_rms;
  else
    library->bind(registerVoice, ("register_" + voice_).c_str());
#else
  library->bind(registerVoice, ("register_" + voice_).c_str());
#endif
  if (!library->ok()) {
    p.failure = "no flite voice " + voice_ + " (" + library->error() + ")";
    return kError;
  }
  p.lib->flite_init();
  cst_voice* voice = registerVoice(nullptr);
  if (!voice) {
    p.failure = "the flite voice " + voice_ + " did not start";
    return kError;
  }
  p.voiceLibrary = std::move(library);
  p.voice = voice;
  p.voiceName = voice_;
  p.meanPitch = p.lib->get_param_float(voice->features, "int_f0_target_mean", 100.0f);
  if (const cst_val* rule = p.lib->feat_val(voice->features, "tokentowords_func")) {
    p.tokenToWords = p.lib->val_itemfunc(rule);
    if (p.tokenToWords)
      p.lib->feat_set(voice->features, "tokentowords_func", p.lib->itemfunc_val(tokenToWords));
  }
  p.failure.clear();
  p.up = true;
  return kSuccess;
}

bool FliteSpeech::isInitialised() const { return process().up && process().voiceName == voice_; }

std::string FliteSpeech::failure() const {
  std::lock_guard<std::mutex> hold(process().lock);
  return process().failure;
}

void FliteSpeech::setLanguage(const std::string& language) {
  requireUp(*this);
  // The voices are American English: every English tag ("en", "en-us", "en_GB") is spoken with it.
  std::string tag = language.substr(0, 3);
  std::transform(tag.begin(), tag.end(), tag.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!(tag == "en" || tag == "en-" || tag == "en_"))
    throw SpeechError("flite has no voice for \"" + language + "\"");
}

void FliteSpeech::setPitch(float pitch) {
  requireUp(*this);
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.25f, 4.0f) : 1.0f;
}

void FliteSpeech::setSpeechRate(float rate) {
  requireUp(*this);
  rate_ = rate;
}

float FliteSpeech::durationStretch(float rate) {
  if (!std::isfinite(rate) || rate <= 0) rate = 1.0f;
  // Kept within what stays speech: 0.1 to 10 times the voice's own speed.
  rate = std::clamp(rate, 0.1f, 10.0f);
  return 1.0f / std::pow(rate, kRateExponent);
}

namespace {

// The utterance for `text` with the given settings; the caller holds the lock and deletes it.
cst_utterance* synthesizeLocked(const std::string& text, const std::vector<Pronunciation>& lexicon,
                                float pitch, float rate) {
  auto& p = process();
  const FliteLibrary& f = *p.lib;
  f.feat_set_float(p.voice->features, "duration_stretch", FliteSpeech::durationStretch(rate));
  f.feat_set_float(p.voice->features, "int_f0_target_mean", p.meanPitch * pitch);
  LexiconScope words(f, p.voice, lexicon);
  GivenWords kept(lexicon);
  cst_utterance* u = synthGuarded(f, text.c_str(), p.voice);
  if (!u) throw SpeechError("flite could not say \"" + text.substr(0, 40) + "\"");
  return u;
}

}  // namespace

SpeechAudio FliteSpeech::synthesize(const std::string& text, const std::vector<Pronunciation>& lexicon) {
  requireUp(*this);
  auto& p = process();
  std::lock_guard<std::mutex> hold(p.lock);
  cst_utterance* u = synthesizeLocked(text, lexicon, pitch_, rate_);
  SpeechAudio out;
  try {
    if (const cst_wave* w = p.lib->utt_wave(u); w && w->samples && w->num_samples > 0) {
      out.samples.assign(w->samples, w->samples + static_cast<std::size_t>(w->num_samples) * w->num_channels);
      out.sampleRate = w->sample_rate;
    } else if (w) {
      out.sampleRate = w->sample_rate;
    }
  } catch (...) {
    p.lib->delete_utterance(u);
    throw;
  }
  p.lib->delete_utterance(u);
  if (out.sampleRate <= 0) out.sampleRate = 16000;
  return out;
}

std::vector<std::string> FliteSpeech::phones(const std::string& text,
                                             const std::vector<Pronunciation>& lexicon) {
  requireUp(*this);
  auto& p = process();
  std::lock_guard<std::mutex> hold(p.lock);
  cst_utterance* u = synthesizeLocked(text, lexicon, pitch_, rate_);
  std::vector<std::string> out;
  try {
    for (cst_item* i = p.lib->relation_head(p.lib->utt_relation(u, "Segment")); i; i = p.lib->item_next(i))
      out.emplace_back(p.lib->item_feat_string(i, "name"));
  } catch (...) {
    p.lib->delete_utterance(u);
    throw;
  }
  p.lib->delete_utterance(u);
  return out;
}

void FliteSpeech::rest() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  auto& p = process();
  std::lock_guard<std::mutex> hold(p.lock);  // no utterance is being made meanwhile
  if (!p.voice) return;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libflite")) return 0;
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          // Only segments never written: their pages are the file's, and come back from it.
          if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) || segment.p_memsz == 0) continue;
          const std::uintptr_t start = (info->dlpi_addr + segment.p_vaddr) / page * page;
          const std::uintptr_t end =
              (info->dlpi_addr + segment.p_vaddr + segment.p_memsz + page - 1) / page * page;
          madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
        }
        return 0;
      },
      nullptr);
#endif
}

// The voice stays loaded for the process (flite cannot unload a registered voice safely while
// another thread may still hold an utterance): shutting down only stops taking requests until
// the next initialise().
void FliteSpeech::shutdown() { process().up = false; }

}  // namespace device
