#include "core/Session.h"

#include "core/Registry.h"
#include "fractals/FractalState.h"
#include "mathgraphics/MathState.h"

namespace vorlane {

Session::Session(Host& h)
    : host(h), fractal(std::make_unique<FractalState>()), math(std::make_unique<MathState>()) {
  for (const PageSpec& page : Registry::program().pages())
    for (const ControlSpec& control : page.controls) controls.define(control);
  ImageSurface.setSize(state.ImageWidth, state.ImageHeight);
  BackupBitmap.setSize(state.ImageWidth, state.ImageHeight);
}

Session::~Session() = default;

}  // namespace vorlane
