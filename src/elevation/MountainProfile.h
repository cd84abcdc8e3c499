#pragma once

#include <vector>

#include "core/ProgramState.h"

namespace vorlane {

class Canvas;

// The profile view of a height field shared by the mountains and the wireframe: each row is
// drawn from the bottom of the picture upward, lifted by half its depth, lit where it climbs
// and in shade where it falls away, and a point shows only where it rises above everything
// drawn before in its column.
class MountainProfile {
 public:
  MountainProfile(Canvas& canvas, const Colours16& colours16, int columns, int imageHeight);

  void startRow(long double depth);
  // The point of column i (0..columns-1) with height h in the current row.
  void point(int i, long double h);

 private:
  Canvas& canvas_;
  const Colours16& colours16_;
  int imageHeight_;
  std::vector<long double> horizon_;
  long double depth_ = 0;
  long double shade_ = 0;
};

}  // namespace vorlane
