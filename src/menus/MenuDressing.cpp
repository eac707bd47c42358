// The dressing of the two places a mode page shows: weapon labels, accessories, outlines, the
// colour-all and part-colour states, the repaint of the preview figures and the opening of the
// item lists.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Graphic.h"
#include "match/combat/WeaponList.h"
#include "match/state/GameManager.h"
#include "menus/MenuManager.h"
#include "menus/MenuSelect.h"
#include "menus/Palette.h"
#include "menus/Unlockables.h"

namespace game {

namespace {
// Keeps the two visible sides of a mode page in step with the four places behind them. Page and
// side give a place from 0 to 3; places 0 and 2 share the left widgets, 1 and 3 the right ones.
// Weapons and accessories are written straight to the GameManager, while colours and outlines stay
// in the menu's own fields. The side buttons check that taps are allowed, pause them, and then
// open one shared item list per side, filled for weapons, accessories or colours.
constexpr const char* kFallbackWeapon = "Weapon ?";
// Indexed by the type that NameIcons takes: 0 weapons, 1 accessories, 2 colours. The k of the
// OpenList methods is numbered differently: 0 colours, 1 weapons, 2 accessories.
constexpr std::array<const char*, 3> kListTitles{"WEAPONS", "ITEMS", "COLOURS"};

// The outline object's pictures: its own image and those below it.
std::vector<Image*> OutlineImages(GameObject* g) {
  std::vector<Image*> out;
  // A null object gives an empty list, which lets SetOutline pass its object on untested. The
  // search below goes one level deep, to direct children.
  if (!g) return out;
  if (auto* im = g->GetComponent<Image>()) out.push_back(im);
  for (Transform* ch : g->transform()->children())
    if (auto* im = ch->gameObject()->GetComponent<Image>()) out.push_back(im);
  return out;
}
}  // namespace

// The valid range includes kCount itself, so there is one more label than kCount says.
std::string MenuManager::WeaponLabel(int n) {
  if (n < 0 || n > WeaponList::kCount) return kFallbackWeapon;
  return WeaponList::Name(n);
}

// Sizes are fixed per weapon number, not worked out from the label, so a renamed weapon may need a
// new entry here.
int MenuManager::WeaponFontSize(int n) {
  switch (n) {
    case 8: return 23;
    case 9: return 17;
    case 10: return 24;
    case 16: return 23;
    case 18: return 20;
    case 23: return 28;
    case 25: return 20;
    case 29: return 25;
    case 30: return 25;
    case 31: return 24;
    case 32: return 21;
    case 36: return 24;
    default: return 29;
  }
}

// Page 0 gives places 0 and 1, page 1 gives 2 and 3. Any other page gives -1, which callers have
// to expect.
int MenuManager::PlaceOfSide(bool right) const {
  if (Page != 0 && Page != 1) return -1;
  return Page * 2 + (right ? 1 : 0);
}

// Hands out a reference so that callers can read and write the flag. For a bad place or a missing
// selectObject it refers to a spare variable that is reset on each such call, so a write there is
// lost and the next read gives false.
bool& MenuManager::ColorAllFlag(int place) {
  static bool none = false;
  if (!selectObject || place < 0 || place > 3) return none = false;
  return selectObject->ColorAll(place);
}

// The values are 0 for no outline, 1 for black and 2 for white. A bad place gets a spare variable
// reset to 0, as in ColorAllFlag.
int& MenuManager::OutlineOf(int place) {
  static int none = 0;
  switch (place) {
    case 0: return outline1;
    case 1: return outline2;
    case 2: return outline3;
    case 3: return outline4;
    default: return none = 0;
  }
}

// Points at the menu's own string, so a later change of that colour shows through the pointer.
// Null means there is no such place.
const std::string* MenuManager::ColorOf(int place) const {
  switch (place) {
    case 0: return &color_1;
    case 1: return &color_2;
    case 2: return &color_3;
    case 3: return &color_4;
    default: return nullptr;
  }
}

void MenuManager::SetWeapon(int place, int n) {
  Text* label = place == 0 || place == 2 ? WeaponBlueText : place == 1 || place == 3 ? WeaponRedText : nullptr;
  if (label) {
    label->text = WeaponLabel(n);
    label->fontSize = static_cast<float>(WeaponFontSize(n));
  }
  // Takes effect in the GameManager at once; TransfertData therefore has no weapons to copy.
  if (Gmanaj && place >= 0 && place <= 3) Gmanaj->weaponOf(place) = n;
  for (Text* t : {WeaponBlueText, WeaponRedText})
    if (t) t->color = Color::white();
  Invoke("setRandButton", kMenu.setRandButtonDelay, [this] { setRandButton(); });
}

void MenuManager::SetSkin(int place, int n) {
  if (Gmanaj && place >= 0 && place <= 3) Gmanaj->accessoryOf(place) = n;
}

void MenuManager::Outlined(int place) {
  GameObject* o = place == 0 || place == 2 ? outlineBleu : place == 1 || place == 3 ? outlineRouge : nullptr;
  if (!o) return;
  const int v = OutlineOf(place);
  for (Image* im : OutlineImages(o)) {
    // The three states are switched off, black (k = 0) and white (k = 1). The images keep their
    // own alpha, and any other value leaves them as they are.
    if (v == 0) {
      im->SetEnabled(false);
    } else if (v == 1 || v == 2) {
      im->SetEnabled(true);
      const float k = v == 1 ? 0.f : 1.f;
      im->color = Color(k, k, k, im->color.a);
    }
  }
}

// Switches visibility and leaves the colour to Outlined and AssignALLColor.
void MenuManager::SetOutline(int place, int) {
  GameObject* o = place == 0 || place == 2 ? outlineBleu : place == 1 || place == 3 ? outlineRouge : nullptr;
  for (Image* im : OutlineImages(o)) im->SetEnabled(OutlineOf(place) != 0);
}

void MenuManager::OutlineButton(bool right) {
  if (!act || TransitionIncoming) return;
  GameObject* dd = Dropdowns[right ? 1 : 0];
  // Only while the side's option list is closed.
  if (dd && dd->transform()->childCount() > 3) return;
  PauseTaps();
  Play(clickSound1);
  if (!right && dd) Log::Debug("MenuManager: left dropdown has ", dd->transform()->childCount(), " children");
  const int place = PlaceOfSide(right);
  if (place < 0) return;
  int& o = OutlineOf(place);
  // Both visible states, 1 and 2, go to 0, and 0 comes back as 1, so a white outline is not
  // remembered across two presses.
  o = o == 0 ? 1 : 0;
  SetOutline(place);
  Play(ButtonPress6);
}

// Brings the side's widgets in line with the flag, so the flag has to be set first. While
// colour-all is on, the button is half transparent and the outline's box collider is enabled.
void MenuManager::SetAllColor(int place) {
  const bool flag = ColorAllFlag(place);
  const bool left = place == 0 || place == 2;
  for (Image* im : left ? AllColorButton1 : AllColorButton2)
    if (im) im->color.a = flag ? 0.5f : 1.f;
  GameObject* o = left ? outlineBleu : outlineRouge;
  if (auto* box = o ? o->GetComponent<BoxCollider2D>() : nullptr) box->SetEnabled(flag);
}

// These names count from 1 while places count from 0.
void MenuManager::SetAllColor1() { SetAllColor(0); }
void MenuManager::SetAllColor2() { SetAllColor(1); }
void MenuManager::SetAllColor3() { SetAllColor(2); }
void MenuManager::SetAllColor4() { SetAllColor(3); }

// Besides returning the preview colour, this may change the outline. With colour-all on and ini
// off, code 'F' on an outline of 1 gives 2 and white images; on the same outline another code
// gives 1 and black ones, so a figure painted in 'F' keeps a contrasting edge.
Color MenuManager::AssignALLColor(char code, int place) {
  const Color c = Palette::PreviewColor(code);
  if (!ini && place >= 0 && place <= 3 && ColorAllFlag(place)) {
    GameObject* o = place == 0 || place == 2 ? outlineBleu : outlineRouge;
    int& outline = OutlineOf(place);
    const bool white = code == 'F' && outline != 0;
    outline = white ? 2 : 1;
    const float k = white ? 1.f : 0.f;
    for (Image* im : OutlineImages(o)) im->color = Color(k, k, k, im->color.a);
  }
  return c;
}

void MenuManager::InitImages() {
  auto paint = [this](std::vector<Image*>& sprites, const std::string& colors, int place) {
    // Only the sprites that exist and the characters that exist.
    const size_t n = std::min(sprites.size(), colors.size());
    for (size_t i = 0; i < n; ++i) {
      // Called even for a missing sprite, because the call also updates the outline.
      const Color c = AssignALLColor(colors[i], place);
      if (sprites[i]) sprites[i]->color = c;
    }
    // Sprite 11 copies sprite 7 whatever its own character says, so this has to follow the loop.
    if (sprites.size() > 11 && sprites[11] && sprites[7]) sprites[11]->color = sprites[7]->color;
  };
  if (Page == 0) {
    if (OnlyRed || OnlyAll) paint(spritePerso2, color_2, 1);
    if (OnlyBlue || OnlyAll) paint(spritePerso1, color_1, 0);
  } else if (Page == 1) {
    if (OnlyGreen || OnlyAll) paint(spritePerso1, color_3, 2);
    if (OnlyPurple || OnlyAll) paint(spritePerso2, color_4, 3);
  }
  // Back to a full repaint for the next call. A caller that wants a single side has to clear
  // OnlyAll and set that side's flag each time.
  OnlyAll = true;
  OnlyBlue = OnlyRed = OnlyGreen = OnlyPurple = false;
}

void MenuManager::setcolorIcon(char code, int place) {
  const Color c = Palette::PreviewColor(code);
  Image *icon = nullptr, *icons = nullptr;
  if (place == 1 || place == 3) icon = Icon2Button, icons = Icon2Buttons;
  else if (place == 0 || place == 2) icon = IconButton, icons = IconButtons;
  else return;
  if (icon) icon->color = c;
  // The second icon takes the hue but keeps its own transparency.
  if (icons) icons->color = Color(c.r, c.g, c.b, icons->color.a);
}

namespace {
void NameIcons(Text* title, const std::vector<Text*>& labels, int type, const std::vector<std::string>& weapons,
               const std::vector<std::string>& skins, const std::vector<std::string>& colours) {
  if (type < 0 || type > 2) return;
  if (title) title->text = kListTitles[static_cast<size_t>(type)];
  const std::vector<std::string>& names = type == 0 ? weapons : type == 1 ? skins : colours;
  // Labels beyond the end of the names are emptied; otherwise a short list would keep captions of
  // the longer one shown before it.
  for (size_t i = 0; i < labels.size(); ++i)
    if (labels[i]) labels[i]->text = i < names.size() ? names[i] : std::string();
}
}  // namespace

void MenuManager::SetNameIconGauche(int type) {
  NameIcons(textTitleGauche, TextIconsGauche, type, weaponName, skinName, colorName);
}
void MenuManager::SetNameIconDroite(int type) {
  NameIcons(textTitleDroite, TextIconsDroite, type, weaponName, skinName, colorName);
}

void MenuManager::OpenListDroite(int k) {
  // SelectionType belongs to the right side and SelectionType1 to the left.
  if (selectObject) selectObject->SelectionType = k;
  Show(Items, true);
  // The mode page holds both sides here: its arena part and page switch go, the other side stays.
  for (GameObject* g : {PLayer2Selection, Weapon2Button, Skin2Button, Color2Button, Part2Button, Parameter,
                        Dropdowns[1], home, SwitckStick, MapModeSelection_2})
    Show(g, false);
  for (GameObject* g : weaponR) Show(g, k == 1);
  for (GameObject* g : skinR) Show(g, k == 2);
  Show(randomOption[1], k == 1);
  // The weapon and accessory buttons set their locks before opening the list. The colour list has
  // no such step, so its overlays are hidden here.
  if (k == 0 && unlocks) unlocks->HideOverlays(unlocks->iconDroite);
}

void MenuManager::OpenListGauche(int k) {
  if (selectObject) selectObject->SelectionType1 = k;
  Show(Items1, true);
  for (GameObject* g : {PLayer1Selection, Weapon1Button, Skin1Button, Color1Button, Part1Button, home, Parameter,
                        Dropdowns[0], SwitckStick, MapModeSelection_2})
    Show(g, false);
  for (GameObject* g : weaponB) Show(g, k == 1);
  for (GameObject* g : skinB) Show(g, k == 2);
  Show(randomOption[0], k == 1);
  if (k == 0 && unlocks) unlocks->HideOverlays(unlocks->iconGauche);
}

// The side buttons take taps like the menu's other objects: not before the menu is ready,
// not during a page transition, and not twice within the tap pause.
void MenuManager::WeaponButton(bool right) {
  // Mini-games lend both sides a fixed weapon, so the weapon list stays shut there.
  if (!act || TransitionIncoming || !Gmanaj || Gmanaj->Mode == GameMode::kMiniGame) return;
  PauseTaps();
  if (unlocks) right ? unlocks->SetWeaponLocksDroite() : unlocks->SetWeaponLocksGauche();
  right ? OpenListDroite(1) : OpenListGauche(1);
  Play(ButtonPress2);
  right ? SetNameIconDroite(0) : SetNameIconGauche(0);
  Show(tourBtn, false);
}

void MenuManager::SkinButton(bool right) {
  if (!act || TransitionIncoming || !Gmanaj) return;
  PauseTaps();
  if (unlocks) right ? unlocks->SetSkinLocksDroite() : unlocks->SetSkinLocksGauche();
  right ? OpenListDroite(2) : OpenListGauche(2);
  Play(ButtonPress2);
  right ? SetNameIconDroite(1) : SetNameIconGauche(1);
  Show(tourBtn, false);
}

void MenuManager::ColorAllButton(bool right) {
  if (!act || TransitionIncoming || !Gmanaj) return;
  PauseTaps();
  const int place = PlaceOfSide(right);
  // On a page without places this writes false to the spare variable.
  ColorAllFlag(place) = place >= 0;
  for (Image* im : right ? AllColorButton2 : AllColorButton1)
    if (im) im->color.a = 0.5f;
  right ? OpenListDroite(0) : OpenListGauche(0);
  GameObject* o = right ? outlineRouge : outlineBleu;
  // Reads the flag back instead of assuming it was set: without a selectObject the write above was
  // lost and the box stays off.
  if (auto* box = o ? o->GetComponent<BoxCollider2D>() : nullptr) box->SetEnabled(ColorAllFlag(place));
  Play(ButtonPress2);
  right ? SetNameIconDroite(2) : SetNameIconGauche(2);
  Show(tourBtn, false);
}

void MenuManager::PartColorButton(bool right) {
  if (!act || TransitionIncoming || !Gmanaj) return;
  PauseTaps();
  right ? OpenListDroite(0) : OpenListGauche(0);
  const int place = PlaceOfSide(right);
  // Cleared before SetAllColor, which reads the flag to make the button opaque again and disable
  // the outline's box.
  ColorAllFlag(place) = false;
  if (place >= 0) SetAllColor(place);
  Play(ButtonPress2);
  right ? SetNameIconDroite(2) : SetNameIconGauche(2);
  Show(tourBtn, false);
}

}  // namespace game
