#pragma once

namespace vorlane {

class Registry;
struct Session;

// The "&Mtns" page of the Math Graphics window: the landscape types and their edits, Display,
// Save, "Set up Canvas" and the idle mouse button.
void registerMtnsPage(Registry& registry);

void MtnsDisplayClick(Session& s);
void MtnsClearClick(Session& s);

}  // namespace vorlane
