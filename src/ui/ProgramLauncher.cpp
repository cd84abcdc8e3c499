/*
 * Starts programs and documents for the desktop link. A program runs detached through QProcess,
 * with an empty argument list and the given working folder; a document goes to QDesktopServices as
 * a local-file URL.
 */
#include "ui/ProgramLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace vorlane::ui {

bool startDetachedProgram(const std::filesystem::path& program,
                          const std::filesystem::path& workingFolder) {
  QProcess process;
  process.setProgram(QString::fromStdString(program.string()));
  process.setArguments({});
  process.setWorkingDirectory(QString::fromStdString(workingFolder.string()));
  return process.startDetached();
}

bool openWithDesktop(const std::filesystem::path& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

}  // namespace vorlane::ui
