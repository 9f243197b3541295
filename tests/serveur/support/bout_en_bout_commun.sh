# What the end-to-end scripts share, sourced after `set -euo pipefail` with $racine (the source folder)
# and $construction (the build folder) set: a fresh folder with instance slots of its own (the runs go
# side by side with the other tests' servers), the server's data folder $donnees, the clean-up of the
# server ($serveur) and of a listening client ($ecoute) however the script ends, the server's journal
# (written in the system's 8-bit encoding) as UTF-8, the failure report, the server's start on free ports
# and its stop.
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
journal() { iconv -f latin1 -t utf-8 "$donnees/serveur.journal" 2>/dev/null || true; }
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
