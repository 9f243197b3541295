#!/usr/bin/env bash
# The database verifiers end to end, on a base saved to its data folder with a letter template whose next
# template is an ident no template has (nv_essai_base_previsionnel endommager): the file checker calls the file sound (its
# structure is), the server's --verifier-base names the damage in one line and changes nothing, its
# --corriger-base mends it, prints and journals its report and saves the base, after which --verifier-base
# finds nothing; served afterwards, the base a client downloads holds the mended template. The file checker
# knows the product's tables: in the journal of a server's base, the block of a record of a fixed size (a
# half-board control) is sound at its record's size and damaged one byte longer, in text and in JSON.
#   verification_base_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

outil="$construction/nv_essai_base_previsionnel"
mkdir -p "$donnees"
sortie=$("$outil" endommager "$donnees/" 2>"$dossier/outil.erreurs") ||
  echec "la base n'a pas été endommagée : $(cat "$dossier/outil.erreurs")"
modele=$(sed -n 's/^modele=\([0-9]\+\)$/\1/p' <<<"$sortie")
[ -n "$modele" ] || echec "l'outil ne donne pas le numéro du modèle : $sortie"
ident=$(sed -n 's/^ident=\([0-9]\+\)$/\1/p' <<<"$sortie")
[ -n "$ident" ] || echec "l'outil ne donne pas l'ident du modèle : $sortie"
fichier="$donnees/Base.zyv"
[ -f "$fichier" ] || echec "aucune base enregistrée dans $donnees"

# The file's structure is sound.
inspection=$("$construction/nv_inspecter_base" --json "$fichier") || echec "nv_inspecter_base dit la base endommagée : $inspection"

# The server's operator commands, headless; each stops once its report is printed.
verifier() {
  code=0
  rapport=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --creer-fichier-manquant "$@" 2>"$dossier/serveur.erreurs") || code=$?
}
ligne="IdentLettreTypeSuivante incorrect (Table TXiLettreTypeDRV ArticleNumero $modele)"
verifier --verifier-base
[ "$code" = 65 ] || echec "--verifier-base aurait dû sortir avec le code 65 (code $code) : $rapport $(cat "$dossier/serveur.erreurs")"
[ "$(grep -c "incorrect" <<<"$rapport")" = 1 ] || echec "une seule ligne attendue au rapport : $rapport"
grep -qxF "$ligne" <<<"$rapport" || echec "le rapport ne nomme pas le modèle endommagé : $rapport"
journal | grep -qF "$ligne" || echec "le rapport n'est pas journalisé"

verifier --corriger-base
[ "$code" = 65 ] || echec "--corriger-base aurait dû sortir avec le code 65 (code $code) : $rapport"
grep -qxF "$ligne" <<<"$rapport" || echec "la correction ne nomme pas le modèle : $rapport"
correction="Modification article effectuée (Table TXiLettreTypeDRV ArticleNumero $modele)"
grep -qxF "$correction" <<<"$rapport" || echec "la correction n'est pas dite : $rapport"
journal | grep -qF "$correction" || echec "la correction n'est pas journalisée"

verifier --verifier-base
[ "$code" = 0 ] || echec "la base corrigée aurait dû être saine (code $code) : $rapport"
grep -q "aucune anomalie" <<<"$rapport" || echec "le bilan de la base saine manque : $rapport"

# Served, the mended base reaches a client: the template's next template is none.
entree_serveur=$mdp_spr demarrer "$dossier/serveur.sortie" --mot-de-passe-superviseur
lancer "$mdp_spr" --login SPR --base "$dossier/servie" >/dev/null
[ "$code" = 0 ] || echec "la base corrigée n'a pas pu être téléchargée (code $code) : $sortie"
arreter
modeles=$("$outil" modeles "$dossier/servie" "$dossier/travail") || echec "la base téléchargée n'a pas pu être lue"
grep -qxF "modele $ident suivante=0" <<<"$modeles" || echec "le client ne lit pas le modèle corrigé : $modeles"
# A fixed-size record's block in a server's journal: exactly its record's size, sound; one byte longer, damaged.
journalisee="$dossier/journal"
endommagee="$dossier/Endommagee.zyv"
mkdir -p "$journalisee"
sortie=$("$outil" journal "$journalisee/" "$endommagee" 2>"$dossier/outil.erreurs") ||
  echec "le journal n'a pas été écrit : $(cat "$dossier/outil.erreurs")"
fin=$(sed -n 's/^fin=\([0-9]\+\)$/\1/p' <<<"$sortie")
[ -n "$fin" ] || echec "l'outil ne donne pas la fin du journal : $sortie"
inspecter() {
  code=0
  inspection=$("$construction/nv_inspecter_base" "$@" 2>&1) || code=$?
}
invariant="(offset $fin) : bloc d'article de"
inspecter "$journalisee/Base.zyv"
[ "$code" = 0 ] || echec "le journal sain est dit endommagé (code $code) : $inspection"
inspecter --json "$journalisee/Base.zyv"
[ "$code" = 0 ] || echec "le journal sain est dit endommagé en JSON (code $code) : $inspection"
grep -q '"donnee": "CONSTROLEDEMIPENSION"' <<<"$inspection" || echec "le contrôle n'est pas au journal : $inspection"
inspecter "$endommagee"
[ "$code" = 1 ] || echec "le bloc trop long aurait dû rendre le code 1 (code $code) : $inspection"
grep -qF "invariants non respectés : " <<<"$inspection" || echec "les invariants ne sont pas nommés : $inspection"
grep -qF "$invariant" <<<"$inspection" || echec "le bloc trop long n'est pas nommé : $inspection"
inspecter --json "$endommagee"
[ "$code" = 1 ] || echec "le bloc trop long aurait dû rendre le code 1 en JSON (code $code) : $inspection"
grep -q '"sain": false' <<<"$inspection" || echec "le document JSON dit la base saine : $inspection"
grep -qF "$invariant" <<<"$inspection" || echec "le document JSON ne nomme pas le bloc trop long : $inspection"
echo "vérification de la base de bout en bout : réussie"
