/*
 * Owns the back end in use and the list of sources that have played something. Frame advances the
 * back end and then has each live source refresh its voices, which is how a new global volume
 * reaches sounds already playing.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace eng {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() { return Engine::Get().GetSystem<AudioSystem>(); }

static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
void AudioSystem::SetMusicVolume(float v) { musicVolume_ = Clamp01(v); }
void AudioSystem::SetEffectsVolume(float v) { effectsVolume_ = Clamp01(v); }

NullAudioBackend* AudioSystem::nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> b) {
  // Voices of the old back end are gone with it.
  for (AudioSource* s : sources_) {
    // Ids mean something only to the back end that issued them; a kept one could match an
    // unrelated voice in the new one.
    s->main_ = 0;
    s->shots_.clear();
  }
  backend_ = b ? std::move(b) : std::make_unique<NullAudioBackend>();
}

bool AudioSystem::OpenMixer() {
  auto b = MakeSdlMixerBackend();
  if (!b) return false;
  UseBackend(std::move(b));
  return true;
}

void AudioSystem::Register(AudioSource* s) {
  // Sources register on every start, so duplicates are dropped here.
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::Unregister(AudioSource* s) { sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end()); }

void AudioSystem::Frame(float, float unscaledDt) {
  // Runs before the refresh, so voices that end in this step are forgotten in the same frame.
  backend_->Update(unscaledDt);
  // A destroyed source has stopped its voices already (OnDestroy) and is freed at the sweep.
  for (size_t i = 0; i < sources_.size(); ++i) {
    AudioSource* s = sources_[i];
    if (s->destroyed()) continue;
    s->RefreshVolumes();
  }
}

}  // namespace eng
