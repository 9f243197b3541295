// The upload of a large school's export archive to the hosted service, against a bare Qt Network POST
// of the same request body: a local HTTPS stand-in (tests/exchange/transfert/stub_heberge.py, python3's
// http.server over ssl, a certificate made by openssl for 127.0.0.1) receives both. Ours is
// `TExportDBF::EnvoiFlux` of an archive of 70 dBase files (about 8 MB): the MD5, the Base64, the SOAP
// envelope, the HTTPS POST with its checks and the answer parsed; the bare side posts the envelope our
// side wrote, with the same TLS checks, and reads the answer. Goal: ours at most 1.3 times the bare POST.
// Both sides run in the same process, interleaved, three times each, timed on the process's CPU time
// (Qt Network works on a thread of its own; the stand-in is another process); the lines give the minimum,
// median and maximum in seconds, then the ratio of each run. Run by hand on a Release build.
// For reading the ratio, the work the protocol asks on top of the POST is timed alone too (OpenSSL's MD5
// and Base64 of the archive, one pass each): the bare POST plus that work is the ratio no sender of
// this body reaches under, shown as "floor".
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/flux.h"
#include "exchange/gep/export_zip.h"
#include "exchange/transfert/export_dbf.h"
#include "mesures_bench.h"

namespace bench_transfert_upload {
namespace {

using namespace nv;

constexpr int NbMesures = 3;

// The stand-in, started on a free port with a certificate of its own; stopped with the object.
struct TServeurEssai {
  std::string Dossier;
  pid_t Pid = 0;
  int Port = 0;
  TServeurEssai() : Dossier(bench::DossierTemporaire("nv_upload_")) {
    std::filesystem::create_directory(Dossier + "/requetes");
    const std::string commande =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
        Dossier + "/cle.pem' -out '" + Dossier + "/certificat.pem' >/dev/null 2>&1";
    if (std::system(commande.c_str()) != 0) throw std::runtime_error("openssl");
    int tube[2];
    if (pipe(tube) != 0) throw std::runtime_error("pipe");
    Pid = fork();
    if (Pid == 0) {
      dup2(tube[1], STDOUT_FILENO);
      const std::string script = std::string(NV_RACINE_SOURCES) + "/tests/exchange/transfert/stub_heberge.py";
      const std::string certificat = Dossier + "/certificat.pem", cle = Dossier + "/cle.pem",
                        requetes = Dossier + "/requetes";
      execl("/usr/bin/python3", "python3", script.c_str(), certificat.c_str(), cle.c_str(), requetes.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(tube[1]);
    FILE* sortie = fdopen(tube[0], "r");
    if (!sortie || std::fscanf(sortie, "%d", &Port) != 1) throw std::runtime_error("stand-in");
    std::fclose(sortie);
  }
  ~TServeurEssai() {
    kill(Pid, SIGTERM);
    waitpid(Pid, nullptr, 0);
    std::filesystem::remove_all(Dossier);
  }
  std::string Adresse() const { return "https://127.0.0.1:" + std::to_string(Port) + "/actif/SvcWbDBFTransfert.svc"; }
};

// The archive of 70 files of a large school: records of names and numbers, about 8 MB zipped.
TExportTamBrix& Archive() {
  static TExportTamBrix archive;
  static bool fait = false;
  if (!fait) {
    uint32_t graine = 12345;
    for (int f = 0; f < 70; ++f) {
      std::string texte;
      while (texte.size() < 400000) {
        graine = graine * 1103515245u + 12345u;
        texte += "ELEVE" + std::to_string(graine % 100000) + " " + std::to_string((graine >> 8) % 997) + ";";
      }
      TMemoryStream flux;
      flux.WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
      archive.AjouterDonnee("ZYV_" + std::to_string(f) + ".DBF", flux);
    }
    fait = true;
  }
  return archive;
}

double EnvoyerNous(const TypeParametresServiceHeberge& AParametres) {
  TExportDBF service(AParametres);
  service.FUserName = "C123$H1";
  service.FPassword = "7$42";
  service.FNbFichiersZippes = 70;
  service.FNomFichier = "C123.zip";
  TStream& flux = Archive().Flux();
  const double debut = bench::TempsProcesseurDuProcessus();
  if (!service.EnvoiFlux(flux)) throw std::runtime_error("EnvoiFlux");
  return bench::TempsProcesseurDuProcessus() - debut;
}

double EnvoyerQt(const TypeParametresServiceHeberge& AParametres, const QByteArray& ACorps) {
  const double debut = bench::TempsProcesseurDuProcessus();
  QNetworkRequest requete(QUrl(QString::fromStdString(AParametres.AdresseServiceWeb)));
  requete.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/xml; charset=utf-8"));
  requete.setRawHeader("SOAPAction", "\"urn:bench:service/IDbfFileUploaderWcfService/Upload\"");
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  QList<QSslCertificate> autorites = ssl.caCertificates();
  autorites.append(QSslCertificate::fromPath(QString::fromStdString(AParametres.Autorites), QSsl::Pem));
  ssl.setCaCertificates(autorites);
  requete.setSslConfiguration(ssl);
  QNetworkAccessManager gestionnaire;
  QNetworkReply* reponse = gestionnaire.post(requete, ACorps);
  QEventLoop boucle;
  QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
  if (!reponse->isFinished()) boucle.exec();
  const QByteArray lue = reponse->readAll();
  if (reponse->error() != QNetworkReply::NoError || lue.isEmpty()) throw std::runtime_error("bare POST");
  reponse->deleteLater();
  return bench::TempsProcesseurDuProcessus() - debut;
}

// The MD5 and the Base64 of the archive alone, as OpenSSL computes them.
double EmpreinteEtBase64() {
  TStream& flux = Archive().Flux();
  std::string octets(static_cast<size_t>(flux.Size()), '\0');
  flux.SetPosition(0);
  flux.ReadBuffer(octets.data(), flux.Size());
  std::string base64(4 * ((octets.size() + 2) / 3) + 1, '\0');
  const double debut = bench::TempsProcesseurDuProcessus();
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int longueur = 0;
  if (EVP_Digest(octets.data(), octets.size(), empreinte, &longueur, EVP_md5(), nullptr) != 1)
    throw std::runtime_error("MD5");
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                  reinterpret_cast<const unsigned char*>(octets.data()), static_cast<int>(octets.size()));
  return bench::TempsProcesseurDuProcessus() - debut;
}

// The body our side last sent, as the stand-in wrote it.
QByteArray DernierCorps(const std::string& ADossier) {
  std::string dernier;
  for (int n = 1; std::filesystem::exists(ADossier + "/requetes/" + std::to_string(n) + ".txt"); ++n)
    dernier = ADossier + "/requetes/" + std::to_string(n) + ".txt";
  std::ifstream fichier(dernier, std::ios::binary);
  const std::string texte((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  size_t debut = 0;
  for (int ligne = 0; ligne < 4; ++ligne) debut = texte.find('\n', debut) + 1;
  return QByteArray::fromStdString(texte.substr(debut));
}

void BM_UploadContreQt(benchmark::State& AState) {
  static int argc = 1;
  static char nom[] = "transfert_upload_bench";
  static char* argv[] = {nom, nullptr};
  static QCoreApplication application(argc, argv);
  TServeurEssai serveur;
  TypeParametresServiceHeberge parametres;
  parametres.AdresseServiceWeb = serveur.Adresse();
  parametres.EspaceService = "urn:bench:service/";
  parametres.EspaceContrats = "urn:bench:contrats";
  parametres.Autorites = serveur.Dossier + "/certificat.pem";
  EnvoyerNous(parametres);
  const QByteArray corps = DernierCorps(serveur.Dossier);
  bench::Serie nous, qt, protocole;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      nous.Ajouter(EnvoyerNous(parametres));
      qt.Ajouter(EnvoyerQt(parametres, corps));
      protocole.Ajouter(EmpreinteEtBase64());
    }
  }
  std::printf("An archive of %jd KiB uploaded, a body of %jd KiB (min / median / max of %d runs)\n",
              static_cast<intmax_t>(Archive().Flux().Size() >> 10), static_cast<intmax_t>(corps.size() >> 10),
              NbMesures);
  bench::Ligne("TExportDBF::EnvoiFlux", nous, 1, "s");
  bench::Ligne("bare Qt Network POST, the same body", qt, 1, "s");
  bench::Serie rapports;
  for (size_t i = 0; i < nous.Valeurs.size(); ++i) rapports.Ajouter(nous.Valeurs[i] / qt.Valeurs[i]);
  bench::Ligne("  ours / Qt", rapports, 1, "x", bench::Objectif(rapports, 1.3), "%.2f");
  bench::Ligne("the MD5 and Base64 alone", protocole, 1, "s");
  bench::Serie planchers;
  for (size_t i = 0; i < qt.Valeurs.size(); ++i)
    planchers.Ajouter((qt.Valeurs[i] + protocole.Valeurs[i]) / qt.Valeurs[i]);
  bench::Ligne("  floor: (Qt + MD5 and Base64) / Qt", planchers, 1, "x", std::string(), "%.2f");
}
BENCHMARK(BM_UploadContreQt)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_transfert_upload
