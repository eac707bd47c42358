/*
 * Emits, moves, ages and draws the particles held in one list. OnEnable only marks a pending
 * start; Simulate carries it out through Play, then moves and expires the living particles before
 * it emits those due by rate. When a cycle ends by itself, emitting_ drops first and playing_
 * follows once the last particle has died, whereas Stop drops both at once. Draw and bounds only
 * read the list.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
}

Random& ParticleSystem::rng() {
  if (!seeded_) {
    seeded_ = true;
    // Seeding waits for the first emission, so changing randomSeed after that has no effect.
    // Without one, the object's id sets the seed, and the same id repeats the same sequence.
    uint64_t seed = randomSeed ? randomSeed : 0x9E3779B97F4A7C15ULL * (gameObject() ? gameObject()->id() : 1);
    rng_.InitState(seed);
  }
  return rng_;
}

void ParticleSystem::OnEnable() {
  // The start waits for Simulate, so settings changed between enabling and the first step still
  // count, including turning playOnAwake off.
  if (playOnAwake) pendingAutoPlay_ = true;
}

void ParticleSystem::OnDisable() {
  // An inactive system shows nothing; it starts afresh when shown again.
  pendingAutoPlay_ = false;
  playing_ = emitting_ = false;
  particles_.clear();
  // Forgetting the position keeps a move made while inactive from being applied as one jump later.
  hasLastPos_ = false;
}

void ParticleSystem::Play() {
  pendingAutoPlay_ = false;
  // A call while emitting changes nothing; after Stop or a finished cycle it restarts the clock
  // and the burst and leaves living particles alone.
  if (emitting_) return;
  playing_ = emitting_ = true;
  cycleTime_ = 0;
  emitAccum_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  pendingAutoPlay_ = false;
  playing_ = emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int n) {
  for (int i = 0; i < n && particleCount() < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  Random& r = rng();
  const Transform* t = transform();
  Vec2 origin = t->position();
  if (shapeRadius > 0) origin += r.insideUnitCircle() * shapeRadius;
  float base = t->eulerZ() + 90.f;  // the object's up
  float spread = std::clamp(shapeAngle, 0.f, 360.f);
  // Angles are measured from +x, hence the 90 added above: an unrotated object with shapeAngle 60
  // emits between 60 and 120 degrees.
  float a = (base + r.Range(-spread * 0.5f, spread * 0.5f)) * Mathf::Deg2Rad;
  Particle p;
  p.position = origin;
  p.velocity = Vec2{std::cos(a), std::sin(a)} * startSpeed;
  // Kept above zero because Draw divides age by lifetime.
  p.lifetime = std::max(1e-3f, startLifetime);
  p.size = startSize;
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(double, float dt) {
  if (!isActiveAndEnabled()) return;
  if (pendingAutoPlay_ && playOnAwake) Play();
  Vec2 pos = transform()->position();
  // Local particles follow the object's translation since the last step, but not its rotation.
  // This comes before the dt test so that they stay attached even while time stands still.
  if (!worldSpace && hasLastPos_) {
    Vec2 moved = pos - lastPos_;
    for (Particle& p : particles_) p.position += moved;
  }
  lastPos_ = pos;
  hasLastPos_ = true;
  // The negated test stops a NaN dt as well as zero or negative ones.
  if (!(dt > 0)) return;

  Vec2 g{0, -kGravity * gravityModifier};
  for (Particle& p : particles_) {
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());

  if (emitting_) {
    cycleTime_ += dt;
    // The fraction left over is carried between steps: at rate 10 and dt 0.016 each step adds
    // 0.16, so the seventh reaches 1.12, emits one particle and keeps 0.12.
    emitAccum_ += std::max(0.f, rateOverTime) * dt;
    if (!std::isfinite(emitAccum_)) emitAccum_ = float(std::max(0, maxParticles));
    // Bounded before the cast, since converting an out-of-range float to int is undefined.
    int n = static_cast<int>(std::min(emitAccum_, float(std::max(0, maxParticles))));
    emitAccum_ -= float(n);
    Emit(n);
    if (cycleTime_ >= duration) {
      if (loop && duration > 0) {
        // The overshoot is kept so that cycles don't drift: 5.1 seconds into a 5-second cycle
        // continues at 0.1.
        cycleTime_ = std::fmod(cycleTime_, duration);
        Emit(burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::bounds() const {
  Bounds b = Bounds::Empty();
  float maxSize = 0;
  for (const Particle& p : particles_) {
    b.Encapsulate(p.position);
    // The same tail point that Draw uses: a 2-second particle at speed 5 with a trail fraction of
    // 0.2 reaches back 0.4 seconds, or 2 units.
    if (trails.enabled) b.Encapsulate(p.position - p.velocity * (trails.lifetime * p.lifetime));
    maxSize = std::max(maxSize, p.size * std::max(1.f, endSizeMultiplier));
  }
  if (!b.empty()) b.Expand(maxSize);
  return b;
}

void ParticleSystem::Draw(RenderBackend& backend, const Camera& cam) const {
  if (particles_.empty()) return;
  WorldToScreenMap m = cam.worldToScreen();
  std::vector<Vertex2D> tris;
  // Eight triangles of three vertices make each dot; a streak adds three vertices more.
  tris.reserve(particles_.size() * 24);
  constexpr int kSides = 8;
  Vec2 ring[kSides];
  for (int i = 0; i < kSides; ++i) {
    float a = 2 * Mathf::PI * float(i) / kSides;
    ring[i] = {std::cos(a), std::sin(a)};
  }
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    Color c = p.color;
    if (colorOverLifetimeEnabled) c = c * colorOverLifetime.Evaluate(t);
    float size = p.size * (1.f + (endSizeMultiplier - 1.f) * t);
    Vec2 centre = m.Apply(p.position);
    float r = size * 0.5f * m.pixelsPerUnit;
    if (trails.enabled) {
      Vec2 tail = m.Apply(p.position - p.velocity * (trails.lifetime * p.lifetime));
      Vec2 d = (centre - tail).normalized();
      // Without a direction there is no perpendicular to give the streak its width.
      if (!(d == Vec2{})) {
        Vec2 n = Vec2::Perpendicular(d) * (r * trails.widthMultiplier);
        Color ch = c * trails.colorOverLifetime.Evaluate(0), ct = c * trails.colorOverLifetime.Evaluate(1);
        tris.push_back({centre + n, ch});
        tris.push_back({centre - n, ch});
        tris.push_back({tail, ct});
      }
    }
    if (r <= 0) continue;
    for (int i = 0; i < kSides; ++i) {
      tris.push_back({centre, c});
      tris.push_back({centre + ring[i] * r, c});
      tris.push_back({centre + ring[(i + 1) % kSides] * r, c});
    }
  }
  backend.FillTriangles(tris);
}

}  // namespace eng
