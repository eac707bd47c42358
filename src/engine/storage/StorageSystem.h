#pragma once
#include "engine/core/Engine.h"

namespace eng {

/// Writes pending Prefs changes: at most once a second of real time, before a scene load
/// and when the engine shuts down. Created by the first use of Prefs while an engine runs.
class StorageSystem : public EngineSystem {
 public:
  ~StorageSystem() override;
  int order() const override { return 1000; }
  void Frame(float dt, float unscaledDt) override;
  void BeforeSceneClear() override;

  /// Real seconds between two automatic saves.
  static constexpr float kFlushPeriod = 1.f;
  /// Extra real seconds before trying again after a failed write.
  static constexpr float kRetryAfterFailure = 30.f;

 private:
  float sinceFlush_ = 0;
};

}  // namespace eng
