#!/usr/bin/env bash
# The subjects end to end, on free ports in a fresh data folder: SPR makes two users, one in the group
# "Modification", one in "Consultation"; while a supervisor's client listens, the first creates a
# subject over TCP (IServiceMatiere.Creer) and the listener receives the change; the second may not
# delete it (insufficient rights, the refusal in the server's journal, the subject kept); nobody may call
# the disciplines' own side (IServiceDisciplineInterne) from a client. After a stop and a restart, the
# base the server serves (downloaded by a client) holds the subject.
#   matiere_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

libelle="GEOLOGIE$(($$ % 10000))"
code_matiere="GL$(($$ % 10000))"
demarrer_avec_modif_et_consult

# A supervisor listens while MODIF creates the subject (the colour given is not used).
ecouter 5 1
lancer "$mdp_modif" --login MODIF --appeler IServiceMatiere.Creer "$libelle" "$code_matiere" 0 255 false
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer la matière (code $code)"
grep -q "Appel de IServiceMatiere.Creer : réussi" <<<"$sortie" || echec "la création de la matière n'est pas dite"
numero=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$numero" ] || echec "le numéro de la matière n'est pas donné"
fin_ecoute
ordres_recus 1 || echec "le client à l'écoute n'a rien reçu de la création"

# CONSULT may not delete the subject: refused before the service runs, journalled, the subject kept.
lancer "$mdp_consult" --login CONSULT --appeler IServiceMatiere.Supprimer "$numero"
refuse_faute_de_droits IServiceMatiere Supprimer CONSULT

# The disciplines' own side answers no client, whatever its rights.
lancer "$mdp_spr" --login SPR --appeler IServiceDisciplineInterne.EstNonUtilisee 1
[ "$code" != 0 ] || echec "l'appel distant de IServiceDisciplineInterne a été admis"
! grep -q "Appel de IServiceDisciplineInterne.EstNonUtilisee : réussi" <<<"$sortie" ||
  echec "l'appel distant de IServiceDisciplineInterne a réussi"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"

# Saved at the stop; after the restart the served base holds the subject.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$libelle" || echec "la base servie au second lancement n'a pas la matière"
arreter
echo "matiere_bout_en_bout : réussi"
