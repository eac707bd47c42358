#include "arenas/SurvivorMapGeneration.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Prefs.h"
#include "match/state/GameManager.h"
#include "match/fighter/skinad.h"
#include "match/health/CharHP.h"
#include "match/state/ServiceLinks.h"

namespace game {

void SurvivorMapGeneration::endGame() {
  ended = true;
  float best = Prefs::GetFloat(Keys::kBestSurvivalTime, 0.f);
  if (static_cast<float>(TimeRecord) > best) {
    best = static_cast<float>(TimeRecord);
    Prefs::SetFloat(Keys::kBestSurvivalTime, best);
    Prefs::Save();
  }
  scoreText = std::to_string(TimeRecord);
  bestScoreText = std::to_string(static_cast<int>(best));
  if (replayButton) replayButton->SetActive(true);
  if (retryButton && NumberReset > 0) {
    retryButton->SetActive(true);
    --NumberReset;
  }
  for (GameObject* go : scene()->FindGameObjectsWithTag(kRunMarkerTag)) go->SetActive(false);
  for (skinad* part : FindObjectsOfType<skinad>(true))
    if (auto* rb = part->GetComponent<Rigidbody2D>()) rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  // The block spawners come with the survival map; nothing to stop until they exist.
  Log::Info("SurvivorMapGeneration: run ended at ", TimeRecord, " (best ", best, ")");
}

// A survival fighter's death ends the run.
static const bool kSurvivalLinked = [] {
  // The rewarded video of a survival run has no reward screen to open yet.
  RewardLink::survivalReward = [] { Log::Info("survival: rewarded video granted; no reward screen yet"); };
  ModeLink::survivalDeath = [] {
    if (auto* run = FindObjectOfType<SurvivorMapGeneration>(true))
      run->endGame();
    else
      Log::Warn("CharHP: survival death without a survival run");
  };
  return true;
}();

}  // namespace game
