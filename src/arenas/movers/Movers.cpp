/*
 * Runs small arena movers and a countdown bomb, each as a component with its own state that calls
 * none of the others. Awake or Start finds the parts or sets the first pose; after that the
 * waypoint path advances by frame time, the swing and the green fade by physics step, and the bomb
 * by a one-second timer. Missing waypoints, sprites, labels or sounds are tested for and skipped.
 */
#include "arenas/movers/Movers.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "match/combat/ABILITY_CLASS.h"

namespace game {

namespace {
struct RotationCycleTuning {
  int firstTime = 75;  // the first sweep is half as long
  int sweep = 150;     // steps
};
constexpr RotationCycleTuning kCycle{};

struct RepelTuning {
  float impulse = 500;   // along the contact normal
  float speed = 10;      // units/s the block leaves with
  float fade = 0.05f;    // per step
  float rest = 0.1f;     // dim green at rest
};
constexpr RepelTuning kRepel{};

struct TimeBombTuning {
  int minSeconds = 25, maxSeconds = 29;
  float firstTick = 0.1f, tick = 1;  // s
};
constexpr TimeBombTuning kBomb{};
}  // namespace

// Asked before each move, so waypoints filled in later are picked up. An index out of range goes
// back to 0; an empty list or a null current waypoint gives false and one warning per component.
bool PlatformPathFollow::Usable() {
  bool ok = !waypoints.empty();
  if (ok && (waypointIndex < 0 || waypointIndex >= static_cast<int>(waypoints.size()))) waypointIndex = 0;
  if (ok && !waypoints[static_cast<size_t>(waypointIndex)]) ok = false;
  // Without a waypoint the platform stays where it is.
  if (!ok && !warned_) {
    Log::Warn("PlatformPathFollow '", gameObject()->name, "': no usable waypoint; the platform stays");
    warned_ = true;
  }
  return ok;
}

void PlatformPathFollow::Start() {
  if (!Usable()) return;
  Vec3 p = waypoints[static_cast<size_t>(waypointIndex)]->position();
  transform()->SetPosition(Vec3{p.x, p.y, 0});
}

void PlatformPathFollow::Update() {
  if (!Usable()) return;
  Vec3 target = waypoints[static_cast<size_t>(waypointIndex)]->position();
  Vec3 at = transform()->position();
  float dx = target.x - at.x, dy = target.y - at.y;
  float dist = std::sqrt(dx * dx + dy * dy);
  float reach = moveSpeed * Time::deltaTime();
  // Arriving within this frame's reach snaps to the waypoint, so the platform can't overshoot, and
  // it keeps a distance of zero away from the divisions below. At speed 2 and a frame of 0.02 s
  // the reach is 0.04 units.
  if (dist <= reach) {
    transform()->SetPosition(Vec3{target.x, target.y, 0});
    // The path is a loop: after the last waypoint comes the first.
    waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
    return;
  }
  transform()->SetPosition(Vec3{at.x + dx / dist * reach, at.y + dy / dist * reach, 0});
}

void rotationCycle::Start() {
  // The upper bound is left out, so the draw is -5 to 4, and the four values 1 to 4 reverse the
  // turn.
  sens = Random::Global().Range(-5, 5);
  if (sens > 0) turnSpeed = -turnSpeed;
  time = kCycle.firstTime;
}

// Counting from 75, steps 76 to 150 turn the object; the next step only resets and reverses. At 1
// degree a step it reaches 75 degrees, then swings back 150 to -75, so the starting pose stays the
// middle of the swing.
void rotationCycle::FixedUpdate() {
  time += 1;
  if (time <= kCycle.sweep) {
    transform()->Rotate(turnSpeed);
    return;
  }
  time = 0;
  turnSpeed = -turnSpeed;
}

void blockrepul::Awake() {
  if (!otherSprite) Bloc = GetComponent<SpriteRenderer>();
}

void blockrepul::OnCollisionEnter2D(const Collision2D& col) {
  colorIntensity = 1;
  if (Bloc) Bloc->color = Color(0, 1, 0, 1);
  GameObject* other = col.collider ? col.collider->gameObject() : col.gameObject;
  if (!other || !(other->CompareTag(Tags::kGround) || other->CompareTag(Tags::kWall))) return;
  // Ground-tagged objects are often static: nothing to push then.
  if (!col.rigidbody || col.contacts.empty()) return;
  Vec2 n = col.contacts.front().normal;
  col.rigidbody->AddForce(n * -kRepel.impulse, ForceMode2D::Impulse);
  col.rigidbody->SetVelocity(n * -kRepel.speed);
}

void blockrepul::FixedUpdate() {
  // An untouched block starts at 0 and so keeps its own colour; after a touch the green falls from
  // 1 to about 0.1 in some 18 steps.
  if (colorIntensity <= kRepel.rest) return;
  colorIntensity -= kRepel.fade;
  if (Bloc) Bloc->color = Color(0, colorIntensity, 0, 1);
}

void TimeBomb::Start() {
  timeToActivate = Random::Global().Range(kBomb.minSeconds, kBomb.maxSeconds + 1);
  if (!rb) rb = GetComponent<Rigidbody2D>();
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  InvokeRepeating("Bommbedelay", kBomb.firstTick, kBomb.tick, [this] { Bommbedelay(); });
}

// One tick of the countdown. A draw of 25 shows 24 at 0.1 s and 0 at 24.1 s, and the bomb goes off
// on the tick after that, at 25.1 s.
void TimeBomb::Bommbedelay() {
  if (explosion) return;
  if (timeToActivate > 0) {
    timeToActivate -= 1;
    if (TimeBombe) TimeBombe->text = std::to_string(timeToActivate);
    return;
  }
  // A missing inhibiting object counts as hidden.
  GameObject* inhibitor = Find(kTimeBombInhibitor);
  auto* isr = inhibitor ? inhibitor->GetComponent<SpriteRenderer>() : nullptr;
  const bool inhibited = isr && inhibitor->activeInHierarchy() && isr->enabled();
  if (!inhibited) {
    if (Explosion) Explosion->SetActive(true);
    if (source && PowerAbility) source->PlayOneShot(PowerAbility);
  }
  if (rb) rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  if (TimeBombe) TimeBombe->text.clear();
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
  // Set even when the explosion was inhibited: the bomb gets one chance and is spent either way.
  explosion = true;
  CancelInvoke("Bommbedelay");
}

}  // namespace game
