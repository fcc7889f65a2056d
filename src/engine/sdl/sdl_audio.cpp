// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/log.h"
#include "engine/sdl/asset_path.h"
#include "engine/sdl/mixer_library.h"

namespace engine::sdl {

int mixerVolume(float volume) {
  if (!(volume > 0)) return 0;
  if (volume >= 1) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

namespace {

// The speech channel's level, written by the mixer's thread (an effect on the channel).
struct SpeechMeter {
  std::atomic<bool> open{false};
  std::atomic<int> format{0};
  std::atomic<std::uint32_t> peak{0};  // of 32768
  std::atomic<std::uint64_t> sumSquares{0}, samples{0};
  std::atomic<std::uint32_t> ended{0};  // utterances played out (or cut off)
};
SpeechMeter& speechMeter() {
  static SpeechMeter meter;
  return meter;
}

void meterSpeech(int, void* stream, int length, void*) {
  SpeechMeter& m = speechMeter();
  std::uint32_t peak = 0;
  std::uint64_t squares = 0, count = 0;
  auto add = [&](std::int32_t v) {
    const std::uint32_t a = static_cast<std::uint32_t>(v < 0 ? -v : v);
    peak = std::max(peak, a);
    squares += std::uint64_t{a} * a;
    ++count;
  };
  if (m.format.load() == AUDIO_F32SYS) {
    const auto* f = static_cast<const float*>(stream);
    for (int i = 0; i < length / 4; ++i)
      add(static_cast<std::int32_t>(std::clamp(f[i], -1.0f, 1.0f) * 32767));
  } else if (m.format.load() == AUDIO_S16SYS) {
    const auto* v = static_cast<const std::int16_t*>(stream);
    for (int i = 0; i < length / 2; ++i) add(v[i]);
  } else {
    return;
  }
  for (std::uint32_t old = m.peak.load(); peak > old && !m.peak.compare_exchange_weak(old, peak);) {
  }
  m.sumSquares += squares;
  m.samples += count;
}

void speechEnded(int, void*) { ++speechMeter().ended; }

}  // namespace

SdlAudio::SpeechLevel SdlAudio::speechLevel() {
  const SpeechMeter& m = speechMeter();
  SpeechLevel level;
  level.deviceOpen = m.open.load();
  level.ended = m.ended.load();
  level.samples = m.samples.load();
  level.peak = static_cast<float>(m.peak.load()) / 32768.0f;
  if (level.samples > 0)
    level.rms = static_cast<float>(
        std::sqrt(static_cast<double>(m.sumSquares.load()) / static_cast<double>(level.samples)) / 32768.0);
  return level;
}

// The opening thread's result, and whether it is there yet. The thread holds its own share, so
// that an object that leaves the thread behind at exit may go first.
struct SdlAudio::Opening {
  std::atomic<bool> done{false};
  Opened result;
};

SdlAudio::SdlAudio(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {}

SdlAudio::~SdlAudio() {
  if (opener_) {
    if (leaveOpen_) {
      // Nothing was taken over from it, so nothing here is the device's: the exit ends it.
      SDL_DetachThread(opener_);
      opener_ = nullptr;
      return;
    }
    joinOpener();
  }
  flushOpenLog();
  if (!open_) return;
  // Halted first: after that the mixer's thread reads no clip, so they can be freed even while
  // the device stays open.
  mix_->Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_) mix_->Mix_FreeChunk(chunk);
  freeSpeech();
  if (leaveOpen_) return;
  mix_->Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::ready() { return open(); }

void SdlAudio::startOpening() {
  if (tried_ || opener_) return;
  opening_ = std::make_shared<Opening>();
  auto run = [](void* arg) -> int {
    std::unique_ptr<std::shared_ptr<Opening>> share(static_cast<std::shared_ptr<Opening>*>(arg));
    Opening& opening = **share;
    opening.result = openDevice();
    opening.done.store(true, std::memory_order_release);
    return 0;
  };
  auto* share = new std::shared_ptr<Opening>(opening_);
  opener_ = SDL_CreateThread(run, "fw-sound-open", share);
  if (!opener_) {  // no thread: open here, late rather than never
    delete share;
    opening_.reset();
    open();
  }
}

bool SdlAudio::openFinished() {
  if (!opener_) return true;
  if (!opening_->done.load(std::memory_order_acquire)) return false;
  joinOpener();
  flushOpenLog();
  return true;
}

void SdlAudio::joinOpener() {
  SDL_WaitThread(opener_, nullptr);
  opener_ = nullptr;
  adopt(std::move(opening_->result));
  opening_.reset();
}

std::string SdlAudio::driverName() {
  if (!open()) return {};
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

bool SdlAudio::open() {
  if (opener_) joinOpener();
  if (!tried_) adopt(openDevice());
  flushOpenLog();
  return open_;
}

void SdlAudio::adopt(Opened opened) {
  tried_ = true;
  mix_ = opened.mix;
  open_ = opened.open;
  for (std::string& line : opened.log) openLog_.push_back(std::move(line));
  if (!open_) return;
  channels_ = opened.channels;
  owner_.assign(static_cast<std::size_t>(channels_), 0);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (mix_->Mix_QuerySpec(&rate, &format, &channels)) {
    speechMeter().format = format;
    speechMeter().open = true;
  }
}

void SdlAudio::flushOpenLog() {
  for (const std::string& line : openLog_) engine::log(line);
  openLog_.clear();
}

// May run on the opening thread: it touches SDL's audio and the mixer only.
SdlAudio::Opened SdlAudio::openDevice() {
  Opened o;
  std::string missing;
  o.mix = MixerLibrary::get(missing);
  if (!o.mix) {
    o.log.push_back("Sound off: " + missing);
    return o;
  }
  const MixerLibrary* mix = o.mix;
  auto attempt = [mix] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Mono, as every clip of the game is (the sound generator's and speech): clips then load
    // without conversion, where stereo would double the music loop in memory (and convert it
    // through a buffer four times its size). The device spreads the mix over its speakers.
    if (mix->Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 1, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  };
  if (!attempt()) {
    const std::string first = SDL_GetError();
    // No sound device: the dummy driver keeps the mixer (and its timing) working, silently.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool dummyOpen = attempt();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // a later mixer tries the real device again
    if (!dummyOpen) {
      o.log.push_back("Sound off: the mixer did not open (" + first + "; dummy driver: " + SDL_GetError() +
                      ")");
      return o;
    }
    o.log.push_back("Sound device not opened (" + first + "): playing on the dummy driver");
  }
  o.open = true;
  o.channels = mix->Mix_AllocateChannels(kFirstChannels);
  mix->Mix_ReserveChannels(kSpeechChannel + 1);
  return o;
}

Mix_Chunk* SdlAudio::clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (missing_.count(name)) return nullptr;
  const auto path = assetPath(assetRoot_, name);
  SDL_RWops* file = path ? SDL_RWFromFile(path->c_str(), "rb") : nullptr;
  Mix_Chunk* chunk = file ? mix_->Mix_LoadWAV_RW(file, 1) : nullptr;
  if (!chunk) {
    missing_.insert(name);
    engine::log("Sound \"" + name + "\" not loaded from " + (path ? *path : assetRoot_) + ": " +
                (path ? SDL_GetError() : "the name leaves the asset folder"));
    return nullptr;
  }
  clips_[name] = chunk;
  return chunk;
}

int SdlAudio::freeChannel() {
  auto idle = [this](int ch) { return !mix_->Mix_Playing(ch) && !mix_->Mix_Paused(ch); };
  for (int ch = kSpeechChannel + 1; ch < channels_; ++ch)
    if (!owner_[ch] && idle(ch)) return ch;
  // A source whose clip has ended lends its channel.
  for (int ch = kSpeechChannel + 1; ch < channels_; ++ch)
    if (idle(ch)) {
      if (auto it = sources_.find(owner_[ch]); it != sources_.end()) it->second.channel = -1;
      owner_[ch] = 0;
      return ch;
    }
  if (channels_ >= kMaxChannels) return -1;
  const int before = channels_;
  channels_ = mix_->Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
  owner_.resize(static_cast<std::size_t>(channels_), 0);
  return channels_ > before ? before : -1;
}

int SdlAudio::channelOf(SourceId source) {
  auto it = sources_.find(source);
  if (it == sources_.end() || it->second.channel < 0) return -1;
  return owner_[it->second.channel] == source ? it->second.channel : -1;
}

void SdlAudio::play(SourceId source, const std::string& name, float volume, bool loop) {
  if (!open()) return;
  sources_[source].volume = volume;
  if (const int ch = channelOf(source); ch >= 0) mix_->Mix_HaltChannel(ch);
  Mix_Chunk* chunk = clip(name);
  if (!chunk) return;
  int ch = channelOf(source);
  if (ch < 0) ch = freeChannel();
  if (ch < 0) {
    engine::log("Sound \"" + name + "\" not played: every mixer channel is busy");
    return;
  }
  owner_[ch] = source;
  sources_[source].channel = ch;
  mix_->Mix_Volume(ch, mixerVolume(volume));
  mix_->Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
}

void SdlAudio::playOneShot(SourceId, const std::string& name, float volume) {
  if (!open()) return;
  Mix_Chunk* chunk = clip(name);
  if (!chunk) return;
  const int ch = freeChannel();
  if (ch < 0) return;
  mix_->Mix_Volume(ch, mixerVolume(volume));
  mix_->Mix_PlayChannel(ch, chunk, 0);
}

void SdlAudio::pause(SourceId source) {
  if (!open_) return;
  if (const int ch = channelOf(source); ch >= 0) mix_->Mix_Pause(ch);
}

void SdlAudio::resume(SourceId source) {
  if (!open_) return;
  if (const int ch = channelOf(source); ch >= 0) mix_->Mix_Resume(ch);
}

void SdlAudio::stop(SourceId source) {
  if (!open_) return;
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  if (const int ch = channelOf(source); ch >= 0) {
    mix_->Mix_HaltChannel(ch);
    owner_[ch] = 0;
  }
  sources_.erase(it);
}

void SdlAudio::setVolume(SourceId source, float volume) {
  if (!open_) return;
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  it->second.volume = volume;
  if (const int ch = channelOf(source); ch >= 0) mix_->Mix_Volume(ch, mixerVolume(volume));
}

bool SdlAudio::isPlaying(SourceId source) {
  if (!open_) return false;
  const int ch = channelOf(source);
  return ch >= 0 && mix_->Mix_Playing(ch) && !mix_->Mix_Paused(ch);
}

void SdlAudio::freeSpeech() {
  // Halted first: the mixer may be reading the buffer until then.
  mix_->Mix_HaltChannel(kSpeechChannel);
  if (speech_) mix_->Mix_FreeChunk(speech_);
  speech_ = nullptr;
  speechBuffer_.clear();
}

void SdlAudio::playSpeech(std::vector<std::int16_t> samples, int sampleRate) {
  if (!open()) return;
  freeSpeech();
  if (samples.empty()) return;
  if (sampleRate <= 0) {
    engine::log("Speech not played: sample rate " + std::to_string(sampleRate));
    return;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!mix_->Mix_QuerySpec(&rate, &format, &channels)) return;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sampleRate, format, static_cast<Uint8>(channels), rate) < 0) {
    engine::log(std::string("Speech not played: ") + SDL_GetError());
    return;
  }
  const std::size_t bytes = samples.size() * sizeof(std::int16_t);
  if (bytes >
      static_cast<std::size_t>(SDL_MAX_SINT32) / static_cast<std::size_t>(std::max(cvt.len_mult, 1))) {
    engine::log("Speech not played: too long");
    return;
  }
  cvt.len = static_cast<int>(bytes);
  speechBuffer_.assign(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)), 0);
  std::memcpy(speechBuffer_.data(), samples.data(), bytes);
  cvt.buf = speechBuffer_.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    engine::log(std::string("Speech not played: ") + SDL_GetError());
    speechBuffer_.clear();
    return;
  }
  const Uint32 length = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
  speech_ = mix_->Mix_QuickLoad_RAW(speechBuffer_.data(), length);
  if (!speech_) {
    speechBuffer_.clear();
    return;
  }
  mix_->Mix_Volume(kSpeechChannel, MIX_MAX_VOLUME);
  // The mixer drops a channel's effects when its sound ends or is halted: metered anew each time.
  mix_->Mix_RegisterEffect(kSpeechChannel, meterSpeech, speechEnded, nullptr);
  mix_->Mix_PlayChannel(kSpeechChannel, speech_, 0);
}

void SdlAudio::stopSpeech() {
  if (open_) freeSpeech();
}

}  // namespace engine::sdl
