#!/usr/bin/env bash
# The groups end to end, on free ports in a fresh data folder: SPR makes two users, one in the group
# "Modification", one in "Consultation"; the first creates a class (IServiceClasse.Creer), then, while a
# supervisor's client listens, a group (IServiceGroupe.Creer) and the class as its component
# (IServiceRelationGroupeComposante.Creer, the class by the number it was given, the genre by its name);
# the listener receives both changes. After a stop and a restart, both are still there (the base the
# server serves holds the group, a second group of that name and the same component again are refused);
# the second user may not delete the group (insufficient rights, the refusal in the server's journal),
# and the group is still there to be renamed.
#   groupe_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# Names under 16 characters, the length a class's and a group's names keep.
classe="4E$(($$ % 10000))"
groupe="GRP$(($$ % 10000))"
nouveau_nom="GRN$(($$ % 10000))"
demarrer_avec_modif_et_consult

# The number a creation answers.
numero_cree() { sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie"; }

lancer "$mdp_modif" --login MODIF --appeler IServiceClasse.Creer "$classe" vrai
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer la classe (code $code)"
numero_classe=$(numero_cree)
[ -n "$numero_classe" ] || echec "le numéro de la classe n'est pas donné"

# A supervisor listens while MODIF creates the group and gives it the class.
ecouter 8 2
lancer "$mdp_modif" --login MODIF --appeler IServiceGroupe.Creer "$groupe"
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer le groupe (code $code)"
grep -q "Appel de IServiceGroupe.Creer : réussi" <<<"$sortie" || echec "la création du groupe n'est pas dite"
numero_groupe=$(numero_cree)
[ -n "$numero_groupe" ] || echec "le numéro du groupe n'est pas donné"
lancer "$mdp_modif" --login MODIF --appeler IServiceRelationGroupeComposante.Creer "$numero_groupe" "$numero_classe" \
  Classe
[ "$code" = 0 ] || echec "MODIF n'a pas pu donner la classe au groupe (code $code)"
[ -n "$(numero_cree)" ] || echec "le numéro de la composante n'est pas donné"
fin_ecoute
ordres_recus 2 ||
  echec "le client à l'écoute n'a pas reçu la création du groupe et celle de sa composante"

# Saved at the stop; after the restart the group and its component are there.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$groupe" || echec "la base servie au second lancement n'a pas le groupe"
lancer "$mdp_modif" --login MODIF --appeler IServiceGroupe.Creer "$groupe"
[ "$code" != 0 ] || echec "un second groupe du même nom a été créé après le redémarrage"
lancer "$mdp_modif" --login MODIF --appeler IServiceRelationGroupeComposante.Creer "$numero_groupe" \
  "$numero_classe" Classe
[ "$code" != 0 ] || echec "la composante a été créée une seconde fois après le redémarrage"

# CONSULT may not delete the group: refused before the service runs, journalled, the group kept.
lancer "$mdp_consult" --login CONSULT --appeler IServiceGroupe.Supprimer "$numero_groupe"
refuse_faute_de_droits IServiceGroupe Supprimer CONSULT
lancer "$mdp_modif" --login MODIF --appeler IServiceGroupe.ModifierNom "$numero_groupe" "$nouveau_nom"
[ "$code" = 0 ] || echec "le groupe n'est plus là après le refus (code $code)"
lancer "$mdp_spr" --login SPR --base "$dossier/servie2"
[ "$code" = 0 ] || echec "la base servie n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie2" "$nouveau_nom" || echec "le groupe supprimé ou non renommé"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"
arreter
echo "groupe_bout_en_bout : réussi"
