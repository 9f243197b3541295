#!/usr/bin/env bash
# The data folder's files at start-up, as a school's staff damage or lose them, with the server started by
# scripts/serveur in a fresh folder: a supervisor password longer than its stored form is refused at the
# first start before any file is made, and through the users' service later (never cut); the longest one
# is kept whole; a "serveur.txt" that does not parse is kept as it is, a copy beside it, journalled; a
# damaged application parameters file is set aside, journalled the same way; a damaged users file is
# mended at the start, its former bytes kept beside it and journalled; a users file lost beside the
# base, or the base lost beside its users file, stops the start (journalled, nothing made, the other
# file untouched) unless --creer-fichier-manquant asks to create it.
#   fichiers_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# Starts the server in the data folder and expects a refused start: its output in the file, its exit
# code in $code (neither 0 nor a timeout).
refuser() {
  local sortie=$1
  shift
  set +e
  NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" timeout 60 "$racine/scripts/serveur" --dossier "$donnees" \
    --port-tcp 0 "$@" <<<"${entree_serveur:-}" >"$sortie" 2>&1
  code=$?
  set -e
  [ "$code" != 0 ] && [ "$code" != 124 ] || echec "le lancement aurait dû être refusé (code $code) : $(cat "$sortie")"
}
empreinte() { sha256sum <"$1"; }
client=("$construction/nv_client" --hote 127.0.0.1 --delai 5000)

# A first start whose supervisor password does not fit its stored form (12 characters once upper-cased,
# and "ß" becomes "SS"): refused, nothing made; the longest one that fits starts the server.
for trop_long in "Abcdefghijklm" "Straßeabcdef"; do
  entree_serveur=$trop_long refuser "$dossier/long.sortie" --mot-de-passe-superviseur
  grep -q "Mot de passe trop long" "$dossier/long.sortie" || echec "le refus ne dit pas pourquoi : $(cat "$dossier/long.sortie")"
  [ ! -e "$donnees/Base.profils" ] && [ ! -e "$donnees/Base.zyv" ] || echec "un fichier a été fait malgré le refus"
done
mot_de_passe="Douze-$((RANDOM % 90000 + 10000))x"
entree_serveur=$mot_de_passe demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur
[ -e "$donnees/Base.profils" ] && [ -e "$donnees/Base.zyv" ] || echec "le premier lancement n'a pas fait les deux fichiers"
# Set later through the users' service: refused by the client, nothing sent; the password stays whole.
set +e
sortie=$(printf '%s\n%s\n' "$mot_de_passe" "Abcdefghijklm" |
  "${client[@]}" --port "$port" --login SPR --appeler IServiceUtilisateur.ModifierMotDePasse 1 - 2>&1)
code=$?
set -e
[ "$code" = 1 ] || echec "un mot de passe trop long aurait dû être refusé par le client (code $code) : $sortie"
grep -q "Appel impossible : .*Mot de passe trop long" <<<"$sortie" || echec "le refus ne dit pas pourquoi : $sortie"
set +e
sortie=$(NV_MOT_DE_PASSE="$mot_de_passe" "${client[@]}" --port "$port" --login SPR 2>&1)
code=$?
set -e
[ "$code" = 0 ] || echec "le superviseur n'entre pas avec son mot de passe entier (code $code) : $sortie"
arreter

# A settings file that does not parse: the server starts at level 3, the file as it was, a copy beside it.
printf 'niveau maximal, merci\r\n\x00\xff' >"$donnees/serveur.txt"
avant=$(empreinte "$donnees/serveur.txt")
demarrer "$dossier/serveur2.sortie"
arreter
[ "$(empreinte "$donnees/serveur.txt")" = "$avant" ] || echec "serveur.txt a été réécrit"
[ "$(empreinte "$donnees/serveur.txt.endommage")" = "$avant" ] || echec "serveur.txt n'a pas de copie à côté"
journal | grep -q "Fichier des paramètres de sécurité $donnees/serveur.txt ignoré" ||
  echec "serveur.txt ignoré n'est pas journalisé"

# A damaged application parameters file: set aside whole, journalled as serveur.txt is, a new one made.
printf '<ROOT><pas fermé' >"$donnees/nv_serveur.xcfg"
avant=$(empreinte "$donnees/nv_serveur.xcfg")
demarrer "$dossier/serveur2x.sortie"
arreter
[ "$(empreinte "$donnees/nv_serveur.xcfg.endommage")" = "$avant" ] || echec "nv_serveur.xcfg n'est pas mis de côté"
journal | grep -q "Fichier des paramètres de l'application $donnees/nv_serveur.xcfg ignoré (Erreur Lecture Fichier XML) : mis de côté sous $donnees/nv_serveur.xcfg.endommage" ||
  echec "nv_serveur.xcfg mis de côté n'est pas journalisé"

# A damaged users file (a group name no longer UTF-8): mended at the start, the former bytes kept.
python3 - "$donnees/Base.profils" <<'EOF'
import sys
b = bytearray(open(sys.argv[1], 'rb').read())
b[b.index(b'Administration')] = 0xFF
open(sys.argv[1], 'wb').write(b)
EOF
avant=$(empreinte "$donnees/Base.profils")
demarrer "$dossier/serveur3.sortie"
arreter
[ "$(empreinte "$donnees/Base.profils.endommage")" = "$avant" ] || echec "l'ancien fichier des profils n'est pas gardé"
[ "$(stat -c %a "$donnees/Base.profils.endommage")" = 600 ] || echec "la copie des profils n'est pas réservée à son propriétaire"
[ "$(empreinte "$donnees/Base.profils")" != "$avant" ] || echec "le fichier des profils n'a pas été réparé"
journal | grep -q "Le fichier des profils utilisateurs $donnees/Base.profils corrigé à l'ouverture" ||
  echec "la réparation du fichier des profils n'est pas journalisée"
[ ! -e "$donnees/.Base.profils.avant" ] || echec "la copie de l'ouverture est restée"

# The users file lost beside the base: refused, journalled, nothing made, the base untouched; then made
# on demand.
mv "$donnees/Base.profils" "$dossier/profils"
base=$(empreinte "$donnees/Base.zyv")
refuser "$dossier/serveur4.sortie"
journal | grep -q "Le fichier des profils utilisateurs $donnees/Base.profils manque alors que $donnees/Base.zyv existe : lancement refusé" ||
  echec "le refus n'est pas journalisé"
[ ! -e "$donnees/Base.profils" ] || echec "le fichier des profils a été recréé sans qu'on le demande"
[ "$(empreinte "$donnees/Base.zyv")" = "$base" ] || echec "la base a changé"
demarrer "$dossier/serveur5.sortie" --creer-fichier-manquant
arreter
journal | grep -q "Base.profils manquait alors que $donnees/Base.zyv existe : créé à la demande" ||
  echec "la création demandée n'est pas journalisée"
[ -e "$donnees/Base.profils" ] || echec "le fichier des profils n'a pas été créé à la demande"

# The base lost beside its users file: refused, no empty base served.
mv "$donnees/Base.zyv" "$dossier/base"
refuser "$dossier/serveur6.sortie"
journal | grep -q "La base $donnees/Base.zyv manque alors que $donnees/Base.profils existe : lancement refusé" ||
  echec "le refus de la base manquante n'est pas journalisé"
[ ! -e "$donnees/Base.zyv" ] || echec "une base vide a été créée sans qu'on le demande"
echo "fichiers_bout_en_bout : réussi"
