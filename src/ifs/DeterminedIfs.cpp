/*
 * Builds deterministic IFS pictures by mapping marked cells round after round. drawSystem seeds a
 * square outline in one CellGrid. mapRound writes every map's image of each marked cell into a
 * second grid, and the two grids swap after each round. The PointRun gets a chance to stop between
 * rounds. Only after the last round are the surviving cells plotted, shifted by (100, 36).
 */
#include "ifs/DeterminedIfs.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Colour.h"
#include "core/Rounding.h"
#include "core/Session.h"
#include "ifs/PointRun.h"

namespace vorlane {

namespace {

// Columns -100..539, rows 0..479.
constexpr int kFirstColumn = -100, kColumns = 640, kRows = 480;
// Only cells of columns c0..300 and rows 0..300 are mapped and drawn.
constexpr int kLastMapped = 300;

struct AffineMap {
  long double a, b, c, d, e, f;
};

struct DeterminedSystem {
  int firstMappedColumn;
  int rounds;
  std::vector<AffineMap> maps;
};

class CellGrid {
 public:
  // Holds one byte per cell, with the column shifted by kFirstColumn so that column -100 is at
  // index 0. marked and mark do no bounds check, so callers test contains first or stay inside the
  // range.
  CellGrid() : cells_(static_cast<std::size_t>(kColumns) * kRows, 0) {}
  bool marked(int c, int r) const { return cells_[index(c, r)] != 0; }
  void mark(int c, int r) { cells_[index(c, r)] = 1; }
  void clear() { std::fill(cells_.begin(), cells_.end(), 0); }
  static bool contains(int c, int r) {
    return c >= kFirstColumn && c < kFirstColumn + kColumns && r >= 0 && r < kRows;
  }

 private:
  static std::size_t index(int c, int r) {
    return static_cast<std::size_t>(r) * kColumns + static_cast<std::size_t>(c - kFirstColumn);
  }
  std::vector<std::uint8_t> cells_;
};

void seedSquareOutline(CellGrid& grid) {
  // Marks p = 2..297 on all four sides of a 300-cell square, leaving the corner cells unmarked.
  for (int p = 2; p <= 297; ++p) {
    grid.mark(p, 0);
    grid.mark(p, 299);
    grid.mark(299, p);
    grid.mark(0, p);
  }
}

void mapRound(const DeterminedSystem& system, const CellGrid& current, CellGrid& next) {
  // next is emptied first, so only the images of this round survive and nothing carries over from
  // earlier grids.
  next.clear();
  for (int c = system.firstMappedColumn; c <= kLastMapped; ++c) {
    for (int r = 0; r <= kLastMapped; ++r) {
      if (!current.marked(c, r)) continue;
      for (const AffineMap& m : system.maps) {
        const int c2 = rnd(c * m.a + r * m.b + m.e);
        const int r2 = rnd(c * m.c + r * m.d + m.f);
        // Images outside the 640 x 480 grid are dropped. For example, the triangle's first map
        // sends (100, 200) to (125, 100).
        if (CellGrid::contains(c2, r2)) next.mark(c2, r2);
      }
    }
  }
}

void drawSystem(Session& s, const DeterminedSystem& system) {
  CellGrid current, next;
  seedSquareOutline(current);
  PointRun run(s, 1);  // events between rounds
  for (int round = 0; round < system.rounds; ++round) {
    mapRound(system, current, next);
    // After the swap, current holds the newest round.
    std::swap(current, next);
    // A stop between rounds returns before anything is drawn.
    if (!run.step()) return;
  }
  const Colour inverse = complementColour(s.state.BackgroundColor);
  const PixelTarget picture = run.picture();
  for (int c = system.firstMappedColumn; c <= kLastMapped; ++c)
    for (int r = 0; r <= kLastMapped; ++r)
      if (current.marked(c, r)) picture.plot(c + 100, r + 36, inverse);
}

}  // namespace

void DeterminedTriangle(Session& s) {
  static const DeterminedSystem triangle{
      0, 8, {{0.5L, 0, 0, 0.5L, 75, 0}, {0.5L, 0, 0, 0.5L, 0, 150}, {0.5L, 0, 0, 0.5L, 150, 150}}};
  drawSystem(s, triangle);
}

void DeterminedFern(Session& s) {
  // Some of the fern's maps have negative coefficients and can give negative columns, so its
  // mapped range starts at column -100.
  static const DeterminedSystem fern{-100,
                                     32,
                                     {{0, 0, 0, 0.16L, 0, 0},
                                      {0.85L, 0.04L, -0.04L, 0.85L, 0, 40},
                                      {0.2L, -0.26L, 0.23L, 0.22L, 0, 40},
                                      {-0.15L, 0.28L, 0.26L, 0.24L, 0, 10}}};
  drawSystem(s, fern);
}

}  // namespace vorlane
