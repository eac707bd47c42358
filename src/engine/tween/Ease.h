#pragma once

namespace eng {

/// The standard easing curves (Penner's formulas); back overshoots by 1.70158.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  InCirc, OutCirc, InOutCirc,
};

/// Eased progress for t in 0..1 (clamped): 0 at 0 and 1 at 1; back curves leave 0..1 between.
float Evaluate(Ease ease, float t);

}  // namespace eng
