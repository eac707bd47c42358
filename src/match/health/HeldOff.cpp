/*
 * Decides which control components must stay off, and lets an ability return what it switched off
 * without ending another effect early. TakenOff records components as it disables them, then asks
 * HeldOffByFighterState about each one when giving back.
 */
#include "match/health/HeldOff.h"

#include <algorithm>

#include "match/fighter/Equilibre.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/health/TournateState.h"
#include "match/health/congelation.h"

namespace game {

bool HeldOffByFighterState(const PlayerDirection& pd, const eng::Component* c) {
  auto in = [c](const auto& list) { return std::find(list.begin(), list.end(), c) != list.end(); };
  if (const CharHP* hp = pd.CharData) {
    if (hp->death) return true;
    // A stun covers just the listed components, whereas death and a freeze hold back whichever
    // component is asked about.
    if (hp->stun && in(hp->scriptRemove)) return true;
    if (hp->congel && hp->congel->enabled()) return true;
    if (hp->stunTurn && hp->stunTurn->Active && (c == hp->stunTurn->Equil1 || c == hp->stunTurn->Equil2))
      return true;
  }
  // The dropped stance keeps the first torso balance, the feet and the legs off.
  return pd.GoDown && ((!pd.corps.empty() && c == pd.corps[0]) || in(pd.pieds) || in(pd.jambes));
}

}  // namespace game

namespace game {

void TakenOff::Take(eng::Component* c) {
  // A component already off is not recorded, since something else switched it off and must give it
  // back.
  if (!c || !c->enabled()) return;
  c->SetEnabled(false);
  if (std::find(taken_.begin(), taken_.end(), c) == taken_.end()) taken_.emplace_back(c);
}

void TakenOff::GiveBack(const PlayerDirection* pd) {
  for (const eng::Ref<eng::Component>& r : taken_) {
    eng::Component* c = r.get();
    // The reference reads null once its component is destroyed.
    if (!c || c->enabled()) continue;
    if (pd && HeldOffByFighterState(*pd, c)) continue;
    c->SetEnabled(true);
  }
  // Skipped components are forgotten too; the state that holds them returns them itself.
  taken_.clear();
}

}  // namespace game
