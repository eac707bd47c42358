/*
 * Builds the burst template in code and registers it under its prefab name during static
 * initialisation. The layout and the team 0 layers match what CollisionWeapon::ChangeExplosMask
 * reads and turns.
 */
#include "match/combat/ImpactBurst.h"

#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/effects/DestroyInTime.h"

namespace game {

GameObject* BuildImpactBurst(Scene& scene) {
  const auto& k = kImpactBurst;
  GameObject* root = scene.CreateGameObject("ImpactBurst");
  root->SetLayer(Layers::kNothing);
  auto* ps = root->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->playOnAwake = true;
  ps->duration = k.duration;
  // No steady emission: the particles come from the single burst count.
  ps->rateOverTime = 0;
  ps->burstCount = k.particles;
  ps->endSizeMultiplier = 0.2f;
  ps->sortingOrder = 20;
  root->AddComponent<DestroyInTime>()->timeToDesactive = k.life;

  // Has to stay the first child, where the detector looks for the effector.
  GameObject* push = scene.CreateGameObject("Push", root->transform());
  push->SetLayer(Layers::kWeapon[0]);
  auto* zone = push->AddComponent<CircleCollider2D>();
  zone->SetRadius(k.pushRadius);
  zone->SetTrigger(true);
  auto* eff = push->AddComponent<PointEffector2D>();
  eff->SetForceMagnitude(k.pushForce);
  // Written as all but team 0, the form that the team rule recognises and turns to another side.
  eff->SetColliderMask(Layers::OtherSidesMask());
  // Hidden from the start, so the detector sees the burst as idle.
  root->SetActive(false);
  return root;
}

static const bool kReg = eng::RegisterPrefab(kImpactBurstPrefab, &BuildImpactBurst);

}  // namespace game
