#pragma once
// The hoverboard's turbo: started with each mount, it makes the jet flow on the board the
// first time and then only counts its time.
#include "engine/core/Ref.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
}

namespace game {

class overBoardCont;

class obTurbo : public ABILITY_CLASS {
 public:
  /// The entry of `ListPrefabEffect` that holds the jet.
  static constexpr int kJetEntry = 0;

  overBoardCont* board = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  Ref<GameObject> Flow;
  bool FirstTime = false;
  Vec2 jetAt{};  // where the jet sits on the board, local units

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

/// A part of the hoverboard's templates with no behaviour.
class obShot : public Component {};

}  // namespace game
