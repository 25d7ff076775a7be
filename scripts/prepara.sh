# Sourced by ./run and ./test: makes sure the Debian packages the project
# needs are installed. As root it installs what is missing; otherwise it
# prints the one apt-get line needed and stops.
#
# Usage: prepara_pacchetti PACKAGE...

pacchetti_gioco=(cmake g++ make pkg-config libdbus-1-dev libxcb1-dev qt6-base-dev qt6-translations-l10n qt6-wayland
                 librsvg2-bin fonts-liberation fonts-dejavu-core)
pacchetti_prove=(clang-format libgtest-dev googletest xvfb xauth xdotool x11-utils openbox weston xwayland qt6-gtk-platformtheme dbus at-spi2-core python3-pyatspi
                 orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins espeak-ng
                 locales dpkg-dev lintian desktop-file-utils g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
                 icoutils openbox imagemagick wixl msitools libx11-dev libxext-dev libxdamage-dev libxtst-dev
                 emscripten node-acorn chromium python3-websocket brotli)

prepara_pacchetti() {
    local mancanti=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
    done
    [ ${#mancanti[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${mancanti[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
    else
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${mancanti[*]}" >&2
        exit 1
    fi
}
