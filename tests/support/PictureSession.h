#pragma once

#include "core/Colour.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "support/TestHost.h"

namespace vorlane::testing {

// Gives the session a picture of this size, filled with `background`, which is also the
// session's background colour.
inline void usePicture(Session& s, int width, int height, Colour background) {
  s.state.ImageWidth = width;
  s.state.ImageHeight = height;
  s.state.BackgroundColor = background;
  s.ImageSurface.setSize(width, height);
  s.ImageSurface.fill(background);
}

inline int countPixels(const Raster& picture, Colour c) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) n += picture.at(x, y) == c ? 1 : 0;
  return n;
}

inline int pixelsOtherThan(const Raster& picture, Colour background) {
  return picture.width() * picture.height() - countPixels(picture, background);
}

// A release over the picture while a job runs, the n-th time the host processes events.
inline void clickAtProcessEvents(TestHost& host, Session& s, int n) {
  host.onProcessEvents = [&host, &s, n] {
    if (host.processEventsCalls == n && s.state.JobActive) s.state.StopRequested = 1;
  };
}

}  // namespace vorlane::testing
