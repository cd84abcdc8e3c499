/*
 * Provides the built-in colour tables. There are three constant 16-colour tables, split into red,
 * green and blue planes at compile time. There are seven single-hue ramps for the 256-colour sets
 * 1..7. There is also a 16 by 16 default picker grid, built once on first use. hueColour is the
 * step they share: a hue number picks which of red, green and blue carry the given level, and the
 * other components are zero.
 */
#include "colours/ColourTables.h"

namespace vorlane {

namespace {

// One table row as written in the source; planesOf turns rows into the per-component arrays of
// Colours16.
struct Rgb {
  std::uint8_t red, green, blue;
};

// This is constexpr so that the three tables below are built at compile time; row i lands at index
// i of each plane.
constexpr Colours16 planesOf(const std::array<Rgb, 16>& rows) {
  Colours16 planes;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    planes.red[i] = rows[i].red;
    planes.green[i] = rows[i].green;
    planes.blue[i] = rows[i].blue;
  }
  return planes;
}

constexpr Colours16 kWin16 = planesOf({{{0, 0, 0},
                                        {128, 0, 0},
                                        {0, 128, 0},
                                        {128, 128, 0},
                                        {0, 0, 128},
                                        {128, 0, 128},
                                        {0, 128, 128},
                                        {192, 192, 192},
                                        {128, 128, 128},
                                        {255, 0, 0},
                                        {0, 255, 0},
                                        {255, 255, 0},
                                        {0, 0, 255},
                                        {255, 0, 255},
                                        {0, 255, 255},
                                        {255, 255, 255}}});

// Five reds, five greens, six blues.
constexpr Colours16 kRgb16 = planesOf({{{255, 0, 0},
                                        {225, 0, 0},
                                        {210, 0, 0},
                                        {195, 0, 0},
                                        {180, 0, 0},
                                        {0, 255, 0},
                                        {0, 225, 0},
                                        {0, 210, 0},
                                        {0, 195, 0},
                                        {0, 180, 0},
                                        {0, 0, 255},
                                        {0, 0, 240},
                                        {0, 0, 225},
                                        {0, 0, 210},
                                        {0, 0, 195},
                                        {0, 0, 180}}});

// Elevation layer tints: deep water up to snow, then black.
constexpr Colours16 kLandforms16 = planesOf({{{0, 0, 128},
                                              {0, 0, 255},
                                              {0, 128, 128},
                                              {0, 255, 255},
                                              {255, 255, 0},
                                              {128, 128, 0},
                                              {0, 255, 0},
                                              {0, 128, 0},
                                              {128, 128, 128},
                                              {255, 0, 255},
                                              {128, 0, 128},
                                              {192, 192, 192},
                                              {255, 0, 0},
                                              {128, 0, 0},
                                              {255, 255, 255},
                                              {0, 0, 0}}});

// Which components carry the ramp in each set 1..7 (red, green, blue).
constexpr std::array<std::array<bool, 3>, 7> kRampComponents{{{false, false, true},
                                                              {false, true, true},
                                                              {false, true, false},
                                                              {true, true, false},
                                                              {true, false, true},
                                                              {true, false, false},
                                                              {true, true, true}}};

// Rows 0..6 run a = 255 - 12 j, rows 7..15 b = 255 - 14 j, each in one hue of the ramp sets.
constexpr std::array<int, 16> kPickerRowHue{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 3, 2, 6};

// Row r uses hue kPickerRowHue[r], and its level falls by 12 per column in rows 0..6 and by 14 in
// rows 7..15. For example, row 8, column 3 is hue 2 at level 255 - 42 = 213, which gives green and
// blue 213 and red 0. The darkest entry of row 0 is 255 - 180 = 75.
std::array<Colour, 256> makeDefaultPickerTable() {
  std::array<Colour, 256> table{};
  for (int row = 0; row < 16; ++row) {
    const int step = row < 7 ? 12 : 14;
    for (int j = 0; j < 16; ++j)
      table[static_cast<std::size_t>(16 * row + j)] = hueColour(kPickerRowHue[row], 255 - step * j);
  }
  return table;
}

}  // namespace

const Colours16& win16Table() {
  return kWin16;
}
const Colours16& rgb16Table() {
  return kRgb16;
}
const Colours16& landforms16Table() {
  return kLandforms16;
}

// Only sets 1..7 have a row in kRampComponents.
bool isRampSet(int set) {
  return set >= 1 && set <= 7;
}

Colour hueColour(int hue, int v) {
  // Any hue outside 1..7 gives black instead of indexing past kRampComponents.
  if (!isRampSet(hue)) return colours::Black;
  const auto& on = kRampComponents[static_cast<std::size_t>(hue - 1)];
  // For example, hue 4 (red and green) at level 200 gives red 200, green 200 and blue 0.
  return composeColour(on[0] ? v : 0, on[1] ? v : 0, on[2] ? v : 0);
}

Colour rampColour(int set, int i) {
  // Index i runs the ramp down from full brightness: rampColour(1, 0) is blue 255, and
  // rampColour(1, 255) is black.
  return hueColour(set, 255 - i);
}

const std::array<Colour, 256>& defaultPickerTable() {
  // A function-local static builds the grid on the first call; every later call returns that same
  // table.
  static const std::array<Colour, 256> table = makeDefaultPickerTable();
  return table;
}

}  // namespace vorlane
