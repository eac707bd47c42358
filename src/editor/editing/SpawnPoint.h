#pragma once
// The spawn-height marker (kind 22) of an edited level: in the editor it sets the spawn height,
// in a match it lifts the fighters, the camera and the labels.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace game {

class EditorManag;
class GameManager;
class GameBegin;

/// The neutral spawn height of an edited level.
inline constexpr float kNeutralSpawnY = 2.8289f;

class spawnPoint : public Component {
 public:
  GameManager* Gmanag = nullptr;
  Ref<EditorManag> Emanag;
  GameBegin* gb = nullptr;
  /// Set when the editor puts a new marker in its place: its removal then leaves the height.
  bool replaced = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void setSpawn();
};

}  // namespace game
