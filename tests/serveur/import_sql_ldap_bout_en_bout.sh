#!/usr/bin/env bash
# The imports from a database and a directory end to end, run by serveurs_import.sh (its PostgreSQL
# server and slapd): the server's --importer imports subjects from a PostgreSQL table through a format
# whose "GENERAL" holds the connection (no password: the server's password file gives it) and rooms from
# the directory's entries through a format whose "GENERAL" holds the server; a query that writes is
# refused and changes nothing. Served, the base a client downloads holds every record.
#   serveurs_import.sh import_sql_ldap_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"
: "${NV_ESSAI_PG:?run through serveurs_import.sh}"

outil="$construction/nv_essai_base_import"
entree="$dossier/entree"
mkdir -p "$entree"
pg_port=$(sed 's/.*PORT=\([0-9]*\).*/\1/' <<<"$NV_ESSAI_PG")
printf '127.0.0.1:%s:*:%s:%s\n' "$pg_port" "$NV_ESSAI_PG_ADMIN" "$NV_ESSAI_PG_ADMIN_MDP" >"$entree/pgpass"
chmod 600 "$entree/pgpass"
export PGPASSFILE="$entree/pgpass"
PGPASSWORD="$NV_ESSAI_PG_ADMIN_MDP" psql -q "host=127.0.0.1 port=$pg_port user=$NV_ESSAI_PG_ADMIN dbname=postgres" <<'FIN'
DROP TABLE IF EXISTS matieres_ent;
CREATE TABLE matieres_ent (libelle TEXT, code TEXT, couleur INTEGER);
INSERT INTO matieres_ent VALUES ('HISTOIRE', 'HG', 255), ('PHYSIQUE', 'PC', 65280), ('LATIN', 'LA', NULL);
FIN

ecrire_format_sql() {
  cat >"$1" <<FIN
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<IMPORT>
  <Proprietes nom="GENERAL">
    <String nom="CONNEXION">$NV_ESSAI_PG;UTILISATEUR=$NV_ESSAI_PG_ADMIN</String>
  </Proprietes>
  <Proprietes nom="Matieres">
    <String nom="libelle">LIBELLE</String>
    <String nom="code">CODE</String>
    <String nom="couleur">COULEUR</String>
  </Proprietes>
  <Proprietes nom="REQUETES">
    <String nom="REQ_Matieres">$2</String>
  </Proprietes>
</IMPORT>
FIN
}
ecrire_format_sql "$entree/sql.XML" "SELECT libelle, code, couleur FROM matieres_ent ORDER BY code"
ecrire_format_sql "$entree/sql_ecrit.XML" "DELETE FROM matieres_ent RETURNING libelle, code, couleur"
cat >"$entree/ldap.XML" <<FIN
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<IMPORT>
  <Proprietes nom="GENERAL">
    <String nom="URL">$NV_ESSAI_LDAP</String>
    <String nom="RACINE">ou=salles,dc=essai,dc=test</String>
    <Boolean nom="ANONYME" val="-1"/>
  </Proprietes>
  <Proprietes nom="Salles">
    <String nom="cn">NOM</String>
    <String nom="description">INFOS</String>
  </Proprietes>
  <Proprietes nom="REQUETES">
    <String nom="FILTRE_Salles">(objectClass=room)</String>
  </Proprietes>
</IMPORT>
FIN

# The server's import, headless: its report in $rapport, its exit code in $code.
importer() {
  code=0
  rapport=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --creer-fichier-manquant --importer "$1" --format "$2" --fichier "-" 2>"$dossier/serveur.erreurs") || code=$?
}

entree_serveur=$mdp_spr demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur
arreter

# A query that writes: refused before any line, the table as it was.
importer Matieres "$entree/sql_ecrit.XML"
[ "$code" != 0 ] || echec "une requête qui écrit aurait dû être refusée : $rapport"
grep -qF "Erreur pendant la requete SQL." "$dossier/serveur.erreurs" ||
  echec "le refus de la requête n'est pas dit : $(cat "$dossier/serveur.erreurs")"
reste=$(psql -tA "host=127.0.0.1 port=$pg_port user=$NV_ESSAI_PG_ADMIN dbname=postgres" -c 'SELECT count(*) FROM matieres_ent')
[ "$reste" = 3 ] || echec "la requête refusée a changé la table : $reste lignes"

importer Matieres "$entree/sql.XML"
[ "$code" = 0 ] || echec "l'import des matières de la base a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
grep -qF -- "- 3 matières ont été ajoutées" <<<"$rapport" || echec "le rapport des matières manque : $rapport"

importer Salles "$entree/ldap.XML"
[ "$code" = 0 ] || echec "l'import des salles de l'annuaire a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
grep -qF -- "- 2 salles ont été ajoutées" <<<"$rapport" || echec "le rapport des salles manque : $rapport"

demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie" >/dev/null
[ "$code" = 0 ] || echec "la base servie n'a pas pu être téléchargée (code $code) : $sortie"
mkdir -p "$dossier/travail"
liste=$("$outil" lister "$dossier/servie" "$dossier/travail") || echec "la base téléchargée n'a pas pu être lue"
arreter
attendu="matiere HISTOIRE|HG couleur=255
matiere LATIN|LA couleur=12632256
matiere PHYSIQUE|PC couleur=65280
salle B12 capacite=0 occurrences=1 infos=Sciences
salle LABO1 capacite=0 occurrences=1 infos="
[ "$liste" = "$attendu" ] || echec "la base servie n'a pas les données importées : $liste"
echo "import_sql_ldap_bout_en_bout : réussi"
