/*
 * Builds the Numb 3D page. numbControls defines its edits and their defaults. kControls and
 * numbRecord tie those edits to the session's NumbParams and NumbLevel. registerNumbPage adds the
 * controls and six handlers to TMathForm. Run and Save first store the page into the record
 * through LivingDead, so the drawing and the file use what the edits show. Open decodes a
 * fixed-size record and then shows level 0 and the header.
 */
#include "ifs/NumbPage.h"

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

// Thirteen edits, one for each coefficient array passed as p.maps.
constexpr const char* kCoefficientEdits[] = {"NFa", "NFb", "NFc", "NFd", "NFe", "NFf", "NFg",
                                             "NFh", "NFm", "NFn", "NFp", "NFq", "NFr"};
constexpr const char* kHeaderReals[] = {"NFAlpha", "NFBeta", "NFGamma", "NFPy", "NFQx"};
constexpr const char* kNameEdit = "NumbFileEdit";

const LevelPageControls kControls{
    "NumbUpDown",
    "NumbFunLevel",
    {"NFXScale", "NFYScale", "NFXOff", "NFYOff", "NFHorizon", "NumbIterations"},
    kHeaderReals,
    kCoefficientEdits};

const ParameterFileDialog kDialog{"Numb (*.vln)|*.vln", "vln", {".VLN"}};

// Every pointer goes into the session's SkyNumbState, so writes through the record change the kept
// Numb parameters directly.
LevelRecord numbRecord(Session& s) {
  SkyNumbState& st = skyNumbState(s);
  NumbParams& p = st.numb;
  return {{&p.xScale, &p.yScale, &p.xOffset, &p.yOffset, &p.horizon, &p.iterations},
          {&p.alpha, &p.beta, &p.gamma, &p.py, &p.qx},
          p.maps,
          &p.colours,
          &st.NumbLevel};
}

std::vector<ControlDef> numbControls() {
  using builders::edit;
  std::vector<ControlDef> controls{
      edit("NFXScale", "X Scale", "40"),  edit("NFYScale", "Y Scale", "50"),
      edit("NFXOff", "X Offset", "60"),   edit("NFYOff", "Y Offset", "-180"),
      edit("NFHorizon", "Horizon", "12"), edit("NumbIterations", "Iterations", "26000"),
      edit("NFAlpha", "Alpha", "15"),     edit("NFBeta", "Beta", "70"),
      edit("NFGamma", "Gamma", "20"),     edit("NFPy", "Py", "26000"),
      edit("NFQx", "Qx", "26000"),
  };
  for (const char* name : kCoefficientEdits)
    controls.push_back(
        edit(name, coefficientCaption(name), name == std::string("NFp") ? "0.01" : "0"));
  controls.push_back(
      builders::upDown("NumbUpDown", "0", "Change Array|Go Slow ! , I have a lot of work to do"));
  controls.push_back(edit("NumbFunLevel", "Level", "0"));
  controls.push_back(edit(kNameEdit, "", "NumbFile.vln"));
  return controls;
}

void NFRunClick(Session& s) {
  // Stores the current level's edits before drawing, so unsaved edits are drawn too.
  LivingDead(s, skyNumbState(s).NumbLevel);
  BeginRender(s);
  s.ImageSurface.canvas().textOut(10, 10, "Numb Fun 3D Image");
  drawNumb(s, skyNumbState(s).numb);
  FinishRender(s);
}

void ClearHeadedClick(Session& s) {
  setUpCanvas(s, kControls, numbRecord(s));
}

void NFOpenClick(Session& s) {
  const auto file = chooseParameterFile(s, false, kDialog, s.controls.text(kNameEdit));
  // When no file comes back, the page and the record are left untouched.
  if (!file) return;
  // The name edit keeps only the file name, without directories.
  s.controls.setText(kNameEdit, file->filename().string());
  NumbOpen(s, *file);
}

void NFSaveClick(Session& s) {
  const auto file = chooseParameterFile(s, true, kDialog, s.controls.text(kNameEdit));
  if (!file) return;
  s.controls.setText(kNameEdit, file->filename().string());
  // Stores the page before encoding, so the file matches the edits.
  LivingDead(s, skyNumbState(s).NumbLevel);
  writeRecord(s, *file, encodeNumbRecord(skyNumbState(s).numb));
}

}  // namespace

void LivingDead(Session& s, int level) {
  storePage(s, kControls, numbRecord(s), level);
}

bool NumbOpen(Session& s, const std::filesystem::path& file) {
  const auto bytes = readRecord(s, file, kNumbRecordSize, "a Numb file");
  // On a failed read the state is not touched.
  if (!bytes) return false;
  skyNumbState(s).numb = decodeNumbRecord(std::span<const std::uint8_t, kNumbRecordSize>(
      reinterpret_cast<const std::uint8_t*>(bytes->data()), kNumbRecordSize));
  const LevelRecord record = numbRecord(s);
  resetLevel(s, kControls, record);
  showLevel(s, kControls, record, 0);
  // The header is shown last, and this also makes the file's colours the current vista colours.
  showHeader(s, kControls, record);
  return true;
}

void registerNumbPage(Registry& r) {
  r.addControls("TMathForm", "Numb3D", numbControls());
  // Each handler runs on TMathForm. The hint is empty unless one is given.
  const auto add = [&r](const char* name, const char* caption, void (*run)(Session&),
                        const char* hint = "") {
    r.addHandler(
        {.name = name, .caption = caption, .window = "TMathForm", .run = run, .hint = hint});
  };
  add("NFRunClick", "Run", NFRunClick);
  add("ClearHeadedClick", "Set up Canvas", ClearHeadedClick);
  add("NFOpenClick", "Open", NFOpenClick);
  add("NFSaveClick", "Save", NFSaveClick);
  add(
      "SelectNextNumbFunUp", "Up", [](Session& s) { stepLevel(s, kControls, numbRecord(s), true); },
      "Change Array|Go Slow ! , I have a lot of work to do");
  add(
      "SelectNextNumbFunDown", "Down",
      [](Session& s) { stepLevel(s, kControls, numbRecord(s), false); },
      "Change Array|Go Slow ! , I have a lot of work to do");
}

}  // namespace vorlane
