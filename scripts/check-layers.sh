#!/usr/bin/env bash
# Fails when a source file under src/ includes a header of a folder its own folder may not use.
# The allowed edges are the table between the "layers" markers of docs/architecture.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
table=$(sed -n '/<!-- layers begin -->/,/<!-- layers end -->/p' "$root/docs/architecture.md" |
  grep -E '^[a-z]+ *:' || true)
[ -n "$table" ] || { echo "check-layers: no layer table in docs/architecture.md" >&2; exit 1; }

declare -A allowed
while IFS=: read -r folder uses; do
  folder=$(echo "$folder" | tr -d ' ')
  allowed[$folder]=" $folder $(echo "$uses" | tr -s ' ') "
done <<<"$table"

status=0
for dir in "$root"/src/*/; do
  folder=$(basename "$dir")
  if [ -z "${allowed[$folder]+set}" ]; then
    echo "check-layers: src/$folder/ is not in the layer table of docs/architecture.md" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line include; do
    used=$(echo "$include" | sed -E 's/^#include "([a-z]+)\/.*/\1/')
    [ -d "$root/src/$used" ] || continue
    case "${allowed[$folder]}" in
      *" $used "*) ;;
      *)
        echo "check-layers: ${file#"$root"/}:$line: $folder/ may not include $used/" >&2
        status=1
        ;;
    esac
  done < <(grep -rnE '^#include "[a-z]+/' "$dir" --include='*.h' --include='*.cpp' |
    sed -E 's/^([^:]+):([0-9]+):/\1:\2:/' || true)
done
exit $status
