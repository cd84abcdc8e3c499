// Every kind of file the program writes, written where the write cannot succeed: a full disk, a
// folder the program may not write to, and a name that is taken by a folder. Each failure is
// reported with the file's name and the system's reason, and whatever stood under that name
// before is left exactly as it was, with no temporary file beside it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "colours/PaletteFiles.h"
#include "core/AtomicFile.h"
#include "core/Dispatch.h"
#include "core/Session.h"
#include "drawing/Annotation.h"
#include "elevation/ElevationModel.h"
#include "elevation/ModelSaving.h"
#include "elevation/MountainSaving.h"
#include "fractals/ElevationFile.h"
#include "fractals/FractalRecord.h"
#include "fractals/ImageSaving.h"
#include "fractals/RecorderCommands.h"
#include "ifs/TreeFernFiles.h"
#include "mainwindow/ImageFiles.h"
#include "mainwindow/Settings.h"
#include "mainwindow/SettingsRecord.h"
#include "program/ProgramRegistry.h"
#include "support/TestHost.h"
#include "turtle/TurtleFile.h"
#include "vista/VistaListFile.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

// One writer of the program: the command or operation that writes `file`. `firstWritten`
// names the file the writer writes before it, when there is one (it fails first where the
// whole folder refuses writing).
struct Writer {
  // Label for the trace and for the old file's text, so each writer's old content differs from the
  // others'.
  const char* what;
  const char* file;
  // Performs the writer's save with the session, the host that answers its dialogs, and the target
  // path under the test folder.
  std::function<void(Session&, testing::TestHost&, const fs::path&)> write;
  // Consulted only when the whole folder refuses writing; otherwise the message must name `file`.
  const char* firstWritten = nullptr;
};

void answerDialog(testing::TestHost& host, const fs::path& file) {
  // Queues the path as the answer to the next file dialog, so save-as commands write to the target
  // without anyone choosing a name.
  host.dialogAnswers.push_back({file});
}

// The picture of a run named after `file`'s stem, 8 x 6 pixels.
void runPicture(Session& s, const fs::path& file) {
  s.ImageSurface.setSize(8, 6);
  s.state.ImageWidth = 8;
  s.state.ImageHeight = 6;
  // The run's picture name takes the target's stem: files/F_MANSET000.RCD gives
  // files/F_MANSET000.BMP, so records and grids written beside the picture land on the target's
  // name.
  s.state.ImageFileName = fs::path(file).replace_extension(".BMP").string();
}

void saveSettingsIn(Session& s, const fs::path& folder) {
  // Appending an empty element leaves the folder path ending in a separator.
  s.state.ProgramFolder = folder / "";
  s.part<SettingsBuffer>().file = folder / kSettingsFileName;
  SaveSettings(s);
}

const std::vector<Writer>& writers() {
  static const std::vector<Writer> all{
      {"settings", "FRACTALS.KVZ",
       [](Session& s, testing::TestHost&, const fs::path& f) {
         // One save writes both FRACTALS.KVZ and FRACTALS.FNT; the next writer targets the second
         // and names the first as written before it.
         saveSettingsIn(s, f.parent_path());
       }},
      {"annotation font of the settings", "FRACTALS.FNT",
       [](Session& s, testing::TestHost&, const fs::path& f) {
         saveSettingsIn(s, f.parent_path());
       },
       "FRACTALS.KVZ"},
      {"record of a run", "F_MANSET000.RCD",
       [](Session& s, testing::TestHost&, const fs::path& f) {
         runPicture(s, f);
         WriteFractalRecord(s);
       }},
      {"picture of a run", "F_MANSET000.BMP",
       [](Session& s, testing::TestHost&, const fs::path& f) {
         runPicture(s, f);
         SaveImage(s);
       }},
      {"record beside the picture of a run", "F_MANSET000.RCD",
       [](Session& s, testing::TestHost&, const fs::path& f) {
         runPicture(s, f);
         // The same SaveImage as the writer above, now with the record as target: the picture is
         // written first, then the record beside it.
         SaveImage(s);
       },
       "F_MANSET000.BMP"},
      {"elevation grid of a run", "F_MANSET000.BIN",
       [](Session& s, testing::TestHost&, const fs::path& f) {
         runPicture(s, f);
         // Gives the model an 8 x 6 grid, the picture's size, before it is written.
         elevationModel(s).resizeGrid(8, 6);
         WriteElevationFile(s);
       }},
      {"elevation grid of a mountain", "M_MTNS__000.BIN",
       [](Session& s, testing::TestHost&, const fs::path& f) {
         runPicture(s, f);
         writeHeldGrid(s, 8, 6);
       }},
      {"picture saved as BMP", "picture.bmp",
       [](Session& s, testing::TestHost& host, const fs::path& f) {
         runPicture(s, f);
         answerDialog(host, f);
         // Both picture writers use this one command; only the extension of the answered name
         // differs.
         SaveImageAs(s);
       }},
      {"picture saved as JPEG", "picture.jpg",
       [](Session& s, testing::TestHost& host, const fs::path& f) {
         runPicture(s, f);
         answerDialog(host, f);
         SaveImageAs(s);
       }},
      {"16-colour palette", "colours.16",
       [](Session& s, testing::TestHost& host, const fs::path& f) {
         writePalette16(host, f, s.state.Colors16);
       }},
      {"256-colour palette", "colours.256",
       [](Session& s, testing::TestHost& host, const fs::path& f) {
         writePalette256(host, f, s.state.PickedColors256);
       }},
      {"turtle file", "plant.vla",
       [](Session& s, testing::TestHost&, const fs::path& f) { TurtleSaveDo(s, f); }},
      {"tree file", "tree.vlt",
       [](Session& s, testing::TestHost&, const fs::path& f) { saveTreeFile(s, f); }},
      {"fern file", "fern.vlf",
       [](Session& s, testing::TestHost&, const fs::path& f) { saveFernFile(s, f); }},
      {"dragon file", "dragon.vld",
       [](Session& s, testing::TestHost&, const fs::path& f) { saveFernFile(s, f); }},
      {"Sky file", "sky.vls",
       [](Session& s, testing::TestHost& host, const fs::path& f) {
         answerDialog(host, f);
         // Runs the command through the registry by its handler name, the way its button would.
         runHandler(s, "SkySaverClick");
       }},
      {"Numb file", "numb.vln",
       [](Session& s, testing::TestHost& host, const fs::path& f) {
         answerDialog(host, f);
         runHandler(s, "NFSaveClick");
       }},
      {"model file of the 3D window", "model.vlm",
       [](Session& s, testing::TestHost& host, const fs::path& f) {
         answerDialog(host, f);
         ESaveClick(s);
       }},
      {"record of the 3D window", "model.RCD",
       [](Session& s, testing::TestHost& host, const fs::path& f) {
         answerDialog(host, f);
         // The same save as the model file above, with the record beside the model as target.
         ESaveClick(s);
       }},
      {"vista list", "scene.vlz",
       [](Session& s, testing::TestHost&, const fs::path& f) {
         writeVistaList(s, f, {"Vista List"});
       }},
      {"vista font of an annotation", "Note.vft",
       [](Session& s, testing::TestHost& host, const fs::path& f) {
         // Sized so that the annotation placed at 1, 1 lies inside the picture.
         s.ImageSurface.setSize(8, 6);
         answerDialog(host, f);
         PlaceAnnotation(s, 1, 1);
       }},
      {"recorder's memo", "memo.txt",
       [](Session& s, testing::TestHost& host, const fs::path& f) {
         // Gives the memo text to save before the save command asks for its name.
         s.controls.setLines("Memo1", {"new text"});
         answerDialog(host, f);
         RecordSaverClick(s);
       }},
  };
  return all;
}

// How a write is made to fail, and the system's reason it gives.
enum class Failure { FullDisk, ReadOnlyFolder, TargetIsAFolder };

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Reads the whole file as bytes; a path that cannot be opened yields an empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

// What a failure may not change: the file's bytes, or the folder standing under its name.
std::string stateOf(const fs::path& target) {
  // A file compares by its bytes; a folder by a listing of names and contents, e.g. "<folder>
  // inside.txt=kept".
  if (!fs::is_directory(target)) return fileText(target);
  std::string listing = "<folder>";
  for (const auto& entry : fs::directory_iterator(target))
    listing += " " + entry.path().filename().string() + "=" + fileText(entry.path());
  return listing;
}

// Temporary files of a write are hidden files beside their target.
int temporaryFilesIn(const fs::path& folder) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".")) ++n;
  return n;
}

class FailedWrites : public ::testing::TestWithParam<Failure> {
 protected:
  // Points the session's document folder at the test folder.
  FailedWrites() { s.state.documentFolder = files; }
  ~FailedWrites() override {
    // Clears the write hook and restores write permission even when a test stops early, so the
    // temporary folder can still be removed.
    setWriteFailureForTesting({});
    fs::permissions(files, fs::perms::owner_all);
  }

  // Makes writes to `target` fail the way of the test's parameter; the system's reason.
  std::string failWritesTo(const fs::path& target) {
    switch (GetParam()) {
      case Failure::FullDisk:
        setWriteFailureForTesting(
            [target](const fs::path& file) { return file == target ? ENOSPC : 0; });
        return systemErrorText(ENOSPC);
      case Failure::ReadOnlyFolder:
        // The owner keeps reading and searching the folder but loses writing.
        fs::permissions(files, fs::perms::owner_read | fs::perms::owner_exec);
        // The superuser writes anyway: its writes there meet the refusal everyone else meets.
        if (::access(files.c_str(), W_OK) == 0)
          setWriteFailureForTesting(
              [this](const fs::path& file) { return file.parent_path() == files ? EACCES : 0; });
        // The expected reason is EACCES whether the refusal comes from the permissions or from the
        // hook.
        return systemErrorText(EACCES);
      case Failure::TargetIsAFolder:
        fs::remove(target);
        fs::create_directory(target);
        // Replaces the old file with a folder holding one file, so the writer meets EISDIR and
        // stateOf compares the folder's listing.
        std::ofstream(target / "inside.txt") << "kept";
        return systemErrorText(EISDIR);
    }
    return {};
  }

  bool reported(const std::string& file, const std::string& reason) const {
    // Any message containing both the file name and the reason counts, wherever it stands among
    // the messages.
    for (const auto& m : host.messages)
      if (m.text.find(file) != std::string::npos && m.text.find(reason) != std::string::npos)
        return true;
    return false;
  }

  testing::TempFolder folder;
  // Members are built in declaration order, so `folder` exists before `files` is derived from it
  // and `host` before the session that takes it.
  fs::path files = folder.path() / "files";
  testing::TestHost host;
  Session s{host, programRegistry()};
};

TEST_P(FailedWrites, AreReportedAndLeaveTheOldFileAsItWas) {
  for (const Writer& w : writers()) {
    SCOPED_TRACE(w.what);
    // A fresh, empty folder for each writer, so files left by the previous writer neither count as
    // temporaries nor change the state compared.
    fs::remove_all(files);
    fs::create_directory(files);
    const fs::path target = files / w.file;
    std::ofstream(target, std::ios::binary) << "the old " << w.what;
    // The failure is set up before the state is recorded, since TargetIsAFolder swaps the old file
    // for a folder, and that folder is what must survive.
    const std::string reason = failWritesTo(target);
    const std::string before = stateOf(target);
    // Only messages from this writer's save are searched.
    host.messages.clear();

    w.write(s, host, target);

    const bool wholeFolder = GetParam() == Failure::ReadOnlyFolder;
    // With a read-only folder the first file written fails first: the annotation font writer must
    // then report FRACTALS.KVZ, under the other failures FRACTALS.FNT.
    const std::string named = wholeFolder && w.firstWritten ? w.firstWritten : w.file;
    EXPECT_TRUE(reported(named, reason))
        << (host.messages.empty() ? std::string("no message") : host.messages.back().text);
    EXPECT_EQ(stateOf(target), before);
    // Counts hidden entries across the whole folder, not only beside the target.
    EXPECT_EQ(temporaryFilesIn(files), 0);
    // Resets the hook and permission so the next writer starts from a writable folder with no
    // injected failure.
    setWriteFailureForTesting({});
    fs::permissions(files, fs::perms::owner_all);
  }
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedWrites,
                         ::testing::Values(Failure::FullDisk, Failure::ReadOnlyFolder,
                                           Failure::TargetIsAFolder),
                         [](const ::testing::TestParamInfo<Failure>& info) {
                           // Gives each instantiation a readable name suffix, e.g.
                           // Failures/FailedWrites.AreReportedAndLeaveTheOldFileAsItWas/FullDisk.
                           switch (info.param) {
                             case Failure::FullDisk:
                               return std::string("FullDisk");
                             case Failure::ReadOnlyFolder:
                               return std::string("ReadOnlyFolder");
                             case Failure::TargetIsAFolder:
                               return std::string("TargetIsAFolder");
                           }
                           return std::string();
                         });

}  // namespace
}  // namespace vorlane
