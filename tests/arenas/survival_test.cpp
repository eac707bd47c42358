// Survival: the generated map, the run's end and continue, the opponents' lives, the spawners,
// the jump pads and the music switches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/HeadlessMatch.h"
#include "arenas/survival/Createrrain.h"
#include "arenas/survival/PropulseurPosition.h"
#include "arenas/survival/SurvivalMusic.h"
#include "arenas/survival/SurvivalPrefabs.h"
#include "arenas/survival/SurvivorMapGeneration.h"
#include "arenas/survival/UnitLife.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/health/barre.h"
#include "match/state/GameManager.h"
#include "match/state/StoreKeys.h"
#include "menus/AdManager.h"

using namespace game;

namespace {

HeadlessOptions Survival(uint64_t seed = 1, int map = -1) {
  HeadlessOptions o;
  o.mode = GameMode::kSurvival;
  o.types = std::array<int, 4>{2, -1, -1, -1};
  o.survivalMap = map;
  o.seed = seed;
  o.maxSteps = 15000;
  return o;
}

// A run past its start (the survival flags are set at 0.5 s).
struct SurvivalRun {
  HeadlessMatch m;
  SurvivorMapGeneration* run = nullptr;
  explicit SurvivalRun(uint64_t seed = 1, int map = -1) : m(Survival(seed, map)) {
    eng::Prefs::ResetForTests();
    for (int i = 0; i < 40; ++i) m.Step();
    run = FindObjectOfType<SurvivorMapGeneration>(true);
  }
  CharHP* person() const { return FindObjectOfType<GameManager>(true) ? PersonHp() : nullptr; }
  static CharHP* PersonHp() {
    for (CharHP* h : FindObjectsOfType<CharHP>(true))
      if (!h->bot) return h;
    return nullptr;
  }
  UnitLife* Opponent() const {
    for (UnitLife* u : FindObjectsOfType<UnitLife>(true)) return u;
    return nullptr;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) m.engine().StepOnce();
  }
  Vec2 ScreenOf(GameObject* g) const {
    Vec3 p = Camera::main()->WorldToScreenPoint(g->transform()->position());
    return {p.x, p.y};
  }
};

std::vector<SurvivalPlacement> Stairs(const std::vector<SurvivalPlacement>& all) {
  std::vector<SurvivalPlacement> out;
  for (const auto& p : all)
    if (p.kind == SurvivalPiece::Ascending || p.kind == SurvivalPiece::Flat || p.kind == SurvivalPiece::Descending)
      out.push_back(p);
  return out;
}

}  // namespace

TEST(SurvivalMap, BandRowsAndPadsFollowTheirRules) {
  int flats = 0, flatPads = 0, platforms = 0, platformPads = 0;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    Random rng;
    rng.InitState(seed);
    SurvivalGenerator g;
    std::vector<SurvivalPlacement> all = g.Generate(rng);
    std::vector<SurvivalPlacement> band = Stairs(all);
    ASSERT_FALSE(band.empty());
    // The band ends on an ascending piece, past the end.
    EXPECT_EQ(band.back().kind, SurvivalPiece::Ascending);
    EXPECT_EQ(band.front().kind, SurvivalPiece::Ascending);
    EXPECT_FLOAT_EQ(band.front().at.x, 17.66f);
    // Rows start in range; nothing of a row at 240 or beyond.
    Random again;
    again.InitState(seed);
    SurvivalGenerator r;
    r.Reset(again);
    EXPECT_GE(r.separationEntreElement1, -10.f);
    EXPECT_LE(r.separationEntreElement1, 17.66f);
    EXPECT_GE(r.separationEntreElement2, -15.f);
    EXPECT_LE(r.separationEntreElement2, 26.49f + 1e-4f);
    const SurvivalPlacement* lastPiece = nullptr;
    for (size_t i = 0; i < all.size(); ++i) {
      const SurvivalPlacement& p = all[i];
      EXPECT_FLOAT_EQ(p.at.z, 6.1f);
      if (p.kind == SurvivalPiece::Platform) {
        ++platforms;
        EXPECT_LT(p.at.x, 240.f);
        EXPECT_TRUE(p.at.y == 15.f || p.at.y == 30.f);
      }
      if (p.kind == SurvivalPiece::Flat) ++flats;
      if (p.kind == SurvivalPiece::Pad) {
        ASSERT_NE(lastPiece, nullptr);
        // A pad follows its flat piece or platform, within 10 units of it and at its height.
        EXPECT_TRUE(lastPiece->kind == SurvivalPiece::Flat || lastPiece->kind == SurvivalPiece::Platform);
        EXPECT_LE(std::fabs(p.at.x - lastPiece->at.x), 10.f);
        EXPECT_FLOAT_EQ(p.at.y, lastPiece->at.y);
        EXPECT_TRUE(p.quarterTurn);
        (lastPiece->kind == SurvivalPiece::Flat ? flatPads : platformPads) += 1;
      } else {
        lastPiece = &p;
      }
    }
    // Kinds cycle ascending, flat, descending.
    for (size_t i = 1; i < band.size(); ++i) {
      const SurvivalPiece before = band[i - 1].kind, now = band[i].kind;
      EXPECT_EQ(now, before == SurvivalPiece::Ascending ? SurvivalPiece::Flat
                     : before == SurvivalPiece::Flat    ? SurvivalPiece::Descending
                                                        : SurvivalPiece::Ascending);
    }
  }
  // About five flat pieces in six and two platforms in three have a pad.
  EXPECT_NEAR(static_cast<double>(flatPads) / flats, 5.0 / 6, 0.04);
  EXPECT_NEAR(static_cast<double>(platformPads) / platforms, 2.0 / 3, 0.04);
}

TEST(SurvivalRunEnd, BestScoreContinueOnceAndTheRestartOnly) {
  SurvivalRun s;
  ASSERT_NE(s.run, nullptr);
  // A stored best that is not a number counts as 0.
  eng::Prefs::SetFloat(Keys::kBestSurvivalTime, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(SurvivorMapGeneration::StoredBest(), 0.f);
  // A tie keeps the stored best.
  eng::Prefs::SetFloat(Keys::kBestSurvivalTime, 5.f);
  s.run->TimeRecord = 5;
  s.run->endGame();
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat(Keys::kBestSurvivalTime, 0), 5.f);
  GameObject* cont = Find(kContinueButtonName);
  GameObject* restart = Find(kRestartButtonName);
  ASSERT_NE(cont, nullptr);
  ASSERT_NE(restart, nullptr);
  EXPECT_TRUE(cont->activeSelf());
  EXPECT_TRUE(restart->activeSelf());
  EXPECT_EQ(s.run->bestScoreText, "5");
  for (Createrrain* c : FindObjectsOfType<Createrrain>()) EXPECT_FALSE(c->active);
  cont->SetActive(false);
  restart->SetActive(false);
  // A higher score is stored, as a float; the continue was used up at the first end.
  s.run->TimeRecord = 9;
  s.run->endGame();
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat(Keys::kBestSurvivalTime, 0), 9.f);
  EXPECT_FALSE(cont->activeSelf());
  EXPECT_TRUE(restart->activeSelf());
}

TEST(SurvivalRunEnd, ScriptedAdContinueRevivesWithAFullBar) {
  auto scripted = std::make_unique<eng::ScriptedAdService>();
  eng::ScriptedAdService* ads = scripted.get();
  eng::Ads::SetService(std::move(scripted));
  {
    SurvivalRun s;
    AdManager* manager = GameManager::instance->gameObject()->AddComponent<AdManager>();
    manager->InitAd();
    s.Steps(2);
    ads->FinishLoad(eng::AdKind::Rewarded, true);
    s.Steps(2);
    CharHP* hp = SurvivalRun::PersonHp();
    ASSERT_NE(hp, nullptr);
    ASSERT_TRUE(hp->Survival);
    hp->ApplyDamage(20);
    EXPECT_TRUE(hp->death);
    EXPECT_TRUE(s.run->ended);
    GameObject* cont = Find(kContinueButtonName);
    ASSERT_TRUE(cont && cont->activeSelf());
    s.Steps(1);
    // A tap beside the buttons does nothing; on the continue it plays the video.
    s.run->HandleSurvivalTap({5, 5});
    s.Steps(3);
    EXPECT_TRUE(hp->death);
    // Ground lying under the button does not hide it from the tap.
    GameObject* under = s.m.engine().scene().CreateGameObject("UnderTheButton");
    under->tag = Tags::kGround;
    under->SetLayer(Layers::kGround);
    under->transform()->SetPosition(cont->transform()->position());
    under->AddComponent<BoxCollider2D>()->SetSize({20, 20});
    s.Steps(1);
    // A mouse click on the button, as the window delivers it.
    eng::ScriptedInput input;
    input.MouseDown(s.ScreenOf(cont));
    s.Steps(1);
    input.MouseUp(s.ScreenOf(cont));
    s.Steps(3);
    EXPECT_FALSE(hp->death);
    EXPECT_FLOAT_EQ(hp->Hp, 1.f);
    ASSERT_NE(hp->barreHp, nullptr);
    EXPECT_NEAR(hp->barreHp->transform()->localScale().x, 1.f, 1e-4f);
    EXPECT_FALSE(cont->activeSelf());
    EXPECT_FALSE(s.run->replayButton->activeSelf());
    for (Createrrain* c : FindObjectsOfType<Createrrain>()) EXPECT_TRUE(c->active);
    // The next death offers the restart only.
    hp->ApplyDamage(20);
    EXPECT_TRUE(hp->death);
    EXPECT_FALSE(cont->activeSelf());
    EXPECT_TRUE(s.run->replayButton->activeSelf());
  }
  eng::Ads::SetService(nullptr);
}

TEST(SurvivalRunEnd, ADeathBeforeTheRunTakesOverStillEndsIt) {
  HeadlessMatch m(Survival(3));
  eng::Prefs::ResetForTests();
  for (int i = 0; i < 12; ++i) m.Step();
  CharHP* hp = SurvivalRun::PersonHp();
  ASSERT_NE(hp, nullptr);
  ASSERT_FALSE(hp->Survival);
  hp->ApplyDamage(20);  // the ordinary death: no end screen yet
  SurvivorMapGeneration* run = FindObjectOfType<SurvivorMapGeneration>(true);
  EXPECT_FALSE(run->ended);
  for (int i = 0; i < 30; ++i) m.engine().StepOnce();
  EXPECT_TRUE(run->ended);
  EXPECT_TRUE(run->replayButton->activeSelf());
}

TEST(SurvivalOpponents, ScoreRevivalAndGrowth) {
  SurvivalRun s;
  s.Steps(150);  // the first opponent has come in at 2 s
  UnitLife* u = nullptr;
  for (UnitLife* l : FindObjectsOfType<UnitLife>()) u = l;
  ASSERT_NE(u, nullptr);
  ASSERT_EQ(u->Joueur1Data, s.run);
  // Four defeats: 1 + 2 + 2 + 3.
  s.run->TimeRecord = 0;
  for (int i = 0; i < 4; ++i) u->OnDeath();
  EXPECT_EQ(s.run->TimeRecord, 8);
  // Once the end screen shows, a defeat no longer changes the final score.
  s.run->ended = true;
  u->gameObject()->SetActive(true);
  u->OnDeath();
  EXPECT_EQ(s.run->TimeRecord, 8);
  s.run->ended = false;
  // Revivals: 0.5 gives 0.505, 0.998 gives 1.003.
  u->MaxHp = 0.5f;
  u->OnRevive();
  EXPECT_NEAR(u->Life->Hp, 0.505f, 1e-5f);
  u->MaxHp = 0.998f;
  u->OnRevive();
  EXPECT_NEAR(u->Life->Hp, 1.003f, 1e-5f);
  EXPECT_FALSE(u->gameObject()->activeSelf());
  // Growth follows odd-numbered defeats up to the 97th.
  Rigidbody2D* part = u->AiDir->corpsR;
  auto scaleAfterDefeat = [&](int defeats) {
    u->NumDeath = defeats + 1;
    const Vec3 before = part->transform()->localScale();
    u->OnRevive();
    return part->transform()->localScale() != before;
  };
  EXPECT_TRUE(scaleAfterDefeat(1));
  EXPECT_FALSE(scaleAfterDefeat(2));
  EXPECT_TRUE(scaleAfterDefeat(97));
  EXPECT_FALSE(scaleAfterDefeat(98));
  EXPECT_FALSE(scaleAfterDefeat(99));
  // A defeated opponent touches nothing; a revived one is back on team 1's layers.
  u->gameObject()->SetActive(true);
  u->OnDeath();
  EXPECT_EQ(part->gameObject()->layer(), Layers::kNothing);
  u->OnRevive();
  EXPECT_EQ(part->gameObject()->layer(), Layers::kBody[1]);
}

TEST(SurvivalSpawners, NothingWhileStoppedOneAfterAContinue) {
  SurvivalRun s;
  Createrrain* c = FindObjectsOfType<Createrrain>().front();
  for (const auto& g : c->pool) g->SetActive(false);
  c->active = false;
  c->CreaBlocs();
  for (const auto& g : c->pool) EXPECT_FALSE(g->activeSelf());
  RewardLink::survivalReward();
  EXPECT_TRUE(c->active);
  c->CreaBlocs();
  int on = 0;
  for (const auto& g : c->pool) on += g->activeSelf() ? 1 : 0;
  EXPECT_EQ(on, 1);
  const Vec3 at = c->pool.front()->transform()->position();
  EXPECT_GE(at.x, c->MinPosition);
  EXPECT_LE(at.x, c->MaxPosition);
  // A full pool skips the attempt.
  for (const auto& g : c->pool) g->SetActive(true);
  c->CreaBlocs();
  EXPECT_EQ(c->pool.size(), static_cast<size_t>(c->pooledAmount));
}

TEST(SurvivalPads, ClimbOutOfGroundThenStay) {
  SurvivalRun s;
  // A pad in open air never moves; one sunk in a block climbs out, and none moves after 200 steps.
  GameObject* air = Instantiate(kJumpPadPrefab, Vec3{-20, 40, 6.1f}, 90);
  GameObject* block = s.m.engine().scene().CreateGameObject("Sink");
  block->tag = Tags::kGround;
  block->SetLayer(Layers::kGround);
  block->transform()->SetPosition(Vec3{-30, 50, 0});
  block->AddComponent<BoxCollider2D>()->SetSize({4, 4});
  GameObject* sunk = Instantiate(kJumpPadPrefab, Vec3{-30, 50, 6.1f}, 90);
  s.Steps(60);
  EXPECT_FLOAT_EQ(air->transform()->position().y, 40.f);
  EXPECT_GT(sunk->transform()->position().y, 52.f);
  const float out = sunk->transform()->position().y;
  s.Steps(200);
  EXPECT_FLOAT_EQ(sunk->transform()->position().y, out);
  // Past its 200 steps a pad stays even inside the ground.
  sunk->transform()->SetPosition(Vec3{-30, 50, 6.1f});
  s.Steps(20);
  EXPECT_FLOAT_EQ(sunk->transform()->position().y, 50.f);
  EXPECT_EQ(sunk->GetComponent<PropulseurPosition>()->time, -4);
}

TEST(SurvivalMusicSwitches, VolumesOnChoosingSurvival) {
  eng::Engine engine;
  auto& scene = engine.scene();
  GameManager* gm = scene.CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
  gm->VolumeMusic = 0.3f;
  auto* main = scene.CreateGameObject(kMainMusicObject)->AddComponent<AudioSource>();
  main->volume = 0.7f;
  auto* second = scene.CreateGameObject(kSecondMusicObject)->AddComponent<AudioSource>();
  second->volume = 0.5f;
  GameObject* three = scene.CreateGameObject("Survival3");
  three->AddComponent<AudioSource>();
  auto* s3 = three->AddComponent<Survival3Music>();
  GameObject* lobby = scene.CreateGameObject("Lobby");
  lobby->AddComponent<AudioSource>();
  auto* sl = lobby->AddComponent<SurvivalLobbyMusic>();
  engine.StepOnce();
  // At creation the second music is silenced and the own source takes the stored volume.
  EXPECT_TRUE(second->mute);
  EXPECT_EQ(second->volume, 0.f);
  EXPECT_FLOAT_EQ(s3->survival3Music->volume, 0.3f);
  s3->SurvivalClicked();
  EXPECT_FLOAT_EQ(s3->survival3Music->volume, 0.7f);
  EXPECT_TRUE(main->mute);
  EXPECT_EQ(main->volume, 0.f);
  EXPECT_TRUE(second->mute);
  main->volume = 0.4f;
  sl->SurvivalClicked();
  EXPECT_FLOAT_EQ(sl->survivalLobby->volume, 0.4f);
  EXPECT_TRUE(main->mute);
}

TEST(SurvivalHeadless, SameSeedSameMapAndScore) {
  for (int map : {-1, -2, -3}) {
    HeadlessOptions o = Survival(4, map);
    o.maxSteps = 1200;
    eng::Prefs::ResetForTests();
    MatchResult a = RunHeadlessMatch(o);
    eng::Prefs::ResetForTests();
    MatchResult b = RunHeadlessMatch(o);
    EXPECT_EQ(ToJson(a), ToJson(b));
    ASSERT_TRUE(a.survivalScore.has_value());
    EXPECT_EQ(a.map, map);
    EXPECT_NE(ToJson(a).find("\"survival\":{\"score\""), std::string::npos);
  }
}
