// The planning display tables and the reset of the display settings.
#include "engine/domain/affichage_planning.h"

#include <array>
#include <utility>

#include "core/objet_interfacable.h"
#include "engine/domain/affichages_annuels.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parametres_aff_cours.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/semaines_libelles.h"
#include "kernel/index_xi.h"
#include "model/params/parametres_annee.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {
namespace {
namespace affichage_planning_detail {

// Built on operator< alone, so it serves enums, booleans and unsigned numbers alike. A subtraction
// would wrap on unsigned fields: Cmp(2u, 5u) gives -1 here, where 2u - 5u is a large positive
// number.
template <class T>
int Cmp(const T& A, const T& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

// An index over the fields given, in order; a search on ANiveau fields compares the first ANiveau only
// (all for 0 or less).
template <class TRecord, auto... Champs>
class TIndexChamps : public TIndexComparaison_ {
 public:
  // ANum is the number the table's accessors ask for through IndexParNumero, so the two must stay
  // in step.
  TIndexChamps(TXi& AXi, int32_t ANum, bool AUnique)
      : TIndexComparaison_(AXi, ANum, ProcModeIndexationParDefaut(AUnique)) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    // The contents arrive untyped: the index must be attached to a table whose articles are
    // TRecord, or the casts read the wrong layout.
    const auto& a = *static_cast<const TRecord*>(AContenuA);
    const auto& b = *static_cast<const TRecord*>(AContenuB);
    // A level above the number of fields is harmless, because the fold below ends with the last
    // field.
    int32_t restants = ANiveau <= 0 ? static_cast<int32_t>(sizeof...(Champs)) : ANiveau;
    // The fold visits the fields in the order of Champs and stops comparing at the first
    // difference. With level 1 on kind and information, (Professeur, AffMatiere) and (Professeur,
    // AffSalle) compare equal: the second field is not looked at.
    int resultat = 0;
    ((resultat == 0 && restants-- > 0 ? resultat = Cmp(a.*Champs, b.*Champs) : 0), ...);
    return resultat;
  }
};

using I = TypeInfoAfficheePlanning;
using R = TypeRessourcePlanning;
using T = TypeTransformation;
using A = TypeGenreAAfficher;
using G = TypeGenreRessource;

TXiInfoAfficheePlanning* GInfoAfficheePlanning = nullptr;
TXiRessourcePlanning* GRessourcePlanning = nullptr;
// The position in the array is the rank of the base.
std::array<TXiTransformation*, NombreRangsTransformation> GTransformations{};

class TFinaliseurAffichagePlanning : public TClasseNonInstanciable {
 public:
  // The transformation tables of ranks 0 to 3 in order, stopping at the first rank that has none.
  static void Finaliser() {
    Liberer(GInfoAfficheePlanning);
    Liberer(GRessourcePlanning);
    for (TXiTransformation*& table : GTransformations) {
      if (!table) break;
      Liberer(table);
    }
  }
};

void InscrireFinaliseur() { TClasseFinalisable::AjouterClasse<TFinaliseurAffichagePlanning>(); }

// Infos does not own its elements: it views an array that lasts as long as the object initialised
// from the braces, here the static table below. Assigning it a temporary list later would leave it
// dangling.
struct TypeInfosParDefaut {
  G Genre;
  std::initializer_list<A> Infos;
};

// The default information of each resource kind, in display order (none for class parts).
const std::array<TypeInfosParDefaut, 4>& InfosParDefaut() {
  // The position in a list becomes the displayed rank, so moving an entry changes the default
  // order. An information may stand once per kind, since index 1 is unique on the pair.
  static const std::array<TypeInfosParDefaut, 4> infos{{
      {G::Professeur,
       {A::AffMatiere, A::AffClasse, A::AffSalle, A::AffSite, A::AffPond, A::AffAlter, A::AffLibelleCours}},
      {G::Groupe, {A::AffMatiere, A::AffProf, A::AffSalle, A::AffSite, A::AffPond, A::AffAlter, A::AffLibelleCours}},
      {G::Classe,
       {A::AffMatiere, A::AffProf, A::AffGroupe, A::AffSalle, A::AffSite, A::AffPond, A::AffAlter, A::AffLibelleCours}},
      {G::Salle, {A::AffMatiere, A::AffProf, A::AffClasse, A::AffSite, A::AffPond, A::AffAlter, A::AffLibelleCours}},
  }};
  return infos;
}

inline constexpr uint32_t DureeMaxTransformation = 8;

// Gives 8 × 2 = 16 rows, from {1, 1, Hebdomadaire, false} to {8, 1, Quinzaine, false}, none of
// them active.
void RemplirTransformations(TXiTransformation& ATable) {
  for (uint32_t duree = 1; duree <= DureeMaxTransformation; ++duree)
    for (TypePeriodeTransformation periode :
         {TypePeriodeTransformation::Hebdomadaire, TypePeriodeTransformation::Quinzaine}) {
      ATable.ArticleCourant() = TypeTransformation{duree, 1, periode, false};
      ATable.CreerArticleCourant();
    }
}

// Expects an empty table: a second filling would repeat keys in both unique indexes.
void RemplirInfos(TXiInfoAfficheePlanning& ATable) {
  for (const TypeInfosParDefaut& genre : InfosParDefaut()) {
    // The rank restarts for each kind and is incremented before use, so it runs from 1: for
    // Professeur, AffMatiere gets 1 and AffLibelleCours 7; for Classe, which has one more entry,
    // AffLibelleCours gets 8.
    uint32_t rang = 0;
    for (A info : genre.Infos) {
      ATable.ArticleCourant() = TypeInfoAfficheePlanning{genre.Genre, info, true, ++rang};
      ATable.CreerArticleCourant();
    }
  }
}

}  // namespace affichage_planning_detail
}  // namespace

using namespace affichage_planning_detail;

TXiInfoAfficheePlanning::TXiInfoAfficheePlanning() {
  new TIndexChamps<I, &I::GenreRessource, &I::GenreAffiche>(*this, 1, true);
  new TIndexChamps<I, &I::GenreRessource, &I::RangAffiche>(*this, 2, true);
}

// The key is made of kinds and ranks; the resource numbers are not part of it, so two rows with
// the same kinds and ranks collide even when their resources differ.
TXiRessourcePlanning::TXiRessourcePlanning() {
  new TIndexChamps<R, &R::GenreRessourceMere, &R::RangRessourceMere, &R::GenreRessourceFille, &R::RangRessourceFille>(
      *this, 1, true);
}

TXiTransformation::TXiTransformation() {
  new TIndexChamps<T, &T::Duree, &T::Periode>(*this, 1, false);
  new TIndexChamps<T, &T::Actif, &T::Periode>(*this, 2, false);
  new TIndexChamps<T, &T::Duree, &T::Nombre, &T::Periode, &T::Actif>(*this, 3, false);
}

TXiInfoAfficheePlanning* TableInfoAfficheePlanning() { return GInfoAfficheePlanning; }

TXiRessourcePlanning& TableRessourcePlanning() {
  if (!GRessourcePlanning) {
    InscrireFinaliseur();
    GRessourcePlanning = Creer<TXiRessourcePlanning>();
  }
  return *GRessourcePlanning;
}

TXiTransformation* TableTransformation(uint32_t ARangBase) {
  // The rank is unsigned, so the upper bound is the one test needed before indexing.
  return ARangBase < NombreRangsTransformation ? GTransformations[ARangBase] : nullptr;
}

void ReinitialiserParametresAffichage() {
  InscrireFinaliseur();
  TBaseXiZYV* base = BaseZyvCourante();
  DefinirDureesEnHeuresEtMinutes(true);
  ReinitialiserPeriodeCalendrier(base);
  ReinitialiserDeploiementCours(false);
  ReinitialiserExtraFlag();
  if (base) {
    // Stays empty when the base has no year parameters, and the absence views then start on no
    // week.
    TypeDomaine courante;
    if (base->FParametresAnnee) courante.Inclure(base->FParametresAnnee->SemaineCourante());
    SemainesAffichees(*base).DomaineAbsences = courante;
  }

  const uint32_t rang = base ? base->RangBase() : 0;
  if (rang < NombreRangsTransformation) {
    // The old table is released here, so a pointer obtained earlier from TableTransformation for
    // this rank must be fetched again after a reset.
    Liberer(GTransformations[rang]);
    GTransformations[rang] = Creer<TXiTransformation>();
    RemplirTransformations(*GTransformations[rang]);
  }

  Liberer(GInfoAfficheePlanning);
  GInfoAfficheePlanning = Creer<TXiInfoAfficheePlanning>();
  RemplirInfos(*GInfoAfficheePlanning);
}

}  // namespace nv
