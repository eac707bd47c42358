#pragma once
// The station: two trains shuttling along their tracks, an alarm light for each that turns red
// while its train is near, and a danger zone for each track that appears before a train comes.
#include "match/common/GameCommon.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

class MovibleObject;

class GareManager : public Component {
 public:
  GameObject* Train1 = nullptr;  // the upper train
  GameObject* Train2 = nullptr;  // the lower train
  eng::SpriteRenderer* AlarmeHaut = nullptr;
  eng::SpriteRenderer* AlarmeBas = nullptr;
  GameObject* ZoneDangeHaut = nullptr;
  GameObject* ZoneDangeBas = nullptr;
  MovibleObject* TainHaut = nullptr;
  MovibleObject* TainBas = nullptr;

  void Update() override;
};

}  // namespace game
