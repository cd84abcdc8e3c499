#pragma once

#include "core/Session.h"

namespace vorlane {

// Control names of the Bumps page of the Math Graphics window.
namespace bumps {
inline constexpr const char* kPage = "Bumps";
inline constexpr const char* kGroup = "FractalRG";
inline constexpr const char* kREdit = "FrEdit";
inline constexpr const char* kDEdit = "FdEdit";
inline constexpr const char* kGEdit = "FgEdit";
inline constexpr const char* kHEdit = "FhEdit";
inline constexpr const char* kIEdit = "FiEdit";
inline constexpr const char* kKEdit = "FkEdit";
inline constexpr const char* kXEdit = "FXEdit";
inline constexpr const char* kYEdit = "FYEdit";
inline constexpr const char* kZxEdit = "FZxEdit";
inline constexpr const char* kZyEdit = "FZyEdit";

// The items of "Bumps and Grinds".
enum Item {
  kSinShadow,
  kSinShadowEdits,
  kCosineShadow,
  kCosineShadowEdits,
  kSinLattice,
  kRotatingCube,
  kFallingColumn,
  kAggregation,
  kBottomCentre,
  kCentroid,
};
}  // namespace bumps

// What the Bumps page keeps for the whole run.
struct BumpsState {
  // The cube's axis of rotation: 0 x, 1 y, 2 z. FRotate steps it while the cube turns.
  int CubeRotation = 0;
  // The window values "Set up Canvas" reads back from X, Y, Zx and Zy; no picture uses them.
  int canvasX = 0;
  int canvasY = 0;
  int canvasZx = 0;
  int canvasZy = 0;
};

inline BumpsState& bumpsState(Session& s) {
  return s.part<BumpsState>();
}

}  // namespace vorlane
