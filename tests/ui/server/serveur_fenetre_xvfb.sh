#!/usr/bin/env bash
# The windowed server as its operator meets it, on the X display that capture_ecran.sh starts: the
# program on a fresh data folder asks the supervisor's first password, which the operator types; its
# main window is shown and its picture taken; a client's login shows in the connected users and goes
# when the client leaves; Quit saves the base and stops the program, and the headless server then
# reopens the same folder, where the supervisor logs in with the password typed in the window.
#   serveur_fenetre_xvfb.sh <source folder> <build folder>
# Needs xdotool (scripts/install-deps). The pictures are kept in $NV_CAPTURES when it names a folder.
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"
command -v xdotool >/dev/null || echec "xdotool manque (scripts/install-deps l'installe)"
capture="$construction/nv_essai_capture_fenetre"
images="$dossier/images"
mkdir -p "$images"
garder_images() { [ -z "${NV_CAPTURES:-}" ] || cp "$images"/*.png "$NV_CAPTURES"/ 2>/dev/null || true; }

# The program's visible window whose title matches the expression: its id, waited for 30 s (the titles
# are read one window at a time: a search by name misses the UTF-8 ones).
attendre_fenetre() {
  local id= w
  for _ in $(seq 1 300); do
    for w in $(xdotool search --onlyvisible --classname nv_serveur_fenetre 2>/dev/null); do
      if xdotool getwindowname "$w" 2>/dev/null | grep -qE "$1"; then
        id=$w
        break
      fi
    done
    [ -n "$id" ] && break
    kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté : $(cat "$dossier/serveur.sortie")"
    sleep 0.1
  done
  [ -n "$id" ] || echec "aucune fenêtre « $1 »"
  echo "$id"
}
# The picture of a window into $images/<name>.png, after the screen has settled.
photographier() {
  sleep 0.5
  "$capture" capturer "$1" "$images/$2.png" >/dev/null || echec "aucune image de la fenêtre $1"
}
difference() { "$capture" difference "$images/$1.png" "$images/$2.png"; }

"$construction/nv_serveur_fenetre" --dossier "$donnees" --port-tcp 0 --port-udp 0 >"$dossier/serveur.sortie" 2>&1 &
serveur=$!

# The supervisor's first password, typed twice in the window that asks it (the first window shown; its
# caption is a translation key, which no language module gives here: the program's name stands).
invite=$(attendre_fenetre "^nv_serveur_fenetre$")
xdotool windowfocus --sync "$invite"
# Enter after the new password goes to its confirmation, Enter after the confirmation validates.
xdotool type --delay 20 "$mdp_spr"
xdotool key Return
xdotool type --delay 20 "$mdp_spr"
xdotool key Return

principale=$(attendre_fenetre "Serveur ZYV|ZYV Serveur")
port=$(journal | sed -n 's/.*Écoute TCP sur le port \([0-9]\+\).*/\1/p' | tail -1)
[ -n "$port" ] && [ "$port" != 0 ] || echec "aucun port d'écoute dans le journal"
! grep -q "$mdp_spr" "$donnees/serveur.journal" "$dossier/serveur.sortie" || echec "le mot de passe est écrit en clair"

# The main window: its size, and a picture that is not a blank area.
photographier "$principale" principale
read -r largeur hauteur < <("$capture" capturer "$principale" "$images/taille.png")
[ "$largeur" -ge 640 ] && [ "$hauteur" -ge 400 ] || echec "fenêtre principale de ${largeur}x$hauteur"
couleurs=$("$capture" couleurs "$images/principale.png")
[ "$couleurs" -ge 16 ] || echec "la fenêtre principale n'a que $couleurs couleurs"

# The connected users: a client's login adds its row, which goes when the client leaves.
xdotool windowfocus --sync "$principale"
xdotool key alt+2
photographier "$principale" sans_client
NV_MOT_DE_PASSE="$mdp_spr" "${client[@]}" --port "$port" --login SPR --ecouter 4 >"$dossier/client.sortie" 2>&1 &
ecoute=$!
for _ in $(seq 1 100); do grep -q "Login : accepté" "$dossier/client.sortie" && break; sleep 0.1; done
grep -q "Login : accepté" "$dossier/client.sortie" || echec "le client n'a pas pu se connecter : $(cat "$dossier/client.sortie")"
photographier "$principale" avec_client
[ "$(difference sans_client avec_client)" -gt 0 ] || { garder_images; echec "la connexion du client ne se voit pas"; }
wait "$ecoute" || echec "le client a rendu une erreur : $(cat "$dossier/client.sortie")"
ecoute=
sleep 1
photographier "$principale" client_parti
[ "$(difference sans_client client_parti)" = 0 ] || { garder_images; echec "le client parti se voit encore"; }
garder_images

# Quit: the base saved, the program stopped with success.
xdotool windowfocus --sync "$principale"
xdotool key ctrl+q
code=0
wait "$serveur" || code=$?
serveur=
[ "$code" = 0 ] || echec "le serveur fenêtré s'est arrêté avec le code $code"
journal | grep -q "Base enregistrée et fermée" || echec "la base n'a pas été enregistrée à l'arrêt"

# The headless server reopens the folder; the supervisor logs in with the password typed in the window.
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR
grep -q "Login : accepté" <<<"$sortie" || echec "le superviseur n'a pas pu se connecter au serveur relancé"
arreter
echo "serveur fenêtré : invite, fenêtre principale, utilisateur connecté, Quitter : réussi"
