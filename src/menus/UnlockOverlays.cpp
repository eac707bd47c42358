// The lock, price, level and random-pool overlays of the selection screen's weapon and
// accessory lists, their rebuild after a purchase, and the lists' scroll keeping.
#include <algorithm>
#include <unordered_map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "match/combat/WeaponList.h"
#include "match/state/GameManager.h"
#include "menus/ItemInfo.h"
#include "menus/MenuManager.h"
#include "menus/MenuSelect.h"
#include "menus/Unlockables.h"

namespace game {

namespace {

struct OverlayTuning {
  Vec3 lockAt{-17.5f, -45.88f, 0};
  Vec3 levelAt{-17.5f, -4.4f, 0};
  Vec3 scale{30, 30, 1};
};
constexpr OverlayTuning kOverlay{};

template <typename T>
bool Has(const std::vector<T>& v, size_t i) {
  return i < v.size();
}

void Label(GameObject* overlay, const std::string& text, const Color* color) {
  auto* shade = overlay ? overlay->GetComponent<UnlockShade>() : nullptr;
  if (!shade || !shade->tMesh[0]) return;
  shade->tMesh[0]->text = text;
  if (color) shade->tMesh[0]->color = *color;
  if (shade->tMesh[1]) shade->tMesh[1]->text = text;
}
}  // namespace

// The overlays of one entry for one pass: those it had are used again (a purchase rebuilds
// both lists in one frame), the others are made from their templates, and what is left over at
// the end goes. The entry's overlays are remembered by the component, not searched for.
class EntryOverlays {
 public:
  EntryOverlays(Transform* entry, std::vector<Ref<GameObject>>& kept) : entry_(entry), kept_(kept) {
    old_.swap(kept_);
  }
  ~EntryOverlays() {
    for (const Ref<GameObject>& g : old_)
      if (g) Destroy(g.get());
  }
  GameObject* Take(const std::string& prefab, Vec3 at) {
    GameObject* g = nullptr;
    for (Ref<GameObject>& o : old_) {
      if (o && o->prefabName() == prefab) {
        g = o.get();
        o.reset();
        break;
      }
    }
    if (!g) g = Instantiate(prefab, {}, 0, entry_);
    if (!g) return nullptr;
    g->transform()->SetLocalPosition(at);
    g->transform()->SetLocalScale(kOverlay.scale);
    if (!g->activeSelf()) g->SetActive(true);
    kept_.emplace_back(g);
    return g;
  }

 private:
  Transform* entry_;
  std::vector<Ref<GameObject>>& kept_;
  std::vector<Ref<GameObject>> old_;
};

std::vector<int> DefaultWeaponPrices() {
  std::vector<int> p(static_cast<size_t>(kUnlockables.numWeapon));
  for (size_t i = 0; i < p.size(); ++i) p[i] = i <= 4 ? 0 : 100 + 10 * static_cast<int>(i);
  return p;
}

std::vector<int> DefaultWeaponLevels() {
  std::vector<int> l(static_cast<size_t>(kUnlockables.numWeapon));
  for (size_t i = 0; i < l.size(); ++i) l[i] = i <= 8 ? 0 : static_cast<int>(i - 8) / 3;
  return l;
}

std::vector<int> DefaultSkinPrices() {
  std::vector<int> p(static_cast<size_t>(kUnlockables.numWeapon));
  for (size_t i = 0; i < p.size(); ++i) p[i] = i <= 3 ? 0 : 80 + 5 * static_cast<int>(i);
  return p;
}

void UnlockShade::OnEnable() {
  if (tMesh[0] && tMesh[1]) tMesh[1]->text = tMesh[0]->text;
}

// Kept while its list is hidden: the next opening relabels it in place (and the colour mode
// hides it), which costs a list far less than building every overlay again.
void UnlockShade::OnDisable() {}

void Unlockables::HideOverlays(const std::vector<Image*>& icons) {
  for (Image* icon : icons) {
    Transform* entry = icon ? icon->transform()->parent() : nullptr;
    auto it = entry ? overlays_.find(entry) : overlays_.end();
    if (it == overlays_.end()) continue;
    for (const Ref<GameObject>& g : it->second)
      if (g) g->SetActive(false);
  }
}

void Unlockables::Start() {
  if (ItemGaucheScrollRect) ItemGaucheScrollRect->onValueChanged.AddListener([this](Vec2) { OnLeftScrollChanged(); });
  if (ItemDroiteScrollRect) ItemDroiteScrollRect->onValueChanged.AddListener([this](Vec2) { OnRightScrollChanged(); });
}

namespace {
// Each entry of a list with its overlays for this pass; `fn` (index, icon, overlays).
template <typename Fn>
void EachEntry(const std::vector<Image*>& icons,
               std::unordered_map<const Transform*, std::vector<Ref<GameObject>>>& kept, Fn fn) {
  for (size_t i = 0; i < icons.size(); ++i) {
    Image* icon = icons[i];
    Transform* entry = icon ? icon->transform()->parent() : nullptr;
    if (!entry) continue;
    EntryOverlays overlays(entry, kept[entry]);
    fn(i, icon, overlays);
  }
}
}  // namespace

bool Unlockables::Built(size_t i) {
  // The weapons of a run do not change: looked up once.
  if (built_.empty())
    for (int n = 1; n <= WeaponList::kCount; ++n) built_.push_back(WeaponList::Built(n));
  return i < built_.size() && built_[i];
}

void Unlockables::PriceLock(EntryOverlays& overlays, int price) const {
  const GameManager* gm = menuManag ? menuManag->Gmanaj : nullptr;
  GameObject* lock = overlays.Take(LockIcon, kOverlay.lockAt);
  const Color& c = colTextLocked[gm && gm->coins < price ? 0 : 1];
  Label(lock, std::to_string(price), &c);
}

void Unlockables::WeaponLocks(const std::vector<Image*>& icons) {
  const GameManager* gm = menuManag ? menuManag->Gmanaj : nullptr;
  if (!gm) return;
  EachEntry(icons, overlays_, [&](size_t i, Image* icon, EntryOverlays& overlays) {
    // A table too short for this entry: no overlay, and the entry refuses.
    if (!Has(weapon, i) || !Has(randWeap, i) || !Has(priceWeapon, i) || !Has(lvWeapon, i)) return;
    if (weapon[i]) {
      icon->color = Color::white();
      if (GameObject* mark = overlays.Take(randomIcon, kOverlay.lockAt)) {
        Transform* t = mark->transform();
        if (t->childCount() > 3) {
          t->GetChild(2)->gameObject()->SetActive(randWeap[i]);
          t->GetChild(3)->gameObject()->SetActive(!randWeap[i]);
        }
      }
    } else {
      icon->color = lockedCol;
      PriceLock(overlays, priceWeapon[i]);
    }
    if (gm->level < lvWeapon[i]) {
      icon->color = lockedCol;
      GameObject* lv = overlays.Take(lvLock, kOverlay.levelAt);
      Label(lv, OverlayNames::kLevelCaption + std::to_string(lvWeapon[i]), nullptr);
    }
    // Not built here: greyed, and the tap refuses.
    if (!Built(i)) icon->color = lockedCol;
  });
}

void Unlockables::SkinLocks(const std::vector<Image*>& icons) {
  if (!menuManag || !menuManag->Gmanaj) return;
  EachEntry(icons, overlays_, [&](size_t i, Image*, EntryOverlays& overlays) {
    if (i == 0 || !Has(skin, i) || !Has(priceSkin, i) || skin[i]) return;
    PriceLock(overlays, priceSkin[i]);
  });
}

void Unlockables::SetWeaponLocksGauche() { WeaponLocks(iconGauche); }
void Unlockables::SetWeaponLocksDroite() { WeaponLocks(iconDroite); }
void Unlockables::SetSkinLocksGauche() { SkinLocks(iconSkinGauche); }
void Unlockables::SetSkinLocksDroite() { SkinLocks(iconSkinDroite); }

void Unlockables::Rebuild(int pl, bool weapons) {
  if (!menuManag || (pl != 0 && pl != 1)) return;
  const bool right = pl == 1;
  GameObject* panel = right ? menuManag->Items : menuManag->Items1;
  ScrollRect* scroll = right ? ItemDroiteScrollRect : ItemGaucheScrollRect;
  if (scroll) (right ? posY1 : posY0) = scroll->verticalNormalizedPosition();
  // Rebuilt in place: the old overlays go first, so the list need not be hidden and shown
  // (which would rebuild every entry's collider).
  if (weapons) right ? SetWeaponLocksDroite() : SetWeaponLocksGauche();
  else right ? SetSkinLocksDroite() : SetSkinLocksGauche();
  if (panel && !panel->activeSelf()) Show(panel, true);
  right ? set2() : set();
  if (!right && !weapons) Canvas::ForceUpdateCanvases();
}

namespace {
// The other side's list, when it is open: its mode (1 weapons, 2 accessories), else 0.
int OpenMode(MenuManager* m, int pl) {
  if (!m || !m->selectObject) return 0;
  GameObject* other = pl == 1 ? m->Items1 : m->Items;
  if (!other || !other->activeSelf()) return 0;
  return pl == 1 ? m->selectObject->SelectionType1 : m->selectObject->SelectionType;
}
}  // namespace

void Unlockables::Achat(int pl, bool repeat, bool weapons) {
  weapons ? SaveWeapon() : SaveSkin();
  Rebuild(pl, weapons);
  if (!repeat || (pl != 0 && pl != 1)) return;
  // The other side's open list: its price colours follow the new coin count.
  const int mode = OpenMode(menuManag, pl);
  if (mode == 1 || mode == 2) Achat(1 - pl, false, mode == 1);
}

void Unlockables::AchatWeapon(int pl, bool repeat) { Achat(pl, repeat, true); }
void Unlockables::AchatSkin(int pl, bool repeat) { Achat(pl, repeat, false); }

void Unlockables::randWeapSelect(Transform* obj) {
  Transform* mark = obj ? obj->parent() : nullptr;
  Transform* entry = mark ? mark->parent() : nullptr;
  auto* info = entry ? entry->gameObject()->GetComponent<ItemInfo>() : nullptr;
  if (!info) return;
  const int i = info->num - 1;
  if (i < 0 || static_cast<size_t>(i) >= randWeap.size()) return;
  const size_t k = static_cast<size_t>(i);
  randWeap[k] = !randWeap[k];
  if (mark->childCount() > 3) {
    mark->GetChild(2)->gameObject()->SetActive(randWeap[k]);
    mark->GetChild(3)->gameObject()->SetActive(!randWeap[k]);
  }
  SaveRandWeapon();
  if (menuManag && menuManag->soundEffect && menuManag->clickSound1)
    menuManag->soundEffect->PlayOneShot(menuManag->clickSound1, 0.4f);
  // The other list shows the same flag.
  const int pl = info->player1 ? 0 : 1;
  if (OpenMode(menuManag, pl) == 1) Rebuild(1 - pl, true);
}

void Unlockables::set() {
  if (ItemGaucheScrollRect) ItemGaucheScrollRect->SetVerticalNormalizedPosition(posY0);
  scrollGaucheUpdate = 5;
}

void Unlockables::set2() {
  if (ItemDroiteScrollRect) ItemDroiteScrollRect->SetVerticalNormalizedPosition(posY1);
  scrollDroiteUpdate = 5;
}

void Unlockables::RestoreLeftScroll() {
  if (scrollGaucheUpdate < 0) return;
  --scrollGaucheUpdate;
  if (ItemGaucheScrollRect) ItemGaucheScrollRect->SetVerticalNormalizedPosition(posY0);
  Canvas::ForceUpdateCanvases();
}

void Unlockables::RestoreRightScroll() {
  if (scrollDroiteUpdate < 0) return;
  --scrollDroiteUpdate;
  if (ItemDroiteScrollRect) ItemDroiteScrollRect->SetVerticalNormalizedPosition(posY1);
  Canvas::ForceUpdateCanvases();
}

}  // namespace game
