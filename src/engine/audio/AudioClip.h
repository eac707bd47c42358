#pragma once
#include <functional>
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

/// Clips made in code on first use (no files): the game registers a maker per name. Any
/// unregistered name gives a short blip (and a debug log line), so every clip a scene names
/// makes a sound.
namespace ClipLibrary {
using Maker = std::function<std::vector<float>()>;  // samples at Synth::kRate
/// Registers (or replaces) the maker of `name`; call it before the first Get of that name.
bool Register(const std::string& name, Maker maker);
const AudioClip* Get(const std::string& name);
/// Is the name a registered clip (not the fallback blip)?
bool Has(const std::string& name);
std::vector<std::string> Names();
/// A random clip of the list (the run's generator), or null for an empty list: plays nothing.
const AudioClip* PickRandom(const std::vector<const AudioClip*>& clips);
}  // namespace ClipLibrary

}  // namespace eng
