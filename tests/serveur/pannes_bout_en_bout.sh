#!/usr/bin/env bash
# The server under faults end to end, as the people who run it meet them, on free ports in a fresh data
# folder, the supervisor changing the base's comment with nv_client (each change committed and
# acknowledged, or refused, before the client ends; each one replaces the one before):
# - kill -9 at a random moment of a loop of such changes, then a restart, several rounds: each restart
#   opens the base at the first try, and the base it serves holds the last acknowledged comment (or the
#   one sent after it, whose answer the kill may have cut);
# - a full disk (no file of the server may grow past a limit): the change the disk refuses ends the
#   server with a non-zero status and a line of its journal; restarted with the space back, it serves
#   the last acknowledged comment, and its save at the stop leaves a sound file;
# - a users file whose journal a crash cut short inside a change (a command block begun, its content cut):
#   the next start opens it at the first try, the whole file first copied aside, the cut journalled with
#   its offset and the bytes dropped, and the supervisor logs in with the password it had.
#   pannes_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"
base="$donnees/Base.zyv"

mot_de_passe="Secret-$$"
entree_serveur=$mot_de_passe demarrer "$dossier/serveur0.sortie" --mot-de-passe-superviseur
entree_serveur=
client=("$construction/nv_client" --hote 127.0.0.1 --delai 5000)
acquitte=
envoye=
# Sets the comment $1; $acquitte when the client says the server made the change, $envoye in any case.
# False when it was not acknowledged.
commenter() {
  envoye=$1
  NV_MOT_DE_PASSE="$mot_de_passe" "${client[@]}" --port "$port" --login SPR \
    --appeler IServiceParametresConfiguration.ModifierCommentaireBase "$1" >"$dossier/appel.sortie" 2>&1 || return 1
  grep -q "Appel de IServiceParametresConfiguration.ModifierCommentaireBase : réussi" "$dossier/appel.sortie" ||
    return 1
  acquitte=$1
}
# The base the server serves holds the last acknowledged comment, or the one sent after it ($1 says after
# what).
verifier_servie() {
  NV_MOT_DE_PASSE="$mot_de_passe" "${client[@]}" --port "$port" --login SPR --base "$dossier/servie" \
    >"$dossier/servie.sortie" 2>&1 || echec "la base servie $1 n'a pas pu être téléchargée : $(cat "$dossier/servie.sortie")"
  grep -qaF "$acquitte" "$dossier/servie" || grep -qaF "$envoye" "$dossier/servie" ||
    echec "le commentaire acquitté « $acquitte » manque $1"
}
# Starts the server again on the same folder; it must open the base at the first try.
redemarrer() {
  demarrer "$dossier/serveur$1.sortie"
  journal | grep -q "Base ouverte : $base" || echec "le lancement $1 n'a pas rouvert la base"
}

commenter "Commentaire initial" || echec "le premier commentaire n'a pas été acquitté : $(cat "$dossier/appel.sortie")"

# kill -9 in the middle of the changes, then a restart.
for tour in 1 2 3 4 5; do
  ( sleep "$((RANDOM % 2 + 1)).$((RANDOM % 10))"; kill -KILL "$serveur" 2>/dev/null ) &
  tueur=$!
  n=0
  while [ "$n" -lt 40 ] && commenter "Commentaire du tour $tour, numero $n"; do n=$((n + 1)); done
  wait "$tueur" || true
  code=0
  wait "$serveur" || code=$?
  serveur=
  [ "$code" = 137 ] || echec "le serveur du tour $tour a fini avec le code $code au lieu d'être tué"
  redemarrer "$tour"
  verifier_servie "après le kill -9 du tour $tour"
  echo "tour $tour : $n changements acquittés avant le kill -9, le dernier « $acquitte »"
done
arreter

# A full disk: the files may grow by a few KiB at most; the server ends in failure at the refused change.
limite_fichiers=$(( $(stat -c %s "$base") / 1024 + 4 )) demarrer "$dossier/plein.sortie"
plein=
for n in $(seq 1 400); do
  commenter "Commentaire sur un disque plein, numero $n" || { plein=$n; break; }
done
[ -n "$plein" ] || echec "aucune modification n'a été refusée par le disque plein"
code=0
for _ in $(seq 1 100); do kill -0 "$serveur" 2>/dev/null || break; sleep 0.1; done
kill -0 "$serveur" 2>/dev/null && echec "le serveur vit encore après l'écriture refusée"
wait "$serveur" || code=$?
serveur=
[ "$code" != 0 ] || echec "le serveur a fini avec le code 0 après une écriture refusée"
journal | grep -q "Écriture de la base impossible, arrêt du serveur en échec" ||
  echec "l'écriture refusée n'est pas journalisée"
journal | grep -q "Fin de l'exécution (code $code)" || echec "la fin en échec n'est pas journalisée"
echo "disque plein : $((plein - 1)) changements acquittés, le suivant refusé, code $code"

# The space is back: the restarted server serves every acknowledged change, and saves a sound file.
redemarrer plein-libere
verifier_servie "après le disque plein"
arreter
json=$("$construction/nv_inspecter_base" --json "$base") || echec "nv_inspecter_base a échoué sur $base"
grep -q '"verdict": *"sain"' <<<"$json" || echec "la base n'est pas saine : $json"

# The users file torn by a crash inside a journalled change: its 17 bytes cut off at the next start, which
# opens it at the first try; the file as it was is kept aside first.
profils="$donnees/Base.profils"
taille=$(stat -c %s "$profils")
printf '\x03\x00\x00\x00CMD\x40\x00\x00\x00\x02\x00\x00\x00MA' >>"$profils"
tronque=$(sha256sum <"$profils")
redemarrer profils-tronque
[ "$(sha256sum <"$profils.avant-troncature")" = "$tronque" ] ||
  echec "le fichier des profils d'avant la coupe n'est pas gardé dans $profils.avant-troncature"
[ "$(stat -c %a "$profils.avant-troncature")" = 600 ] || echec "la copie des profils n'est pas réservée à son propriétaire"
journal | grep -qF "Journal tronqué : $profils : les modifications complètes sont rejouées, la fin incomplète est retirée à la position $taille (17 octets) ; le fichier d'avant la coupe est gardé dans $profils.avant-troncature" ||
  echec "la coupe du journal des profils n'est pas journalisée"
verifier_servie "après le fichier des profils tronqué"
arreter
[ "$(stat -c %s "$profils")" -le "$taille" ] || echec "la fin incomplète est restée dans le fichier des profils"
echo "fichier des profils tronqué : ouvert au premier lancement, $taille octets gardés"
