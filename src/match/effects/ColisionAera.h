#pragma once
// A damage zone of an effect or trap: hurts the fighters it touches by the kind of part hit,
// then pauses. Its enabled state is the pause; contacts are handled either way.
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class Collider2D;
struct AudioClip;
}  // namespace eng

namespace game {

class CharHP;
class GameManager;

struct ColisionAeraTuning {
  int defaultPause = 30;     // physics steps after a hit
  float soundVolume = 0.3f;
  float smallLimbFactor = 0.66f;
  float limbFactor = 0.5f;
  float headFactor = 0.83f;
};
inline constexpr ColisionAeraTuning kColisionAera{};

class ColisionAera : public Component {
 public:
  float DAMAGE = 0;
  int time = 0;
  GameManager* GameManag = nullptr;
  bool ContactBlue = false, ContactRed = false, ContactGreen = false, ContactPurple = false;
  bool RemoveCollider = false;
  int DefaultTime = kColisionAera.defaultPause;
  bool Sound = false;
  bool perceInvicible = false;
  AudioSource* source = nullptr;
  const AudioClip* ColSound1 = nullptr;
  const AudioClip* ColSound2 = nullptr;
  const AudioClip* ColSound3 = nullptr;
  bool getData = false;
  Collider2D* collidObj = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* c) override;
  void OnCollisionEnter2D(const Collision2D& col) override;

  /// Ends the pause: the component goes idle and its collider comes back.
  void enabscript();

  /// Damage factor of a fighter part by its tag; 0 for any other object.
  static float PartFactor(const GameObject* part);
  /// The audio source of the shared sound object, or null.
  static AudioSource* SharedSource();
  /// The match's damage multiplier (1 without a game state).
  static float DamageMult(const GameManager* gm);

 private:
  void LookUpState(GameManager* gm);
  void SideSwapForSurvival();
  bool SidePasses(int layer) const;
  /// The hit itself, shared by triggers and contacts; false when nothing was hit.
  bool Hit(GameObject* part);
};

}  // namespace game
