#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/pool_element_behaviour.h"
#include "world/chamber_low.h"

namespace grubbin {

class Data;

/// An authored chamber, read from a file under "Chambers/". docs/chambers.md describes the format.
class Chamber {
 public:
  /// Authored cells lie around the origin, and this far from it on the grid.
  static constexpr int kGridOffset = 128;

  /// Throws a `DataError` at the first fault.
  Chamber(std::string_view id, const Data& file);
  /// The same one for the whole run. Null without such a file, and for a faulty one, which is reported.
  static std::shared_ptr<const Chamber> Load(std::string_view id);
  static std::vector<std::string> AllIds();

  const std::string& GetId() const { return myChamberLow_.chamberId; }
  const ChamberLow& GetMyChamberLow() const { return myChamberLow_; }
  PoolElementBehaviour::Region GetRegion() const { return region_; }

 private:
  ChamberLow myChamberLow_;
  PoolElementBehaviour::Region region_ = PoolElementBehaviour::Region::All;
};

}  // namespace grubbin
