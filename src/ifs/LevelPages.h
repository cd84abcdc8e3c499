#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Colour.h"
#include "ifs/SkyNumbRecords.h"

namespace vorlane {

struct Session;

// What the Sky 2D and Numb 3D pages share: a record of header values, coefficient arrays of
// four maps and four colours, edited one map (level 0..3) at a time.

// The page's control names.
struct LevelPageControls {
  const char* upDown;
  const char* levelEdit;  // shows the level beside the up-down
  std::array<const char*, 6>
      headerInts;  // x scale, y scale, x offset, y offset, horizon, iterations
  std::span<const char* const> headerReals;   // Numb: alpha, beta, gamma, Py, Qx
  std::span<const char* const> coefficients;  // one edit per array, in the record's order
};

// "a" for "SkyA" or "NFa": the letter that ends the edit's name.
std::string coefficientCaption(const char* edit);

// The page's record and level, seen through pointers.
struct LevelRecord {
  std::array<std::int32_t*, 6> headerInts;
  std::vector<long double*> headerReals;
  std::span<MapValues> maps;
  std::array<Colour, 4>* colours;
  int* level;
};

// Store page: header edits into the header, coefficient edits into map `level` of every
// array (each bad number reported through Codefx), the vista colours into the record.
void storePage(Session& s, const LevelPageControls& c, const LevelRecord& r, int level);
// Show level: map `level` of every array into its edit, 20 decimals in 24 characters.
void showLevel(Session& s, const LevelPageControls& c, const LevelRecord& r, int level);
// Show header: the header into its edits; the vista colours become the record's colours.
void showHeader(Session& s, const LevelPageControls& c, const LevelRecord& r);
// The up-down: up below level 3, down above 0; store, step, show. Otherwise nothing.
void stepLevel(Session& s, const LevelPageControls& c, const LevelRecord& r, bool up);
// Level 0 on the up-down, its edit and in the record's level.
void resetLevel(Session& s, const LevelPageControls& c, const LevelRecord& r);
// Set up Canvas: header and arrays zero, colours from the vista colours, level 0, all shown.
void setUpCanvas(Session& s, const LevelPageControls& c, const LevelRecord& r);

}  // namespace vorlane
