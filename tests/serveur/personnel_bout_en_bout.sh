#!/usr/bin/env bash
# The staff members end to end, on free ports in a fresh data folder: SPR makes two users, one in the
# group "Modification", one in "Consultation"; the first creates a staff member over TCP
# (IServicePersonnel.Creer), which makes its login of the school's base, and a listening client
# receives the change; the second is refused
# (insufficient rights, the refusal in the server's journal, nothing created). After a stop and a
# restart, the base the server serves (downloaded by a client) still holds the staff member.
#   personnel_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# Passwords of 12 characters at most: a longer one is refused, never cut.
mdp_spr="Secret-$(($$ % 10000))"
mdp_modif="Modif-$(($$ % 10000))"
mdp_consult="Consu-$(($$ % 10000))"
nom="ZORGLUB$(($$ % 10000))"
prenom="Amelie"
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
# new users file "Modification" is group 2 and "Consultation" group 3, made after "Administration".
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
utilisateur CONSULT "$mdp_consult" 3

# Whether the file holds the text $2 as the base file may hold it: one byte a letter, or two (UTF-16,
# little-endian).
contient() {
  LC_ALL=C grep -qaF "$2" "$1" && return 0
  local motif="" i
  for ((i = 0; i < ${#2}; i++)); do motif+="${2:i:1}"'\x00'; done
  LC_ALL=C grep -qaP "$motif" "$1"
}

# MODIF creates the staff member while the supervisor listens: the request's changes reach it together
# at the request's end.
NV_MOT_DE_PASSE="$mdp_spr" "${client[@]}" --port "$port" --login SPR --ecouter 5 >"$dossier/ecoute.sortie" 2>&1 &
ecoute=$!
for _ in $(seq 1 50); do
  grep -q "Services de la base" "$dossier/ecoute.sortie" 2>/dev/null && break
  sleep 0.1
done
lancer "$mdp_modif" --login MODIF --appeler IServicePersonnel.Creer "$nom" "$prenom"
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer le personnel (code $code)"
grep -q "Appel de IServicePersonnel.Creer : réussi" <<<"$sortie" || echec "la création du personnel n'est pas dite"
grep -q "^ANumeroCree = [1-9][0-9]*$" <<<"$sortie" || echec "le numéro du personnel n'est pas donné"
wait "$ecoute" || echec "le superviseur à l'écoute a échoué : $(cat "$dossier/ecoute.sortie")"
cat "$dossier/ecoute.sortie"
grep -Eq "Ordre reçu : (TCommandeModificationArticle|TNotificationsReseau)$" "$dossier/ecoute.sortie" ||
  echec "le superviseur à l'écoute n'a pas reçu la création du personnel"

# CONSULT may not create a staff member: refused before the service runs, journalled, nothing made.
lancer "$mdp_consult" --login CONSULT --appeler IServicePersonnel.Creer "AUTRE$nom" "$prenom"
[ "$code" = 4 ] || echec "CONSULT aurait dû être refusé (code $code)"
grep -q "TResultatBaseDroitsInsuffisants" <<<"$sortie" || echec "le refus n'est pas celui des droits insuffisants"
for _ in $(seq 1 50); do
  journal | grep -q "Appel refusé : .*service IServicePersonnel, méthode Creer : login CONSULT" && break
  sleep 0.1
done
journal | grep -q "Appel refusé : .*service IServicePersonnel, méthode Creer : login CONSULT" ||
  echec "l'appel refusé n'est pas journalisé"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"

# Saved at the stop; the restarted server serves it.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$nom" || echec "la base servie au second lancement n'a pas le personnel"
! contient "$dossier/servie" "AUTRE$nom" || echec "le personnel refusé a été créé"
arreter
echo "personnel_bout_en_bout : réussi"
