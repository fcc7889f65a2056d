// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contract between the platform and a back-end: a clock, input, drawing and sound.
// The platform never includes SDL; the SDL back-end and the headless one implement this.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

// The logical screen: portrait, in logical pixels. The window scales it with letterboxing.
inline constexpr int kScreenWidth = 540;
inline constexpr int kScreenHeight = 960;
// World units shown from the bottom to the top of the screen.
inline constexpr float kWorldUnitsHigh = 10.0f;
inline constexpr float kPixelsPerWorldUnit = kScreenHeight / kWorldUnitsHigh;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// One thing to draw, already placed on the logical screen.
struct DrawItem {
  // Focus: the ring around the control that has the keyboard focus (its rectangle and angle).
  enum class Kind { Sprite, Rect, Text, Focus };
  Kind kind = Kind::Rect;
  float cx = 0, cy = 0;  // centre, logical pixels, y down
  float w = 0, h = 0;    // size, logical pixels
  float angle = 0;       // degrees, clockwise on screen
  bool flipX = false, flipY = false;
  Color color;     // tint (sprites, text) or fill (rects)
  float fill = 1;  // share of the width drawn, from the left
  // A sprite drawn as nine slices (see engine/nine_slice.h) when sliceBorder > 0.
  float slicePictureW = 0, slicePictureH = 0, sliceBorder = 0;
  std::string sprite;  // asset path below assets/, e.g. "images/flower.svg"
  std::string text;
  float fontPx = 16;
  bool bold = false;
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool operator==(const DrawItem&) const = default;
};
using DrawList = std::vector<DrawItem>;

struct PointerInput {
  enum class Type { Down, Up, Move };
  Type type = Type::Down;
  float x = 0, y = 0;  // logical pixels
};

// Written by the back-end each frame, read by the platform.
struct InputState {
  std::vector<PointerInput> pointer;  // this frame's pointer events, in order
  float pointerX = 0, pointerY = 0;
  std::set<std::string> keysHeld;      // "escape", "backspace", "return", ...
  std::set<std::string> keysPressed;   // went down this frame
  std::set<std::string> keysRepeated;  // held, and repeated by the system's key repeat this frame
  std::string textTyped;               // UTF-8 typed this frame
  // What the input method is composing (shown where the text goes, not yet typed), and where its
  // cursor is, in characters; empty when nothing is being composed. Carries on across frames.
  std::string composition;
  int compositionCursor = 0;
  std::vector<std::string> droppedFiles;  // paths of files dropped on the window this frame
  bool quitRequested = false;
};

// Where the text being typed is, on the logical screen: the input method puts its own window
// (the candidates of a composition) beside it.
struct TextInputArea {
  float cx = 0, cy = 0, w = 0, h = 0;  // centre and size, logical pixels
  bool operator==(const TextInputArea&) const = default;
};

struct RgbImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3, rows top to bottom
};

using SourceId = std::uint64_t;

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Clips are asset paths below assets/, e.g. "sounds/click.wav".
  virtual void play(SourceId source, const std::string& clip, float volume, bool loop) = 0;
  virtual void playOneShot(SourceId source, const std::string& clip, float volume) = 0;
  virtual void pause(SourceId source) = 0;
  virtual void resume(SourceId source) = 0;
  virtual void stop(SourceId source) = 0;
  virtual void setVolume(SourceId source, float volume) = 0;
  virtual bool isPlaying(SourceId source) = 0;
  // Speech: 16-bit mono samples on a channel of their own; a new utterance cuts off the last.
  virtual void playSpeech(std::vector<std::int16_t> samples, int sampleRate) = 0;
  virtual void stopSpeech() = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Real seconds since the previous frame (fixed on the headless back-end).
  virtual double beginFrame() = 0;
  virtual void pollInput(InputState& state) = 0;
  virtual void render(const DrawList& list) = 0;
  // The last drawn frame.
  virtual RgbImage capture() = 0;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  virtual AudioOut& audio() = 0;
  // Waits out the rest of the frame, where the back-end paces frames.
  virtual void endFrame() {}
  // A back-end that draws nothing is not handed a draw list each frame.
  virtual bool drawsFrames() const { return true; }
  // The text input that takes the typing moved or changed (called on changes only).
  virtual void setTextInputArea(const TextInputArea& /*area*/) {}
};

}  // namespace engine
