#pragma once

#include <QWidget>

class QMediaPlayer;
class QVideoWidget;

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

// The Blanket page: a media player whose video shows on the page.
class BlanketPage : public QWidget {
  Q_OBJECT
 public:
  BlanketPage(Session& session, QWidget* parent = nullptr);
  // Opens a file in the player; a file it cannot play gets a message.
  void open(const QString& file);

 private:
  QWidget* makePlayerButtons();
  QMediaPlayer* player();

  QVideoWidget* video_ = nullptr;
  QMediaPlayer* player_ = nullptr;
};

}  // namespace vorlane::ui
