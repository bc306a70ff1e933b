#include "engine/render/picture_thread.h"

namespace grubbin {

std::shared_ptr<PictureThread> PictureThread::Shared() {
  static std::weak_ptr<PictureThread> shared;
  std::shared_ptr<PictureThread> thread = shared.lock();
  if (!thread) shared = thread = std::make_shared<PictureThread>();
  return thread;
}

PictureThread::PictureThread() : worker_([this](std::string&) { RestForms(); }) {}

PictureThread::~PictureThread() {
  worker_.Stop();
  worker_.ReportProblems();
}

std::shared_ptr<PictureThread::Copy> PictureThread::Make(std::shared_ptr<const Picture> picture, Rect area,
                                                         Vec2i pixels, bool forPlay) {
  if (picture->Hints().text) return nullptr;
  auto copy = std::make_shared<Copy>(std::move(picture), area, pixels, forPlay);
  worker_.Add(forPlay ? Worker::Order::First : Worker::Order::Last, [this, copy](std::string& problem) {
    // Noted first, so that a copy that throws has its form rested too.
    drawnFrom_.push_back(copy->GetPicture());
    copy->Run(problem);
  });
  return copy;
}

void PictureThread::ReportProblems() { worker_.ReportProblems(); }

void PictureThread::RestForms() {
  // Parsed forms are large, and a batch made ahead, or a copy for play, seldom has another from the same file soon.
  for (const std::shared_ptr<const Picture>& picture : drawnFrom_) picture->RestFile(SvgFile::Thread::Worker);
  drawnFrom_.clear();
}

void PictureThread::Copy::Run(std::string& problem) {
  {
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Queued) return;
    state_ = State::Running;
  }
  std::optional<Image> image;
  try {
    image = picture_->RasteriseOnWorker(area_, pixels_.x, pixels_.y, problem);
  } catch (...) {
    // Such as running out of memory: the worker reports it, and a batch that wants the copy makes it itself.
    Finish(std::nullopt);
    throw;
  }
  Finish(std::move(image));
}

std::optional<Image> PictureThread::Copy::Take() {
  std::unique_lock lock(mutex_);
  if (state_ == State::Queued) state_ = State::Dropped;
  done_.wait(lock, [this] { return state_ != State::Running; });
  if (state_ != State::Made) return std::nullopt;
  state_ = State::Dropped;
  return std::exchange(image_, std::nullopt);
}

void PictureThread::Copy::Drop() {
  std::optional<Image> dropped;
  const std::scoped_lock lock(mutex_);
  state_ = State::Dropped;
  dropped = std::exchange(image_, std::nullopt);
}

bool PictureThread::Copy::IsMade() const {
  const std::scoped_lock lock(mutex_);
  return state_ == State::Made;
}

std::size_t PictureThread::Copy::Bytes() const {
  const std::scoped_lock lock(mutex_);
  return image_ ? image_->Pixels().size_bytes() : 0;
}

void PictureThread::Copy::Finish(std::optional<Image> image) {
  {
    const std::scoped_lock lock(mutex_);
    // One dropped while it was made is let go.
    if (state_ == State::Running) {
      state_ = image ? State::Made : State::Dropped;
      image_ = std::move(image);
    }
  }
  done_.notify_all();
}

}  // namespace grubbin
