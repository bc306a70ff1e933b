#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include "engine/base/problems.h"

namespace grubbin {

SoundFile::SoundFile() : file_(nullptr, sf_close) {}

std::optional<SoundFile> SoundFile::Open(const std::filesystem::path& path) {
  SoundFile sound;
  SF_INFO info{};
  sound.file_.reset(sf_open(path.c_str(), SFM_READ, &info));
  // A file that was cut short has no known length.
  if (!sound.file_ || info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
    ReportProblem("'{}' is not a whole mono or stereo sound", path.string());
    return std::nullopt;
  }
  sound.channels_ = info.channels;
  sound.rate_ = info.samplerate;
  sound.frames_ = info.frames;
  return sound;
}

void SoundFile::Seek(float seconds) {
  const auto frame = static_cast<sf_count_t>(static_cast<double>(seconds) * rate_);
  sf_seek(file_.get(), std::clamp<sf_count_t>(frame, 0, frames_), SEEK_SET);
}

// Lossy decoding overshoots full scale, and the library's own conversion would wrap such peaks around.
std::vector<std::int16_t> SoundFile::Read(std::int64_t frames) {
  std::vector<float> decoded(frames * channels_);
  decoded.resize(sf_readf_float(file_.get(), decoded.data(), frames) * channels_);
  std::vector<std::int16_t> samples(decoded.size());
  std::ranges::transform(decoded, samples.begin(), [](float sample) {
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
  });
  return samples;
}

}  // namespace grubbin
