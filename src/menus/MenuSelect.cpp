// The touches of the selection screen: taps on the entries of the two item lists (a tap, not
// a scroll: the entry must not have moved away under the finger) and on the parts of the two
// preview figures, and the purchases of locked weapons and accessories.
#include "menus/MenuSelect.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "match/combat/WeaponList.h"
#include "match/fighter/FighterMarkers.h"
#include "match/state/GameManager.h"
#include "match/state/StoreKeys.h"
#include "menus/ItemInfo.h"
#include "menus/MenuManager.h"
#include "menus/Unlockables.h"

namespace game {

namespace {
// Turns touches into choices on the selection screen. When a finger goes down, the entry or figure
// part under it is recorded with its position, separately for each side; when it lifts, the object
// is picked afresh and the record tells a tap from a scroll. A tapped entry is handled by the
// side's current mode as a colour, weapon or accessory, while a tapped part is painted with the
// brush of its place. A locked item is bought by the first successful tap and chosen only by a
// later one. Both sides run through the same handlers, given a snapshot of that side's objects,
// and those handlers rely on a menu manager being set.
bool ParentNamed(const Transform* t, const char* name) { return t && t->parent() && t->parent()->gameObject()->name == name; }
float SqDist(Vec3 a, Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}
// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
}  // namespace

/// What differs between the two sides of the screen.
struct MenuSelect::Side {
  bool right;
  int place;  // -1 on a page without places
  // What the open list offers: 0 colours, 1 weapons, 2 accessories; ListTap ignores other values.
  int mode;
  GameObject* list;
  GameObject* selection;
  Transform* corps;
  Transform* tete;
  GameObject* dropdown;
  std::array<GameObject*, 4> buttons;
  GameObject* colourButton;
};

// Built anew for each tap, because the place depends on the current page. The manager is
// dereferenced unchecked, so callers test it first. Mind the naming: SelectionType and Items
// belong to the right side, SelectionType1 and Items1 to the left.
MenuSelect::Side MenuSelect::SideOf(bool right) {
  MenuManager& m = *menuManag;
  const int place = m.PlaceOfSide(right);
  if (right)
    return {true, place, SelectionType, m.Items, m.PLayer2Selection, corps2, tete2, m.Dropdowns[1],
            {m.Skin2Button, m.Weapon2Button, m.Color2Button, m.Part2Button}, m.Color2Button};
  return {false, place, SelectionType1, m.Items1, m.PLayer1Selection, corps1, tete1, m.Dropdowns[0],
          {m.Skin1Button, m.Weapon1Button, m.Color1Button, m.Part1Button}, m.Color1Button};
}

// Returns a reference, so assigning to it changes the stored brush. Any number outside 0 to 2 ends
// at the fourth place, -1 included, which is why ColourTap rejects a negative place beforehand.
std::string& MenuSelect::Brush(int place) {
  switch (place) {
    case 0: return col_1;
    case 1: return col_2;
    case 2: return col_3;
    default: return col_4;
  }
}

bool& MenuSelect::ColorAll(int place) {
  switch (place) {
    case 0: return COLOR_ALL_1;
    case 1: return COLOR_ALL_2;
    case 2: return COLOR_ALL_3;
    default: return COLOR_ALL_4;
  }
}

void MenuSelect::Play(const AudioClip* clip, float volume) {
  if (menuManag && menuManag->soundEffect && clip) menuManag->soundEffect->PlayOneShot(clip, volume);
}

void MenuSelect::Start() {
  // The lists must be filled before inst runs, since the previews are copied from their entries:
  // listsDelay (0.05 s) has to stay below instDelay (0.2 s). The function is dropped after its
  // single run.
  if (buildLists)
    Invoke("buildLists", kSelect.listsDelay, [this] {
      Scene& scene = Engine::Get().scene();
      scene.BeginBuild();
      buildLists();
      scene.EndBuild();
      buildLists = nullptr;
    });
  Invoke("inst", kSelect.instDelay, [this] { inst(); });
  // Remembers the opening scroll positions, which Update puts back while a reset counter is
  // running.
  if (scroll2) backup2 = scroll2->verticalNormalizedPosition();
  if (scroll1) backup1 = scroll1->verticalNormalizedPosition();
}

void MenuSelect::inst() {
  // Only places 0 and 1 are previewed at the opening; places 2 and 3 use the same anchors and
  // would replace them.
  InstanteSkinBlue();
  InstanteWeaponBlue();
  InstanteSkinRed();
  InstanteWeaponRed();
  if (!menuManag) return;
  // The empty check guards the read of the first character.
  if (!col_2.empty()) menuManag->setcolorIcon(col_2[0], 1);
  if (!col_1.empty()) menuManag->setcolorIcon(col_1[0], 0);
}

void MenuSelect::Update() {
  // The counter is a number of frames: with reset2 at 3, the position is forced in three
  // successive updates and then left to the user.
  if (reset2 > 0) {
    if (scroll2) scroll2->SetVerticalNormalizedPosition(backup2);
    --reset2;
  }
  if (reset1 > 0) {
    if (scroll1) scroll1->SetVerticalNormalizedPosition(backup1);
    --reset1;
  }
  const int n = Input::touchCount();
  for (int i = 0; i < n; ++i) {
    const Touch t = Input::GetTouch(i);
    // Only the start and the end of a touch act; movement shows up as the distance between the
    // two.
    if (t.phase == TouchPhase::Began) OnItemTouchBegan(t.position.x, t.position.y);
    else if (t.phase == TouchPhase::Ended) OnItemTouchEnded(t.position.x, t.position.y);
  }
}

void MenuSelect::LateUpdate() {
  if (!menuManag) return;
  const MenuManager& m = *menuManag;
  auto shown = [](const GameObject* g) { return g && g->activeSelf(); };
  // A figure needs the map mode object active plus either its side's selection or its side's list,
  // so it stays visible while the player browses the list.
  if (figureLeft) figureLeft->SetActive(shown(m.MapModeSelection) && (shown(m.PLayer1Selection) || shown(m.Items1)));
  if (figureRight) figureRight->SetActive(shown(m.MapModeSelection) && (shown(m.PLayer2Selection) || shown(m.Items)));
}

bool MenuSelect::InsideList(Transform* content, float x, float y) const {
  // An entry scrolled out of its list's window is not under the finger.
  Transform* view = content ? content->parent() : nullptr;
  // The list's window is the content's parent. Without a parent or a RectTransform there is
  // nothing to clip against, and the point counts as inside.
  auto* rt = view ? RectTransform::Of(view->gameObject()) : nullptr;
  return !rt || rt->ContainsScreenPoint(Vec2{x, y});
}

namespace {
// The object under a screen point: a pool toggle first, then an entry, then a figure part.
Collider2D* HitAt(float x, float y) {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  // Touches come in screen coordinates while the colliders are queried in world coordinates.
  const Vec3 w = cam->ScreenToWorldPoint(Vec3{x, y, 0});
  Collider2D *entry = nullptr, *part = nullptr, *other = nullptr;
  for (Collider2D* c : Physics2D::OverlapPointAll(Vec2{w.x, w.y})) {
    const GameObject* g = c->gameObject();
    // A toggle wins at once, whatever its position in the results; for the other kinds the first
    // hit is kept and the choice waits until the loop is over.
    if (StartsWith(g->name, OverlayNames::kPoolToggle)) return c;
    if (g->tag == SelectNames::kEntryTag) entry = entry ? entry : c;
    else if (g->tag == SelectNames::kPartTag) part = part ? part : c;
    else other = other ? other : c;
  }
  return entry ? entry : part ? part : other;
}
}  // namespace

void MenuSelect::OnItemTouchBegan(float x, float y) {
  Collider2D* hit = HitAt(x, y);
  if (!hit) return;
  Transform* t = hit->transform();
  const GameObject* g = hit->gameObject();
  namespace N = SelectNames;
  const bool entry = g->tag == N::kEntryTag, part = g->tag == N::kPartTag;
  // Each side has its own record, so one finger on the left and one on the right don't overwrite
  // each other. Entries and parts of a side share it. Only entries need the window test, as they
  // scroll.
  if (entry && ParentNamed(t, N::kRightContent) && InsideList(t->parent(), x, y)) playerParent_2 = t, pos2 = t->position();
  if (part && ParentNamed(t, N::kRightFigure)) playerParent_2 = t, pos2 = t->position();
  if (entry && ParentNamed(t, N::kLeftContent) && InsideList(t->parent(), x, y)) playerParent_1 = t, pos1 = t->position();
  if (part && ParentNamed(t, N::kLeftFigure)) playerParent_1 = t, pos1 = t->position();
}

void MenuSelect::OnItemTouchEnded(float x, float y) {
  if (!menuManag) return;
  Collider2D* hit = HitAt(x, y);
  if (!hit) return;
  Transform* t = hit->transform();
  GameObject* g = hit->gameObject();
  namespace N = SelectNames;
  if (StartsWith(g->name, OverlayNames::kPoolToggle)) {
    menuManag->act = false;
    menuManag->Invoke("activate", kSelect.instDelay, [m = menuManag] { m->activate(); });
    // Returning after the toggle keeps the same touch from also choosing an entry beneath it.
    if (menuManag->unlocks) menuManag->unlocks->randWeapSelect(t);
    return;
  }
  if (g->tag == N::kEntryTag) {
    menuManag->act = false;
    menuManag->Invoke("activate", kSelect.instDelay, [m = menuManag] { m->activate(); });
    // The finger must lift from the entry it went down on, and that entry must hardly have moved.
    // A shift of 0.3 in x and y gives 0.18 and is a tap; 0.4 and 0.3 give 0.25, a scroll.
    if (ParentNamed(t, N::kRightContent) && t == playerParent_2 && SqDist(t->position(), pos2) < kSelect.tapBound)
      ListTap(true, g);
    if (ParentNamed(t, N::kLeftContent) && t == playerParent_1 && SqDist(t->position(), pos1) < kSelect.tapBound)
      ListTap(false, g);
  }
  if (g->tag == N::kPartTag) PaintPart(hit);
}

void MenuSelect::ShowSideControls(const Side& s, bool) {
  Show(s.dropdown, true);
  for (GameObject* b : s.buttons) Show(b, true);
  Show(s.dropdown, true);
}

void MenuSelect::RestoreMainControls() {
  MenuManager& m = *menuManag;
  // While either list is open the main controls stay as they are, so callers must hide their own
  // list first. If the other side is still browsing, its own closing brings them back.
  if ((m.Items && m.Items->activeSelf()) || (m.Items1 && m.Items1->activeSelf())) return;
  Show(m.home, true);
  Show(m.Parameter, true);
  Show(m.MapModeSelection, true);
  const int mode = m.Gmanaj ? m.Gmanaj->Mode : 0;
  // The stick is the one control here that can also be hidden; it shows only in the two battle
  // modes. Without a game manager the mode counts as 0.
  Show(m.SwitckStick, mode == GameMode::kBattle3 || mode == GameMode::kBattle4);
  if (mode == GameMode::kTower) Show(m.tourBtn, true);
  else Show(m.MapModeSelection_2, true);
}

void MenuSelect::ListTap(bool right, GameObject* entry) {
  // The cancel entry is known by its name and handled before the ItemInfo lookup, so it needs no
  // item data.
  if (entry->name == SelectNames::kCancel) {
    right ? annulerDroite() : annulerGauche();
    return;
  }
  auto* info = entry->GetComponent<ItemInfo>();
  if (!info) return;
  const Side s = SideOf(right);
  if (s.mode == 0) ColourTap(s, info->chara);
  else if (s.mode == 1) WeaponTap(s, info->num, entry);
  else if (s.mode == 2) SkinTap(s, info->num, entry);
}

void MenuSelect::ColourTap(const Side& s, char c) {
  MenuManager& m = *menuManag;
  if (s.place < 0) return;
  // The brush is stored even without colour-all, because PaintPart uses it for later taps on
  // single parts.
  Brush(s.place) = std::string(1, c);
  Show(s.selection, true);
  Show(s.colourButton, true);
  Show(s.list, false);
  if (ColorAll(s.place)) {
    std::string* colors = s.place == 0 ? &m.color_1 : s.place == 1 ? &m.color_2 : s.place == 2 ? &m.color_3 : &m.color_4;
    // Overwrites each character and keeps the length: "0123" with colour 2 becomes "2222".
    std::fill(colors->begin(), colors->end(), c);
    // Marks this place as the only one changed; the flags have to be set before InitImages is
    // called.
    m.OnlyBlue = s.place == 0, m.OnlyRed = s.place == 1, m.OnlyGreen = s.place == 2, m.OnlyPurple = s.place == 3;
    m.OnlyAll = false;
    m.InitImages();
  }
  m.setcolorIcon(c, s.place);
  Play(m.ButtonPress6);
  RestoreMainControls();
  ShowSideControls(s, false);
}

void MenuSelect::WeaponTap(const Side& s, int n, GameObject* entry) {
  MenuManager& m = *menuManag;
  Unlockables* u = m.unlocks;
  GameManager* gm = m.Gmanaj;
  if (!u || !gm) return;
  // The tables start at weapon 1, so weapon 7 is row 6. Weapon 0 has no row of its own and shares
  // row 0 with weapon 1. A negative number gives a negative index, rejected below.
  const int i = n == 0 ? 0 : n - 1;
  const size_t k = static_cast<size_t>(i);
  // An entry whose number has no row in the tables is no item.
  if (i < 0 || k >= u->weapon.size() || k >= u->priceWeapon.size() || k >= u->lvWeapon.size()) return;
  // Weapon 0 skips this test; any other number must be known to WeaponList, otherwise the tap can
  // neither choose nor buy it.
  if (n > 0 && !WeaponList::Built(n)) {
    Play(m.wrongSound, gm->VolumeSoundEffect);
    return;
  }
  if (u->weapon[k]) {
    // On a page without places nothing is stored, but the preview is still replaced.
    if (s.place >= 0) m.SetWeapon(s.place, n);
    Show(s.list, false);
    Show(s.selection, true);
    Play(m.ButtonPress6);
    ClearWeaponAnchor(s.corps);
    // The tapped entry's own parent serves as the list, so the copy comes from the side that was
    // touched.
    if (GameObject* copy = CopyPicture(entry->transform()->parent(), n, 0, s.corps, kSelect.weaponCopyDivide))
      SetWeapon(copy, n, s.right ? 0 : 1);
    RestoreMainControls();
    ShowSideControls(s, true);
    return;
  }
  // Both price and level must be met, and the exact price is enough: 300 coins for a price of 300
  // leave 0. Buying doesn't choose the weapon; the list stays open for another tap.
  if (gm->coins >= u->priceWeapon[k] && gm->level >= u->lvWeapon[k]) {
    // Ownership first, then the coins: a run cut in between never charges for nothing.
    u->weapon[k] = true;
    u->SaveWeapon();
    gm->coins -= u->priceWeapon[k];
    Prefs::SetInt(Keys::kCoins, gm->coins);
    Prefs::Save();
    // Here 1 means the right side, the reverse of SetWeapon, where 1 is the left.
    u->AchatWeapon(s.right ? 1 : 0, true);
    m.showGold();
    Play(m.Coin, 0.4f);
  } else {
    Play(m.wrongSound, gm->VolumeSoundEffect);
  }
}

void MenuSelect::SkinTap(const Side& s, int n, GameObject* entry) {
  MenuManager& m = *menuManag;
  Unlockables* u = m.unlocks;
  GameManager* gm = m.Gmanaj;
  if (!u || !gm) return;
  // Accessories count from 1, so accessory 1 is row 0; number 0 gives -1 and is rejected.
  const int i = n - 1;
  const size_t k = static_cast<size_t>(i);
  if (i < 0 || k >= u->skin.size() || k >= u->priceSkin.size()) return;
  if (!u->skin[k]) {
    // Unlike weapons, accessories have no level condition. The order is the same: ownership is
    // saved before the coins are taken.
    if (gm->coins >= u->priceSkin[k]) {
      u->skin[k] = true;
      u->SaveSkin();
      gm->coins -= u->priceSkin[k];
      Prefs::SetInt(Keys::kCoins, gm->coins);
      Prefs::Save();
      u->AchatSkin(s.right ? 1 : 0, true);
      m.showGold();
      Play(m.Coin, 0.4f);
    } else {
      Play(m.wrongSound, gm->VolumeSoundEffect);
    }
    return;
  }
  Show(s.list, false);
  if (s.place >= 0) m.SetSkin(s.place, n);
  Show(s.selection, true);
  Play(m.ButtonPress6);
  // The old picture goes first in every case. Accessory 1 then adds nothing, which is how an
  // accessory is taken off.
  if (s.tete && s.tete->childCount() > 0) Destroy(s.tete->GetChild(0)->gameObject());
  if (n != 1)
    if (GameObject* copy = CopyPicture(entry->transform()->parent(), n, 1, s.tete, kSelect.skinCopyDivide))
      SetSkin(copy, n);
  RestoreMainControls();
  ShowSideControls(s, true);
}

void MenuSelect::PaintPart(Collider2D* hit) {
  MenuManager& m = *menuManag;
  if (m.Page != 0 && m.Page != 1) return;
  auto* part = hit->gameObject()->GetComponent<memb>();
  Transform* t = hit->transform();
  // Page 0 holds places 0 and 1, page 1 holds places 2 and 3; the even one is on the left. Other
  // pages have no figures to paint.
  const int leftPlace = m.Page * 2, rightPlace = leftPlace + 1;
  auto paint = [&](int place) {
    std::string& colors = place == 0 ? m.color_1 : place == 1 ? m.color_2 : place == 2 ? m.color_3 : m.color_4;
    const std::string& brush = Brush(place);
    // A part past the end of the stored string, or no brush: nothing changes.
    if (!part || part->num < 0 || static_cast<size_t>(part->num) >= colors.size() || brush.empty()) return;
    // The part's number is its index in the colour string: part 2 with brush 3 turns "0000" into
    // "0030".
    colors[static_cast<size_t>(part->num)] = brush[0];
    m.OnlyBlue = place == 0, m.OnlyRed = place == 1, m.OnlyGreen = place == 2, m.OnlyPurple = place == 3;
    m.OnlyAll = false;
    m.InitImages();
    Play(m.ButtonPress5);
  };
  // Single parts can be painted only while colour-all is off for the place. The distance is
  // measured on the object recorded for this side at touch-down, with a tighter bound (0.1) than
  // on the left (0.2).
  if (!ColorAll(rightPlace) && ParentNamed(t, SelectNames::kRightFigure) && playerParent_2 &&
      SqDist(playerParent_2->position(), pos2) < kSelect.rightPaintBound)
    paint(rightPlace);
  if (ColorAll(leftPlace)) return;
  if (ParentNamed(t, SelectNames::kLeftFigure) && playerParent_1 &&
      SqDist(playerParent_1->position(), pos1) < kSelect.tapBound)
    paint(leftPlace);
}

// Closes the list without touching the stored choice or the preview. The list is hidden before
// RestoreMainControls, which would otherwise return early.
void MenuSelect::annulerDroite() {
  if (!menuManag) return;
  const Side s = SideOf(true);
  Show(s.list, false);
  Show(s.selection, true);
  ShowSideControls(s, false);
  RestoreMainControls();
  Play(menuManag->ButtonPress6);
}

void MenuSelect::annulerGauche() {
  if (!menuManag) return;
  const Side s = SideOf(false);
  Show(s.list, false);
  Show(s.selection, true);
  RestoreMainControls();
  ShowSideControls(s, false);
  Play(menuManag->ButtonPress6);
}

}  // namespace game
