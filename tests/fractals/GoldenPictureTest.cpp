// One small reference picture per generator. A mismatch writes the picture beside the
// reference as NAME.actual.bmp; VORLANE_UPDATE_GOLDEN=1 rewrites the references.
#include <gtest/gtest.h>

#include "support/GoldenPicture.h"

#include <ostream>
#include <string>

#include "fractals/FractalTestSupport.h"

namespace vorlane {
namespace {

using testing::FractalFixture;

// One generator case. Mode, scheme and iteration text go to the page prefix's SetRG, ColorRG and
// Edit controls. FVP and FHQ are nonzero only for the point cases.
struct Golden {
  const char* name;
  const char* handler;
  const char* page;
  int mode;
  int scheme;
  const char* iterations;
  long double fvp, fhq;
};

// Prints a case by its name rather than as raw bytes in gtest output.
void PrintTo(const Golden& g, std::ostream* os) {
  *os << g.name;
}

class GoldenPicture : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenPicture, MatchesItsReference) {
  const Golden& g = GetParam();
  // A 64 by 48 picture on two threads. Every case uses the same file name, so only the handler and
  // settings differ.
  FractalFixture f(64, 48, 2);
  f.s.state.ImageFileName = "F_GOLDP_000.BMP";
  f.s.state.FVP = g.fvp;
  f.s.state.FHQ = g.fhq;
  f.mode(g.page, g.mode);
  f.scheme(g.page, g.scheme);
  f.set(std::string(g.page) + "Edit", g.iterations);
  f.run(g.handler);
  testing::expectGoldenPicture(f.s.ImageSurface, g.name);
}

// Each instance is named after its case, the same name the reference picture uses.
INSTANTIATE_TEST_SUITE_P(
    Generators, GoldenPicture,
    ::testing::Values(
        Golden{"mandelbrot_sets", "MandelbrotSetsClick", "FM", 0, 0, "64", 0, 0},
        Golden{"julia_points", "JuliaPointsClick", "FM", 4, 0, "64", -0.12L, 0.74L},
        Golden{"dragon_sets", "DragonSetsClick", "FD", 0, 1, "64", 0, 0},
        Golden{"dragon_points", "DragonPointsClick", "FD", 4, 2, "64", 2.447261L, -0.924069L},
        Golden{"san_marcos", "SanMarcosDragonClick", "FD", 2, 0, "64", 0, 0},
        Golden{"phoenix_sets", "PhoenixSetsClick", "FP", 0, 3, "100", 0, 0},
        Golden{"phoenix_points", "PhoenixPointsClick", "FP", 4, 0, "100", 0.356338L, -1.209169L},
        Golden{"newton_lobster", "LobsterSetsClick", "FB", 0, 0, "64", 0, 0},
        Golden{"newton_z3_2z_5", "NewtonSetsClick", "FB", 0, 1, "64", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlane
