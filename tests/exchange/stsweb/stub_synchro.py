#!/usr/bin/python3
# A throw-away HTTPS stand-in for the national synchronisation service, for the tests: serves on 127.0.0.1
# on a free port, printed alone on its first line, with the certificate and key given. Its answers are
# the lines of FOLDER/scenario.txt, one per request in order (the last one repeated; a new text of the
# file starts again at its first line), each
# "STATUS CONTENT-TYPE|- BODY" where BODY is the rest of the line, "@N" for N bytes of "x"; the file is
# read again at each request. Each request is written into FOLDER as N.txt (N from 1): its verb, its
# path, its Content-Type header, an empty line, its body.
#   stub_synchro.py CERTIFICATE KEY FOLDER
import http.server
import os
import ssl
import sys

certificat, cle, dossier = sys.argv[1:4]
compte = [0]
scenario = [None, 0]  # the scenario's text, and the requests answered since it changed


class Gestionnaire(http.server.BaseHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def traiter(self):
        corps = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        compte[0] += 1
        with open(os.path.join(dossier, "%d.txt" % compte[0]), "wb") as f:
            f.write(("%s\n%s\n%s\n\n" % (self.command, self.path, self.headers.get("Content-Type", ""))).encode())
            f.write(corps)
        with open(os.path.join(dossier, "scenario.txt"), "rb") as f:
            texte = f.read()
        if texte != scenario[0]:
            scenario[0], scenario[1] = texte, 0
        scenario[1] += 1
        lignes = [l for l in texte.split(b"\n") if l]
        ligne = lignes[min(scenario[1], len(lignes)) - 1]
        statut, genre, reponse = (ligne.split(b" ", 2) + [b""])[:3]
        if reponse.startswith(b"@"):
            reponse = b"x" * int(reponse[1:])
        self.send_response(int(statut))
        if genre != b"-":
            self.send_header("Content-Type", genre.decode().replace("_", " "))
        self.send_header("Content-Length", str(len(reponse)))
        self.end_headers()
        self.wfile.write(reponse)

    do_GET = traiter
    do_PUT = traiter


serveur = http.server.HTTPServer(("127.0.0.1", 0), Gestionnaire)
contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
contexte.load_cert_chain(certificat, cle)
serveur.socket = contexte.wrap_socket(serveur.socket, server_side=True)
print(serveur.server_address[1], flush=True)
try:
    serveur.serve_forever()
except KeyboardInterrupt:
    pass
