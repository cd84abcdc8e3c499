#pragma once

#include <filesystem>

namespace vorlane {

struct Session;

// Tree files (".vlt"): 13 lines, the nine tree edits as typed, then V1Color..V4Color.
// Fern and dragon files (".vlf", ".vld"): 14 lines, the ten fern edits, then the colours.
// Reading puts the lines into the edits and the colours (each colour line converted with its
// bad number reported through Codefx) and repaints the colour panels. A file that does not
// exist changes nothing; a file that cannot be read or is short is reported and changes
// nothing either. True when the file was read.
bool DoTreeLoader(Session& s, const std::filesystem::path& file);
bool DoFernLoader(Session& s, const std::filesystem::path& file);

// Writes the page's values; false after the report when the file cannot be written.
bool saveTreeFile(Session& s, const std::filesystem::path& file);
bool saveFernFile(Session& s, const std::filesystem::path& file);

// The page's load and save buttons: the dialog, the extension check, the name edit, the file.
void TreeLoaderClick(Session& s);
void TreeSaverClick(Session& s);
void FernLoaderClick(Session& s);
void FernSaverClick(Session& s);

}  // namespace vorlane
