#!/usr/bin/env bash
# The STS-Web import end to end, in a fresh data folder: the server's --importer-stsweb, headless, takes
# the fixture file received from STS-Web into the new base: a build (construire-base) makes its GEP
# divisions and groups, its classes, teachers and the courses of its services, then its teachers'
# services (vs-enseignants) update those teachers, the summary printed and the base saved; a file of the
# export refused for a build (code 81, nothing changed). Served, MODIF renames an imported teacher's first
# name (IServiceProfesseur.ModifierPrenom), CONSULT is refused; after a restart the base a client
# downloads holds the teachers, classes, GEP divisions and groups, the generated courses and that change.
#   stsweb_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

outil="$construction/nv_essai_base_import"
fixture="$racine/tests/exchange/national/fixtures/sts/sts_edt.xml"

# The server's STS-Web import, headless: its output in $rapport, its exit code in $code.
importer() {
  code=0
  rapport=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --importer-stsweb "$1" --traitement "$2" 2>"$dossier/serveur.erreurs") || code=$?
}
# The teachers and GEP structures of the base the server serves now, downloaded by the supervisor into $1.
telecharger_et_lister() {
  lancer "$mdp_spr" --login SPR --base "$1" >/dev/null
  [ "$code" = 0 ] || echec "la base servie n'a pas pu être téléchargée (code $code) : $sortie"
  rm -rf "$dossier/travail" && mkdir -p "$dossier/travail"
  "$outil" professeurs "$1" "$dossier/travail" || echec "la base téléchargée n'a pas pu être lue"
}

aide=$("$construction/nv_serveur" --help)
for option in "--importer-stsweb <fichier>" "--traitement <traitement>"; do
  grep -qF -- "  $option" <<<"$aide" || echec "l'aide ne donne pas l'option $option"
done
# An unknown processing kind is refused with the command line.
code=0
"$construction/nv_serveur" --dossier "$dossier/autre" --importer-stsweb "$fixture" --traitement inconnu \
  >/dev/null 2>&1 || code=$?
[ "$code" = 64 ] || echec "un traitement inconnu aurait dû être refusé (code $code)"
[ ! -e "$dossier/autre/Base.zyv" ] || echec "un traitement inconnu a créé une base"

demarrer_avec_modif_et_consult
arreter

# A file of the export is refused for a build, with the engine's message; the base is left as it was.
cp "$donnees/Base.zyv" "$dossier/avant.zyv"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<EDT_STS><PARAMETRES><UAJ>0750001A</UAJ></PARAMETRES></EDT_STS>\n' \
  >"$dossier/export.xml"
importer "$dossier/export.xml" construire-base
[ "$code" = 81 ] || echec "le fichier d'exportation aurait dû être refusé (code $code) : $rapport"
grep -q "L'importation STS-Web de .* a échoué" "$dossier/serveur.erreurs" || echec "l'échec n'est pas dit"

importer "$fixture" construire-base
[ "$code" = 0 ] || echec "la construction a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
# The build made the teachers of the file: its teachers' services update them, none created.
importer "$fixture" vs-enseignants
[ "$code" = 0 ] || echec "l'import des professeurs a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
grep -qF "2 professeurs extraits." <<<"$rapport" || echec "le bilan des professeurs manque : $rapport"
grep -qF "2 professeurs ont été mis à jour." <<<"$rapport" || echec "le bilan des professeurs manque : $rapport"
grep -qF "Aucun professeur n'a été importé." <<<"$rapport" || echec "un professeur a été créé deux fois : $rapport"
journal | grep -qF "2 professeurs ont été mis à jour." || echec "le bilan n'est pas journalisé"

demarrer "$dossier/serveur2.sortie"
liste=$(telecharger_et_lister "$dossier/servie1")
numero=$(sed -n 's/^professeur MARTIN|CLAIRE numero=\([0-9]\+\)$/\1/p' <<<"$liste")
[ -n "$numero" ] || echec "la base servie n'a pas le professeur importé : $liste"
grep -qx "professeur DUPONT|PAUL numero=[0-9]*" <<<"$liste" || echec "le second professeur manque : $liste"
grep -qx "division_gep 2A" <<<"$liste" || echec "la division importée manque : $liste"
# The structures and courses the build made of the file.
structures_et_cours() {
  for ligne in "classe 2A" "classe 2B" "groupe_gep 2AB_MATHS" "division_gep 2A 2AB_MATHS" "cours ANGLAIS LV1" \
    "cours MATHEMATIQUES"; do
    grep -qxF "$ligne" <<<"$1" || echec "la base servie n'a pas « $ligne » : $1"
  done
}
structures_et_cours "$liste"

lancer "$mdp_modif" --login MODIF --appeler IServiceProfesseur.ModifierPrenom "$numero" "HELENE"
[ "$code" = 0 ] || echec "MODIF n'a pas pu changer le prénom (code $code) : $sortie"
lancer "$mdp_consult" --login CONSULT --appeler IServiceProfesseur.ModifierPrenom "$numero" "AUTRE"
refuse_faute_de_droits IServiceProfesseur ModifierPrenom CONSULT
arreter

demarrer "$dossier/serveur3.sortie"
liste=$(telecharger_et_lister "$dossier/servie2")
grep -qx "professeur MARTIN|HELENE numero=$numero" <<<"$liste" || echec "le prénom changé n'est pas gardé : $liste"
grep -qx "professeur DUPONT|PAUL numero=[0-9]*" <<<"$liste" || echec "le second professeur est perdu : $liste"
grep -qx "division_gep 2A" <<<"$liste" || echec "la division est perdue : $liste"
structures_et_cours "$liste"
arreter
echo "stsweb_bout_en_bout : réussi"
