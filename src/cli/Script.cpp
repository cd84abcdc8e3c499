/*
 * Parses a vorlane-render command line into a list of actions and runs them in order over one
 * session. parse checks every argument up front and turns each handler name or option into a
 * closure, so a bad command line fails before anything runs. run then calls the closures with the
 * session and the host, stopping at the first error text or when the session starts quitting.
 */
#include "cli/Script.h"

#include <iostream>

#include "cli/CliHost.h"
#include "cli/ScriptActions.h"
#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "program/ProgramRegistry.h"

namespace vorlane {

std::string Script::usage() {
  return R"(Usage: vorlane-render [ACTION]...
Runs Vorlane's commands without windows, in the order given.

Actions:
  HANDLER                  run a command by its handler name (see --list)
  --set NAME=VALUE         set a control: edit text, radio index (-1 none), check 0/1;
                           choosing a radio item clears the page's other groups, as a click does
  --open FILE              open a picture with its record (as File > Open)
  --drag X1,Y1,X2,Y2       press at X1,Y1, move to and release at X2,Y2 on the picture
  --click X,Y              press and release at X,Y on the picture
  --key K                  press a key in the Fractals window
  --tool N                 choose shape tool N (0..22), as the vista composer does
  --polygon X0,Y0,X1,Y1[,X2,Y2[,X3,Y3]]
                           the corners (or vertices) of a finished vista pick
  --shape X1,Y1,X2,Y2      draw the current shape tool from one point to the other
  --dialog PATH[;PATH...]  the answer of the next file dialog (several files with ;)
  --answer ANSWER          the answer of the next question: yes, no, ok, cancel,
                           yestoall, notoall
  --colour 0xBBGGRR        the answer of the next colour dialog
  --font FAMILY,SIZE[,bold][,italic][,underline][,strikeout]
                           the answer of the next font dialog
  --print-to FILE.pdf      the answer of the next print dialog: the page goes to a PDF file
  --clipboard FILE.bmp     the clipboard holds the picture of a BMP file
  --out FILE               write the picture (BMP, or JPEG for .jpg); FILE names a file,
                           not a folder
  --list                   list every handler and every control with its default
Settings (taking effect where they stand):
  --size WxH               picture size
  --background 0xBBGGRR    background colour
  --colors16 N             16-colour set 1..5
  --colors256 N            256-colour set 1..10
  --page WxH               the printer's page in printer pixels at 600 dpi (4960x7016)
  --clock HH:MM:SS.mmm     pin the clock that the random generator reseeds from
  --steps N                end a loop that runs until the picture is clicked after N rounds
  --threads N              worker threads for the escape-time columns (0: one per core)
  --stop-at-column N       press a key in the Fractals window when a run reaches column N
  --every-view PATTERN     write the picture at every wait for a click, e.g. view%02d.bmp
  --verbose                print the status panels and the lines appended to memos
  --help                   this text
Exit status: 0 when every action succeeded; 1 when an action failed or a command reported a
failure (a file not written, read or opened), after the remaining actions ran; 2 for a bad
command line.
)";
}

bool Script::parse(const std::vector<std::string>& args, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Any argument starting with two dashes is an option; everything else must name a registered
    // handler.
    if (a.rfind("--", 0) == 0) {
      if (!parseOption(args, i, error)) return false;
      continue;
    }
    // Two checks: a name the registry does not know is unknown, while a known one that cannot run
    // here is rejected by makeHandlerAction as not available.
    if (programRegistry().handler(a) == nullptr) {
      error = "unknown handler: " + a;
      return false;
    }
    Action run = makeHandlerAction(a, error);
    if (!run) return false;
    actions_.push_back(std::move(run));
  }
  return true;
}

bool Script::parseOption(const std::vector<std::string>& args, std::size_t& i, std::string& error) {
  const std::string option = args[i];
  // The assignment yields true, so parsing goes on after --help and the rest of the line is still
  // checked.
  if (option == "--help") return help_ = true;
  // --list and --verbose are the only options without a value; both become actions, so they take
  // effect where they stand among the others.
  if (option == "--list") {
    actions_.push_back([](Context&) {
      std::cout << listRegistry();
      return std::string();
    });
    return true;
  }
  if (option == "--verbose") {
    actions_.push_back([](Context& c) {
      c.host.verbose = true;
      return std::string();
    });
    return true;
  }
  // A value option given as the last argument has nothing to take.
  if (i + 1 >= args.size()) {
    error = option + " needs a value";
    return false;
  }
  // Advancing i here makes the caller's loop skip the value, so a value that looks like a handler
  // or an option is never read as one.
  const std::string value = args[++i];
  Action action = makeValueAction(option, value, error);
  if (!action) return false;
  actions_.push_back(std::move(action));
  return true;
}

int Script::run(Context& context) const {
  for (const Action& action : actions_) {
    const std::string error = action(context);
    // The first failing action ends the run with status 1; the actions after it do not run.
    if (!error.empty()) {
      std::cerr << "vorlane-render: " << error << "\n";
      return 1;
    }
    // A command that starts quitting ends the loop early; the status then still follows
    // host.failed().
    if (context.session.quitting) break;
  }
  // A command that reported a failure (a save, an open, a record, any file) fails the script,
  // though the actions after it ran.
  return context.host.failed() ? 1 : 0;
}

}  // namespace vorlane
