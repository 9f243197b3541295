#!/usr/bin/env bash
# End to end, as a new user runs it: the server started by scripts/serveur in a fresh data folder on
# free TCP and UDP ports, the command-line client reaching it, the server stopped by SIGTERM after its final
# save; the client also finding it by its UDP presence; the school's base it created there examined sound
# by nv_inspecter_base; a second start reopening
# that base, stopped by Ctrl-C. No fixed port, no display.
#   bout_en_bout.sh <source folder> <build folder>
#
# The server keeps its users in "Base.profils" beside the base, made for its owner only, the supervisor's
# first password read on the first start's standard input: a client connects and leaves cleanly; a login
# the file does not hold is refused; the supervisor logs in with that password and calls the
# published-base service, a wrong password is refused; the server keeps running.
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# The supervisor's first password is read on the standard input of the first start.
# Passwords of 12 characters at most: a longer one is refused, never cut.
mot_de_passe="Secret-$(($$ % 10000))"
entree_serveur=$mot_de_passe demarrer "$dossier/serveur.sortie" --mot-de-passe-superviseur
grep -q "Écoute UDP sur le port [1-9]" "$dossier/donnees/serveur.journal" ||
  echec "aucun port UDP dans le journal"

client=("$construction/nv_client" --hote 127.0.0.1 --port "$port" --delai 5000)
set +e
sortie=$("${client[@]}" 2>&1)
code=$?
set -e
echo "$sortie"
[ "$code" = 0 ] || echec "nv_client a rendu $code au lieu de 0"
grep -q "Connecté à 127.0.0.1:$port" <<<"$sortie" || echec "la connexion n'est pas dite au client"
[ "$(stat -c %a "$dossier/donnees/Base.profils")" = 600 ] || echec "le fichier des profils n'est pas réservé à son propriétaire"
set +e
sortie=$(NV_MOT_DE_PASSE=x "${client[@]}" --login INCONNU 2>&1)
code=$?
set -e
echo "$sortie"
[ "$code" = 3 ] || echec "un login inconnu aurait dû être refusé (code $code)"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté après le refus"
grep -q "Mot de passe du superviseur défini" "$dossier/donnees/serveur.journal" ||
  echec "le mot de passe du superviseur n'est pas dit défini"
! grep -q "$mot_de_passe" "$dossier/donnees/serveur.journal" "$dossier/serveur.sortie" ||
  echec "le mot de passe du superviseur est écrit en clair"

# The supervisor logs in with that password and calls the published-base service; a wrong password is
# refused.
set +e
sortie=$(NV_MOT_DE_PASSE="$mot_de_passe" "${client[@]}" --login SPR 2>&1)
code=$?
set -e
echo "$sortie"
grep -q "Login : accepté" <<<"$sortie" || echec "le superviseur n'a pas pu se connecter"
grep -q "Base publiée : liste {" <<<"$sortie" || echec "le service de la base publiée n'a pas répondu"
grep -q "Services de la base : [1-9]" <<<"$sortie" || echec "les services de la base publiée ne sont pas listés"
[ "$code" = 0 ] || echec "la session du superviseur a rendu $code au lieu de 0"
set +e
sortie=$(NV_MOT_DE_PASSE="faux-$mot_de_passe" "${client[@]}" --login SPR 2>&1)
code=$?
set -e
echo "$sortie"
[ "$code" = 3 ] || echec "un mauvais mot de passe aurait dû être refusé (code $code)"
grep -q "mot de passe incorrect" <<<"$sortie" || echec "le refus ne dit pas le mot de passe incorrect"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté après les connexions du superviseur"

# Two listening supervisors see the signals of the requests and the message a second client sends to
# their user, though that client leaves at once; the sender does not get its own message.
ecoutes=()
for n in 1 2; do
  NV_MOT_DE_PASSE="$mot_de_passe" "${client[@]}" --login SPR --ecouter 4 >"$dossier/ecoute$n.sortie" 2>&1 &
  ecoutes+=($!)
done
for n in 1 2; do
  for _ in $(seq 1 50); do
    grep -q "Services de la base" "$dossier/ecoute$n.sortie" 2>/dev/null && break
    sleep 0.1
  done
done
sortie=$(NV_MOT_DE_PASSE="$mot_de_passe" "${client[@]}" --login SPR --consultation --message SPR "Salle 12 libre" 2>&1) ||
  echec "le message n'a pas été envoyé : $sortie"
echo "$sortie"
grep -q "Message envoyé à SPR" <<<"$sortie" || echec "l'envoi du message n'est pas dit à l'émetteur"
! grep -q "^Message de la connexion" <<<"$sortie" || echec "le message est revenu à son émetteur"
for n in 1 2; do
  wait "${ecoutes[$((n - 1))]}" || echec "le client $n à l'écoute a échoué : $(cat "$dossier/ecoute$n.sortie")"
  cat "$dossier/ecoute$n.sortie"
  grep -q "Début de requête" "$dossier/ecoute$n.sortie" || echec "le début de requête n'est pas signalé au client $n"
  grep -q "Fin de requête" "$dossier/ecoute$n.sortie" || echec "la fin de requête n'est pas signalée au client $n"
  grep -q "^Message de la connexion [1-9][0-9]* : Salle 12 libre$" "$dossier/ecoute$n.sortie" ||
    echec "le message n'a pas atteint le client $n à l'écoute"
done

# The client finds the server by its presence on the UDP port (at the address given: no broadcast
# needed), then connects on the TCP port the server's host record names.
port_udp=$(sed -n 's/.*Écoute UDP sur le port \([0-9]\+\).*/\1/p' "$dossier/donnees/serveur.journal" | tail -1)
set +e
sortie=$("$construction/nv_client" --hote 127.0.0.1 --port-udp "$port_udp" --delai 5000 2>&1)
code=$?
set -e
echo "$sortie"
[ "$code" = 0 ] || echec "nv_client par présence UDP a rendu $code au lieu de 0"
grep -q "Serveur trouvé : 127.0.0.1:$port" <<<"$sortie" || echec "le serveur n'est pas trouvé par sa présence UDP"
grep -q "Connecté à 127.0.0.1:$port" <<<"$sortie" || echec "la connexion après la présence n'est pas dite au client"

# A wrong usage is refused before any connection.
set +e
"$construction/nv_client" --port 0 >/dev/null 2>&1
code=$?
set -e
[ "$code" = 1 ] || echec "un port 0 aurait dû être refusé (code $code)"

arreter
journal=$(cat "$dossier/donnees/serveur.journal")
grep -q "Écoute TCP arrêtée" <<<"$journal" || echec "l'arrêt de l'écoute n'est pas journalisé"
grep -q "Fin de l'exécution (code 0)" <<<"$journal" || echec "la fin n'est pas journalisée"
grep -q "Base créée : $dossier/donnees/Base.zyv" <<<"$journal" || echec "la création de la base n'est pas journalisée"
grep -q "Base enregistrée et fermée" <<<"$journal" || echec "l'enregistrement de la base n'est pas journalisé"

# The base file: the owner's alone, sound, the parameters, the shared tables and the product's.
base="$dossier/donnees/Base.zyv"
examiner() {
  local json
  json=$("$construction/nv_inspecter_base" --json "$base") || echec "nv_inspecter_base a échoué sur $base"
  grep -q '"verdict": *"sain"' <<<"$json" || echec "la base n'est pas saine : $json"
  grep -q '"PARAMBASE"' <<<"$json" || echec "la base n'a pas ses paramètres : $json"
  grep -q '"PROFESSEUR"' <<<"$json" || echec "la base n'a pas ses tables : $json"
  grep -q '"CLASSE"' <<<"$json" || echec "la base n'a pas les tables de l'emploi du temps : $json"
}
[ "$(stat -c %a "$base")" = 600 ] || echec "la base n'est pas réservée à son propriétaire ($(stat -c %a "$base"))"
examiner
[ ! -e "$dossier/donnees/Base.~zyv" ] || echec "la copie de secours est restée après l'enregistrement"

# A second start reopens that base; Ctrl-C stops it after its save.
NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$dossier/donnees" \
  --port-tcp 0 --port-udp 0 >"$dossier/serveur2.sortie" 2>&1 &
serveur=$!
for _ in $(seq 1 300); do
  grep -q "Base ouverte : $base" "$dossier/donnees/serveur.journal" 2>/dev/null && break
  kill -0 "$serveur" 2>/dev/null || echec "le second lancement s'est arrêté au démarrage"
  sleep 0.1
done
grep -q "Base ouverte : $base" "$dossier/donnees/serveur.journal" ||
  echec "le second lancement n'a pas rouvert la base"
kill -INT "$serveur"
set +e
wait "$serveur"
code=$?
set -e
serveur=
[ "$code" = 0 ] || echec "le second lancement s'est arrêté avec le code $code"
[ "$(stat -c %a "$base")" = 600 ] || echec "l'enregistrement a changé les droits de la base"
examiner
# A damaged base stops the next start: the file is left as it was, and no save of it is claimed.
head -c 300 "$base" >"$dossier/abimee" && cp "$dossier/abimee" "$base"
empreinte=$(sha256sum <"$base")
lignes=$(wc -l <"$dossier/donnees/serveur.journal")
set +e
NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" timeout 60 "$racine/scripts/serveur" --dossier "$dossier/donnees" \
  --port-tcp 0 --port-udp 0 >"$dossier/serveur3.sortie" 2>&1
code=$?
set -e
[ "$code" != 0 ] && [ "$code" != 124 ] || echec "une base abîmée aurait dû arrêter le lancement (code $code)"
[ "$(sha256sum <"$base")" = "$empreinte" ] || echec "la base abîmée a été modifiée"
! tail -n +"$((lignes + 1))" "$dossier/donnees/serveur.journal" | grep -q "Base enregistrée et fermée" ||
  echec "un enregistrement est journalisé sans base ouverte"
echo "serveur_bout_en_bout : réussi"
