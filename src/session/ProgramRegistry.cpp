#include "core/Registry.h"
#include "fractals/FractalPages.h"
#include "mainwindow/MainWindowCommands.h"

namespace vorlane {

const Registry& Registry::program() {
  static const Registry registry = [] {
    Registry r;
    registerMainWindow(r);
    registerFractalWindowPages(r);
    return r;
  }();
  return registry;
}

}  // namespace vorlane
