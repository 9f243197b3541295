// The frame of every rule of the engine, for courses and parents' meetings alike: a constraint
// (`TContrainte`) writes what it forbids or penalises into per-place values for a set of weeks; an
// indirect constraint (`TContrainteIndirecte`) looks at the other objects sharing a resource with the one
// evaluated (the cousins), through counters borrowed from the values between its `Initialiser` and its
// `Finaliser`. A set (`TJeuDeContraintes`) holds its constraints in five stages and decides whether each
// takes part: once when it is added (a constraint all of whose reasons the set never reports is freed at
// once) and at each evaluation (one all of whose reasons are switched off is skipped; a kind of
// constraint may refuse further).
//
// Stages: the course sets apply stages 0 and 1 once per evaluation, 2 and 3 once per resource (3 over the
// cousins, its constraints all indirect), 4 once per enclosing room group; the meeting set uses the same
// calls with its own stages.
//
// Ownership: a set owns its context, its stage lists and, through them, its constraints; a constraint is
// in at most one stage of at most one set and names that set. A constraint made by another one (its
// mother) joins the mother's set without being listed: the mother drives it. Freeing a constraint takes
// it out of its set; freeing the set frees each of its constraints once. Threads: the main thread; a set
// carries per-evaluation state and serves one evaluation at a time.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/associations.h"
#include "core/domaine.h"
#include "core/objet.h"
#include "core/tableau_indices.h"
#include "engine/placement/types_moteur.h"
#include "model/timetable/diagnostic.h"

namespace nv {

class TBaseXiZYV;
class TContexteContraintes;
class TJeuDeContraintes;
class TValeursIntermediaires;
class TValeursPlaces;

// An operation a class must give and does not.
NV_EXCEPTION(EAbstractError, Exception)

// All the diagnostics of the first set are in the second.
constexpr bool DiagnosticsInclus(const TypeDiagnostics& A, const TypeDiagnostics& B) {
  for (size_t i = 0; i < sizeof(A.Octets); ++i)
    if (A.Octets[i] & ~B.Octets[i]) return false;
  return true;
}

class TContrainte : public TObject {
  NV_CLASSE(TContrainte, TObject)
 public:
  // In the mother's set when there is a mother, in none otherwise.
  TContrainte(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TContrainte* AContrainteMere);
  // Out of its set first.
  ~TContrainte() override;

  // In a set, and not every reason it can give switched off.
  virtual bool Applicable(const TypeDomaine& ADomaine);
  virtual void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);

  // The set's context, nil out of a set.
  TContexteContraintes* Contexte() const;
  TJeuDeContraintes* Jeu() const { return FJeu; }
  TContrainte* ContrainteMere() const { return FContrainteMere; }
  const TypeDiagnostics& Diagnostics() const { return FDiagnostics; }
  TBaseXiZYV* BaseXiZYV() const { return FBaseXiZYV; }

 protected:
  // The set's context when it is of class AClasse or derives from it, nil otherwise and out of a set;
  // worked out at the first call in each set (a constraint asks it of one class only).
  TContexteContraintes* ContexteDeClasse(const TClasse& AClasse) const {
    return FContexteConnu ? FContexteDeClasse : TrouverContexteDeClasse(AClasse);
  }

  TBaseXiZYV* FBaseXiZYV;
  // The reasons it can report; empty: concerned whatever is switched off.
  TypeDiagnostics FDiagnostics;

 private:
  friend class TJeuDeContraintes;
  TContexteContraintes* TrouverContexteDeClasse(const TClasse& AClasse) const;
  // In the set AJeu (nil: none); the context found for the former one forgotten.
  void PoserJeu(TJeuDeContraintes* AJeu) {
    FJeu = AJeu;
    FContexteConnu = false;
  }

  TJeuDeContraintes* FJeu = nullptr;
  TContrainte* FContrainteMere;
  // ContexteDeClasse's answer for the set FJeu, once worked out.
  mutable TContexteContraintes* FContexteDeClasse = nullptr;
  mutable bool FContexteConnu = false;
};

class TContrainteIndirecte : public TContrainte {
  NV_CLASSE(TContrainteIndirecte, TContrainte)
 public:
  using TContrainte::TContrainte;
  ~TContrainteIndirecte() override;

  // Every counter slot filled from the values' pool.
  virtual void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
  // Initialiser, then Appliquer per cousin on its weeks, then Finaliser; a kind must give it.
  virtual void AppliquerSurCousins(const TypeTableauIndices& ACousins, TValeursPlaces& AValeursPlaces,
                                   const TypeDomaine& ADomaine);
  // Every counter handed back (the slots emptied).
  virtual void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);

  // New slots are empty.
  void DimensionnerValeursIntermediaires(int32_t ANombre);
  TValeursIntermediaires* PremieresValeursIntermediaires() const { return ValeursIntermediairesNumero(0); }
  // Nil for a number out of range.
  TValeursIntermediaires* ValeursIntermediairesNumero(int32_t AIndice) const;
  int32_t NombreValeursIntermediaires() const { return static_cast<int32_t>(FValeursIntermediaires.size()); }

 protected:
  std::vector<TValeursIntermediaires*> FValeursIntermediaires;
};

class TJeuDeContraintes : public TObject {
  NV_CLASSE(TJeuDeContraintes, TObject)
 public:
  static constexpr uint8_t NombreNiveaux = 5;

  // The set owns the context from now on.
  TJeuDeContraintes(TBaseXiZYV* ABase, TContexteContraintes* AContexte, const TypeDiagnostics& ADiagnosticsAEliminer);
  ~TJeuDeContraintes() override;

  TBaseXiZYV* BaseXiZYV() const { return FBaseXiZYV; }
  TContexteContraintes* Contexte() const { return FContexte; }
  TAssociationCardinalCardinal& DeposePar() { return *FDeposePar; }
  const TypeDiagnostics& DiagnosticsAEliminer() const { return FDiagnosticsAEliminer; }
  const std::vector<TContrainte*>& ContraintesDeNiveau(uint8_t ANiveau) const { return FContraintesDeNiveau[ANiveau]; }

  // The set takes every constraint given (nil ones skipped): admitted to the stage in order, or freed.
  void AjouterContraintes(uint8_t ANiveau, std::span<TContrainte* const> AContraintes);
  void AjouterContraintes(uint8_t ANiveau, std::initializer_list<TContrainte*> AContraintes) {
    AjouterContraintes(ANiveau, std::span<TContrainte* const>(AContraintes.begin(), AContraintes.size()));
  }
  // Out of every stage, not freed.
  void SupprimerContrainte(TContrainte* AContrainte);
  // The first constraint, stage by stage, of the class or a class derived from it; nil when none.
  TContrainte* GetContrainte(const TClasse& AClasse) const;
  template <class C>
  C* GetContrainte() const {
    return static_cast<C*>(GetContrainte(C::ClasseStatique()));
  }

  void AppliquerNiveau(uint8_t ANiveau, TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
  // Every constraint of the stage must be indirect.
  void AppliquerNiveauSurCousins(uint8_t ANiveau, TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                 const TypeTableauIndices& ACousins);
  // Stage 2, then stage 3 over the cousins.
  void AppliquerNiveauxRessource(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                 const TypeTableauIndices& ACousins);

 private:
  TBaseXiZYV* FBaseXiZYV;
  std::array<std::vector<TContrainte*>, NombreNiveaux> FContraintesDeNiveau;
  TContexteContraintes* FContexte;
  UniqueObjet<TAssociationCardinalCardinal> FDeposePar;
  TypeDiagnostics FDiagnosticsAEliminer;
};

}  // namespace nv
