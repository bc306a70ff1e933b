/*
 * Turns sound names into assets, one for each file in a run. The constructor looks up the file,
 * finds or makes its asset in a map keyed by path, and queues a new one for decoding. Copies of a
 * clip share the asset, and with it the length once that is read.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_file.h"
#include "engine/base/per_run.h"
#include "engine/base/problems.h"
#include "engine/resources/data.h"
#include "engine/resources/resources.h"

namespace grubbin {

struct AudioClip::Asset {
  std::string name;
  std::filesystem::path file;
  // Read on first use: opening a file costs as much as a frame of play.
  std::optional<float> length;
};

namespace {

PerRun<std::map<std::filesystem::path, std::shared_ptr<AudioClip::Asset>>> assets;

// Lets Name and File return a reference even when there is no clip.
const AudioClip::Asset kNoAsset;

std::optional<std::filesystem::path> FindSound(std::string_view name) {
  return Resources::FindFile(fmt::format("Audio/{}", name), ".ogg");
}

std::string MissingSound(std::string_view name) { return fmt::format("there is no sound 'Audio/{}.ogg'", name); }

float ReadLength(const std::filesystem::path& file) {
  const std::optional<SoundFile> sound = SoundFile::Open(file);
  return sound ? sound->Length() : 0;
}

}  // namespace

AudioClip::AudioClip(std::string_view name) {
  const auto file = FindSound(name);
  if (!file) {
    ReportProblemText(MissingSound(name));
    return;
  }
  const auto [entry, isNew] = assets->try_emplace(*file);
  if (isNew) entry->second = std::make_shared<Asset>(Asset{.name = std::string(name), .file = *file});
  asset_ = entry->second;
  // A clip constructed many times is queued once. The queue takes a copy, so asset_ must be set by
  // now.
  if (isNew) Audio::Prepare(*this);
}

AudioClip AudioClip::FromData(const Data& data) {
  if (data.IsNull()) return {};
  // Looked up here first, so that a missing file reaches data.Fail before the constructor's own
  // report.
  if (!FindSound(data.AsText())) data.Fail(MissingSound(data.AsText()));
  return AudioClip(data.AsText());
}

const std::string& AudioClip::Name() const { return asset_ ? asset_->name : kNoAsset.name; }

const std::filesystem::path& AudioClip::File() const { return asset_ ? asset_->file : kNoAsset.file; }

float AudioClip::Length() const {
  if (!asset_) return 0;
  // A failed read stores 0 as well, so it is not repeated.
  if (!asset_->length) asset_->length = ReadLength(asset_->file);
  return *asset_->length;
}

}  // namespace grubbin
