#pragma once

#include <filesystem>

namespace vorlane {

class Registry;
struct Session;

// The "&Sky 2D" page: its edits, level up-down, Set up Canvas, Run, Load and Save.
void registerSkyPage(Registry& registry);

// Store page at `level` (the record from the edits).
void SkyDiver(Session& s, int level);
// Reads a ".vls" file into the record and shows it (level 0, header, colours). A file that
// does not exist changes nothing; one that cannot be read or is not 320 bytes long is
// reported and changes nothing. True when the file was read.
bool SkyLoaderDo(Session& s, const std::filesystem::path& file);

}  // namespace vorlane
