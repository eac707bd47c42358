/*
 * Drives a fighter's stick by weighted chance. Start schedules two setup calls and then a
 * repeating choice; InitAi decides the mode that WeaponType and ChooseAction read, so its delay
 * must stay the shortest. Each choice writes Playdir->direction and queues WeaponAbility, which
 * may centre the stick briefly before afterAbility restores it. While IsAvoiding is set, the
 * choice leaves the stick alone.
 */
#include "match/bots/AiDirection.h"

#include "match/common/SetupLink.h"

#include "match/state/GameManager.h"
#include "match/fighter/FighterMarkers.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

// Level 5 with the shield on and no one near gives 55, 25, 5 and 15, a sum of 100. Without the
// shield it is 50, 15, 10 and 15, so the sum varies and callers must draw against sum().
AiWeights AiActionWeights(int L, bool energyShield, bool near, bool survival) {
  AiWeights w{};
  if (!energyShield) {
    w.Cherche = 6 * L + 20;
    w.Random = 30 - 3 * L;
    w.Shield = near ? 20 - L : 20 - 2 * L;
    w.Jump = near ? 20 - 2 * L : 20 - L;
  } else {
    w.Cherche = 5 * L + 30;
    w.Random = 50 - 5 * L;
    w.Shield = near ? 2 * L : L;
    w.Jump = 20 - w.Shield;
  }
  // The draw then ends at Cherche + Random, which leaves only following and the random stick.
  if (survival) w.Shield = w.Jump = 0;
  return w;
}

AiWeaponClass AiClassOfWeapon(int w) {
  const WeaponInfo* row = WeaponList::ByNumber(w);
  return row ? row->botClass : AiWeaponClass{};
}

static GameManager* Gm() { return GameManager::instance.get(); }

void AiDirection::Start() {
  if (!Playdir) Playdir = GetComponent<PlayerDirection>();
  Invoke("InitAi", kAiDirection.initDelay, [this] { InitAi(); });
  Invoke("WeaponType", kAiDirection.weaponTypeDelay, [this] { WeaponType(); });
  InvokeRepeating("ChooseAction", kAiDirection.firstChoice, kAiDirection.choicePeriod, [this] { ChooseAction(); });
}

void AiDirection::InitAi() {
  OnePlayerOrSurvival = Playdir && Playdir->AI;
  bool survival = Gm() && Gm()->Survival;
  if (!OnePlayerOrSurvival || survival) {
    OtherStickman = FindObjectsOfType<Human>();
    Level = kAiDirection.defaultLevel;
    AI_SurvivalMode = true;
  }
}

void AiDirection::WeaponType() {
  bool survival = Gm() && Gm()->Survival;
  if (!OnePlayerOrSurvival || survival) return;
  int w = Gm() ? Gm()->weaponR : 0;
  if (w == 0) {
    w = SetupLink::drawnWeapon(1);
  }
  AiWeaponClass c = AiClassOfWeapon(w);
  Range = c.Range;
  Close = c.Close;
  Escape = c.Escape;
}

void AiDirection::ChooseAction() {
  if (!Playdir) return;
  int L = Level;
  if (!AI_SurvivalMode && PlayerOne)
    near = (PlayerOne->position().xy() - transform()->position().xy()).sqrMagnitude() < kAiDirection.nearSq;
  AiWeights w = AiActionWeights(L, Gm() ? Gm()->EnergyShield : true, near, AI_SurvivalMode);
  R_Cherche = w.Cherche;
  R_Random = w.Random;
  R_Shield = w.Shield;
  R_Jump = w.Jump;
  if (!IsAvoiding) {
    Random& rng = Random::Global();
    int r = rng.Range(0, w.sum());
    // The weights act as stacked bands: with 55, 25, 5 and 15, a draw of 60 falls in 56..80 and
    // gives a random stick.
    if (r <= R_Cherche) {
      IsFollowing = true;
      bool survival = Gm() && Gm()->Survival;
      Vec2 here = transform()->position().xy();
      if (OnePlayerOrSurvival && !survival) {
        if (PlayerOne) {
          float a = rng.Range(-30.f, 30.f), b = rng.Range(-30.f, 30.f);
          // The aim error shrinks as the level rises: up to 0.6 per axis at level 0, but about
          // 0.18 at level 5.
          Vec2 v = PlayerOne->position().xy() - here + Vec2{a, b} / static_cast<float>(24 * L + 50);
          Playdir->direction = v.normalized();
          DirPlayer = Playdir->direction;
        }
      } else if (!OtherStickman.empty()) {
        int i = rng.Range(0, static_cast<int>(OtherStickman.size()));
        Human* t = OtherStickman[i == 0 || OtherStickman.size() < 2 ? 0 : 1];
        if (t && !t->destroyed()) Playdir->direction = (t->transform()->position().xy() - here).normalized();
      }
    } else if (r <= R_Cherche + R_Random) {
      IsFollowing = false;
      Playdir->direction = rng.insideUnitCircle();
    } else if (r <= R_Cherche + R_Random + R_Shield) {
      IsFollowing = false;
      Playdir->direction = {0, -1};
    } else {
      IsFollowing = false;
      Playdir->direction = {0, 1};
    }
  }
  Invoke("WeaponAbility", kAiDirection.abilityDelay, [this] { WeaponAbility(); });
}

void AiDirection::WeaponAbility() {
  if (!IsFollowing || !Playdir) return;
  if (Random::Global().Range(1, 11) > Level) return;
  // Range weapons may fire at once, Close ones need a near opponent, and Escape ones an avoidance
  // in progress.
  if (!Range && !((Close && near) || (Escape && IsAvoiding))) return;
  IsFollowing = false;
  Playdir->direction = {0, 0};
  Invoke("afterAbility", kAiDirection.restoreDelay, [this] { afterAbility(); });
}

void AiDirection::WaitForAvoid() {
  Invoke("AvoidEnd", kAiDirection.avoidTime, [this] { AvoidEnd(); });
  IsAvoiding = true;
  // Ending the follow also blocks WeaponAbility; Escape weapons keep it so they can fire while
  // avoiding.
  if (!Escape) IsFollowing = false;
}

void AiDirection::afterAbility() {
  if (Playdir) Playdir->direction = DirPlayer;
}

}  // namespace game
