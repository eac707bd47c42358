/*
 * Plays clips through SDL_mixer: Open readies the device, then Play converts a clip on first use,
 * starts it on a free channel and returns a voice id, or 0 on failure. Channels get reused, so
 * voices_ maps an id to its channel while owner_ holds the last id started on each channel. An id
 * controls its channel only while the two agree. Update drops ids that have ended.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int kChannels = 32;

/// Plays the synthesised clips as mixer chunks converted once to the device format.
class SdlMixerBackend : public AudioBackend {
 public:
  bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warn("audio: no audio subsystem (", SDL_GetError(), "); sound is off");
      return false;
    }
    // Set before the device is tried, so the destructor undoes the init even when a later step
    // fails.
    subsystem_ = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      Log::Warn("audio: cannot open the device (", Mix_GetError(), "); sound is off");
      return false;
    }
    int freq = 0, ch = 0;
    Uint16 fmt = 0;
    Mix_QuerySpec(&freq, &fmt, &ch);
    if (fmt != AUDIO_S16SYS || ch < 1) {
      Log::Warn("audio: unexpected device format; sound is off");
      // Closed here because open_ is still false, and the destructor would skip it.
      Mix_CloseAudio();
      return false;
    }
    freq_ = freq;
    channels_ = ch;
    Mix_AllocateChannels(kChannels);
    owner_.assign(kChannels, 0);
    open_ = true;
    return true;
  }

  ~SdlMixerBackend() override {
    if (open_) {
      Mix_HaltChannel(-1);
      for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
      Mix_CloseAudio();
    }
    // Paired with our init, so the window's last-one-out SDL_Quit still happens.
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  VoiceId Play(const AudioClip& clip, float volume, bool loop) override {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;  // every channel busy: the sound is skipped
    // The mixer picks the channel, so the volume can only be set once the sound has started.
    Mix_Volume(ch, ToMix(volume));
    VoiceId id = next_++;
    owner_[ch] = id;
    voices_[id] = ch;
    return id;
  }

  void Stop(VoiceId v) override {
    int ch = Channel(v);
    if (ch >= 0) Mix_HaltChannel(ch);
    voices_.erase(v);
  }

  void SetVolume(VoiceId v, float volume) override {
    int ch = Channel(v);
    if (ch >= 0) Mix_Volume(ch, ToMix(volume));
  }

  bool IsPlaying(VoiceId v) const override {
    int ch = Channel(v);
    return ch >= 0 && Mix_Playing(ch);
  }

  void Update(float) override {
    for (auto it = voices_.begin(); it != voices_.end();) {
      int ch = it->second;
      if (owner_[ch] != it->first || !Mix_Playing(ch)) it = voices_.erase(it);
      else ++it;
    }
  }

 private:
  struct Converted {
    std::vector<Sint16> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  // MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 1.5 is held at 128.
  static int ToMix(float v) { return std::clamp(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }

  int Channel(VoiceId v) const {
    auto it = voices_.find(v);
    if (it == voices_.end()) return -1;
    return owner_[it->second] == v ? it->second : -1;
  }

  Mix_Chunk* ChunkFor(const AudioClip& clip) {
    // Keyed by the clip's address: a clip must stay in place and unchanged once it has played.
    auto it = chunks_.find(&clip);
    if (it != chunks_.end()) return it->second.chunk;
    if (clip.samples.empty() || clip.frequency <= 0) return nullptr;
    Converted c;
    // Linear resampling to the device rate, mono copied to every channel.
    double ratio = static_cast<double>(clip.frequency) / freq_;
    // A 22050 Hz clip on a 44100 Hz device has ratio 0.5, so 100 samples give 200 frames. The last
    // frame reads position 99.5, where b is held at 99 to stay inside the clip.
    size_t frames = static_cast<size_t>(clip.samples.size() / ratio);
    c.pcm.resize(frames * channels_);
    for (size_t i = 0; i < frames; ++i) {
      double src = i * ratio;
      size_t a = static_cast<size_t>(src);
      size_t b = std::min(a + 1, clip.samples.size() - 1);
      float f = static_cast<float>(src - a);
      float v = clip.samples[a] * (1 - f) + clip.samples[b] * f;
      Sint16 s = static_cast<Sint16>(std::clamp(v, -1.f, 1.f) * 32767);
      for (int k = 0; k < channels_; ++k) c.pcm[i * channels_ + k] = s;
    }
    // The chunk points into pcm without copying it. Moving the vector into chunks_ keeps its
    // buffer, so that pointer stays good for as long as the entry lives.
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), static_cast<Uint32>(c.pcm.size() * 2));
    if (!c.chunk) return nullptr;
    Mix_Chunk* raw = c.chunk;
    chunks_[&clip] = std::move(c);
    return raw;
  }

  bool open_ = false;
  bool subsystem_ = false;
  int freq_ = 44100, channels_ = 2;
  std::map<const AudioClip*, Converted> chunks_;
  std::vector<VoiceId> owner_;
  std::map<VoiceId, int> voices_;
  VoiceId next_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSdlMixerBackend() {
  auto b = std::make_unique<SdlMixerBackend>();
  if (!b->Open()) return nullptr;
  return b;
}

}  // namespace eng
