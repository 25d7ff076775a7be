#!/usr/bin/env bash
# The work area shrinks during a game (a task bar of 400 pixels appears at
# the bottom of a 1280x1024 screen, openbox's margin standing in for it):
# the window comes back within the area, at a smaller scale, and stays whole.
#
# Usage: area.sh PATH/TO/vorbello   (runs itself under xvfb-run)
set -uo pipefail

source "$(dirname "$0")/finestre.sh"
if [ -z "${DISPLAY:-}" ] || [ "${1:-}" != "--dentro" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" --dentro "$@"
fi
shift
gioco=$1
cartella_di_prova
configurazione=$cartella/rc.xml
margine() { # the bottom margin of openbox's work area, in pixels
    sed "s|<bottom>0</bottom>|<bottom>$1</bottom>|" /etc/xdg/openbox/rc.xml >"$configurazione"
}
margine 0
openbox --config-file "$configurazione" >/dev/null 2>&1 &
wm=$!
trap 'kill $pid $wm 2>/dev/null; rm -rf "$cartella"' EXIT
sleep 1
posto() { # the window's client area on the screen: X, Y, WIDTH, HEIGHT (xdotool's
    # position counts openbox's frame twice)
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

"$gioco" </dev/null 2>/dev/null &
pid=$!
problemi=()
if tavola=$(entra A n n a); then
    posto "$tavola"
    prima=$WIDTH
    margine 400
    openbox --reconfigure
    sleep 1.5
    posto "$tavola"
    # The area is 1280x624: the window (its frame a few pixels more) within it.
    [ $((Y + HEIGHT)) -le 624 ] || problemi+=("the window reaches down to $((Y + HEIGHT)), past the area's 624")
    [ "$WIDTH" -lt "$prima" ] || problemi+=("the window is still $WIDTH pixels wide")
    [ "$HEIGHT" -gt $((WIDTH * 667 / 952)) ] || problemi+=("the window is ${WIDTH}x$HEIGHT, out of proportion")
    [ "$Y" -ge 0 ] || problemi+=("its top is off the screen, at $Y")
else
    problemi+=("the name prompt or the game window never showed")
fi
if [ ${#problemi[@]} -gt 0 ]; then
    (IFS=';'; echo "area: ${problemi[*]}" >&2)
    exit 1
fi
echo "ok - the window came back within the shrunk work area: ${WIDTH}x$HEIGHT at $X,$Y"
