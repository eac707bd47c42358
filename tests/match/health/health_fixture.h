/*
 * Swaps the three referee hooks for recording ones during each test and builds a stripped-down
 * fighter for the status tests to act on. The hooks write to static records that SetUp clears, so
 * a test can read who is still a target and how many removals came, and can declare the match
 * ended through over(). A test calls Manager first for the match settings, then Fighter for the
 * wired objects, then Steps to let physics and timers run.
 */
#pragma once
// A small fighter built in code: a root with health and a record, a few body parts with
// bodies, colliders and sprites, a weapon part, a health bar; stepped headless.
#include <vector>

#include "arenas/survival/SurvivorMapGeneration.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/health/CharHP.h"
#include "match/fighter/PlayerDirection.h"
#include "match/combat/WEAPON_CLASS.h"
#include "match/health/barre.h"
#include "match/state/state_fixture.h"

// Counts its steps: stands for the fighter's control components.
struct CountingScript : eng::Component {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

struct DummyWeapon : game::WEAPON_CLASS {
  void activePower(int, int) override {}
  void InitWeapon(eng::Rigidbody2D*, int, game::PlayerDirection*, int, int) override {}
};

// Plain pointers into the scene, which owns the objects; copying the struct copies the handles,
// not the fighter.
struct MiniFighter {
  eng::GameObject* root = nullptr;
  game::CharHP* hp = nullptr;
  game::PlayerDirection* pd = nullptr;
  game::barre* bar = nullptr;
  CountingScript* control = nullptr;
  DummyWeapon* weapon = nullptr;
  std::vector<eng::Rigidbody2D*> parts;
  eng::GameObject* weaponPart = nullptr;
  eng::SpriteRenderer* bodySprite = nullptr;
  eng::SpriteRenderer* otherSprite = nullptr;
};

class HealthTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedAdd = game::RefereeLink::addTarget;
    savedRemove = game::RefereeLink::removeTarget;
    savedOver = game::RefereeLink::matchOver;
    game::RefereeLink::addTarget = [](game::PlayerDirection* p) { targets().push_back(p); };
    // Returns how many targets are left after the erase: with two fighters listed, the first
    // removal gives 1.
    game::RefereeLink::removeTarget = [](game::PlayerDirection* p) {
      std::erase(targets(), p);
      ++removals();
      return static_cast<int>(targets().size());
    };
    // Read afresh at each call, so a test can end the match in mid-run.
    game::RefereeLink::matchOver = [] { return over(); };
    // The records are static and outlive a test, so the last test's fighters and counts must go
    // here.
    targets().clear();
    removals() = 0;
    over() = false;
  }
  void TearDown() override {
    // Restored before the base tears down, so nothing that runs there writes to the test's
    // records.
    game::RefereeLink::addTarget = savedAdd;
    game::RefereeLink::removeTarget = savedRemove;
    game::RefereeLink::matchOver = savedOver;
    StateTest::TearDown();
  }
  static std::vector<game::PlayerDirection*>& targets() {
    static std::vector<game::PlayerDirection*> t;
    return t;
  }
  static int& removals() {
    static int n = 0;
    return n;
  }
  static bool& over() {
    static bool o = false;
    return o;
  }

  // The persistent state of a match with health bars, unless told otherwise.
  game::GameManager* Manager(int mode = 1, bool healthBar = true) {
    game::GameManager* gm = MakeManager();
    // The manager loads stored settings when it is created, so these fields are set afterwards or
    // they would be overwritten.
    gm->Mode = mode;
    gm->HealthBar = healthBar;
    return gm;
  }

  MiniFighter Fighter(float x = 0) {
    auto& scene = engine->scene();
    MiniFighter f;
    // Held open until EndBuild so that the components' start-up finds the links below already set.
    scene.BeginBuild();
    f.root = scene.CreateGameObject("Fighter");
    f.root->transform()->SetPosition(eng::Vec3{x, 0, 0});
    f.hp = f.root->AddComponent<game::CharHP>();
    f.pd = f.root->AddComponent<game::PlayerDirection>();
    f.pd->SetEnabled(false);  // the body's own movement is not under test here
    f.control = f.root->AddComponent<CountingScript>();
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* part = scene.CreateGameObject("Part" + std::to_string(i), f.root->transform());
      // Centres at heights 1, 2 and 3 with boxes 0.9 high leave gaps of 0.1, so the parts do not
      // touch.
      part->transform()->SetLocalPosition({0, 1.f + i, 0});
      auto* rb = part->AddComponent<eng::Rigidbody2D>();
      rb->SetGravityScale(0);
      part->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.9f});
      auto* sr = part->AddComponent<eng::SpriteRenderer>();
      if (i == 0) f.bodySprite = sr;
      f.parts.push_back(rb);
    }
    f.weaponPart = scene.CreateGameObject("Weapon", f.root->transform());
    f.weaponPart->tag = game::Tags::kWeapon;
    f.weaponPart->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    f.weapon = f.weaponPart->AddComponent<DummyWeapon>();
    f.otherSprite = f.weaponPart->AddComponent<eng::SpriteRenderer>();
    eng::GameObject* barObj = scene.CreateGameObject("Bar", f.root->transform());
    f.bar = barObj->AddComponent<game::barre>();
    f.bar->hp = f.hp;
    f.bar->bar = {barObj->AddComponent<eng::SpriteRenderer>(), barObj->AddComponent<eng::SpriteRenderer>()};
    // The weapon's body is left out of allRb, although it hangs under the same root.
    f.hp->allRb = f.parts;
    f.hp->corps = f.parts[0];
    f.hp->scriptRemove = {f.control};
    f.hp->playerData = f.pd;
    f.hp->barreHp = f.bar;
    f.pd->CharData = f.hp;
    f.pd->speed = 4.f;
    scene.EndBuild();
    return f;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine->StepOnce();
  }

 private:
  decltype(game::RefereeLink::addTarget) savedAdd{""};
  decltype(game::RefereeLink::removeTarget) savedRemove{""};
  decltype(game::RefereeLink::matchOver) savedOver{""};
};
