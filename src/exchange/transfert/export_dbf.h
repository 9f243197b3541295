// The upload of an export's archive to the hosted service of the marks product: SOAP 1.1 over HTTPS
// (client_https.h), document/literal, UTF-8. `TExportDBF` calls the service's operations ("Echo",
// "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent", "Upload") and turns the outcome into the
// operator's message; `ExporterBaseVersServeurHeberge` drives one hosted export: the service asked whether
// it answers and whether it holds this base, the operator asked when it holds another, the export
// generated, zipped and sent.
//
// The service's address and namespaces and the maker's web address and host name are settings with no
// value of their own (`TypeParametresServiceHeberge`); a missing one stops the export, named. An answer
// is parsed without network access, entity expansion or DTD, and refused when it declares a document type
// or passes the client's bound. A fault of the service becomes `EFauteServiceHeberge` of the fault's class.
//
// No process-wide state. Threads: the main thread (the application is in exclusive mode meanwhile).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/erreur.h"
#include "core/flux.h"
#include "core/objet_interfacable.h"
#include "exchange/gep/collection_flux_import_export.h"

class QByteArray;

namespace nv {

struct TypeParametresServiceHeberge {
  std::string AdresseServiceWeb;  // https://…/SvcWbDBFTransfert.svc
  std::string EspaceService;      // the service's namespace (its SOAP actions begin with it)
  std::string EspaceContrats;     // the data contracts' namespace
  std::string AdresseWebEditeur;  // the maker's public web address, in the diagnostics
  std::string HoteEditeur;        // the maker's public host name, in the diagnostics
  std::string Autorites;          // PEM file of authorities added to the system's; none by default
  size_t TailleMaximaleReponse = 1 << 20;
};

inline constexpr const char* MsgParametreServiceManquant =
    "L'export vers le serveur hébergé n'est pas paramétré : %s n'est pas renseigné.";
inline constexpr const char* MsgReponseServiceRefusee = "La réponse du service d'export a été refusée : %s.";

// The service's fault: the class its detail names (e.g. "FileSizeFaultException") and its text.
class EFauteServiceHeberge : public Exception {
 public:
  EFauteServiceHeberge(std::string AClasse, const std::string& AMessage)
      : Exception(AMessage), FClasse(std::move(AClasse)) {}
  const std::string& Classe() const { return FClasse; }

 private:
  std::string FClasse;
};

// An answer that is not the service's: not XML, a document type, no SOAP body.
NV_EXCEPTION(EReponseServiceRefusee, Exception)
// A setting missing: nothing is sent.
NV_EXCEPTION(EParametreServiceManquant, Exception)

// The name of the first setting missing among the address and the two namespaces; empty when none.
std::string ParametreServiceManquant(const TypeParametresServiceHeberge& AParametres);

class TExportDBF {
 public:
  // EParametreServiceManquant when a setting is missing; the client's error for an address that is not
  // an https:// one.
  explicit TExportDBF(const TypeParametresServiceHeberge& AParametres);

  std::string FUserName;
  std::string FPassword;
  int32_t FNbFichiersZippes = 0;
  std::string FNomFichier;
  std::string FCheminCompletBaseLastExport;
  std::string FCheminCompletBaseDeTravail;
  int32_t FCodeStatut = 0;
  std::string FAuthentification;

  // "Echo" with the value; its answer.
  std::string Echo(const std::string& AValeur);
  // "Echo" of "Serveur_Actif" answered exactly; false on any fault.
  bool ServeurActif();
  // The base the service last received (into FCheminCompletBaseLastExport); true when none or this one.
  bool LExportConcerneLaBaseCourante();
  // "Upload" of the whole stream (its size, its bytes in Base64, the archive's file name, the files'
  // count, the lower-case MD5); false, nothing sent, for an empty stream. Faults are raised.
  bool EnvoiFlux(TStream& AStream);
  // The operator's message of the outcome (nil: no exception), FCodeStatut set.
  std::string ConstruitMessageIntelligible(const std::exception* AException);

  // The SOAP action of an operation.
  std::string Action(const std::string& AOperation) const;

 private:
  // The result element of an answer: its text and the texts of its members by local name.
  struct TResultatSOAP {
    std::string Texte;
    std::map<std::string, std::string> Membres;
  };
  // Posts the operation's element (its inner XML given) and reads its result element.
  TResultatSOAP Appeler(const std::string& AOperation, const std::string& AContenu);
  // Posts the whole envelope of the operation, as it goes on the wire.
  TResultatSOAP AppelerEnveloppe(const std::string& AOperation, const QByteArray& AEnveloppe);

  TypeParametresServiceHeberge FParametres;
};

// What the hosted export asks and shows.
class IVueExportHeberge {
 public:
  virtual ~IVueExportHeberge() = default;
  // The question of another base (Yes, No): true for Yes.
  virtual bool Question(const std::string& AMessage, const std::string& ATitre) = 0;
  virtual void Confirmation(const std::string& AMessage) = 0;
  virtual void Alerte(const std::string& AMessage) = 0;
};

// The installation's identity in the credentials.
struct TypeIdentiteInstallation {
  std::string NumeroClient;
  int64_t NomIdentifiantMachine = 0;
  int64_t ValeurIdentifiantMachine = 0;
};

inline constexpr const char* MsgExportHebergeAnnule = "L'export vers un serveur hébergé a été annulé";

// One hosted export: user name = customer number + "$" + hosting number, password = the machine
// identifier's name + "$" + its value; the archive named customer number + ".zip". AGenerer makes the
// export's collection (nil: nothing to send). True when the archive was sent.
bool ExporterBaseVersServeurHeberge(const TypeParametresServiceHeberge& AParametres,
                                    const TypeIdentiteInstallation& AIdentite, const std::string& ANumeroHebergement,
                                    const std::string& ACheminBase,
                                    const std::function<IPtr<ICollectionFluxImportExport>()>& AGenerer,
                                    bool AAvecMessageServeurSucces, IVueExportHeberge& AVue);

}  // namespace nv
