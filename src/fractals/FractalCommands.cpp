/*
 * Registers the fractal window's command handlers with the Registry, each under the window name
 * "TFractalForm". registerFractalCommands adds them in three groups: the generator commands, the
 * page buttons and the Recorder buttons. Every page has a Save button and a Help button. Each of
 * these shares one caption and hint with the other pages' buttons and passes its own page prefix
 * (FM, FD, FP, FB or FDO) to a common function.
 */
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

// The hint defaults to empty. The designated initialiser names only these five fields, so any
// other field of the handler keeps its default.
void add(Registry& r, std::string name, std::string caption, void (*run)(Session&),
         std::string hint = {}) {
  r.addHandler({.name = std::move(name),
                .caption = std::move(caption),
                .window = kWindow,
                .run = run,
                .hint = std::move(hint)});
}

// The captions keep their "&" mnemonic markers and trailing spaces exactly as written. The two 3D
// commands share the caption "Make 3D Elevations" and differ only in handler name.
void addGenerators(Registry& r) {
  add(r, "MandelbrotSetsClick", "&Mandelbrot Sets ", MandelbrotSetsClick, "All above selected?");
  add(r, "JuliaPointsClick", "&Julia Points", JuliaPointsClick, "All above selected?");
  add(r, "MandelbrotSets3DClick", "Make 3D Elevations", MandelbrotSets3DClick,
      "Make 3D Elevations");
  add(r, "JuliaPoints3DClick", "Make 3D Elevations", JuliaPoints3DClick, "Make 3D Elevations");
  add(r, "DragonSetsClick", "&Dragon Sets ", DragonSetsClick);
  add(r, "DragonPointsClick", "Drag&on Points", DragonPointsClick);
  add(r, "SanMarcosDragonClick", "San Marcos", SanMarcosDragonClick, "San Marcos Dragon");
  add(r, "PhoenixSetsClick", "&Phoenix  Sets ", PhoenixSetsClick);
  add(r, "PhoenixPointsClick", "Phoeni&x Points", PhoenixPointsClick);
  add(r, "LobsterSetsClick", "z^3-1 = 0", LobsterSetsClick, "Lobster");
  add(r, "NewtonSetsClick", "z^3-2z-5=0", NewtonSetsClick, "Newt");
}

void addPageButtons(Registry& r) {
  // FormKeyDown is registered with an empty caption and no hint.
  add(r, "FormKeyDown", "", FormKeyDown);
  add(r, "MandelBoxerClick", "&Boxer", MandelBoxerClick, "Expand on the fly");
  add(r, "JuliaPointerClick", "&Pointer", JuliaPointerClick, "Turn on Point Selection");
  add(r, "FMDeleteBtnClick", "File &Terminator", FMDeleteBtnClick, "Select a File to Delete");
  // The lambdas passed to save and help capture nothing, so each converts to the plain
  // void(*)(Session&) that add requires; only save and help themselves capture r.
  const auto save = [&r](const char* handler, void (*run)(Session&)) {
    add(r, handler, "Save", run, "Save");
  };
  // The prefix picks the page whose typed file name the picture is saved under; for example, "FD"
  // serves the Dragon page's Save button.
  save("FMJuliaFileSaveClick", [](Session& s) { savePictureUnderTypedName(s, "FM"); });
  save("FractalDFileSaveClick", [](Session& s) { savePictureUnderTypedName(s, "FD"); });
  save("FractalPFileSaveClick", [](Session& s) { savePictureUnderTypedName(s, "FP"); });
  save("FractalBFileSaveClick", [](Session& s) { savePictureUnderTypedName(s, "FB"); });
  save("FractalDOFileSaveClick", [](Session& s) { savePictureUnderTypedName(s, "FDO"); });
  const auto help = [&r](const char* handler, void (*run)(Session&)) {
    add(r, handler, "Help", run, "Need Help?| Press for Help");
  };
  // showPageHelp gets the same page prefixes as the Save handlers, so each page's Help and Save
  // buttons point at the same page.
  help("FMHelpClick", [](Session& s) { showPageHelp(s, "FM"); });
  help("FDHelpClick", [](Session& s) { showPageHelp(s, "FD"); });
  help("FPHelpClick", [](Session& s) { showPageHelp(s, "FP"); });
  help("FBHelpClick", [](Session& s) { showPageHelp(s, "FB"); });
  help("FDOHelpClick", [](Session& s) { showPageHelp(s, "FDO"); });
}

void addRecorder(Registry& r) {
  add(r, "RecordOpenerClick", "Open", RecordOpenerClick, "Open a file");
  add(r, "RecordSaverClick", "Save", RecordSaverClick, "Save a file");
  add(r, "RecordPrintClick", "Print", RecordPrintClick, "Print");
  add(r, "FRR_CopyToClipClick", "Copy", FRR_CopyToClipClick, "Copy to Clipboard");
  add(r, "FRRClearMemoClick", "Clear", FRRClearMemoClick, "Clear");
}

}  // namespace

// The groups are added in this order: generators, then page buttons, then Recorder commands.
void registerFractalCommands(Registry& r) {
  addGenerators(r);
  addPageButtons(r);
  addRecorder(r);
}

}  // namespace vorlane
