#pragma once

#include <string>

namespace vorlane {

struct Session;

// Default picture names carry a three-digit counter in characters 9 to 11 ("F_MANSET000.BMP").
// Returns the first name, counting up from `name`, that does not exist in the current folder;
// when every counter up to 999 is taken, the name ending in "999" (which exists). A name
// without a counter is returned as it is.
std::string NextFreeFileName(std::string name);

// A name with a counter for a picture file: the name itself when it has one, otherwise the
// first eight characters of its stem (padded with "_") + "000" + its extension, in the same
// folder: "spiral.bmp" gives "spiral__000.bmp". The sixth character, which tells set pictures
// from point pictures, stays.
std::string numberedPictureName(const std::string& file);

// When ImageFileName exists, advances its counter to the first free name (made absolute
// against the current folder); reports "DID NOT!! change File Name" when none is free.
void MakeUniqueImageName(Session& s);

}  // namespace vorlane
