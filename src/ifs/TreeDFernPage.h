#pragma once

#include <array>

namespace vorlane {

class Registry;
struct Session;

// Control names of the "&Tree &D Fern" page, in the order of their lines in the files.
namespace tree_page {
inline constexpr std::array<const char*, 9> kTreeEdits{"TreeXOEdit",  "TreeYOEdit",  "TreeSHEdit",
                                                       "TreeSWEdit",  "TreeLAEdit",  "TreeRAEdit",
                                                       "TreeLBAEdit", "TreeRBAEdit", "TreeRLEdit"};
inline constexpr std::array<const char*, 10> kFernEdits{
    "FDEditX",  "FDEditY",   "OffEditX", "OffEditY", "AlphaEdit",
    "BetaEdit", "GammaEdit", "PEdit",    "QEdit",    "IterationEdit"};
inline constexpr const char* kTreeNameEdit = "TreeNameEdit";
inline constexpr const char* kFernNameEdit = "FernNameEdit";
}  // namespace tree_page

// The page's controls and its buttons: tree, fern and dragon runs, file loaders and savers.
void registerTreeDFernPage(Registry& registry);

// The drawings with the page's values and the vista colours, without title or render frame
// (the vista runner replays files through them).
void treerun(Session& s);      // the tree in V1Color..V4Color
void MGFernrun(Session& s);    // Alpha > 0: the 3D fern, else the 2D fern, in V1Color
void MGDragon3DO(Session& s);  // Alpha > 0: the 3D dragon, else the 2D dragon, in V1Color

}  // namespace vorlane
