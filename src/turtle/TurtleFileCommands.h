#pragma once

namespace vorlane {

struct Session;

// Load and Save: the open or save dialog for ".vla" files, preset to the file edit; a chosen
// name with another extension is ignored; the file edit takes the bare name.
void TFileOpenClick(Session& s);
void TFileSaveClick(Session& s);

}  // namespace vorlane
