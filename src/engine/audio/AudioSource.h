#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace eng {

struct AudioClip;

/// Plays clips on its object. The heard volume is volume x (0 when muted) x the system's
/// music or effects volume (by `isMusic`); changes apply to what is playing. Disabling the
/// source or its object, or destroying it, stops its sounds.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  float volume = 1;
  float pitch = 1;  // kept; the synthesised clips play at their own pitch
  bool mute = false;
  bool loop = false;
  /// Counted as music (the music volume) instead of an effect.
  bool isMusic = false;
  bool playOnAwake = false;

  /// Plays `clip` from the start (stopping the previous Play, not the one-shots). Null: nothing.
  void Play();
  void Stop();
  /// Play() or a one-shot is still sounding.
  bool isPlaying() const;
  /// Fire and forget at volume x volumeScale; several overlap. A null clip plays nothing.
  void PlayOneShot(const AudioClip* c, float volumeScale = 1);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Pushes volume and mute to the playing voices (the system calls it each frame).
  void RefreshVolumes();

 private:
  friend class AudioSystem;
  float Heard(float scale) const;
  VoiceId main_ = 0;
  struct Shot {
    VoiceId id;
    float scale;
  };
  std::vector<Shot> shots_;
};

}  // namespace eng
