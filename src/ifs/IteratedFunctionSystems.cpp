/*
 * Registers the Tree D Fern, Sky and Numb pages, in that order.
 */
#include "ifs/IteratedFunctionSystems.h"

#include "ifs/NumbPage.h"
#include "ifs/SkyPage.h"
#include "ifs/TreeDFernPage.h"

namespace vorlane {

void registerIteratedFunctionSystems(Registry& r) {
  registerTreeDFernPage(r);
  registerSkyPage(r);
  registerNumbPage(r);
}

}  // namespace vorlane
