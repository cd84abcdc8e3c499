/*
 * Registers the elevation subsystem's Mtns page and 3D window.
 */
#include "elevation/ElevationModule.h"

#include "elevation/MtnsPage.h"
#include "elevation/Xyz3DWindow.h"

namespace vorlane {

void registerElevation(Registry& r) {
  registerMtnsPage(r);
  registerXyz3DWindow(r);
}

}  // namespace vorlane
