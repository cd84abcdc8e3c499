#pragma once

#include <array>

namespace vorlane {

struct Session;

// Control names of the Curves page of the Math Graphics window.
namespace curves {
inline constexpr const char* kCesaroSnowGroup = "MGCCSRG";
inline constexpr const char* kVonKochGroup = "MGCVKRG";
inline constexpr const char* kPeanoGroup = "MGCPRG";
inline constexpr const char* kHilbertGroup = "MGCHRG";
inline constexpr const char* kSierpinskiGroup = "MGCSRG";
inline constexpr const char* kDragonGroup = "MGCDCRG";
inline constexpr const char* kIterationsGroup = "MGCurvesRG";
// In the order the Display button examines them.
inline constexpr std::array<const char*, 6> kGroups{
    kCesaroSnowGroup, kVonKochGroup, kPeanoGroup, kHilbertGroup, kSierpinskiGroup, kDragonGroup};
}  // namespace curves

// The procedure of a group's item at a level (0: the automatic series); null when the group
// has no such item. The procedure returns false when a click on the picture stopped it.
using CurveProcedure = bool (*)(Session&, int level);
CurveProcedure curveProcedure(const char* group, int item);

// The Display button of the Curves page: draws the item of every group that has a choice, in
// the order of curves::kGroups, at the level of the Iterations group.
void MGCOKClick(Session& s);

}  // namespace vorlane
