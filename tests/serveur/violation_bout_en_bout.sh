#!/usr/bin/env bash
# The violations end to end, on free ports in a fresh data folder: SPR makes two users, one in the group
# "Modification", one in "Consultation"; while a supervisor's client listens, the first creates a
# violation over TCP (IServiceViolation.CreerViolationSurModele, the whole record written as the client
# takes records: {field,field,...}) and the listener receives the change. After a stop and a restart,
# the first user changes the violation on a model by the number it was given; the second may not delete
# it (insufficient rights, the refusal in the server's journal), and the violation is still there to be
# changed again. The violation names the base's reserved empty teacher, whose ident the served base gives.
#   violation_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

demarrer_avec_modif_et_consult

# A violation record as the client reads it: the ident (0 for a new one, the stored one for a change on
# a model), the identity (genre, resource's ident, first and last day, range, diagnostic, subject
# constraint), the weeks violated (a week domain's record: its 7 bytes of weeks, its padding byte), the
# 52 weekly quantities, the 52 weekly accomplice counts, the meal-time range. $1: the ident; $2: the day.
violation() {
  local ident=$1 jour=$2 quantites="" complices="" octets="" i
  for ((i = 0; i < 21; i++)); do octets+="${octets:+,}0"; done
  for ((i = 0; i < 52; i++)); do
    quantites+="${quantites:+,}{[$octets]}"
    complices+="${complices:+,}$((i < 2 ? 2 : 0))"
  done
  echo "{$ident,{Professeur,$prof,$jour,$jour,pvJournee,DiagAucun,0},{#06000000000000,0},[$quantites],[$complices],0,0}"
}
# The empty teacher of a new base: the first teacher's ident.
prof=1

# A supervisor listens while MODIF creates the violation.
ecouter 5 1
lancer "$mdp_modif" --login MODIF --appeler IServiceViolation.CreerViolationSurModele "$(violation 0 1)"
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer la violation (code $code)"
grep -q "Appel de IServiceViolation.CreerViolationSurModele : réussi" <<<"$sortie" ||
  echec "la création de la violation n'est pas dite"
numero=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$numero" ] || echec "le numéro de la violation n'est pas donné"
fin_ecoute
ordres_recus 1 || echec "le client à l'écoute n'a rien reçu de la création"

# Saved at the stop; after the restart the violation, known by the number given at its creation, is
# changed on a model.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_modif" --login MODIF --appeler IServiceViolation.ModifierViolationSurModele "$numero" "$(violation "$numero" 2)"
[ "$code" = 0 ] || echec "MODIF n'a pas pu modifier la violation après le redémarrage (code $code)"
grep -q "Appel de IServiceViolation.ModifierViolationSurModele : réussi" <<<"$sortie" ||
  echec "la modification de la violation n'est pas dite"

# CONSULT may not delete it: refused before the service runs, journalled, the violation kept.
lancer "$mdp_consult" --login CONSULT --appeler IServiceViolation.SupprimerViolation "$numero"
refuse_faute_de_droits IServiceViolation SupprimerViolation CONSULT
lancer "$mdp_modif" --login MODIF --appeler IServiceViolation.ModifierViolationSurModele "$numero" "$(violation "$numero" 3)"
[ "$code" = 0 ] || echec "la violation n'est plus là après le refus (code $code)"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"
arreter
echo "violation_bout_en_bout : réussi"
