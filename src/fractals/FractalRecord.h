#pragma once

#include "elevation/FractalRecordCodec.h"

namespace vorlane {

struct Session;

// Writes the record beside ImageFileName (".TMP" after a stop by key, else ".RCD"), then
// recordWritten. A write failure is reported with the file's name; false then.
bool WriteFractalRecord(Session& s);
// What follows a written record: FractalCaller kFileWriteCaller and LogFractalState.
void recordWritten(Session& s);
// Reads the ".RCD" beside ImageFileName, else the ".TMP" (then deleted), else tells that none
// was found; then FractalCaller kFileLoaderCaller and LogFractalState. The record is checked
// against the picture on show (the full picture when zoomed), whatever the Image Size. A file
// that cannot be read (a FIFO, device or folder included) or holds no sound record is
// reported, the parameter block stays as it was and false is returned.
bool ReadFractalRecord(Session& s);

}  // namespace vorlane
