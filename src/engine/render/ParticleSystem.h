#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace eng {

/// Simple particles: emitted from the object's position along its up direction within
/// `shapeAngle`, moved by their speed and gravity, drawn as round dots. Simulated once per frame
/// on scaled game time, with its own seeded generator so a run replays the same.
class ParticleSystem : public Renderer {
 public:
  float duration = 5.f;  // seconds of one emission cycle
  bool loop = true;
  /// Plays when the object becomes active (also on each re-activation).
  bool playOnAwake = true;
  float startLifetime = 1.f;  // seconds
  float startSpeed = 5.f;     // world units per second
  float startSize = 0.2f;     // diameter, world units
  Color startColor = Color::white();
  /// Multiplies the standard downward gravity of 9.81 units/s².
  float gravityModifier = 0.f;
  float rateOverTime = 10.f;  // particles per second while emitting
  int burstCount = 0;         // emitted at the start of each cycle
  int maxParticles = 1000;
  /// Spread in degrees around the object's up direction; 360 sends them every way.
  float shapeAngle = 360.f;
  float shapeRadius = 0.f;  // emit from a disc of this radius
  /// Off: particles move with the object.
  bool worldSpace = true;
  /// Size at the end of a particle's life, as a fraction of its start size.
  float endSizeMultiplier = 1.f;
  /// Multiplies the start colour over each particle's life when enabled.
  bool colorOverLifetimeEnabled = false;
  Gradient colorOverLifetime;
  /// A streak behind each particle.
  struct Trails {
    bool enabled = false;
    float lifetime = 0.2f;  // length of the streak as a fraction of the particle's lifetime
    Gradient colorOverLifetime;  // head (0) to tail (1), multiplied by the particle's colour
    float widthMultiplier = 1.f;
  } trails;
  /// 0: derived from the object's id at the first emission.
  uint32_t randomSeed = 0;

  void Play();
  /// Stops emitting; particles already out live their life unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  /// Emits `n` particles now, playing or not.
  void Emit(int n);
  /// Emitting, or a non-looping cycle whose particles are still alive.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 0.2f;
    Color color;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void OnDisable() override;
  void Simulate(double now, float dt) override;
  Bounds bounds() const override;
  void Draw(RenderBackend& backend, const Camera& cam) const override;

 private:
  void EmitOne();
  Random& rng();
  std::vector<Particle> particles_;
  Random rng_;
  bool seeded_ = false;
  bool playing_ = false, emitting_ = false, pendingAutoPlay_ = false;
  float cycleTime_ = 0, emitAccum_ = 0;
  Vec2 lastPos_{};
  bool hasLastPos_ = false;
};

}  // namespace eng
