/*
 * Iterates the logistic map p' = rate · p (1 - p) from p = 0.01 over a sweep of rates and plots
 * each step as a dot. nextRate raises the rate before each orbit, so the first orbit uses 2.31; it
 * also shows the rate on HiddenFX and processes events. A Settling counter ends an orbit early
 * once the population has stopped changing for long enough. MalthusianFlux2 carries the last
 * difference over to the next rate, so each orbit's first dot pairs with the final difference of
 * the orbit before it.
 */
#include "chaos/MalthusianFlux.h"

#include "chaos/Bifurcation.h"
#include "chaos/ChaosDrawing.h"
#include "core/Canvas.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

constexpr long double kFirstRate = 2.3L, kRateStep = 0.01L, kStartPopulation = 0.01L;

// Counts the iterations in a row whose population did not change.
class Settling {
 public:
  explicit Settling(int limit) : limit_(limit) {}
  // False once the population has stayed the same more than `limit` times in a row.
  bool goesOn(long double before, long double after) {
    // Any change resets the run to 0. With limit 10, the eleventh unchanged step in a row makes
    // same_ 11 and returns false.
    same_ = after == before ? same_ + 1 : 0;
    return same_ <= limit_;
  }

 private:
  int limit_;
  int same_ = 0;
};

// The next rate, shown on HiddenFX while events are processed.
long double nextRate(Session& s, long double rate) {
  rate = rate + kRateStep;
  s.host.setHiddenFX(rateReadout(rate));
  s.host.processEvents();
  return rate;
}

}  // namespace

void MalthusianFlux1(Session& s) {
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  pictureCanvas(s).textOut(div(w, 2), 10, "Malthusian Flux  v.1 ");
  long double rate = kFirstRate;
  for (int k = 1; k <= 151; ++k) {
    // k runs 1 .. 151, so k % 255 is k and entries 1 .. 151 are used.
    const Colour colour = colourEntry256(s, k % 255);
    rate = nextRate(s, rate);
    Canvas& canvas = pictureCanvas(s);
    long double p = kStartPopulation;
    Settling settling(10);
    for (int i = 0; i < 32766; ++i) {
      const long double next = (1 - p) * p * rate;
      // p goes across and its successor goes up from the bottom. For example, p = 0.5 at rate 3
      // gives next 0.75, so with w = 640 and h = 480 the dot is near (319.5, 119.75) before
      // truncation.
      canvas.setPixel(truncToInt((w - 1) * p), truncToInt((h - 1) - (h - 1) * next), colour);
      // The dot is drawn before the test, so the orbit's last unchanged step is still plotted.
      if (!settling.goesOn(p, next)) break;
      p = next;
    }
  }
}

void MalthusianFlux2(Session& s) {
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  pictureCanvas(s).textOut(div(w, 2), 10, "Malthusian Flux  v.2 ");
  long double rate = kFirstRate;
  long double previousDifference = 0;  // carried from one rate to the next
  for (int k = 1; k <= 15; ++k) {
    // For k = 1 .. 15, k % 15 gives entries 1 .. 14 and then 0. Each entry covers 10 successive
    // rates.
    const Colour colour = colourEntry16(s, k % 15);
    for (int i = 0; i < 10; ++i) {
      rate = nextRate(s, rate);
      Canvas& canvas = pictureCanvas(s);
      long double p = kStartPopulation;
      Settling settling(100);
      for (int j = 0; j < 10000; ++j) {
        const long double next = (1 - p) * p * rate;
        const long double difference = next - p;
        // A difference of 0 falls on the centre column, and a difference of ±2 would reach the
        // left or right edge.
        canvas.setPixel(truncToInt((w - 1) * difference / 2 + (w - 1) / 2.0L),
                        truncToInt((h - 1) / 2.0L - (h - 1) * previousDifference / 2), colour);
        if (!settling.goesOn(p, next)) break;
        p = next;
        previousDifference = difference;
      }
    }
  }
}

}  // namespace vorlane
