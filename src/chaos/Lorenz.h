#pragma once

namespace vorlane {

struct Session;

// Counts the crossings of the vertical centre line by a drawn path. The count starts at 1;
// the pen takes entry (count div 255) of the 256-colour set whenever the count passes its
// highest value so far.
class CentreCrossings {
 public:
  explicit CentreCrossings(int centreX) : centreX_(centreX) {}
  // The path went from previousX to newX; true when the pen colour is to be set again.
  bool advance(int previousX, int newX);
  int colourEntry() const { return count_ / 255; }

 private:
  int centreX_;
  int count_ = 1;
  int highest_ = 0;
};

// The Lorenz attractor in three views (Z-Y, X-Y and a slanted Z-X-Y), with a click wait
// after the first two.
void LorenzAttractor(Session& s);

}  // namespace vorlane
