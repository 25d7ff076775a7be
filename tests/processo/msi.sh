#!/usr/bin/env bash
# The MSI as a school's administrator uses it, under wine, on an X server of
# the test's own with the openbox window manager:
#
# - installed silently with the four menu texts, typed as on a command line
#   (semicolons, apostrophes, letters beyond ASCII): the program in
#   Program Files\Vorbello, the uninstall entry, the two record files made
#   empty, the menu file holding the texts exactly;
# - the program started from its Start-menu entry;
# - the event log's source Vorbello registered, its message file the
#   installed program, whose message table gives the warning's text alone;
#   still so after the upgrade, and gone with the removal;
# - the installed program, which holds no switch meant for tests, shows the
#   teacher's record of the Windows directory, whatever VORBELLO_DATI names;
# - a teacher's record written into the record files, then the package
#   repaired, upgraded to the next version, replaced by another build of that
#   version given a text with quotes, refused an older version, and removed:
#   the record never changes, the menu file changes only when texts are
#   given;
# - the menu file never written through a link (a user can make the folder
#   before the game is installed), the folder made with permissions that
#   let users only read, and a menu file that cannot be written (a folder in
#   its place at an upgrade, the file held open) never failing the
#   installation: a warning in the log, the game installed and registered.
#
# The prefix is made anew at every run and used by every step: a permanent
# component stays registered in a prefix for good, so an old prefix could
# keep a record file that the package itself would lose.
#
# Usage: msi.sh WORK-FOLDER msi_aiuto.exe vorbello.exe MSI VERSION NEXT-MSI NEXT-VERSION NEXT-MSI-REBUILT prova_finestra.exe
set -euo pipefail
lavoro=$1 aiuto=$(readlink -f "$2") programma=$(readlink -f "$3")
msi=$(readlink -f "$4") versione=$5 msi_nuovo=$(readlink -f "$6") versione_nuova=$7 msi_ricostruito=$(readlink -f "$8")
prova=$(readlink -f "$9")

rm -rf "$lavoro"
mkdir -p "$lavoro"
lavoro=$(readlink -f "$lavoro")
export WINEPREFIX=$lavoro/wineprefix WINEDEBUG=-all
# No Mono or Gecko to install, and no menu entries written into the Linux home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

pid_x=
pid_wm=
fine() {
    wineserver -k 2>/dev/null || true
    [ -z "$pid_wm" ] || kill "$pid_wm" 2>/dev/null || true
    [ -z "$pid_x" ] || kill "$pid_x" 2>/dev/null || true
}
trap fine EXIT

# The X server picks a display that no other test uses, and writes its
# number once it is ready.
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp 3>"$lavoro/schermo" >"$lavoro/xvfb.log" 2>&1 &
pid_x=$!
for _ in $(seq 100); do [ -s "$lavoro/schermo" ] && break; sleep 0.1; done
[ -s "$lavoro/schermo" ] || { echo "the X server did not start" >&2; cat "$lavoro/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$lavoro/schermo")
openbox >/dev/null 2>&1 &
pid_wm=$!

mkdir "$WINEPREFIX"
wineserver -p # one server for every step
wineboot --init >/dev/null 2>&1
c=$WINEPREFIX/drive_c
finestre() { local p=${1//\//\\}; echo "Z:$p"; } # a Linux path as wine's Z: drive sees it

esegui() { # runs the command line exactly as written; its status
    printf '%s\n' "$1" >"$lavoro/comando.txt"
    local stato=0
    wine "$aiuto" comando "$(finestre "$lavoro/comando.txt")" || stato=$?
    return $stato
}
msiexec() { # the command line an administrator types: msiexec ARGUMENTS
    esegui "msiexec $1 /l*v \"$(finestre "$lavoro/msiexec.log")\"" ||
        { local s=$?; echo "msiexec $1: status $s" >&2
          grep -aiE 'error|vorbello:|return value 3' "$lavoro/msiexec.log" >&2 || true; return $s; }
}
guasto() { echo "$*" >&2; exit 1; }

voci() { # the uninstall entries: name, version, publisher
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ {if (n) print n "|" v "|" p; n = v = p = ""}
             $1 == "DisplayName" {sub(/.*REG_SZ +/, ""); n = $0}
             $1 == "DisplayVersion" {sub(/.*REG_SZ +/, ""); v = $0}
             $1 == "Publisher" {sub(/.*REG_SZ +/, ""); p = $0}
             END {if (n) print n "|" v "|" p}' | grep '^Vorbello|' || true
}

# The event log's source: its values as "name|type|data", one a line.
chiave_eventi='HKLM\SYSTEM\CurrentControlSet\Services\EventLog\Application\Vorbello'
origine_eventi() {
    wine reg query "$chiave_eventi" 2>/dev/null | tr -d '\r' |
        awk '$2 ~ /^REG_/ {n = $1; t = $2; sub(/^ *[^ ]+ +[^ ]+ +/, ""); print n "|" t "|" $0}' | sort || true
}
# Registered for the installed program, whose message table the Event Viewer
# then reads the warnings' text from.
origine_installata() {
    local attesa
    attesa=$(printf '%s\n' 'EventMessageFile|REG_EXPAND_SZ|C:\Program Files\Vorbello\vorbello.exe' 'TypesSupported|REG_DWORD|0x7')
    [ "$(origine_eventi)" = "$attesa" ] || guasto "the event log's source $1: $(origine_eventi)"
    wine "$prova" messaggio 'C:\Program Files\Vorbello\vorbello.exe' | tr -d '\r' >"$lavoro/messaggio.txt" ||
        { cat "$lavoro/messaggio.txt" >&2; guasto "the registered message file does not give the warning's text $1"; }
    echo "the event log's source Vorbello $1: its message file the installed program, the warning's text alone"
}

installato=$c/Program\ Files/Vorbello/vorbello.exe
punti=$c/windows/mirtal.txt
nome=$c/windows/nmirtal.txt
menu=$c/ProgramData/Vorbello/vorbello.ini
# The two Start-menu folders: the machine's, and the user's, where wine 8
# puts every shortcut whatever ALLUSERS says.
menu_macchina=$c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Vorbello.lnk
menu_utente=$c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Vorbello.lnk

echo "== the package asks for an installation for all users, with its entry in their Start menu"
msiinfo export "$msi" Property | tr -d '\r' | grep -qx $'ALLUSERS\t1' || guasto "the package is not per-machine"
msiinfo export "$msi" Shortcut | tr -d '\r' | grep -q $'^Menu\tProgramMenuFolder\tVorbello\tProgramma\t\\[#vorbello.exe\\]\t' ||
    guasto "the Start-menu entry is not a plain shortcut to the program in ProgramMenuFolder"
# Windows hands the elevated part of an installation only the secure public
# properties of its command line; wine hands it all of them.
sicure=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F '\t' '$1 == "SecureCustomProperties" {print $2}')
for p in RECAPITO SCUOLA SITO INSEGNANTE; do
    [[ ";$sicure;" == *";$p;"* ]] || guasto "$p is not a secure property: Windows would drop it"
done

avvia() { # starts the program from its Start-menu entry
    local lnk
    if [ -f "$menu_macchina" ]; then lnk="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Vorbello.lnk"
    elif [ -f "$menu_utente" ]; then lnk="C:\\users\\$(id -un)\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Vorbello.lnk"
    else guasto "no Vorbello entry in the Start menu"; fi
    wine "$aiuto" collegamento "$lnk" | tr -d '\r' >"$lavoro/avvio.txt" || { cat "$lavoro/avvio.txt" >&2; guasto "the program did not start from its entry"; }
    grep -qxF 'bersaglio C:\Program Files\Vorbello\vorbello.exe' "$lavoro/avvio.txt" &&
        grep -qxF 'finestra Vorbello' "$lavoro/avvio.txt" &&
        grep -qxF 'programma C:\Program Files\Vorbello\vorbello.exe' "$lavoro/avvio.txt" ||
        { cat "$lavoro/avvio.txt" >&2; guasto "the Start-menu entry did not start the installed program"; }
    echo "started from ${lnk}: its window \"Vorbello\" showed"
}

echo "== installed silently, with the school's menu texts"
msiexec "/i \"$(finestre "$msi")\" SCUOLA=\"Scuola dell'Infanzia e Primaria; plesso Nord\" SITO=\"https://rodari.example.it/?a=1;b=2\" RECAPITO=\"Segreteria: 055 123456 — int. 3\" INSEGNANTE=\"Maestra Ñuñez, città di Forlì\" /qn"
cmp "$programma" "$installato" || guasto "Program Files\\Vorbello\\vorbello.exe is not the program built"
[ -f "$punti" ] && [ -f "$nome" ] && [ ! -s "$punti" ] && [ ! -s "$nome" ] || guasto "the record files were not made empty"
printf '[menu]\r\nrecapito=Segreteria: 055 123456 — int. 3\r\nscuola=Scuola dell'"'"'Infanzia e Primaria; plesso Nord\r\nsito=https://rodari.example.it/?a=1;b=2\r\ninsegnante=Maestra Ñuñez, città di Forlì\r\n' >"$lavoro/atteso.ini"
cmp "$lavoro/atteso.ini" "$menu" || { cat -A "$menu" >&2; guasto "the menu file does not hold the texts as typed"; }
[ "$(voci)" = "Vorbello|$versione|The Vorbello developers" ] || guasto "uninstall entries: $(voci)"
echo "installed $versione; menu file as typed; record files empty"
origine_installata "at install"

echo "== started from the Start menu"
avvia

echo "== a teacher's record, then a repair that replaces every file"
printf '42' >"$punti"
printf 'Maestra Nicolò Bianchi\r\n' >"$nome"
cp "$punti" "$lavoro/punti"
cp "$nome" "$lavoro/nome"
cp "$menu" "$lavoro/menu"
record_uguale() {
    cmp -s "$lavoro/punti" "$punti" && cmp -s "$lavoro/nome" "$nome" || guasto "the teacher's record changed: $1"
}

echo "== the installed program shows the teacher's record, whatever VORBELLO_DATI says"
for variabile in VORBELLO_DATI VORBELLO_GUASTO_PROVA; do
    ! grep -qa "$variabile" "$installato" || guasto "the installed program reads $variabile"
done
wine "$prova" spedito 'C:\Program Files\Vorbello\vorbello.exe' | tr -d '\r' >"$lavoro/spedito.txt" ||
    { cat "$lavoro/spedito.txt" >&2; guasto "the installed program did not show the teacher's record"; }
cat "$lavoro/spedito.txt"
record_uguale "by the program"
msiexec "/i \"$(finestre "$msi")\" REINSTALL=ALL REINSTALLMODE=vamus /qn"
record_uguale "at a repair"
cmp -s "$lavoro/menu" "$menu" || guasto "a repair without texts changed the menu file"
echo "record and menu file unchanged"

echo "== upgraded to $versione_nuova, with no texts given"
msiexec "/i \"$(finestre "$msi_nuovo")\" /qn"
[ "$(voci)" = "Vorbello|$versione_nuova|The Vorbello developers" ] || guasto "uninstall entries after the upgrade: $(voci)"
cmp "$programma" "$installato" || guasto "the upgrade lost the program"
record_uguale "at the upgrade"
cmp -s "$lavoro/menu" "$menu" || guasto "an upgrade without texts changed the menu file"
avvia
origine_installata "after the upgrade"

echo "== another build of $versione_nuova, with one text holding quotes"
# As the installer reads it: msiexec on Windows hands it on the same way
# (wine's msiexec drops every quote character, so the engine is called here).
printf '%s\n' 'SCUOLA="Scuola ""G. Rodari"" - sede di Forlì"' >"$lavoro/proprieta.txt"
wine "$aiuto" installa "$(finestre "$msi_ricostruito")" "$(finestre "$lavoro/proprieta.txt")" ||
    guasto "the installation with quotes failed"
[ "$(voci)" = "Vorbello|$versione_nuova|The Vorbello developers" ] || guasto "uninstall entries after the new build: $(voci)"
printf '[menu]\r\nscuola=Scuola "G. Rodari" - sede di Forlì\r\n' >"$lavoro/atteso.ini"
cmp "$lavoro/atteso.ini" "$menu" || { cat -A "$menu" >&2; guasto "the menu file does not hold the one text given"; }
record_uguale "at the new build"
echo "one entry; menu file: only the text given, quotes and all"

echo "== an older version refused"
if msiexec "/i \"$(finestre "$msi")\" /qn" 2>/dev/null; then guasto "the older version installed over the newer"; fi
[ "$(voci)" = "Vorbello|$versione_nuova|The Vorbello developers" ] || guasto "uninstall entries after the refusal: $(voci)"
echo "refused; $versione_nuova stays"

echo "== removed"
# A value that the package did not write (another tool's, an older
# Windows'): the removal still takes the source's key whole.
wine reg add "$chiave_eventi" /v CategoryCount /t REG_DWORD /d 0 /f >/dev/null 2>&1
msiexec "/x \"$(finestre "$msi_ricostruito")\" /qn"
[ -z "$(voci)" ] || guasto "an uninstall entry is left: $(voci)"
[ ! -e "$c/Program Files/Vorbello" ] || guasto "Program Files\\Vorbello is left"
[ ! -e "$menu_macchina" ] && [ ! -e "$menu_utente" ] || guasto "the Start-menu entry is left"
record_uguale "at the removal"
[ -f "$menu" ] || guasto "the removal took the school's menu file"
echo "program, entry and shortcut gone; the record and the menu file stay"
wine reg query "$chiave_eventi" >/dev/null 2>&1 && guasto "the event log's source is left: $(origine_eventi)"
echo "the event log's source gone"

# The menu file's safety, on a removed game: each case installs (or upgrades)
# with a text given, which the action cannot or must not write.
avviso() { # the log holds the action's warning about the menu file
    grep -aqF 'Vorbello: avviso: il file del menu' "$lavoro/msiexec.log" ||
        guasto "no warning about the menu file in the installer's log ($1)"
}
registrato() { # VERSION: installed and registered at that version
    [ "$(voci)" = "Vorbello|$1|The Vorbello developers" ] || guasto "uninstall entries: $(voci)"
    cmp -s "$programma" "$installato" || guasto "the program is not installed"
}
cartella_menu=$c/ProgramData/Vorbello
bersaglio=$c/bersaglio
mkdir -p "$bersaglio"

echo "== a link in place of the menu folder, made before the installation"
rm -rf "$cartella_menu"
ln -s "$bersaglio" "$cartella_menu"
msiexec "/i \"$(finestre "$msi_ricostruito")\" SCUOLA=\"Attraverso il collegamento\" /qn"
registrato "$versione_nuova"
avviso "a linked folder"
[ -z "$(ls -A "$bersaglio")" ] || guasto "the menu file was written through the linked folder: $(ls "$bersaglio")"
[ -L "$cartella_menu" ] || guasto "the link was replaced"
msiexec "/x \"$(finestre "$msi_ricostruito")\" /qn"
echo "installed and registered; nothing written through the link; the warning in the log"

echo "== a link in place of the menu file"
rm "$cartella_menu"
mkdir "$cartella_menu"
printf 'del sistema\r\n' >"$bersaglio/altro.ini"
ln -s "$bersaglio/altro.ini" "$menu"
msiexec "/i \"$(finestre "$msi_ricostruito")\" SCUOLA=\"Attraverso il collegamento\" /qn"
registrato "$versione_nuova"
avviso "a linked file"
[ "$(cat "$bersaglio/altro.ini")" = $'del sistema\r' ] && [ -L "$menu" ] ||
    guasto "the menu file was written through the link"
[ "$(ls -A "$cartella_menu")" = vorbello.ini ] || guasto "the menu folder holds more: $(ls -A "$cartella_menu")"
msiexec "/x \"$(finestre "$msi_ricostruito")\" /qn"
echo "installed and registered; the linked file untouched"

echo "== a folder in place of the menu file, at an upgrade"
rm "$menu"
msiexec "/i \"$(finestre "$msi")\" /qn"
mkdir "$menu"
msiexec "/i \"$(finestre "$msi_nuovo")\" SCUOLA=\"Non si scrive\" /qn"
registrato "$versione_nuova"
avviso "a folder in place of the file"
[ -d "$menu" ] || guasto "the folder in place of the menu file was replaced"
avvia
msiexec "/x \"$(finestre "$msi_nuovo")\" /qn"
echo "upgraded and registered; the folder left as it was"

echo "== the menu file held open by another program"
rmdir "$menu"
printf '[menu]\r\nscuola=Aperto\r\n' >"$menu"
cp "$menu" "$lavoro/tenuto"
wine "$aiuto" tieni 'C:\ProgramData\Vorbello\vorbello.ini' 30 >"$lavoro/tieni.txt" &
tiene=$!
for _ in $(seq 100); do grep -q aperto "$lavoro/tieni.txt" 2>/dev/null && break; sleep 0.1; done
grep -q aperto "$lavoro/tieni.txt" || guasto "the file could not be held open"
msiexec "/i \"$(finestre "$msi_ricostruito")\" SCUOLA=\"Non si scrive\" /qn"
registrato "$versione_nuova"
avviso "a file held open"
kill "$tiene" 2>/dev/null || true
wait "$tiene" 2>/dev/null || true
cmp -s "$lavoro/tenuto" "$menu" || guasto "the file held open changed"
[ ! -e "$menu.nuovo" ] || guasto "the new file was left behind"
msiexec "/x \"$(finestre "$msi_ricostruito")\" /qn"
echo "installed and registered; the file held open left as it was"

echo "== the menu folder: only the system and the administrators write in it"
# The action gives the folder the access list
# D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU). wine keeps of an
# access list only what the Unix permissions of the owner and of others can
# hold (users other than the owner are others there): a folder that anyone
# could write in, made before the game, lets only its owner write afterwards.
for caso in nuova "fatta da un utente"; do
    rm -rf "$cartella_menu"
    [ "$caso" = nuova ] || { mkdir "$cartella_menu"; chmod 777 "$cartella_menu"; }
    msiexec "/i \"$(finestre "$msi_ricostruito")\" SCUOLA=\"Permessi\" /qn"
    grep -q '^scuola=Permessi' "$menu" || guasto "the menu file was not written ($caso)"
    modo=$(stat -c %a "$cartella_menu")
    [ $((8#$modo & 8#702)) = $((8#700)) ] || guasto "the menu folder ($caso) has the permissions $modo: others may write"
    msiexec "/x \"$(finestre "$msi_ricostruito")\" /qn"
done
echo "a new folder and one made beforehand by anyone: only its owner writes in it"
