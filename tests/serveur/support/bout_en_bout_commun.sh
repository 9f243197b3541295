# What the end-to-end scripts share, sourced after `set -euo pipefail` with $racine (the source folder)
# and $construction (the build folder) set: a fresh folder with instance slots of its own (the runs go
# side by side with the other tests' servers), the server's data folder $donnees, the clean-up of the
# server ($serveur) and of a listening client ($ecoute) however the script ends, the server's journal
# (UTF-8, as written), the failure report, the server's start on free ports and its stop; the
# command-line client with its helpers (below); the header fields of the server's base file, the file
# sound (`entete`, at the end).
dossier=$(mktemp -d)
export NV_DOSSIER_INSTANCES="$dossier/instances"
donnees="$dossier/donnees"
serveur=
ecoute=
nettoyer() {
  local p
  for p in "$ecoute" "$serveur"; do
    if [ -n "$p" ] && kill -0 "$p" 2>/dev/null; then kill -KILL "$p" 2>/dev/null || true; fi
  done
  rm -rf "$dossier"
}
trap nettoyer EXIT
journal() { cat "$donnees/serveur.journal" 2>/dev/null || true; }
echec() {
  echo "ÉCHEC : $*" >&2
  echo "--- journal du serveur" >&2
  journal >&2
  exit 1
}

# Starts the server (its further options after the output file; its standard input the value of
# $entree_serveur: a command in the background would read nothing else; with $limite_fichiers, a number
# of KiB, no file it writes may grow past that size, as on a full disk, and SIGXFSZ is ignored so that
# the write fails) and waits for the TCP port it chose, in the lines its journal gains: $port.
demarrer() {
  local sortie=$1
  shift
  local avant
  avant=$(journal | wc -l)
  NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" bash -c 'trap "" XFSZ; [ "$0" = - ] || ulimit -f "$0"; exec "$@"' \
    "${limite_fichiers:--}" "$racine/scripts/serveur" --dossier "$donnees" \
    --port-tcp 0 --port-udp 0 "$@" <<<"${entree_serveur:-}" >"$sortie" 2>&1 &
  serveur=$!
  port=
  for _ in $(seq 1 300); do
    port=$(journal | tail -n +"$((avant + 1))" | sed -n 's/.*Écoute TCP sur le port \([0-9]\+\).*/\1/p' | tail -1)
    [ -n "$port" ] && break
    kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté au démarrage : $(cat "$sortie")"
    sleep 0.1
  done
  [ -n "$port" ] && [ "$port" != 0 ] || echec "aucun port d'écoute dans le journal"
}
# Stops the server by SIGTERM, after its final save.
arreter() {
  kill -TERM "$serveur"
  local code=0
  wait "$serveur" || code=$?
  serveur=
  [ "$code" = 0 ] || echec "le serveur s'est arrêté avec le code $code"
}

# The whole school year, weeks 1 to 52, as the 7 bytes of a week set; the year's weeks of each
# frequency as the record of a week domain (its 7 bytes of weeks, its padding byte): every week, the odd
# weeks, the even weeks.
annee="#FEFFFFFFFFFF1F"
semaines_h="{#FEFFFFFFFFFF1F,0}"
semaines_qz1="{#AAAAAAAAAAAA0A,0}"
semaines_qz2="{#54555555555515,0}"

# The command-line client ($client) on the server's port: `lancer` runs it with the given standard input,
# its output in $sortie, its exit code in $code; `utilisateur` has the supervisor (password $mdp_spr)
# make a user of a group; `ecouter` starts a supervisor's client ($ecoute) listening for that many
# seconds, or until it has received the number of orders given second (or, given "message", a message),
# its output in $dossier/ecoute.sortie, once it has received the base's services;
# `demarrer_avec_modif_et_consult` starts the server with two users of the built-in groups,
# `demarrer_avec_prev_et_modif` with a user of a forecast group beside MODIF;
# `refuse_faute_de_droits` checks that the call just made was refused for want of rights, and journalled.
client=("$construction/nv_client" --hote 127.0.0.1 --delai 5000)
# The passwords of the supervisor and of the users MODIF, CONSULT and PREV that the runs make: 12 characters
# at most, as a longer one is refused, never cut.
mdp_spr="Secret-$(($$ % 10000))"
mdp_modif="Modif-$(($$ % 10000))"
mdp_consult="Consu-$(($$ % 10000))"
mdp_prev="Prev-$(($$ % 10000))"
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
ecouter() {
  local fin=()
  case ${2:-} in
    "") ;;
    message) fin=(--jusqu-au-message) ;;
    *) fin=(--ordres "$2") ;;
  esac
  NV_MOT_DE_PASSE="$mdp_spr" "${client[@]}" --port "$port" --login SPR --ecouter "$1" "${fin[@]}" \
    >"$dossier/ecoute.sortie" 2>&1 &
  ecoute=$!
  for _ in $(seq 1 50); do
    grep -q "Services de la base" "$dossier/ecoute.sortie" 2>/dev/null && break
    sleep 0.1
  done
}
# Waits for the listening client to end, the run failing when it failed ($1: who listens, "le client" by
# default), and shows what it received.
fin_ecoute() {
  wait "$ecoute" || echec "${1:-le client} à l'écoute a échoué : $(cat "$dossier/ecoute.sortie")"
  ecoute=
  cat "$dossier/ecoute.sortie"
}
# True when the listening client received at least $1 orders.
ordres_recus() { [ "$(grep -c "Ordre reçu : " "$dossier/ecoute.sortie")" -ge "$1" ]; }
# The server's first start, with the supervisor's password, and its users MODIF in the group
# "Modification" and CONSULT in "Consultation".
demarrer_avec_modif_et_consult() {
  entree_serveur=$mdp_spr demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur
  utilisateur MODIF "$mdp_modif" 2
  utilisateur CONSULT "$mdp_consult" 3
}
# The server's first start, with the supervisor's password, a group "Prévision" of the modification kind
# holding the pre-start-of-year rights (the example group "Modification" does not), its user PREV and the
# user MODIF in "Modification"; the server stopped again.
demarrer_avec_prev_et_modif() {
  local droits groupe
  entree_serveur=$mdp_spr demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur
  droits=$("$construction/nv_essai_base_previsionnel" droits) || echec "les droits du groupe ne sont pas donnés"
  lancer "$mdp_spr" --login SPR --appeler IServiceGroupeUtilisateurs.Creer GA_Modif "Prévision" "$droits"
  [ "$code" = 0 ] || echec "le superviseur n'a pas pu créer le groupe Prévision (code $code)"
  groupe=$(sed -n 's/^aNumeroCree = \([0-9]\+\)$/\1/p' <<<"$sortie")
  [ -n "$groupe" ] || echec "le numéro du groupe n'est pas donné"
  utilisateur PREV "$mdp_prev" "$groupe"
  utilisateur MODIF "$mdp_modif" 2
  arreter
}
# The call just made ($code, $sortie) refused for insufficient rights before the service ran, and the
# refusal of that interface's method ($1, $2) for that login ($3) in the server's journal, where it is
# written a moment later.
refuse_faute_de_droits() {
  local motif="Appel refusé : .*service $1, méthode $2 : login $3"
  [ "$code" = 4 ] || echec "$3 aurait dû être refusé (code $code)"
  grep -q "TResultatBaseDroitsInsuffisants" <<<"$sortie" || echec "le refus n'est pas celui des droits insuffisants"
  for _ in $(seq 1 50); do
    journal | grep -q "$motif" && break
    sleep 0.1
  done
  journal | grep -q "$motif" || echec "l'appel refusé n'est pas journalisé"
}

# Whether the file holds the text $2 as the base file may hold it: one byte a letter, or two (UTF-16,
# little-endian).
contient() {
  LC_ALL=C grep -qaF "$2" "$1" && return 0
  local motif="" i
  for ((i = 0; i < ${#2}; i++)); do motif+="${2:i:1}"'\x00'; done
  LC_ALL=C grep -qaP "$motif" "$1"
}
# The header field $1 of the server's base file ($donnees/Base.zyv) as nv_inspecter_base gives it; the
# verdict must be sound.
entete() {
  local json fichier="$donnees/Base.zyv"
  json=$("$construction/nv_inspecter_base" --json "$fichier") || echec "nv_inspecter_base a échoué sur $fichier"
  grep -q '"verdict": *"sain"' <<<"$json" || echec "la base n'est pas saine : $json"
  sed -n "s/.*\"$1\": *\"\\{0,1\\}\([0-9a-fA-Fx]*\).*/\1/p" <<<"$json" | head -1
}
