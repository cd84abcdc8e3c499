/*
 * Handles the Attractors page's Display button. It finds the first radio group that has a chosen
 * item and runs the matching drawing, with any parameters read from the page's edits, all between
 * BeginRender and FinishRender. The groups are checked in a fixed order and the first index of
 * zero or more wins. When no group has a choice, a message asks for a selection instead.
 */
#include "chaos/AttractorsDispatch.h"

#include <string_view>

#include "chaos/Chemicals.h"
#include "chaos/Duffing.h"
#include "chaos/HenonRange.h"
#include "chaos/HenonStairs.h"
#include "chaos/Kaneko.h"
#include "chaos/LimitCycles.h"
#include "chaos/Lorenz.h"
#include "chaos/Rossler.h"
#include "chaos/Vortex.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Session.h"

namespace vorlane {

namespace {

using namespace attractors;

// Edit values; text that is no number gives what the conversion made of it, unreported.
int intFrom(const Session& s, std::string_view edit) {
  return textToInt(s.controls.text(edit)).value;
}
long double realFrom(const Session& s, std::string_view edit) {
  return textToReal(s.controls.text(edit)).value;
}

// Items map by position onto the Strange Attractors list; an index past 4 draws nothing.
void runStrangeAttractor(Session& s, int item) {
  switch (item) {
    case 0:
      return LorenzAttractor(s);
    case 1:
      return VortexAttractor(s);
    case 2:
      return DuffingAttractor(s);
    case 3:
      return RosslerAttractor(s);
    case 4:
      return HenonStairs(s);
    default:
      return;
  }
}

void runStrangerAttractor(Session& s, int item) {
  if (item == 0) {
    // The edits run A, Epsilon, Step, Views, Points. So the two ints passed first are Views (index
    // 3) and Points (index 4), followed by the three reals in list order.
    KanekoAttractor(s, intFrom(s, kKanekoEdits[3]), intFrom(s, kKanekoEdits[4]),
                    realFrom(s, kKanekoEdits[0]), realFrom(s, kKanekoEdits[1]),
                    realFrom(s, kKanekoEdits[2]));
  } else if (item == 1) {
    Kaneko2Attractor(s, intFrom(s, kKaneko2Edits[3]), intFrom(s, kKaneko2Edits[4]),
                     realFrom(s, kKaneko2Edits[0]), realFrom(s, kKaneko2Edits[1]),
                     realFrom(s, kKaneko2Edits[2]));
  } else if (item == 2) {
    // For Henon Range, Views (index 2) is passed as the int, then Angle and Step as reals.
    HenonRange(s, intFrom(s, kHenonRangeEdits[2]), realFrom(s, kHenonRangeEdits[0]),
               realFrom(s, kHenonRangeEdits[1]));
  }
}

// The picture is cleared only once here, so Alphabet Soup's seven chemicals all land on one
// picture. Items 0..6 each draw a single chemical.
void runChemicals(Session& s, int item) {
  ClearForChemicals(s);
  if (item == kAlphabetSoupItem)
    AlphabetSoup(s);
  else
    StrangeChemical(s, item);
}

void runSelection(Session& s) {
  const Controls& c = s.controls;
  if (const int item = c.index(kStrangeGroup); item >= 0) return runStrangeAttractor(s, item);
  if (const int item = c.index(kStrangerGroup); item >= 0) return runStrangerAttractor(s, item);
  if (const int item = c.index(kChemicalsGroup); item >= 0) return runChemicals(s, item);
  if (const int item = c.index(kCyclesGroup); item >= 0) return LimitCycles(s, item);
  s.host.message("Please Select an item to process first", kProgramCaption);
}

}  // namespace

// BeginRender and FinishRender frame the run even when nothing is selected and only the message is
// shown.
void MGAOKClick(Session& s) {
  BeginRender(s);
  runSelection(s);
  FinishRender(s);
}

}  // namespace vorlane
