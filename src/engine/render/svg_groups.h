#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grubbin {

/// The ids of the elements directly under the root of Art/`picture`.svg that draw something, back to front.
/// A file that is missing or no XML is reported as a problem and has none.
std::vector<std::string> TopLevelIds(std::string_view picture);

}  // namespace grubbin
