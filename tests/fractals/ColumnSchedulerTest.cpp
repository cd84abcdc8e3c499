#include "fractals/ColumnScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>

namespace vorlane {
namespace {

constexpr int kRows = 5;

void markColumn(int column, ColumnCell* cells) {
  for (int r = 0; r < kRows; ++r) cells[r] = {column * 100 + r, static_cast<Colour>(column)};
}

// Takes every column in order and checks its cells.
void expectAllColumns(ColumnScheduler& columns, int first, int end) {
  for (int c = first; c < end; ++c) {
    const ColumnCell* cells = columns.take(c, std::chrono::seconds(60));
    ASSERT_NE(cells, nullptr) << c;
    for (int r = 0; r < kRows; ++r) ASSERT_EQ(cells[r].count, c * 100 + r) << c;
  }
}

// Threads that cannot be created (memory or process limits): the scheduler runs on as many as
// it got, or computes in the caller's thread when it got none.
TEST(ColumnScheduler, RunsOnTheThreadsItCouldStart) {
  for (int allowed : {0, 1, 2}) {
    SCOPED_TRACE(allowed);
    int started = 0;
    const ColumnScheduler::StartThread limited = [&](std::function<void()> work) {
      if (started == allowed)
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      ++started;
      return std::thread(std::move(work));
    };
    ColumnScheduler columns(3, 80, kRows, 4, markColumn, limited);
    EXPECT_EQ(columns.workerCount(), allowed);
    expectAllColumns(columns, 3, 80);
  }
}

// A column nobody takes any more is given up: the destructor cancels it and returns.
TEST(ColumnScheduler, AColumnInWorkIsCancelledWhenTheCallerStopsWaiting) {
  std::atomic<bool> cancelled{false};
  {
    ColumnScheduler columns(0, 10, kRows, 2, [&](int column, ColumnCell* cells) {
      const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (column == 0 && !columnCancelled() && std::chrono::steady_clock::now() < giveUpAt)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (column == 0) cancelled = columnCancelled();
      markColumn(column, cells);
    });
    EXPECT_EQ(columns.take(0, std::chrono::milliseconds(20)), nullptr);
  }
  EXPECT_TRUE(cancelled);
}

TEST(ColumnScheduler, ATakenColumnIsNeverCancelled) {
  ColumnScheduler columns(0, 40, kRows, 2, [](int column, ColumnCell* cells) {
    ASSERT_FALSE(columnCancelled());
    markColumn(column, cells);
  });
  expectAllColumns(columns, 0, 40);
}

}  // namespace
}  // namespace vorlane
