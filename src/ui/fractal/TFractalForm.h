#pragma once

#include <QWidget>

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class ControlBinder;
class BlanketPage;
class MultiLineTabs;

// The Fractals window: the escape-time generator pages, the media, recorder and colour picker
// pages.
class TFractalForm : public QWidget {
  Q_OBJECT
 public:
  TFractalForm(Session& session, ControlBinder& binder);
  MultiLineTabs* tabs() const { return tabs_; }
  BlanketPage* blanket() const { return blanket_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addPage(Session& session, QWidget* page, const char* name);
  ControlBinder& binder_;
  MultiLineTabs* tabs_;
  BlanketPage* blanket_;
};

}  // namespace vorlane::ui
