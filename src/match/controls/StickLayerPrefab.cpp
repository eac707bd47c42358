#include "match/controls/StickLayerPrefab.h"

#include "match/controls/DualJoystickTouchContoller.h"
#include "match/controls/TouchStick.h"

namespace game {

struct StickLayerTuning {
  int joystickHandleDistance = 1;   // knob travel: a quarter of the background per full input
  bool fixedPosition = false;       // the sticks come to the finger
  bool alwaysVisible = true;        // drawn without a finger too
  Color background{1, 1, 1, 0.25f}; // until a fighter colours its stick
  Color knob{1, 1, 1, 0.6f};
};
inline constexpr StickLayerTuning kStickLayer{};

namespace {

template <typename Stick>
Stick* MakeStick(Scene& scene, Transform* parent, const char* name) {
  GameObject* go = scene.CreateGameObject(name, parent);
  auto* bg = go->AddComponent<StickImage>();
  bg->color = kStickLayer.background;
  GameObject* knobGo = scene.CreateGameObject("Knob", go->transform());
  auto* knob = knobGo->AddComponent<StickImage>();
  knob->color = kStickLayer.knob;
  auto* stick = go->AddComponent<Stick>();
  stick->bgImage = bg;
  stick->joystickKnobImage = knob;
  stick->joystickHandleDistance = kStickLayer.joystickHandleDistance;
  stick->joystickStaysInFixedPosition = kStickLayer.fixedPosition;
  go->SetActive(false);  // shown by the person control that takes it
  return stick;
}

}  // namespace

GameObject* BuildStickLayer(Scene& scene) {
  GameObject* layer = scene.CreateGameObject(kStickLayerPrefab);
  auto* left = MakeStick<LeftJoystick>(scene, layer->transform(), "LeftJoystick");
  auto* right = MakeStick<RightJoystick>(scene, layer->transform(), "RightJoystick");
  auto* shower = layer->AddComponent<DualJoystickTouchContoller>();
  shower->leftJoystickBackgroundImage = left->bgImage;
  shower->rightJoystickBackgroundImage = right->bgImage;
  shower->leftJoystickAlwaysVisible = kStickLayer.alwaysVisible;
  shower->rightJoystickAlwaysVisible = kStickLayer.alwaysVisible;
  return layer;
}

static const bool kReg = eng::RegisterPrefab(kStickLayerPrefab, [](Scene& s) { return BuildStickLayer(s); });

}  // namespace game
