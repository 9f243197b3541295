#!/usr/bin/env bash
# The move of the school year's dates end to end, on free ports in a fresh data folder: SPR makes a
# calendar of its own with four periods (weeks 1 and 2, 3 to 12, 13 to 24, 25 to 36), then moves the
# year two weeks later
# (IServicePeriodeCalendrier.MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours, new
# first week 3, last week 40, old last week 36): the server program shifts the periods with the
# school-year tools it installs at start-up instead of refusing the move. Before it, a "Consultation" user
# making the same call is refused for want of rights (journalled) and nothing moves. The period of weeks
# 1 and 2, wholly before the new year, is deleted; the three others, enough for the calendar to keep
# them, are still there to be renamed; after a restart the base served holds them shifted (weeks 13 to
# 24 now 11 to 22).
#   periodes_annee_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

demarrer_avec_modif_et_consult

# The number a creation answers.
numero_cree() { sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie"; }
# The weeks from $1 to $2 as the 7 bytes of a week set, in hexadecimal; `domaine` the same weeks as the
# record of a week domain (its 7 bytes of weeks, its padding byte).
semaines() {
  local valeur=0 w octets="" i
  for ((w = $1; w <= $2; w++)); do valeur=$((valeur | (1 << w))); done
  for ((i = 0; i < 7; i++)); do octets+=$(printf '%02X' $(((valeur >> (8 * i)) & 255))); done
  echo "#$octets"
}
domaine() { echo "{$(semaines "$1" "$2"),0}"; }
# Whether the file holds the 7 bytes of the week set of weeks $2 to $3.
tient_semaines() {
  local valeur=0 w motif="" i
  for ((w = $2; w <= $3; w++)); do valeur=$((valeur | (1 << w))); done
  for ((i = 0; i < 7; i++)); do motif+=$(printf '\\x%02X' $(((valeur >> (8 * i)) & 255))); done
  LC_ALL=C grep -qaP "$motif" "$1"
}

lancer "$mdp_spr" --login SPR --appeler IServiceCalendrier.Creer "Calendrier $$" Personnalise 1
[ "$code" = 0 ] || echec "SPR n'a pas pu créer le calendrier (code $code)"
calendrier=$(numero_cree)
[ -n "$calendrier" ] || echec "le numéro du calendrier n'est pas donné"
declare -A periodes
for periode in Debut:1:2 Suite:3:12 Milieu:13:24 Fin:25:36; do
  IFS=: read -r libelle debut fin <<<"$periode"
  lancer "$mdp_spr" --login SPR --appeler IServicePeriodeCalendrier.Creer OCPC_Utilisateur "$libelle" \
    "$(semaines "$debut" "$fin")" "$calendrier"
  [ "$code" = 0 ] || echec "SPR n'a pas pu créer la période $libelle (code $code)"
  periodes[$libelle]=$(numero_cree)
  [ -n "${periodes[$libelle]}" ] || echec "le numéro de la période $libelle n'est pas donné"
done

# CONSULT may not move the year: refused before the service runs, journalled, the first period kept.
methode=IServicePeriodeCalendrier.MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours
lancer "$mdp_consult" --login CONSULT --appeler "$methode" 3 40 36 2024-09-16 2025-06-06 \
  "[$(domaine 1 38),$(domaine 1 1),$(domaine 2 2)]"
refuse_faute_de_droits IServicePeriodeCalendrier MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours CONSULT
lancer "$mdp_spr" --login SPR --appeler IServicePeriodeCalendrier.ModifierLibelle "${periodes[Debut]}" "Debut gardé"
[ "$code" = 0 ] || echec "la période des semaines 1 et 2 a changé malgré le refus (code $code)"

# The year moved two weeks later: the frequency domains of its 38 weeks.
lancer "$mdp_spr" --login SPR --appeler \
  IServicePeriodeCalendrier.MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours 3 40 36 \
  2024-09-16 2025-06-06 "[$(domaine 1 38),$(domaine 1 1),$(domaine 2 2)]"
[ "$code" = 0 ] || echec "le déplacement des dates de l'année a été refusé (code $code)"
grep -q "Appel de $methode : réussi" <<<"$sortie" || echec "le déplacement des dates de l'année n'est pas dit réussi"

# Weeks 1 and 2 fell before the new year: their period is gone; the others stay.
lancer "$mdp_spr" --login SPR --appeler IServicePeriodeCalendrier.ModifierLibelle "${periodes[Debut]}" "Ancien"
[ "$code" = 4 ] || echec "la période des semaines 1 et 2 aurait dû être supprimée (code $code)"
for libelle in Suite Milieu Fin; do
  lancer "$mdp_spr" --login SPR --appeler IServicePeriodeCalendrier.ModifierLibelle "${periodes[$libelle]}" \
    "$libelle décalé"
  [ "$code" = 0 ] || echec "la période $libelle n'a pas pu être renommée après le déplacement (code $code)"
done
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"
arreter

# After a restart the periods stand shifted: the first still gone, the middle one on weeks 11 to 22.
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --appeler IServicePeriodeCalendrier.ModifierLibelle "${periodes[Debut]}" "Ancien"
[ "$code" = 4 ] || echec "la période des semaines 1 et 2 est revenue après le redémarrage (code $code)"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie n'a pas pu être téléchargée (code $code)"
tient_semaines "$dossier/servie" 11 22 || echec "la période du milieu n'est pas décalée aux semaines 11 à 22"
arreter
echo "periodes_annee_bout_en_bout : réussi"
