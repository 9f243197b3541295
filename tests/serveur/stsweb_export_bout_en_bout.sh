#!/usr/bin/env bash
# The STS-Web export without the assistant end to end, in a fresh data folder: the server's
# --exporter-stsweb refuses the main establishment while its number lacks 8 characters (the message
# printed and journalled, code 75, no file); once MODIF has given it its number through the client, the
# export writes the file, which validates against the shipped schema (data/schema/edt_sts.xsd), decodes
# from ISO-8859-15 and names the establishment, and the success's message is printed; a folder that does
# not exist ends the program with the code 75 and the message of the failed writing, no file made.
#   stsweb_export_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"
command -v xmllint >/dev/null || echec "xmllint manque"

sorties="$dossier/exports"
mkdir -p "$sorties"
# The server's export, headless: its output in $rapport, its error output in $erreurs, its exit code in $code.
exporter() {
  code=0
  rapport=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --exporter-stsweb "$1" 2>"$dossier/serveur.erreurs") || code=$?
  erreurs=$(cat "$dossier/serveur.erreurs")
}

demarrer_avec_modif_et_consult
arreter

# A number that is not one of 8 characters: refused before anything is made.
exporter "$sorties/ZYV.xml"
[ "$code" = 75 ] || echec "l'export sans numéro d'établissement aurait dû sortir avec le code 75 (code $code) : $rapport"
grep -qF "doit comporter 8 caractères" <<<"$rapport" || echec "le message du numéro manque : $rapport $erreurs"
[ ! -e "$sorties/ZYV.xml" ] || echec "l'export refusé a écrit un fichier"
journal | grep -qF "doit comporter 8 caractères" || echec "le message du numéro n'est pas journalisé"

demarrer "$dossier/serveur2.sortie"
lancer "$mdp_consult" --login CONSULT --appeler IServiceEtablissement.ModifierNumeroRNE 1 0750001A >/dev/null
[ "$code" != 0 ] || echec "CONSULT a pu changer le numéro de l'établissement"
lancer "$mdp_modif" --login MODIF --appeler IServiceEtablissement.ModifierNumeroRNE 1 0750001A >/dev/null
[ "$code" = 0 ] || echec "MODIF n'a pas pu donner son numéro à l'établissement (code $code) : $sortie"
arreter

exporter "$sorties/ZYV.xml"
[ "$code" = 0 ] || echec "l'export a échoué (code $code) : $rapport $erreurs"
grep -qF "Export STS-Web écrit : $sorties/ZYV.xml" <<<"$rapport" || echec "le bilan de l'export manque : $rapport"
grep -qF "ont été exportés vers STS" <<<"$rapport" || echec "le message de réussite manque : $rapport"
xmllint --noout --nonet --schema "$racine/data/schema/edt_sts.xsd" "$sorties/ZYV.xml" ||
  echec "le fichier exporté ne suit pas son schéma"
iconv -f ISO-8859-15 -t UTF-8 "$sorties/ZYV.xml" | grep -qF "<UAJ>0750001A</UAJ>" ||
  echec "le fichier exporté ne nomme pas l'établissement"
head -1 "$sorties/ZYV.xml" | grep -qF '<?xml version="1.0" encoding="ISO-8859-15"?>' ||
  echec "l'en-tête du fichier exporté n'est pas celui attendu"

# A folder that does not exist: the failed writing told, code 75, nothing made.
exporter "$dossier/absent/ZYV.xml"
[ "$code" = 75 ] || echec "l'export vers un dossier absent aurait dû sortir avec le code 75 (code $code) : $rapport"
grep -qF "Import Export : Erreur d'écriture" <<<"$rapport" || echec "l'échec de l'écriture n'est pas dit : $rapport"
! grep -qF "écrit :" <<<"$rapport" || echec "l'export en échec a dit sa réussite : $rapport"
[ ! -e "$dossier/absent" ] || echec "l'export en échec a créé le dossier"
echo "stsweb_export_bout_en_bout: OK"
