// The seven stored arrays of what the player owns, on real files: first-run defaults, growth
// when a new version adds entries, and arrays the game cannot read.
#include <nlohmann/json.hpp>

#include "match/common/StoredNumbers.h"
#include "match/state/StoreKeys.h"
#include "menu_fixture.h"
#include "menus/Palette.h"
#include "menus/Unlockables.h"

using namespace game;

namespace {

Unlockables* MakeUnlocks(eng::Engine& e) {
  return e.scene().CreateGameObject("Unlockables")->AddComponent<Unlockables>();
}

size_t Count(const std::vector<bool>& v) { return static_cast<size_t>(std::count(v.begin(), v.end(), true)); }

}  // namespace

TEST_F(MenuStoreTest, MenuUnlockablesFirstRunDefaults) {
  Unlockables* u = MakeUnlocks(*engine);
  u->CalcStart();
  // Weapons 1..unlockedWeapon+1 and accessories 1..unlockedSkin+1 owned.
  ASSERT_EQ(u->weapon.size(), 45u);
  for (size_t i = 0; i < 45; ++i) EXPECT_EQ(u->weapon[i], static_cast<int>(i) <= u->unlockedWeapon) << i;
  for (size_t i = 0; i < 45; ++i) EXPECT_EQ(u->skin[i], static_cast<int>(i) <= u->unlockedSkin) << i;
  EXPECT_EQ(Count(u->miniGame), 0u);
  EXPECT_EQ(u->SurvivalMap, (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(u->OwnsSurvival(-1) && u->OwnsSurvival(-2) && !u->OwnsSurvival(-3));
  EXPECT_EQ(Count(u->randWeap), 45u);
  EXPECT_EQ(Count(u->Maps), 41u);
  EXPECT_TRUE(u->unlockedMap.empty());
  // The random-weapon pool is stored at once, the others only when they change.
  Restart();
  EXPECT_EQ(eng::SaveFile::FindBoolArray(Keys::kWeapRandom), std::vector<bool>(45, true));
  EXPECT_FALSE(eng::SaveFile::Exists(Keys::kWeaponLocks));
}

TEST_F(MenuStoreTest, MenuUnlockablesGrowKeepingStoredFlags) {
  // An older version stored shorter arrays; one longer array stays as it is.
  WriteSave(R"({"weaponLocks":[true,false,true],"weapRandom":[false,true],"miniGameLocks":[true],
               "survivalMapLocks":[false],"mapRand":[false,true,false],"skinLocks":[true,true,false,true,true,
               true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,
               true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,
               true,true,true,true]})");
  Unlockables* u = MakeUnlocks(*engine);
  u->CalcStart();
  ASSERT_EQ(u->weapon.size(), 45u);
  EXPECT_TRUE(u->weapon[0] && !u->weapon[1] && u->weapon[2]);
  EXPECT_FALSE(u->weapon[3]) << "a new weapon is not owned, though within unlockedWeapon";
  EXPECT_EQ(u->randWeap[0], false);
  EXPECT_EQ(Count(u->randWeap), 44u) << "new weapons join the random pool";
  EXPECT_EQ(u->miniGame, (std::vector<bool>{true, false}));
  EXPECT_EQ(u->SurvivalMap, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(u->Maps.size(), 41u);
  EXPECT_EQ(Count(u->Maps), 1u);
  EXPECT_EQ(u->skin.size(), 47u);
  // The grown random-weapon pool is stored back whole at once.
  Restart();
  EXPECT_EQ(eng::SaveFile::FindBoolArray(Keys::kWeapRandom)->size(), 45u);
  EXPECT_EQ(eng::SaveFile::FindBoolArray(Keys::kWeaponLocks)->size(), 3u);
}

TEST_F(MenuStoreTest, MenuUnlockablesPurchasesReachTheFile) {
  Unlockables* u = MakeUnlocks(*engine);
  u->CalcStart();
  u->addUnlockedMap(30);
  u->addUnlockedMap(38);
  u->addUnlockedSurvival(2);
  u->addUnlockedSurvival(7);  // no such arena: logged, nothing stored
  u->unlockMiniGame(0);
  u->Maps[3] = false;
  u->SaveMap();
  EXPECT_TRUE(Logged("no survival arena flag 7"));
  Restart();
  u = MakeUnlocks(*engine);
  u->CalcStart();
  EXPECT_EQ(u->unlockedMap, (std::vector<int>{30, 38}));
  EXPECT_FALSE(u->IsMapLocked(30));
  EXPECT_TRUE(u->IsMapLocked(34));
  EXPECT_FALSE(u->IsMapLocked(5)) << "an arena outside lockedMap is playable";
  EXPECT_TRUE(u->OwnsSurvival(-3));
  EXPECT_FALSE(u->OwnsSurvival(-4)) << "an unknown survival arena is not owned";
  EXPECT_FALSE(u->OwnsSurvival(0));
  EXPECT_TRUE(u->miniGame[0]);
  EXPECT_FALSE(u->InRandomPool(3));
}

TEST_F(MenuStoreTest, MenuUnlockablesWrongTypedArraysAreKeptAside) {
  // Each key holds something that is not its array.
  WriteSave(R"({"weaponLocks":"lots","weapRandom":[1,2,3],"skinLocks":{"a":1},"unlockedMap":[true],
               "mapRand":5,"miniGameLocks":null,"survivalMapLocks":[0.5]})");
  Unlockables* u = MakeUnlocks(*engine);
  u->CalcStart();
  // Defaults in memory.
  EXPECT_EQ(Count(u->randWeap), 45u);
  EXPECT_TRUE(u->weapon[0]);
  EXPECT_TRUE(u->unlockedMap.empty());
  EXPECT_EQ(u->SurvivalMap, (std::vector<bool>{true, true, false}));
  // The game's own writes (the pool at load, the start of a match) leave them as they are.
  u->SaveWeapon(StoreWrite::kAutomatic);
  u->SaveSkin(StoreWrite::kAutomatic);
  Restart();
  nlohmann::json j = nlohmann::json::parse(ReadSave());
  EXPECT_EQ(j["weaponLocks"], "lots");
  EXPECT_EQ(j["weapRandom"], nlohmann::json({1, 2, 3}));
  EXPECT_EQ(j["skinLocks"], nlohmann::json({{"a", 1}}));
  for (const char* k : {"weaponLocks", "weapRandom", "skinLocks", "unlockedMap", "mapRand", "miniGameLocks",
                        "survivalMapLocks"})
    EXPECT_TRUE(j.contains(std::string(k) + ".unreadable")) << k;
  // A change the player makes is stored; the unreadable value stays aside.
  u = MakeUnlocks(*engine);
  u->CalcStart();
  u->addUnlockedMap(34);
  u->SaveWeapon();
  Restart();
  j = nlohmann::json::parse(ReadSave());
  EXPECT_EQ(j["unlockedMap"], nlohmann::json({34}));
  EXPECT_TRUE(j["weaponLocks"].is_array());
  EXPECT_EQ(j["weaponLocks.unreadable"], "lots");
  EXPECT_EQ(j["unlockedMap.unreadable"], nlohmann::json({true}));
  EXPECT_TRUE(j.contains("weaponLocks.unreadable2")) << "a second bad read keeps a copy of its own";
}

TEST(MenuArenaPool, OneMappingOfArenasToFlags) {
  struct Case {
    int arena, flag;
  };
  // Arena 21 is the random slot; 22..41 sit one flag lower; 41 flags in all.
  const Case cases[] = {{0, 0}, {20, 20}, {21, -1}, {22, 21}, {40, 39}, {41, 40}, {42, -1}, {-1, -1}, {-3, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ArenaNumber::PoolFlagOf(c.arena), c.flag) << c.arena;
    if (c.flag >= 0) {
      EXPECT_EQ(ArenaNumber::ArenaOfPoolFlag(c.flag), c.arena);
    }
  }
  EXPECT_EQ(ArenaNumber::ArenaOfPoolFlag(41), -1);
  EXPECT_EQ(ArenaNumber::ArenaOfPoolFlag(-1), -1);
}

TEST(MenuPalette, CodesIronAndPreview) {
  struct Case {
    char code;
    Color want;
  };
  const Case cases[] = {{'0', Color(0.4528f, 0.1728f, 0)}, {'a', Color(0, 0.5f, 1)}, {'A', Color(0, 0, 1)},
                        {'D', Color(1, 0.6557f, 0.45754f)}, {'f', Color(0.368f, 0.368f, 0.368f)},
                        {'F', Color(0, 0, 0)}};
  for (const Case& c : cases) EXPECT_EQ(Palette::Find(c.code), c.want) << c.code;
  for (char bad : {'g', 'G', '-', ' ', '\0'}) {
    EXPECT_FALSE(Palette::Find(bad).has_value()) << int(bad);
    EXPECT_EQ(Palette::PreviewColor(bad), Color::white());
  }
  const Case iron[] = {{'2', Color(0.5f, 0, 0)}, {'F', Color(0.3f, 0.3f, 0.3f)}, {'e', Color(2, 2, 2)}};
  for (const Case& c : iron) {
    const Color src = *Palette::Find(c.code);
    EXPECT_EQ(Palette::Iron(src), c.want) << c.code;
    EXPECT_EQ(Palette::Iron(src), Palette::Iron(src)) << "the same steps again give the same colour";
  }
}
