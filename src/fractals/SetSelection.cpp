/*
 * Fills ProgramState for a generator run from a page's controls, according to the mode chosen in
 * the page's SetRG radio group. Control names join the page prefix and a role, so page "FB" reads
 * "FBEdit" and "FBColorRG". Generating the base copies the rule's fixed window, its constant when
 * setsConstant is set, and its base picture name. Entering coordinates reads the six edits,
 * reporting bad numbers, and makes the input name unique. The expand mode and the fifth mode take
 * only the run settings.
 */
#include "fractals/SetSelection.h"

#include "core/NumberText.h"
#include "core/PictureNames.h"
#include "core/Session.h"

namespace vorlane {

namespace {

std::string control(const SelectionRule& rule, const char* role) {
  return std::string(rule.page) + role;
}

void reportBadNumber(Session& s, int position) {
  s.host.message("Error in number at item " + intToText(position) + ".", kProgramCaption);
}

// Iterations, scheme and resume column, as every reading mode sets them.
void takeRunSettings(Session& s, const SelectionRule& rule) {
  ProgramState& st = s.state;
  st.Iterations = readIntWithReport(s, control(rule, "Edit"));
  // The resume column is reset to 0, so the run starts from the first column.
  st.FractalResumeColumn = 0;
  st.FractalColorScheme = s.controls.index(control(rule, "ColorRG"));
}

void selectInput(Session& s, const SelectionRule& rule) {
  ProgramState& st = s.state;
  st.FXMax = readRealWithReport(s, control(rule, "FXMaxEdit"));
  st.FXMin = readRealWithReport(s, control(rule, "FXMinEdit"));
  st.FYMax = readRealWithReport(s, control(rule, "FYMaxEdit"));
  st.FYMin = readRealWithReport(s, control(rule, "FYMinEdit"));
  st.FHQ = readRealWithReport(s, control(rule, "FHQEdit"));
  st.FVP = readRealWithReport(s, control(rule, "FVPEdit"));
  takeRunSettings(s, rule);
  st.ImageFileName = rule.inputName;
  MakeUniqueImageName(s);
}

}  // namespace

int setSelectionMode(const Session& s, const char* page) {
  return s.controls.index(std::string(page) + "SetRG");
}

long double readRealWithReport(Session& s, const std::string& name) {
  const Converted<long double> v = textToReal(s.controls.text(name));
  // A bad number is reported with its position, but the converted value is still returned and
  // used.
  if (!v.ok()) reportBadNumber(s, v.errorPos);
  return v.value;
}

int readIntWithReport(Session& s, const std::string& name) {
  const Converted<std::int32_t> v = textToInt(s.controls.text(name));
  if (!v.ok()) reportBadNumber(s, v.errorPos);
  return v.value;
}

void selectBase(Session& s, const SelectionRule& rule) {
  ProgramState& st = s.state;
  const BaseWindow& b = rule.base;
  st.FXMax = b.fxMax;
  st.FXMin = b.fxMin;
  st.FYMax = b.fyMax;
  st.FYMin = b.fyMin;
  if (b.setsConstant) {
    st.FHQ = b.fhq;
    st.FVP = b.fvp;
  }
  // Here the iteration count is read without a report.
  st.Iterations = textToInt(s.controls.text(control(rule, "Edit"))).value;
  st.FractalColorScheme = s.controls.index(control(rule, "ColorRG"));
  st.FractalResumeColumn = 0;
  st.ImageFileName = rule.baseName;
}

void selectSet(Session& s, const SelectionRule& rule, int mode) {
  switch (mode) {
    case kGenerateBase:
      selectBase(s, rule);
      break;
    case kInputCoordinates:
      selectInput(s, rule);
      break;
    case kExpandFileSection:
      takeRunSettings(s, rule);
      break;
    case kFifthItem:
      // A rule without a point name ignores this mode; otherwise the picture gets the point name.
      if (rule.pointName == nullptr) break;
      takeRunSettings(s, rule);
      s.state.ImageFileName = rule.pointName;
      break;
    default:  // Complete a Stop File: the block as the loaded record left it
      break;
  }
}

}  // namespace vorlane
