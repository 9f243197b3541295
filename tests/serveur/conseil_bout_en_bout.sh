#!/usr/bin/env bash
# The class councils end to end, on free ports in a fresh data folder: SPR makes a group "Conseils" of the
# modification kind that holds the councils' rights (the example group "Modification" does not), its user
# MODIF and the user CONSULT in "Consultation"; the first creates a class (IServiceClasse.Creer), then,
# while a supervisor's client listens, a council session (IServiceSessionConseil.Creer) and the class's
# council in it (IServiceConseilDeClasse.Nouveau); the listener receives both. After a stop and a restart,
# both are still there (the base the server serves holds the session's label, the council's course is
# there to be locked and unlocked); the second user may not make a council (insufficient rights, the
# refusal in the server's journal), and nothing was made: the first user's next council follows the first.
#   conseil_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# Names within the 16 characters of a class's name and the 20 of a session's label.
classe="3C$(($$ % 10000))"
session="SESSION$(($$ % 10000))"
entree_serveur=$mdp_spr demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur
droits=$("$construction/nv_essai_base_previsionnel" droits 31 45) || echec "les droits du groupe ne sont pas donnés"
lancer "$mdp_spr" --login SPR --appeler IServiceGroupeUtilisateurs.Creer GA_Modif "Conseils" "$droits"
[ "$code" = 0 ] || echec "le superviseur n'a pas pu créer le groupe Conseils (code $code)"
groupe=$(sed -n 's/^aNumeroCree = \([0-9]\+\)$/\1/p' <<<"$sortie")
[ -n "$groupe" ] || echec "le numéro du groupe n'est pas donné"
utilisateur MODIF "$mdp_modif" "$groupe"
utilisateur CONSULT "$mdp_consult" 3

# The number a creation answers; the councils a `Nouveau` made.
numero_cree() { sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie"; }
conseils_crees() { sed -n 's/^AConseilsCrees = \[\([0-9,]*\)\]$/\1/p' <<<"$sortie"; }

lancer "$mdp_modif" --login MODIF --appeler IServiceClasse.Creer "$classe" vrai
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer la classe (code $code)"
numero_classe=$(numero_cree)
[ -n "$numero_classe" ] || echec "le numéro de la classe n'est pas donné"

# A supervisor listens while MODIF creates the session and the class's council in it.
ecouter 8 2
lancer "$mdp_modif" --login MODIF --appeler IServiceSessionConseil.Creer "$session" 2024-09-09 2024-09-13 0 1 2 5 10
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer la session (code $code)"
numero_session=$(numero_cree)
[ -n "$numero_session" ] || echec "le numéro de la session n'est pas donné"
lancer "$mdp_modif" --login MODIF --appeler IServiceConseilDeClasse.Nouveau "$numero_session" "[$numero_classe]" \
  "[]" 0 faux faux OOT_AnnulerSiErreur
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer le conseil (code $code) : $sortie"
conseil=$(conseils_crees)
[ -n "$conseil" ] || echec "le conseil créé n'est pas donné"
fin_ecoute
ordres_recus 2 || echec "le client à l'écoute n'a pas reçu la création de la session et celle du conseil"

# Saved at the stop; after the restart the session and the council are there.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$session" || echec "la base servie au second lancement n'a pas la session"
lancer "$mdp_modif" --login MODIF --appeler IServiceConseilDeClasse.ModifierCouleurConseil "$conseil" 255
[ "$code" = 0 ] || echec "le conseil n'est plus là après le redémarrage (code $code)"

# CONSULT may not make a council: refused before the service runs, journalled, nothing made.
lancer "$mdp_consult" --login CONSULT --appeler IServiceConseilDeClasse.Nouveau "$numero_session" \
  "[$numero_classe]" "[]" 0 faux faux OOT_AnnulerSiErreur
refuse_faute_de_droits IServiceConseilDeClasse Nouveau CONSULT
lancer "$mdp_modif" --login MODIF --appeler IServiceConseilDeClasse.Nouveau "$numero_session" "[$numero_classe]" \
  "[]" 0 faux faux OOT_AnnulerSiErreur
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer le second conseil (code $code)"
[ "$(conseils_crees)" = "$((conseil + 1))" ] || echec "un conseil a été créé par l'appel refusé : $(conseils_crees)"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"
arreter
echo "conseil_bout_en_bout : réussi"
