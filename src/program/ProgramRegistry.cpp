/*
 * Builds the whole program's registry once by running each module's registration function, in
 * kModules order, on one shared Registry. It then hands out only a read-only reference to that
 * object.
 */
#include "program/ProgramRegistry.h"

#include "chaos/AttractorsPage.h"
#include "chaos/PopulationPage.h"
#include "chaos/RandomPage.h"
#include "colours/ColourCommands.h"
#include "core/Registry.h"
#include "curves/CurvesPage.h"
#include "drawing/DrawingCommands.h"
#include "elevation/BumpsPage.h"
#include "elevation/ElevationModule.h"
#include "fractals/BlanketCommands.h"
#include "fractals/FractalCommands.h"
#include "fractals/FractalPages.h"
#include "ifs/IteratedFunctionSystems.h"
#include "mainwindow/MainWindowCommands.h"
#include "mathwindow/MathWindow.h"
#include "turtle/TurtlesPage.h"
#include "vista/VistaComposer.h"

namespace vorlane {

namespace {

using Module = void (*)(Registry&);

// Every module of the program, each adding its own pages, menus and commands.
constexpr Module kModules[] = {
    registerMainWindow,      registerColourCommands,  registerFractalWindowPages,
    registerFractalCommands, registerBlanketCommands, registerMathWindow,
    registerAttractorsPage,  registerPopulationPage,  registerRandomPage,
    registerCurvesPage,      registerTurtlesPage,     registerIteratedFunctionSystems,
    registerDrawing,         registerElevation,       registerBumpsPage,
    registerVistaComposer,
};

}  // namespace

const Registry& programRegistry() {
  // This is a function-local static filled by an immediately invoked lambda. The language runs the
  // build exactly once, on the first call, even when callers arrive concurrently, and every later
  // call returns the same object.
  static const Registry registry = [] {
    Registry r;
    for (Module add : kModules) add(r);
    return r;
  }();
  return registry;
}

}  // namespace vorlane
