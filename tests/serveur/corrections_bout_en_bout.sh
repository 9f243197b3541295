#!/usr/bin/env bash
# End to end, as a new user would meet it: an older base (one the server made, given what a version
# before 16.0.3.11 left in it, its header saying 16.0.2.0) put in the server's data folder is opened by
# scripts/serveur without a failure of its corrections; a client downloading the base gets it corrected
# (the empty alternation without weeks); after the stop the file is sound to nv_inspecter_base, in the
# current version, and still corrected; started again, the server opens it as it is.
#   corrections_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"
base="$donnees/Base.zyv"
outil="$construction/nv_essai_base_corrections"

# The server makes its base; made older while no server holds it.
entree_serveur=$mdp_spr demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur
arreter
ancienne=$("$outil" ancienne "$donnees") || echec "la base n'a pas été vieillie"
grep -q "semaines=\[1\.\.10\]" <<<"$ancienne" || echec "l'alternance vide n'a pas reçu ses semaines : $ancienne"
[ "$(entete noVersion)" = 16 ] || echec "la base vieillie n'est plus de version 16"
[ "$(entete noRelease)" = 2 ] || echec "la base vieillie n'est pas de version 16.0.2 : $(entete noRelease)"

# Opened by the server, corrected: a client downloads it corrected.
demarrer "$dossier/serveur2.sortie"
journal | grep -q "Base ouverte : $base" || echec "la base ancienne n'a pas été ouverte"
journal | grep -q "Exception dans le FaireSurApresChargerBase" && echec "une correction a échoué"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base corrigée n'a pas pu être téléchargée (code $code)"
arreter
telechargee=$("$outil" telechargee "$dossier/servie" "$dossier/travail") || echec "la base téléchargée n'a pas pu être lue"
[ "$telechargee" = "${ancienne/semaines=\[1..10\]/semaines=[]}" ] ||
  echec "la base téléchargée n'est pas corrigée : $telechargee (avant : $ancienne)"

# Saved at the stop, sound, in the current version, still corrected; opened again as it is.
[ "$(entete noRelease)" != 2 ] || echec "la base n'a pas été enregistrée dans la version courante"
[ "$("$outil" lister "$donnees")" = "$telechargee" ] || echec "la base enregistrée n'est pas corrigée"
ouvertures=$(journal | grep -c "Base ouverte : $base")
demarrer "$dossier/serveur3.sortie"
[ "$(journal | grep -c "Base ouverte : $base")" = $((ouvertures + 1)) ] || echec "la base corrigée n'a pas été rouverte"
journal | grep -q "Exception dans le FaireSurApresChargerBase" && echec "une correction a échoué à la réouverture"
arreter
entete noVersion >/dev/null
echo "corrections_bout_en_bout : réussi"
