#pragma once
// Accessories in the match: put on the fighters' heads, kept in the head's colour, turned with
// the fighter, hung from the head, or trailed as a tail.
#include <array>
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class SpriteRenderer;
class LineRenderer;
class HingeJoint2D;
class Rigidbody2D;
}  // namespace eng

namespace game {

class GameManager;
class PlayerDirection;

/// Puts a copy of each place's accessory on its fighter's head when the match starts.
class SkinDistrib : public Component {
 public:
  static constexpr float kWornZ = -0.025f;  // world z of a worn accessory

  GameManager* ctx = nullptr;
  std::vector<std::string> SkinList;  // templates; element k is accessory number k + 1
  std::array<Ref<GameObject>, 4> tete;  // head of each place's fighter (removed with an empty place)

  void Start() override;
  /// The worn copy, or null for no accessory (1, or a number that names no template).
  GameObject* Distribute(int place, int accessory);
};

/// Keeps the accessory in the colour of the head that wears it.
class adaptSkin : public Component {
 public:
  SpriteRenderer* tete = nullptr;   // the head followed (its parent's sprite when unset)
  std::vector<SpriteRenderer*> sp;  // [0] the head colour, [1] the iron variant
  bool iron = false;

  void Start() override;
  void Update() override;
};

/// Flips the accessory by the fighter's last horizontal direction, every 0.4 s.
class SkinOrientation : public Component {
 public:
  PlayerDirection* dir = nullptr;  // the wearer (found above it when unset)
  SpriteRenderer* skin = nullptr;
  float orientation = 1.f;
  Vec2 direction{};  // the last non-zero direction seen
  bool xy = false;       // flip vertically
  bool reverse = false;  // flipped while facing right

  void Start() override;
  void inclineTime();
};

/// Mirrors the accessory while the fighter goes left.
class dirAdapatSkin : public Component {
 public:
  PlayerDirection* dir = nullptr;
  SpriteRenderer* sp = nullptr;

  void Start() override;
  void FixedUpdate() override;
};

/// Hangs the accessory from the body it is put on.
class compSkin : public Component {
 public:
  HingeJoint2D* hj = nullptr;
  void Start() override;
};

/// A tail: a line of points dragged behind the fighter's body, swinging as it goes.
class apQueue : public Component {
 public:
  int lenght = 8;
  LineRenderer* lineRend = nullptr;
  std::vector<Vec2> segmentPoses;
  std::vector<Vec2> segmentV;
  Transform* targetDir = nullptr;  // where the tail starts (itself when unset)
  Rigidbody2D* rb = nullptr;
  float targetDist = 0.12f;
  float smoothSpeed = 0.02f;
  float trailSpeed = 30.f;
  PlayerDirection* playdir = nullptr;
  float swingValDep = 0;
  float swingVal = 1;
  int timeSwing = 50;

  void Start() override;
  void Update() override;
  /// One frame's swing by the fighter's direction `d`.
  void Swing(Vec2 d);
  void Drag(float dt);

 private:
  // Its own draws: what a fighter wears never changes how a seeded match plays.
  Random swing_;
};

/// Markers carried by accessory objects; nothing reads them.
class skin : public Component {};
class skinPres : public Component {};

/// The accessory templates in the order of the accessory numbers (element 0, number 1, is none).
const std::vector<std::string>& AccessoryTemplateNames();

}  // namespace game
