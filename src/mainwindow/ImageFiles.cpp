/*
 * Opens and saves the main picture through the host's file dialogs, and registers the main
 * window's file commands and the open buttons of five fractal pages. An open runs the dialog and
 * refuses any extension other than BMP. It decodes into a local raster that replaces the picture
 * only on success. For a true-colour file it then records the file name, reads its fractal record
 * and arms box or point picking. Save As picks a writer from the chosen extension, and each
 * fractal-page open can set Julia mode first and then shows the resulting file name in two of that
 * page's edits.
 */
#include "mainwindow/ImageFiles.h"

#include <array>
#include <filesystem>

#include "core/BmpFile.h"
#include "core/ErrorReport.h"
#include "core/FileNames.h"
#include "core/JpegFile.h"
#include "core/PictureNames.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "fractals/FractalPages.h"
#include "fractals/FractalRecord.h"
#include "fractals/ImageSaving.h"

namespace vorlane {

namespace {

constexpr const char* kLoadingTitle = "Vorlane: Math Graphics";

// Decodes the file into the picture, with the loading-progress titles. The picture is left
// as it was when the file cannot be read.
BmpReadResult loadPicture(Session& s, const std::filesystem::path& file) {
  // The plain title is set before decoding and again after it, so it is restored whether or not
  // the read succeeds.
  s.host.setMainTitle(kLoadingTitle);
  Raster loaded;
  // Decoding goes into a local raster, so a failed read leaves ImageSurface and the zoom state
  // untouched.
  const BmpReadResult result = readBmp(file, loaded);
  if (result.ok) {
    s.host.setMainTitle(std::string(kLoadingTitle) + " working... 100%");
    // A zoomed view would bring the old picture back on UnZoom.
    s.state.ZoomActive = 0;
    s.ImageSurface.assign(loaded);
    s.host.pictureChanged();
  }
  s.host.setMainTitle(kLoadingTitle);
  return result;
}

void armPick(Session& s) {
  ProgramState& st = s.state;
  // A .TMP file beside the picture, such as X.TMP for X.BMP, means no fresh name is made; when it
  // is missing, or the existence check itself fails, MakeUniqueImageName runs.
  const std::string tmp = withExtension(st.ImageFileName, ".TMP");
  std::error_code ec;
  if (!std::filesystem::exists(tmp, ec)) MakeUniqueImageName(s);
  // The name is taken after MakeUniqueImageName has run, so the test below sees whatever
  // ImageFileName holds at that point.
  const std::string name = fileNameOnly(st.ImageFileName);
  // A file name of six or more characters whose sixth character is 'P' forces Julia mode; this
  // never clears a JuliaMode already set, for example by a fractal page.
  if (name.size() >= 6 && name[5] == 'P') st.JuliaMode = 1;
  // Julia mode arms a single point pick; otherwise the next drag on the picture is a box pick.
  if (st.JuliaMode)
    st.FractalPointPick = 1;
  else
    st.FractalBoxPick = 1;
}

}  // namespace

bool OpenImageFile(Session& s, const std::string& title, const std::string& proposedName) {
  ProgramState& st = s.state;
  FileDialogRequest request;
  request.title = title;
  request.filter = "bmp images (*.bmp)|*.BMP";
  request.fileName = proposedName;
  request.initialFolder = st.documentFolder;
  request.mustExist = true;
  const auto chosen = s.host.fileDialog(request);
  // An empty result means the dialog was cancelled; the picture and the file name stay as they
  // were.
  if (chosen.empty()) return false;
  const std::string file = chosen.front().string();
  // upperExtension is compared with ".BMP", so a lowercase ".bmp" is accepted.
  if (upperExtension(file) != ".BMP") {
    s.host.message("No can do\r\n" + file + "\r\n" + " is not a .BMP file", kProgramCaption);
    return false;
  }
  const BmpReadResult loaded = loadPicture(s, file);
  if (!loaded.ok) {
    generalErrorReport(s.host, file + ": " + loaded.error);
    return false;
  }
  if (!loaded.trueColour()) {
    // Shown, but not taken as the current picture: a later save must not replace that file.
    s.host.message("No can do... Trouble in the water\r\n" + file + "\r\n" +
                       " is not a True Color BMP file" + "\r\n" + "Please Select a different file",
                   kProgramCaption);
    return false;
  }
  // The file name changes only after the read and the true-colour check pass, so a later Save
  // never writes over a refused file.
  st.ImageFileName = file;
  ReadFractalRecord(s);
  armPick(s);
  return true;
}

void SaveImageAs(Session& s) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.filter = "J Pegged (*.jpg)|*.JPG|Bitmaps (*.bmp)|*.BMP";
  request.initialFolder = s.state.documentFolder;
  request.promptOverwrite = true;
  const auto chosen = s.host.fileDialog(request);
  if (chosen.empty()) return;
  const std::filesystem::path& file = chosen.front();
  const std::string ext = upperExtension(file);
  // This starts as success, so an extension other than BMP or JPG writes nothing and reports
  // nothing.
  WriteResult written{true, {}};
  if (ext == ".BMP")
    written = writeBmp(file, s.ImageSurface);
  else if (ext == ".JPG" && s.host.jpegOptions())
    written = writeJpeg(file, s.ImageSurface);
  if (!written.ok) generalErrorReport(s.host, written.error);
}

namespace {

// One Fractals-window open button: the handler name, the prefix that finds its fractal page, and
// the dialog title and proposed file name.
struct PageOpen {
  const char* handler;
  const char* prefix;
  const char* title;
  const char* proposedName;
};

constexpr std::array<PageOpen, 5> kPageOpens{{
    {"FractalMFileOpenClick", "FM", "Open a Julia Mandel BMP File", "F_MANSET000.BMP"},
    {"FractalDFileOpenClick", "FD", "Dragon File Selection", "F_DRGSET000.BMP"},
    {"FractalPFileOpenClick", "FP", "Phoenix File Selection", "F_PHESET000.BMP"},
    {"FractalBFileOpenClick", "FB", "Newton File Selection", "F_NEWTON000.BMP"},
    {"FractalDOFileOpenClick", "FDO", "FDO File Selection", "F_DOOSET000.BMP"},
}};

void openFromFractalPage(Session& s, const PageOpen& open) {
  const FractalPage& page = fractalPage(open.prefix);
  // Radio index 4 of the page's SetRG group sets Julia mode before the open, so armPick arms point
  // picking for that file.
  if (s.controls.index(pageControl(page, "SetRG")) == 4) s.state.JuliaMode = 1;
  OpenImageFile(s, open.title, open.proposedName);
  // OpenImageFile's result is ignored, so after a cancel or a refusal both edits show the previous
  // ImageFileName.
  s.controls.setText(pageControl(page, "FileEdit"), s.state.ImageFileName);
  s.controls.setText(pageControl(page, "SaveEdit"), s.state.ImageFileName);
}

}  // namespace

void registerImageFileCommands(Registry& r) {
  r.addHandler({"FileOpenClick", "&Open...", "TMainForm",
                [](Session& s) { OpenImageFile(s, "Fractal File Selection", "Fractals.BMP"); }});
  r.addHandler({"FileSaveClick", "&Save", "TMainForm", [](Session& s) { SaveImage(s); }});
  r.addHandler({"FileSaveAsClick", "Save &As...", "TMainForm", SaveImageAs});
  for (const PageOpen& open : kPageOpens) {
    r.addHandler({.name = open.handler,
                  .caption = "Open...",
                  .window = "TFractalForm",
                  .run = [&open](Session& s) { openFromFractalPage(s, open); },
                  .hint = "Open"});
  }
}

}  // namespace vorlane
