#!/usr/bin/env bash
# A new school's first day end to end, on free ports in a fresh data folder, with nothing but the server
# and its command-line client: the supervisor's first password at the first start; a user of the group
# "Modification" and one of "Consultation"; the year's weeks given through the year parameters' service
# (the base the server makes has its grid, Monday to Saturday, ten sequences of two places, and its
# year, but no week in a frequency); a subject, two teachers, two classes and two rooms created; two
# courses made with a teacher, a class and a room each, the same teacher in both. While a supervisor's
# client listens to every change, the first course is placed, moved and locked at its place; the second
# is refused that place with its obstacle (its teacher is taken by a locked course) and stays off the
# grid, a place off the grid is answered so and a place in the fortnight Q is refused, then it is placed
# elsewhere; the listener hears each change once. The "Consultation" user is refused each kind of change.
# After a restart the first course still holds its place, the base read again and saved again is the same
# but for the date of its writing, and --verifier-base finds nothing.
#   premiere_journee_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

suffixe=$(($$ % 10000))

# The number a creation answers ($1: the name of its out parameter).
numero_cree() { sed -n "s/^$1 = \\([1-9][0-9]*\\)\$/\\1/p" <<<"$sortie"; }
# A call of MODIF that must succeed ($1: what it does, then the call's arguments).
modif() {
  local quoi=$1
  shift
  lancer "$mdp_modif" --login MODIF --appeler "$@" >/dev/null
  [ "$code" = 0 ] || echec "MODIF n'a pas pu $quoi (code $code) : $sortie"
}
# The same call by CONSULT, refused for want of rights.
consult_refuse() {
  local methode=$1
  lancer "$mdp_consult" --login CONSULT --appeler "$@" >/dev/null
  refuse_faute_de_droits "${methode%%.*}" "${methode#*.}" CONSULT
}

# The first start: the supervisor's password on standard input, the two users.
demarrer_avec_modif_et_consult

# Every change from here on is heard by a listening supervisor, counted at the end.
ecouter 40 message
changements=0

# The year's weeks, as the year's settings give them.
for frequence in H:"$semaines_h" QZ1:"$semaines_qz1" QZ2:"$semaines_qz2"; do
  lancer "$mdp_spr" --login SPR --appeler IServiceParametresAnnee.ModifierDomainesFrequences "${frequence%%:*}" \
    "${frequence#*:}" faux >/dev/null
  [ "$code" = 0 ] || echec "SPR n'a pas pu donner ses semaines à la fréquence ${frequence%%:*} (code $code) : $sortie"
  changements=$((changements + 1))
done
consult_refuse IServiceParametresAnnee.ModifierDomainesFrequences H "$semaines_qz1" faux

# The school's resources.
modif "créer la matière" IServiceMatiere.Creer "MATHS$suffixe" "M$suffixe" 0 255 false
matiere=$(numero_cree ANumeroCree)
profs=()
for nom in DURAND MARTIN; do
  modif "créer le professeur $nom" IServiceProfesseur.Creer "$nom$suffixe" Claire
  profs+=("$(numero_cree ANumeroCree)")
done
classes=()
for nom in 6A 6B; do
  modif "créer la classe $nom" IServiceClasse.Creer "$nom$suffixe" vrai
  classes+=("$(numero_cree ANumeroCree)")
done
salles=()
for nom in S101 S102; do
  modif "créer la salle $nom" IServiceSalle.Creer "$nom$suffixe"
  salles+=("$(numero_cree ANumeroCree)")
done
changements=$((changements + 7))
for n in "$matiere" "${profs[@]}" "${classes[@]}" "${salles[@]}"; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || echec "une ressource créée n'a pas de numéro : $matiere ${profs[*]} ${classes[*]} ${salles[*]}"
done
consult_refuse IServiceMatiere.Creer "PHYS$suffixe" "P$suffixe" 0 255 false
consult_refuse IServiceProfesseur.Creer "PETIT$suffixe" Paul
consult_refuse IServiceClasse.Creer "6C$suffixe" vrai
consult_refuse IServiceSalle.Creer "S103$suffixe"

# Two courses of two places of the first teacher, each with a class and a room of its own.
cours=()
for i in 0 1; do
  modif "créer le cours $i" IServiceCoursDirect.CreerCoursSimples 1 SemaineAB "$annee" 2 "$matiere" \
    "[${profs[0]}]" Professeur 0 faux
  cours+=("$(sed -n 's/^Result = \[\([1-9][0-9]*\)\]$/\1/p' <<<"$sortie")")
  [ -n "${cours[$i]}" ] || echec "le cours $i n'a pas de numéro : $sortie"
  modif "donner sa classe au cours $i" IServiceRessourceCoursDirect.ModifierRessources "[${cours[$i]}]" Classe [] \
    "[${classes[$i]}]" "$annee" []
  grep -q "^Result = \[\]$" <<<"$sortie" || echec "la classe du cours $i a été refusée : $sortie"
  modif "donner sa salle au cours $i" IServiceRessourceCoursDirect.ModifierRessources "[${cours[$i]}]" Salle [] \
    "[${salles[$i]}]" "$annee" []
  grep -q "^Result = \[\]$" <<<"$sortie" || echec "la salle du cours $i a été refusée : $sortie"
  changements=$((changements + 3))
done
consult_refuse IServiceCoursDirect.CreerCoursSimples 1 SemaineAB "$annee" 2 "$matiere" "[${profs[1]}]" Professeur 0 \
  faux
consult_refuse IServiceRessourceCoursDirect.ModifierRessources "[${cours[0]}]" Salle [] "[${salles[1]}]" "$annee" []

# Placements: the first course at place 3 (Monday, the second sequence), then moved to place 22 (Tuesday).
placer() {
  lancer "$mdp_modif" --login MODIF --appeler IServicePlacementCoursDirect.Placer "$1" "$2" "${3:-SemaineAB}" 0 \
    "$annee" [] >/dev/null
}
for place in 3 22; do
  placer "${cours[0]}" "$place"
  [ "$code" = 0 ] || echec "MODIF n'a pas pu placer le premier cours à la place $place (code $code)"
  grep -q "^Result = \[\]$" <<<"$sortie" || echec "le placement à la place $place a rencontré un obstacle : $sortie"
  changements=$((changements + 1))
done
# The first course locked at its place; the second course at that place is refused: its teacher is taken
# by a locked course, and it stays off the grid.
modif "verrouiller le premier cours" IServiceCoursDirect.ModifierVerrou "[${cours[0]}]" VerrouilleMemePlace
grep -q "^Result = \[\]$" <<<"$sortie" || echec "le verrou du premier cours a été refusé : $sortie"
changements=$((changements + 1))
consult_refuse IServiceCoursDirect.ModifierVerrou "[${cours[0]}]" NonVerrouille
placer "${cours[1]}" 22
[ "$code" = 0 ] || echec "le placement refusé aurait dû répondre ses obstacles (code $code) : $sortie"
grep -q "^Result = \[.*rasGenantsVerrouillesRouges.*\]$" <<<"$sortie" ||
  echec "le cours verrouillé du professeur n'est pas l'obstacle : $sortie"
# A place off the grid (120 places a week) is answered so: the second course is still off it. A place in
# the fortnight Q is refused.
placer "${cours[1]}" 120
[ "$code" = 0 ] && grep -q "^Result = \[rasHorsGrille\]$" <<<"$sortie" ||
  echec "un placement hors de la grille n'a pas été dit hors grille (code $code) : $sortie"
placer "${cours[1]}" 0 SemaineQ
[ "$code" = 4 ] || echec "un placement en semaine Q a été admis (code $code)"
grep -q "Placement d'un cours en SemaineQ" <<<"$sortie" || echec "le refus n'est pas celui de la semaine Q : $sortie"
# Placed elsewhere, the second course finds nothing in the way.
placer "${cours[1]}" 45
grep -q "^Result = \[\]$" <<<"$sortie" || echec "le second cours n'a pas pu être placé à la place 45 : $sortie"
changements=$((changements + 1))
consult_refuse IServicePlacementCoursDirect.Placer "${cours[1]}" 60 SemaineAB 0 "$annee" []
# A message to the supervisor after the last call ends the listening: whatever the calls sent it came
# before.
lancer "$mdp_modif" --login MODIF --message SPR fin >/dev/null
[ "$code" = 0 ] || echec "MODIF n'a pas pu écrire au superviseur (code $code) : $sortie"

# The listener heard each change once, and nothing of what was refused.
fin_ecoute >/dev/null
grep -q "^Message de la connexion .* : fin$" "$dossier/ecoute.sortie" ||
  echec "le client à l'écoute n'a pas reçu le message de fin : $(cat "$dossier/ecoute.sortie")"
recus=$(grep -c "Ordre reçu : " "$dossier/ecoute.sortie" || true)
[ "$recus" = "$changements" ] || echec "le client à l'écoute a reçu $recus changements, $changements faits"

# Saved at the stop; read again at the restart and saved again at the next stop without a change, the
# base file is the same to the byte but for the date of its writing.
arreter
cp "$donnees/Base.zyv" "$dossier/enregistree.zyv"
demarrer "$dossier/serveur2.sortie"
# The courses are where they were left: the first one, locked, still holds place 22.
placer "${cours[1]}" 22
grep -q "^Result = \[.*rasGenantsVerrouillesRouges.*\]$" <<<"$sortie" ||
  echec "après le redémarrage le premier cours n'est plus à la place 22 : $sortie"
arreter
sans_date() { LC_ALL=C sed -e 's/<DATEECRITURE>[0-9T:-]*</<DATEECRITURE></' "$1"; }
cmp -s <(sans_date "$donnees/Base.zyv") <(sans_date "$dossier/enregistree.zyv") ||
  echec "la base relue et enregistrée de nouveau a changé"

# The base, checked whole by the server's verifiers: nothing to report.
NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" --verifier-base \
  >"$dossier/verification.sortie" 2>&1 || echec "la vérification de la base a trouvé : $(cat "$dossier/verification.sortie")"
entete version >/dev/null
echo "premiere_journee_bout_en_bout : réussi"
