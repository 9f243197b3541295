#!/usr/bin/env bash
# The assistance mail end to end, through the server program's headless form --envoyer-assistance: a
# throw-away SMTP server on 127.0.0.1 (aiosmtpd on the system's python3, STARTTLS and a login required,
# a test certificate made by openssl), the mail parameters in the user's settings and the service's
# address in the machine's; the server creates its base and sends one mail whose attachment passes
# unzip -t with the base and the journal; a form without its description, then an untrusted certificate,
# send nothing (code 80). Before it, --rechercher-bases lists the base files of a tree with a link loop,
# breadth first, and refuses a folder that does not read (code 79).
#   assistance_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

mkdir -p "$dossier/arbre/a/b" "$dossier/arbre/c"
touch "$dossier/arbre/cours.zyv" "$dossier/arbre/a/b/profond.zyv" "$dossier/arbre/c/copie.bak" "$dossier/arbre/notes.txt"
ln -s "$dossier/arbre" "$dossier/arbre/a/boucle"
liste=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --rechercher-bases "$dossier/arbre")
attendu=$(printf 'cours.zyv\t%s\nprofond.zyv\t%s\n%s' "$dossier/arbre" "$dossier/arbre/a/b" \
  "2 fichier(s) trouvé(s), 4 dossier(s) parcouru(s)")
[ "$(cut -f1,2 <<<"$liste")" = "$attendu" ] || echec "la recherche de bases : $liste"
code=0
NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --rechercher-bases "$dossier/absent" \
  >/dev/null 2>&1 || code=$?
[ "$code" = 79 ] || echec "un dossier absent aurait dû être refusé avec le code 79 (code $code)"

mkdir -p "$donnees" "$dossier/config/Norvane" "$dossier/machine/Norvane" "$dossier/courriers"
for nom in certificat etranger; do
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
    -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout "$dossier/$nom.cle" -out "$dossier/$nom.pem" \
    >/dev/null 2>&1 || echec "openssl n'a pas fait le certificat d'essai"
done
cat >"$dossier/puits.py" <<'PY'
import os, socket, ssl, sys
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword
dossier, certificat, cle = sys.argv[1:4]
class Puits:
    n = 0
    async def handle_DATA(self, server, session, envelope):
        Puits.n += 1
        with open(os.path.join(dossier, 'enveloppe%d.txt' % Puits.n), 'w') as f:
            f.write(envelope.mail_from + '\n' + '\n'.join(envelope.rcpt_tos) + '\n')
        with open(os.path.join(dossier, 'courrier%d.eml' % Puits.n), 'wb') as f:
            f.write(envelope.original_content or envelope.content)
        return '250 OK'
def authentifier(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == b'assistance' and auth_data.password == b'secret'
    return AuthResult(success=ok, handled=False)
contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
contexte.load_cert_chain(certificat, cle)
s = socket.socket(); s.bind(('127.0.0.1', 0)); port = s.getsockname()[1]; s.close()
c = Controller(Puits(), hostname='127.0.0.1', port=port, tls_context=contexte, require_starttls=True,
               authenticator=authentifier, auth_require_tls=True)
c.start()
print(port, flush=True)
sys.stdin.read()
c.stop()
PY
# The server stops when its input closes: the script holds it open on descriptor 3 until it ends.
mkfifo "$dossier/entree_puits"
/usr/bin/python3 "$dossier/puits.py" "$dossier/courriers" "$dossier/certificat.pem" "$dossier/certificat.cle" \
  <"$dossier/entree_puits" >"$dossier/port" 2>"$dossier/puits.journal" &
ecoute=$!
exec 3>"$dossier/entree_puits"
for _ in $(seq 1 100); do
  [ -s "$dossier/port" ] && break
  kill -0 "$ecoute" 2>/dev/null || echec "le serveur SMTP d'essai ne démarre pas : $(cat "$dossier/puits.journal")"
  sleep 0.1
done
port_smtp=$(cat "$dossier/port")
[ -n "$port_smtp" ] || echec "le serveur SMTP d'essai ne donne pas son port"

parametres() {
  cat >"$dossier/config/Norvane/registre.ini" <<INI
[Internet\\SMTP]
ServeurSmtp=127.0.0.1
PortSmtp=$port_smtp
Securite=starttls
Utilisateur=assistance
MotDePasse=secret
AdresseExpediteur=serveur@exemple.fr
FichierAutorites=$1
DelaiSecondes=10
INI
  chmod 600 "$dossier/config/Norvane/registre.ini"
}
printf '[Assistance]\nNumeroClient=C42\nEMail=sav@exemple.fr\n' >"$dossier/machine/Norvane/registre.ini"

envoyer() {
  code=0
  sortie=$(XDG_CONFIG_HOME="$dossier/config" XDG_CONFIG_DIRS="$dossier/machine" NV_SERVEUR_CONSTRUIT=1 \
    NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --envoyer-assistance --expediteur "Mme Exp" --telephone "01 02 03 04 05" "$@" 2>"$dossier/serveur.erreurs") ||
    code=$?
}

# The server's first run creates its base, written as it stops.
NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
  --creer-fichier-manquant --verifier-base >/dev/null 2>&1 || echec "la base du dossier n'a pu être créée"
parametres "$dossier/certificat.pem"
envoyer --description "é < 2" --description "deuxième ligne"
[ "$code" = 0 ] || echec "--envoyer-assistance a échoué (code $code) : $sortie $(cat "$dossier/serveur.erreurs")"
grep -qxF "Courrier d'assistance envoyé" <<<"$sortie" || echec "le bilan de l'envoi manque : $sortie"
[ -f "$dossier/courriers/courrier1.eml" ] || echec "le serveur SMTP n'a reçu aucun courrier"
[ "$(cat "$dossier/courriers/enveloppe1.txt")" = "$(printf 'serveur@exemple.fr\nsav@exemple.fr')" ] ||
  echec "l'enveloppe n'est pas celle attendue : $(cat "$dossier/courriers/enveloppe1.txt")"
/usr/bin/python3 - "$dossier/courriers/courrier1.eml" "$dossier/recu.zip" "$dossier/corps.html" <<'PY'
import email, sys
m = email.message_from_binary_file(open(sys.argv[1], 'rb'))
pieces = [p for p in m.walk() if p.get_filename()]
assert len(pieces) == 1, [p.get_filename() for p in pieces]
open(sys.argv[2], 'wb').write(pieces[0].get_payload(decode=True))
corps = [p for p in m.walk() if p.get_content_type() == 'text/html'][0]
open(sys.argv[3], 'wb').write(corps.get_payload(decode=True))
PY
unzip -tq "$dossier/recu.zip" >/dev/null || echec "unzip -t refuse la pièce jointe"
entrees=$(unzip -Z1 "$dossier/recu.zip")
grep -qxF "Base.zyv" <<<"$entrees" || echec "la pièce jointe ne contient pas la base : $entrees"
grep -q "JournalEvenements/" <<<"$entrees" || echec "la pièce jointe ne contient pas le journal : $entrees"
grep -qF "<B><B>&eacute; &lt; 2<br>" "$dossier/corps.html" || echec "la description manque au courrier"
grep -qF "C42" "$dossier/corps.html" || echec "le numéro de client manque au courrier"
! grep -qF "secret" "$dossier/courriers/courrier1.eml" "$donnees/serveur.journal" || echec "le mot de passe a fuité"

# The form's OK refused (no description): nothing sent.
envoyer
[ "$code" = 80 ] || echec "une fiche sans description aurait dû être refusée avec le code 80 (code $code)"
grep -qF "Un des champs obligatoires n'est pas rempli." "$dossier/serveur.erreurs" ||
  echec "le refus de la fiche ne dit pas sa raison : $(cat "$dossier/serveur.erreurs")"
# A certificate no authority of the parameters vouches for: the connection is refused, nothing sent.
parametres "$dossier/etranger.pem"
envoyer --description "question"
[ "$code" = 80 ] || echec "un certificat non reconnu aurait dû arrêter l'envoi (code $code) : $sortie"
[ ! -f "$dossier/courriers/courrier2.eml" ] || echec "un courrier est parti malgré le refus"
echo "courrier d'assistance de bout en bout : réussi"
