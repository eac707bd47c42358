/*
 * Keeps one set of player choices and progress alive across scene loads. On Awake the first
 * instance settles the advertising consent, fills its fields from storage and publishes itself as
 * `instance`, while a later one destroys its own object. Values that fail their range check fall
 * back to defaults in memory. SaveParam writes the settings and match choices back, but not coins,
 * experience or the tower stage. Four rule flags are stored packed in `Param`, so loading ends
 * with DecodeParam and saving begins with EncodeParam.
 */
#include "match/state/GameManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "match/state/ServiceLinks.h"

namespace game {

// The colour fields in the class copy these when an object is constructed, so no GameManager may
// be built by a static initialiser of another file, which could run before this one.
const std::array<std::string, 4> GameManager::kDefaultColors{
    "00000000000", "11111111111", "22222222222", "33333333333"};

namespace {

const std::array<int, 4> kDefaultTypePl{0, 1, -1, -1};
const std::array<int, 4> kDefaultTeamPl{0, 1, 2, 3};

// Reads an int; a stored value outside what the game can use reads as the default.
int ReadInt(const char* key, int def, const std::function<bool(int)>& valid) {
  // Only the returned value falls back; the bad entry stays in storage until something saves over
  // it. An empty `valid` accepts any int.
  int v = Prefs::GetInt(key, def);
  if (valid && !valid(v)) {
    Log::Warn("GameManager: stored ", key, " = ", v, " is out of range, using ", def);
    return def;
  }
  return v;
}

float ReadFloat(const char* key, float def, float lo, float hi) {
  float v = Prefs::GetFloat(key, def);
  // The finite test is needed because NaN compares false with both limits and would otherwise pass
  // as in range.
  if (!std::isfinite(v) || v < lo || v > hi) {
    Log::Warn("GameManager: stored ", key, " = ", v, " is out of range, using ", def);
    return def;
  }
  return v;
}

std::array<int, 4> ReadPlaces(const char* key, const std::array<int, 4>& def, int lo, int hi) {
  std::vector<int> d(def.begin(), def.end());
  std::vector<int> v = SaveFile::LoadIntArray(key, d, 4);
  // The size is tested first because the return below indexes four elements. One bad value drops
  // the whole set: {0, 1, 7, -1} with limits -1..3 yields `def`, not a repaired mix.
  if (v.size() != 4 || std::any_of(v.begin(), v.end(), [&](int x) { return x < lo || x > hi; })) {
    Log::Warn("GameManager: stored ", key, " is not four values in ", lo, "..", hi, ", using the defaults");
    return def;
  }
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace

bool GameManager::IsPlayableMode(int m) {
  return GameMode::IsBattle(m) || m == GameMode::kSurvival || m == GameMode::kMiniGame || m == GameMode::kTower;
}

bool GameManager::ArePlayableTypes(const std::array<int, 4>& types) {
  bool anyone = false;
  for (int t : types) {
    if (t < PlaceType::kEmpty || t > PlaceType::kBotHard) return false;
    anyone = anyone || t != PlaceType::kEmpty;
  }
  return anyone;
}

void GameManager::Awake() {
  if (!instance) {
    DontDestroyOnLoad(gameObject());
    AffichageGdp();
    LoadSettings();
    nombreParty = ReadInt(Keys::kMatchesPlayed, 0, [](int v) { return v >= 0; });
    // Set after the loading, so whatever the consent hook runs during AffichageGdp still finds
    // `instance` null.
    instance = this;
  } else if (instance.get() != this) {
    // The menu scene was loaded again: the first instance keeps its in-memory values.
    Destroy(gameObject());
  }
  b1 = ReadInt(Keys::kTowerStage, 0, [](int v) { return v >= 0; });
}

void GameManager::OnDestroy() {
  // A duplicate is destroyed too, and must not clear the reference to the survivor.
  if (instance.get() == this) instance.reset();
}

int& GameManager::weaponOf(int place) {
  std::array<int*, 4> f{&weaponB, &weaponR, &weaponG, &weaponP};
  return *f[static_cast<size_t>(std::clamp(place, 0, 3))];
}
int& GameManager::accessoryOf(int place) {
  std::array<int*, 4> f{&AccesorieB, &AccesorieR, &AccesorieG, &AccesorieP};
  return *f[static_cast<size_t>(std::clamp(place, 0, 3))];
}
int& GameManager::outlineOf(int place) {
  std::array<int*, 4> f{&Outline1, &Outline2, &Outline3, &Outline4};
  return *f[static_cast<size_t>(std::clamp(place, 0, 3))];
}
std::string& GameManager::colorOf(int place) {
  std::array<std::string*, 4> f{&color1, &color2, &color3, &color4};
  return *f[static_cast<size_t>(std::clamp(place, 0, 3))];
}

void GameManager::LoadSettings() {
  damageMult = ReadFloat(Keys::kDamageMult, 1.f, 0.f, 100.f);
  jumpTime = ReadFloat(Keys::kJumpTime, 30.f, 0.f, 10000.f);
  jumpForce = ReadFloat(Keys::kJumpForce, 175.f, 0.f, 100000.f);
  // Taken without a range check, unlike its neighbours; DecodeParam turns whatever int it holds
  // into flags.
  Param = Prefs::GetInt(Keys::kParam, 1);
  VolumeMusic = ReadFloat(Keys::kVolumeMusic, 0.1f, 0.f, 1.f);
  VolumeSoundEffect = ReadFloat(Keys::kVolumeSoundEffect, 0.125f, 0.f, 1.f);
  for (int p = 0; p < 4; ++p) {
    const size_t i = static_cast<size_t>(p);
    std::string c = Prefs::GetString(Keys::kColor[i], kDefaultColors[i]);
    // The default passed to GetString covers a missing key; an entry stored as empty text needs
    // this test of its own.
    if (c.empty()) {
      Log::Warn("GameManager: stored ", Keys::kColor[i], " is empty, using the built-in colour");
      c = kDefaultColors[i];
    }
    colorOf(p) = c;
    weaponOf(p) = ReadInt(Keys::kWeapon[i], 0, [](int v) { return v >= 0; });
    accessoryOf(p) = ReadInt(Keys::kAccessory[i], 1, [](int v) { return v >= 0; });
    outlineOf(p) = ReadInt(Keys::kOutline[i], 1, [](int v) { return v >= 0 && v <= 2; });
  }
  // 0, the value before any choice, or a mode the command line would take too.
  Mode = ReadInt(Keys::kMode, 0, [](int m) { return m == 0 || IsPlayableMode(m); });
  TypePl = ReadPlaces(Keys::kTypePl, kDefaultTypePl, -1, 3);
  // Four values of -1 pass the range check of ReadPlaces one by one, yet would leave nobody to
  // play, so the set is judged again as a whole.
  if (!ArePlayableTypes(TypePl)) {
    Log::Warn("GameManager: stored ", Keys::kTypePl, " leaves every place empty, using the defaults");
    TypePl = kDefaultTypePl;
  }
  TeamPl = ReadPlaces(Keys::kTeamPl, kDefaultTeamPl, 0, 3);
  auto nonNegative = [](int v) { return v >= 0; };
  auto bonus = [](int v) { return v >= -1; };
  coins = ReadInt(Keys::kCoins, 0, nonNegative);
  moaiCoins = ReadInt(Keys::kMoaiCoins, 0, nonNegative);
  exp = ReadInt(Keys::kExp, 0, nonNegative);
  bonusExpMatch = ReadInt(Keys::kBonusExpMatch, -1, bonus);
  bonusCoinsMatch = ReadInt(Keys::kBonusCoinsMatch, -1, bonus);
  DecodeParam();
}

// Peels the flags off one at a time, subtracting each weight found before testing the next. This
// works only while the tests run from the largest weight to the smallest and each weight exceeds
// the sum of those after it. A new flag must keep that order and be added to EncodeParam as well.
void GameManager::DecodeParam() {
  int p = Param;
  bulletColWall = p >= ParamFlag::kBulletColWall;
  if (bulletColWall) p -= ParamFlag::kBulletColWall;
  Damage = p >= ParamFlag::kDamage;
  if (Damage) p -= ParamFlag::kDamage;
  EnergyShield = p >= ParamFlag::kEnergyShield;
  if (EnergyShield) p -= ParamFlag::kEnergyShield;
  Gravity = p >= ParamFlag::kGravity;
}

int GameManager::EncodeParam() const {
  return (bulletColWall ? ParamFlag::kBulletColWall : 0) + (Damage ? ParamFlag::kDamage : 0) +
         (EnergyShield ? ParamFlag::kEnergyShield : 0) + (Gravity ? ParamFlag::kGravity : 0);
}

void GameManager::SaveParam() {
  // The flags are the source here: a value assigned straight to `Param` without DecodeParam is
  // overwritten.
  Param = EncodeParam();
  Prefs::SetInt(Keys::kParam, Param);
  Prefs::SetFloat(Keys::kDamageMult, damageMult);
  Prefs::SetFloat(Keys::kJumpTime, jumpTime);
  Prefs::SetFloat(Keys::kJumpForce, jumpForce);
  Prefs::SetFloat(Keys::kVolumeMusic, VolumeMusic);
  Prefs::SetFloat(Keys::kVolumeSoundEffect, VolumeSoundEffect);
  for (int p = 0; p < 4; ++p) {
    const size_t i = static_cast<size_t>(p);
    Prefs::SetString(Keys::kColor[i], colorOf(p));
    Prefs::SetInt(Keys::kWeapon[i], weaponOf(p));
    Prefs::SetInt(Keys::kAccessory[i], accessoryOf(p));
    Prefs::SetInt(Keys::kOutline[i], outlineOf(p));
  }
  Prefs::SetInt(Keys::kMode, Mode);
  SaveFile::SaveIntArray(Keys::kTypePl, std::vector<int>(TypePl.begin(), TypePl.end()));
  SaveFile::SaveIntArray(Keys::kTeamPl, std::vector<int>(TeamPl.begin(), TeamPl.end()));
  if (!Prefs::Save()) Log::Error("GameManager: the settings could not be written");
}

void GameManager::AffichageGdp() {
  if (Platform::IsEuropean(Platform::Language())) {
    IsEuropean = true;
    // Returning here leaves `ActiveAd` false, so activateAd does nothing until other code sets the
    // flag and calls it.
    if (Prefs::GetInt(Keys::kConsentAnswered, 0) == 0) {
      // Advertising stays off until the panel is answered.
      if (!MenuLink::showConsent()) Log::Debug("GameManager: no menu to ask for the advertising consent");
      return;
    }
  }
  ActiveAd = true;
  activateAd();
}

void GameManager::activateAd() {
  if (!ActiveAd) return;
  // Cleared before the start is tried, so a repeated call does nothing. A failed start also uses
  // up the permission: `ActiveAd` must be set again for another try.
  ActiveAd = false;
  if (!AdLink::start()) Log::Debug("GameManager: no advertising controller in the scene");
}

void GameManager::DesactiveGdpr() {
  if (GameObject* panel = Find(kConsentPanelName)) panel->SetActive(false);
}

}  // namespace game
