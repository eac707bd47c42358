// One template per kind: a root carrying the element (Tile, a still body, its collider, the
// ground tag and layer, the highlight switched off) and a picture child.
#include "editor/tiles/TileTemplates.h"

#include <array>

#include "editor/blocks/FunctionBlocks.h"
#include "editor/editing/SkyMarker.h"
#include "editor/editing/SpawnPoint.h"
#include "editor/editing/WaterMarker.h"
#include "editor/levelfile/LevelFileNames.h"
#include "editor/tiles/Tile.h"
#include "editor/tiles/adaptSprite.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "match/scenery/BlockBehaviours.h"
#include "match/scenery/MovibleObject.h"

namespace game {

namespace {
// Decides picture and collider together: a box gets a box collider, a wheel a circle collider, and
// a marker a smaller round picture with a box that is only a trigger.
enum class Shape { kBox, kWheel, kMarker };

// An entry with just a name and a colour is a scalable box without a hinge. The later fields are
// given by position, so in "Shape::kBox, false, false" the first false is hinge and the second
// scalable.
struct KindTemplate {
  const char* name;
  Color colour;
  Shape shape = Shape::kBox;
  bool hinge = false;     // swings about the top of its picture
  bool scalable = true;
};

struct TileTemplateTuning {
  // Half a unit above the centre, which is the middle of the top edge of the 1 by 1 box.
  Vec2 hingeAnchor{0, 0.5f};  // on the unit element, before its scale
  int pictureOrder = 1;
  int highlightOrder = 2;
  float markerSize = 0.6f;    // of the marker's picture
  float moveSpeed = 5;        // units/s of a move block
  float turnSpeed = 45;       // deg/s of a rotate block (the second kind turns the other way)
  float platformSpeed = 3;    // units/s of a moving platform's legs
  int platformLeg = 160, platformPause = 50;  // steps
  int otherPhaseCount = 147;  // a blinker in the other phase switches 3 steps in
  float innerSize = 0.6f;     // of a switch-driven block's inner picture
  float labelSize = 0.25f;
};
constexpr TileTemplateTuning kTemplates{};

const Color kStone{0.42f, 0.4f, 0.38f, 1}, kWood{0.6f, 0.42f, 0.25f, 1}, kSteel{0.55f, 0.6f, 0.66f, 1};
const Color kFunction{0.25f, 0.45f, 0.8f, 1}, kMarkerColour{1, 1, 1, 0.6f};

// The position in this table is the kind, and level files store it as the row's id:
// TileLeavesGround is the eighth entry and so kind 7. Moving an entry would change what saved
// levels mean. Too many entries do not compile, but with too few the last ones would have a null
// name.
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

// Used for both the picture and the highlight, so a selection has the same outline as the element
// it covers.
Sprite PictureOf(Shape s) {
  if (s == Shape::kWheel) return Sprite::Circle(1);
  if (s == Shape::kMarker) return Sprite::Circle(kTemplates.markerSize);
  return Sprite::Box(1, 1);
}

// What a kind does in play beyond its body: every behaviour starts switched off.
void AddBehaviour(Scene& scene, int kind, Tile* tile) {
  // Relies on the Tile having its parts already: sp is used without a test, and rb and bc are
  // copied into the behaviours. BuildTile therefore calls this last.
  GameObject* root = tile->gameObject();
  GameObject* picture = tile->sp->gameObject();
  // Shared set-up of the four function blocks, which differ only in component and speed. They
  // start disabled, and Test calls their Ready when play begins.
  auto funcBlock = [&](FuncBlock* f, float speed) {
    f->speed = speed;
    f->sp = tile->sp;
    f->cl = tile->bc;
    f->SetEnabled(false);
  };
  switch (kind) {
    case TileKind::kBreakable: root->AddComponent<breakBlock>()->rb = tile->rb; break;
    case TileKind::kSpawnPoint: root->AddComponent<spawnPoint>(); break;
    case TileKind::kSkyTop:
    case TileKind::kSkyBottom: {
      auto* sky = root->AddComponent<backgroundTile>();
      // One case serves both ends of the sky: kSkyTop gives top true, bot false and the top
      // colour, and kSkyBottom the reverse.
      sky->top = kind == TileKind::kSkyTop;
      sky->bot = !sky->top;
      sky->defaultCol = sky->top ? kEditorSkyTop : kEditorSkyBottom;
      // Its place holds colour values, not a spot in the level: the sky itself shows it.
      picture->SetActive(false);
      break;
    }
    case TileKind::kWaterChoice:
      root->AddComponent<backgroundMapEdit>();
      picture->SetActive(false);  // the water itself shows the choice
      break;
    case TileKind::kBlinking:
    case TileKind::kBlinkingOtherPhase: {
      auto* b = root->AddComponent<blinkBlock>();
      b->sp = tile->sp;
      b->bc = tile->bc;
      // The starting counter is the only difference between the two blinking kinds. RemoveTest
      // puts the same values back, its own 147 coming from a separate constant.
      b->count = kind == TileKind::kBlinking ? 0 : kTemplates.otherPhaseCount;
      b->SetEnabled(false);
      tile->bb = b;
      break;
    }
    case TileKind::kShrinking: {
      auto* sm = root->AddComponent<small>();
      // The component is also given a pointer to itself. The Tile keeps its own pointer, through
      // which Test and RemoveTest switch it.
      sm->sm = sm;
      sm->bx = tile->bc;
      sm->sp = tile->sp;
      sm->SetEnabled(false);
      tile->sm = sm;
      break;
    }
    case TileKind::kStill: {
      auto* b = root->AddComponent<bumper>();
      // The bumper works on the picture's transform, which is why BuildTile adds no adaptSprite
      // for this kind: both would write the same scale.
      b->image = picture->transform();
      b->bump = ClipLibrary::Get("bump");
      b->SetEnabled(false);
      break;
    }
    case TileKind::kMovingPlatformA:
    case TileKind::kMovingPlatformB: {
      // The platform is the picture part: it carries its own body and collider, and travels
      // apart from the element once play begins.
      picture->tag = Tags::kGround;
      picture->SetLayer(Layers::kGround);
      // Kinematic, so the platform moves by its own velocity and forces do not push it. The root
      // keeps its separate static body.
      auto* prb = picture->AddComponent<Rigidbody2D>();
      prb->SetBodyType(BodyType::Kinematic);
      auto* pbox = picture->AddComponent<BoxCollider2D>();
      pbox->SetSize(Vec2{1, 1});
      // Off while editing, when the root's own box does the colliding. Test swaps the two and
      // RemoveTest swaps them back, so just one is on at a time.
      pbox->SetEnabled(false);
      auto* mo = picture->AddComponent<MovibleObject>();
      const float v = kTemplates.platformSpeed;
      // Kind A travels along x at (3, 0) and kind B along y at (0, 3). The second leg is the exact
      // opposite and lasts the same 160 steps, so the two cancel out and the platform does not
      // drift.
      mo->Moove1 = kind == TileKind::kMovingPlatformA ? Vec2{v, 0} : Vec2{0, v};
      mo->Moove2 = mo->Moove1 * -1.f;
      mo->time1Max = mo->time2Max = kTemplates.platformLeg;
      mo->timePauseMax = kTemplates.platformPause;
      mo->preset = true;
      mo->state = 1;
      mo->time1Actual = kTemplates.platformLeg;
      mo->time2Actual = 0;
      mo->SetEnabled(false);
      tile->mo = mo;
      tile->platformCollider = pbox;
      break;
    }
    case TileKind::kStill2: {
      auto* d = root->AddComponent<damageFunc>();
      d->rb = tile->rb;
      d->soundHit = {ClipLibrary::Get("hit"), ClipLibrary::Get("hit2"), ClipLibrary::Get("hit3")};
      d->touchGround = {ClipLibrary::Get("place")};
      d->SetEnabled(false);
      break;
    }
    case TileKind::kConnected: {
      auto* c = root->AddComponent<ConnectedBlock>();
      c->rb = tile->rb;
      c->SetEnabled(false);
      break;
    }
    case TileKind::kWheel: {
      auto* w = root->AddComponent<wheelConnect>();
      w->rb = tile->rb;
      // This joint is kept by wheelConnect and not by the Tile, whose hj stays null here. It
      // starts disabled with nothing connected, the state RemoveTest returns it to.
      w->hj = root->AddComponent<HingeJoint2D>();
      w->hj->SetEnabled(false);
      w->SetEnabled(false);
      break;
    }
    case TileKind::kCommand: {
      auto* c = root->AddComponent<cmdBlocRB>();
      c->sp = tile->sp;
      c->snd = ClipLibrary::Get("click");
      GameObject* label = scene.CreateGameObject("Label", root->transform());
      auto* text = label->AddComponent<TextMesh>();
      text->anchor = TextAnchor::MiddleCenter;
      text->characterSize = kTemplates.labelSize;
      text->text = c->stateTxt[0];
      c->text = text;
      c->SetEnabled(false);
      // Comes after the picture and the label are assigned. RemoveTest calls setCMD with the same
      // value, so the switch rests in one state both when built and after play.
      c->setCMD(true);
      break;
    }
    case TileKind::kCommandDrivenA:
    case TileKind::kCommandDrivenB: {
      auto* b = root->AddComponent<BlocRB>();
      // Kind A starts on and kind B off. The value is kept in the component because RemoveTest
      // needs it to bring the block back after play.
      b->defaultState = kind == TileKind::kCommandDrivenA;
      b->sp = tile->sp;
      b->bc = tile->bc;
      GameObject* inner = scene.CreateGameObject("Inner", picture->transform());
      // The inner picture is a child of the outer one, so it takes 0.6 of its size and follows it.
      // Its sorting order is one higher, or the outer picture could hide it.
      inner->transform()->SetLocalScale(Vec3{kTemplates.innerSize, kTemplates.innerSize, 1});
      b->spInt = inner->AddComponent<SpriteRenderer>();
      b->spInt->sprite = Sprite::Box(1, 1);
      b->spInt->sortingOrder = kTemplates.pictureOrder + 1;
      b->setCMD(b->defaultState);
      break;
    }
    case TileKind::kMove: funcBlock(root->AddComponent<avanceFunc>(), kTemplates.moveSpeed); break;
    case TileKind::kRotateA: funcBlock(root->AddComponent<rotateFunc>(), kTemplates.turnSpeed); break;
    // The same component as the first rotating kind, with the speed negated: -45 degrees per
    // second turns it the other way.
    case TileKind::kRotateB: funcBlock(root->AddComponent<rotateFunc>(), -kTemplates.turnSpeed); break;
    case TileKind::kStop: funcBlock(root->AddComponent<stopFunc>(), 0); break;
    default: break;
  }
}

// The kind indexes the table unchecked, so it must lie within 0 to kCount - 1; the registration
// loop below passes only such values. The root holds body and collider and the picture is a child,
// so the picture can be scaled or taken off without touching them.
GameObject* BuildTile(Scene& scene, int kind) {
  const KindTemplate& k = kKinds[static_cast<size_t>(kind)];
  GameObject* root = scene.CreateGameObject(k.name);
  root->tag = Tags::kGround;
  root->SetLayer(Layers::kGround);

  // This renderer on the root is the highlight, not the element's picture. Order 2 draws it over
  // the picture's order 1, and its alpha of 0.5 lets the picture show through.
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
  // Stays null for a wheel, and so does the Tile's bc, which is why Tile tests it before each use.
  BoxCollider2D* box = nullptr;
  if (k.shape == Shape::kWheel) {
    // A radius of 0.5 makes the wheel one unit across, like the box.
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
    // The hinge stays off until Test enables it along with the dynamic body.
    hinge->SetEnabled(false);
  }

  GameObject* picture = scene.CreateGameObject("Picture", root->transform());
  auto* sp = picture->AddComponent<SpriteRenderer>();
  sp->sprite = PictureOf(k.shape);
  sp->color = k.colour;
  sp->sortingOrder = kTemplates.pictureOrder;
  // The bumper and the switch scale their own pictures; a platform's picture is its body.
  const bool ownScale = kind == TileKind::kStill || kind == TileKind::kCommand ||
                        kind == TileKind::kMovingPlatformA || kind == TileKind::kMovingPlatformB;
  // adaptSprite divides the picture's scale by the root's and multiplies the drawn size by it, so
  // a resized box covers its new area without a stretched picture. Wheels and markers are not
  // scalable and go without.
  if (k.shape == Shape::kBox && !ownScale) {
    auto* keeper = picture->AddComponent<adaptSprite>();
    keeper->sprite = sp;
    keeper->parent = root->transform();
  }

  auto* tile = root->AddComponent<Tile>();
  tile->scalable = k.scalable;
  // Each element gets a row of its own, so OnSave on one cannot alter another. A load replaces it
  // with the row from the file.
  tile->tileData = std::make_shared<TileData>(TileData{kind, {1, 1}, {0, 0}, 0});
  tile->rb = rb;
  tile->hj = hinge;
  tile->sp = sp;
  tile->bc = box;
  tile->highlight = highlight;
  AddBehaviour(scene, kind, tile);
  return root;
}

// Runs during static initialisation, after kKinds, which stands earlier in the same source file.
// The builder captures kind by value because it is called long after the loop variable is gone.
const bool kRegistered = [] {
  for (int kind = 0; kind < TileKind::kCount; ++kind)
    eng::RegisterPrefab(kKinds[static_cast<size_t>(kind)].name, [kind](Scene& s) { return BuildTile(s, kind); });
  return true;
}();
}  // namespace

std::string TileTemplateName(int kind) {
  // Tested before the cast, since a negative kind would turn into a huge index. -1 is a real case:
  // Tile::kind() returns it for an element without a row.
  if (kind < 0 || kind >= TileKind::kCount) return {};
  return kKinds[static_cast<size_t>(kind)].name;
}

// Must keep the table's order: the loader picks a template with tiles[row->id], so entry 13 has to
// be TileWheel.
std::vector<std::string> TileTemplateNames() {
  std::vector<std::string> out;
  for (const KindTemplate& k : kKinds) out.emplace_back(k.name);
  return out;
}

}  // namespace game
