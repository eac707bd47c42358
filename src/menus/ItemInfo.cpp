/*
 * Tints a list entry for the current selection mode each time it is enabled, and lets a tab ask
 * its list to reset.
 */
#include "menus/ItemInfo.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Graphic.h"
#include "menus/MenuSelect.h"
#include "menus/Palette.h"

namespace game {

void ItemInfo::Awake() {
  im = GetComponent<Image>();
  box = GetComponent<BoxCollider2D>();
}

void ItemInfo::OnEnable() {
  if (!ms) return;
  const int mode = player1 ? ms->SelectionType1 : ms->SelectionType;
  if (mode == 0) {
    SetOriginalColor();
    if (add) {
      // Must follow SetOriginalColor, which would make the entry opaque again. It stays active but
      // clear and without its collider, so a later OnEnable can bring it back.
      if (im) im->color = Color(0, 0, 0, 0);
      if (box) box->SetEnabled(false);
    }
  } else if (mode == 1 || mode == 2) {
    if (add && box) box->SetEnabled(true);
    SetSameColor();
  }
}

void ItemInfo::SetOriginalColor() {
  if (!im) return;
  if (chara == '-') {
    im->color = kEntryNoColour;
  } else if (std::optional<Color> c = Palette::Find(chara)) {
    im->color = Color(c->r, c->g, c->b, 1);
  }
}

void ItemInfo::SetSameColor() {
  if (im) im->color = kEntrySameColor;
}

void activeTab::OnEnable() {
  if (!scroll2) return;
  (droiteTab ? scroll2->reset2 : scroll2->reset1) = 5;
}

}  // namespace game
