#pragma once
// The survival mode's run; here only its end, which a fighter's death calls.
#include <string>

#include "match/common/GameCommon.h"

namespace game {

class SurvivorMapGeneration : public Component {
 public:
  static constexpr const char* kRunMarkerTag = "SurvivalRun";

  int TimeRecord = 0;   // the run's time
  int NumberReset = 1;  // retries left
  GameObject* replayButton = nullptr;
  GameObject* retryButton = nullptr;
  std::string scoreText, bestScoreText;  // what the score labels show
  bool ended = false;

  /// Ends the run: best time stored, scores and end buttons shown, run objects hidden,
  /// survival parts frozen.
  void endGame();
};

}  // namespace game
