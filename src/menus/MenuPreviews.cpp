// The previews on the two figures of the selection screen: a copy of the chosen item's picture
// from the list, put into the pose of its number; and the keeper that holds the figures on
// screen.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/render/Screen.h"
#include "match/state/GameManager.h"
#include "menus/ItemInfo.h"
#include "menus/MenuManager.h"
#include "menus/MenuSelect.h"

namespace game {

namespace {

// Fills a figure's anchor with a preview: the old one is removed, the chosen number is read for
// the place, that entry's picture is copied out of the item list, and a constant table then
// overrides the copy's transform. Places 0 and 2 share the left anchors and list, places 1 and 3
// the right ones, so building one place replaces the preview of the other on that side. The
// copying and posing steps are also run directly by the taps on the lists. Apart from this, a
// per-frame update pulls two objects back towards their local origin when they stray too far.
struct WeaponPose {
  float x, y, size, rot;
  bool pair;  // shown twice, mirrored in x
  float x2, rot2;
};

// Weapon n at row n.
constexpr std::array<WeaponPose, 46> kWeaponPoses{{
    {3.09f, -9.31f, 1.5025f, 0, false, 0, 0},
    {2.63f, -2.68f, 2.5f, -130.374f, false, 0, 0},
    {3.12f, -2.76f, 2.5f, -114.518f, false, 0, 0},
    {2.54f, -1.27f, 1.84f, -108.093f, false, 0, 0},
    {2.73f, -1.17f, 1.665f, -71.167f, false, 0, 0},
    {2.731f, -2.433f, 1.9153f, -123.205f, false, 0, 0},
    {2.75f, -1.36f, 2.5f, 30, false, 0, 0},
    {2.24f, -0.4f, 2.5f, -17.589f, false, 0, 0},
    {2.5f, -0.23f, 1.555f, 0, false, 0, 0},
    {2.34f, -0.8054f, 1.575979f, -150.174f, true, -2.34f, 150.174f},
    {2.86f, -2.31f, 2.1f, -113.801f, false, 0, 0},
    {1.67f, -4.99f, 1.6948f, 2.447f, true, -1.67f, 2.447f},
    {2.608f, -1.58f, 1.7605f, -113.986f, false, 0, 0},
    {2.53f, -1.92f, 2.0425f, 56.58f, false, 0, 0},
    {2.63f, -2.61f, 2.5f, -125.319f, false, 0, 0},
    {2.54f, -0.9f, 1.4375f, -39.858f, false, 0, 0},
    {2.43f, -1.f, 1.835f, -110.147f, false, 0, 0},
    {2.19f, -2.65f, 2.95f, -139.689f, false, 0, 0},
    {2.61f, -1.73f, 2.08f, -118.929f, false, 0, 0},
    {2.77f, -2.13f, 2.5f, -161.687f, false, 0, 0},
    {-0.28f, -0.52f, 3.444f, -234.86f, false, 0, 0},
    {2.92f, -0.51f, 2.5f, -112.623f, false, 0, 0},
    {2.33f, -0.89f, 1.9675f, 0, false, 0, 0},
    {2.45f, -1.04f, 1.836981f, -150.881f, false, 0, 0},
    {2.53f, -1.98f, 2.5f, -128.091f, false, 0, 0},
    {2.63f, -3.14f, 2.8575f, -124.344f, false, 0, 0},
    {3.29f, -1.27f, 2.5f, -122.385f, false, 0, 0},
    {2.44f, -2.07f, 2.635f, -172.268f, false, 0, 0},
    {2.52f, -1.06f, 1.47f, 0, false, 0, 0},
    {2.618f, -1.247f, 1.902868f, -109.358f, false, 0, 0},
    {2.48f, -1.86f, 2.5f, -131.877f, false, 0, 0},
    {2.87f, -2.78f, 2.86572f, -120.602f, false, 0, 0},
    {2.24f, -0.63f, 1.926f, -107.772f, false, 0, 0},
    {2.55f, -1.39f, 1.072739f, 19.284f, false, 0, 0},
    {2.54f, -2.35f, 2.5f, 54.474f, false, 0, 0},
    {2.9f, -1.43f, 1.654144f, -50.046f, false, 0, 0},
    {2.654f, -1.898f, 2.5f, -122.396f, false, 0, 0},
    {2.86f, -1.12f, 2.0025f, -50.801f, false, 0, 0},
    {2.56f, -1.82f, 2.5f, -122.298f, false, 0, 0},
    {2.57f, -2.2f, 2.5f, 6.864f, false, 0, 0},
    {2.35f, -0.78f, 1.722f, 0, true, -2.35f, 0},
    {2.57f, -1.98f, 2.1f, -132.869f, false, 0, 0},
    {2.81f, -1.98f, 2.1f, -157.437f, false, 0, 0},
    {2.38f, -2.05f, 0.492f, 230.1f, false, 0, 0},
    {0, -2.41f, 1, 180, false, 0, 0},
    {0, -6.12f, 1, -90, false, 0, 0},
}};

// Rows are found by num, not by index, so their order is free. x and y count only when movePos is
// set: row 17 scales to 0.7 and leaves the position as copied.
struct SkinPose {
  int num;
  bool movePos;
  float x, y;
  float scale;  // 0: kept
};

// A row with movePos false and scale 0, such as 12, changes nothing; the picture then keeps the
// position and divided scale CopyPicture gave it, as it does for a number without a row.
constexpr SkinPose kSkinPoses[] = {
    {4, true, 0, 0.568f, 0},       {5, true, 0, -0.397f, 1.183384f}, {6, true, 0, 0.192f, 0},
    {7, true, 0, 0.343f, 0},       {8, true, 0, 0.191f, 0.67f},      {9, true, 0, 0.305f, 0.8f},
    {10, true, 0, 0.496f, 0},      {11, true, 0, 0.106f, 0.9f},      {14, true, 0, 0, 0.7f},
    {18, true, 0, 0, 0.7f},        {22, true, 0, 0, 0.7f},           {15, true, 0, 0.304f, 0.589f},
    {16, true, 0, 0.3356f, 0.69725f}, {17, false, 0, 0, 0.7f},       {19, true, 0, 0.195f, 0},
    {21, true, 0, 0, 0.737f},      {23, true, 0, 0.101f, 0.35f},     {25, true, 0, 0.4f, 0.787f},
    {26, true, -0.03f, 0.138f, 0.7436f}, {28, true, 0, 0.411f, 0.732f}, {29, true, 0, 0.055f, 0.694f},
    {30, false, 0, 0, 0.75f},      {32, true, 0, 0.123f, 0.6874f},   {33, true, 0, 0.106f, 0.73f},
    {34, true, 0, 0.107f, 0.705f}, {38, true, 0, 0.0628f, 0.693f},   {40, true, 0, 0.1445f, 0.77f},
    {41, true, 0, 0, 0.25f},       {42, true, 0, 0.149f, 0.6f},      {43, true, 0, 0, 0.34f},
    {44, true, 0, 0.453f, 0.3538f}, {45, true, 0, -0.08f, 0.2155385f},
    {12, false, 0, 0, 0},          {13, false, 0, 0, 0},             {20, false, 0, 0, 0},
    {24, false, 0, 0, 0},          {27, false, 0, 0, 0},             {31, false, 0, 0, 0},
    {35, false, 0, 0, 0},          {36, false, 0, 0, 0},             {37, false, 0, 0, 0},
    {39, false, 0, 0, 0},
};

// Null or an index out of range gives null, so lookups can be chained without a check at each
// step.
Transform* Child(Transform* t, int i) { return t && i >= 0 && i < t->childCount() ? t->GetChild(i) : nullptr; }

}  // namespace

// Sets absolute values. For a weapon with a pose this replaces the divided scale from CopyPicture,
// so the sizes in the table don't depend on weaponCopyDivide.
void MenuSelect::setObjDimension(GameObject* obj, float x, float y, float size, float rot) {
  if (!obj) return;
  Transform* t = obj->transform();
  t->SetLocalPosition(Vec3{x, y, 0});
  t->SetLocalScale(Vec3{size, size, 0});
  t->SetEulerZ(rot);
}

// A paired weapon leaves two children under the anchor, a single one leaves one; both cases must
// be emptied before the next copy is added.
void MenuSelect::ClearWeaponAnchor(Transform* anchor) {
  if (!anchor) return;
  if (anchor->childCount() >= 2) {
    // Both objects are fetched before either is destroyed, so the second lookup cannot be upset by
    // a change in the children.
    GameObject* one = anchor->GetChild(1)->gameObject();
    GameObject* zero = anchor->GetChild(0)->gameObject();
    Destroy(one);
    Destroy(zero);
  } else if (anchor->childCount() == 1) {
    Destroy(anchor->GetChild(0)->gameObject());
  }
}

// The number doubles as the child index in the list: item 5 must be child 5 and carry ItemInfo
// number 5, otherwise null is returned. Within an entry, callers take child 0 for the weapon
// picture and child 1 for the accessory.
GameObject* MenuSelect::CopyPicture(Transform* tab, int n, int child, Transform* anchor, float divide) {
  Transform* entry = Child(tab, n);
  auto* info = entry ? entry->gameObject()->GetComponent<ItemInfo>() : nullptr;
  // The list has no entry for this number: no preview, and the stored choice is kept.
  Transform* picture = info && info->num == n ? Child(entry, child) : nullptr;
  if (!picture || !anchor) {
    Log::Info("MenuSelect: no list entry for item ", n, "; no preview");
    return nullptr;
  }
  GameObject* copy = Instantiate(picture->gameObject(), {}, 0, anchor);
  if (!copy) return nullptr;
  const Vec3 s = picture->localScale();
  copy->transform()->SetLocalPosition(picture->localPosition());
  // Only the scale is divided, not the position. A list picture scaled 40 becomes 2 as a weapon
  // (divided by 20).
  copy->transform()->SetLocalScale(Vec3{s.x / divide, s.y / divide, s.z / divide});
  return copy;
}

void MenuSelect::BuildWeapon(int place) {
  const bool left = place == 0 || place == 2;
  Transform* anchor = left ? corps1 : corps2;
  // Clearing comes before the checks below, so a number without a picture leaves an empty anchor
  // instead of the previous weapon.
  ClearWeaponAnchor(anchor);
  // The shared instance is used only when there is no menu manager; a manager whose Gmanaj is null
  // ends the build here.
  GameManager* gm = menuManag ? menuManag->Gmanaj : GameManager::instance.get();
  if (!gm || !anchor) return;
  const int n = gm->weaponOf(place);
  if (GameObject* copy = CopyPicture(left ? tab1 : tab2, n, 0, anchor, kSelect.weaponCopyDivide))
    SetWeapon(copy, n, left ? 1 : 0);
}

void MenuSelect::BuildSkin(int place) {
  const bool left = place == 0 || place == 2;
  Transform* anchor = left ? tete1 : tete2;
  if (anchor && anchor->childCount() > 0) Destroy(anchor->GetChild(0)->gameObject());
  GameManager* gm = menuManag ? menuManag->Gmanaj : GameManager::instance.get();
  if (!gm || !anchor) return;
  const int n = gm->accessoryOf(place);
  // Accessory 1 stands for wearing nothing: the old picture is already gone, and the figure stays
  // bare.
  if (n == 1) return;
  // Accessory 0 is no accessory of the list (its entry is the random weapon).
  if (n < 1) {
    Log::Info("MenuSelect: accessory ", n, " has no picture; no preview");
    return;
  }
  if (GameObject* copy = CopyPicture(left ? tab1 : tab2, n, 1, anchor, kSelect.skinCopyDivide)) {
    SetSkin(copy, n);
    // SetSkin leaves the active state alone, unlike SetWeapon, so the copy is switched on here.
    copy->SetActive(true);
  }
}

void MenuSelect::SetWeapon(GameObject* arme, int num, int player) {
  if (!arme) return;
  // The bounds match the 46 rows of the table. Beyond them the weapon is still shown, with the
  // position and scale it was copied with.
  if (num < 0 || num > 45) {
    Log::Debug("MenuSelect: weapon ", num, " has no pose");
    arme->SetActive(true);
    return;
  }
  const WeaponPose& p = kWeaponPoses[static_cast<size_t>(num)];
  GameObject* second = nullptr;
  if (p.pair) {
    // The twin goes under the same anchor as the first, so that ClearWeaponAnchor finds both;
    // player must therefore name the side arme was put on.
    Transform* anchor = player == 1 ? corps1 : corps2;
    second = Instantiate(arme, {}, 0, anchor);
  }
  setObjDimension(arme, p.x, p.y, p.size, p.rot);
  if (second) {
    second->SetActive(arme->activeSelf());
    // The twin shares height and size with the first. Weapon 9 stands at x 2.34 turned by -150.174
    // degrees, its twin at -2.34 turned by 150.174.
    setObjDimension(second, p.x2, p.y, p.size, p.rot2);
  }
  arme->SetActive(true);
}

void MenuSelect::SetSkin(GameObject* skin, int num) {
  if (!skin) return;
  const SkinPose* row =
      std::find_if(std::begin(kSkinPoses), std::end(kSkinPoses), [num](const SkinPose& p) { return p.num == num; });
  if (row == std::end(kSkinPoses)) return;
  Transform* t = skin->transform();
  if (row->movePos) t->SetLocalPosition(Vec3{row->x, row->y, 0});
  if (row->scale > 0) t->SetLocalScale(Vec3{row->scale, row->scale, 0});
  Transform* c0 = Child(t, 0);
  // Accessories 5 and 6 also adjust their first child. The doubling here and the 80 degrees added
  // below build on current values, so this must run once per fresh copy; a second run would add
  // up.
  if (num == 5 && c0) {
    const Vec3 s = c0->localScale();
    c0->SetLocalScale(Vec3{s.x * 2, s.y * 2, s.z * 2});
    c0->SetLocalPosition(Vec3{-0.711f, -1.277f, 0});
  } else if (num == 6 && c0) {
    c0->SetLocalScale(Vec3{1.5f, 1.5f, 1.5f});
    c0->SetLocalPosition(Vec3{0.947f, -0.872f, 0});
    c0->SetLocalEulerZ(c0->localEulerZ() + 80);
  }
}

void charManip::Update() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  for (Transform* t : {objectGauche, objectDroite}) {
    if (!t) continue;
    Vec3 p = t->localPosition();
    // Dividing the whole vector also shrinks the other axes. At width 1950 the limit is 300: an x
    // of 400 falls by a twentieth part per frame and gets under it after six frames, at about 298.
    // The pull depends on frames, not on elapsed time.
    if (std::fabs(p.x) > w / 6.5f) p = p / 1.05f;
    if (std::fabs(p.y) > h / 3.f) p = p / 1.05f;
    t->SetLocalPosition(p);
  }
}

}  // namespace game
