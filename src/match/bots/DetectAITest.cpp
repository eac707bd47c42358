/*
 * A trigger contact is sorted by tag or layer into ground, lava or opponent. Detect lights the
 * sensor, switching its collider off and the component on, and the radar then gets the kind and
 * this sensor's rank. FixedUpdate counts the lit steps down and swaps both back.
 */
#include "match/bots/DetectAITest.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/bots/radarDetect.h"

namespace game {

void DetectAITest::Awake() {
  if (!cc) cc = GetComponent<CircleCollider2D>();
  if (!sp) sp = GetComponent<SpriteRenderer>();
  SetEnabled(false);  // idle until something is met
}

void DetectAITest::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !sourceRadar) return;
  GameObject* o = other->gameObject();
  if (o->CompareTag(Tags::kGround) || o->CompareTag(Tags::kMovable)) {
    Detect(2, {0, 0, 0, 0.5f});
    sourceRadar->ReceiveRadar(Weight, 0);
  } else if (o->layer() == Layers::kLava) {
    Detect(5, {1, 0, 0, 0.5f});
    sourceRadar->ReceiveRadar(Weight, 1);
  } else {
    // A negative team means the layer is not a body layer. Such contacts and those with the
    // sensor's own team leave it unlit and ready.
    int t = Layers::TeamOfLayer(o->layer(), Layers::kBody);
    if (t < 0 || t == Team) return;
    Detect(5, {0, 1, 0, 0.5f});
    sourceRadar->ReceiveRadar(Weight, 2);
    sourceRadar->Follow = o->transform();
  }
}

void DetectAITest::Detect(int TimeActive, Color colour) {
  if (sp) sp->color = colour;
  SetEnabled(true);
  if (cc) cc->SetEnabled(false);
  Time = TimeActive;
  SolDetect = true;
}

void DetectAITest::FixedUpdate() {
  Time -= 1;
  if (Time <= 0) {
    SetEnabled(false);
    if (cc) cc->SetEnabled(true);
    if (sp) sp->color = {1, 1, 1, 0.5f};
  }
}

}  // namespace game
