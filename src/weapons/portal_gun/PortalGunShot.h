#pragma once
// The portal gun's power: fires shot 1, then shot 0, in turn; each opens its portal where it
// stops. The portals are bound to the holder's side on the first firing.
#include <vector>

#include "match/combat/ABILITY_CLASS.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
class Transform;
struct AudioClip;
}  // namespace eng

namespace game {

class Effect;

class PortalGunShot : public ABILITY_CLASS {
 public:
  Rigidbody2D* rb = nullptr;  // the gun body, the portals' linked body
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  Transform* SpawnPoint = nullptr;  // muzzle
  AudioSource* source = nullptr;
  const AudioClip* shot = nullptr;
  std::vector<Rigidbody2D*> bullets;  // shot i opens portal i
  std::vector<Effect*> Portals;
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  float SpeedBullet = 0;  // impulse per unit of aim
  int portalNum = 0;      // the shot last fired

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

 private:
  void BindOnce();
};

}  // namespace game
