/*
 * Looks up the GameManager once at start and keeps the pointer.
 */
#include "match/effects/BulletGame.h"

#include "match/state/GameManager.h"

namespace game {

void BulletGame::Start() { GameManag = FindObjectOfType<GameManager>(); }

}  // namespace game
