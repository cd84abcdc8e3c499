// vorlane-render: Vorlane's commands without windows, for scripts and tests.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliHost.h"
#include "cli/Script.h"
#include "core/ProgramFolders.h"
#include "core/Session.h"
#include "mainwindow/Startup.h"
#include "program/ProgramRegistry.h"

int main(int argc, char** argv) {
  using namespace vorlane;
  const std::vector<std::string> args(argv + 1, argv + argc);
  Script script;
  std::string error;
  // A parse error exits with status 2 before any session or host is built.
  if (!script.parse(args, error)) {
    std::cerr << "vorlane-render: " << error << "\n";
    return 2;
  }
  // A run with no arguments at all also just prints the usage.
  if (script.wantsHelp() || args.empty()) {
    std::cout << Script::usage();
    return 0;
  }
  CliHost host;
  Session session(host, programRegistry());
  host.attach(session);
  // The program folders are set from argv[0] after the host is attached and before the main form
  // is created.
  setProgramFolders(session.state, argv[0]);
  MainFormCreate(session, false);
  Script::Context context{session, host};
  // The script's return value becomes the exit status.
  return script.run(context);
}
