/*
 * Stores the shadow's first offset from shadowTransformParent and adds it again in each Update, so
 * the shadow follows movement without circling a turning parent.
 */
#include "interface/shadow_under_object.h"

#include "engine/resources/fields.h"

namespace grubbin {

void ShadowUnderObject::Describe(Fields& fields) { fields("shadowTransformParent", shadowTransformParent); }

void ShadowUnderObject::OnFirstActive() { startOffset = GetNode().Position3() - shadowTransformParent->Position3(); }

void ShadowUnderObject::Update() { GetNode().SetPosition3(shadowTransformParent->Position3() + startOffset); }

}  // namespace grubbin
