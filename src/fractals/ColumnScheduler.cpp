#include "fractals/ColumnScheduler.h"

#include <algorithm>

namespace vorlane {

int ColumnScheduler::threadsFor(int setting) {
  if (setting > 0) return setting;
  return std::max(1U, std::thread::hardware_concurrency());
}

ColumnScheduler::ColumnScheduler(int first, int end, int rows, int threads, Compute compute)
    : first_(first),
      end_(std::max(first, end)),
      rows_(std::max(rows, 0)),
      compute_(std::move(compute)),
      next_(first),
      taken_(first) {
  const int columns = end_ - first_;
  const int workers = threads >= 2 ? std::min(threads, std::max(columns, 1)) : 0;
  ring_ = std::max(1, std::min(columns, std::max(32, 8 * workers)));
  cells_.assign(static_cast<std::size_t>(ring_) * rows_, ColumnCell{});
  slotColumn_.assign(static_cast<std::size_t>(ring_), -1);
  try {
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
  } catch (...) {
    stopWorkers();
    throw;
  }
}

ColumnScheduler::~ColumnScheduler() {
  stopWorkers();
}

void ColumnScheduler::stopWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  slotFreed_.notify_all();
  columnDone_.notify_all();
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
  workers_.clear();
}

void ColumnScheduler::work() {
  for (;;) {
    int column = 0;
    {
      std::unique_lock lock(mutex_);
      slotFreed_.wait(lock, [&] { return stopping_ || next_ >= end_ || next_ < taken_ + ring_; });
      if (stopping_ || next_ >= end_) return;
      column = next_++;
    }
    try {
      compute_(column, slot(column));
    } catch (...) {
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
      stopping_ = true;
      columnDone_.notify_all();
      slotFreed_.notify_all();
      return;
    }
    {
      std::lock_guard lock(mutex_);
      slotColumn_[ringIndex(column)] = column;
    }
    columnDone_.notify_all();
  }
}

const ColumnCell* ColumnScheduler::take(int column) {
  if (workers_.empty()) {
    compute_(column, slot(column));
    return slot(column);
  }
  std::unique_lock lock(mutex_);
  if (column > taken_) {
    taken_ = column;
    slotFreed_.notify_all();
  }
  columnDone_.wait(lock, [&] { return failure_ || slotColumn_[ringIndex(column)] == column; });
  if (failure_) std::rethrow_exception(failure_);
  return slot(column);
}

}  // namespace vorlane
