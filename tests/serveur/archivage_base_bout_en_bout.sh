#!/usr/bin/env bash
# The archive of a base and its restore end to end, through the server program's headless forms: the
# server creates its base in its data folder and archives it with --archiver-base (".zip" added), unzip -t
# finds the archive sound, --restaurer-archive restores it under another name in another folder (the base
# file renamed, its users' folder too), the restored file is the archived one byte for byte with its date
# and nv_inspecter_base reads it sound; an archive climbing out of its folder is refused with the code 73
# and leaves the target folder as it was.
#   archivage_base_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

serveur() {
  code=0
  sortie=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --creer-fichier-manquant "$@" 2>"$dossier/serveur.erreurs") || code=$?
}
mkdir -p "$donnees"
serveur --archiver-base "$dossier/sauvegarde"
[ "$code" = 0 ] || echec "--archiver-base a échoué (code $code) : $sortie $(cat "$dossier/serveur.erreurs")"
grep -qxF "Base archivée : $dossier/sauvegarde" <<<"$sortie" || echec "le bilan de l'archivage manque : $sortie"
[ -f "$dossier/sauvegarde.zip" ] || echec "aucune archive sauvegarde.zip"
unzip -tq "$dossier/sauvegarde.zip" >/dev/null || echec "unzip -t refuse l'archive"
entrees=$(unzip -Z1 "$dossier/sauvegarde.zip")
grep -qxF "Base.zyv" <<<"$entrees" || echec "l'archive ne contient pas la base sous un nom relatif : $entrees"

mkdir -p "$dossier/restauree"
serveur --restaurer-archive "$dossier/sauvegarde.zip" "$dossier/restauree/Copie.zyv"
[ "$code" = 0 ] || echec "--restaurer-archive a échoué (code $code) : $sortie $(cat "$dossier/serveur.erreurs")"
grep -qxF "Base restaurée : $dossier/restauree/Copie.zyv" <<<"$sortie" || echec "le bilan de la restauration manque : $sortie"
# The server saves its base again as it stops: the archived bytes are those of the archive's entry.
unzip -p "$dossier/sauvegarde.zip" Base.zyv | cmp - "$dossier/restauree/Copie.zyv" ||
  echec "la base restaurée diffère de la base archivée"
date_entree=$(/usr/bin/python3 -c "import zipfile,sys,time; print(int(time.mktime(zipfile.ZipFile(sys.argv[1]).getinfo('Base.zyv').date_time + (0, 0, -1))))" \
  "$dossier/sauvegarde.zip")
ecart=$(($(stat -c %Y "$dossier/restauree/Copie.zyv") - date_entree))
[ "${ecart#-}" -le 2 ] || echec "la base restaurée n'a pas la date de son entrée (écart de $ecart s)"
"$construction/nv_inspecter_base" --json "$dossier/restauree/Copie.zyv" >/dev/null ||
  echec "nv_inspecter_base dit la base restaurée endommagée"
if [ -d "$donnees/Base" ]; then
  [ -d "$dossier/restauree/Copie" ] || echec "le dossier de la base n'a pas été renommé"
fi

# A hostile archive: refused whole, nothing written.
/usr/bin/python3 -c "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); z.writestr('Base.zyv','x'); z.writestr('../evade.txt','x'); z.close()" \
  "$dossier/hostile.zip"
avant=$(ls -la "$dossier/restauree")
serveur --restaurer-archive "$dossier/hostile.zip" "$dossier/restauree/Autre.zyv"
[ "$code" = 73 ] || echec "l'archive hostile aurait dû être refusée avec le code 73 (code $code) : $sortie"
grep -qF "sort de son dossier" "$dossier/serveur.erreurs" || echec "le refus ne dit pas la raison : $(cat "$dossier/serveur.erreurs")"
[ "$(ls -la "$dossier/restauree")" = "$avant" ] || echec "le dossier cible a changé"
[ ! -e "$dossier/evade.txt" ] || echec "une entrée est sortie de son dossier"
echo "archivage de la base de bout en bout : réussi"
