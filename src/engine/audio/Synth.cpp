#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace eng::Synth {

namespace {
constexpr float kTau = 6.2831853f;

// Deterministic noise of its own, so synthesis never moves the game's generator.
struct Noise {
  uint32_t s = 0x12345678u;
  float operator()() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return (s / 4294967295.f) * 2 - 1;
  }
};


Samples Make(float seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.f); }

// Attack then exponential decay.
float Env(float t, float attack, float decay) {
  if (t < attack) return attack > 0 ? t / attack : 1;
  return std::exp(-(t - attack) / decay);
}
}  // namespace

// A tone sliding from f0 to f1 with a percussive envelope.
Samples Sweep(float seconds, float f0, float f1, float attack, float decay, float square) {
  Samples s = Make(seconds);
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kRate, k = t / seconds;
    float f = f0 + (f1 - f0) * k;
    phase += kTau * f / kRate;
    float v = std::sin(phase);
    if (square > 0) v = (1 - square) * v + square * (v >= 0 ? 1.f : -1.f);
    s[i] = v * Env(t, attack, decay);
  }
  return s;
}

// Filtered noise burst: `smooth` 0 (hiss) .. 0.99 (rumble).
Samples Burst(float seconds, float smooth, float attack, float decay, uint32_t seed) {
  Samples s = Make(seconds);
  Noise n;
  n.s = seed;
  float y = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    y = smooth * y + (1 - smooth) * n();
    s[i] = y * Env(t, attack, decay) * (1.f / std::max(0.05f, 1 - smooth * 0.9f));
  }
  return s;
}

Samples Mix(Samples a, const Samples& b, float gb) {
  if (b.size() > a.size()) a.resize(b.size(), 0.f);
  for (size_t i = 0; i < b.size(); ++i) a[i] += b[i] * gb;
  return a;
}

void Normalize(Samples& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (float& v : s) v *= peak / m;
}

// Two notes in sequence (coin, select).
Samples Notes(std::initializer_list<std::pair<float, float>> notes, float decay) {
  Samples out;
  for (auto [f, len] : notes) {
    Samples n = Sweep(len, f, f, 0.002f, decay, 0.3f);
    out.insert(out.end(), n.begin(), n.end());
  }
  return out;
}

// A looping tune: bass, chords and a lead over a beat. `notes` are semitones from `root`.
Samples Music(float bpm, float root, const std::vector<int>& lead, const std::vector<int>& bass, uint32_t seed) {
  float beat = 60.f / bpm;
  int beats = static_cast<int>(lead.size());
  Samples s = Make(beats * beat);
  Noise n;
  n.s = seed;
  auto hz = [root](int semi) { return root * std::pow(2.f, semi / 12.f); };
  float pl = 0, pb = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    int b = std::min(beats - 1, static_cast<int>(t / beat));
    float tb = t - b * beat;
    float fl = hz(lead[b] + 12), fb = hz(bass[b % bass.size()] - 12);
    pl += kTau * fl / kRate;
    pb += kTau * fb / kRate;
    float leadV = lead[b] < -50 ? 0 : std::sin(pl) * 0.6f + (std::sin(pl) > 0 ? 0.1f : -0.1f);
    float v = leadV * Env(tb, 0.01f, beat * 0.6f) * 0.35f;
    v += std::sin(pb) * 0.4f * Env(tb, 0.005f, beat * 0.9f);
    // Kick on every beat, hat on the off-beats.
    v += std::sin(kTau * (60 + 80 * std::exp(-tb * 30)) * tb) * std::exp(-tb * 18) * 0.5f;
    float off = tb - beat / 2;
    if (off >= 0) v += n() * std::exp(-off * 60) * 0.12f;
    s[i] = v;
  }
  Normalize(s, 0.8f);
  // No click at the loop seam.
  size_t fade = std::min<size_t>(s.size() / 2, kRate / 100);
  for (size_t i = 0; i < fade; ++i) {
    float k = static_cast<float>(i) / fade;
    s[i] *= k;
    s[s.size() - 1 - i] *= k;
  }
  return s;
}


}  // namespace eng::Synth
