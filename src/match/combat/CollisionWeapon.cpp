/*
 * Turns a 2D contact into damage, a push, a sound and a particle burst. ChangeExplosMask has to
 * run once teamEffect is set: it picks the burst object and turns its effector mask and colour to
 * that team. OnCollisionEnter2D then filters the struck layer, derives a strength from the
 * detector's own speed and branches on the struck part's tag. Two counters, lowered in
 * FixedUpdate, gate damage and knock-back separately.
 */
#include "match/combat/CollisionWeapon.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/combat/Effect.h"
#include "match/combat/WEAPON_CLASS.h"

namespace game {

// Three straight pieces over the squared speed v: 3v below 16, 0.5v + 41 up to 238, 0.3v + 80
// above. So 10 gives 46, which is under 49, and becomes 30; 100 gives 91; 300 gives 191, which is
// over 160, and becomes 170.
float CollisionWeapon::ImpactStrength(float v) {
  float f = 0.5f * v + 41;
  if (f > 160) f = 0.3f * v + 80;
  if (f < 49) f = 3 * v;
  return f;
}

bool CollisionWeapon::SideColor(int team, Color& out) {
  static constexpr std::array<Color, 4> kSide{Color{0, 1, 1}, Color{1, 1, 0}, Color{0, 1, 0}, Color{1, 0, 1}};
  if (team < 0 || team > 3) return false;
  out = kSide[static_cast<size_t>(team)];
  return true;
}

int CollisionWeapon::PickClip(int n) {
  if (n <= 0) return -1;
  Random& r = Random::Global();
  // The nested draw favours clips near the front, so list order affects how often a clip is heard.
  return r.Range(0, r.Range(0, n));
}

void CollisionWeapon::Awake() {
  if (!Membre) Membre = GetComponent<Rigidbody2D>();
  if (!source)
    if (GameObject* s = Find(kHitSoundObject)) source = s->GetComponent<AudioSource>();
  if (!Manager) Manager = Find(GameManager::kObjectName);
  if (!gameState && Manager) gameState = Manager->GetComponent<GameManager>();
  if (!gameState) gameState = GameManager::instance.get();
}

void CollisionWeapon::OnEnable() {
  // Both gates in OnCollisionEnter2D are open below zero, so a detector just enabled can strike at
  // once.
  TimeReCollision = -1;
  TimeCollision = -1;
}

void CollisionWeapon::FixedUpdate() {
  TimeReCollision -= 1;
  TimeCollision -= 1;
}

bool CollisionWeapon::PassesSideFilter(int layer) const {
  if (!AttackOnlyEnnemy) return true;
  // With the filter on, a layer outside the four body layers is refused whatever the flags say.
  return (BlueContact && layer == Layers::kBody[0]) || (RedContact && layer == Layers::kBody[1]) ||
         (GreenContact && layer == Layers::kBody[2]) || (PurpleContact && layer == Layers::kBody[3]);
}

void CollisionWeapon::Play(const std::vector<const AudioClip*>& clips, float volume) {
  int i = PickClip(static_cast<int>(clips.size()));
  if (i < 0 || !source) return;
  if (const AudioClip* c = clips[static_cast<size_t>(i)]) source->PlayOneShot(c, volume);
}

void CollisionWeapon::Burst(float a, Vec2 p) {
  GameObject* b = collision.get();
  if (!b) return;
  if (ls) {
    Random& r = Random::Global();
    // A strength of 60 gives a size between 0.5 and 1, a lifetime of 1.2 and a speed between 24
    // and 60.
    ls->startSize = r.Range(a / 120, a / 60);
    ls->startLifetime = a / 50;
    ls->startSpeed = r.Range(a / 2.5f, a);
  }
  // Switching off first lets a burst that is still showing start again.
  b->SetActive(false);
  b->SetActive(true);
  b->transform()->SetPosition(Vec3{p.x, p.y, 0});
}

void CollisionWeapon::OnCollisionEnter2D(const Collision2D& col) {
  if (!col.collider || col.contacts.empty()) return;
  GameObject* struck = col.collider->gameObject();
  if (!PassesSideFilter(struck->layer())) return;
  const Vec2 p = col.contacts[0].point;
  // Strength drives the push and the burst, not the damage. A detector without a body counts as
  // still and gets 0.
  const float f = ImpactStrength(Membre ? Membre->velocity().sqrMagnitude() : 0);
  const auto& k = kCollisionWeapon;

  const bool small = struck->CompareTag(Tags::kSmallLimb);
  const bool limb = struck->CompareTag(Tags::kLimb);
  const bool head = struck->CompareTag(Tags::kHead);
  if (TimeCollision < 0) {
    // A part with no fighter above it takes no damage but is still pushed.
    if (CharHP* hp = struck->GetComponentInParent<CharHP>()) {
      AuJoueurHp = hp;
      // The tag picks the share: DAMAGE 10 on a limb gives 5 before the match multiplier. A weapon
      // or an untagged part gets 0, so nothing is tallied or applied.
      float factor = small ? k.smallLimbFactor : limb ? k.limbFactor : head ? k.headFactor : 0;

      if (factor > 0) {
        float damage = DAMAGE * factor * (gameState ? gameState->damageMult : 1.f);
        // The match's tally of who hit whom: the holder of a blade, the shooter of a projectile.
        RefereeLink::countDamage(PlayerBout2 ? PlayerBout2 : Effect::OwnerOf(gameObject()), hp, damage);
        hp->ApplyDamage(damage);
      }
    }
  }
  if (TimeReCollision >= 0) return;

  rbAutreCollider = col.rigidbody;
  Rigidbody2D* other = col.rigidbody;
  const Vec3 own = transform()->position();
  // Left unnormalised, so in the body branches a contact farther from the detector's origin pushes
  // harder.
  const Vec2 toward = p - Vec2{own.x, own.y};
  float g = std::min(f, 200.f);
  GameObject* b = collision.get();
  const bool burstIdle = b && !b->activeSelf();
  if (struck->CompareTag(Tags::kWeapon)) {
    g += 30;
    // Half the strength before the bonus, at most 100, so it has to be taken before the cap below:
    // strength 100 stuns for 50 while g falls from 130 to 80.
    if (PlayerBout2) PlayerBout2->stunBras = (g - 30) * 0.5f;
    g = std::min(g, 80.f);
    if (g > 15 && burstIdle) Burst(g, p);
    Vec3 d3{toward.x, toward.y, -own.z};
    float m = d3.magnitude();
    Vec2 d = m > 1e-5f ? Vec2{d3.x / m, d3.y / m} : Vec2{};
    if (other) other->AddForce(d * (g * chocpowerWeapon));
    if (Arme_Data) Play(Arme_Data->soundClash, 1.f);
  } else if (small) {
    if (Arme_Data) Play(Arme_Data->soundHit, k.hitVolume);
    // Strengths 0 to 200 become about 42 to 108. This branch does not wait for an idle burst, so a
    // new contact restarts one already showing.
    g = (g + 125) / 3;
    if (g > 5) Burst(g, p);
    if (other) other->AddForce(toward * (g * chocpowerSmallMember));
  } else if (limb) {
    if (Arme_Data) Play(Arme_Data->soundHit, k.hitVolume);
    // Gives 10 at strength 0 and stays at 40 from strength 90 on.
    g = std::min((g + 30) / 3, 40.f);
    if (g > 5 && burstIdle) Burst(g, p);
    if (other) other->AddForce(toward * (g * chocpowerMember));
    // The struck fighter's main body follows the limb.
    Transform* parent = struck->transform()->parent();
    CharHP* hp = parent ? parent->gameObject()->GetComponentInParent<CharHP>() : nullptr;
    // Reset to null when no fighter is found, so the body from an earlier hit is not pushed.
    CorpsDeAutreStick = hp ? hp->corps : nullptr;
    if (CorpsDeAutreStick) CorpsDeAutreStick->AddForce(toward * (g * chocpowerMember * 1.5f));
  } else if (head) {
    if (Arme_Data) Play(Arme_Data->soundHit, k.hitVolume);
    float h = (g + 150) / 3;
    if (h > 5 && burstIdle) Burst(h, p);
    if (other) other->AddForce(toward * (h * chocpowerTete));
  }
  // The gate opens below zero, so a count of 10 takes eleven steps to run out. Contacts turned
  // back at the knock-back gate leave both counters alone.
  TimeReCollision = static_cast<float>(k.knockRepeat);
  TimeCollision = k.damageRepeat;
}

int CollisionWeapon::MaskEffect(int mask, int pl1, int pl2, int pl3, int pl4) {
  const std::array<int, 4> bits{1 << pl1, 1 << pl2, 1 << pl3, 1 << pl4};
  const int all = bits[0] | bits[1] | bits[2] | bits[3];
  const bool b0 = mask & bits[0], b1 = mask & bits[1];
  const bool inTeam = teamEffect >= 0 && teamEffect <= 3;
  // Expects a mask written for team 0. With layers 0 to 3 and team 2, mask 1 (owner only) becomes
  // 4, and mask 2 (all but the owner) becomes 1 + 2 + 8 = 11. Both bits or neither leave the mask
  // as it is.
  if (b0 && !b1) {
    mask &= ~all;
    if (inTeam) mask |= bits[static_cast<size_t>(teamEffect)];
  } else if (!b0 && b1) {
    mask &= ~all;
    for (int t = 0; t < 4; ++t)
      if (t != teamEffect) mask |= bits[static_cast<size_t>(t)];
  }
  Color c;
  if (ls && SideColor(teamEffect, c)) ls->startColor = c;
  return mask;
}

void CollisionWeapon::ChangeExplosMask(PlayerDirection* playdirPl) {
  GameObject* b = nullptr;
  if (hineriteExplPlayer)
    b = playdirPl ? playdirPl->ImpactDedic : nullptr;
  else if (!ColPartPrefab.empty())
    b = Instantiate(ColPartPrefab);
  collision = b;
  if (!b) {
    Log::Debug(gameObject()->name, ": no impact burst object");
    // These point into the burst object, so they are cleared along with it.
    ls = nullptr;
    impact = nullptr;
    return;
  }
  b->SetActive(false);
  ls = b->GetComponent<ParticleSystem>();
  // The effector is looked for on the first child alone, so a burst template must keep it there.
  Transform* first = b->transform()->childCount() > 0 ? b->transform()->GetChild(0) : nullptr;
  impact = first ? first->gameObject()->GetComponent<PointEffector2D>() : nullptr;
  if (!impact) return;
  const auto& L = Layers::kBody;
  const auto& W = Layers::kWeapon;
  const auto& A = Layers::kWeaponAbility;
  int m = static_cast<int>(impact->colliderMask());
  m = MaskEffect(m, L[0], L[1], L[2], L[3]);
  m = MaskEffect(m, W[0], W[1], W[2], W[3]);
  m = MaskEffect(m, A[0], A[1], A[2], A[3]);
  impact->SetColliderMask(static_cast<uint32_t>(m));
  int layer = WEAPON_CLASS::WeaponLayerOf(teamEffect);
  if (layer >= 0) first->gameObject()->SetLayer(layer);
}

namespace {
// The fighter's own detector is readied by its health set-up.
const bool kLinkReg = [] {
  WeaponLink::initOwnHitDetector = [](CollisionWeapon* c, int team, PlayerDirection* holder) {
    if (!c) return;
    GameObject* go = c->gameObject();
    go->SetActive(true);
    c->teamEffect = team;
    c->ChangeExplosMask(holder);
    go->SetActive(false);
    // Runs after ChangeExplosMask, which may have moved the effector's object to the team's weapon
    // layer; the detector then shares that layer.
    if (c->impact) go->SetLayer(c->impact->gameObject()->layer());
  };
  return true;
}();
}  // namespace

}  // namespace game
