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

# Passwords of 12 characters at most: a longer one is refused, never cut.
mdp_spr="Secret-$(($$ % 10000))"
mdp_modif="Modif-$(($$ % 10000))"
# Labels no new base holds: a year of the next century, and another for the refused call.
annee=$((2100 + $$ % 500))
libelle="$annee-$((annee + 1))"
libelle_refuse="$((annee + 600))-$((annee + 601))"
entree_serveur=$mdp_spr demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur

client=("$construction/nv_client" --hote 127.0.0.1 --delai 5000)
# Runs the client with the given standard input; its output in $sortie, its exit code in $code.
lancer() {
  local entree=$1
  shift
  set +e
  sortie=$(printf '%s\n' "$entree" | "${client[@]}" --port "$port" "$@" 2>&1)
  code=$?
  set -e
  echo "$sortie"
}
# A new user of that login with that password, in that group of the built-in profile (number 1): in a
# new users file "Modification" is group 2, made after "Administration".
utilisateur() {
  local login=$1 mdp=$2 groupe=$3 numero
  lancer "$mdp_spr" --login SPR --appeler IServiceUtilisateur.Creer "$login" "$login" GU_Standard
  [ "$code" = 0 ] || echec "le superviseur n'a pas pu créer $login (code $code)"
  numero=$(sed -n 's/^aNumeroCree = \([0-9]\+\)$/\1/p' <<<"$sortie")
  [ -n "$numero" ] || echec "le numéro de $login n'est pas donné"
  lancer "$mdp_spr"$'\n'"$mdp" --login SPR --appeler IServiceUtilisateur.ModifierMotDePasse "$numero" -
  [ "$code" = 0 ] || echec "le mot de passe de $login n'a pas été défini (code $code)"
  lancer "$mdp_spr" --login SPR --appeler IServiceAffectationUtilisateur.Creer 1 "$numero" "$groupe"
  [ "$code" = 0 ] || echec "$login n'a pas été mis dans le groupe $groupe (code $code)"
}
utilisateur MODIF "$mdp_modif" 2

# Whether the file holds the text $2 as the base file may hold it: one byte a letter, or two (UTF-16,
# little-endian).
contient() {
  LC_ALL=C grep -qaF "$2" "$1" && return 0
  local motif="" i
  for ((i = 0; i < ${#2}; i++)); do motif+="${2:i:1}"'\x00'; done
  LC_ALL=C grep -qaP "$motif" "$1"
}

# A supervisor listens while SPR changes the label.
NV_MOT_DE_PASSE="$mdp_spr" "${client[@]}" --port "$port" --login SPR --ecouter 5 >"$dossier/ecoute.sortie" 2>&1 &
ecoute=$!
for _ in $(seq 1 50); do
  grep -q "Services de la base" "$dossier/ecoute.sortie" 2>/dev/null && break
  sleep 0.1
done
lancer "$mdp_spr" --login SPR --appeler IServiceParametresAnnee.ModifierAnneeScolaire "$libelle"
[ "$code" = 0 ] || echec "SPR n'a pas pu changer l'année scolaire (code $code)"
grep -q "Appel de IServiceParametresAnnee.ModifierAnneeScolaire : réussi" <<<"$sortie" ||
  echec "le changement de l'année scolaire n'est pas dit réussi"
wait "$ecoute" || echec "le client à l'écoute a échoué : $(cat "$dossier/ecoute.sortie")"
ecoute=
cat "$dossier/ecoute.sortie"
grep -Eq "Ordre reçu : " "$dossier/ecoute.sortie" || echec "le client à l'écoute n'a rien reçu du changement"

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
