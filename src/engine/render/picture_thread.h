#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/worker.h"
#include "engine/render/picture.h"

namespace grubbin {

/// Rasterises copies of drawings into memory on a thread of its own, for the main thread to pack and upload. It draws
/// from its own parsed forms of the files, and rests them whenever it has nothing left to do.
class PictureThread {
 public:
  /// One copy. Its state, queued, running, made or dropped, is behind a lock of its own: whichever thread claims a
  /// queued copy makes it, and one dropped while it is made is let go when it is done.
  class Copy;

  /// The one of the process, made when first asked for and stopped when the last cache lets go of it: the files'
  /// parsed forms for this thread are drawn from by no other.
  static std::shared_ptr<PictureThread> Shared();

  PictureThread();
  /// Waits for the copy being made; the others are dropped.
  ~PictureThread();
  PictureThread(const PictureThread&) = delete;
  PictureThread& operator=(const PictureThread&) = delete;

  /// Queues a copy: one for play before those for a batch. None for a drawing that holds text: the text library takes
  /// its font locks in opposite orders on two threads, so text is drawn on the main thread only, and this is where
  /// that holds.
  std::shared_ptr<Copy> Make(std::shared_ptr<const Picture> picture, Rect area, Vec2i pixels, bool forPlay);
  /// On the main thread: what the copies found wrong or threw since the last call.
  void ReportProblems();

 private:
  void RestForms();

  /// Whose parsed forms it holds; only the thread touches this.
  std::vector<std::shared_ptr<const Picture>> drawnFrom_;
  // Last, so that it stops before what it reads goes.
  Worker worker_;
};

class PictureThread::Copy {
 public:
  Copy(std::shared_ptr<const Picture> picture, Rect area, Vec2i pixels, bool forPlay)
      : picture_(std::move(picture)), area_(area), pixels_(pixels), forPlay_(forPlay) {}

  /// Wanted by a frame of play, rather than by a coming batch.
  bool ForPlay() const { return forPlay_; }
  const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }

  /// On the picture thread, unless it was taken or dropped before it began.
  void Run(std::string& problem);
  /// The copy, waited for while it is being made. None if it had not begun, and then it never will.
  std::optional<Image> Take();
  /// Never begun, or let go once it is made.
  void Drop();
  bool IsMade() const;
  /// Of a copy made and not yet taken.
  std::size_t Bytes() const;

 private:
  enum class State { Queued, Running, Made, Dropped };

  void Finish(std::optional<Image> image);

  const std::shared_ptr<const Picture> picture_;
  const Rect area_;
  const Vec2i pixels_;
  const bool forPlay_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  State state_ = State::Queued;
  std::optional<Image> image_;
};

}  // namespace grubbin
