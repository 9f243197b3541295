// The journal collection: the one event-journal service of the process.
//
// `TJournaux` holds one journal per kind (`GJE_HTML`, `GJE_Windows`), each nil until created, and one
// activation flag per kind (both true at construction). An event goes to the HTML journal, then to the
// system journal, each only when present and active; categories and levels go to every present journal
// whatever its flag. The application registers the collection in the extension registry under the
// identifier of `IJournauxEvenements` at initialisation (`EnregistrerJournaux`) and removes it at
// finalisation (`RetirerJournaux`); any code then reaches it with `GetJournauxEvenements`.
//
// Lifetime: self-destroying, held through its interfaces (the registry holds one reference while it is
// registered); it holds its journals by reference. Never raises from the operations that add events.
// Main thread only.
#pragma once

#include <array>
#include <string>

#include "app/journal_evenements.h"
#include "core/objet_interfacable.h"

namespace nv {

class TJournaux : public TObjetInterfacable, public virtual IJournauxEvenements {
  NV_CLASSE(TJournaux, TObjetInterfacable)
 public:
  TJournaux();

  void CreerJournauxParDefaut() override;
  void AjouterEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& ADescription,
                        const std::string& ADetail, uint32_t ANiveau) override;
  void DeclarerCategorie(const std::string& AIdent, const std::string& ANom, const std::string& ADescription,
                         bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
  void SetNiveauActivation(const std::string& ACategorie, uint32_t ANiveau) override;
  void SetActivation(TypeGenreJournalEvenement AGenre, bool AValeur) override;
  void GetJournal(TypeGenreJournalEvenement AGenre, IPtr<IJournalEvenements>& AJournal) override;
  void GetNomFichier(TypeGenreJournalEvenement AGenre, std::string& ANomFichier) override;
  void Afficher(TypeGenreJournalEvenement AGenre) override;

  // Puts a journal in the slot of a kind (nil empties it), replacing the previous one.
  void SetJournal(TypeGenreJournalEvenement AGenre, IJournalEvenements* AJournal);
  bool Activation(TypeGenreJournalEvenement AGenre) const { return FActivation[Indice(AGenre)]; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  static size_t Indice(TypeGenreJournalEvenement AGenre) { return static_cast<size_t>(AGenre); }

  std::array<IPtr<IJournalEvenements>, NbGenresJournalEvenement> FListeJournalEvenement;
  std::array<bool, NbGenresJournalEvenement> FActivation;
};

// Registers a new journal collection under the identifier of `IJournauxEvenements` (replacing any
// registered one) and answers it.
IPtr<IJournauxEvenements> EnregistrerJournaux();
// Removes the registered journal collection, if any.
void RetirerJournaux();

}  // namespace nv
