#include "arenas/movers/Station.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "match/scenery/MovibleObject.h"

namespace game {

namespace {
struct StationTuning {
  int warnSteps = 900;  // steps left in a leg when the track's danger zone appears
  float nearX = 80;     // units from the centre: the alarm is red
  Color alarmOn{1, 0, 0, 0.3f};
  Color alarmOff{0, 0.2f, 0, 0.3f};
};
constexpr StationTuning kStation{};

bool Warns(const MovibleObject* m) {
  return m && ((m->state == 1 && m->time1Actual == kStation.warnSteps) ||
               (m->state == 2 && m->time2Actual == kStation.warnSteps));
}

void Light(SpriteRenderer* alarm, const GameObject* train) {
  if (!alarm || !train) return;
  alarm->color = std::fabs(train->transform()->position().x) <= kStation.nearX ? kStation.alarmOn : kStation.alarmOff;
}
}  // namespace

void GareManager::Update() {
  // The zones stay once shown: they mark the tracks for the rest of the match.
  if (ZoneDangeHaut && Warns(TainHaut)) ZoneDangeHaut->SetActive(true);
  if (ZoneDangeBas && Warns(TainBas)) ZoneDangeBas->SetActive(true);
  Light(AlarmeHaut, Train1);
  Light(AlarmeBas, Train2);
}

}  // namespace game
