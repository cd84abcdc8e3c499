#pragma once

namespace vorlane {

struct Session;

// Control names of the Population page of the Math Graphics window.
namespace population {
inline constexpr const char* kEquationGroup = "MGPRG";
inline constexpr const char* kRateEdit = "PopEdit1";
inline constexpr const char* kStepEdit = "PopEdit2";
}  // namespace population

// The Display button of the Population page: runs the equation chosen in MGPRG between
// BeginRender and FinishRender; without a choice only FinishRender runs.
void MGPOKClick(Session& s);

}  // namespace vorlane
