#!/usr/bin/env bash
# The merge of a base file into the server's base end to end, through the server program's headless form
# --fusionner-base: a source base holding a subject the destination lacks, each made through the client in
# a data folder of its own; the merge refused while a server holds the destination (its file unchanged);
# then 30 rounds of the merge killed by SIGKILL at a random delay, after each of which the destination's
# file is sound (nv_inspecter_base) and holds its own subject, the source's one only when the whole merge
# went through; a missing source ends the program with the code 76 and changes nothing; at last a merge
# that runs to its end, over what the killed rounds left: the file holds both subjects, passes
# --verifier-base and is served again; at last a source of another school year, whose merge asks a
# question: stopped without its answer (code 76, nothing written), merged with it.
#   fusion_base_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# The server headless on the destination's data folder: its output in $sortie, its exit code in $code.
fusionner() {
  code=0
  sortie=$("$construction/nv_serveur" --dossier "$destination" --fusionner-base "$@" 2>"$dossier/serveur.erreurs") ||
    code=$?
}
# The file's bytes but the date of its last save, which the program's save at its stop writes anew.
empreinte() { LC_ALL=C sed 's/<DATEECRITURE>[^<]*<\/DATEECRITURE>//' "$1" | md5sum; }
creer_matiere() {
  lancer "$mdp_modif" --login MODIF --appeler IServiceMatiere.Creer "$1" "$2" 0 255 false
  [ "$code" = 0 ] || echec "MODIF n'a pas pu créer la matière $1 (code $code) : $sortie"
}

# The source, in a data folder of its own.
donnees="$dossier/source"
demarrer_avec_modif_et_consult
creer_matiere VENUEFUSION VEN
arreter
source_base="$dossier/Autre.zyv"
cp "$donnees/Base.zyv" "$source_base"

destination="$dossier/donnees"
donnees=$destination
demarrer_avec_modif_et_consult
creer_matiere RESTEEFUSION RES
# A server holds the base: the merge is refused, the file unchanged.
avant=$(md5sum <"$destination/Base.zyv")
fusionner "$source_base"
[ "$code" != 0 ] || echec "la fusion aurait dû être refusée pendant que le serveur tient la base : $sortie"
[ "$(md5sum <"$destination/Base.zyv")" = "$avant" ] || echec "la fusion refusée a changé la base"
arreter
cp "$destination/Base.zyv" "$dossier/avant.zyv"

fusionnees=0
for tour in $(seq 1 30); do
  cp "$dossier/avant.zyv" "$destination/Base.zyv"
  "$construction/nv_serveur" --dossier "$destination" --fusionner-base "$source_base" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$((RANDOM % 5))$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  "$construction/nv_inspecter_base" "$destination/Base.zyv" >/dev/null ||
    echec "tour $tour : la base n'est pas saine après le SIGKILL"
  contient "$destination/Base.zyv" RESTEEFUSION || echec "tour $tour : la base a perdu sa propre matière"
  if contient "$destination/Base.zyv" VENUEFUSION; then fusionnees=$((fusionnees + 1)); fi
done
echo "fusions tuées : $fusionnees sur 30 allées à leur terme"
# A copy a killed merge left (here one that does not even read) is never read and goes at the next start.
printf 'copie coupée' >"$destination/.Base.zyv.fusion~"
code=0
"$construction/nv_serveur" --dossier "$destination" --verifier-base >/dev/null 2>&1 || code=$?
[ "$code" = 0 ] || echec "la base n'a pas été vérifiée saine à côté d'une copie restante (code $code)"
[ ! -e "$destination/.Base.zyv.fusion~" ] || echec "la copie restante d'une fusion tuée n'a pas été supprimée"
grep -qF "Copie laissée par une fusion ou une conversion supprimée" "$destination/serveur.journal" ||
  echec "la suppression de la copie restante n'est pas journalisée"

cp "$dossier/avant.zyv" "$destination/Base.zyv"
fusionner "$dossier/Absente.zyv"
[ "$code" = 76 ] || echec "une source absente aurait dû finir avec le code 76 (code $code) : $sortie"
contient "$destination/Base.zyv" VENUEFUSION && echec "la fusion refusée a écrit la base"

fusionner "$source_base"
[ "$code" = 0 ] || echec "la fusion a échoué (code $code) : $sortie $(cat "$dossier/serveur.erreurs")"
grep -qxF "Base fusionnée : $source_base" <<<"$sortie" || echec "le bilan de la fusion manque : $sortie"
contient "$destination/Base.zyv" VENUEFUSION || echec "la base fusionnée n'a pas la matière de la source"
contient "$destination/Base.zyv" RESTEEFUSION || echec "la base fusionnée a perdu sa propre matière"
[ ! -e "$destination/.Base.zyv.fusion~" ] || echec "la copie de la fusion est restée"
"$construction/nv_serveur" --dossier "$destination" --verifier-base >/dev/null 2>&1 ||
  echec "--verifier-base trouve à redire à la base fusionnée"
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_modif" --login MODIF --appeler IServiceMatiere.Creer "APRESFUSION" APF 0 255 false
[ "$code" = 0 ] || echec "MODIF n'a pas pu changer la base fusionnée (code $code) : $sortie"
arreter

# A source of another school year: the run asks whether its courses are added all the same. Without the
# answer the merge stops with the code 76 and names the option, the base unchanged and no copy left; an
# answer that does not read stops it too; with --ajouter-cours it goes through. An answer without the
# merge is a wrong usage.
donnees="$dossier/source"
demarrer "$dossier/source2.sortie"
creer_matiere ANNEEFUSION ANF
arreter
"$construction/nv_serveur" --dossier "$donnees" --changer-annee 2031-09-01 2032-05-07 >/dev/null 2>&1 ||
  echec "la source n'a pas pu changer d'année"
source_annee="$dossier/AutreAnnee.zyv"
cp "$donnees/Base.zyv" "$source_annee"
donnees=$destination
avant=$(empreinte "$destination/Base.zyv")
fusionner "$source_annee"
[ "$code" = 76 ] || echec "la question sans réponse aurait dû finir avec le code 76 (code $code) : $sortie"
grep -qF -- "question sans réponse : --ajouter-cours" "$dossier/serveur.erreurs" ||
  echec "la question sans réponse n'est pas nommée : $(cat "$dossier/serveur.erreurs")"
[ "$(empreinte "$destination/Base.zyv")" = "$avant" ] || echec "la fusion arrêtée par sa question a changé la base"
[ ! -e "$destination/.Base.zyv.fusion~" ] || echec "la copie de la fusion arrêtée est restée"
fusionner "$source_annee" --ajouter-cours --absences peut-etre
[ "$code" = 76 ] || echec "une réponse illisible aurait dû finir avec le code 76 (code $code) : $sortie"
grep -qF -- "--absences attend oui ou non" "$dossier/serveur.erreurs" ||
  echec "la réponse illisible n'est pas dite : $(cat "$dossier/serveur.erreurs")"
[ "$(empreinte "$destination/Base.zyv")" = "$avant" ] || echec "la fusion à la réponse illisible a changé la base"
aide=$("$construction/nv_serveur" --help)
for option in "--ajouter-cours" "--periode-calendrier1 annee|<n>" "--absences oui|non" "--conseils tous|aucun|<n,m>" \
  "--rencontres tous|aucun|<n,m>" "--etablissement <code>"; do
  grep -qF -- "    $option" <<<"$aide" || echec "l'aide ne donne pas la réponse $option"
done
code=0
"$construction/nv_serveur" --dossier "$destination" --ajouter-cours >/dev/null 2>&1 || code=$?
[ "$code" = 64 ] || echec "une réponse sans --fusionner-base aurait dû finir avec le code 64 (code $code)"
fusionner "$source_annee" --ajouter-cours
[ "$code" = 0 ] || echec "la fusion avec sa réponse a échoué (code $code) : $sortie $(cat "$dossier/serveur.erreurs")"
contient "$destination/Base.zyv" ANNEEFUSION || echec "la base fusionnée n'a pas la matière de la source d'une autre année"
contient "$destination/Base.zyv" APRESFUSION || echec "la base fusionnée a perdu sa propre matière"
"$construction/nv_serveur" --dossier "$destination" --verifier-base >/dev/null 2>&1 ||
  echec "--verifier-base trouve à redire à la base fusionnée avec sa réponse"
echo "fusion de base de bout en bout : réussie"
