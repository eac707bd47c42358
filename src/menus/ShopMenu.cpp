/*
 * Runs the shop window and the choice of menu background. Start schedules LoadBackgrounds, which
 * reads ownership and selection from the save file and then goes through the same methods as a
 * tap, so the objects, buttons and stored selection end up in agreement. Backs holds ownership by
 * background index, and sel the one shown. A purchase happens inside BackgroundTwoSelected, when
 * the second background is chosen but not yet owned.
 */
#include "menus/ShopMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "match/state/GameManager.h"
#include "match/state/StoreKeys.h"
#include "menus/MenuManager.h"

namespace game {

namespace {
void Interactable(Button* b, bool on) {
  if (b) b->SetInteractable(on);
}
}  // namespace

void ShopMenu::Start() {
  Invoke("LoadBackgrounds", kShop.loadDelay, [this] { LoadBackgrounds(); });
}

void ShopMenu::StoreSelection(int s) {
  sel = s;
  SaveFile::Save(Keys::kShopBackground, sel);
}

void ShopMenu::LoadBackgrounds() {
  const size_t n = numBG > 0 ? static_cast<size_t>(numBG) : 0;
  sel = SaveFile::Load<int>(Keys::kShopBackground, 0);
  std::vector<bool> def(n, false);
  // With uNumBG 1 and two backgrounds this gives true, false: only the default is owned at first.
  for (size_t i = 0; i < n; ++i) def[i] = static_cast<int>(i) < uNumBG;
  std::optional<std::vector<bool>> stored = SaveFile::FindBoolArray(Keys::kShopBackgrounds);
  if (!stored && SaveFile::Exists(Keys::kShopBackgrounds)) {
    // Unreadable: kept aside so the next purchase cannot overwrite what it held.
    Log::Warn("shop: stored backgrounds unreadable, kept as ", SaveFile::KeepAside(Keys::kShopBackgrounds));
  }
  Backs = stored ? *stored : def;
  // A stored list shorter than numBG gains unowned entries; a longer one keeps its extra flags,
  // which the next purchase writes back.
  if (Backs.size() < n) Backs.resize(n, false);
  // A selection the player does not own (or outside the backgrounds) reads as the default:
  // selecting it here would buy it without a tap.
  const bool secondOwned = Backs.size() > 1 && Backs[1];
  if (sel < 0 || sel >= numBG || (sel == 1 && !secondOwned)) {
    if (sel != 0) Log::Warn("shop: stored background ", sel, " not owned; the default is shown");
    sel = 0;
  }
  // By now sel is 1 only if the second background is owned, so this call takes the owned branch
  // and spends nothing. Either branch also saves the selection again, which replaces a rejected
  // stored value with 0.
  if (sel == 1)
    BackgroundTwoSelected();
  else
    BackgroundDefaultSelected();
  Show(buy2, !secondOwned);
  loaded_ = true;
}

void ShopMenu::ShowSecond() {
  Show(backgroundTwo, true);
  Show(backgroundDefault, false);
  Show(varnLeft, false);
  Show(varnRight, false);
  Interactable(backTwoButton, false);
  Interactable(defaultBackgroundButton, true);
  if (back2I) back2I->color = Color(1, 1, 1, 0.5f);
}

// Does one of three things: selects the background if it is owned, buys and selects it if the
// coins suffice, or leaves everything as it was.
void ShopMenu::BackgroundTwoSelected() {
  if (Backs.size() < 2) {
    Log::Warn("shop: no second background");
    return;
  }
  if (Backs[1]) {
    StoreSelection(1);
    ShowSecond();
    return;
  }
  GameManager* gm = mm ? mm->Gmanaj : GameManager::instance.get();
  if (!gm) return;
  // sfx can be set only when mm is, so testing sfx also covers the reads of mm->wrongSound and
  // mm->Coin below.
  AudioSource* sfx = mm ? mm->soundEffect : nullptr;
  // Exactly the price is enough: with a price of 500, 500 coins buy it and leave 0, while 499 are
  // refused.
  if (gm->coins < kShop.backgroundPrice) {
    if (sfx && mm->wrongSound) sfx->PlayOneShot(mm->wrongSound, kShop.volume);
    return;
  }
  // Ownership first, then the coins, then the selection: a kill between two writes never
  // leaves a selection of a background that was not paid for, nor coins taken for nothing kept.
  Backs[1] = true;
  SaveFile::SaveBoolArray(Keys::kShopBackgrounds, Backs);
  gm->coins -= kShop.backgroundPrice;
  Prefs::SetInt(Keys::kCoins, gm->coins);
  Prefs::Save();
  StoreSelection(1);
  ShowSecond();
  if (sfx && mm->Coin) sfx->PlayOneShot(mm->Coin, kShop.volume);
  Show(buy2, false);
  if (mm) mm->showGold();
}

void ShopMenu::BackgroundDefaultSelected() {
  StoreSelection(0);
  Show(backgroundDefault, true);
  Show(backgroundTwo, false);
  Show(varnLeft, true);
  Show(varnRight, true);
  Interactable(defaultBackgroundButton, false);
  Interactable(backTwoButton, true);
  if (back2I) back2I->color = Color(1, 1, 1, 1);
}

// Shows the one page that matches and hides the other two; the chosen tab slides to height 0 and
// the others to tabDownY.
void ShopMenu::ShowPage(GameObject* page, GameObject* tab) {
  for (GameObject* p : {coinsMenu, backgroundsMenu, socialMenu}) Show(p, p == page);
  for (GameObject* t : {coinsButton, backsButton, socialButton})
    if (t) Tween::MoveLocalY(t, t == tab ? 0.f : kShop.tabDownY, kShop.tabSlide).SetEase(Ease::OutCubic);
}

void ShopMenu::ShowCoinsMenu() { ShowPage(coinsMenu, coinsButton); }
void ShopMenu::ShowBackgroundsMenu() { ShowPage(backgroundsMenu, backsButton); }
void ShopMenu::ShowSocialMenu() { ShowPage(socialMenu, socialButton); }

void ShopMenu::ShowShopMenu() {
  if (!shopMenu) return;
  // A hide started shortly before may still be waiting to switch the window off; without this it
  // would close the window just reopened.
  CancelInvoke("HideShop");
  shopMenu->SetActive(true);
  Tween::MoveLocalY(shopMenu, 0, kShop.slide).SetEase(Ease::OutCubic);
}

void ShopMenu::HideShopMenu() {
  if (!shopMenu) return;
  Tween::MoveLocalY(shopMenu, kShop.hiddenY, kShop.slide).SetEase(Ease::InCubic);
  // The name has to match the one ShowShopMenu cancels.
  Invoke("HideShop", kShop.hideWait, [this] { Show(shopMenu, false); });
}

}  // namespace game
