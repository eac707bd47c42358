#include "menus/MenuMusic.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "match/state/GameManager.h"

namespace game {

namespace {
GameManager* ManagerOn(GameObject* holder) {
  GameManager* gm = holder ? holder->GetComponent<GameManager>() : nullptr;
  return gm ? gm : GameManager::instance.get();
}
}  // namespace

void Sound::Start() {
  if (GameManager* gm = ManagerOn(Manager)) MaxVol = gm->VolumeMusic;
}

void Sound::Update() {
  if (!Music || t >= 1.f) return;
  // Each frame applies the value of the frame before, as the fade always did.
  if (source) source->volume = volume;
  t += 0.9f * Time::deltaTime();
  volume = MaxVol * std::min(t, 1.f);
  // The last frame lands on the stored volume itself, not one frame short of it.
  if (t >= 1.f && source) source->volume = volume;
}

void SoundMusic::Start() {
  if (GameManager* gm = ManagerOn(Manager)) VolumexD = gm->VolumeMusic;
}

void MusicManager::Start() {
  if (GameObject* m = Find(kMainMusicObject)) audioSource = m->GetComponent<AudioSource>();
  if (!miniGameLobby) miniGameLobby = GetComponent<AudioSource>();
}

void MusicManager::MiniGamesClicked() {
  if (!audioSource || !miniGameLobby) {
    Log::Warn("MusicManager: no music source to switch");
    return;
  }
  audioSource->mute = true;
  miniGameLobby->volume = audioSource->volume;
  miniGameLobby->Play();
}

void CheckUpdate::Start() {
  // The version check reads nothing remote.
  Log::Debug("CheckUpdate: no version check (", versionUrl.empty() ? "no address" : versionUrl, ")");
}

void CheckUpdate::ClosePopUp(GameObject* panel) {
  if (panel) panel->SetActive(false);
  Destroy(this);
}

void CheckUpdate::OpenURL(const std::string& url) { Platform::OpenURL(url); }

}  // namespace game
