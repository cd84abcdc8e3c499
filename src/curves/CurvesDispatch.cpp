/*
 * Links the radio groups of the Curves page to their curve procedures and runs the chosen ones.
 * kItems pairs each group name with its procedures, in the order of that group's items, so
 * curveProcedure finds a group by its text and indexes into it. MGCOKClick reads the Iterations
 * choice, then calls the chosen item of each group in kGroups order. It does all this between
 * BeginRender and FinishRender.
 */
#include "curves/CurvesDispatch.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/RenderFrame.h"
#include "core/Session.h"
#include "curves/CesaroCurves.h"
#include "curves/HHDragonCurve.h"
#include "curves/HilbertCurves.h"
#include "curves/PeanoCurves.h"
#include "curves/PolyaGosperCurve.h"
#include "curves/SierpinskiFigures.h"
#include "curves/SignedCurves.h"
#include "curves/SnowCurves.h"
#include "curves/VonKochCurves.h"

namespace vorlane {

namespace {

using namespace curves;

struct GroupItems {
  const char* group;
  std::span<const CurveProcedure> items;
};

constexpr CurveProcedure kCesaroSnow[] = {CesaroCurve,   CesaroMDCurve,    CesaroX2Curve,
                                          PolyaCurve,    PolyaGosperCurve, Snow7Curve,
                                          SnowHallCurve, Snow13Curve};
constexpr CurveProcedure kVonKoch[] = {SnowflakeCurve, GosperCurve,   KochHex8Curve,
                                       VonKoch3Curve,  VonKoch8Curve, VonKoch18Curve,
                                       VonKoch32Curve, VonKoch50Curve};
constexpr CurveProcedure kPeano[] = {PeanoCurve, PeanoModifiedCurve};
constexpr CurveProcedure kHilbert[] = {HilbertCurve, Hilbert2Curve, Hilbert3DCurve};
constexpr CurveProcedure kSierpinski[] = {SierpinskiCurve, SierBoxCurve, SierGasketCurve};
constexpr CurveProcedure kDragon[] = {HHDragonCurve, TwinDragonCurve};

constexpr GroupItems kItems[] = {{kCesaroSnowGroup, kCesaroSnow}, {kVonKochGroup, kVonKoch},
                                 {kPeanoGroup, kPeano},           {kHilbertGroup, kHilbert},
                                 {kSierpinskiGroup, kSierpinski}, {kDragonGroup, kDragon}};

}  // namespace

// Names are compared by content, not by pointer; an unknown group or an index out of range, such
// as the -1 of a group with no choice, gives null.
CurveProcedure curveProcedure(const char* group, int item) {
  for (const GroupItems& g : kItems)
    if (std::string_view(g.group) == group)
      return item >= 0 && item < static_cast<int>(g.items.size()) ? g.items[item] : nullptr;
  return nullptr;
}

void MGCOKClick(Session& s) {
  BeginRender(s);
  const int iterations = s.controls.index(kIterationsGroup);
  // A negative index means no Iterations choice: only the message is shown, nothing is drawn, and
  // FinishRender still runs.
  if (iterations < 0) {
    s.host.ask("Please Select an Iteration amount level", "Iteration Choice Error",
               Buttons::OkCancel);
  } else {
    // Item 0 ("Auto") becomes level 0, the automatic series; item n becomes level n.
    const int level = std::min(iterations, 8);
    for (const char* group : kGroups) {
      const CurveProcedure draw = curveProcedure(group, s.controls.index(group));
      // A click on the picture stops the whole command.
      if (draw != nullptr && !draw(s, level)) break;
    }
  }
  FinishRender(s);
}

}  // namespace vorlane
