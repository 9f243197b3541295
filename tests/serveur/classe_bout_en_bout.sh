#!/usr/bin/env bash
# The classes end to end, on free ports in a fresh data folder: SPR makes two users, one in the group
# "Modification", one in "Consultation"; while a supervisor's client listens, the first creates a class
# over TCP (IServiceClasse.Creer, a name that announces its level) and the listener receives the change.
# After a stop and a restart, the class is still there (a second class of that name is refused, and the
# base the server serves holds it); the second user may not delete it (insufficient rights, the refusal in
# the server's journal, the class kept), and the first renames it by the number it was given.
#   classe_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# Class names under 16 characters, the length a class's name keeps.
nom="6A$(($$ % 10000))"
nouveau_nom="6B$(($$ % 10000))"
demarrer_avec_modif_et_consult

# A supervisor listens while MODIF creates the class.
ecouter 5 1
lancer "$mdp_modif" --login MODIF --appeler IServiceClasse.Creer "$nom" vrai
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer la classe (code $code)"
grep -q "Appel de IServiceClasse.Creer : réussi" <<<"$sortie" || echec "la création de la classe n'est pas dite"
numero=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$numero" ] || echec "le numéro de la classe n'est pas donné"
fin_ecoute
ordres_recus 1 || echec "le client à l'écoute n'a rien reçu de la création"

# Saved at the stop; after the restart the class is there: its name is taken, and the served base holds it.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_modif" --login MODIF --appeler IServiceClasse.Creer "$nom" vrai
[ "$code" != 0 ] || echec "une seconde classe du même nom a été créée après le redémarrage"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$nom" || echec "la base servie au second lancement n'a pas la classe"

# CONSULT may not delete it: refused before the service runs, journalled, the class kept.
lancer "$mdp_consult" --login CONSULT --appeler IServiceClasse.Supprimer "$numero" faux
refuse_faute_de_droits IServiceClasse Supprimer CONSULT

# The class kept: MODIF renames it by its number, and the served base holds the new name.
lancer "$mdp_modif" --login MODIF --appeler IServiceClasse.ModifierNom "$numero" "$nouveau_nom"
[ "$code" = 0 ] || echec "MODIF n'a pas pu renommer la classe (code $code)"
lancer "$mdp_spr" --login SPR --base "$dossier/servie2"
[ "$code" = 0 ] || echec "la base servie n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie2" "$nouveau_nom" || echec "la classe supprimée ou non renommée"
arreter
echo "classe_bout_en_bout : réussi"
