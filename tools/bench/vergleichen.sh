#!/usr/bin/env bash
# Die Benchmarks von bench/ eines alten Stands neben denen des Arbeitsbaums:
#   bash tools/bench/vergleichen.sh [-r RUNDEN] [-c KERN] [-p PROGRAMME] [-f FILTER] [-m SEKUNDEN] ALT [NEU]
# ALT und NEU sind Commits (NEU fehlt: der Arbeitsbaum, wie er ist). Beide werden als Release in
# einem Arbeitsordner unter ${TMPDIR:-/tmp} gebaut, dann laufen die Programme abwechselnd
# (alt, neu, alt, neu …) RUNDEN-mal (10) auf dem Kern KERN (dem letzten). Ausgegeben wird je
# Benchmark der Median der Echtzeit alt und neu und ihr Verhältnis neu/alt.
#   -p  Programme ohne _bench, durch Leerzeichen getrennt ("planetarium kalender"); sonst alle
#       außer leerlauf, dessen Zeit eine feste Wartezeit ist
#   -f  --benchmark_filter, ein regulärer Ausdruck über die Namen
#   -m  --benchmark_min_time je Benchmark und Lauf (0.2)
set -euo pipefail

RUNDEN=10
KERN=$(($(nproc) - 1))
PROGRAMME=""
FILTER="."
MINDESTZEIT=0.2
while getopts "r:c:p:f:m:" option; do
  case $option in
    r) RUNDEN=$OPTARG ;;
    c) KERN=$OPTARG ;;
    p) PROGRAMME=$OPTARG ;;
    f) FILTER=$OPTARG ;;
    m) MINDESTZEIT=$OPTARG ;;
    *) sed -n '2,11s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  sed -n '2,11s/^# \{0,1\}//p' "$0" >&2
  exit 2
fi
ALT=$1
NEU=${2:-}
JOBS=${NB_JOBS:-$(nproc)}
REPO=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)

ORDNER=$(mktemp -d "${TMPDIR:-/tmp}/nb-vergleich.XXXXXX")
aufraeumen() {
  for seite in alt neu; do
    [ -d "$ORDNER/$seite-quelle" ] && git -C "$REPO" worktree remove --force "$ORDNER/$seite-quelle"
  done
  rm -rf "$ORDNER"
}
trap aufraeumen EXIT

# The source of one side: a commit as a detached worktree, or the working tree itself.
quelle() {
  local seite=$1 stand=$2
  if [ -z "$stand" ]; then
    echo "$REPO"
    return
  fi
  git -C "$REPO" worktree add --quiet --detach "$ORDNER/$seite-quelle" "$stand" >&2
  echo "$ORDNER/$seite-quelle"
}

# The bench programs a source has, or of those the ones asked for.
programme() {
  local quelle=$1 name
  for datei in "$quelle"/bench/*_bench.cpp; do
    [ -e "$datei" ] || continue
    name=$(basename "$datei" .cpp)
    if [ -n "$PROGRAMME" ]; then
      if [[ " $PROGRAMME " == *" ${name%_bench} "* ]]; then echo "$name"; fi
    elif [ "$name" != leerlauf_bench ]; then
      echo "$name"
    fi
  done
}

bauen() {
  local seite=$1 quelle=$2
  local ziele
  ziele=$(programme "$quelle")
  [ -z "$ziele" ] && return
  local stand
  stand=$(git -C "$quelle" log -1 --format='%h %s')
  [ "$quelle" = "$REPO" ] && stand="Arbeitsbaum auf $stand"
  echo "Baue $seite ($stand)" >&2
  cmake -S "$quelle" -B "$ORDNER/$seite" -DCMAKE_BUILD_TYPE=Release -DNB_TESTS=OFF -DNB_BENCH=ON >/dev/null
  # shellcheck disable=SC2086  # one target per word
  cmake --build "$ORDNER/$seite" -j"$JOBS" --target $ziele >/dev/null
}

ALT_QUELLE=$(quelle alt "$ALT")
NEU_QUELLE=$(quelle neu "$NEU")
bauen alt "$ALT_QUELLE"
bauen neu "$NEU_QUELLE"
mapfile -t ALLE < <( (programme "$ALT_QUELLE"; programme "$NEU_QUELLE") | sort -u)
[ ${#ALLE[@]} -eq 0 ] && { echo "Kein Benchmark-Programm gewählt." >&2; exit 1; }

# One run: a line "seite<TAB>name<TAB>real_time in ns" per benchmark. The JSON
# report has one field a line; a benchmark that failed has error_occurred.
laufen() {
  local seite=$1 programm=$2
  local datei="$ORDNER/$seite/bench/$programm" bericht="$ORDNER/$seite/bericht.json"
  [ -x "$datei" ] || return 0
  if ! taskset -c "$KERN" "$datei" --benchmark_filter="$FILTER" --benchmark_min_time="$MINDESTZEIT" \
    --benchmark_out="$bericht" --benchmark_out_format=json >/dev/null 2>"$ORDNER/$seite/fehler.txt"; then
    echo "Warnung: $seite/$programm ist gescheitert: $(tail -1 "$ORDNER/$seite/fehler.txt")" >&2
    return 0
  fi
  awk -v seite="$seite" '
    BEGIN { ns["ns"] = 1; ns["us"] = 1e3; ns["ms"] = 1e6; ns["s"] = 1e9 }
    function wert(zeile) { sub(/^[^:]*: */, "", zeile); sub(/,$/, "", zeile); gsub(/"/, "", zeile); return zeile }
    /^ *"name":/ { name = wert($0); zeit = ""; fehler = 0 }
    /^ *"error_occurred": true/ { fehler = 1 }
    /^ *"real_time":/ { zeit = wert($0) }
    /^ *"time_unit":/ && zeit != "" && !fehler { printf "%s\t%s\t%.6g\n", seite, name, zeit * ns[wert($0)] }' "$bericht"
}

ERGEBNISSE="$ORDNER/ergebnisse.tsv"
: >"$ERGEBNISSE"
for ((runde = 1; runde <= RUNDEN; ++runde)); do
  echo "Runde $runde von $RUNDEN auf Kern $KERN" >&2
  for programm in "${ALLE[@]}"; do
    laufen alt "$programm" >>"$ERGEBNISSE"
    laufen neu "$programm" >>"$ERGEBNISSE"
  done
done

# Per benchmark, in the order of the first run: the medians and new / old.
awk -F'\t' '
  function median(liste,    n, werte, i, j, t) {
    n = split(liste, werte, " ")
    for (i = 2; i <= n; ++i)
      for (j = i; j > 1 && werte[j - 1] + 0 > werte[j] + 0; --j) { t = werte[j]; werte[j] = werte[j - 1]; werte[j - 1] = t }
    return n % 2 ? werte[(n + 1) / 2] : (werte[n / 2] + werte[n / 2 + 1]) / 2
  }
  function zeit(ns) {
    if (ns >= 1e6) return sprintf("%10.3f ms", ns / 1e6)
    if (ns >= 1e3) return sprintf("%10.3f us", ns / 1e3)
    return sprintf("%10.3f ns", ns)
  }
  !(($2) in gesehen) { gesehen[$2] = 1; reihe[++anzahl] = $2 }
  { werte[$1, $2] = werte[$1, $2] " " $3; ++laeufe[$1, $2] }
  END {
    printf "%-52s %13s %13s %9s  %s\n", "Benchmark", "alt", "neu", "neu/alt", "Läufe"
    for (i = 1; i <= anzahl; ++i) {
      name = reihe[i]
      alt = (("alt", name) in werte) ? median(werte["alt", name]) : ""
      neu = (("neu", name) in werte) ? median(werte["neu", name]) : ""
      if (alt == "") { printf "%-52s %13s %13s %9s %6d\n", name, "neu", zeit(neu), "", laeufe["neu", name]; continue }
      if (neu == "") { printf "%-52s %13s %13s %9s %6d\n", name, zeit(alt), "entfallen", "", laeufe["alt", name]; continue }
      printf "%-52s %13s %13s %9.3f %6d\n", name, zeit(alt), zeit(neu), neu / alt, laeufe["neu", name]
    }
  }' "$ERGEBNISSE"
