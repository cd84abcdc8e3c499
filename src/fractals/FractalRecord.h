#pragma once

#include "elevation/FractalRecordCodec.h"

namespace vorlane {

struct Session;

// Writes the record beside ImageFileName (".TMP" after a stop by key, else ".RCD"), then
// FractalCaller kFileWriteCaller and LogFractalState. A write failure is reported; false then.
bool WriteFractalRecord(Session& s);
// Reads the ".RCD" beside ImageFileName, else the ".TMP" (then deleted), else tells that none
// was found; then FractalCaller kFileLoaderCaller and LogFractalState. A file that cannot be read
// or holds no sound record is reported, the parameter block stays as it was and false is returned.
bool ReadFractalRecord(Session& s);

}  // namespace vorlane
