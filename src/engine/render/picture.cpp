/*
 * Finds drawings by name in SVG files, caches them as shared pictures, and keeps the queues of
 * what should be rasterised soon. Find loads a file at its first use and hands out the same object
 * from then on. RequestPreload queues a picture once, with the range of scales asked for, and
 * TakePreloadRequests empties the queues and resets the marks on the pictures. A runtime error
 * while rasterising becomes a transparent image plus a problem text.
 */
#include "engine/render/picture.h"

#include "engine/base/problems.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"

namespace grubbin {
namespace {

constexpr std::string_view kArtFolder = "Art/";
constexpr std::string_view kPalette = "palette";

// Pictures point at svg, so an entry must not move or vanish. An unordered_map keeps its elements
// in place when it grows, and nothing here erases one.
struct LoadedFile {
  LoadedFile(const std::filesystem::path& location, const SvgFile* palette) : svg(location, palette) {}

  SvgFile svg;
  std::map<std::string, std::shared_ptr<const Picture>> pictures;
};

// Both outlive the run, so that the tests of one process parse and measure each drawing once.
std::unordered_map<std::string, LoadedFile> filesByLocation;
std::vector<std::shared_ptr<const Picture>> preloadRequests;
std::vector<std::shared_ptr<const Picture>> interfacePreloadRequests;
bool preloadingForInterface = false;
// No value means that there is nothing new to prepare, unlike an empty list, which is passed on.
std::optional<std::vector<Picture::PreloadRequest>> aheadRequests;
bool sceneAgain = false;
// The scene that asked for them: another would never take them.
int aheadForLoad = 0;

// Null when there is no such file.
LoadedFile* Load(std::string_view path) {
  const auto location = Resources::FindFile(fmt::format("{}{}", kArtFolder, path), ".svg");
  if (!location) return nullptr;
  if (const auto loaded = filesByLocation.find(location->string()); loaded != filesByLocation.end()) {
    return &loaded->second;
  }
  // The palette itself is loaded without one, which ends the recursion. If it is missing, the
  // drawing gets null.
  const LoadedFile* palette = path == kPalette ? nullptr : Load(kPalette);
  return &filesByLocation.try_emplace(location->string(), *location, palette ? &palette->svg : nullptr).first->second;
}

std::string Complaint(std::string_view name, std::string_view reason) {
  return fmt::format("picture '{}': {}", name, reason);
}

}  // namespace

std::shared_ptr<const Picture> Picture::Find(std::string_view name) try {
  const std::string_view path = name.substr(0, name.find('#'));
  // 'well#roof' gives the path 'well' and the id 'roof'. Without a '#' the path is the whole name,
  // and min keeps the id's start at the name's end, since substr throws beyond it.
  const std::string id(name.substr(std::min(path.size() + 1, name.size())));
  LoadedFile* file = Load(path);
  if (!file) throw std::runtime_error(fmt::format("there is no file {}{}.svg", kArtFolder, path));
  std::shared_ptr<const Picture>& picture = file->pictures[id];
  // If construction throws, the entry stays null and the next Find tries again.
  if (!picture) picture = std::make_shared<Picture>(std::string(name), file->svg, id);
  return picture;
} catch (const std::runtime_error& error) {
  throw std::runtime_error(Complaint(name, error.what()));
}

void Picture::RestFiles() {
  for (const auto& [location, file] : filesByLocation) file.svg.Rest();
}

std::vector<Picture::PreloadRequest> Picture::TakePreloadRequests() {
  std::vector<PreloadRequest> requests;
  for (std::shared_ptr<const Picture>& picture : std::exchange(preloadRequests, {})) {
    // Clearing the mark lets the picture be queued again, and must happen before the pointer is
    // moved away.
    const auto [smallest, largest] = *std::exchange(picture->scalesAsked_, std::nullopt);
    requests.push_back({std::move(picture), smallest, largest});
  }
  for (std::shared_ptr<const Picture>& picture : std::exchange(interfacePreloadRequests, {})) {
    picture->askedForInterface_ = false;
    requests.push_back({.picture = std::move(picture), .interface = true});
  }
  return requests;
}

ScopedValue<bool> Picture::PreloadForInterface(bool onInterface) { return {preloadingForInterface, onInterface}; }

std::vector<Picture::PreloadRequest> Picture::RequestsOf(const std::function<void()>& preload) {
  // A drawing asked for before is not asked again, so the earlier requests step aside for the while.
  const std::vector<PreloadRequest> before = TakePreloadRequests();
  // The marks are reset by now, so a picture that was already waiting can appear both in the
  // result and in the restored queue.
  preload();
  std::vector<PreloadRequest> asked = TakePreloadRequests();
  for (const PreloadRequest& request : before) Restore(request);
  return asked;
}

void Picture::Restore(const PreloadRequest& request) {
  const auto onInterface = PreloadForInterface(request.interface);
  // Asking for both ends rebuilds the range, so 0.5 and 2 give 0.5 to 2 again, merged with what
  // was asked since.
  request.picture->RequestPreload(request.smallest);
  request.picture->RequestPreload(request.largest);
}

void Picture::PrepareAhead(std::vector<PreloadRequest> requests) {
  aheadRequests = std::move(requests);
  aheadForLoad = Stage::LoadCount();
}

std::optional<std::vector<Picture::PreloadRequest>> Picture::TakeAheadRequests() {
  // Emptied even when the scene has changed, so stale requests are dropped rather than kept.
  auto taken = std::exchange(aheadRequests, std::nullopt);
  return aheadForLoad == Stage::LoadCount() ? taken : std::nullopt;
}

void Picture::PreloadSceneAgain() { sceneAgain = true; }

bool Picture::TakeSceneAgain() { return std::exchange(sceneAgain, false); }

Picture::Picture(std::string name, const SvgFile& file, std::string id)
    : name_(std::move(name)), file_(&file), id_(std::move(id)), hints_(file.HintsOf(id_)), bounds_(hints_.frame) {}

Picture::Picture(Texture texture, Rect bounds) : texture_(std::move(texture)), bounds_(bounds) {}

Rect Picture::Bounds() const {
  // Measured once and kept, even after a failure, so its problem is not reported at each call.
  // Pictures made from a texture already have bounds, which is why Measure can use file_ without a
  // check.
  if (!bounds_) bounds_ = Measure();
  return *bounds_;
}

Rect Picture::Measure() const {
  try {
    if (const std::optional<Rect> ink = file_->InkOf(id_)) return *ink;
    ReportProblemText(Complaint(name_, "it paints nothing (is it hidden, or inside <defs>?)"));
  } catch (const std::runtime_error& error) {
    ReportProblemText(Complaint(name_, error.what()));
  }
  return {};
}

Image Picture::Rasterise(Rect area, int width, int height) const {
  std::string problem;
  Image image = RasteriseOn(SvgFile::Thread::Main, area, width, height, problem);
  if (!problem.empty()) ReportProblemText(problem);
  return image;
}

Image Picture::RasteriseOnWorker(Rect area, int width, int height, std::string& problem) const {
  return RasteriseOn(SvgFile::Thread::Worker, area, width, height, problem);
}

Image Picture::RasteriseOn(SvgFile::Thread thread, Rect area, int width, int height, std::string& problem) const {
  try {
    if (file_ && area.Size().x > 0 && area.Size().y > 0) return file_->Rasterise(id_, area, width, height, thread);
  } catch (const std::runtime_error& error) {
    problem = Complaint(name_, error.what());
  }
  // Reached after an error, for an empty area or for a picture made from a texture; the
  // transparent image still has the size asked for.
  return {width, height};
}

void Picture::RestFile(SvgFile::Thread thread) const {
  if (file_) file_->Rest(thread);
}

void Picture::RequestPreload(float scale) const {
  if (!file_) return;
  if (preloadingForInterface) {
    if (!std::exchange(askedForInterface_, true)) interfacePreloadRequests.push_back(shared_from_this());
    return;
  }
  if (!scalesAsked_) {
    scalesAsked_.emplace(scale, scale);
    preloadRequests.push_back(shared_from_this());
  }
  // Requests at 1, 0.5 and 2 leave one queue entry with the range 0.5 to 2.
  scalesAsked_->first = std::min(scalesAsked_->first, scale);
  scalesAsked_->second = std::max(scalesAsked_->second, scale);
}

}  // namespace grubbin
