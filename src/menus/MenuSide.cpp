// The menu's counters and exchange, per-match bonuses, the mini-game purchase, the volumes, the
// options panel, the quit and social popups, the links and the advertising consent.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "match/state/GameManager.h"
#include "match/state/ServiceLinks.h"
#include "menus/AdManager.h"
#include "menus/MenuManager.h"
#include "menus/RewardTimer.h"
#include "menus/Unlockables.h"

namespace game {

namespace {

// The figures of this side of the menu in one place. The two rates are divisors: an exchange
// divides the tokens taken by the rate and cuts the fraction off, so a small change to a rate can
// move the payout by a whole coin.
struct SideTuning {
  int swapTake = 100;          // second currency taken by one exchange
  float freeRate = 3.334f;     // 100 → 29 coins
  float adRate = 1.3334f;      // 100 → 75 coins
  int bonusOffer = 1;          // a bonus is offered while at most this
  int expBonus = 21, coinBonus = 13;
  int miniGamePrice = 250;
  float musicScale = 0.2f, effectsScale = 0.25f;  // volume of a slider at 1
  float panelOpenX = 88.2f, panelClosedX = 252.35f, panelTime = 0.16f;
  float popupGrow = 0.62f, popupShrink = 0.4f;
};
constexpr SideTuning kSide{};

namespace Links {
constexpr const char* kYoutube = "https://www.youtube.com/@stickduel";
constexpr const char* kTwitter = "https://twitter.com/stickduel";
constexpr const char* kInsta = "https://www.instagram.com/stickduel";
constexpr const char* kDiscord = "https://discord.gg/stickduel";
constexpr const char* kTiktok = "https://www.tiktok.com/@stickduel";
constexpr const char* kTerms = "https://stickduel.example/terms";
constexpr const char* kPrivacy = "https://stickduel.example/privacy";
}  // namespace Links

// A null object counts as hidden. Only the object's own flag is read, so a panel under a
// switched-off parent still counts as shown.
bool Shown(const GameObject* g) { return g && g->activeSelf(); }
}  // namespace

// Puts the coin count into both lists of labels. It has to be called after each change of the
// coins, because the labels hold a text and not the number itself.
void MenuManager::showGold() {
  if (!Gmanaj) return;
  const std::string s = std::to_string(Gmanaj->coins);
  for (auto* list : {&CoinAff, &coinAffT})
    for (Text* t : *list)
      if (t) t->text = s;
}

void MenuManager::showMoaiGold() {
  if (!Gmanaj) return;
  const std::string s = std::to_string(Gmanaj->moaiCoins);
  for (Text* t : moaiCoinAffT)
    if (t) t->text = s;
}

// Writes both counters together, so an exchange is never stored with one side missing. Gmanaj is
// used unchecked here: callers must have tested it first.
void MenuManager::SaveCounts() {
  Prefs::SetInt(Keys::kCoins, Gmanaj->coins);
  Prefs::SetInt(Keys::kMoaiCoins, Gmanaj->moaiCoins);
  Prefs::Save();
}

// The exchange without a video: with 250 tokens it leaves 150 and pays 29 coins. Below 100 tokens
// it does nothing, so the count can't go negative.
void MenuManager::swapFree() {
  if (!Gmanaj || Gmanaj->moaiCoins < kSide.swapTake) return;
  const int kept = Gmanaj->moaiCoins - kSide.swapTake;
  // 100 / 3.334 is 29.99, cut to 29. The payout is worked out from the old token count, so this
  // line must run before the count is overwritten.
  Gmanaj->coins += static_cast<int>(static_cast<float>(Gmanaj->moaiCoins - kept) / kSide.freeRate);
  Gmanaj->moaiCoins = kept;
  Play(Coin, 0.3f);
  SaveCounts();
  showGold();
  showMoaiGold();
}

// The exchange paid after a video. Fewer than 100 tokens are accepted here and all of them are
// taken: 60 tokens give 60 / 1.3334 = 44.99, cut to 44, plus 1, so 45 coins.
void MenuManager::swapWithAds() {
  if (!Gmanaj) return;
  const int kept = std::max(Gmanaj->moaiCoins - kSide.swapTake, 0);
  // The added coin makes up for the cut fraction: 100 / 1.3334 is 74.99, cut to 74, and becomes
  // 75.
  Gmanaj->coins += static_cast<int>(static_cast<float>(Gmanaj->moaiCoins - kept) / kSide.adRate) + 1;
  Gmanaj->moaiCoins = kept;
  SaveCounts();
  showGold();
  showMoaiGold();
  // Starts the swap button's cooldown and stores its time, now that the reward has been paid.
  if (auto* timer = FindObjectOfType<TokenSwapTimer>(true)) timer->pressedAfterReward();
}

// Asks for a video for one of the menu's extra rewards, named by a negative code; the timed coin
// buttons pass their positive amounts to the same ShowRewardVideo. The offer is tested before the
// video, so nobody watches one for a mini-game already owned or a swap without enough tokens. An
// unknown code is refused.
void MenuManager::showVideoOtherOption(int opt) {
  if (!Gmanaj) return;
  bool offered = false;
  switch (opt) {
    case -4: offered = unlocks && !unlocks->miniGame.empty() && !unlocks->miniGame[0]; break;
    case -3:
      offered = Gmanaj->moaiCoins >= kSide.swapTake;
      Log::Debug("menu: rewarded swap asked with ", Gmanaj->moaiCoins, " tokens");
      break;
    // One grant adds 21, which lifts a counter of 0 or 1 above the limit, so the bonus is not
    // offered again until the counter has come back down to 1.
    case -2: offered = Gmanaj->bonusExpMatch <= kSide.bonusOffer; break;
    case -1: offered = Gmanaj->bonusCoinsMatch <= kSide.bonusOffer; break;
    default: break;
  }
  if (!offered) return;
  if (AdManager* ads = AdManager::Instance.get())
    ads->ShowRewardVideo(opt);
  else
    Log::Warn("menu: no advertising controller for reward ", opt);
}

// Adds to what is left instead of replacing it, and doesn't test the offer limit itself; that
// happens in showVideoOtherOption. A counter at 1 becomes 22.
void MenuManager::ExpPerMatchButton() {
  if (!Gmanaj) return;
  Gmanaj->bonusExpMatch += kSide.expBonus;
  Prefs::SetInt(Keys::kBonusExpMatch, Gmanaj->bonusExpMatch);
  Prefs::Save();
}

void MenuManager::CoinPerMatchButton() {
  if (!Gmanaj) return;
  Gmanaj->bonusCoinsMatch += kSide.coinBonus;
  Prefs::SetInt(Keys::kBonusCoinsMatch, Gmanaj->bonusCoinsMatch);
  Prefs::Save();
}

// Buys the first mini-game with coins. Ownership is tested before the price, so an owner short of
// coins gets the lock removed and not the refusal sound. Exactly 250 coins are enough and leave 0.
void MenuManager::buyMiniGames() {
  if (!Gmanaj || !unlocks) return;
  // Owned already: nothing is charged a second time.
  if (!unlocks->miniGame.empty() && unlocks->miniGame[0]) {
    Show(MiniGameLock, false);
    return;
  }
  if (Gmanaj->coins < kSide.miniGamePrice) {
    PlayWrong();
    return;
  }
  unlocks->unlockMiniGame(0);
  Show(MiniGameLock, false);
  Gmanaj->coins -= kSide.miniGamePrice;
  // Comes after the deduction, so the stored count already has the price taken off.
  SaveCounts();
  Play(Coin, 0.4f);
  showGold();
}

// The same unlock paid for by a video: no price test and no deduction. The counters are written
// back unchanged.
void MenuManager::buyMiniGamesWithAds() {
  if (!Gmanaj || !unlocks) return;
  unlocks->unlockMiniGame(0);
  Show(MiniGameLock, false);
  SaveCounts();
}

// Turns a slider position into a volume and hands it to the persistent state, the music source and
// the bar. The factor 5 undoes musicScale (1 / 0.2): slider 0.5 gives volume 0.1 and a bar filled
// to 0.5. Change the two together, here and in audioSettings.
void MenuManager::SetMusicVolume(float v) {
  VolumeMusic = v * kSide.musicScale;
  if (Gmanaj) Gmanaj->VolumeMusic = VolumeMusic;
  if (source) source->volume = VolumeMusic;
  if (MusicImage) MusicImage->fillAmount = (source ? source->volume : VolumeMusic) * 5.f;
}

// Works like the music volume, with 4 undoing effectsScale (1 / 0.25): slider 0.5 gives 0.125 and
// a fill of 0.5.
void MenuManager::SetEffectsVolume(float v) {
  VolumeSoundEffect = v * kSide.effectsScale;
  if (Gmanaj) Gmanaj->VolumeSoundEffect = VolumeSoundEffect;
  if (soundEffect) soundEffect->volume = VolumeSoundEffect;
  // Beeps only while the audio panel is open and the volume differs from the last one set, so
  // setting a volume with the panel closed stays silent. memoSlide is updated in both cases.
  if (Shown(ParamMusic) && memoSlide != VolumeSoundEffect) Play(Bip2);
  memoSlide = VolumeSoundEffect;
  if (SFImage) SFImage->fillAmount = VolumeSoundEffect * 4.f;
}

// Opens the audio panel unless the quit window is up; quitButton makes the opposite test, which
// keeps the two from covering each other. A stored music volume of 0.05 shows as 0.25 on both
// slider and bar.
void MenuManager::audioSettings() {
  if (Shown(QuitWindow)) return;
  if (MusicImage) MusicImage->fillAmount = VolumeMusic * 5.f;
  if (SFImage) SFImage->fillAmount = VolumeSoundEffect * 4.f;
  // The sliders show the stored volumes clamped; setting them quietly keeps the stored values.
  if (musicBar) musicBar->SetValueWithoutNotify(std::clamp(VolumeMusic / kSide.musicScale, 0.f, 1.f));
  if (seBar) seBar->SetValueWithoutNotify(std::clamp(VolumeSoundEffect / kSide.effectsScale, 0.f, 1.f));
  Show(ParamMusic, true);
}

void MenuManager::removeAudioSettings() {
  Log::Debug("menu: audio panel closed");
  Show(ParamMusic, false);
  Show(SoundIcon, true);
}

// Button 0 belongs to the open options panel and button 1 to the closed one. Whatever opens or
// closes the panel has to call this too, or the wrong button stays on screen.
void MenuManager::SetOptionButtons(bool panelShown) {
  Show(optionButton[0], panelShown);
  Show(optionButton[1], !panelShown);
}

void MenuManager::Option() {
  if (!OptionPannel) return;
  OptionPannel->SetActive(!OptionPannel->activeSelf());
  // Read again after the switch, so the buttons follow the new state.
  SetOptionButtons(OptionPannel->activeSelf());
}

// Slides the panel along x without activating it; an inactive panel has to be switched on
// separately.
void MenuManager::ShowSettingsPannel() {
  if (OptionPannel) Tween::MoveLocalX(OptionPannel, kSide.panelOpenX, kSide.panelTime);
}

void MenuManager::HideSettingsPannel() {
  if (OptionPannel) Tween::MoveLocalX(OptionPannel, kSide.panelClosedX, kSide.panelTime);
}

// With the audio panel open the quit window is held back, yet the options panel closes either way.
void MenuManager::quitButton() {
  if (!Shown(ParamMusic)) Show(QuitWindow, true);
  Show(OptionPannel, false);
  SetOptionButtons(false);
}

// Plays just the growth to full size; the window itself is switched on in quitButton.
void MenuManager::ShowQuitWindow() {
  if (QuitWindow) Tween::Scale(QuitWindow, Vec3{1, 1, 0}, kSide.popupGrow).SetEase(Ease::OutCirc);
}

void MenuManager::CancelQuit() { Show(QuitWindow, false); }

void MenuManager::AcceptQuit() { Platform::Quit(); }

// Shows the backdrop at once while the popup grows in front of it, and hides the guard object. The
// id is used as an index without a range test.
void MenuManager::ShowPopup(PopupId id) {
  const Popup& p = popups[static_cast<size_t>(id)];
  Show(p.back, true);
  if (p.popup) Tween::Scale(p.popup, Vec3{1, 1, 1}, kSide.popupGrow).SetEase(Ease::OutCubic);
  Show(p.guard, false);
}

void MenuManager::HidePopup(PopupId id) {
  const Popup& p = popups[static_cast<size_t>(id)];
  // One name per popup, indexed by the id, so the order must follow PopupId. A name left out would
  // compile and leave a null pointer at the end.
  static constexpr std::array<const char*, kPopupCount> kLater{
      "HideTiktokBackLater", "HideDiscordBackLater", "HideAnnouncementBackLater",
      "HideYoutubeBackLater", "HideInstagramBackLater", "HideTweeterBackLater"};
  // The backdrop goes off after 0.4 s, the same time the popup takes to shrink, so it stays until
  // the popup is gone. The delayed call holds a Ref and tests it again, as the backdrop may no
  // longer exist by then.
  Ref<GameObject> back(p.back);
  Invoke(kLater[static_cast<size_t>(id)], kSide.popupShrink, [back] {
    if (back) back->SetActive(false);
  });
  if (p.popup)
    Tween::Scale(p.popup, Vec3{0, 0, 0}, kSide.popupShrink)
        .SetEase(id == kAnnouncement ? Ease::OutCubic : Ease::InBack);
  Show(p.guard, true);
}

void MenuManager::Youtube() { Play(ButtonPress1); Platform::OpenURL(Links::kYoutube); }
void MenuManager::Twitter() { Play(ButtonPress1); Platform::OpenURL(Links::kTwitter); }
void MenuManager::Insta() { Play(ButtonPress1); Platform::OpenURL(Links::kInsta); }
void MenuManager::Discord() { Play(ButtonPress1); Platform::OpenURL(Links::kDiscord); }
void MenuManager::Tiktok() { Play(ButtonPress1); Platform::OpenURL(Links::kTiktok); }
// The two legal pages open without the press sound of the links above.
void MenuManager::Terms() { Platform::OpenURL(Links::kTerms); }
void MenuManager::PrivacyPolicies() { Platform::OpenURL(Links::kPrivacy); }

void MenuManager::PrivacyButton() {
  Log::Debug("menu: consent asked again");
  Show(gdprAff, true);
  Show(OptionPannel, false);
  SetOptionButtons(false);
}

void MenuManager::ShowGdpr() {
  if (gdprAff)
    gdprAff->SetActive(true);
  else
    Log::Warn("MenuManager: no consent panel to show");
}

void MenuManager::GdprAccept() { Answer(true); }
void MenuManager::GdprRefuse() { Answer(false); }

// Both answers end here. Two values are stored so that a refusal (given 0, answered 1) can be told
// from a question not answered yet. They are saved before activateAd runs, so the answer is
// already in place by then.
void MenuManager::Answer(bool accepted) {
  Prefs::SetInt(Keys::kConsentGiven, accepted ? 1 : 0);
  Prefs::SetInt(Keys::kConsentAnswered, 1);
  Prefs::Save();
  if (gdprAff) gdprAff->SetActive(false);
  if (GameManager* gm = GameManager::instance) {
    gm->ActiveAd = true;
    gm->activateAd();
  }
}

// The persistent state asks the menu for the consent panel.
static const bool kMenuLinked = [] {
  // Set while the program's statics are initialised, when no menu need exist yet, so the menu is
  // looked up at each call. False tells the caller that no menu was found; true says that one was
  // asked, even if it had no panel to show.
  MenuLink::showConsent = []() -> bool {
    MenuManager* menu = FindObjectOfType<MenuManager>(true);
    if (menu) menu->ShowGdpr();
    return menu != nullptr;
  };
  return true;
}();

}  // namespace game
