#include "vista/VistaPage.h"

#include "core/ControlBuilders.h"
#include "core/Registry.h"

namespace vorlane {

void registerVistaPage(Registry& r) {
  r.addControls("TMathForm", "DIY",
                {builders::memo(kVistaListMemo, "Vista Object List", {kVistaListHeader})});
}

}  // namespace vorlane
