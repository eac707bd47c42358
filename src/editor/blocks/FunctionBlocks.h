#pragma once
// Elements of edited levels that act on others once play begins: move, rotate and stop blocks
// drive the element under them; switches flip the switch-driven blocks; connected blocks and
// wheels fasten themselves to the blocks they touch; a damage block hurts and throws fighters.
#include <array>
#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class BoxCollider2D;
class Collider2D;
class FixedJoint2D;
class HingeJoint2D;
class Rigidbody2D;
class SpriteRenderer;
class TextMesh;
struct AudioClip;
}  // namespace eng

namespace game {

class CharHP;
class GameManager;

/// Tag of an element a function block never takes hold of.
inline constexpr const char* kNoStickTag = "NoStick";

/// What the move, rotate and stop blocks share: finding the element under them and letting go.
class FuncBlock : public Component {
 public:
  Transform* connectBody = nullptr;  // read through Partner(): the element may be gone
  Ref<Rigidbody2D> rb;
  bool ready = false;
  float speed = 0;  // move: units/s; rotate: deg/s
  SpriteRenderer* sp = nullptr;
  Collider2D* cl = nullptr;
  bool hasRb = false;

  void Awake() override;
  void Start() override;
  /// Play begins: hides the block and looks for its partner shortly after.
  void Ready();
  void setCol();
  /// Takes hold of the ground-layer element within 1.5 units of (x, y); false when none is.
  bool traceRay(float x, float y, float z);
  /// Back to the edit state.
  void disconnect();

 protected:
  virtual bool Counts() const { return false; }  // adds to the body's count of drivers
  virtual void OnConnect() {}
  virtual float TemplateSpeed() const { return speed; }
  /// How many move and rotate blocks drive `rb` (its gravity scale above 1, in thousandths).
  int Drivers() const;
  void ToFront();
  /// The driven element's transform, or null once it is destroyed.
  Transform* Partner() const { return partner_ ? connectBody : nullptr; }
  Ref<GameObject> partner_;
};

class avanceFunc : public FuncBlock {
 public:
  float cls = 0;  // the template speed
  void Awake() override;
  void FixedUpdate() override;

 protected:
  bool Counts() const override { return true; }
  float TemplateSpeed() const override { return cls; }
};

class rotateFunc : public FuncBlock {
 public:
  float clt = 0;
  void Awake() override;
  void FixedUpdate() override;

 protected:
  bool Counts() const override { return true; }
  float TemplateSpeed() const override { return clt; }
};

class stopFunc : public FuncBlock {
 public:
  Vec3 posStatic{};
  void FixedUpdate() override;

 protected:
  void OnConnect() override;
};

class BlocRB;

/// A switch: a strike flips every switch and every switch-driven block of the level.
class cmdBlocRB : public Component {
 public:
  bool OnOff = true;
  SpriteRenderer* sp = nullptr;
  std::vector<Ref<cmdBlocRB>> cmdBlocs;
  std::vector<Ref<BlocRB>> Blocs;
  TextMesh* text = nullptr;
  int time = 0;  // steps left of the press pulse
  std::array<std::string, 2> stateTxt{"ON", "OFF"};
  std::array<Color, 2> stateCol{Color{0.3f, 0.85f, 0.35f, 1}, Color{0.85f, 0.3f, 0.3f, 1}};
  AudioSource* source = nullptr;
  const AudioClip* snd = nullptr;
  AnimationCurve blocAnim = AnimationCurve::EaseInOut(0, 1.4f, 1, 1);

  void Awake() override;
  void searchOther();
  void setCMD(bool state);
  void setAllCmd();
  void OnCollisionEnter2D(const Collision2D& c) override;
  void FixedUpdate() override;
};

/// Solid in its default switch state, passable in the other.
class BlocRB : public Component {
 public:
  bool defaultState = true;
  bool OnOff = true;
  SpriteRenderer* sp = nullptr;
  SpriteRenderer* spInt = nullptr;
  BoxCollider2D* bc = nullptr;
  std::array<Color, 2> stateCol{Color{0.25f, 0.45f, 0.8f, 1}, Color{0.25f, 0.45f, 0.8f, 0.25f}};
  std::array<Color, 2> stateCol2{Color{0.7f, 0.8f, 1, 1}, Color{0.7f, 0.8f, 1, 0.2f}};

  void init();
  void secInit();
  void setCMD(bool state);
};

/// Welds itself to the connected blocks it touches in the first 15 steps of play.
class ConnectedBlock : public Component {
 public:
  Rigidbody2D* rb = nullptr;
  int time = 15;
  std::vector<Ref<FixedJoint2D>> Fjoint;

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  /// Destroys every weld it made.
  void Unweld();

 private:
  uint64_t serial_ = 0;  // creation order: breaks a tie between twins
};

/// Hinges itself to a connected block it touches in the first 15 steps of play.
class wheelConnect : public Component {
 public:
  Rigidbody2D* rb = nullptr;
  int time = 15;
  HingeJoint2D* hj = nullptr;

  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
};

/// Hurts and throws back a fighter that touches it.
class damageFunc : public Component {
 public:
  Rigidbody2D* rb = nullptr;
  bool Stop = false;
  bool knockback = false;
  Ref<CharHP> perso;
  Transform* colBody = nullptr;
  Vec2 dirKnockBack{};
  std::vector<const AudioClip*> soundHit;
  AudioSource* source = nullptr;
  std::vector<const AudioClip*> touchGround;
  GameManager* GameManag = nullptr;

  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void FixedUpdate() override;
};

}  // namespace game
