// Steady-state costs of the canvas primitives every generator draws with, and of encoding a
// picture: lines, ellipses, polygons, pixel writes, BMP encoding and decoding, number reading.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "core/BmpFile.h"
#include "core/Canvas.h"
#include "core/NumberText.h"
#include "core/Raster.h"

namespace vorlane {
namespace {

// Every case works on a raster of this size, so the byte counts below are width x height x 3.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

void lines(benchmark::State& state) {
  Raster raster(kWidth, kHeight);
  Canvas& canvas = raster.canvas();
  // Argument 0 times the copy pen and argument 1 the not-xor pen, whose result depends on the
  // pixels already there.
  canvas.pen.mode = state.range(0) == 0 ? PenMode::Copy : PenMode::NotXor;
  int i = 0;
  for (auto _ : state) {
    // Each iteration draws a different full-height diagonal: for i = 5 it runs from (5, 0) to
    // (634, 479), and the start column wraps every 640 iterations.
    canvas.moveTo(i % kWidth, 0);
    canvas.lineTo(kWidth - 1 - i % kWidth, kHeight - 1);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) == 0 ? "copy pen" : "not-xor pen");
}
BENCHMARK(lines)->Arg(0)->Arg(1);

void ellipses(benchmark::State& state) {
  Raster raster(kWidth, kHeight);
  Canvas& canvas = raster.canvas();
  // A small circle and one 400 pixels across, both centred on the picture.
  const int radius = static_cast<int>(state.range(0));
  for (auto _ : state) {
    canvas.ellipse(320 - radius, 240 - radius, 320 + radius, 240 + radius);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ellipses)->Arg(8)->Arg(200);

void triangles(benchmark::State& state) {
  Raster raster(kWidth, kHeight);
  Canvas& canvas = raster.canvas();
  int i = 0;
  for (auto _ : state) {
    // dx cycles through 0 to 63, so the corners move each iteration while staying inside the
    // picture.
    const int dx = i++ % 64;
    const std::array<Point, 3> corners{{{10 + dx, 400}, {320, 20 + dx}, {630 - dx, 460}}};
    canvas.polygon(corners);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(triangles);

void pixels(benchmark::State& state) {
  Raster raster(kWidth, kHeight);
  Canvas& canvas = raster.canvas();
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) canvas.setPixel(x, y, composeColour(x, y, x ^ y));
    }
    // Makes the pixel writes count as observed, so the loop's work cannot be dropped.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(pixels);

void bmpEncode(benchmark::State& state) {
  const Raster raster(kWidth, kHeight);
  for (auto _ : state) benchmark::DoNotOptimize(encodeBmp(raster));
  // Counts 3 bytes of pixel data per pixel, not the file's header.
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 3);
}
BENCHMARK(bmpEncode);

void bmpDecode(benchmark::State& state) {
  // Encodes once, outside the timed loop; each iteration decodes into the same raster.
  const std::string file = encodeBmp(Raster(kWidth, kHeight));
  Raster raster;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        decodeBmp(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), raster));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(file.size()));
}
BENCHMARK(bmpDecode);

void numberReading(benchmark::State& state) {
  // A decimal with more significant digits than a long double keeps, so the whole reading path is
  // exercised.
  for (auto _ : state) benchmark::DoNotOptimize(textToReal("-0.743643887037158704752191506114774"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(numberReading);

}  // namespace
}  // namespace vorlane

BENCHMARK_MAIN();
