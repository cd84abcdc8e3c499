#pragma once

namespace vorlane {

struct Session;

// The Recorder page: the log memo ("Memo1") opened from, saved to, printed, copied, cleared.
void RecordOpenerClick(Session& s);
void RecordSaverClick(Session& s);
void RecordPrintClick(Session& s);
void FRR_CopyToClipClick(Session& s);
void FRRClearMemoClick(Session& s);

}  // namespace vorlane
