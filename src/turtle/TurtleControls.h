/*
 * Names the controls of the Turtles page as constants. The page builder, the drawing, the file
 * code and the angle settling therefore look up each edit by the same string. Renaming a control
 * here changes it for every use of the constant.
 */
#pragma once

namespace vorlane::turtle {

// The controls of the Turtles page.
inline constexpr const char* kPage = "Turtles";
inline constexpr const char* kAxiomEdit = "TAxiomEdit";
inline constexpr const char* kAlphabetEdit = "TKanEdit";
inline constexpr const char* kRuleEdit = "TProjEdit";
inline constexpr const char* kRuleNumberEdit = "TPruleEdit";
inline constexpr const char* kRuleUpDown = "TurtleUpDown";
inline constexpr const char* kPiEdit = "TPIEdit";
inline constexpr const char* kTurnsEdit = "TCircledEdit";
inline constexpr const char* kDegreeEdit = "TDegreeEdit";
inline constexpr const char* kLevelGroup = "TurtleRG";
inline constexpr const char* kXEdit = "TXMinEdit";
inline constexpr const char* kYEdit = "TYMinEdit";
inline constexpr const char* kZxEdit = "TZxmaxEdit";
inline constexpr const char* kZyEdit = "TZymaxEdit";
inline constexpr const char* kLengthEdit = "TStrLenEdit";
inline constexpr const char* kPenUpLevelEdit = "DOfLevelEdit";
inline constexpr const char* kFileEdit = "TurtleFileEdit";

// The page builder and Clear put this name in the file edit, and the file dialog starts from
// whatever that edit holds.
inline constexpr const char* kDefaultFileName = "Turtle.vla";

}  // namespace vorlane::turtle
