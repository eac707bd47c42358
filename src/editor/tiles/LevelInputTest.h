#pragma once
// The editor's save and load of the whole scene: every placed element to a level file, and a
// level file back to placed elements.
#include <string>
#include <vector>

#include "editor/levelfile/SaveData.h"
#include "match/common/GameCommon.h"

namespace game {

class LevelInputTest : public Component {
 public:
  /// Element templates by kind (prefab names, indexed by `TileData.id`).
  std::vector<std::string> tiles;

  /// Saves every element of the scene, in the order of the scene's search, as the level
  /// `mapSave`. Rows of the loaded level that could not be built are written back unchanged.
  bool Save(const std::string& mapSave);
  /// Replaces the scene's elements by the level `mapLoad`; a level that does not load leaves
  /// the scene as it is. False then.
  bool Load(const std::string& mapLoad);
  void DestroyExistingTiles();
  /// Why the last load failed (empty after a good one).
  std::string lastProblem;

  /// Rows of the last load that no template could build (kept for the next save).
  const std::vector<std::shared_ptr<TileData>>& unbuilt() const { return unbuilt_; }

 private:
  std::vector<std::shared_ptr<TileData>> unbuilt_;
};

}  // namespace game
