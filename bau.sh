#!/usr/bin/env bash
# NACHTBLICK bauen, starten und testen (Debian 12).
#   bash bau.sh starten [ORDNER]   installiert, baut und startet nb4 im Arbeitsordner
#   bash bau.sh testen             installiert, baut mit Sanitizern und führt alle Tests aus
#   bash bau.sh fuzz [SEKUNDEN]    baut die libFuzzer-Ziele mit clang und lässt jedes SEKUNDEN lang laufen (60)
#   bash bau.sh paket              installiert, baut und schnürt das Debian-Paket build/nachtblick_*.deb
#   bash bau.sh web                installiert emscripten und baut die Seite nach build-web/
#   bash bau.sh web-starten [PORT] baut die Seite (wenn sich Quellen geändert haben) und bietet sie auf
#                                  http://127.0.0.1:PORT/ an (8080)
#   bash bau.sh web-testen         testet die Seite im kopflosen Chromium gegen build-test/ (nach testen)
#   bash bau.sh web-tempo          misst dieselben Bilder nativ (build-rel/) und im kopflosen Chromium
#   bash bau.sh schriften          erzeugt platform/schriften_vga.cpp neu aus den Konsolenschriften
set -euo pipefail
cd "$(dirname "$0")"

# Parallel jobs: NB_JOBS, or as many as the machine has cores.
JOBS=${NB_JOBS:-$(nproc)}

PAKETE=(build-essential cmake pkg-config libsdl2-dev libgtest-dev libgmock-dev libbenchmark-dev
        libcups2-dev zlib1g-dev cups poppler-utils clang libclang-rt-14-dev desktop-file-utils mandoc man-db
        lintian nodejs xvfb libx11-dev python3 clang-format clang-tidy)
# The page: Debian's emscripten (no ports: neither SDL nor zlib), its
# optimizer's parser; Node.js packs and serves it; Chromium for its tests.
WEB_PAKETE=(emscripten binaryen node-acorn)
WEB_TEST_PAKETE=(chromium)
# The VGA console fonts the bitmap fonts are taken from (tools/schriften_erzeugen.py).
SCHRIFT_PAKETE=(console-setup-linux)
FUZZ_ZIELE=(nb4_ini sterne_dat)

installieren() {
  local fehlend=()
  for paket in "${PAKETE[@]}" "$@"; do
    dpkg -s "$paket" >/dev/null 2>&1 || fehlend+=("$paket")
  done
  # npm comes with some builds of nodejs; Debian's own is a package of its own.
  command -v npm >/dev/null || fehlend+=(npm)
  [ ${#fehlend[@]} -eq 0 ] && return
  local als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq "${fehlend[@]}"
}

bauen() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DNB_TESTS=OFF -DNB_BENCH=OFF >/dev/null
  cmake --build build -j"$JOBS"
}

# The same launcher as the desktop entry's, with the build's programs and daten/.
starten() {
  installieren
  bauen
  exec build/nachtblick-starten "$@"
}

paket() {
  installieren
  bauen
  (cd build && cpack -G DEB >/dev/null)
  ls build/nachtblick_*_amd64.deb
}

# The npm packages of ORDNER as its lock file pins them, unless they are installed already
# (tools/referenz: the reference ephemeris of the accuracy table; tests/web: the browser driver).
npm_installieren() {
  local ordner=$1
  [ "$ordner/node_modules/.package-lock.json" -nt "$ordner/package-lock.json" ] && return
  (cd "$ordner" && npm ci --no-audit --no-fund --loglevel=error)
}

testen() {
  installieren
  npm_installieren tools/referenz
  # Warnings fail this build; clang-tidy reads its compile database.
  cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DNB_SANITIZE=ON -DNB_WERROR=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
  cmake --build build-test -j"$JOBS"
  pruefen
  # The window backend runs without a display in the tests.
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    ctest --test-dir build-test --output-on-failure -j"$JOBS"
  # The fuzz targets once over their committed corpus: a regression run.
  fuzz_bauen
  for ziel in "${FUZZ_ZIELE[@]}"; do
    "build-fuzz/tests/fuzz/${ziel}_fuzz" -runs=0 "tests/fuzz/korpus/$ziel"
  done
}

# The layout of .clang-format, then clang-tidy with .clang-tidy over every
# source of the tree, in parallel; any finding fails. The compiler's warnings
# are GCC's to report (the flags are GCC's: clang does not know -Wno-restrict).
pruefen() {
  bash tools/format_pruefen.sh
  run-clang-tidy -p build-test -j"$JOBS" -quiet -extra-arg=-Wno-error -extra-arg=-Wno-unknown-warning-option \
    "$PWD/(platform|common|nb4|setup|tests|bench|tools|web)/" \
    >build-test/clang-tidy.txt 2>&1 || {
    # run-clang-tidy colours its findings even into a file: strip that before matching.
    sed 's/\x1b\[[0-9;]*m//g' build-test/clang-tidy.txt | grep -E ': (warning|error):' | sort -u
    return 1
  }
}

fuzz_bauen() {
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DNB_FUZZ=ON -DNB_TESTS=OFF -DNB_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j"$JOBS" --target "${FUZZ_ZIELE[@]/%/_fuzz}"
}

# Each target SEKUNDEN long; new inputs go to build-fuzz/korpus, findings to
# build-fuzz/funde (the committed seeds stay as they are).
fuzz() {
  local sekunden=${1:-60} fund=0
  installieren
  fuzz_bauen
  for ziel in "${FUZZ_ZIELE[@]}"; do
    mkdir -p "build-fuzz/korpus/$ziel" build-fuzz/funde
    "build-fuzz/tests/fuzz/${ziel}_fuzz" -max_total_time="$sekunden" -artifact_prefix=build-fuzz/funde/"$ziel"- \
      "build-fuzz/korpus/$ziel" "tests/fuzz/korpus/$ziel" || fund=1
  done
  return "$fund"
}

# Debian's emscripten 3.1.6 finds its JavaScript optimizer's modules only there.
web() {
  installieren "${WEB_PAKETE[@]}"
  NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web-bau -DCMAKE_BUILD_TYPE=Release \
    -DNB_WEB_ORDNER="$PWD/build-web" >/dev/null
  NODE_PATH=/usr/share/nodejs cmake --build build-web-bau -j"$JOBS"
  ls -l build-web
}

# The build steps run only for what changed since the last build.
web_starten() {
  local port=${1:-8080}
  web
  exec node web/anbieten.mjs build-web "$port"
}

# The page against the headless programs of build-test (bash bau.sh testen).
web_testen() {
  installieren "${WEB_PAKETE[@]}" "${WEB_TEST_PAKETE[@]}"
  web
  cmake --build build-test -j"$JOBS" --target nb4 setup nb_textbild
  npm_installieren tests/web
  (cd tests/web && NB_WEB="$PWD/../../build-web" NB_BAU="$PWD/../../build-test" node --test --test-concurrency=1)
}

# The pictures of bench/szenen.h natively and in the page's build, side by side.
web_tempo() {
  installieren "${WEB_PAKETE[@]}" "${WEB_TEST_PAKETE[@]}"
  web
  NODE_PATH=/usr/share/nodejs cmake --build build-web-bau -j"$JOBS" --target nachtblick_tempo
  cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DNB_TESTS=OFF -DNB_BENCH=ON >/dev/null
  cmake --build build-rel -j"$JOBS" --target ekliptik_bench planetarium_bench kalender_bench einzeln_bench genau_bench genau_rahmen_bench
  npm_installieren tests/web
  node bench/web/vergleich.mjs
}

schriften() {
  installieren "${SCHRIFT_PAKETE[@]}"
  python3 tools/schriften_erzeugen.py >platform/schriften_vga.cpp
}

case "${1:-}" in
  starten) shift; starten "$@" ;;
  testen) testen ;;
  fuzz) shift; fuzz "$@" ;;
  paket) paket ;;
  web) web ;;
  web-starten) shift; web_starten "$@" ;;
  web-testen) web_testen ;;
  web-tempo) web_tempo ;;
  schriften) schriften ;;
  *) echo "Aufruf: bash bau.sh starten [ORDNER] | bash bau.sh testen | bash bau.sh fuzz [SEKUNDEN] | bash bau.sh paket | bash bau.sh web | bash bau.sh web-starten [PORT] | bash bau.sh web-testen | bash bau.sh web-tempo | bash bau.sh schriften" >&2; exit 2 ;;
esac
