/*
 * Builds the Sky 2D page: its edits, the level up-down and the Run, Set up Canvas, Load and Save
 * handlers, all bound to the SkyParams record in the session's SkyNumbState. skyRecord gives the
 * shared level-page helpers pointers into that record and into SkyLevel. Through those pointers,
 * storePage, showLevel and stepLevel move values between the edits and the record. Run and Save
 * first store the edits at the current level through SkyDiver, and loading replaces the record and
 * then shows it.
 */
#include "ifs/SkyPage.h"

#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/ControlBuilders.h"
#include "core/Registry.h"
#include "core/RenderFrame.h"
#include "ifs/LevelPages.h"
#include "ifs/ParameterFiles.h"
#include "ifs/SkyNumbDrawing.h"
#include "ifs/SkyNumbState.h"

namespace vorlane {

namespace {

// One edit per SkyParams coefficient, in Coefficient order A..F, P. The level page shows the
// selected map's value for each.
constexpr const char* kCoefficientEdits[] = {"SkyA", "SkyB", "SkyC", "SkyD",
                                             "SkyE", "SkyF", "SkyP"};
constexpr const char* kNameEdit = "SkyNameEdit";

const LevelPageControls kControls{
    "SkyUpDown",
    "Edit33",
    {"SkyXScale", "SkyYScale", "SkyXOff", "SkyYOff", "SkyHorizon", "SkyIterations"},
    {},
    kCoefficientEdits};

const ParameterFileDialog kDialog{"Sky (*.vls)|*.vls", "vls", {".VLS"}};

// The view is rebuilt on each call from pointers into the session's state, so it always reflects
// the current record and is valid only while that state lives.
LevelRecord skyRecord(Session& s) {
  SkyNumbState& st = skyNumbState(s);
  SkyParams& p = st.sky;
  return {{&p.xScale, &p.yScale, &p.xOffset, &p.yOffset, &p.horizon, &p.iterations},
          {},
          p.maps,
          &p.colours,
          &st.SkyLevel};
}

std::vector<ControlDef> skyControls() {
  using builders::edit;
  std::vector<ControlDef> controls{
      edit("SkyXScale", "X Scale", "2"),  edit("SkyYScale", "Y Scale", "2"),
      edit("SkyXOff", "X Offset", "2"),   edit("SkyYOff", "Y Offset", "2"),
      edit("SkyHorizon", "Horizon", "2"), edit("SkyIterations", "Iterations", "26000"),
  };
  // Makes seven coefficient edits. The threshold edit SkyP starts at 0.01 and every other one at
  // 0. Comparing through std::string compares the text, not the pointers.
  for (const char* name : kCoefficientEdits)
    controls.push_back(
        edit(name, coefficientCaption(name), name == std::string("SkyP") ? "0.01" : "0"));
  controls.push_back(builders::upDown("SkyUpDown", "0", "Level"));
  controls.push_back(edit("Edit33", "Level", "0"));
  controls.push_back(edit(kNameEdit, "", "Sky2D.vls"));
  return controls;
}

void SkyShowClick(Session& s) {
  // Stores the edits at the current level first, so the drawing uses what is typed rather than the
  // values stored last.
  SkyDiver(s, skyNumbState(s).SkyLevel);
  BeginRender(s);
  s.ImageSurface.canvas().textOut(10, 10, "Sky Image");
  drawSky(s, skyNumbState(s).sky);
  FinishRender(s);
}

void SkyClearClick(Session& s) {
  setUpCanvas(s, kControls, skyRecord(s));
}

void SkyLoaderClick(Session& s) {
  // The name edit's text is offered as the suggested file. A cancelled dialog returns nothing and
  // leaves the page unchanged.
  const auto file = chooseParameterFile(s, false, kDialog, s.controls.text(kNameEdit));
  if (!file) return;
  // Only the file name, without its folder, goes into the name edit.
  s.controls.setText(kNameEdit, file->filename().string());
  SkyLoaderDo(s, *file);
}

void SkySaverClick(Session& s) {
  const auto file = chooseParameterFile(s, true, kDialog, s.controls.text(kNameEdit));
  if (!file) return;
  s.controls.setText(kNameEdit, file->filename().string());
  // Stores the edits before encoding, so the file holds what the page shows.
  SkyDiver(s, skyNumbState(s).SkyLevel);
  writeRecord(s, *file, encodeSkyRecord(skyNumbState(s).sky));
}

}  // namespace

void SkyDiver(Session& s, int level) {
  storePage(s, kControls, skyRecord(s), level);
}

bool SkyLoaderDo(Session& s, const std::filesystem::path& file) {
  const auto bytes = readRecord(s, file, kSkyRecordSize, "a Sky file");
  if (!bytes) return false;
  // The bytes returned have exactly kSkyRecordSize length, as the fixed-extent span requires.
  skyNumbState(s).sky = decodeSkyRecord(std::span<const std::uint8_t, kSkyRecordSize>(
      reinterpret_cast<const std::uint8_t*>(bytes->data()), kSkyRecordSize));
  const LevelRecord record = skyRecord(s);
  // Once the record is replaced, the level is reset, the level 0 edits are shown, and then the
  // header edits are shown from the new record.
  resetLevel(s, kControls, record);
  showLevel(s, kControls, record, 0);
  showHeader(s, kControls, record);
  return true;
}

void registerSkyPage(Registry& r) {
  r.addControls("TMathForm", "Sky2D", skyControls());
  const auto add = [&r](const char* name, const char* caption, void (*run)(Session&),
                        const char* hint = "") {
    r.addHandler(
        {.name = name, .caption = caption, .window = "TMathForm", .run = run, .hint = hint});
  };
  add("SkyShowClick", "Run", SkyShowClick);
  add("SkyClearClick", "Set up Canvas", SkyClearClick);
  add("SkyLoaderClick", "Load", SkyLoaderClick);
  add("SkySaverClick", "Save", SkySaverClick);
  // The Up and Down buttons step the shown map through stepLevel and differ only in the direction
  // flag.
  add(
      "SelectNextSkyFunUp", "Up", [](Session& s) { stepLevel(s, kControls, skyRecord(s), true); },
      "Level");
  add(
      "SelectNextSkyFunDown", "Down",
      [](Session& s) { stepLevel(s, kControls, skyRecord(s), false); }, "Level");
}

}  // namespace vorlane
