// The rights administration: the group edited, its categories, the forwarding to the display.
#include "users/gestion_administration_droits.h"

namespace nv {

// Keeps the identity of the edited group and the categories it offers, and passes the rights
// through to an owned display object. Init comes first: it sets the kind, name and teacher flag
// from which the category list is built, and the name that InitialiserLesDroits later hands to the
// display. InitialiserLesDroits then fixes the category, before the rights are shown, refreshed,
// written or read.
TGestionAdministrationDroits::TGestionAdministrationDroits(std::unique_ptr<IAffichageDroitsFonctionnels> AAffichage)
    : FAffichageDroitsFonctionnels(std::move(AAffichage)) {}

TGestionAdministrationDroits::~TGestionAdministrationDroits() = default;

void TGestionAdministrationDroits::Init(TypeGenreAutorisation AAutorisation, const std::string& ANomGroupeSelectionne,
                                        bool ADroitsProfesseur) {
  // A fresh object already matches an empty name with GA_Admin and no teacher flag, so that call
  // returns here too; its list is empty, as an empty name requires.
  if (ANomGroupeSelectionne == FNomGroupeSelectionne && AAutorisation == FAutorisation &&
      ADroitsProfesseur == FDroitsProfesseur)
    return;
  FAutorisation = AAutorisation;
  FNomGroupeSelectionne = ANomGroupeSelectionne;
  FDroitsProfesseur = ADroitsProfesseur;
  ConstruireListeCategories();
}

void TGestionAdministrationDroits::ConstruireListeCategories() {
  // Cleared before the returns below, so that a group without name or a kind without list does not
  // keep the categories of the group before it.
  FListeCategories.clear();
  if (FNomGroupeSelectionne.empty()) return;
  TypeListeCategories liste;
  switch (FAutorisation) {
    case TypeGenreAutorisation::GA_Admin: liste = TypeListeCategories::Admin; break;
    case TypeGenreAutorisation::GA_Modif:
      liste = FDroitsProfesseur ? TypeListeCategories::ModifDeProf : TypeListeCategories::Modif;
      break;
    case TypeGenreAutorisation::GA_Consult:
      liste = FDroitsProfesseur ? TypeListeCategories::ConsultDeProf : TypeListeCategories::Consult;
      break;
    default: return;  // GA_ModifRestreinte, or a kind read from outside that no list knows
  }
  const auto codes = TListeCategorieAutorisation::GetListe(liste);
  FListeCategories.assign(codes.begin(), codes.end());
}

void TGestionAdministrationDroits::InitialiserLesDroits(TypeCategoriesAutorisations ACategorieSelectionne,
                                                        const TypeDroitsFonctionnelsZYV& AValDefautDroits,
                                                        const TypeDroitsFonctionnelsZYV& ADroitsZyv,
                                                        std::string& ALibelleCategorie, bool& AAvecGestionGlobale,
                                                        bool& AValGestionGlobale) {
  // The outputs are reset before the display is asked, so that without one the caller reads an
  // empty title and two false flags.
  ALibelleCategorie.clear();
  AAvecGestionGlobale = false;
  AValGestionGlobale = false;
  // Stored even when there is no display. Init does not touch it, so a change of group leaves the
  // former category here until this call.
  FCategorieSelectionne = ACategorieSelectionne;
  if (FAffichageDroitsFonctionnels)
    FAffichageDroitsFonctionnels->InitialiserLesDroits(FNomGroupeSelectionne, ACategorieSelectionne, AValDefautDroits,
                                                       ADroitsZyv, ALibelleCategorie, AAvecGestionGlobale,
                                                       AValGestionGlobale);
}

void TGestionAdministrationDroits::AfficherLesDroits(const TypeDroitsFonctionnelsZYV& ADroitsZyv,
                                                     IParentControlesDroits& AParent, bool AEtatAutorise,
                                                     const TSurModificationDroit& AOnClickProcedure) {
  if (FAffichageDroitsFonctionnels)
    FAffichageDroitsFonctionnels->AfficherLesDroits(ADroitsZyv, AParent, AEtatAutorise, AOnClickProcedure);
}

void TGestionAdministrationDroits::ActualiserDroitsFonctionnels(bool AEtatAutorise,
                                                                const TypeDroitsFonctionnelsZYV& ADroitsZyv) {
  if (FAffichageDroitsFonctionnels) FAffichageDroitsFonctionnels->ActualiserLesDroits(AEtatAutorise, ADroitsZyv);
}

bool TGestionAdministrationDroits::MettreAJourDroitsFonctionnels(const std::string& ANomDroit,
                                                                 const TValeurDroit& AValeur,
                                                                 TypeDroitsFonctionnelsZYV& ADroitsZyv) {
  // The null test short-circuits, so without a display ADroitsZyv stays as given.
  return FAffichageDroitsFonctionnels && FAffichageDroitsFonctionnels->MiseAJourDroit(ANomDroit, AValeur, ADroitsZyv);
}

bool TGestionAdministrationDroits::GetValeurDroit(const std::string& ANomDroit, TValeurDroit& AValeur) {
  // An earlier value in AValeur must not pass for an answer when there is no display to fill it.
  AValeur = std::monostate{};
  return FAffichageDroitsFonctionnels && FAffichageDroitsFonctionnels->GetValeurDroit(ANomDroit, AValeur);
}

// The teacher flag takes no part, unlike in Init: with the same kind and name but another flag,
// this answers true while Init still rebuilds the list.
bool TGestionAdministrationDroits::GroupeEstDejaEnCours(TypeGenreAutorisation AAutorisation,
                                                        const std::string& ANomGroupe) const {
  return AAutorisation == FAutorisation && ANomGroupe == FNomGroupeSelectionne;
}

std::string TGestionAdministrationDroits::LibelleCategorie(TypeCategoriesAutorisations ACategorie) {
  return TListeCategorieAutorisation::GetLibelle(ACategorie);
}

}  // namespace nv
