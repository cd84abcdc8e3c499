#pragma once

#include <cstdint>

namespace vorlane {

struct Session;

// (ElevationMax - ElevationMin) div 7, the interval a model without one gets.
std::int32_t derivedContourInterval(std::int32_t maximum, std::int32_t minimum);

// Draws the elevation model on the picture as the "Digital Elevation Map" choice says: tints,
// contours or the wireframe; any other choice draws nothing. Tints and contours first take
// the maximum, minimum, interval and colour option from the 3D window's page.
void DrawElevationView(Session& s);

// "Run": BeginRender, DrawElevationView, FinishRender.
void EleRunClick(Session& s);

}  // namespace vorlane
