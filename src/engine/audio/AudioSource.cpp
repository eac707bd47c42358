/*
 * Starts voices on the audio system's back end and keeps their ids: one main voice for Play and a
 * list for one-shots. Starting a sound registers the source, after which the system calls
 * RefreshVolumes to push volume changes and drop finished voices. An id of 0 means no voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace eng {

namespace {
AudioSystem* Sys() { return Engine::Exists() ? &AudioSystem::Get() : nullptr; }
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

float AudioSource::Heard(float scale) const {
  if (mute) return 0;
  AudioSystem* s = Sys();
  float global = s ? (isMusic ? s->musicVolume() : s->effectsVolume()) : 1;
  // Effect volume 0.8, scale 0.5 and effects volume 0.5 give 0.2. A scale above 1 can offset a low
  // global volume, but the product is capped at 1.
  return Clamp01(Clamp01(volume) * std::max(0.f, scale) * global);
}

void AudioSource::Play() {
  AudioSystem* s = Sys();
  if (!s) return;
  // The old voice stops even when the checks below keep a new one from starting.
  if (main_) s->backend().Stop(main_);
  main_ = 0;
  if (!clip || clip->samples.empty() || !isActiveAndEnabled()) return;
  s->Register(this);
  main_ = s->backend().Play(*clip, Heard(1), loop);
}

void AudioSource::Stop() {
  AudioSystem* s = Sys();
  if (s && main_) s->backend().Stop(main_);
  main_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
  AudioSystem* s = Sys();
  if (!s || !c || c->samples.empty() || !isActiveAndEnabled()) return;
  s->Register(this);
  VoiceId v = s->backend().Play(*c, Heard(volumeScale), false);
  // The scale is kept so that RefreshVolumes can work out this shot's volume again later.
  if (v) shots_.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
  AudioSystem* s = Sys();
  if (!s) return false;
  if (main_ && s->backend().IsPlaying(main_)) return true;
  for (auto& sh : shots_)
    if (s->backend().IsPlaying(sh.id)) return true;
  return false;
}

void AudioSource::RefreshVolumes() {
  AudioSystem* s = Sys();
  if (!s) return;
  AudioBackend& b = s->backend();
  if (main_) {
    if (b.IsPlaying(main_)) b.SetVolume(main_, Heard(1));
    else main_ = 0;
  }
  // Finished shots are removed first, so the loop below only touches voices that still play.
  shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [&](const Shot& sh) { return !b.IsPlaying(sh.id); }),
               shots_.end());
  for (auto& sh : shots_) b.SetVolume(sh.id, Heard(sh.scale));
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  AudioSystem* s = Sys();
  if (!s) return;
  Stop();
  for (auto& sh : shots_) s->backend().Stop(sh.id);
  shots_.clear();
}

void AudioSource::OnDestroy() {
  OnDisable();
  // The system holds plain pointers, so the source must leave its list before it is freed.
  if (AudioSystem* s = Sys()) s->Unregister(this);
}

}  // namespace eng
