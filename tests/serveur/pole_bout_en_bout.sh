#!/usr/bin/env bash
# The disciplinary poles end to end, on free ports in a fresh data folder: SPR makes two users, one in the
# group "Modification", one in "Consultation"; while a supervisor's client listens, the first creates a
# pole over TCP (IServicePoleDisciplinaire.Creer) and the listener receives the change; the second is
# refused (insufficient rights, the refusal in the server's journal, nothing created); no client may call
# the courses' local-only service (IServiceCours), which the server does not offer to clients. After a
# stop and a restart, the first user renames the pole by the number it was given, and the base the server
# serves (downloaded by a client) holds the new label and not the refused pole.
#   pole_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# Labels under 30 characters, the length a pole's label keeps.
libelle="SCIENCES$(($$ % 10000))"
nouveau_libelle="HUMANITES$(($$ % 10000))"
demarrer_avec_modif_et_consult

# A supervisor listens while MODIF creates the pole.
ecouter 5 1
lancer "$mdp_modif" --login MODIF --appeler IServicePoleDisciplinaire.Creer "$libelle"
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer le pôle (code $code)"
grep -q "Appel de IServicePoleDisciplinaire.Creer : réussi" <<<"$sortie" || echec "la création du pôle n'est pas dite"
numero=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$numero" ] || echec "le numéro du pôle n'est pas donné"
fin_ecoute
ordres_recus 1 || echec "le client à l'écoute n'a rien reçu de la création"

# CONSULT may not create a pole: refused before the service runs, journalled, nothing made.
lancer "$mdp_consult" --login CONSULT --appeler IServicePoleDisciplinaire.Creer "AUTRE$libelle"
refuse_faute_de_droits IServicePoleDisciplinaire Creer CONSULT

# The courses' service is the server's own (a local-only proxy): it is not among the services a client
# is given, so even the supervisor cannot reach it, and nothing is sent.
lancer "$mdp_spr" --login SPR --appeler IServiceCours.ModifierModeRepartitionReel 1 0
[ "$code" = 1 ] || echec "l'appel distant de IServiceCours aurait dû être impossible (code $code)"
grep -q "Appel impossible : Le serveur n'offre pas l'interface IServiceCours" <<<"$sortie" ||
  echec "l'appel distant de IServiceCours n'est pas dit impossible"
! grep -q "Appel de IServiceCours" <<<"$sortie" || echec "l'appel distant de IServiceCours a été fait"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"

# Saved at the stop; after the restart the pole, known by the number given at its creation, is renamed,
# and the served base holds the new label.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_modif" --login MODIF --appeler IServicePoleDisciplinaire.ModifierLibelle "$numero" "$nouveau_libelle"
[ "$code" = 0 ] || echec "MODIF n'a pas pu renommer le pôle après le redémarrage (code $code)"
grep -q "Appel de IServicePoleDisciplinaire.ModifierLibelle : réussi" <<<"$sortie" ||
  echec "le renommage du pôle n'est pas dit"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$nouveau_libelle" || echec "la base servie au second lancement n'a pas le nouveau libellé"
! contient "$dossier/servie" "AUTRE$libelle" || echec "le pôle refusé a été créé"
arreter
echo "pole_bout_en_bout : réussi"
