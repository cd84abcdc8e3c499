#pragma once

#include <filesystem>

namespace vorlane {

struct Session;

// Turtle files (".vla"): 62 text lines ended by CR LF: axiom, alphabet, the index of the
// Iterations item, PI divisor, turns in a circle, degrees, X, Y, Zx, Zy, then rules 1 to 52.
inline constexpr int kTurtleFileLines = 62;

// Reads a turtle file into the page and the turtle state and shows rule 1. Missing lines read
// as empty; numbers are reported through Codefx. A file that cannot be read changes nothing
// and says "Failed reading Record File". False then.
bool TurtleLoadDo(Session& s, const std::filesystem::path& file);

// Takes the page into the turtle state (numbers converted as they stand, the shown rule
// stored) and writes it whole; "Failed Writing Record File" when it cannot be written.
bool TurtleSaveDo(Session& s, const std::filesystem::path& file);

}  // namespace vorlane
