#!/usr/bin/env bash
# Runs the SQL and LDAP sources' server tests against servers of their own, on the loopback only, thrown
# away afterwards: a PostgreSQL cluster (initdb, pg_ctl; as the "postgres" account when run as root, which
# the server refuses) whose superuser and reader sign in by password, and a slapd over the LDIF fixture
# with a test CA made here for ldaps:// and StartTLS. Fails, never skips, when a server is missing
# (scripts/install-deps installs postgresql, slapd and ldap-utils). The program's arguments follow its name.
#   serveurs_import.sh <program> [argument...]
set -euo pipefail
programme=${1:?usage: serveurs_import.sh <program> [argument...]}
shift
ici=$(cd "$(dirname "$0")" && pwd)

pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2> /dev/null | sort -V | tail -n 1 || true)
[ -x "$pg_bin/initdb" ] || { echo "serveurs_import.sh: PostgreSQL is missing (scripts/install-deps installs it)" >&2; exit 1; }
[ -x /usr/sbin/slapd ] || { echo "serveurs_import.sh: slapd is missing (scripts/install-deps installs it)" >&2; exit 1; }
command -v slapadd > /dev/null || [ -x /usr/sbin/slapadd ] || { echo "serveurs_import.sh: slapadd is missing" >&2; exit 1; }

dossier=$(mktemp -d)
pg_lance=
slapd_pid=
nettoyer() {
  if [ -n "$pg_lance" ]; then en_postgres "$pg_bin/pg_ctl" -D "$dossier/pg" -m immediate stop > /dev/null 2>&1 || true; fi
  if [ -n "$slapd_pid" ]; then kill "$slapd_pid" 2> /dev/null || true; wait "$slapd_pid" 2> /dev/null || true; fi
  rm -rf "$dossier"
}
trap nettoyer EXIT
chmod 755 "$dossier"

en_postgres() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# A port nobody listens on, on the loopback, below the kernel's range of local ports: a port of that range
# may be bound by an outgoing connection that nothing answers on, and refused to the server.
port_libre() {
  local p bas
  read -r bas _ < /proc/sys/net/ipv4/ip_local_port_range || bas=32768
  [ "$bas" -gt 11000 ] || bas=32768
  for _ in $(seq 1 50); do
    p=$((10000 + RANDOM % (bas - 10000)))
    if ! (exec 3<> "/dev/tcp/127.0.0.1/$p") 2> /dev/null; then echo "$p"; return 0; fi
  done
  return 1
}

# ---- PostgreSQL ----
pg_port=$(port_libre)
mkdir "$dossier/pg"
printf 'admin-essai\n' > "$dossier/pg_mdp"
if [ "$(id -u)" -eq 0 ]; then chown postgres "$dossier/pg" "$dossier/pg_mdp"; fi
en_postgres "$pg_bin/initdb" -D "$dossier/pg" -U essai_admin --pwfile="$dossier/pg_mdp" -A scram-sha-256 \
  -E UTF8 --locale=C.UTF-8 > "$dossier/initdb.log" 2>&1 || { cat "$dossier/initdb.log" >&2; exit 1; }
en_postgres "$pg_bin/pg_ctl" -D "$dossier/pg" -l "$dossier/pg/journal.log" -w -t 30 \
  -o "-c listen_addresses=127.0.0.1 -c port=$pg_port -c unix_socket_directories=''" start > /dev/null ||
  { cat "$dossier/pg/journal.log" >&2; exit 1; }
pg_lance=1

# ---- slapd ----
ldap_port=$(port_libre)
ldaps_port=$(port_libre)
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=AC essai" -keyout "$dossier/ac.key" \
  -out "$dossier/ac.pem" > /dev/null 2>&1
openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" -keyout "$dossier/serveur.key" \
  -out "$dossier/serveur.csr" > /dev/null 2>&1
printf 'subjectAltName=IP:127.0.0.1\n' > "$dossier/ext.cnf"
openssl x509 -req -in "$dossier/serveur.csr" -CA "$dossier/ac.pem" -CAkey "$dossier/ac.key" -CAcreateserial \
  -days 2 -extfile "$dossier/ext.cnf" -out "$dossier/serveur.pem" > /dev/null 2>&1
mkdir "$dossier/ldap"
sed -e "s#@DOSSIER@#$dossier#g" -e "s#@ICI@#$ici#g" "$ici/slapd.conf.in" > "$dossier/slapd.conf"
slapadd -f "$dossier/slapd.conf" -l "$ici/annuaire.ldif" > "$dossier/slapadd.log" 2>&1 ||
  { cat "$dossier/slapadd.log" >&2; exit 1; }
/usr/sbin/slapd -f "$dossier/slapd.conf" -h "ldap://127.0.0.1:$ldap_port/ ldaps://127.0.0.1:$ldaps_port/" \
  -d 0 > "$dossier/slapd.log" 2>&1 &
slapd_pid=$!
for _ in $(seq 1 100); do
  if (exec 3<> "/dev/tcp/127.0.0.1/$ldap_port") 2> /dev/null; then break; fi
  kill -0 "$slapd_pid" 2> /dev/null || { cat "$dossier/slapd.log" >&2; exit 1; }
  sleep 0.1
done

NV_ESSAI_PG="PILOTE=POSTGRESQL;HOTE=127.0.0.1;PORT=$pg_port;BASE=postgres" \
NV_ESSAI_PG_ADMIN="essai_admin" NV_ESSAI_PG_ADMIN_MDP="admin-essai" \
NV_ESSAI_LDAP="ldap://127.0.0.1:$ldap_port/" NV_ESSAI_LDAPS="ldaps://127.0.0.1:$ldaps_port/" \
LDAPTLS_CACERT="$dossier/ac.pem" QT_QPA_PLATFORM=offscreen "$programme" "$@"
