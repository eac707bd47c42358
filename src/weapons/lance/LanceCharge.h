#pragma once
// The lance's charge: for the running time the lance is driven along the aim of the moment it
// fired, dragging the holder after it.
#include "match/combat/ABILITY_CLASS.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class LanceCharge : public ABILITY_CLASS {
 public:
  Rigidbody2D* rbLance = nullptr;
  Vec2 PowerHit{};
  int time = 0;
  float speedDash = 0;  // units per second
  AudioSource* source = nullptr;
  const AudioClip* dashSound = nullptr;

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

}  // namespace game
