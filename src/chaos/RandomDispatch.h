#pragma once

namespace vorlane {

struct Session;

// Control names of the Random page of the Math Graphics window.
namespace randompage {
inline constexpr const char* kMotionGroup = "MGBMRG";
inline constexpr const char* kREdit = "MGBMrEdit";
inline constexpr const char* kDEdit = "MGBMdEdit";
inline constexpr const char* kTimeEdit = "RTimeEdit";
}  // namespace randompage

// The Display button of the Random page: runs the motion chosen in MGBMRG between
// BeginRender and FinishRender (a walker until the picture is clicked); without a choice
// only FinishRender runs.
void MGBMOKBtnClick(Session& s);

// The seed of the two midpoint paths from the r edit: rnd(100 r).
int seedFromR(long double r);

}  // namespace vorlane
