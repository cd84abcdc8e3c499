#pragma once

#include <optional>

#include "core/Geometry.h"

namespace vorlane {

class Registry;
struct Session;

// Where a picture goes on the printed page (printer pixels).
struct PrintPlacement {
  enum class Kind {
    Doubled,  // Print Big: twice the size, centred
    Actual,   // 1:1, centred
    TooBig,   // needs the user's consent to print at half size, centred
  };
  Kind kind = Kind::Actual;
  Rect dest;
};

PrintPlacement placeOnPage(Size picture, Size page, bool printBig);

// File > Print, Print Big and Print Setup.
void registerPrintCommands(Registry& r);

// The print dialog, then the picture on one page.
void PrintPicture(Session& s);

}  // namespace vorlane
