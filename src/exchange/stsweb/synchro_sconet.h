// The helpers of one exchange with the national synchronisation service: the state of a processing task
// and the errors the service reports (`TListeErreursSynchroSconet`), the reading of its XML status
// answer, one HTTPS request with its failures turned into errors (`TUtilitaireSynchroSconet`), the
// operator's report of a state and its errors, and the wait object that runs while a request is pending
// and whose interrupt aborts it (`TAttenteRetourAsynchrone`).
//
// A status answer is read by a SAX walk over libxml2 without network, entities or DTD: an answer that
// declares anything, is not well-formed or is larger than TailleMaximaleReponseSynchro gives the state
// ST_ERREUR. No exception leaves ExecuterRequete or GetInformationsStream.
//
// Threads: the caller's (the main thread); the wait object is the caller's too.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/objet.h"
#include "core/objet_interfacable.h"
#include "core/type_info.h"
#include "exchange/transfert/client_https.h"

namespace nv {

NV_ENUM(TypeStatutTacheSynchro, uint8_t, ST_AUCUN, ST_EN_ATTENTE, ST_EN_COURS, ST_TIMEOUT, ST_ERREUR, ST_REUSSI)
NV_ENUM(TypeErreurTacheSynchro, uint8_t, ETS_AUCUN, ETS_TIMEOUT, ETS_CONNEXION, ETS_METIER, ETS_TECHNIQUE,
        ETS_XML_INVALIDE)

inline constexpr const char* MsgTraitementInterrompu = "Le traitement a été interrompu.";
inline constexpr const char* MsgErreurExecutionRequete = "Erreur lors de l'exécution de la requête";
inline constexpr const char* MsgProblemeSecurite = "Problème de sécurité";
inline constexpr const char* MsgParametresInvalides = "Paramètres invalides ou tâche inexistante";
inline constexpr const char* MsgErreurInconnue = "Erreur inconnue";
inline constexpr const char* MsgDepassementTemps = "Dépassement du temps autorisé";
inline constexpr const char* MsgReponseXMLInvalide = "La réponse du service n'est pas un XML valide";
inline constexpr const char* SeparateurInfosSynchro = "(*-------------------------------------------------------*)";
// An answer beyond this size is not read.
inline constexpr size_t TailleMaximaleReponseSynchro = 1 << 20;

struct TErreurSynchroSconet {
  std::string FCodeErreur;
  TypeErreurTacheSynchro FTypeErreur = TypeErreurTacheSynchro::ETS_AUCUN;
  std::string FMessageErreur;
  std::string FDetailErreur;
};

class TListeErreursSynchroSconet {
 public:
  void AjouterErreur(const std::string& ACode, TypeErreurTacheSynchro AType, const std::string& AMessage,
                     const std::string& ADetail);
  int32_t GetNombreErreurs() const { return static_cast<int32_t>(FListe.size()); }
  // 1-based; empty values (ETS_AUCUN) beyond the count.
  std::string GetCodeErreur(int32_t AIndex) const;
  std::string GetStrTypeErreur(int32_t AIndex) const;
  TypeErreurTacheSynchro GetTypeErreur(int32_t AIndex) const;
  std::string GetMessageErreur(int32_t AIndex) const;
  std::string GetDetailErreur(int32_t AIndex) const;
  void Vider() { FListe.clear(); }

 private:
  const TErreurSynchroSconet* Erreur(int32_t AIndex) const;
  std::vector<TErreurSynchroSconet> FListe;
};

// "Dépassement de temps", "Connexion", "Metier", "Technique", "XML Invalide"; empty for ETS_AUCUN.
std::string TexteTypeErreurSynchro(TypeErreurTacheSynchro AType);

// What the HTTP client calls while a request is pending: the step throws EInterruptionSynchro once
// interrupted (else lets the application process its messages), the wake posts the main thread's wake
// event, the interrupt marks the object.
struct IAttenteRetourAsynchrone : virtual IInterface {
  static constexpr TGUID IID = Guid("{6D833844-7B19-415A-8A8E-41181CDF1B18}");
  virtual int32_t Etape() = 0;
  virtual void Reveiller() = 0;
  virtual void Interrompre() = 0;
};

class EInterruptionSynchro : public Exception {
 public:
  EInterruptionSynchro() : Exception(MsgTraitementInterrompu) {}
};

// The wait object. With a total wait (the headless form: nobody can interrupt), it interrupts itself
// once that time has passed since its creation.
IPtr<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone(
    std::chrono::milliseconds AAttenteTotale = std::chrono::milliseconds::zero());

class TUtilitaireSynchroSconet {
 public:
  // One request (verb, path of the client's host, body, one extra header line "Name: value" or empty),
  // the wait object's step run while it is pending. True for an HTTP status 200, the answer then in
  // AReponse for the caller; otherwise the state ST_ERREUR (a 500's status answer's errors added, 403,
  // 404 and any other status an error of its own) or, when the request could not be made or was
  // interrupted, the state unchanged and the error "Erreur lors de l'exécution de la requête".
  static bool ExecuterRequete(TClientHTTPS& AClient, const std::string& AVerbe, const std::string& AChemin,
                              const std::string& ACorps, const std::string& AEnteteSupplementaire,
                              IAttenteRetourAsynchrone* AAttente, TypeStatutTacheSynchro& AStatut,
                              TListeErreursSynchroSconet& AErreurs, TypeReponseHTTPS& AReponse);
  // Reads a status answer: the task identifier (kept when one is known), the state, and for ST_ERREUR
  // the errors it holds added to AErreurs (ST_TIMEOUT adds "Dépassement du temps autorisé").
  static void GetInformationsStream(const std::string& AReponse, std::string& AIDTache, TypeStatutTacheSynchro& AStatut,
                                    TListeErreursSynchroSconet& AErreurs);
  // The report of a state and of the errors beyond ANombreRapportees, which then becomes their count.
  static std::string StrInfos(TypeStatutTacheSynchro AStatut, const TListeErreursSynchroSconet& AErreurs,
                              int32_t& ANombreRapportees);
};

}  // namespace nv
