/*
 * Builds clips on first request and keeps them by name for the rest of the run. Get looks in the
 * store, then among the registered makers, and otherwise stores a renamed copy of a shared blip.
 * Each clip sits behind its own pointer, so the addresses handed out stay valid as the map grows.
 */
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace eng {

namespace {
using Synth::Samples;

// Being a function-local static, the map is constructed on first use, even when Register is called
// from another file's static initialiser.
std::map<std::string, ClipLibrary::Maker>& Makers() {
  static std::map<std::string, ClipLibrary::Maker> m;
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

// Expects the caller to hold the store's mutex, as Get does; locking it again here would deadlock.
AudioClip* Build(const std::string& name, Samples s) {
  auto c = std::make_unique<AudioClip>();
  c->name = name;
  c->frequency = Synth::kRate;
  Synth::Normalize(s, 0.9f);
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
  // The maker runs with the store locked, so it must not call Get itself.
  if (auto it = m.find(name); it != m.end()) return Build(name, it->second());
  // Every name gets a sound: the unknown ones share a short blip, logged once each.
  Log::Debug("ClipLibrary: no clip '", name, "', using the default blip");
  const AudioClip* blip = nullptr;
  if (auto it = st.clips.find("\x01blip"); it != st.clips.end()) blip = it->second.get();
  else blip = Build("\x01blip", Synth::Sweep(0.08f, 660, 660, 0.002f, 0.03f, 0.3f));
  auto alias = std::make_unique<AudioClip>(*blip);
  alias->name = name;
  AudioClip* raw = alias.get();
  st.clips[name] = std::move(alias);
  return raw;
}

bool Register(const std::string& name, Maker maker) {
  if (name.empty() || !maker) return false;
  // A clip that Get has already built keeps its old samples, since the store is searched before
  // the makers.
  Makers()[name] = std::move(maker);
  return true;
}

// Asks the makers and not the store, so a name that got the blip still gives false.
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
