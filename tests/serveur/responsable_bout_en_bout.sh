#!/usr/bin/env bash
# The responsibles end to end, on free ports in a fresh data folder: SPR makes two users, one in the group
# "Modification", one in "Consultation"; while a supervisor's client listens, the first creates a
# responsible over TCP (IServiceResponsable.Creer) and the listener receives the change; the same call
# again is refused as a duplicate (same name, first names, civility and first address line); the second
# user is refused (insufficient rights, the refusal in the server's journal, nothing created). After a
# stop and a restart, the base the server serves (downloaded by a client) holds the responsible once.
#   responsable_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

nom="ZORGLUB$(($$ % 10000))"
prenoms="Amelie Rose"
adresse="12 rue des Tilleuls"
demarrer_avec_modif_et_consult

# How many times the file holds the text $2 as the base file may hold it: one byte a letter, or two
# (UTF-16, little-endian).
occurrences() {
  local motif="" i n1 n2
  n1=$(LC_ALL=C grep -aoF "$2" "$1" | wc -l)
  for ((i = 0; i < ${#2}; i++)); do motif+="${2:i:1}"'\x00'; done
  n2=$(LC_ALL=C grep -aoP "$motif" "$1" | wc -l)
  echo $((n1 + n2))
}

# A supervisor listens while MODIF creates the responsible (civility 0: none).
ecouter 5 1
lancer "$mdp_modif" --login MODIF --appeler IServiceResponsable.Creer "$nom" "$prenoms" "$adresse" 0
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer le responsable (code $code)"
grep -q "Appel de IServiceResponsable.Creer : réussi" <<<"$sortie" || echec "la création du responsable n'est pas dite"
grep -q "^ANumeroCree = [1-9][0-9]*$" <<<"$sortie" || echec "le numéro du responsable n'est pas donné"
fin_ecoute
ordres_recus 1 || echec "le client à l'écoute n'a rien reçu de la création"

# The same responsible again: refused as a duplicate, nothing made.
lancer "$mdp_modif" --login MODIF --appeler IServiceResponsable.Creer "$nom" "$prenoms" "$adresse" 0
[ "$code" != 0 ] || echec "le doublon aurait dû être refusé"
grep -Eq "TResultatBaseModificationImpossible|Modification impossible" <<<"$sortie" ||
  echec "le refus du doublon n'est pas celui d'une modification impossible"

# CONSULT may not create a responsible: refused before the service runs, journalled, nothing made.
lancer "$mdp_consult" --login CONSULT --appeler IServiceResponsable.Creer "AUTRE$nom" "$prenoms" "$adresse" 0
refuse_faute_de_droits IServiceResponsable Creer CONSULT
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"

# Saved at the stop; the restarted server serves it, with the responsible once.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
n=$(occurrences "$dossier/servie" "$nom")
[ "$n" = 1 ] || echec "la base servie au second lancement tient le responsable $n fois au lieu d'une"
[ "$(occurrences "$dossier/servie" "AUTRE$nom")" = 0 ] || echec "le responsable refusé a été créé"
arreter
echo "responsable_bout_en_bout : réussi"
