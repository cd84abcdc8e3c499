#!/usr/bin/env bash
# The whole program in a real window under its own X server: tests/e2e/run_e2e.sh BUILD_DIR
# Needs the built program (BUILD_DIR/src/app/vorlane), Xvfb, xdotool, ImageMagick and python3.
# Screenshots, the program's output and any failure report go to BUILD_DIR/e2e-artifacts.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
exec python3 "$here/suite.py" "$build"
