// The menu scene built as the window builds it, stepped headless: level locks, mode pages, place
// types and teams, the arena choice and the start of a match.
#include <cmath>

#include "editor/levelfile/SaveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "menus/AdManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "match/state/GameManager.h"
#include "menu_fixture.h"
#include "menus/MenuManager.h"
#include "menus/Unlockables.h"
#include "menus/switchMaps.h"
#include "scenes/MenuScene.h"

using namespace game;

namespace {

class MenuSceneTest : public MenuStoreTest {
 protected:
  // Opens the menu on this folder and waits until it takes taps.
  MenuManager* Open(int exp = 0, int savedLevels = 0) {
    for (int i = 0; i < savedLevels; ++i)
      eng::DataFiles::Write(SaveSystem::kFolder, "level" + std::to_string(i) + SaveSystem::kExtension, "x");
    if (exp > 0) {
      eng::Prefs::SetInt(Keys::kExp, exp);
      eng::Prefs::Save();
    }
    RegisterMenuScene();
    engine->LoadScene(kMenuSceneNumber);
    engine->ApplyPendingLoad();
    Seconds(0.8f);
    m = eng::FindObjectOfType<MenuManager>(true);
    gm = GameManager::instance.get();
    return m;
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) engine->Frame(0.02f);
  }
  // Only the refusal sound is left, so anything playing on the effects source is it.
  void OnlyWrongSound() {
    m->clickSound1 = m->ButtonPress1 = m->ButtonPress3 = m->ButtonPress6 = m->ButtonPress7 = m->Coin = nullptr;
  }
  bool Refused() const { return m->soundEffect->isPlaying(); }
  bool OnModePage() const { return m->MapModeSelection->activeSelf(); }

  MenuManager* m = nullptr;
  GameManager* gm = nullptr;
};

int ExpForLevel(int level) {
  // The smallest experience whose level (0.3 × its square root) reaches `level`.
  int exp = 0;
  while (static_cast<int>(0.3f * std::sqrt(static_cast<float>(exp))) < level) ++exp;
  return exp;
}

}  // namespace

TEST_F(MenuSceneTest, MenuLevelLocksGateTheModes) {
  struct Case {
    int level;
    int mode;  // 3, 4 or 9
    bool opens;
  };
  const Case cases[] = {{4, 3, false}, {5, 3, true}, {9, 4, false}, {10, 4, true}, {14, 9, false}, {15, 9, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " mode " + std::to_string(c.mode));
    Restart();
    ASSERT_NE(Open(ExpForLevel(c.level)), nullptr);
    EXPECT_EQ(gm->level, c.level);
    OnlyWrongSound();
    m->OptionPannel->SetActive(true);
    if (c.mode == 3) m->Player3Button(0);
    else if (c.mode == 4) m->Player4Button(0);
    else m->boggle(0);
    EXPECT_EQ(OnModePage(), c.opens);
    EXPECT_EQ(Refused(), !c.opens);
    EXPECT_FALSE(m->OptionPannel->activeSelf()) << "the options panel closes either way";
    EXPECT_EQ(gm->Mode == c.mode, c.opens);
  }
  // The lock images and the buttons shown from a level on.
  Restart();
  Open(ExpForLevel(10));
  EXPECT_FALSE(m->LocksLevel[0]->activeSelf());
  EXPECT_FALSE(m->LocksLevel[1]->activeSelf());
  EXPECT_TRUE(m->LocksLevel[3]->activeSelf());
  EXPECT_TRUE(m->player4But->activeSelf() && m->modeBut->activeSelf());
  EXPECT_TRUE(m->UnlockLevel8[0]->activeSelf());
}

TEST_F(MenuSceneTest, MenuModePagesSetPlacesAndTeams) {
  Open(ExpForLevel(15));
  struct Case {
    int mode;
    std::array<int, 4> typesBefore, teamsBefore, types, teams;
  };
  // Bots are kept where the page says "unless a bot"; modes 3 and 4 keep the teams.
  const Case cases[] = {
      {1, {3, -1, 0, 0}, {2, 2, 2, 2}, {3, 1, -1, -1}, {0, 1, 2, 2}},
      {2, {3, 2, 0, 0}, {2, 2, 2, 2}, {0, 0, -1, -1}, {0, 1, 2, 2}},
      {3, {-1, 2, 0, 0}, {3, 3, 1, 2}, {0, 2, 1, -1}, {3, 3, 1, 2}},
      {4, {0, -1, 3, -1}, {1, 0, 3, 2}, {0, 0, 3, 1}, {1, 0, 3, 2}},
      {5, {2, 2, 2, 2}, {3, 3, 3, 3}, {0, -1, -1, -1}, {0, 0, 3, 3}},
      {7, {2, 2, 2, 2}, {3, 3, 3, 3}, {0, 0, -1, -1}, {0, 1, 3, 3}},
      {9, {2, 2, 2, 2}, {3, 3, 3, 3}, {0, -1, -1, -1}, {0, 0, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    gm->Mode = 0;
    gm->TypePl = c.typesBefore;
    gm->TeamPl = c.teamsBefore;
    switch (c.mode) {
      case 1: m->Player1Button(0); break;
      case 2: m->Player2Button(0); break;
      case 3: m->Player3Button(0); break;
      case 4: m->Player4Button(0); break;
      case 5: m->SurvivalButton(0); break;
      case 7: m->miniGames(0); break;
      default: m->boggle(0); break;
    }
    EXPECT_EQ(gm->TypePl, c.types);
    EXPECT_EQ(gm->TeamPl, c.teams);
    EXPECT_EQ(gm->Survival, c.mode == 5);
    EXPECT_EQ(m->TeamOptionGauche->activeSelf(), c.mode == 3 || c.mode == 4);
    EXPECT_EQ(m->SwitckStick->activeSelf(), c.mode == 3 || c.mode == 4);
    // A second mode button within the transition does nothing.
    m->Player2Button(0);
    EXPECT_EQ(gm->Mode, c.mode);
    Seconds(0.6f);
  }
}

TEST_F(MenuSceneTest, MenuDropdownsAndTypesOnBothPages) {
  struct Case {
    int page, value, type;
  };
  const Case map[] = {{0, 0, -1}, {0, 1, 0}, {0, 2, 1}, {0, 4, 3}, {1, 0, -1}, {1, 1, 1}, {1, 3, 3}};
  for (const Case& c : map) EXPECT_EQ(MenuManager::TypeOfDropdownValue(c.value, c.page), c.type) << c.page << c.value;
  // Shown values: a person on page 1 shows the first bot entry.
  EXPECT_EQ(MenuManager::DropdownValueOf(0, 1), 1);
  EXPECT_EQ(MenuManager::DropdownValueOf(-1, 1), 0);
  EXPECT_EQ(MenuManager::DropdownValueOf(2, 0), 3);

  Open(ExpForLevel(10));
  m->Player4Button(0);
  // Page 0, left set to empty: the place empties, its controls go and the empty text shows.
  m->DropDownGauche->SetValue(0);
  EXPECT_EQ(gm->TypePl[0], -1);
  EXPECT_FALSE(m->PLayer1Selection->activeSelf());
  EXPECT_EQ(m->textsNone[0]->text, MenuTexts::kEmptyLeft0);
  m->DropDownGauche->SetValue(1);
  EXPECT_EQ(m->textsNone[0]->text, "");
  // Page 1: the left dropdown's second entry is a bot, never a person.
  Seconds(0.6f);
  m->SwitchPlayer();
  ASSERT_EQ(m->Page, 1);
  EXPECT_EQ(m->DropDownGauche->options().size(), 4u);
  m->DropDownGauche->SetValue(1);
  EXPECT_EQ(gm->TypePl[2], 1);
  m->DropDownDroite->SetValue(0);
  EXPECT_EQ(gm->TypePl[3], -1);
  EXPECT_EQ(m->textsNone[2]->text, MenuTexts::kEmptyRight1);
  // The left team buttons set place 2 on page 1, place 0 on page 0; the title takes the colour.
  m->setTeamButtonGauche(3);
  EXPECT_EQ(gm->TeamPl[2], 3);
  EXPECT_EQ(m->textGauche->color, Color(1, 0, 1, 1));
  EXPECT_TRUE(m->TeamToggleGauche[3]->activeSelf() && !m->TeamToggleGauche[0]->activeSelf());
  m->SwitchPlayer();
  m->setTeamButtonGauche(2);
  EXPECT_EQ(gm->TeamPl[0], 2);
  EXPECT_EQ(gm->TeamPl[2], 3);
  const Color teams[] = {Color(0, 1, 1, 1), Color(1, 1, 0, 1), Color(0, 1, 0, 1), Color(1, 0, 1, 1), Color(0, 0, 0, 1)};
  for (int t = 0; t < 5; ++t) EXPECT_EQ(MenuManager::teamCol(t), teams[t]);
}

TEST_F(MenuSceneTest, MenuOptionsOfTheModePage) {
  Open(ExpForLevel(5));
  m->Player1Button(0);
  Seconds(0.1f);
  // Person and bot: the left-stick button; two persons or none: hidden.
  struct Case {
    int left, right;
    bool stick;
  };
  const Case cases[] = {{1, 2, true}, {1, 1, false}, {2, 3, false}, {3, 1, true}};
  for (const Case& c : cases) {
    m->DropDownGauche->SetValue(c.left);
    m->DropDownDroite->SetValue(c.right);
    EXPECT_EQ(m->LeftUserButton->activeSelf(), c.stick) << c.left << "," << c.right;
  }
  // Same random weapon: offered in modes 1 and 2 while every place draws at random.
  gm->RandomSameWeapon = true;
  m->setRandButton();
  EXPECT_TRUE(m->RandSameButton->activeSelf());
  EXPECT_TRUE(gm->RandomSameWeapon);
  gm->weaponR = 4;
  m->setRandButton();
  EXPECT_FALSE(m->RandSameButton->activeSelf());
  EXPECT_FALSE(gm->RandomSameWeapon) << "hiding the button clears the option";
  gm->weaponR = 0;
  Seconds(0.6f);
  m->Player3Button(0);
  m->setRandButton();
  EXPECT_FALSE(m->RandSameButton->activeSelf());
  // Mode 3, page 1: only the left dropdown.
  m->SwitchPlayer();
  EXPECT_TRUE(m->Dropdowns[0]->activeSelf());
  EXPECT_FALSE(m->Dropdowns[1]->activeSelf());
  EXPECT_FALSE(m->textsNone[2]->gameObject()->activeSelf());
}

TEST_F(MenuSceneTest, MenuArenaStepsWrapAndThePoolFollowsTheSharedFlags) {
  struct Case {
    int saved, from;
    bool forward;
    int to;
  };
  const Case cases[] = {{0, 41, true, 0}, {0, 0, false, 41}, {3, 0, false, 44}, {3, 44, true, 0}, {3, 41, true, 42},
                        {0, 20, true, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.saved) + " levels, from " + std::to_string(c.from));
    Restart();
    Open(0, c.saved);
    m->Player1Button(0);
    m->mapBattle = c.from;
    if (c.forward) m->mapPlus();
    else m->mapMinus();
    EXPECT_EQ(m->mapBattle, c.to);
    EXPECT_EQ(m->MapEdit[0]->text, c.to >= 42 ? "level" + std::to_string(c.to - 42) : std::string());
    EXPECT_EQ(m->randomTxt->activeSelf(), c.to == 21);
    EXPECT_EQ(m->mapRandButton->activeSelf(), c.to <= 41 && c.to != 21);
  }
  // Arena 22 is pool flag 21, which the match reads for arena 22 too.
  m->mapBattle = 22;
  m->SetMap(22, 0);
  EXPECT_TRUE(m->toggleCheck->activeSelf());
  m->setRandMap();
  EXPECT_FALSE(m->unlocks->Maps[21]);
  EXPECT_TRUE(m->unlocks->Maps[22]);
  EXPECT_TRUE(m->toggleCheckBan->activeSelf() && !m->toggleCheck->activeSelf());
  Restart();
  EXPECT_EQ(eng::SaveFile::FindBoolArray(Keys::kMapRandom)->at(21), false);
  // Font sizes of level names.
  EXPECT_EQ(MenuManager::LevelNameFontSize("abcdefghijklm"), 20);
  EXPECT_EQ(MenuManager::LevelNameFontSize("ab"), 65);
  EXPECT_EQ(MenuManager::LevelNameFontSize("a"), 100);
  // Survival arenas cycle -1, -3, -2 forward.
  Open();
  m->SurvivalButton(0);
  m->mapPlus();
  EXPECT_EQ(m->mapSurvival, -3);
  m->mapMinus();
  EXPECT_EQ(m->mapSurvival, -1);
}

TEST_F(MenuSceneTest, MenuHeldArrowRepeats) {
  Open();
  m->Player1Button(0);
  m->mapBattle = 0;
  auto* arrow = m->ArrowMap[1]->GetComponent<switchMaps>();
  ASSERT_NE(arrow, nullptr);
  arrow->TIME_CLICK_MAX = 30;
  std::vector<int> at;
  int last = m->mapBattle;
  arrow->onPress(1);
  if (m->mapBattle != last) at.push_back(0);
  for (int step = 1; step <= 125; ++step) {
    last = m->mapBattle;
    engine->StepOnce();
    if (m->mapBattle != last) at.push_back(step);
  }
  arrow->onRelease(1);
  // At once, then 30 steps later, then 5 steps sooner each time, down to every 10.
  EXPECT_EQ(at, (std::vector<int>{0, 30, 55, 75, 90, 100, 110, 120}));
  const int held = m->mapBattle;
  for (int i = 0; i < 40; ++i) engine->StepOnce();
  EXPECT_EQ(m->mapBattle, held) << "a released arrow stops";
}

TEST_F(MenuSceneTest, MenuStartChecks) {
  Open(ExpForLevel(15));
  struct Case {
    const char* what;
    int mode;
    std::array<int, 4> types, teams;
    int arena;
    bool emptyPool;
    bool ok;
  };
  const Case cases[] = {
      {"two sides", 1, {0, 1, -1, -1}, {0, 1, 2, 3}, 3, false, true},
      {"one team", 3, {0, 1, 2, -1}, {1, 1, 1, 3}, 3, false, false},
      {"nobody", 3, {-1, -1, -1, -1}, {0, 1, 2, 3}, 3, false, false},
      {"random arena, empty pool", 1, {0, 1, -1, -1}, {0, 1, 2, 3}, 21, true, false},
      {"random arena", 1, {0, 1, -1, -1}, {0, 1, 2, 3}, 21, false, true},
      {"arena to buy", 1, {0, 1, -1, -1}, {0, 1, 2, 3}, 34, false, false},
      {"tower, one place", 9, {0, -1, -1, -1}, {0, 0, 2, 3}, 34, true, true},
  };
  for (const Case& c : cases) {
    gm->Mode = c.mode;
    gm->Survival = false;
    gm->TypePl = c.types;
    gm->TeamPl = c.teams;
    m->mapBattle = c.arena;
    std::fill(m->unlocks->Maps.begin(), m->unlocks->Maps.end(), !c.emptyPool);
    EXPECT_EQ(m->CanStartMatch(), c.ok) << c.what;
  }
  EXPECT_EQ(gm->b1, 0);
  m->towerLevel = 3;
  m->CanStartMatch();
  EXPECT_EQ(gm->b1, 10);
  // Survival: one place is enough, on an owned arena; an unknown arena refuses.
  gm->Mode = 5;
  gm->Survival = true;
  gm->TypePl = {0, -1, -1, -1};
  struct Arena {
    int survival;
    bool ok;
  };
  for (Arena a : {Arena{-1, true}, Arena{-2, true}, Arena{-3, false}, Arena{-7, false}, Arena{2, false}}) {
    m->mapSurvival = a.survival;
    EXPECT_EQ(m->CanStartMatch(), a.ok) << a.survival;
  }
}

TEST_F(MenuSceneTest, MenuGoStartsOnceAndRefusalsLeaveNoBlackScreen) {
  Open();
  OnlyWrongSound();
  // Before the page is open nothing starts; then two Go in a row start one match.
  m->Player1Button(0);
  m->Go();
  EXPECT_FALSE(m->startPending()) << "no start while the page slides in";
  Seconds(0.6f);
  m->Go();
  m->Go();
  EXPECT_TRUE(m->startPending());
  Seconds(0.5f);
  EXPECT_EQ(engine->activeSceneIndex(), 0);
  EXPECT_TRUE(m->TransitionScene->activeSelf());
  // The hand-off stored the choices.
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kMode, 0), 1);
  Seconds(0.5f);
  EXPECT_EQ(engine->activeSceneIndex(), 1) << "the match scene after the fade";
}

TEST_F(MenuSceneTest, MenuRefusedStartAfterTheWaitHidesTheBlackImage) {
  Open();
  OnlyWrongSound();
  m->Player1Button(0);
  Seconds(0.6f);
  m->Go();
  // The places change during the wait: both on one team.
  gm->TeamPl = {0, 0, 2, 3};
  Seconds(0.55f);
  EXPECT_TRUE(Refused());
  EXPECT_FALSE(m->blackCubeImage->activeSelf());
  EXPECT_FALSE(m->startPending());
  Seconds(0.6f);
  EXPECT_EQ(engine->activeSceneIndex(), 0);
}

TEST_F(MenuSceneTest, MenuModesNotBuiltYetAreRefused) {
  Open();
  OnlyWrongSound();
  m->mapEdit();
  EXPECT_EQ(engine->activeSceneIndex(), 0) << "no editor scene";
  EXPECT_FALSE(m->blackCubeImage->activeSelf());
  // The survival arenas are built: survival starts.
  m->SurvivalButton(0);
  Seconds(0.6f);
  m->Go();
  EXPECT_FALSE(Refused()) << "the survival arenas are built";
  EXPECT_TRUE(m->startPending());
}

TEST_F(MenuSceneTest, MenuMiniGameWeaponsNeverReplaceThePlayersOwn) {
  Open();
  gm->weaponB = 4;
  gm->weaponR = 6;
  m->miniGames(0);
  EXPECT_EQ(gm->weaponB, 11);
  Seconds(0.6f);
  // In and out of the parameters page enters the page again.
  m->Param();
  m->returnParam();
  EXPECT_EQ(m->savedWeap, (std::vector<int>{4, 6}));
  m->TransfertData();
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kWeapon[0], -1), 4);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kWeapon[1], -1), 6);
  EXPECT_EQ(gm->weaponB, 11) << "the match plays with the lent weapon";
  Seconds(0.6f);
  m->homeButton();
  EXPECT_EQ(gm->weaponB, 4);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kWeapon[0], -1), 4);
}

TEST_F(MenuSceneTest, MenuStoredArenaCorrections) {
  struct Case {
    int stored, saved, read;
  };
  // Any negative arena is the random one; beyond the last saved level, the last one.
  const Case cases[] = {{-3, 0, 21}, {-7, 0, 21}, {100, 0, 41}, {100, 2, 43}, {43, 2, 43}, {5, 0, 5}};
  for (const Case& c : cases) {
    Restart();
    Open(0, c.saved);
    gm->map = c.stored;
    m->takeData();
    EXPECT_EQ(m->mapBattle, c.read) << c.stored;
  }
}

TEST_F(MenuSceneTest, MenuPurchasesOfArenas) {
  eng::Prefs::SetInt(Keys::kCoins, 320);
  Open();
  OnlyWrongSound();
  m->Player1Button(0);
  m->mapBattle = 34;
  m->SetMap(34, 0);
  EXPECT_TRUE(m->buyMapButton->activeSelf());
  m->buyMap();
  EXPECT_EQ(gm->coins, 170);
  EXPECT_FALSE(m->buyMapButton->activeSelf());
  EXPECT_EQ(m->CoinAff[0]->text, "170");
  m->buyMap();  // bought already
  EXPECT_EQ(gm->coins, 170);
  EXPECT_EQ(m->unlocks->unlockedMap, (std::vector<int>{34}));
  // Survival: owned arenas are not offered nor charged; an unowned one is.
  Seconds(0.6f);
  m->homeButton();
  engine->ApplyPendingLoad();
  Seconds(0.8f);
  m = eng::FindObjectOfType<MenuManager>(true);
  OnlyWrongSound();
  m->SurvivalButton(0);
  m->SetMap(m->mapBattle, 0);
  EXPECT_FALSE(m->buyMapButton->activeSelf()) << "-1 is owned";
  m->buyMap();
  EXPECT_EQ(gm->coins, 170);
  m->mapSurvival = -3;
  m->SetMap(m->mapBattle, 0);
  EXPECT_TRUE(m->buyMapButton->activeSelf());
  m->buyMap();
  EXPECT_EQ(gm->coins, 20);
  EXPECT_TRUE(m->unlocks->OwnsSurvival(-3));
  m->mapBattle = 38;
  gm->Survival = false;
  m->buyMap();
  EXPECT_EQ(gm->coins, 20);
  EXPECT_TRUE(Refused()) << "too few coins";
  Restart();
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kCoins, 0), 20);
}

TEST_F(MenuSceneTest, MenuWorldTapsWaitForActivateAndTheTransition) {
  RegisterMenuScene();
  engine->LoadScene(kMenuSceneNumber);
  engine->ApplyPendingLoad();
  Seconds(0.2f);  // the state is read, taps are not taken yet
  m = eng::FindObjectOfType<MenuManager>(true);
  gm = GameManager::instance.get();
  m->Player1Button(0);
  ASSERT_TRUE(m->LeftUserButton->activeSelf());
  eng::Camera* cam = eng::Camera::main();
  const eng::Vec3 p = cam->WorldToScreenPoint(m->LeftUserButton->transform()->position());
  eng::ScriptedInput in;
  auto tap = [&] {
    in.Tap(1, {p.x, p.y});
    engine->Frame(0.02f);
    engine->Frame(0.02f);
  };
  struct Case {
    float wait;  // s before the tap
    bool taken;
  };
  // Within the page's transition nothing; after it one tap toggles, and the next one, at once
  // after it, is not taken.
  const Case cases[] = {{0.f, false}, {0.3f, false}, {0.3f, true}, {0.f, false}, {0.3f, true}};
  bool want = false;
  for (const Case& c : cases) {
    Seconds(c.wait);
    tap();
    if (c.taken) want = !want;
    EXPECT_EQ(m->LeftUser, want) << c.wait;
  }
  EXPECT_TRUE(m->LeftUserAffichage[1]->activeSelf() == m->LeftUser);
  // A tap on no object of the menu does nothing.
  Seconds(0.3f);
  in.Tap(1, {2, 2});
  engine->Frame(0.02f);
  EXPECT_TRUE(m->act);
}

TEST_F(MenuSceneTest, MenuAsksEuropeanPlayersForConsentFirst) {
  eng::Platform::SetLanguage(eng::SystemLanguage::French);
  Open();
  ASSERT_TRUE(m->gdprAff->activeSelf());
  auto* adsCtl = eng::FindObjectOfType<AdManager>(true);
  ASSERT_NE(adsCtl, nullptr);
  EXPECT_FALSE(adsCtl->InitMobilAd) << "no advertising before the answer";
  m->GdprRefuse();
  EXPECT_FALSE(m->gdprAff->activeSelf());
  EXPECT_TRUE(adsCtl->InitMobilAd);
  // The next run asks no more; the controller outlives the menu's reloads.
  Restart();
  eng::Platform::SetLanguage(eng::SystemLanguage::French);
  Open();
  EXPECT_FALSE(m->gdprAff->activeSelf());
  m->Player1Button(0);
  Seconds(0.6f);
  m->homeButton();
  Seconds(0.8f);
  EXPECT_EQ(eng::FindObjectsOfType<AdManager>(true).size(), 1u);
}
