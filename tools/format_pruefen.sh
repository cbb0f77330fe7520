#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format makes of it
# with .clang-format (generated tables and hand-laid ones carry
# "// clang-format off"). With --anwenden it formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t dateien < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --anwenden ]; then
  clang-format -i "${dateien[@]}"
else
  clang-format --dry-run --Werror "${dateien[@]}"
fi
