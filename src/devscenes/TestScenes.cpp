// Small scenes for the window tests: `stickduel --test-scene shapes` loads "test-shapes".
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "match/common/GameCommon.h"

namespace game {

namespace {

// Where the window test looks for each colour: world units, camera size 5 at the origin.
struct ShapesLayout {
  Color background{0.1f, 0.1f, 0.1f, 1};
  Vec2 redBox{-5, 0};         // 2 x 2
  Vec2 greenCircle{0, 0};     // diameter 3
  Vec2 blueCapsule{5, 0};     // 1 x 3, upright
  Vec2 yellowTriangle{0, 3};  // points up, 2 wide, 1.5 high
  float magentaDot = 0.8f;    // square on top of the circle's centre (higher sorting order)
};

SpriteRenderer* Shape(Scene& s, const char* name, Vec2 pos, Sprite sprite, Color c, int order = 0) {
  GameObject* go = s.CreateGameObject(name);
  go->transform()->SetPosition(pos);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->color = c;
  sr->sortingOrder = order;
  return sr;
}

void BuildShapes(Scene& s) {
  const ShapesLayout k;
  GameObject* cam = s.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition(Vec3{0, 0, -10});
  auto* c = cam->AddComponent<Camera>();
  c->orthographicSize = 5;
  c->backgroundColor = k.background;

  Shape(s, "red box", k.redBox, Sprite::Box(2, 2), Color::red());
  Shape(s, "green circle", k.greenCircle, Sprite::Circle(3), Color::green());
  Shape(s, "blue capsule", k.blueCapsule, Sprite::Capsule(1, 3), Color::blue());
  Shape(s, "yellow triangle", k.yellowTriangle, Sprite::Polygon({{-1, -0.75f}, {1, -0.75f}, {0, 0.75f}}),
        {1, 1, 0, 1});
  // Drawn over the circle although created after it only by its sorting order; the colour is
  // given out of range to show it is clamped.
  Shape(s, "magenta dot", k.greenCircle, Sprite::Box(k.magentaDot, k.magentaDot), {2, -1, 2, 1}, 1);

  GameObject* line = s.CreateGameObject("white line");
  auto* lr = line->AddComponent<LineRenderer>();
  lr->SetPositions({{-7, -3.5f, 0}, {7, -3.5f, 0}});
  lr->SetWidth(0.3f);

  GameObject* label = s.CreateGameObject("label");
  label->transform()->SetPosition(Vec2{0, -4.2f});
  auto* t = label->AddComponent<TextMesh>();
  t->text = "shapes";
  t->anchor = TextAnchor::MiddleCenter;
  t->characterSize = 0.6f;
}

const bool kReg = (Engine::RegisterScene(900, "test-shapes", &BuildShapes), true);

}  // namespace

}  // namespace game
