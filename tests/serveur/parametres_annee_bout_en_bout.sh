#!/usr/bin/env bash
# The school year's parameters end to end, on free ports in a fresh data folder: SPR makes a user of the
# group "Modification"; while a supervisor's client listens, SPR changes the school-year label over TCP
# (IServiceParametresAnnee.ModifierAnneeScolaire) and the listener receives the change; the
# "Modification" user, whose group lacks the school-year right, is refused (insufficient rights, the
# refusal in the server's journal, the label unchanged). After a stop and a restart, the base the server
# serves (downloaded by a client) holds SPR's label and not the refused one.
#   parametres_annee_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# Labels no new base holds: a year of the next century, and another for the refused call.
annee=$((2100 + $$ % 500))
libelle="$annee-$((annee + 1))"
libelle_refuse="$((annee + 600))-$((annee + 601))"
entree_serveur=$mdp_spr demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur

utilisateur MODIF "$mdp_modif" 2

# A supervisor listens while SPR changes the label.
ecouter 5 1
lancer "$mdp_spr" --login SPR --appeler IServiceParametresAnnee.ModifierAnneeScolaire "$libelle"
[ "$code" = 0 ] || echec "SPR n'a pas pu changer l'année scolaire (code $code)"
grep -q "Appel de IServiceParametresAnnee.ModifierAnneeScolaire : réussi" <<<"$sortie" ||
  echec "le changement de l'année scolaire n'est pas dit réussi"
fin_ecoute
ordres_recus 1 || echec "le client à l'écoute n'a rien reçu du changement"

# MODIF may not change the school year: refused before the service runs, journalled, nothing changed.
lancer "$mdp_modif" --login MODIF --appeler IServiceParametresAnnee.ModifierAnneeScolaire "$libelle_refuse"
[ "$code" = 4 ] || echec "MODIF aurait dû être refusé (code $code)"
grep -q "TResultatBaseDroitsInsuffisants" <<<"$sortie" || echec "le refus n'est pas celui des droits insuffisants"
motif="Appel refusé : .*service IServiceParametresAnnee, méthode ModifierAnneeScolaire : login MODIF"
for _ in $(seq 1 50); do
  journal | grep -q "$motif" && break
  sleep 0.1
done
journal | grep -q "$motif" || echec "l'appel refusé n'est pas journalisé"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"

# Saved at the stop; after the restart the served base holds SPR's label, not the refused one.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$libelle" || echec "la base servie au second lancement n'a pas l'année scolaire"
! contient "$dossier/servie" "$libelle_refuse" || echec "l'année scolaire refusée a été enregistrée"
arreter
echo "parametres_annee_bout_en_bout : réussi"
