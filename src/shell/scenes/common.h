// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces that several screens share: the sound manager with its music, the settings panel with
// the volume slider, the exit panel, the quit confirmation and the click template.

#include "audio/audio_manager.h"
#include "engine/engine.h"
#include "kit/kit.h"
#include "shell/navigation.h"
#include "shell/panels.h"

namespace shell {

// Resource names of sound templates: a copy plays the clip and removes itself.
inline constexpr const char* kClickTemplate = "Sfx/click";

void registerShellTemplates(engine::Engine& e);

// An object with an AudioManager and its own audio source (music when `music` is set).
AudioManager& addAudioManager(engine::Engine& e, const std::string& name, const std::string& music);

// Settings panel: volume slider "VolumeBar" bound to the manager, closed by "StopPanel"
// (which also stores the volume). Returns the hidden panel ("panelSetting").
engine::GameObject& buildSettingsPanel(engine::Engine& e, engine::GameObject& canvas, PanelSetting& owner,
                                       AudioManager& audio);

// Exit panel ("panelExit") with the given operations of PanelExit, each a button named after it.
struct ExitChoice {
  std::string method;
  std::string text;
  std::string sprite;
};
engine::GameObject& buildExitPanel(engine::Engine& e, engine::GameObject& canvas, PanelExit& owner,
                                   const std::string& question, const std::vector<ExitChoice>& choices);

// The back key's confirmation panel ("modalPanel") with "CoBnt" and "KhongBnt".
engine::GameObject& buildQuitConfirm(engine::Engine& e, engine::GameObject& canvas, xulythoatgame& owner);

// The share control ("btShare_click", a round button with the share icon) with its Share script,
// and the toast that tells where the picture was saved, on a canvas of its own above the screen.
// Any screen can carry it; it is in the picture it saves.
engine::Button& addShareButton(engine::Engine& e, engine::GameObject& canvas, kit::Vec3 position);

// A round icon button in a corner of the screen, bound to an operation.
engine::Button& cornerButton(engine::Engine& e, engine::GameObject& canvas, const std::string& name,
                             const std::string& icon, kit::Vec3 position, engine::Component& target,
                             const std::string& method);

// The two ways out at the foot of a screen that is not a game: "Trò chơi" and "Trang chủ".
void menuAndHomeButtons(engine::Engine& e, engine::GameObject& canvas, MenuLink& links, MenuManager& menu);

}  // namespace shell
