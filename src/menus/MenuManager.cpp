#include "menus/MenuManager.h"

#include "engine/storage/Prefs.h"
#include "match/GameManager.h"

namespace game {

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

}  // namespace game
