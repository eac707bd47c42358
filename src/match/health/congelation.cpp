/*
 * Freezes a fighter's pose for a number of physics steps. ActivCongel records each body's angle
 * relative to the first one and cuts control; FixedUpdate keeps restoring those angles and returns
 * control when the count runs out.
 */
#include "match/health/congelation.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "match/health/CharHP.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void congelation::Awake() {
  if (TimeCongel <= 0) SetEnabled(false);
}

void congelation::ActivCongel(int time) {
  if (!charData) return;
  SetEnabled(true);
  TimeCongel = time;
  const auto& rbs = charData->allRb;
  if (relativeRot.size() < rbs.size()) relativeRot.resize(rbs.size(), 0.f);
  const float ref = !rbs.empty() && rbs[0] ? rbs[0]->rotation() : 0.f;
  // With the first body at 30 degrees and a part at 75, 45 is stored; if the first body turns to
  // 50, the part is sent to 95.
  for (size_t i = 0; i < rbs.size(); ++i)
    if (rbs[i]) relativeRot[i] = rbs[i]->rotation() - ref;
  SetControlEnabled(false);
}

void congelation::FixedUpdate() {
  if (!charData) return;
  const auto& rbs = charData->allRb;
  const float ref = !rbs.empty() && rbs[0] ? rbs[0]->rotation() : 0.f;
  // The second bound covers bodies added to allRb after the pose was recorded.
  for (size_t i = 0; i < rbs.size() && i < relativeRot.size(); ++i)
    if (rbs[i]) rbs[i]->MoveRotation(ref + relativeRot[i]);
  // A time of 3 ends on the third step; zero or less ends on the first.
  if (--TimeCongel <= 0) {
    SetEnabled(false);
    // A fighter that died, or was stopped by the end of the match, meanwhile stays still.
    const bool over = RefereeLink::matchOver();
    if (!charData->death && !over) SetControlEnabled(true);
  }
}

void congelation::SetControlEnabled(bool on) {
  PlayerDirection* pd = charData->playerData;
  if (!pd) return;
  std::vector<Component*> parts;
  for (size_t i = 0; i < 2; ++i) {
    // Each list may hold fewer than two parts, so each is checked separately.
    if (i < pd->corps.size()) parts.push_back(pd->corps[i]);
    if (i < pd->pieds.size()) parts.push_back(pd->pieds[i]);
    if (i < pd->jambes.size()) parts.push_back(pd->jambes[i]);
  }
  parts.push_back(pd);
  const auto& stunned = charData->scriptRemove;
  for (Component* c : parts) {
    if (!c) continue;
    // A running stun gives its own components back when it ends.
    if (on && charData->stun && std::find(stunned.begin(), stunned.end(), c) != stunned.end()) continue;
    c->SetEnabled(on);
  }
}

}  // namespace game
