#pragma once
// The boots: a weapon worn on both feet, one hinged boot per foot, each with its own hit
// detector and foot push. One power, the dash: the wearer goes limp and both boots are thrust
// along the aim; a boot contact sets off the blast and gives the balance back.
#include <array>
#include <vector>

#include "match/combat/StandardWeaponCont.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class Pied;

struct BootsContTuning {
  float legRevSpeed = 2000.f;       // deg/s: the legs swing much faster in boots
  float knockForce = 1045.f;        // N of the wearer's impact burst
  float knockRadius = 1.61f;        // units
  float sizeDelay = 0.1f;           // s before the second boot takes the first one's scale
  Color cooldown{1, 1, 1, 1};       // both trails while cooling down
};
inline constexpr BootsContTuning kBootsCont{};

class BootsCont : public StandardWeaponCont {
 public:
  /// One hinge per boot, joined to the wearer's feet; the base's single `hj` is not used.
  std::array<HingeJoint2D*, 2> hjBoots{};
  std::array<Rigidbody2D*, 2> rbBoots{};
  std::array<Ref<Pied>, 2> bootPied{};
  /// The power indicator: the trails of the two boots.
  std::array<ParticleSystem*, 2> spTrails{};
  std::vector<SpriteRenderer*> colTeamSP_1, colTeamSP_2, colTeamSP_3;
  ColorShemeRef colTeamSp_1, colTeamSp_2, colTeamIndic, colTeamSp_3;

  BootsCont();

  void activePower(int numAbility, int NumTeam) override;
  void OnDisable() override;

  /// Off: the wearer goes limp (feet, legs and torso balance). On: gives back what the last
  /// dash switched off, once, leaving off whatever death, a stun, a freeze, a spin or the drop
  /// holds off meanwhile.
  void setAttack(bool state);
  /// The second boot takes the first one's local scale.
  void size();
  /// The wearer is limp from a dash and waits for a boot contact.
  bool Limp() const { return !takenByDash_.empty(); }

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override {}  // the trails keep the colour given at set-up
  void OnCooldownStep() override;

 private:
  void SetTrailColor(Color c);
  std::vector<Ref<Component>> takenByDash_;
};

}  // namespace game
