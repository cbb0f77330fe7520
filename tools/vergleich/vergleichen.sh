#!/usr/bin/env bash
# Baut zwei Stände von nb4 und setup (Release) und lässt beide dieselben langen
# Tastenfolgen ohne Fenster durch alle Ansichten laufen, für ein Datum 2024, eines
# vor Christus und eines nach 2100. Verglichen werden Byte für Byte alle Schnappschüsse
# (Text, Attribute, PNG), die Tonlisten, die Drucke, ende.* und die Rückgabewerte.
#   bash tools/vergleich/vergleichen.sh [ALT [NEU]]   (Vorgabe: main und HEAD)
# NEU darf "." sein: der Arbeitsbaum, wie er ist, auch ungespeichert.
# NB_VERGLEICH_OPTIONEN kommt zu jedem Aufruf von nb4 hinzu (etwa --genau für die genaue Theorie).
# Der Arbeitsordner ist NB_VERGLEICH_ORDNER oder build-vergleich im Quellbaum.
set -euo pipefail
cd "$(dirname "$0")/../.."
QUELLE=$(pwd)
ALT=${1:-main}
NEU=${2:-HEAD}
JOBS=${NB_JOBS:-4}
ORDNER=${NB_VERGLEICH_ORDNER:-$QUELLE/build-vergleich}
TASTEN=$QUELLE/tools/vergleich/tasten
read -r -a OPTIONEN <<<"${NB_VERGLEICH_OPTIONEN:-}"
UHR='2024-03-14 14:05'

# Die Beobachtungen: Name, Eingaben des Dialogs, Antwort auf die Präzessionsfrage
# der Ekliptik (außerhalb 1900 bis 2100), der zweite Dialog nach N.
DATEN=(
  "j2024|2024{Enter}9{Enter}10{Enter}21.30{Enter}N{Enter}{Enter}{Enter}||1582{Enter}10{Enter}15{Enter}12.00{Enter}N{Enter}{Enter}{Enter}"
  "v_chr|-100{Enter}3{Enter}14{Enter}3.45{Enter}J7{Enter}|J|-4713{Enter}1{Enter}1{Enter}12{Enter}N{Enter}{Enter}{Enter}"
  "n2100|2150{Enter}8{Enter}2{Enter}4.15{Enter}N-33.52{Enter}-151.13{Enter}10{Enter}|N|30000{Enter}12{Enter}31{Enter}23.59{Enter}N{Enter}{Enter}{Enter}"
)

# Stand $1 nach $2 bauen: ein eigener Arbeitsbaum (oder der Quellbaum bei ".").
# Ein Commit, der dort schon gebaut liegt, wird nicht neu gebaut.
bauen() {
  local stand=$1 ziel=$2 baum commit=
  if [ "$stand" = . ]; then
    baum=$QUELLE
  else
    commit=$(git rev-parse "$stand^{commit}")
    [ -x "$ziel/nb4" ] && [ "$(cat "$ziel/commit" 2>/dev/null)" = "$commit" ] && return
    baum=$ORDNER/baum-$(basename "$ziel")
    git worktree remove --force "$baum" 2>/dev/null || rm -rf "$baum"
    git worktree add --detach "$baum" "$stand" >/dev/null 2>&1
  fi
  cmake -S "$baum" -B "$ziel" -DCMAKE_BUILD_TYPE=Release -DNB_TESTS=OFF -DNB_BENCH=OFF >/dev/null
  cmake --build "$ziel" -j"$JOBS" --target nb4 setup >/dev/null
  [ "$stand" = . ] && return
  git worktree remove --force "$baum"
  echo "$commit" >"$ziel/commit"
}

# Alle Läufe eines Baus nach $2.
laufen() {
  local bau=$1 aus=$2 eintrag name dialog praez zweiter datei lauf folge rc maus
  rm -rf "$aus"
  mkdir -p "$aus/arbeit"
  cp "$QUELLE/daten/STERNE.DAT" "$aus/arbeit/"
  (cd "$aus/arbeit" &&
    "$bau/setup" --ohne-fenster --uhr "$UHR" --tasten '{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3FJ' >/dev/null)
  for eintrag in "${DATEN[@]}"; do
    IFS='|' read -r name dialog praez zweiter <<<"$eintrag"
    for datei in "$TASTEN"/*.txt; do
      lauf=$aus/$name-$(basename "$datei" .txt)
      mkdir -p "$lauf"
      folge=$dialog$(sed -e "s/@P@/$praez/g" -e "s/@D2@/$zweiter/g" "$datei")
      printf '%s' "$folge" >"$lauf/tasten"
      # Folgen mit Mausklicks (Dateiname *_maus) laufen mit Maus.
      maus=()
      [[ $datei == *_maus.txt ]] && maus=(--maus)
      rc=0
      (cd "$aus/arbeit" && "$bau/nb4" --ohne-fenster "${maus[@]}" "${OPTIONEN[@]}" --uhr "$UHR" --tasten-datei "$lauf/tasten" \
        --ausgabe "$lauf/aus" --drucker "$lauf/Drucke" >"$lauf/stdout" 2>"$lauf/stderr") || rc=$?
      echo "$rc" >"$lauf/rc"
    done
  done
}

mkdir -p "$ORDNER"
echo "Baue $ALT und $NEU ..."
bauen "$ALT" "$ORDNER/bau-alt"
# Der Arbeitsbaum baut in einen eigenen Ordner: CMake bindet einen Bauordner an seine Quelle.
NEU_BAU=$ORDNER/bau-neu
[ "$NEU" = . ] && NEU_BAU=$ORDNER/bau-hier
bauen "$NEU" "$NEU_BAU"
echo "Läufe ..."
laufen "$ORDNER/bau-alt" "$ORDNER/laeufe-alt"
laufen "$NEU_BAU" "$ORDNER/laeufe-neu"

anzahl=$(find "$ORDNER/laeufe-alt" -type f -not -path '*/arbeit/*' | wc -l)
bilder=$(find "$ORDNER/laeufe-alt" -name '*.png' | wc -l)
echo "Läufe: $(find "$ORDNER/laeufe-alt" -mindepth 1 -maxdepth 1 -type d -not -name arbeit | wc -l)," \
  "Dateien: $anzahl, davon PNG: $bilder"
if diff -r "$ORDNER/laeufe-alt" "$ORDNER/laeufe-neu" >"$ORDNER/unterschiede.txt"; then
  echo "Ergebnis: GLEICH ($ALT und $NEU Byte für Byte identisch)"
else
  echo "Ergebnis: VERSCHIEDEN ($(grep -c '^\(diff\|Binary\|Only\|Binärdateien\|Nur\)' "$ORDNER/unterschiede.txt") Stellen," \
    "siehe $ORDNER/unterschiede.txt)"
  exit 1
fi
