#!/usr/bin/env bash
# The conversion of an old base to another grid end to end, through the server program's headless form
# --convertir-base: an old base holding a subject, made through the client in a data folder of its own,
# converted into the base of another folder whose own subject the conversion replaces. Refused while a
# server holds the folder's base (its file unchanged), and without --grille (nothing written); then 30
# rounds of the conversion killed by SIGKILL at a random delay, after each of which the folder's file is
# sound (nv_inspecter_base) and is the base before (its own subject, byte for byte when nothing was saved)
# or the whole conversion (the old base's subject only, the new grid), never a mix; a hidden copy a round
# left is deleted by the next start. At last a conversion that runs to its end passes --verifier-base and is
# served and changed again. --creer-base-vierge makes a sound blank base, and refuses a file already there.
#   conversion_base_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

grille="duree=55,pas=1,debut=+1"
# The server headless on the destination's data folder: its output in $sortie, its exit code in $code.
serveur_seul() {
  code=0
  sortie=$("$construction/nv_serveur" --dossier "$destination" "$@" 2>"$dossier/serveur.erreurs") || code=$?
}
creer_matiere() {
  lancer "$mdp_modif" --login MODIF --appeler IServiceMatiere.Creer "$1" "$2" 0 255 false
  [ "$code" = 0 ] || echec "MODIF n'a pas pu créer la matière $1 (code $code) : $sortie"
}
# The state of the base file: "avant" (the folder's own subject only), "convertie" (the old base's only),
# anything else a mix; the file must be sound.
etat() {
  "$construction/nv_inspecter_base" "$1" >/dev/null || echec "$2 : la base n'est pas saine"
  local propre=0 ancienne=0
  contient "$1" RESTEECONV && propre=1
  contient "$1" VENUECONV && ancienne=1
  if [ $propre = 1 ] && [ $ancienne = 0 ]; then echo avant; elif [ $propre = 0 ] && [ $ancienne = 1 ]; then
    echo convertie
  else echo "mélange ($propre, $ancienne)"; fi
}

# The old base, in a data folder of its own.
donnees="$dossier/source"
demarrer_avec_modif_et_consult
creer_matiere VENUECONV VEC
arreter
ancienne="$dossier/Ancienne.zyv"
cp "$donnees/Base.zyv" "$ancienne"

destination="$dossier/donnees"
donnees=$destination
demarrer_avec_modif_et_consult
creer_matiere RESTEECONV REC
# A server holds the base: the conversion is refused, the file unchanged.
avant=$(md5sum <"$destination/Base.zyv")
serveur_seul --convertir-base "$ancienne" --grille "$grille"
[ "$code" != 0 ] || echec "la conversion aurait dû être refusée pendant que le serveur tient la base : $sortie"
[ "$(md5sum <"$destination/Base.zyv")" = "$avant" ] || echec "la conversion refusée a changé la base"
arreter
cp "$destination/Base.zyv" "$dossier/avant.zyv"
avant=$(md5sum <"$dossier/avant.zyv")

# The grid's question without its answer: the command line refused, nothing written.
serveur_seul --convertir-base "$ancienne"
[ "$code" = 64 ] || echec "sans --grille la conversion aurait dû être refusée (code $code)"
[ "$(md5sum <"$destination/Base.zyv")" = "$avant" ] || echec "la conversion sans grille a écrit la base"
# A grid the form refuses: code 77, nothing written (the stop saves the base as it was).
serveur_seul --convertir-base "$ancienne" --grille "duree=45,pas=2"
[ "$code" = 77 ] || echec "une grille refusée aurait dû finir avec le code 77 (code $code)"
[ "$(etat "$destination/Base.zyv" "grille refusée")" = avant ] || echec "la conversion refusée a écrit la base"
ls -A "$destination" | grep -q '^\.Base\.zyv\.' && echec "la conversion refusée a laissé une copie cachée"

converties=0
copies=0
for tour in $(seq 1 30); do
  cp "$dossier/avant.zyv" "$destination/Base.zyv"
  "$construction/nv_serveur" --dossier "$destination" --convertir-base "$ancienne" --grille "$grille" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$((RANDOM % 6))$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  e=$(etat "$destination/Base.zyv" "tour $tour")
  case $e in
    avant) ;;
    convertie) converties=$((converties + 1)) ;;
    *) echec "tour $tour : la base est un $e de l'ancienne et de la convertie" ;;
  esac
  # A hidden copy the round left: never read, gone after the next start on the base.
  if ls -A "$destination" | grep -q '^\.Base\.zyv\.'; then
    copies=$((copies + 1))
    "$construction/nv_serveur" --dossier "$destination" --verifier-base >/dev/null 2>&1 || true
    ! ls -A "$destination" | grep -q '^\.Base\.zyv\.' || echec "tour $tour : la copie cachée est restée après un démarrage"
    [ "$(etat "$destination/Base.zyv" "tour $tour, après le démarrage")" = "$e" ] ||
      echec "tour $tour : le démarrage a lu la copie cachée"
  fi
done
echo "conversions tuées : $converties sur 30 allées à leur terme, $copies laissant une copie cachée"

cp "$dossier/avant.zyv" "$destination/Base.zyv"
serveur_seul --convertir-base "$dossier/Absente.zyv" --grille "$grille"
[ "$code" = 77 ] || echec "une base absente aurait dû finir avec le code 77 (code $code) : $sortie"
[ "$(etat "$destination/Base.zyv" "base absente")" = avant ] || echec "la conversion d'une base absente a écrit la base"

serveur_seul --convertir-base "$ancienne" --grille "$grille"
[ "$code" = 0 ] || echec "la conversion a échoué (code $code) : $sortie $(cat "$dossier/serveur.erreurs")"
grep -qxF "Base convertie : $ancienne" <<<"$sortie" || echec "le bilan de la conversion manque : $sortie"
[ "$(etat "$destination/Base.zyv" "conversion entière")" = convertie ] || echec "la conversion n'est pas entière"
! ls -A "$destination" | grep -q '^\.Base\.zyv\.' || echec "la conversion a laissé une copie cachée"
"$construction/nv_serveur" --dossier "$destination" --verifier-base >/dev/null 2>&1 ||
  echec "--verifier-base trouve à redire à la base convertie"
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_modif" --login MODIF --appeler IServiceMatiere.Creer "APRESCONV" APC 0 255 false
[ "$code" = 0 ] || echec "MODIF n'a pas pu changer la base convertie (code $code) : $sortie"
arreter

# A blank base of a grid, then refused over an existing file.
vierge="$dossier/Vierge.zyv"
serveur_seul --creer-base-vierge "$vierge" --grille "jour1=lundi,jours=1111100,duree=50,sequences=9,pas=2"
[ "$code" = 0 ] || echec "la base vierge n'a pas été créée (code $code) : $(cat "$dossier/serveur.erreurs")"
"$construction/nv_inspecter_base" "$vierge" >/dev/null || echec "la base vierge n'est pas saine"
octets=$(md5sum <"$vierge")
serveur_seul --creer-base-vierge "$vierge" --grille "duree=50"
[ "$code" = 78 ] || echec "un fichier existant aurait dû être refusé avec le code 78 (code $code)"
[ "$(md5sum <"$vierge")" = "$octets" ] || echec "la base vierge a été récrite"
serveur_seul --creer-base-vierge "$dossier/Aucune.zyv" --grille "jours=0000000"
[ "$code" = 78 ] || echec "une grille sans jour ouvré aurait dû être refusée avec le code 78 (code $code)"
[ ! -e "$dossier/Aucune.zyv" ] || echec "une base refusée a été écrite"
echo "conversion de base de bout en bout : réussie"
