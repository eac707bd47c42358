/*
 * Ground and wall contacts arm a timed push and reload the fighter's ground timer. FixedUpdate
 * then moves the held body until the step count runs out or a contact ends.
 */
#include "match/fighter/Pied.h"

#include "engine/physics/Rigidbody2D.h"
#include "match/common/ContactTag.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void Pied::Start() {
  rgPied = GetComponent<Rigidbody2D>();
}

void Pied::OnCollisionEnter2D(const Collision2D& c) {
  if (ContactHasTag(c, Tags::kGround)) {
    TimeControll = 0;
    jump.y = puissanceJump + kPied.groundPush;
    haut = true;
    if (DirectionJoueur) DirectionJoueur->ColTime = kPied.groundTimer;
  } else if (ContactHasTag(c, Tags::kWall)) {
    TimeControll = kPied.wallStartTime;
    jump.y = kPied.wallPush;
    haut = true;
    if (DirectionJoueur) DirectionJoueur->ColTime = kPied.groundTimer;
  }
}

void Pied::OnCollisionExit2D(const Collision2D& c) {
  // Losing any contact, tagged or not, ends the push.
  haut = false;
  if ((ContactHasTag(c, Tags::kGround) || ContactHasTag(c, Tags::kWall)) && DirectionJoueur)
    DirectionJoueur->ColTime = kPied.groundTimer;
}

void Pied::FixedUpdate() {
  if (haut && rg) rg->MovePosition(rg->position() + jump * Time::fixedDeltaTime());
  // Counted after the move, so a ground push starting at 0 moves the body 101 times.
  if (++TimeControll > kPied.pushSteps) haut = false;
}

}  // namespace game
