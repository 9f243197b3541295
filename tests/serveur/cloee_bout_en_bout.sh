#!/usr/bin/env bash
# The text exports of the courses and pupils end to end, in a fresh data folder: a subject with an accent,
# two teachers, a class and a room made through the client; a course of the two teachers placed on Monday,
# one of the first teacher left off the grid; the server stopped. Then the server's --exporter-cloee writes
# each export of the base without serving it: each file byte for byte the one of tests/serveur/fixtures,
# in Windows-1252 (read back through iconv -f WINDOWS-1252 for its heading), the week export on the weeks
# --semaines gives. An unwritable path, an unknown export and weeks that do not read end the program with
# the code 75 and the reason, never a success.
#   cloee_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

fixtures="$racine/tests/serveur/fixtures"
sorties="$dossier/exports"
mkdir -p "$sorties"

numero_cree() { sed -n "s/^$1 = \\([1-9][0-9]*\\)\$/\\1/p" <<<"$sortie"; }
modif() {
  local quoi=$1
  shift
  lancer "$mdp_modif" --login MODIF --appeler "$@" >/dev/null
  [ "$code" = 0 ] || echec "MODIF n'a pas pu $quoi (code $code) : $sortie"
}
# The server's export, headless: its output in $rapport, its error output in $erreurs, its exit code in $code.
exporter() {
  code=0
  rapport=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --exporter-cloee "$@" 2>"$dossier/serveur.erreurs") || code=$?
  erreurs=$(cat "$dossier/serveur.erreurs")
}

demarrer_avec_modif_et_consult
lancer "$mdp_spr" --login SPR --appeler IServiceParametresAnnee.ModifierDomainesFrequences H "$semaines_h" faux >/dev/null
[ "$code" = 0 ] || echec "les semaines de l'année n'ont pas été données (code $code) : $sortie"
modif "créer la matière" IServiceMatiere.Creer "FRANÇAIS" FRA 0 255 false
matiere=$(numero_cree ANumeroCree)
profs=()
for nom in DURAND MARTIN; do
  modif "créer le professeur $nom" IServiceProfesseur.Creer "$nom" Claire
  profs+=("$(numero_cree ANumeroCree)")
done
modif "créer la classe" IServiceClasse.Creer 6A vrai
classe=$(numero_cree ANumeroCree)
modif "créer la salle" IServiceSalle.Creer S101
salle=$(numero_cree ANumeroCree)
cours=()
for i in 0 1; do
  modif "créer le cours $i" IServiceCoursDirect.CreerCoursSimples 1 SemaineAB "$annee" 2 "$matiere" \
    "[${profs[0]}]" Professeur 0 faux
  cours+=("$(sed -n 's/^Result = \[\([1-9][0-9]*\)\]$/\1/p' <<<"$sortie")")
  [ -n "${cours[$i]}" ] || echec "le cours $i n'a pas de numéro : $sortie"
  modif "donner sa classe au cours $i" IServiceRessourceCoursDirect.ModifierRessources "[${cours[$i]}]" Classe [] \
    "[$classe]" "$annee" []
done
modif "donner le second professeur au premier cours" IServiceRessourceCoursDirect.ModifierRessources \
  "[${cours[0]}]" Professeur [] "[${profs[1]}]" "$annee" []
modif "donner sa salle au premier cours" IServiceRessourceCoursDirect.ModifierRessources "[${cours[0]}]" Salle [] \
  "[$salle]" "$annee" []
modif "placer le premier cours" IServicePlacementCoursDirect.Placer "${cours[0]}" 2 SemaineAB 0 "$annee" []
grep -q "^Result = \[\]$" <<<"$sortie" || echec "le premier cours n'a pas pu être placé : $sortie"
arreter

# Each export, its file the fixture's to the byte.
for cas in "cours:EPX_CRS.TXT" "semaines:EPX_CRS_SEMAINE.TXT:1..5,8" "eleves:EPX_ELEVES_APPARTENANCE.TXT"; do
  IFS=: read -r genre fichier semaines <<<"$cas"
  if [ -n "$semaines" ]; then
    exporter "$genre" "$sorties/$fichier" --semaines "$semaines"
  else
    exporter "$genre" "$sorties/$fichier"
  fi
  [ "$code" = 0 ] || echec "l'export $genre a échoué (code $code) : $rapport $erreurs"
  grep -qF "Export $genre écrit : $sorties/$fichier" <<<"$rapport" || echec "le bilan de l'export $genre manque : $rapport"
  cmp "$sorties/$fichier" "$fixtures/cloee_$fichier" ||
    { iconv -f WINDOWS-1252 -t UTF-8 "$sorties/$fichier" >&2; echec "l'export $genre diffère de son fichier attendu"; }
done
entete=$(head -1 "$sorties/EPX_CRS.TXT" | iconv -f WINDOWS-1252 -t UTF-8 | tr -d '\r')
attendu="NUMERO;DURÉE;FRÉQUENCE;PROFESSEUR;ABREV.;CODEMAT;MATIERE;CLASSE;SALLE;DISCIPLI;ALT;MOD;PONDERE;REPART;JOUR;HEURE;TYPE;NB SEMAINES"
[ "$entete" = "$attendu" ] || echec "l'en-tête lu en Windows-1252 n'est pas celui attendu : $entete"
iconv -f WINDOWS-1252 -t UTF-8 "$sorties/EPX_CRS.TXT" | grep ";FRA;FRANÇAIS;" >/dev/null ||
  echec "la matière accentuée ne se lit pas en Windows-1252"

# Failures: the reason and the code 75, never the success's report.
for cas in "cours:$dossier/absent/EPX_CRS.TXT::absent/EPX_CRS.TXT" \
           "inconnu:$sorties/X.TXT::export inconnu" \
           "semaines:$sorties/S.TXT:1..x:semaines illisibles"; do
  IFS=: read -r genre fichier semaines raison <<<"$cas"
  if [ -n "$semaines" ]; then
    exporter "$genre" "$fichier" --semaines "$semaines"
  else
    exporter "$genre" "$fichier"
  fi
  [ "$code" = 75 ] || echec "l'export $genre vers $fichier aurait dû sortir avec le code 75 (code $code) : $rapport"
  grep -qF "$raison" <<<"$erreurs" || echec "la raison de l'échec n'est pas dite ($raison) : $erreurs"
  ! grep -qF "écrit" <<<"$rapport" || echec "l'export en échec a dit sa réussite : $rapport"
  journal | grep -qF "$raison" || echec "l'échec n'est pas journalisé : $raison"
done
