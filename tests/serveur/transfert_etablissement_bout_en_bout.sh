#!/usr/bin/env bash
# The transfer of one establishment into the other end to end, through the server program's headless form
# --transferer-etablissement --conserver <RNE>: MODIF gives the served base a secondary establishment and a
# class of the main one; after the stop, a national code neither has is refused (exit 83, the base as it
# was), then the secondary is kept: the server starts on the base, the class is there in the base it serves
# with the kept establishment, MODIF changes the class and CONSULT is refused a change.
#   transfert_etablissement_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

serveur_seul() {
  code=0
  sortie=$("$construction/nv_serveur" --dossier "$donnees" "$@" 2>"$dossier/serveur.erreurs") || code=$?
}
classe="TR$(($$ % 10000))"

demarrer_avec_modif_et_consult
lancer "$mdp_modif" --login MODIF --appeler IServiceEtablissementBase.Creer Et_Secondaire "Lycée Sud" 0350002B
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer l'établissement secondaire (code $code) : $sortie"
lancer "$mdp_modif" --login MODIF --appeler IServiceClasse.Creer "$classe" vrai
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer la classe (code $code)"
numero=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$numero" ] || echec "le numéro de la classe n'est pas donné"
arreter

# The base's print, but for the time of its last writing (the program writes it back as it stops).
empreinte_base() {
  /usr/bin/python3 -c 'import hashlib,re,sys; print(hashlib.md5(re.sub(rb"<DATEECRITURE>[^<]*</DATEECRITURE>", b"", open(sys.argv[1], "rb").read())).hexdigest())' "$donnees/Base.zyv"
}
avant=$(empreinte_base)
serveur_seul --transferer-etablissement --conserver 0359999Z
[ "$code" = 83 ] || echec "un code qu'aucun établissement n'a aurait dû finir avec le code 83 (code $code) : $sortie"
[ "$(empreinte_base)" = "$avant" ] || echec "le transfert refusé a changé la base"
serveur_seul --transferer-etablissement --conserver 0350002B
[ "$code" = 0 ] || echec "le transfert a échoué (code $code) : $sortie $(cat "$dossier/serveur.erreurs")"
grep -qxF "Établissement conservé : 0350002B" <<<"$sortie" || echec "le bilan du transfert manque : $sortie"
[ "$(empreinte_base)" != "$avant" ] || echec "le transfert n'a pas été enregistré dans la base"
serveur_seul --transferer-etablissement --conserver 0350002B
[ "$code" = 83 ] || echec "une base d'un seul établissement aurait dû finir avec le code 83 (code $code) : $sortie"

demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie après le transfert n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$classe" || echec "la base servie après le transfert n'a pas la classe"
contient "$dossier/servie" "Lycée Sud" || echec "la base servie après le transfert n'a pas l'établissement conservé"
lancer "$mdp_modif" --login MODIF --appeler IServiceClasse.ModifierNom "$numero" "${classe}B"
[ "$code" = 0 ] || echec "MODIF n'a pas pu changer la classe après le transfert (code $code)"
lancer "$mdp_consult" --login CONSULT --appeler IServiceClasse.ModifierNom "$numero" "${classe}C"
refuse_faute_de_droits IServiceClasse ModifierNom CONSULT
arreter
echo "transfert_etablissement_bout_en_bout : réussi"
