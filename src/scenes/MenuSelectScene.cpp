/*
 * Builds both sides of the selection screen and hands the pieces to the objects that run it.
 * BuildSelection is the entry: it adds the MenuSelect and charManip components to the manager's
 * object, fills the name tables, then makes the figures, the button wiring and two empty list
 * panels. The entries are left to a function stored in buildLists, which reads the content
 * transforms that the panels put in tab1 and tab2. The helpers share the flag right, which picks
 * the fields to fill and the sign of the x position. Many results are vectors read by index, so
 * the order of creation is part of the contract.
 */
#include "scenes/MenuSelectScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "match/combat/WeaponList.h"
#include "match/fighter/FighterMarkers.h"
#include "menus/ItemInfo.h"
#include "menus/ItemPictures.h"
#include "menus/MenuManager.h"
#include "menus/MenuSelect.h"
#include "menus/Unlockables.h"

namespace game {

namespace {

// Layout numbers of one side. The x values are for the right side, and the left side uses them
// negated, so a change here keeps the two sides mirrored.
struct SelectSceneTuning {
  float listX = 375;          // canvas units from the centre
  Vec2 listSize{320, 470};
  float listY = 35;
  // Together with gap and columns this fills the list's width exactly: 3 * 100 + 2 * 10 = 320, the
  // x of listSize. Change one and the others have to follow.
  float entry = 100;          // an entry's square
  float gap = 10;
  int columns = 3;
  float figureX = 595;
  float figureY = 40;
  float pictureInList = 8;    // a picture's scale in its entry
  float bodyAnchorScale = 3.5f;
  float headAnchorScale = 7;
  Color listBack{0.08f, 0.1f, 0.18f, 0.95f};
  Color panelButton{0.3f, 0.4f, 0.65f, 1};
};
constexpr SelectSceneTuning kLayout{};

constexpr int kItems = 46;  // weapons 0..45; accessories 1..45 on the same entries
// A list entry's index picks its colour code here and its name in kColourNames, so both tables
// must keep the same order and length of 22. Case matters: index 10 is 'A', Blue, while index 16
// is 'a', Sky.
constexpr const char* kColourCodes = "0123456789ABCDEFabcdef";
constexpr const char* kColourNames[22] = {"Brown", "Dark red", "Red", "Orange", "Amber", "Yellow", "Mint", "Green",
                                          "Forest", "Cyan", "Blue", "Violet", "Magenta", "Peach", "Silver", "Black",
                                          "Sky", "Navy", "Plum", "Pink", "White", "Grey"};

// Creates a text that ignores raycasts, so a label lying on a button or an entry doesn't take the
// tap meant for it.
Text* Label(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos, const std::string& text,
            float fontSize, Color c = Color::white()) {
  Text* t = Ui::CreateText(s, name, parent, size, pos, text, fontSize, c);
  t->raycastTarget = false;
  return t;
}

// Adds a prefab's picture as the next child of an entry and scales it up to the entry's size
// range. The order of the calls counts, because BuildEntries later reads child 0 as the weapon and
// child 1 as the accessory.
void Picture(const std::string& prefab, Transform* entry) {
  GameObject* g = Instantiate(prefab, {}, 0, entry);
  if (!g) return;
  g->transform()->SetLocalPosition(Vec3{0, 8, 0});
  g->transform()->SetLocalScale(Vec3{kLayout.pictureInList, kLayout.pictureInList, 1});
}

// One side's list: the panel, its title and the scroll view (hidden until opened).
void BuildListPanel(Scene& s, RectTransform* root, MenuManager* m, MenuSelect* sel, bool right) {
  const auto& k = kLayout;
  // The side decides the name and the sign of x: the right panel stands at 375, the left one at
  // -375.
  Image* panel = Ui::CreateImage(s, right ? "ItemsRight" : "ItemsLeft", root, k.listSize,
                                 {right ? k.listX : -k.listX, k.listY}, k.listBack);
  panel->raycastTarget = false;
  RectTransform* prt = panel->rectTransform();
  (right ? m->textTitleDroite : m->textTitleGauche) =
      Label(s, "Title", prt, {300, 40}, {-30, k.listSize.y / 2 - 24}, "", 28);
  // Row 0 holds the cancel entry, the items follow.
  const int rows = (kItems + k.columns - 1) / k.columns + 1;
  // The division rounds up: 46 items in 3 columns need 16 rows, and the cancel row makes 17. At
  // 110 units a row plus one closing gap the content is 1880 units high.
  const float height = static_cast<float>(rows) * (k.entry + k.gap) + k.gap;
  // The view is 50 units shorter than the panel and moved down by 25, so the bottom edges meet at
  // -235 and the strip from 185 to 235 stays free for the title.
  ScrollRect* scroll = Ui::CreateScrollView(s, "Scroll", prt, {k.listSize.x, k.listSize.y - 50}, {0, -25}, height);
  scroll->gameObject()->GetComponent<Image>()->color = Color(0, 0, 0, 0.2f);
  RectTransform* content = scroll->content.get();
  content->gameObject()->name = right ? SelectNames::kRightContent : SelectNames::kLeftContent;
  auto* tab = scroll->gameObject()->AddComponent<activeTab>();
  tab->scroll2 = sel;
  tab->droiteTab = right;
  (right ? sel->tab2 : sel->tab1) = content->transform();
  (right ? sel->scroll2 : sel->scroll1) = scroll;
  (right ? m->unlocks->ItemDroiteScrollRect : m->unlocks->ItemGaucheScrollRect) = scroll;
  (right ? m->Items : m->Items1) = panel->gameObject();
  // Hidden last. The object stays alive, so the pointers stored above remain valid while the list
  // is closed.
  panel->gameObject()->SetActive(false);
}

// The entries of a list: the content's child k is item k, the cancel entry after them.
void BuildEntries(Scene& s, MenuManager* m, MenuSelect* sel, bool right) {
  // These references choose the side's containers. The loop below only appends to them, and the
  // accessory icons are later addressed from index 0, so this must run once per side on empty
  // vectors, after BuildListPanel has set the content transform.
  const auto& k = kLayout;
  auto* content = RectTransform::Of((right ? sel->tab2 : sel->tab1)->gameObject());
  auto& labels = right ? m->TextIconsDroite : m->TextIconsGauche;
  auto& weapons = right ? m->weaponR : m->weaponB;
  auto& skins = right ? m->skinR : m->skinB;
  auto& icons = right ? m->unlocks->iconDroite : m->unlocks->iconGauche;
  auto& skinIcons = right ? m->unlocks->iconSkinDroite : m->unlocks->iconSkinGauche;
  for (int n = 0; n < kItems; ++n) {
    // The added 1 skips the cancel row. Item 4 gets column 1 and row 2, so it lies at x 0 and y
    // -10 - 50 - 220 = -280. Item 45 lands in row 16 at y -1820, and its lower edge leaves one gap
    // to the content's end.
    const int col = n % k.columns, row = n / k.columns + 1;
    const Vec2 at{(static_cast<float>(col) - 1) * (k.entry + k.gap),
                  -k.gap - k.entry / 2 - static_cast<float>(row) * (k.entry + k.gap)};
    Image* e = Ui::CreateImage(s, SelectControls::EntryName(right, n), content, {k.entry, k.entry}, {}, kEntrySameColor);
    // Anchored to the middle of the content's top edge, so x counts from the centre column and y
    // goes negative downwards.
    e->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    e->rectTransform()->SetAnchoredPosition(at);
    GameObject* g = e->gameObject();
    g->tag = SelectNames::kEntryTag;
    g->AddComponent<BoxCollider2D>()->SetSize({k.entry, k.entry});
    auto* info = g->AddComponent<ItemInfo>();
    info->num = n;
    // One entry serves as weapon, accessory and colour. Only the first 22 have a colour code; the
    // others get '-' and are marked by add, so both tests must use the same limit.
    info->chara = n < 22 ? kColourCodes[n] : '-';
    info->add = n >= 22;
    info->player1 = !right;
    info->ms = sel;
    info->im = e;
    // The pictures go in before any label, so that they take child positions 0 and 1, which are
    // read just below.
    Picture(WeaponPicturePrefab(n), g->transform());
    if (n >= 1) {
      Picture(SkinPicturePrefab(n), g->transform());
    } else {
      // Entry 0 is the random weapon; it has no accessory (a bare stand-in keeps child 1 there).
      CreateUiObject(s, "NoSkin", e->rectTransform(), {1, 1});
    }
    Transform* et = g->transform();
    weapons.push_back(et->GetChild(0)->gameObject());
    skins.push_back(et->GetChild(1)->gameObject());
    // Entry 0 is left out of the icon lists, so icon i belongs to item i + 1: icon 0 is item 1 and
    // icon 44 is item 45.
    if (n >= 1) {
      icons.push_back(et->GetChild(0)->gameObject()->GetComponent<Image>());
      // A placeholder that keeps this list as long as the weapon icons; the loop after the entries
      // replaces it with the real accessory image.
      skinIcons.push_back(nullptr);
    }
    labels.push_back(Label(s, "Name", e->rectTransform(), {k.entry, 24}, {0, -38}, "", 15));
    if (n == 0) m->randomOption[right ? 1 : 0] = Label(s, "Random", e->rectTransform(), {k.entry, 24}, {0, 30}, "RANDOM", 16)->gameObject();
  }
  // Accessory icon i is accessory i + 1: entry i + 1's picture.
  for (size_t i = 0; i + 1 < static_cast<size_t>(kItems); ++i)
    skinIcons[i] = content->transform()->GetChild(static_cast<int>(i) + 1)->GetChild(1)->gameObject()->GetComponent<Image>();
  // The cancel entry, after the items, at the top of the list.
  Image* cancel = Ui::CreateImage(s, SelectNames::kCancel, content, {k.entry * 3 + k.gap * 2, k.entry * 0.6f}, {},
                                  Color(0.6f, 0.25f, 0.25f, 1));
  cancel->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
  // This centres the bar in row 0 at y -60. It is 60 units high and ends at -90, while the first
  // item row starts at -120. Being created last, it becomes child 46 and doesn't shift the item
  // indexes.
  cancel->rectTransform()->SetAnchoredPosition({0, -k.gap - k.entry / 2});
  cancel->gameObject()->tag = SelectNames::kEntryTag;
  cancel->gameObject()->AddComponent<BoxCollider2D>()->SetSize({k.entry * 3 + k.gap * 2, k.entry * 0.6f});
  Label(s, "Label", cancel->rectTransform(), {200, 40}, {}, "BACK", 24);
}

// Place and size of one body part, relative to the figure's centre; round parts are drawn as
// circles. The index in kParts is also the part's number.
struct PartRect {
  Vec2 at, size;
  bool round;
};
// Body sprites in colour-string order: head, chest, pelvis, arm, hand, arm, hand, thigh, shin,
// thigh, shin, hip.
constexpr PartRect kParts[12] = {
    {{0, 66}, {34, 34}, true},  {{0, 28}, {16, 44}, false}, {{0, 0}, {16, 16}, false},
    {{-16, 30}, {10, 34}, false}, {{-16, 8}, {12, 12}, true}, {{16, 30}, {10, 34}, false},
    {{16, 8}, {12, 12}, true},  {{-8, -22}, {12, 32}, false}, {{-8, -56}, {12, 34}, false},
    {{8, -22}, {12, 32}, false}, {{8, -56}, {12, 34}, false}, {{0, -6}, {26, 10}, false},
};

// Builds one preview figure: a holder with the outline first and the coloured parts after it. Both
// are made from kParts, so they keep the same shape, and the results go to the manager, the
// selection and the keeper.
void BuildFigure(Scene& s, RectTransform* root, MenuManager* m, MenuSelect* sel, charManip* keeper, bool right) {
  const auto& k = kLayout;
  RectTransform* holder = CreateUiObject(s, right ? "FigureHolderRight" : "FigureHolderLeft", root, {120, 200},
                                         {right ? k.figureX : -k.figureX, k.figureY});
  // The outline behind the figure; its collider covers the figure in the colour-all mode.
  RectTransform* outline = CreateUiObject(s, right ? "OutlineRight" : "OutlineLeft", holder, {120, 200});
  auto* box = outline->gameObject()->AddComponent<BoxCollider2D>();
  box->SetSize({120, 200});
  // The box spans the area of all twelve part colliders, so it starts disabled and leaves them
  // uncovered.
  box->SetEnabled(false);
  for (const PartRect& p : kParts) {
    // Six more units in each direction give a border of 3 on every side: the 34-unit head gets a
    // 40-unit black circle behind it.
    Image* im = Ui::CreateImage(s, "Outline", outline, p.size + Vec2{6, 6}, p.at, Color(0, 0, 0, 1));
    im->raycastTarget = false;
    if (p.round) im->shape = Image::Shape::Circle;
  }
  (right ? m->outlineRouge : m->outlineBleu) = outline->gameObject();
  RectTransform* fig = CreateUiObject(s, right ? SelectNames::kRightFigure : SelectNames::kLeftFigure, holder, {120, 200});
  auto& sprites = right ? m->spritePerso2 : m->spritePerso1;
  for (int i = 0; i < 12; ++i) {
    const PartRect& p = kParts[i];
    Image* im = Ui::CreateImage(s, "Part" + std::to_string(i), fig, p.size, p.at, Color::white());
    im->raycastTarget = false;
    if (p.round) im->shape = Image::Shape::Circle;
    im->gameObject()->tag = SelectNames::kPartTag;
    // The part number must equal the position in the sprite list filled below, as both stand for
    // the place in the colour string.
    im->gameObject()->AddComponent<memb>()->num = i;
    // Four units larger than the drawn part, so a small 12-unit hand reacts over 16 units.
    im->gameObject()->AddComponent<BoxCollider2D>()->SetSize(p.size + Vec2{4, 4});
    sprites.push_back(im);
  }
  // The anchor points repeat positions from kParts: (16, 8) is the second hand and (0, 66) the
  // head. If those parts move, the anchors have to move with them.
  RectTransform* body = CreateUiObject(s, "BodyAnchor", fig, {1, 1}, {16, 8});
  body->transform()->SetLocalScale(Vec3{k.bodyAnchorScale, k.bodyAnchorScale, 1});
  RectTransform* head = CreateUiObject(s, "HeadAnchor", fig, {1, 1}, {0, 66});
  head->transform()->SetLocalScale(Vec3{k.headAnchorScale, k.headAnchorScale, 1});
  (right ? sel->corps2 : sel->corps1) = body->transform();
  (right ? sel->tete2 : sel->tete1) = head->transform();
  (right ? keeper->objectDroite : keeper->objectGauche) = fig->transform();
  (right ? sel->figureRight : sel->figureLeft) = holder->gameObject();
}

// The side's four buttons take their taps, with a swatch of the brush on two of them; then the
// weapon label and the outline button.
void WireSide(Scene& s, MenuManager* m, bool right) {
  // The order colour, accessory, weapon, part is shared with the taps below, which are matched by
  // index. The swatches rely on it too, taking places 0 and 3.
  const std::array<GameObject*, 4> four = right ? std::array{m->Color2Button, m->Skin2Button, m->Weapon2Button, m->Part2Button}
                                                : std::array{m->Color1Button, m->Skin1Button, m->Weapon1Button, m->Part1Button};
  const std::array<std::function<void()>, 4> taps{[m, right] { m->ColorAllButton(right); }, [m, right] { m->SkinButton(right); },
                                                   [m, right] { m->WeaponButton(right); }, [m, right] { m->PartColorButton(right); }};
  for (size_t i = 0; i < 4; ++i) {
    GameObject* g = four[i];
    if (!g) continue;
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = g->GetComponent<Image>();
    b->onClick.AddListener(taps[i]);
  }
  auto& allColour = right ? m->AllColorButton2 : m->AllColorButton1;
  if (auto* im = four[0] ? four[0]->GetComponent<Image>() : nullptr) allColour.push_back(im);
  auto swatch = [&](GameObject* button) {
    Image* sw = Ui::CreateImage(s, "Swatch", button->GetComponent<RectTransform>(), {18, 18}, {-52, 0}, Color::white());
    sw->raycastTarget = false;
    return sw;
  };
  (right ? m->Icon2Button : m->IconButton) = swatch(four[0]);
  (right ? m->Icon2Buttons : m->IconButtons) = swatch(four[3]);
  auto* panel = (right ? m->PLayer2Selection : m->PLayer1Selection)->GetComponent<RectTransform>();
  Text* label = Label(s, right ? "WeaponRedText" : "WeaponBlueText", panel, {280, 30}, {0, 24}, "", 24);
  (right ? m->WeaponRedText : m->WeaponBlueText) = label;
  Button* outline = Ui::CreateButton(s, right ? SelectControls::kOutlineRight : SelectControls::kOutlineLeft, panel,
                                     {130, 30}, {0, -22}, "OUTLINE", kLayout.panelButton);
  outline->onClick.AddListener([m, right] { m->OutlineButton(right); });
  (right ? m->OutlineButton2 : m->OutlineButton1) = outline->gameObject();
}

}  // namespace

std::string SelectControls::EntryName(bool right, int k) { return std::string(right ? "ItemR" : "ItemL") + std::to_string(k); }

// The caller must already have set the manager's unlocks, side panels and side buttons, because
// the helpers write into them or attach to them.
void BuildSelection(Scene& s, RectTransform* root, MenuManager* m) {
  GameObject* go = m->gameObject();
  auto* sel = go->AddComponent<MenuSelect>();
  sel->menuManag = m;
  m->selectObject = sel;
  m->ButtonPress2 = ClipLibrary::Get("select");
  m->ButtonPress5 = ClipLibrary::Get("bip");
  m->weaponName.clear();
  for (int n = 0; n < kItems; ++n) m->weaponName.push_back(n == 0 ? "Random" : WeaponList::Name(n));
  // One element for index 0 comes first, so each name sits at its own number: index 1 is "None"
  // and index 45 is "Item 45".
  m->skinName.assign(1, "");
  for (int n = 1; n < kItems; ++n) m->skinName.push_back(n == 1 ? "None" : "Item " + std::to_string(n));
  m->colorName.assign(std::begin(kColourNames), std::end(kColourNames));
  auto* keeper = go->AddComponent<charManip>();
  for (bool right : {false, true}) {
    BuildFigure(s, root, m, sel, keeper, right);
    WireSide(s, m, right);
  }
  // The lists' panels now, their entries a moment after the opening.
  for (bool right : {false, true}) BuildListPanel(s, root, m, sel, right);
  // Only m and sel are captured, so both must still exist when this runs. The scene is asked for
  // at that moment instead of keeping the reference s.
  sel->buildLists = [m, sel] {
    Scene& scene = Engine::Get().scene();
    for (bool right : {false, true}) BuildEntries(scene, m, sel, right);
  };
}

}  // namespace game
