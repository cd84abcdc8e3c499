/*
 * Writes the current parameter block to the Recorder page's memo under a label for its
 * FractalCaller code. For the generator codes it then copies the same values back into the
 * matching generator page's edit boxes and Colors group. callerLabel picks the label,
 * pagePrefixFor picks the page prefix and refreshPage writes the controls.
 */
#include "fractals/FractalLog.h"

#include "core/NumberText.h"
#include "core/Session.h"
#include "fractals/FractalCallers.h"
#include "fractals/FractalPages.h"

namespace vorlane {

namespace {

// The memo control that FractalPages registers on the Recorder page; every line LogFractalState
// writes goes here.
constexpr const char* kMemo = "Memo1";

// The page a generator code refreshes, or null.
const char* pagePrefixFor(int caller) {
  // Each listed generator code, and the code one above it where listed, maps to one of four page
  // prefixes; FDO is never chosen, and any other code (file write, mouse, file loader, unknown)
  // returns null, so nothing is refreshed.
  switch (caller) {
    case kMandelbrotCaller:
    case kJuliaCaller:
    case kJuliaCaller + 1:
      return "FM";
    case kLobsterCaller:
    case kNewtonCaller:
    case kNewtonCaller + 1:
      return "FB";
    case kDragonSetsCaller:
    case kDragonPointsCaller:
    case kDragonPointsCaller + 1:
      return "FD";
    case kPhoenixSetsCaller:
    case kPhoenixPointsCaller:
    case kPhoenixPointsCaller + 1:
      return "FP";
    default:
      return nullptr;
  }
}

// FileEdit and SaveEdit both receive ImageFileName; the six coordinates go through
// formatCoordinate, Iterations goes into the page's "Edit" box and the colour scheme becomes the
// ColorRG radio index; SetRG is left untouched.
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

// Any code not listed, including an out-of-range one, gets "Really Unknown Caller", which differs
// from the label kUnknownCaller gets.
std::string callerLabel(int caller) {
  switch (caller) {
    case kUnknownCaller:
      return "Base Unknown Caller";
    case kMandelbrotCaller:
      return "MandelBrot Caller";
    case kJuliaCaller:
    case kJuliaCaller + 1:
      return "Julia Caller";
    case kLobsterCaller:
      return "Newton Lobster Caller";
    case kNewtonCaller:
    case kNewtonCaller + 1:
      return "Newton Frog Caller";
    case kDragonSetsCaller:
      return "Dragon Caller";
    case kDragonPointsCaller:
    case kDragonPointsCaller + 1:
      return "Dragon point Caller";
    case kPhoenixSetsCaller:
      return "Phoenix Caller";
    case kPhoenixPointsCaller:
    case kPhoenixPointsCaller + 1:
      return "Phoenix point Caller";
    case kFileWriteCaller:
      return "File Write Caller";
    case kMouseCaller:
      return "Mouse Caller";
    case kFileLoaderCaller:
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
  // Coordinates are logged in the fixed order FXMax, FXMin, FYMax, FYMin, FHQ, FVP, one per line.
  for (long double v : {st.FXMax, st.FXMin, st.FYMax, st.FYMin, st.FHQ, st.FVP})
    c.appendLine(kMemo, formatCoordinate(v));
  c.appendLine(kMemo, intToText(st.Iterations));
  c.appendLine(kMemo, intToText(st.FractalColorScheme) + "  : Color Option");
  if (const char* prefix = pagePrefixFor(st.FractalCaller)) {
    const FractalPage& page = fractalPage(prefix);
    // The Set Selection index is read from the page before refreshPage runs, so the logged value
    // is the page's current choice and not one taken from the block.
    c.appendLine(kMemo, intToText(c.index(pageControl(page, "SetRG"))) + "  : Set Selection");
    refreshPage(s, page);
  }
}

}  // namespace vorlane
