// The event journals: the interfaces through which the system adds events, and what the journals share.
//
// An event is a category identifier, a priority text, a description, a detail and a level. It goes to
// each journal of the process's journal collection (`TJournaux`, journaux.h): the HTML journal file
// (journal_html.h) and the system event log (journal_systeme.h). The collection is registered in the
// extension registry under the identifier of the core's `IJournauxEvenements`
// (core/journaux_evenements.h, which declares the journal interfaces), reached with
// `GetJournauxEvenements`.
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
