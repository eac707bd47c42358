/*
 * Runs a timed spin: ActivStun raises the drag, cuts the balance and enables the component,
 * FixedUpdate then adds torque each step, and RemoveStun undoes it all and goes idle.
 */
#include "match/health/TournateState.h"

#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/Equilibre.h"

namespace game {

void TournateState::Awake() {
  // Idle until a spin starts.
  if (!Active) SetEnabled(false);
}

void TournateState::ActivStun(float time) {
  if (Active) return;
  for (Rigidbody2D* rb : {Corps1, Corps2})
    if (rb) rb->SetDrag(kTournateState.drag);
  for (Equilibre* e : {Equil1, Equil2})
    if (e) e->SetEnabled(false);
  rotSide = Random::Global().Range(0, 2) == 0 ? kTournateState.torque : -kTournateState.torque;
  Invoke("RemoveStun", time, [this] { RemoveStun(); });
  Active = true;
  SetEnabled(true);
}

void TournateState::FixedUpdate() {
  // Scaling by the step length keeps the push per second constant: at 0.02 s a step, 500 gives 10.
  const float impulse = rotSide * Time::fixedDeltaTime();
  for (Rigidbody2D* rb : {Corps1, Corps2})
    if (rb) rb->AddTorque(impulse, ForceMode2D::Impulse);
}

void TournateState::RemoveStun() {
  Active = false;
  for (Rigidbody2D* rb : {Corps1, Corps2})
    if (rb) rb->SetDrag(0);
  for (Equilibre* e : {Equil1, Equil2})
    if (e) e->SetEnabled(true);
  SetEnabled(false);
}

}  // namespace game
