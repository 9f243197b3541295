#!/usr/bin/env bash
# End to end, as the people who run the server do it, on free TCP and UDP ports in a fresh data folder:
# - a parameter of the base changed through the configuration service by one nv_client reaches a second,
#   listening nv_client as the base's modification command (in the bundle of its request), is saved at the stop, is in the base the
#   restarted server serves (downloaded by a client) and in the file it saves again; a wrong argument and a refused call end the client with their
#   codes, the server running on;
# - a base of the 15 format (the tests' own synthesis of one, from the base the server made) given to
#   the server opens converted, is saved in the current format at the stop, and opens again.
#   parametres_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"
base="$donnees/Base.zyv"

# Passwords of 12 characters at most: a longer one is refused, never cut.
mot_de_passe="Secret-$(($$ % 10000))"
commentaire="Lycee Jean Moulin $$, salle des professeurs"
entree_serveur=$mot_de_passe demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur
client=("$construction/nv_client" --hote 127.0.0.1 --delai 5000)
# nv_client logged in as the supervisor, its further options given: $sortie (printed) and $code.
superviseur() {
  code=0
  sortie=$(NV_MOT_DE_PASSE="$mot_de_passe" "${client[@]}" --port "$port" --login SPR "$@" 2>&1) || code=$?
  echo "$sortie"
}

# A supervisor listens until the first order it receives; another changes the base's comment.
NV_MOT_DE_PASSE="$mot_de_passe" "${client[@]}" --port "$port" --login SPR --ecouter 5 --ordres 1 >"$dossier/ecoute.sortie" 2>&1 &
ecoute=$!
for _ in $(seq 1 50); do
  grep -q "Services de la base" "$dossier/ecoute.sortie" 2>/dev/null && break
  sleep 0.1
done
superviseur --appeler IServiceParametresConfiguration.ModifierCommentaireBase "$commentaire"
[ "$code" = 0 ] || echec "le changement du commentaire a rendu $code au lieu de 0"
grep -q "Appel de IServiceParametresConfiguration.ModifierCommentaireBase : réussi" <<<"$sortie" ||
  echec "le changement du commentaire n'est pas dit réussi"
fin_ecoute
# A request is one treatment of the base: the commands it commits reach the other clients together at
# its end, in one bundle (the listener made no change of its own, so the bundle is the comment's).
grep -Eq "Ordre reçu : (TCommandeModificationParametreBase|TNotificationsReseau)$" "$dossier/ecoute.sortie" ||
  echec "le client à l'écoute n'a pas reçu la commande de modification"

# A wrong argument is refused before anything is sent (exit 1), named; the server's refusal comes back
# with its class and message (exit 4).
superviseur --appeler IServiceParametresConfiguration.ModifierRangRessourceEleve douze
[ "$code" = 1 ] || echec "un argument incorrect aurait dû finir par 1 (code $code)"
grep -q "Appel impossible : Argument ARang (Integer) incorrect : « douze »" <<<"$sortie" ||
  echec "l'argument incorrect n'est pas nommé"
superviseur --appeler IServiceInternetRepas.ModifierNom 999999 Midi
[ "$code" = 4 ] || echec "un appel refusé aurait dû finir par 4 (code $code)"
grep -q "^Erreur : E[A-Za-z]* : ." <<<"$sortie" || echec "le refus ne donne pas sa classe et son message"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté après les appels"

# Saved at the stop; the restarted server serves it, and its own save at the next stop, a new file
# written whole from the base in memory (another inode), still holds it.
arreter
grep -qaF "$commentaire" "$base" || echec "le commentaire n'est pas dans la base enregistrée"
inode=$(stat -c %i "$base")
demarrer "$dossier/serveur2.sortie"
journal | grep -q "Base ouverte : $base" || echec "le second lancement n'a pas rouvert la base"
superviseur --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée"
grep -qaF "$commentaire" "$dossier/servie" || echec "la base servie au second lancement n'a pas le commentaire"
arreter
[ "$(stat -c %i "$base")" != "$inode" ] || echec "le second arrêt n'a pas réécrit la base"
grep -qaF "$commentaire" "$base" || echec "le commentaire n'a pas survécu au redémarrage"

# A base of the 15 format: opened converted, saved in the current format, opened again.
"$construction/nv_essai_base_format15" "$base" "$dossier/base15" 15.0.1.0 || echec "la base 15 n'a pas été faite"
cp "$dossier/base15" "$base"
[ "$(entete noVersion)" = 15 ] || echec "la base synthétisée n'est pas de version 15"
demarrer "$dossier/serveur3.sortie"
journal | grep -q "Base ouverte : $base" || echec "la base 15 n'a pas été ouverte"
superviseur --base "$dossier/servie15"
[ "$code" = 0 ] || echec "la base convertie n'a pas pu être téléchargée"
grep -q "Services de la base : [1-9]" <<<"$sortie" || echec "la base convertie ne publie pas ses services"
arreter
[ "$(entete noVersion)" = 16 ] || echec "la base convertie n'est pas enregistrée en version 16"
[ "$(entete signature)" = 0x1045 ] || echec "la base convertie n'a pas la signature du format courant"
demarrer "$dossier/serveur4.sortie"
[ "$(journal | grep -c "Base ouverte : $base")" = 3 ] || echec "la base convertie n'a pas été rouverte"
arreter
[ "$(entete noVersion)" = 16 ] || echec "la base rouverte n'est plus en version 16"
echo "parametres_bout_en_bout : réussi"
