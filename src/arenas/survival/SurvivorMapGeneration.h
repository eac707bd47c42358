#pragma once
// The survival run: builds the map at each load, counts the score the defeated opponents add,
// and at the person's death shows the end screen (restart, and once a continue through a
// rewarded video).
#include <string>
#include <vector>

#include "arenas/survival/SurvivalLayout.h"
#include "match/common/GameCommon.h"

namespace eng {
class TextMesh;
}

namespace game {

class suiveur;

struct SurvivalRunTuning {
  float scoreSetDelay = 0.1f;  // s after creation: the indicators find the person
  float initDelay = 0.5f;      // s after creation: every fighter becomes a survival fighter
};
inline constexpr SurvivalRunTuning kSurvivalRun{};

/// Names the run finds its end screen by.
inline constexpr const char* kContinueButtonName = "SurvivalContinue";
inline constexpr const char* kRestartButtonName = "SurvivalRestart";
inline constexpr const char* kFinalScoreLabelName = "SurvivalFinalScore";
inline constexpr const char* kBestScoreLabelName = "SurvivalBestScore";
inline constexpr const char* kFinalScorePrefix = "SCORE ";
inline constexpr const char* kBestScorePrefix = "BEST ";

class SurvivorMapGeneration : public Component {
 public:
  static constexpr const char* kRunMarkerTag = "SurvivalRun";

  // Piece templates (prefab names).
  std::string EscalierMonte, EscalierDescend, EscalierStable, Propulseur, Plateform;
  SurvivalGenerator gen;
  int NumberReset = 1;  // continues still to offer in this run
  int TimeRecord = 0;   // the run's score
  TextMesh* score = nullptr;
  TextMesh* highScore = nullptr;
  /// What the end screen's two labels show after their prefixes.
  std::string scoreText, bestScoreText;
  bool RewardDisplay = false;
  std::vector<suiveur*> ScoreNav;
  /// The end screen's buttons; found by name among the box colliders when not set.
  GameObject* replayButton = nullptr;  // restart
  GameObject* retryButton = nullptr;   // continue
  bool ended = false;
  /// Parent of the on-screen labels and buttons: it rides with the camera.
  GameObject* screenPanel = nullptr;
  /// What the generator placed this load.
  std::vector<SurvivalPlacement> placed;

  void Start() override;
  void Update() override;

  /// The stored best score; a stored value that is not a finite number counts as 0.
  static float StoredBest();
  /// Ends the run: best score stored, end screen shown, run objects hidden, survival parts
  /// frozen, spawners stopped.
  void endGame();
  void Init();
  void ScoreSet();
  void HandleSurvivalTap(Vec2 screenPoint);
  /// Shows the running score on its label.
  void ShowScore();

 private:
  void Build(const SurvivalPlacement& p);
  void Resume();
  GameObject* Button(const char* name);
  bool initDone_ = false;
};

}  // namespace game
