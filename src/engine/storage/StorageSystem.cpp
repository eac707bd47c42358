#include "engine/storage/StorageSystem.h"

#include "engine/storage/Prefs.h"

namespace eng {

StorageSystem::~StorageSystem() {
  if (Prefs::Dirty()) Prefs::Save();
}

void StorageSystem::Frame(float, float unscaledDt) {
  sinceFlush_ += unscaledDt;
  if (sinceFlush_ < kFlushPeriod || !Prefs::Dirty()) return;
  // After a failed write wait longer, so a full disk does not fill the log too.
  sinceFlush_ = Prefs::Save() ? 0.f : -kRetryAfterFailure;
}

void StorageSystem::BeforeSceneClear() {
  if (Prefs::Dirty()) Prefs::Save();
  sinceFlush_ = 0;
}

}  // namespace eng
