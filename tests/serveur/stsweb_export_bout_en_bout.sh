#!/usr/bin/env bash
# The STS-Web export without the assistant end to end, in a fresh data folder: the server's
# --exporter-stsweb refuses the main establishment while its number lacks 8 characters (the message
# printed and journalled, code 75, no file); once MODIF has given it its number through the client, the
# export writes the file, which validates against the shipped schema (data/schema/edt_sts.xsd), decodes
# from ISO-8859-15 and names the establishment, and the success's message is printed; a folder that does
# not exist ends the program with the code 75 and the message of the failed writing, no file made. Then,
# on the base the headless STS-Web import builds from the fixture file received (its divisions, then its
# teachers), with what that import does not make yet written in by nv_essai_base_import preparer-sts (a
# subject of a national subject, a class of a national division, two courses of one teacher), the export
# writes the courses' service; served, MODIF keeps one course from the export
# (IServiceCoursDirect.ModifierStatutExportationSTS, SESTS_ManuelNonExporter), CONSULT is refused; after the
# restart the headless export leaves out just that course and validates.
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
iconv -f ISO-8859-15 -t UTF-8 "$sorties/ZYV.xml" | grep -F "<UAJ>0750001A</UAJ>" >/dev/null ||
  echec "le fichier exporté ne nomme pas l'établissement"
head -1 "$sorties/ZYV.xml" | grep -qF '<?xml version="1.0" encoding="ISO-8859-15"?>' ||
  echec "l'en-tête du fichier exporté n'est pas celui attendu"

# A folder that does not exist: the failed writing told, code 75, nothing made.
exporter "$dossier/absent/ZYV.xml"
[ "$code" = 75 ] || echec "l'export vers un dossier absent aurait dû sortir avec le code 75 (code $code) : $rapport"
grep -qF "Import Export : Erreur d'écriture" <<<"$rapport" || echec "l'échec de l'écriture n'est pas dit : $rapport"
! grep -qF "écrit :" <<<"$rapport" || echec "l'export en échec a dit sa réussite : $rapport"
[ ! -e "$dossier/absent" ] || echec "l'export en échec a créé le dossier"

# The courses' base: the STS-Web import's divisions and teachers, then what it does not make yet. The file
# received is of the base's school year (the export refuses data of another year).
annee_base=$("$construction/nv_essai_base_import" annee "$donnees" 2>/dev/null) || echec "l'année de la base n'est pas lue"
fixture="$dossier/sts_edt.xml"
sed "s|<ANNEE>2010</ANNEE>|<ANNEE>$annee_base</ANNEE>|" "$racine/tests/exchange/national/fixtures/sts/sts_edt.xml" >"$fixture"
for traitement in construire-base vs-enseignants; do
  code=0
  NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --importer-stsweb "$fixture" --traitement "$traitement" >"$dossier/import.sortie" 2>&1 || code=$?
  [ "$code" = 0 ] || echec "l'import STS-Web ($traitement) a échoué (code $code) : $(cat "$dossier/import.sortie")"
done
preparation=$("$construction/nv_essai_base_import" preparer-sts "$donnees" 2>"$dossier/preparation.erreurs") ||
  echec "la base des cours n'a pas pu être préparée : $(cat "$dossier/preparation.erreurs")"
cours=$(sed -n 's/^cours=\([0-9]\+,[0-9]\+\)$/\1/p' <<<"$preparation")
[ -n "$cours" ] || echec "les cours préparés ne sont pas donnés : $preparation"
garde=${cours#*,}
# The hours of the service of the two courses' subject in the file $1.
heures_service() {
  sed -n '/<SERVICE CODE_MATIERE="020100"/,/<\/SERVICE>/s|.*<HEURES_STRUCTURE>\(.*\)</HEURES_STRUCTURE>.*|\1|p' "$1"
}
exporter "$sorties/cours.xml"
[ "$code" = 0 ] || echec "l'export des cours a échoué (code $code) : $rapport $erreurs"
heures=$(heures_service "$sorties/cours.xml")
[ "$heures" = 1 ] || echec "le service des deux cours d'une demi-heure aurait dû avoir 1 heure : '$heures'"
grep -qF '<ENSEIGNANT TYPE="epp" ID="1001">' "$sorties/cours.xml" || echec "le professeur des cours manque"

demarrer "$dossier/serveur3.sortie"
lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.ModifierStatutExportationSTS "[$garde]" \
  SESTS_ManuelNonExporter "$annee"
[ "$code" = 0 ] || echec "MODIF n'a pas pu garder le cours de l'export (code $code) : $sortie"
lancer "$mdp_consult" --login CONSULT --appeler IServiceCoursDirect.ModifierStatutExportationSTS "[${cours%%,*}]" \
  SESTS_ManuelNonExporter "$annee"
refuse_faute_de_droits IServiceCoursDirect ModifierStatutExportationSTS CONSULT
arreter

exporter "$sorties/cours2.xml"
[ "$code" = 0 ] || echec "l'export après le changement a échoué (code $code) : $rapport $erreurs"
heures=$(heures_service "$sorties/cours2.xml")
[ "$heures" = 0.5 ] || echec "le cours gardé de l'export aurait dû laisser une demi-heure au service : '$heures'"
xmllint --noout --nonet --schema "$racine/data/schema/edt_sts.xsd" "$sorties/cours2.xml" ||
  echec "le fichier exporté des cours ne suit pas son schéma"
echo "stsweb_export_bout_en_bout: OK"
