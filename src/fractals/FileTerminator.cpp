/*
 * Asks the host for one or more existing BMP files and deletes each one with its companion files.
 * Before deleting, each file is opened for reading, and the person confirms through a Yes/No/All
 * dialog. An answer other than plain Yes or No is kept for the remaining files. A failure on one
 * file is reported by name, and the loop moves on to the next.
 */
#include "fractals/FileTerminator.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/Session.h"
#include "fractals/FractalRecord.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

// A file that no longer exists counts as removed, because remove sets no error for it.
bool removeFile(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  return !ec;
}

// Deletes a picture and the companions that exist; false on an input/output failure.
bool deleteWithCompanions(const fs::path& file) {
  // The picture goes first; when it cannot be removed, its companions are left untouched.
  if (!removeFile(file)) return false;
  bool ok = true;
  for (const char* extension : {".TMP", ".RCD", ".BIN"}) {
    const fs::path companion = companionFile(file.string(), extension);
    std::error_code ec;
    // The call comes before `&& ok` so every companion is still tried after an earlier one fails.
    if (fs::exists(companion, ec)) ok = removeFile(companion) && ok;
  }
  return ok;
}

}  // namespace

void FMDeleteBtnClick(Session& s) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.title = "Delete File Selection";
  request.filter = "BMP files|*.BMP";
  request.fileName = "*.BMP";
  request.multiSelect = true;
  request.mustExist = true;
  const std::vector<fs::path> files = s.host.fileDialog(request);
  Answer remembered = Answer::Yes;
  for (const fs::path& file : files) {
    std::ifstream proof(file, std::ios::binary);  // the file must be accessible
    if (!proof) {
      s.host.message("File I/O error." + file.string(), kProgramCaption);
      continue;
    }
    if (remembered == Answer::Yes || remembered == Answer::No)
      remembered = s.host.ask("Erase " + file.string() + "?", kProgramCaption, Buttons::YesNoAll);
    if (remembered != Answer::Yes && remembered != Answer::YesToAll) continue;
    // The proof stream is closed before deletion so it no longer holds the file open.
    proof.close();
    if (!deleteWithCompanions(file))
      s.host.message("File I/O error." + file.string(), kProgramCaption);
  }
}

}  // namespace vorlane
