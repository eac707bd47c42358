// The menu's coin counters and the advertising consent.
#include "engine/storage/Prefs.h"
#include "engine/ui/Graphic.h"
#include "match/state/GameManager.h"
#include "match/state/ServiceLinks.h"
#include "menus/MenuManager.h"

namespace game {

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

void MenuManager::ShowGdpr() {
  if (gdprAff)
    gdprAff->SetActive(true);
  else
    Log::Warn("MenuManager: no consent panel to show");
}

void MenuManager::GdprAccept() { Answer(true); }
void MenuManager::GdprRefuse() { Answer(false); }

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
  MenuLink::showConsent = []() -> bool {
    MenuManager* menu = FindObjectOfType<MenuManager>(true);
    if (menu) menu->ShowGdpr();
    return menu != nullptr;
  };
  return true;
}();

}  // namespace game
