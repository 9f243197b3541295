#!/usr/bin/env bash
# The teachers end to end, on free ports in a fresh data folder: SPR makes two users, one in the group
# "Modification", one in "Consultation"; while a supervisor's client listens, the first creates a
# teacher over TCP (IServiceProfesseur.Creer) and the listener receives the change; the second is
# refused (insufficient rights, the refusal in the server's journal, nothing created). After a stop and
# a restart, the first renames the teacher (IServiceProfesseur.ModifierNom) and the base the server
# serves (downloaded by a client) holds the new name.
#   professeur_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

nom="ZORGLUB$(($$ % 10000))"
nouveau_nom="MIRLITON$(($$ % 10000))"
prenom="Amelie"
demarrer_avec_modif_et_consult

# A supervisor listens while MODIF creates the teacher.
ecouter 5 1
lancer "$mdp_modif" --login MODIF --appeler IServiceProfesseur.Creer "$nom" "$prenom"
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer le professeur (code $code)"
grep -q "Appel de IServiceProfesseur.Creer : réussi" <<<"$sortie" || echec "la création du professeur n'est pas dite"
numero=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$numero" ] || echec "le numéro du professeur n'est pas donné"
fin_ecoute
ordres_recus 1 || echec "le client à l'écoute n'a rien reçu de la création"

# CONSULT may not create a teacher: refused before the service runs, journalled, nothing made.
lancer "$mdp_consult" --login CONSULT --appeler IServiceProfesseur.Creer "AUTRE$nom" "$prenom"
refuse_faute_de_droits IServiceProfesseur Creer CONSULT
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"

# Saved at the stop; after the restart the teacher is renamed, and the served base holds the new name.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_modif" --login MODIF --appeler IServiceProfesseur.ModifierNom "$numero" "$nouveau_nom"
[ "$code" = 0 ] || echec "MODIF n'a pas pu renommer le professeur après le redémarrage (code $code)"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$nouveau_nom" || echec "la base servie au second lancement n'a pas le nouveau nom"
! contient "$dossier/servie" "AUTRE$nom" || echec "le professeur refusé a été créé"
arreter
echo "professeur_bout_en_bout : réussi"
