/*
 * Looks up the audio sources at start; a survival click then silences the main music and plays the
 * component's own source at the volume the main one had. The clicks look nothing up themselves, so
 * they rely on Start having run, and a missing source is skipped.
 */
#include "arenas/survival/SurvivalMusic.h"

#include "engine/audio/AudioSource.h"
#include "match/state/GameManager.h"

namespace game {

namespace {
AudioSource* SourceOf(const char* name) {
  GameObject* g = Find(name);
  return g ? g->GetComponent<AudioSource>() : nullptr;
}
}  // namespace

void SurvivalLobbyMusic::Start() {
  audioSource = SourceOf(kMainMusicObject);
  if (!survivalLobby) survivalLobby = GetComponent<AudioSource>();
}

void SurvivalLobbyMusic::SurvivalClicked() {
  if (!survivalLobby) return;
  if (audioSource) audioSource->mute = true;
  survivalLobby->volume = audioSource ? audioSource->volume : survivalLobby->volume;
  survivalLobby->Play();
}

void Survival3Music::Start() {
  audioSource = SourceOf(kMainMusicObject);
  otherMus = SourceOf(kSecondMusicObject);
  if (otherMus) {
    otherMus->mute = true;
    otherMus->volume = 0;
  }
  if (!survival3Music) survival3Music = GetComponent<AudioSource>();
  gmanag = GameManager::instance ? GameManager::instance.get() : FindObjectOfType<GameManager>(true);
  if (survival3Music && gmanag) survival3Music->volume = gmanag->VolumeMusic;
}

void Survival3Music::SurvivalClicked() {
  // Read before the main music is zeroed below: if it stood at 0.6, this source plays at 0.6,
  // while a later read would give 0.
  const float noted = audioSource ? audioSource->volume : (survival3Music ? survival3Music->volume : 0.f);
  if (audioSource) {
    audioSource->mute = true;
    audioSource->volume = 0;
  }
  if (otherMus) {
    otherMus->mute = true;
    otherMus->volume = 0;
  }
  if (!survival3Music) return;
  survival3Music->volume = noted;
  survival3Music->Play();
}

}  // namespace game
