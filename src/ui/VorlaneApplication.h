#pragma once

#include <memory>

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class ProgramWindows;
class QtHost;

// The desktop program: its host, session and windows, created in order at start.
class VorlaneApplication {
 public:
  explicit VorlaneApplication(const char* argv0);
  ~VorlaneApplication();

  // False when the display cannot show the pictures; the program then ends.
  bool displayIsTrueColour() const;
  Session& session() { return *session_; }
  ProgramWindows& windows() { return *windows_; }
  QtHost& host() { return *host_; }

 private:
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace vorlane::ui
