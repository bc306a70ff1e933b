#pragma once

#include <string>

namespace grubbin {

/// Where the resident memory of the process goes, in MiB, read from the system and from the engine's own caches.
/// With a software renderer the pictures on the "graphics card" are in this process too.
struct MemoryReport {
  static MemoryReport Take();

  double peak = 0;
  double resident = 0;
  int threads = 0;
  /// The code and data of the OpenGL driver and the compiler it runs shaders through.
  double graphicsLibraries = 0;
  double otherFiles = 0;
  double anonymous = 0;
  /// What malloc hands out, and what it holds freed.
  double mallocInUse = 0;
  double mallocFree = 0;

  int atlasPages = 0;
  double atlas = 0;
  double atlasFilled = 0;
  int drawings = 0;
  double drawingTextures = 0;
  int uploads = 0;
  double uploadTextures = 0;
  /// Pictures made off the main thread for what comes next, in memory until they are taken.
  int prepared = 0;
  double preparedPictures = 0;
  /// The pixels that run-time textures such as labels keep in memory.
  double texturePixels = 0;
  double decodedSounds = 0;

  /// A few lines for the log.
  std::string Describe() const;
};

}  // namespace grubbin
