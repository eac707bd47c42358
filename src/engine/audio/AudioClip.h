#pragma once
#include <string>
#include <vector>

namespace eng {

/// Mono PCM samples in -1..1 at `frequency` Hz, synthesised in code. Clips live as long as the
/// ClipLibrary (the whole run); sources keep plain pointers.
struct AudioClip {
  std::string name;
  int frequency = 44100;
  std::vector<float> samples;
  /// Seconds.
  float length() const { return frequency > 0 ? static_cast<float>(samples.size()) / frequency : 0.f; }
};

/// The game's sounds, made by oscillators, noise and envelopes on first use (no files).
/// Known names: "hit", "hit2", "hit3", "clash", "swing", "shot", "laser", "explosion", "jump",
/// "click", "click2", "bip", "bip2", "wrong", "coin", "select", "place", "zoom", "whoosh",
/// "splash", "bump", "music_menu", "music_match", "music_survival". Any other name gives a
/// short blip (and a debug log line), so every clip a scene names makes a sound.
namespace ClipLibrary {
const AudioClip* Get(const std::string& name);
/// Is the name one of the synthesised clips (not the fallback blip)?
bool Has(const std::string& name);
std::vector<std::string> Names();
/// A random clip of the list (the run's generator), or null for an empty list: plays nothing.
const AudioClip* PickRandom(const std::vector<const AudioClip*>& clips);
}  // namespace ClipLibrary

}  // namespace eng
