#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Colour.h"

namespace vorlane {

// The colour a computed pixel leaves in place: the pixel keeps the background fill.
inline constexpr Colour kKeepPixel = 0xFFFFFFFF;

// One computed pixel of a column: its count and its colour (or kKeepPixel).
struct ColumnCell {
  std::int32_t count = 0;
  Colour colour = kKeepPixel;
};

namespace detail {
inline thread_local const std::atomic<bool>* columnCancelFlag = nullptr;
}

// True on a worker whose column nobody will take any more (the run stopped or ended): the
// column kernels check it between orbits and give the column up. Never true for a column
// that is taken, so no pixel depends on it.
inline bool columnCancelled() {
  const std::atomic<bool>* flag = detail::columnCancelFlag;
  return flag != nullptr && flag->load(std::memory_order_relaxed);
}

// Computes the columns first..end-1 of an escape-time picture on worker threads, ahead of the
// caller, who takes them one by one in order. Each column gets a slot of `rows` cells; a
// bounded ring of slots keeps the workers at most a few dozen columns ahead. The caller's
// thread only waits, so it can let events be processed while a long column is computed.
// When no thread can be started (memory or process limits), take() computes each column on
// the caller's thread instead.
// The destructor cancels the columns in work and joins the workers, so a stop, or an
// exception that leaves the column loop (a program that ends while events are processed),
// never leaves a thread behind.
class ColumnScheduler {
 public:
  using Compute = std::function<void(int column, ColumnCell* cells)>;
  using StartThread = std::function<std::thread(std::function<void()>)>;

  // `startThread` starts one worker (a test may make it throw); empty: std::thread.
  ColumnScheduler(int first, int end, int rows, int threads, Compute compute,
                  const StartThread& startThread = {});
  ~ColumnScheduler();
  ColumnScheduler(const ColumnScheduler&) = delete;
  ColumnScheduler& operator=(const ColumnScheduler&) = delete;

  // Waits up to `wait` (without spinning) until `column` is computed and returns its cells,
  // valid until the next call; null when the time ran out. Columns must be taken in
  // increasing order. Rethrows a worker's failure.
  const ColumnCell* take(int column, std::chrono::milliseconds wait);
  // The same without a time limit.
  const ColumnCell* take(int column);

  // Threads computing in the background (0: the caller's thread computes).
  int workerCount() const { return static_cast<int>(workers_.size()); }

  // Worker threads to use for a Session::threads setting (0: one per core).
  static int threadsFor(int setting);

 private:
  void startWorkers(int count, const StartThread& startThread);
  void work();
  bool ready(int column) const { return failure_ || slotColumn_[ringIndex(column)] == column; }
  ColumnCell* slot(int column) { return &cells_[ringIndex(column) * rows_]; }
  std::size_t ringIndex(int column) const {
    return static_cast<std::size_t>(column - first_) % static_cast<std::size_t>(ring_);
  }
  void stopWorkers();

  const int first_;
  const int end_;
  const int rows_;
  Compute compute_;
  int ring_ = 1;
  std::vector<ColumnCell> cells_;
  std::vector<int> slotColumn_;  // column whose cells a slot holds once computed, else -1

  std::mutex mutex_;
  std::condition_variable columnDone_;
  std::condition_variable slotFreed_;
  int next_ = 0;   // next column to hand to a worker
  int taken_ = 0;  // columns below this have been taken and their slots may be reused
  bool stopping_ = false;
  std::atomic<bool> cancelled_{false};
  std::exception_ptr failure_;
  std::vector<std::thread> workers_;
};

}  // namespace vorlane
