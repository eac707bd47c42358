#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace eng {

class AudioSource;

/// Sound for the run: the back end (null until a window opens the mixer), the global music
/// and effects volumes (0..1, default 1; the game sets them) and the sources to refresh.
class AudioSystem : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;
  int order() const override { return 800; }
  void Frame(float dt, float unscaledDt) override;

  static AudioSystem& Get();

  float musicVolume() const { return musicVolume_; }
  void SetMusicVolume(float v);
  float effectsVolume() const { return effectsVolume_; }
  void SetEffectsVolume(float v);

  AudioBackend& backend() { return *backend_; }
  /// The null back end when it is the one in use, else null.
  NullAudioBackend* nullBackend();
  /// Opens SDL2_mixer; false (and a log line) when no device opens: the null back end stays.
  bool OpenMixer();
  void UseBackend(std::unique_ptr<AudioBackend> b);

  void Register(AudioSource* s);
  void Unregister(AudioSource* s);

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

/// The SDL2_mixer back end (defined in SdlMixerBackend.cpp); null when the device cannot open.
std::unique_ptr<AudioBackend> MakeSdlMixerBackend();

}  // namespace eng
