#pragma once
// Colouring components: a template is drawn once and takes its owner's side colour at run time.
#include "match/common/GameCommon.h"
#include "match/combat/WeaponData.h"

namespace eng {
class SpriteRenderer;
class ParticleSystem;
class Gradient;
struct GradientColorKey;
struct GradientAlphaKey;
}  // namespace eng

namespace game {

class COLOR_WEAPON : public Component {
 public:
  /// Colours the target with entry `NumTeam` of the palette.
  virtual void InitColor(int NumTeam) = 0;
};

class SpriteColTeam : public COLOR_WEAPON {
 public:
  ColorShemeRef colTeam;
  SpriteRenderer* sp = nullptr;

  void InitColor(int NumTeam) override;
};

/// Colours the particles and, when they have trails, the trails along their whole length
/// (the authored fade is kept).
class ParticleColTeam : public COLOR_WEAPON {
 public:
  ColorShemeRef colTeam;
  ParticleSystem* ps = nullptr;

  void InitColor(int NumTeam) override;
};

}  // namespace game
