#pragma once
// Headless fixture: a tiny world with a flat floor and N fighters, a scripted stick and a
// physics stepper. One per test; it owns the engine.
#include <memory>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {
class PlayerDirection;
class GameManager;
}  // namespace game

namespace testsupport {

struct FighterWorldOptions {
  int fighters = 1;
  float spacing = 10.f;      // units between fighters, first at x = 0
  float floorHalfWidth = 200.f;
  bool gameManager = true;   // a persistent state with default settings
  bool energyShield = false;
  bool gravity = true;
  float spawnY = 0;          // feet height of the fighters
};

class FighterWorld {
 public:
  explicit FighterWorld(FighterWorldOptions o = {});
  ~FighterWorld();
  FighterWorld(const FighterWorld&) = delete;
  FighterWorld& operator=(const FighterWorld&) = delete;

  eng::Engine& engine() { return *engine_; }
  game::PlayerDirection* fighter(int i = 0) const { return fighters_.at(static_cast<size_t>(i)); }
  game::GameManager* manager() const { return manager_; }
  eng::GameObject* floor() const { return floor_; }

  /// Physics steps (each with one frame of the step's length).
  void Step(int n = 1);
  /// Writes the stick as a bot does: `joy` of length 0..1 (zero releases it).
  static void SetStick(game::PlayerDirection* pd, eng::Vec2 joy);
  /// The stick out along `aim` for one step, then released for one: a ready weapon fires.
  void PushAndRelease(game::PlayerDirection* pd, eng::Vec2 aim);
  /// Lean of a body from upright, degrees in (-180, 180].
  static float Lean(const eng::Rigidbody2D* rb);
  /// Worst lean of the fighter's two torso parts, degrees (absolute).
  static float TorsoLean(const game::PlayerDirection* pd);
  /// Horizontal centre of the fighter's main body.
  static float X(const game::PlayerDirection* pd);
  /// Lowest point of the feet minus the highest point of the torso: a standing fighter's
  /// torso is well above its feet.
  static float TorsoHeight(const game::PlayerDirection* pd);

 private:
  std::unique_ptr<eng::Engine> engine_;
  std::vector<game::PlayerDirection*> fighters_;
  game::GameManager* manager_ = nullptr;
  eng::GameObject* floor_ = nullptr;
};

}  // namespace testsupport
