/*
 * Scores a conceded goal, then pins the ball and both fighters to their kick-off spots until the
 * reset has run its steps. init records where the fighters' bodies stand, so the manager's players
 * must be filled by then. Once ballFoot has set a mark and enabled this component, FixedUpdate
 * counts the goal, holds everything in place, and at the end clears the marks and the restart flag
 * and disables itself.
 */
#include "arenas/football/RestartFootMatch.h"

#include <string>

#include "arenas/football/ballFoot.h"
#include "arenas/football/footballManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/ABILITY_CLASS.h"
#include "engine/render/TextMesh.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"

namespace game {

namespace {
// Both lists are emptied first and grow together, so index i pairs a body with its own spot. A
// null fighter leaves both empty and Hold then does nothing.
void Record(PlayerDirection* pd, std::vector<Ref<Rigidbody2D>>& bodies, std::vector<Vec2>& at) {
  bodies.clear();
  at.clear();
  if (!pd) return;
  for (Rigidbody2D* rb : pd->gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) {
    bodies.emplace_back(rb);
    at.push_back(rb->position());
  }
}

void Hold(const std::vector<Ref<Rigidbody2D>>& bodies, const std::vector<Vec2>& at) {
  for (size_t i = 0; i < bodies.size() && i < at.size(); ++i)
    if (Rigidbody2D* rb = bodies[i].get()) {
      rb->SetPosition(at[i]);
      rb->SetVelocity(Vec2{});
    }
}

void Show(const std::vector<GameObject*>& objects, size_t count) {
  for (size_t i = 0; i < objects.size() && i < count; ++i)
    if (objects[i]) objects[i]->SetActive(true);
}
}  // namespace

void RestartFootMatch::Awake() {
  // Disabled until a goal: the pose is recorded whatever the enabled state.
  if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  Invoke("init", kRestartFoot.initDelay, [this] { init(); });
}

void RestartFootMatch::init() {
  if (!fbManag) return;
  Record(fbManag->players[1].get(), rbPl1, rb1Pos);
  Record(fbManag->players[0].get(), rbPl2, rb2Pos);
}

void RestartFootMatch::CountGoal(int i) {
  const size_t s = static_cast<size_t>(i);
  // Cleared at once, so the next held step does not count the same goal again.
  mark[s] = false;
  fbManag->score[s] += 1;
  const int goals = fbManag->score[s];
  if (TextMesh* t = fbManag->textScore[s]) t->text = std::to_string(goals);
  if (GameObject* panel = fbManag->ScorePanel) {
    panel->SetActive(false);
    panel->SetActive(true);
  }
  if (PlayerDirection* pd = fbManag->players[s].get())
    if (CharHP* hp = pd->CharData) {
      // Taken from health itself: football weapons deal no damage and the reduction is 0.
      hp->Hp -= kRestartFoot.goalCost;
      hp->ApplyDamage(0);
    }
  if (goals <= kRestartFoot.lastCalledGoal) {
    ++readyGoCount;
    if (source) source->PlayOneShot(readyGo, 1);
  }
  Show(ButParentDroite, ButParentDroite.size());
  Show(ButParentGauche, ButParentGauche.size());
  // With 2 goals conceded, entries 0 and 1 light up; Show stops at the list's end if goals
  // outnumber markers.
  Show(i == 0 ? ButGauche : ButDroite, static_cast<size_t>(goals));
}

void RestartFootMatch::FixedUpdate() {
  if (!fbManag) return;
  for (int i = 0; i < 2; ++i)
    if (mark[static_cast<size_t>(i)]) {
      CountGoal(i);
      // One goal per step: with both marks set, side 0 is counted now and side 1 on the next step.
      break;
    }
  if (Rigidbody2D* ball = fbManag->ballon) {
    ball->SetVelocity(Vec2{});
    ball->SetPosition(fbManag->pos[0]);
  }
  // Disabling the manager stops its Update, and so the camera framing, while this reset runs on.
  for (const auto& pd : fbManag->players)
    if (pd && pd->CharData && pd->CharData->Hp <= 0) fbManag->SetEnabled(false);
  time += 1;
  if (ballon) ballon->setBallColor(0);
  Hold(rbPl1, rb1Pos);
  Hold(rbPl2, rb2Pos);
  if (time >= kRestartFoot.resetSteps) {
    mark = {false, false};
    restart = false;
    SetEnabled(false);
    time = 0;
  }
}

}  // namespace game
