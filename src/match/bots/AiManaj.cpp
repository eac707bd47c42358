/*
 * Ignores avoid commands for the first half second, then steers the brain's stick and suspends its
 * random choices.
 */
#include "match/bots/AiManaj.h"

#include "match/bots/AiDirection.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void AiManaj::Start() { Invoke("launcht", 0.5f, [this] { launcht(); }); }

void AiManaj::OnAvoidDanger(Vec2 avoidDir) {
  if (!launch || !playerJaune || !playerJaune->Playdir) return;
  playerJaune->Playdir->direction = avoidDir;
  playerJaune->WaitForAvoid();
}

}  // namespace game
