#pragma once
// A tiny match for the effect tests: a floor, a game state with health bars, and fighters made
// of a torso and a head on their team's body layer, held by a CharHP. Stepped headless.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/congelation.h"

namespace effecttest {

using namespace game;

struct MiniFighter {
  GameObject* root = nullptr;
  CharHP* hp = nullptr;
  PlayerDirection* pd = nullptr;
  Rigidbody2D* torso = nullptr;
  Rigidbody2D* head = nullptr;
  congelation* congel = nullptr;
};

class EffectWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder::SetMemoryOnly();
    Prefs::ResetForTests();
    SaveFile::ResetForTests();
    engine = std::make_unique<Engine>();
    Scene& s = engine->scene();
    GameObject* gmObj = s.CreateGameObject(GameManager::kObjectName);
    gm = gmObj->AddComponent<GameManager>();
    gm->HealthBar = true;
    gm->Damage = true;
    gm->Mode = 1;
    floor = s.CreateGameObject("Floor");
    floor->SetLayer(Layers::kGround);
    floor->tag = Tags::kGround;
    floor->transform()->SetPosition(Vec3{0, -0.5f, 0});
    floor->AddComponent<BoxCollider2D>()->SetSize({400, 1});
    // A team's parts ignore one another, as in the fighter prefab.
    for (int t = 0; t < 4; ++t) Physics2D::IgnoreLayerCollision(Layers::kBody[t], Layers::kBody[t]);
  }
  void TearDown() override { engine.reset(); }

  /// A fighter of `team` standing at x: a torso box (limb) and a head circle above it.
  MiniFighter Fighter(int team, float x, float y = 1.f) {
    Scene& s = engine->scene();
    MiniFighter f;
    f.root = s.CreateGameObject("Fighter" + std::to_string(fighters.size()));
    f.pd = f.root->AddComponent<PlayerDirection>();
    f.pd->SetEnabled(false);  // the record only: nobody steers these fighters
    f.hp = f.root->AddComponent<CharHP>();
    f.congel = f.root->AddComponent<congelation>();
    f.congel->charData = f.hp;
    f.congel->SetEnabled(false);
    f.hp->congel = f.congel;
    f.hp->TeamP = team;
    f.hp->playerData = f.pd;
    f.pd->Team = team;
    f.pd->CharData = f.hp;
    auto part = [&](const char* name, const char* tag, Vec2 at) {
      GameObject* go = s.CreateGameObject(name, f.root->transform());
      go->SetLayer(Layers::kBody[static_cast<size_t>(team)]);
      go->tag = tag;
      go->transform()->SetPosition(at);
      auto* rb = go->AddComponent<Rigidbody2D>();
      rb->SetMass(1);
      return rb;
    };
    f.torso = part("Torso", Tags::kLimb, {x, y});
    f.torso->gameObject()->AddComponent<BoxCollider2D>()->SetSize({0.4f, 1.f});
    f.head = part("Head", Tags::kHead, {x, y + 0.8f});
    f.head->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* j = f.head->gameObject()->AddComponent<FixedJoint2D>();
    j->SetConnectedBody(f.torso);
    f.hp->corps = f.torso;
    f.hp->allRb = {f.torso, f.head};
    f.pd->rb = f.torso;
    f.pd->AvanceCorps = f.torso;
    f.pd->tete = f.head;
    fighters.push_back(f);
    return f;
  }

  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine->StepOnce();
  }

  std::unique_ptr<Engine> engine;
  GameManager* gm = nullptr;
  GameObject* floor = nullptr;
  std::vector<MiniFighter> fighters;
};

}  // namespace effecttest
