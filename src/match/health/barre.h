#pragma once
// A fighter's health bar: a strip scaled by health, hidden after a quiet period.
#include <array>

#include "match/common/GameCommon.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

class CharHP;
class GameManager;

struct barreTuning {
  int quietSteps = 150;       // steps shown after the last change
  float stripOffset = 2.46f;  // local x of the strip's left anchor at full health
  float maxShownHp = 10.f;
  float measureDelay = 0.1f;  // s after the scene start: take the full bar
};
inline constexpr barreTuning kBarre{};

class barre : public Component {
 public:
  CharHP* hp = nullptr;
  float MaxHp = 0.f;  // 0 until measured
  std::array<SpriteRenderer*, 2> bar{nullptr, nullptr};
  barre* script = nullptr;
  int num = 0;
  GameManager* gManag = nullptr;

  void Start() override;
  void FixedUpdate() override;

  void ChangeHP(float hp);
  void calcMaxHP();

 private:
  void ShowSprites(bool on);
  bool hidden_ = false;  // the match shows no health bars
};

}  // namespace game
