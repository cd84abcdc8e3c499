// Vorlane: pictures from mathematics.
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"

namespace {

bool displayNamed() {
  const auto named = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
  };
  return named("DISPLAY") || named("WAYLAND_DISPLAY") || named("QT_QPA_PLATFORM");
}

// While the windowing system is being reached, its plugins' chatter stays quiet and a failure
// ends the program with one line instead of an abort.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtFatalMsg) return;
  const QString firstLine = text.section('\n', 0, 0);
  std::fprintf(stderr, "vorlane: cannot open the windows: %s\n", qPrintable(firstLine));
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (!displayNamed()) {
    std::fputs("vorlane: no display to show the windows on (DISPLAY is not set)\n", stderr);
    return 1;
  }
  const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  QApplication::setApplicationName("Vorlane");
  QApplication::setFont(QFont("Sans Serif", 8));
  vorlane::ui::VorlaneApplication vorlane(argv[0]);
  if (!vorlane.displayIsTrueColour()) {
    QMessageBox::information(nullptr, "Vorlane", "Requires True Color (24 bit) Colors Setting");
    return 0;
  }
  vorlane.windows().main->show();
  return QApplication::exec();
}
