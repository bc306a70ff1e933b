#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace grubbin {

class Data;

/// A sound of the content, as a cheap value: "effects/click" is Audio/effects/click.ogg. Authored as that name.
class AudioClip {
 public:
  /// No clip: it tests false, has length 0 and plays nothing.
  AudioClip() = default;
  /// A name without a file is reported as a problem, and gives no clip.
  explicit AudioClip(std::string_view name);
  static AudioClip FromData(const Data& data);

  explicit operator bool() const { return asset_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  const std::string& Name() const;
  const std::filesystem::path& File() const;
  /// In seconds, also with no sound device. A damaged file is reported, and has length 0.
  float Length() const;

  struct Asset;

 private:
  std::shared_ptr<Asset> asset_;
};

}  // namespace grubbin
