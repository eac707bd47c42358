// The selection screen of the menu scene built as the window builds it, stepped headless: taps
// on the lists and figures through the input, purchases, overlays, colours and previews.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "match/combat/WeaponList.h"
#include "match/state/GameManager.h"
#include "match/state/StoreKeys.h"
#include "menu_fixture.h"
#include "menus/ItemInfo.h"
#include "menus/MenuManager.h"
#include "menus/MenuSelect.h"
#include "menus/Unlockables.h"
#include "scenes/MenuScene.h"
#include "scenes/MenuSelectScene.h"

using namespace game;

namespace {

class SelectionTest : public MenuStoreTest {
 protected:
  void Open(int coins = 0, int exp = 0) {
    if (coins > 0) eng::Prefs::SetInt(Keys::kCoins, coins);
    if (exp > 0) eng::Prefs::SetInt(Keys::kExp, exp);
    eng::Prefs::Save();
    RegisterMenuScene();
    engine->LoadScene(kMenuSceneNumber);
    engine->ApplyPendingLoad();
    Seconds(0.8f);
    m = eng::FindObjectOfType<MenuManager>(true);
    ASSERT_NE(m, nullptr);
    sel = m->selectObject;
    gm = GameManager::instance.get();
    u = m->unlocks;
    m->Player1Button(0);
    Seconds(0.8f);
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) engine->Frame(0.02f);
  }
  Vec2 ScreenOf(Transform* t) const {
    const Vec3 p = Camera::main()->WorldToScreenPoint(t->position());
    return {p.x, p.y};
  }
  GameObject* Entry(bool right, int k) const {
    Transform* tab = right ? sel->tab2 : sel->tab1;
    return tab->GetChild(k)->gameObject();
  }
  // Brings entry k into the list's window, then taps it with the finger.
  void TapEntry(bool right, int k, Vec3 slide = {}, float after = 0.3f) {
    ScrollTo(right, k);
    Transform* t = Entry(right, k)->transform();
    const Vec2 at = ScreenOf(t);
    In().Down(0, at);
    engine->Frame(0.02f);
    if (slide.x != 0 || slide.y != 0) {
      // The list moved the entry under the finger (its content slid by `slide`, world units).
      Transform* content = t->parent();
      content->SetPosition(content->position() + slide);
      engine->Frame(0.02f);
    }
    In().Up(0, at);
    engine->Frame(0.02f);
    Seconds(after);
  }
  void ScrollTo(bool right, int k) {
    ScrollRect* sr = right ? sel->scroll2 : sel->scroll1;
    const float rows = 17;  // cancel row and 16 rows of items
    const float row = static_cast<float>(k / 3 + 1);
    const float want = std::clamp(1 - row / (rows - 3), 0.f, 1.f);
    // The list puts its remembered position back at its first scroll changes: set it again.
    for (int i = 0; i < 4 && std::fabs(sr->verticalNormalizedPosition() - want) > 1e-3f; ++i) {
      sr->SetVerticalNormalizedPosition(want);
      sr->StopMovement();
      Seconds(0.1f);
    }
  }
  void TapPart(bool right, int part) {
    Transform* fig = right ? sel->corps2->parent() : sel->corps1->parent();
    const Vec2 at = ScreenOf(fig->GetChild(part));
    In().Down(0, at);
    engine->Frame(0.02f);
    In().Up(0, at);
    engine->Frame(0.02f);
    Seconds(0.3f);
  }
  void OpenWeapons(bool right) {
    m->WeaponButton(right);
    Seconds(0.3f);
  }
  void OpenSkins(bool right) {
    m->SkinButton(right);
    Seconds(0.3f);
  }
  void OnlyWrongSound() {
    m->clickSound1 = m->ButtonPress1 = m->ButtonPress2 = m->ButtonPress3 = m->ButtonPress5 = m->ButtonPress6 =
        m->ButtonPress7 = m->Coin = nullptr;
    m->soundEffect->Stop();
  }
  bool Refused() const { return m->soundEffect->isPlaying(); }
  int Overlays(GameObject* entry, const char* prefab) const {
    int n = 0;
    for (Transform* ch : entry->transform()->children())
      if (ch->gameObject()->prefabName() == prefab && !ch->gameObject()->destroyed()) ++n;
    return n;
  }
  Text* PriceLabel(GameObject* entry) const {
    for (Transform* ch : entry->transform()->children())
      if (ch->gameObject()->prefabName() == OverlayNames::kLockIcon)
        return ch->gameObject()->GetComponent<UnlockShade>()->tMesh[0];
    return nullptr;
  }

  static eng::ScriptedInput In() { return eng::ScriptedInput(); }
  MenuManager* m = nullptr;
  MenuSelect* sel = nullptr;
  GameManager* gm = nullptr;
  Unlockables* u = nullptr;
};

// The first locked weapon that is built, and one that is not.
int LockedBuiltWeapon(const Unlockables& u) {
  for (int n = 2; n <= 45; ++n)
    if (!u.weapon[static_cast<size_t>(n - 1)] && WeaponList::Built(n) && u.lvWeapon[static_cast<size_t>(n - 1)] == 0)
      return n;
  return -1;
}

}  // namespace

TEST_F(SelectionTest, SelectionTapAndScrollAreToldApartAtTheBound) {
  Open();
  // Weapon 2 is owned on a first run; the bound is a squared distance of 0.2 (about 0.447).
  struct Case {
    float slide;
    bool selects;
  };
  const Case cases[] = {{0, true}, {0.40f, true}, {0.46f, false}, {2.f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("slide " + std::to_string(c.slide));
    gm->weaponR = 1;
    OpenWeapons(true);
    TapEntry(true, 2, Vec3{0, c.slide, 0});
    EXPECT_EQ(gm->weaponR == 2, c.selects);
    EXPECT_EQ(m->Items->activeSelf(), !c.selects) << "a tap closes the list, a scroll keeps it";
    if (m->Items->activeSelf()) sel->annulerDroite();
    Seconds(0.3f);
  }
}

TEST_F(SelectionTest, SelectionWeaponsOwnedBoughtAndRefused) {
  Open(5000);
  const int n = LockedBuiltWeapon(*u);
  ASSERT_GT(n, 0);
  OpenWeapons(false);
  // Owned: labelled, stored, previewed in its pose, list closed.
  TapEntry(false, 3);
  EXPECT_EQ(gm->weaponB, 3);
  EXPECT_EQ(m->WeaponBlueText->text, WeaponList::Name(3));
  ASSERT_EQ(sel->corps1->childCount(), 1);
  EXPECT_NEAR(sel->corps1->GetChild(0)->localScale().x, 1.84f, 1e-4f) << "the pose's size replaces the division";
  EXPECT_FALSE(m->Items1->activeSelf());

  // Locked with coins: bought, not selected; the list stays open; a second tap selects.
  OpenWeapons(false);
  GameObject* e = Entry(false, n);
  EXPECT_EQ(Overlays(e, OverlayNames::kLockIcon), 1);
  ScrollTo(false, n);
  const float before = sel->scroll1->verticalNormalizedPosition();
  ASSERT_LT(before, 0.99f) << "scrolled down to the entry";
  const int price = u->priceWeapon[static_cast<size_t>(n - 1)];
  TapEntry(false, n);
  EXPECT_EQ(gm->coins, 5000 - price);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kCoins, 0), 5000 - price) << "coins written at the tap";
  EXPECT_TRUE(u->weapon[static_cast<size_t>(n - 1)]);
  EXPECT_EQ(eng::SaveFile::LoadBoolArray(Keys::kWeaponLocks, {})[static_cast<size_t>(n - 1)], true);
  EXPECT_EQ(gm->weaponB, 3) << "buying does not select";
  EXPECT_TRUE(m->Items1->activeSelf());
  EXPECT_EQ(Overlays(e, OverlayNames::kLockIcon), 0) << "the lock is gone";
  EXPECT_EQ(Overlays(e, OverlayNames::kRandomIcon), 1);
  EXPECT_NEAR(sel->scroll1->verticalNormalizedPosition(), before, 0.02f) << "scroll position kept";
  TapEntry(false, n);
  EXPECT_EQ(gm->weaponB, n);
  EXPECT_EQ(gm->coins, 5000 - price) << "the second tap selects and pays nothing";

  // The random entry counts as owned exactly when weapon 1 is.
  for (bool owned : {true, false}) {
    SCOPED_TRACE(owned ? "weapon 1 owned" : "weapon 1 locked");
    u->weapon[0] = owned;
    gm->weaponB = 3;
    OpenWeapons(false);
    TapEntry(false, 0);
    EXPECT_EQ(gm->weaponB == 0, owned);
    if (m->Items1->activeSelf()) sel->annulerGauche();
    Seconds(0.3f);
  }
  u->weapon[0] = true;

  // Refusals: no coins, the level, a weapon not built here; each plays the refusal only.
  struct Refusal {
    const char* what;
    int coins;
    int level;
    bool built;
  };
  int unbuilt = -1;
  for (int k = 45; k >= 1 && unbuilt < 0; --k)
    if (!WeaponList::Built(k)) unbuilt = k;
  const Refusal refusals[] = {{"coins", 0, 0, true}, {"level", 5000, -1, true}, {"not built", 5000, 0, false}};
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    if (!r.built && unbuilt < 0) continue;
    int k = r.built ? -1 : unbuilt;
    if (r.built)
      for (int w = 2; w <= 45 && k < 0; ++w)
        if (!u->weapon[static_cast<size_t>(w - 1)] && WeaponList::Built(w)) k = w;
    ASSERT_GT(k, 0);
    const size_t i = static_cast<size_t>(k - 1);
    u->lvWeapon[i] = r.level < 0 ? 99 : 0;
    gm->coins = r.coins;
    OnlyWrongSound();
    OpenWeapons(false);
    TapEntry(false, k, {}, 0);
    EXPECT_TRUE(Refused());
    Seconds(0.3f);
    EXPECT_FALSE(u->weapon[i]);
    EXPECT_EQ(gm->coins, r.coins);
    if (r.level < 0) {
      EXPECT_EQ(Overlays(Entry(false, k), OverlayNames::kLevelLock), 1);
    }
    sel->annulerGauche();
    Seconds(0.3f);
  }
}

TEST_F(SelectionTest, SelectionAPurchaseRecoloursTheOtherOpenList) {
  Open(1000);
  // An accessory of 900: affordable now, not after a weapon of 300.
  const int s = 12;
  ASSERT_FALSE(u->skin[static_cast<size_t>(s - 1)]);
  u->priceSkin[static_cast<size_t>(s - 1)] = 900;
  // The right list open on accessories, the left one on weapons.
  OpenSkins(true);
  OpenWeapons(false);
  Text* label = PriceLabel(Entry(true, s));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->color, u->colTextLocked[1]) << "affordable before";
  // A weapon of 300 or more leaves less than the accessory's price.
  const int w = LockedBuiltWeapon(*u);
  ASSERT_GT(w, 0);
  u->priceWeapon[static_cast<size_t>(w - 1)] = 300;
  TapEntry(false, w);
  ASSERT_EQ(gm->coins, 700);
  Text* after = PriceLabel(Entry(true, s));
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->color, u->colTextLocked[0]) << "the other list follows the coins";
  EXPECT_EQ(Overlays(Entry(true, s), OverlayNames::kLockIcon), 1) << "one lock, no stray copy";
}

TEST_F(SelectionTest, SelectionAccessoriesAndPairedWeaponsLeaveNoStrayCopy) {
  Open(1000);
  // Accessory 3 is owned on a first run; 1 is none: the head is bare.
  OpenSkins(true);
  TapEntry(true, 3);
  EXPECT_EQ(gm->AccesorieR, 3);
  EXPECT_EQ(sel->tete2->childCount(), 1);
  OpenSkins(true);
  TapEntry(true, 1);
  EXPECT_EQ(gm->AccesorieR, 1);
  EXPECT_EQ(sel->tete2->childCount(), 0);
  // An accessory is bought without a level and not worn until tapped again.
  const size_t i = 9;
  ASSERT_FALSE(u->skin[i]);
  gm->level = 0;
  OpenSkins(true);
  TapEntry(true, 10);
  EXPECT_TRUE(u->skin[i]);
  EXPECT_EQ(gm->coins, 1000 - u->priceSkin[i]);
  EXPECT_EQ(gm->AccesorieR, 1);
  sel->annulerDroite();
  Seconds(0.3f);

  // Paired weapons show two copies; the next weapon removes both.
  for (int pair : {9, 11, 40}) {
    SCOPED_TRACE("weapon " + std::to_string(pair));
    gm->weaponR = pair;
    sel->InstanteWeaponRed();
    EXPECT_EQ(sel->corps2->childCount(), 2);
    EXPECT_NEAR(sel->corps2->GetChild(1)->localPosition().x, -sel->corps2->GetChild(0)->localPosition().x, 1e-4f);
    gm->weaponR = 2;
    sel->InstanteWeaponRed();
    EXPECT_EQ(sel->corps2->childCount(), 1);
  }
  // Numbers without an entry, and accessory 0, preview nothing and keep their stored value.
  for (int bad : {46, 120, -3}) {
    gm->weaponR = bad;
    sel->InstanteWeaponRed();
    EXPECT_EQ(sel->corps2->childCount(), 0);
    EXPECT_EQ(gm->weaponR, bad);
    m->SetWeapon(1, bad);
    EXPECT_EQ(m->WeaponRedText->text, MenuManager::WeaponLabel(bad));
    EXPECT_EQ(m->WeaponRedText->fontSize, 29);
  }
  for (int bad : {0, 77}) {
    gm->AccesorieR = bad;
    sel->InstanteSkinRed();
    EXPECT_EQ(sel->tete2->childCount(), 0);
    EXPECT_EQ(gm->AccesorieR, bad);
  }
  EXPECT_EQ(MenuManager::WeaponFontSize(9), 17);
}

TEST_F(SelectionTest, SelectionColoursOutlinesAndPartPainting) {
  Open();
  // Colour-all black with the outline on turns it white; another colour turns it black.
  struct Case {
    int outlineBefore;
    int entry;  // colour entry: 15 is black 'F'
    int outlineAfter;
  };
  // Each character is painted in turn: black over an outline that is off makes it black at
  // the first character, then white.
  const Case cases[] = {{1, 15, 2}, {0, 15, 2}, {2, 2, 1}, {0, 7, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("entry " + std::to_string(c.entry));
    m->outline1 = c.outlineBefore;
    m->ColorAllButton(false);
    Seconds(0.3f);
    TapEntry(false, c.entry);
    const char code = Entry(false, c.entry)->GetComponent<ItemInfo>()->chara;
    EXPECT_EQ(m->color_1, std::string(m->color_1.size(), code));
    EXPECT_EQ(m->outline1, c.outlineAfter);
    EXPECT_EQ(m->spritePerso1[11]->color, m->spritePerso1[7]->color);
  }
  // The outline button: white (2) off, off to black (1).
  m->outline1 = 2;
  m->OutlineButton(false);
  EXPECT_EQ(m->outline1, 0);
  Seconds(0.3f);
  m->OutlineButton(false);
  EXPECT_EQ(m->outline1, 1);
  Seconds(0.3f);

  // Part colour: the pick only sets the brush; a tap on a part paints that part.
  m->PartColorButton(false);
  Seconds(0.3f);
  const std::string before = m->color_1;
  TapEntry(false, 9);
  EXPECT_EQ(m->color_1, before);
  EXPECT_EQ(sel->col_1, "9");
  TapPart(false, 1);
  EXPECT_EQ(m->color_1[1], '9');
  EXPECT_EQ(m->color_1.substr(2), before.substr(2));
  // A stored string longer than the figure paints the sprites there are.
  m->color_1 = std::string(30, 'A');
  m->InitImages();
  EXPECT_EQ(m->spritePerso1[0]->color, Color(0, 0, 1, 1));
  // A stored string shorter than the figure: a part past its end changes nothing.
  m->color_1 = "000";
  TapPart(false, 8);
  EXPECT_EQ(m->color_1, "000");
  m->InitImages();

  // Page 1: each figure follows its own place's colour-all flag.
  m->SwitchPlayer();
  Seconds(0.6f);
  ASSERT_EQ(m->Page, 1);
  m->color_3 = m->color_4 = "0000000000";
  sel->col_3 = "5";
  sel->col_4 = "7";
  struct PageCase {
    bool all3, all4;
    bool paintsLeft, paintsRight;
  };
  const PageCase pc[] = {{true, false, false, true}, {false, true, true, false}, {false, false, true, true}};
  for (const PageCase& c : pc) {
    sel->COLOR_ALL_3 = c.all3;
    sel->COLOR_ALL_4 = c.all4;
    m->color_3 = m->color_4 = "0000000000";
    m->PLayer1Selection->SetActive(true);
    m->PLayer2Selection->SetActive(true);
    Seconds(0.1f);
    TapPart(false, 2);
    TapPart(true, 2);
    EXPECT_EQ(m->color_3[2] == '5', c.paintsLeft);
    EXPECT_EQ(m->color_4[2] == '7', c.paintsRight);
  }
}

TEST_F(SelectionTest, SelectionEntriesTintForTheirModeAndFirstRunOverlays) {
  Open();
  // Colour mode: the extra entries are clear and untappable; '-' would show (0.4, 0.7, 1).
  m->ColorAllButton(true);
  Seconds(0.3f);
  auto* extra = Entry(true, 30)->GetComponent<ItemInfo>();
  EXPECT_EQ(extra->im->color.a, 0.f);
  EXPECT_FALSE(extra->GetComponent<BoxCollider2D>()->enabled());
  extra->chara = '-';
  extra->SetOriginalColor();
  EXPECT_EQ(extra->im->color, kEntryNoColour);
  sel->annulerDroite();
  Seconds(0.3f);
  // Weapon mode: tinted (101, 177, 253) and tappable again.
  OpenWeapons(true);
  EXPECT_EQ(extra->im->color, kEntrySameColor);
  EXPECT_TRUE(extra->GetComponent<BoxCollider2D>()->enabled());
  // A new player owns weapons 1 to 5: markers there, locks beyond.
  for (int k = 1; k <= 45; ++k) {
    SCOPED_TRACE("weapon " + std::to_string(k));
    const bool owned = k <= 5;
    EXPECT_EQ(Overlays(Entry(true, k), OverlayNames::kRandomIcon), owned ? 1 : 0);
    EXPECT_EQ(Overlays(Entry(true, k), OverlayNames::kLockIcon), owned ? 0 : 1);
  }
  // The pool marker toggles the random-weapon flag and stores it.
  Transform* marker = nullptr;
  for (Transform* ch : Entry(true, 2)->transform()->children())
    if (ch->gameObject()->prefabName() == OverlayNames::kRandomIcon) marker = ch;
  ASSERT_NE(marker, nullptr);
  ScrollTo(true, 2);
  const Vec2 at = ScreenOf(marker->GetChild(0));
  In().Down(0, at);
  engine->Frame(0.02f);
  In().Up(0, at);
  engine->Frame(0.02f);
  EXPECT_FALSE(u->randWeap[1]);
  EXPECT_EQ(eng::SaveFile::LoadBoolArray(Keys::kWeapRandom, {})[1], false);
  EXPECT_FALSE(marker->GetChild(2)->gameObject()->activeSelf());
  EXPECT_TRUE(marker->GetChild(3)->gameObject()->activeSelf());
  EXPECT_EQ(gm->weaponR, 0) << "the toggle does not pick the weapon";
}

TEST_F(SelectionTest, SelectionFingersLiftedTogetherAreHandledInOrder) {
  Open();
  OpenWeapons(false);
  OpenWeapons(true);
  ScrollTo(false, 2);
  ScrollTo(true, 4);
  const Vec2 a = ScreenOf(Entry(false, 2)->transform()), b = ScreenOf(Entry(true, 4)->transform());
  In().Down(0, a);
  In().Down(1, b);
  engine->Frame(0.02f);
  In().Up(0, a);
  In().Up(1, b);
  engine->Frame(0.02f);
  EXPECT_EQ(gm->weaponB, 2);
  EXPECT_EQ(gm->weaponR, 4);
}

TEST_F(SelectionTest, SelectionShortTablesSkipTheirEntriesAndTheFiguresDriftBack) {
  Open(5000);
  // Prices end before weapon 8: its entry has no overlay and a tap on it does nothing.
  u->priceWeapon.resize(7);
  OpenWeapons(true);
  EXPECT_EQ(Overlays(Entry(true, 8), OverlayNames::kLockIcon), 0);
  EXPECT_EQ(Overlays(Entry(true, 8), OverlayNames::kRandomIcon), 0);
  TapEntry(true, 8);
  EXPECT_EQ(gm->coins, 5000);
  EXPECT_FALSE(u->weapon[7]);
  EXPECT_TRUE(m->Items->activeSelf());
  sel->annulerDroite();
  Seconds(0.3f);
  // A figure pushed past the width bound comes back by 1/1.05 a frame.
  auto* keeper = m->GetComponent<charManip>();
  ASSERT_NE(keeper, nullptr);
  const float x = static_cast<float>(eng::Screen::width()) / 6.5f + 10;
  keeper->objectGauche->SetLocalPosition(Vec3{x, 0, 0});
  engine->Frame(0.02f);
  EXPECT_NEAR(keeper->objectGauche->localPosition().x, x / 1.05f, 1e-3f);
  keeper->objectGauche->SetLocalPosition(Vec3{0, 0, 0});
}

TEST_F(SelectionTest, SelectionADoubleTapOnALockedWeaponBuysOnceThenChooses) {
  Open(5000);
  const int n = LockedBuiltWeapon(*u);
  ASSERT_GT(n, 0);
  const int price = u->priceWeapon[static_cast<size_t>(n - 1)];
  OpenWeapons(true);
  ScrollTo(true, n);
  const Vec2 at = ScreenOf(Entry(true, n)->transform());
  for (int tap = 0; tap < 2; ++tap) {
    In().Down(0, at);
    engine->Frame(0.02f);
    In().Up(0, at);
    engine->Frame(0.02f);
  }
  EXPECT_EQ(gm->coins, 5000 - price) << "paid once";
  EXPECT_EQ(gm->weaponR, n) << "the second tap chooses it";
}
