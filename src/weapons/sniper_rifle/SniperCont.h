#pragma once
// The sniper rifle: held in both hands, one fast bullet per cooldown. Black while cooling down,
// its ready colour and a reload sound when ready; an aim line shows where the bullet will go
// while the rifle is ready and the stick held. Its bullets' hits shorten the cooldown.
#include "match/combat/StandardWeaponCont.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

struct SniperCycleTuning {
  float mirrorDeadZone = 0.05f;  // stick x inside +-this keeps the rifle's side
  float rechargeVolume = 1.f;
};
inline constexpr SniperCycleTuning kSniperCycle{};

class SniperCont : public StandardWeaponCont {
 public:
  /// Join the rifle to the holder's first and second hand.
  HingeJoint2D* hj1 = nullptr;
  HingeJoint2D* hj2 = nullptr;
  /// The rifle's second sprite (`sp` shows readiness).
  SpriteRenderer* spSniper = nullptr;
  /// The aim line.
  GameObject* viseur = nullptr;
  float posXHj = 0, posX2Hj = 0;
  float posSp = 0, posspIndic = 0, posspViseur = 0;
  AudioSource* source = nullptr;
  const AudioClip* recharge = nullptr;

  SniperCont();
  void Awake() override;
  void FixedUpdate() override;

  /// A bullet's hit set the cooldown to `steps`. A hit that ends the cooldown shows the rifle
  /// ready at once: the counter then never passes through exactly 0 on a step.
  void CooldownFromHit(int steps);

 protected:
  void OnInitWeapon() override;
  void OnCooldownStep() override;

 private:
  void ShowReady();
  /// Hinges, sprites and aim line to the side of the stick's x; inside the dead zone nothing changes.
  void Mirror(float x);
  void AimLine();
};

}  // namespace game
