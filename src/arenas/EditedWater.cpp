#include "arenas/EditedWater.h"

#include "engine/render/SpriteRenderer.h"
#include "match/flow/EditedLevelObjects.h"
#include "match/flow/GameBegin.h"

namespace game {

namespace {
struct EditedWaterTuning {
  Vec2 size{4000, 200};     // units: past any view of the editor's widest zoom
  float detailsHalfSpan = 240;  // units each side of the centre with surface details
  float detailsStep = 8;
  int waterOrder = -8;      // in front of the sky, behind the level and the fighters
  int detailOrder = -7;
  Color waves{1, 1, 1, 0.35f};
  Color floes{0.93f, 0.97f, 1, 1};
  Color pads{0.3f, 0.55f, 0.2f, 1};
};
constexpr EditedWaterTuning kWater{};

// One variant's pictures along the surface (y 0 of the water object).
GameObject* SurfaceRow(Scene& s, Transform* parent, const char* name, const Sprite& piece, float y, Color c) {
  GameObject* row = s.CreateGameObject(name, parent);
  for (float x = -kWater.detailsHalfSpan; x <= kWater.detailsHalfSpan; x += kWater.detailsStep) {
    GameObject* g = s.CreateGameObject("Piece", row->transform());
    g->transform()->SetLocalPosition(Vec3{x, y, 0});
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = piece;
    sr->color = c;
    sr->sortingOrder = kWater.detailOrder;
  }
  return row;
}
}  // namespace

GameObject* BuildLevelWater(Scene& s, Transform* parent) {
  GameObject* root = s.CreateGameObject(kWaterObject, parent);
  // The surface meets the bottom of the edited level's sky band.
  const float top = kGameBegin.editedSkyPos.y - kGameBegin.editedSkyScale.y * 0.5f;
  root->transform()->SetPosition(Vec3{0, top, 0});
  SurfaceRow(s, root->transform(), "Waves", Sprite::Capsule(5, 0.6f), 0, kWater.waves);
  GameObject* water = s.CreateGameObject("Water", root->transform());
  water->transform()->SetLocalPosition(Vec3{0, -kWater.size.y * 0.5f, 0});
  auto* sr = water->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Box(kWater.size.x, kWater.size.y);
  sr->color = kWaterColours[0];
  sr->sortingOrder = kWater.waterOrder;
  SurfaceRow(s, root->transform(), "Floes", Sprite::Box(5, 0.5f), -0.2f, kWater.floes)->SetActive(false);
  SurfaceRow(s, root->transform(), "Pads", Sprite::Capsule(2.2f, 0.5f), 0, kWater.pads)->SetActive(false);
  return root;
}

}  // namespace game
