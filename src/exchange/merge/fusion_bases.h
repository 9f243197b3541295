// The merge framework: the content of one open base (the source) copied into another (the
// destination) table by table, every reference translated from source to destination article numbers
// on the way. `TFusionBases` is the run over two bases (the product derives it and registers one merge
// object per table class in `DeclarerFusionTables`); `TFusionTable_` the run over one table pair, with
// the helpers that find, create and modify destination articles; `TFusionTable<T,TXi>` the same typed
// by the record and the table class.
//
// A run (`Fusionner`) makes two passes: the conformity test, then the requested mode. Each walks the
// SOURCE base's net tables in the base's order, pairs each with the destination net table of the same
// datum name and calls the object registered for the exact class of its in-memory table, when it takes
// part in the pass's mode. While a table runs, the destination is the current base. The current rank and
// `ParametresFusion` come back on every way out, an exception included; the after-hooks run too.
// The framework writes and never rolls back: a command that wants an all-or-nothing merge runs it on a
// copy of the destination.
//
// Ownership: the run owns its translator and its merge objects; it owns neither base nor the
// parameters. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/associations.h"
#include "core/objet.h"
#include "core/resultat.h"
#include "exchange/merge/parametres_fusion.h"
#include "exchange/merge/translateur_cle.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

class TNetXi;
class TIndexXi;
class TFusionTable_;

inline constexpr const char* MsgBasesFusionInexistantes =
    "TNetBase.FusionnerBases : Base source ou destination inexistante";
inline constexpr const char* MsgEchecCreation = "Echec création";
// The step of the conformity pass, as the run's steps are told.
inline constexpr const char* EtapeConformiteFusion = "test de conformite";
inline constexpr const char* MsgEchecModification = "Echec modification";

class TFusionBases : public TObject {
  NV_CLASSE(TFusionBases, TObject)
 public:
  TFusionBases(TNetBase* ANetBaseSrc, TNetBase* ANetBaseDest);
  ~TFusionBases() override;
  // Calls DeclarerFusionTables.
  void AfterConstruction() override;

  // Stored under its table class (a second object for a class replaces the first); owned.
  void AjouterFusionTable(TFusionTable_* AFusionTable);
  // The run; nil on success.
  IPtr<IErreur> Fusionner(TNetParametresFusion* AParametres);
  void AjouterTranslation(const TClasse& AClasseXi, uint32_t ANumeroSrc, uint32_t ANumeroDest);
  // A reference translated in place: 0 stays 0 and answers !AObligatoire; another number found is
  // replaced (true), not found is left (false).
  bool TranslaterCle(const TClasse& AClasseXi, uint32_t& ANumeroCle, bool AObligatoire) const;

  TNetBase* NetBaseSrc() const { return FNetBaseSrc; }
  TNetBase* NetBaseDest() const { return FNetBaseDest; }
  TBaseXi* BaseXiSrc() const { return FBaseXiSrc; }
  TBaseXi* BaseXiDest() const { return FBaseXiDest; }
  // Nil outside Fusionner.
  TNetParametresFusion* ParametresFusion() const { return FParametres; }
  const TTranslateurCle& Translateur() const { return *FTranslateur; }
  // The object registered for exactly that class, nil when none.
  TFusionTable_* FusionTableDeClasse(const TClasse& AClasseXi) const;
  // Told when a step of the run starts (AFin false) and when it ends without an exception (true): the
  // conformity pass whole (EtapeConformiteFusion), each table's pass of the merge or conversion under
  // its datum name, and the product's steps after the merge; one step at a time, for a measure of the
  // run. Nil: nothing told.
  using TSuiviEtapes = std::function<void(const std::string& AEtape, bool AFin)>;
  void SetSuiviEtapes(TSuiviEtapes ASuivi) { FSuiviEtapes = std::move(ASuivi); }
  void SuivreEtape(const std::string& AEtape, bool AFin) const {
    if (FSuiviEtapes) FSuiviEtapes(AEtape, AFin);
  }

 protected:
  // At the start of every pass; a non-nil error ends the run. Default: a copy of the pass's error.
  virtual void FaireAvantFusionner(IPtr<IErreur>& AErreur);
  // At the end of every pass that got past FaireAvantFusionner, also on an exception.
  virtual void FaireApresFusionner(IPtr<IErreur>& AErreur);
  virtual void DeclarerFusionTables() = 0;

 private:
  // One pass; true when the run goes on.
  bool Passe(TypeModeFusion AMode, IPtr<IErreur>& AResultat);

  TNetBase* FNetBaseSrc;
  TNetBase* FNetBaseDest;
  TBaseXi* FBaseXiSrc;
  TBaseXi* FBaseXiDest;
  TNetParametresFusion* FParametres = nullptr;
  UniqueObjet<TTranslateurCle> FTranslateur;
  UniqueObjet<TAssociationClasseObjet> FDictionnaireFusionTable;
  TSuiviEtapes FSuiviEtapes;
};

class TFusionTable_ : public TObject {
  NV_CLASSE(TFusionTable_, TObject)
 public:
  TFusionTable_(const TClasse& AClasseXi, TypeModesFusion AModesFusion)
      : FClassXi(&AClasseXi), FModesFusion(AModesFusion) {}

  // The pass under way on this table.
  IPtr<IErreur> TraiterFusion();
  void CreerTranslationIdent(uint32_t ANumeroSrc, uint32_t ANumeroDest);

  const TClasse& ClassXi() const { return *FClassXi; }
  TFusionBases* FusionBases() const { return FFusionBases; }
  TypeModesFusion ModesFusion() const { return FModesFusion; }
  TNetXi* NetTableDest() const { return FNetTableDest; }
  void SetNetTableDest(TNetXi* ANetXi) { FNetTableDest = ANetXi; }
  TXiClientServeur_* TableSrc_() const { return FTableSrc; }
  TXiClientServeur_* TableDest_() const { return FTableDest; }

  // --- helpers of the members ---
  // The first destination article equal to AArticle on the first ALimiteRecherche fields of AIndex
  // (0: all), else created (silently untranslated when refused); the translation recorded when any.
  void TrouverOuCreerArticle(TIndexXi* AIndex, uint32_t ANumeroSrc, void* AArticle, uint32_t& ANumeroDest,
                             int32_t ALimiteRecherche, IPtr<IErreur>& AErreur);
  // The same over several indexes in order, each with its own limit; creation when none finds one.
  void TrouverOuCreerArticleMultiIndex(const std::vector<TIndexXi*>& AIndex, const std::vector<int32_t>& ALimites,
                                       IPtr<IErreur>& AErreur, uint32_t& ANumeroDest, void* AArticle,
                                       uint32_t ANumeroSrc);
  // Always creates; "Echec création" when refused.
  void CreerArticleDest(uint32_t ANumeroSrc, void* AArticle, uint32_t& ANumeroDest, IPtr<IErreur>& AErreur);
  // The article's ident written into AArticle, then the article modified; "Echec modification" when refused.
  void ModifierArticleDest(uint32_t ANumeroDest, void* AArticle, IPtr<IErreur>& AErreur);
  // The destination number equal to ARecherche on all fields of AIndex (its record copied out, the
  // translation recorded); 0 when none (nothing recorded, nothing copied).
  uint32_t TrouverArticleDest(TIndexXi* AIndex, uint32_t ANumeroSrc, const void* ARecherche, void* ADestination);
  // Created through the destination net table (fresh ident, change recorded); 0 when refused.
  uint32_t CreerNetArticle(void* AArticle);

 protected:
  friend class TFusionBases;

  virtual void InitialiserTables();
  // The source articles in IndexParcours order, each merged; the buffer is the member's.
  virtual void FusionnerArticles(const ListeCardinal& ANumeros) = 0;
  // The walk's index: the source table's creation index.
  virtual TIndexXi* IndexParcours();
  virtual void FaireAvantFusionTable(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void TesterConformite(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void FusionnerTable(IPtr<IErreur>& AErreur);
  virtual void FaireApresFusionTable(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

  TNetParametresFusion* Parametres() const;

  const TClasse* FClassXi;
  TFusionBases* FFusionBases = nullptr;
  TypeModesFusion FModesFusion;
  TXiClientServeur_* FTableSrc = nullptr;
  TXiClientServeur_* FTableDest = nullptr;
  TNetXi* FNetTableDest = nullptr;
};

// Typed by the record T and the table class TXi.
template <class T, class TXi>
class TFusionTable : public TFusionTable_ {
 public:
  explicit TFusionTable(TypeModesFusion AModesFusion) : TFusionTable_(TXi::ClasseStatique(), AModesFusion) {}

  TXi* TableSrc() const { return FTableSrcT; }
  TXi* TableDest() const { return FTableDestT; }

  uint32_t TrouverOuCreerArticle(TIndexXi* AIndex, uint32_t ANumeroSrc, T& AArticle, int32_t ALimiteRecherche,
                                 IPtr<IErreur>& AErreur) {
    uint32_t dest = 0;
    TFusionTable_::TrouverOuCreerArticle(AIndex, ANumeroSrc, &AArticle, dest, ALimiteRecherche, AErreur);
    return dest;
  }
  uint32_t TrouverOuCreerArticleMultiIndex(const std::vector<TIndexXi*>& AIndex, const std::vector<int32_t>& ALimites,
                                           uint32_t ANumeroSrc, T& AArticle, IPtr<IErreur>& AErreur) {
    uint32_t dest = 0;
    TFusionTable_::TrouverOuCreerArticleMultiIndex(AIndex, ALimites, AErreur, dest, &AArticle, ANumeroSrc);
    return dest;
  }

 protected:
  // The member's rule for one source record; AArticle is its copy.
  virtual void FusionnerArticleT(uint32_t ANumeroSrc, T AArticle, IPtr<IErreur>& AErreur) = 0;

  void InitialiserTables() override {
    TFusionTable_::InitialiserTables();
    FTableSrcT = static_cast<TXi*>(FTableSrc);
    FTableDestT = static_cast<TXi*>(FTableDest);
  }
  // One record buffer for the whole table.
  void FusionnerArticles(const ListeCardinal& ANumeros) override {
    T tampon{};
    for (uint32_t numero : ANumeros) {
      if (!FTableSrc->GetContenuArticle_(numero, &tampon)) continue;
      IPtr<IErreur> erreur;
      FusionnerArticleT(numero, tampon, erreur);
      if (erreur) Parametres()->AddErreur(erreur);
    }
  }

  TXi* FTableSrcT = nullptr;
  TXi* FTableDestT = nullptr;
};

}  // namespace nv
