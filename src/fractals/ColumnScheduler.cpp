/*
 * Computes picture columns ahead of their consumer. Workers claim columns in order under the
 * mutex, compute each into a ring slot outside it, and record it as done. take() moves the
 * consumer's position forward, letting workers run up to ring_ columns beyond it, and waits for
 * its column. The first worker exception stops every worker and is stored for take() to rethrow.
 */
#include "fractals/ColumnScheduler.h"

#include <algorithm>
#include <system_error>

namespace vorlane {

int ColumnScheduler::threadsFor(int setting) {
  if (setting > 0) return setting;
  // hardware_concurrency may report 0, so at least one worker is used.
  return std::max(1U, std::thread::hardware_concurrency());
}

ColumnScheduler::ColumnScheduler(int first, int end, int rows, int threads, Compute compute,
                                 const StartThread& startThread)
    : first_(first),
      end_(std::max(first, end)),
      rows_(std::max(rows, 0)),
      compute_(std::move(compute)),
      next_(first),
      taken_(first) {
  const int columns = end_ - first_;
  const int workers = columns > 0 ? std::min(std::max(threads, 1), columns) : 0;
  // 640 columns with 4 workers give a ring of 32, and with 16 workers 128; 10 columns give 10.
  ring_ = std::max(1, std::min(columns, std::max(32, 8 * workers)));
  cells_.assign(static_cast<std::size_t>(ring_) * rows_, ColumnCell{});
  slotColumn_.assign(static_cast<std::size_t>(ring_), -1);
  startWorkers(workers, startThread);
}

// Starts as many workers as the system allows, up to `count`; with none, take() computes.
void ColumnScheduler::startWorkers(int count, const StartThread& startThread) {
  for (int i = 0; i < count; ++i) {
    try {
      if (startThread)
        workers_.push_back(startThread([this] { work(); }));
      else
        workers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      // The workers already started carry the work.
      break;
    }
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
  cancelled_.store(true, std::memory_order_relaxed);
  slotFreed_.notify_all();
  columnDone_.notify_all();
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
  workers_.clear();
}

void ColumnScheduler::work() {
  detail::columnCancelFlag = &cancelled_;
  for (;;) {
    int column = 0;
    {
      std::unique_lock lock(mutex_);
      // Keeps each worker no more than ring_ columns past the last column taken.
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

const ColumnCell* ColumnScheduler::take(int column, std::chrono::milliseconds wait) {
  if (workers_.empty()) {
    // With no workers, the caller computes the column in its own thread.
    compute_(column, slot(column));
    return slot(column);
  }
  std::unique_lock lock(mutex_);
  // taken_ only moves forward, and each advance frees workers waiting for room.
  if (column > taken_) {
    taken_ = column;
    slotFreed_.notify_all();
  }
  // A timeout returns nullptr; take(column) below retries until the column is ready.
  if (!columnDone_.wait_for(lock, wait, [&] { return ready(column); })) return nullptr;
  if (failure_) std::rethrow_exception(failure_);
  return slot(column);
}

const ColumnCell* ColumnScheduler::take(int column) {
  const ColumnCell* cells = nullptr;
  while (cells == nullptr) cells = take(column, std::chrono::hours(1));
  return cells;
}

}  // namespace vorlane
