#pragma once

#include <array>
#include <cstdint>

namespace vorlane {

struct Session;
class Random;

// The tables of the falling column: a sine table S of two turns (1024 entries a turn), the
// slopes T of the 256 view lines of a picture row (scaled by 32767), and a 256 x 256 height
// map M whose first 128 x 128 entries ripple around 120, the rest 0.
struct ColumnTables {
  std::array<std::int32_t, 2048> S{};
  std::array<std::int32_t, 256> T{};
  std::array<std::array<std::uint8_t, 256>, 256> M{};  // M[a][b], a along x, b along y
};

ColumnTables makeColumnTables();

// Where the column is seen from.
struct ColumnViewpoint {
  int x = 0, y = 0;  // on the height map
  int height = 0;
  int heading = 0;  // 0..2047 in the units of S
};

// Viewpoint (50 + 0..28, 50 + 0..28), height 125 + 0..9, heading 0..2046.
ColumnViewpoint chooseViewpoint(Random& random);

// The change between two frames: all slopes move by a random 0..499 (up, or down while the
// top slope is 30000 or more), then one of four actions: all slopes up 500, all down 100, or
// the heading turned by -32 or +32.
void changeColumnView(ColumnTables& tables, ColumnViewpoint& view, Random& random);

// One frame: picture row r looks along heading + (r - 256) / 2; a ray advances 256 steps
// (the step growing by 1/32 each time) over M, and the view lines of the row whose slope T
// lies below the ground's slope from the eye are coloured from the ground's height and T,
// in columns 120 (lowest line) to 375; the lines above all ground are sky, coloured from T.
void drawColumnFrame(Session& s, const ColumnTables& tables, const ColumnViewpoint& view);

// The animation, frame after frame until the picture is clicked. Returns the frames drawn.
long long FallingColumn(Session& s);

}  // namespace vorlane
