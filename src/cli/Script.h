#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vorlane {

struct Session;
class CliHost;

// A vorlane-render command line: actions taken in order over one session.
class Script {
 public:
  struct Context {
    Session& session;
    CliHost& host;
  };
  // An action returns an error text, empty on success.
  using Action = std::function<std::string(Context&)>;

  // Parses the arguments; on a bad argument, returns false with a one-line error.
  bool parse(const std::vector<std::string>& args, std::string& error);
  // Runs the actions; returns the process exit status.
  int run(Context& context) const;

  bool wantsHelp() const { return help_; }
  static std::string usage();

 private:
  bool parseOption(const std::vector<std::string>& args, std::size_t& i, std::string& error);

  std::vector<Action> actions_;
  bool help_ = false;
};

}  // namespace vorlane
