/*
 * Checks how fighter sprites get their colours from code strings or team colours, and how head
 * accessories are chosen, placed, flipped and animated. PaintBench paints bare sprites with no
 * fighters present, while Dressed puts an accessory on one real fighter. Both rely on the same
 * order: the manager's fields and the component's lists are filled first, and the first step of
 * the world then does the painting or dressing. Timing checks count steps of 0.02 s and look just
 * before and just after the moment an effect is due. The last test runs the real match scene
 * instead, to cover fighters that have been removed.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "match/fighter/FighterPrefab.h"
#include "match/fighter/PlayerDirection.h"
#include "match/state/GameManager.h"
#include "menus/Accessories.h"
#include "menus/Palette.h"
#include "menus/SetColour.h"
#include "scenes/MatchScene.h"
#include "support/FighterFixture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// Stands for "not painted": sprites start in this colour, so one that still has it after a step
// was left alone.
const Color kDrawn(0.11f, 0.22f, 0.33f, 1);

// Four fighters' worth of sprites on bare objects, painted by a SetColour at the first step.
struct PaintBench {
  FighterWorld world{{.fighters = 0}};
  std::array<std::vector<SpriteRenderer*>, 4> body, art;
  SetColour* paint = nullptr;

  // The count applies to body sprites only; each fighter gets 12 outline sprites regardless. A
  // small count therefore leaves outlines whose body sprite does not exist.
  explicit PaintBench(size_t sprites = FighterSprite::kCount) {
    Scene& s = world.engine().scene();
    paint = s.CreateGameObject("SetColour")->AddComponent<SetColour>();
    for (size_t p = 0; p < 4; ++p) {
      for (size_t i = 0; i < sprites; ++i) body[p].push_back(Sprite(s));
      for (size_t k = 0; k < 12; ++k) art[p].push_back(Sprite(s));
      paint->player[p].assign(body[p].begin(), body[p].end());
      paint->playerArt[p].assign(art[p].begin(), art[p].end());
    }
  }
  // Static, so that tests without a bench can make sprites that start in the same unpainted
  // colour.
  static SpriteRenderer* Sprite(Scene& s) {
    auto* sr = s.CreateGameObject("Part")->AddComponent<SpriteRenderer>();
    sr->color = kDrawn;
    return sr;
  }
  GameManager& gm() { return *world.manager(); }
};

}  // namespace

TEST(ColourPainting, TeamGameDetectionAndScheme) {
  struct Case {
    int mode;
    // A type of -1 marks an empty place, and its team number must not count when looking for
    // places that share a team.
    std::array<int, 4> types, teams;
    bool teamGame, teamColours;
  };
  const Case cases[] = {
      {1, {0, 1, -1, -1}, {0, 1, 2, 3}, false, false},
      {2, {0, 1, -1, -1}, {0, 0, 2, 3}, true, true},    // two playing places share a team
      {3, {0, 1, 1, -1}, {0, 1, 0, 0}, true, true},     // places 0 and 2
      {1, {0, 1, -1, -1}, {0, 1, 0, 1}, false, false},  // only empty places share
      {5, {0, 1, -1, -1}, {0, 0, 2, 3}, true, false},   // survival keeps the strings
      {7, {0, 1, -1, -1}, {1, 1, 2, 3}, true, false},   // mini-games too
      {9, {0, -1, 3, -1}, {0, 1, 0, 3}, true, false},
      {0, {0, 1, -1, -1}, {0, 1, 2, 3}, false, true},   // no battle mode: team colours
      {-1, {0, 1, -1, -1}, {0, 1, 2, 3}, false, true},
  };
  // Each case gets its own bench, since a bench paints at its first step and leftover colours
  // would hide a sprite that was skipped.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    PaintBench b;
    b.gm().Mode = c.mode;
    b.gm().TypePl = c.types;
    b.gm().TeamPl = c.teams;
    b.gm().color1 = "aaaaaaaaaaaa";
    b.world.Step(1);
    EXPECT_EQ(b.paint->teamGame, c.teamGame);
    EXPECT_EQ(b.paint->playerTeam, c.teams);
    // Code 'a' stands for (0, 0.5, 1), so body sprite 5 shows which source won: place 0's own
    // string or the colour of its team. In the mode 2 row place 0 is on team 0 and must show
    // TeamColor[0].
    const Color want = c.teamColours ? b.paint->TeamColor[static_cast<size_t>(c.teams[0])] : Color(0, 0.5f, 1);
    EXPECT_EQ(b.body[0][5]->color, want);
  }
}

TEST(ColourPainting, CodesAreCaseSensitiveAndUnknownCodesLeaveTheSprite) {
  PaintBench b;
  b.gm().Mode = 1;
  // The character at index i paints body sprite i. 'a' and 'A' give different blues, 'z' and '-'
  // are no codes and leave sprites 3 and 4 alone, and '5' still reaches sprite 5, so an unknown
  // code takes up its position instead of shifting the rest.
  b.gm().color1 = "aA2z-5";  // 6 codes for 12 sprites
  b.gm().color2 = "F";
  b.world.Step(1);
  EXPECT_EQ(b.body[0][0]->color, Color(0, 0.5f, 1));
  EXPECT_EQ(b.body[0][1]->color, Color(0, 0, 1));
  EXPECT_EQ(b.body[0][2]->color, Color(1, 0, 0));
  EXPECT_EQ(b.body[0][3]->color, kDrawn);
  EXPECT_EQ(b.body[0][4]->color, kDrawn);
  EXPECT_EQ(b.body[0][5]->color, Color(1, 1, 0));
  EXPECT_EQ(b.body[0][6]->color, kDrawn);  // past the string
  EXPECT_EQ(b.body[1][0]->color, Color(0, 0, 0));
  EXPECT_EQ(b.body[1][1]->color, kDrawn);
}

TEST(ColourPainting, LongStringsPaintWhatExistsAndOutlinesCopyTheirBodySprite) {
  {
  // Sixteen codes meet three body sprites, so the codes from index 3 on have nothing to paint and
  // must not reach past the list.
  PaintBench shortList(3);
  shortList.gm().Mode = 1;
  shortList.gm().color1 = "0123456789ABCDEF";
  shortList.world.Step(1);
  EXPECT_EQ(shortList.body[0][2]->color, Color(1, 0, 0));
  // Outline 0 copies body 1 and outline 1 body 2; the others name sprites that do not exist.
  EXPECT_EQ(shortList.art[0][0]->color, Color(0.7f, 0, 0));
  EXPECT_EQ(shortList.art[0][1]->color, Color(1, 0, 0));
  // Outline 2 takes its colour from body sprite 7, which is absent here, so it keeps its own.
  EXPECT_EQ(shortList.art[0][2]->color, kDrawn);
  }

  PaintBench b;
  b.gm().Mode = 1;
  const std::string codes = "0123456789AB";
  for (int p = 0; p < 4; ++p) b.gm().colorOf(p) = codes;
  b.world.Step(1);
  // Indexed by outline, giving the body sprite it copies: outline 2 takes body 7 and so shows code
  // '7'. Body 3 appears twice because outlines 6 and 10 both follow it.
  const int map[11] = {1, 2, 7, 8, 9, 10, 3, 4, 5, 6, 3};
  for (size_t p = 0; p < 4; ++p) {
    for (size_t k = 0; k < 11; ++k)
      EXPECT_EQ(b.art[p][k]->color, *Palette::Find(codes[static_cast<size_t>(map[k])])) << p << " " << k;
    EXPECT_EQ(b.art[p][11]->color, kDrawn) << "the head's outline is not painted";
  }
}

TEST(ColourPainting, GetColorFollowsItsParentAfterATenthOfASecond) {
  FighterWorld w({.fighters = 0});
  Scene& s = w.engine().scene();
  GameObject* parent = s.CreateGameObject("Parent");
  parent->AddComponent<SpriteRenderer>()->color = Color(1, 0, 0, 1);
  // The two sprites are separate objects, not children of the follower, so colour can reach them
  // only through the sp list. All three followers also get a particle system, which leaves the
  // flags as the only difference between them.
  auto make = [&](bool iron, bool particle) {
    GameObject* child = s.CreateGameObject("Child", parent->transform());
    auto* g = child->AddComponent<getColor>();
    g->iron = iron;
    g->particle = particle;
    g->sp = {PaintBench::Sprite(s), PaintBench::Sprite(s)};
    g->ps = child->AddComponent<ParticleSystem>();
    return g;
  };
  getColor* plain = make(false, false);
  getColor* iron = make(true, false);
  getColor* dust = make(false, true);
  GameObject* orphan = s.CreateGameObject("Orphan");
  orphan->AddComponent<getColor>();  // no parent: nothing to follow, nothing breaks
  // Four steps are 0.08 s, still short of the delay; the two further steps reach 0.12 s, by which
  // time the colour has been copied.
  w.Step(4);
  EXPECT_EQ(plain->sp[0]->color, kDrawn);
  w.Step(2);
  EXPECT_EQ(plain->sp[0]->color, Color(1, 0, 0));
  // Without the iron flag only the first sprite follows the parent. With it the second one gets
  // the parent's colour at half strength, so red 1 becomes 0.5.
  EXPECT_EQ(plain->sp[1]->color, kDrawn);
  EXPECT_EQ(iron->sp[0]->color, Color(1, 0, 0));
  EXPECT_EQ(iron->sp[1]->color, Color(0.5f, 0, 0));
  EXPECT_EQ(dust->ps->startColor, Color(1, 0, 0));
  EXPECT_EQ(dust->sp[0]->color, kDrawn);
}

TEST(ColourPainting, TextureChangeKeepsColoursInRange) {
  FighterWorld w({.fighters = 0});
  Texture tex(64, 64);
  auto* t = w.engine().scene().CreateGameObject("Sky")->AddComponent<textureChange>();
  t->texture = &tex;
  // 49 steps end at 0.98 s, just before the first rewrite. The texture's version goes up by one
  // per rewrite, so it serves as the counter here.
  w.Step(49);
  EXPECT_EQ(tex.version(), 0u);
  w.Step(2);  // first rewrite after 1 s
  EXPECT_EQ(tex.version(), 1u);
  // This ends at step 151, or 3.02 s, just past the second rewrite at 3 s.
  w.Step(100);  // then every 2 s
  EXPECT_EQ(tex.version(), 2u);
  const Color first = tex.GetPixel(0, 0);
  EXPECT_LE(first.r, 0.3f);
  EXPECT_GE(first.g, 0.3f);
  EXPECT_GE(first.b, 0.6f);
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y) {
      const Color c = tex.GetPixel(x, y);
      ASSERT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1) << x << " " << y;
      ASSERT_EQ(c.a, 1.f) << x << " " << y;
    }
}

// --- accessories ----------------------------------------------------------------------------

namespace {

struct Dressed {
  FighterWorld world{{.fighters = 1}};
  SkinDistrib* skins = nullptr;
  PlayerDirection* pd() const { return world.fighter(0); }
  Transform* head() const { return pd()->tete->transform(); }
  // The accessory number, the template list and the head must all be in place before the steps,
  // because the distribution happens there.
  explicit Dressed(int accessory) {
    world.manager()->AccesorieB = accessory;
    skins = world.engine().scene().CreateGameObject("SkinDistrib")->AddComponent<SkinDistrib>();
    skins->SkinList = AccessoryTemplateNames();
    skins->tete[0] = head()->gameObject();
    world.Step(2);  // the distribution, then the accessories' own start
  }
  // Searches from the fighter's root, not from its head, so an accessory that has moved to the
  // body is still found. Passing true includes inactive objects, and the result is null when
  // nothing matches.
  template <typename T> T* Worn() const { return pd()->gameObject()->GetComponentInChildren<T>(true); }
};

}  // namespace

TEST(Accessories, NumbersThatNameNoTemplateLeaveTheHeadBare) {
  const int count = static_cast<int>(AccessoryTemplateNames().size());
  // Valid numbers run from 2 to the template count. The list tries the values just outside both
  // ends as well as a negative and a far too large one.
  for (int a : {1, 0, -3, count + 1, 1000}) {
    SCOPED_TRACE(a);
    Dressed d(a);
    EXPECT_EQ(d.Worn<skin>(), nullptr);
    EXPECT_EQ(d.Worn<skinPres>(), nullptr);
    EXPECT_EQ(d.head()->childCount(), 1) << "only the head's outline";
  }
  for (int a = 2; a <= count; ++a) {
    SCOPED_TRACE(a);
    Dressed d(a);
    const bool marked = d.Worn<skin>() || d.Worn<skinPres>();
    EXPECT_TRUE(marked);
  }
}

TEST(Accessories, WornOnTheHeadAtItsOwnPlacementInTheHeadColour) {
  Dressed d(3);  // the helmet: crest in the head colour, shell in its iron shade
  // The head is recoloured after the helmet is already on, so the checks after the next step show
  // that the colour is picked up later than the dressing itself.
  d.pd()->tete->GetComponent<SpriteRenderer>()->color = Color(1, 0, 0, 1);
  auto* follow = d.Worn<adaptSkin>();
  ASSERT_NE(follow, nullptr);
  Transform* worn = follow->transform();
  EXPECT_EQ(worn->parent(), d.head());
  EXPECT_NEAR(worn->localPosition().x, 0.f, 1e-5);
  EXPECT_NEAR(worn->localPosition().y, 0.06f, 1e-5);
  EXPECT_FLOAT_EQ(worn->position().z, SkinDistrib::kWornZ);
  d.world.Step(1);
  EXPECT_EQ(follow->sp[0]->color, Color(1, 0, 0));
  EXPECT_EQ(follow->sp[1]->color, Color(0.5f, 0, 0));
}

TEST(Accessories, FlipRulesByTheTimer) {
  // By the timer: left of 0.1 flips, a standing fighter keeps the last flip.
  Dressed cap(2);
  auto* turn = cap.Worn<SkinOrientation>();
  ASSERT_NE(turn, nullptr);
  ASSERT_NE(turn->skin, nullptr);
  EXPECT_EQ(turn->dir, cap.pd());
  struct Step {
    Vec2 dir;
    float orientation;
    bool reverse, xy;
    bool flipX, flipY;
  };
  // The rows depend on their order: each standing row expects the flip left by the row before it.
  // The weight multiplies the direction, so x = 1 with weight -1 counts as -1, which is below 0.1
  // and flips. In the last row only flipY changes, and flipX is still false from the row before.
  const Step steps[] = {
      {{-1, 0}, 1, false, false, true, false},  // facing left: flipped
      {{0, 0}, 1, false, false, true, false},   // standing: as it was
      {{1, 0}, 1, false, false, false, false},
      {{0.05f, 1}, 1, false, false, true, false},  // 0.05 is below 0.1
      {{0, 0}, 1, false, false, true, false},
      {{1, 0}, -1, false, false, true, false},  // a negative weight turns it round
      {{1, 0}, 1, true, false, true, false},    // reversed: facing right flips
      {{-1, 0}, 1, true, false, false, false},
      {{-1, 0}, 1, false, true, false, true},   // vertical flipping
  };
  for (const Step& s : steps) {
    turn->orientation = s.orientation;
    turn->reverse = s.reverse;
    turn->xy = s.xy;
    cap.pd()->direction = s.dir;
    // Called directly, so that each row is judged at once without waiting for the timer.
    turn->inclineTime();
    EXPECT_EQ(turn->skin->flipX, s.flipX) << s.dir.x << "," << s.dir.y << " rev " << s.reverse;
    EXPECT_EQ(turn->skin->flipY, s.flipY) << s.dir.x << "," << s.dir.y << " xy " << s.xy;
  }
  // The timer runs from 0.7 s on, every 0.4 s.
  turn->skin->flipX = false;
  turn->xy = turn->reverse = false;
  turn->orientation = 1;
  cap.pd()->direction = {-1, 0};
  // With the two steps made while dressing, this ends at 0.64 s, before the first tick. Ten more
  // steps reach 0.84 s, after the tick at 0.7 s and before the next at 1.1 s.
  cap.world.Step(30);
  EXPECT_FALSE(turn->skin->flipX);
  cap.world.Step(10);
  EXPECT_TRUE(turn->skin->flipX);
}

TEST(Accessories, FlipRulesByTheStep) {
  // By the step: mirrored exactly while going left; a zero x keeps it.
  Dressed helmet(3);
  auto* mirror = helmet.Worn<dirAdapatSkin>();
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(mirror->dir, helmet.pd());
  // Zero appears twice with opposite results, because it keeps whatever the previous value set.
  // Reordering the pairs would change what is expected.
  for (auto [x, want] : {std::pair{-0.3f, true}, {0.f, true}, {0.2f, false}, {0.f, false}}) {
    helmet.pd()->direction = {x, 0.5f};
    helmet.world.Step(1);
    EXPECT_EQ(mirror->sp->flipX, want) << x;
  }
}

TEST(Accessories, TailMovesToTheBodyAndSwings) {
  Dressed d(4);
  auto* tail = d.Worn<apQueue>();
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->playdir, d.pd());
  EXPECT_EQ(tail->rb, d.pd()->AvanceCorps);
  EXPECT_EQ(tail->transform()->parent(), d.pd()->AvanceCorps->transform());
  EXPECT_EQ(tail->lineRend->positionCount(), tail->lenght);
  EXPECT_EQ(tail->segmentPoses.size(), static_cast<size_t>(tail->lenght));

  // Moving: one degree a frame for 51 frames after a reversal, then back to the base angle.
  tail->timeSwing = 50;
  // These values put the tail at the start of a swing. Calls 1 to 50 each move swingValDep by one
  // degree; call 51 changes swingVal, sets swingValDep back to 0 and refills timeSwing with 50.
  tail->swingVal = 1;
  tail->swingValDep = 0;
  int reversals = 0;
  float lastVal = tail->swingVal;
  std::vector<int> runs;
  int run = 0;
  for (int frame = 0; frame < 51 * 3; ++frame) {
    tail->Swing({1, 0});
    ++run;
    if (tail->swingVal != lastVal) {
      ++reversals;
      runs.push_back(run);
      run = 0;
      lastVal = tail->swingVal;
      EXPECT_EQ(tail->swingValDep, 0.f);
      EXPECT_EQ(tail->timeSwing, 50);
    } else {
      // The absolute value is compared because the swing goes the other way after each reversal.
      EXPECT_EQ(std::abs(tail->swingValDep), static_cast<float>(run));
    }
  }
  EXPECT_EQ(reversals, 3);
  EXPECT_EQ(runs, (std::vector<int>{51, 51, 51}));

  // Standing: a random step held for 51 to 200 frames.
  tail->timeSwing = -1;
  // With the counter already run out, this call draws the first random step and its duration.
  tail->Swing({0, 0});
  for (int draw = 0; draw < 20; ++draw) {
    // A counter of 50 means 51 calls: 50 that turn the tail by the same step, checked in the inner
    // loop, and a last one that makes the next draw. That last call is left out of the angle
    // check.
    const int held = tail->timeSwing + 1;
    EXPECT_GE(held, 51);
    EXPECT_LE(held, 200);
    EXPECT_GE(tail->swingVal, -2.f);
    EXPECT_LE(tail->swingVal, 2.f);
    const float step = tail->swingVal;
    for (int f = 0; f < held - 1; ++f) {
      const float before = tail->transform()->localEulerZ();
      tail->Swing({0, 0});
      EXPECT_NEAR(tail->transform()->localEulerZ() - before, step, 1e-3);
    }
    tail->Swing({0, 0});  // the counter runs out: a new draw
  }

  // The points trail from the body along the tail's up direction and stay finite.
  d.pd()->direction = {1, 0};
  // Runs the whole world rather than Swing alone, so that the points and the line are updated as
  // in play.
  d.world.Step(60);
  const Vec2 root = tail->transform()->position().xy();
  EXPECT_NEAR((tail->segmentPoses[0] - root).magnitude(), 0.f, 1e-4);
  for (size_t i = 1; i < tail->segmentPoses.size(); ++i) {
    const float gap = (tail->segmentPoses[i] - tail->segmentPoses[i - 1]).magnitude();
    EXPECT_TRUE(std::isfinite(gap));
    EXPECT_LT(gap, 1.f);
  }
  // The line shows the points: a tail of visible length.
  ASSERT_EQ(tail->lineRend->positionCount(), tail->lenght);
  for (int i = 0; i < tail->lenght; ++i)
    EXPECT_NEAR((tail->lineRend->GetPosition(i).xy() - tail->segmentPoses[static_cast<size_t>(i)]).magnitude(), 0.f, 1e-4);
  // The gap check above would also pass if all points sat in one spot; this distance between the
  // first and last point rules that out.
  EXPECT_GT((tail->segmentPoses.back() - tail->segmentPoses.front()).magnitude(), 0.4f);
}

TEST(Accessories, CompSkinHangsFromItsParentsBody) {
  FighterWorld w({.fighters = 0});
  Scene& s = w.engine().scene();
  GameObject* body = s.CreateGameObject("Body");
  auto* rb = body->AddComponent<Rigidbody2D>();
  GameObject* hanging = s.CreateGameObject("Antenna", body->transform());
  // The hanging part has a rigidbody of its own, so the check tells the parent's body apart from
  // the part's.
  hanging->AddComponent<Rigidbody2D>();
  auto* c = hanging->AddComponent<compSkin>();
  c->hj = hanging->AddComponent<HingeJoint2D>();
  w.Step(1);
  EXPECT_EQ(c->hj->connectedBody(), rb);
}

// In the match scene the fighters of empty places are removed after the start: painting and
// dressing again later skip them.
TEST(Accessories, RemovedFightersAreSkippedLater) {
  // No FighterWorld is used here, so the test sets up storage itself, before the engine and
  // manager exist.
  eng::DataFolder::SetMemoryOnly();
  eng::Prefs::ResetForTests();
  auto engine = std::make_unique<eng::Engine>();
  GameManager* gm = engine->scene().CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
  // Mode and types are set before the scene loads, since they decide which fighters stay. Places 2
  // and 3 are empty.
  gm->Mode = 1;
  gm->TypePl = {0, 1, -1, -1};
  engine->LoadScene(kMatchSceneIndex);
  // LoadScene only requests the load; this carries it out before the first frame.
  engine->ApplyPendingLoad();
  for (int i = 0; i < 3; ++i) engine->Frame(1 / 60.f);
  SkinDistrib* skins = FindObjectOfType<SkinDistrib>();
  SetColour* paint = FindObjectOfType<SetColour>();
  ASSERT_TRUE(skins && paint);
  // The slots of removed fighters remain in the lists, but their references now test false, which
  // is what later passes must check.
  EXPECT_FALSE(skins->tete[2]);
  EXPECT_FALSE(paint->player[3].front());
  // Accessory 2 is a valid number, so a null result for places 2 and 3 comes from the missing head
  // and not from the number.
  for (int p = 0; p < 4; ++p) EXPECT_EQ(skins->Distribute(p, 2) != nullptr, p < 2) << p;
  // Nothing is compared after this: the test passes if repainting and one more frame get past the
  // removed sprites without a crash.
  paint->setColor();
  engine->Frame(1 / 60.f);
}
