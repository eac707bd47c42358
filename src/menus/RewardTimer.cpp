/*
 * Runs the cooldown of a reward button from a stored time, and the animation that marks its end.
 * Start reads the time of the last reward and disables the button if the wait isn't over. Update
 * then rewrites the countdown until it falls below zero, enables the button and plays the
 * animation. Click merely requests the video; the wait begins again when pressedAfterReward is
 * called. The derived classes differ just in amount, storage key and star table.
 */
#include "menus/RewardTimer.h"

#include <charconv>
#include <cstdio>

#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "match/state/StoreKeys.h"
#include "menus/AdManager.h"

namespace game {

namespace {

// upY and downY are positions, while smashY and restY are vertical scales. downDelay equals
// upTime, so the fall starts as the rise ends; change them together.
struct SablierTuning {
  float upY = 7.8f, upTime = 1.f;
  float downY = -9.2f, downTime = 0.5f, downDelay = 1.f;
  float smashY = 0.33f, smashTime = 0.5f;
  float restY = 0.62f, restTime = 0.25f;
  float starGrow = 0.5f, starShrink = 0.5f;
};
constexpr SablierTuning kSablier{};

// The values stand in the order peak, delay, rest. The star {0.4, 0.2, 0.25} waits 0.2 s, grows to
// 0.4 and settles at 0.25.
const std::vector<RewardStar> kFirstThree{{0.2f, 0, 0.1f}, {0.3f, 0.1f, 0.15f}, {0.4f, 0.2f, 0.25f}};

}  // namespace

TwentyFiveReward::TwentyFiveReward() : RewardTimer(25, Keys::kLastReward25, kFirstThree) {}
FiftyReward::FiftyReward()
    : RewardTimer(50, Keys::kLastReward50,
                  {{0.2f, 0, 0.1f}, {0.3f, 0.1f, 0.15f}, {0.4f, 0.2f, 0.25f}, {0.4f, 0.3f, 0.25f},
                   {0.3f, 0.4f, 0.15f}, {0.2f, 0.5f, 0.1f}}) {}
SeventyFiveReward::SeventyFiveReward()
    : RewardTimer(75, Keys::kLastReward75,
                  {{0.2f, 0, 0.1f}, {0.3f, 0.1f, 0.15f}, {0.4f, 0.2f, 0.2f}, {0.5f, 0.3f, 0.25f},
                   {0.5f, 0.4f, 0.25f}, {0.4f, 0.5f, 0.2f}, {0.5f, 0.6f, 0.25f}, {0.3f, 0.7f, 0.15f},
                   {0.2f, 0.8f, 0.1f}}) {}
HundredReward::HundredReward()
    : RewardTimer(100, Keys::kLastReward100,
                  {{0.2f, 0, 0.1f}, {0.3f, 0.1f, 0.15f}, {0.4f, 0.2f, 0.2f}, {0.66f, 0.3f, 0.33f},
                   {0.5f, 0.4f, 0.25f}, {0.5f, 0.5f, 0.25f}, {0.66f, 0.6f, 0.33f}, {0.4f, 0.7f, 0.2f},
                   {0.5f, 0.8f, 0.25f}, {0.5f, 0.6f, 0.25f, true}, {0.3f, 0.7f, 0.15f, true},
                   {0.2f, 0.8f, 0.1f, true}}) {}
// An amount of 0 makes Click do nothing. This timer's rest is started by MenuManager::swapWithAds.
TokenSwapTimer::TokenSwapTimer() : RewardTimer(0, Keys::kLastTokenSwap, {}) {}

uint64_t RewardTimer::NowTicks() { return static_cast<uint64_t>(Platform::NowTicks()); }

// from_chars takes no sign or leading space for an unsigned number, and the end test rejects
// trailing text such as "12x". In that case `out` has already been changed, so use it only when
// the result is true.
bool RewardTimer::ParseTicks(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end && !text.empty();
}

// Ticks are 100 ns, so 10,000 make a millisecond. Ten minutes after a reward, 3,600,000 - 600,000
// ms leave 3000 s. The huge value from a clock set back makes the result negative, which ends the
// cooldown.
float RewardTimer::RemainingSeconds() const {
  // Unsigned on purpose: a clock set back before the stored time gives a huge elapsed time.
  const uint64_t elapsedMs = (NowTicks() - lastReward) / 10'000u;
  return (msToWait - static_cast<float>(elapsedMs)) / 1000.f;
}

// Fractions are cut and negative times read as zero: 3725.8 gives "1:02:05".
std::string RewardTimer::CountdownText(float seconds) {
  // Whole seconds: a float remainder shown with two places reads 60 just after a reward.
  const long total = seconds > 0 ? static_cast<long>(seconds) : 0;
  const long h = total / 3600, m = total % 3600 / 60, s = total % 60;
  char mm[8], ss[8];
  std::snprintf(mm, sizeof mm, "%02ld", m);
  std::snprintf(ss, sizeof ss, "%02ld", s);
  return std::to_string(h) + RewardTexts::kHourSep + mm + RewardTexts::kMinuteSep + ss + RewardTexts::kClosing;
}

bool RewardTimer::interactable() const { return ClickButton ? ClickButton->interactable() : ready_; }

// Keeps ready_ in step as well, so a timer without a button still goes through its cooldown.
void RewardTimer::SetInteractable(bool v) {
  ready_ = v;
  if (ClickButton) ClickButton->SetInteractable(v);
}

void RewardTimer::Start() {
  const std::string stored = Prefs::GetString(key_, "");
  uint64_t t = 0;
  if (!stored.empty() && !ParseTicks(stored, t)) Log::Warn("reward timer: stored time of ", key_, " is not a number");
  if (!ParseTicks(stored, t)) return;  // available, as the scene made it
  // Must be set before CooldownElapsed, which measures from it.
  lastReward = t;
  if (!CooldownElapsed()) SetInteractable(false);
}

// Does nothing while the button is enabled, so the wake-up plays once per cooldown. A wait that
// ran out before Start leaves the button enabled and plays nothing.
void RewardTimer::Update() {
  if (interactable()) return;
  const float s = RemainingSeconds();
  if (s < 0) {
    SetInteractable(true);
    if (Time) Time->text = RewardTexts::kReady;
    WakeUp();
    return;
  }
  if (Time) Time->text = CountdownText(s);
}

void RewardTimer::Click() {
  if (amount_ <= 0) return;
  if (AdManager* ads = AdManager::Instance.get())
    ads->ShowRewardVideo(amount_);
  else
    Log::Warn("reward timer: no advertising controller");
}

// Saved at once, so that leaving the game doesn't bring the button back early. Disabling it lets
// Update start the countdown.
void RewardTimer::pressedAfterReward() {
  lastReward = NowTicks();
  Prefs::SetString(key_, std::to_string(lastReward));
  Prefs::Save();
  SetInteractable(false);
}

// Queues the rise and the delayed fall together; the landing then starts SmashSablier. The
// callbacks hold a Ref and test it, since the timer may be gone before a tween ends.
void RewardTimer::WakeUp() {
  const auto& k = kSablier;
  if (sablier) {
    Tween::MoveLocalY(sablier, k.upY, k.upTime).SetEase(Ease::OutCubic);
    Tween::MoveLocalY(sablier, k.downY, k.downTime)
        .SetDelay(k.downDelay)
        .SetEase(Ease::InCubic)
        .SetOnComplete([self = Ref<RewardTimer>(this)] {
          if (self) self->SmashSablier();
        });
  }
  // Stops at the shorter of the two lists, so a scene with too few stars, or an empty slot, is
  // tolerated.
  for (size_t i = 0; i < stars.size() && i < starTable_.size(); ++i) {
    if (!stars[i]) continue;
    const RewardStar& st = starTable_[i];
    Tween::Scale(stars[i], Vec3{st.peak, st.peak, 0}, k.starGrow)
        .SetDelay(st.delay)
        .SetEase(Ease::InOutBack)
        .SetOnComplete([self = Ref<RewardTimer>(this), i] {
          if (self) self->StarReseizeNormal(i);
        });
  }
}

// Squashes the hourglass to 0.33 of height, then lets it spring back to 0.62.
void RewardTimer::SmashSablier() {
  if (!sablier) return;
  Tween::ScaleY(sablier, kSablier.smashY, kSablier.smashTime)
      .SetEase(Ease::OutCubic)
      .SetOnComplete([self = Ref<RewardTimer>(this)] {
        if (self) self->RestoreTailleSablier();
      });
}

void RewardTimer::RestoreTailleSablier() {
  if (sablier) Tween::ScaleY(sablier, kSablier.restY, kSablier.restTime).SetEase(Ease::InCubic);
}

// Tests the index and object again, because it runs after a tween and the star list is public.
void RewardTimer::StarReseizeNormal(size_t star) {
  if (star >= stars.size() || star >= starTable_.size() || !stars[star]) return;
  const RewardStar& st = starTable_[star];
  Tween::Scale(stars[star], Vec3{st.rest, st.rest, 0}, kSablier.starShrink)
      .SetEase(st.circ ? Ease::OutCirc : Ease::OutCubic);
}

// Matches exact amounts only; the swap timer, with amount 0, can't be found this way.
RewardTimer* FindRewardTier(int amount) {
  switch (amount) {
    case 25: return FindObjectOfType<TwentyFiveReward>(true);
    case 50: return FindObjectOfType<FiftyReward>(true);
    case 75: return FindObjectOfType<SeventyFiveReward>(true);
    case 100: return FindObjectOfType<HundredReward>(true);
    default: return nullptr;
  }
}

}  // namespace game
