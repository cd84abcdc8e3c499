#!/usr/bin/env bash
set -euo pipefail
"$VORLANE_RENDER"
