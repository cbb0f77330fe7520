#!/usr/bin/env bash
# Installs the build and checks what an installation holds.
#   installation.sh cmake BUILDORDNER   cmake --install into a scratch prefix; the
#                                       installed nb4 runs headless from an empty folder
#   installation.sh paket BUILDORDNER   the Debian package unpacked into a scratch root
#                                       (dpkg-deb -x): its files, the desktop entry, the manual pages,
#                                       the copyright file, lintian
set -euo pipefail
art=$1
build=$(readlink -f "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

case "$art" in
  cmake)
    cmake --install "$build" --prefix "$tmp/pfx" >/dev/null
    root=$tmp/pfx
    ;;
  paket)
    (cd "$build" && cpack -G DEB -B "$tmp/deb" >/dev/null)
    deb=$(ls "$tmp"/deb/nachtblick_4.1.*_amd64.deb)
    dpkg-deb -x "$deb" "$tmp/root"
    root=$tmp/root/usr
    depends=$(dpkg-deb -f "$deb" Depends)
    [[ $depends == *libsdl2-2.0-0* ]] || fehler "Abhängigkeit libsdl2 fehlt: $depends"
    ;;
  *) fehler "unbekannte Art $art" ;;
esac

for datei in bin/nb4 bin/nb4-setup bin/nachtblick-starten share/nachtblick/STERNE.DAT \
             share/man/man6/nb4.6.gz share/man/man6/nb4-setup.6.gz share/man/man6/nachtblick-starten.6.gz \
             share/doc/nachtblick/copyright share/doc/nachtblick/changelog.gz share/applications/nachtblick.desktop \
             share/icons/hicolor/48x48/apps/nachtblick.png share/icons/hicolor/128x128/apps/nachtblick.png \
             share/icons/hicolor/256x256/apps/nachtblick.png; do
  [ -f "$root/$datei" ] || fehler "$datei fehlt"
done
for datei in bin/nb4 bin/nb4-setup bin/nachtblick-starten; do
  [ -x "$root/$datei" ] || fehler "$datei nicht ausführbar"
done
# The setup program only under its own name: /usr/bin/setup is a name any package may want.
for datei in bin/setup share/man/man6/setup.6.gz; do
  [ ! -e "$root/$datei" ] || fehler "$datei installiert"
done
# The licence of the code: in --version of both programs, and in the copyright
# file (Debian's machine-readable format) beside the bundled data's.
for programm in nb4 nb4-setup; do
  "$root/bin/$programm" --version | grep -qx 'Lizenz: GPL-3.0-or-later .*' || fehler "$programm --version ohne Lizenz"
done
copyright=$root/share/doc/nachtblick/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fehler "copyright nicht im maschinenlesbaren Format"
# Paragraphs: the one for all files under GPL-3+, and that licence's own
# paragraph, whose short text points to Debian's copy of the full one.
absatz() { awk -v RS= -v kopf="$1" -v zeile="$2" \
  'index($0, kopf "\n") == 1 && index("\n" $0 "\n", "\n" zeile "\n") { da = 1 } END { exit !da }' "$copyright"; }
absatz 'Files: *' 'License: GPL-3+' || fehler "copyright: Files: * nicht unter GPL-3+"
absatz 'License: GPL-3+' ' version 3 can be found in "/usr/share/common-licenses/GPL-3".' ||
  fehler "copyright: der Absatz der GPL-3+ verweist nicht auf /usr/share/common-licenses/GPL-3"
cmp -s "$(dirname "$0")/../LICENSE" /usr/share/common-licenses/GPL-3 || fehler "LICENSE ist nicht der Text der GPL-3"
for g in 48 128 256; do
  kopf=$(od -An -tx1 -j16 -N8 "$root/share/icons/hicolor/${g}x${g}/apps/nachtblick.png" | tr -d ' \n')
  [ "$kopf" = "$(printf '%08x%08x' "$g" "$g")" ] || fehler "Symbol $g hat die Größe $kopf"
done

case "$art" in
  cmake)
    # An empty working folder: setup writes NB4.INI, nb4 finds the installed catalogue.
    mkdir "$tmp/arbeit"
    cd "$tmp/arbeit"
    "$root/bin/nb4-setup" --ohne-fenster --tasten '{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3FJ' >/dev/null
    rc=0
    "$root/bin/nb4" --ohne-fenster --ausgabe aus \
      --tasten '{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}{Bild}' 2>/dev/null || rc=$?
    [ "$rc" = 3 ] || fehler "nb4 endete mit $rc"
    grep -q 'N A C H T B L I C K' aus/001.txt || fehler "kein Hauptmenü"
    [ ! -e STERNE.DAT ] || fehler "STERNE.DAT im Arbeitsordner"
    # The installed launcher: no copy of the catalogue in the working folder (an
    # update of the installation reaches it), nb4 with the remaining arguments.
    mkdir "$tmp/start"
    cp NB4.INI "$tmp/start/"
    rc=0
    "$root/bin/nachtblick-starten" "$tmp/start" --ohne-fenster --ausgabe "$tmp/start-aus" \
      --tasten '{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}{Bild}' 2>/dev/null || rc=$?
    [ "$rc" = 3 ] || fehler "nachtblick-starten endete mit $rc"
    grep -q 'N A C H T B L I C K' "$tmp/start-aus/001.txt" || fehler "kein Hauptmenü über nachtblick-starten"
    [ "$(ls -A "$tmp/start")" = NB4.INI ] || fehler "nachtblick-starten legte ab: $(ls -A "$tmp/start")"
    # Without a display in a new folder: setup's one line, exit 1, the folder made.
    rc=0
    meldung=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
      "$root/bin/nachtblick-starten" "$tmp/neu" 2>&1 >/dev/null) || rc=$?
    [ "$rc" = 1 ] || fehler "nachtblick-starten ohne Bildschirm endete mit $rc"
    [[ $meldung == "nb4-setup: kein Bildschirm erreichbar"* && $meldung != *$'\n'* ]] ||
      fehler "nachtblick-starten ohne Bildschirm meldete: $meldung"
    [ -d "$tmp/neu" ] && [ -z "$(ls -A "$tmp/neu")" ] || fehler "Arbeitsordner ohne Bildschirm falsch angelegt"
    ;;
  paket)
    desktop-file-validate "$root/share/applications/nachtblick.desktop" | grep -v '^.*: hint:' && \
      fehler "desktop-file-validate meldet etwas"
    desktop-file-validate "$root/share/applications/nachtblick.desktop" >/dev/null || fehler "Desktop-Eintrag ungültig"
    for seite in nb4 nb4-setup; do
      gzip -dc "$root/share/man/man6/$seite.6.gz" > "$tmp/$seite.6"
    done
    mandoc -T lint -W warning "$tmp/nb4.6" "$tmp/nb4-setup.6" || fehler "mandoc"
    lexgrog "$tmp/nb4.6" "$tmp/nb4-setup.6" >/dev/null || fehler "lexgrog"
    # Debian's own checks, but for the contact address: the project has no public one.
    lintian --fail-on error,warning --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog \
      "$deb" 2>/dev/null || fehler "lintian"
    ;;
esac
echo "Installation ($art) in Ordnung"
