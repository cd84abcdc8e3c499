#include "chaos/FeigenbaumNumbers.h"

#include <string>

#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// The vista list of the DI&Y page, which collects the reports.
constexpr const char* kReportMemo = "DIYMemo";
constexpr int kLastPeriodExponent = 19;
constexpr long double kStepDivisor = 4.67L;

class FeigenbaumSearch {
 public:
  explicit FeigenbaumSearch(Session& s) : s_(s), loop_(s) {}

  void run() {
    if (!report()) return;
    long double base = 1;
    for (int n = 1; n <= kLastPeriodExponent; ++n) {
      base = base / kStepDivisor;
      if (!converge(n, base)) return;
      if (n > 2) {
        delta_ = (last_ - beforeLast_) / (lambda_ - last_);
        if (!report()) return;
      }
      beforeLast_ = last_;
      last_ = lambda_;
    }
    report();
  }

 private:
  // Steps the rate up from the last superstable one until the orbit of 0.5 after 2^n steps
  // crosses 0.5, then back and on with half the step, until the step no longer changes the
  // rate. False when a click asked to stop.
  bool converge(int n, long double step) {
    const long double sign = n % 2 == 1 ? 1 : -1;
    const long long period = 1LL << n;
    lambda_ = lambda_ + step;
    long double previous = 0;
    do {
      long double x = 0.5L;
      for (long long i = 0; i < period; ++i) x = lambda_ * x * (1 - x);
      if ((x - 0.5L) * sign < 0) {
        lambda_ = lambda_ - step;
        step = step / 2;
      }
      previous = lambda_;
      lambda_ = lambda_ + step;
      if (!report()) return false;
    } while (lambda_ > previous);
    return true;
  }

  bool report() {
    const std::string text =
        "lambda: " + formatFixed(lambda_, 18, 22) + ", delta: " + formatFixed(delta_, 18, 22);
    s_.host.setHiddenFX(text);
    if (s_.controls.has(kReportMemo)) s_.controls.appendLine(kReportMemo, text);
    return loop_.keepGoing();
  }

  Session& s_;
  ClickStopLoop loop_;
  long double lambda_ = 3, delta_ = 3;
  long double last_ = 3, beforeLast_ = 3;  // the last two superstable rates
};

}  // namespace

void FeigenbaumNumbers(Session& s) {
  FeigenbaumSearch(s).run();
}

}  // namespace vorlane
