#!/usr/bin/env bash
# Retakes the page's screenshots in docs/ (web-*.png): the browser test of
# the page, played in headless Chromium at 1400x1000, on a 1024x768 tablet
# and on a phone held sideways. Needs build-web/ (./test builds it).
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/bin/python3 tests/web/partita.py build-web/pagina docs
