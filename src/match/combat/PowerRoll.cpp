/*
 * Picks the power a weapon fires next and carries out the firing, following the row its controller
 * was built with. The first power is drawn at set-up or at scene start; after that each firing
 * loads the cooldown counter, and the step on which it reaches 0 picks and shows the next one.
 * `AbilityActive` ties the two together: a draw writes it, and the next draw starts from it.
 */
#include "match/combat/PowerRoll.h"

#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/common/RefereeLink.h"

namespace game {

int FirstPower(const PowerRollRow& row, Random& rng) {
  if (row.rule == DrawRule::None) return 0;
  // The upper bound is left out, so a row with five powers gives 0 to 4.
  return rng.Range(0, row.powers);
}

int NextPower(const PowerRollRow& row, int current, Random& rng) {
  switch (row.rule) {
    case DrawRule::None:
      return current;
    case DrawRule::Uniform:
      return rng.Range(0, row.powers);
    case DrawRule::FavourZero: {
      if (current == row.powers - 1) return rng.Range(0, row.powers - 1);
      int p = rng.Range(0, row.powers);
      return (current == 1 && p == 1) ? 0 : p;
    }
    case DrawRule::NeverRepeat: {
      // A draw over the others, shifted past the current one.
      int p = rng.Range(0, row.powers - 1);
      // With three powers and 1 as the current one, the draw is 0 or 1: 0 stays 0 and 1 becomes 2.
      // This needs `current` to lie within 0 to `powers` - 1.
      return p >= current ? p + 1 : p;
    }
  }
  return current;
}

Color PowerRollCont::PowerColor(int n) const {
  switch (row_->shownBy) {
    case ShowFrom::DataColors:
      return weapData ? weapData->colAt(n) : Color::white();
    case ShowFrom::Scheme:
      return colSch ? colSch->At(n, Color::white()) : Color::white();
    case ShowFrom::Fixed:
      if (n >= 0 && n < static_cast<int>(row_->palette.size())) return row_->palette[static_cast<size_t>(n)];
      return Color::white();
  }
  return Color::white();
}

bool PowerRollCont::TemplateComplete() const {
  const PowerRollRow& r = *row_;
  const int dataEntries = r.dataEntry == Entry::Power ? r.powers : 1;
  const int abilities = r.abilityEntry == Entry::Power ? r.powers : 1;
  bool ok = true;
  auto lacks = [&](const char* what, int have, int need) {
    if (have >= need) return;
    Log::Error(r.weapon, ": ", what, " has ", have, " entries, the power roll reads ", need);
    ok = false;
  };
  const auto size = [](const auto& v) { return static_cast<int>(v.size()); };
  lacks("Cooldown", weapData ? size(weapData->Cooldown) : 0, dataEntries);
  lacks("ActiveDuration", weapData ? size(weapData->ActiveDuration) : 0, dataEntries);
  if (r.shownBy == ShowFrom::DataColors) lacks("col", weapData ? size(weapData->col) : 0, r.powers);
  if (r.shownBy == ShowFrom::Scheme) lacks("Colors", colSch ? size(colSch->Colors) : 0, r.powers);
  // Counts the unbroken run from slot 0, because a null slot makes `AbilityFor` fall back to
  // `DashAttack`. With slots 0 and 2 filled and slot 1 null, the count is 1.
  int set = 0;
  while (set < size(Abilities) && Abilities[static_cast<size_t>(set)]) ++set;
  if (set == 0 && DashAttack) set = 1;  // a single ability may sit in `DashAttack`
  lacks("Abilities", set, abilities);
  return ok;
}

void PowerRollCont::ShowPower(Color c) {
  if (sp) sp->color = c;
}

void PowerRollCont::DrawFirst() {
  AbilityActive = FirstPower(*row_, Random::Global());
  if (row_->logFirst) Log::Debug(gameObject()->name, ": first power ", AbilityActive);
  ShowPower(PowerColor(AbilityActive));
}

void PowerRollCont::OnInitWeapon() {
  if (row_->first == FirstDraw::AtSetUp) DrawFirst();
}

void PowerRollCont::OnSceneStart() {
  if (row_->first == FirstDraw::AtSceneStart) DrawFirst();
}

int PowerRollCont::DrawPower() {
  int p = NextPower(*row_, AbilityActive, Random::Global());
  if (row_->logEach) Log::Debug(gameObject()->name, ": power ", p);
  return p;
}

void PowerRollCont::OnCooldownStep() {
  // Only the step on which the counter reaches 0: one draw per firing, none before the first.
  if (TimeAbilityActive != 0) return;
  // Unless the row keeps the drawn power, `AbilityActive` holds the power just fired, so that is
  // the one `NeverRepeat` leaves out.
  AbilityActive = DrawPower();
  ShowPower(PowerColor(AbilityActive));
  OnPowerDrawn();
}

void PowerRollCont::activePower(int numAbility, int /*NumTeam*/) {
  RefereeLink::countAbility(playDir);
  const PowerRollRow& r = *row_;
  // Must come before `number` is worked out, which may read `AbilityActive`. On the Gauntlet row
  // with 3 drawn, a release passes 0: cooldown, duration and ability come from entry 0, while
  // `AbilityActive` stays 3 and reaches the ability as its number.
  if (!r.firingKeepsDrawn) AbilityActive = numAbility;
  const int d = r.dataEntry == Entry::Power ? numAbility : 0;
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->CooldownAt(d) : 0;
  ShowPower(r.firing);
  if (r.logFire) Log::Debug(gameObject()->name, ": fires power ", numAbility);
  const int number = r.number == AbilityNumber::Variant ? TypeWeapon
                     : r.number == AbilityNumber::Power ? numAbility
                                                        : AbilityActive;
  if (ABILITY_CLASS* ab = AbilityFor(r.abilityEntry == Entry::Power ? numAbility : 0))
    ab->activated(weapData ? weapData->ActiveDurationAt(d) : 0, playDir, number, numTeam);
  else
    Log::Debug(gameObject()->name, ": no ability for power ", numAbility);
}

}  // namespace game
