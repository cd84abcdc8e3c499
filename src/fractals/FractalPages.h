#pragma once

#include <array>
#include <string>

namespace vorlane {

class Registry;

// The generator pages of the Fractals window share one layout; their control names differ by
// a prefix: FM (Mandelbrot), FD (Dragon), FP (Phoenix), FB (Newton), FDO (Working).
struct FractalPage {
  const char* name;  // page component
  const char* caption;
  const char* prefix;
  int helpTopic;
  const char* fxMax;
  const char* fxMin;
  const char* fyMax;
  const char* fyMin;
  const char* fhq;
  const char* fvp;
  const char* fifthSetItem;
  const char* fifthColourItem;  // empty: the page has four colour items
  int initialSetSelection;
};

inline constexpr std::array<FractalPage, 5> kFractalPages{{
    {"Mandelbrot", "&Mandelbrot", "FM", 1100, "1.2", "-2.0", "1.2", "-1.2", "-0.003483", "0.268545",
     "Generate a Julia Point", "Julia Points Hysteria", 2},
    {"Dragons", "&Dragon", "FD", 1200, "4.2", "-2.2", "2.4", "-2.4", "-0.924069", "2.447261",
     "Gen a Dragon Point", "Talon Points Hysteria", 2},
    {"Phoenix", "&Phoenix", "FP", 1400, "2.67", "-2.67", "2.0", "-2.0", "-1.209169", "0.356338",
     "Gen a Phoenix Point", "Pickled Points Hysteria", 2},
    {"Newton", "&Newton", "FB", 1500, "3.6", "-3.5", "2.7", "-2.625", "-0.003483", "0.268545",
     "Generate a _ Point?", "", 0},
    {"Out3D", "&Working", "FDO", 1300, "4.2", "-2.2", "2.4", "-2.4", "-0.924069", "2.447261",
     "Gen a _____ Point", "", 2},
}};

// Control names of a generator page.
inline std::string pageControl(const FractalPage& page, const char* role) {
  return std::string(page.prefix) + role;
}
const FractalPage& fractalPage(const char* prefix);

// The caption texts of the Set Selection and Colors groups.
inline constexpr std::array<const char*, 4> kSetSelectionItems{
    "Generate Base", "Input Coordinates", "Expand File Section", "Complete a Stop File"};
inline constexpr std::array<const char*, 4> kColourItems{
    "Auto Rotate 16 Colors", "Rotate 256 Color Rangers", "Horde of Rotating Rangettes",
    "256th Binary Decomposition"};

// Pages and controls of the Fractals window.
void registerFractalWindowPages(Registry& registry);

}  // namespace vorlane
