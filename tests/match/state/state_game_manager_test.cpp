/*
 * Exercises the game manager's load, save and single-instance rules by building the menu in code,
 * changing stored values and starting again. Stored data lives in the test's folder, in Prefs and
 * SaveFile, and outlasts Restart, while objects and pointers of the old run do not. The manager
 * reads its settings, decides on consent and claims the shared instance while it is being created,
 * so whatever a test wants it to see must be stored or set before MakeMenu.
 */
#include <fstream>
#include <functional>

#include "state_fixture.h"

using namespace game;
namespace K = game::Keys;

TEST_F(StateTest, FirstStartGivesTheDefaults) {
  GameManager* gm = MakeMenu();
  // -1 marks an empty place, so a first start has two places filled.
  EXPECT_EQ(gm->TypePl, (std::array<int, 4>{0, 1, -1, -1}));
  EXPECT_EQ(gm->TeamPl, (std::array<int, 4>{0, 1, 2, 3}));
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(gm->weaponOf(p), 0);
    EXPECT_EQ(gm->accessoryOf(p), 1);
    EXPECT_EQ(gm->outlineOf(p), 1);
    EXPECT_EQ(gm->colorOf(p), GameManager::kDefaultColors[static_cast<size_t>(p)]);
  }
  EXPECT_TRUE(gm->Gravity);
  EXPECT_FALSE(gm->EnergyShield);
  EXPECT_FALSE(gm->Damage);
  EXPECT_FALSE(gm->bulletColWall);
  EXPECT_FLOAT_EQ(gm->VolumeMusic, 0.1f);
  EXPECT_FLOAT_EQ(gm->VolumeSoundEffect, 0.125f);
  EXPECT_FLOAT_EQ(gm->damageMult, 1.f);
  EXPECT_FLOAT_EQ(gm->jumpTime, 30.f);
  EXPECT_FLOAT_EQ(gm->jumpForce, 175.f);
  EXPECT_EQ(gm->Mode, 0);
  EXPECT_EQ(gm->bonusExpMatch, -1);
  EXPECT_EQ(gm->bonusCoinsMatch, -1);
  EXPECT_EQ(gm->nombreParty, 0);
  EXPECT_EQ(gm->b1, 0);
  EXPECT_EQ(GameManager::instance.get(), gm);
}

TEST_F(StateTest, SettingsAndProgressSurviveARestart) {
  GameManager* gm = MakeMenu();
  // The places and numbers set here differ from the defaults, so a setting that was not stored or
  // not read back would show.
  gm->TypePl = {0, 3, 2, -1};
  gm->TeamPl = {1, 1, 0, 3};
  gm->weaponR = 17;
  gm->AccesorieG = 4;
  gm->Outline4 = 2;
  gm->color2 = "5555555555";
  gm->VolumeMusic = 0.7f;
  gm->jumpTime = 42.5f;
  gm->jumpForce = 300.f;
  gm->damageMult = 2.5f;
  gm->Damage = true;
  gm->Gravity = false;
  gm->Mode = 9;
  gm->SaveParam();
  // Progress is written by the parts that change it, at once.
  eng::Prefs::SetInt(K::kCoins, 120);
  eng::Prefs::SetInt(K::kMoaiCoins, 7);
  eng::Prefs::SetInt(K::kExp, 46);
  eng::Prefs::SetInt(K::kMatchesPlayed, 11);
  eng::Prefs::SetInt(K::kTowerStage, 23);
  eng::Prefs::Save();

  // gm points into the old run from here on and must not be used until MakeMenu gives a new one.
  Restart();
  EXPECT_EQ(GameManager::instance.get(), nullptr);  // the old run's instance is gone
  gm = MakeMenu();
  EXPECT_EQ(gm->TypePl, (std::array<int, 4>{0, 3, 2, -1}));
  EXPECT_EQ(gm->TeamPl, (std::array<int, 4>{1, 1, 0, 3}));
  EXPECT_EQ(gm->weaponR, 17);
  EXPECT_EQ(gm->AccesorieG, 4);
  EXPECT_EQ(gm->Outline4, 2);
  EXPECT_EQ(gm->color2, "5555555555");
  EXPECT_FLOAT_EQ(gm->VolumeMusic, 0.7f);
  EXPECT_FLOAT_EQ(gm->jumpTime, 42.5f);
  EXPECT_FLOAT_EQ(gm->jumpForce, 300.f);
  EXPECT_FLOAT_EQ(gm->damageMult, 2.5f);
  EXPECT_TRUE(gm->Damage);
  EXPECT_FALSE(gm->Gravity);
  // Damage on adds 4 and gravity off leaves out the 1; the shield and bullet flags kept their
  // default of off.
  EXPECT_EQ(gm->Param, 4);
  EXPECT_EQ(gm->Mode, 9);
  EXPECT_EQ(gm->coins, 120);
  EXPECT_EQ(gm->moaiCoins, 7);
  EXPECT_EQ(gm->exp, 46);
  EXPECT_EQ(gm->nombreParty, 11);
  EXPECT_EQ(gm->b1, 23);
}

TEST_F(StateTest, SaveParamLeavesProgressAlone) {
  GameManager* gm = MakeMenu();
  // Changed in memory only; if SaveParam wrote these too, a stale copy could replace progress
  // stored elsewhere.
  gm->coins = 999;
  gm->exp = 999;
  gm->SaveParam();
  EXPECT_FALSE(eng::Prefs::HasKey(K::kCoins));
  EXPECT_FALSE(eng::Prefs::HasKey(K::kExp));
  EXPECT_FALSE(eng::Prefs::HasKey(K::kMatchesPlayed));
  EXPECT_FALSE(eng::Prefs::HasKey(K::kTowerStage));
}

TEST_F(StateTest, BadStoredValuesFallBackToTheirDefaults) {
  struct Case {
    const char* what;
    std::function<void()> store;
    std::function<bool(const GameManager&)> isDefault;
  };
  using P = eng::Prefs;
  // A refused value gives way to the default and is not clamped to the nearest limit: a volume of
  // 4 loads as 0.1, not 1, and outline 7 loads as 1. The cases cover values of another type,
  // values out of range, and arrays of the wrong length or content.
  const std::vector<Case> cases = {
      {"Param of another type", [] { P::SetString(K::kParam, "x"); },
       [](const GameManager& g) { return g.Param == 1 && g.Gravity && !g.EnergyShield; }},
      {"damageMult of another type", [] { P::SetString(K::kDamageMult, "big"); },
       [](const GameManager& g) { return g.damageMult == 1.f; }},
      {"negative jumpForce", [] { P::SetFloat(K::kJumpForce, -5.f); },
       [](const GameManager& g) { return g.jumpForce == 175.f; }},
      {"music volume above 1", [] { P::SetFloat(K::kVolumeMusic, 4.f); },
       [](const GameManager& g) { return g.VolumeMusic == 0.1f; }},
      {"sound volume below 0", [] { P::SetFloat(K::kVolumeSoundEffect, -1.f); },
       [](const GameManager& g) { return g.VolumeSoundEffect == 0.125f; }},
      {"outline 7", [] { P::SetInt(K::kOutline[2], 7); }, [](const GameManager& g) { return g.Outline3 == 1; }},
      {"negative weapon", [] { P::SetInt(K::kWeapon[0], -4); }, [](const GameManager& g) { return g.weaponB == 0; }},
      {"colour of another type", [] { P::SetInt(K::kColor[3], 5); },
       [](const GameManager& g) { return g.color4 == GameManager::kDefaultColors[3]; }},
      {"empty colour", [] { P::SetString(K::kColor[0], ""); },
       [](const GameManager& g) { return g.color1 == GameManager::kDefaultColors[0]; }},
      {"unknown mode", [] { P::SetInt(K::kMode, 42); }, [](const GameManager& g) { return g.Mode == 0; }},
      // The modes the command line refuses are refused from storage too.
      {"mode 6", [] { P::SetInt(K::kMode, 6); }, [](const GameManager& g) { return g.Mode == 0; }},
      {"mode 8", [] { P::SetInt(K::kMode, 8); }, [](const GameManager& g) { return g.Mode == 0; }},
      {"the editor's mode, with no editor", [] { P::SetInt(K::kMode, -1); },
       [](const GameManager& g) { return g.Mode == 0; }},
      {"every place empty", [] { eng::SaveFile::SaveIntArray(K::kTypePl, {-1, -1, -1, -1}); },
       [](const GameManager& g) { return g.TypePl == std::array<int, 4>{0, 1, -1, -1}; }},
      {"negative coins", [] { P::SetInt(K::kCoins, -50); }, [](const GameManager& g) { return g.coins == 0; }},
      {"bonus below -1", [] { P::SetInt(K::kBonusCoinsMatch, -9); },
       [](const GameManager& g) { return g.bonusCoinsMatch == -1; }},
      {"matches played of another type", [] { P::SetString(K::kMatchesPlayed, "many"); },
       [](const GameManager& g) { return g.nombreParty == 0; }},
      {"place type 9", [] { eng::SaveFile::SaveIntArray(K::kTypePl, {0, 9, -1, -1}); },
       [](const GameManager& g) { return g.TypePl == std::array<int, 4>{0, 1, -1, -1}; }},
      {"three teams", [] { eng::SaveFile::SaveIntArray(K::kTeamPl, {0, 1, 2}); },
       [](const GameManager& g) { return g.TeamPl == std::array<int, 4>{0, 1, 2, 3}; }},
      {"team 4", [] { eng::SaveFile::SaveIntArray(K::kTeamPl, {0, 1, 2, 4}); },
       [](const GameManager& g) { return g.TeamPl == std::array<int, 4>{0, 1, 2, 3}; }},
      {"types stored as flags", [] { eng::SaveFile::SaveBoolArray(K::kTypePl, {true, false, true, true}); },
       [](const GameManager& g) { return g.TypePl == std::array<int, 4>{0, 1, -1, -1}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.store();
    eng::Prefs::Save();
    Restart();
    GameManager* gm = MakeMenu();
    EXPECT_TRUE(c.isDefault(*gm));
    // Both stores are emptied, since a case may have written to either, and a leftover would reach
    // the next case.
    eng::Prefs::DeleteAll();
    eng::SaveFile::DeleteAll();
    eng::Prefs::Save();
  }
}

TEST_F(StateTest, AnUnreadablePrefsFileGivesDefaultsAndIsKept) {
  MakeMenu()->SaveParam();
  Restart();
  // The unnamed stream closes at the end of this statement, so the broken text is in the file
  // before the menu is built.
  std::ofstream(dir / "prefs.json", std::ios::trunc) << "{ not json";
  GameManager* gm = MakeMenu();
  EXPECT_EQ(gm->Param, 1);
  EXPECT_FLOAT_EQ(gm->jumpForce, 175.f);
  // Counts files whose name begins with prefs, other than prefs.json itself: the unreadable file
  // must survive under another name.
  int kept = 0;
  for (auto& e : std::filesystem::directory_iterator(dir))
    kept += e.path().filename().string().rfind("prefs", 0) == 0 && e.path().filename() != "prefs.json";
  EXPECT_GE(kept, 1);
}

TEST_F(StateTest, ParamPacking) {
  // Param packs four flags: gravity is 1, shield 2, damage 4 and bullets 8. The written field is
  // what saving the loaded flags gives, which differs from stored for values out of range.
  struct Case {
    int stored;
    bool bullets, damage, shield, gravity;
    int written;
  };
  // 13 is 8 + 4 + 1, so only the shield is off. 22 is 16 + 4 + 2, which read bit by bit would give
  // damage and shield alone, but from 15 up all four are set and 15 is written back. A negative
  // value clears them all, although -3 has bits set too.
  const Case cases[] = {
      {0, false, false, false, false, 0},  // gravity off
      {1, false, false, false, true, 1},   // the default
      {2, false, false, true, false, 2},
      {4, false, true, false, false, 4},
      {8, true, false, false, false, 8},
      {13, true, true, false, true, 13},   // no shield
      {15, true, true, true, true, 15},
      {22, true, true, true, true, 15},    // 15 or more sets every flag
      {-3, false, false, false, false, 0},
  };
  GameManager* gm = MakeMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    eng::Prefs::SetInt(K::kParam, c.stored);
    // The same manager reads again, so no flag may be left over from the case before.
    gm->LoadSettings();
    EXPECT_EQ(gm->bulletColWall, c.bullets);
    EXPECT_EQ(gm->Damage, c.damage);
    EXPECT_EQ(gm->EnergyShield, c.shield);
    EXPECT_EQ(gm->Gravity, c.gravity);
    gm->SaveParam();
    // -100 is no expected result, so a missing key fails the check.
    EXPECT_EQ(eng::Prefs::GetInt(K::kParam, -100), c.written);
  }
}

TEST_F(StateTest, ConsentDecisionByLanguage) {
  using L = eng::SystemLanguage;
  struct Case {
    L lang;
    bool european;
  };
  const std::vector<Case> cases = {
      {L::French, true},     {L::Italian, true},   {L::Greek, true},         {L::Dutch, true},
      {L::Danish, true},     {L::Finnish, true},   {L::Bulgarian, true},     {L::Catalan, true},
      {L::Estonian, true},   {L::German, true},    {L::Hungarian, true},     {L::Latvian, true},
      {L::Lithuanian, true}, {L::Polish, true},    {L::Portuguese, true},    {L::Romanian, true},
      {L::Slovak, true},     {L::Slovenian, true}, {L::Spanish, true},       {L::Swedish, true},
      {L::SerboCroatian, true}, {L::Czech, true},  {L::English, false},      {L::Japanese, false},
      {L::Norwegian, false}, {L::Unknown, false},
  };
  // Each language runs in both states: unanswered German shows the panel and holds the ads back,
  // while answered German, or English in either state, starts them with no panel.
  for (bool answered : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(eng::Platform::LanguageName(c.lang)) + (answered ? " answered" : " not answered"));
      // Clears the answer left by the last round before the new run reads it; an absent key means
      // not answered.
      eng::Prefs::DeleteAll();
      if (answered) eng::Prefs::SetInt(K::kConsentAnswered, 1);
      eng::Prefs::Save();
      Restart();
      eng::Platform::SetLanguage(c.lang);
      GameManager* gm = MakeMenu();
      const bool asks = c.european && !answered;
      EXPECT_EQ(gm->IsEuropean, c.european);
      EXPECT_EQ(panel->activeSelf(), asks);
      EXPECT_EQ(adManager->InitMobilAd, !asks);
      EXPECT_FALSE(gm->ActiveAd);  // one-shot: used up when the service starts
    }
  }
}

TEST_F(StateTest, ConsentAnswerStartsAdvertisingOnce) {
  eng::Platform::SetLanguage(eng::SystemLanguage::German);
  GameManager* gm = MakeMenu();
  ASSERT_TRUE(panel->activeSelf());
  ASSERT_FALSE(adManager->InitMobilAd);
  // A refusal is an answer as well: the ads still start, the answered key becomes 1 and the given
  // key 0.
  menu->GdprRefuse();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(adManager->InitMobilAd);
  EXPECT_EQ(eng::Prefs::GetInt(K::kConsentAnswered, 0), 1);
  // The fallback of -1 tells a stored refusal, 0, from a key that was not written.
  EXPECT_EQ(eng::Prefs::GetInt(K::kConsentGiven, -1), 0);
  // Initialised once: a second start does nothing.
  const size_t calls = ads->calls.size();
  // The first start used the flag up, so it is set again; otherwise the call could do nothing for
  // that reason alone.
  gm->ActiveAd = true;
  gm->activateAd();
  EXPECT_EQ(ads->calls.size(), calls);
  // The service was started with the configured key and loads both kinds once initialised.
  engine->StepOnce();
  EXPECT_EQ(ads->lastKey, eng::Ads::ConfiguredKey());
  EXPECT_EQ(ads->PendingLoads(eng::AdKind::Interstitial), 1);
  EXPECT_EQ(ads->PendingLoads(eng::AdKind::Rewarded), 1);
  // Next run: answered, so the service starts at creation.
  Restart();
  eng::Platform::SetLanguage(eng::SystemLanguage::German);
  MakeMenu();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(adManager->InitMobilAd);
}

TEST_F(StateTest, ASecondManagerDestroysItself) {
  GameManager* first = MakeMenu();
  first->VictoryPl = {2, 0, 1, 0};
  first->warnWifi = true;
  first->coins = 55;  // in memory only
  GameManager* second = MakeManager();
  // The copy is marked destroyed at once but its memory lasts until the frame ends, so second may
  // be read here and not after the step below.
  EXPECT_TRUE(second->gameObject()->destroyed());
  EXPECT_EQ(GameManager::instance.get(), first);
  EXPECT_EQ(eng::FindObjectsOfType<GameManager>(true).size(), 1u);
  EXPECT_EQ(first->coins, 55);
  // Both objects were given the same name, so the search must pass over the destroyed copy.
  EXPECT_EQ(eng::Find(GameManager::kObjectName), first->gameObject());
  engine->StepOnce();  // memory of the copy goes at the end of the frame
  EXPECT_EQ(GameManager::instance.get(), first);
}

TEST_F(StateTest, ReloadingTheMenuKeepsTheFirstManager) {
  static int builds = 0;
  eng::Engine::RegisterScene(70, "state_test_menu", [](eng::Scene& s) {
    ++builds;
    s.CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
  });
  engine->LoadScene(70);
  engine->StepOnce();
  GameManager* first = GameManager::instance;
  ASSERT_NE(first, nullptr);
  first->VictoryPl = {3, 1, 0, 0};
  first->rescusit = false;
  for (int i = 0; i < 2; ++i) {
    // The first load went by number, these go by name; both reach the same builder, which makes
    // one more manager each time.
    engine->LoadScene("state_test_menu");
    engine->StepOnce();
  }
  // One load and two reloads: without this count, a reload that built nothing would pass the
  // checks below.
  EXPECT_EQ(builds, 3);
  auto all = eng::FindObjectsOfType<GameManager>(true);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], first);
  EXPECT_EQ(first->VictoryPl, (std::array<int, 4>{3, 1, 0, 0}));
  EXPECT_FALSE(first->rescusit);
}
