#!/usr/bin/env bash
set -euo pipefail

# ---- The command line itself ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "command line: $*" >&2; exit 1; }
  status() { set +e; "$@" >/dev/null 2>err.txt; echo $?; set -e; }

  "$VORLANE_RENDER" --help | grep -q -- "--set NAME=VALUE" || fail "no usage text"
  "$VORLANE_RENDER" --list >list.txt
  grep -q '^  MandelbrotSetsClick  "&Mandelbrot Sets "' list.txt || fail "a handler is not listed"
  grep -q '^  FMEdit=64 ' list.txt || fail "a control's default is not listed"
  grep -q '^  MGLCRG=0 ' list.txt || fail "a radio group's default is not listed"

  [ "$(status "$VORLANE_RENDER" NoSuchClick)" = 2 ] || fail "unknown handler accepted"
  grep -q "unknown handler: NoSuchClick" err.txt || fail "no one-line error for a handler"
  [ "$(status "$VORLANE_RENDER" --set NoSuchEdit=1)" = 2 ] || fail "unknown control accepted"
  [ "$(status "$VORLANE_RENDER" --size 0x10)" = 2 ] || fail "impossible size accepted"
  [ "$(status "$VORLANE_RENDER" --set FMSetRG=9)" = 1 ] || fail "radio index out of range taken"
  [ "$(status "$VORLANE_RENDER" --out "$work/no/such/folder/x.bmp")" = 1 ] ||
    fail "a picture that cannot be written is not an error"
  [ "$(wc -l <err.txt)" = 1 ] || fail "the error is not one line"
  for pattern in 'view%s.bmp' 'view.bmp' 'v%d%d.bmp' 'v%n.bmp' 'v%5.2f.bmp'; do
    [ "$(status "$VORLANE_RENDER" --every-view "$pattern")" = 2 ] ||
      fail "--every-view $pattern accepted"
  done
  grep -q "one number in it" err.txt || fail "no clear message for a bad --every-view pattern"
  "$VORLANE_RENDER" --set MGARG=0 --every-view 'v%%%03d.bmp' MGAOKClick 2>/dev/null
  [ -f v%001.bmp ] || fail "--every-view v%%%03d.bmp did not write v%001.bmp"
)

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

# ---- Attractors page and Iterated Fun page of the Math Graphics window ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "attractors: $*" >&2; exit 1; }

  # Lorenz waits twice for a click; each wait writes the view drawn so far.
  "$VORLANE_RENDER" --set MGARG=0 --every-view view%d.bmp MGAOKClick --out lorenz.bmp
  [ -f view1.bmp ] && [ -f view2.bmp ] || fail "Lorenz did not write two views"
  [ ! -e view3.bmp ] || fail "Lorenz waited after its last view"
  [ "$(stat -c %s lorenz.bmp)" = 921654 ] || fail "the Lorenz picture is not 640 x 480"
  ! cmp -s view1.bmp view2.bmp || fail "the first two Lorenz views are the same"
  ! cmp -s view2.bmp lorenz.bmp || fail "the last Lorenz view is the second one"

  # Kaneko with three views waits after each of them.
  "$VORLANE_RENDER" --size 64x48 --set MGASARG=0 --set KEdit4=3 --set KEdit5=200 \
    --every-view kaneko%d.bmp MGAOKClick
  [ -f kaneko3.bmp ] && [ ! -e kaneko4.bmp ] || fail "Kaneko did not wait after its 3 views"

  # Nothing chosen: a message, and a picture of nothing but the background colour.
  "$VORLANE_RENDER" --set MGLCRG=-1 --set MGARG=-1 --set MGACRG=-1 --set MGASARG=-1 \
    --background 0x123456 --size 64x48 MGAOKClick --out blank.bmp 2>err.txt
  grep -q "Please Select an item to process first" err.txt || fail "no message without a choice"
  [ "$(stat -c %s blank.bmp)" = 9270 ] || fail "the blank picture is not 64 x 48"
  [ "$(od -An -v -tx1 -w3 -j54 blank.bmp | sort -u | tr -d ' ')" = 123456 ] ||
    fail "the blank picture is not all background"

)

# ---- Function systems: Iterated Fun items, Tree & D Fern, Sky 2D and Numb 3D ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "function systems: $*" >&2; exit 1; }
  render() { "$VORLANE_RENDER" --background 0x123456 "$@"; }

  # Every item of "Iterated Functions" and the tree of "Trees and Circles" draws, the same
  # picture twice from the same seed and clock.
  render --set MGIFRG=-1 MGIFOKClick --out blank.bmp
  for item in 0 1 2 3 4 5 6 7 8 9 10; do
    render --clock 12:00:00.000 --set MGIFRG=$item MGIFOKClick --out item$item.bmp 2>err.txt
    [ ! -s err.txt ] || fail "item $item said: $(cat err.txt)"
    ! cmp -s item$item.bmp blank.bmp || fail "item $item drew nothing"
  done
  render --clock 12:00:00.000 --set MGIFRG=7 MGIFOKClick --out again.bmp
  cmp -s again.bmp item7.bmp || fail "the same seed drew another Sierpinski triangle"
  render --set MGIFRG=-1 --set MGCirclesRG=0 MGIFOKClick --out tree.bmp
  ! cmp -s tree.bmp blank.bmp || fail "the tree of Trees and Circles drew nothing"

  # The level-n Sierpinski figure refuses a level below 1 and leaves the picture alone.
  render --set MGIFRG=10 --set SierpinskiEdit=0 MGIFOKClick 2>err.txt
  grep -q "Sierpinski needs a level of 1 or more, not 0" err.txt || fail "level 0 not refused"

  # The page's three runs.
  for run in MGTreeOKClick MGFernOKClick MGDragon3DOKClick; do
    render $run --out page.bmp
    ! cmp -s page.bmp blank.bmp || fail "$run drew nothing"
  done

  # Tree, fern and dragon files through the dialogs: 13 and 14 lines; read back, they draw
  # what they were saved from.
  render --set TreeRLEdit=9 --dialog t.vlt TreeSaverClick --dialog f.vlf FernSaverClick \
    --set AlphaEdit=0 --set FDEditX=1.5 --dialog d.vld FernSaverClick
  [ "$(wc -l <t.vlt)" = 13 ] || fail "a tree file is not 13 lines"
  [ "$(wc -l <f.vlf)" = 14 ] || fail "a fern file is not 14 lines"
  render --set TreeRLEdit=9 MGTreeOKClick --out saved.bmp
  render --dialog t.vlt TreeLoaderClick MGTreeOKClick --out loaded.bmp
  cmp -s saved.bmp loaded.bmp || fail "the loaded tree file drew another tree"
  render --set AlphaEdit=0 --set FDEditX=1.5 MGDragon3DOKClick --out saved.bmp
  render --dialog d.vld FernLoaderClick MGDragon3DOKClick --out loaded.bmp
  cmp -s saved.bmp loaded.bmp || fail "the loaded dragon file drew another dragon"

  # Sky and Numb files are their whole records; a Sky file read back draws what it saved.
  render --set SkyA=0.5 --set SkyE=1 --set SkyXScale=100 --dialog s.vls SkySaverClick \
    --dialog n.vln NFSaveClick
  [ "$(stat -c %s s.vls)" = 320 ] || fail "a Sky file is not 320 bytes"
  [ "$(stat -c %s n.vln)" = 616 ] || fail "a Numb file is not 616 bytes"
  render --set SkyA=0.5 --set SkyE=1 --set SkyXScale=100 SkyShowClick --out saved.bmp
  render --dialog s.vls SkyLoaderClick SkyShowClick --out loaded.bmp
  cmp -s saved.bmp loaded.bmp || fail "the loaded Sky file drew another picture"
  render --dialog n.vln NFOpenClick NFRunClick 2>err.txt
  [ ! -s err.txt ] || fail "the Numb file said: $(cat err.txt)"

  # A record of the wrong size is refused, and the command line goes on.
  head -c 100 s.vls >short.vls
  ! render --dialog short.vls SkyLoaderClick SkyShowClick --out short.bmp 2>err.txt || fail "a failure exits 0"
  grep -q "Failed reading Record File" err.txt || fail "a short Sky file was not refused"
  [ -f short.bmp ] || fail "the run stopped at a short Sky file"

  # Two thousand million points end after a few rounds of events, as after a click.
  timeout 60 "$VORLANE_RENDER" --steps 3 --set IterationEdit=2147483647 --set AlphaEdit=0 \
    MGFernOKClick --out long.bmp || fail "a long fern did not stop"
)

# ---- Iterated Fun: the canned vistas, the Apollonian circles and the collar ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "scenes: $*" >&2; exit 1; }
  render() { "$VORLANE_RENDER" --background 0x123456 --set MGIFRG=-1 "$@"; }

  # Every vista draws, shows its progress and ends with "FX"; those with a picture name save
  # under it.
  render MGIFOKClick --out blank.bmp
  names=(H_BUTTES.BMP PuertoRico.BMP "" "" EARTH000.BMP)
  for item in 0 1 2 3 4; do
    name=${names[$item]}
    render --verbose --set MGVRG=$item MGIFOKClick ${name:+FileSaveClick} --out vista$item.bmp \
      2>err$item.txt
    ! grep -q "^\\[" err$item.txt || fail "vista $item said: $(grep "^\\[" err$item.txt)"
    grep -q "^HiddenFX: FX$" err$item.txt || fail "vista $item did not show its end"
    ! cmp -s vista$item.bmp blank.bmp || fail "vista $item drew nothing"
    [ -z "$name" ] || [ -f "$name" ] || fail "vista $item was not saved as $name"
  done
  grep -q "^HiddenFX: Night light .3$" err3.txt || fail "the night scene's progress is missing"

  # The forest's trees stand on the same sites each time, whatever the clock.
  render --clock 01:02:03.004 --set MGVRG=2 MGIFOKClick --out forest.bmp
  cmp -s forest.bmp vista2.bmp || fail "the forest changed from one run to the next"
  # Choosing a vista clears the chosen fern, as a click on the page does.
  "$VORLANE_RENDER" --background 0x123456 --set MGVRG=2 MGIFOKClick --out forest-chosen.bmp
  cmp -s forest-chosen.bmp vista2.bmp || fail "choosing a vista left the fern chosen"

  # The circles' level is held to 1..8; a bad number is reported and drawn as converted.
  for level in 1 0 -3 8 12 x; do
    render --set MGCirclesRG=1 --set ApollianiaEdit=$level MGIFOKClick --out level$level.bmp \
      2>err.txt
  done
  grep -q "Error in File data Number" err.txt || fail "a bad level was not reported"
  cmp -s level0.bmp level1.bmp && cmp -s level-3.bmp level1.bmp && cmp -s levelx.bmp level1.bmp ||
    fail "a level below 1 is not drawn as level 1"
  cmp -s level12.bmp level8.bmp || fail "a level above 8 is not drawn as level 8"
  ! cmp -s level1.bmp level8.bmp || fail "levels 1 and 8 drew the same circles"

  render --set MGCirclesRG=2 MGIFOKClick --out collar.bmp 2>err.txt
  [ ! -s err.txt ] || fail "the collar said: $(cat err.txt)"
  ! cmp -s collar.bmp blank.bmp || fail "the collar drew nothing"
)

# ---- Population and Random pages of the Math Graphics window ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "population and random: $*" >&2; exit 1; }

  # The Feigenbaum search reports every tested rate on HiddenFX and as a line of the DI&Y memo.
  "$VORLANE_RENDER" --size 64x48 --set MGPRG=3 --verbose MGPOKClick 2>search.txt
  reports=$(grep -c '^HiddenFX: lambda: ' search.txt)
  [ "$reports" -gt 1000 ] || fail "the search made only $reports reports"
  diff <(sed -n 's/^HiddenFX: //p' search.txt) <(sed -n 's/^DIYMemo: //p' search.txt) \
    >/dev/null || fail "the memo lines are not the readouts"
  tail -1 search.txt | grep -q 'delta:   4\.669' || fail "delta does not approach 4.6692"

  # Mode 0 on a 640-pixel-wide picture: rates from 0.95500 to 4.15000.
  "$VORLANE_RENDER" --set MGPRG=0 --verbose MGPOKClick 2>rates.txt
  [ "$(grep -c '^HiddenFX: Rate: ' rates.txt)" = 640 ] || fail "mode 0 did not show 640 rates"
  grep -m1 '^HiddenFX: Rate: ' rates.txt | grep -q '^HiddenFX: Rate:  0.95500$' ||
    fail "mode 0 does not start at 0.95500"
  [ "$(grep '^HiddenFX: Rate: ' rates.txt | tail -1)" = "HiddenFX: Rate:  4.15000" ] ||
    fail "mode 0 does not end at 4.15000"

  # Every item of both pages draws; a walker ends after --steps rounds, one readout each.
  for item in 0 1 2 4 5 6 7 8; do
    "$VORLANE_RENDER" --size 64x48 --set MGPRG=$item MGPOKClick --out pop$item.bmp 2>/dev/null
    [ "$(stat -c %s pop$item.bmp)" = 9270 ] || fail "population item $item wrote no picture"
  done
  for item in 0 1 2 3 4 5 6 7; do
    "$VORLANE_RENDER" --size 64x48 --steps 300 --set MGBMRG=$item --verbose MGBMOKBtnClick \
      --out random$item.bmp 2>walk.txt
    [ "$(stat -c %s random$item.bmp)" = 9270 ] || fail "random item $item wrote no picture"
    if [ "$item" -ge 4 ]; then
      [ "$(grep -c '^HiddenFX: FX: [0-9]*, FY: [0-9]*$' walk.txt)" = 300 ] ||
        fail "walker $item did not stop after 300 steps"
    fi
  done

  # Seed 110 draws the same one-dimensional path at any time; seed 0 follows the clock.
  path() {
    "$VORLANE_RENDER" --clock "$1" --set MGBMRG=0 --set MGBMrEdit="$2" MGBMOKBtnClick --out "$3"
  }
  path 01:02:03.004 1.1 a.bmp
  path 05:06:07.008 1.1 b.bmp
  cmp -s a.bmp b.bmp || fail "seed 110 drew different paths"
  path 01:02:03.004 0 c.bmp
  path 05:06:07.008 0 d.bmp
  ! cmp -s c.bmp d.bmp || fail "seed 0 did not follow the clock"

  # The fractal sum has no meaning for t = 0: a message, and nothing drawn.
  "$VORLANE_RENDER" --size 64x48 --set MGBMRG=2 --set RTimeEdit=0 MGBMOKBtnClick 2>err.txt
  grep -q "Fractal <t> needs t other than 0 and r above 0" err.txt || fail "no message for t = 0"
)

# ---- Escape-time runs: pictures, records, elevation grids, stops ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "escape-time: $*" >&2; exit 1; }
  size_of() { stat -c %s "$1"; }
  render() { "$VORLANE_RENDER" --size 64x48 "$@" 2>/dev/null; }

  # Mandelbrot Sets in Generate Base mode: the picture and its 150-byte record.
  render --set FMSetRG=0 MandelbrotSetsClick
  [ -f F_MANSET000.BMP ] || fail "no F_MANSET000.BMP"
  [ "$(size_of F_MANSET000.RCD)" = 150 ] || fail "the record is not 150 bytes"
  [ ! -e F_MANSET000.BIN ] || fail "an elevation grid without Make 3D Elevations"

  # With Make 3D Elevations the counts go beside it: 4 bytes per pixel.
  rm -f F_MANSET000.*
  render --set FMSetRG=0 MandelbrotSets3DClick MandelbrotSetsClick
  [ "$(size_of F_MANSET000.BIN)" = $((4 * 64 * 48)) ] || fail "wrong elevation grid size"
  [ -f F_MANSET000.RCD ] || fail "no record beside the elevation grid"

  # A key at column 10 stops the run: the picture gets a ".TMP" record and no new ".RCD".
  rm -f F_MANSET000.*
  render --set FMSetRG=0 --stop-at-column 10 MandelbrotSetsClick
  [ "$(size_of F_MANSET000.TMP)" = 150 ] || fail "a stopped run left no .TMP record"
  [ ! -e F_MANSET000.RCD ] || fail "a stopped run wrote a .RCD record"

  # Julia Points in Generate Base mode makes the base picture for picking Julia constants.
  render --set FMSetRG=0 JuliaPointsClick
  [ -f F_JULP__000.BMP ] || fail "no F_JULP__000.BMP"
  [ -f F_JULP__000.RCD ] || fail "no record beside F_JULP__000.BMP"

  # The same picture with one and with two worker threads.
  render --threads 1 --set FMSetRG=0 MandelbrotSetsClick --out one.bmp
  render --threads 2 --set FMSetRG=0 MandelbrotSetsClick --out two.bmp
  cmp -s one.bmp two.bmp || fail "worker threads changed the picture"
)

# ---- Turtle drawings and turtle files ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "turtles: $*" >&2; exit 1; }
  render() { "$VORLANE_RENDER" --size 160x120 --background 0x000000 "$@"; }
  # Pixels that are neither the black background nor the title's white.
  drawn() { od -An -v -tx1 -w3 -j54 "$1" | tr -d ' ' | grep -vc '^\(000000\|ffffff\)$' || true; }

  # The page as it starts: the Koch rule at level 1.
  render TurtleOKClick --out koch.bmp 2>err.txt
  [ ! -s err.txt ] || fail "the Koch rule said something: $(cat err.txt)"
  [ "$(drawn koch.bmp)" -gt 50 ] || fail "the Koch rule drew nothing"

  # Typed rules drawn, saved as a turtle file of 62 CR LF lines, and the file drawn again.
  render --set TAxiomEdit=FX --set TKanEdit=XY --set TProjEdit=X+YF+ TurtleUpDownNextClick \
    --set TProjEdit=-FX-Y --set TPIEdit=2 --set TurtleRG=9 --set TurtleFileEdit=dragon.vla \
    TurtleOKClick --out typed.bmp --dialog dragon.vla TFileSaveClick
  [ "$(wc -l <dragon.vla)" = 62 ] || fail "a turtle file is not 62 lines"
  [ "$(tr -cd '\r' <dragon.vla | wc -c)" = 62 ] || fail "the lines do not end with CR LF"
  [ "$(sed -n '3p;5p;12p' dragon.vla | tr -d '\r' | tr '\n' ' ')" = "9 4 -FX-Y " ] ||
    fail "the level, the turns or rule 2 is not where it belongs"
  render TClearBtnClick --dialog dragon.vla TFileOpenClick TurtleOKClick --out loaded.bmp
  cmp -s typed.bmp loaded.bmp || fail "the loaded file does not draw what was saved"

  # Level 180 ends after the rounds --steps allows, drawing what it walked.
  timeout 60 "$VORLANE_RENDER" --size 160x120 --steps 3 --set TurtleRG=24 TurtleOKClick \
    --out deep.bmp || fail "level 180 did not end"
  [ "$(drawn deep.bmp)" -gt 0 ] || fail "level 180 drew nothing before it stopped"

  # Faults end in a message and the program goes on.
  render --set 'TAxiomEdit=F]F' --set TKanEdit= TurtleOKClick --out broken.bmp 2>err.txt
  grep -q 'Unbalanced brackets: command 2 is a "]"' err.txt || fail "no message for a lone ]"
  ! render --dialog missing.vla TFileOpenClick --out after.bmp 2>err.txt || fail "a failure exits 0"
  grep -q "\[Open Error\] Failed reading Record File" err.txt || fail "no message for a missing file"
  [ -f after.bmp ] || fail "the run stopped at a missing turtle file"
  render --set TPIEdit=0 --set TCircledEdit=0 --set TDegreeEdit=0 TurtleOKClick 2>err.txt
  grep -q "Gotta enter some kinda degree" err.txt || fail "no message without an angle"
)

# ---- Fractal curves ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "curves: $*" >&2; exit 1; }
  # curve GROUP ITEM LEVEL OUT [SETTING...]: the item chosen as a click does, drawn at LEVEL
  # and written to OUT.
  curve() {
    "$VORLANE_RENDER" "${@:5}" --set "$1=$2" "$1Click" --set "MGCurvesRG=$3" MGCOKClick \
      --out "$4" 2>err.txt
  }

  # Every item of the six groups, in its automatic series (each wait answered) and at level 2:
  # 26 different pictures.
  for group in MGCCSRG:8 MGCVKRG:8 MGCPRG:2 MGCHRG:3 MGCSRG:3 MGCDCRG:2; do
    for ((item = 0; item < ${group#*:}; item++)); do
      curve "${group%:*}" "$item" 0 series.bmp || fail "${group%:*} item $item, automatic series"
      curve "${group%:*}" "$item" 2 "${group%:*}_$item.bmp" || fail "${group%:*} item $item"
    done
  done
  rm series.bmp
  [ "$(md5sum ./*.bmp | cut -d' ' -f1 | sort -u | wc -l)" = 26 ] || fail "two items drew alike"

  # The automatic series of Von Koch 32 shows levels 1 to 3, one picture at each wait.
  curve MGCVKRG 6 0 series.bmp --every-view 'koch%d.bmp'
  [ -f koch3.bmp ] && [ ! -e koch4.bmp ] || fail "Von Koch 32's series is not three levels"

  # Von Koch 50 at level 8 (4 x 50^8 lines) finishes; a click after a few rounds stops it.
  curve MGCVKRG 7 8 full.bmp || fail "Von Koch 50 at level 8"
  curve MGCVKRG 7 8 stopped.bmp --steps 3 || fail "a stopped Von Koch 50"
  cmp -s full.bmp stopped.bmp && fail "the click did not stop the drawing"

  # Without a level nothing is drawn; the question is answered and the command ends.
  curve MGCHRG 0 -1 none.bmp || fail "no level"
  grep -q "\[Iteration Choice Error\] Please Select an Iteration amount level" err.txt ||
    fail "no question for a missing level"
  set +e
  "$VORLANE_RENDER" --set MGCurvesRG=9 2>/dev/null
  rc=$?
  set -e
  [ "$rc" = 1 ] || fail "a level outside the group was taken"

  # The curve plane stays at (320, 240) on a picture of another size: Hilbert 2's cup has its
  # top at row 120 on both.
  pixel() { od -An -tx1 -j $((54 + ($3 - 1 - $5) * $2 * 3 + $4 * 3)) -N 3 "$1" | tr -d ' \n'; }
  curve MGCHRG 1 1 small.bmp --background 0 || fail "Hilbert 2"
  curve MGCHRG 1 1 big.bmp --background 0 --size 800x600 || fail "Hilbert 2 on 800 x 600"
  [ "$(pixel small.bmp 640 480 300 120)" = "$(pixel big.bmp 800 600 300 120)" ] &&
    [ "$(pixel big.bmp 800 600 300 120)" != "$(pixel big.bmp 800 600 300 121)" ] ||
    fail "the curve moved with the picture size"
)

# ---- Bumps page: shadows, lattice, cube, column and aggregations ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "bumps: $*" >&2; exit 1; }
  render() { "$VORLANE_RENDER" --size 320x240 --background 0x000000 "$@"; }
  # Pixels that are not the black background.
  drawn() { od -An -v -tx1 -w3 -j54 "$1" | tr -d ' ' | grep -vc '^000000$' || true; }

  "$VORLANE_RENDER" --list >list.txt
  grep -q '^  FOKClick  "Display"' list.txt || fail "Display is not listed"
  grep -q '^  FractalRG=0 ' list.txt || fail "the Bumps group's default is not listed"

  # Every item draws; the loops end after the rounds --steps allows.
  for item in 0 1 2 3 4 5 6 7 8 9; do
    timeout 60 "$VORLANE_RENDER" --size 640x480 --background 0x000000 --steps 20 \
      --set FractalRG=$item --set FgEdit=16 --set FhEdit=8 --set FiEdit=30 --set FkEdit=30 \
      FOKClick --out item$item.bmp 2>err.txt || fail "item $item did not end"
    [ ! -s err.txt ] || fail "item $item said something: $(cat err.txt)"
    [ "$(drawn item$item.bmp)" -gt 100 ] || fail "item $item drew nothing"
  done
  ! cmp -s item0.bmp item2.bmp || fail "the sine and the cosine shadow are the same"

  # The generator's seed fixes the growth: the same rounds give the same picture.
  render --steps 30 --set FractalRG=8 FOKClick --out again.bmp
  render --steps 30 --set FractalRG=8 FOKClick --out again2.bmp
  cmp -s again.bmp again2.bmp || fail "the same seed grew another picture"
  render --steps 30 --set FractalRG=8 --set FiEdit=4 FOKClick --out sticky.bmp
  ! cmp -s again.bmp sticky.bmp || fail "stickiness made no difference"

  # Bad numbers are reported and the run goes on; a grid it cannot draw is refused.
  render --set FractalRG=1 --set FgEdit=9x0 FOKClick --out bad.bmp 2>err.txt
  grep -q "Error in File data Number:" err.txt || fail "no report of a bad number"
  [ "$(drawn bad.bmp)" -gt 100 ] || fail "the run stopped at a bad number"
  render --set FractalRG=4 --set FgEdit=0 FOKClick 2>err.txt
  grep -q "Sin Lattice needs 1 to 1000 grid steps \[g\], not 0" err.txt ||
    fail "no message for a lattice of no steps"

  # Set up Canvas brings back the edits of the fixed sine shadow; the rotator runs alone.
  render --set FractalRG=1 --set FgEdit=5 --set FrEdit=7 FRotateClick FClearClick FOKClick \
    --out reset.bmp
  render --set FractalRG=0 FOKClick --out fixed.bmp
  cmp -s reset.bmp fixed.bmp || fail "Set up Canvas did not bring back the edits"
)

# ---- Elevation models: mountains, and the 3D window's load, save and views ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "elevation: $*" >&2; exit 1; }
  size_of() { stat -c %s "$1"; }
  line_of() { sed -n "$2p" "$1" | tr -d '\r'; }
  # view FILE.BIN KIND OUT [OPTION...]: loads a model through the open dialog and draws it.
  view() { "$VORLANE_RENDER" "${@:4}" --dialog "$1" ELoadClick --set XYZDEMRG="$2" EleRunClick --out "$3"; }

  # Save before any mountain only asks for one.
  "$VORLANE_RENDER" --dialog Early.vlm MtnsSaveClick 2>err.txt
  grep -q "First make something to save" err.txt || fail "no message for a save before a mountain"
  [ ! -e Early.vlm ] || fail "a model file without a mountain"

  # A quick mountain saved: 640 x 48 heights and a model file of 19 lines, line 8 being 48.
  "$VORLANE_RENDER" --set MtnsRG=0 MtnsDisplayClick --dialog Peak.vlm MtnsSaveClick 2>/dev/null
  [ "$(size_of Peak.BIN)" = 122880 ] || fail "the quick mountain's grid is not 640 x 48"
  [ "$(wc -l <Peak.vlm)" = 19 ] || fail "the model file has not 19 lines"
  [ "$(line_of Peak.vlm 8)" = 48 ] || fail "line 8 of the model file is not 48"

  # Its wireframe fits the picture it was made on; a smaller picture shows its top left part.
  view Peak.BIN 2 wire.bmp 2>err.txt
  [ ! -s err.txt ] || fail "the quick mountain's wireframe brought a message"
  "$VORLANE_RENDER" --background 0xFF0000 --out blank.bmp
  ! cmp -s wire.bmp blank.bmp || fail "the wireframe drew nothing"
  view Peak.BIN 2 small.bmp --size 320x240 2>err.txt
  grep -q "File size larger than Screen" err.txt || fail "no message for a model wider than the picture"

  # The grid and record of a Mandelbrot run: three different views, and a model file of type 99.
  "$VORLANE_RENDER" --size 64x48 --set FMSetRG=0 MandelbrotSets3DClick MandelbrotSetsClick 2>/dev/null
  for kind in 0 1 2; do view F_MANSET000.BIN "$kind" "view$kind.bmp" --size 64x48 2>/dev/null; done
  ! cmp -s view0.bmp view1.bmp && ! cmp -s view1.bmp view2.bmp && ! cmp -s view0.bmp view2.bmp ||
    fail "two views of the Mandelbrot model are the same"
  "$VORLANE_RENDER" --size 64x48 --dialog F_MANSET000.BIN ELoadClick --dialog Mandel.vlm ESaveClick
  [ "$(line_of Mandel.vlm 1)" = 99 ] && [ "$(line_of Mandel.vlm 5)" = 9 ] ||
    fail "the Mandelbrot model is not of type 99 with the interval 9"

  # A grid without its model file or record is not loaded.
  cp F_MANSET000.BIN Lone.BIN
  ! "$VORLANE_RENDER" --dialog Lone.BIN ELoadClick 2>err.txt || fail "a failure exits 0"
  grep -q "Mountain MetaData file not found" err.txt || fail "a grid without metadata was not refused"
  [ "$(wc -l <err.txt)" = 1 ] || fail "more than the one message for a grid without metadata"

  # A model file with an absurd size is reported and nothing is read.
  sed 's/^640\r$/99999999\r/' Peak.vlm >Huge.vlm
  cp Peak.BIN Huge.BIN
  ! "$VORLANE_RENDER" --dialog Huge.BIN ELoadClick 2>err.txt || fail "a failure exits 0"
  grep -q "impossible size" err.txt || fail "an absurd width was not refused"
)

# ---- Help and the Tools menu ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "help and tools: $*" >&2; exit 1; }

  "$VORLANE_RENDER" --list >list.txt
  for handler in HelpSearchClick HelpHowToUseClick LoadedProgramClick ToolXaosClick \
    AboutReadmeClick; do
    grep -q "^  $handler " list.txt || fail "$handler is not listed"
  done
  "$VORLANE_RENDER" HelpSearchClick HelpHowToUseClick HelpContentsClick 2>err.txt
  [ ! -s err.txt ] || fail "the help commands said something on the command line"

  # A missing loaded program is named with its path; nothing is started on the command line.
  "$VORLANE_RENDER" --dialog "$work/no such tool" PrefLoadProgramClick LoadedProgramClick \
    2>err.txt
  grep -qx "\[Vorlane\] Program not found" err.txt || fail "no 'Program not found'"
  grep -qx "$work/no such tool" err.txt || fail "the missing program's path is not shown"
  printf '#!/bin/sh\ntouch ran\n' >"tool one"
  chmod +x "tool one"
  "$VORLANE_RENDER" --dialog "$work/tool one" PrefLoadProgramClick LoadedProgramClick 2>err.txt
  grep -q "needs the desktop program" err.txt || fail "the command line claims to start a program"
  [ ! -e ran ] || fail "the command line started a program"
)

# ---- Drawing, annotation, edit, resize and print ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "drawing: $*" >&2; exit 1; }
  status() { set +e; "$@" >/dev/null 2>err.txt; echo $?; set -e; }
  render() { "$VORLANE_RENDER" --size 160x120 "$@"; }
  size_of() { echo "$(od -An -tu4 -j18 -N4 "$1" | tr -d ' ')x$(od -An -tu4 -j22 -N4 "$1" | tr -d ' ')"; }
  # Pixels that are not white.
  inked() { od -An -v -tx1 -w3 -j54 "$1" | tr -d ' ' | grep -vc '^ffffff$' || true; }

  # Each palette tool in Draw mode, each vista tool drawn directly: every one draws.
  render --out blank.bmp
  for tool in Line Rectangle Ellipse RoundRect PaintBrush; do
    render DrawClick "Style${tool}Click" BrushCrossClick --drag 20,20,120,90 --out "$tool.bmp"
    least=30
    [ "$tool" = PaintBrush ] && least=20  # a circle 10 wide at the press point
    [ "$(inked "$tool.bmp")" -gt "$least" ] || fail "the $tool tool drew nothing"
  done
  cmp -s Rectangle.bmp Ellipse.bmp && fail "the rectangle and the ellipse are the same"
  for tool in $(seq 0 22); do
    render --polygon 30,20,130,40,80,100,20,90 --tool "$tool" --shape 10,10,150,110 \
      --out "tool$tool.bmp"
    if [ "$tool" = 2 ]; then
      cmp -s "tool$tool.bmp" blank.bmp || fail "tool 2 drew something"
    else
      [ "$(inked "tool$tool.bmp")" -gt 20 ] || fail "tool $tool drew nothing"
    fi
  done
  cmp -s tool6.bmp tool7.bmp && fail "the texture and the gradient fill are the same"

  # Annotation: the text at the click and the font kept for the vista composer.
  render --font "DejaVu Sans,20,bold" SelectFontClick AnnotateClick --set AnnotationEdit=Vorlane \
    --dialog kept.vft --click 20,40 --out annotated.bmp
  [ "$(inked annotated.bmp)" -gt 100 ] || fail "no annotation text"
  [ "$(tr -d '\r' <kept.vft | sed -n '1,4p' | tr '\n' '|')" = "Vista Font|Name: DejaVu Sans|Size: 20|Bold: 1|" ] ||
    fail "the vista font file does not hold the font: $(cat kept.vft)"
  [ "$(status render AnnotateClick --dialog no/such/dir/x.vft --click 5,5)" = 1 ] ||
    fail "a font file that cannot be written did not end in a failure"
  grep -q "x.vft" err.txt || fail "a font file that cannot be written is not reported"

  # Crop dragged backwards: the area, 1:1; a crop of no width, then a run draws a whole picture.
  render --set MGARG=0 MGAOKClick --out full.bmp CropEdgeClick --drag 100,90,20,10 --out crop.bmp
  [ "$(size_of crop.bmp)" = 80x80 ] || fail "the crop is $(size_of crop.bmp), not 80x80"
  [ "$(od -An -tx1 -j$((54 + 3 * (160 * 30 + 20))) -N240 full.bmp)" = \
    "$(od -An -tx1 -j54 -N240 crop.bmp)" ] || fail "the crop's bottom row is not the area's"
  [ "$(status render CropEdgeClick --click 50,50 FileSaveClick --set MGARG=0 MGAOKClick \
    --out after.bmp)" = 1 ] || fail "saving an empty picture did not end in a failure"
  grep -q "the picture is empty" err.txt || fail "saving an empty picture is not refused"
  [ "$(size_of after.bmp)" = 160x120 ] || fail "the run after an empty crop is not whole"

  # The clipboard from a file: pasted whole and into an area; a file that is no BMP refused.
  render --clipboard crop.bmp PasteAllClick --out pasted.bmp
  cmp -s pasted.bmp crop.bmp || fail "paste all is not the clipboard's bitmap"
  render --clipboard crop.bmp PasteIntoAreaClick --drag 0,0,40,40 CopyAllClick \
    --out area.bmp CropEdgeClick --drag 40,40,160,120 PasteAllClick --out copied.bmp
  cmp -s area.bmp copied.bmp || fail "copy all did not put the picture on the clipboard"
  [ "$(inked area.bmp)" -gt 100 ] || fail "nothing pasted into the area"
  [ "$(status "$VORLANE_RENDER" --clipboard kept.vft PasteAllClick)" = 1 ] ||
    fail "a clipboard file that is no BMP is taken"

  # Resize: 800 wide is 800 x 600 whatever the height edit; 1000 is no standard size.
  "$VORLANE_RENDER" FileResizeClick --set ResizeWidthEdit=800 --set ResizeHeightEdit=5 \
    ResizeOKClick --out r800.bmp 2>err.txt
  [ "$(size_of r800.bmp)" = 800x600 ] && [ ! -s err.txt ] || fail "resize to 800 is not 800 x 600"
  "$VORLANE_RENDER" FileResizeClick --set ResizeWidthEdit=1000 ResizeOKClick --out r1000.bmp \
    2>err.txt
  [ "$(size_of r1000.bmp)" = 1000x750 ] || fail "resize to 1000 is not 1000 x 750"
  grep -q "Image Size not Standard" err.txt || fail "no message for a size not on the menu"
  "$VORLANE_RENDER" FileResizeClick --set ResizeWidthEdit=big ResizeOKClick 2>err.txt
  grep -q "The width must be a whole number" err.txt || fail "no message for a bad width"

  # Print Big to a PDF page 4800 x 6000: the 64 x 48 picture doubled and centred, its pixels
  # those of the picture.
  "$VORLANE_RENDER" --size 64x48 --set MGARG=0 MGAOKClick --out small.bmp --page 4800x6000 \
    PrintBigClick --print-to page.pdf FilePrintClick
  head -c 8 page.pdf | grep -q '%PDF-1.4' || fail "no PDF written"
  grep -aq 'q 15.3600 0 0 11.5200 280.3200 354.2400 cm /Im1 Do Q' page.pdf ||
    fail "the picture is not doubled and centred on the page"
  header=$(grep -abo '/Width 64 /Height 48 [^>]*/Length [0-9]*' page.pdf) ||
    fail "the page holds no 64 x 48 picture"
  length=${header##* }
  start=$(( ${header%%:*} + $(printf '%s' "${header#*:}" | wc -c) + 11 ))
  tail -c +$((start + 1)) page.pdf | head -c "$length" | od -An -v -tu1 |
    awk '{ for (i = 1; i <= NF; i++) b[n++] = $i }
         END { i = 0
               while (i < n) { l = b[i++]; if (l == 128) break
                 if (l < 128) { for (k = 0; k <= l; k++) print b[i++] }
                 else { for (k = 0; k < 257 - l; k++) print b[i]; i++ } } }' >printed.txt
  tail -c +55 small.bmp | od -An -v -tu1 |
    awk '{ for (i = 1; i <= NF; i++) b[n++] = $i }
         END { for (y = 0; y < 48; y++) for (x = 0; x < 64; x++) {
                 p = ((47 - y) * 64 + x) * 3; print b[p + 2]; print b[p + 1]; print b[p] } }' \
      >expected.txt
  cmp -s printed.txt expected.txt || fail "the printed picture is not the picture"
  [ "$(status "$VORLANE_RENDER" --print-to no/such/dir/p.pdf FilePrintClick)" = 1 ] ||
    fail "a PDF that cannot be written did not end in a failure"
  grep -q "no/such/dir/p.pdf" err.txt || fail "a PDF that cannot be written is not reported"
)

# ---- Failures a batch script can tell, and files that must not be lost ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "failures: $*" >&2; exit 1; }
  status() { set +e; "$@" >/dev/null 2>err.txt; echo $?; set -e; }
  render() { "$VORLANE_RENDER" --size 32x24 "$@"; }

  [ "$(status render --out "$work/")" = 1 ] || fail "--out with a folder is not an error"
  grep -q "is a folder" err.txt || fail "--out with a folder does not say it is a folder"
  [ "$(status render --dialog missing.bmp FileOpenClick)" = 1 ] ||
    fail "an open that failed exits 0"

  # A run whose picture cannot be saved: the message names the file, the exit status is 1.
  [ "$(status render --dialog "$work/gone/typed.bmp" FileSaveAsClick)" = 1 ] ||
    fail "a picture that cannot be saved exits 0"
  grep -q "gone/typed.bmp" err.txt || fail "the failed save does not name its file"

  # The elevation toggle set from the command line runs its handler: the run writes a grid.
  render --set FMSetRG=0 --set MandelbrotSets3D=1 MandelbrotSetsClick 2>/dev/null
  [ "$(stat -c %s F_MANSET000.BIN)" = $((4 * 32 * 24)) ] || fail "no .BIN after the toggle"

  # A FIFO as picture is refused at once.
  mkfifo pipe.bmp
  [ "$(timeout 20 bash -c "\"$VORLANE_RENDER\" --dialog pipe.bmp FileOpenClick 2>&1 >/dev/null; echo \$?" | tail -1)" = 1 ] ||
    fail "a FIFO as picture did not end in a failure"
)

# ---- Vista lists: build, save, load, run and gear ----
(
  set -euo pipefail
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  fail() { echo "vista: $*" >&2; exit 1; }
  render() { "$VORLANE_RENDER" --size 160x120 --background 0x000000 "$@"; }
  drawn() { od -An -v -tx1 -w3 -j54 "$1" | tr -d ' ' | grep -vc '^000000$' || true; }

  # Built with Set up and Add, saved, then loaded and run in another process.
  render DIYSetupClick --set DIYPallette=0 --set DIYXEdit=10 --set DIYYEdit=100 \
    --set DIYWxEdit=150 --set DIYHyEdit=100 --set DIYZEdit=3 DIYAddClick \
    --set DIYPallette=2 --set DIYWxEdit=60 --set DIYHyEdit=50 DIYAddClick \
    --dialog scene.vlz DIYSaveClick 2>err.txt
  [ "$(head -1 scene.vlz | tr -d '\r')" = "Vista List" ] || fail "no header line"
  [ "$(wc -l <scene.vlz)" = 19 ] || fail "a saved list is not 19 lines"
  [ "$(tr -cd '\r' <scene.vlz | wc -c)" = 19 ] || fail "the lines do not end with CR LF"
  render DIYSetupClick --dialog scene.vlz DIYLoadClick DIYRunClick --out run.bmp 2>err.txt
  [ "$(drawn run.bmp)" -gt 100 ] || fail "the loaded list drew nothing"
  render DIYSetupClick --dialog scene.vlz DIYLoadClick DIYGearClick --out gear.bmp 2>err.txt
  [ "$(drawn gear.bmp)" -gt 50 ] || fail "the gear drew nothing"
  render DIYSetupClick DIYGearClick 2>err.txt
  grep -q "A VL file must be loaded" err.txt || fail "the gear ran without a loaded list"

  # Bad input: unknown lines, bad numbers and a huge depth, stopped by the click of --steps.
  printf 'Vista List\r\nnonsense\r\ndtVTriangle\r\nX : 0\r\nY : 119\r\nX2: 159\r\nY2: 119\r\nX3: 80\r\nY3: 0\r\nZ : 50\r\nE : 0\r\nV1: 255\r\nV2: x\r\n' >bad.vlz
  timeout 60 "$VORLANE_RENDER" --size 160x120 --steps 3 DIYSetupClick --dialog bad.vlz \
    DIYLoadClick DIYRunClick --out bad.bmp 2>err.txt || fail "a huge depth did not end"
  grep -q "Unknown Object found" err.txt || fail "an unknown line was not reported"
  grep -q "Error in File data Number" err.txt || fail "a bad number was not reported"
)
