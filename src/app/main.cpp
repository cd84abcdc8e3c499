// Vorlane: pictures from mathematics.
#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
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
