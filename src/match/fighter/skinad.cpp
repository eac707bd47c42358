/*
 * Fills the component's references once at start: the manager, the shared sound source, its own
 * layer and the two torso objects of its side. A player-one AI part is also painted black.
 */
#include "match/fighter/skinad.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/audio/AudioSource.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/state/GameManager.h"

namespace game {

void skinad::Start() {
  gManag = GameManager::instance;
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  if (gManag) Manager = gManag->gameObject();
  layer = gameObject()->layer();
  if (Player1 && AiPart)
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->color = Color::black();
  Corps1 = Find(Player1 ? kCorps1Player1 : kCorps1Other);
  Corps2 = Find(Player1 ? kCorps2Player1 : kCorps2Other);
}

}  // namespace game
