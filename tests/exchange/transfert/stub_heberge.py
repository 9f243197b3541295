#!/usr/bin/python3
# A throw-away HTTPS stand-in for the hosted upload service, for the tests: serves on 127.0.0.1 on a free
# port, printed alone on its first line, with the certificate and key given, and answers by the first
# segment of the request's path:
#   actif        "Echo" answers its value, the base question an empty path, "Upload" an empty answer
#   autre        "Echo" answers "Autre"
#   different    the base question answers another base, different
#   statut-NNN   the HTTP status NNN, no body
#   faute-CLASSE a SOAP fault whose detail is an element CLASSE, its text "Faute CLASSE"
#   redirection  a 302 towards /actif/ of the same server
#   entite       an answer declaring an entity it uses
#   dtd          an answer naming an external DTD served by /fichier-dtd/
#   grand        an answer of 2 MiB
# Each request is written into the folder given as N.txt (N from 1): its path, its SOAPAction and
# Authorization headers, an empty line, its body.
#   stub_heberge.py CERTIFICATE KEY FOLDER
import http.server
import os
import ssl
import sys

certificat, cle, dossier = sys.argv[1:4]
compte = [0]

ENVELOPPE = ('<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/">'
             '<s:Body>%s</s:Body></s:Envelope>')


class Gestionnaire(http.server.BaseHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def repondre(self, statut, corps=b"", entetes=()):
        self.send_response(statut)
        for nom, valeur in entetes:
            self.send_header(nom, valeur)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(corps)))
        self.end_headers()
        self.wfile.write(corps)

    def do_GET(self):
        self.noter(b"")
        self.repondre(200, b'<!ENTITY x "y">')

    def noter(self, corps):
        compte[0] += 1
        with open(os.path.join(dossier, "%d.txt" % compte[0]), "wb") as f:
            f.write(("%s\n%s\n%s\n\n" % (self.path, self.headers.get("SOAPAction", ""),
                                         self.headers.get("Authorization", ""))).encode())
            f.write(corps)

    def do_POST(self):
        corps = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        self.noter(corps)
        action = self.headers.get("SOAPAction", "").strip('"').rsplit("/", 1)[-1]
        mode = self.path.strip("/").split("/")[0]
        if mode.startswith("statut-"):
            return self.repondre(int(mode[7:]))
        if mode.startswith("faute-"):
            classe = mode[6:]
            return self.repondre(500, (ENVELOPPE % (
                '<s:Fault><faultcode>s:Client</faultcode><faultstring>Faute %s</faultstring>'
                '<detail><%s xmlns="urn:essai:contrats"/></detail></s:Fault>' % (classe, classe))).encode())
        if mode == "redirection":
            return self.repondre(302, entetes=[("Location", "/actif/SvcWbDBFTransfert.svc")])
        if mode == "entite":
            return self.repondre(200, ('<?xml version="1.0"?><!DOCTYPE s:Envelope [<!ENTITY e "Serveur_Actif">]>'
                                       + (ENVELOPPE % '<EchoResponse><EchoResult>&e;</EchoResult></EchoResponse>')
                                       [len('<?xml version="1.0" encoding="utf-8"?>'):]).encode())
        if mode == "dtd":
            port = self.server.server_address[1]
            return self.repondre(200, ('<?xml version="1.0"?><!DOCTYPE s:Envelope SYSTEM '
                                       '"https://127.0.0.1:%d/fichier-dtd/e.dtd">' % port
                                       + (ENVELOPPE % '<EchoResponse><EchoResult>x</EchoResult></EchoResponse>')
                                       [len('<?xml version="1.0" encoding="utf-8"?>'):]).encode())
        if mode == "grand":
            return self.repondre(200, b" " * (2 << 20))
        if action == "Echo":
            valeur = corps.split(b"<value>")[1].split(b"</value>")[0] if mode in ("actif", "different") else b"Autre"
            return self.repondre(200, (ENVELOPPE % '<EchoResponse xmlns="urn:essai:service"><EchoResult>%s'
                                       '</EchoResult></EchoResponse>' % valeur.decode()).encode())
        if action == "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent":
            chemin, different = ("", "false") if mode != "different" else ("/autre/base.zyv", "true")
            return self.repondre(200, (ENVELOPPE % (
                '<WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse xmlns="urn:essai:service">'
                '<WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResult xmlns:a="urn:essai:contrats">'
                '<a:CheminCompletBaseCouranteServeur>%s</a:CheminCompletBaseCouranteServeur>'
                '<a:CheminCompletBaseTravailDifferentBaseCouranteServeur>%s'
                '</a:CheminCompletBaseTravailDifferentBaseCouranteServeur>'
                '</WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResult>'
                '</WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse>' % (chemin, different))).encode())
        if action == "Upload":
            return self.repondre(200, (ENVELOPPE % '<UploadResponse xmlns="urn:essai:service"/>').encode())
        return self.repondre(404)


serveur = http.server.HTTPServer(("127.0.0.1", 0), Gestionnaire)
contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
contexte.load_cert_chain(certificat, cle)
serveur.socket = contexte.wrap_socket(serveur.socket, server_side=True)
print(serveur.server_address[1], flush=True)
try:
    serveur.serve_forever()
except KeyboardInterrupt:
    pass
