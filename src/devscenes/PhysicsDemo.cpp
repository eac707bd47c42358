/*
 * Builds a physics scene in one pass: a static floor, a grid of boxes standing on it, and a row of
 * hinged links that starts out level. All objects are created between BeginBuild and EndBuild. The
 * seed affects only the sideways offsets of the boxes.
 */
#include "devscenes/PhysicsDemo.h"

#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {
struct PhysicsDemoTuning {
  float floorWidth = 80;       // units
  float floorHeight = 1;       // units
  int stackColumns = 10;       // boxes
  int stackRows = 10;          // boxes
  float boxSize = 0.5f;        // units
  float boxGap = 0.02f;        // units between columns
  float boxJitter = 0.02f;     // units, random sideways offset per box
  float boxMass = 1;           // kg
  int chainLinks = 50;         // links
  float linkLength = 0.4f;     // units
  float linkThickness = 0.12f; // units
  float linkMass = 0.2f;       // kg
  float chainX = -22;          // units, fixed end of the chain
  float chainY = 14;           // units
};
const PhysicsDemoTuning kTune;
}  // namespace

void BuildPhysicsDemo(eng::Scene& scene, uint64_t seed) {
  using namespace eng;
  // One draw is made per box, row by row, so changing the loop order or adding a draw gives a
  // different scene for the same seed.
  Random rng(seed);
  scene.BeginBuild();

  GameObject* floor = scene.CreateGameObject("Floor");
  // Half the height down puts the floor's top at y = 0, which the box rows count from.
  floor->transform()->SetPosition(Vec2{0, -kTune.floorHeight * 0.5f});
  floor->AddComponent<BoxCollider2D>()->SetSize({kTune.floorWidth, kTune.floorHeight});

  float pitch = kTune.boxSize + kTune.boxGap;
  // Centres the columns on x = 0: with a pitch of 0.52 and 10 columns, the centres run from -2.34
  // to 2.34 before jitter.
  float x0 = -0.5f * pitch * (kTune.stackColumns - 1);
  for (int row = 0; row < kTune.stackRows; ++row) {
    for (int col = 0; col < kTune.stackColumns; ++col) {
      GameObject* box = scene.CreateGameObject("Box");
      float x = x0 + col * pitch + rng.Range(-kTune.boxJitter, kTune.boxJitter);
      // Rows touch with no gap: centres at 0.25, 0.75, 1.25 and so on.
      float y = 0.5f * kTune.boxSize + row * kTune.boxSize;
      box->transform()->SetPosition(Vec2{x, y});
      auto* rb = box->AddComponent<Rigidbody2D>();
      rb->SetMass(kTune.boxMass);
      box->AddComponent<BoxCollider2D>()->SetSize({kTune.boxSize, kTune.boxSize});
    }
  }

  Rigidbody2D* prev = nullptr;
  for (int i = 0; i < kTune.chainLinks; ++i) {
    GameObject* link = scene.CreateGameObject("Link");
    // The half link puts the first link's left end exactly at chainX: its centre is at -21.8.
    link->transform()->SetPosition(Vec2{kTune.chainX + (i + 0.5f) * kTune.linkLength, kTune.chainY});
    auto* rb = link->AddComponent<Rigidbody2D>();
    rb->SetMass(kTune.linkMass);
    link->AddComponent<BoxCollider2D>()->SetSize({kTune.linkLength, kTune.linkThickness});
    auto* hinge = link->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-0.5f * kTune.linkLength, 0});
    // The hinge sits at the link's left end, where the previous link's right end lies. The first
    // link has no previous body, so its hinge is the chain's fixed point.
    if (prev) hinge->SetConnectedBody(prev);
    prev = rb;
  }

  scene.EndBuild();
}

}  // namespace game
