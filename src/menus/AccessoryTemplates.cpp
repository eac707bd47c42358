// The accessory templates, drawn for a head of radius about 0.32 centred on its object.
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/Accessories.h"

namespace game {

namespace {

constexpr int kAccessoryOrder = 12;  // over the body (10) and its hip cap (11)

SpriteRenderer* Picture(GameObject* go, Sprite shape, Color c, int order = kAccessoryOrder) {
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(shape);
  sr->color = c;
  sr->sortingOrder = order;
  return sr;
}

// A cap with its peak forward: it turns with the fighter's last direction.
GameObject* BuildCap(Scene& s) {
  GameObject* go = s.CreateGameObject("Cap");
  go->transform()->SetLocalPosition(Vec3{0, 0.22f, 0});
  Picture(go, Sprite::Polygon({{-0.3f, 0}, {0.3f, 0}, {0.52f, -0.04f}, {0.5f, 0.03f}, {0.26f, 0.2f}, {-0.26f, 0.2f}}),
          Color(0.85f, 0.1f, 0.1f, 1));
  go->AddComponent<SkinOrientation>()->orientation = 1.f;
  go->AddComponent<skin>();
  return go;
}

// A helmet: its crest in the head's colour, its shell the iron shade of it, the visor mirrored
// while the fighter goes left.
GameObject* BuildHelmet(Scene& s) {
  GameObject* go = s.CreateGameObject("Helmet");
  go->transform()->SetLocalPosition(Vec3{0, 0.06f, 0});
  SpriteRenderer* shell = Picture(
      go, Sprite::Polygon({{-0.36f, -0.1f}, {0.36f, -0.1f}, {0.4f, 0.02f}, {0.3f, 0.24f}, {0, 0.36f}, {-0.3f, 0.24f}}),
      Color::white());
  GameObject* crest = s.CreateGameObject("Crest", go->transform());
  crest->transform()->SetLocalPosition(Vec3{-0.05f, 0.4f, 0});
  SpriteRenderer* top = Picture(crest, Sprite::Capsule(0.5f, 0.12f), Color::white(), kAccessoryOrder + 1);
  auto* follow = go->AddComponent<adaptSkin>();
  follow->iron = true;
  follow->sp = {top, shell};
  go->AddComponent<dirAdapatSkin>();
  go->AddComponent<skin>();
  return go;
}

// A tail: put on the head, it moves itself to the fighter's body and trails behind.
GameObject* BuildTail(Scene& s) {
  GameObject* go = s.CreateGameObject("Tail");
  auto* line = go->AddComponent<LineRenderer>();
  line->useWorldSpace = true;
  line->startWidth = 0.16f;
  line->endWidth = 0.04f;
  line->startColor = Color(0.95f, 0.55f, 0.15f, 1);
  line->endColor = Color(1, 0.9f, 0.7f, 1);
  line->sortingOrder = kAccessoryOrder - 4;  // behind the body
  auto* tail = go->AddComponent<apQueue>();
  tail->lineRend = line;
  // The swing turns the tail's up towards the fighter's direction; the points start from a
  // child turned round, so they trail behind.
  GameObject* root = s.CreateGameObject("TailRoot", go->transform());
  root->transform()->SetLocalEulerZ(180.f);
  tail->targetDir = root->transform();
  go->AddComponent<skin>();
  return go;
}

// A crown, plain.
GameObject* BuildCrown(Scene& s) {
  GameObject* go = s.CreateGameObject("Crown");
  go->transform()->SetLocalPosition(Vec3{0, 0.3f, 0});
  Picture(go,
          Sprite::Polygon({{-0.24f, 0}, {0.24f, 0}, {0.28f, 0.24f}, {0.14f, 0.1f}, {0, 0.28f}, {-0.14f, 0.1f},
                           {-0.28f, 0.24f}}),
          Color(1, 0.82f, 0.15f, 1));
  go->AddComponent<skinPres>();
  return go;
}

}  // namespace

const std::vector<std::string>& AccessoryTemplateNames() {
  // Number 1 is no accessory; its slot names nothing.
  static const std::vector<std::string> kNames{"", "AccessoryCap", "AccessoryHelmet", "AccessoryTail",
                                               "AccessoryCrown"};
  return kNames;
}

static const bool kReg = [] {
  RegisterPrefab("AccessoryCap", &BuildCap);
  RegisterPrefab("AccessoryHelmet", &BuildHelmet);
  RegisterPrefab("AccessoryTail", &BuildTail);
  RegisterPrefab("AccessoryCrown", &BuildCrown);
  return true;
}();

}  // namespace game
