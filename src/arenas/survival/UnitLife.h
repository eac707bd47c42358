#pragma once
// A survival opponent's life: its defeat scores for the run, fades it and lets it fall limp;
// 2 s later it comes back stronger, recoloured, perhaps bigger, and waits off for its spawner.
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

class CharHP;
class PlayerDirection;
class Pied;
class Jambe;
class Equilibre;
class SurvivorMapGeneration;
class GameManager;
}  // namespace game
namespace eng {
class Rigidbody2D;
}
namespace game {

struct UnitLifeTuning {
  float reviveDelay = 2.f;        // s between a defeat and the revival
  float fadedAlpha = 0.3f;
  float firstShift = 0.2f;        // colour drift of the first sprite at a revival
  float nextShift = 0.1f;         // of every later one, from its neighbour
  int lastGrowth = 99;            // no growth once the defeats count past this
  float growMin = 0.95f, growMax = 1.2f;
  int team = 1;                   // the opponents' side
};
inline constexpr UnitLifeTuning kUnitLife{};

/// The part that grows evenly, as a weapon does.
inline constexpr const char* kEvenGrowthPart = "Head";

class UnitLife : public Component {
 public:
  CharHP* Life = nullptr;
  PlayerDirection* AiDir = nullptr;
  std::vector<Pied*> pieds;
  std::vector<Jambe*> jambes;
  std::vector<Equilibre*> corps;
  float MaxHp = 0.5f;
  float HpProgression = 0.005f;
  SurvivorMapGeneration* Joueur1Data = nullptr;
  int Point = 1;
  int NumDeath = 1;
  GameManager* gm = nullptr;
  GameObject* Manager = nullptr;
  /// The weapon it is given when it first comes into the arena (prefab name; empty: none).
  std::string weapon;

  void Start() override;
  void FixedUpdate() override;
  void OnDeath();
  void OnRevive();

 private:
  void SetParts(bool on);
  void RestorePose();
  bool armed_ = false;
  // Each body's standing pose under the root, so a revival comes back upright at its spawn
  // point instead of where its limp body fell.
  struct Pose {
    Ref<Rigidbody2D> body;
    Vec2 offset;     // from the root, world units
    float rotation;  // degrees
  };
  std::vector<Pose> pose_;
};

}  // namespace game
