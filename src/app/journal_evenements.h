// The event journals: the interfaces through which the system adds events, and what the journals share.
//
// An event is a category identifier, a priority text, a description, a detail and a level. It goes to
// each journal of the process's journal collection (`TJournaux`, journaux.h): the HTML journal file
// (journal_html.h) and the system event log (journal_systeme.h). The collection is registered in the
// extension registry under the identifier of the core's `IJournauxEvenements`
// (core/journaux_evenements.h); `IOperationsJournauxEvenements` is that same service with its
// operations, reached with `GetOperationsJournauxEvenements`.
//
// Journalling never fails towards its caller: every operation that adds an event swallows its own
// errors. The journals are used from the main thread and take no lock.
//
// Process-wide setting (set once at start-up, or by tests): the program that shows a document to the
// operator.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/journaux_evenements.h"
#include "core/objet.h"

namespace nv {

// The priority texts that callers pass.
inline constexpr const char* PrioriteInformations = "Informations";
inline constexpr const char* PrioriteAvertissement = "Avertissement";
inline constexpr const char* PrioriteSuccesSecurite = "SuccesSecurite";
inline constexpr const char* PrioriteEchecSecurite = "EchecSecurite";
inline constexpr const char* PrioriteAnomalie = "Anomalie";

enum class TypeGenreJournalEvenement : uint8_t { GJE_HTML, GJE_Windows };
inline constexpr int NbGenresJournalEvenement = 2;

struct IJournalEvenements : virtual IInterface {
  static constexpr TGUID IID = Guid("{BE4C30A3-9420-45EA-9283-8518D5A630CE}");
  virtual void AjouterEvenement(const std::string& ACategorie, const std::string& APriorite,
                                const std::string& ADescription, const std::string& ADetail,
                                uint32_t ANiveau) = 0;
  virtual void DeclarerCategorie(const std::string& AIdent, const std::string& ANom,
                                 const std::string& ADescription, bool AObligatoire,
                                 uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) = 0;
  // Shows the journal to the operator.
  virtual void Afficher() = 0;
  virtual void SetNiveauActivation(const std::string& ACategorie, uint32_t ANiveau) = 0;
};

// A journal kept in a file.
struct IJournalEvenementsFichier : virtual IJournalEvenements {
  static constexpr TGUID IID = Guid("{EA277627-289A-4434-93DA-8AB7513BAA7A}");
  virtual void GetNomFichier(std::string& ANomFichier) = 0;
};

// The event-journal service with its operations. It has the identifier of the core's interface, so
// the one registered object answers both.
struct IOperationsJournauxEvenements : virtual IJournauxEvenements {
  // Creates the HTML journal and the system journal, replacing any previous ones.
  virtual void CreerJournauxParDefaut() = 0;
  // Adds the event to every present and active journal.
  virtual void AjouterEvenement(const std::string& ACategorie, const std::string& APriorite,
                                const std::string& ADescription, const std::string& ADetail,
                                uint32_t ANiveau) = 0;
  // Declares the category in every present journal, active or not.
  virtual void DeclarerCategorie(const std::string& AIdent, const std::string& ANom,
                                 const std::string& ADescription, bool AObligatoire,
                                 uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) = 0;
  virtual void SetNiveauActivation(const std::string& ACategorie, uint32_t ANiveau) = 0;
  virtual void SetActivation(TypeGenreJournalEvenement AGenre, bool AValeur) = 0;
  // Nil when that journal is absent.
  virtual void GetJournal(TypeGenreJournalEvenement AGenre, IPtr<IJournalEvenements>& AJournal) = 0;
  // Empty when that journal is absent or has no file.
  virtual void GetNomFichier(TypeGenreJournalEvenement AGenre, std::string& ANomFichier) = 0;
  virtual void Afficher(TypeGenreJournalEvenement AGenre) = 0;
};

// The registered journal collection with its operations: nil when nothing is registered; raises
// EIntfCastError when the registered object lacks the operations.
inline IPtr<IOperationsJournauxEvenements> GetOperationsJournauxEvenements() {
  return As<IOperationsJournauxEvenements>(GetJournauxEvenements());
}

// A declared category of the HTML journal: events of the category pass when its level of activation is
// at least the event's level.
class TCategorie : public TObject {
  NV_CLASSE(TCategorie, TObject)
 public:
  TCategorie(std::string AIdent, std::string ANom, std::string ADescription, bool AObligatoire,
             uint32_t ANiveauActivationMax, uint32_t ANiveauActivation)
      : FIdent(std::move(AIdent)),
        FNom(std::move(ANom)),
        FDescription(std::move(ADescription)),
        FObligatoire(AObligatoire),
        FNiveauActivation(ANiveauActivation),
        FNiveauActivationMax(ANiveauActivationMax) {}

  const std::string& Ident() const { return FIdent; }
  const std::string& Nom() const { return FNom; }
  const std::string& Description() const { return FDescription; }
  bool Obligatoire() const { return FObligatoire; }
  uint32_t NiveauActivation() const { return FNiveauActivation; }
  void SetNiveauActivation(uint32_t AValeur) { FNiveauActivation = AValeur; }
  uint32_t NiveauActivationMax() const { return FNiveauActivationMax; }

 private:
  std::string FIdent;
  std::string FNom;
  std::string FDescription;
  bool FObligatoire;
  uint32_t FNiveauActivation;
  uint32_t FNiveauActivationMax;
};

// A local date and time to the millisecond.
struct THorodatage {
  int Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0, Milliseconde = 0;
};
using THorlogeJournal = std::function<THorodatage()>;
// The system's current local date and time.
THorodatage HorodatageLocalPrecis();

// Shows a file to the operator with the program the desktop associates with it; false when it could
// not be started.
using TOuvreurDocument = std::function<bool(const std::string& AChemin)>;
// Installs the program that shows documents (an empty one restores the desktop's); answers the
// previous one. Tests install a recorder so that nothing is started.
TOuvreurDocument DefinirOuvreurDocument(TOuvreurDocument AOuvreur);
// Shows the file through the installed program.
bool OuvrirDocument(const std::string& AChemin);

}  // namespace nv
