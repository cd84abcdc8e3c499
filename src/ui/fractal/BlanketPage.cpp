/*
 * Shows a video area, a grid of transport buttons and an open button. The media player behind them
 * is created lazily by player(), and every transport action and open() go through that accessor.
 * Back and Step move the position by a fixed number of milliseconds.
 */
#include "ui/fractal/BlanketPage.h"

#include <QAudioOutput>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "ui/widgets/ControlFactory.h"

namespace vorlane::ui {

namespace {
// Step size in milliseconds for the Back and Step buttons.
constexpr qint64 kFrameStepMs = 40;
}

BlanketPage::BlanketPage(Session&, QWidget* parent) : QWidget(parent) {
  setObjectName("Blanket");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  video_ = new QVideoWidget(this);
  // The Ignored size policy keeps the video's preferred size from enlarging the page, so the video
  // takes only the space its stretch factor gives it.
  video_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  layout->addWidget(video_, 1);
  layout->addWidget(makePlayerButtons());
  auto* row = new QHBoxLayout;
  row->addWidget(makeButton(this, "BMediaOpen"));
  QPushButton* capture = makeButton(this, "BlanketCapture", "Cut", "", "");
  // The capture button is built with the caption "Cut" and starts disabled.
  capture->setEnabled(false);
  row->addWidget(capture);
  row->addStretch(1);
  layout->addLayout(row);
}

// The player comes to life with the first file, so a run that plays nothing never starts the
// media system.
QMediaPlayer* BlanketPage::player() {
  if (player_ != nullptr) return player_;
  player_ = new QMediaPlayer(this);
  player_->setObjectName("MediaPlayer1");
  // The audio output is a child of the player and is destroyed with it.
  player_->setAudioOutput(new QAudioOutput(player_));
  player_->setVideoOutput(video_);
  connect(player_, &QMediaPlayer::errorOccurred, this,
          [this](QMediaPlayer::Error, const QString& text) {
            // The message names the local file path of the player's current source, followed by
            // the player's error text.
            QMessageBox::information(
                this, "Media Player",
                "Cannot play " + player_->source().toLocalFile() + "\n" + text);
          });
  return player_;
}

QWidget* BlanketPage::makePlayerButtons() {
  auto* bar = new QWidget(this);
  auto* grid = new QGridLayout(bar);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(1);
  int count = 0;
  // Places buttons three to a row by a running count; Step, at count 4, lands in row 1, column 1.
  auto add = [bar, grid, &count](const char* caption, auto action) {
    auto* b = new QPushButton(caption, bar);
    QObject::connect(b, &QPushButton::clicked, bar, action);
    grid->addWidget(b, count / 3, count % 3);
    ++count;
  };
  add("Play", [this] { player()->play(); });
  add("Pause", [this] { player()->pause(); });
  add("Stop", [this] { player()->stop(); });
  // Position is clamped at zero: from 25 ms, Back gives 25 - 40 = -15, so the position becomes 0.
  add("Back",
      [this] { player()->setPosition(std::max<qint64>(player()->position() - kFrameStepMs, 0)); });
  add("Step", [this] { player()->setPosition(player()->position() + kFrameStepMs); });
  // One file is one track: the next track is its end.
  add("Next", [this] { player()->setPosition(player()->duration()); });
  return bar;
}

void BlanketPage::open(const QString& file) {
  // Stopping first ends playback of the previous source before the new one is set.
  player()->stop();
  player()->setSource(QUrl::fromLocalFile(file));
}

}  // namespace vorlane::ui
