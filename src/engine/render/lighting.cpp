#include "engine/render/lighting.h"

#include "engine/resources/fields.h"

namespace grubbin {

void Lighting::Describe(Fields& fields) { fields("ambientColor", ambientColor); }

void Light::Describe(Fields& fields) {
  fields("color", color);
  fields("intensity", intensity);
  fields("size", size);
  fields("castsShadows", castsShadows);
}

Rect Light::Bounds() const { return Rect::Around(GetNode().Position(), size); }

void ShadowCaster::Describe(Fields& fields) {
  fields("size", size);
  fields("offset", offset);
}

Rect ShadowCaster::Bounds() const { return GetNode().WorldTransform().Bounds(Rect::Around(offset, size)); }

}  // namespace grubbin
