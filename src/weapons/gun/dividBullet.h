#pragma once
// A trigger that lets a fighter of its own side pass through everything for a moment: the
// fighter's sprites turn faint and their objects go on the layer that meets nothing, then
// each gets back its own alpha and layer.
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class CircleCollider2D;
class Collider2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Effect;

struct DividTuning {
  float phase = 0.6f;  // seconds of passing through
  float alpha = 0.1f;  // sprites' alpha meanwhile
};
inline constexpr DividTuning kDivid{};

class dividBullet : public Component {
 public:
  Ref<GameObject> player;
  Collider2D* collid = nullptr;
  CircleCollider2D* cc = nullptr;
  Effect* eff = nullptr;  // its team is the side served
  bool contact = false;
  std::vector<SpriteRenderer*> sp;
  bool fcont = false;

  void OnEnable() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void FixedUpdate() override;
  void removeInvis();

 private:
  struct Saved {
    Ref<SpriteRenderer> sprite;
    float alpha;
    int layer;
  };
  std::vector<Saved> saved_;
};

}  // namespace game
