#pragma once
// The music of the menu: a fade-in to the stored volume, the mini-games lobby music, a holder of
// the music volume, and the new-version panel's buttons.
#include <string>

#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
}  // namespace eng

namespace game {

/// Raises `source` from 0 to the stored music volume in about 1.1 s.
class Sound : public Component {
 public:
  AudioSource* source = nullptr;
  GameObject* Manager = nullptr;  // carries the GameManager
  float t = 0.f;
  bool Music = true;
  float volume = 0.f;
  float MaxVol = 0.f;

  void Start() override;
  void Update() override;
};

/// Only reads the music volume at creation.
class SoundMusic : public Component {
 public:
  GameObject* Manager = nullptr;
  float VolumexD = 0.f;
  void Start() override;
};

/// The mini-games choice switches to a music of its own.
class MusicManager : public Component {
 public:
  AudioSource* audioSource = nullptr;   // the main music, found by name
  AudioSource* miniGameLobby = nullptr; // its own source
  void Start() override;
  void MiniGamesClicked();
};

/// The new-version panel. No version is fetched: the panel stays as the scene made it.
class CheckUpdate : public Component {
 public:
  std::string versionUrl;
  std::string currentVersion;
  GameObject* newVersionAvailable = nullptr;

  void Start() override;
  /// Switches `panel` off and removes this component.
  void ClosePopUp(GameObject* panel);
  void OpenURL(const std::string& url);
  static bool GetChecked() { return false; }
};

}  // namespace game
