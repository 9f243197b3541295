// The typed layer of the table family: what every table of the school base instantiates over its record
// type T, on top of the kernel's client-server table.
//
// - `TIndexCreation<T>`: the creation-order index, typed (ArticleDuRang, FromStart).
// - `TIndexComparaison<T>`: a sorted index with typed searches (TrouverNumero, TrouverNumeros,
//   TrouverArticle, NombreArticlesEgaux, ArticleDuRang, InitSearch, FromStart); its two kinds order by
//   named fields (`TIndexComparaisonRTTI<T>`, "!" marking a descending field) or by a method of the
//   table (`TIndexComparaisonMethode<T>`).
// - `TypeIter<T>`: a walk over an index; `FArticle` is the current article object (nil at the end).
// - `TXiTableCS<T>`: the table class every generated `TXi<X>_Base` derives from (Get, TryGet,
//   GetArticle, GetArticleEx, CreerArticle, ModifierArticle, CreerCS, ModifierCS, DetruireCS,
//   ListeReferencesInvalides, ViderArticle, the virtual InitialiserArticle, CreerIndex,
//   CreerIndexNonUniforme), plus the hook by which hand-written state follows a rollback.
//
// Ownership: indexes are hooks owned by their table; walks and article objects are borrowed from the
// table and valid while it does not change. Threads: a table is used from the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/couleurs.h"
#include "core/evenements.h"
#include "core/infos_champs.h"
#include "core/listes.h"
#include "kernel/index_xi.h"
#include "kernel/xi.h"
#include "kernel/xi_client_serveur.h"
#include "kernel/xi_courant.h"

namespace nv {

// The references of a record that are invalid, in declaration order.
using TReferencements = std::vector<TReferencement*>;

// Accepted by ModifierArticle for compatibility with the callers of the services; not consulted.
enum class TypeOptionVerificationXiCS : uint8_t { autoriserModifReferencement, autoriserModifIdent };
using TypeOptionsVerificationXiCS = TEnsemble<TypeOptionVerificationXiCS, 2>;

template <class T>
struct TypeIter;

// --- Walks ---------------------------------------------------------------------------------------------

// A walk over an index: the kernel's walk and the article object of the current number.
template <class T>
struct TypeIter {
  TypeXiSearch_ FSearch;
  TArticleXi<T>* FArticle = nullptr;

  // Advances: true and FArticle set while an article remains, then false and FArticle nil.
  bool Suivant() {
    if (FSearch.Suivant()) {
      FArticle = static_cast<TArticleXi<T>*>(FSearch.FTableXi->GetArticle_(FSearch.FNumero));
      return true;
    }
    FArticle = nullptr;
    return false;
  }
  // Suivant, and a copy of the current record.
  bool SuivantEtCopier(T& AContenu) {
    if (!Suivant()) return false;
    AContenu = FArticle->FContenu;
    return true;
  }
  uint32_t Numero() const { return FSearch.FNumero; }
};

namespace detail {
template <class T>
uint32_t ArticleDuRangIndex(TIndexXi& AIndex, uint32_t ARang, T& AContenu) {
  const uint32_t numero = AIndex.NumeroDuRang(ARang);
  AIndex.Xi()->GetContenuArticle_(numero, &AContenu);  // empties AContenu when there is no article
  return numero;
}
}  // namespace detail

// --- Indexes -------------------------------------------------------------------------------------------

template <class T>
class TIndexCreation : public TIndexCreation_ {
  NV_CLASSE(TIndexCreation, TIndexCreation_)
 public:
  explicit TIndexCreation(TXi& AXi) : TIndexCreation_(AXi) {}

  // The number at a rank (from 1) and a copy of its record; 0 and an emptied record past the end.
  uint32_t ArticleDuRang(uint32_t ARang, T& AContenu) { return detail::ArticleDuRangIndex(*this, ARang, AContenu); }
  TypeIter<T> FromStart() {
    TypeIter<T> iter;
    iter.FSearch.InitDebut(this);
    return iter;
  }
};

template <class T>
class TIndexComparaison : public TIndexComparaison_ {
  NV_CLASSE(TIndexComparaison, TIndexComparaison_)
 public:
  TIndexComparaison(TXi& AXi, int32_t ANumero, TProcModeIndexation AProcModeIndexation)
      : TIndexComparaison_(AXi, ANumero, AProcModeIndexation) {}

  // ANiveauRecherche: the number of leading compared fields that must match (0: all).
  uint32_t TrouverNumero(const T& AMasque, int32_t ANiveauRecherche = 0) {
    return TrouverNumero_(&AMasque, ANiveauRecherche);
  }
  void TrouverNumeros(const T& AMasque, int32_t ANiveauRecherche, ListeCardinal& AListe) {
    TrouverNumeros_(&AMasque, ANiveauRecherche, AListe);
  }
  ListeCardinal TrouverNumeros(const T& AMasque, int32_t ANiveauRecherche = 0) {
    ListeCardinal liste;
    TrouverNumeros_(&AMasque, ANiveauRecherche, liste);
    return liste;
  }
  // The numbers TrouverNumeros answers, in the same order, given to AFaire(number) one by one without
  // a list, until it answers true; whether it did. The index is read in place: AFaire must not change
  // the table.
  template <class F>
  bool ParcourirEgaux(const T& AMasque, int32_t ANiveauRecherche, F&& AFaire) {
    for (uint32_t rang = RangArticle(&AMasque, 0, ANiveauRecherche); rang > 0; ++rang) {
      const uint32_t numero = NumeroEgalAuRang(rang, &AMasque, ANiveauRecherche);
      if (numero == 0) break;
      if (AFaire(numero)) return true;
    }
    return false;
  }
  // As TrouverNumero; the found record is copied over the mask.
  uint32_t TrouverArticle(T& AMasqueEtContenu, int32_t ANiveauRecherche = 0) {
    const uint32_t numero = TrouverNumero_(&AMasqueEtContenu, ANiveauRecherche);
    if (numero != 0) FXi->GetContenuArticle_(numero, &AMasqueEtContenu);
    return numero;
  }
  uint32_t NombreArticlesEgaux(const T& AMasque, int32_t ANiveauRecherche = 0) {
    return static_cast<uint32_t>(NombreArticlesEgaux_(&AMasque, ANiveauRecherche));
  }
  uint32_t ArticleDuRang(uint32_t ARang, T& AContenu) { return detail::ArticleDuRangIndex(*this, ARang, AContenu); }
  // A walk from the first article not below the mask; it runs to the end of the index.
  TypeIter<T> InitSearch(const T& AMasque, int32_t ANiveauRecherche = 0) {
    TypeIter<T> iter;
    iter.FSearch.InitMasque(this, &AMasque, ANiveauRecherche);
    return iter;
  }
  TypeIter<T> FromStart() {
    TypeIter<T> iter;
    iter.FSearch.InitDebut(this);
    return iter;
  }
  int ComparaisonArticles_(const T& A, const T& B, int32_t ANiveau) { return ComparaisonArticles(&A, &B, ANiveau); }
};

// Ordered by named fields. The comparator is built before the index registers with its table, so a
// bad field name leaves the table untouched.
template <class T>
class TIndexComparaisonRTTI : public TIndexComparaison<T> {
  NV_CLASSE(TIndexComparaisonRTTI, TIndexComparaison<T>)
 public:
  TIndexComparaisonRTTI(TXi& AXi, int32_t ANumero, const TypeComparateurChamps& AComparateur,
                        TProcModeIndexation AProcModeIndexation)
      : TIndexComparaison<T>(AXi, ANumero, AProcModeIndexation), FComparateur(AComparateur) {
    // An integer first field gives each entry a key image: searches then read few articles.
    this->DefinirPrefixe(FComparateur.Prefixe());
    // An enciphered first field gives each entry the image of its text instead.
    this->DefinirImagesTextes(FComparateur);
  }

  int ComparaisonArticles(const void* A, const void* B, int32_t ANiveau) override {
    return FComparateur.Comparer(A, B, ANiveau <= 0 ? 0 : ANiveau);
  }
  std::vector<TInfoChamp*> ChampsCompares() const override { return FComparateur.GetChamps(); }
  bool ComparaisonCoherente() const override { return FComparateur.OrdreCoherent(); }
  // "TIndexComparaisonRTTI [Libelle, Code]" ("!" before a descending field).
  std::string ToString() const { return this->ClassName() + " " + FComparateur.ToString(); }

  TypeComparateurChamps FComparateur;
};

// A comparison of two records on their first ALevel fields (all for 0): negative, 0 or positive.
template <class T>
using TMethodeComparaisonXi = TMethode<int(const T& A, const T& B, int32_t ALevel)>;

template <class T>
class TIndexComparaisonMethode : public TIndexComparaison<T> {
  NV_CLASSE(TIndexComparaisonMethode, TIndexComparaison<T>)
 public:
  TIndexComparaisonMethode(TXi& AXi, int32_t ANumero, TMethodeComparaisonXi<T> AMethode,
                           TProcModeIndexation AProcModeIndexation)
      : TIndexComparaison<T>(AXi, ANumero, AProcModeIndexation), FMethodeComparaison(AMethode) {}

  int ComparaisonArticles(const void* A, const void* B, int32_t ANiveau) override {
    return FMethodeComparaison(*static_cast<const T*>(A), *static_cast<const T*>(B), ANiveau);
  }
  // The fields the method orders by, when the table named them (empty otherwise).
  std::vector<TInfoChamp*> ChampsCompares() const override { return FChamps; }

  TMethodeComparaisonXi<T> FMethodeComparaison;
  std::vector<TInfoChamp*> FChamps;
};

// --- The table -----------------------------------------------------------------------------------------

// The transaction snapshot of a family table: the kernel's state, plus how to give back the
// hand-written state (reserved and predefined article numbers) on rollback.
class TEtatTableCS : public TEtatXiClientServeur {
  NV_CLASSE(TEtatTableCS, TEtatXiClientServeur)
 public:
  std::vector<std::function<void()>> FRestaurations;
};

template <class T>
class TXiTableCS : public TXiClientServeur<T> {
 public:
  using TypeArticle = T;

  // CreerTable: the kernel table with TArticleXi<T> as article class and TIndexCreation<T> as creation
  // index; the ident index (number 1) follows in AfterConstruction, as ModeGestionIdent asks.
  TXiTableCS() : TXiClientServeur<T>(&CreerIndexCreation<TIndexCreation<T>>) {
    FIndexCreation = static_cast<TIndexCreation<T>*>(this->IndexCreation());
  }
  // The kernel's ident index, made under number 1, the handle of the window routines (the generated
  // indexes take 2 on).
  TIndexComparaison_* CreerIndexIdent(bool AUnique) override { return new TIndexIdentXi(*this, AUnique, 1); }

  // As GetArticle, raising EExceptionArticleInexistant instead of answering nil.
  TArticleXi<T>* GetArticleEx(uint32_t ANumero) const {
    TArticleXi<T>* article = this->GetArticle(ANumero);
    if (!article) throw EExceptionArticleInexistant(this, ANumero);
    return article;
  }
  // Local creation (hooks and indexes apply, no reference check, no ident given): the new number, 0
  // when refused.
  uint32_t CreerArticle(const T& AArticle) { return this->CreerArticle_Untyped(&AArticle); }
  bool ModifierArticle(uint32_t ANumero, const T& AArticle, TypeOptionsVerificationXiCS /*AOptions*/ = {}) {
    return this->ModifierArticle_Untyped(ANumero, &AArticle);
  }

  TReferencements ListeReferencesInvalides(const T& AArticle) const {
    return this->ListeReferencesInvalides_(&AArticle);
  }
  void ExceptionSurReferencesInvalides(const T& AArticle) const { this->ExceptionSurReferencesInvalides_(&AArticle); }

  // Releases the managed fields, then zero-fills the record.
  void ViderArticle(T& AArticle) const { this->VideArticle_(&AArticle); }
  // The table's defaults for a new record; the family's default is the emptied record.
  virtual void InitialiserArticle(T& AArticle) { ViderArticle(AArticle); }
  void InitialiserArticle_(void* AContenu) override { InitialiserArticle(*static_cast<T*>(AContenu)); }
  // Which articles a non-uniform index holds, and how; declared abstract by the tables that have one.
  virtual TypeModeIndexation ModeIndexationNonUniforme(const T& /*AArticle*/) {
    return TypeModeIndexation::modeNonUnique;
  }

  // An index over named fields ("!" before a descending one); EExceptionErreurCreationIndex for an
  // unknown field or a field without comparison routine.
  TIndexComparaison<T>* CreerIndex(bool AUnique, const std::vector<std::string>& AChamps, int32_t ANumero) {
    return CreerIndexRTTI(AChamps, ANumero, TIndexComparaison_::ProcModeIndexationParDefaut(AUnique));
  }
  // An index ordered by a comparison method of the table.
  TIndexComparaison<T>* CreerIndex(bool AUnique, int32_t ANumero, TMethodeComparaisonXi<T> AMethode) {
    return new TIndexComparaisonMethode<T>(*this, ANumero, AMethode,
                                           TIndexComparaison_::ProcModeIndexationParDefaut(AUnique));
  }
  // An index ordered by a comparison method that names the fields it orders by (checked as for an
  // index over named fields), so that look-ups by those fields find it.
  TIndexComparaison<T>* CreerIndex(bool AUnique, const std::vector<std::string>& AChamps,
                                   TMethodeComparaisonXi<T> AMethode, int32_t ANumero) {
    TypeComparateurChamps champs;
    champs.CreateParNoms(AChamps, this->GetInfosChamps());
    auto* index = new TIndexComparaisonMethode<T>(*this, ANumero, AMethode,
                                                  TIndexComparaison_::ProcModeIndexationParDefaut(AUnique));
    index->FChamps = champs.GetChamps();
    return index;
  }
  // An index over part of the articles: ModeIndexationNonUniforme decides for each one.
  TIndexComparaison<T>* CreerIndexNonUniforme(const std::vector<std::string>& AChamps, int32_t ANumero) {
    return CreerIndexRTTI(AChamps, ANumero, TProcModeIndexation::De(this, &TXiTableCS::FiltreNonUniforme));
  }

  // The articles whose reference field AChamp holds a number: through the first numbered uniform
  // index that starts with the field (index order), else by a walk of the creation order. AMasque
  // sets the field in a mask, AEgal tests an article.
  template <class FMasque, class FEgal>
  TCardinalDynArray NumerosArticlesDeReference(std::string_view AChamp, FMasque AMasque, FEgal AEgal) {
    if (TIndexComparaison<T>* index = IndexCommencantPar(AChamp)) {
      T masque{};
      AMasque(masque);
      return index->TrouverNumeros(masque, 1).ToArray();
    }
    TCardinalDynArray numeros;
    TypeIter<T> iter = FIndexCreation->FromStart();
    while (iter.Suivant())
      if (AEgal(iter.FArticle->FContenu)) numeros.push_back(iter.Numero());
    return numeros;
  }

  TIndexCreation<T>* FIndexCreation = nullptr;

 protected:
  // Hand-written state that must follow a rollback: each class appends how to give back its values as
  // they are now (and calls the inherited operation first).
  virtual void SauverEtatPropre(std::vector<std::function<void()>>& /*ARestaurations*/) const {}
  // To call before changing that state: the kernel opens a table's requested transaction level at its
  // first change of an article, so a remembered number set in a level where no article changed would
  // otherwise not be given back by the rollback.
  void AvantChangementEtatPropre() { this->DemarrerTransactionDemandee(); }

  TEtatXi* CreerEtat() const override { return new TEtatTableCS(); }
  void AssignTo(TEtatXi& AEtat) const override {
    TXiClientServeur<T>::AssignTo(AEtat);
    auto& etat = static_cast<TEtatTableCS&>(AEtat);
    etat.FRestaurations.clear();
    SauverEtatPropre(etat.FRestaurations);
  }
  void Assign(const TEtatXi& AEtat) override {
    TXiClientServeur<T>::Assign(AEtat);
    for (const auto& restaurer : static_cast<const TEtatTableCS&>(AEtat).FRestaurations) restaurer();
  }

 private:
  TIndexComparaison<T>* IndexCommencantPar(std::string_view AChamp) {
    const TInfoChamp* champ = TInfosChamps::GetInfoChamp(this->GetInfosChamps(), AChamp);
    for (int32_t n = 2; n <= this->NombreIndexesComparaison(); ++n) {
      TIndexComparaison_* index = this->IndexComparaison(n);
      if (!index || !index->Uniforme()) continue;
      const std::vector<TInfoChamp*> champs = index->ChampsCompares();
      if (!champs.empty() && champs.front() == champ) return ConversionDynamique<TIndexComparaison<T>>(index);
    }
    return nullptr;
  }
  TypeModeIndexation FiltreNonUniforme(const void* AContenu) {
    return ModeIndexationNonUniforme(*static_cast<const T*>(AContenu));
  }
  TIndexComparaison<T>* CreerIndexRTTI(const std::vector<std::string>& AChamps, int32_t ANumero,
                                       TProcModeIndexation AMode) {
    TypeComparateurChamps comparateur;
    comparateur.CreateParNoms(AChamps, this->GetInfosChamps());
    return new TIndexComparaisonRTTI<T>(*this, ANumero, comparateur, AMode);
  }
};

}  // namespace nv
