/*
 * Counts down each activation in physics steps and, on the first one that has a board, hangs the
 * jet effect on it, leaving the transform and particle system on the board for the stance and
 * riding code to drive.
 */
#include "weapons/hoverboard/obTurbo.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/hoverboard/overBoardCont.h"

namespace game {

void obTurbo::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void obTurbo::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  if (FirstTime || !board) return;
  // Set before the lookup, so a failed one is warned about once and not retried; without a board
  // the flag stays clear.
  FirstTime = true;
  const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(kJetEntry) : std::string();
  GameObject* go = prefab.empty() ? nullptr : Instantiate(prefab, {}, 0, board->transform());
  if (!go) {
    Log::Warn(gameObject()->name, ": no jet effect at entry ", kJetEntry);
    return;
  }
  // Hidden until the board is under the feet.
  go->SetActive(false);
  go->transform()->SetLocalPosition(Vec3{jetAt.x, jetAt.y, 0});
  go->transform()->SetLocalEulerZ(0);
  Flow = go;
  board->jet = go->transform();
  board->ps = go->GetComponent<ParticleSystem>();
}

void obTurbo::FixedUpdate() {
  // A time of 10 runs ten steps; 0 or less ends on the first.
  if (--time <= 0) SetEnabled(false);
}

}  // namespace game
