#pragma once

#include <array>

namespace vorlane {

class Registry;
struct Session;

// Control names of the Iterated Fun page.
namespace iterated_fun {
inline constexpr const char* kFunctionsGroup = "MGIFRG";
inline constexpr const char* kVistasGroup = "MGVRG";
inline constexpr const char* kCirclesGroup = "MGCirclesRG";
inline constexpr std::array<const char*, 3> kGroups{kFunctionsGroup, kVistasGroup, kCirclesGroup};
inline constexpr const char* kApollianiaEdit = "ApollianiaEdit";
inline constexpr const char* kSierpinskiEdit = "SierpinskiEdit";
}  // namespace iterated_fun

// The page's controls, its Display button and the mutual clearing of its three groups.
void registerIteratedFunPage(Registry& registry);

// The Display button of the Iterated Fun page: the groups are looked at in the order vistas,
// trees and circles, iterated functions, and the chosen item of each is drawn. The picture
// is cleared only when a drawing starts (or when nothing is chosen at all).
void MGIFOKClick(Session& s);

}  // namespace vorlane
