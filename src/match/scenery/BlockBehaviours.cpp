/*
 * Gives arena blocks their reactions: throwing fighters, blinking, breaking loose, shrinking away
 * and travelling. Apart from blinking, which just counts steps, they start from a collision.
 * Bumper, shrinking block and platform note the touch in the collision callback and do the lasting
 * work in FixedUpdate, where a flag or counter also keeps new touches from restarting it.
 * Durations are mostly counted in physics steps, so they scale with the step length.
 */
#include "match/scenery/BlockBehaviours.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/health/CharHP.h"

namespace game {

namespace {
struct BehaviourTuning {
  float bumpSpeed = 200;
  float bumpSwell = 1.5f;
  float bumpShrink = 1.1f;   // per pulse step
  float bumpRest = 0.5f;     // s
  float bumpVolume = 0.8f;
  float pictureZ = 7;
  int blinkSteps = 150;
  float blinkShownBelow = 0.7f, blinkShown = 1, blinkHidden = 0.5f;
  float breakSquaredSpeed = 850;
  float shrinkPerStep = 1.f / 25;
  float shrinkGoneWidth = 1;
  int travelSteps = 150;
  float travelDrag = 0, stoppedDrag = 1000;
  float travelVolume = 0.3f;
};
constexpr BehaviourTuning kBehave{};

bool IsFighterPart(const Collision2D& c) {
  return c.collider && Layers::IsBodyLayer(c.collider->gameObject()->layer());
}
}  // namespace

// Gives null when the scene, the object or its audio source is absent, so callers test the result
// before playing.
AudioSource* SceneSoundSource(Scene* scene) {
  GameObject* g = scene ? scene->Find(kSharedSoundObject) : nullptr;
  return g ? g->GetComponent<AudioSource>() : nullptr;
}

float SquaredDistanceToSound(Scene* scene, Vec3 p) {
  GameObject* g = scene ? scene->Find(kSharedSoundObject) : nullptr;
  // Infinity makes any test for being near enough fail when there is no sound object.
  if (!g) return std::numeric_limits<float>::infinity();
  Vec3 s = g->transform()->position();
  // Height z is ignored and no root is taken, so compare the result with a squared radius.
  return (s.x - p.x) * (s.x - p.x) + (s.y - p.y) * (s.y - p.y);
}

// ---- bumper

void bumper::Awake() {
  if (!source) source = SceneSoundSource(scene());
  imageScaleVar = imageScale;
  if (!br) br = this;
}

void bumper::ShowScale(float s) {
  if (image) image->SetLocalScale(Vec3{s, s, kBehave.pictureZ});
}

void bumper::OnCollisionEnter2D(const Collision2D& c) {
  // The cooldown lasts 0.5 s from the hit, and other fighters touching the bumper during it are
  // not thrown either.
  if (knockback || cooldown || !IsFighterPart(c)) return;
  CharHP* hp = c.collider->gameObject()->GetComponentInParent<CharHP>();
  if (!hp || !hp->corps) return;  // a part of no fighter: nothing to throw
  cooldown = true;
  perso = hp;
  colBody = hp->corps->transform();
  // The throw itself waits for the next FixedUpdate, which is why br is enabled below.
  knockback = true;
  imageScaleVar = imageScale * kBehave.bumpSwell;
  ShowScale(imageScaleVar);
  Invoke("knockReturn", kBehave.bumpRest, [this] { knockReturn(); });
  br->SetEnabled(true);
}

void bumper::FixedUpdate() {
  if (knockback) {
    knockback = false;
    if (perso && perso->corps) {
      Vec3 d = perso->corps->transform()->position() - transform()->position();
      const float m = d.magnitude();
      // On the bumper's very centre there is no direction: no throw, never a non-finite speed.
      Vec2 dir = m > 1e-5f ? Vec2{d.x / m, d.y / m} : Vec2{};
      // The velocity is replaced, not added to, so each throw leaves at 200 whatever the fighter's
      // speed on arrival.
      perso->corps->SetVelocity(dir * kBehave.bumpSpeed);
    }
    if (source && bump) source->PlayOneShot(bump, kBehave.bumpVolume);
    return;
  }
  // From a rest scale of 1 the swell runs 1.5, 1.36, 1.24, 1.13, 1.02, and the fifth division
  // gives 0.93, below rest, so the scale is reset and br goes idle.
  imageScaleVar /= kBehave.bumpShrink;
  ShowScale(imageScaleVar);
  if (imageScaleVar < imageScale) {
    br->SetEnabled(false);
    imageScaleVar = imageScale;
    ShowScale(imageScale);
  }
}

void bumper::knockReturn() {
  cooldown = false;
  ShowScale(imageScale);
}

// ---- blinkBlock

void blinkBlock::FixedUpdate() {
  if (++count < kBehave.blinkSteps) return;
  // Alpha 0.5 is below 0.7 and becomes 1; alpha 1 becomes 0.5. The collider flips on its own, so
  // the picture matches it only if the two start out matching.
  if (sp) sp->color.a = sp->color.a < kBehave.blinkShownBelow ? kBehave.blinkShown : kBehave.blinkHidden;
  if (bc) bc->SetEnabled(!bc->enabled());
  count = 0;
}

// ---- breakBlock

void breakBlock::OnCollisionEnter2D(const Collision2D& c) {
  // Comparing squares saves a root: the limit is a speed of about 29.2, so 29 (841) holds and 30
  // (900) breaks the block loose.
  if (rb && c.relativeVelocity.sqrMagnitude() > kBehave.breakSquaredSpeed)
    rb->SetConstraints(RigidbodyConstraints2D::None);
}

// ---- small

void small::OnCollisionEnter2D(const Collision2D&) {
  if (!sm || !sm->enabled() || touch) return;
  touch = true;
  Vec3 s = transform()->localScale();
  start_ = Vec2{s.x, s.y};
  steps_ = 0;
  rap = s.y != 0 ? std::fabs(s.x / s.y) : 0;
  // The signs let mirrored blocks shrink towards zero too. A 4 by 2 block has a ratio of 2 and
  // loses 0.04 of width and 0.02 of height per step, so it goes after about 75 steps, near 1 by
  // 0.5.
  xpos = (s.x > 0 ? 1.f : -1.f) * kBehave.shrinkPerStep;
  // A side of zero has no proportions to keep: it goes at the next step.
  ypos = rap > 0 && std::isfinite(rap) ? (s.y > 0 ? 1.f : -1.f) / rap * kBehave.shrinkPerStep : 0;
}

void small::FixedUpdate() {
  if (!touch) return;
  // From the size at the touch, so the width crosses 1 on the step the count says.
  ++steps_;
  const float k = static_cast<float>(steps_);
  Vec3 n{start_.x - xpos * k, start_.y - ypos * k, 0};
  const bool flat = rap <= 0 || !std::isfinite(rap);
  if (!flat) transform()->SetLocalScale(n);
  // The width alone decides, by its absolute value because a mirrored block has a negative one. A
  // block that starts narrower than 1 goes on its first step.
  if (flat || std::fabs(n.x) < kBehave.shrinkGoneWidth) {
    if (sm) sm->SetEnabled(false);
    if (bx) bx->SetEnabled(false);
    if (sp) sp->SetEnabled(false);
    // Ends the shrinking; with sm now off, later collisions are turned away at the first check.
    touch = false;
  }
}

// ---- AdvancePlatform

void AdvancePlatform::Awake() {
  if (!source) source = SceneSoundSource(scene());
}

void AdvancePlatform::OnCollisionEnter2D(const Collision2D& c) {
  GameObject* other = c.collider ? c.collider->gameObject() : nullptr;
  // A platform under way ignores new contacts, so its trip is not extended.
  if (!other || timeContact > 0) return;
  const bool starts = Layers::IsBodyLayer(other->layer()) || other->layer() == Layers::kLooseBlocks ||
                      other->tag == Tags::kWeapon;
  if (!starts) return;
  timeContact = kBehave.travelSteps;
  SetEnabled(true);
  if (source && snd) source->PlayOneShot(snd, kBehave.travelVolume);
  if (rb) {
    // The velocity set in FixedUpdate should move the platform as a dynamic body, so the type is
    // changed before the trip starts.
    rb->SetBodyType(BodyType::Dynamic);
    rb->SetDrag(kBehave.travelDrag);
  }
  if (sp && !col.empty()) sp->color = col[0];
}

void AdvancePlatform::FixedUpdate() {
  // Set again at each step, so bumps do not slow the trip, and the direction follows the
  // platform's own up as it turns.
  if (rb) rb->SetVelocity(transform()->up() * speed);
  // From 150, the first 149 steps return here and the 150th ends the trip.
  if (--timeContact > 0) return;
  SetEnabled(false);
  // The body stays dynamic after the trip; the drag of 1000 is what brakes it and holds it against
  // pushes.
  if (rb) rb->SetDrag(kBehave.stoppedDrag);
  if (sp && col.size() > 1) sp->color = col[1];
}

}  // namespace game
