#pragma once
// The menu's side panels, built in code: rewards and exchange, bonuses, the settings panel with
// audio, quit and social popups, the mini-game purchase on the mode page, the rules page and
// the shop.
#include "match/common/GameCommon.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace game {

class MenuManager;

/// Names of the side panels' controls, for click scripts and tests.
namespace SideControls {
inline constexpr const char* kSwapFree = "SwapFreeButton";
inline constexpr const char* kSwapAd = "SwapAdButton";
inline constexpr const char* kExpBonus = "ExpBonusButton";
inline constexpr const char* kCoinBonus = "CoinBonusButton";
inline constexpr const char* kReward25 = "Reward25Button";
inline constexpr const char* kReward50 = "Reward50Button";
inline constexpr const char* kReward75 = "Reward75Button";
inline constexpr const char* kReward100 = "Reward100Button";
inline constexpr const char* kSettings = "SettingsButton";
inline constexpr const char* kSettingsClose = "SettingsCloseButton";
inline constexpr const char* kAudio = "AudioButton";
inline constexpr const char* kAudioClose = "AudioCloseButton";
inline constexpr const char* kMusicSlider = "MusicSlider";
inline constexpr const char* kEffectsSlider = "EffectsSlider";
inline constexpr const char* kExit = "ExitButton";
inline constexpr const char* kQuitYes = "QuitYesButton";
inline constexpr const char* kQuitNo = "QuitNoButton";
inline constexpr const char* kPrivacy = "PrivacyButton";
inline constexpr const char* kBuyMiniGames = "BuyMiniGamesButton";
inline constexpr const char* kMiniGamesAd = "MiniGamesAdButton";
}  // namespace SideControls

namespace RulesControls {
inline constexpr const char* kDamageSlider = "DamageSlider";
inline constexpr const char* kJumpTimeSlider = "JumpTimeSlider";
inline constexpr const char* kJumpForceSlider = "JumpForceSlider";
}  // namespace RulesControls

namespace ShopControls {
inline constexpr const char* kOpen = "ShopButton";
inline constexpr const char* kClose = "ShopCloseButton";
inline constexpr const char* kCoinsTab = "ShopCoinsTab";
inline constexpr const char* kBacksTab = "ShopBackgroundsTab";
inline constexpr const char* kSocialTab = "ShopSocialTab";
inline constexpr const char* kDefaultBackground = "DefaultBackgroundButton";
inline constexpr const char* kSecondBackground = "SecondBackgroundButton";
}  // namespace ShopControls

void BuildSidePanels(Scene& s, RectTransform* root, MenuManager* m);

}  // namespace game
