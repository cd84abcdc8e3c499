#include "chaos/Kaneko.h"

#include "chaos/ChaosDrawing.h"
#include "core/Canvas.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// Points drawn between two rounds of event processing: a view of two billion points stays
// responsive and stops on a click on the picture.
constexpr int kPointsBetweenEvents = 1 << 16;

// True when the picture was clicked: the run ends with the picture as drawn so far.
bool stoppedAt(long long k, ClickStopLoop& loop) {
  return k % kPointsBetweenEvents == 0 && !loop.keepGoing();
}

// What the two maps share: a window of side `span` over the picture and the bounds of the
// dots shown.
struct KanekoWindow {
  long double span;
  long double dotLow, dotHigh;
};

// Places the dots of one view. The offsets are half the height across and half the width
// down; dots beyond the picture are held on its border rows and columns.
class KanekoDots {
 public:
  KanekoDots(Session& s, const KanekoWindow& window)
      : s_(s),
        window_(window),
        w_(s.state.ImageWidth),
        h_(s.state.ImageHeight),
        sx_(window.span / (w_ - 1)),
        sy_(window.span / (h_ - 1)) {}

  // The dot of state (x, y) in entry k mod 255.
  void dot(long double x, long double y, long long k) {
    x = clampReal(x, window_.dotLow, window_.dotHigh);
    y = clampReal(y, window_.dotLow, window_.dotHigh);
    const int px = holdInside(wide(rnd(x / sx_)) + div(h_, 2), w_ - 1);
    const int py = holdInside(wide(div(w_, 2)) - rnd(y / sy_), h_ - 1);
    pictureCanvas(s_).setPixel(px, py, colourEntry256(s_, static_cast<int>(k % 255)));
  }

 private:
  Session& s_;
  KanekoWindow window_;
  int w_, h_;
  long double sx_, sy_;
};

void startView(Session& s, const std::string& label) {
  inversePen(s);
  pictureCanvas(s).textOut(10, 10, label);
}

// Each view draws its points; false when a click on the picture stopped it while drawing.
bool drawKaneko(Session& s, int points, long double a, long double epsilon) {
  KanekoDots dots(s, {2.2L, -0.75L, 1.21L});
  ClickStopLoop loop(s);
  constexpr long double bound = 1e7L;
  long double x = 0.1L, y = 0.2L;
  for (long long k = 1; k <= points; ++k) {
    if (stoppedAt(k, loop)) return false;
    const long double f1 = clampReal(1 - a * (x * x), -bound, bound);
    const long double xn = f1 + epsilon * (y - x);
    const long double f2 = clampReal(1 - a * (y * y), -bound, bound);
    const long double yn = f2 + epsilon * (x - y);
    dots.dot(x, y, k);
    x = xn;
    y = yn;
  }
  return true;  // a click from here on is the one the view waits for
}

bool drawKaneko2(Session& s, int points, long double a, long double b) {
  KanekoDots dots(s, {1.6L, -0.75L, 1.35L});
  ClickStopLoop loop(s);
  constexpr long double bound = 1e5L;
  long double x = 0.1L, y = 0.2L;
  for (long long k = 1; k <= points; ++k) {
    if (stoppedAt(k, loop)) return false;
    y = clampReal(y, -bound, bound);
    const long double g = clampReal(1 - b * (y * y), -bound, bound);
    const long double xn = (a * x + 1 - a) * g;
    dots.dot(x, y, k);
    y = x;
    x = xn;
  }
  return true;  // a click from here on is the one the view waits for
}

}  // namespace

void KanekoAttractor(Session& s, int views, int points, long double a, long double epsilon,
                     long double step) {
  s.host.bringMainWindowForward();
  s.state.ImageFileName = "A_KANEKO000.BMP";
  s.host.setHiddenFX("Click image to do next view");
  for (int v = 1; v <= views; ++v) {
    BeginRender(s);
    startView(s, formatFixed(a, 4, 8));
    if (!drawKaneko(s, points, a, epsilon)) break;
    a = a + step;
    if (v < 30) clickWait(s);
  }
  s.host.setHiddenFX("FX");
}

void Kaneko2Attractor(Session& s, int views, int points, long double a, long double b,
                      long double step) {
  s.state.ImageFileName = "A_KANEK2000.BMP";
  s.host.setHiddenFX("Click image to do next view");
  for (int v = 1; v <= views; ++v) {
    BeginRender(s);
    clearToBackground(s);
    startView(s, formatFixed(b, 3, 6));
    if (!drawKaneko2(s, points, a, b)) break;
    b = b + step;
    if (v < 36) clickWait(s);
  }
  s.host.setHiddenFX("FX");
}

}  // namespace vorlane
