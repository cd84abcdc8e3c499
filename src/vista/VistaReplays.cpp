/*
 * Draws file objects by replaying their parameter files. replayVistaFile loads the block's file
 * with the matching page's reader, then calls that page's generator. hasReplay names the seven
 * kinds it handles. After loading, sky and numb objects draw at the level held in the shared sky
 * and numb state.
 */
#include "vista/VistaReplays.h"

#include <filesystem>

#include "core/Session.h"
#include "elevation/ElevationViews.h"
#include "elevation/ModelLoading.h"
#include "ifs/NumbPage.h"
#include "ifs/SkyNumbDrawing.h"
#include "ifs/SkyNumbState.h"
#include "ifs/SkyPage.h"
#include "ifs/TreeDFernPage.h"
#include "ifs/TreeFernFiles.h"
#include "turtle/TurtleDrawing.h"
#include "turtle/TurtleFile.h"

namespace vorlane {

// Must list the same kinds that replayVistaFile handles.
bool hasReplay(VistaKind kind) {
  switch (kind) {
    case VistaKind::ModelFile:
    case VistaKind::TurtleFile:
    case VistaKind::TreeFile:
    case VistaKind::FernFile:
    case VistaKind::DragonFile:
    case VistaKind::SkyFile:
    case VistaKind::NumbFile:
      return true;
    default:
      return false;
  }
}

void replayVistaFile(Session& s, const VistaBlock& block) {
  const std::filesystem::path file(block.file);
  switch (block.type->kind) {
    case VistaKind::ModelFile:
      // The loader takes the model file beside the grid of the same name.
      LoadElevationModel(s, file);
      DrawElevationView(s);
      break;
    case VistaKind::TurtleFile:
      TurtleLoadDo(s, file);
      TurtleRun(s, TurtleTitle::Left);
      break;
    case VistaKind::TreeFile:
      DoTreeLoader(s, file);
      treerun(s);
      break;
    case VistaKind::FernFile:
      DoFernLoader(s, file);
      MGFernrun(s);
      break;
    // Dragon files are loaded by the fern loader and then drawn by the dragon generator.
    case VistaKind::DragonFile:
      DoFernLoader(s, file);
      MGDragon3DO(s);
      break;
    case VistaKind::SkyFile:
      SkyLoaderDo(s, file);
      SkyDiver(s, skyNumbState(s).SkyLevel);
      drawSky(s, skyNumbState(s).sky);
      break;
    case VistaKind::NumbFile:
      NumbOpen(s, file);
      LivingDead(s, skyNumbState(s).NumbLevel);
      drawNumb(s, skyNumbState(s).numb);
      break;
    // Collage, torso, bitmap and shape kinds fall through to here and draw nothing.
    default:
      break;
  }
}

}  // namespace vorlane
