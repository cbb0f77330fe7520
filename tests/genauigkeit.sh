#!/usr/bin/env bash
# The accuracy table in the README against what tools/referenz/genauigkeit.js
# writes for the current code, row by row. Without node or the reference package it is skipped (77),
# except in CI, where bau.sh testen installs both.
#   genauigkeit.sh PROGRAMMWERTE
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
referenz="$quelle/tools/referenz"
if ! command -v node >/dev/null || [ ! -d "$referenz/node_modules/astronomy-engine" ]; then
  if [ "${CI:-}" = true ]; then
    echo "node oder astronomy-engine fehlt: cd tools/referenz && npm ci" >&2
    exit 1
  fi
  echo "übersprungen: node oder tools/referenz/node_modules fehlt (cd tools/referenz && npm ci)"
  exit 77
fi
programm="$(realpath "$1")"
cd "$referenz"
exec node genauigkeit.js "$programm" --pruefen "$quelle/README.md"
