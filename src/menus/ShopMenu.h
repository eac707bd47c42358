#pragma once
// The shop window: pages of coins, backgrounds and social links, and the menu's background,
// a default one every player owns and a second one sold for coins.
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace game {

class MenuManager;

struct ShopTuning {
  int backgroundPrice = 500;
  float loadDelay = 0.05f;
  float slide = 0.62f, hiddenY = 800, hideWait = 0.5f;
  float tabSlide = 0.5f, tabDownY = 25;
  float volume = 0.4f;
};
inline constexpr ShopTuning kShop{};

class ShopMenu : public Component {
 public:
  MenuManager* mm = nullptr;
  GameObject* shopMenu = nullptr;
  GameObject *coinsMenu = nullptr, *backgroundsMenu = nullptr, *socialMenu = nullptr;
  GameObject *backsButton = nullptr, *coinsButton = nullptr, *socialButton = nullptr;
  GameObject *backgroundDefault = nullptr, *backgroundTwo = nullptr;
  Image* back2I = nullptr;
  GameObject* buy2 = nullptr;
  GameObject *varnLeft = nullptr, *varnRight = nullptr;
  Button *defaultBackgroundButton = nullptr, *backTwoButton = nullptr;
  std::vector<bool> Backs;
  int numBG = 2;
  int uNumBG = 1;
  int sel = 0;

  void Start() override;
  void ShowShopMenu();
  void HideShopMenu();
  void ShowCoinsMenu();
  void ShowBackgroundsMenu();
  void ShowSocialMenu();
  void BackgroundDefaultSelected();
  void BackgroundTwoSelected();
  void LoadBackgrounds();
  /// The stored ownership was read (not defaulted because it was missing or unreadable).
  bool loaded() const { return loaded_; }

 private:
  void ShowPage(GameObject* page, GameObject* tab);
  void ShowSecond();
  void StoreSelection(int s);
  bool loaded_ = false;
};

}  // namespace game
