#include "fractals/FractalCommands.h"

#include <string>

#include "core/Registry.h"
#include "fractals/DragonGenerators.h"
#include "fractals/FileTerminator.h"
#include "fractals/MandelbrotJulia.h"
#include "fractals/NewtonGenerators.h"
#include "fractals/PageButtons.h"
#include "fractals/PhoenixGenerators.h"
#include "fractals/RecorderCommands.h"

namespace vorlane {

namespace {

constexpr const char* kWindow = "TFractalForm";

void add(Registry& r, std::string name, std::string caption, void (*run)(Session&)) {
  r.addHandler({std::move(name), std::move(caption), kWindow, run});
}

void addGenerators(Registry& r) {
  add(r, "MandelbrotSetsClick", "&Mandelbrot Sets ", MandelbrotSetsClick);
  add(r, "JuliaPointsClick", "&Julia Points", JuliaPointsClick);
  add(r, "MandelbrotSets3DClick", "Make 3D Elevations", MandelbrotSets3DClick);
  add(r, "JuliaPoints3DClick", "Make 3D Elevations", JuliaPoints3DClick);
  add(r, "DragonSetsClick", "&Dragon Sets ", DragonSetsClick);
  add(r, "DragonPointsClick", "Drag&on Points", DragonPointsClick);
  add(r, "SanMarcosDragonClick", "San Marcos", SanMarcosDragonClick);
  add(r, "PhoenixSetsClick", "&Phoenix  Sets ", PhoenixSetsClick);
  add(r, "PhoenixPointsClick", "Phoeni&x Points", PhoenixPointsClick);
  add(r, "LobsterSetsClick", "z^3-1 = 0", LobsterSetsClick);
  add(r, "NewtonSetsClick", "z^3-2z-5=0", NewtonSetsClick);
}

void addPageButtons(Registry& r) {
  add(r, "FormKeyDown", "", FormKeyDown);
  add(r, "MandelBoxerClick", "&Boxer", MandelBoxerClick);
  add(r, "JuliaPointerClick", "&Pointer", JuliaPointerClick);
  add(r, "FMDeleteBtnClick", "File &Terminator", FMDeleteBtnClick);
  add(r, "FMJuliaFileSaveClick", "", [](Session& s) { savePictureUnderTypedName(s, "FM"); });
  add(r, "FractalDFileSaveClick", "", [](Session& s) { savePictureUnderTypedName(s, "FD"); });
  add(r, "FractalPFileSaveClick", "", [](Session& s) { savePictureUnderTypedName(s, "FP"); });
  add(r, "FractalBFileSaveClick", "", [](Session& s) { savePictureUnderTypedName(s, "FB"); });
  add(r, "FractalDOFileSaveClick", "", [](Session& s) { savePictureUnderTypedName(s, "FDO"); });
  add(r, "FMHelpClick", "", [](Session& s) { showPageHelp(s, "FM"); });
  add(r, "FDHelpClick", "", [](Session& s) { showPageHelp(s, "FD"); });
  add(r, "FPHelpClick", "", [](Session& s) { showPageHelp(s, "FP"); });
  add(r, "FBHelpClick", "", [](Session& s) { showPageHelp(s, "FB"); });
  add(r, "FDOHelpClick", "", [](Session& s) { showPageHelp(s, "FDO"); });
}

void addRecorder(Registry& r) {
  add(r, "RecordOpenerClick", "", RecordOpenerClick);
  add(r, "RecordSaverClick", "", RecordSaverClick);
  add(r, "RecordPrintClick", "", RecordPrintClick);
  add(r, "FRR_CopyToClipClick", "", FRR_CopyToClipClick);
  add(r, "FRRClearMemoClick", "", FRRClearMemoClick);
}

}  // namespace

void registerFractalCommands(Registry& r) {
  addGenerators(r);
  addPageButtons(r);
  addRecorder(r);
}

}  // namespace vorlane
