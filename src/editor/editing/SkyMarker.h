#pragma once
// The sky-colour markers (kinds 26 bottom, 27 top) of an edited level: each sets its end of the
// sky gradient, and the top colour is also the camera's background, in the editor as in a match.
// Removed in the editor, a marker puts the scene's default back.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace eng {
class Camera;
class LineRenderer;
}  // namespace eng

namespace game {

class EditorManag;
class GameManager;

/// The editor's sky before any marker applies: top (also the background) and bottom.
inline constexpr Color kEditorSkyTop{0.16f, 0.2f, 0.28f, 1};
inline constexpr Color kEditorSkyBottom{0.3f, 0.36f, 0.46f, 1};

class backgroundTile : public Component {
 public:
  GameManager* Gmanag = nullptr;
  Ref<eng::LineRenderer> bg;
  Ref<eng::Camera> cam;
  Ref<EditorManag> Emanag;  // editor only: its removal acts only while the editor lives
  bool top = false, bot = false;
  Color col{};
  Color defaultCol = kEditorSkyTop;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void setColors();

 private:
  void Bind();
  void Apply(Color c);
};

}  // namespace game
