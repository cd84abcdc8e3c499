#pragma once

#include <filesystem>

namespace vorlane {

struct ProgramState;

// Where the program finds what it ships and keeps what it writes "beside the program".
//
// A copy run from its own writable folder (a build tree, a copy in the user's home) keeps
// everything beside the program file:
//   /home/ann/vorlane/vorlane        program, shipped and documents: /home/ann/vorlane/
// An installed copy (its folder holds no help file, ../share/vorlane/ does) reads what it ships
// from that data folder and keeps its own files (settings, font file, ...) in the user's
// configuration folder; the open and save dialogs start in the folder it was started in:
//   /usr/local/bin/vorlane           shipped:   /usr/local/share/vorlane/
//                                    program:   $XDG_CONFIG_HOME/vorlane/ (~/.config/vorlane/)
//                                    documents: the starting folder
// A copy in a folder it may not write keeps its own files in the configuration folder too.
// All three paths end with a separator.
struct ProgramFolders {
  std::filesystem::path program;
  std::filesystem::path shipped;
  std::filesystem::path documents;
};

// The folder of the running program file, with a trailing separator.
std::filesystem::path executableFolder(const char* argv0);

// The folders for a program file in `executable`, started in `start`. `configHome` is the
// user's configuration folder ($XDG_CONFIG_HOME, else $HOME/.config); the program's own folder
// in it is created when needed.
ProgramFolders locateProgramFolders(const std::filesystem::path& executable,
                                    const std::filesystem::path& start,
                                    const std::filesystem::path& configHome);

// The user's configuration folder from the environment; empty when neither variable is set.
std::filesystem::path configHomeFromEnvironment();

// Locates the folders of the running program and stores them in the state.
void setProgramFolders(ProgramState& state, const char* argv0);

}  // namespace vorlane
