/*
 * Adds the DI&Y page's memo DIYMemo to TMathForm, holding one "Vista List" line.
 */
#include "vista/VistaListMemo.h"

#include "core/ControlBuilders.h"
#include "core/Registry.h"

namespace vorlane {

void registerVistaListMemo(Registry& r) {
  r.addControls("TMathForm", "DIY",
                {builders::memo("DIYMemo", "Vista Object List", {"Vista List"})});
}

}  // namespace vorlane
