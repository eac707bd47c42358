#pragma once
// The match scene's own controls: music, the physics step, pause, the tower end actions and
// the countdown that reloads the scene at the end of every round.
#include <array>

#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class AudioClip;
class Text;
}  // namespace eng

namespace game {

class GameManager;
class StickmanManag;

struct InGameTuning {
  int replayCount = 50;         // physics steps of the reload countdown
  int retryCount = 100;         // after a bought retry
  int blackAt = 6;              // the black transition shows when the count reaches this
  int adsAt = 5;                // the interstitial pacing runs here
  int reloadAt = 2;             // the scene reloads here
  float stepTime = 0.02f;       // s
  float maxCatchUp = 1.f / 3.f; // s of frame time the physics may catch up on
  float introOverlap = 0.08f;   // s the music starts before the intro ends
  int lastTowerStage = 204;
};
inline constexpr InGameTuning kInGame{};

/// Store page opened by the rate invitation.
inline constexpr const char* kStorePageUrl = "https://stickduel.example/store";

class inGameManag : public Component {
 public:
  GameObject* Pause = nullptr;
  GameObject* PausePanel = nullptr;
  GameObject* PausePane2 = nullptr;
  AudioSource* source2 = nullptr;
  AudioSource* source1 = nullptr;
  AudioSource* source3 = nullptr;
  StickmanManag* sM = nullptr;
  GameManager* gameState = nullptr;
  const AudioClip* Intro = nullptr;
  GameObject* transition = nullptr;
  GameObject* ReplayButton = nullptr;
  GameObject* RateButton = nullptr;
  /// Reload countdown in physics steps; below 2 it is idle.
  int timeToReset = 1;
  const AudioClip* PlayerMusic2 = nullptr;
  const AudioClip* PlayerMusicSurvival = nullptr;
  GameObject* StatCanvas = nullptr;
  const AudioClip* coinSound = nullptr;
  const AudioClip* wrongSound = nullptr;
  bool stageDone = false;
  GameObject* blackTransVar = nullptr;

  void Start() override;
  void FixedUpdate() override;

  void PauseG();
  void ResumeG();
  void HomeG();
  void Play();
  void Replay();
  void Rate(bool accept);
  void NextStage();
  void RestartGroup();
  void BuyRetry(int amount);
  void setWinOnLose();
  void WatchVideo();

 private:
  void StartReload(int steps);
  void MuteAll(bool mute);
};

/// Shows the frame rate, refreshed every third frame.
class framePers : public Component {
 public:
  float FrameRate = 0;
  Text* TextFps = nullptr;
  std::array<float, 3> avgFpsMemo{};
  float avgFps = 0;
  int memoIndex = 0;
  void Start() override;
  void Update() override;
};

}  // namespace game
