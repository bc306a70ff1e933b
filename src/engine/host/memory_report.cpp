/*
 * Gathers the process's memory figures into a MemoryReport and formats them as text. Take reads
 * the status and the mappings from /proc, then malloc's statistics, then the totals that the
 * picture cache, the textures and the audio keep, and converts sizes to MiB on the way. The
 * figures are different views of the same process and can overlap, so they do not add up to the
 * resident size.
 */
#include "engine/host/memory_report.h"

#include <malloc.h>

#include <fstream>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/render/picture_cache.h"
#include "engine/render/texture.h"

namespace grubbin {
namespace {

constexpr double kKibPerMib = 1024;
constexpr double kBytesPerMib = 1024.0 * 1024.0;

double Mib(std::size_t bytes) { return static_cast<double>(bytes) / kBytesPerMib; }

// Looks for each part anywhere in the path, so the library's folder and any version suffix do not
// matter.
bool IsGraphicsLibrary(std::string_view path) {
  for (const std::string_view part : {"/dri/", "libLLVM", "libgallium", "libGL", "libEGL", "libglapi"}) {
    if (path.find(part) != std::string_view::npos) return true;
  }
  return false;
}

// Each mapping starts with a line "start-end perms offset device inode [path]", followed by lines "Key: N kB".
void ReadMappings(MemoryReport& report) {
  std::ifstream smaps("/proc/self/smaps");
  std::string path;
  for (std::string line; std::getline(smaps, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "Rss:") {
      double kib = 0;
      words >> kib;
      // The path is still that of the header read last, so the size goes to that mapping: 2048 kB
      // adds 2 MiB. A mapping with no path, or with one in brackets such as [heap], counts as
      // anonymous.
      const double mib = kib / kKibPerMib;
      (path.empty() || path.starts_with('[') ? report.anonymous
       : IsGraphicsLibrary(path)             ? report.graphicsLibraries
                                             : report.otherFiles) += mib;
    } else if (first.find('-') != std::string::npos && !first.ends_with(':')) {
      std::string skipped;
      for (int field = 0; field < 4; ++field) words >> skipped;
      // Without a path the getline below fails and leaves the string untouched, so the path of the
      // mapping before would stay if it were not cleared.
      path.clear();
      std::getline(words >> std::ws, path);
    }
  }
}

void ReadStatus(MemoryReport& report) {
  std::ifstream status("/proc/self/status");
  for (std::string key; status >> key;) {
    if (key == "VmHWM:" || key == "VmRSS:") {
      double kib = 0;
      status >> kib;
      (key == "VmHWM:" ? report.peak : report.resident) = kib / kKibPerMib;
    } else if (key == "Threads:") {
      status >> report.threads;
    }
    // Drops the rest of the line, the unit or a whole unknown entry, so that the next read starts
    // at a key.
    status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
}

}  // namespace

MemoryReport MemoryReport::Take() {
  MemoryReport report;
  ReadStatus(report);
  ReadMappings(report);
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that malloc maps one by one are not part of its arenas' count, hence the sum.
  report.mallocInUse = Mib(heap.uordblks + heap.hblkhd);
  report.mallocFree = Mib(heap.fordblks);

  const PictureCache::Usage pictures = PictureCache::TotalUsage();
  report.atlasPages = pictures.pages;
  report.atlas = Mib(pictures.pageBytes);
  report.atlasFilled = Mib(pictures.filledBytes);
  report.drawings = pictures.drawings;
  report.drawingTextures = Mib(pictures.drawingBytes);
  report.uploads = pictures.uploads;
  report.uploadTextures = Mib(pictures.uploadBytes);
  report.prepared = pictures.prepared;
  report.preparedPictures = Mib(pictures.preparedBytes);
  report.texturePixels = Mib(Texture::LiveBytes());
  report.decodedSounds = Mib(Audio::DecodedBytes());
  return report;
}

std::string MemoryReport::Describe() const {
  return fmt::format(
      "memory: peak {:.1f} MiB, resident {:.1f} MiB, {} threads\n"
      "  files {:.1f} MiB, of which the graphics libraries {:.1f}; anonymous {:.1f} MiB\n"
      "  malloc: {:.1f} MiB in use, {:.1f} MiB free in its arenas\n"
      "  atlas: {} pages, {:.1f} MiB, {:.1f} MiB of it filled\n"
      "  large drawings: {}, {:.1f} MiB\n"
      "  run-time textures: {}, {:.1f} MiB on the card and {:.1f} MiB of pixels kept\n"
      "  made ahead: {}, {:.1f} MiB\n"
      "  decoded sounds: {:.1f} MiB\n",
      peak, resident, threads, graphicsLibraries + otherFiles, graphicsLibraries, anonymous, mallocInUse, mallocFree,
      atlasPages, atlas, atlasFilled, drawings, drawingTextures, uploads, uploadTextures, texturePixels, prepared,
      preparedPictures, decodedSounds);
}

}  // namespace grubbin
