// The PDF page the command line prints to: run-length coding, the placement of the pictures
// and a file any reader can find its way through.
#include "core/PdfFile.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/CanvasTestSupport.h"

namespace vorlane {
namespace {

// RunLengthDecode as a PDF reader does it; stops at the end marker.
std::string runLengthDecode(const std::string& coded, bool& ended) {
  std::string out;
  ended = false;
  for (std::size_t i = 0; i < coded.size();) {
    const auto length = static_cast<unsigned char>(coded[i++]);
    if (length == 128) {
      ended = i == coded.size();
      break;
    }
    if (length < 128) {
      out.append(coded, i, length + 1u);
      i += length + 1u;
    } else {
      out.append(257u - length, coded[i++]);
    }
  }
  return out;
}

TEST(PdfFile, RunLengthCodingDecodesToTheBytesItCoded) {
  for (const std::string& bytes : {
           std::string(),
           std::string("a"),
           std::string(300, 'x'),
           std::string("abcabcabc"),
           std::string("aab") + std::string(129, 'c') + "dd" + std::string(200, '\0') + "e",
       }) {
    bool ended = false;
    EXPECT_EQ(runLengthDecode(runLengthEncode(bytes), ended), bytes);
    EXPECT_TRUE(ended);
  }
  EXPECT_LE(runLengthEncode(std::string(1000, 'z')).size(), 20u);
}

// The stream of the object `number`, and the dictionary before it.
std::pair<std::string, std::string> object(const std::string& pdf, int number) {
  const std::string head = "\n" + std::to_string(number) + " 0 obj\n";
  const std::size_t start = pdf.find(head);
  if (start == std::string::npos) return {};
  const std::size_t dict = start + head.size();
  const std::size_t stream = pdf.find("stream\n", dict);
  const std::size_t end = pdf.find("\nendstream", stream);
  return {pdf.substr(dict, stream - dict), pdf.substr(stream + 7, end - stream - 7)};
}

TEST(PdfFile, APagePlacesEachPictureInItsRectangle) {
  const Raster picture = canvastest::variedRaster(64, 48);
  PdfPage page{{4800, 6000}, 600, {{picture, {1760, 2520, 3040, 3480}}}};
  const std::string pdf = encodePdf(page);
  EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
  EXPECT_NE(pdf.find("/MediaBox [0 0 576.0000 720.0000]"), std::string::npos);
  // 1280 x 960 printer pixels at (1760, 2520) from the top: points from the bottom.
  EXPECT_EQ(object(pdf, 4).second, "q 153.6000 0 0 115.2000 211.2000 302.4000 cm /Im1 Do Q\n");
  const auto [dictionary, samples] = object(pdf, 5);
  EXPECT_NE(dictionary.find("/Width 64 /Height 48 /ColorSpace /DeviceRGB"), std::string::npos);
  bool ended = false;
  const std::string rgb = runLengthDecode(samples, ended);
  ASSERT_EQ(rgb.size(), 64u * 48 * 3);
  for (int y : {0, 47})
    for (int x : {0, 63}) {
      const auto* p = reinterpret_cast<const unsigned char*>(rgb.data()) + (y * 64 + x) * 3;
      EXPECT_EQ(composeColour(p[0], p[1], p[2]), picture.at(x, y)) << x << "," << y;
    }
}

// Each object starts where the cross-reference table says, and startxref finds the table.
TEST(PdfFile, TheCrossReferenceTablePointsAtEveryObject) {
  PdfPage page{{1000, 1000}, 300, {{Raster(5, 5), {0, 0, 5, 5}}, {Raster(3, 2), {10, 10, 20, 20}}}};
  const std::string pdf = encodePdf(page);
  const std::size_t xref = pdf.rfind("startxref\n");
  ASSERT_NE(xref, std::string::npos);
  const std::size_t table = std::stoul(pdf.substr(xref + 10));
  ASSERT_EQ(pdf.compare(table, 5, "xref\n"), 0);
  const std::string entries = pdf.substr(table);
  std::regex entry("(\\d{10}) 00000 n \n");
  int number = 0;
  for (auto it = std::sregex_iterator(entries.begin(), entries.end(), entry);
       it != std::sregex_iterator(); ++it) {
    ++number;
    const std::size_t at = std::stoul((*it)[1].str());
    EXPECT_EQ(pdf.compare(at, std::to_string(number).size() + 6, std::to_string(number) + " 0 obj"),
              0)
        << number;
  }
  EXPECT_EQ(number, 6);  // catalog, pages, page, contents, two pictures
  EXPECT_NE(pdf.find("/Size 7 "), std::string::npos);
}

TEST(PdfFile, AnEmptyPageIsAValidPageAndAnEmptyPictureIsRefused) {
  EXPECT_NE(encodePdf({{100, 100}, 600, {}}).find("/Count 1"), std::string::npos);
  const WriteResult r = writePdf("unused.pdf", {{100, 100}, 600, {{Raster(), {0, 0, 1, 1}}}});
  EXPECT_FALSE(r.ok);
}

}  // namespace
}  // namespace vorlane
