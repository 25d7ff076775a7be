#!/bin/bash
# Inside the test's PID namespace: the directories, the locale, the speech
# server's configuration and the X server; then the session bus and the play.
# Usage: orca_desktop.sh DIRECTORY GAME PLAYER
set -euo pipefail
cartella=$1 gioco=$2 giocatore=$3

mkdir -p "$cartella"/{preferenze,config/speech-dispatcher,run,locale,dati}
chmod 700 "$cartella/run"
export HOME=$cartella XDG_RUNTIME_DIR=$cartella/run XDG_CONFIG_HOME=$cartella/config

# Orca and the game speak Italian when the locale is Italian (set for the
# session only: this shell would look for the locale before LOCPATH reaches it).
lingua=(LANG=it_IT.UTF-8 LANGUAGE=it LC_ALL=it_IT.UTF-8)
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
    localedef -i it_IT -f UTF-8 "$cartella/locale/it_IT.UTF-8"
    lingua+=(LOCPATH="$cartella/locale")
fi

# espeak-ng through libao: the default pulse output needs a sound server, and
# without one Orca froze after its second utterance.
cat > "$cartella/config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
DefaultModule espeak-ng
DefaultLanguage "it"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF

# The X server picks a display that no other test uses, and writes its
# number once it is ready.
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp 3>"$cartella/schermo" >"$cartella/xvfb.log" 2>&1 &
for _ in $(seq 100); do [ -s "$cartella/schermo" ] && break; sleep 0.1; done
[ -s "$cartella/schermo" ] || { echo "the X server did not start" >&2; cat "$cartella/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$cartella/schermo")

export VORBELLO_DATI=$cartella/dati QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
env "${lingua[@]}" dbus-run-session -- /usr/bin/python3 "$giocatore" "$gioco" "$cartella"
