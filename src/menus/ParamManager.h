#pragma once
// The match-rules panel: three sliders (damage multiplier, jump time, jump force) and four
// switches (gravity, the damage mode shown as an instant-KO switch, the energy shield, bullets
// that hit walls), written straight into the persistent state; the menu stores them.
#include <array>
#include <string>

#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
struct AudioClip;
class Image;
class Scrollbar;
class Text;
}  // namespace eng

namespace game {

class GameManager;
class MenuManager;

/// Names and texts of the rules panel.
namespace RulesTexts {
inline constexpr const char* kDamageSwitch = "DamageSwitch";
inline constexpr const char* kGravitySwitch = "GravitySwitch";
inline constexpr const char* kShieldSwitch = "ShieldSwitch";
inline constexpr const char* kBulletSwitch = "BulletSwitch";
inline constexpr const char* kDefaults = "RulesDefaultsButton";
inline constexpr const char* kOn = "ON";
inline constexpr const char* kOff = "OFF";
inline constexpr const char* kGravityCaption = "GRAVITY";
inline constexpr const char* kDamageCaption = "INSTANT KO";
inline constexpr const char* kShieldCaption = "ENERGY SHIELD";
inline constexpr const char* kBulletCaption = "BULLETS HIT WALLS";
inline constexpr const char* kDamagePrefix = "x";
}  // namespace RulesTexts

class ParamManager : public Component {
 public:
  GameObject *iconCollisionOn = nullptr, *iconCollisionOff = nullptr;
  GameObject *iconKoOn = nullptr, *iconKoOff = nullptr;
  GameObject *iconShieldOn = nullptr, *iconShieldOff = nullptr;
  Text *gravityOn = nullptr, *instantKo = nullptr, *energyShieldOn = nullptr, *bulletCollOn = nullptr;
  Text *Gravity = nullptr, *Damage = nullptr, *Shield = nullptr, *bullet = nullptr;
  std::array<GameObject*, 2> ON_OFF_G{}, ON_OFF_D{}, ON_OFF_S{}, ON_OFF_B{};
  std::array<Text*, 2> DamMult{}, JumpTime{}, JumpForce{};
  Scrollbar *DamMultbar = nullptr, *JumpTimebar = nullptr, *JumpForcebar = nullptr;
  Image *DamBar = nullptr, *JumpTimeBar = nullptr, *JumpForceBar = nullptr;
  MenuManager* Menumanaj = nullptr;
  GameManager* Gmanaj = nullptr;
  AudioSource* source = nullptr;
  const AudioClip* clickSound = nullptr;
  float pastVal = 0;

  /// v is a slider value in 0..1.
  static float JumpTimeFromSlider(float v) { return 5.f + 50.f * v; }
  static float JumpForceFromSlider(float v) { return 50.f + 250.f * v; }
  /// 5 × v to the nearest tenth, a half to the even tenth.
  static float DamageMultFromSlider(float v);
  /// Writes the three slider values into `gm`.
  static void Apply(GameManager& gm, float jumpTimeV, float jumpForceV, float damageV);
  /// A number as the panel shows it ("1.7", "30", "132.5").
  static std::string Number(float v);

  void OnEnable() override;
  void Update() override;

  void SetDamageMultiplier(float v);
  void SetJumpTime(float v);
  void SetJumpForce(float v);
  /// A tap on a switch, by the tapped object's name; other names do nothing.
  void HandleRulesTap(const std::string& name);
  /// Shows the persistent state's rules; writes nothing back.
  void RefreshRulesPanel();
  void defaultSettings();

 private:
  void Bip(float value);
  void PlayMenu(const AudioClip* clip);
  bool listening_ = false;
};

}  // namespace game
