#pragma once

#include <QIcon>
#include <QMainWindow>

class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;

namespace vorlane {
struct MenuItemDef;
struct Session;
}  // namespace vorlane

namespace vorlane::ui {

class ControlBinder;
class PictureView;

// The main window: menus, tool bar, status panels and the picture in its scroll box.
class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  TMainForm(Session& session, ControlBinder& binder);

  void setHiddenFX(const QString& text);
  void setMousePanel(const QString& text);
  void setHintPanel(const QString& text);
  void setProgress(bool visible, int position);
  PictureView* picture() const { return picture_; }
  QScrollArea* scrollBox() const { return scrollBox_; }
  QLabel* hiddenFX() const { return hiddenFX_; }
  QLabel* mousePanel() const { return mousePanel_; }
  QLabel* hintPanel() const { return hintPanel_; }
  QProgressBar* progressBar() const { return progress_; }
  // Puts the window at the screen's top-left corner in its size.
  void place();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* makeToolBarArea();
  QIcon menuIcon(const MenuItemDef& item) const;
  void refreshUserColourIcons();
  void addToolButtons(QWidget* area);

  Session& session_;
  ControlBinder& binder_;
  PictureView* picture_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  QLabel* hiddenFX_ = nullptr;
  QLabel* mousePanel_ = nullptr;
  QLabel* hintPanel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QMenu* popup_ = nullptr;
};

}  // namespace vorlane::ui
