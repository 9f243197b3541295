#include "app/client_smtp.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtNetwork/QHostInfo>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslSocket>

#include "core/chaines.h"

namespace nv {

namespace {

QString Q(const std::string& ATexte) { return QString::fromUtf8(ATexte.data(), static_cast<qsizetype>(ATexte.size())); }
std::string S(const QString& ATexte) { return ATexte.toStdString(); }

bool ContientCrLf(const std::string& ATexte) { return ATexte.find_first_of("\r\n") != std::string::npos; }

}  // namespace

std::string AdresseNue(const std::string& AAdresse) {
  const size_t debut = AAdresse.rfind('<');
  const size_t fin = AAdresse.rfind('>');
  if (debut != std::string::npos && fin != std::string::npos && fin > debut)
    return AAdresse.substr(debut + 1, fin - debut - 1);
  return std::string(Rogner(AAdresse));
}

struct TClientSmtp::TSession {
  QSslSocket Socket;
  int32_t DelaiMs = 30000;
  std::string Capacites;  // the EHLO answer, upper-cased

  [[noreturn]] void EchecSocket(const char* AEtape) {
    std::string raison = S(Socket.errorString());
    for (const QSslError& e : Socket.sslHandshakeErrors()) raison += " ; " + S(e.errorString());
    throw ESmtp(std::string("SMTP, ") + AEtape + " : " + raison);
  }

  // One answer, its lines joined; its code.
  int Reponse(std::string& ATexte) {
    ATexte.clear();
    for (;;) {
      while (!Socket.canReadLine())
        if (!Socket.waitForReadyRead(DelaiMs)) EchecSocket("réponse du serveur");
      const std::string ligne = S(QString::fromUtf8(Socket.readLine()).trimmed());
      ATexte += (ATexte.empty() ? "" : "\n") + ligne;
      if (ligne.size() < 3) throw ESmtp("SMTP, réponse illisible : " + ligne);
      if (ligne.size() == 3 || ligne[3] != '-') return std::atoi(ligne.substr(0, 3).c_str());
    }
  }

  void Ecrire(const std::string& AOctets) {
    if (Socket.write(AOctets.data(), static_cast<qint64>(AOctets.size())) != static_cast<qint64>(AOctets.size()))
      EchecSocket("envoi");
    while (Socket.bytesToWrite() > 0)
      if (!Socket.waitForBytesWritten(DelaiMs)) EchecSocket("envoi");
  }

  // Sends a command and waits for an answer of the expected code; ACommandeAffichee names it in the
  // error (the login's commands carry the password: they are never shown).
  std::string Commande(const std::string& ACommande, int AAttendu, const std::string& ACommandeAffichee = {}) {
    Ecrire(ACommande + "\r\n");
    std::string texte;
    const int code = Reponse(texte);
    if (code != AAttendu)
      throw ESmtp("SMTP, " + (ACommandeAffichee.empty() ? ACommande : ACommandeAffichee) + " : " + texte);
    return texte;
  }

  void Ehlo() {
    QString nom = QHostInfo::localHostName();
    if (nom.isEmpty()) nom = "localhost";
    Capacites = MajusculesAscii(Commande("EHLO " + S(nom), 250));
  }
};

TClientSmtp::TClientSmtp(TypeParametresInternet AParametres) : FParametres(std::move(AParametres)) {}

TClientSmtp::~TClientSmtp() {
  if (FSession) FSession->Socket.abort();
}

void TClientSmtp::Ouvrir() {
  const TypeParametresInternet& p = FParametres;
  if (!p.Complets()) throw ESmtp(MsgParametresInternetIncomplets);
  if (ContientCrLf(p.ServeurSmtp) || ContientCrLf(p.Utilisateur) || ContientCrLf(p.AdresseExpediteur))
    throw ESmtp("SMTP : paramètre contenant un retour à la ligne");
  auto session = std::make_unique<TSession>();
  session->DelaiMs = (p.DelaiSecondes > 0 ? p.DelaiSecondes : 30) * 1000;
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  if (!p.FichierAutorites.empty()) {
    const QList<QSslCertificate> autorites = QSslCertificate::fromPath(Q(p.FichierAutorites), QSsl::Pem);
    if (autorites.isEmpty()) throw ESmtp("SMTP : aucun certificat d'autorité lu dans " + p.FichierAutorites);
    configuration.setCaCertificates(autorites);
  }
  configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
  configuration.setProtocol(QSsl::TlsV1_2OrLater);
  QSslSocket& s = session->Socket;
  s.setSslConfiguration(configuration);
  s.setPeerVerifyName(Q(p.ServeurSmtp));
  const quint16 port = static_cast<quint16>(p.PortSmtp);
  std::string texte;
  if (p.Securite == TypeSecuriteSmtp::Tls) {
    s.connectToHostEncrypted(Q(p.ServeurSmtp), port);
    if (!s.waitForEncrypted(session->DelaiMs)) session->EchecSocket("connexion chiffrée");
    if (session->Reponse(texte) != 220) throw ESmtp("SMTP, accueil : " + texte);
    session->Ehlo();
  } else {
    s.connectToHost(Q(p.ServeurSmtp), port);
    if (!s.waitForConnected(session->DelaiMs)) session->EchecSocket("connexion");
    if (session->Reponse(texte) != 220) throw ESmtp("SMTP, accueil : " + texte);
    session->Ehlo();
    if (session->Capacites.find("STARTTLS") == std::string::npos)
      throw ESmtp("SMTP : le serveur " + p.ServeurSmtp + " n'offre pas STARTTLS");
    session->Commande("STARTTLS", 220);
    s.startClientEncryption();
    if (!s.waitForEncrypted(session->DelaiMs)) session->EchecSocket("STARTTLS");
    session->Ehlo();
  }
  if (!p.Utilisateur.empty()) {
    if (session->Capacites.find("PLAIN") != std::string::npos) {
      const std::string jeton = std::string(1, '\0') + p.Utilisateur + std::string(1, '\0') + p.MotDePasse;
      session->Commande(
          "AUTH PLAIN " + QByteArray(jeton.data(), static_cast<qsizetype>(jeton.size())).toBase64().toStdString(), 235,
          "AUTH PLAIN");
    } else {
      session->Commande("AUTH LOGIN", 334);
      session->Commande(QByteArray::fromStdString(p.Utilisateur).toBase64().toStdString(), 334, "AUTH LOGIN");
      session->Commande(QByteArray::fromStdString(p.MotDePasse).toBase64().toStdString(), 235, "AUTH LOGIN");
    }
  }
  FSession = std::move(session);
}

void TClientSmtp::Envoyer(const std::string& AExpediteur, const std::vector<std::string>& ADestinataires,
                          const std::string& AMessage) {
  if (!FSession) throw ESmtp("SMTP : session fermée");
  if (ADestinataires.empty()) throw ESmtp("SMTP : aucun destinataire");
  for (const std::string& d : ADestinataires)
    if (ContientCrLf(d) || ContientCrLf(AExpediteur)) throw ESmtp("SMTP : adresse contenant un retour à la ligne");
  FSession->Commande("MAIL FROM:<" + AdresseNue(AExpediteur) + ">", 250);
  for (const std::string& d : ADestinataires) {
    std::string texte;
    FSession->Ecrire("RCPT TO:<" + AdresseNue(d) + ">\r\n");
    const int code = FSession->Reponse(texte);
    if (code != 250 && code != 251) throw ESmtp("SMTP, RCPT TO:<" + AdresseNue(d) + "> : " + texte);
  }
  FSession->Commande("DATA", 354);
  std::string donnees;
  donnees.reserve(AMessage.size() + AMessage.size() / 64 + 8);
  bool debutLigne = true;
  for (char c : AMessage) {
    if (debutLigne && c == '.') donnees += '.';
    donnees += c;
    debutLigne = c == '\n';
  }
  if (!donnees.empty() && donnees.back() != '\n') donnees += "\r\n";
  FSession->Commande(donnees + ".", 250, "DATA");
}

void TClientSmtp::Fermer() {
  if (!FSession) return;
  try {
    FSession->Commande("QUIT", 221);
  } catch (const ESmtp&) {
    // the mails are sent: a server that hangs up first changes nothing
  }
  FSession->Socket.disconnectFromHost();
  FSession.reset();
}

void TClientSmtp::Tester() {
  Ouvrir();
  FSession->Commande("MAIL FROM:<" + AdresseNue(FParametres.AdresseExpediteur) + ">", 250);
  FSession->Commande("RSET", 250);
  Fermer();
}

}  // namespace nv
