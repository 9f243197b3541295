// The SOAP calls of the hosted upload and the hosted export (export_dbf.h).
#include "exchange/transfert/export_dbf.h"

#include <libxml/tree.h>
#include <openssl/evp.h>

#include <QByteArray>
#include <QHostInfo>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "app/traduction.h"
#include "app/utilitaires_xml.h"
#include "exchange/gep/export_zip.h"
#include "exchange/transfert/client_https.h"

namespace nv {

namespace {

// Replaces the first "%s" only; a "%s" inside the value is not replaced in turn, and a model
// without the marker is returned as it is.
std::string AvecValeur(std::string AModele, const std::string& AValeur) {
  const size_t position = AModele.find("%s");
  if (position != std::string::npos) AModele.replace(position, 2, AValeur);
  return AModele;
}

// Works one character at a time, so the "&" of an entity just produced is not escaped again: a<b&c
// gives a&lt;b&amp;c. Text that is already escaped would be escaped twice. Apostrophes pass
// unchanged, so an attribute holding the result has to be delimited by double quotes.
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

// The SOAP 1.1 envelope of an operation of the service's namespace, up to its content and after it.
std::string OuvertureEnveloppe(const std::string& AOperation, const std::string& AEspaceService) {
  // The operation's name goes in as it is and must be a valid element name. The service's
  // namespace becomes the default one, so unprefixed children belong to it; the "d" prefix used by
  // Membre has to be declared by the content.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" +
         AOperation + " xmlns=\"" + Echapper(AEspaceService) + "\">";
}
std::string FermetureEnveloppe(const std::string& AOperation) {
  return "</" + AOperation + "></soap:Body></soap:Envelope>";
}

// Matching on local names accepts whatever prefix the server chose for the envelope.
constexpr const char* CorpsSOAP = "/*[local-name()='Envelope']/*[local-name()='Body']";

std::string NomLocal(const TNoeudXml* ANoeud) { return NomNoeud(ANoeud); }

}  // namespace

// Gives the first missing setting, in this order, worded to fit into the error message; an empty
// answer means that all three are present. Other settings, such as the authorities file, are not
// checked.
std::string ParametreServiceManquant(const TypeParametresServiceHeberge& AParametres) {
  if (AParametres.AdresseServiceWeb.empty()) return "l'adresse du service";
  if (AParametres.EspaceService.empty()) return "l'espace de noms du service";
  if (AParametres.EspaceContrats.empty()) return "l'espace de noms des contrats";
  return {};
}

// The missing settings are tested first, so an empty address is reported as missing and not as a
// wrong scheme. The client built here only runs its constructor's check and is then dropped; each
// call builds its own.
TExportDBF::TExportDBF(const TypeParametresServiceHeberge& AParametres) : FParametres(AParametres) {
  const std::string manquant = ParametreServiceManquant(AParametres);
  if (!manquant.empty()) throw EParametreServiceManquant(AvecValeur(MsgParametreServiceManquant, manquant));
  TClientHTTPS verification(AParametres.AdresseServiceWeb);  // refuses an address that is not https://
}

// The namespace and the contract's name are joined directly, so EspaceService must already end
// with its separator.
std::string TExportDBF::Action(const std::string& AOperation) const {
  return FParametres.EspaceService + "IDbfFileUploaderWcfService/" + AOperation;
}

// AContenu is inserted as XML, so the caller has to escape its values first. Reserving the total
// length avoids reallocations while the three pieces are appended.
TExportDBF::TResultatSOAP TExportDBF::Appeler(const std::string& AOperation, const std::string& AContenu) {
  const std::string ouverture = OuvertureEnveloppe(AOperation, FParametres.EspaceService);
  const std::string fermeture = FermetureEnveloppe(AOperation);
  QByteArray enveloppe;
  enveloppe.reserve(static_cast<qsizetype>(ouverture.size() + AContenu.size() + fermeture.size()));
  enveloppe.append(ouverture.data(), static_cast<qsizetype>(ouverture.size()));
  enveloppe.append(AContenu.data(), static_cast<qsizetype>(AContenu.size()));
  enveloppe.append(fermeture.data(), static_cast<qsizetype>(fermeture.size()));
  return AppelerEnveloppe(AOperation, enveloppe);
}

// Sends one envelope and turns the answer into a result or an exception. The credentials are read
// from the object's fields at each call, so they must be set before the first one. The class of
// the exception matters: ConstruitMessageIntelligible chooses its text from it.
TExportDBF::TResultatSOAP TExportDBF::AppelerEnveloppe(const std::string& AOperation, const QByteArray& AEnveloppe) {
  TClientHTTPS client(FParametres.AdresseServiceWeb);
  client.DefinirAutorites(FParametres.Autorites);
  client.DefinirTailleMaximale(FParametres.TailleMaximaleReponse);
  client.DefinirIdentifiants(FUserName, FPassword);
  FAuthentification = "Authorization: " + client.Authentification();
  const TypeReponseHTTPS reponse = client.Poster(Action(AOperation), AEnveloppe);
  TDocumentXml document;
  // An empty body with a 2xx status is a success without a result; with any other status there is
  // nothing to read, so the status itself becomes the error.
  if (reponse.Corps.empty() && reponse.Statut >= 200 && reponse.Statut < 300) return {};
  if (reponse.Corps.empty()) throw EErreurHTTPS("HTTP " + std::to_string(reponse.Statut), 0, reponse.Statut);
  // An error status wins over a parsing failure: a 404 with an HTML page must be reported as 404,
  // not as an unreadable answer.
  if (!document.Charger(reponse.Corps)) {
    if (reponse.Statut >= 300) throw EErreurHTTPS("HTTP " + std::to_string(reponse.Statut), 0, reponse.Statut);
    throw EReponseServiceRefusee(AvecValeur(MsgReponseServiceRefusee, "ce n'est pas un document XML"));
  }
  // SOAP 1.1 forbids a document type declaration in a message, so an answer that has one is
  // refused before its content is used.
  if (document.Document()->intSubset || document.Document()->extSubset)
    throw EReponseServiceRefusee(AvecValeur(MsgReponseServiceRefusee, "elle déclare un type de document"));
  TNoeudXml* corps = SelectionnerNoeud(document.Noeud(), CorpsSOAP);
  if (!corps) {
    if (reponse.Statut >= 300) throw EErreurHTTPS("HTTP " + std::to_string(reponse.Statut), 0, reponse.Statut);
    throw EReponseServiceRefusee(AvecValeur(MsgReponseServiceRefusee, "elle n'a pas de corps SOAP"));
  }
  // A fault is looked for before the status is judged, because SOAP 1.1 sends faults with status
  // 500; testing the status first would lose the fault's class and text.
  if (TNoeudXml* faute = SelectionnerNoeud(corps, "*[local-name()='Fault']")) {
    const std::string texte = TexteNoeudSelectionne(faute, "*[local-name()='faultstring']");
    // The first element inside the detail names the fault's class, for example
    // FileSizeFaultException. Without a detail the class is empty, and the general message is
    // used.
    TNoeudXml* detail = SelectionnerNoeud(faute, "*[local-name()='detail']/*[1]");
    throw EFauteServiceHeberge(detail ? NomLocal(detail) : std::string(), texte);
  }
  if (reponse.Statut >= 300) throw EErreurHTTPS("HTTP " + std::to_string(reponse.Statut), 0, reponse.Statut);
  TResultatSOAP resultat;
  // The names follow the operation: for "Echo" the path is EchoResponse, then EchoResult. An
  // answer without that element gives an empty result, not an error.
  TNoeudXml* element = SelectionnerNoeud(
      corps, "*[local-name()='" + AOperation + "Response']/*[local-name()='" + AOperation + "Result']");
  if (!element) return resultat;
  resultat.Texte = TexteNoeud(element);
  // When two children share a name, the last one is kept.
  for (TNoeudXml* membre : SelectionnerNoeuds(element, "*")) resultat.Membres[NomLocal(membre)] = TexteNoeud(membre);
  return resultat;
}

std::string TExportDBF::Echo(const std::string& AValeur) {
  return Appeler("Echo", "<value>" + Echapper(AValeur) + "</value>").Texte;
}

// Every standard exception counts as "not active", so a refused authentication and a network
// failure look the same from here. The text sent must come back exactly.
bool TExportDBF::ServeurActif() {
  try {
    return Echo("Serveur_Actif") == "Serveur_Actif";
  } catch (const std::exception&) {
    return false;
  }
}

// Keeps the server's path in FCheminCompletBaseLastExport, which the caller shows in its question.
// Answers true when the server names no current base, or when its "different" flag is anything but
// "true", a missing flag included.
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

// Starts from the beginning whatever position the stream was left at. An empty stream answers
// false and nothing is sent.
bool TExportDBF::EnvoiFlux(TStream& AStream) {
  AStream.SetPosition(0);
  const int64_t taille = AStream.Size();
  if (taille <= 0) return false;
  // The archive's bytes where they lie when it is in memory, else read once.
  std::string lus;
  const uint8_t* octets = nullptr;
  // Direct access is tried only for a memory stream; if no pointer comes back, the bytes are read
  // into lus. That string has to live as long as octets, which may point into it.
  if (TMemoryStream* memoire = TMemoryStream::SansSurcharge(&AStream)) octets = memoire->PrendreLecture(taille);
  if (!octets) {
    lus.resize(static_cast<size_t>(taille));
    AStream.ReadBuffer(lus.data(), taille);
    octets = reinterpret_cast<const uint8_t*>(lus.data());
  }
  // The envelope is written once into the body sent: its opening, the Base64 of the archive (which needs
  // no escaping), then the members after it, the MD5 among them once every byte has been read.
  const std::string debut = OuvertureEnveloppe("Upload", FParametres.EspaceService) + "<data xmlns:d=\"" +
                            Echapper(FParametres.EspaceContrats) + "\">" +
                            Membre("CheminCompletBaseTravail", FCheminCompletBaseDeTravail) + "<d:Fichiers>";
  const std::string avantMD5 = "</d:Fichiers><d:HashMD5>";
  const std::string apresMD5 = "</d:HashMD5>" + Membre("NbFichiersDsZip", std::to_string(FNbFichiersZippes)) +
                               Membre("NomFichierZip", std::filesystem::path(FNomFichier).filename().string()) +
                               Membre("TailleFichiers", std::to_string(taille)) + "</data>" +
                               FermetureEnveloppe("Upload");
  // Base64 gives 4 characters for every 3 bytes begun: 10 bytes give 4 * (12 / 3) = 16 characters.
  const size_t longueurBase64 = 4 * ((static_cast<size_t>(taille) + 2) / 3);
  constexpr size_t LongueurMD5 = 32;
  // The size must equal exactly what is written below, since the buffer is neither initialised nor
  // enlarged. A text added to the envelope has to be counted in this sum and written at its place.
  QByteArray enveloppe(
      static_cast<qsizetype>(debut.size() + longueurBase64 + avantMD5.size() + LongueurMD5 + apresMD5.size()),
      Qt::Uninitialized);
  // This is a raw pointer into the array, so nothing may resize the array until the last text is
  // written.
  char* ecriture = enveloppe.data();
  const auto ecrire = [&ecriture](const std::string& ATexte) {
    std::memcpy(ecriture, ATexte.data(), ATexte.size());
    ecriture += ATexte.size();
  };
  ecrire(debut);
  // One pass over the archive: each piece hashed, then encoded while it is still in the cache. A piece
  // of a multiple of 3 bytes encodes alone; the terminating zero the encoder adds falls where the next
  // piece, or the text after the last, is written.
  const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> contexte(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!contexte || EVP_DigestInit_ex(contexte.get(), EVP_md5(), nullptr) != 1) throw Exception("MD5 impossible");
  // The size is a multiple of 3, so padding can only appear in the last piece, and each full piece
  // of 49152 bytes gives 65536 characters. An archive of 100000 bytes is cut into 49152, 49152 and
  // 1696 bytes, giving 65536 + 65536 + 2264 = 133336 characters, the length reserved above.
  constexpr size_t TaillePiece = 3 * 16384;
  for (size_t position = 0; position < static_cast<size_t>(taille); position += TaillePiece) {
    const size_t longueur = std::min(TaillePiece, static_cast<size_t>(taille) - position);
    if (EVP_DigestUpdate(contexte.get(), octets + position, longueur) != 1) throw Exception("MD5 impossible");
    // The value returned does not count the terminating zero, so the pointer stops on that zero
    // and the next write covers it.
    ecriture +=
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(ecriture), octets + position, static_cast<int>(longueur));
  }
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int longueurEmpreinte = 0;
  // The length is checked as well because the envelope has room for exactly 32 hexadecimal digits.
  if (EVP_DigestFinal_ex(contexte.get(), empreinte, &longueurEmpreinte) != 1 || longueurEmpreinte * 2 != LongueurMD5)
    throw Exception("MD5 impossible");
  ecrire(avantMD5);
  static const char chiffres[] = "0123456789abcdef";
  // The high half of each byte comes first: 0xA3 is written "a3".
  for (unsigned int i = 0; i < longueurEmpreinte; ++i) {
    *ecriture++ = chiffres[empreinte[i] >> 4];
    *ecriture++ = chiffres[empreinte[i] & 15];
  }
  ecrire(apresMD5);
  // The result is not read: a refusal by the server arrives as an exception, so reaching the next
  // line means that the upload was accepted.
  AppelerEnveloppe("Upload", enveloppe);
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
    // The host name is looked up only when one is configured; the result separates a DNS problem
    // on the customer's side from a service that does not answer.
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
    // Status 0 means that no HTTP answer was received; only then do the platform's address and the
    // network's own message make sense to the user. The statuses with a text of their own are
    // tested before the general case.
    const int32_t statut = http->Statut();
    if (statut == 400 || statut == 404)
      return echec +
             "Le service d'export vers TAMBRIX n'est pas accessible. Veuillez vérifier votre numéro "
             "d'hébergement dans le menu  : Fichier > Vers TAMBRIX HEBERGE";
    if (statut == 401 || statut == 403) return echec + "L'authentification au service d'export vers TAMBRIX a échoué.";
    if (statut != 0) return echec + "Une exception SOAP a été déclenchée - Code Statut : " + std::to_string(statut);
    std::string message = http->what();
    // The code is 0 for the failures the client decides by itself, such as an answer that is too
    // long, and is then left out.
    if (http->CodeReseau() != 0) message += " - Code erreur :" + std::to_string(http->CodeReseau()) + " ";
    return echec + "Vérifiez que vous pouvez depuis Internet Explorer vous connecter à la plateforme " +
           FParametres.AdresseWebEditeur + "\r\n\r\n" + serveur + message;
  }
  // varies: as above, a fault of the service.
  if (const auto* faute = dynamic_cast<const EFauteServiceHeberge*>(AException)) {
    // The names compared are those of the detail element as AppelerEnveloppe read it. An unknown
    // class falls through to the last line, which shows the server's own text.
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

// Returns true only when EnvoiFlux has completed. Exceptions derived from std::exception do not
// leave this function: they become a message through AVue and the answer false.
bool ExporterBaseVersServeurHeberge(const TypeParametresServiceHeberge& AParametres,
                                    const TypeIdentiteInstallation& AIdentite, const std::string& ANumeroHebergement,
                                    const std::string& ACheminBase,
                                    const std::function<IPtr<ICollectionFluxImportExport>()>& AGenerer,
                                    bool AAvecMessageServeurSucces, IVueExportHeberge& AVue) {
  std::unique_ptr<TExportDBF> export_;
  // Built apart from the rest because a configuration error leaves no object to compose a message
  // with; the exception's own text is shown.
  try {
    export_ = std::make_unique<TExportDBF>(AParametres);
  } catch (const std::exception& e) {
    AVue.Alerte(e.what());
    return false;
  }
  TExportDBF& exportDBF = *export_;
  // Both fields have to be filled before ServeurActif, since that call already sends them.
  exportDBF.FUserName = AIdentite.NumeroClient + "$" + ANumeroHebergement;
  exportDBF.FPassword =
      std::to_string(AIdentite.NomIdentifiantMachine) + "$" + std::to_string(AIdentite.ValeurIdentifiantMachine);
  bool resultat = false;
  try {
    if (exportDBF.ServeurActif()) {
      exportDBF.FCheminCompletBaseDeTravail = ACheminBase;
      // The order of the operands matters: the first call fills FCheminCompletBaseLastExport,
      // which the question's text then quotes. The user is asked only when the server reports
      // another base.
      if (!exportDBF.LExportConcerneLaBaseCourante() &&
          !AVue.Question(TexteTraduitFormate("WinExportation/MessagePourChangerActivation",
                                             {exportDBF.FCheminCompletBaseLastExport, ACheminBase}),
                         TexteTraduit("WinExportation/TitrePourChangerActivation"))) {
        // A refusal stops here, before any file is generated.
        AVue.Confirmation(MsgExportHebergeAnnule);
        return false;
      }
    }
    // Without a generator, or when it gives no collection, nothing is sent and the result stays
    // false.
    if (IPtr<ICollectionFluxImportExport> collection = AGenerer ? AGenerer() : nullptr) {
      TExportTamBrix archive;
      for (int32_t i = 0; i < collection->Nombre(); ++i) {
        IPtr<IFluxImportExport> flux = collection->FluxDuRang(i);
        if (flux && flux->GetFlux()) archive.AjouterDonnee(flux->GetNom(), *flux->GetFlux());
      }
      exportDBF.FNbFichiersZippes = collection->Nombre();
      // Set before EnvoiFlux, which reads it while composing the envelope.
      exportDBF.FNomFichier = AIdentite.NumeroClient + ".zip";
      resultat = exportDBF.EnvoiFlux(archive.Flux());
    }
  } catch (const std::exception& e) {
    // The exception is caught by reference and passed by pointer, so its real class survives for
    // the dynamic casts that choose the message.
    AVue.Confirmation(exportDBF.ConstruitMessageIntelligible(&e));
    return false;
  }
  // This call also sets FCodeStatut, so it must come before the test below. A success is shown
  // only if the caller asked for it; any other outcome is always shown.
  const std::string message = exportDBF.ConstruitMessageIntelligible(nullptr);
  if (exportDBF.FCodeStatut != 1)
    AVue.Confirmation(message);
  else if (AAvecMessageServeurSucces)
    AVue.Alerte(message);
  return resultat;
}

}  // namespace nv
