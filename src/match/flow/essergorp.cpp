/*
 * Moves the tower stage value towards its target a little each physics step, then switches itself
 * off and writes the caption.
 */
#include "match/flow/essergorp.h"

#include <cmath>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace game {

void essergorp::activate(float from, float newVal) {
  if (application) return;
  application = true;
  val = from;
  NewVVal = newVal;
  SetEnabled(true);
}

void essergorp::FixedUpdate() {
  // Covers a thirtieth of the gap per step: from 0 to 1, `val` comes within 0.1 after 68 steps.
  val += (NewVVal > val ? 1.f : -1.f) * std::fabs(NewVVal - val) / 30.f;
  if (slider) slider->SetValue(val);
  float shown = slider ? slider->value() : val;
  if (std::fabs(shown - NewVVal) < 0.1f) {
    SetEnabled(false);
    if (TE) TE->text = std::to_string(static_cast<int>(NewVVal)) + kStageSuffix;
  }
}

}  // namespace game
