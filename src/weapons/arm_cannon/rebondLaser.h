#pragma once
// The red laser's projectile: sounds each time it bounces off the ground.
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class rebondLaser : public Component {
 public:
  AudioSource* source = nullptr;
  const AudioClip* ColisionSound = nullptr;
  GameObject* Manager = nullptr;  // not used
  GameObject* Camera = nullptr;   // not used

  void Start() override { FindSource(); }
  void OnEnable() override { FindSource(); }
  void OnCollisionEnter2D(const Collision2D& col) override;

 private:
  void FindSource();
};

}  // namespace game
