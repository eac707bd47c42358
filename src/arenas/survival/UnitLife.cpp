/*
 * Runs an opponent through repeated lives on the same object. FixedUpdate watches the health; at
 * zero OnDeath scores, switches the controls off and schedules OnRevive. That restores and
 * strengthens the figure, puts it back in the pose Start recorded, and deactivates the object.
 * NumDeath and Point carry over from life to life and decide the score and the growth.
 */
#include "arenas/survival/UnitLife.h"

#include <algorithm>

#include "arenas/survival/SurvivorMapGeneration.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/WeaponKit.h"
#include "match/common/RefereeLink.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/FighterPrefab.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"

namespace game {

namespace {
// Clamped to the colour range: 0.95 shifted by 0.1 gives 1, not 1.05.
float Shift(float c, float by) { return std::clamp(c + Random::Global().Range(-by, by), 0.f, 1.f); }
}  // namespace

void UnitLife::Start() {
  if (GameObject* m = Find(GameManager::kObjectName)) {
    Manager = m;
    gm = m->GetComponent<GameManager>();
  }
  Joueur1Data = FindObjectOfType<SurvivorMapGeneration>(true);
  if (Life) Life->InitPlayer(kUnitLife.team, PlaceType::kBotHard);
  // armed_ makes this a single attempt, even when the weapon could not be fastened.
  if (!armed_ && !weapon.empty() && AiDir) {
    armed_ = true;
    if (!WeaponKit::Give(weapon, AiDir, kUnitLife.team)) Log::Warn("UnitLife: ", weapon, " could not be fastened");
  }
  if (AiDir) RefereeLink::addTarget(AiDir);
  const Vec2 root = transform()->position().xy();
  // Recorded after the arming, so that any body the weapon adds under this object has a pose too.
  for (Rigidbody2D* rb : gameObject()->GetComponentsInChildren<Rigidbody2D>(true))
    pose_.push_back({Ref<Rigidbody2D>(rb), rb->position() - root, rb->rotation()});
}

void UnitLife::RestorePose() {
  for (const Pose& p : pose_) {
    Rigidbody2D* rb = p.body.get();
    if (!rb) continue;
    // Offsets are added to the root's present position, so the pose follows the root if it has
    // moved. Velocities are zeroed so that the motion of the fall does not carry over.
    rb->SetPosition(transform()->position().xy() + p.offset);
    rb->SetRotation(p.rotation);
    rb->SetVelocity(Vec2{});
    rb->SetAngularVelocity(0);
  }
}

void UnitLife::FixedUpdate() {
  if (Life && Life->Hp <= 0) OnDeath();
}

void UnitLife::SetParts(bool on) {
  // corps sets the count; a shorter pieds or jambes list and null entries are skipped.
  for (size_t i = 0; i < corps.size(); ++i) {
    if (i < pieds.size() && pieds[i]) pieds[i]->SetEnabled(on);
    if (i < jambes.size() && jambes[i]) jambes[i]->SetEnabled(on);
    if (corps[i]) corps[i]->SetEnabled(on);
  }
}

void UnitLife::OnDeath() {
  // A defeat while the end screen shows scores nothing: the run's score is already final.
  if (Joueur1Data && !Joueur1Data->ended) {
    Joueur1Data->TimeRecord += Point;
    Joueur1Data->ShowScore();
  }
  // The k-th defeat is worth k/2 + 1 points.
  if (NumDeath % 2 == 1) Point += 1;
  // Point and NumDeath both start at 1, so the first four defeats score 1, 2, 2 and 3.
  NumDeath += 1;
  SetParts(false);
  if (AiDir) AiDir->SetEnabled(false);
  // Stops FixedUpdate: Hp stays at or below zero until the revival, so each physics step would
  // otherwise count another defeat.
  SetEnabled(false);
  for (SpriteRenderer* sr : gameObject()->GetComponentsInChildren<SpriteRenderer>(false)) {
    if (sr->gameObject()->CompareTag(Tags::kWeapon)) continue;
    sr->color.a = kUnitLife.fadedAlpha;
  }
  for (Rigidbody2D* rb : gameObject()->GetComponentsInChildren<Rigidbody2D>(true))
    rb->gameObject()->SetLayer(Layers::kNothing);
  Invoke("OnRevive", kUnitLife.reviveDelay, [this] { OnRevive(); });
}

void UnitLife::OnRevive() {
  // From 0.5 the first revival gives 0.505. Health must be back before SetEnabled(true), or
  // FixedUpdate would report a new defeat.
  if (MaxHp < 1) MaxHp += HpProgression;
  if (Life) Life->Hp = MaxHp;
  SetEnabled(true);
  SetParts(true);
  if (AiDir) AiDir->SetEnabled(true);
  // New colours: each part drifts a little from its neighbour, so the figure stays of a piece.
  // The figure's own pictures drift (its outlines only come back to full alpha).
  for (SpriteRenderer* sr : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
    if (!sr->gameObject()->CompareTag(Tags::kWeapon)) sr->color.a = 1;
  std::vector<SpriteRenderer*> pictures;
  if (auto* sprites = GetComponent<FighterSprites>()) pictures = sprites->body;
  else pictures = gameObject()->GetComponentsInChildren<SpriteRenderer>(true);
  const SpriteRenderer* before = nullptr;
  for (SpriteRenderer* sr : pictures) {
    if (!sr || sr->gameObject()->CompareTag(Tags::kWeapon)) continue;
    // The first picture drifts by up to 0.2 from its own colour, each later one by up to 0.1 from
    // its neighbour's new colour.
    const Color from = before ? before->color : sr->color;
    const float by = before ? kUnitLife.nextShift : kUnitLife.firstShift;
    sr->color = Color(Shift(from.r, by), Shift(from.g, by), Shift(from.b, by), 1);
    before = sr;
  }
  const size_t team = static_cast<size_t>(kUnitLife.team);
  for (Rigidbody2D* rb : gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) {
    GameObject* g = rb->gameObject();
    g->SetLayer(g->CompareTag(Tags::kWeapon) ? Layers::kWeapon[team] : Layers::kBody[team]);
  }
  // Growth after the 1st, 3rd, 5th ... defeat, up to the 97th.
  if (NumDeath <= kUnitLife.lastGrowth && NumDeath % 2 == 0) {
    Random& rng = Random::Global();
    for (Rigidbody2D* rb : gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) {
      const float a = rng.Range(kUnitLife.growMin, kUnitLife.growMax);
      const float b = rng.Range(kUnitLife.growMin, kUnitLife.growMax);
      GameObject* g = rb->gameObject();
      Transform* t = g->transform();
      const Vec3 s = t->localScale();
      // Factors multiply the current scale, so growth builds up over the lives.
      if (g->CompareTag(Tags::kWeapon) || g->name == kEvenGrowthPart) t->SetLocalScale(s * a);
      else t->SetLocalScale(Vec3{s.x * b, s.y * a, s.z});
    }
  }
  RestorePose();
  gameObject()->SetActive(false);
}

}  // namespace game
