#pragma once

namespace vorlane {

struct Session;

// Coupled logistic maps, one view per value of A that grows by step from view to view;
// a click wait follows each view numbered below 30.
void KanekoAttractor(Session& s, int views, int points, long double a, long double epsilon,
                     long double step);

// The delayed logistic map, one view per value of B that grows by step from view to view;
// a click wait follows each view numbered below 36.
void Kaneko2Attractor(Session& s, int views, int points, long double a, long double b,
                      long double step);

}  // namespace vorlane
