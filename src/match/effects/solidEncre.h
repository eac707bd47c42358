#pragma once
// A piece of solid ink. As a crate it settles into a square of side 5 at most; its box
// collider comes on once it is small enough. As a bar it stays as built.
#include "match/common/GameCommon.h"

namespace eng {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

struct SolidEncreTuning {
  float dimChanger = 0.5f;    // shrink per step of a square larger than the rest side
  float squareTolerance = 0.1f;
  float settleFraction = 0.25f;
  float restSide = 5.f;
  float boxOnBelowSettling = 15.f;
  float boxOnBelowSquare = 13.5f;
  float minSide = 0.5f;       // never a degenerate box
};
inline constexpr SolidEncreTuning kSolidEncre{};

class solidEncre : public Component {
 public:
  float xDim = 0, yDim = 0;
  float DimChanger = kSolidEncre.dimChanger;
  SpriteRenderer* Box = nullptr;
  SpriteRenderer* barAcier = nullptr;
  Component* colid = nullptr;
  BoxCollider2D* box = nullptr;

  void Start() override { DimChanger = kSolidEncre.dimChanger; }
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
};

}  // namespace game
