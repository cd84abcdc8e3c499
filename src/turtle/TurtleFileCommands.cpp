/*
 * Shows the file dialog for turtle files and hands the chosen path to the turtle file loader or
 * saver. A cancelled dialog does nothing, and so does a name with another extension.
 */
#include "turtle/TurtleFileCommands.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "core/FileNames.h"
#include "core/Session.h"
#include "turtle/TurtleControls.h"
#include "turtle/TurtleFile.h"

namespace vorlane {

namespace {

using namespace turtle;

std::optional<std::filesystem::path> chooseTurtleFile(Session& s, FileDialogRequest::Kind kind) {
  FileDialogRequest request;
  request.kind = kind;
  const bool open = kind == FileDialogRequest::Kind::Open;
  request.title = open ? "Vista List: *.VL" : "Vista List:  *.VL";
  request.filter = "Turtle (*.vla)|*.vla";
  request.fileName = s.controls.text(kFileEdit);
  request.initialFolder = s.state.documentFolder;
  request.defaultExtension = "vla";
  request.mustExist = open;
  request.promptOverwrite = !open;
  const std::vector<std::filesystem::path> chosen = s.host.fileDialog(request);
  // The extension is compared in upper case, so Turtle.VLA and turtle.vla both pass. A name like
  // Turtle.txt is dropped without a message.
  if (chosen.empty() || upperExtension(chosen.front()) != ".VLA") return std::nullopt;
  // Only the bare name goes to the edit; the folder is kept only in the returned path.
  s.controls.setText(kFileEdit, chosen.front().filename().string());
  return chosen.front();
}

}  // namespace

void TFileOpenClick(Session& s) {
  if (const auto file = chooseTurtleFile(s, FileDialogRequest::Kind::Open)) TurtleLoadDo(s, *file);
}

void TFileSaveClick(Session& s) {
  if (const auto file = chooseTurtleFile(s, FileDialogRequest::Kind::Save)) TurtleSaveDo(s, *file);
}

}  // namespace vorlane
