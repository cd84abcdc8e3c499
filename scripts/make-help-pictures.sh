#!/usr/bin/env bash
# Draws the pictures of the help file (FRACTAL.HLP) with vorlane-render: small PNGs in
# resources/help, which the build copies beside the program. Run it again after a generator
# changes its pictures.
#
# Usage: scripts/make-help-pictures.sh [path/to/vorlane-render]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
render=${1:-${VORLANE_RENDER:-$root/build/src/cli/vorlane-render}}
out=$root/resources/help
[ -x "$render" ] || { echo "no vorlane-render at $render: build it first" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# picture NAME ACTION...: draws at 640 x 480 and writes NAME.png at half that size.
picture() {
  local name=$1
  shift
  "$render" --size 640x480 "$@" --out "$name.bmp" >/dev/null
  python3 "$root/scripts/bmp-to-png.py" "$name.bmp" "$out/$name.png" 2
  echo "$out/$name.png"
}

picture mandelbrot --set FMSetRG=0 MandelbrotSetsClick
picture zoom --set FMSetRG=1 --set FMFXMaxEdit=-0.65 --set FMFXMinEdit=-0.85 \
  --set FMFYMaxEdit=0.25 --set FMFYMinEdit=0.1 --set FMEdit=256 MandelbrotSetsClick
# A Julia set needs a Mandelbrot set drawn first; then the constant -0.123 + 0.745i.
picture julia --set FMSetRG=0 MandelbrotSetsClick --set FMSetRG=1 --set FMFXMaxEdit=1.6 \
  --set FMFXMinEdit=-1.6 --set FMFYMaxEdit=1.2 --set FMFYMinEdit=-1.2 --set FMFVPEdit=-0.123 \
  --set FMFHQEdit=0.745 --set FMEdit=256 JuliaPointsClick
picture dragon --set FDSetRG=0 DragonSetsClick
picture phoenix --set FPSetRG=0 PhoenixSetsClick
picture newton --set FBSetRG=0 LobsterSetsClick
picture lorenz --set MGLCRG=-1 --set MGARG=0 --steps 1 MGAOKClick
picture turtle --set TurtleRG=2 TurtleOKClick
picture sierpinski --set MGIFRG=7 --steps 2000 MGIFOKClick
picture tree MGTreeOKClick
picture fern --set OffEditX=200 --set OffEditY=-120 --steps 3000 MGFernOKClick
picture mountains MtnsDisplayClick
picture bumps --set FractalRG=0 FOKClick
