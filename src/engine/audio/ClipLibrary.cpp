#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace eng {

namespace {
constexpr int kRate = 44100;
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

using Samples = std::vector<float>;

Samples Make(float seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.f); }

// Attack then exponential decay.
float Env(float t, float attack, float decay) {
  if (t < attack) return attack > 0 ? t / attack : 1;
  return std::exp(-(t - attack) / decay);
}

// A tone sliding from f0 to f1 with a percussive envelope.
Samples Sweep(float seconds, float f0, float f1, float attack, float decay, float square = 0) {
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

Samples Mix(Samples a, const Samples& b, float gb = 1) {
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

using Maker = std::function<Samples()>;

const std::map<std::string, Maker>& Makers() {
  static const std::map<std::string, Maker> m = {
      {"hit", [] { return Mix(Burst(0.18f, 0.85f, 0.001f, 0.04f, 11), Sweep(0.18f, 180, 60, 0.001f, 0.05f), 0.8f); }},
      {"hit2", [] { return Mix(Burst(0.2f, 0.9f, 0.001f, 0.05f, 12), Sweep(0.2f, 140, 50, 0.001f, 0.06f), 0.9f); }},
      {"hit3", [] { return Mix(Burst(0.15f, 0.7f, 0.001f, 0.03f, 13), Sweep(0.15f, 260, 90, 0.001f, 0.04f), 0.6f); }},
      {"clash", [] { return Mix(Sweep(0.35f, 1800, 1700, 0.001f, 0.09f, 0.2f), Sweep(0.35f, 2650, 2600, 0.001f, 0.07f), 0.7f); }},
      {"swing", [] { return Burst(0.25f, 0.6f, 0.08f, 0.06f, 21); }},
      {"whoosh", [] { return Burst(0.35f, 0.75f, 0.12f, 0.08f, 22); }},
      {"shot", [] { return Mix(Burst(0.25f, 0.5f, 0.001f, 0.05f, 31), Sweep(0.25f, 400, 80, 0.001f, 0.05f), 0.7f); }},
      {"laser", [] { return Sweep(0.25f, 1400, 300, 0.002f, 0.1f, 0.5f); }},
      {"explosion", [] { return Mix(Burst(1.2f, 0.97f, 0.002f, 0.35f, 41), Burst(1.2f, 0.6f, 0.001f, 0.08f, 42), 0.5f); }},
      {"jump", [] { return Sweep(0.2f, 300, 700, 0.005f, 0.09f, 0.4f); }},
      {"bump", [] { return Sweep(0.25f, 150, 420, 0.002f, 0.1f, 0.3f); }},
      {"splash", [] { return Burst(0.6f, 0.8f, 0.01f, 0.18f, 51); }},
      {"click", [] { return Mix(Sweep(0.05f, 1200, 900, 0.0005f, 0.012f), Burst(0.05f, 0.2f, 0.0005f, 0.006f, 61), 0.4f); }},
      {"click2", [] { return Sweep(0.06f, 800, 700, 0.0005f, 0.015f, 0.5f); }},
      {"bip", [] { return Sweep(0.09f, 880, 880, 0.002f, 0.04f, 0.5f); }},
      {"bip2", [] { return Sweep(0.09f, 1320, 1320, 0.002f, 0.04f, 0.5f); }},
      {"wrong", [] { return Notes({{220, 0.12f}, {165, 0.2f}}, 0.08f); }},
      {"coin", [] { return Notes({{988, 0.07f}, {1319, 0.25f}}, 0.1f); }},
      {"select", [] { return Notes({{660, 0.06f}, {880, 0.1f}}, 0.05f); }},
      {"place", [] { return Sweep(0.1f, 500, 350, 0.001f, 0.03f, 0.6f); }},
      {"zoom", [] { return Sweep(0.15f, 400, 900, 0.01f, 0.06f); }},
      {"music_menu",
       [] { return Music(110, 220, {0, 4, 7, 4, 9, 7, 4, 2, 0, 4, 7, 12, 11, 7, 4, 2}, {0, 0, 5, 5, 7, 7, 5, 5}, 71); }},
      {"music_match",
       [] { return Music(140, 196, {0, 3, 7, 10, 7, 3, 0, -2, 0, 3, 5, 7, 10, 12, 10, 7}, {0, 0, 3, 3, -2, -2, 5, 5}, 72); }},
      {"music_survival",
       [] { return Music(125, 174, {0, -99, 3, 5, 7, -99, 5, 3, 0, -99, 3, 7, 8, 7, 5, 3}, {0, 0, 0, 0, 8, 8, 7, 7}, 73); }},
  };
  return m;
}

struct Store {
  std::mutex mu;
  std::map<std::string, std::unique_ptr<AudioClip>> clips;
};
Store& TheStore() {
  static Store s;
  return s;
}

AudioClip* Build(const std::string& name, Samples s) {
  auto c = std::make_unique<AudioClip>();
  c->name = name;
  c->frequency = kRate;
  Normalize(s, 0.9f);
  c->samples = std::move(s);
  AudioClip* raw = c.get();
  TheStore().clips[name] = std::move(c);
  return raw;
}
}  // namespace

namespace ClipLibrary {

const AudioClip* Get(const std::string& name) {
  Store& st = TheStore();
  std::lock_guard<std::mutex> lock(st.mu);
  if (auto it = st.clips.find(name); it != st.clips.end()) return it->second.get();
  auto& m = Makers();
  if (auto it = m.find(name); it != m.end()) return Build(name, it->second());
  // Every name gets a sound: the unknown ones share a short blip, logged once each.
  Log::Debug("ClipLibrary: no clip '", name, "', using the default blip");
  const AudioClip* blip = nullptr;
  if (auto it = st.clips.find("\x01blip"); it != st.clips.end()) blip = it->second.get();
  else blip = Build("\x01blip", Sweep(0.08f, 660, 660, 0.002f, 0.03f, 0.3f));
  auto alias = std::make_unique<AudioClip>(*blip);
  alias->name = name;
  AudioClip* raw = alias.get();
  st.clips[name] = std::move(alias);
  return raw;
}

bool Has(const std::string& name) { return Makers().count(name) != 0; }

std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Makers()) out.push_back(k);
  return out;
}

const AudioClip* PickRandom(const std::vector<const AudioClip*>& clips) {
  if (clips.empty()) return nullptr;
  return clips[static_cast<size_t>(Random::Global().Range(0, static_cast<int>(clips.size())))];
}

}  // namespace ClipLibrary
}  // namespace eng
