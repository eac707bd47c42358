#pragma once
// The power roll of the weapons with several powers: which power the next release fires, how
// the next one is drawn when a cooldown ends, how it is shown and what firing it starts.
// Each such weapon has one row below; its controller derives from PowerRollCont, which runs
// the row over the standard cycle.
#include <array>
#include <string_view>

#include "match/combat/StandardWeaponCont.h"

namespace game {

/// When the first power is drawn and shown.
enum class FirstDraw { AtSetUp, AtSceneStart };

/// How the next power follows the current one at a cooldown end.
enum class DrawRule {
  None,         // a single power: nothing is drawn, the indicator is only shown again
  Uniform,      // any power, repeats allowed
  FavourZero,   // three powers: after 2, 0 or 1; after 1, 0 at 2/3 and 2 at 1/3; after 0, any
  NeverRepeat,  // one of the other powers, each equally likely
};

/// Where the ready colour of power n comes from.
enum class ShowFrom {
  DataColors,  // entry n of `col` of `weapData`
  Scheme,      // entry n of `Colors` of `colSch`
  Fixed,       // entry n of the row's own palette
};

/// Which entry firing power n uses.
enum class Entry { Power, Zero };

/// The number the fired ability is given.
enum class AbilityNumber {
  Variant,  // `TypeWeapon`
  Power,    // the power being fired
  Drawn,    // `AbilityActive`, the power drawn last
};

struct PowerRollRow {
  std::string_view weapon;  // prefab name
  int powers = 2;
  FirstDraw first = FirstDraw::AtSceneStart;
  DrawRule rule = DrawRule::Uniform;
  // Debug log lines: the first draw, each later draw, each firing.
  bool logFirst = false;
  bool logEach = false;
  bool logFire = false;
  ShowFrom shownBy = ShowFrom::Scheme;
  std::array<Color, 5> palette{};  // ShowFrom::Fixed
  /// The release fires power 0 whatever was drawn (the drawn power then travels as the number).
  bool releaseFiresZero = false;
  /// Firing leaves `AbilityActive` as drawn instead of setting it to the fired power.
  bool firingKeepsDrawn = false;
  Entry dataEntry = Entry::Power;     // entry of `Cooldown` and `ActiveDuration`
  Entry abilityEntry = Entry::Power;  // entry of `Abilities`
  AbilityNumber number = AbilityNumber::Variant;
  Color firing = Color::white();  // the indicator while cooling down
};

inline constexpr PowerRollRow kFlashlightRoll{.weapon = "Flashlight",
                                              .powers = 2,
                                              .first = FirstDraw::AtSetUp,
                                              .shownBy = ShowFrom::DataColors,
                                              .firing = Color::black()};
inline constexpr PowerRollRow kGauntletRoll{
    .weapon = "Gauntlet",
    .powers = 5,
    .shownBy = ShowFrom::Fixed,
    .palette = {Color{1, 0, 0}, Color{0, 1, 1}, Color{1, 0, 1}, Color{0, 1, 0}, Color{1, 0.5f, 0}},
    .releaseFiresZero = true,
    .firingKeepsDrawn = true,
    .dataEntry = Entry::Zero,
    .abilityEntry = Entry::Zero,
    .number = AbilityNumber::Drawn};
inline constexpr PowerRollRow kGuitarRoll{.weapon = "Guitar",
                                          .powers = 3,
                                          .rule = DrawRule::FavourZero,
                                          .logFirst = true,
                                          .logFire = true,
                                          .abilityEntry = Entry::Zero,
                                          .number = AbilityNumber::Power};
inline constexpr PowerRollRow kHarpRoll{.weapon = "Harp", .powers = 3, .logFirst = true, .logFire = true};
inline constexpr PowerRollRow kIronHandRoll{.weapon = "IronHand",
                                            .powers = 3,
                                            .logFirst = true,
                                            .logFire = true,
                                            .abilityEntry = Entry::Zero,
                                            .number = AbilityNumber::Power,
                                            .firing = Color::clear()};
inline constexpr PowerRollRow kLampRoll{.weapon = "Lamp",
                                        .powers = 3,
                                        .rule = DrawRule::NeverRepeat,
                                        .logFirst = true,
                                        .logFire = true,
                                        .abilityEntry = Entry::Zero,
                                        .number = AbilityNumber::Power,
                                        .firing = Color::black()};
inline constexpr PowerRollRow kPotionRoll{.weapon = "Potion",
                                          .powers = 2,
                                          .first = FirstDraw::AtSetUp,
                                          .shownBy = ShowFrom::DataColors,
                                          .firing = Color::clear()};
inline constexpr PowerRollRow kShieldRoll{.weapon = "Shield", .powers = 3, .logFirst = true};
inline constexpr PowerRollRow kSceptreRoll{
    .weapon = "Sceptre", .powers = 3, .logFirst = true, .logEach = true, .logFire = true};
inline constexpr PowerRollRow kPaintbrushRoll{.weapon = "Paintbrush",
                                              .powers = 1,
                                              .first = FirstDraw::AtSetUp,
                                              .rule = DrawRule::None,
                                              .shownBy = ShowFrom::DataColors,
                                              .releaseFiresZero = true,
                                              .abilityEntry = Entry::Zero};

/// Every row, for the tests and for a look-up by prefab name.
inline constexpr std::array<const PowerRollRow*, 10> kPowerRolls{
    &kFlashlightRoll, &kGauntletRoll, &kGuitarRoll, &kHarpRoll,   &kIronHandRoll,
    &kLampRoll,       &kPotionRoll,   &kShieldRoll, &kSceptreRoll, &kPaintbrushRoll};

/// The first power: a draw over all powers, or 0 without a draw for a single power.
int FirstPower(const PowerRollRow& row, Random& rng);
/// The power drawn at a cooldown end while `current` is the power last drawn or fired.
int NextPower(const PowerRollRow& row, int current, Random& rng);

/// Which side a weapon's part faces for the stick's x: right above `right`, left below `left`,
/// unchanged in between (with equal bounds, only exactly that x keeps the last side).
enum class Facing { Keep, Right, Left };
constexpr Facing FacingFor(float x, float right, float left) {
  if (x > right) return Facing::Right;
  if (x < left) return Facing::Left;
  return Facing::Keep;
}

/// A weapon controller that runs a power roll over the standard cycle. Weapons derive from it
/// with their row; an override of `OnInitWeapon`, `OnSceneStart` or `OnCooldownStep` calls this
/// class's version to keep the roll.
class PowerRollCont : public StandardWeaponCont {
 public:
  explicit PowerRollCont(const PowerRollRow& row) : row_(&row) {}
  const PowerRollRow& roll() const { return *row_; }

  /// Starts the cooldown and the ability of power `numAbility` as the row says.
  void activePower(int numAbility, int NumTeam) override;
  /// The ready colour of power `n`.
  Color PowerColor(int n) const;
  /// Whether the template holds every entry the row reads (cooldowns, durations, colours,
  /// abilities); logs each one missing. Call it when the prefab is built.
  bool TemplateComplete() const;

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override;
  void OnCooldownStep() override;
  int DrawPower() override;
  int ReleasePower() const override { return row_->releaseFiresZero ? 0 : AbilityActive; }

  /// Paints the power indicator; by default `sp`.
  virtual void ShowPower(Color c);
  /// After each draw at a cooldown end, once the new power is shown (not after the first draw).
  virtual void OnPowerDrawn() {}

 private:
  void DrawFirst();
  const PowerRollRow* row_;
};

}  // namespace game
