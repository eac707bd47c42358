#pragma once
// The rifle's bullet: records its velocity each step; a hit on a weapon or a body ends it with
// its explosion and shortens the rifle's cooldown (a head shot most), a body hit also knocks
// the struck fighter's torso once per flight; the ground ends a head-on bullet with a blast
// and lets a grazing one ricochet.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class ParticleSystem;
class PointEffector2D;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class SniperCont;

struct BullSnTuning {
  int headCooldown = 5;         // steps left after a head shot
  float bodyDivisor = 1.4f;     // other body parts
  float weaponDivisor = 1.1f;   // weapons
  float headKnock = 3.5f;       // torso impulse per unit of bullet velocity
  float bodyKnock = 2.5f;
  float weaponBlast = 10.f;     // effector force of the explosion
  float groundBlast = 190.f;
  float headOnAngle = 100.f;    // degrees between outward contact and velocity past which it explodes
  float headVolume = 1.f, bodyVolume = 0.2f, groundVolume = 0.4f, ricochetVolume = 1.f;
};
inline constexpr BullSnTuning kBullSn{};

class BullSn : public Component {
 public:
  /// Shown where the bullet ends; detached from it when the scene starts.
  Ref<GameObject> Explose;
  AudioSource* source = nullptr;
  const AudioClip* s = nullptr;  // ricochet
  const AudioClip* h = nullptr;  // head hit
  const AudioClip* c = nullptr;  // other body hit
  const AudioClip* e = nullptr;  // head-on ground hit
  Ref<SniperCont> sniperData;
  Rigidbody2D* rb = nullptr;
  Vec2 Speed{};
  Ref<Rigidbody2D> CorpsDeAutreStick;
  bool eject = false;  // the knock of this flight has been given
  ParticleSystem* ls = nullptr;
  Color colEx = Color::white();  // particles of a head hit
  PointEffector2D* peExpl = nullptr;

  void Start() override;
  void OnEnable() override { eject = false; }
  void OnDisable() override { eject = false; }
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;

  /// The cooldown a hit leaves: a head shot 5 whatever it was, another body part divided by
  /// 1.4, a weapon by 1.1 (single precision, truncated toward zero).
  static int HeadCooldown();
  static int Divided(int cooldown, float divisor);

 private:
  void FindSource();
  void Show(float force, Color particles);
  void Shorten(int cooldown);
  void Knock(GameObject* part, float factor);
};

}  // namespace game
