/*
 * Runs the match scene around the fight: it starts music and time settings, handles pause and the
 * end-screen buttons, and reloads the scene. The end actions share StartReload, which sets
 * `timeToReset`; FixedUpdate counts it down and loads the scene again. Tower actions change `b1`
 * and `rescusit` in the GameManager before that load, and `stageDone` stops a second stage change
 * during the countdown. The small frame rate display at the end is independent of all this.
 */
#include "match/flow/inGameManag.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Graphic.h"
#include "match/state/GameManager.h"
#include "match/flow/StickmanManag.h"
#include "match/flow/essergorp.h"
#include "match/state/ServiceLinks.h"
#include "match/flow/AfterGameUpgrade.h"

namespace game {

void inGameManag::Start() {
  GameObject* manager = Find(GameManager::kObjectName);
  // Falls back to the shared instance when the scene has no object of that name; both may be null,
  // and then the mode counts as 0 and no music starts.
  gameState = manager ? manager->GetComponent<GameManager>() : GameManager::instance.get();
  int mode = gameState ? gameState->Mode : 0;
  if (source3 && gameState) source3->volume = gameState->VolumeMusic;
  if (source3) {
    if (mode == 1 || mode == 2) {
      if (Intro) {
        source3->PlayOneShot(Intro, 1.f);
        // The music overlaps the end of the intro: a 3 s intro starts it after 2.92 s. An intro
        // shorter than the overlap gives no negative delay.
        float wait = Intro->length() - kInGame.introOverlap;
        Invoke("Play", wait > 0 ? wait : 0, [this] { Play(); });
      } else {
        Play();
      }
    } else if (mode == 3 || mode == 4) {
      source3->clip = PlayerMusic2;
      source3->Play();
    } else if (mode == 5 || mode == 9) {
      source3->clip = PlayerMusicSurvival;
      source3->Play();
    }
  }
  if (gameState) {
    if (source1) source1->volume = gameState->VolumeSoundEffect;
    if (source2) source2->volume = gameState->VolumeSoundEffect;
  }
  Time::SetTimeScale(1.f);
  // Limits the catch-up after a slow frame: a third of a second at 0.02 s per step is about 16
  // steps.
  Time::SetMaximumDeltaTime(kInGame.maxCatchUp);
  Time::SetFixedDeltaTime(kInGame.stepTime);
}

void inGameManag::FixedUpdate() {
  // Counting from 50, the black transition shows after 44 steps, the ad hook runs after 45 and the
  // reload after 48, about 0.96 s. The marks are tested for equality, so a start value at or below
  // one of them skips it.
  if (timeToReset < 2) return;
  timeToReset -= 1;
  if (timeToReset == kInGame.blackAt) Show(blackTransVar, true);
  if (timeToReset == kInGame.adsAt)
    AdLink::roundEnd();
  if (timeToReset == kInGame.reloadAt) Engine::Get().LoadScene(Engine::Get().activeSceneName());
}

void inGameManag::StartReload(int steps) {
  // With the time scale at 0 no physics steps would run and the countdown would never move.
  Time::SetTimeScale(1.f);
  Show(transition, true);
  timeToReset = steps;
}

void inGameManag::MuteAll(bool mute) {
  for (AudioSource* s : FindObjectsOfType<AudioSource>(true)) s->mute = mute;
}

void inGameManag::PauseG() {
  Time::SetTimeScale(0.f);
  Show(Pause, false);
  Show(PausePanel, true);
  Show(PausePane2, true);
  MuteAll(true);
  Show(StatCanvas, true);
}

void inGameManag::ResumeG() {
  Time::SetTimeScale(1.f);
  Show(Pause, true);
  Show(PausePanel, false);
  Show(PausePane2, false);
  MuteAll(false);
  Show(StatCanvas, false);
}

void inGameManag::HomeG() {
  Time::SetTimeScale(1.f);
  // Without a menu scene the first scene is the match itself: start it afresh rather than
  // leave this one running under the pause panel.
  ResumeG();
  if (Engine::HasScene(0))
    Engine::Get().LoadScene(0);
  else
    Engine::Get().LoadScene(Engine::Get().activeSceneName());
}

void inGameManag::Play() {
  if (source3) source3->Play();
}

void inGameManag::Replay() {
  StartReload(kInGame.replayCount);
  Show(ReplayButton, false);
}

void inGameManag::Rate(bool accept) {
  StartReload(kInGame.replayCount);
  Show(RateButton, false);
  Prefs::SetInt(Keys::kRated, 1);
  if (accept) Platform::OpenURL(kStorePageUrl);
  Prefs::Save();
}

void inGameManag::NextStage() {
  if (stageDone || !gameState) return;
  stageDone = true;
  int stored = Prefs::GetInt(Keys::kTowerStage, 0);
  StartReload(kInGame.replayCount);
  Show(ReplayButton, false);
  GameManager& g = *gameState;
  // Tested before the increment, so winning stage index 0 leaves `rescusit` as it was.
  if (g.b1 != 0) g.rescusit = true;
  g.b1 += 1;
  // After index 204 the tower starts over at 0. The stored stage is only ever raised here, so
  // replaying lower stages keeps the best progress.
  if (g.b1 > kInGame.lastTowerStage) {
    g.b1 = 0;
  } else if (g.b1 > stored) {
    Prefs::SetInt(Keys::kTowerStage, g.b1);
    Prefs::Save();
  }
}

void inGameManag::RestartGroup() {
  if (stageDone || !gameState) return;
  stageDone = true;
  StartReload(kInGame.replayCount);
  Show(ReplayButton, false);
  // Integer division goes back to the first stage of the group: 13 becomes 10.
  gameState->b1 = 5 * (gameState->b1 / 5);
  gameState->rescusit = true;
}

void inGameManag::BuyRetry(int amount) {
  if (!gameState) return;
  // An amount of 0, as the reward hook passes, goes through with an empty balance.
  if (gameState->coins < amount) {
    if (source2 && wrongSound) source2->PlayOneShot(wrongSound, 1.f);
    return;
  }
  setWinOnLose();
  Time::SetTimeScale(1.f);
  if (source2 && coinSound) source2->PlayOneShot(coinSound, 1.f);
  StartReload(kInGame.retryCount);
  Show(ReplayButton, false);
  gameState->coins = std::max(Mathf::SubSaturated(gameState->coins, amount), 0);
  Prefs::SetInt(Keys::kCoins, gameState->coins);
  Prefs::Save();
  if (sM && sM->afterGameScreen) sM->afterGameScreen->GoldF(gameState->coins);
}

void inGameManag::setWinOnLose() {
  stageDone = true;
  if (sM) {
    for (size_t i = 2; i < 4; ++i) Show(sM->towerButtons[i], false);
    if (essergorp* s = sM->stageSlider; s && gameState) {
      // The glide shown at the loss has already set this flag, and activate would ignore the new
      // one. For `b1` 7 the slider now runs from 0 up to 2.
      s->application = false;
      float v = static_cast<float>(gameState->b1 % 5);
      s->val = v;
      s->activate(0.f, v);
    }
  }
  // Keeps ShowEndButtons from offering buttons 2 and 3 again after a further loss, until NextStage
  // or RestartGroup sets it.
  if (gameState) gameState->rescusit = false;
}

void inGameManag::WatchVideo() {
  AdLink::showRewardVideo(0);
}

void framePers::Start() {
  if (!TextFps) TextFps = GetComponent<Text>();
}

void framePers::Update() {
  float dt = Time::unscaledDeltaTime();
  // A zero frame time would divide by zero, so it reads as 0 frames per second.
  FrameRate = dt > 0 ? static_cast<float>(static_cast<int>(1.f / dt)) : 0.f;
  avgFpsMemo[static_cast<size_t>(memoIndex)] = FrameRate;
  // Averages the last three rates: 60, 58 and 62 show 60.
  if (++memoIndex >= 3) {
    memoIndex = 0;
    avgFps = (avgFpsMemo[0] + avgFpsMemo[1] + avgFpsMemo[2]) / 3.f;
    if (TextFps) TextFps->text = std::to_string(static_cast<int>(avgFps));
  }
}

// A rewarded video granted in the tower mode is a free retry.
static const bool kRewardLinked = [] {
  RewardLink::towerRetry = [] {
    if (inGameManag* c = FindObjectOfType<inGameManag>()) c->BuyRetry(0);
  };
  return true;
}();

}  // namespace game
