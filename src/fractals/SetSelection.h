#pragma once

#include <string>

namespace vorlane {

struct ProgramState;
struct Session;

// The "Set Selection" modes of a generator page.
enum SetMode : int {
  kGenerateBase = 0,
  kInputCoordinates = 1,
  kExpandFileSection = 2,
  kCompleteStopFile = 3,
  kFifthItem = 4,  // "Generate a Julia Point", "Gen a Dragon Point", ...
};

// A generator's base window and constant (Generate Base).
struct BaseWindow {
  long double fxMax, fxMin, fyMax, fyMin;
  bool setsConstant;  // Newton leaves FHQ and FVP as they are
  long double fhq, fvp;
};

inline constexpr BaseWindow kMandelbrotBase{1.6L, -1.6L, 1.2L, -1.2L, true, -0.003483L, 0.268545L};
inline constexpr BaseWindow kDragonBase{4.2L, -2.2L, 2.4L, -2.4L, true, -0.924069L, 2.447261L};
inline constexpr BaseWindow kPhoenixBase{2.67L, -2.67L, 2.0L, -2.0L, true, -1.209169L, 0.356338L};
inline constexpr BaseWindow kNewtonBase{3.6L, -3.5L, 2.7L, -2.625L, false, 0, 0};

// How one generator takes its parameters from its page.
struct SelectionRule {
  const char* page;  // control prefix: "FM", "FD", "FP", "FB"
  BaseWindow base;
  const char* baseName;   // Generate Base
  const char* inputName;  // Input Coordinates, then made unique
  const char* pointName;  // fifth item of a point generator; null: the fifth item reads nothing
};

// The page's "Set Selection" index.
int setSelectionMode(const Session& s, const char* page);

// Fills the parameter block for `mode` as the rule says.
void selectSet(Session& s, const SelectionRule& rule, int mode);
// Generate Base: base window and constant, Iterations (no report), scheme, resume column 0
// and the base name.
void selectBase(Session& s, const SelectionRule& rule);

// Reads an edit as a number; a bad character is reported as
// "Error in number at item " + position + ".", and the converted value is used all the same.
long double readRealWithReport(Session& s, const std::string& control);
int readIntWithReport(Session& s, const std::string& control);

}  // namespace vorlane
