#!/bin/sh
# Runs a Windows program under wine, in a prefix of the build folder's own,
# with wine's own messages silenced.
set -eu
: "${WINEPREFIX:=$PWD/wineprefix}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1 || true
fi
exec wine "$@"
