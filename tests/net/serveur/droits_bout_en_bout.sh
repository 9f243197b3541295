#!/usr/bin/env bash
# The rights of the users end to end, as a new user meets them: the server started by scripts/serveur in
# a fresh data folder on a free TCP port, the supervisor's first password read on its standard input;
# nv_client as SPR creates the user DUPONT, gives it a password and puts it in the group "Modification";
# DUPONT, over TCP, creates a meal and is refused the creation of a user (insufficient rights, nothing
# created); a wrong password is refused and the server's journal records it, never the password.
#   droits_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
dossier=$(mktemp -d)
# Instance slots of its own: the end-to-end runs go side by side with the other tests' servers.
export NV_DOSSIER_INSTANCES="$dossier/instances"
serveur=
nettoyer() {
  if [ -n "$serveur" ] && kill -0 "$serveur" 2>/dev/null; then kill -KILL "$serveur" 2>/dev/null || true; fi
  rm -rf "$dossier"
}
trap nettoyer EXIT
echec() {
  echo "ÉCHEC : $*" >&2
  echo "--- journal du serveur" >&2
  iconv -f latin1 -t utf-8 "$dossier/donnees/serveur.journal" >&2 2>/dev/null || true
  echo "--- sortie du serveur" >&2
  cat "$dossier/serveur.sortie" >&2 2>/dev/null || true
  exit 1
}
journal() { iconv -f latin1 -t utf-8 "$dossier/donnees/serveur.journal"; }

mdp_spr="Secret-$$"
mdp_dupont="Dupont-$$"
mdp_faux="Faux-$$"
NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$dossier/donnees" \
  --port-tcp 0 --port-udp 0 --mot-de-passe-superviseur <<<"$mdp_spr" >"$dossier/serveur.sortie" 2>&1 &
serveur=$!

# The port the server chose, from its journal.
port=
for _ in $(seq 1 300); do
  port=$(journal 2>/dev/null | sed -n 's/.*Écoute TCP sur le port \([0-9]\+\).*/\1/p' | tail -1) || true
  [ -n "$port" ] && break
  kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté au démarrage"
  sleep 0.1
done
[ -n "$port" ] && [ "$port" != 0 ] || echec "aucun port d'écoute dans le journal"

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

# SPR creates DUPONT, gives it its password (the second line of the input) and puts it in the group
# "Modification" on the built-in profile: in a new users file the profile is number 1 and the example
# group "Modification" number 2, made after "Administration".
lancer "$mdp_spr" --login SPR --appeler IServiceUtilisateur.Creer Dupont DUPONT GU_Standard
[ "$code" = 0 ] || echec "le superviseur n'a pas pu créer DUPONT (code $code)"
dupont=$(sed -n 's/^aNumeroCree = \([0-9]\+\)$/\1/p' <<<"$sortie")
[ -n "$dupont" ] || echec "le numéro de DUPONT n'est pas donné"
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
for secret in "$mdp_faux" "$mdp_dupont" "$mdp_spr"; do
  ! grep -q "$secret" "$dossier/donnees/serveur.journal" "$dossier/serveur.sortie" ||
    echec "un mot de passe est écrit en clair"
done

kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"
kill -TERM "$serveur"
set +e
wait "$serveur"
code=$?
set -e
serveur=
[ "$code" = 0 ] || echec "le serveur s'est arrêté avec le code $code"
echo "Droits de bout en bout : réussi"
