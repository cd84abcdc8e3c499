#pragma once

namespace vorlane {

struct Session;

// The five scenes of the Iterated Fun page's "Vistas", drawn on the picture BeginRender
// cleared. They are laid out for a 640 x 480 picture: the plain shapes stand at fixed pixels,
// the terrain at world points around the picture's centre. Each shows its progress in the
// coordinate panel and ends early at a click on the picture.
void HelloButtes(Session& s);
void PuertoRicoPeak(Session& s);
void ForestForTheTrees(Session& s);
void LightsOnNobodyHome(Session& s);
void EarthViewedFromMoon(Session& s);

}  // namespace vorlane
