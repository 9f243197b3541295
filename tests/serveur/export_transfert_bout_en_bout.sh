#!/usr/bin/env bash
# The exports to GEP, PROSEC and Charlemagne end to end, in a fresh data folder: a subject, a teacher, a
# class and a room made through the client, a course of them placed on Monday; the server stopped. Then
# the server's --exporter writes each export of the base without serving it: the Charlemagne file with its
# sections and the course's line; GEP refused (the subject has no GEP counterpart: the check's reason, code
# 75, no file); PROSEC, whose checks the base passes once the course is taken off, its four files read back
# by python3-dbf with their fields, then GEP's eight; the base file unchanged by every export. An unknown
# export and a missing folder end the program with the code 75 and the reason.
#   export_transfert_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

sorties="$dossier/exports"
mkdir -p "$sorties"
numero_cree() { sed -n "s/^$1 = \\([1-9][0-9]*\\)\$/\\1/p" <<<"$sortie"; }
modif() {
  local quoi=$1
  shift
  lancer "$mdp_modif" --login MODIF --appeler "$@" >/dev/null
  [ "$code" = 0 ] || echec "MODIF n'a pas pu $quoi (code $code) : $sortie"
}
exporter() {
  code=0
  rapport=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --exporter "$1" --vers "$2" 2>"$dossier/serveur.erreurs") || code=$?
  erreurs=$(cat "$dossier/serveur.erreurs")
}
# The base's print, but for the time of its last writing (the program writes it back as it stops).
empreinte_base() {
  /usr/bin/python3 -c 'import hashlib,re,sys; print(hashlib.md5(re.sub(rb"<DATEECRITURE>[^<]*</DATEECRITURE>", b"", open(sys.argv[1], "rb").read())).hexdigest())' "$base"
}
lire_dbf() { /usr/bin/python3 "$racine/tests/exchange/gep/lire_dbf.py" "$1"; }

demarrer_avec_modif_et_consult
lancer "$mdp_spr" --login SPR --appeler IServiceParametresAnnee.ModifierDomainesFrequences H "$semaines_h" faux >/dev/null
[ "$code" = 0 ] || echec "les semaines de l'année n'ont pas été données (code $code) : $sortie"
modif "créer la matière" IServiceMatiere.Creer "FRANÇAIS" FRA 0 255 false
matiere=$(numero_cree ANumeroCree)
modif "créer le professeur" IServiceProfesseur.Creer DURAND Claire
prof=$(numero_cree ANumeroCree)
modif "créer la classe" IServiceClasse.Creer 6A vrai
classe=$(numero_cree ANumeroCree)
modif "créer le cours" IServiceCoursDirect.CreerCoursSimples 1 SemaineAB "$annee" 2 "$matiere" "[$prof]" Professeur 0 faux
cours=$(sed -n 's/^Result = \[\([1-9][0-9]*\)\]$/\1/p' <<<"$sortie")
[ -n "$cours" ] || echec "le cours n'a pas de numéro : $sortie"
modif "donner sa classe au cours" IServiceRessourceCoursDirect.ModifierRessources "[$cours]" Classe [] "[$classe]" "$annee" []
modif "placer le cours" IServicePlacementCoursDirect.Placer "$cours" 2 SemaineAB 0 "$annee" []
grep -q "^Result = \[\]$" <<<"$sortie" || echec "le cours n'a pas pu être placé : $sortie"
arreter
base=$(ls "$donnees"/*.zyv 2>/dev/null | head -1)
[ -n "$base" ] || echec "aucune base dans le dossier de données"
empreinte=$(empreinte_base)

# Charlemagne: the sections, the teacher, the class, the course's line.
exporter charlemagne "$sorties/charlemagne.txt"
[ "$code" = 0 ] || echec "l'export charlemagne a échoué (code $code) : $rapport $erreurs"
grep -qF "Export charlemagne écrit : $sorties/charlemagne.txt" <<<"$rapport" || echec "le bilan manque : $rapport"
texte=$(iconv -f WINDOWS-1252 -t UTF-8 "$sorties/charlemagne.txt" | tr -d '\r')
for ligne in $'PROFESSEUR\t1' $'CLASSE\t1' $'MATIERE\t1' $'COURS\t1'; do
  grep -qxF "$ligne" <<<"$texte" || echec "la ligne « $ligne » manque : $texte"
done
grep -q $'\tDURAND\tClaire$' <<<"$texte" || echec "le professeur manque : $texte"
grep -q $'\tLu\t' <<<"$texte" || echec "le cours du lundi manque : $texte"
[ "$(empreinte_base)" = "$empreinte" ] || echec "l'export charlemagne a changé la base"

# GEP: the subject has no GEP counterpart; nothing written.
mkdir -p "$sorties/gep"
exporter gep "$sorties/gep"
[ "$code" = 75 ] || echec "l'export gep aurait dû sortir avec le code 75 (code $code) : $rapport"
grep -qF "La matière 'FRA FRANÇAIS' n'a pas de correspondant dans GEP !" <<<"$erreurs" || echec "la raison manque : $erreurs"
[ -z "$(ls -A "$sorties/gep")" ] || echec "l'export gep refusé a écrit : $(ls "$sorties/gep")"
journal | grep -qF "n'a pas de correspondant dans GEP" || echec "le refus n'est pas journalisé"

# PROSEC once the course is gone: the four files and their fields.
demarrer "$dossier/serveur2.sortie"
modif "supprimer le cours" IServiceCoursDirect.Supprimer "[$cours]" []
arreter
empreinte=$(empreinte_base)
mkdir -p "$sorties/prosec"
exporter prosec "$sorties/prosec"
[ "$code" = 0 ] || echec "l'export prosec a échoué (code $code) : $rapport $erreurs"
grep -qF "Vous pouvez procéder à la récupération dans" <<<"$rapport" || echec "le rapport manque : $rapport"
[ "$(ls "$sorties/prosec" | grep -c '\.DBF$')" = 4 ] || echec "l'export prosec n'a pas ses 4 fichiers : $(ls "$sorties/prosec")"
for cas in "Y_GRO.DBF:GROCOD:C:8:0;GROEFF:N:2:0;GROANFF:C:4:0" \
           "Y_GPD.DBF:GROCOD:C:8:0;DIVCOD:C:5:0;DIVEFF:N:2:0" \
           "Y_SAL.DBF:SALCOD:C:5:0;SALGRO:C:5:0;SALLOC:C:2:0;SALCAP:N:3:0;SALCOM:C:20:0" \
           "Y_COU.DBF:COUJOU:C:1:0;COUSEQ:C:3:0;COUNBSQ:C:2:0;MATIMN:C:5:0;MOCOCO:C:2:0;ELSTCO:C:8:0;ELSTTY:C:1:0;NUMIND:C:10:0;SALCOD:C:5:0"; do
  fichier=${cas%%:*}
  champs=${cas#*:}
  [ "$(lire_dbf "$sorties/prosec/$fichier" | head -1)" = "$champs" ] ||
    echec "$fichier n'a pas ses champs : $(lire_dbf "$sorties/prosec/$fichier" 2>&1 | head -3)"
done
[ "$(empreinte_base)" = "$empreinte" ] || echec "l'export prosec a changé la base"

# GEP once the course is gone: its eight files, each read back by python3-dbf with the fields of the
# transfer tests' fixture of the default version, the year's alternation sent with its 36 weeks.
mkdir -p "$sorties/gep"
exporter gep "$sorties/gep"
[ "$code" = 0 ] || echec "l'export gep a échoué (code $code) : $rapport $erreurs"
grep -qF "Vous pouvez procéder à la récupération dans GEP." <<<"$rapport" || echec "le rapport manque : $rapport"
[ "$(ls "$sorties/gep" | grep -c '\.DBF$')" = 8 ] || echec "l'export gep n'a pas ses 8 fichiers : $(ls "$sorties/gep")"
for fichier in Y_GRO.DBF Y_GPD.DBF Y_SAL.DBF Y_ALT.DBF Y_MEN.DBF Y_COU.DBF Y_PPD.DBF Y_VSD.DBF; do
  champs=$(sed -n "/^== $fichier\$/{n;p;}" "$racine/tests/exchange/transfert/donnees/gep13.txt")
  [ -n "$champs" ] || echec "la fixture n'a pas $fichier"
  [ "$(lire_dbf "$sorties/gep/$fichier" | head -1)" = "$champs" ] ||
    echec "$fichier n'a pas ses champs : $(lire_dbf "$sorties/gep/$fichier" 2>&1 | head -3)"
done
lire_dbf "$sorties/gep/Y_ALT.DBF" | grep -x 'H|||36' >/dev/null || echec "l'alternance de l'année manque : $(lire_dbf "$sorties/gep/Y_ALT.DBF")"
[ "$(empreinte_base)" = "$empreinte" ] || echec "l'export gep a changé la base"

# Failures: the reason and the code 75.
for cas in "inconnu:$sorties/x:export inconnu" "gep:$dossier/absent:n'existe pas"; do
  IFS=: read -r genre cible raison <<<"$cas"
  exporter "$genre" "$cible"
  [ "$code" = 75 ] || echec "l'export $genre vers $cible aurait dû sortir avec le code 75 (code $code) : $rapport"
  grep -qF "$raison" <<<"$erreurs" || echec "la raison de l'échec n'est pas dite ($raison) : $erreurs"
done
echo "export_transfert_bout_en_bout : réussi"
