#pragma once

#include <filesystem>

namespace vorlane {

class Registry;
struct Session;

// The "&Numb 3D" page: its edits, level up-down, Set up Canvas, Run, Open and Save.
void registerNumbPage(Registry& registry);

// Store page at `level` (the record from the edits).
void LivingDead(Session& s, int level);
// Reads a ".vln" file into the record and shows it (level 0, header, colours). A file that
// does not exist changes nothing; one that cannot be read or is not 616 bytes long is
// reported and changes nothing. True when the file was read.
bool NumbOpen(Session& s, const std::filesystem::path& file);

}  // namespace vorlane
