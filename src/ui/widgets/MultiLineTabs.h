#pragma once

#include <QButtonGroup>
#include <QStackedWidget>
#include <QWidget>

class QVBoxLayout;

namespace vorlane::ui {

// A tab control whose tabs wrap onto several rows when they do not fit one.
class MultiLineTabs : public QWidget {
  Q_OBJECT
 public:
  explicit MultiLineTabs(int width, QWidget* parent = nullptr);

  // The tab's button is named after the page's objectName + "Tab". A page with a help topic
  // opens it on the help key.
  void addPage(QWidget* page, const QString& caption, const QString& hint = {}, int helpTopic = 0);
  void setCurrentIndex(int index);
  int currentIndex() const { return stack_->currentIndex(); }
  int count() const { return stack_->count(); }
  QWidget* page(int index) const { return stack_->widget(index); }
  QString caption(int index) const;
  // Tabs light up under the mouse.
  void setHotTrack(bool on);

 signals:
  void currentChanged(int index);

 private:
  void layoutTabs();

  int width_;
  bool hotTrack_ = false;
  QVBoxLayout* rows_;
  QStackedWidget* stack_;
  QButtonGroup tabs_;
  QStringList captions_;
};

}  // namespace vorlane::ui
