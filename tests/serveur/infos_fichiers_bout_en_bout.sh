#!/usr/bin/env bash
# The server's files end to end, on free ports in a fresh data folder: SPR makes two users, MODIF in the
# group "Modification"; after a stop, a copy of the base and a garbage file lie in the data folder. Over
# TCP MODIF lists the database files of the data folder (IServiceInfosFichiersServeur.CarteIdentiteBasesZYV):
# the copy comes with its identity card, the garbage is skipped; MODIF checks the data folder but may not
# create a folder in it (insufficient rights, the refusal in the server's journal, nothing created); SPR
# creates it. A folder outside the data folder is neither listed nor tested, and none is created there.
# MODIF makes a class, then may not change the served base; SPR may not load a base outside the data folder,
# then has the copy served under a new name: the base the server serves is then the copy's (without the
# class), saved under that name, the former base saved with its class before it closed.
#   infos_fichiers_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

demarrer_avec_modif_et_consult
arreter
cp "$donnees/Base.zyv" "$donnees/Copie.zyv"
head -c 3000 /dev/urandom >"$donnees/Dechet.zyv"
mkdir -p "$dossier/dehors"
cp "$donnees/Base.zyv" "$dossier/dehors/Dehors.zyv"
demarrer "$dossier/serveur2.sortie"

# The cards of the data folder's bases: the copy's names the base it was saved as.
lancer "$mdp_modif" --login MODIF --appeler IServiceInfosFichiersServeur.CarteIdentiteBasesZYV "[$donnees/]" "[]"
[ "$code" = 0 ] || echec "MODIF n'a pas pu lister les bases (code $code)"
grep -q "ATabNomFichierComplet = .*$donnees/Copie.zyv" <<<"$sortie" || echec "la copie de la base n'est pas listée"
grep -q "ATabCarteIdentite = .*CARTEIDENTITEZYV.*NOMBASEORIGINAL>Base<" <<<"$sortie" ||
  echec "la carte d'identité de la copie n'est pas donnée"
! grep -q "Dechet.zyv" <<<"$sortie" || echec "le fichier qui n'est pas une base est listé"
lancer "$mdp_modif" --login MODIF --appeler IServiceInfosFichiersServeur.CarteIdentiteBasesZYV "[$dossier/dehors/]" "[]"
[ "$code" = 0 ] || echec "la liste d'un dossier extérieur a échoué (code $code)"
! grep -q "Dehors.zyv" <<<"$sortie" || echec "une base hors du dossier des données est listée"

# MODIF may check the data folder, not create a folder in it.
lancer "$mdp_modif" --login MODIF --appeler IServiceInfosFichiersServeur.ExisteRepertoireOuFichier \
  "[eTAV_ExisteRepertoire]" "$donnees/"
[ "$code" = 0 ] || echec "MODIF n'a pas pu vérifier le dossier des données (code $code)"
grep -q "^ACptr = \[\]$" <<<"$sortie" || echec "le dossier des données n'est pas dit existant"
lancer "$mdp_modif" --login MODIF --appeler IServiceInfosFichiersServeur.ExisteRepertoireOuFichier \
  "[eTAV_CreerRepertoire]" "$donnees/neuf/"
refuse_faute_de_droits IServiceInfosFichiersServeur ExisteRepertoireOuFichier MODIF
[ ! -e "$donnees/neuf" ] || echec "le dossier refusé a été créé"

# SPR creates it; outside the data folder nothing is tested nor created.
lancer "$mdp_spr" --login SPR --appeler IServiceInfosFichiersServeur.ExisteRepertoireOuFichier \
  "[eTAV_CreerRepertoire]" "$donnees/neuf/"
[ "$code" = 0 ] || echec "SPR n'a pas pu créer le dossier (code $code)"
grep -q "^ACptr = \[\]$" <<<"$sortie" || echec "le dossier créé n'est pas dit existant"
[ -d "$donnees/neuf" ] || echec "le dossier n'a pas été créé"
lancer "$mdp_spr" --login SPR --appeler IServiceInfosFichiersServeur.ExisteRepertoireOuFichier \
  "[eTAV_CreerRepertoire]" "$dossier/cree_dehors/"
[ "$code" = 0 ] || echec "la vérification d'un dossier extérieur a échoué (code $code)"
grep -q "^ACptr = \[eTEC_ErreurLorsDuTraitement\]$" <<<"$sortie" || echec "le dossier extérieur n'est pas refusé"
[ ! -e "$dossier/cree_dehors" ] || echec "un dossier a été créé hors du dossier des données"

# The change of the served base.
classe="4C$(($$ % 10000))"
lancer "$mdp_modif" --login MODIF --appeler IServiceClasse.Creer "$classe" vrai
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer la classe (code $code)"
lancer "$mdp_modif" --login MODIF --appeler IServiceInfosFichiersServeur.ChangerBaseServeurEnService \
  "$donnees/Copie.zyv" "Nouvelle.zyv"
refuse_faute_de_droits IServiceInfosFichiersServeur ChangerBaseServeurEnService MODIF
lancer "$mdp_spr" --login SPR --appeler IServiceInfosFichiersServeur.ChangerBaseServeurEnService \
  "$dossier/dehors/Dehors.zyv" "Nouvelle.zyv"
[ "$code" != 0 ] || echec "une base hors du dossier des données a été acceptée"
grep -q "Action refusée par le serveur" <<<"$sortie" || echec "le refus du serveur n'est pas dit"
[ ! -e "$donnees/Nouvelle.zyv" ] || echec "un fichier a été écrit pour un changement refusé"
lancer "$mdp_spr" --login SPR --appeler IServiceInfosFichiersServeur.ChangerBaseServeurEnService \
  "$donnees/Copie.zyv" "Nouvelle.zyv"
[ "$code" = 0 ] || echec "SPR n'a pas pu changer la base servie (code $code)"
for _ in $(seq 1 50); do
  journal | grep -q "Base servie : $donnees/Nouvelle.zyv" && break
  sleep 0.1
done
journal | grep -q "Base servie : $donnees/Nouvelle.zyv" || echec "la nouvelle base n'est pas dite servie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la nouvelle base servie n'a pas pu être téléchargée (code $code)"
[ -s "$dossier/servie" ] || echec "la base servie téléchargée est vide"
! contient "$dossier/servie" "$classe" || echec "la base servie est encore l'ancienne"
# Back to the former base, saved with its class before it closed.
lancer "$mdp_spr" --login SPR --appeler IServiceInfosFichiersServeur.ChangerBaseServeurEnService \
  "$donnees/Base.zyv" "Base.zyv"
[ "$code" = 0 ] || echec "SPR n'a pas pu revenir à l'ancienne base (code $code)"
for _ in $(seq 1 50); do
  [ "$(journal | grep -c "Base servie : ")" -ge 2 ] && break
  sleep 0.1
done
journal | tail -1 | grep -q "Base servie : $donnees/Base.zyv" || echec "l'ancienne base n'est pas dite servie"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "l'ancienne base n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$classe" || echec "l'ancienne base n'a pas été enregistrée avant le changement"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"
arreter
[ -s "$donnees/Nouvelle.zyv" ] || echec "la nouvelle base n'est pas enregistrée sous son nom"
echo "infos_fichiers_bout_en_bout : réussi"
