#!/usr/bin/env bash
# The STS-Web sending end to end, in a fresh data folder, against the tests' HTTPS stand-in of the
# synchronisation service (tests/exchange/stsweb/stub_synchro.py, a certificate made by openssl): once
# MODIF has given the main establishment its number, the server's --assistant-stsweb --envoyer passes the
# checks, puts exactly the bytes that --exporter-stsweb writes with their Content-Type, polls the task
# until it succeeds and ends with the code 0, the sending journalled; the stand-in answering ERREUR ends it
# with the code 85 and the failure's texts; --assistant-stsweb --fichier writes the same bytes. The
# viewer's pages of an export file, written by --visionner-stsweb with its received file associated, show
# their codes and labels in headless Chromium, a hostile text as text; a file that does not read ends it
# with the code 84.
#   stsweb_envoi_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"
command -v openssl >/dev/null || echec "openssl manque"
command -v python3 >/dev/null || echec "python3 manque"

stub=
trap 'if [ -n "$stub" ]; then kill "$stub" 2>/dev/null || true; fi; nettoyer' EXIT
requetes="$dossier/requetes"
mkdir -p "$requetes" "$dossier/exports"

# The server's headless run: its output in $rapport, its error output in $erreurs, its exit code in $code.
serveur_seul() {
  code=0
  rapport=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" XDG_DATA_HOME="$dossier/xdg" \
    NV_ECHANGES_STSWEB_HOTE="127.0.0.1:$port_stub" NV_ECHANGES_STSWEB_AUTORITES="$dossier/certificat.pem" \
    "$racine/scripts/serveur" --dossier "$donnees" "$@" 2>"$dossier/serveur.erreurs") || code=$?
  erreurs=$(cat "$dossier/serveur.erreurs")
}

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
  -keyout "$dossier/cle.pem" -out "$dossier/certificat.pem" >/dev/null 2>&1 || echec "openssl n'a pas fait le certificat"
coproc STUB { exec python3 "$racine/tests/exchange/stsweb/stub_synchro.py" "$dossier/certificat.pem" "$dossier/cle.pem" "$requetes"; }
stub=$STUB_PID
read -r port_stub <&"${STUB[0]}" || echec "le service de synchronisation de test n'a pas démarré"

demarrer_avec_modif_et_consult
lancer "$mdp_modif" --login MODIF --appeler IServiceEtablissement.ModifierNumeroRNE 1 0750001A >/dev/null
[ "$code" = 0 ] || echec "MODIF n'a pas pu donner son numéro à l'établissement (code $code) : $sortie"
arreter

serveur_seul --exporter-stsweb "$dossier/exports/reference.xml"
[ "$code" = 0 ] || echec "l'export sans l'assistant a échoué (code $code) : $rapport $erreurs"

# A sending that succeeds: the PUT answered EN_ATTENTE, the first poll REUSSI.
printf '%s\n' "200 text/xml <r><tache id='T1'><statut>EN_ATTENTE</statut></tache></r>" \
  "200 text/xml <r><tache id='T1'><statut>REUSSI</statut></tache></r>" >"$requetes/scenario.txt"
serveur_seul --assistant-stsweb --envoyer --attente 60
[ "$code" = 0 ] || echec "l'envoi a échoué (code $code) : $rapport $erreurs"
grep -qF "Envoi vers STS-Web terminé" <<<"$rapport" || echec "le bilan de l'envoi manque : $rapport"
grep -qF "Terminé avec succès" <<<"$rapport" || echec "le rapport du service manque : $rapport"
journal | grep -qF "Envoi vers STS-Web terminé" || echec "l'envoi n'est pas journalisé"
[ "$(sed -n 1,3p "$requetes/1.txt")" = "$(printf 'PUT\n/netsync/edt_sts\napplication/xml; charset="iso-8859-15"')" ] ||
  echec "la requête d'envoi n'est pas celle attendue : $(sed -n 1,3p "$requetes/1.txt")"
tail -c +"$(($(head -4 "$requetes/1.txt" | wc -c) + 1))" "$requetes/1.txt" >"$dossier/envoye.xml"
cmp -s "$dossier/envoye.xml" "$dossier/exports/reference.xml" || echec "les octets envoyés diffèrent du fichier exporté"
[ "$(sed -n 1,2p "$requetes/2.txt")" = "$(printf 'GET\n/netsync/tache/T1')" ] || echec "l'interrogation n'est pas celle attendue"
[ ! -e "$requetes/3.txt" ] || echec "une interrogation de trop après la réussite"

# The service answering ERREUR to the poll: the failure's texts, the code 85.
printf '%s\n' "200 text/xml <r><tache id='T2'><statut>EN_COURS</statut></tache></r>" \
  "200 text/xml <r><statut>ERREUR</statut><erreur><type>METIER</type><code>M1</code><message>Refus du service</message></erreur></r>" \
  >"$requetes/scenario.txt"
serveur_seul --assistant-stsweb --envoyer --attente 60
[ "$code" = 85 ] || echec "l'envoi refusé aurait dû sortir avec le code 85 (code $code) : $rapport"
grep -qF "La procédure d'envoie vers STSWEB a échoué" <<<"$rapport" || echec "l'échec n'est pas dit : $rapport"
grep -qF "    Message : Refus du service" <<<"$rapport" || echec "l'erreur du service n'est pas rapportée : $rapport"
grep -qF "L'envoi vers STS-Web a échoué" <<<"$erreurs" || echec "l'échec n'est pas sur la sortie d'erreur : $erreurs"

# The file written by the assistant: the same bytes.
serveur_seul --assistant-stsweb --fichier "$dossier/exports/assistant.xml"
[ "$code" = 0 ] || echec "l'export avec l'assistant a échoué (code $code) : $rapport $erreurs"
cmp -s "$dossier/exports/assistant.xml" "$dossier/exports/reference.xml" || echec "le fichier de l'assistant diffère"

# The viewer's pages in a real browser: the codes of an export file and the labels of its associated
# import file; a hostile text shown as text.
command -v chromium >/dev/null || echec "chromium manque"
fixtures="$racine/tests/exchange/national/fixtures/sts"
dom() {
  timeout 60 chromium --headless --no-sandbox --disable-gpu --user-data-dir="$dossier/chromium" --dump-dom "file://$1" \
    2>/dev/null
}
code=0
pages=$(XDG_DATA_HOME="$dossier/xdg" "$construction/nv_serveur" --visionner-stsweb "$fixtures/EDT_STS_attendu.xml" \
  --associer "$fixtures/sts_edt.xml") || code=$?
[ "$code" = 0 ] || echec "le visionneur a échoué (code $code)"
[ "$(sed -n 1p <<<"$pages")" = "$dossier/xdg/ZYV/xslt/menu.html" ] || echec "la page du menu n'est pas la première : $pages"
dom "$(sed -n 1p <<<"$pages")" | grep -qF "0750001A" || echec "le menu ne montre pas l'établissement dans le navigateur"
donnees=$(dom "$(sed -n 2p <<<"$pages")")
grep -qF "CODE_MATIERE : 030201 (ANGLAIS LV1)" <<<"$donnees" || echec "le code et son libellé manquent dans le navigateur"
grep -qF "CODE_ARE : HSA (HEURES SUPPLEMENTAIRES ANNEE)" <<<"$donnees" || echec "l'AHE et son libellé manquent"
printf '%s' '<STS_EDT><PARAMETRES><UAJ CODE="1"><DENOM_PRINC>&lt;/script&gt;&lt;b&gt;x</DENOM_PRINC></UAJ></PARAMETRES></STS_EDT>' \
  >"$dossier/hostile.xml"
pages=$(XDG_DATA_HOME="$dossier/xdg" "$construction/nv_serveur" --visionner-stsweb "$dossier/hostile.xml") ||
  echec "le visionneur a refusé le fichier hostile"
menu=$(dom "$(sed -n 1p <<<"$pages")")
grep -qF "&lt;/script&gt;&lt;b&gt;x" <<<"$menu" || echec "le texte hostile n'est pas montré comme texte : $menu"
! grep -qF "<b>" <<<"$menu" || echec "le texte hostile a fait un élément : $menu"
code=0
XDG_DATA_HOME="$dossier/xdg" "$construction/nv_serveur" --visionner-stsweb "$dossier/absent.xml" 2>/dev/null || code=$?
[ "$code" = 84 ] || echec "un fichier absent aurait dû sortir avec le code 84 (code $code)"
echo "stsweb_envoi_bout_en_bout: OK"
