#!/usr/bin/env bash
# The pupils' import end to end, in a fresh data folder: the server's --importer imports 2,000 pupils,
# each in its class with two responsibles of its own, into the folder's base, switched to management by
# pupils by the format's option; the report says them. Served, the base a client downloads holds the
# pupils, their responsibles and links (listed by nv_essai_base_import), the same after a restart.
#   import_eleves_bout_en_bout.sh <source folder> <build folder>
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
  <Proprietes nom="Etudiants">
    <String nom="1">NOM</String>
    <String nom="2">PRENOM</String>
    <String nom="3">Classe</String>
    <String nom="4">R1_Nom</String>
    <String nom="5">R1_Prenom</String>
    <String nom="6">R2_Nom</String>
    <String nom="7">R2_Prenom</String>
  </Proprietes>
  <Proprietes nom="GENERAL">
    <Boolean nom="AVECENTETE" val="-1"/>
    <Integer nom="LIGNESENTETE" val="1"/>
    <Integer nom="SEPARATEUR" val="59"/>
    <Boolean nom="GESTIONPARELEVES" val="-1"/>
  </Proprietes>
</IMPORT>
FIN
{
  printf 'Nom;Prénom;Classe;Nom R1;Prénom R1;Nom R2;Prénom R2\r\n'
  for i in $(seq 1 2000); do
    printf 'ELEVE%04d;Prenom%d;C%d;PERE%04d;Paul;MERE%04d;Anne\r\n' "$i" "$i" $((i % 20)) "$i" "$i"
  done
} >"$entree/eleves.txt"

code=0
rapport=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
  --creer-fichier-manquant --importer Etudiants --format "$format" --fichier "$entree/eleves.txt" \
  2>"$dossier/serveur.erreurs") || code=$?

telecharger_et_lister() {
  lancer "$mdp_spr" --login SPR --base "$1" >/dev/null
  [ "$code" = 0 ] || echec "la base servie n'a pas pu être téléchargée (code $code) : $sortie"
  rm -rf "$dossier/travail" && mkdir -p "$dossier/travail"
  "$outil" lister "$1" "$dossier/travail" || echec "la base téléchargée n'a pas pu être lue"
}

[ "$code" = 0 ] || echec "l'import des élèves a échoué (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
grep -qF -- "- 2000 élèves ont été ajoutés" <<<"$rapport" || echec "le rapport des élèves manque : $rapport"

attendu="eleves 2000 responsables 4000 liens 2000 en_classe 2000 gestion_par_eleves 1"
entree_serveur=$mdp_spr demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur
liste=$(telecharger_et_lister "$dossier/servie1" | grep '^eleves ' || true)
[ "$liste" = "$attendu" ] || echec "la base servie n'a pas les élèves importés : $liste"
arreter

demarrer "$dossier/serveur2.sortie"
liste=$(telecharger_et_lister "$dossier/servie2" | grep '^eleves ' || true)
[ "$liste" = "$attendu" ] || echec "la base servie après le redémarrage a changé : $liste"
arreter
echo "import_eleves_bout_en_bout : réussi"
