/*
 * Draws a recursive tree with polygons on the picture's canvas. TreeDrawer precomputes the width
 * and height factors for each side and draws the trunk. fork and grow then call each other
 * depth-first, left branch before right, each new branch starting at its parent's end. A PointRun
 * is stepped once per branch to process events, and a false step unwinds the whole recursion.
 */
#include "ifs/RecursiveTree.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "core/Canvas.h"
#include "core/Geometry.h"
#include "core/Rounding.h"
#include "core/Session.h"
#include "ifs/PointRun.h"

namespace vorlane {

namespace {

constexpr int kBranchesBetweenEvents = 4096;

// Pixel coordinates plus half a width are computed in long long and clamped here, so a huge offset
// cannot overflow an int corner.
int saturated(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

struct Segment {
  long double x0, y0, x1, y1;
};

// The branch's direction in degrees.
long double direction(const Segment& g) {
  if (g.x1 != g.x0) {
    // The factor turns radians into degrees; for x1 < x0 the atan result is moved to the other
    // half-plane, e.g. (0, 0) to (-1, 1) gives -45 + 180 = 135. A zero-length segment yields 270.
    long double d = std::atan((g.y1 - g.y0) / (g.x1 - g.x0)) * 57.295779L;
    if (g.x1 < g.x0) d += 180;
    return d;
  }
  return g.y1 > g.y0 ? 90 : 270;
}

class TreeDrawer {
 public:
  TreeDrawer(Session& s, const TreeParams& p)
      : s_(s),
        p_(p),
        events_(s, kBranchesBetweenEvents),
        centre_(p.centre.value_or(Point{s.state.ImageWidth / 2, s.state.ImageWidth / 2})),
        leftWidth_(std::pow(2.0L, -1 / p.leftAlpha)),
        leftHeight_(std::pow(2.0L, -2 / (3 * p.leftAlpha))),
        rightWidth_(std::pow(2.0L, -1 / p.rightAlpha)),
        rightHeight_(std::pow(2.0L, -2 / (3 * p.rightAlpha))) {}

  void draw() {
    const Segment trunk{static_cast<long double>(p_.x), static_cast<long double>(p_.y),
                        static_cast<long double>(p_.x), p_.y + p_.stemHeight};
    quadrilateral(trunk, p_.stemWidth, p_.colours[0]);
    fork(trunk, p_.stemWidth, p_.stemHeight, std::clamp(p_.level, 0, kDeepestTreeLevel));
  }

 private:
  Point pixel(long double x, long double y) const {
    return {rnd(centre_.x + x), rnd(centre_.y - y)};
  }

  void quadrilateral(const Segment& g, int width, Colour colour) {
    const long long h = width / 2;
    const Point a = pixel(g.x0, g.y0), b = pixel(g.x1, g.y1);
    const auto corner = [](long long x, long long y) { return Point{saturated(x), saturated(y)}; };
    Point corners[4];
    // The offset goes across the segment's main direction: a mostly horizontal branch is widened
    // up and down, any other sideways. A width of 1 gives h = 0 and a flat polygon.
    if (std::fabs(g.x0 - g.x1) > std::fabs(g.y0 - g.y1)) {
      corners[0] = corner(a.x, a.y + h);
      corners[1] = corner(a.x, a.y - h);
      corners[2] = corner(b.x, b.y - h);
      corners[3] = corner(b.x, b.y + h);
    } else {
      corners[0] = corner(a.x - h, a.y);
      corners[1] = corner(a.x + h, a.y);
      corners[2] = corner(b.x + h, b.y);
      corners[3] = corner(b.x - h, b.y);
    }
    Canvas& canvas = s_.ImageSurface.canvas();
    canvas.pen.colour = colour;
    canvas.brush.colour = colour;
    canvas.polygon(corners);
  }

  // Both branches of a drawn segment; false once a click asked to stop.
  bool fork(const Segment& g, int width, long double height, int level) {
    // Left turns counter-clockwise by its angle and right clockwise, since world y points up.
    if (!grow(g, direction(g) + p_.leftAngle, rnd(width * leftWidth_), height * leftHeight_, level))
      return false;
    return grow(g, direction(g) - p_.rightAngle, rnd(width * rightWidth_), height * rightHeight_,
                level);
  }

  bool grow(const Segment& parent, long double degrees, int width, long double height, int level) {
    const long double radians = degrees * (std::numbers::pi_v<long double> / 180);
    const Segment g{parent.x1, parent.y1, parent.x1 + height * std::cos(radians),
                    parent.y1 + height * std::sin(radians)};
    const int m = level - 1;
    quadrilateral(g, width, colourAt(m));
    if (!events_.step()) return false;
    // Each fork lowers the level by one and stops at m <= 0, so level L draws L generations of
    // branch pairs, and level 0 draws the same single pair as level 1.
    return m <= 0 || fork(g, width, height, m);
  }

  Colour colourAt(int m) const {
    // With the default level 14, the first branches have m = 13 and use colours[0] like the trunk;
    // the last three generations (m = 2, 1, 0) use colours[3].
    if (m < 3) return p_.colours[3];
    if (m < 8) return p_.colours[2];
    if (m < 12) return p_.colours[1];
    return p_.colours[0];
  }

  Session& s_;
  const TreeParams& p_;
  PointRun events_;
  Point centre_;
  long double leftWidth_, leftHeight_, rightWidth_, rightHeight_;
};

}  // namespace

void DrawTree(Session& s, const TreeParams& tree) {
  TreeDrawer(s, tree).draw();
}

void DrawFixedTree(Session& s) {
  Canvas& canvas = s.ImageSurface.canvas();
  canvas.brush.colour = s.state.BackgroundColor;
  canvas.brush.style = BrushStyle::Solid;
  canvas.fillRect({0, 0, s.state.ImageWidth, s.state.ImageHeight});
  // The cleared picture is shown and events are processed before the tree starts, so the window is
  // up to date during the long draw.
  s.host.bringMainWindowForward();
  s.host.pictureChanged();
  s.host.processEvents();
  TreeParams tree;
  tree.stemHeight = 80;
  tree.colours = {0x008080, 0xC0C0C0, 0x008000, 0x00FF00};
  DrawTree(s, tree);
}

}  // namespace vorlane
