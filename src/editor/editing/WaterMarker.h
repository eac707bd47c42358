#pragma once
// The water marker (kind 25) of an edited level: its x is the variant (0, 1 or 2) that the scene's
// water shows, in the editor as in a match; in the editor it also marks the choice on the water
// panel, and its removal puts variant 0 back.
#include <array>

#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"
#include "match/flow/EditedLevelObjects.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class EditorManag;
class GameManager;

class backgroundMapEdit : public Component {
 public:
  GameManager* Gmanag = nullptr;
  Ref<GameObject> waterType;
  Ref<eng::SpriteRenderer> sp;  // the water object's child 1
  Ref<EditorManag> Emanag;      // editor only
  std::array<Color, kWaterVariants> colFond = kWaterColours;

  /// The variant a marker at `x` shows: 0 below 0.5, 1 below 1.5, 2 below 2.5, else none (-1).
  static int VariantAt(float x);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void setColors();

 private:
  void Bind();
  void Show(int variant);
};

}  // namespace game
