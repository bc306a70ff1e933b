#pragma once

#include <unistd.h>

namespace grubbin {

/// Closes a file, folder or socket of the operating system's when it goes.
class FileDescriptor {
 public:
  /// Takes the result of `open` as it is; -1 makes an empty one.
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    if (*this) close(descriptor_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  explicit operator bool() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace grubbin
