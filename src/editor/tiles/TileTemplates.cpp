// One template per kind: a root carrying the element (Tile, a still body, its collider, the
// ground tag and layer, the highlight switched off) and a picture child.
#include "editor/tiles/TileTemplates.h"

#include <array>

#include "editor/levelfile/LevelFileNames.h"
#include "editor/tiles/Tile.h"
#include "editor/tiles/adaptSprite.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
enum class Shape { kBox, kWheel, kMarker };

struct KindTemplate {
  const char* name;
  Color colour;
  Shape shape = Shape::kBox;
  bool hinge = false;     // swings about the top of its picture
  bool scalable = true;
};

struct TileTemplateTuning {
  Vec2 hingeAnchor{0, 0.5f};  // on the unit element, before its scale
  int pictureOrder = 1;
  int highlightOrder = 2;
  float markerSize = 0.6f;    // of the marker's picture
};
constexpr TileTemplateTuning kTemplates{};

const Color kStone{0.42f, 0.4f, 0.38f, 1}, kWood{0.6f, 0.42f, 0.25f, 1}, kSteel{0.55f, 0.6f, 0.66f, 1};
const Color kFunction{0.25f, 0.45f, 0.8f, 1}, kMarkerColour{1, 1, 1, 0.6f};

const std::array<KindTemplate, TileKind::kCount> kKinds{{
    {"TilePlain", kStone},
    {"TileLooseBlock", kWood},
    {"TileSurface", Color{0.35f, 0.5f, 0.3f, 1}},
    {"TileBreakable", Color{0.55f, 0.35f, 0.3f, 1}},
    {"TileBlinking", Color{0.85f, 0.75f, 0.3f, 1}},
    {"TileShrinking", Color{0.75f, 0.5f, 0.75f, 1}},
    {"TileStill", kStone},
    {"TileLeavesGround", Color{0.5f, 0.5f, 0.45f, 1}},
    {"TileMovingPlatformA", kSteel},
    {"TileMovingPlatformB", kSteel},
    {"TileSwinging", kWood, Shape::kBox, true},
    {"TileStill2", kStone},
    {"TileConnected", Color{0.65f, 0.55f, 0.3f, 1}},
    {"TileWheel", Color{0.3f, 0.3f, 0.32f, 1}, Shape::kWheel, false, false},
    {"TileFixed", kSteel},
    {"TileCommand", kFunction, Shape::kBox, false, false},
    {"TileCommandDrivenA", kFunction},
    {"TileCommandDrivenB", kFunction},
    {"TileMove", kFunction, Shape::kBox, false, false},
    {"TileRotateA", kFunction, Shape::kBox, false, false},
    {"TileRotateB", kFunction, Shape::kBox, false, false},
    {"TileStop", kFunction, Shape::kBox, false, false},
    {"TileSpawnPoint", kMarkerColour, Shape::kMarker, false, false},
    {"TileBlinkingOtherPhase", Color{0.85f, 0.75f, 0.3f, 1}},
    {"TileLooseGround", Color{0.5f, 0.4f, 0.3f, 1}},
    {"TileWaterChoice", kMarkerColour, Shape::kMarker, false, false},
    {"TileSkyBottom", kMarkerColour, Shape::kMarker, false, false},
    {"TileSkyTop", kMarkerColour, Shape::kMarker, false, false},
}};

Sprite PictureOf(Shape s) {
  if (s == Shape::kWheel) return Sprite::Circle(1);
  if (s == Shape::kMarker) return Sprite::Circle(kTemplates.markerSize);
  return Sprite::Box(1, 1);
}

GameObject* BuildTile(Scene& scene, int kind) {
  const KindTemplate& k = kKinds[static_cast<size_t>(kind)];
  GameObject* root = scene.CreateGameObject(k.name);
  root->tag = Tags::kGround;
  root->SetLayer(Layers::kGround);

  auto* highlight = root->AddComponent<SpriteRenderer>();
  highlight->sprite = PictureOf(k.shape);
  highlight->color = kTileSelectionColour;
  highlight->sortingOrder = kTemplates.highlightOrder;
  highlight->SetEnabled(false);

  auto* rb = root->AddComponent<Rigidbody2D>();
  rb->SetBodyType(BodyType::Static);
  // A breakable block is held in place by its constraints until a hard hit frees it; a
  // connected block and a wheel until their links are made.
  if (kind == TileKind::kBreakable || kind == TileKind::kConnected || kind == TileKind::kWheel)
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  BoxCollider2D* box = nullptr;
  if (k.shape == Shape::kWheel) {
    root->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  } else {
    box = root->AddComponent<BoxCollider2D>();
    box->SetSize(Vec2{1, 1});
    // Markers carry settings, not ground: nothing stands on them.
    if (k.shape == Shape::kMarker) box->SetTrigger(true);
  }
  HingeJoint2D* hinge = nullptr;
  if (k.hinge) {
    hinge = root->AddComponent<HingeJoint2D>();
    hinge->SetAnchor(kTemplates.hingeAnchor);
    hinge->SetEnabled(false);
  }

  GameObject* picture = scene.CreateGameObject("Picture", root->transform());
  auto* sp = picture->AddComponent<SpriteRenderer>();
  sp->sprite = PictureOf(k.shape);
  sp->color = k.colour;
  sp->sortingOrder = kTemplates.pictureOrder;
  if (k.shape == Shape::kBox) {
    auto* keeper = picture->AddComponent<adaptSprite>();
    keeper->sprite = sp;
    keeper->parent = root->transform();
  }

  auto* tile = root->AddComponent<Tile>();
  tile->scalable = k.scalable;
  tile->tileData = std::make_shared<TileData>(TileData{kind, {1, 1}, {0, 0}, 0});
  tile->rb = rb;
  tile->hj = hinge;
  tile->sp = sp;
  tile->bc = box;
  tile->highlight = highlight;
  return root;
}

const bool kRegistered = [] {
  for (int kind = 0; kind < TileKind::kCount; ++kind)
    eng::RegisterPrefab(kKinds[static_cast<size_t>(kind)].name, [kind](Scene& s) { return BuildTile(s, kind); });
  return true;
}();
}  // namespace

std::string TileTemplateName(int kind) {
  if (kind < 0 || kind >= TileKind::kCount) return {};
  return kKinds[static_cast<size_t>(kind)].name;
}

std::vector<std::string> TileTemplateNames() {
  std::vector<std::string> out;
  for (const KindTemplate& k : kKinds) out.emplace_back(k.name);
  return out;
}

}  // namespace game
