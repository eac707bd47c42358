#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/common/StoredNumbers.h"
#include "support/BotDuel.h"
#include "weapons/shuriken/FireDash.h"
#include "weapons/shuriken/ShurikenCont.h"

using namespace game;

namespace {
// Every part's layer and alpha under the holder's root, in a fixed order, with whether it is a
// weapon part (the dash leaves those alone).
struct Look {
  std::vector<std::string> names;
  std::vector<float> values;  // layers, then alphas
  std::vector<float> hidden;  // what the dash puts there: the no-contact layer, alpha 0
  std::vector<bool> weapon;
};
Look LookOf(GameObject* root) {
  Look l;
  for (Rigidbody2D* b : root->GetComponentsInChildren<Rigidbody2D>(true)) {
    l.names.push_back(b->gameObject()->name + " layer");
    l.values.push_back(static_cast<float>(b->gameObject()->layer()));
    l.hidden.push_back(static_cast<float>(Layers::kNothing));
    l.weapon.push_back(b->gameObject()->CompareTag(Tags::kWeapon));
  }
  for (SpriteRenderer* s : root->GetComponentsInChildren<SpriteRenderer>(true)) {
    l.names.push_back(s->gameObject()->name + " alpha");
    l.values.push_back(s->color.a);
    l.hidden.push_back(0.f);
    l.weapon.push_back(s->gameObject()->CompareTag(Tags::kWeapon));
  }
  return l;
}

// Watches the dash right after it has stepped (made after the weapon, it steps after it), before
// the physics can bump a restored part on again.
class DashWatch : public Component {
 public:
  FireDash* dash = nullptr;
  Ref<GameObject> root;
  int dashes = 0;
  std::vector<std::string> faults;

  void FixedUpdate() override {
    GameObject* r = root.get();
    if (!r || !dash) return;
    const bool now = dash->enabled();
    const Look look = LookOf(r);
    // The first throw builds the stars; nothing is made or lost while a dash runs.
    if (look.names != before_.names) {
      if (now || was_) faults.push_back("parts changed during a dash");
      before_ = look;
      was_ = now;
      return;
    }
    if (now && !was_) touched_.assign(look.values.size(), false);
    if (now) {
      for (size_t i = 0; i < look.values.size(); ++i) {
        const float want = look.weapon[i] ? before_.values[i] : look.hidden[i];
        if (look.values[i] != want) touched_[i] = true;
      }
    }
    if (!now && was_) {
      ++dashes;
      for (size_t i = 0; i < look.values.size(); ++i)
        // A part passing through fighters may end its pass on the dash's last step and go back to
        // its body layer.
        if (!touched_[i] && look.values[i] != before_.values[i] &&
            !(before_.values[i] == static_cast<float>(Layers::kPassing) &&
              Layers::IsBodyLayer(static_cast<int>(look.values[i]))))
          faults.push_back(look.names[i] + " " + std::to_string(before_.values[i]) + " -> " +
                           std::to_string(look.values[i]));
    }
    if (!now) before_ = look;
    was_ = now;
  }

 private:
  Look before_;
  std::vector<bool> touched_;  // set by something else during this dash
  bool was_ = false;
};

}  // namespace

// Bot matches of the shuriken against the sword: dashes happen; during each, every part of the
// holder but its weapon parts is hidden and on the no-contact layer, and after it every part has
// the layer and alpha it had just before, unless something else (a part passing through
// fighters, the charge bar) set another while it ran.
TEST(ShurikenMatch, EachDashGivesBackEveryPartsLayerAndAlpha) {
  int dashes = 0;
  for (uint64_t seed : {1u, 2u, 3u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kShuriken, seed, 3000));
    m.Step();
    auto* cont = m.engine().scene().FindObjectOfType<ShurikenCont>();
    ASSERT_NE(cont, nullptr);
    auto* watch = m.engine().scene().CreateGameObject("DashWatch")->AddComponent<DashWatch>();
    watch->dash = cont->GetComponent<FireDash>();
    watch->root = cont->transform()->parent()->gameObject();
    while (m.Step()) {
    }
    for (const std::string& f : watch->faults) ADD_FAILURE() << f;
    dashes += watch->dashes;
  }
  EXPECT_GT(dashes, 0);
}
