/*
 * Reads and writes the nineteen-line model file. Writing joins the lines with CR LF and writes the
 * whole text at once. Reading checks the file size, then takes exactly nineteen lines and drops
 * one trailing CR from each, so CR LF and LF files read alike. Converting is a separate step, so
 * an unreadable file is refused before Codefx reports any number.
 */
#include "elevation/ModelFile.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "core/Codefx.h"
#include "core/NumberText.h"

namespace vorlane {

namespace {

// Far more than nineteen numbers and a path: anything larger is not a model file.
constexpr std::uintmax_t kMaxModelFileSize = 64 * 1024;

// Converts one line to a 32-bit integer. A failed conversion goes to Codefx with the line text and
// error position, and the value the conversion gives is still returned, so converting never stops
// early.
std::int32_t intLine(Session& s, const std::string& line) {
  const Converted<std::int32_t> v = textToInt(line);
  Codefx(s, line, v.errorPos);
  return v.value;
}

long double realLine(Session& s, const std::string& line) {
  const Converted<long double> v = textToReal(line);
  Codefx(s, line, v.errorPos);
  return v.value;
}

}  // namespace

WriteResult writeModelFile(const std::filesystem::path& file, const ModelFileLines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return writeWholeFile(file, text);
}

std::optional<ModelFileLines> readModelFileLines(const std::filesystem::path& file,
                                                 std::string& problem) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    problem = file.string() + ": " + ec.message();
    return std::nullopt;
  }
  // The size is checked before opening, so a large file is refused without reading it; for
  // example, a 100000-byte file is reported as "not a model file: 100000 bytes."
  if (size > kMaxModelFileSize) {
    problem = file.string() + " is not a model file: " + intToText(static_cast<long long>(size)) +
              " bytes.";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = file.string() + ": " + systemErrorText(errno);
    return std::nullopt;
  }
  ModelFileLines lines;
  // Lines after the nineteenth are never read, so extra text at the end of a file is ignored.
  for (int i = 0; i < kModelFileLines; ++i) {
    if (!std::getline(in, lines[i])) {
      problem = file.string() + " is not a model file: it ends after " + intToText(i) +
                " of its 19 lines.";
      return std::nullopt;
    }
    // Only one trailing CR is removed, and a line that ends in LF alone is kept as it is.
    if (!lines[i].empty() && lines[i].back() == '\r') lines[i].pop_back();
  }
  return lines;
}

ModelFileValues convertModelFile(Session& s, const ModelFileLines& lines) {
  ModelFileValues v;
  v.ElevationModelType = intLine(s, lines[0]);
  v.ElevationFileName = lines[1];
  v.ElevationMax = intLine(s, lines[2]);
  v.ElevationMin = intLine(s, lines[3]);
  v.ContourInterval = intLine(s, lines[4]);
  v.ElevationColoring = intLine(s, lines[5]);
  v.ElevationWidth = intLine(s, lines[6]);
  v.ElevationHeight = intLine(s, lines[7]);
  v.view.X = intLine(s, lines[8]);
  v.view.Y = intLine(s, lines[9]);
  v.view.Zx = intLine(s, lines[10]);
  v.view.Zy = intLine(s, lines[11]);
  v.view.r = realLine(s, lines[12]);
  v.view.d = realLine(s, lines[13]);
  v.view.g = intLine(s, lines[14]);
  v.view.h = intLine(s, lines[15]);
  v.view.i = intLine(s, lines[16]);
  v.view.k = intLine(s, lines[17]);
  v.viewKind = intLine(s, lines[18]);
  return v;
}

}  // namespace vorlane
