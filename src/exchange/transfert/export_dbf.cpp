// The SOAP calls of the hosted upload and the hosted export (export_dbf.h).
#include "exchange/transfert/export_dbf.h"

#include <libxml/tree.h>
#include <openssl/evp.h>

#include <QHostInfo>
#include <filesystem>
#include <map>
#include <memory>

#include "app/traduction.h"
#include "app/utilitaires_xml.h"
#include "exchange/gep/export_zip.h"
#include "exchange/transfert/client_https.h"

namespace nv {

namespace {

std::string AvecValeur(std::string AModele, const std::string& AValeur) {
  const size_t position = AModele.find("%s");
  if (position != std::string::npos) AModele.replace(position, 2, AValeur);
  return AModele;
}

std::string Echapper(const std::string& ATexte) {
  std::string texte;
  for (char c : ATexte) switch (c) {
      case '&': texte += "&amp;"; break;
      case '<': texte += "&lt;"; break;
      case '>': texte += "&gt;"; break;
      case '"': texte += "&quot;"; break;
      default: texte += c;
    }
  return texte;
}

// The element of the contracts' namespace with its text.
std::string Membre(const std::string& ANom, const std::string& AValeur) {
  return "<d:" + ANom + ">" + Echapper(AValeur) + "</d:" + ANom + ">";
}

constexpr const char* CorpsSOAP = "/*[local-name()='Envelope']/*[local-name()='Body']";

std::string NomLocal(const TNoeudXml* ANoeud) { return NomNoeud(ANoeud); }

}  // namespace

std::string ParametreServiceManquant(const TypeParametresServiceHeberge& AParametres) {
  if (AParametres.AdresseServiceWeb.empty()) return "l'adresse du service";
  if (AParametres.EspaceService.empty()) return "l'espace de noms du service";
  if (AParametres.EspaceContrats.empty()) return "l'espace de noms des contrats";
  return {};
}

TExportDBF::TExportDBF(const TypeParametresServiceHeberge& AParametres) : FParametres(AParametres) {
  const std::string manquant = ParametreServiceManquant(AParametres);
  if (!manquant.empty()) throw EParametreServiceManquant(AvecValeur(MsgParametreServiceManquant, manquant));
  TClientHTTPS verification(AParametres.AdresseServiceWeb);  // refuses an address that is not https://
}

std::string TExportDBF::Action(const std::string& AOperation) const {
  return FParametres.EspaceService + "IDbfFileUploaderWcfService/" + AOperation;
}

TExportDBF::TResultatSOAP TExportDBF::Appeler(const std::string& AOperation, const std::string& AContenu) {
  TClientHTTPS client(FParametres.AdresseServiceWeb);
  client.DefinirAutorites(FParametres.Autorites);
  client.DefinirTailleMaximale(FParametres.TailleMaximaleReponse);
  client.DefinirIdentifiants(FUserName, FPassword);
  FAuthentification = "Authorization: " + client.Authentification();
  std::string enveloppe;
  enveloppe.reserve(AContenu.size() + 512);
  enveloppe +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
      "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><";
  enveloppe += AOperation + " xmlns=\"" + Echapper(FParametres.EspaceService) + "\">";
  enveloppe += AContenu;
  enveloppe += "</" + AOperation + "></soap:Body></soap:Envelope>";
  const TypeReponseHTTPS reponse = client.Poster(Action(AOperation), enveloppe);
  TDocumentXml document;
  if (reponse.Corps.empty() && reponse.Statut >= 200 && reponse.Statut < 300) return {};
  if (reponse.Corps.empty()) throw EErreurHTTPS("HTTP " + std::to_string(reponse.Statut), 0, reponse.Statut);
  if (!document.Charger(reponse.Corps)) {
    if (reponse.Statut >= 300) throw EErreurHTTPS("HTTP " + std::to_string(reponse.Statut), 0, reponse.Statut);
    throw EReponseServiceRefusee(AvecValeur(MsgReponseServiceRefusee, "ce n'est pas un document XML"));
  }
  if (document.Document()->intSubset || document.Document()->extSubset)
    throw EReponseServiceRefusee(AvecValeur(MsgReponseServiceRefusee, "elle déclare un type de document"));
  TNoeudXml* corps = SelectionnerNoeud(document.Noeud(), CorpsSOAP);
  if (!corps) {
    if (reponse.Statut >= 300) throw EErreurHTTPS("HTTP " + std::to_string(reponse.Statut), 0, reponse.Statut);
    throw EReponseServiceRefusee(AvecValeur(MsgReponseServiceRefusee, "elle n'a pas de corps SOAP"));
  }
  if (TNoeudXml* faute = SelectionnerNoeud(corps, "*[local-name()='Fault']")) {
    const std::string texte = TexteNoeudSelectionne(faute, "*[local-name()='faultstring']");
    TNoeudXml* detail = SelectionnerNoeud(faute, "*[local-name()='detail']/*[1]");
    throw EFauteServiceHeberge(detail ? NomLocal(detail) : std::string(), texte);
  }
  if (reponse.Statut >= 300) throw EErreurHTTPS("HTTP " + std::to_string(reponse.Statut), 0, reponse.Statut);
  TResultatSOAP resultat;
  TNoeudXml* element = SelectionnerNoeud(
      corps, "*[local-name()='" + AOperation + "Response']/*[local-name()='" + AOperation + "Result']");
  if (!element) return resultat;
  resultat.Texte = TexteNoeud(element);
  for (TNoeudXml* membre : SelectionnerNoeuds(element, "*")) resultat.Membres[NomLocal(membre)] = TexteNoeud(membre);
  return resultat;
}

std::string TExportDBF::Echo(const std::string& AValeur) {
  return Appeler("Echo", "<value>" + Echapper(AValeur) + "</value>").Texte;
}

bool TExportDBF::ServeurActif() {
  try {
    return Echo("Serveur_Actif") == "Serveur_Actif";
  } catch (const std::exception&) {
    return false;
  }
}

bool TExportDBF::LExportConcerneLaBaseCourante() {
  const std::map<std::string, std::string> membres =
      Appeler("WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent",
              "<workingDataBaseFullPath>" + Echapper(FCheminCompletBaseDeTravail) + "</workingDataBaseFullPath>")
          .Membres;
  const auto membre = [&](const char* ANom) {
    const auto it = membres.find(ANom);
    return it == membres.end() ? std::string() : it->second;
  };
  FCheminCompletBaseLastExport = membre("CheminCompletBaseCouranteServeur");
  return FCheminCompletBaseLastExport.empty() ||
         membre("CheminCompletBaseTravailDifferentBaseCouranteServeur") != "true";
}

bool TExportDBF::EnvoiFlux(TStream& AStream) {
  AStream.SetPosition(0);
  const int64_t taille = AStream.Size();
  if (taille <= 0) return false;
  std::string octets(static_cast<size_t>(taille), '\0');
  AStream.ReadBuffer(octets.data(), taille);
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int longueur = 0;
  if (EVP_Digest(octets.data(), octets.size(), empreinte, &longueur, EVP_md5(), nullptr) != 1)
    throw Exception("MD5 impossible");
  static const char chiffres[] = "0123456789abcdef";
  std::string md5;
  for (unsigned int i = 0; i < longueur; ++i) md5 += {chiffres[empreinte[i] >> 4], chiffres[empreinte[i] & 15]};
  // The archive's Base64 needs no escaping: it is written in place, the body built once.
  std::string contenu = "<data xmlns:d=\"" + Echapper(FParametres.EspaceContrats) + "\">" +
                        Membre("CheminCompletBaseTravail", FCheminCompletBaseDeTravail) + "<d:Fichiers>";
  const size_t debut = contenu.size();
  contenu.resize(debut + 4 * ((octets.size() + 2) / 3) + 1);
  const int ecrits =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(contenu.data() + debut),
                      reinterpret_cast<const unsigned char*>(octets.data()), static_cast<int>(octets.size()));
  contenu.resize(debut + static_cast<size_t>(ecrits));
  contenu += "</d:Fichiers>" + Membre("HashMD5", md5) + Membre("NbFichiersDsZip", std::to_string(FNbFichiersZippes)) +
             Membre("NomFichierZip", std::filesystem::path(FNomFichier).filename().string()) +
             Membre("TailleFichiers", std::to_string(taille)) + "</data>";
  Appeler("Upload", contenu);
  return true;
}

std::string TExportDBF::ConstruitMessageIntelligible(const std::exception* AException) {
  const std::string echec = "Echec de l'export\r\n\r\n";
  const std::string serveur = "Message du serveur : ";
  if (!AException) {
    if (ServeurActif()) {
      FCodeStatut = 1;
      return "Export réussi\r\n\r\nL'export des fichiers vers TAMBRIX s'est déroulé avec succès";
    }
    FCodeStatut = 0;
    if (!FParametres.HoteEditeur.empty() &&
        QHostInfo::fromName(QString::fromStdString(FParametres.HoteEditeur)).error() != QHostInfo::NoError)
      return echec + AvecValeur(
                         "Votre serveur DNS ne connaît pas l'adresse %s.\r\nVeuillez contacter votre "
                         "administrateur réseau.",
                         FParametres.HoteEditeur);
    return echec +
           "Ce service est momentanément indisponible.\r\nRéessayez ultérieurement ou contactez notre service "
           "après-vente par e-mail (vous recevrez une réponse sous 24h00).\r\nMerci de votre compréhension.";
  }
  FCodeStatut = 0;
  // varies: the caller passes whatever the calls raised; the message depends on its class.
  if (const auto* http = dynamic_cast<const EErreurHTTPS*>(AException)) {
    const int32_t statut = http->Statut();
    if (statut == 400 || statut == 404)
      return echec +
             "Le service d'export vers TAMBRIX n'est pas accessible. Veuillez vérifier votre numéro "
             "d'hébergement dans le menu  : Fichier > Vers TAMBRIX HEBERGE";
    if (statut == 401 || statut == 403) return echec + "L'authentification au service d'export vers TAMBRIX a échoué.";
    if (statut != 0) return echec + "Une exception SOAP a été déclenchée - Code Statut : " + std::to_string(statut);
    std::string message = http->what();
    if (http->CodeReseau() != 0) message += " - Code erreur :" + std::to_string(http->CodeReseau()) + " ";
    return echec + "Vérifiez que vous pouvez depuis Internet Explorer vous connecter à la plateforme " +
           FParametres.AdresseWebEditeur + "\r\n\r\n" + serveur + message;
  }
  // varies: as above, a fault of the service.
  if (const auto* faute = dynamic_cast<const EFauteServiceHeberge*>(AException)) {
    const std::string& classe = faute->Classe();
    if (classe == "FileSizeFaultException") return echec + serveur + "La taille des fichiers est incorrecte";
    if (classe == "FileHashMd5FaultException") return echec + serveur + "La signature MD5 des fichiers est incorrecte";
    if (classe == "FileNameFaultException") return echec + serveur + "Le nom du fichier est incorrect";
    if (classe == "ServerSideFaultException")
      return echec + serveur +
             "Le service d'export vers TAMBRIX est actuellement indisponible (maintenance du serveur)";
    if (classe == "FileNbInZipFileFaultException")
      return echec + serveur + "Le nombre de fichiers zippés est incorrect.";
  }
  return echec + serveur + AException->what();
}

bool ExporterBaseVersServeurHeberge(const TypeParametresServiceHeberge& AParametres,
                                    const TypeIdentiteInstallation& AIdentite, const std::string& ANumeroHebergement,
                                    const std::string& ACheminBase,
                                    const std::function<IPtr<ICollectionFluxImportExport>()>& AGenerer,
                                    bool AAvecMessageServeurSucces, IVueExportHeberge& AVue) {
  std::unique_ptr<TExportDBF> export_;
  try {
    export_ = std::make_unique<TExportDBF>(AParametres);
  } catch (const std::exception& e) {
    AVue.Alerte(e.what());
    return false;
  }
  TExportDBF& exportDBF = *export_;
  exportDBF.FUserName = AIdentite.NumeroClient + "$" + ANumeroHebergement;
  exportDBF.FPassword =
      std::to_string(AIdentite.NomIdentifiantMachine) + "$" + std::to_string(AIdentite.ValeurIdentifiantMachine);
  bool resultat = false;
  try {
    if (exportDBF.ServeurActif()) {
      exportDBF.FCheminCompletBaseDeTravail = ACheminBase;
      if (!exportDBF.LExportConcerneLaBaseCourante() &&
          !AVue.Question(TexteTraduitFormate("WinExportation/MessagePourChangerActivation",
                                             {exportDBF.FCheminCompletBaseLastExport, ACheminBase}),
                         TexteTraduit("WinExportation/TitrePourChangerActivation"))) {
        AVue.Confirmation(MsgExportHebergeAnnule);
        return false;
      }
    }
    if (IPtr<ICollectionFluxImportExport> collection = AGenerer ? AGenerer() : nullptr) {
      TExportTamBrix archive;
      for (int32_t i = 0; i < collection->Nombre(); ++i) {
        IPtr<IFluxImportExport> flux = collection->FluxDuRang(i);
        if (flux && flux->GetFlux()) archive.AjouterDonnee(flux->GetNom(), *flux->GetFlux());
      }
      exportDBF.FNbFichiersZippes = collection->Nombre();
      exportDBF.FNomFichier = AIdentite.NumeroClient + ".zip";
      resultat = exportDBF.EnvoiFlux(archive.Flux());
    }
  } catch (const std::exception& e) {
    AVue.Confirmation(exportDBF.ConstruitMessageIntelligible(&e));
    return false;
  }
  const std::string message = exportDBF.ConstruitMessageIntelligible(nullptr);
  if (exportDBF.FCodeStatut != 1)
    AVue.Confirmation(message);
  else if (AAvecMessageServeurSucces)
    AVue.Alerte(message);
  return resultat;
}

}  // namespace nv
