/*
 * Runs one draught at a time from activated, which resets the step count, grows holder and bottle
 * and queues the shrink. FixedUpdate then drives the bottle by punchTime and ends the draught when
 * time runs out, while OnCollisionEnter2D shows the splash. The growth runs on its own timer, so
 * it can outlast the draught. The splash object is made once and reused.
 */
#include "weapons/potion/PotionGeant.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "weapons/potion/PotionCont.h"

namespace game {

void PotionGeant::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

// Only checks and logs, so a wrong entry shows up before a draught needs the splash.
bool PotionGeant::SplashTemplateReady(int numAbility) const {
  const std::string name = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
  if (!name.empty() && PrefabExists(name)) return true;
  Log::Error(gameObject()->name, ": no splash template at entry ", numAbility);
  return false;
}

void PotionGeant::MakeSplash(int numAbility, int TeamAb) {
  const std::string name = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
  GameObject* go = name.empty() ? nullptr : Instantiate(name, transform()->position(), 0, transform());
  // Without a splash Flow stays empty, and the code that hides or shows it does nothing.
  if (!go) {
    Log::Warn(gameObject()->name, ": no splash template at entry ", numAbility, "; the draught has none");
    return;
  }
  go->transform()->SetLocalPosition(Vec3{kPotionGeant.splashAt.x, kPotionGeant.splashAt.y, 0});
  if (auto* e = go->GetComponent<EFFECT_CLASS>()) e->Init(rbPotion.get(), playDir.get(), TeamAb);
  Flow = go;
}

void PotionGeant::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  const auto& k = kPotionGeant;
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  TotalTime = static_cast<float>(time);
  SetEnabled(true);
  // The splash and the holder's health record are fetched at the first draught and kept for later
  // ones.
  if (!FirstTime) {
    FirstTime = true;
    MakeSplash(numAbility, TeamAb);
    CharData = playdirPl ? playdirPl->gameObject()->GetComponent<CharHP>() : nullptr;
  }
  // A splash left showing from the last draught would block the first one of this draught.
  HideSplash();
  punchTime = 0;
  if (potion && potion->fluidEffect) potion->fluidEffect->SetActive(true);
  Rigidbody2D* rb = rbPotion.get();
  headMove_ = rb && playdirPl && playdirPl->tete;
  if (headMove_) {
    headAt_ = playdirPl->tete->position();
    rb->MovePosition(headAt_);
  }
  // A holder without a health record still drinks: only the bottle grows.
  if (CharHP* hp = CharData.get()) {
    hp->Bigger();
    hp->BiggerReverseTimer(k.growSeconds);
  }
  // Growth multiplies: two overlapping draughts give 1.5 x 1.5 = 2.25 times the size, and their
  // two shrinks divide it back to 1.
  transform()->SetLocalScale(transform()->localScale() * k.bottleGrowth);
  BIG = true;
  // Each draught shrinks the bottle once, 5 s after itself: the calls are not merged.
  Invoke("small", k.growSeconds, [this] { small(); });
  if (source && Grow) source->PlayOneShot(Grow);
}

void PotionGeant::FixedUpdate() {
  const auto& k = kPotionGeant;
  ++punchTime;
  --time;
  if (Rigidbody2D* rb = rbPotion.get()) {
    const Vec2 step = PowerHit * (speedDash * Time::fixedDeltaTime());
    // The move to the head is still pending on the first step: the wind-up starts from there.
    const Vec2 from = headMove_ ? headAt_ : rb->position();
    headMove_ = false;
    // A draught of 40 steps asks for 4 moves back, on steps 1 to 4, and 36 forward.
    rb->MovePosition(from + (punchTime <= k.windUpSteps ? step * -1.f : step));
  }
  if (punchTime == k.limpFrom) LimpOn();
  if (punchTime == k.limpUntil) {
    LimpOff();
    if (Rigidbody2D* rb = rbPotion.get()) rb->SetVelocity({});
  }
  if (time <= 0) {
    SetEnabled(false);
    HideSplash();
    // Needed for a draught that ends before step 20, which would leave the holder limp; after step
    // 20 this is a second call.
    LimpOff();
  }
}

void PotionGeant::LimpOn() {
  PlayerDirection* pd = playDir.get();
  if (!pd) return;
  // Takes at most the first two entries of each list; shorter lists are allowed.
  for (size_t i = 0; i < 2; ++i) {
    if (i < pd->pieds.size()) limp_.Take(pd->pieds[i]);
    if (i < pd->corps.size()) limp_.Take(pd->corps[i]);
  }
}

void PotionGeant::LimpOff() { limp_.GiveBack(playDir.get()); }

void PotionGeant::HideSplash() {
  if (GameObject* f = Flow.get()) f->SetActive(false);
}

void PotionGeant::OnCollisionEnter2D(const Collision2D& col) {
  // Contacts reach a switched-off ability too: only a running draught splashes.
  if (!enabled()) return;
  const GameObject* part = col.collider ? col.collider->gameObject() : nullptr;
  const GameObject* body = col.gameObject;
  auto strikes = [](const GameObject* go) {
    return go && (go->CompareTag(Tags::kWeapon) || Layers::IsBodyLayer(go->layer()));
  };
  // Either the touched collider's object or the collision's own object is enough, as tag and layer
  // may sit on just one of them.
  if (!strikes(part) && !strikes(body)) return;
  GameObject* f = Flow.get();
  if (!f || f->activeSelf()) return;
  f->transform()->SetPosition(transform()->position());
  f->SetActive(true);
  Log::Debug(gameObject()->name, ": splash");
}

void PotionGeant::small() {
  BIG = false;
  transform()->SetLocalScale(transform()->localScale() / kPotionGeant.bottleGrowth);
  if (source && Small) source->PlayOneShot(Small);
}

}  // namespace game
