// The HTTPS client of the hosted upload over Qt Network (client_https.h).
#include "exchange/transfert/client_https.h"

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <exception>

#include "core/chaines.h"
#include "core/encodage.h"

namespace nv {

namespace {

// Only the first "%s" is replaced, and the inserted value is not scanned again, so a "%s" inside
// it stays as text. A model without the marker comes back unchanged.
std::string Remplacer(std::string AModele, const std::string& AValeur) {
  const size_t position = AModele.find("%s");
  if (position != std::string::npos) AModele.replace(position, 2, AValeur);
  return AModele;
}

}  // namespace

TClientHTTPS::TClientHTTPS(const std::string& AAdresse) : FAdresse(AAdresse) {
  // Strict mode makes a malformed address invalid instead of letting Qt repair it, so what is
  // refused here is what the caller really wrote.
  const QUrl url(QString::fromStdString(AAdresse), QUrl::StrictMode);
  if (!url.isValid() || url.scheme().compare("https", Qt::CaseInsensitive) != 0 || url.host().isEmpty())
    throw EErreurHTTPS(Remplacer(MsgAdresseNonHTTPS, AAdresse), 0, 0);
}

void TClientHTTPS::DefinirIdentifiants(const std::string& AUtilisateur, const std::string& AMotDePasse) {
  // Upper-casing has to come before the encoding, since Base64 text is case-sensitive.
  const std::string ansi = Utf8VersAnsi(MajusculesLocale(AUtilisateur + ":" + AMotDePasse));
  FAuthentification = "Basic " + QByteArray(ansi.data(), static_cast<qsizetype>(ansi.size())).toBase64().toStdString();
}

TypeReponseHTTPS TClientHTTPS::Poster(const std::string& AActionSOAP, const std::string& ACorps) {
  return Poster(AActionSOAP, QByteArray::fromStdString(ACorps));
}

TypeReponseHTTPS TClientHTTPS::Poster(const std::string& AActionSOAP, const QByteArray& ACorps) {
  // The empty path keeps the one in the address. SOAP 1.1 expects the action between double
  // quotes, which are added here, so callers pass it bare.
  return Executer("POST", std::string(), ACorps,
                  {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"" + AActionSOAP + "\""}});
}

TypeReponseHTTPS TClientHTTPS::Executer(const std::string& AVerbe, const std::string& AChemin,
                                        const std::string& ACorps,
                                        const std::vector<std::pair<std::string, std::string>>& AEntetes,
                                        const std::function<void()>& AEtapeAttente) {
  return Executer(AVerbe, AChemin, QByteArray::fromStdString(ACorps), AEntetes, AEtapeAttente);
}

TypeReponseHTTPS TClientHTTPS::Executer(const std::string& AVerbe, const std::string& AChemin, const QByteArray& ACorps,
                                        const std::vector<std::pair<std::string, std::string>>& AEntetes,
                                        const std::function<void()>& AEtapeAttente) {
  QUrl url(QString::fromStdString(FAdresse));
  // Only the path changes: the scheme, host and port stay the checked address's.
  if (!AChemin.empty()) url.setPath(QString::fromStdString(AChemin), QUrl::StrictMode);
  QNetworkRequest requete(url);
  requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  for (const auto& [nom, valeur] : AEntetes)
    requete.setRawHeader(QByteArray::fromStdString(nom), QByteArray::fromStdString(valeur));
  if (!FAuthentification.empty()) requete.setRawHeader("Authorization", QByteArray::fromStdString(FAuthentification));
  // This is a copy of the default configuration, so the authorities added below hold for this
  // request alone.
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!FAutorites.empty()) {
    QList<QSslCertificate> autorites = ssl.caCertificates();
    autorites.append(QSslCertificate::fromPath(QString::fromStdString(FAutorites), QSsl::Pem));
    ssl.setCaCertificates(autorites);
  }
  requete.setSslConfiguration(ssl);

  // The manager is the parent of its reply, so an exit by exception frees both.
  QNetworkAccessManager gestionnaire;
  gestionnaire.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  const QByteArray verbe = QByteArray::fromStdString(AVerbe);
  // An empty body is left out for GET only; an empty POST or PUT still goes through the custom
  // request.
  QNetworkReply* reponse = ACorps.isEmpty() && verbe == "GET" ? gestionnaire.get(requete)
                                                              : gestionnaire.sendCustomRequest(requete, verbe, ACorps);
  QByteArray corps;
  bool tropLong = false;
  std::exception_ptr interruption;
  QEventLoop boucle;
  // The body is drained as it arrives and measured after each append. With the default bound of
  // 1048576, an answer of exactly that size passes and one more byte aborts. Aborting emits
  // finished, which ends the loop below.
  QObject::connect(reponse, &QNetworkReply::readyRead, [&] {
    corps.append(reponse->readAll());
    if (static_cast<size_t>(corps.size()) > FTailleMaximale) {
      tropLong = true;
      reponse->abort();
    }
  });
  QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
  // The delay covers the whole exchange, not a silence between two reads. With the loop as context
  // object, the callback is dropped once this call returns, so it cannot touch a dead reply.
  QTimer::singleShot(FDelai, &boucle, [reponse] { reponse->abort(); });
  QTimer etape;
  if (AEtapeAttente) {
    // An exception must not cross Qt's event loop, so it is stored here and rethrown after the
    // loop has ended. The first test keeps later ticks from calling the step again.
    QObject::connect(&etape, &QTimer::timeout, [&] {
      if (interruption) return;
      try {
        AEtapeAttente();
      } catch (...) {
        interruption = std::current_exception();
        reponse->abort();
      }
    });
    etape.start(20);
  }
  // If finished was already emitted, its quit came before exec and is lost; starting the loop then
  // would wait for a signal that does not come again.
  if (!reponse->isFinished()) boucle.exec();
  etape.stop();
  // Tested before the reply's error, because the abort also leaves a network error that would hide
  // the caller's own exception.
  if (interruption) {
    reponse->deleteLater();
    std::rethrow_exception(interruption);
  }
  if (!tropLong) corps.append(reponse->readAll());
  const int32_t statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError erreur = reponse->error();
  const std::string texteErreur = reponse->errorString().toStdString();
  const std::string typeContenu = reponse->rawHeader("Content-Type").toStdString();
  reponse->deleteLater();
  // The size is tested again because the last read above may have passed the bound without going
  // through readyRead.
  if (tropLong || static_cast<size_t>(corps.size()) > FTailleMaximale)
    throw EErreurHTTPS(Remplacer(MsgReponseTropLongue, std::to_string(FTailleMaximale)), 0, statut);
  if (statut >= 300 && statut < 400) throw EErreurHTTPS(MsgRedirectionRefusee, 0, statut);
  // An HTTP status is an answer (its body may hold a fault); anything else is the network's.
  if (statut == 0 && erreur != QNetworkReply::NoError) throw EErreurHTTPS(texteErreur, static_cast<int32_t>(erreur), 0);
  return {statut, corps.toStdString(), typeContenu};
}

}  // namespace nv
