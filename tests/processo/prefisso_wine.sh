# Sourced by the scripts that run vorbello.exe under wine: the prefix given
# is made at the first use and reused after; wine writes no menu entries
# into the Linux home and says nothing of its own.
#
# Usage: prepara_prefisso PREFIX
prepara_prefisso() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    wineboot --init >/dev/null 2>&1
    # The faces the Qt window stands in for the design's, so that both
    # windows measure their labels in the same letters.
    local coppia
    for coppia in "Times New Roman=Liberation Serif" "Arial=Liberation Sans" "Arial Black=DejaVu Sans" \
                  "MS Sans Serif=Liberation Sans" "Microsoft Sans Serif=Liberation Sans"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${coppia%%=*}" /d "${coppia#*=}" /f >/dev/null 2>&1
    done
}

# The DPI of the prefix's screen, for the programs started after it.
imposta_dpi() {
    wineserver -w
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -k 2>/dev/null || true
    wineserver -w
}
