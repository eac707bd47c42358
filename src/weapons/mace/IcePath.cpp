/*
 * Runs an ice path along the ground and leaves spikes from a fixed pool behind it. Showing it
 * resets the counters, and shortly after it notes its velocity in `dir`, which a later ground
 * contact turns along the new surface. Fixed steps fill `time` according to speed, and a full
 * count shows the next hidden spike.
 */
#include "weapons/mace/IcePath.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/Effect.h"
#include "match/common/ContactTag.h"

namespace game {

// With n (0, 1) and toward (1, 0) the cross product is -1, so n flips to (0, -1) and its quarter
// turn gives (1, 0).
Vec2 IcePath::AlongSurface(Vec2 n, Vec2 toward) {
  // The sign of the cross product, so that exactly opposite (an angle of 180) is not negative.
  if (n.x * toward.y - n.y * toward.x < 0) n = n * -1.f;
  return Vec2::Rotate(n.normalized(), 90.f);
}

// At speed 10, 100 / 9 gives 11, raised to 25: with a TimeScan of 100 a spike is due every 4
// steps. At 24, 576 / 9 gives 64, cut to 58: every 2 steps.
int IcePath::ScanStep(float sqrSpeed) {
  const auto& k = kIcePath;
  return std::clamp(static_cast<int>(sqrSpeed) / k.scanDivisor, k.minScan, k.maxScan);
}

void IcePath::FillPool() {
  if (filled_) return;
  // Set before the loop, so a missing template is not tried again; the slots left empty are
  // skipped by scanGround.
  filled_ = true;
  PlayerDirection* owner = eff ? eff->playDir.get() : nullptr;
  const int team = eff ? eff->teamEffect : 0;
  for (Ref<GameObject>& slot : spykes) {
    GameObject* s = prefSpyke.empty() ? nullptr : Instantiate(prefSpyke);
    if (!s) {
      Log::Warn(gameObject()->name, ": no spike template ", prefSpyke);
      return;
    }
    if (auto* e = s->GetComponent<EFFECT_CLASS>()) e->Init(rb, owner, team);
    s->SetActive(false);
    slot = s;
  }
}

void IcePath::OnEnable() {
  FillPool();
  // MaceAb::Land sets the velocity only after showing the path, so reading it right here would be
  // too early.
  Invoke("iceSpeed", kIcePath.spikeDelay, [this] { iceSpeed(); });
  time = 0;
  timeApp = 0;
  if (GameObject* e = explose.get()) {
    e->SetActive(false);
    e->SetActive(true);
  }
}

void IcePath::OnDestroy() {
  // The spikes lie loose in the scene; they go with their path.
  for (Ref<GameObject>& s : spykes)
    if (GameObject* g = s.get()) Destroy(g);
}

void IcePath::iceSpeed() {
  if (!rb) return;
  dir = rb->velocity();
  if (wind) wind->SetEulerZ(Mathf::Atan2Deg(dir.y, dir.x));
}

void IcePath::FixedUpdate() {
  ++timeApp;
  if (time >= TimeScan) {
    time = 0;
    scanGround();
  }
  if (rb) time += ScanStep(rb->velocity().sqrMagnitude());
}

void IcePath::scanGround() {
  for (Ref<GameObject>& s : spykes) {
    GameObject* g = s.get();
    if (!g || g->activeSelf()) continue;
    const Vec3 p = transform()->position();
    g->transform()->SetPosition(p);
    g->transform()->SetEulerZ(transform()->eulerZ());
    g->SetActive(true);
    return;
  }
}

void IcePath::OnCollisionEnter2D(const Collision2D& c) {
  const auto& k = kIcePath;
  GameObject* other = ContactObject(c);
  // A contact without points gives nowhere to stand.
  if (!rb || !other || other->layer() != Layers::kGround || c.contacts.empty() || timeApp <= k.turnAfter) return;
  const Vec2 at = c.contacts[0].point;
  const Vec2 n = c.contacts[0].normal;
  rb->SetVelocity({});
  rb->SetPosition(at);
  // `dir` still holds the velocity noted before this contact; the body's own has just been
  // cleared.
  const Vec2 along = AlongSurface(n, dir);
  const float t = Vec2::SignedAngle(dir, along);
  if (std::abs(t) > k.minTurn) {
    rb->SetVelocity(Vec2::Rotate(dir, t));
    rb->SetRotation(Mathf::Atan2Deg(n.y, n.x) - 90.f);
    rb->SetPosition(at + n.normalized() * k.liftOff);  // its up axis, now along the normal
    dir = rb->velocity();
    if (wind) wind->SetEulerZ(Mathf::Atan2Deg(dir.y, dir.x));
  }
  timeApp = 0;
}

}  // namespace game
