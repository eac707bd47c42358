#include "menus/ItemPictures.h"

#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "match/combat/WeaponList.h"
#include "engine/physics/BoxCollider2D.h"
#include "menus/Unlockables.h"

namespace game {

namespace {

constexpr int kSkinCount = 45;

Color Hue(int n) {
  const float h = static_cast<float>((n * 37) % 360) / 60.f;
  const float x = 1 - std::fabs(std::fmod(h, 2.f) - 1);
  const int i = static_cast<int>(h);
  const Color c[6] = {Color(1, x, 0, 1), Color(x, 1, 0, 1), Color(0, 1, x, 1),
                      Color(0, x, 1, 1), Color(x, 0, 1, 1), Color(1, 0, x, 1)};
  return c[i % 6];
}

RectTransform* Root(Scene& s, const std::string& name) {
  GameObject* g = s.CreateGameObject(name);
  auto* rt = g->AddComponent<RectTransform>();
  rt->sizeDelta = {kPictureSize, kPictureSize};
  return rt;
}

void Caption(Scene& s, RectTransform* parent, const std::string& text, float size, Vec2 at) {
  Text* t = Ui::CreateText(s, "Caption", parent, {kPictureSize * 1.6f, 2.4f}, at, text, size, Color::white());
  t->raycastTarget = false;
}

// A blade: the picture's own image (the icon the lists tint).
GameObject* BuildWeaponPicture(Scene& s, int n) {
  RectTransform* rt = Root(s, "WeaponPicture");
  const bool built = n == 0 || WeaponList::Built(n);
  auto* blade = rt->gameObject()->AddComponent<Image>();
  blade->color = built ? Color::Lerp(Color(0.85f, 0.88f, 0.95f, 1), Hue(n), 0.35f) : Color(0.45f, 0.45f, 0.45f, 1);
  blade->raycastTarget = false;
  rt->sizeDelta = {1.6f, kPictureSize};
  // The entry's label names it; a weapon not built here is marked.
  if (n == 0 || !built) Caption(s, rt, "?", 1.8f, {0, 1.5f});
  return rt->gameObject();
}

// A hat above the head: its child 0 is the shape the poses of 5 and 6 move.
GameObject* BuildSkinPicture(Scene& s, int n) {
  RectTransform* rt = Root(s, "SkinPicture");
  // Clear: it is the icon the overlays find their entry by.
  auto* icon = rt->gameObject()->AddComponent<Image>();
  icon->color = Color(0, 0, 0, 0);
  icon->raycastTarget = false;
  Image* hat = Ui::CreateImage(s, "Hat", rt, {kPictureSize * 0.8f, kPictureSize * 0.35f}, {0, 2.5f}, Hue(n * 3));
  hat->raycastTarget = false;
  if (n % 3 == 0) hat->shape = Image::Shape::Circle;
  return rt->gameObject();
}

// A label overlay (price lock, level lock): a plate, the label and its shadow.
GameObject* BuildLabelOverlay(Scene& s, const char* name, Color plate) {
  RectTransform* rt = Root(s, name);
  rt->sizeDelta = {2.4f, 0.9f};
  auto* im = rt->gameObject()->AddComponent<Image>();
  im->color = plate;
  im->raycastTarget = false;
  auto* shade = rt->gameObject()->AddComponent<UnlockShade>();
  // The shadow first, so the label draws over it.
  for (size_t i : {size_t{1}, size_t{0}}) {
    Text* t = Ui::CreateText(s, i == 0 ? "Label" : "Shadow", rt, {2.4f, 0.9f}, i == 0 ? Vec2{} : Vec2{0.05f, -0.05f},
                             "", 0.6f, i == 0 ? Color::white() : Color(0, 0, 0, 0.6f));
    t->raycastTarget = false;
    shade->tMesh[i] = t;
  }
  return rt->gameObject();
}

// The random-pool marker of an owned weapon: the toggle (child 0), its caption, and the two
// states (2 in the pool, 3 out of it).
GameObject* BuildPoolMarker(Scene& s) {
  RectTransform* rt = Root(s, OverlayNames::kRandomIcon);
  rt->sizeDelta = {1.2f, 0.9f};
  rt->gameObject()->AddComponent<UnlockShade>();
  Image* toggle = Ui::CreateImage(s, OverlayNames::kPoolToggle, rt, {1.0f, 0.8f}, {}, Color(0.15f, 0.15f, 0.2f, 1));
  toggle->raycastTarget = false;
  toggle->gameObject()->AddComponent<BoxCollider2D>()->SetSize({1.0f, 0.8f});
  Caption(s, rt, "", 0.4f, {0, 0.6f});
  Image* in = Ui::CreateImage(s, "InPool", rt, {0.6f, 0.5f}, {}, Color(0.2f, 0.85f, 0.3f, 1));
  Image* out = Ui::CreateImage(s, "OutOfPool", rt, {0.6f, 0.5f}, {}, Color(0.9f, 0.2f, 0.2f, 1));
  in->raycastTarget = out->raycastTarget = false;
  return rt->gameObject();
}

bool RegisterPictures() {
  RegisterPrefab(OverlayNames::kLockIcon, [](Scene& s) { return BuildLabelOverlay(s, OverlayNames::kLockIcon, Color(0.1f, 0.1f, 0.1f, 0.85f)); });
  RegisterPrefab(OverlayNames::kLevelLock, [](Scene& s) { return BuildLabelOverlay(s, OverlayNames::kLevelLock, Color(0.45f, 0.1f, 0.1f, 0.9f)); });
  RegisterPrefab(OverlayNames::kRandomIcon, [](Scene& s) { return BuildPoolMarker(s); });
  for (int n = 0; n <= WeaponList::kCount; ++n)
    RegisterPrefab(WeaponPicturePrefab(n), [n](Scene& s) { return BuildWeaponPicture(s, n); });
  for (int n = 1; n <= kSkinCount; ++n)
    RegisterPrefab(SkinPicturePrefab(n), [n](Scene& s) { return BuildSkinPicture(s, n); });
  return true;
}

}  // namespace

std::string WeaponPicturePrefab(int n) { return "MenuWeaponPicture" + std::to_string(n); }
std::string SkinPicturePrefab(int n) { return "MenuSkinPicture" + std::to_string(n); }

static const bool kPicturesRegistered = RegisterPictures();

}  // namespace game
