#!/bin/sh
# Packages the participant lists of tools/marbles/presets.json as the asset the
# game reads, assets/config/presets.json.
#   build.sh           write the asset
#   build.sh --check   build into a temporary folder; exit 1 if the committed asset differs
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
target="$root/assets/config/presets.json"

command -v python3 >/dev/null 2>&1 || { echo "build.sh: python3 is needed" >&2; exit 2; }

case "${1:-}" in
  --check)
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    python3 "$here/package_presets.py" "$here/presets.json" "$tmp/presets.json"
    if cmp -s "$tmp/presets.json" "$target"; then
      echo "presets.json is current"
    else
      echo "assets/config/presets.json is out of date; run tools/marbles/build.sh" >&2
      diff "$target" "$tmp/presets.json" | head -20 >&2 || true
      exit 1
    fi
    ;;
  "")
    python3 "$here/package_presets.py" "$here/presets.json" "$target"
    echo "wrote ${target#"$root"/}"
    ;;
  *)
    echo "usage: build.sh [--check]" >&2
    exit 2
    ;;
esac
