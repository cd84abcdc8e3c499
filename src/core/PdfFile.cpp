/*
 * Builds a one-page PDF in memory from pictures placed on a page, and writes it to a file.
 * encodePdf turns each destination rectangle into a placement command in the page's content
 * stream, and each picture into an image object whose RGB samples are run-length coded. PdfWriter
 * appends numbered objects, records their byte offsets, and closes the file with the
 * cross-reference table and trailer. Object numbers are fixed by the order of the calls: catalog
 * 1, page tree 2, page 3, content 4, then images from 5 on.
 */
#include "core/PdfFile.h"

#include <cstdio>

namespace vorlane {

namespace {

constexpr int kPointsPerInch = 72;
constexpr std::size_t kLongestRun = 128;
// Shorter repeats stay in a literal stretch: coding them as a run saves nothing.
constexpr std::size_t kShortestRun = 3;

// Printer pixels to PDF points.
std::string points(long long pixels, int dpi) {
  // Example: 1200 pixels at 600 dpi give 1200 * 72 / 600 = "144.0000" points.
  char text[32];
  std::snprintf(text, sizeof text, "%.4f",
                static_cast<double>(pixels) * kPointsPerInch / static_cast<double>(dpi));
  return text;
}

// The picture's rows top first, red, green, blue per pixel.
std::string rgbSamples(const Raster& picture) {
  std::string out;
  out.reserve(static_cast<std::size_t>(picture.width()) * picture.height() * 3);
  for (int y = 0; y < picture.height(); ++y) {
    const std::uint8_t* p = picture.row(y);
    for (int x = 0; x < picture.width(); ++x, p += 3) {
      // The raster's three bytes per pixel are written in reverse order, third byte first.
      out += static_cast<char>(p[2]);
      out += static_cast<char>(p[1]);
      out += static_cast<char>(p[0]);
    }
  }
  return out;
}

// Objects numbered from 1 in the order added; the cross-reference table follows them.
class PdfWriter {
 public:
  PdfWriter() { out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }

  void object(const std::string& body) {
    // The offset is taken before the object is written, and the object's number is the count of
    // offsets after the push, so the first object is 1.
    offsets_.push_back(out_.size());
    out_ += std::to_string(offsets_.size()) + " 0 obj\n" + body + "\nendobj\n";
  }
  void stream(const std::string& dictionary, const std::string& data) {
    object("<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
           "\nendstream");
  }
  std::string finish() {
    const std::size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets_) {
      char line[24];
      // Each entry is exactly 20 bytes, ten-digit offset included, as the table format requires.
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
      out_ += line;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) +
            " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(out_);
  }

 private:
  std::string out_;
  std::vector<std::size_t> offsets_;
};

bool startsRun(const std::string& bytes, std::size_t at) {
  if (at + kShortestRun > bytes.size()) return false;
  for (std::size_t k = 1; k < kShortestRun; ++k)
    if (bytes[at + k] != bytes[at]) return false;
  return true;
}

}  // namespace

std::string runLengthEncode(const std::string& bytes) {
  std::string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t run = 1;
    while (i + run < bytes.size() && run < kLongestRun && bytes[i + run] == bytes[i]) ++run;
    if (run >= kShortestRun) {
      // A run of n equal bytes codes as 257 - n followed by the byte: 3 gives 254 and 128 gives
      // 129, so "AAAAB" becomes 253 'A' 0 'B' 128.
      out += static_cast<char>(257 - run);
      out += bytes[i];
      i += run;
      continue;
    }
    // Literal bytes up to the next run worth coding.
    std::size_t literal = 1;
    // Two equal bytes stay inside the literal, which ends only before three equal ones or at 128
    // bytes.
    while (i + literal < bytes.size() && literal < kLongestRun && !startsRun(bytes, i + literal))
      ++literal;
    out += static_cast<char>(literal - 1);
    out.append(bytes, i, literal);
    i += literal;
  }
  out += static_cast<char>(128);
  return out;
}

std::string encodePdf(const PdfPage& page) {
  const int dpi = page.dotsPerInch;
  std::string content, xobjects;
  for (std::size_t i = 0; i < page.pictures.size(); ++i) {
    const Rect& d = page.pictures[i].dest;
    const std::string name = "/Im" + std::to_string(i + 1);
    content += "q " + points(d.width(), dpi) + " 0 0 " + points(d.height(), dpi) + " " +
               points(d.left, dpi) + " " + points(page.page.height - d.bottom, dpi) + " cm " +
               name + " Do Q\n";
    // 5 + i must match the order in which the image streams are added below.
    xobjects += name + " " + std::to_string(5 + i) + " 0 R ";
  }
  PdfWriter pdf;
  pdf.object("<< /Type /Catalog /Pages 2 0 R >>");
  pdf.object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  pdf.object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + points(page.page.width, dpi) + " " +
             points(page.page.height, dpi) + "] /Resources << /XObject << " + xobjects +
             ">> >> /Contents 4 0 R >>");
  pdf.stream("", content);
  for (const PdfPicture& p : page.pictures) {
    pdf.stream("/Type /XObject /Subtype /Image /Width " + std::to_string(p.picture.width()) +
                   " /Height " + std::to_string(p.picture.height()) +
                   " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /RunLengthDecode",
               runLengthEncode(rgbSamples(p.picture)));
  }
  return pdf.finish();
}

WriteResult writePdf(const std::filesystem::path& file, const PdfPage& page) {
  for (const PdfPicture& p : page.pictures)
    if (p.picture.empty()) return {false, "an empty picture cannot be printed"};
  return writeWholeFile(file, encodePdf(page));
}

}  // namespace vorlane
