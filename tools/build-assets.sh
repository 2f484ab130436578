#!/usr/bin/env sh
# Regenerates every generated asset from its sources, step by step:
#   tools/build-assets.sh            regenerate everything
#   tools/build-assets.sh --check    regenerate into temporary folders and report
#                                    whether the committed files are current (exit 1 if not)
# Each step lives in tools/<step>/build.sh and takes the same flag.
set -eu
cd "$(dirname "$0")"
status=0
for step in flags marbles translations art audio scenes; do
  if [ -x "$step/build.sh" ]; then
    echo "== $step"
    if ! "./$step/build.sh" "$@"; then
      echo "!! $step: failed or out of date" >&2
      status=1
    fi
  fi
done
exit $status
