#pragma once

namespace vorlane {

struct Session;

// Buttons every generator page shares: save under the typed name, help, Boxer, Pointer,
// and the key that stops a run.
void savePictureUnderTypedName(Session& s, const char* page);
void showPageHelp(Session& s, const char* page);
void MandelBoxerClick(Session& s);
void JuliaPointerClick(Session& s);
void FormKeyDown(Session& s);

}  // namespace vorlane
