// The numbered arenas: each number builds its own template, its spawn points are free, the
// fighters land on ground, a hazard kills, and no fighter thrown off an edge stays out alive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/HeadlessMatch.h"
#include "arenas/NumberedArenas.h"
#include "arenas/movers/Movers.h"
#include "arenas/parallax/Parallax.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/effects/endgame.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/ArenaTable.h"
#include "match/health/CharHP.h"
#include "scenes/MatchScene.h"

using namespace game;

namespace {

std::vector<int> Numbers() {
  std::vector<int> n;
  for (int k = 0; k <= 41; ++k)
    if (k != 21) n.push_back(k);
  return n;
}

HeadlessOptions Standing(int map) {
  HeadlessOptions o;
  o.map = map;
  o.types = std::array<int, 4>{0, 0, 0, 0};  // nobody moves: only the arena acts on them
  o.maxSteps = 100000;
  return o;
}

constexpr uint32_t kTerrain = (1u << Layers::kGround) | (1u << Layers::kLava);

float Lowest(PlayerDirection* pd) {
  float y = 1e9f;
  for (Rigidbody2D* rb : pd->gameObject()->GetComponentsInChildren<Rigidbody2D>()) y = std::min(y, rb->position().y);
  return y;
}

}  // namespace

TEST(NumberedArenas, EveryNumberBuildsItsOwnTemplate) {
  EXPECT_EQ(NumberedArenaCount(), 41);
  std::set<std::string> names;
  for (int k : Numbers()) {
    SCOPED_TRACE(k);
    const ArenaRow* row = FindArenaRow(k);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(PrefabExists(row->templ));
    EXPECT_EQ(ArenaPrefabFor(*row), std::string(row->templ));
    names.insert(row->templ);
  }
  EXPECT_EQ(names.size(), 41u);  // Map1 ... Map41, each once
}

// Spawn points free, everyone on ground within 150 steps, and a visible killing hazard
// (the deadly floor under the arena aside) everywhere but 22 and 39.
TEST(NumberedArenas, SpawnsFreeGroundReachedAndAHazard) {
  for (int k : Numbers()) {
    SCOPED_TRACE(k);
    HeadlessMatch m(Standing(k));
    m.Step();
    MatchSceneRefs* refs = MatchSceneRefs::Find();
    ASSERT_NE(refs, nullptr);
    const ArenaRow* row = FindArenaRow(k);
    EXPECT_NE(eng::Find(row->templ), nullptr);
    // No part of a fighter at its spawn point sits in terrain or lava.
    for (size_t i = 0; i < 4; ++i)
      for (Rigidbody2D* rb : refs->playDir[i]->gameObject()->GetComponentsInChildren<Rigidbody2D>())
        EXPECT_EQ(Physics2D::OverlapCircle(rb->position(), 0.3f, kTerrain), nullptr)
            << "place " << i << " " << rb->gameObject()->name << " at " << rb->position().y;
    std::array<bool, 4> landed{};
    for (int step = 0; step < 150; ++step) {
      m.Step();
      for (size_t i = 0; i < 4; ++i) {
        Vec2 low{refs->playDir[i]->transform()->position().x, Lowest(refs->playDir[i].get())};
        RaycastHit2D hit = Physics2D::Raycast(low, {0, -1}, 0.6f, 1u << Layers::kGround);
        if (hit.collider) landed[i] = true;
      }
    }
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_TRUE(landed[i]) << "place " << i;
      EXPECT_FALSE(refs->health[i]->death) << "place " << i;
    }
    int hazards = 0;
    for (endgame* e : FindObjectsOfType<endgame>())
      if (e->gameObject()->layer() == Layers::kLava && e->transform()->position().y > -20.f) ++hazards;
    if (k != 22 && k != 39) EXPECT_GT(hazards, 0);
    EXPECT_GE(FindObjectsOfType<DefaultParallax>().size(), 2u);  // hills and trees
    // The moving platform carries its collider along; the swing turns.
    for (PlatformPathFollow* f : FindObjectsOfType<PlatformPathFollow>()) {
      Vec3 p = f->transform()->position();
      EXPECT_NE(p.x, 0.f);
      EXPECT_NE(Physics2D::OverlapPoint({p.x, p.y}, 1u << Layers::kGround), nullptr);
    }
    for (rotationCycle* r : FindObjectsOfType<rotationCycle>()) EXPECT_NE(r->transform()->localEulerZ(), 0.f);
    if (k == 11 || k == 24) EXPECT_FALSE(FindObjectsOfType<PlatformPathFollow>().empty());
    if (k == 22 || k == 39) EXPECT_FALSE(FindObjectsOfType<rotationCycle>().empty());
  }
}

// A fighter dropped on an arena's hazard dies; one thrown over an edge is dead or back in
// play within 600 steps.
TEST(NumberedArenas, HazardsKillAndNoFighterEscapes) {
  for (int k : Numbers()) {
    SCOPED_TRACE(k);
    HeadlessOptions o = Standing(k);
    o.healthBars = false;  // a hazard kills at once
    HeadlessMatch m(o);
    for (int i = 0; i < 80; ++i) m.Step();
    MatchSceneRefs* refs = MatchSceneRefs::Find();
    ASSERT_NE(refs, nullptr);
    // Place 0 onto the first visible hazard.
    endgame* target = nullptr;
    for (endgame* e : FindObjectsOfType<endgame>())
      if (e->gameObject()->layer() == Layers::kLava && e->transform()->position().y > -20.f) {
        target = e;
        break;
      }
    if (target) {
      Vec3 t = target->transform()->position();
      // A sea lies under the island: drop beside the island, not onto it.
      if (auto* box = target->GetComponent<BoxCollider2D>(); box && box->size().x > 30.f) t.x += box->size().x * 0.4f;
      Vec3 from = refs->playDir[0]->transform()->position();
      for (Rigidbody2D* rb : refs->playDir[0]->gameObject()->GetComponentsInChildren<Rigidbody2D>()) {
        Vec2 p = rb->position();
        rb->SetPosition({p.x - from.x + t.x, p.y - from.y + t.y + 1.5f});
        rb->SetVelocity({0, -5});
      }
    }
    // Places 2 and 3 thrown hard up and out over each side.
    for (size_t i : {size_t{2}, size_t{3}})
      for (Rigidbody2D* rb : refs->playDir[i]->gameObject()->GetComponentsInChildren<Rigidbody2D>())
        rb->SetVelocity({i == 2 ? -60.f : 60.f, 45.f});
    for (int step = 0; step < 600 && !m.decided(); ++step) m.Step();
    if (target) EXPECT_TRUE(refs->health[0]->death);
    for (size_t i : {size_t{2}, size_t{3}}) {
      if (refs->health[i]->death) continue;
      // The body, not the fighter's root (which stays at the spawn point).
      Vec2 p = refs->health[i]->corps->position();
      const ArenaRow* row = FindArenaRow(k);
      const float reach = row->farBoundaries ? 110.f : row->hideAllBoundaries ? 43.f : 41.f;
      EXPECT_LT(std::fabs(p.x), reach) << "place " << i;
      EXPECT_GT(p.y, -20.f) << "place " << i;
      EXPECT_LT(p.y, 46.f) << "place " << i;
    }
  }
}

// One fighter thrown off each edge of every numbered arena (the others stand): within 600
// steps it is dead or back in play, between the match boundaries and above the deadly floor.
namespace {

struct EdgeThrow {
  const char* edge;
  Vec2 velocity;  // given to every part of the fighter
  float drop;     // units the fighter is first moved down (under the floor)
};

void PrintTo(const EdgeThrow& e, std::ostream* os) { *os << e.edge; }

class NumberedArenaEdges : public ::testing::TestWithParam<EdgeThrow> {};

}  // namespace

TEST_P(NumberedArenaEdges, AThrownFighterIsDeadOrBackInPlay) {
  const EdgeThrow& e = GetParam();
  for (int k : Numbers()) {
    SCOPED_TRACE(k);
    HeadlessOptions o = Standing(k);
    o.healthBars = false;  // only the arena kills
    HeadlessMatch m(o);
    for (int i = 0; i < 80; ++i) m.Step();
    MatchSceneRefs* refs = MatchSceneRefs::Find();
    ASSERT_NE(refs, nullptr);
    for (Rigidbody2D* rb : refs->playDir[0]->gameObject()->GetComponentsInChildren<Rigidbody2D>()) {
      Vec2 p = rb->position();
      rb->SetPosition({p.x, p.y - e.drop});
      rb->SetVelocity(e.velocity);
    }
    for (int step = 0; step < 600 && !m.decided(); ++step) m.Step();
    if (refs->health[0]->death) continue;
    // Within the boundaries at ±40, arena 41's far ones, or the enclosure at ±43 where the row
    // hides the boundaries.
    const ArenaRow* row = FindArenaRow(k);
    const float reach = row->farBoundaries ? 110.f : row->hideAllBoundaries ? 43.f : 41.f;
    for (Rigidbody2D* rb : refs->playDir[0]->gameObject()->GetComponentsInChildren<Rigidbody2D>()) {
      Vec2 p = rb->position();
      EXPECT_LT(std::fabs(p.x), reach) << rb->gameObject()->name;
      EXPECT_GT(p.y, -20.f) << rb->gameObject()->name;
      EXPECT_LT(p.y, 46.f) << rb->gameObject()->name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, NumberedArenaEdges,
                         ::testing::Values(EdgeThrow{"Left", {-80, 15}, 0}, EdgeThrow{"Right", {80, 15}, 0},
                                           EdgeThrow{"Top", {0, 90}, 0}, EdgeThrow{"TopLeft", {-60, 70}, 0},
                                           EdgeThrow{"TopRight", {60, 70}, 0}, EdgeThrow{"Bottom", {0, -60}, 14}),
                         [](const ::testing::TestParamInfo<EdgeThrow>& i) { return std::string(i.param.edge); });
