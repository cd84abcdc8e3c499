#pragma once

#include <string>
#include <vector>

namespace vorlane {

struct Session;

// The DI&Y page's list commands.
void DIYSetupClick(Session& s);    // toggles VistaSetUp; switching on clears the picture
void DIYAddClick(Session& s);      // appends the block of the palette's item
void DIYLoadClick(Session& s);     // replaces the list by a ".vlz" file
void DIYAddLoadClick(Session& s);  // appends a ".vlz" file
void DIYSaveClick(Session& s);     // writes the list as it is
void DIYClipitClick(Session& s);   // copies the list's text

// The block Add appends for palette item `item` (0..19), built from the page's edits and the
// program-wide state.
std::vector<std::string> landedBlock(Session& s, int item);

}  // namespace vorlane
