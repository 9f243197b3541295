#!/usr/bin/env bash
# The sites and rooms end to end, on free ports in a fresh data folder: SPR makes two users, one in the
# group "Modification", one in "Consultation"; while a supervisor's client listens, the first creates a
# site (IServiceSite.Creer), a room (IServiceSalle.Creer) and puts the room on the site
# (IServiceSalle.ModifierSite, both by the numbers they were given); the listener receives the changes.
# After a stop and a restart, both are still there (the base the server serves holds them, a second site
# of that name is refused); the second user may not delete the room (insufficient rights, the refusal in
# the server's journal), and the room is still there to be renamed.
#   salle_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

site="SITE$(($$ % 10000))"
salle="SALLE$(($$ % 10000))"
nouveau_nom="SALLN$(($$ % 10000))"
demarrer_avec_modif_et_consult

# The number a creation answers.
numero_cree() { sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie"; }

# A supervisor listens while MODIF creates the site and the room on it.
ecouter 8 3
lancer "$mdp_modif" --login MODIF --appeler IServiceSite.Creer "$site" 255
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer le site (code $code)"
grep -q "Appel de IServiceSite.Creer : réussi" <<<"$sortie" || echec "la création du site n'est pas dite"
numero_site=$(numero_cree)
[ -n "$numero_site" ] || echec "le numéro du site n'est pas donné"
lancer "$mdp_modif" --login MODIF --appeler IServiceSalle.Creer "$salle"
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer la salle (code $code)"
numero_salle=$(numero_cree)
[ -n "$numero_salle" ] || echec "le numéro de la salle n'est pas donné"
lancer "$mdp_modif" --login MODIF --appeler IServiceSalle.ModifierSite "$numero_salle" "$numero_site"
[ "$code" = 0 ] || echec "MODIF n'a pas pu mettre la salle sur le site (code $code)"
fin_ecoute
ordres_recus 3 || echec "le client à l'écoute n'a pas reçu la création du site, celle de la salle et son site"

# Saved at the stop; after the restart the site and the room are there.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$site" || echec "la base servie au second lancement n'a pas le site"
contient "$dossier/servie" "$salle" || echec "la base servie au second lancement n'a pas la salle"
lancer "$mdp_modif" --login MODIF --appeler IServiceSite.Creer "$site" 255
[ "$code" != 0 ] || echec "un second site du même nom a été créé après le redémarrage"

# CONSULT may not delete the room: refused before the service runs, journalled, the room kept.
lancer "$mdp_consult" --login CONSULT --appeler IServiceSalle.Supprimer "$numero_salle"
refuse_faute_de_droits IServiceSalle Supprimer CONSULT
lancer "$mdp_modif" --login MODIF --appeler IServiceSalle.ModifierNom "$numero_salle" "$nouveau_nom"
[ "$code" = 0 ] || echec "la salle n'est plus là après le refus (code $code)"
lancer "$mdp_spr" --login SPR --base "$dossier/servie2"
[ "$code" = 0 ] || echec "la base servie n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie2" "$nouveau_nom" || echec "la salle supprimée ou non renommée"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"
arreter
echo "salle_bout_en_bout : réussi"
