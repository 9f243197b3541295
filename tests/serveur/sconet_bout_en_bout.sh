#!/usr/bin/env bash
# The SCONET import end to end, in a fresh data folder: the server's --importer-sconet, headless, takes the
# seven BEE fixture files (the pupils' one zipped) into the base's GEP tables and its pupils, its staging
# folder removed. Refused with code 89, the base file left as it was and no staging folder left: zips
# that pass `unzip -t` but name "../x.xml" or "/x.xml", hold a link or a bomb (nothing written beside or
# outside the staging folder), files of two establishments and a cut file. Served, MODIF renames an
# imported GEP pupil (IServiceEleveGEP.ModifierNom), CONSULT is refused; while the server holds the base
# the command is refused; after a restart the base a client downloads holds the import and that change
# (listed by nv_essai_base_import).
#   sconet_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

outil="$construction/nv_essai_base_import"
fixtures="$racine/tests/exchange/national/fixtures/bee"
# The import's temporary folder, the staging folders' parent: empty after every run.
temporaire="$dossier/tmp"
hostiles="$dossier/hostiles"
mkdir -p "$temporaire" "$hostiles"

# The server's SCONET import, headless: its output in $rapport, its exit code in $code.
importer() {
  code=0
  rapport=$(TMPDIR="$temporaire" NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" \
    --dossier "$donnees" --importer-sconet "$@" 2>"$dossier/serveur.erreurs") || code=$?
}
temporaire_vide() {
  [ -z "$(ls -A "$temporaire")" ] || echec "$1 a laissé dans le dossier temporaire : $(ls -A "$temporaire")"
}
# The base the server serves now, downloaded by the supervisor into $1 and listed.
telecharger_et_lister() {
  lancer "$mdp_spr" --login SPR --base "$1" >/dev/null
  [ "$code" = 0 ] || echec "la base servie n'a pas pu être téléchargée (code $code) : $sortie"
  rm -rf "$dossier/travail" && mkdir -p "$dossier/travail"
  "$outil" sconet "$1" "$dossier/travail" || echec "la base téléchargée n'a pas pu être lue"
}
# The fixture files but the pupils', then those given.
autres_fichiers() {
  local f
  for f in "$fixtures"/BEE_*.xml; do
    [ "$(basename "$f")" = BEE_ELEVES.xml ] || printf '%s\n' "$f"
  done
}
mapfile -t autres < <(autres_fichiers)

demarrer_avec_modif_et_consult
arreter
# Every table of the stopped server's base, dumped.
tables() { "$outil" tables "$donnees" || echec "la base du dossier de données n'a pas pu être lue"; }
avant=$(tables)

# Hostile zips, each a sound archive for unzip -t: every one refused, nothing written.
ecrire_zip() {
  /usr/bin/python3 -c "import zipfile,sys
z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)
$2
z.close()" "$1" || echec "l'archive $1 n'a pas pu être écrite"
}
ecrire_zip "$hostiles/remonte.zip" "z.writestr('../x.xml', '<BEE_ELEVES/>')"
ecrire_zip "$hostiles/absolu.zip" "z.writestr(zipfile.ZipInfo('/x.xml'), '<BEE_ELEVES/>')"
ecrire_zip "$hostiles/lien.zip" "i=zipfile.ZipInfo('x.xml')
i.create_system=3
i.external_attr=(0o120777<<16)
z.writestr(i, '/etc/passwd')"
ecrire_zip "$hostiles/bombe.zip" "z.writestr('x.xml', b'<' + b' ' * (64 << 20))"
for archive in remonte absolu lien bombe; do
  unzip -tq "$hostiles/$archive.zip" >/dev/null 2>&1 || echec "unzip -t refuse $archive.zip"
  importer "$hostiles/$archive.zip" "${autres[@]}"
  [ "$code" = 89 ] || echec "$archive.zip aurait dû être refusée (code $code) : $rapport"
  grep -qF "L'import SCONET a échoué" "$dossier/serveur.erreurs" ||
    echec "le refus de $archive.zip n'est pas dit : $(cat "$dossier/serveur.erreurs")"
  for ecrit in "$dossier/x.xml" "$hostiles/x.xml" "$temporaire/x.xml" /x.xml; do
    [ ! -e "$ecrit" ] || echec "$archive.zip a écrit $ecrit"
  done
  temporaire_vide "$archive.zip"
  [ "$(tables)" = "$avant" ] || echec "$archive.zip a changé la base"
done

# Files of two establishments, a cut file: the message, the base as it was.
sed 's|<UAJ>0751234A</UAJ>|<UAJ>0759999Z</UAJ>|' "$fixtures/BEE_ELEVES.xml" >"$hostiles/BEE_ELEVES.xml"
importer "$hostiles/BEE_ELEVES.xml" "${autres[@]}"
[ "$code" = 89 ] || echec "deux établissements auraient dû être refusés (code $code) : $rapport"
temporaire_vide "les deux établissements"
grep -qF "Tous les fichiers ne concernent pas le même établissement !" <<<"$rapport$(cat "$dossier/serveur.erreurs")" ||
  echec "le message des deux établissements manque : $rapport $(cat "$dossier/serveur.erreurs")"
head -c 2000 "$fixtures/BEE_ELEVES.xml" >"$hostiles/BEE_ELEVES.xml"
(cd "$hostiles" && zip -q coupe.zip BEE_ELEVES.xml)
importer "$hostiles/coupe.zip" "${autres[@]}"
[ "$code" = 89 ] || echec "le fichier coupé aurait dû être refusé (code $code) : $rapport"
temporaire_vide "le fichier coupé"
[ "$(tables)" = "$avant" ] || echec "un import refusé a changé la base"

# The import, the pupils' file zipped: its staging folder removed.
(cd "$fixtures" && zip -q "$dossier/eleves.zip" BEE_ELEVES.xml)
importer "$dossier/eleves.zip" "${autres[@]}"
[ "$code" = 0 ] || echec "l'import SCONET a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
grep -qF "Import SCONET dans" <<<"$rapport" || echec "le bilan manque : $rapport"
journal | grep -qF "Import SCONET dans" || echec "le bilan n'est pas journalisé"
temporaire_vide "l'import"

demarrer "$dossier/serveur2.sortie"
liste=$(telecharger_et_lister "$dossier/servie1")
numero=$(sed -n 's/^eleve_gep MARTIN|LEA numero=\([0-9]\+\) .*$/\1/p' <<<"$liste")
[ -n "$numero" ] || echec "la base servie n'a pas l'élève importé : $liste"
importes() {
  for ligne in "eleve_gep MARTIN|PAUL" "eleve_gep PETIT|ZOE" "division_gep 6A" "matiere_gep MATHS" "eleve PETIT|ZOE"; do
    grep -q "^$ligne" <<<"$1" || echec "la base servie n'a pas « $ligne » : $1"
  done
}
importes "$liste"

lancer "$mdp_modif" --login MODIF --appeler IServiceEleveGEP.ModifierNom "$numero" "MARTINEZ"
[ "$code" = 0 ] || echec "MODIF n'a pas pu changer le nom (code $code) : $sortie"
lancer "$mdp_consult" --login CONSULT --appeler IServiceEleveGEP.ModifierNom "$numero" "AUTRE"
refuse_faute_de_droits IServiceEleveGEP ModifierNom CONSULT

# While this server holds the base, the import is refused.
importer "$dossier/eleves.zip" "${autres[@]}"
[ "$code" != 0 ] || echec "l'import aurait dû être refusé pendant qu'un serveur tient la base : $rapport"
grep -qF "est en cours d'utilisation" "$dossier/serveur.erreurs" ||
  echec "le refus ne dit pas que les fichiers sont tenus : $(cat "$dossier/serveur.erreurs")"
temporaire_vide "l'import refusé"
arreter

demarrer "$dossier/serveur3.sortie"
liste=$(telecharger_et_lister "$dossier/servie2")
grep -q "^eleve_gep MARTINEZ|LEA numero=$numero " <<<"$liste" || echec "le nom changé n'est pas gardé : $liste"
importes "$liste"
arreter
echo "sconet_bout_en_bout : réussi"
