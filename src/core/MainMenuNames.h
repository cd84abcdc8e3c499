#pragma once

// Names of the main window's menu items that carry a check mark the engine reads or sets.
namespace vorlane::menu {

inline constexpr const char* ProcessingDoneAlarm = "ProcessingDoneAlarm";
inline constexpr const char* ProcessingDoneVoices = "ProcessingDoneVoices";
inline constexpr const char* Draw = "DrawMode";
inline constexpr const char* Annotate = "AnnotateMode";
inline constexpr const char* PrintBig = "PrintBig";
inline constexpr const char* FractalBack = "FractalBackItem";

}  // namespace vorlane::menu
