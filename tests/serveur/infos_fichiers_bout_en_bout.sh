#!/usr/bin/env bash
# The server's files end to end, on free ports in a fresh data folder: SPR makes two users, MODIF in the
# group "Modification"; after a stop, a copy of the base and a garbage file lie in the data folder. Over
# TCP MODIF lists the database files of the data folder (IServiceInfosFichiersServeur.CarteIdentiteBasesZYV):
# the copy comes with its identity card, the garbage is skipped; MODIF checks the data folder but may not
# create a folder in it (insufficient rights, the refusal in the server's journal, nothing created); SPR
# creates it. A folder outside the data folder is neither listed nor tested, and none is created there.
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
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"
arreter
echo "infos_fichiers_bout_en_bout : réussi"
