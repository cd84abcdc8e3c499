#!/usr/bin/env bash
# Installs what is missing, builds Vorlane and starts it in the folder for pictures
# (~/Pictures/Vorlane, made when missing): the pictures it saves go there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release
pictures="${VORLANE_PICTURES:-$HOME/Pictures/Vorlane}"
mkdir -p "$pictures"
cd "$pictures"
exec "$root/build/src/app/vorlane" "$@"
