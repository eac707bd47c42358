#pragma once
// Holds a list of bullets and the game state; it acts on neither, whatever the
// bullets-collide-with-walls setting says (that reaches shots through AdaptCollision).
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

class GameManager;

class BulletGame : public Component {
 public:
  GameManager* GameManag = nullptr;
  std::vector<GameObject*> bullet;

  void Start() override;
};

}  // namespace game
