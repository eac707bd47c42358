#pragma once
// The menu's timed buttons: four coin rewards paid after a rewarded video, and the rest of the
// rewarded currency swap. Each rests for a cooldown that survives a restart (the moment of the
// last reward is stored), counts it down on its label and wakes up with an hourglass and stars.
#include <cstdint>
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

namespace RewardTexts {
inline constexpr const char* kReady = "READY";
inline constexpr const char* kHourSep = ":";
inline constexpr const char* kMinuteSep = ":";
inline constexpr const char* kClosing = "";
}  // namespace RewardTexts

/// One star of the wake-up burst: grows to `peak` after `delay`, then settles at `rest`.
struct RewardStar {
  float peak, delay, rest;
  bool circ = false;  // settles with ease out circ instead of ease out cubic
};

class RewardTimer : public Component {
 public:
  GameObject* sablier = nullptr;
  std::vector<GameObject*> stars;  // as many as the tier's star table
  Text* Time = nullptr;
  float msToWait = 3'600'000.f;
  Button* ClickButton = nullptr;
  uint64_t lastReward = 0;

  /// Coins asked for (0: no button operation of its own).
  int amount() const { return amount_; }
  const std::string& key() const { return key_; }
  const std::vector<RewardStar>& starTable() const { return starTable_; }

  void Start() override;
  void Update() override;

  /// Asks for a rewarded video of the tier's amount.
  void Click();
  /// The reward was paid: the button rests from now on.
  void pressedAfterReward();
  /// Remaining seconds (negative once the cooldown is over).
  float RemainingSeconds() const;
  bool CooldownElapsed() const { return RemainingSeconds() < 0; }
  /// The countdown text for `seconds` left, in whole seconds ("0:59:59").
  static std::string CountdownText(float seconds);
  /// The stored text as a time; false when it is not a whole unsigned decimal number.
  static bool ParseTicks(const std::string& text, uint64_t& out);
  static uint64_t NowTicks();

  // Wake-up animation steps.
  void SmashSablier();
  void RestoreTailleSablier();
  void StarReseizeNormal(size_t star);

 protected:
  RewardTimer(int amount, std::string key, std::vector<RewardStar> table)
      : amount_(amount), key_(std::move(key)), starTable_(std::move(table)) {}

 private:
  void WakeUp();
  bool interactable() const;
  void SetInteractable(bool v);
  int amount_;
  std::string key_;
  std::vector<RewardStar> starTable_;
  bool ready_ = true;  // without a button
};

class TwentyFiveReward : public RewardTimer {
 public:
  TwentyFiveReward();
};
class FiftyReward : public RewardTimer {
 public:
  FiftyReward();
};
class SeventyFiveReward : public RewardTimer {
 public:
  SeventyFiveReward();
};
class HundredReward : public RewardTimer {
 public:
  HundredReward();
};
class TokenSwapTimer : public RewardTimer {
 public:
  TokenSwapTimer();
};

/// The tier that pays `amount` coins in the active scene (null for other amounts or none built).
RewardTimer* FindRewardTier(int amount);

}  // namespace game
