#pragma once
// The arc's trigger: hurts and briefly paralyses a fighter it crosses, by the part struck, and
// turns back a weapon that touches it; it rests a moment after each.
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class Collider2D;
struct AudioClip;
}  // namespace eng

namespace game {

class GameManager;

struct ElecBladeTuning {
  float paralysis = 0.6f;     // s
  float restAfterFighter = 0.5f;  // s
  float restAfterWeapon = 0.1f;   // s
  float soundVolume = 0.6f;
};
inline constexpr ElecBladeTuning kElecBlade{};

class elecBlade : public Component {
 public:
  bool active = false;
  float DAMAGE = 0;
  GameManager* GameManag = nullptr;
  bool Sound = false;
  bool perceInvicible = false;  // not used
  AudioSource* source = nullptr;
  const AudioClip* ColSound1 = nullptr;
  Transform* elec = nullptr;  // the spark shown where the arc strikes
  bool getData = false;

  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter2D(Collider2D* c) override;

 private:
  void FetchState();
  void Rest(float seconds);
};

}  // namespace game
