/*
 * Converts height grids to and from the grid file's layout of four-byte little-endian heights, one
 * column after another. The two encoders each write one column. encodeGridColumn replaces a byte
 * vector and covers the model's own grid height. appendGridColumn adds any number of rows to a
 * string and writes 0 for cells outside the grid. readElevationGrid checks the file's size against
 * the requested dimensions before it allocates, then fills a flat column-first vector in the same
 * layout that ElevationModel::at indexes, ready for takeGrid.
 */
#include "elevation/ElevationGridFile.h"

#include <cerrno>
#include <fstream>
#include <new>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/NumberText.h"

namespace vorlane {

namespace {

// The low byte goes first: -2 is 0xFFFFFFFE and is written FE FF FF FF. Going through uint32_t
// keeps the shifts defined for negative heights.
void putHeight(std::int32_t height, unsigned char* to) {
  const auto v = static_cast<std::uint32_t>(height);
  for (int b = 0; b < 4; ++b) to[b] = static_cast<unsigned char>((v >> (8 * b)) & 0xFF);
}

// The inverse of putHeight: it shifts in byte 3 first, so byte 0 ends lowest and FE FF FF FF gives
// back -2.
std::int32_t getHeight(const unsigned char* from) {
  std::uint32_t v = 0;
  for (int b = 3; b >= 0; --b) v = (v << 8) | from[b];
  return static_cast<std::int32_t>(v);
}

}  // namespace

void encodeGridColumn(const ElevationModel& model, int column, std::vector<unsigned char>& out) {
  // Goes through at(), so `column` must lie inside the grid; nothing here checks it.
  out.resize(static_cast<std::size_t>(model.gridHeight) * 4);
  for (int r = 0; r < model.gridHeight; ++r)
    putHeight(model.at(column, r), &out[static_cast<std::size_t>(r) * 4]);
}

// `rows` may exceed gridHeight, and heightOrZero pads those cells with 0. The new bytes are
// written in place after the existing content.
void appendGridColumn(const ElevationModel& model, int column, int rows, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(rows) * 4);
  auto* to = reinterpret_cast<unsigned char*>(out.data() + start);
  for (int r = 0; r < rows; ++r)
    putHeight(model.heightOrZero(column, r), to + static_cast<std::size_t>(r) * 4);
}

std::optional<std::vector<std::int32_t>> readElevationGrid(
    const std::filesystem::path& file, int columns, int rows,
    const std::function<void(int column)>& beforeColumn, std::string& problem) {
  // Computed in uintmax_t so that 65536 x 65536 x 4 cannot overflow int.
  const auto needed = static_cast<std::uintmax_t>(columns) * static_cast<std::uintmax_t>(rows) * 4;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    problem = file.string() + ": " + ec.message();
    return std::nullopt;
  }
  // Checked before opening and allocating, so a short file fails early. A longer file passes and
  // only its first `needed` bytes are read.
  if (size < needed) {
    problem = file.string() + " holds " + intToText(static_cast<long long>(size)) +
              " bytes, fewer than the " + intToText(static_cast<long long>(needed)) +
              " of a grid of " + intToText(columns) + " x " + intToText(rows) + " heights.";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = file.string() + ": " + systemErrorText(errno);
    return std::nullopt;
  }
  std::vector<std::int32_t> heights;
  try {
    // The allocation can be large, so running out of memory becomes a message instead of an
    // exception.
    heights.resize(static_cast<std::size_t>(columns) * rows);
  } catch (const std::bad_alloc&) {
    problem = "Not enough memory for an elevation grid of " + intToText(columns) + " x " +
              intToText(rows) + ".";
    return std::nullopt;
  }
  // One column buffer is reused for every column.
  std::vector<unsigned char> column(static_cast<std::size_t>(rows) * 4);
  for (int c = 0; c < columns; ++c) {
    // Runs before the column is read, including the column whose read then fails.
    beforeColumn(c);
    if (!in.read(reinterpret_cast<char*>(column.data()),
                 static_cast<std::streamsize>(column.size()))) {
      problem = file.string() + ": the file ended before column " + intToText(c) + ".";
      return std::nullopt;
    }
    // Column c fills heights[c * rows] through heights[c * rows + rows - 1], the same index at()
    // uses.
    std::int32_t* to = &heights[static_cast<std::size_t>(c) * rows];
    for (int r = 0; r < rows; ++r) to[r] = getHeight(&column[static_cast<std::size_t>(r) * 4]);
  }
  return heights;
}

}  // namespace vorlane
