/*
 * Registers the TFractalForm window's Open... command. It asks for an existing .avi, .mid or .wav
 * file, or any file, and opens the first name returned; when no name is returned, nothing is
 * opened.
 */
#include "fractals/BlanketCommands.h"

#include "core/Registry.h"
#include "core/Session.h"

namespace vorlane {

namespace {

void BMediaOpenClick(Session& s) {
  FileDialogRequest request;
  request.title = "Open";
  request.filter = "Media (*.avi;*.mid;*.wav)|*.avi;*.mid;*.wav|All|*.*";
  request.fileName = "*.avi;*.mid;*.wav";
  request.defaultExtension = "AVI";
  request.mustExist = true;
  const auto chosen = s.host.fileDialog(request);
  if (!chosen.empty()) s.host.openMedia(chosen.front());
}

}  // namespace

void registerBlanketCommands(Registry& r) {
  r.addHandler({"BMediaOpenClick", "Open...", "TFractalForm", BMediaOpenClick});
}

}  // namespace vorlane
