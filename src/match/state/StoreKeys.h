#pragma once
// Every key under which the game stores something in the preferences store and the save-file
// store. Fixed for good: a renamed key loses the stored value.
#include <array>

namespace game {

// Storage keys of the persistent state. Fixed for good: changing one loses stored progress.
namespace Keys {
// Preferences store.
inline constexpr const char* kDamageMult = "damageMult";
inline constexpr const char* kJumpTime = "jumpTime";
inline constexpr const char* kJumpForce = "jumpForce";
inline constexpr const char* kParam = "Param";
inline constexpr const char* kVolumeMusic = "VolumeMusic";
inline constexpr const char* kVolumeSoundEffect = "VolumeSoundEffect";
inline constexpr std::array<const char*, 4> kColor{"color1", "color2", "color3", "color4"};
inline constexpr std::array<const char*, 4> kWeapon{"weaponB", "weaponR", "weaponG", "weaponP"};
inline constexpr std::array<const char*, 4> kAccessory{"AccesorieB", "AccesorieR", "AccesorieG", "AccesorieP"};
inline constexpr std::array<const char*, 4> kOutline{"Outline1", "Outline2", "Outline3", "Outline4"};
inline constexpr const char* kMode = "Mode";
inline constexpr const char* kCoins = "coins";
inline constexpr const char* kMoaiCoins = "moaiCoins";
inline constexpr const char* kExp = "exp";
inline constexpr const char* kBonusExpMatch = "bonusExpMatch";
inline constexpr const char* kBonusCoinsMatch = "bonusCoinsMatch";
inline constexpr const char* kMatchesPlayed = "nombreParty";
inline constexpr const char* kTowerStage = "b1";
inline constexpr const char* kConsentAnswered = "gdprAnswered";  // int: 0 not yet, 1 answered
inline constexpr const char* kConsentGiven = "gdprConsent";      // int: 1 accepted, 0 refused
inline constexpr const char* kRoundsPlayed = "adRoundCount";     // interstitial pacing
inline constexpr const char* kBestSurvivalTime = "bestSurvivalTime";  // float
inline constexpr const char* kRated = "rated";  // int: 1 once the rate invitation was answered
// Last rewards of the timed buttons: 100-ns ticks since year 1 as decimal text.
inline constexpr const char* kLastReward25 = "lastReward25";
inline constexpr const char* kLastReward50 = "lastReward50";
inline constexpr const char* kLastReward75 = "lastReward75";
inline constexpr const char* kLastReward100 = "lastReward100";
inline constexpr const char* kLastTokenSwap = "lastTokenSwap";
// Save-file store (int arrays).
inline constexpr const char* kTypePl = "TypePl";
inline constexpr const char* kTeamPl = "TeamPl";
// Save-file store (bool arrays): weapon ownership and the random draw's pool.
inline constexpr const char* kWeaponLocks = "weaponLocks";
inline constexpr const char* kWeapRandom = "weapRandom";
// Save-file store: the rest of what the player owns, and the random-arena pool.
inline constexpr const char* kMapRandom = "mapRand";            // bool, one per pool flag
inline constexpr const char* kBoughtMaps = "unlockedMap";       // int, arena numbers in order of purchase
inline constexpr const char* kMiniGames = "miniGameLocks";      // bool, per mini-game
inline constexpr const char* kAccessoryLocks = "skinLocks";     // bool, accessory n at n - 1
inline constexpr const char* kShopBackground = "shopBackground";    // int, the selected menu background
inline constexpr const char* kShopBackgrounds = "shopBackgrounds";  // bool, owned menu backgrounds
inline constexpr const char* kSurvivalMaps = "survivalMapLocks";  // bool, survival arena m at |m + 1|
}  // namespace Keys

}  // namespace game
