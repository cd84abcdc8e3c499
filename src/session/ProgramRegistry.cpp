/*
 * Gathers every command group's registrations into one registry shared by the whole program.
 */
#include "colours/ColourCommands.h"
#include "core/Registry.h"
#include "fractals/BlanketCommands.h"
#include "fractals/FractalCommands.h"
#include "fractals/FractalPages.h"
#include "mainwindow/MainWindowCommands.h"
#include "mathgraphics/MathCommands.h"

namespace vorlane {

const Registry& Registry::program() {
  // A function-local static is built on the first call only, and C++ runs that initialisation once
  // even across threads.
  static const Registry registry = [] {
    Registry r;
    registerMainWindow(r);
    registerColourCommands(r);
    registerFractalWindowPages(r);
    registerFractalCommands(r);
    registerBlanketCommands(r);
    registerMathWindow(r);
    return r;
  }();
  return registry;
}

}  // namespace vorlane
