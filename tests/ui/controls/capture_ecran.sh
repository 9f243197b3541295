#!/usr/bin/env bash
# Runs the screen-capture tests of the controls on an X display of their own: Xvfb (24-bit colour, no
# network, a free display number it picks itself), the program on the xcb platform, then the server
# stopped. Needs xvfb (scripts/install-deps). The program's arguments follow its name.
#   capture_ecran.sh <program of the capture tests> [argument...]
set -euo pipefail
programme=${1:?usage: capture_ecran.sh <program> [argument...]}
shift
command -v Xvfb > /dev/null || { echo "capture_ecran.sh: Xvfb is missing (scripts/install-deps installs it)" >&2; exit 1; }

dossier=$(mktemp -d)
xvfb_pid=
nettoyer() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2> /dev/null || true; wait "$xvfb_pid" 2> /dev/null || true; fi
  rm -rf "$dossier"
}
trap nettoyer EXIT

# Xvfb writes the number of the display it took on descriptor 3, once it accepts clients.
mkfifo "$dossier/affichage"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$dossier/affichage" 2> "$dossier/xvfb.log" &
xvfb_pid=$!
if ! read -r -t 20 numero < "$dossier/affichage"; then
  echo "capture_ecran.sh: Xvfb did not start:" >&2
  cat "$dossier/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$numero" QT_QPA_PLATFORM=xcb "$programme" "$@"
