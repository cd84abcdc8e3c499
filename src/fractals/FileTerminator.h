#pragma once

namespace vorlane {

struct Session;

// "File Terminator": deletes the chosen pictures with their ".TMP", ".RCD" and ".BIN"
// companions, asking Yes, No, No to All or Yes to All.
void FMDeleteBtnClick(Session& s);

}  // namespace vorlane
