#!/usr/bin/env bash
# The seven BEE fixture files validate against the program's own schemas (data/schema), and a file with an
# element the schema does not know is refused, so that the schemas are not empty shells.
#   valider_fixtures_bee.sh <repository root>
set -euo pipefail
racine=${1:?usage: valider_fixtures_bee.sh <repository root>}
command -v xmllint >/dev/null || { echo "xmllint is missing" >&2; exit 1; }
fixtures=$racine/tests/exchange/national/fixtures/bee
schemas=$racine/data/schema
while read -r fichier schema; do
  xmllint --noout --nonet --schema "$schemas/$schema" "$fixtures/$fichier"
done <<'LISTE'
BEE_GEOGRAPHIQUE.xml BEE_Geographique.xsd
BEE_ETABLISSEMENTS.xml BEE_Etablissement.xsd
BEE_COMMUN.xml BEE_Commun.xsd
BEE_NOMENCLATURES.xml BEE_Nomenclature.xsd
BEE_STRUCTURES.xml BEE_Structure.xsd
BEE_ELEVES.xml BEE_Eleve.xsd
BEE_RESPONSABLES.xml BEE_Responsable.xsd
LISTE
mauvais=$(mktemp --suffix=.xml)
trap 'rm -f "$mauvais"' EXIT
echo '<BEE_ELEVES><DONNEES><ELEVES><ELEVE><INCONNU/></ELEVE></ELEVES></DONNEES></BEE_ELEVES>' >"$mauvais"
if xmllint --noout --nonet --schema "$schemas/BEE_Eleve.xsd" "$mauvais" 2>/dev/null; then
  echo "a pupil with an unknown element validates" >&2
  exit 1
fi
