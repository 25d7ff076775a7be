# Sourced by the tests that play the real program from outside under Xvfb:
# finding its windows by title and pressing keys in them, as a pupil would.

# Runs the calling script again under an X server of its own, unless it runs
# under one already: sotto_xvfb "$0" "$@", then shift the "--dentro" away.
sotto_xvfb() {
    local script=$1
    shift
    if [ -z "${DISPLAY:-}" ] || [ "${1:-}" != "--dentro" ]; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$script" --dentro "$@"
    fi
}

# A data directory of the test's own, with a private runtime directory in
# it, for the games started after: sets $cartella and exports what the game
# reads. The caller removes $cartella at its end.
cartella_di_prova() {
    cartella=$(mktemp -d)
    mkdir -m 700 "$cartella/runtime"
    export VORBELLO_DATI=$cartella XDG_RUNTIME_DIR=$cartella/runtime QT_QPA_PLATFORM=xcb
}

finestra() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
aspetta() { # waits for a visible window whose title matches; prints its id
    local id k
    for k in $(seq 100); do
        id=$(finestra "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window '$1' appeared" >&2
    return 1
}
sparisce() { # waits until the window id is no longer visible
    local k
    for k in $(seq 100); do
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    echo "window $1 stayed open" >&2
    return 1
}
premi() { # focuses the window and presses the keys
    local id=$1
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --clearmodifiers "$@"
}

entra() { # types the keys given into the name prompt, then Enter, and Enter into
    # every dialog after it (the greeting, a message about the record files);
    # prints the game window's id
    local id k tavola
    id=$(aspetta '^Vorbello$') || return 1
    premi "$id" "$@" Return
    sparisce "$id" || return 1
    for k in $(seq 100); do
        tavola=$(finestra '^Vorbellare$')
        [ -n "$tavola" ] && { echo "$tavola"; return 0; }
        id=$(finestra '^Vorbello$')
        [ -n "$id" ] && premi "$id" Return
        sleep 0.1
    done
    echo "the game window never showed" >&2
    return 1
}
