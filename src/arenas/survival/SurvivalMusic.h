#pragma once
// The survival choice's music switches (bound to the menu buttons that choose survival) and
// the survival arena's inert holder.
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
}

namespace game {

class GameManager;

class SurvivalLobbyMusic : public Component {
 public:
  AudioSource* audioSource = nullptr;   // the main music
  AudioSource* survivalLobby = nullptr; // its own

  void Start() override;
  void SurvivalClicked();
};

class Survival3Music : public Component {
 public:
  AudioSource* audioSource = nullptr;    // the main music
  AudioSource* survival3Music = nullptr; // its own
  AudioSource* otherMus = nullptr;       // the second music
  GameManager* gmanag = nullptr;

  void Start() override;
  void SurvivalClicked();
};

/// Holds scene references only.
class SurvivalManage : public Component {
 public:
  GameObject* Manager = nullptr;
  GameObject* ObjectEnleve = nullptr;
  GameObject* barre1 = nullptr;
  GameObject* barre2 = nullptr;
  GameObject* createAI = nullptr;
};

}  // namespace game
