#!/usr/bin/env bash
# Installs the build into a scratch prefix and uses the installed copy as an ordinary user
# would: the command-line renderer saves preferences, the desktop entry's command starts the
# program under its own X server, which reads them and saves them again on exit. Everything
# the program keeps must land in the user's configuration folder, nothing beside the program.
# Usage: run_install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
display_pid=""
cleanup() {
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "install test: $*" >&2; exit 1; }

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/vorlane bin/vorlane-render share/vorlane/FRACTAL.HLP share/vorlane/DONE.WAV \
  share/vorlane/Readme.txt share/vorlane/About.txt share/vorlane/help/mandelbrot.png \
  share/applications/vorlane.desktop share/icons/hicolor/128x128/apps/vorlane.png; do
  [ -f "$prefix/$f" ] || fail "$f was not installed"
done
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/vorlane.desktop")
[ "$command" = vorlane ] || fail "unexpected desktop command '$command'"

# An ordinary user: root drops to nobody, anyone else stays themselves.
home=$scratch/home
work=$scratch/work
runtime=$scratch/runtime
mkdir -p "$home" "$work" "$runtime"
chmod 755 "$scratch"
chmod 700 "$runtime"
as_user=(env)
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$home" "$work" "$runtime"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env)
fi
run() {
  (cd "$work" && "${as_user[@]}" HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" \
    XDG_CONFIG_HOME= XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb "$@")
}

settings=$home/.config/vorlane/FRACTALS.KVZ
run vorlane-render --size 800x600 --set AutoSaveCheck=1 PrefSaveClick >/dev/null
[ -f "$settings" ] || fail "the renderer did not save its settings in $settings"
cp "$settings" "$scratch/saved.KVZ"

Xvfb_display() {
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || { echo "$n"; return; }
  done
}
n=$(Xvfb_display)
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
export DISPLAY=":$n"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done

touch -d '2000-01-01' "$settings"
run DISPLAY=":$n" $command >"$scratch/program.log" 2>&1 &
program=$!
window=""
for _ in $(seq 150); do
  window=$(xdotool search --name '^Vorlane$' 2>/dev/null | head -1) &&
    [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || fail "the installed program showed no window: $(cat "$scratch/program.log")"
# Without a window manager the main window sits at (0, 0): File is the first item of its menu
# bar, and the open menu takes the key of E&xit.
sleep 1
xdotool mousemove 18 8 click 1 sleep 1 key x
for _ in $(seq 150); do kill -0 "$program" 2>/dev/null || break; sleep 0.2; done
kill -0 "$program" 2>/dev/null && fail "the installed program did not end on File > Exit"

[ "$settings" -nt "$scratch/saved.KVZ" ] || fail "the program did not save its settings on exit"
cmp -s "$settings" "$scratch/saved.KVZ" || fail "the settings changed between start and exit"
stray=$(find "$prefix" -newer "$scratch/saved.KVZ" -type f | head -1)
[ -z "$stray" ] || fail "the program wrote beside itself: $stray"
echo "install test: passed"
