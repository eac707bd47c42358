/*
 * Turns slider positions and taps into match rules held by the persistent GameManager, and draws
 * those rules back onto the panel. Opening the panel fetches the manager, refreshes the display
 * and connects the sliders the first time. From then on a moved slider runs its setter, which
 * writes the rule and updates its text and bar. A tapped switch flips a flag and redraws the whole
 * panel. The redraw never notifies the sliders, so the two directions can't feed each other.
 */
#include "menus/ParamManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "match/state/GameManager.h"
#include "menus/MenuManager.h"

namespace game {

namespace {

// The jump figures are repeated as plain numbers in JumpTimeFromSlider and JumpForceFromSlider in
// the header; change both places together, or the sliders will show other values than they set.
struct RulesTuning {
  float damageScale = 5.f;
  float jumpTimeBase = 5.f, jumpTimeScale = 50.f;
  float jumpForceBase = 50.f, jumpForceScale = 250.f;
  float quietGravity = 0.1f;  // below this effects volume the gravity switch clicks silently
  float defaultDamage = 1.f, defaultJumpTime = 30.f, defaultJumpForce = 175.f;
};
constexpr RulesTuning kRules{};

void SetTexts(const std::array<Text*, 2>& texts, const std::string& s) {
  for (Text* t : texts)
    if (t) t->text = s;
}

// Shows the object at index `shown` and hides the other; callers pass 0 for the "on" picture and 1
// for the "off" one.
void ShowPair(const std::array<GameObject*, 2>& pair, size_t shown) {
  for (size_t i = 0; i < 2; ++i)
    if (pair[i]) pair[i]->SetActive(i == shown);
}

void ShowOne(GameObject* shown, GameObject* hidden) {
  if (shown) shown->SetActive(true);
  if (hidden) hidden->SetActive(false);
}

void Fill(Image* im, float v) {
  if (im) im->fillAmount = v;
}

}  // namespace

// Double keeps what float would lose: a slider at 0.37f gives 18.5000002, rounded to 19 and so
// 1.9, while a float product would fall on 18.5 and give 1.8.
float ParamManager::DamageMultFromSlider(float v) {
  // Tenths in double, rounded to nearest with ties to even: 0.25 gives 1.2.
  const double tenths = std::nearbyint(static_cast<double>(kRules.damageScale) * static_cast<double>(v) * 10.0);
  return static_cast<float>(tenths / 10.0);
}

// Needs no panel, just the target. Mind the order of the arguments: jump time, jump force, then
// damage.
void ParamManager::Apply(GameManager& gm, float jumpTimeV, float jumpForceV, float damageV) {
  gm.jumpTime = JumpTimeFromSlider(jumpTimeV);
  gm.jumpForce = JumpForceFromSlider(jumpForceV);
  gm.damageMult = DamageMultFromSlider(damageV);
}

std::string ParamManager::Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

void ParamManager::OnEnable() {
  Gmanaj = GameManager::instance.get();
  RefreshRulesPanel();
  // Once: a listener added at each opening would run the setters once per opening.
  if (listening_) return;
  listening_ = true;
  if (DamMultbar) DamMultbar->onValueChanged.AddListener([this](float v) { SetDamageMultiplier(v); });
  if (JumpTimebar) JumpTimebar->onValueChanged.AddListener([this](float v) { SetJumpTime(v); });
  if (JumpForcebar) JumpForcebar->onValueChanged.AddListener([this](float v) { SetJumpForce(v); });
}

void ParamManager::Update() {}

void ParamManager::PlayMenu(const AudioClip* clip) {
  if (Menumanaj && Menumanaj->soundEffect && clip) Menumanaj->soundEffect->PlayOneShot(clip);
}

// Compares the applied value and not the slider position. Damage moves in tenths, so going from
// 0.2 to 0.205 stays at 1.0 and makes no sound. The three sliders share pastVal.
void ParamManager::Bip(float value) {
  if (value != pastVal) PlayMenu(Menumanaj ? Menumanaj->Bip1 : nullptr);
  pastVal = value;
}

// The text shows the rounded multiplier while the bar follows the raw position: 0.34 reads "x1.7"
// with the bar at 0.34.
void ParamManager::SetDamageMultiplier(float v) {
  if (!Gmanaj) return;
  Gmanaj->damageMult = DamageMultFromSlider(v);
  SetTexts(DamMult, RulesTexts::kDamagePrefix + Number(Gmanaj->damageMult));
  Fill(DamBar, v);
  Bip(Gmanaj->damageMult);
}

void ParamManager::SetJumpTime(float v) {
  if (!Gmanaj) return;
  Gmanaj->jumpTime = JumpTimeFromSlider(v);
  SetTexts(JumpTime, Number(Gmanaj->jumpTime));
  Fill(JumpTimeBar, v);
  Bip(Gmanaj->jumpTime);
}

void ParamManager::SetJumpForce(float v) {
  if (!Gmanaj) return;
  Gmanaj->jumpForce = JumpForceFromSlider(v);
  SetTexts(JumpForce, Number(Gmanaj->jumpForce));
  Fill(JumpForceBar, v);
  Bip(Gmanaj->jumpForce);
}

// Flips the flag first and redraws afterwards, as the panel is drawn from the flags. An unknown
// name leaves before the redraw and the beep.
void ParamManager::HandleRulesTap(const std::string& name) {
  if (!Gmanaj) return;
  const float vol = Gmanaj->VolumeSoundEffect;
  auto click = [&] {
    if (source && clickSound) source->PlayOneShot(clickSound, vol);
  };
  if (name == RulesTexts::kDamageSwitch) {
    click();
    Gmanaj->Damage = !Gmanaj->Damage;
  } else if (name == RulesTexts::kGravitySwitch) {
    // The menu's effects slider tops out at a volume of 0.25, so this limit of 0.1 lies at slider
    // position 0.4. The beep at the end is not affected.
    if (vol >= kRules.quietGravity) click();
    Gmanaj->Gravity = !Gmanaj->Gravity;
  } else if (name == RulesTexts::kShieldSwitch) {
    click();
    Gmanaj->EnergyShield = !Gmanaj->EnergyShield;
  } else if (name == RulesTexts::kBulletSwitch) {
    click();
    Gmanaj->bulletColWall = !Gmanaj->bulletColWall;
  } else {
    return;
  }
  RefreshRulesPanel();
  PlayMenu(Menumanaj ? Menumanaj->Bip1 : nullptr);
}

void ParamManager::RefreshRulesPanel() {
  if (!Gmanaj) return;
  const GameManager& g = *Gmanaj;
  if (Gravity) Gravity->text = RulesTexts::kGravityCaption;
  if (Damage) Damage->text = RulesTexts::kDamageCaption;
  if (Shield) Shield->text = RulesTexts::kShieldCaption;
  if (bullet) bullet->text = RulesTexts::kBulletCaption;
  if (gravityOn) gravityOn->text = g.Gravity ? RulesTexts::kOn : RulesTexts::kOff;
  ShowPair(ON_OFF_G, g.Gravity ? 0 : 1);
  // The damage flag is shown as its reverse: instant KO is on while the flag is clear.
  if (instantKo) instantKo->text = g.Damage ? RulesTexts::kOff : RulesTexts::kOn;
  g.Damage ? ShowOne(iconKoOff, iconKoOn) : ShowOne(iconKoOn, iconKoOff);
  // Index 0 is the "on" picture here too, so the reversed flag picks 1 when damage is set.
  ShowPair(ON_OFF_D, g.Damage ? 1 : 0);
  if (energyShieldOn) energyShieldOn->text = g.EnergyShield ? RulesTexts::kOn : RulesTexts::kOff;
  g.EnergyShield ? ShowOne(iconShieldOff, iconShieldOn) : ShowOne(iconShieldOn, iconShieldOff);
  ShowPair(ON_OFF_S, g.EnergyShield ? 0 : 1);
  if (bulletCollOn) bulletCollOn->text = g.bulletColWall ? RulesTexts::kOn : RulesTexts::kOff;
  g.bulletColWall ? ShowOne(iconCollisionOn, iconCollisionOff) : ShowOne(iconCollisionOff, iconCollisionOn);
  ShowPair(ON_OFF_B, g.bulletColWall ? 0 : 1);
  // The sliders are set without notifying: opening the page must not write the settings back
  // (a stored value outside a slider's range is shown clamped and kept until it moves).
  const float dam = std::clamp(g.damageMult / kRules.damageScale, 0.f, 1.f);
  // The inverse of JumpTimeFromSlider: a stored 30 gives 25 / 50 = 0.5. A stored 60 gives 1.1 and
  // is clamped to 1.
  const float jt = std::clamp((g.jumpTime - kRules.jumpTimeBase) / kRules.jumpTimeScale, 0.f, 1.f);
  const float jf = std::clamp((g.jumpForce - kRules.jumpForceBase) / kRules.jumpForceScale, 0.f, 1.f);
  if (DamMultbar) DamMultbar->SetValueWithoutNotify(dam);
  if (JumpTimebar) JumpTimebar->SetValueWithoutNotify(jt);
  if (JumpForcebar) JumpForcebar->SetValueWithoutNotify(jf);
  // The texts come from the clamped positions so that they agree with the sliders: a stored
  // multiplier of 7 shows as "x5", though 7 stays in force.
  SetTexts(DamMult, RulesTexts::kDamagePrefix + Number(kRules.damageScale * dam));
  SetTexts(JumpTime, Number(kRules.jumpTimeScale * jt + kRules.jumpTimeBase));
  SetTexts(JumpForce, Number(kRules.jumpForceScale * jf + kRules.jumpForceBase));
  Fill(DamBar, dam);
  Fill(JumpTimeBar, jt);
  Fill(JumpForceBar, jf);
  Log::Debug("rules: jump time slider ", jt);
  Log::Debug("rules: jump time ", g.jumpTime);
}

// Puts the sliders at 0.2 for damage and 0.5 for both jumps. Clearing Damage makes the instant-KO
// switch read ON. The redraw doesn't notify the sliders, so their beeps don't join the button
// sound.
void ParamManager::defaultSettings() {
  if (!Gmanaj) return;
  Gmanaj->damageMult = kRules.defaultDamage;
  Gmanaj->jumpTime = kRules.defaultJumpTime;
  Gmanaj->jumpForce = kRules.defaultJumpForce;
  Gmanaj->Gravity = true;
  Gmanaj->Damage = Gmanaj->EnergyShield = Gmanaj->bulletColWall = false;
  RefreshRulesPanel();
  PlayMenu(Menumanaj ? Menumanaj->ButtonPress1 : nullptr);
}

}  // namespace game
