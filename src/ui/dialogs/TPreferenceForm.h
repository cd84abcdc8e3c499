#pragma once

#include <QDialog>

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class ColourSwatch;
class ControlBinder;

// The preferences dialog: font, palette files, user colours, done signal, loaded program.
class TPreferenceForm : public QDialog {
  Q_OBJECT
 public:
  TPreferenceForm(Session& session, ControlBinder& binder);
  ~TPreferenceForm() override;

 private:
  QLayout* makeFileRows();
  void showState();

  Session& session_;
  ColourSwatch* mine_;
  ColourSwatch* bomb_;
  int subscription_ = 0;
};

}  // namespace vorlane::ui
