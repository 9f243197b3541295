#!/usr/bin/env bash
# The change of school year from the server program's command line, end to end in a fresh data folder:
# SPR gives the year 36 weeks from Monday 2 September 2024 and makes a calendar of three periods, the last
# of weeks 30 to 36 (a calendar keeps its periods over the change when it has three at least); the server stopped, `nv_serveur --changer-annee` with a date that is not one, then with a last
# date before the first, is refused with its message in the journal (exit code 66) and the base served
# afterwards still holds the period's weeks 30 to 36; with a year of 34 weeks it succeeds, and the base
# served afterwards (downloaded by a client) holds the period cut to weeks 30 to 34.
#   changement_annee_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

numero_cree() { sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie"; }
semaines() {
  local valeur=0 w octets="" i
  for ((w = $1; w <= $2; w++)); do valeur=$((valeur | (1 << w))); done
  for ((i = 0; i < 7; i++)); do octets+=$(printf '%02X' $(((valeur >> (8 * i)) & 255))); done
  echo "#$octets"
}
# Whether the file holds the 7 bytes of the week set of weeks $2 to $3.
tient_semaines() {
  local valeur=0 w motif="" i
  for ((w = $2; w <= $3; w++)); do valeur=$((valeur | (1 << w))); done
  for ((i = 0; i < 7; i++)); do motif+=$(printf '\\x%02X' $(((valeur >> (8 * i)) & 255))); done
  LC_ALL=C grep -qaP "$motif" "$1"
}
# The server program run once on the data folder with the arguments given: its output in $sortie, its
# exit code in $code.
changer() {
  set +e
  sortie=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --changer-annee "$@" 2>&1)
  code=$?
  set -e
}
# The base served by a new start, downloaded into $1; the server stopped again.
servie() {
  demarrer "$dossier/serveur.$1.sortie"
  lancer "$mdp_spr" --login SPR --base "$dossier/$1"
  [ "$code" = 0 ] || echec "la base servie n'a pas pu être téléchargée (code $code)"
  arreter
}

entree_serveur=$mdp_spr demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur
lancer "$mdp_spr" --login SPR --appeler IServiceParametresAnnee.ModifierPremiereEtDerniereDate 2024-09-02 \
  2025-05-09 faux
[ "$code" = 0 ] || echec "SPR n'a pas pu donner ses dates à l'année (code $code)"
lancer "$mdp_spr" --login SPR --appeler IServiceCalendrier.Creer "Calendrier $$" Personnalise 1
[ "$code" = 0 ] || echec "SPR n'a pas pu créer le calendrier (code $code)"
calendrier=$(numero_cree)
[ -n "$calendrier" ] || echec "le numéro du calendrier n'est pas donné"
for periode in Debut:1:10 Milieu:11:29 Fin:30:36; do
  IFS=: read -r libelle debut fin <<<"$periode"
  lancer "$mdp_spr" --login SPR --appeler IServicePeriodeCalendrier.Creer OCPC_Utilisateur "$libelle $$" \
    "$(semaines "$debut" "$fin")" "$calendrier"
  [ "$code" = 0 ] || echec "SPR n'a pas pu créer la période $libelle (code $code)"
done
arreter

# Refused before anything changes: a date that is not one, a last date before the first.
for dates in "31/02/2025 25/04/2025" "2025-04-25 2024-09-02"; do
  read -r premiere derniere <<<"$dates"
  changer "$premiere" "$derniere"
  [ "$code" = 66 ] || echec "le changement du $premiere au $derniere aurait dû être refusé (code $code) : $sortie"
done
journal | grep -q "Date invalide" || echec "la date invalide n'est pas journalisée"
journal | grep -q "La date de fin de la nouvelle année précède sa date de début" ||
  echec "la date de fin avant le début n'est pas journalisée"
servie refusee
tient_semaines "$dossier/refusee" 30 36 || echec "la période n'a plus ses semaines 30 à 36 après les refus"
contient "$dossier/refusee" "Fin $$" || echec "la période a disparu après les refus"

# A year of 34 weeks: the period cut to weeks 30 to 34.
changer 2024-09-02 2025-04-25
[ "$code" = 0 ] || echec "le changement d'année a échoué (code $code) : $sortie"
grep -q "Changement d'année scolaire de " <<<"$sortie" || echec "le changement n'est pas dit fait : $sortie"
servie changee
contient "$dossier/changee" "Fin $$" || echec "la période a disparu au changement d'année"
tient_semaines "$dossier/changee" 30 34 || echec "la période n'est pas coupée aux semaines 30 à 34"
echo "changement_annee_bout_en_bout : réussi"
