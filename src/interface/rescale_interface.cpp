/*
 * Turns the screen's aspect ratio into a scale between full size and a small reduction.
 */
#include "interface/rescale_interface.h"

#include "engine/render/screen.h"
#include "engine/resources/fields.h"

namespace grubbin {

void RescaleInterface::Describe(Fields& fields) {
  fields("ratioMin", ratioMin);
  fields("ratioNorm", ratioNorm);
  fields("rescaleDownMax", rescaleDownMax);
}

float RescaleInterface::CalculateScate() const {
  // An aspect of 1.5 lies about halfway between the default ratios and gives 0.95; 1.333 or less
  // gives 0.9.
  const float narrowness = Clamp01(1 - (Screen::Aspect() - ratioMin) / (ratioNorm - ratioMin));
  return 1 - narrowness * rescaleDownMax;
}

}  // namespace grubbin
