#!/usr/bin/env bash
# The STS-Web fixture files validate against the program's own schemas (data/schema): each file whose root
# is "STS_EDT" against sts_edt.xsd, each whose root is "EDT_STS" against edt_sts.xsd; and files the schema
# must refuse (an unknown element, a record without its key, a date of another form) are refused, so that
# the schema is not an empty shell.
#   valider_fixtures_sts.sh <repository root>
set -euo pipefail
racine=${1:?usage: valider_fixtures_sts.sh <repository root>}
command -v xmllint >/dev/null || { echo "xmllint is missing" >&2; exit 1; }
fixtures=$racine/tests/exchange/national/fixtures/sts
schemas=$racine/data/schema
nombre=0
for fichier in "$fixtures"/*.xml; do
  case $(xmllint --nonet --xpath 'name(/*)' "$fichier") in
    STS_EDT) schema=sts_edt.xsd ;;
    EDT_STS) schema=edt_sts.xsd ;;
    *) echo "$fichier: root neither STS_EDT nor EDT_STS" >&2; exit 1 ;;
  esac
  xmllint --noout --nonet --schema "$schemas/$schema" "$fichier"
  nombre=$((nombre + 1))
done
((nombre > 0)) || { echo "no fixture in $fixtures" >&2; exit 1; }
mauvais=$(mktemp --suffix=.xml)
trap 'rm -f "$mauvais"' EXIT
refuse() {
  sed "$1" "$fixtures/sts_edt.xml" >"$mauvais"
  cmp -s "$mauvais" "$fixtures/sts_edt.xml" && { echo "the change $1 changed nothing" >&2; exit 1; }
  if xmllint --noout --nonet --schema "$schemas/sts_edt.xsd" "$mauvais" 2>/dev/null; then
    echo "the fixture changed by $1 validates" >&2
    exit 1
  fi
}
refuse 's|<SIGLE>LYC</SIGLE>|<SIGLE>LYC</SIGLE><INCONNU/>|'
refuse 's|<DIVISION CODE="2B">|<DIVISION>|'
refuse 's|<DATE_FIN>2011-08-31</DATE_FIN>|<DATE_FIN>31/08/2011</DATE_FIN>|'
refuse 's|<EFFECTIF_PREVU>30</EFFECTIF_PREVU>|<EFFECTIF_PREVU>trente</EFFECTIF_PREVU>|'
