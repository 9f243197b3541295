// The client-server table (`TXiClientServeur_`): a table with current article whose articles carry a
// persistent 32-bit ident (indexed), whose records declare references to articles of other tables (by
// number or by ident, to one table or to a table chosen by a "genre" field), and which checks those
// references before any change reaches the table.
//
// Invariants: every declared reference (`TReferencement`) is owned by its referencing table and is
// listed, without ownership, in the inverse references of each of its destination tables; each
// reference has a sorted index of its owner over its fields (an existing one, or an internal one made
// for it and owned by the owner as a hook), so finding the articles that point to an article is one
// bisection per inverse reference. The ident counter is the last ident given out; it is part of the
// table's transaction state, so a rollback gives it back.
//
// Lifetime: the tables of one base are created together, their references declared once all exist,
// and freed together; nothing may query a table once any table it references or is referenced by has
// been freed. Threads: the table's serialisation applies.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/erreur.h"
#include "core/infos_champs.h"
#include "core/interface.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "kernel/index_xi.h"
#include "kernel/xi.h"
#include "kernel/xi_courant.h"

namespace nv {

class TXiClientServeur_;

inline constexpr const char* MsgErreurReferencement = "Erreur de référencement";
inline constexpr const char* MsgSuppressionArticleReference = "Tentative de suppression d'un article référencé";
inline constexpr const char* MsgModificationChampProtege = "Tentative de modification d'un champ protégé";
inline constexpr const char* MsgExceptionModificationImpossible = "Erreur : modification de l'article impossible";
// The errors of a reference that a stored record names and that the referenced table lacks: the parent
// names the class of the reading table, each sub-error the class of the referenced table and the value.
inline constexpr const char* MsgConversionDeserialisationXi = "Erreur conversion déserialisation %s";
inline constexpr const char* MsgConversionSerialisationXi = "Erreur conversion sérialisation %s";
inline constexpr const char* MsgArticleInexistantDeClasse = "Article inexistant %s";
inline constexpr const char* MsgReferenceIdentInconnu = "%s - IDENT = %d";
inline constexpr const char* MsgReferenceNumeroInconnu = "%s - Numero = %d";

// --- References --------------------------------------------------------------------------------------

// A 32-bit field of the owner's records that designates an article of a destination table.
class TReferencement : public TObject {
  NV_CLASSE(TReferencement, TObject)
 public:
  TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent);

  // The destination table for a record, null when there is none.
  virtual TXiClientServeur_* TableDest(const void* AContenu) const = 0;
  // Registers this reference in the inverse references of its destination table(s).
  virtual void EnregistrerInverse() = 0;
  // Whether a destination is the owner itself.
  virtual bool AutoReferencant() const = 0;
  virtual std::string TexteDestination() const = 0;
  // Whether the reference fields are equal in the two records.
  virtual bool ChampsEgaux(const void* AContenuA, const void* AContenuB) const = 0;
  // The owner's articles that point to article ANumero of ADest (ANumero itself skipped when
  // AIgnorerAutoReference and ADest is the owner).
  virtual void ListeNumerosReferencant(TXiClientServeur_* ADest, uint32_t ANumero, ListeCardinal& AListe,
                                       bool AIgnorerAutoReference) = 0;

  bool ReferenceValide(const void* AContenu) const;
  uint32_t Valeur(const void* AContenu) const;
  // "Owner : (par_ident, null_ok) champ -> destination".
  std::string ToString() const;
  std::string ToStringAvecNumeros(const ListeCardinal& ANumeros) const;

  TXiClientServeur_* FOwner;
  TInfoChamp* FChamp;
  bool FNullAutorise;
  bool FParIdent;
  TypeComparateurChamps FComparateur;
  TIndexComparaison_* FIndexRecherche = nullptr;

 protected:
  // Chooses (or creates) the owner's index sorted on the comparator's fields.
  void InitialiserIndexRecherche();
  // Appends the owner's articles equal to the mask on the comparator's fields, AExclu skipped.
  void ListerReferencants(const void* AMasque, uint32_t AExclu, ListeCardinal& AListe);
  // The value searched for article ANumero of ADest.
  uint32_t ValeurCherchee(TXiClientServeur_* ADest, uint32_t ANumero) const;
};

// A reference to one destination table.
class TReferencementSimple : public TReferencement {
  NV_CLASSE(TReferencementSimple, TReferencement)
 public:
  TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATableDest, bool ANullAutorise,
                       bool AParIdent);

  TXiClientServeur_* TableDest(const void*) const override { return FTableDest; }
  void EnregistrerInverse() override;
  bool AutoReferencant() const override;
  std::string TexteDestination() const override;
  bool ChampsEgaux(const void* AContenuA, const void* AContenuB) const override;
  void ListeNumerosReferencant(TXiClientServeur_* ADest, uint32_t ANumero, ListeCardinal& AListe,
                               bool AIgnorerAutoReference) override;

  TXiClientServeur_* FTableDest;
};

// A reference whose destination table is chosen by a one-byte enumerated "genre" field.
class TReferencementParGenre : public TReferencement {
  NV_CLASSE(TReferencementParGenre, TReferencement)
 public:
  TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TInfoChamp* AChampGenre,
                         const TTypeInfo* ATypeGenre, std::vector<TXiClientServeur_*> ATables, bool ANullAutorise,
                         bool AParIdent);

  TXiClientServeur_* TableDest(const void* AContenu) const override;
  void EnregistrerInverse() override;
  bool AutoReferencant() const override;
  std::string TexteDestination() const override;
  bool ChampsEgaux(const void* AContenuA, const void* AContenuB) const override;
  void ListeNumerosReferencant(TXiClientServeur_* ADest, uint32_t ANumero, ListeCardinal& AListe,
                               bool AIgnorerAutoReference) override;

  uint8_t Genre(const void* AContenu) const;

  int32_t FMaxValGenre;
  TInfoChamp* FChampGenre;
  const TTypeInfo* FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
};

// The base's association of genre values to tables: per genre enumeration, one table per ordinal.
class TAssocParGenreValeurEtTable {
 public:
  // Stores ATable at the ordinal AValeur of the enumeration AGenre.
  void Declarer(const TTypeInfo* AGenre, int64_t AValeur, TXiClientServeur_* ATable);
  template <class E>
  void Declarer(E AValeur, TXiClientServeur_* ATable) {
    Declarer(InfoType<E>(), static_cast<int64_t>(AValeur), ATable);
  }
  // The tables of an enumeration (empty when none was declared).
  std::vector<TXiClientServeur_*> Tables(const TTypeInfo* AGenre) const;

  std::unordered_map<const TTypeInfo*, std::vector<TXiClientServeur_*>> FAssoc;
};

// --- Exceptions ----------------------------------------------------------------------------------------

// References whose value is not valid in a record.
class EExceptionReferencementInvalide : public Exception {
 public:
  explicit EExceptionReferencementInvalide(std::vector<TReferencement*> AReferencements);
  const char* NomClasse() const noexcept override { return "EExceptionReferencementInvalide"; }
  std::vector<TReferencement*> FReferencements;
};

// The deletion of an article that other articles point to.
class EExceptionReferencementArticleSurSuppression : public Exception {
 public:
  EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable, uint32_t ANumeroArticle);
  const char* NomClasse() const noexcept override { return "EExceptionReferencementArticleSurSuppression"; }
  std::vector<TReferencement*> FReferencements;
  TXiClientServeur_* FTable;
  uint32_t FNumeroArticle;
};

class EExceptionModificationIdent : public Exception {
 public:
  EExceptionModificationIdent() : Exception(std::string(MsgModificationChampProtege) + " (ident)") {}
  const char* NomClasse() const noexcept override { return "EExceptionModificationIdent"; }
};

class EExceptionModificationImpossible : public Exception {
 public:
  EExceptionModificationImpossible() : Exception(MsgExceptionModificationImpossible) {}
  const char* NomClasse() const noexcept override { return "EExceptionModificationImpossible"; }
};

// --- The table -------------------------------------------------------------------------------------------

// The link of a client-server table to the net table that stores it (no reference counting on the
// table through it).
class IXiPersistanceCS : public virtual IInterface {
 public:
  static constexpr TGUID IID = Guid("{A2413BD6-3364-4962-806E-9F975AB2BE78}");
  virtual IInterface* GetPersistance() const = 0;
  virtual void SetPersistance(IInterface* APersistance) = 0;
};

// The state of a client-server table kept by a transaction level.
class TEtatXiClientServeur : public TEtatXi {
  NV_CLASSE(TEtatXiClientServeur, TEtatXi)
 public:
  uint32_t FCompteurIdent = 0;
};

class TXiClientServeur_ : public TXiCourant, public virtual IXiPersistanceCS {
  NV_CLASSE(TXiClientServeur_, TXiCourant)
 public:
  explicit TXiClientServeur_(const TClasseArticleXi& AClasseArticle,
                             TClasseIndexCreation AClasseIndex = &CreerIndexCreationStandard);
  ~TXiClientServeur_() override;
  // Creates the ident index by ModeGestionIdent (virtual calls are possible only once built).
  void AfterConstruction() override;

  HRESULT QueryInterface(const TGUID& iid, IInterface** obj) override { return TXi::QueryInterface(iid, obj); }
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }

  // The table declares its references here (nothing in the base class).
  virtual void InitialiserReferencement() {}
  // The index on the field "ident".
  virtual TIndexComparaison_* CreerIndexIdent(bool AUnique) = 0;
  // 0: no ident index; 1: unique ident index; 2: non-unique ident index.
  virtual int32_t ModeGestionIdent() const { return 1; }
  // Fills a new record with the table's defaults.
  virtual void InitialiserArticle_(void* /*AContenu*/) {}
  // The same for the record of an article object just made (that holds the empty record, which
  // emptying it again would leave as it is: that is then spared).
  void InitialiserArticleNeuf_(void* AContenu) {
    if (!GestionContenu().FNeufVide) return InitialiserArticle_(AContenu);
    struct TGarde {
      const void*& Neuf;
      ~TGarde() { Neuf = nullptr; }
    } garde{FContenuNeuf};
    FContenuNeuf = AContenu;
    InitialiserArticle_(AContenu);
  }
  virtual bool EstModifiable(uint32_t /*ANumero*/) { return true; }
  virtual bool EstSupprimable(uint32_t /*ANumero*/) { return true; }

  // Idents.
  uint32_t GetIdent_(const void* AContenu) const;
  void SetIdent_(void* AContenu, uint32_t AIdent) const;
  uint32_t IdentEnNumero(uint32_t AIdent);
  // The ident index when its complete key images are the idents themselves (IdentEnNumero then finds
  // an ident by its image alone); null otherwise.
  TIndexComparaison_* IndexImagesIdents() const;
  uint32_t NumeroEnIdent(uint32_t ANumero) const;
  uint32_t IdentEnNumeroEx(uint32_t AIdent);
  uint32_t NumeroEnIdentEx(uint32_t ANumero) const;
  std::vector<uint32_t> NumerosEnIdent(std::span<const uint32_t> ANumeros) const;
  void ListeArticlesParIdent(ListeCardinal& AListe);
  uint32_t GetIdentValide() { return ++FCompteurIdent; }
  void SetCompteurIdent(uint32_t AIdent) { FCompteurIdent = AIdent; }
  uint32_t CompteurIdent() const { return FCompteurIdent; }

  IInterface* GetPersistance() const override { return FPersistance.get(); }
  void SetPersistance(IInterface* APersistance) override { FPersistance = APersistance; }
  const TClasse& ClassTypeXiCS() const { return ClassType(); }

  void SetInfoParGenre(TAssocParGenreValeurEtTable* AInfo) { FInfoParGenre = AInfo; }
  void DeclarerReference(std::string_view AChamp, TXiClientServeur_* ADest, bool ANullAutorise);
  void DeclarerReferenceParIdent(std::string_view AChamp, TXiClientServeur_* ADest, bool ANullAutorise);
  void DeclarerReferenceDuGenre(const TTypeInfo* AGenre, bool AParIdent, bool ANullAutorise,
                                std::string_view AChampGenre, std::string_view AChamp);
  void AjouterReferencement(TReferencement* AReferencement);

  // Checks before a change; they raise and leave the table untouched. A table adds its own checks of
  // a checked creation or modification (CreerCS_, ModifierCS_) by overriding the first two, calling
  // the inherited check first; local changes (CreerArticle_Untyped...) are never checked.
  virtual void VerifierAvantCreationCS(const void* AContenu);
  virtual void VerifierAvantModificationCS(uint32_t ANumero, const void* AContenu);
  void VerifierAvantDestructionCS(uint32_t ANumero);
  std::vector<TReferencement*> ListeReferencesInvalides_(const void* AContenu) const;
  void ExceptionSurReferencesInvalides_(const void* AContenu) const;
  bool ReferencesExternesValides(uint32_t ANumero) const;
  // While true, 0 is valid in every reference field; setting it back to false checks every article.
  void SetAutoriserTousReferencementsNuls(bool AValeur);
  bool AutoriserTousReferencementsNuls() const { return FAutoriserTousReferencementsNuls; }

  // Checked changes: the new number (an ident given when the record has none), the modification and
  // the deletion, each raising when refused.
  uint32_t CreerCS_(const void* AContenu);
  void ModifierCS_(uint32_t ANumero, const void* AContenu);
  void DetruireCS_(uint32_t ANumero);

  // The articles of other tables (and other articles of this one) that point to an article.
  bool ArticleEstReference(uint32_t ANumero);
  bool ArticleEstReferencePar(uint32_t ANumero, const TXiClientServeur_* ATable);
  bool ArticleEstReferenceSaufPourTables(uint32_t ANumero, std::span<const TXiClientServeur_* const> ATables);
  int32_t NombreReferencantsPourArticle(uint32_t ANumero);
  void NumerosReferencantsPourArticle(uint32_t ANumero, const TXiClientServeur_* ATable, ListeCardinal& AListe);

  int32_t OffsetIdent() const { return FOffsetIdent; }
  TIndexComparaison_* IndexParIdent() const { return FIndexParIdent; }
  TInfoChamp* InfochampIdent() const { return FInfochampIdent; }
  const std::vector<TReferencement*>& Referencements() const { return FReferencements; }
  const std::vector<TReferencement*>& ReferencementsInverses() const { return FReferencementsInverses; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  TEtatXi* CreerEtat() const override { return new TEtatXiClientServeur(); }
  void AssignTo(TEtatXi& AEtat) const override;
  void Assign(const TEtatXi& AEtat) override;

 private:
  friend class TReferencement;
  friend class TReferencementSimple;
  friend class TReferencementParGenre;
  std::vector<TInfoChamp*> ChampsReference(std::string_view AChamp);

  int32_t FOffsetIdent = -1;
  uint32_t FCompteurIdent = 0;
  TIndexComparaison_* FIndexParIdent = nullptr;
  TAssocParGenreValeurEtTable* FInfoParGenre = nullptr;
  bool FAutoriserTousReferencementsNuls = false;
  std::vector<TReferencement*> FReferencements;
  std::vector<TReferencement*> FReferencementsInverses;
  IPtr<IInterface> FPersistance;
  TInfoChamp* FInfochampIdent = nullptr;
};

// --- Stored references ------------------------------------------------------------------------------------

// The article number of a stored ident of ATableReferencee, for a record of ATableLecture being read.
// Ident 0 not mandatory: 0, no error. An ident of the referenced table's ident index: its number.
// Otherwise (0 when mandatory, or an unknown ident): ADefaut when tolerated; else 0 and a sub-error
// "Article inexistant <class> - IDENT = <ident>" under "Erreur conversion déserialisation <class of
// ATableLecture>", the parent made only when AErreur is empty (further unknown references of the same
// record join it). A missing referenced table counts as one that lacks the ident.
uint32_t ConvertirIdentEnNumero(TXiClientServeur_* ATableReferencee, uint32_t AIdent, bool AObligatoire,
                                const TXiClientServeur_* ATableLecture, IPtr<IErreur>& AErreur, bool ATolere,
                                uint32_t ADefaut);
// The same from an article number to its ident, for a record being written: "... - Numero = <n>"
// under "Erreur conversion sérialisation <class of ATableLecture>".
uint32_t ConvertirNumeroEnIdent(TXiClientServeur_* ATableReferencee, uint32_t ANumero, bool AObligatoire,
                                const TXiClientServeur_* ATableLecture, IPtr<IErreur>& AErreur, bool ATolere,
                                uint32_t ADefaut);

// The index of a client-server table on its field "ident", made under the number ANumero of the
// table's comparison indexes (0: under none).
class TIndexIdentXi : public TIndexComparaison_ {
  NV_CLASSE(TIndexIdentXi, TIndexComparaison_)
 public:
  TIndexIdentXi(TXiClientServeur_& AXi, bool AUnique, int32_t ANumero = 0);
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override;
  std::vector<TInfoChamp*> ChampsCompares() const override;

 private:
  TXiClientServeur_* FTable;
};

// The client-server table of records T (with a Cardinal field "ident" unless ModeGestionIdent is 0).
template <class T>
class TXiClientServeur : public TXiCourantType<T, TXiClientServeur_> {
 public:
  using TXiCourantType<T, TXiClientServeur_>::TXiCourantType;

  TIndexComparaison_* CreerIndexIdent(bool AUnique) override { return new TIndexIdentXi(*this, AUnique); }
  uint32_t CreerCS(const T& AArticle) { return this->CreerCS_(&AArticle); }
  void ModifierCS(uint32_t ANumero, const T& AArticle) { this->ModifierCS_(ANumero, &AArticle); }
  void DetruireCS(uint32_t ANumero) { this->DetruireCS_(ANumero); }
};

}  // namespace nv
