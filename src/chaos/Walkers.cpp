/*
 * Runs the four click-to-stop random walkers of the Random page. Each walker keeps its position in
 * a lambda that walk calls once per round. The lambda draws dx, then dy, from the session's
 * generator and applies its edge rule: clampedToPicture, wrappedAround, or insidePicture with a
 * return to the start. It then marks the picture and returns the position, which walk reports on
 * HiddenFX until the click loop says stop.
 */
#include "chaos/Walkers.h"

#include <string>

#include "chaos/ChaosDrawing.h"
#include "chaos/Vortex.h"
#include "core/Canvas.h"
#include "core/NumberText.h"
#include "core/Random.h"
#include "core/RenderFrame.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// A step of -1, 0 or +1, and one of -5 .. +5.
int unitStep(Random& random) {
  return static_cast<int>(random.R(3)) - 1;
}
int lineStep(Random& random) {
  return 5 - static_cast<int>(random.R(11));
}

// dx is drawn before dy.
template <class Draw>
Point stepped(Point p, Random& random, Draw draw) {
  // Separate statements fix the order of the draws: dx takes the first, dy the second.
  const int dx = draw(random);
  const int dy = draw(random);
  return {p.x + dx, p.y + dy};
}

Size pictureSize(const Session& s) {
  return {s.state.ImageWidth, s.state.ImageHeight};
}

Point centreOf(Size picture) {
  return {div(picture.width, 2), div(picture.height, 2)};
}

// The centre the Cellar, Wrapped and HiFi walkers start from.
Point lastPixelCentreOf(Size picture) {
  return {div(picture.width - 1, 2), div(picture.height - 1, 2)};
}

// The colour index of the Zapped walker and the HiFi lines: never entry 255.
Colour climbingColour(const Session& s, long double index) {
  // The modulo keeps the entry at 254 or below; an index of 255 wraps to entry 0.
  return colourEntry256(s, rnd(index) % 255);
}

// Takes steps until a release over the picture; `step` moves the walker, applies the edge
// rule, marks the picture and returns the position.
template <class Step>
void walk(Session& s, Step step) {
  ClickStopLoop loop(s);
  // The do-while takes the first step before the loop is asked whether to go on.
  do {
    const Point at = step();
    s.host.setHiddenFX("FX: " + intToText(at.x) + ", FY: " + intToText(at.y));
  } while (loop.keepGoing());
}

}  // namespace

Point clampedToPicture(Point p, Size picture) {
  if (p.x < 0) p.x = 0;
  if (p.x > picture.width - 1) p.x = picture.width - 1;
  if (p.y < 0) p.y = 0;
  if (p.y > picture.height - 1) p.y = picture.height - 1;
  return p;
}

Point wrappedAround(Point p, Size picture) {
  // A step moves at most one pixel, so it can overshoot by only one, and jumping to the opposite
  // edge is enough.
  if (p.x > picture.width - 1)
    p.x = 0;
  else if (p.x < 0)
    p.x = picture.width - 1;
  if (p.y > picture.height - 1)
    p.y = 0;
  else if (p.y < 0)
    p.y = picture.height - 1;
  return p;
}

bool insidePicture(Point p, Size picture) {
  return p.x >= 0 && p.x <= picture.width - 1 && p.y >= 0 && p.y <= picture.height - 1;
}

void CellarWalk(Session& s) {
  s.random.reseed(s.host.clock());
  const Size picture = pictureSize(s);
  Point at = lastPixelCentreOf(picture);
  walk(s, [&] {
    at = clampedToPicture(stepped(at, s.random, unitStep), picture);
    // After the step's two draws, the draws for blue, green and red are taken in that order.
    const Colour forBlue = colourEntry256(s, static_cast<int>(s.random.R(255)));
    const Colour forGreen = colourEntry256(s, static_cast<int>(s.random.R(255)));
    const Colour forRed = colourEntry256(s, static_cast<int>(s.random.R(255)));
    pictureCanvas(s).setPixel(at.x, at.y,
                              composeColour(redOf(forRed), greenOf(forGreen), blueOf(forBlue)));
    return at;
  });
}

void WrappedWalk(Session& s) {
  s.random.reseed(s.host.clock());
  const Size picture = pictureSize(s);
  Point at = lastPixelCentreOf(picture);
  walk(s, [&] {
    at = wrappedAround(stepped(at, s.random, unitStep), picture);
    Canvas& canvas = pictureCanvas(s);
    const Colour hit = canvas.pixel(at.x, at.y);
    if ((hit & 0x80000000u) == 0) canvas.setPixel(at.x, at.y, nextVortexColour(hit));
    return at;
  });
}

void ZappedWalk(Session& s) {
  s.random.reseed(s.host.clock());
  const Size picture = pictureSize(s);
  const Point start = centreOf(picture);
  Point at = start;
  // Grows 0.005 per step, so the rounded index moves by one about every 200 steps, and
  // climbingColour's modulo cycles it.
  long double colourIndex = 2.0L;
  int zaps = 0;
  // Blanks the corner where the zap count is written.
  pictureCanvas(s).textOut(1, 1, "        ");
  walk(s, [&] {
    at = stepped(at, s.random, unitStep);
    colourIndex = colourIndex + 0.005L;
    Canvas& canvas = pictureCanvas(s);
    if (!insidePicture(at, picture)) {
      at = start;
      ++zaps;
      // At most six characters of the count are written.
      canvas.textOut(1, 1, intToText(zaps).substr(0, 6));
    }
    canvas.setPixel(at.x, at.y, climbingColour(s, colourIndex));
    return at;
  });
}

void HiFiLines(Session& s) {
  s.random.reseed(s.host.clock());
  const Size picture = pictureSize(s);
  const Point start = lastPixelCentreOf(picture);
  Point at = start;
  pictureCanvas(s).moveTo(start.x, start.y);
  long double colourIndex = 2.0L;
  walk(s, [&] {
    at = stepped(at, s.random, lineStep);
    colourIndex = colourIndex + 0.1L;
    Canvas& canvas = pictureCanvas(s);
    if (!insidePicture(at, picture)) {
      at = start;
      // The pen returns with the walker, so no line is drawn from outside the picture; the lineTo
      // below then draws to the start itself.
      canvas.moveTo(start.x, start.y);
    }
    canvas.pen.colour = climbingColour(s, colourIndex);
    canvas.lineTo(at.x, at.y);
    return at;
  });
}

}  // namespace vorlane
