#include "weapons/axe/AxeCont.h"

namespace game {

void AxeCont::OnInitWeapon() {
  // Layers are per object: without this a side's head would miss that side's opponents.
  if (head) head->SetLayer(gameObject()->layer());
}

}  // namespace game
