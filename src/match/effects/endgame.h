#pragma once
// A deadly zone (lava, a hazard): a fighter touching it is thrown out on the next physics step
// and dies, or loses a little health when the match plays with health bars.
#include <memory>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
}  // namespace eng

namespace game {

class CharHP;
class GameManager;
struct ArmeObject;

struct EndgameTuning {
  float throwSpeed = 200.f;        // units/s along a recorded direction
  float editorThrowSpeed = 150.f;  // edited level without a direction
  float pushSpeed = 100.f;         // units/s away from the zone
  float deadlyDamage = 20.f;       // above the kill threshold
  float healthBarDamage = 0.1f;    // times damageMult, with the damage option and health bars
  float soundVolume = 0.3f;
};
inline constexpr EndgameTuning kEndgame{};

class endgame : public Component {
 public:
  AudioSource* source = nullptr;
  std::shared_ptr<const ArmeObject> Arme_Data;
  CharHP* perso = nullptr;  // the last fighter touched
  bool Stop = false;
  bool knockback = false;   // some throw is pending
  Vec2 dirKnockBack{};
  Transform* colBody = nullptr;
  GameManager* GameManag = nullptr;
  bool MapEditor = false;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;

  /// Throws pending this step, one per fighter.
  int pendingCount() const { return static_cast<int>(pending_.size()); }

 private:
  struct Pending {
    Ref<CharHP> perso;
    Ref<GameObject> part;
    Vec2 dir;
  };
  void Throw(const Pending& p);
  std::vector<Pending> pending_;
  std::vector<Pending> due_;  // the throws being made; swapped with pending_ so both keep their room
};

}  // namespace game
