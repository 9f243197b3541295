// The constraint frame: admission to a set, applicability, stage application and the counters of the
// indirect constraints.
#include "engine/placement/contraintes.h"

#include <algorithm>
#include <utility>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"

namespace nv {

// --- TContrainte ----------------------------------------------------------------------------------------

TContrainte::TContrainte(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TContrainte* AContrainteMere)
    : FBaseXiZYV(ABase), FDiagnostics(ADiagnostics), FContrainteMere(AContrainteMere) {
  if (AContrainteMere) PoserJeu(AContrainteMere->FJeu);
}

TContrainte::~TContrainte() {
  if (FJeu) FJeu->SupprimerContrainte(this);
  PoserJeu(nullptr);
}

bool TContrainte::Applicable(const TypeDomaine&) {
  if (!FJeu) return false;
  if (FDiagnostics.EstVide()) return true;
  const TContexteContraintes* contexte = FJeu->Contexte();
  return !contexte || !DiagnosticsInclus(FDiagnostics, contexte->DiagnosticsInactifs());
}

void TContrainte::Appliquer(TValeursPlaces&, const TypeDomaine&) {}

TContexteContraintes* TContrainte::Contexte() const { return FJeu ? FJeu->Contexte() : nullptr; }

TContexteContraintes* TContrainte::TrouverContexteDeClasse(const TClasse& AClasse) const {
  TContexteContraintes* contexte = Contexte();
  FContexteDeClasse = contexte && contexte->ClassType().HeriteDe(AClasse) ? contexte : nullptr;
  FContexteConnu = true;
  return FContexteDeClasse;
}

// --- TContrainteIndirecte -------------------------------------------------------------------------------

TContrainteIndirecte::~TContrainteIndirecte() { DimensionnerValeursIntermediaires(0); }

void TContrainteIndirecte::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
  for (TValeursIntermediaires*& vi : FValeursIntermediaires) vi = AValeursPlaces.InstancierValeursIntermediaires();
}

void TContrainteIndirecte::AppliquerSurCousins(const TypeTableauIndices&, TValeursPlaces&, const TypeDomaine&) {
  throw EAbstractError(std::string("Erreur abstraite : ") + ClassType().Nom + ".AppliquerSurCousins");
}

void TContrainteIndirecte::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
  for (TValeursIntermediaires*& vi : FValeursIntermediaires) AValeursPlaces.LibererValeursIntermediaires(vi);
}

void TContrainteIndirecte::DimensionnerValeursIntermediaires(int32_t ANombre) {
  FValeursIntermediaires.resize(static_cast<size_t>(std::max(ANombre, 0)), nullptr);
}

TValeursIntermediaires* TContrainteIndirecte::ValeursIntermediairesNumero(int32_t AIndice) const {
  return AIndice >= 0 && static_cast<size_t>(AIndice) < FValeursIntermediaires.size() ? FValeursIntermediaires[AIndice]
                                                                                      : nullptr;
}

// --- TJeuDeContraintes ----------------------------------------------------------------------------------

TJeuDeContraintes::TJeuDeContraintes(TBaseXiZYV* ABase, TContexteContraintes* AContexte,
                                     const TypeDiagnostics& ADiagnosticsAEliminer)
    : FBaseXiZYV(ABase),
      FContexte(AContexte),
      FDeposePar(Creer<TAssociationCardinalCardinal>(0u, false)),
      FDiagnosticsAEliminer(ADiagnosticsAEliminer) {}

TJeuDeContraintes::~TJeuDeContraintes() {
  if (FContexte) std::exchange(FContexte, nullptr)->Free();
  FDeposePar.reset();
  for (std::vector<TContrainte*>& niveau : FContraintesDeNiveau) {
    // The stage is detached before its constraints go: their own removal finds nothing there.
    const std::vector<TContrainte*> contraintes = std::exchange(niveau, {});
    for (TContrainte* contrainte : contraintes) contrainte->Free();
  }
}

void TJeuDeContraintes::AjouterContraintes(uint8_t ANiveau, std::span<TContrainte* const> AContraintes) {
  for (TContrainte* contrainte : AContraintes) {
    if (!contrainte) continue;
    if (ANiveau < NombreNiveaux &&
        (contrainte->FDiagnostics.EstVide() || !DiagnosticsInclus(contrainte->FDiagnostics, FDiagnosticsAEliminer))) {
      FContraintesDeNiveau[ANiveau].push_back(contrainte);
      contrainte->PoserJeu(this);
    } else {
      contrainte->Free();
    }
  }
}

void TJeuDeContraintes::SupprimerContrainte(TContrainte* AContrainte) {
  for (std::vector<TContrainte*>& niveau : FContraintesDeNiveau)
    niveau.erase(std::remove(niveau.begin(), niveau.end(), AContrainte), niveau.end());
  AContrainte->PoserJeu(nullptr);
}

TContrainte* TJeuDeContraintes::GetContrainte(const TClasse& AClasse) const {
  for (const std::vector<TContrainte*>& niveau : FContraintesDeNiveau)
    for (TContrainte* contrainte : niveau)
      if (contrainte->ClassType().HeriteDe(AClasse)) return contrainte;
  return nullptr;
}

void TJeuDeContraintes::AppliquerNiveau(uint8_t ANiveau, TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  if (ANiveau >= NombreNiveaux) return;
  const std::vector<TContrainte*>& niveau = FContraintesDeNiveau[ANiveau];
  for (size_t i = 0; i < niveau.size(); ++i)
    if (niveau[i]->Applicable(ADomaine)) niveau[i]->Appliquer(AValeursPlaces, ADomaine);
}

void TJeuDeContraintes::AppliquerNiveauSurCousins(uint8_t ANiveau, TValeursPlaces& AValeursPlaces,
                                                  const TypeDomaine& ADomaine, const TypeTableauIndices& ACousins) {
  if (ANiveau >= NombreNiveaux) return;
  const std::vector<TContrainte*>& niveau = FContraintesDeNiveau[ANiveau];
  for (size_t i = 0; i < niveau.size(); ++i) {
    TContrainte* contrainte = niveau[i];
    if (!contrainte->ClassType().HeriteDe(TContrainteIndirecte::ClasseStatique()))
      throw EInvalidCast(std::string("Transtypage incorrect : ") + contrainte->ClassType().Nom);
    // Checked just above through the class reference.
    auto* indirecte = static_cast<TContrainteIndirecte*>(contrainte);
    if (indirecte->Applicable(ADomaine)) indirecte->AppliquerSurCousins(ACousins, AValeursPlaces, ADomaine);
  }
}

void TJeuDeContraintes::AppliquerNiveauxRessource(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                                  const TypeTableauIndices& ACousins) {
  AppliquerNiveau(2, AValeursPlaces, ADomaine);
  AppliquerNiveauSurCousins(3, AValeursPlaces, ADomaine, ACousins);
}

}  // namespace nv
