#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct sf_private_tag;

namespace grubbin {

/// An open sound file, read as 16-bit samples. A frame is one sample of each channel.
class SoundFile {
 public:
  /// A file that is not a whole mono or stereo sound is reported, and gives none.
  static std::optional<SoundFile> Open(const std::filesystem::path& path);

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  std::int64_t Frames() const { return frames_; }
  float Length() const { return static_cast<float>(frames_) / static_cast<float>(rate_); }

  void Seek(float seconds);
  /// Gives fewer frames than asked for only at the end of the file.
  std::vector<std::int16_t> Read(std::int64_t frames);

 private:
  SoundFile();

  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
  int channels_ = 0;
  int rate_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace grubbin
