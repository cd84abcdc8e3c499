#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/Colour.h"

namespace vorlane {

// Four maps' values of one coefficient, map 0..3.
using MapValues = std::array<long double, 4>;

// The Sky 2D system: x' = a x + b y + e, y' = c x + d y + f, chosen by the thresholds p.
// Stored as a 320-byte record (the whole ".vls" file).
struct SkyParams {
  enum Coefficient { A, B, C, D, E, F, P, kCoefficients };
  std::int32_t xScale = 0, yScale = 0, xOffset = 0, yOffset = 0;
  std::int32_t horizon = 0;  // stored only
  std::int32_t iterations = 0;
  std::array<MapValues, kCoefficients> maps{};  // a, b, c, d, e, f, p
  std::array<Colour, 4> colours{};
};

// The Numb 3D system: x' = n + a x + b y + c z, y' = q + d x + e y + f z,
// z' = r + g x + h y + m z, projected by alpha, beta and gamma (degrees), chosen by the
// thresholds p. Stored as a 616-byte record (the whole ".vln" file).
struct NumbParams {
  enum Coefficient { A, B, C, D, E, F, G, H, M, N, P, Q, R, kCoefficients };
  std::int32_t xScale = 0, yScale = 0, xOffset = 0, yOffset = 0;
  std::int32_t horizon = 0;  // stored only
  std::int32_t iterations = 0;
  long double alpha = 0, beta = 0, gamma = 0;
  long double py = 0, qx = 0;                   // stored only
  std::array<MapValues, kCoefficients> maps{};  // a .. h, m, n, p, q, r
  std::array<Colour, 4> colours{};
};

inline constexpr std::size_t kSkyRecordSize = 320;
inline constexpr std::size_t kNumbRecordSize = 616;

std::string encodeSkyRecord(const SkyParams& sky);
SkyParams decodeSkyRecord(std::span<const std::uint8_t, kSkyRecordSize> bytes);
std::string encodeNumbRecord(const NumbParams& numb);
NumbParams decodeNumbRecord(std::span<const std::uint8_t, kNumbRecordSize> bytes);

}  // namespace vorlane
