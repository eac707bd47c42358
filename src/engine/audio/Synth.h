#pragma once
// Sound synthesis for clips made in code: tones, noise, envelopes, note runs and looping tunes.
// All output is mono float samples at kRate; the noise is deterministic and never touches the
// game's random generator.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace eng::Synth {

inline constexpr int kRate = 44100;  // samples per second
using Samples = std::vector<float>;

/// A tone sliding from `f0` to `f1` Hz with a percussive envelope; `square` 0..1 mixes in a square wave.
Samples Sweep(float seconds, float f0, float f1, float attack, float decay, float square = 0);
/// Filtered noise burst: `smooth` 0 (hiss) .. 0.99 (rumble).
Samples Burst(float seconds, float smooth, float attack, float decay, uint32_t seed);
/// `a` plus `b` scaled by `gb`, as long as the longer of the two.
Samples Mix(Samples a, const Samples& b, float gb = 1);
/// Scales `s` so its loudest sample is `peak`.
void Normalize(Samples& s, float peak);
/// A run of (frequency Hz, seconds) notes.
Samples Notes(std::initializer_list<std::pair<float, float>> notes, float decay);
/// A short looping tune: lead and bass in semitones over `root` Hz (-99 rests).
Samples Music(float bpm, float root, const std::vector<int>& lead, const std::vector<int>& bass, uint32_t seed);

}  // namespace eng::Synth
