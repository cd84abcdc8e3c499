/*
 * Plays sounds and returns only when they have ended. A tone is generated as 16-bit mono samples
 * at 44100 Hz and fed from an in-memory buffer to an audio sink. A wave file is loaded into a
 * QSoundEffect. Both then pump non-input events in a loop until playback stops or a time limit
 * passes.
 */
#include "ui/QtSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <cmath>
#include <functional>
#include <numbers>

namespace vorlane::ui {

namespace {

QByteArray sineSamples(int hz, int ms, int rate) {
  // Example: 440 Hz for 200 ms at 44100 Hz gives 8820 samples, or 17640 bytes; an amplitude of
  // 12000 stays inside qint16.
  const int count = rate * ms / 1000;
  QByteArray bytes(count * 2, Qt::Uninitialized);
  auto* samples = reinterpret_cast<qint16*>(bytes.data());
  for (int i = 0; i < count; ++i)
    samples[i] = static_cast<qint16>(12000 * std::sin(2 * std::numbers::pi * hz * i / rate));
  return bytes;
}

// Lets non-input events run until done() holds or the time is up.
void waitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) {
    // User input is held back so clicks and keys are not handled while a sound plays; the short
    // sleep keeps the loop from spinning.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QThread::msleep(5);
  }
}

}  // namespace

void playTone(int hz, int ms) {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull() || hz <= 0 || ms <= 0) return;
  QAudioFormat format;
  format.setSampleRate(44100);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return;
  QByteArray samples = sineSamples(hz, ms, format.sampleRate());
  QBuffer buffer(&samples);
  buffer.open(QIODevice::ReadOnly);
  QAudioSink sink(device, format);
  sink.start(&buffer);
  if (sink.error() != QAudio::NoError) return;
  // Waits at most the tone's length plus one second.
  waitUntil([&] { return sink.state() != QAudio::ActiveState; }, ms + 1000);
  sink.stop();
}

void playWaveFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  if (QMediaDevices::defaultAudioOutput().isNull()) return;
  QSoundEffect effect;
  effect.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  // Loading runs in the background, so the loop waits up to 5 s for the status to leave Loading
  // and Null.
  waitUntil(
      [&] {
        return effect.status() != QSoundEffect::Loading && effect.status() != QSoundEffect::Null;
      },
      5000);
  if (effect.status() != QSoundEffect::Ready) return;
  effect.play();
  // First waits up to 1 s for playing to begin; otherwise the wait for its end would finish at
  // once.
  waitUntil([&] { return effect.isPlaying(); }, 1000);
  waitUntil([&] { return !effect.isPlaying(); }, 60000);
}

}  // namespace vorlane::ui
