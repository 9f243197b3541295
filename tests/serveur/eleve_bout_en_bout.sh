#!/usr/bin/env bash
# The pupils end to end, on free ports in a fresh data folder: SPR makes two users, one in the group
# "Modification", one in "Consultation"; the first creates a class (IServiceClasse.Creer), then, while a
# supervisor's client listens, a pupil in that class (IServiceEleve.CreerDelegueSurModele, the whole
# record written as the client takes records: {field,field,...}) and sets its surname by the number it
# was given (IServiceEleve.ModifierNom); the listener receives both changes. After a stop and a restart,
# the base the server serves holds the pupil under its new surname and its first name; the second user
# may not delete it (insufficient rights, the refusal in the server's journal), and the pupil is still
# there to be renamed again. The pupil's years name the base's reserved empty exit regime, whose ident
# the served base gives.
#   eleve_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# Names under 16 characters, the length a class's name keeps.
classe="5E$(($$ % 10000))"
nom="MARTIN$(($$ % 10000))"
prenom="LUCIE"
nouveau_nom="DURAND$(($$ % 10000))"
demarrer_avec_modif_et_consult

# A short string of $1 characters at most as the client reads it, its bytes in memory order: its length
# (2 bytes, little-endian), then its $1 UTF-16 code units (the text's ASCII letters, then zeros).
chaine() {
  local taille=$1 texte=$2 octets i
  octets=$(printf '%02x00' "${#texte}")
  for ((i = 0; i < taille; i++)); do
    if ((i < ${#texte})); then octets+=$(printf '%02x00' "'${texte:i:1}"); else octets+="0000"; fi
  done
  echo "#$octets"
}
# A pupil record as the client reads it: the ident (given by the server), the surname and the three
# first names, the national number, the birth (date, towns and countries none, a boy), the current and
# the previous year (no MEF, not repeating, no regime, the empty exit regime, no status, no dates, no
# class name), the national division's name, the national pupil, the origin and the reason for leaving
# (none), the number in the establishment, the leaving date (none), the three flags, the forecast's
# ident (none), the default establishment and the contact details (none). $1: the surname; $2: the
# first name.
eleve() {
  local vide16 vide25 annee
  vide16=$(chaine 16 "")
  vide25=$(chaine 25 "")
  annee="{0,faux,0,$regime_sortie,0,0,0,$vide16}"
  echo "{0,$(chaine 25 "$1"),$(chaine 25 "$2"),$vide25,$vide25,$vide16,{2012-05-04,0,0,0,faux},[$annee,$annee],$vide16,0,0,0,$(chaine 11 ""),0,faux,faux,faux,4294967295,0,0}"
}
# The empty exit regime of a new base: the first exit regime's ident.
regime_sortie=1

lancer "$mdp_modif" --login MODIF --appeler IServiceClasse.Creer "$classe" vrai
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer la classe (code $code)"
numero_classe=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$numero_classe" ] || echec "le numéro de la classe n'est pas donné"

# A supervisor listens while MODIF creates the pupil in the class and sets its surname.
ecouter 8 2
lancer "$mdp_modif" --login MODIF --appeler IServiceEleve.CreerDelegueSurModele "$(eleve "$nom" "$prenom")" \
  "$numero_classe"
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer l'élève (code $code)"
grep -q "Appel de IServiceEleve.CreerDelegueSurModele : réussi" <<<"$sortie" || echec "la création de l'élève n'est pas dite"
numero=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$numero" ] || echec "le numéro de l'élève n'est pas donné"
lancer "$mdp_modif" --login MODIF --appeler IServiceEleve.ModifierNom "$numero" "$nouveau_nom"
[ "$code" = 0 ] || echec "MODIF n'a pas pu changer le nom de l'élève (code $code)"
fin_ecoute
ordres_recus 2 ||
  echec "le client à l'écoute n'a pas reçu la création et le changement de nom"

# Saved at the stop; after the restart the served base holds the pupil under its new surname.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$nouveau_nom" || echec "la base servie au second lancement n'a pas le nouveau nom"
contient "$dossier/servie" "$prenom" || echec "la base servie au second lancement n'a pas le prénom"

# CONSULT may not delete it: refused before the service runs, journalled, the pupil kept.
lancer "$mdp_consult" --login CONSULT --appeler IServiceEleve.Supprimer "$numero" vrai
refuse_faute_de_droits IServiceEleve Supprimer CONSULT
lancer "$mdp_modif" --login MODIF --appeler IServiceEleve.ModifierNom "$numero" "$nom"
[ "$code" = 0 ] || echec "l'élève n'est plus là après le refus (code $code)"
lancer "$mdp_spr" --login SPR --base "$dossier/servie2"
[ "$code" = 0 ] || echec "la base servie n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie2" "$nom" || echec "l'élève supprimé ou non renommé"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"
arreter
echo "eleve_bout_en_bout : réussi"
