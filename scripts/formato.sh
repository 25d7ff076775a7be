#!/usr/bin/env bash
# Checks that every C++ source in git is as clang-format (.clang-format)
# leaves it; lists those that are not and fails. With --correggi it formats
# them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sorgenti < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--correggi" ]; then
    clang-format -i "${sorgenti[@]}"
    exit 0
fi
diversi=()
for f in "${sorgenti[@]}"; do
    [ -f "$f" ] || continue
    clang-format "$f" | cmp -s - "$f" || diversi+=("$f")
done
if [ ${#diversi[@]} -gt 0 ]; then
    echo "Not formatted as .clang-format says (scripts/formato.sh --correggi fixes them):" >&2
    printf '  %s\n' "${diversi[@]}" >&2
    exit 1
fi
echo "Format: ${#sorgenti[@]} sources as .clang-format leaves them"
