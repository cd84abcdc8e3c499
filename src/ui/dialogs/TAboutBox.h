#pragma once

#include <QDialog>

class QLabel;

namespace vorlane::ui {

class ControlBinder;

// "About Vorlane": name, version, build line, memory and system version, filled once when
// the box is made; the program icon opens Readme.txt and the picture About.txt.
class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(ControlBinder& binder);
  // A value by its name: "Version", "BuildLine", "Memory", "MemoryLoad", "SystemVersion".
  QString valueOf(const QString& name) const;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace vorlane::ui
