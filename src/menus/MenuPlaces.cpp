// The four places of a mode page, two at a time: their types, teams, the page switch and the
// two options of the page (left stick, same random weapon).
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "match/state/GameManager.h"
#include "menus/MenuManager.h"
#include "menus/MenuSelect.h"

namespace game {

namespace {
// The label pointers start out null, so a label that was never set is skipped here and the callers
// need no test of their own.
void Write(Text* t, const std::string& s) {
  if (t) t->text = s;
}
void Paint(Text* t, Color c) {
  if (t) t->color = c;
}
}  // namespace

// Page 0 lists "Empty", "Player" and the bots, so each type sits one entry further on: type 1
// shows as entry 2, "Bot 1". The other list has no "Player", so there a bot's type is its entry
// number: type 1 is entry 1, also "Bot 1".
int MenuManager::DropdownValueOf(int type, int page) {
  if (page == 0) return type + 1;
  return type >= PlaceType::kBotEasy ? type : type + 1;
}

// Inverse of DropdownValueOf for the entries of the page's own list. The same entry means
// different types on the two pages: entry 2 is type 1 on page 0 but type 2 on page 1, so Page must
// match the list being shown.
int MenuManager::TypeOfDropdownValue(int value, int page) {
  if (page == 0) return value - 1;
  return value >= 1 ? value : static_cast<int>(PlaceType::kEmpty);
}

// A number outside 0..3 gives black instead of failing.
Color MenuManager::teamCol(int num) {
  switch (num) {
    case 0: return Color(0, 1, 1, 1);
    case 1: return Color(1, 1, 0, 1);
    case 2: return Color(0, 1, 0, 1);
    case 3: return Color(1, 0, 1, 1);
    default: return Color(0, 0, 0, 1);
  }
}

// The passed value is ignored; the handler reads the dropdown itself.
void MenuManager::OnLeftDropdownChanged(int) { ApplyLeftPlayerType(DropDownGauche); }
void MenuManager::OnRightDropdownChanged(int) { ApplyRightPlayerType(DropDownDroite); }

// textsNone holds two labels per side, 0 and 1 for the left, 2 and 3 for the right, and both get
// the same text. A filled place blanks them.
void MenuManager::SetEmptyText(bool left, int type) {
  const char* empty = left ? (Page == 1 ? MenuTexts::kEmptyLeft1 : MenuTexts::kEmptyLeft0)
                           : (Page == 1 ? MenuTexts::kEmptyRight1 : MenuTexts::kEmptyRight0);
  const std::string text = type == PlaceType::kEmpty ? empty : MenuTexts::kBlank;
  const size_t first = left ? 0 : 2;
  Write(textsNone[first], text);
  Write(textsNone[first + 1], text);
}

void MenuManager::ApplyStickButton() {
  // Offered only when exactly one of places 0 and 1 is a person.
  const bool p0 = Gmanaj->TypePl[0] == PlaceType::kPerson, p1 = Gmanaj->TypePl[1] == PlaceType::kPerson;
  if (p0 == p1) {
    Show(LeftUserButton, false);
  } else {
    Show(LeftUserButton, true);
    SetLeftOption(LeftUser);
  }
}

void MenuManager::ApplyLeftPlayerType(Dropdown* dropdown) {
  if (!dropdown || !Gmanaj) return;
  const int v = dropdown->value();
  GameManager& gm = *Gmanaj;
  PauseTaps();
  const size_t place = Page == 1 ? 2 : 0;
  // Stored before the calls below, because ApplyStickButton reads the type back from TypePl.
  gm.TypePl[place] = TypeOfDropdownValue(v, Page);
  Paint(textGauche, teamCol(gm.TeamPl[place]));
  setTeamButtonGauche(gm.TeamPl[place]);
  SetEmptyText(true, gm.TypePl[place]);
  // The stick option depends on places 0 and 1 only, which page 1 does not edit.
  if (Page == 0) ApplyStickButton();
  // Entry 0 is "Empty" in both option lists, so this test holds on either page.
  if (v == 0) {
    ActivateIconsGauche(false);
    Show(PLayer1Selection, false);
  } else {
    ActivateIconsGauche(true);
    Show(PLayer1Selection, true);
    DressPlace(static_cast<int>(place));
  }
}

void MenuManager::ApplyRightPlayerType(Dropdown* dropdown) {
  if (!dropdown || !Gmanaj) return;
  const int v = dropdown->value();
  GameManager& gm = *Gmanaj;
  PauseTaps();
  const size_t place = Page == 1 ? 3 : 1;
  gm.TypePl[place] = TypeOfDropdownValue(v, Page);
  Paint(textDroite, teamCol(gm.TeamPl[place]));
  setTeamButtonDroite(gm.TeamPl[place]);
  SetEmptyText(false, gm.TypePl[place]);
  if (Page == 0) {
    ApplyStickButton();
    // Must follow ApplyStickButton, which has just decided whether the button is visible. On page
    // 0 this lets the right side slide even when its place becomes empty.
    if (!LeftUserButton || !LeftUserButton->activeSelf()) SlideSides(false, true, 0.5f);
  }
  if (v == 0) {
    ActivateIconsDroite(false);
    Show(PLayer2Selection, false);
  } else {
    ActivateIconsDroite(true);
    Show(PLayer2Selection, true);
    SlideSides(false, true, 0.5f);
    DressPlace(static_cast<int>(place));
  }
}

namespace {
// Team images at half alpha but the chosen one, its mark alone shown.
void MarkTeam(std::array<Image*, 4>& images, std::array<GameObject*, 4>& marks, int num) {
  // Everything is dimmed and unmarked before the range test, so a number outside 0..3 leaves no
  // team chosen.
  for (Image* im : images)
    if (im) im->color.a = 0.5f;
  for (GameObject* m : marks) Show(m, false);
  if (num < 0 || num > 3) return;
  const size_t k = static_cast<size_t>(num);
  if (images[k]) images[k]->color.a = 1.f;
  Show(marks[k], true);
}
}  // namespace

// Also stores the team, in the place that Page selects, so Page must be right before the call. A
// number outside 0..3 leaves the stored team alone and only turns the text black.
void MenuManager::setTeamButtonGauche(int num) {
  MarkTeam(imageTeamGauche, TeamToggleGauche, num);
  if (Gmanaj && num >= 0 && num <= 3) {
    if (Page == 0) Gmanaj->TeamPl[0] = num;
    else if (Page == 1) Gmanaj->TeamPl[2] = num;
  }
  Paint(textGauche, teamCol(num));
}

void MenuManager::setTeamButtonDroite(int num) {
  MarkTeam(imageTeamDroite, TeamToggleDroite, num);
  if (Gmanaj && num >= 0 && num <= 3) {
    if (Page == 0) Gmanaj->TeamPl[1] = num;
    else if (Page == 1) Gmanaj->TeamPl[3] = num;
  }
  Paint(textDroite, teamCol(num));
}

void MenuManager::DressPlace(int place) {
  // The weapon label (its refresh ends in the random-same-weapon check), colour-all on, and the
  // figure repainted without touching the outline.
  SetWeapon(place, Gmanaj->weaponOf(place));
  ColorAllFlag(place) = true;
  SetAllColor(place);
  ini = true;
  InitImages();
  // ini starts out true from the constructor; from the first dressing on it is left false.
  ini = false;
  SetAllColor(place);
}

void MenuManager::SwitchPlayer() {
  if (!Gmanaj) return;
  GameManager& gm = *Gmanaj;
  // Flipped first, because the helpers below pick their place, list and texts from Page.
  Page = (Page + 1) % 2;
  const size_t left = Page == 1 ? 2 : 0, right = left + 1;
  const std::vector<std::string>& options = Page == 1 ? cpuOption : playerOption;
  ActivateIconsGauche(false);
  ActivateIconsDroite(false);
  Show(PLayer1Selection, false);
  Show(PLayer2Selection, false);
  for (Dropdown* dd : {DropDownGauche, DropDownDroite}) {
    if (!dd) continue;
    // The lists are swapped before the values are set, since a value is an index into the new
    // list: type 1 moves from entry 2 to entry 1 when going to page 1.
    dd->ClearOptions();
    dd->AddOptions(options);
  }
  if (DropDownGauche) DropDownGauche->SetValue(DropdownValueOf(gm.TypePl[left], Page));
  if (DropDownDroite) DropDownDroite->SetValue(DropdownValueOf(gm.TypePl[right], Page));
  if (selectObject) {
    if (Page == 1) {
      selectObject->InstanteSkinGreen();
      selectObject->InstanteSkinPurple();
      selectObject->InstanteWeaponGreen();
      selectObject->InstanteWeaponPurple();
    } else {
      selectObject->InstanteSkinBlue();
      selectObject->InstanteSkinRed();
      selectObject->InstanteWeaponBlue();
      selectObject->InstanteWeaponRed();
    }
  }
  Outlined(static_cast<int>(left));
  Outlined(static_cast<int>(right));
  SetAllColor(static_cast<int>(left));
  SetAllColor(static_cast<int>(right));
  SetEmptyText(true, gm.TypePl[left]);
  SetEmptyText(false, gm.TypePl[right]);
  Paint(textGauche, teamCol(gm.TeamPl[left]));
  Paint(textDroite, teamCol(gm.TeamPl[right]));
  setTeamButtonGauche(gm.TeamPl[left]);
  setTeamButtonDroite(gm.TeamPl[right]);
  // The three-fighter mode has no fourth place.
  const bool three = gm.Mode == GameMode::kBattle3;
  if (Page == 1) {
    Show(Dropdowns[1], !three);
    // Places 1 and 3 share this label, so hiding it for the missing fourth place has to be undone
    // on the way back to page 0.
    if (three && textsNone[2]) Show(textsNone[2]->gameObject(), false);
  } else {
    Show(Dropdowns[1], true);
    if (three && textsNone[2]) Show(textsNone[2]->gameObject(), true);
  }
  IconSwitchButton();
  Play(ButtonPress3);
}

void MenuManager::IconSwitchButton() {
  Show(IconSwitch[0], Page == 0);
  Show(IconSwitch[1], Page != 0);
}

void MenuManager::ToggleLeftUser() {
  Play(clickSound1);
  LeftUser = !LeftUser;
  SetLeftOption(LeftUser);
  Play(ButtonPress6);
}

// Only switches the two pictures; ToggleLeftUser changes the flag itself, and ApplyStickButton
// calls this to redraw the current choice.
void MenuManager::SetLeftOption(bool leftUser) {
  Show(LeftUserAffichage[0], !leftUser);
  Show(LeftUserAffichage[1], leftUser);
}

void MenuManager::ToggleRandomSameWeapon() {
  if (!Gmanaj) return;
  Play(clickSound1);
  Gmanaj->RandomSameWeapon = !Gmanaj->RandomSameWeapon;
  SetRandomSameWeapon(Gmanaj->RandomSameWeapon);
  Play(ButtonPress6);
}

// The order is the reverse of the left-stick pair: here picture 0 stands for on.
void MenuManager::SetRandomSameWeapon(bool flag) {
  Show(RandSameAffichage[0], flag);
  Show(RandSameAffichage[1], !flag);
}

// Offers the option only in two modes and only if every filled place has the random weapon. With
// three places filled and two of them random, n is 3 and r is 2, so the button goes away. With no
// place filled both counts are 0, which still counts as equal.
void MenuManager::setRandButton() {
  if (!Gmanaj) return;
  GameManager& gm = *Gmanaj;
  int n = 0, r = 0;
  for (int p = 0; p < 4; ++p) {
    if (gm.TypePl[static_cast<size_t>(p)] == PlaceType::kEmpty) continue;
    ++n;
    if (gm.weaponOf(p) == WeaponNumber::kRandom) ++r;
  }
  if (r == n && (gm.Mode == GameMode::kBattle1 || gm.Mode == GameMode::kBattle2)) {
    Show(RandSameButton, true);
  } else {
    Show(RandSameButton, false);
    // Cleared together with the button, otherwise the option would stay on with no button to turn
    // it off.
    gm.RandomSameWeapon = false;
  }
  SetRandomSameWeapon(gm.RandomSameWeapon);
}

// Changes only what is shown; the place's type is not touched. A side other than 0 means the right
// one.
void MenuManager::AddPlayer(int side) {
  if (side == 0) {
    Show(PLayer1Selection, true);
    SwitchSelectIconGauche(true);
    Show(addPlayerGauche, false);
  } else {
    Show(PLayer2Selection, true);
    SwitchSelectIconDroite(true);
    Show(addPlayerDroite, false);
  }
}

void MenuManager::ActivateIconsGauche(bool state) {
  for (GameObject* g : {Color1Button, Skin1Button, Weapon1Button, Part1Button}) Show(g, state);
}
void MenuManager::ActivateIconsDroite(bool state) {
  for (GameObject* g : {Color2Button, Skin2Button, Weapon2Button, Part2Button}) Show(g, state);
}
void MenuManager::SwitchSelectIconGauche(bool state) { ActivateIconsGauche(state); }
void MenuManager::SwitchSelectIconDroite(bool state) { ActivateIconsDroite(state); }

}  // namespace game
