#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Geometry.h"
#include "core/Raster.h"

namespace vorlane {

// One printed page as a PDF file: a page of `page` printer pixels at `dotsPerInch`, with
// pictures scaled into rectangles of it (printer pixels, top-left origin). Each picture is
// an 8-bit RGB image with run-length coding; pictures outside the page are clipped by the
// viewer.
struct PdfPicture {
  Raster picture;
  Rect dest;
};

struct PdfPage {
  Size page;
  int dotsPerInch = 600;
  std::vector<PdfPicture> pictures;
};

std::string encodePdf(const PdfPage& page);
WriteResult writePdf(const std::filesystem::path& file, const PdfPage& page);

// PackBits-style run-length coding as PDF's RunLengthDecode reads it, end marker included.
std::string runLengthEncode(const std::string& bytes);

}  // namespace vorlane
