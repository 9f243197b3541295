#!/usr/bin/env bash
# The imports end to end, in a fresh data folder: the server's --importer imports subjects, classes (a
# class part among them) and rooms (two into a new group of rooms) from text files through one saved
# format, prints each report and saves the base; an unknown table and a file whose lines are all refused
# leave the base as it was. Served, the base a client downloads holds every record (listed by
# nv_essai_base_import), the same after a restart. While a server holds the base the command is refused
# and changes nothing.
#   import_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

outil="$construction/nv_essai_base_import"
entree="$dossier/entree"
mkdir -p "$entree"
format="$entree/format.XML"
cat >"$format" <<'FIN'
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<IMPORT>
  <Proprietes nom="Classes">
    <String nom="1">NOM</String>
    <String nom="2">EFFECTIF</String>
  </Proprietes>
  <Proprietes nom="GENERAL">
    <Boolean nom="AVECENTETE" val="-1"/>
    <Integer nom="LIGNESENTETE" val="1"/>
    <Integer nom="SEPARATEUR" val="59"/>
  </Proprietes>
  <Proprietes nom="Matieres">
    <String nom="1">LIBELLE</String>
    <String nom="2">CODE</String>
    <String nom="3">COULEUR</String>
  </Proprietes>
  <Proprietes nom="Salles">
    <String nom="1">NOM</String>
    <String nom="2">CAPACITE</String>
    <String nom="3">INFOS</String>
  </Proprietes>
</IMPORT>
FIN
printf 'Libellé;Code;Couleur\r\nHISTOIRE;HG;255\r\nPHYSIQUE;PC;65280\r\nMUSIQUE;MU;\r\n' >"$entree/matieres.txt"
printf 'Nom;Effectif\r\n6A;28\r\n5B;\r\n<6A><Groupes>G1;\r\n' >"$entree/classes.txt"
printf 'Nom;Capacité;Infos\r\nB12;30;Sciences\r\n<LABOS> LABO1;12;\r\n<LABOS> LABO2;14;\r\n' >"$entree/salles.txt"
printf 'Nom;Capacité;Infos\r\n;30;sans nom\r\n;12;\r\n' >"$entree/salles_refusees.txt"

# The server's import, headless: its report in $rapport, its exit code in $code.
importer() {
  code=0
  rapport=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --creer-fichier-manquant --importer "$1" --format "$format" --fichier "$2" 2>"$dossier/serveur.erreurs") || code=$?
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

importer Matieres "$entree/matieres.txt"
[ "$code" = 0 ] || echec "l'import des matières a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
grep -qF -- "- 3 matières ont été ajoutées" <<<"$rapport" || echec "le rapport des matières manque : $rapport"
journal | grep -qF -- "- 3 matières ont été ajoutées" || echec "le rapport n'est pas journalisé"

importer Classes "$entree/classes.txt"
[ "$code" = 0 ] || echec "l'import des classes a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
grep -qF -- "- 2 classes ont été ajoutées" <<<"$rapport" || echec "le rapport des classes manque : $rapport"
grep -qF -- "- Une partition a été ajoutée" <<<"$rapport" || echec "la partition n'est pas dite : $rapport"
grep -qF -- "- Une partie de classe a été ajoutée" <<<"$rapport" || echec "la partie n'est pas dite : $rapport"

importer Salles "$entree/salles.txt"
[ "$code" = 0 ] || echec "l'import des salles a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
grep -qF -- "- 3 salles ont été ajoutées" <<<"$rapport" || echec "le rapport des salles manque : $rapport"
grep -qF -- "- Un groupe de salles a été ajouté" <<<"$rapport" || echec "le groupe de salles n'est pas dit : $rapport"

# What the client downloads once the imports are saved.
attendu="classe 5B effectif=0
classe 6A effectif=28
groupe_salles LABOS|LABO1
groupe_salles LABOS|LABO2
matiere HISTOIRE|HG couleur=255
matiere MUSIQUE|MU couleur=12632256
matiere PHYSIQUE|PC couleur=65280
partie 6A|G1
salle B12 capacite=30 occurrences=1 infos=Sciences
salle LABO1 capacite=12 occurrences=1 infos=
salle LABO2 capacite=14 occurrences=1 infos=
salle LABOS capacite=0 occurrences=2 infos="

# Refused before anything is written: an unknown table; a file whose every line is refused.
importer Inconnue "$entree/matieres.txt"
[ "$code" != 0 ] || echec "une table inconnue aurait dû être refusée : $rapport"
grep -qF "Table d'importation inconnue : Inconnue" "$dossier/serveur.erreurs" "$donnees/serveur.journal" ||
  echec "le refus de la table inconnue n'est pas dit : $(cat "$dossier/serveur.erreurs")"
importer Salles "$entree/salles_refusees.txt"
[ "$code" = 65 ] || echec "des lignes refusées auraient dû sortir avec le code 65 (code $code) : $rapport"
[ "$(grep -c '^Ligne [0-9]* : ' <<<"$rapport")" = 2 ] || echec "chaque ligne refusée doit être dite : $rapport"
grep -qxF "Aucune nouvelle donnée n'a été importée" <<<"$rapport" || echec "le rapport vide manque : $rapport"

# Served, then after a restart, the downloaded base holds every record.
demarrer "$dossier/serveur2.sortie"
liste=$(telecharger_et_lister "$dossier/servie1")
[ "$liste" = "$attendu" ] || echec "la base servie n'a pas les données importées : $liste"

# While this server holds the base, the import is refused and changes nothing.
importer Matieres "$entree/matieres.txt"
[ "$code" != 0 ] || echec "l'import aurait dû être refusé pendant qu'un serveur tient la base : $rapport"
grep -qF "est en cours d'utilisation" "$dossier/serveur.erreurs" ||
  echec "le refus ne dit pas que les fichiers sont tenus : $(cat "$dossier/serveur.erreurs")"
! grep -qF "matières ont été ajoutées" <<<"$rapport" || echec "l'import refusé a écrit un rapport : $rapport"
arreter

demarrer "$dossier/serveur3.sortie"
liste=$(telecharger_et_lister "$dossier/servie2")
[ "$liste" = "$attendu" ] || echec "la base servie après le redémarrage a changé : $liste"
arreter
echo "import_bout_en_bout : réussi"
