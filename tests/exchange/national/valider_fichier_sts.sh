#!/usr/bin/env bash
# The golden files of the STS-Web export validate against the shipped schema (data/schema/edt_sts.xsd) and
# decode from ISO-8859-15; a file with an element the schema does not know, or with a tag out of order,
# is refused, so that the schema is not an empty shell.
#   valider_fichier_sts.sh <repository root>
set -euo pipefail
# A grep after a pipe reads its input whole (no -q): under pipefail, a writer cut off by a grep that
# stopped at its first match would fail the line.
racine=${1:?usage: valider_fichier_sts.sh <repository root>}
command -v xmllint >/dev/null || { echo "xmllint is missing" >&2; exit 1; }
command -v iconv >/dev/null || { echo "iconv is missing" >&2; exit 1; }
attendu=$racine/tests/exchange/national/fixtures/sts/EDT_STS_attendu.xml
schema=$racine/data/schema/edt_sts.xsd
xmllint --noout --nonet --schema "$schema" "$attendu"
iconv -f ISO-8859-15 -t UTF-8 "$attendu" | grep "Groupe d'élèves œ" >/dev/null
# The file of a small base exported as the program writes it.
base=$racine/tests/exchange/national/fixtures/sts/EDT_STS_base_attendu.xml
xmllint --noout --nonet --schema "$schema" "$base"
iconv -f ISO-8859-15 -t UTF-8 "$base" | grep '<GROUPE CODE="LATIN 3E">' >/dev/null
mauvais=$(mktemp --suffix=.xml)
trap 'rm -f "$mauvais"' EXIT
refuse() {
  if xmllint --noout --nonet --schema "$schema" "$mauvais" 2>/dev/null; then
    echo "$1 validates" >&2
    exit 1
  fi
}
sed 's|<CO_ENS>false</CO_ENS>|<CO_ENS>false</CO_ENS><INCONNU/>|' "$attendu" >"$mauvais"
refuse "a service with an unknown element"
sed 's|<EFFECTIF_PREVU>99</EFFECTIF_PREVU>|<EFFECTIF_PREVU>150</EFFECTIF_PREVU>|' "$attendu" >"$mauvais"
refuse "a planned size of 150"
sed -e '/<LIBELLE_LONG>Groupe 2<\/LIBELLE_LONG>/d' "$attendu" >"$mauvais"
refuse "a group without its long label"
