#!/usr/bin/env bash
# The rights of the users end to end, as a new user meets them: the server started by scripts/serveur in
# a fresh data folder on a free TCP port, the supervisor's first password read on its standard input;
# nv_client as SPR creates the user DUPONT, gives it a password and puts it in the group "Modification";
# DUPONT, over TCP, creates a meal and is refused the creation of a user (insufficient rights, nothing
# created, the refusal journalled with the login and the address); a wrong password is refused and the
# server's journal records it, never the password; the journal is UTF-8 throughout. A supervisor
# listening meanwhile is told of the new user by the server.
#   droits_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# Passwords of 12 characters at most: a longer one is refused, never cut.
mdp_dupont="Dupont-$(($$ % 10000))"
mdp_faux="Faux-$$"
entree_serveur=$mdp_spr demarrer "$dossier/serveur.sortie" --mot-de-passe-superviseur

client=("$construction/nv_client" --hote 127.0.0.1 --port "$port" --delai 5000)
# Runs the client with the given standard input; its output in $sortie, its exit code in $code.
lancer() {
  local entree=$1
  shift
  set +e
  sortie=$(printf '%s\n' "$entree" | "${client[@]}" "$@" 2>&1)
  code=$?
  set -e
  echo "$sortie"
}

# A supervisor listens while SPR creates DUPONT: the server tells it of the users base's change.
NV_MOT_DE_PASSE="$mdp_spr" "${client[@]}" --login SPR --ecouter 5 >"$dossier/ecoute.sortie" 2>&1 &
ecoute=$!
for _ in $(seq 1 50); do
  grep -q "Services de la base" "$dossier/ecoute.sortie" 2>/dev/null && break
  sleep 0.1
done
grep -q "Services de la base" "$dossier/ecoute.sortie" ||
  echec "le superviseur à l'écoute ne s'est pas connecté : $(cat "$dossier/ecoute.sortie")"

# SPR creates DUPONT, gives it its password (the second line of the input) and puts it in the group
# "Modification" on the built-in profile: in a new users file the profile is number 1 and the example
# group "Modification" number 2, made after "Administration".
lancer "$mdp_spr" --login SPR --appeler IServiceUtilisateur.Creer Dupont DUPONT GU_Standard
[ "$code" = 0 ] || echec "le superviseur n'a pas pu créer DUPONT (code $code)"
dupont=$(sed -n 's/^aNumeroCree = \([0-9]\+\)$/\1/p' <<<"$sortie")
[ -n "$dupont" ] || echec "le numéro de DUPONT n'est pas donné"
fin_ecoute "le superviseur"
grep -q "^Base des utilisateurs : création de l'utilisateur $dupont$" "$dossier/ecoute.sortie" ||
  echec "la création de DUPONT n'a pas été dite au superviseur à l'écoute"
lancer "$mdp_spr"$'\n'"$mdp_dupont" --login SPR --appeler IServiceUtilisateur.ModifierMotDePasse "$dupont" -
[ "$code" = 0 ] || echec "le mot de passe de DUPONT n'a pas été défini (code $code)"
lancer "$mdp_spr" --login SPR --appeler IServiceAffectationUtilisateur.Creer 1 "$dupont" 2
[ "$code" = 0 ] || echec "DUPONT n'a pas été mis dans le groupe Modification (code $code)"

# DUPONT creates a meal of the published base.
lancer "$mdp_dupont" --login DUPONT --appeler IServiceInternetRepas.Creer 2026-09-01 "Repas du lundi" vrai
[ "$code" = 0 ] || echec "DUPONT n'a pas pu créer un repas (code $code)"
grep -q "Appel de IServiceInternetRepas.Creer : réussi" <<<"$sortie" || echec "la création du repas n'est pas dite"

# DUPONT may not create a user: refused with insufficient rights before the service runs.
lancer "$mdp_dupont" --login DUPONT --appeler IServiceUtilisateur.Creer Martin MARTIN GU_Standard
[ "$code" = 4 ] || echec "DUPONT aurait dû être refusé (code $code)"
grep -q "TResultatBaseDroitsInsuffisants" <<<"$sortie" || echec "le refus n'est pas celui des droits insuffisants"
journal | grep -q "Appel refusé : .*service IServiceUtilisateur, méthode Creer : login DUPONT, adresse 127.0.0.1" ||
  echec "l'appel refusé n'est pas journalisé avec le login et l'adresse"
# Nothing was created: the login MARTIN is still free, and the next user takes the next number.
lancer "$mdp_spr" --login SPR --appeler IServiceUtilisateur.Creer Martin MARTIN GU_Standard
[ "$code" = 0 ] || echec "MARTIN a été créé par le refus de DUPONT (code $code)"
grep -q "^aNumeroCree = $((dupont + 1))$" <<<"$sortie" || echec "un utilisateur a été créé par l'appel refusé"

# A wrong password is refused, and the server journals it with the login and the address alone.
lancer "$mdp_faux" --login DUPONT
[ "$code" = 3 ] || echec "un mauvais mot de passe aurait dû être refusé (code $code)"
grep -q "mot de passe incorrect" <<<"$sortie" || echec "le refus du mot de passe n'est pas dit"
for _ in $(seq 1 50); do
  journal | grep -q "Authentification refusée : login DUPONT, adresse 127.0.0.1" && break
  sleep 0.1
done
journal | grep -q "Authentification refusée : login DUPONT, adresse 127.0.0.1" ||
  echec "le mauvais mot de passe n'est pas journalisé"
# The journal is UTF-8 through and through, as an administrator's grep in a UTF-8 terminal reads it.
grep -q $'Authentification refus\xc3\xa9e : login DUPONT' "$donnees/serveur.journal" ||
  echec "« refusé » n'est pas écrit en UTF-8 dans le journal"
iconv -f UTF-8 -t UTF-8 "$donnees/serveur.journal" >/dev/null 2>&1 || echec "le journal n'est pas entièrement en UTF-8"
for secret in "$mdp_faux" "$mdp_dupont" "$mdp_spr"; do
  ! grep -q "$secret" "$dossier/donnees/serveur.journal" "$dossier/serveur.sortie" ||
    echec "un mot de passe est écrit en clair"
done

kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"
arreter
echo "Droits de bout en bout : réussi"
