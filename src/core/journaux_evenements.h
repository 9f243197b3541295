// The event-journal service of the process, found through the extension registry.
//
// The application registers its journal collection under the identifier of `IJournauxEvenements` when
// it starts and removes it when it stops; outside that span the accessor answers nil and callers write
// nothing. The journals themselves (an HTML file, the system log) are built by the application
// framework; the data layer writes its entries through these interfaces.
//
// Journalling never fails towards its caller: every operation that adds an event swallows its own
// errors.
#pragma once

#include <cstdint>
#include <string>

#include "core/extensions.h"
#include "core/interface.h"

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
                                const std::string& ADescription, const std::string& ADetail, uint32_t ANiveau) = 0;
  virtual void DeclarerCategorie(const std::string& AIdent, const std::string& ANom, const std::string& ADescription,
                                 bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) = 0;
  // Shows the journal to the operator.
  virtual void Afficher() = 0;
  virtual void SetNiveauActivation(const std::string& ACategorie, uint32_t ANiveau) = 0;
};

// A journal kept in a file.
struct IJournalEvenementsFichier : virtual IJournalEvenements {
  static constexpr TGUID IID = Guid("{EA277627-289A-4434-93DA-8AB7513BAA7A}");
  virtual void GetNomFichier(std::string& ANomFichier) = 0;
};

// The event-journal service of the process: the journal collection of the application framework.
struct IJournauxEvenements : virtual IInterface {
  static constexpr TGUID IID = Guid("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}");
  // Creates the HTML journal and the system journal, replacing any previous ones.
  virtual void CreerJournauxParDefaut() = 0;
  // Adds the event to every present and active journal.
  virtual void AjouterEvenement(const std::string& ACategorie, const std::string& APriorite,
                                const std::string& ADescription, const std::string& ADetail, uint32_t ANiveau) = 0;
  // Declares the category in every present journal, active or not.
  virtual void DeclarerCategorie(const std::string& AIdent, const std::string& ANom, const std::string& ADescription,
                                 bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) = 0;
  virtual void SetNiveauActivation(const std::string& ACategorie, uint32_t ANiveau) = 0;
  virtual void SetActivation(TypeGenreJournalEvenement AGenre, bool AValeur) = 0;
  // Nil when that journal is absent.
  virtual void GetJournal(TypeGenreJournalEvenement AGenre, IPtr<IJournalEvenements>& AJournal) = 0;
  // Empty when that journal is absent or has no file.
  virtual void GetNomFichier(TypeGenreJournalEvenement AGenre, std::string& ANomFichier) = 0;
  virtual void Afficher(TypeGenreJournalEvenement AGenre) = 0;
};

// The registered event-journal service: nil when nothing is registered under its identifier; raises
// EIntfCastError when the registered object lacks the interface.
inline IPtr<IJournauxEvenements> GetJournauxEvenements() {
  return As<IJournauxEvenements>(TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID));
}

}  // namespace nv
