#!/usr/bin/env bash
# scripts/check-map on a small source tree of its own: each case breaks the map of a sound tree in one
# way and expects the script's exit status and the line that names the fault.
#   tests/scripts/check_map.sh <source root>
set -euo pipefail
racine=${1:?usage: check_map.sh <source root>}
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

# A sound tree: a folder with a unit, a family, an internal helper; a nested folder; a test helper and
# the list of helpers; the document.
arbre_sain() {
  rm -rf "$dossier/arbre"
  mkdir -p "$dossier/arbre/src/noyau/internal" "$dossier/arbre/src/haut/bas" "$dossier/arbre/tests/noyau/support"
  cd "$dossier/arbre"
  touch src/noyau/objet.h src/noyau/objet.cpp src/noyau/trame_a.h src/noyau/trame_b.cpp \
    src/noyau/internal/outils.h src/haut/bas/vue.h tests/noyau/support/aide.h
  printf '%s\n' '# tests' '| helper | header |' '| a helper | `noyau/support/aide.h` |' >tests/README.md
  printf '%s\n' '# noyau' '- `objet.h`: the object' '- `trame_*`: the frames' '- `internal/outils.h`: helpers' \
    >src/noyau/README.md
  printf '%s\n' '# bas' '- `vue.h`: the view, over `noyau/objet.h`' >src/haut/bas/README.md
  printf '%s\n' '# Map' '[noyau](../src/noyau/README.md), [bas](../src/haut/bas/README.md), `noyau/objet.h`' >doc.md
}

# name | change to the sound tree | expected status | expected text on standard error
cas=(
  "sound tree||0|"
  "a file without its line|touch src/noyau/lien.h|1|names nowhere these files of its folder"
  "a .cpp without its header's line|touch src/haut/bas/seul.cpp|1|haut/bas/seul.cpp"
  "a line for a deleted file|echo '- \`ancien.h\`: gone' >>src/noyau/README.md|1|names what no file of its folder is"
  "a README left in a folder without sources|rm src/haut/bas/vue.h|1|haut/bas/README.md names what no file"
  "a glob that matches nothing any more|rm src/noyau/trame_a.h src/noyau/trame_b.cpp|1|trame_*"
  "a file of another folder named bare|echo '- \`vue.h\`: elsewhere' >>src/noyau/README.md|1|vue.h"
  "an internal file listed in its own folder|mv src/noyau/README.md src/noyau/internal/README.md|1|hold sources but no README.md"
  "a folder without README|mkdir src/neuf && touch src/neuf/x.h|1|hold sources but no README.md"
  "a README the document does not link|sed -i 's#../src/haut/bas/README.md##' doc.md|1|links no README"
  "a path of the document that matches no file|echo '\`noyau/parti.h\`' >>doc.md|1|noyau/parti.h"
  "a helper of tests/README.md that no file is|rm tests/noyau/support/aide.h|1|noyau/support/aide.h"
  "a helper of the document that no file is|echo '\`noyau/support/parti.h\`' >>doc.md|1|noyau/support/parti.h"
  "a cross reference to another folder's file|echo '- \`haut/bas/vue.h\`: seen' >>src/noyau/README.md|0|"
  "an unknown option|ARGS=--tout|2|usage"
)

echecs=0
for ligne in "${cas[@]}"; do
  IFS='|' read -r nom changement attendu texte <<<"$ligne"
  arbre_sain
  ARGS=
  eval "$changement"
  statut=0
  # shellcheck disable=SC2086  # ARGS holds words on purpose
  sortie=$("$racine/scripts/check-map" --doc "$dossier/arbre/doc.md" --src "$dossier/arbre/src" \
    --tests "$dossier/arbre/tests" $ARGS 2>&1) || statut=$?
  if [[ $statut != "$attendu" || ($texte && $sortie != *"$texte"*) ]]; then
    echo "FAILED: $nom: status $statut (expected $attendu), output:" >&2
    printf '%s\n' "$sortie" >&2
    echecs=$((echecs + 1))
  fi
done
((echecs == 0)) && echo "check-map: ${#cas[@]} cases passed"
exit $((echecs > 0))
