#pragma once
// A placed element of an edited level: its row of the level file, its parts, and the switch
// between the edit state (still, selectable) and the play state its kind asks for.
#include <memory>

#include "editor/levelfile/LevelFileNames.h"
#include "editor/levelfile/SaveData.h"
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
class HingeJoint2D;
class SpriteRenderer;
class BoxCollider2D;
}  // namespace eng

namespace game {

class blinkBlock;
class MovibleObject;
class small;

class Tile : public Component {
 public:
  bool scalable = true;                  // template flag; the editor's own table decides
  std::shared_ptr<TileData> tileData;    // the row: the template's copy until a load gives one
  Rigidbody2D* rb = nullptr;
  HingeJoint2D* hj = nullptr;            // pivot of a swinging element
  SpriteRenderer* sp = nullptr;          // the picture, on a child of the element
  BoxCollider2D* bc = nullptr;
  SpriteRenderer* highlight = nullptr;   // on the element's root: on while selected
  blinkBlock* bb = nullptr;
  MovibleObject* mo = nullptr;           // on the picture part of a moving platform
  small* sm = nullptr;
  BoxCollider2D* platformCollider = nullptr;  // a moving platform's own, on its picture part

  /// Enters play by the element's kind: body, tag, layer and picture as the kind asks.
  void Test();
  /// Back to the edit state: undoes what Test changed and puts the element where its row says.
  void RemoveTest();
  /// Leaves the ground layer (kind 7, shortly after play begins).
  void setBug();
  /// Copies the element's pose into its row (world position, angle 0..360, local scale).
  void OnSave();
  /// Appends the row to the current level record, made when missing.
  void addToList();
  /// Takes this row (by identity) out of the current level record.
  void removeToList();

  int kind() const { return tileData ? tileData->id : -1; }

 private:
  // Where the picture sits on the element, kept while a moving platform carries it apart.
  Vec3 pictureLocalPos_{};
  float pictureLocalAngle_ = 0;
  Vec3 pictureLocalScale_{1, 1, 1};
  bool pictureDetached_ = false;
};

/// Mass of a loose block, a connected block and a wheel from s, the squared length of the
/// element's local scale (x, y, z).
float LooseBlockMass(float s);
float ConnectedBlockMass(float s);
float WheelMass(float s);

}  // namespace game
