/*
 * Keeps a list of voices without making sound: Play stores the clip's length as time left and
 * Update counts it down, so IsPlaying turns false about when the clip would have ended.
 */
#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace eng {

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
  VoiceId id = next_++;
  voices_.push_back({id, clip.name, volume, loop, clip.length()});
  if (recording) history_.push_back({clip.name, volume, loop});
  return id;
}

void NullAudioBackend::Stop(VoiceId v) {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [v](const Voice& x) { return x.id == v; }),
                voices_.end());
}

void NullAudioBackend::SetVolume(VoiceId v, float volume) {
  for (auto& x : voices_)
    if (x.id == v) x.volume = volume;
}

bool NullAudioBackend::IsPlaying(VoiceId v) const { return Find(v) != nullptr; }

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId v) const {
  for (auto& x : voices_)
    if (x.id == v) return &x;
  return nullptr;
}

void NullAudioBackend::Update(float dt) {
  for (auto& x : voices_)
    if (!x.loop) x.remaining -= dt;
  // With dt 0.2, a 0.5 s voice goes on the third call; a looping one stays until Stop.
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& x) { return !x.loop && x.remaining <= 0; }),
                voices_.end());
}

}  // namespace eng
