#include "chaos/PopulationDispatch.h"

#include "chaos/Bifurcation.h"
#include "chaos/FeigenbaumNumbers.h"
#include "chaos/MalthusianFlux.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Session.h"

namespace vorlane {

namespace {

using namespace population;

// The r and d edits, which the Input entries (mode 2) use; text that is no number gives what
// the conversion made of it, unreported.
long double realFrom(const Session& s, const char* edit) {
  return textToReal(s.controls.text(edit)).value;
}

void runEquation(Session& s, int item) {
  switch (item) {
    case 0:
    case 1:
      return PopulationBifurcation(s, item);
    case 2:
      return PopulationBifurcation(s, 2, realFrom(s, kRateEdit), realFrom(s, kStepEdit));
    case 3:
      return FeigenbaumNumbers(s);
    case 4:
    case 5:
      return FeigenbaumBifurcation(s, item - 4);
    case 6:
      return FeigenbaumBifurcation(s, 2, realFrom(s, kRateEdit), realFrom(s, kStepEdit));
    case 7:
      return MalthusianFlux1(s);
    case 8:
      return MalthusianFlux2(s);
    default:
      return;
  }
}

}  // namespace

void MGPOKClick(Session& s) {
  if (const int item = s.controls.index(kEquationGroup); item >= 0) {
    BeginRender(s);
    runEquation(s, item);
  }
  FinishRender(s);
}

}  // namespace vorlane
