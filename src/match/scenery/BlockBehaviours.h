#pragma once
// Small behaviours of blocks, carried by edited levels' elements and by arena objects: a
// bumper, a blinker, a block that breaks loose, a block that shrinks away, a platform that
// travels when stepped on, and a ratio holder.
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;
struct AudioClip;
}  // namespace eng

namespace game {

class CharHP;

/// The audio source of the shared sound object of the scene, or null.
AudioSource* SceneSoundSource(Scene* scene);
/// Squared x, y distance from the shared sound object to `p`; infinite without one.
float SquaredDistanceToSound(Scene* scene, Vec3 p);

/// Throws a fighter that touches it away from its centre, then rests half a second.
class bumper : public Component {
 public:
  Ref<CharHP> perso;
  bool knockback = false;
  bool cooldown = false;
  Transform* colBody = nullptr;  // the thrown fighter's root body
  AudioSource* source = nullptr;
  const AudioClip* bump = nullptr;
  float imageScale = 1;
  float imageScaleVar = 1;
  Transform* image = nullptr;
  bumper* br = nullptr;  // this same component: on for the throw and the pulse

  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void FixedUpdate() override;
  void knockReturn();

 private:
  void ShowScale(float s);
};

/// Switches between solid and opaque, and passable and half seen, every 150 steps.
class blinkBlock : public Component {
 public:
  SpriteRenderer* sp = nullptr;
  BoxCollider2D* bc = nullptr;
  int count = 0;  // steps since the last switch

  void FixedUpdate() override;
};

/// Held by frozen constraints until something strikes it hard.
class breakBlock : public Component {
 public:
  Rigidbody2D* rb = nullptr;

  void OnCollisionEnter2D(const Collision2D& c) override;
};

/// Once touched, shrinks in proportion and vanishes when its width is under 1.
class small : public Component {
 public:
  small* sm = nullptr;  // this same component
  BoxCollider2D* bx = nullptr;
  SpriteRenderer* sp = nullptr;
  int size = 0;
  bool touch = false;
  float rap = 1;  // |scale x / scale y|
  float xpos = 0, ypos = 0;  // scale lost per step

  void OnCollisionEnter2D(const Collision2D& c) override;
  void FixedUpdate() override;

 private:
  Vec2 start_{};
  int steps_ = 0;
};

/// Travels along its up direction for 150 steps from a fighter's, a loose block's or a
/// weapon's touch, then stops where it is.
class AdvancePlatform : public Component {
 public:
  Rigidbody2D* rb = nullptr;
  float speed = 5;
  int timeContact = 0;  // steps of travel left
  SpriteRenderer* sp = nullptr;
  std::vector<Color> col{Color{0.4f, 0.9f, 0.4f, 1}, Color{0.6f, 0.6f, 0.6f, 1}};  // travelling, stopped
  AudioSource* source = nullptr;
  const AudioClip* snd = nullptr;

  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void FixedUpdate() override;
};

/// A ratio a round picture keeps; no behaviour of its own.
class adaptRond : public Component {
 public:
  float ratio = 1;
};

}  // namespace game
