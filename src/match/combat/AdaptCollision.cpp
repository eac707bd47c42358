/*
 * Shortly after Awake, setLay replaces the object's layer with the ability layer derived from it,
 * provided a GameManager is found and its bulletColWall is set.
 */
#include "match/combat/AdaptCollision.h"

#include "match/state/GameManager.h"
#include "match/combat/WEAPON_CLASS.h"

namespace game {

void AdaptCollision::Awake() { Invoke("setLay", 0.02f, [this] { setLay(); }); }

void AdaptCollision::setLay() {
  auto* gm = FindObjectOfType<GameManager>();
  if (!gm || !gm->bulletColWall) return;
  Log::Debug(gameObject()->name, ": layer ", gameObject()->layer());
  gameObject()->SetLayer(WEAPON_CLASS::AbilityLayerOf(gameObject()->layer()));
}

}  // namespace game
