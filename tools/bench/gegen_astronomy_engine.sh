#!/usr/bin/env bash
# Die zehn Körper eines Augenblicks in der genauen Theorie neben astronomy-engine, abwechselnd auf
# einem Kern:
#   bash tools/bench/gegen_astronomy_engine.sh [-r RUNDEN] [-c KERN] [-b BAUORDNER]
# Der Arbeitsbaum wird als Release in einem Arbeitsordner unter ${TMPDIR:-/tmp} gebaut (oder
# BAUORDNER, ein Release-Bau mit -DNB_BENCH=ON, genommen), dann laufen je Runde die Benchmarks
# Genau/ZehnKoerper, Genau/ScheinbareOrte und OrteBerechnen/Genau und danach
# tools/referenz/geschwindigkeit.js auf dem Kern KERN (dem letzten), RUNDEN-mal (5). Ausgegeben
# werden die Mediane und die Verhältnisse astronomy-engine / Programm derselben Arbeit:
#   geometrisch / ZehnKoerper        die geometrischen Orte (astronomy-engine mit Lichtzeit)
#   des_datums  / ScheinbareOrte     die scheinbaren Orte des Datums, sonst nichts
#   des_datums  / OrteBerechnen      dieselben mit der klassischen Rechnung darunter und den
#                                    ekliptikalen Orten des Datums
set -euo pipefail

RUNDEN=5
KERN=$(($(nproc) - 1))
BAU=""
while getopts "r:c:b:" option; do
  case $option in
    r) RUNDEN=$OPTARG ;;
    c) KERN=$OPTARG ;;
    b) BAU=$OPTARG ;;
    *) sed -n '2,14s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done
REPO=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
JOBS=${NB_JOBS:-$(nproc)}

ORDNER=$(mktemp -d "${TMPDIR:-/tmp}/nb-gegen-ae.XXXXXX")
trap 'rm -rf "$ORDNER"' EXIT
if [ -z "$BAU" ]; then
  BAU="$ORDNER/bau"
  echo "Baue den Arbeitsbaum ($(git -C "$REPO" log -1 --format='%h %s'))" >&2
  cmake -S "$REPO" -B "$BAU" -DCMAKE_BUILD_TYPE=Release -DNB_TESTS=OFF -DNB_BENCH=ON >/dev/null
  cmake --build "$BAU" -j"$JOBS" --target genau_bench einzeln_bench >/dev/null
fi
[ -d "$REPO/tools/referenz/node_modules/astronomy-engine" ] || (cd "$REPO/tools/referenz" && npm ci --silent)

# One benchmark program: a line "name<TAB>µs" per benchmark the filter picks.
messen() {
  local programm=$1 filter=$2
  taskset -c "$KERN" "$BAU/bench/$programm" --benchmark_filter="$filter" --benchmark_min_time=0.5 \
    --benchmark_format=csv 2>/dev/null |
    awk -F, 'BEGIN { us["ns"] = 1e-3; us["us"] = 1; us["ms"] = 1e3 }
             NR > 1 && $9 == "" { gsub(/"/, "", $1); printf "%s\t%.4f\n", $1, $3 * us[$5] }'
}

ERGEBNISSE="$ORDNER/ergebnisse.tsv"
: >"$ERGEBNISSE"
for ((runde = 1; runde <= RUNDEN; ++runde)); do
  echo "Runde $runde von $RUNDEN auf Kern $KERN" >&2
  {
    messen genau_bench 'Genau/(ZehnKoerper|ScheinbareOrte)$'
    messen einzeln_bench 'OrteBerechnen/Genau'
    (cd "$REPO/tools/referenz" && taskset -c "$KERN" node geschwindigkeit.js 1)
  } >>"$ERGEBNISSE"
done

# The median of one measurement over the rounds, µs.
median() {
  awk -F'\t' -v name="$1" '$1 == name { print $2 }' "$ERGEBNISSE" | sort -g |
    awk '{ w[NR] = $1 } END { print NR % 2 ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'
}

printf '%-28s %10s\n' "Messung (Median, $RUNDEN Runden)" "µs"
for name in geometrisch aberration des_datums Genau/ZehnKoerper Genau/ScheinbareOrte OrteBerechnen/Genau; do
  printf '%-28s %10.2f\n' "$name" "$(median "$name")"
done
for paar in geometrisch:Genau/ZehnKoerper des_datums:Genau/ScheinbareOrte des_datums:OrteBerechnen/Genau; do
  referenz=${paar%%:*} programm=${paar#*:}
  awk -v r="$(median "$referenz")" -v p="$(median "$programm")" -v n="$referenz / $programm" \
    'BEGIN { printf "%-44s %6.2f\n", n, r / p }'
done
