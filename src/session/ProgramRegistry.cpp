#include "core/Registry.h"

namespace vorlane {

const Registry& Registry::program() {
  static const Registry registry = [] {
    Registry r;
    return r;
  }();
  return registry;
}

}  // namespace vorlane
