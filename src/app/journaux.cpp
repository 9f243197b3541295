// The journal collection: forwarding to the journals of each kind, and its registration.
#include "app/journaux.h"

#include "app/journal_html.h"
#include "app/journal_systeme.h"
#include "core/extensions.h"

namespace nv {

// Spreads each journal call over an array of journals indexed by kind, with a parallel array of
// activation flags under the same index. A collection starts with empty slots, which
// CreerJournauxParDefaut or SetJournal must fill before an event can go anywhere. Events pass
// through both the slot and the flag, while declarations and levels look at the slot only.
// EnregistrerJournaux publishes a collection in the extension registry and RetirerJournaux takes
// it out again.
TJournaux::TJournaux() : TObjetInterfacable(true) { FActivation.fill(true); }

bool TJournaux::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IJournauxEvenements>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TJournaux::CreerJournauxParDefaut() {
  SetJournal(TypeGenreJournalEvenement::GJE_HTML, Creer<TJournalEvenementsHTML>("", "", ""));
  SetJournal(TypeGenreJournalEvenement::GJE_Windows, Creer<TJournalEvenementsWindows>("", "", ""));
}

// The reference to the new journal is taken before the swap. The previous journal ends up in
// nouveau and is released when the method returns, at which point the slot already holds its
// replacement.
void TJournaux::SetJournal(TypeGenreJournalEvenement AGenre, IJournalEvenements* AJournal) {
  IPtr<IJournalEvenements> nouveau(AJournal);
  FListeJournalEvenement[Indice(AGenre)].swap(nouveau);
}

void TJournaux::AjouterEvenement(const std::string& ACategorie, const std::string& APriorite,
                                 const std::string& ADescription, const std::string& ADetail, uint32_t ANiveau) {
  for (size_t i = 0; i < FListeJournalEvenement.size(); ++i) {
    if (!FListeJournalEvenement[i] || !FActivation[i]) continue;
    // The try sits inside the loop, so an exception ends the work of one journal only and the loop
    // goes on to the next kind.
    try {
      // This counted copy keeps the journal alive for the whole call, even if its slot is replaced
      // meanwhile.
      IPtr<IJournalEvenements> journal = FListeJournalEvenement[i];
      journal->AjouterEvenement(ACategorie, APriorite, ADescription, ADetail, ANiveau);
    } catch (...) {
      // A journal that fails does not keep the event from the others nor from the caller.
    }
  }
}

// Inactive journals are told too, so one that SetActivation switches on later already knows the
// categories. There is no catch here, unlike in AjouterEvenement: an exception reaches the caller
// and the remaining journals are not called.
void TJournaux::DeclarerCategorie(const std::string& AIdent, const std::string& ANom, const std::string& ADescription,
                                  bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) {
  for (const IPtr<IJournalEvenements>& journal : FListeJournalEvenement)
    if (journal)
      journal->DeclarerCategorie(AIdent, ANom, ADescription, AObligatoire, ANiveauActivationMax, ANiveauActivation);
}

void TJournaux::SetNiveauActivation(const std::string& ACategorie, uint32_t ANiveau) {
  for (const IPtr<IJournalEvenements>& journal : FListeJournalEvenement)
    if (journal) journal->SetNiveauActivation(ACategorie, ANiveau);
}

void TJournaux::SetActivation(TypeGenreJournalEvenement AGenre, bool AValeur) { FActivation[Indice(AGenre)] = AValeur; }

void TJournaux::GetJournal(TypeGenreJournalEvenement AGenre, IPtr<IJournalEvenements>& AJournal) {
  AJournal = FListeJournalEvenement[Indice(AGenre)];
}

// The name is cleared first, so the caller gets an empty one when the slot is empty or its journal
// does not offer the file interface, rather than whatever the string held before.
void TJournaux::GetNomFichier(TypeGenreJournalEvenement AGenre, std::string& ANomFichier) {
  ANomFichier.clear();
  if (IPtr<IJournalEvenementsFichier> fichier =
          Supports<IJournalEvenementsFichier>(FListeJournalEvenement[Indice(AGenre)]))
    fichier->GetNomFichier(ANomFichier);
}

void TJournaux::Afficher(TypeGenreJournalEvenement AGenre) {
  if (IPtr<IJournalEvenements> journal = FListeJournalEvenement[Indice(AGenre)]) journal->Afficher();
}

IPtr<IJournauxEvenements> EnregistrerJournaux() {
  IPtr<IJournauxEvenements> journaux(Creer<TJournaux>());
  // The old entry is removed before the new one is added under the same identifier. The new
  // collection does not take over the journals of the old one.
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux.get());
  return journaux;
}

void RetirerJournaux() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }

}  // namespace nv
