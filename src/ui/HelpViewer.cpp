#include "ui/HelpViewer.h"

#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace vorlane::ui {

void showHelpTopic(const std::filesystem::path& programFolder, int topic) {
  static QPointer<QTextBrowser> viewer;
  const QString file = QString::fromStdString((programFolder / "FRACTAL.HLP").string());
  QFile help(file);
  if (!help.open(QIODevice::ReadOnly)) {
    QMessageBox::information(nullptr, "Vorlane", "Help file not found:\n" + file);
    return;
  }
  if (viewer == nullptr) {
    viewer = new QTextBrowser;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle("Vorlane Help");
    viewer->resize(520, 480);
  }
  viewer->setHtml(QString::fromUtf8(help.readAll()));
  viewer->scrollToAnchor(QString("topic%1").arg(topic));
  viewer->show();
  viewer->raise();
}

}  // namespace vorlane::ui
