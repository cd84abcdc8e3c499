#!/usr/bin/env bash
set -euo pipefail
"$VORLANE_RENDER"

# ---- Colour sets, pickers and palette files ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "colours: $*" >&2; exit 1; }
  bytes_at() { od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n'; }
  # mandelbrot OUT [ACTION...]: a small Mandelbrot picture coloured from the 256-colour set.
  mandelbrot() {
    "$VORLANE_RENDER" --size 64x48 --set FMSetRG=0 --set FMColorRG=1 "${@:2}" \
      MandelbrotSetsClick --out "$1" 2>/dev/null
  }

  # Blue Meanie copied into the picker grid and saved: 1024 bytes, blue first, black last.
  "$VORLANE_RENDER" --colors256 1 Color256SetClick --set Color256FileEdit=blue.2CP \
    Color256SaveClick
  [ "$(stat -c %s blue.2CP)" = 1024 ] || fail "a 256-colour palette is not 1024 bytes"
  [ "$(bytes_at blue.2CP 0 4)" = 0000ff00 ] || fail "entry 0 of Blue Meanie is not blue"
  [ "$(bytes_at blue.2CP 1020 4)" = 00000000 ] || fail "entry 255 of Blue Meanie is not black"

  # Win 16 saved from the 16 Picks page: 64 bytes, entry 9 pure red.
  "$VORLANE_RENDER" --colors16 1 --set Color16FileEdit=win.1CP Color16SaveClick
  [ "$(stat -c %s win.1CP)" = 64 ] || fail "a 16-colour palette is not 64 bytes"
  [ "$(bytes_at win.1CP 36 4)" = ff000000 ] || fail "entry 9 of Win 16 is not red"

  # The saved palette as Loaded 256 draws what Blue Meanie draws, unlike Aqua Marine.
  cp blue.2CP COLORFILE.2CP
  mandelbrot meanie.bmp --colors256 1
  mandelbrot loaded.bmp --colors256 9
  mandelbrot aqua.bmp
  cmp -s meanie.bmp loaded.bmp || fail "Loaded 256 differs from the set it was saved from"
  ! cmp -s meanie.bmp aqua.bmp || fail "the 256-colour set made no difference"

  # A missing palette file for Loaded Too56 is reported, and the run goes on.
  rm COLORFILE.2CP
  "$VORLANE_RENDER" --colors256 10 --out after.bmp 2>err.txt
  grep -q "Color File does not exist" err.txt || fail "no message for a missing palette file"
  [ -f after.bmp ] || fail "the run stopped at a missing palette file"

  # --background checks the matching menu item: Blue is no longer checked, so choosing it
  # works, and Fractal Back paints the set's inside with it.
  mandelbrot yellow.bmp --background 0x00FFFF FractalBackClick
  mandelbrot blue.bmp --background 0x00FFFF BgBlueClick FractalBackClick
  inside=$(( 54 + (47 - 24) * 192 + 20 * 3 ))
  [ "$(bytes_at yellow.bmp "$inside" 3)" = 00ffff ] || fail "inside not the background colour"
  [ "$(bytes_at blue.bmp "$inside" 3)" = ff0000 ] || fail "Blue after --background did nothing"
)
