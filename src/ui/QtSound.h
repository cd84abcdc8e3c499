#pragma once

#include <filesystem>

namespace vorlane::ui {

// A sine tone of the given frequency and length; returns when it has sounded. Silent when
// there is no audio output.
void playTone(int hz, int ms);
// Plays a WAV file and returns when it has played; silent when the file or the audio output
// is missing or the file cannot be played.
void playWaveFile(const std::filesystem::path& file);

}  // namespace vorlane::ui
