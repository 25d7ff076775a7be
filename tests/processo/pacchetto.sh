#!/bin/bash
# The Debian package as a school installs it: built with CPack, checked with
# lintian and desktop-file-validate, its maintainer scripts run against a
# directory of the test's own (the record made once, kept across an upgrade
# and a removal, gone at a purge), and the unpacked program started with a
# teacher's record in the system's data directory: it shows that record, and
# no override of the data directory (VORBELLO_DATI) reaches it.
#
# Usage: pacchetto.sh BUILD-DIRECTORY
set -euo pipefail
costruzione=$(readlink -f "$1")
qui=$(dirname "$(readlink -f "$0")")
dati_sistema=$(sed -n 's/.*kCartellaDatiSistema = "\(.*\)";/\1/p' "$costruzione/generati/records/cartella.h")
lavoro=$(mktemp -d /tmp/vorbello-pacchetto.XXXXXX)
trap 'rm -rf "$lavoro"' EXIT

echo "== the package"
cpack --config "$costruzione/CPackConfig.cmake" -B "$lavoro/cpack" >"$lavoro/cpack.log" 2>&1 ||
    { cat "$lavoro/cpack.log"; exit 1; }
pacchetto=$(ls "$lavoro"/cpack/vorbello_*.deb)
echo "$(basename "$pacchetto")"
dpkg-deb --info "$pacchetto" | grep -E '^ (Package|Version|Section|Depends):'

echo "== lintian"
# Warnings that the README explains; any other warning, and any error, fails.
spiegati='initial-upload-closes-no-bugs'
lintian --pedantic "$pacchetto" 2>&1 | grep -v 'running with root privileges' | tee "$lavoro/lintian.log" || true
if grep -E '^E: ' "$lavoro/lintian.log" ||
    grep -E '^W: ' "$lavoro/lintian.log" | grep -vE ": ($spiegati)( |$)"; then
    echo "lintian: errors or unexplained warnings" >&2
    exit 1
fi

echo "== the files"
radice=$lavoro/radice
dpkg-deb -x "$pacchetto" "$radice"
for f in usr/games/vorbello usr/share/applications/vorbello.desktop usr/share/icons/hicolor/scalable/apps/vorbello.svg \
         usr/share/man/man6/vorbello.6.gz usr/share/doc/vorbello/copyright; do
    [ -e "$radice/$f" ] || { echo "missing from the package: /$f" >&2; exit 1; }
done
if [ -e "$radice$dati_sistema" ]; then
    echo "the package ships $dati_sistema: an upgrade would overwrite the record" >&2
    exit 1
fi
validato=$(desktop-file-validate "$radice/usr/share/applications/vorbello.desktop" 2>&1) || true
[ -z "$validato" ] || { echo "desktop-file-validate: $validato" >&2; exit 1; }
grep -qx 'Categories=Education;Math;' "$radice/usr/share/applications/vorbello.desktop"

echo "== the maintainer scripts, over a directory of the test's own"
dpkg-deb -e "$pacchetto" "$lavoro/controllo"
prova=$lavoro/var-games-vorbello
for s in postinst postrm; do
    sh -n "$lavoro/controllo/$s"
    head -n 5 "$lavoro/controllo/$s" | grep -q '^set -e' || { echo "$s lacks set -e" >&2; exit 1; }
    sed "s|$dati_sistema|$prova|g" "$lavoro/controllo/$s" >"$lavoro/$s"
done
sh "$lavoro/postinst" configure
[ -f "$prova/mirtal.txt" ] && [ -f "$prova/nmirtal.txt" ] && [ ! -s "$prova/mirtal.txt" ]
printf '42' >"$prova/mirtal.txt"
printf 'Maestra Bianchi' >"$prova/nmirtal.txt"
sh "$lavoro/postinst" configure 1.0.0-1   # an upgrade
sh "$lavoro/postrm" upgrade 1.0.0-1
sh "$lavoro/postrm" remove
[ "$(cat "$prova/mirtal.txt")" = 42 ] && [ "$(cat "$prova/nmirtal.txt")" = 'Maestra Bianchi' ] ||
    { echo "the record did not survive an upgrade and a removal" >&2; exit 1; }
cp -r "$prova" "$lavoro/dati"
sh "$lavoro/postrm" purge
[ ! -e "$prova" ] || { echo "a purge left $prova" >&2; exit 1; }
echo "record kept across upgrade and removal, gone at the purge"

# A purge over a record that cannot be removed: what can go goes, what stays
# is told with its reason, and the purge succeeds.
purga_con_resti() { # DESCRIPTION COMMAND-PREFIX...: runs the purge, checks its status
    local cosa=$1; shift
    "$@" sh "$lavoro/postrm" purge 2>"$lavoro/purga.err" || { cat "$lavoro/purga.err" >&2; echo "$cosa: the purge failed" >&2; exit 1; }
    cat "$lavoro/purga.err"
}
prepara_record() {
    mkdir -p "$prova"
    printf '42' >"$prova/mirtal.txt"
    printf 'Maestra Bianchi' >"$prova/nmirtal.txt"
}
prepara_record
if chattr +i "$prova/nmirtal.txt" 2>"$lavoro/chattr.err"; then
    trap 'chattr -i "$prova/nmirtal.txt" 2>/dev/null; rm -rf "$lavoro"' EXIT
    purga_con_resti "an immutable name file"
    [ ! -e "$prova/mirtal.txt" ] || { echo "the purge left the points file, which it could remove" >&2; exit 1; }
    [ "$(cat "$prova/nmirtal.txt")" = 'Maestra Bianchi' ] || { echo "the immutable file changed" >&2; exit 1; }
    grep -qF "vorbello: $prova/nmirtal.txt resta: è immutabile (chattr +i)." "$lavoro/purga.err" &&
        grep -qF "la cartella $prova resta" "$lavoro/purga.err" &&
        ! grep -qF "$prova/mirtal.txt" "$lavoro/purga.err" ||
        { echo "the purge did not say what it left and why" >&2; exit 1; }
    chattr -i "$prova/nmirtal.txt"
    echo "an immutable record file: left and told, the purge succeeded"
else
    echo "SKIPPED the immutable record file: chattr +i does not work here ($(cat "$lavoro/chattr.err"))"
fi
# The same logic wherever chattr is missing: a user who may not delete from
# the directory runs the purge.
rm -rf "$prova"
prepara_record
chmod 755 "$lavoro"
purga_con_resti "a directory the script cannot delete from" setpriv --reuid=nobody --regid=nogroup --clear-groups --
[ "$(cat "$prova/mirtal.txt")" = 42 ] && [ "$(cat "$prova/nmirtal.txt")" = 'Maestra Bianchi' ] ||
    { echo "the record changed" >&2; exit 1; }
for f in mirtal.txt nmirtal.txt; do
    grep -qE "^vorbello: $prova/$f resta: .+\.$" "$lavoro/purga.err" ||
        { echo "the purge did not say that $f was left" >&2; exit 1; }
done
grep -qF "la cartella $prova resta" "$lavoro/purga.err" || { echo "the purge did not say the directory stays" >&2; exit 1; }
echo "a directory the purge cannot delete from: the record left and told, the purge succeeded"

echo "== the packaged program carries no switch meant for tests"
for variabile in VORBELLO_DATI VORBELLO_GUASTO_PROVA; do
    if grep -qa "$variabile" "$radice/usr/games/vorbello"; then
        echo "the packaged program reads $variabile" >&2
        exit 1
    fi
done
echo "neither VORBELLO_DATI nor VORBELLO_GUASTO_PROVA is in it"

echo "== the unpacked program shows the system's record, whatever VORBELLO_DATI says"
# A record of a pupil's own, where VORBELLO_DATI points.
mkdir "$lavoro/altrove"
printf '9999' >"$lavoro/altrove/mirtal.txt"
printf 'Furbetto' >"$lavoro/altrove/nmirtal.txt"
# The teacher's record goes into the system's data directory inside a mount
# namespace of the test's own, over an overlay of its top directory: the
# machine's own directory is never touched.
cima=/$(echo "$dati_sistema" | cut -d/ -f2)
mkdir "$lavoro/strato"
spazio=(unshare -m)
"${spazio[@]}" true 2>/dev/null || spazio=(unshare -rm)
"${spazio[@]}" bash -euc '
    mount -t tmpfs strato "$3/strato"
    mkdir "$3/strato/su" "$3/strato/lavoro"
    mount -t overlay strato -o "lowerdir=$2,upperdir=$3/strato/su,workdir=$3/strato/lavoro" "$2"
    mkdir -p "$1"
    cp "$3/dati/mirtal.txt" "$3/dati/nmirtal.txt" "$1/"
    QT_QPA_PLATFORM=xcb exec xvfb-run -a dbus-run-session -- /usr/bin/python3 "$4/pacchetto.py" \
        "$3/radice/usr/games/vorbello" "$3/altrove"
' _ "$dati_sistema" "$cima" "$lavoro" "$qui"
[ "$(ls "$lavoro/altrove")" = "$(printf 'mirtal.txt\nnmirtal.txt')" ] ||
    { echo "the program wrote into the directory of VORBELLO_DATI" >&2; exit 1; }
