/*
 * Handlers for the buttons every generator page shares. Saving takes the name typed in the page's
 * SaveEdit, asks before replacing an existing file and writes ImageSurface as a BMP; on every page
 * but FDO it then shows the name in FileEdit and SaveEdit. Boxer and Pointer arm a box or point
 * pick in ProgramState, and only when a picture of the matching class is loaded. A key press sets
 * FractalKeyStop.
 */
#include "fractals/PageButtons.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "core/BmpFile.h"
#include "core/ErrorReport.h"
#include "core/Session.h"
#include "fractals/FractalPages.h"
#include "fractals/FractalState.h"

namespace vorlane {

namespace {

constexpr const char* kReallyBad = "Reallly BAD Error";

// The sixth character of the picture's name without folder: "S" set, "P" point picture.
char pictureClass(const std::string& imageFile) {
  const std::string name = std::filesystem::path(imageFile).filename().string();
  return name.size() >= 6 ? name[5] : '\0';
}

// A typed name that is an existing file is replaced only when the person says so.
bool mayReplace(Session& s, const std::string& file) {
  std::error_code ec;
  // A file whose existence cannot be determined counts as absent, so it is written without asking.
  if (!std::filesystem::exists(file, ec)) return true;
  return s.host.ask(file + "\r\nexists already. Replace it?", kProgramCaption, Buttons::YesNo) ==
         Answer::Yes;
}

}  // namespace

void savePictureUnderTypedName(Session& s, const char* page) {
  const FractalPage& p = fractalPage(page);
  const std::string file = s.controls.text(pageControl(p, "SaveEdit"));
  if (!mayReplace(s, file)) return;
  s.state.ImageFileName = file;
  const WriteResult written = writeBmp(file, s.ImageSurface);
  if (!written.ok) return generalErrorReport(s.host, fileErrorText(file, written.error));
  // On the FDO page the edits are left as they are.
  if (std::strcmp(page, "FDO") == 0) return;
  s.controls.setText(pageControl(p, "FileEdit"), s.state.ImageFileName);
  s.controls.setText(pageControl(p, "SaveEdit"), s.state.ImageFileName);
}

void showPageHelp(Session& s, const char* page) {
  s.host.showHelp(fractalPage(page).helpTopic);
}

void MandelBoxerClick(Session& s) {
  ProgramState& st = s.state;
  if (st.ImageFileName == kNoFractalPicture) {
    s.host.message(
        "Mandelbrot Expansion requires loading\r\na Mandelbrot set to select an area from",
        kReallyBad);
    return;
  }
  // Only a set picture, with 'S' as its sixth name character, can be boxed; any other picture
  // leaves the state unchanged, with no message.
  if (pictureClass(st.ImageFileName) != 'S') return;
  // Julia mode and the point pick are cleared, so only the box pick stays armed.
  st.JuliaMode = 0;
  st.FractalPointPick = 0;
  st.FractalBoxPick = 1;
}

void JuliaPointerClick(Session& s) {
  ProgramState& st = s.state;
  if (st.ImageFileName == kNoFractalPicture) {
    s.host.message(
        "Julia Base point Generation requires loading\r\na Mandelbrot set to select a point from",
        kReallyBad);
    return;
  }
  // Only a point picture ('P') arms the point pick.
  if (pictureClass(st.ImageFileName) != 'P') return;
  st.JuliaMode = 1;
  st.FractalPointPick = 1;
}

void FormKeyDown(Session& s) {
  fractalState(s).FractalKeyStop = 1;
}

}  // namespace vorlane
