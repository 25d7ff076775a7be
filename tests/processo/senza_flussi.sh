#!/bin/sh
# The Windows program takes its files, paths and texts from the Windows API
# alone: its link map (vorbello.map, written beside vorbello.exe) lists no
# member of the C++ library's std::filesystem, streams or locales, which
# made up most of the program before.
#
# Usage: senza_flussi.sh VORBELLO.MAP...
esito=0
for mappa in "$@"; do
    [ -s "$mappa" ] || { echo "NON VA - no link map at $mappa"; esito=1; continue; }
    membri=$(grep -oE 'libstdc\+\+\.a\([^)]*\)' "$mappa" | sort -u |
        grep -E '\((fs_|[^)]*(ios|stream|locale|codecvt|ctype|facets|_members))' | tr '\n' ' ')
    if [ -n "$membri" ]; then
        echo "NON VA - $mappa links $membri"
        esito=1
    else
        echo "ok - $mappa: no std::filesystem, stream or locale code"
    fi
done
exit $esito
