/*
 * Sets up the football match and keeps the ball and fighters in the camera's view. Start collects
 * the bodies to frame in rbList, stores the ball's kick-off spot that RestartFootMatch later
 * reads, and takes the two fighters from GameBegin. Bot fighters are handed to aiFootball there.
 * Update then moves and zooms the camera around whatever rbList holds.
 */
#include "arenas/football/footballManager.h"

#include <algorithm>

#include "arenas/football/aiFootball.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "match/bots/BotAi.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/GameBegin.h"
#include "match/state/GameManager.h"

namespace game {

// Orthographic size is half the visible height, so the width is first converted by the screen
// ratio. A 60 x 20 box on 1920 x 1080 needs a height of 33.75, giving 16.875.
float footballManager::FramingSize(Vec2 box, float screenW, float screenH) {
  if (screenW <= 0) return 0.5f * box.y;
  return 0.5f * std::max(screenH / screenW * box.x, box.y);
}

void footballManager::Start() {
  cam = Camera::main();
  gm = GameManager::instance ? GameManager::instance.get() : FindObjectOfType<GameManager>(true);
  if (GameObject* m = Find(kStadiumMusicObject)) source = m->GetComponent<AudioSource>();
  if (source) {
    if (gm) source->volume = gm->VolumeMusic;
    source->Play();
  }
  if (ballon) {
    rbList.emplace_back(ballon);
    pos[0] = ballon->position();
  }
  TakeFighters();
  // The score panel rides with the camera, which moves and zooms to frame the play.
  if (cam && ScorePanel) ScorePanel->transform()->SetParent(cam->transform(), false);
}

void footballManager::TakeFighters() {
  // Places 0 and 1 only: a fighter of another place would be neither framed nor reset.
  GameBegin* begin = FindObjectOfType<GameBegin>(true);
  if (!begin) {
    Log::Warn("footballManager: no match set-up; no fighters to play");
    return;
  }
  // Fighter 0 moves right and fighter 1 left, each toward the goal it defends.
  const float shift[2] = {kFootballManager.kickOffShift, -kFootballManager.kickOffShift};
  for (size_t i = 0; i < 2; ++i) {
    GameObject* f = begin->Player[i];
    PlayerDirection* pd = f ? f->GetComponent<PlayerDirection>() : nullptr;
    if (!pd) continue;
    players[i] = pd;
    f->transform()->Translate(Vec3{shift[i], 0, 0});
    if (BotAi* bot = f->GetComponent<BotAi>(); bot && bot->enabled()) {
      bot->SetEnabled(false);
      // Its pending timed calls are dropped too, so none acts on the fighter once the football bot
      // drives it.
      bot->CancelInvoke();
      if (aiFootManag) {
        aiFootManag->playerAI[i] = true;
        aiFootManag->playDir[i] = pd;
      }
    }
    if (pd->rb2) {
      rbList.emplace_back(pd->rb2);
      pos[i + 1] = pd->rb2->position();
    }
  }
}

void footballManager::Update() {
  if (!cam || rbList.empty()) return;
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const auto& r : rbList) {
    Rigidbody2D* rb = r.get();
    if (!rb) continue;
    Vec2 p = rb->position();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Still inverted when no body in the list was alive; the camera then stays where it is.
  if (lo.x > hi.x) return;
  const Vec2 c = (lo + hi) * 0.5f;
  Transform* t = cam->transform();
  const Vec3 at = t->position();
  const float g = kFootballManager.cameraGain;
  xpos = (c.x - at.x) * g;
  // delay is negative, so with the box centred at y = 10 the camera settles at 8.
  ypos = (c.y - at.y + delay) * g;
  const float dt = Time::deltaTime();
  // With a gain of 3 and a 0.02 s frame, a gap of 10 units closes by 0.6. z is kept.
  t->SetPosition(Vec3{at.x + xpos * dt, at.y + ypos * dt, at.z});
  // The margins are totals: 20 units of width leave 10 on each side.
  const Vec2 box{hi.x - lo.x + contourX, hi.y - lo.y + contourY};
  size3 = FramingSize(box, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  cam->orthographicSize = size3;
}

}  // namespace game
