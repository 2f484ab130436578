#!/bin/sh
# Regenerates assets/translations/messages.csv from ui_texts.csv, place_names.csv, the
# marble catalogue (tools/data/marbles.json) and the CLDR name packages.
#   build.sh           write the table
#   build.sh --check   build into a temporary folder; exit 1 if the committed table differs
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
target="$root/assets/translations/messages.csv"

for tool in node npm; do
  command -v "$tool" >/dev/null 2>&1 || { echo "build.sh: $tool is needed (Debian packages nodejs, npm)" >&2; exit 2; }
done

cd "$here"
# Install the pinned CLDR packages when they are missing or the lockfile changed.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi

case "${1:-}" in
  --check)
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    node build.js --out "$tmp/messages.csv"
    if cmp -s "$tmp/messages.csv" "$target"; then
      echo "messages.csv is current"
    else
      echo "messages.csv is out of date; run tools/translations/build.sh" >&2
      diff "$target" "$tmp/messages.csv" | head -20 >&2 || true
      exit 1
    fi
    ;;
  "")
    node build.js --out "$target"
    echo "wrote ${target#"$root"/}"
    ;;
  *)
    echo "usage: build.sh [--check]" >&2
    exit 2
    ;;
esac
