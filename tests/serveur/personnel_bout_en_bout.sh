#!/usr/bin/env bash
# The staff members end to end, on free ports in a fresh data folder: SPR makes two users, one in the
# group "Modification", one in "Consultation"; the first creates a staff member over TCP
# (IServicePersonnel.Creer), which makes its login of the school's base, and a listening client
# receives the change; the second is refused
# (insufficient rights, the refusal in the server's journal, nothing created). After a stop and a
# restart, the base the server serves (downloaded by a client) still holds the staff member.
#   personnel_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

nom="ZORGLUB$(($$ % 10000))"
prenom="Amelie"
demarrer_avec_modif_et_consult

# MODIF creates the staff member while the supervisor listens: the request's changes reach it together
# at the request's end.
ecouter 5 1
lancer "$mdp_modif" --login MODIF --appeler IServicePersonnel.Creer "$nom" "$prenom"
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer le personnel (code $code)"
grep -q "Appel de IServicePersonnel.Creer : réussi" <<<"$sortie" || echec "la création du personnel n'est pas dite"
grep -q "^ANumeroCree = [1-9][0-9]*$" <<<"$sortie" || echec "le numéro du personnel n'est pas donné"
fin_ecoute "le superviseur"
grep -Eq "Ordre reçu : (TCommandeModificationArticle|TNotificationsReseau)$" "$dossier/ecoute.sortie" ||
  echec "le superviseur à l'écoute n'a pas reçu la création du personnel"

# CONSULT may not create a staff member: refused before the service runs, journalled, nothing made.
lancer "$mdp_consult" --login CONSULT --appeler IServicePersonnel.Creer "AUTRE$nom" "$prenom"
refuse_faute_de_droits IServicePersonnel Creer CONSULT
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"

# Saved at the stop; the restarted server serves it.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$nom" || echec "la base servie au second lancement n'a pas le personnel"
! contient "$dossier/servie" "AUTRE$nom" || echec "le personnel refusé a été créé"
arreter
echo "personnel_bout_en_bout : réussi"
