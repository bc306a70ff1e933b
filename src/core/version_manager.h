#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

namespace grubbin {

/// Reads the text "version" when the first one is created.
class VersionManager : public Component {
 public:
  void OnCreated() override;

  static inline PerRun<std::string> version;
  static inline PerRun<std::string> buildTime;
};

}  // namespace grubbin
