#!/usr/bin/env bash
# The GEP import end to end, in a fresh data folder: the server's --importer-gep reads a GEP folder written
# by python3-dbf (a homonym teacher of another individual among its teachers) for a build and imports its
# subjects, teachers, classes and rooms into the base, prints and journals its report and saves the base; run again
# it creates nothing. A folder without GEP files, a number that is no processing (3), a second base (64) while
# the main establishment has no national number and --importer-gep without --traitement end with code 82,
# nothing more imported. Served, the base a client downloads holds the
# imported records (listed by nv_essai_base_import), the same after a restart, with the pupils, their guardian and
# their family a pupils' import (--traitement 16) then brings in, once, and that the synchronisation (128, 384)
# leaves as they are; while a server holds the base
# the command is refused.
#   import_gep_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

outil="$construction/nv_essai_base_import"
gep="$dossier/gep"
vide="$dossier/vide"
mkdir -p "$gep" "$vide"
/usr/bin/python3 "$racine/tests/exchange/gep/ecrire_dossier_gep.py" "$gep" \
  "X_PRG.DBF@MATIMN C(6); MEFLCF C(6); MEFLCM C(5); PRGELE C(1)=" \
  "X_TMT.DBF@MATIMN C(6); MATILC C(25)=MATH|Maths" \
  "X_TMC.DBF@MOCOCO C(2)=CG" \
  "X_IND.DBF@NUMIND C(10); AINOMU C(30); AIPREN C(16)=101|DUPONT|Anne;102|MARTIN|Paul;103|DUPONT|Anne" \
  "X_DIV.DBF@DIVCOD C(8); DIVEFCO N(4,0)=3A|20;3B|24" \
  "X_SAL.DBF@SALCOD C(5)=S1;LABO" || echec "le dossier GEP n'a pas pu être écrit (python3-dbf ?)"

# The server's GEP import, headless: its report in $rapport, its exit code in $code.
importer() {
  code=0
  rapport=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --creer-fichier-manquant "$@" 2>"$dossier/serveur.erreurs") || code=$?
}
# The records of the base the server serves now, downloaded by the supervisor into $1 and listed.
telecharger_et_lister() {
  lancer "$mdp_spr" --login SPR --base "$1" >/dev/null
  [ "$code" = 0 ] || echec "la base servie n'a pas pu être téléchargée (code $code) : $sortie"
  rm -rf "$dossier/travail" && mkdir -p "$dossier/travail"
  "$outil" lister "$1" "$dossier/travail" || echec "la base téléchargée n'a pas pu être lue"
}

# The first start makes the base and the supervisor's password; stopped again.
entree_serveur=$mdp_spr demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur
arreter

importer --importer-gep "$gep" --traitement 4
[ "$code" = 0 ] || echec "l'import GEP a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
grep -qxF "Créés : 3 professeur(s), 2 classe(s), 2 salle(s), 0 cours" <<<"$rapport" || echec "le bilan manque : $rapport"
journal | grep -qF "Créés : 3 professeur(s), 2 classe(s), 2 salle(s), 0 cours" || echec "le bilan n'est pas journalisé"

attendu="classe 3A effectif=20
classe 3B effectif=24
matiere Maths|MATH couleur=12632256
professeur DUPONT1|Anne individu=103
professeur DUPONT|Anne individu=101
professeur MARTIN|Paul individu=102
salle LABO capacite=0 occurrences=1 infos=
salle S1 capacite=0 occurrences=1 infos="

# Run again, nothing more is made.
importer --importer-gep "$gep" --traitement 4
[ "$code" = 0 ] || echec "le second import GEP a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
grep -qxF "Créés : 0 professeur(s), 0 classe(s), 0 salle(s), 0 cours" <<<"$rapport" ||
  echec "le second import a créé des données : $rapport"

# Refused, code 82: the listing below shows the base as the imports left it.
for refus in "--importer-gep $vide --traitement 4|aucun fichier GEP dans le dossier" \
  "--importer-gep $gep --traitement 3|le traitement GEP 3 ne se fait pas sans fenêtre" \
  "--importer-gep $gep --traitement 64|l'établissement principal n'a pas de numéro RNE" \
  "--importer-gep $gep|vont ensemble"; do
  # shellcheck disable=SC2086 # the switches split on purpose
  importer ${refus%%|*}
  [ "$code" = 82 ] || echec "${refus%%|*} aurait dû sortir avec le code 82 (code $code) : $rapport"
  grep -qF "${refus#*|}" "$dossier/serveur.erreurs" || echec "le refus n'est pas dit : $(cat "$dossier/serveur.erreurs")"
  journal | grep -qF "${refus#*|}" || echec "le refus n'est pas journalisé : ${refus#*|}"
done

# The pupils of the same folder, in its division, and their family (--traitement 16, which reads the F_ files), the
# folder naming its establishment as a real one does: the base then manages pupils; run again, none is imported.
/usr/bin/python3 "$racine/tests/exchange/gep/ecrire_dossier_gep.py" "$gep" "F_UAA.DBF=0123456A" \
  "F_DIV.DBF@DIVCOD C(8); DIVEFCO N(4,0)=3A|20;3B|24" \
  "F_ERE.DBF@ERENO C(10); ERENOM C(20); EREPRE C(25); EREADR C(40)=5|DURAND|Marc|1 rue A" \
  "F_ELE.DBF@ELENOET C(11); ELENOM C(25); ELEPRE C(25); ELEDATNAIS D; DIVCOD C(8); ERENO C(10)=\
0001|DURAND|Lea|20100305|3A|5;0002|DURAND|Paul|20100306|3A|5" || echec "les fichiers des élèves n'ont pas pu être écrits"
importer --importer-gep "$gep" --traitement 16
[ "$code" = 0 ] || echec "l'import des élèves a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
grep -qxF "2 élèves extraits ont été importés." <<<"$rapport" || echec "le bilan des élèves manque : $rapport"
importer --importer-gep "$gep" --traitement 16
grep -qxF "Aucun élève n'a été importé." <<<"$rapport" || echec "le second import des élèves a importé : $rapport"
# The synchronisation (128, and 384 with the groups) finds the same pupils and creates nothing.
for synchro in 128 384; do
  importer --importer-gep "$gep" --traitement $synchro
  [ "$code" = 0 ] || echec "la synchronisation $synchro a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
done
attendu="$attendu
eleves 2 responsables 1 liens 2 en_classe 2 gestion_par_eleves 1"
attendu=$(sort <<<"$attendu")

# Served, then after a restart, the downloaded base holds the imported records.
demarrer "$dossier/serveur2.sortie"
liste=$(telecharger_et_lister "$dossier/servie1")
[ "$liste" = "$attendu" ] || echec "la base servie n'a pas les données importées : $liste"

# While this server holds the base, the import is refused.
importer --importer-gep "$gep" --traitement 4
[ "$code" != 0 ] || echec "l'import aurait dû être refusé pendant qu'un serveur tient la base : $rapport"
grep -qF "est en cours d'utilisation" "$dossier/serveur.erreurs" ||
  echec "le refus ne dit pas que les fichiers sont tenus : $(cat "$dossier/serveur.erreurs")"
arreter

demarrer "$dossier/serveur3.sortie"
liste=$(telecharger_et_lister "$dossier/servie2")
[ "$liste" = "$attendu" ] || echec "la base servie après le redémarrage a changé : $liste"
arreter
echo "import_gep_bout_en_bout : réussi"
