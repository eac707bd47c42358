/*
 * Fires the projectile whose slot matches the power number, reusing it from one shot to the next.
 * The shared start runs first, since the launch relies on the aim it is given and on the slot's
 * projectile. Templates are looked up by slot, and an empty name means there is none.
 */
#include "weapons/lasersword/LaserswordAbilities.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

std::string LaserswordAbilities::TemplateFor(int slot) const {
  return ListPrefabEffect ? ListPrefabEffect->At(slot) : std::string();
}

// Goes through all slots even after a failure, so each bad one gets its own log line; having no
// slots at all also counts as not ready.
bool LaserswordAbilities::TemplatesReady() const {
  bool ok = !bullets.empty();
  for (int j = 0; j < static_cast<int>(bullets.size()); ++j) {
    const std::string prefab = TemplateFor(j);
    if (prefab.empty() || !PrefabExists(prefab)) {
      Log::Error(gameObject()->name, ": no shot template for slot ", j, " ('", prefab, "')");
      ok = false;
    }
  }
  return ok;
}

void LaserswordAbilities::OnPoolObjectBuilt(GameObject* projectile, int /*slot*/) {
  Rigidbody2D* blade = rb.get();
  if (!blade) return;
  // Collisions are ignored pair by pair, so every blade collider must meet every shot collider
  // here: 2 on the blade and 3 on the shot make 6 pairs.
  for (Collider2D* mine : blade->attachedColliders())
    for (Collider2D* shot : projectile->GetComponentsInChildren<Collider2D>(true)) Physics2D::IgnoreCollision(mine, shot);
}

void LaserswordAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  GameObject* parent = arme.get();
  CommonStart(timeAb, playdirPl, numAbility, TeamAb, nullptr, 1.f, parent ? parent->transform() : nullptr);
  if (Rigidbody2D* b = Bullet(numAb); b && SpawnPoint) {
    // Fired again while out, it is taken back and starts afresh: placed, turned and pushed anew.
    b->gameObject()->SetActive(false);
    LaunchAlongAim(*b, *SpawnPoint, PowerHit, speedLaunch, {.defaultRot = defaultRot, .alongAim = true}, false);
  } else {
    Log::Debug(gameObject()->name, ": no shot in slot ", numAb);
  }
  // Powers other than 0 and 1 have no clip and stay silent.
  const AudioClip* clip = numAb == 0 ? force : numAb == 1 ? electric : nullptr;
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace game
