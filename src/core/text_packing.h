#pragma once

#include <string>
#include <string_view>

namespace grubbin::Globals {

/// The text as ASCII, with "?" for any other character, gzipped and in Base64.
std::string Zip(std::string_view text);
/// Throws when `packed` is not the Base64 of a whole gzip stream, or unpacks to more than any record could be.
std::string Unzip(std::string_view packed);

}  // namespace grubbin::Globals
