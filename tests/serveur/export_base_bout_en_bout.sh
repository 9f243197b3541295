#!/usr/bin/env bash
# The whole-base exports end to end, in a fresh data folder whose main establishment gets a hosting number
# through the client; the server stopped. Then the server's --exporter writes each without serving the base:
# "dbase" refused while the recipients have no public key (code 75, nothing written), then, with the keys
# of two recipients made by openssl, "ZYV_TAMBRIX.xml" in the folder with the base's name in its "BaseZyV.ini",
# opened by a recipient's key to the 67 files in their order, each read back by python3-dbf;
# "heberge" to the tests' HTTPS stand-in, its "Upload" received with the archive's name and the hosting
# number in the credentials, "BaseZyV.ini" in the data folder; an http:// address refused; "ent" without a
# partner chosen refused, then with one chosen through the client "ZYV_KOSMOS.xml" sealed for two
# recipients. The base file unchanged by every export.
#   export_base_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

sorties="$dossier/exports"
mkdir -p "$sorties/dbase" "$sorties/ent" "$dossier/requetes"
# The base's print, but for the time of its last writing (the program writes it back as it stops).
empreinte_base() {
  /usr/bin/python3 -c 'import hashlib,re,sys; print(hashlib.md5(re.sub(rb"<DATEECRITURE>[^<]*</DATEECRITURE>", b"", open(sys.argv[1], "rb").read())).hexdigest())' "$base"
}
exporter() {
  code=0
  rapport=$(NV_SERVEUR_CONSTRUIT=1 NV_BUILD_DIR="$construction" "$racine/scripts/serveur" --dossier "$donnees" \
    --exporter "$1" --vers "$2" 2>"$dossier/serveur.erreurs") || code=$?
  erreurs=$(cat "$dossier/serveur.erreurs")
}
# The files of an export envelope, opened as a recipient opens it with one of the private keys numbered
# (cle<n>.pem): its key unwrapped, the archive deciphered, each file read back by python3-dbf; prints their
# count and four of their names.
ouvrir_enveloppe() {
  /usr/bin/python3 - "$1" "$dossier" "$racine/tests/exchange/gep/lire_dbf.py" "${@:2}" <<'PY'
import base64, io, subprocess, sys, xml.etree.ElementTree as ET, zipfile
racine = ET.parse(sys.argv[1]).getroot()
dossier = sys.argv[2]
contenu = base64.b64decode("".join(racine.findtext("CONTENU").split()))
for cle in racine.find("CLES"):
    for n in sys.argv[4:]:
        open(dossier + "/cle.bin", "wb").write(base64.b64decode("".join(cle.text.split())))
        r = subprocess.run(["openssl", "pkeyutl", "-decrypt", "-inkey", dossier + "/cle%s.pem" % n, "-pkeyopt",
                            "rsa_padding_mode:none", "-in", dossier + "/cle.bin"], capture_output=True)
        bloc = r.stdout
        if r.returncode != 0 or len(bloc) != 256:
            continue
        open(dossier + "/contenu.bin", "wb").write(contenu)
        r = subprocess.run(["openssl", "enc", "-d", "-aes-128-cbc", "-K", bloc[208:224].hex(), "-iv",
                            bloc[224:240].hex(), "-in", dossier + "/contenu.bin"], capture_output=True)
        if r.returncode != 0 or not r.stdout.startswith(b"PK"):
            continue
        z = zipfile.ZipFile(io.BytesIO(r.stdout))
        noms = [i.filename for i in z.infolist()]
        for nom in noms:
            open(dossier + "/" + nom, "wb").write(z.read(nom))
            lu = subprocess.run(["/usr/bin/python3", sys.argv[3], dossier + "/" + nom, "cp850"], capture_output=True)
            if lu.returncode != 0 or not lu.stdout:
                sys.exit("illisible : " + nom)
        print(len(noms), noms[0], noms[29], noms[53], noms[-1])
        sys.exit(0)
sys.exit("aucune des clés n'ouvre le fichier")
PY
}

demarrer_avec_modif_et_consult
lancer "$mdp_spr" --login SPR --appeler IServiceEtablissementBase.ModifierNumeroHebergementEtablissement 1 H0042 >/dev/null
[ "$code" = 0 ] || echec "le numéro d'hébergement n'a pas été donné (code $code) : $sortie"
arreter
base=$(ls "$donnees"/*.zyv 2>/dev/null | head -1)
[ -n "$base" ] || echec "aucune base dans le dossier de données"
empreinte=$(empreinte_base)

# No key: refused, nothing written.
exporter dbase "$sorties/dbase"
[ "$code" = 75 ] || echec "l'export dbase sans clé aurait dû sortir avec le code 75 (code $code) : $rapport"
grep -qF "n'a pas de clé publique" <<<"$erreurs" || echec "la raison manque : $erreurs"
[ ! -e "$sorties/dbase/ZYV_TAMBRIX.xml" ] || echec "l'export refusé a écrit son fichier"

# The keys of the maker's and the marks product's recipients.
for n in 1 2; do
  openssl genrsa -out "$dossier/cle$n.pem" 2048 2>/dev/null
  module=$(openssl rsa -in "$dossier/cle$n.pem" -noout -modulus | sed 's/^Modulus=//')
  export "NV_ECHANGES_CLE_PARTENAIRE_$n=$module"
done
exporter dbase "$sorties/dbase"
[ "$code" = 0 ] || echec "l'export dbase a échoué (code $code) : $rapport $erreurs"
[ -s "$sorties/dbase/ZYV_TAMBRIX.xml" ] || echec "ZYV_TAMBRIX.xml manque : $(ls "$sorties/dbase")"
grep -q "NomCompletBase=$base" "$sorties/dbase/BaseZyV.ini" || echec "BaseZyV.ini n'a pas le nom de la base"
grep -qF "Export dbase écrit dans $sorties/dbase" <<<"$rapport" || echec "le bilan manque : $rapport"
[ "$(empreinte_base)" = "$empreinte" ] || echec "l'export dbase a changé la base"
# Opened as a recipient opens it: its key unwrapped by one of the private keys, the archive deciphered, its
# 67 files in their order, each read back by python3-dbf.
ouverture=$(ouvrir_enveloppe "$sorties/dbase/ZYV_TAMBRIX.xml" 1 2) || echec "ZYV_TAMBRIX.xml ne s'ouvre pas : $ouverture"
[ "$ouverture" = "67 ZYV_MATIERE.DBF ZYV_PRESIDENT.DBF ZYV_ELEVE.DBF ZYV_INSPECTEUR.DBF" ] ||
  echec "ZYV_TAMBRIX.xml n'a pas les 67 fichiers dans leur ordre : $ouverture"

# ENT: no partner chosen for the automatic export.
exporter ent "$sorties/ent"
[ "$code" = 75 ] || echec "l'export ent sans socle aurait dû sortir avec le code 75 (code $code) : $rapport"
grep -qF "aucun socle ENT" <<<"$erreurs" || echec "la raison manque : $erreurs"

# ENT: the automatic export's partner chosen through the client, one that serves every département: the
# file sealed for the maker's recipient and the partner's, "ZYV_KOSMOS.xml", opened by the partner's key,
# the base's name in the partner's section of its "BaseZyV.ini"; the base file unchanged by the export.
entree_serveur= demarrer "$dossier/serveur2.sortie"
lancer "$mdp_spr" --login SPR --appeler IServiceParametresTachesAuto.ModifierExportationSocleEnt \
  vrai faux "[]" faux vrai 0 faux 0 TSEP_KOSMOS >/dev/null
[ "$code" = 0 ] || echec "le socle ENT de l'export automatique n'a pas été choisi (code $code) : $sortie"
arreter
empreinte=$(empreinte_base)
openssl genrsa -out "$dossier/cle5.pem" 2048 2>/dev/null
export "NV_ECHANGES_CLE_PARTENAIRE_5=$(openssl rsa -in "$dossier/cle5.pem" -noout -modulus | sed 's/^Modulus=//')"
exporter ent "$sorties/ent"
[ "$code" = 0 ] || echec "l'export ent a échoué (code $code) : $rapport $erreurs"
[ -s "$sorties/ent/ZYV_KOSMOS.xml" ] || echec "ZYV_KOSMOS.xml manque : $(ls "$sorties/ent")"
cles=$(/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as ET; print(len(ET.parse(sys.argv[1]).getroot().find("CLES")))' \
  "$sorties/ent/ZYV_KOSMOS.xml")
[ "$cles" = 2 ] || echec "ZYV_KOSMOS.xml n'est pas scellé pour deux destinataires : $cles"
ouverture=$(ouvrir_enveloppe "$sorties/ent/ZYV_KOSMOS.xml" 5) || echec "la clé du socle n'ouvre pas ZYV_KOSMOS.xml : $ouverture"
[ "${ouverture%% *}" = 67 ] || echec "ZYV_KOSMOS.xml n'a pas les 67 fichiers : $ouverture"
grep -qF "[SectionKOSMOS]" "$sorties/ent/BaseZyV.ini" || echec "BaseZyV.ini n'a pas la section du socle"
grep -q "NomCompletBase=$base" "$sorties/ent/BaseZyV.ini" || echec "BaseZyV.ini de l'export ent n'a pas le nom de la base"
[ "$(empreinte_base)" = "$empreinte" ] || echec "l'export ent a changé la base"

# The hosted service: the tests' HTTPS stand-in with a certificate of its own.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
  -keyout "$dossier/stub.cle" -out "$dossier/stub.pem" >/dev/null 2>&1
coproc STUB { exec /usr/bin/python3 "$racine/tests/exchange/transfert/stub_heberge.py" "$dossier/stub.pem" \
  "$dossier/stub.cle" "$dossier/requetes"; }
stub=$STUB_PID
trap 'kill $stub 2>/dev/null || true; nettoyer' EXIT
read -r port_stub <&"${STUB[0]}" || echec "le service de test n'a pas démarré"
export NV_ECHANGES_HEBERGE_ESPACE_SERVICE="urn:essai:service/" NV_ECHANGES_HEBERGE_ESPACE_CONTRATS="urn:essai:contrats"
export NV_ECHANGES_HEBERGE_AUTORITES="$dossier/stub.pem" NV_ECHANGES_HEBERGE_ADRESSE_WEB_EDITEUR="https://editeur.invalid"
exporter heberge "http://127.0.0.1:$port_stub/actif/SvcWbDBFTransfert.svc"
[ "$code" = 75 ] || echec "une adresse http:// aurait dû être refusée (code $code) : $rapport"
[ ! -e "$dossier/requetes/1.txt" ] || echec "une requête est partie vers une adresse http://"
exporter heberge "https://127.0.0.1:$port_stub/actif/SvcWbDBFTransfert.svc"
[ "$code" = 0 ] || echec "l'export heberge a échoué (code $code) : $rapport $erreurs"
upload=$(for f in "$dossier"/requetes/*.txt; do if sed -n 2p "$f" | grep -q "Upload\"*$"; then echo "$f"; fi; done | head -1)
[ -n "$upload" ] || echec "aucun Upload reçu : $(ls "$dossier/requetes")"
grep -q "\.zip<" "$upload" || echec "l'Upload n'a pas le nom de l'archive : $(head -c 300 "$upload")"
autorisation=$(sed -n 3p "$upload" | sed 's/^Basic //')
base64 -d <<<"$autorisation" 2>/dev/null | grep -qi "\$H0042:" || echec "le numéro d'hébergement manque des identifiants"
grep -q "NomCompletBase=$base" "$donnees/BaseZyV.ini" || echec "BaseZyV.ini de l'export hébergé manque du dossier de données"
[ "$(empreinte_base)" = "$empreinte" ] || echec "l'export heberge a changé la base"
echo "export_base_bout_en_bout : réussi"
