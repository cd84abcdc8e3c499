#include "curves/HHDragonCurve.h"

#include <algorithm>
#include <vector>

#include "core/RenderFrame.h"
#include "curves/CurveFrame.h"

namespace vorlane {

namespace {

constexpr const char* kCaption = "Fractal Dragon Curve Level: ";
constexpr Point kCaptionAt{1, 10};
constexpr int kLastPoint = 4097;
// Labels of the automatic series: pass k is labelled k + 2.
constexpr int kFirstLabel = 3;
constexpr int kLastLabel = 14;

class Dragon {
 public:
  explicit Dragon(CurveRun& run) : run_(run), x_(kLastPoint + 1), y_(kLastPoint + 1) {
    const ProgramState& st = run.session().state;
    x_[1] = (st.ImageWidth - 1) / 4;
    x_[kLastPoint] = 3 * (st.ImageWidth - 1) / 4;
    y_[1] = y_[kLastPoint] = 3 * (st.ImageHeight - 1) / 4;
  }

  // A new picture: cleared, inverse pen, main window in front, caption.
  void picture(int label) {
    Session& s = run_.session();
    run_.beginDrawing();
    clearCurvePicture(s);
    run_.setColour(InverseColor(s.state.BackgroundColor));
    s.host.bringMainWindowForward();
    writeCurveCaption(s, kCaptionAt, kCaption, label);
  }

  void startLine() { line(1, kLastPoint); }

  // Every segment of the current stride gets its new middle point.
  void pass() {
    for (int i = 1; i < kLastPoint - 1; i += stride_) {
      const int j = i + stride_, m = i + stride_ / 2;
      const int dx = x_[j] - x_[i], dy = y_[j] - y_[i];
      turn_ = -turn_;
      x_[m] = x_[i] + (dx + turn_ * dy) / 2;
      y_[m] = y_[i] + (dy - turn_ * dx) / 2;
      line(i, m);
      line(m, j);
    }
    stride_ /= 2;
  }

  void finishPicture() {
    run_.settle();
    run_.session().host.pictureChanged();
  }

 private:
  void line(int from, int to) { run_.line(Point{x_[from], y_[from]}, Point{x_[to], y_[to]}); }

  CurveRun& run_;
  std::vector<int> x_, y_;  // indexed 1 .. 4097
  int turn_ = -1;
  int stride_ = kLastPoint - 1;
};

}  // namespace

bool HHDragonCurve(Session& s, int level) {
  CurveRun run(s);
  Dragon dragon(run);
  level = std::clamp(level, 0, 8);
  try {
    if (level == 0) {
      run.beginDrawing();
      run.setColour(InverseColor(s.state.BackgroundColor));
      dragon.startLine();
      for (int label = kFirstLabel; label <= kLastLabel; ++label) {
        dragon.picture(label);
        dragon.pass();
        dragon.finishPicture();
        WaitForPictureClick(s);
      }
      return true;
    }
    // A fixed level is the picture of the automatic series with that label: level L runs
    // L - 2 passes, and levels 1 and 2 show the start line alone.
    dragon.picture(level);
    dragon.startLine();
    for (int label = kFirstLabel; label <= level; ++label) {
      dragon.picture(label);
      dragon.pass();
    }
    dragon.finishPicture();
    return true;
  } catch (const CurveStopped&) {
    run.settle();
    return false;
  }
}

}  // namespace vorlane
