#include "core/Dispatch.h"

#include <exception>
#include <new>
#include <string>

#include "core/ErrorReport.h"
#include "core/Registry.h"
#include "core/Session.h"

namespace vorlane {

void runGuarded(Session& session, const std::function<void()>& command) {
  try {
    command();
  } catch (const RunAborted&) {
    // The program is ending; an outer loop learns it from its own next processEvents().
  } catch (const std::bad_alloc&) {
    generalErrorReport(session.host, "Not enough memory to finish the command.");
  } catch (const std::exception& e) {
    generalErrorReport(session.host, std::string("The command failed: ") + e.what());
  }
}

bool runHandler(Session& session, std::string_view name) {
  const HandlerDef* h = session.registry.handler(name);
  if (h == nullptr || !h->run) return false;
  runGuarded(session, [&] { h->run(session); });
  return true;
}

}  // namespace vorlane
