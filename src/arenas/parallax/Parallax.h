#pragma once
// Background layers that follow a fraction of the camera's motion, so they seem to lie deeper;
// some also follow its zoom and take their tint from the sky gradient.
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class Camera;
class LineRenderer;
class SpriteRenderer;
}  // namespace eng

namespace game {

/// The objects the layers look for by name.
inline constexpr const char* kParallaxCameraObject = "Main Camera";
inline constexpr const char* kParallaxSkyObject = "SkyBand";

/// Follows the camera's travel times `Speed` and a `sizeParallax` share of its zoom, after each frame.
class DefaultParallax : public Component {
 public:
  Transform* Camera = nullptr;
  eng::Camera* cam = nullptr;
  eng::LineRenderer* Background = nullptr;  // not read here
  Vec2 ActualCamPos{}, PastCamPos{};
  float Speed = 0;
  float referenceSize = 2;
  float sizeParallax = 0.2f;
  Vec2 newSized{};

  void Awake() override;
  void LateUpdate() override;

 protected:
  void FindCamera();
  void Follow();
};

/// A `DefaultParallax` whose sprites take the mean of the sky's two colours over `ratioColor`.
class ParralaxTree : public DefaultParallax {
 public:
  bool AdaptColor = false;
  Color colorBas{}, colorHaut{};
  float ratioColor = 2;
  std::vector<eng::SpriteRenderer*> childObject;
  float ratioSize = 0, pastCamSize = 0, actualCamSize = 0;  // kept for the scenes, not read

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Collect();
  void Tint();
  int CountDescendants(const Transform* t) const;
  int collectedFor_ = -1;  // the number of descendants when the sprites were last collected
  bool tintable_ = false;
};

/// Moves against the camera's motion, scaled by the step length, each physics step; with
/// `AdaptColor` its own sprite takes the sky's top colour once, shortly after creation.
class Parralax : public Component {
 public:
  Transform* Camera = nullptr;
  eng::LineRenderer* Background = nullptr;
  Vec2 ActualCamPos{}, PastCamPos{};
  float Speed = 0;
  bool AdaptColor = false;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Colorisation();
};

/// Follows the camera's x only, scaled by the frame time, each frame.
class ParalaxTwo : public Component {
 public:
  Transform* Camera = nullptr;
  eng::LineRenderer* Background = nullptr;
  Vec2 ActualCamPos{}, PastCamPos{};
  float Speed = 0;
  bool AdaptColor = false;  // not read

  void Awake() override;
  void Update() override;
};

}  // namespace game
