/*
 * Keeps two curves and two plain numbers for the lunge in one singleton and binds each to a
 * resource field of the same name, so that all readers share one set.
 */
#pragma once

#include "core/singleton_behaviour.h"
#include "engine/base/curve.h"
#include "engine/resources/fields.h"

namespace grubbin {

/// The tempo and reach of everybody's attack lunge.
class PoopsSettings : public SingletonBehaviour<PoopsSettings> {
 public:
  void Describe(Fields& fields) override {
    fields("attackOffset", attackOffset);
    fields("attackTempo", attackTempo);
    fields("globalTempo", globalTempo);
    fields("offsetDistance", offsetDistance);
  }

  Curve attackOffset;
  Curve attackTempo;
  float globalTempo = 0.5f;
  float offsetDistance = 0.5f;
};

}  // namespace grubbin
