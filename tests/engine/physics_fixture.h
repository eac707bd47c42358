/*
 * Builds a fresh engine for each test and fills it with simple bodies and static boxes, which the
 * test then advances step by step. The object helpers all go through one function that sets layer
 * and position before colliders are added. Contact probes attached to those objects tally
 * callbacks, so a test steps first and reads the counts afterwards.
 */
#pragma once
// A tiny headless world for the physics tests: an engine, objects built in code, N steps.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace physics_test {

using namespace eng;

/// Counts the contact and trigger callbacks it receives.
class ContactProbe : public Component {
 public:
  int enter = 0, stay = 0, exit = 0;
  int tEnter = 0, tStay = 0, tExit = 0;
  // Copies, so a test can still read the contact after the callback has returned; an exit leaves
  // them as they were.
  Collision2D lastEnter, lastStay;
  // Set on enter only, so it still names the last collider to enter after that one has left.
  Collider2D* lastTrigger = nullptr;
  void OnCollisionEnter2D(const Collision2D& c) override { ++enter; lastEnter = c; }
  void OnCollisionStay2D(const Collision2D& c) override { ++stay; lastStay = c; }
  void OnCollisionExit2D(const Collision2D&) override { ++exit; }
  void OnTriggerEnter2D(Collider2D* c) override { ++tEnter; lastTrigger = c; }
  void OnTriggerStay2D(Collider2D*) override { ++tStay; }
  void OnTriggerExit2D(Collider2D*) override { ++tExit; }
};

class PhysicsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  Scene& scene() { return engine->scene(); }
  PhysicsWorld& world() { return PhysicsWorld::Get(); }

  // The position is in world space even under a parent, since it is set after parenting.
  GameObject* Object(const std::string& name, Vec2 pos, int layer = 0, Transform* parent = nullptr) {
    GameObject* go = scene().CreateGameObject(name, parent);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    return go;
  }
  /// Static box (no body).
  GameObject* Wall(Vec2 pos, Vec2 size, int layer = 0) {
    GameObject* go = Object("Wall", pos, layer);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return go;
  }
  // Centre -0.5 and height 1 put the top at y = 0, so a unit crate rests at y = 0.5.
  GameObject* Floor(int layer = 0) { return Wall({0, -0.5f}, {40, 1}, layer); }
  /// Dynamic box with a body.
  GameObject* Crate(Vec2 pos, Vec2 size = {1, 1}, int layer = 0) {
    GameObject* go = Object("Crate", pos, layer);
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return go;
  }
  GameObject* Ball(Vec2 pos, float radius = 0.5f, int layer = 0) {
    GameObject* go = Object("Ball", pos, layer);
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return go;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine->StepOnce();
  }
  static float Dt() { return Time::fixedDeltaTime(); }
};

}  // namespace physics_test
