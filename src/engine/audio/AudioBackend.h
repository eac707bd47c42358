#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct AudioClip;

using VoiceId = uint64_t;

/// Where voices play. The null back end keeps state only (headless, tests); the mixer back end
/// plays through SDL2_mixer and is opened only when a window runs.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts the clip; 0 when it could not start. Volume 0..1.
  virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId v) = 0;
  virtual void SetVolume(VoiceId v, float volume) = 0;
  virtual bool IsPlaying(VoiceId v) const = 0;
  /// Once a frame, unscaled seconds (the null back end ends voices by their length).
  virtual void Update(float /*unscaledDt*/) {}
};

/// Keeps voices with their remaining time; a looping voice plays until stopped. With
/// `recording` on it also keeps every start (tests); off, nothing grows with play time.
class NullAudioBackend : public AudioBackend {
 public:
  bool recording = false;
  struct Voice {
    VoiceId id;
    std::string clip;
    float volume;
    bool loop;
    float remaining;
  };
  /// Every start while `recording`, in order (tests read it).
  struct PlayRecord {
    std::string clip;
    float volume;
    bool loop;
  };
  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId v) override;
  void SetVolume(VoiceId v, float volume) override;
  bool IsPlaying(VoiceId v) const override;
  void Update(float unscaledDt) override;

  const std::vector<Voice>& voices() const { return voices_; }
  const std::vector<PlayRecord>& history() const { return history_; }
  void ClearHistory() { history_.clear(); }
  const Voice* Find(VoiceId v) const;

 private:
  std::vector<Voice> voices_;
  std::vector<PlayRecord> history_;
  VoiceId next_ = 1;
};

}  // namespace eng
