#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/services/completion.h"

namespace grubbin {

/// What a saved game is opened for.
enum class CloudAccess { Read, Write };

/// Named saved games that are kept away from this machine. Every completion arrives, on a later frame; a `bool` tells
/// whether the step went well. Nothing works before signing in.
class CloudSaves {
 public:
  virtual ~CloudSaves() = default;

  /// No saved game comes near this. A larger one is refused before it is read, so that it holds up no frame.
  static constexpr std::size_t kLargestData = std::size_t{1} << 20;

  virtual void SignIn(Completion<bool> done) = 0;
  virtual bool IsSignedIn() const = 0;
  /// "" while signed out.
  virtual std::string UserName() const = 0;

  /// The first step of every transfer. A name holds only ASCII letters, digits, "_" and "."; one that was never
  /// written opens too, and reads as empty.
  virtual void Open(const std::string& name, CloudAccess access, Completion<bool> done) = 0;
  /// Gives none on a failure, and for data larger than `kLargestData`.
  virtual void Read(const std::string& name, Completion<std::optional<std::string>> done) = 0;
  /// Writes a draft, which no reader sees until `Publish`. A failure leaves the old data whole.
  virtual void Write(const std::string& name, const std::string& data, Completion<bool> done) = 0;
  /// Puts every draft since the last `Publish` or `Discard` in place of its name, in the order written, so that a
  /// reader finds all of them or none, even when the game ends midway.
  virtual void Publish(Completion<bool> done) = 0;
  /// Drops the drafts that were not published. Every transfer ends with it, or with `Publish`: until then the saved
  /// games may be kept from other games.
  virtual void Discard() = 0;
  /// At once, published or not.
  virtual void Delete(const std::string& name, Completion<bool> done) = 0;

  /// Lets the player look through the saved games, and delete them, outside the game.
  virtual void ShowList() = 0;

  virtual void Pump() {}
};

}  // namespace grubbin
