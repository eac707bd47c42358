#pragma once
// The selection screen: the touches on the two item lists and on the two preview figures of the
// current menu page, the purchases of locked items, and the previews of the chosen weapon and
// accessory on each figure (MenuPreviews.cpp).
#include <array>
#include <functional>
#include <string>

#include "match/common/GameCommon.h"

namespace eng {
class Collider2D;
class ScrollRect;
struct AudioClip;
}  // namespace eng

namespace game {

class MenuManager;

/// Names and tags of the selection screen's objects.
namespace SelectNames {
inline constexpr const char* kEntryTag = "ItemEntry";
inline constexpr const char* kPartTag = "FigurePart";
inline constexpr const char* kRightContent = "ItemsContentRight";
inline constexpr const char* kLeftContent = "ItemsContentLeft";
inline constexpr const char* kRightFigure = "FigureRight";
inline constexpr const char* kLeftFigure = "FigureLeft";
inline constexpr const char* kCancel = "ItemCancel";
}  // namespace SelectNames

struct SelectTuning {
  float instDelay = 0.2f;      // s before the first previews
  float listsDelay = 0.05f;    // s before the lists' entries are built
  float tapBound = 0.2f;       // squared world distance an entry may move and still be tapped
  float rightPaintBound = 0.1f;
  float weaponCopyDivide = 20;
  float skinCopyDivide = 65;
};
inline constexpr SelectTuning kSelect{};

class MenuSelect : public Component {
 public:
  MenuManager* menuManag = nullptr;
  Transform *playerParent_1 = nullptr, *playerParent_2 = nullptr;
  Vec3 pos1{}, pos2{};
  int SelectionType = 0, SelectionType1 = 0;
  bool COLOR_ALL_1 = false, COLOR_ALL_2 = false, COLOR_ALL_3 = false, COLOR_ALL_4 = false;
  std::string col_1 = "0", col_2 = "1", col_3 = "2", col_4 = "3";
  Transform *tete1 = nullptr, *corps1 = nullptr, *tete2 = nullptr, *corps2 = nullptr;
  Transform *tab1 = nullptr, *tab2 = nullptr;
  ScrollRect *scroll1 = nullptr, *scroll2 = nullptr;
  float backup1 = 1, backup2 = 1;
  int reset1 = 0, reset2 = 0;
  /// Builds the two lists' entries (set by the scene); run shortly after the opening, before
  /// the first previews, so that the menu's first frame does not wait for them.
  std::function<void()> buildLists;
  /// The figures' objects: shown while their side shows a place or its list.
  GameObject *figureLeft = nullptr, *figureRight = nullptr;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void inst();
  void OnItemTouchBegan(float x, float y);
  void OnItemTouchEnded(float x, float y);
  void annulerDroite();
  void annulerGauche();

  // Previews (MenuPreviews.cpp).
  void InstanteWeaponBlue() { BuildWeapon(0); }
  void InstanteWeaponRed() { BuildWeapon(1); }
  void InstanteWeaponGreen() { BuildWeapon(2); }
  void InstanteWeaponPurple() { BuildWeapon(3); }
  void InstanteSkinBlue() { BuildSkin(0); }
  void InstanteSkinRed() { BuildSkin(1); }
  void InstanteSkinGreen() { BuildSkin(2); }
  void InstanteSkinPurple() { BuildSkin(3); }
  /// Poses a weapon picture for weapon `num` on side `player` (1 left, 0 right) and shows it.
  void SetWeapon(GameObject* arme, int num, int player);
  /// Poses an accessory picture for accessory `num`.
  void SetSkin(GameObject* skin, int num);
  static void setObjDimension(GameObject* obj, float x, float y, float size, float rot);

  /// The brush of place 0..3, and its colour-all flag.
  std::string& Brush(int place);
  bool& ColorAll(int place);

 private:
  struct Side;
  Side SideOf(bool right);
  void ListTap(bool right, GameObject* entry);
  void ColourTap(const Side& s, char c);
  void WeaponTap(const Side& s, int n, GameObject* entry);
  void SkinTap(const Side& s, int n, GameObject* entry);
  void PaintPart(Collider2D* hit);
  void RestoreMainControls();
  void ShowSideControls(const Side& s, bool list);
  void BuildWeapon(int place);
  void BuildSkin(int place);
  /// Copies the weapon picture of entry `n` of `tab` under `anchor` (null without one).
  GameObject* CopyPicture(Transform* tab, int n, int child, Transform* anchor, float divide);
  void ClearWeaponAnchor(Transform* anchor);
  bool InsideList(Transform* content, float x, float y) const;
  void Play(const AudioClip* clip, float volume = 1);
};

/// Keeps the two preview figures on screen: one pushed off-centre drifts back.
class charManip : public Component {
 public:
  Transform *objectGauche = nullptr, *objectDroite = nullptr;
  void Update() override;
};

}  // namespace game
