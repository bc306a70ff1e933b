/*
 * Lists the darkening strength as an authored field.
 */
#include "engine/render/vignette.h"

#include "engine/resources/fields.h"

namespace grubbin {

void Vignette::Describe(Fields& fields) { fields("VignettePower", VignettePower); }

}  // namespace grubbin
