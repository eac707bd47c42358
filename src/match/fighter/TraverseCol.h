#pragma once
// Pass-through guard of a body part: after repeated bumps with fighters it passes through
// them for a while (still standing on the ground); a weapon hit stuns the torso balance.
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
}  // namespace eng

namespace game {

class Equilibre;
class GameManager;

struct TraverseColTuning {
  int bump = 20;            // score per contact with a fighter's body
  int passThreshold = 70;   // score that starts a pass-through
  float stunSpeedDiv = 29.f;
  float stunBase = 136.f;
  float stunMax = 340.f;
  float initLayerDelay = 0.04f;  // s, once the team layers are set
};
inline constexpr TraverseColTuning kTraverseCol{};

class TraverseCol : public Component {
 public:
  GameManager* gManag = nullptr;
  int layer = 0;
  int invincib = 0;
  Equilibre* equil1 = nullptr;
  Equilibre* equil2 = nullptr;
  bool AiPart = false;
  AudioSource* source = nullptr;
  GameObject* Manager = nullptr;
  float BonusScore = 0.f;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

  void InitLayer();
  /// Balance stun added by a weapon hit at this squared relative speed.
  static float StunFromSpeedSq(float speedSq);
};

}  // namespace game
