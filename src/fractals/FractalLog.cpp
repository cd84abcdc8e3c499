#include "fractals/FractalLog.h"

#include "core/NumberText.h"
#include "core/Session.h"
#include "fractals/FractalPages.h"

namespace vorlane {

namespace {

constexpr const char* kMemo = "Memo1";

// The page a generator code refreshes, or null.
const char* pagePrefixFor(int caller) {
  switch (caller) {
    case 10:
    case 11:
    case 12:
      return "FM";
    case 20:
    case 21:
    case 22:
      return "FB";
    case 30:
    case 31:
    case 32:
      return "FD";
    case 40:
    case 41:
    case 42:
      return "FP";
    default:
      return nullptr;
  }
}

void refreshPage(Session& s, const FractalPage& page) {
  const ProgramState& st = s.state;
  Controls& c = s.controls;
  c.setText(pageControl(page, "FileEdit"), st.ImageFileName);
  c.setText(pageControl(page, "SaveEdit"), st.ImageFileName);
  c.setText(pageControl(page, "FXMaxEdit"), formatCoordinate(st.FXMax));
  c.setText(pageControl(page, "FXMinEdit"), formatCoordinate(st.FXMin));
  c.setText(pageControl(page, "FYMaxEdit"), formatCoordinate(st.FYMax));
  c.setText(pageControl(page, "FYMinEdit"), formatCoordinate(st.FYMin));
  c.setText(pageControl(page, "FHQEdit"), formatCoordinate(st.FHQ));
  c.setText(pageControl(page, "FVPEdit"), formatCoordinate(st.FVP));
  c.setText(pageControl(page, "Edit"), intToText(st.Iterations));
  c.setIndex(pageControl(page, "ColorRG"), st.FractalColorScheme);
}

}  // namespace

std::string callerLabel(int caller) {
  switch (caller) {
    case 0:
      return "Base Unknown Caller";
    case 10:
      return "MandelBrot Caller";
    case 11:
    case 12:
      return "Julia Caller";
    case 20:
      return "Newton Lobster Caller";
    case 21:
    case 22:
      return "Newton Frog Caller";
    case 30:
      return "Dragon Caller";
    case 31:
    case 32:
      return "Dragon point Caller";
    case 40:
      return "Phoenix Caller";
    case 41:
    case 42:
      return "Phoenix point Caller";
    case 66:
      return "File Write Caller";
    case 69:
      return "Mouse Caller";
    case 99:
      return "File Loader Caller";
    default:
      return "Really Unknown Caller";
  }
}

void LogFractalState(Session& s) {
  const ProgramState& st = s.state;
  Controls& c = s.controls;
  c.appendLine(kMemo, callerLabel(st.FractalCaller));
  c.appendLine(kMemo, st.ImageFileName);
  for (long double v : {st.FXMax, st.FXMin, st.FYMax, st.FYMin, st.FHQ, st.FVP})
    c.appendLine(kMemo, formatCoordinate(v));
  c.appendLine(kMemo, intToText(st.Iterations));
  c.appendLine(kMemo, intToText(st.FractalColorScheme) + "  : Color Option");
  if (const char* prefix = pagePrefixFor(st.FractalCaller)) {
    const FractalPage& page = fractalPage(prefix);
    c.appendLine(kMemo, intToText(c.index(pageControl(page, "SetRG"))) + "  : Set Selection");
    refreshPage(s, page);
  }
}

}  // namespace vorlane
