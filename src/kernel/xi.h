// The in-memory table (`TXi`): the articles of one record type numbered from 1, the free numbers
// given out again lowest first, hooks that refuse or follow every change, and nested transactions.
//
// Articles. Each live article is an object of the table's article class (`TArticleXi<T>` for the
// record type T) built by a block allocator; its record ("content") lies at `FOffsetContenu` inside the
// object. Slot i of the article list holds the article numbered i + 1, or null for a free number.
// Numbering invariant, with S = FNombreArticles + number of holes: S is the highest live number; every
// number 1..S is either live or a hole (in `FTableauTrous`); no hole exceeds S. Slots beyond S are
// null and reused.
//
// Transactions. `InitTransaction` only counts a requested level; the first change opens one real level
// (a `TInfosTransaction`), which keeps a snapshot of the table's state (`TEtatXi`), backup copies of the
// articles it modifies, the articles it creates and the articles it deletes (kept alive so that a
// rollback can put them back). A base's levels reach a table the same way, as requested levels, but
// only once the table takes part in them (`TNiveauxTransactionBase`). The article list, the holes set and the indexes
// journal their elementary changes per level; a hook added inside open levels joins each of them and is
// rolled back last, once the table holds again what it held. Article tags (`FTag`): T+1 created in the open level T,
// T+2 backed up in level T, -2 created in a level committed outside any transaction, 0 created outside any transaction,
// -1 set as the object is released (nothing may read an object after its release).
//
// Ownership: the table owns its hooks (indexes included), its creation index, its allocators (which
// own every article object and backup) and its field descriptions. A snapshot owns the backup objects
// that the hooks gave when its level opened.
//
// Change stamp (`Estampille`): every change of what a table holds gives it a new value of a
// process-wide counter (each thread hands out a block of values it took at once: unique in the
// process, increasing in each thread), so that a cache keyed by the stamps of the tables it read is
// valid exactly while they stay the same (see the method).
//
// Threads: a table is used by one thread at a time; the only process-wide state is the option switches
// (atomic), the level tag counter (atomic) and the stamp counter (atomic, with each thread's block),
// which gives the hook arrays their versions too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/infos_champs.h"
#include "core/interface.h"
#include "core/listes.h"
#include "kernel/allocateurs.h"
#include "kernel/collections_transactionnelles.h"

namespace nv {

class TXi;
class TIndexXi;
class TIndexCreation_;
class TIndexComparaison_;
class TInfosTransaction;

// --- Library options ----------------------------------------------------------------------------

// The switches of the library option file that the table kernel reads. Off until the application
// layer sets them; read at every use, so a change applies at once.
class TOptionsXi {
 public:
  // "debug": the table's class name in "Article inexistant" and detailed reference messages.
  static bool Debug();
  static void SetDebug(bool AValeur);
  // "xi.verifximodifie": NonModifie really compares the window with the stored article.
  static bool VerifXiModifie();
  static void SetVerifXiModifie(bool AValeur);
  // "xi.checkIndexes": the comparison indexes check their order after each placement.
  static bool CheckIndexes();
  static void SetCheckIndexes(bool AValeur);
  // Sets the switch of that key ("debug", "xi.verifximodifie", "xi.checkIndexes", ignoring case);
  // false for another key.
  static bool Definir(std::string_view ACle, bool AValeur);
};

// --- Result codes of the table operations (`Resultat`) ------------------------------------------

inline constexpr int32_t ResXiCree = 1;                     // article created
inline constexpr int32_t ResXiFait = 0;                     // modification or deletion done
inline constexpr int32_t ResXiCreationRefusee = -2;         // a hook refused the creation
inline constexpr int32_t ResXiDestructionInexistant = -3;   // deletion of a number with no article
inline constexpr int32_t ResXiModificationInexistant = -4;  // modification of a number with no article
inline constexpr int32_t ResXiModificationRefusee = -5;     // a hook refused the modification
inline constexpr int32_t ResXiDestructionRefusee = -6;      // a hook refused the deletion (none does so)

inline constexpr const char* MsgExceptionArticleInexistant = "Article inexistant";
inline constexpr const char* MsgAucuneTransactionXi = "Aucun niveau de transaction ouvert sur la table";

// A number that designates no live article where one is required.
class EExceptionArticleInexistant : public Exception {
 public:
  EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumeroArticle);
  const char* NomClasse() const noexcept override { return "EExceptionArticleInexistant"; }

  const TXi* FTable;
  uint32_t FNumeroArticle;
};

// --- Articles ---------------------------------------------------------------------------------------

// How a table handles the records of its article class (filled by the class, kept by the table).
struct TypeGestionContenuArticle {
  const TTypeInfo* FTypeInfo = nullptr;
  bool FIsManaged = false;          // the record owns memory (strings, vectors...)
  bool FForcerDestructeur = false;  // article objects are destroyed one by one even when not managed
  int32_t FOffsetContenu = 0;       // position of the record inside an article object
  int32_t FTailleContenu = 0;
  // Copies a record onto another (both alive).
  void (*FProcCopie)(const void* ASource, void* ACible) = nullptr;
  // AVider true: empties the record (managed fields released, then all zero / default). AVider
  // false: ends the life of a managed record (nothing for a plain one); the memory is then raw.
  void (*FProcFinalise)(void* AContenu, bool AVider) = nullptr;
  // Makes an empty record in raw memory (managed records must be built before use).
  void (*FProcInitialise)(void* AContenu) = nullptr;
  // The record of an article object just made is what emptying it makes (its emptying changes nothing).
  bool FNeufVide = false;
};

// The object of one article: its tag, its number, then (in the typed class) its record.
class TArticleXi_ : public TObject {
  NV_CLASSE(TArticleXi_, TObject)
 public:
  int32_t FTag = 0;
  uint32_t FNumero = 0;
};
template <>
inline constexpr bool ObjetSansChampsGeres<TArticleXi_> = true;

// An article class: how the allocators build its objects, and its one class-level operation.
struct TClasseArticleXi {
  TypeClasseObjets Objets;
  void (*DecrireGestionContenu)(TypeGestionContenuArticle& AGestion) = nullptr;
  const TClasse& Classe() const { return *Objets.Classe; }
};

// The article class of the record type T (a standard-layout record, alignment at most 16 bytes).
template <class T>
class TArticleXi : public TArticleXi_ {
  NV_CLASSE(TArticleXi, TArticleXi_)
 public:
  T FContenu{};

  T& Contenu() { return FContenu; }
  const T& Contenu() const { return FContenu; }
  static bool IsNil(const TArticleXi* AArticle) { return AArticle == nullptr; }

  static void DecrireGestionContenu(TypeGestionContenuArticle& AGestion);
  static const TClasseArticleXi& ClasseArticle() {
    static const TClasseArticleXi classe{ObjetsArticle(), &TArticleXi::DecrireGestionContenu};
    return classe;
  }

 private:
  // The class declares no constructor: an object built (value-initialised) is zeroed whole first,
  // record and padding included.
  static TypeClasseObjets ObjetsArticle() {
    TypeClasseObjets objets = ClasseObjets<TArticleXi>();
    objets.ConstructionAZero = true;
    return objets;
  }
};
template <class T>
inline constexpr bool ObjetSansChampsGeres<TArticleXi<T>> = std::is_trivially_destructible_v<T>;

template <class T>
void TArticleXi<T>::DecrireGestionContenu(TypeGestionContenuArticle& AGestion) {
  static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned records are not supported");
  constexpr bool gere = !(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  static const int32_t offset = [] {
    TArticleXi modele;
    return static_cast<int32_t>(reinterpret_cast<const char*>(&modele.FContenu) -
                                reinterpret_cast<const char*>(static_cast<const TObject*>(&modele)));
  }();
  AGestion.FTypeInfo = InfoTypeOuNul<T>();
  AGestion.FIsManaged = gere;
  AGestion.FForcerDestructeur = false;
  AGestion.FOffsetContenu = offset;
  AGestion.FTailleContenu = static_cast<int32_t>(sizeof(T));
  if constexpr (gere) {
    AGestion.FProcCopie = [](const void* s, void* c) { *static_cast<T*>(c) = *static_cast<const T*>(s); };
    AGestion.FProcFinalise = [](void* r, bool vider) {
      if (vider)
        *static_cast<T*>(r) = T{};
      else
        static_cast<T*>(r)->~T();
    };
    AGestion.FProcInitialise = [](void* r) { ::new (r) T{}; };
    // Emptying assigns T{}, which the object was built holding.
    AGestion.FNeufVide = true;
  } else {
    AGestion.FProcCopie = [](const void* s, void* c) { std::memcpy(c, s, sizeof(T)); };
    AGestion.FProcFinalise = [](void* r, bool vider) {
      if (vider) std::memset(r, 0, sizeof(T));
    };
    AGestion.FProcInitialise = [](void* r) { std::memset(r, 0, sizeof(T)); };
    // Emptying zero-fills; the object is built in zeroed memory holding T{}, whose fields may have
    // other defaults.
    static const bool neufVide = [] {
      alignas(T) unsigned char octets[sizeof(T)] = {};
      ::new (static_cast<void*>(octets)) T{};
      return std::all_of(std::begin(octets), std::end(octets), [](unsigned char o) { return o == 0; });
    }();
    AGestion.FNeufVide = neufVide;
  }
}

// --- Hooks ------------------------------------------------------------------------------------------

// An observer of a table's changes; the before-operations may refuse. The table owns its hooks.
class THookXi : public TObject {
  NV_CLASSE(THookXi, TObject)
 public:
  virtual bool HookAvantCreation(uint32_t /*ANumero*/, const void* /*AContenu*/) { return true; }
  virtual void HookApresCreation(uint32_t /*ANumero*/) {}
  virtual bool HookAvantModification(uint32_t /*ANumero*/, const void* /*AStocke*/, const void* /*ANouveau*/) {
    return true;
  }
  virtual void HookApresModification(uint32_t /*ANumero*/) {}
  virtual bool HookAvantDestruction(uint32_t /*ANumero*/, const void* /*AStocke*/) { return true; }
  virtual void HookApresDestruction(uint32_t /*ANumero*/) {}
  virtual void HookVider() {}
  // ANombre creations are to come in a row (a load): room for them may be made at once. A hint only.
  virtual void HookPrevoirCreations(uint32_t /*ANombre*/) {}
  // A series of creations (a load): AContenus are the records of the articles about to take the
  // numbers APremierNumero, APremierNumero + 1, ... The hook answers how many of them, from the first,
  // it takes together exactly as if each had been created in turn (HookAvantCreation accepting each,
  // then HookApresCreation); the others go one by one. 0 here: a hook that knows nothing of series.
  virtual uint32_t HookAvantCreationsEnSerie(uint32_t /*APremierNumero*/, std::span<void* const> /*AContenus*/) {
    return 0;
  }
  // The first ANombre of them are numbered (ANombre at most what the hook took).
  virtual void HookApresCreationsEnSerie(uint32_t /*APremierNumero*/, uint32_t /*ANombre*/) {}
  // A transaction level opens: the hook's backup object for it (owned by the table), or null.
  virtual TObject* HookInitTrans() = 0;
  // The hook is added to a table inside a level opened before: its backup object for that level, as
  // HookInitTrans gives (called for each open level, the outermost first). Rolling such a level back
  // calls HookRollback once the table holds again what it held when the level opened.
  virtual TObject* HookRejoindreTrans() { return HookInitTrans(); }
  virtual void HookRollback(TObject* ABackup) = 0;
  virtual void HookCommit(TObject* ABackup) = 0;
  virtual int32_t Identifiant() const { return 0; }
};

// What writes the record of an article created in place (TXi::CreerArticleEnPlace_).
class TRemplissageArticle {
 public:
  // Fills the new article's record, which holds the table's empty record (zeroed; a managed record
  // built empty). False gives the article up: nothing is created and the table does not change.
  virtual bool Remplir(void* AContenu) = 0;
  // A hook refused the creation: the record is about to be finalised with its object.
  virtual void Refuser(void* /*AContenu*/) {}

 protected:
  ~TRemplissageArticle() = default;
};

// What writes the records of articles created in a row (TXi::CreerArticlesEnSerie_); ARang is the
// article's rank in the series (0, 1, ...).
class TRemplissageSerie {
 public:
  // As TRemplissageArticle::Remplir, for the article of rank ARang.
  virtual bool Remplir(int32_t ARang, void* AContenu) = 0;
  // As TRemplissageArticle::Refuser.
  virtual void Refuser(int32_t /*ARang*/, void* /*AContenu*/) {}
  // After the article of rank ARang was filled or given up: false ends the series there.
  virtual bool Continuer(int32_t /*ARang*/) { return true; }

 protected:
  ~TRemplissageSerie() = default;
};

// A filler made of two callables: ARemplir(contenu) -> bool and ARefuser(contenu).
template <class FRemplir, class FRefuser>
class TRemplissagePar final : public TRemplissageArticle {
 public:
  TRemplissagePar(FRemplir ARemplir, FRefuser ARefuser) : FRemplirContenu(ARemplir), FRefuserContenu(ARefuser) {}
  bool Remplir(void* AContenu) override { return FRemplirContenu(AContenu); }
  void Refuser(void* AContenu) override { FRefuserContenu(AContenu); }

 private:
  FRemplir FRemplirContenu;
  FRefuser FRefuserContenu;
};

// --- Transactions -----------------------------------------------------------------------------------

// A hook and the backup object it gave when a level opened, or when it joined the open level.
struct TypeSauvegardeHook {
  THookXi* FHook = nullptr;
  TObject* FBackup = nullptr;
  bool FRejoint = false;
};

// The state of a table in the parent level, kept by a level to restore it on rollback. A table class
// with state of its own subclasses it (CreerEtat, AssignTo and Assign of the table).
class TEtatXi : public TObject {
  NV_CLASSE(TEtatXi, TObject)
 public:
  ~TEtatXi() override;  // frees the hook backups still held

  TInfosTransaction* FInfosTransaction = nullptr;
  int32_t NBDemandesTransaction = 0;
  uint32_t FNombreArticles = 0;
  std::vector<TypeSauvegardeHook> FHooks;
};

// A backup copy of an article and the article it backs up.
struct TypeBackupArticleXi {
  TArticleXi_* FBackup = nullptr;
  TArticleXi_* FArticle = nullptr;
};
struct TOrdreBackupArticleXi {
  static int Comparer(const TypeBackupArticleXi& A, const TypeBackupArticleXi& B) {
    return TOrdreElement<TArticleXi_*>::Comparer(A.FBackup, B.FBackup);
  }
  static bool Egaux(const TypeBackupArticleXi& A, const TypeBackupArticleXi& B) { return A.FBackup == B.FBackup; }
};
using ListeBackupsArticlesXi = TEMPLATE_LISTE<TypeBackupArticleXi, TOrdreBackupArticleXi>;
using ListeArticlesXi = TEMPLATE_LISTE<TArticleXi_*>;

// One open transaction level of a table. Its tag T (a positive multiple of 4, unique among living
// levels) marks the articles it created (T+1) and backed up (T+2).
class TInfosTransaction {
 public:
  // Takes ownership of the snapshot.
  explicit TInfosTransaction(TEtatXi* AAncienXi);
  ~TInfosTransaction();
  TInfosTransaction(const TInfosTransaction&) = delete;
  TInfosTransaction& operator=(const TInfosTransaction&) = delete;

  int32_t TagTransactionCourante() const { return FTag; }
  void DeclarerCreationLocale(TArticleXi_* AArticle);
  void SetBackupModif(TArticleXi_* AArticle, TArticleXi_* ABackup);
  bool ArticleCreeOuModifieLocalement(const TArticleXi_* AArticle) const {
    return AArticle->FTag == FTag + 1 || AArticle->FTag == FTag + 2;
  }
  bool CreationEnTransaction(const TArticleXi_* AArticle) const { return AArticle->FTag == FTag + 1; }
  // For an article object whose memory is still valid (a release in progress).
  static bool ArticleSupprime(const TArticleXi_* AArticle) { return AArticle->FTag == -1; }
  // Applies the level to its parent (the snapshot's level) / undoes it, for the table AXi.
  void AppliquerModifs(TXi& AXi);
  void UndoModifs(TXi& AXi);
  // Every backup designates an article tagged T+2; no backup and no article appears twice.
  bool Check() const;

  TEtatXi* AncienXi() const { return FAncienXi; }
  TEtatXi* DetacherAncienXi();
  const ListeBackupsArticlesXi& BackupsARestaurerSurRollback() const { return FBackupsARestaurerSurRollback; }
  const ListeArticlesXi& ArticlesCreesEnLocal() const { return FArticlesCreesEnLocal; }
  const ListeArticlesXi& ArticlesADetruireSurCommit() const { return FArticlesADetruireSurCommit; }

 private:
  friend class TXi;
  // Removes an article from the created list (searched from the most recent).
  void RetirerCreationLocale(TArticleXi_* AArticle);

  TEtatXi* FAncienXi;
  ListeBackupsArticlesXi FBackupsARestaurerSurRollback;
  ListeArticlesXi FArticlesCreesEnLocal;
  ListeArticlesXi FArticlesADetruireSurCommit;
  int32_t FTag;
};

// The article list of a table: slot i is the article numbered i + 1, or null.
class TListeArticlesXi : public TListe_Transactionnelle<TArticleXi_*> {};

// Builds the creation index of a table (the "index-creation class").
using TClasseIndexCreation = TIndexCreation_* (*)(TXi& AXi);
template <class I>
TIndexCreation_* CreerIndexCreation(TXi& AXi) {
  return new I(AXi);
}
TIndexCreation_* CreerIndexCreationStandard(TXi& AXi);

// The transaction levels a base opens on all of its tables at once (see base_xi.h), counted by a table
// only once it takes part: a level that a table neither changes nor asks about costs that table nothing.
// Each open level lists the tables that have counted it; a table counts the levels opened since it
// last did as requested levels of its own when it is about to change, opens or closes a level itself,
// or is asked about its levels. A table that counted N levels is listed in the N lowest. Closing the
// innermost level closes it on the tables it lists, in the order they were added to the base. Owned by
// the base; the tables point to it (not owned) and leave its lists as they go. One thread.
class TNiveauxTransactionBase {
 public:
  int32_t Profondeur() const { return FProfondeur; }
  // A level more, listing no table yet; answers its depth (1 for the outermost).
  int32_t Ouvrir();
  // Closes the level of depth ANiveau (the innermost one in every use; an inner one is dropped from
  // the stack the same way) and answers the tables that counted it, in base order: their count is
  // lowered by one, their own level is for the caller to close (ATables is overwritten).
  void Fermer(int32_t ANiveau, std::vector<TXi*>& ATables);
  // The table joins the base's levels at rank ARang of the base's order (it counts none yet).
  void Inscrire(TXi& AXi, int32_t ARang);
  // The table counts the levels opened since it last did (requested levels of its own).
  void Rattraper(TXi& AXi);
  // The table leaves every list (it goes).
  void Retirer(const TXi& AXi);

 private:
  // The lists of the open levels, outermost first; those beyond FProfondeur are kept empty for reuse.
  std::vector<std::vector<TXi*>> FNiveaux;
  int32_t FProfondeur = 0;
};

// --- The table ----------------------------------------------------------------------------------------

class TXi : public TObject, public virtual IInterface {
  NV_CLASSE(TXi, TObject)
 public:
  using THooks = std::vector<THookXi*>;

  // AClasseIndex null: no creation index (ranks are then still computed from the holes).
  explicit TXi(const TClasseArticleXi& AClasseArticle, TClasseIndexCreation AClasseIndex = &CreerIndexCreationStandard);
  ~TXi() override;
  void BeforeDestruction() override;

  // Interface query without counting: add reference and release answer -1 and never free the table.
  HRESULT QueryInterface(const TGUID& iid, IInterface** obj) override;
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }

  // Debug images: 0xDEADBEEF, the byte count N, then N bytes of texts (see TDebugStream); empty when
  // nothing could be built. AIndex null: the creation index.
  virtual std::vector<uint8_t> ImageDebugChamps();
  virtual std::vector<uint8_t> ImageDebugArticles(TIndexXi* AIndex, int32_t APremierRang, int32_t ANombre);

  virtual void Commit();
  virtual void Rollback();
  // The new number, 0 when a hook refused (CreerArticleEnPlace_ with a copy of AContenu).
  virtual uint32_t CreerArticle_Untyped(const void* AContenu);
  // Creates an article whose record is written straight into its object: the object is made,
  // ARemplissage fills its record, the hooks are asked with that record where it lies, then the article
  // is numbered. The new number; 0 when the filler gave the article up (nothing changed, not even
  // Resultat) or when a hook refused (Refuser told first, then as CreerArticle_Untyped). An exception
  // of the filler or of a hook leaves the table as it was. An object that is not placed is destroyed.
  uint32_t CreerArticleEnPlace_(TRemplissageArticle& ARemplissage);
  // Creates at most ANombre articles in a row (a load), with the result of as many
  // CreerArticleEnPlace_ in turn: each article is made and filled, then the filled ones are numbered
  // together where every hook takes them as a series (HookAvantCreationsEnSerie), else one by one.
  // ANumeros[r] gets the number of the article of rank r, 0 when it was given up or refused. Answers
  // the count of ranks the filler was asked for. When the filler throws, the articles filled before
  // are numbered first (their ranks in ANumeros), then the exception goes on.
  int32_t CreerArticlesEnSerie_(TRemplissageSerie& ARemplissage, int32_t ANombre, uint32_t* ANumeros);
  virtual bool ModifierArticle_Untyped(uint32_t ANumero, const void* AContenu);
  // The modification ModifierArticle_Untyped makes when a modification of some fields alone leaves
  // every hook out (TModificationChamps::AucunSuivi), made straight: no hook is walked, the caller
  // vouches that none follows what changes. The transaction, the stamp, the result and ApresModification
  // are as for any modification.
  bool ModifierArticleSansHooks_(uint32_t ANumero, const void* AContenu);
  // ModifierArticleSansHooks_ of ANombre articles in turn, ANumeros[k] taking the record AContenus[k]
  // (a number 0 is passed over, nothing done for it), as one change of the table: the transaction
  // opened, the stamp and the result set, ApresModificationsEnSerie told once. Stops before the first
  // number with no article, and before the first article when a level is open (its backups are left
  // to ModifierArticleSansHooks_, which reports the missing article too); answers the count of entries
  // passed. Only the opening of the requested level may raise, before any record is written.
  size_t ModifierArticlesSansHooks_(const uint32_t* ANumeros, const void* const* AContenus, size_t ANombre);
  virtual bool DetruireArticle(uint32_t ANumero);
  virtual void InitTransaction();
  virtual void Vider();
  virtual bool GetContenuArticle_(uint32_t ANumero, void* ACible);
  // ANombre articles are to be created in a row (a load): the article list, the article allocator and
  // every hook (HookPrevoirCreations) make room for them at once, so that the creations move nothing.
  // A hint only: the articles, numbers and transactions do not change.
  void PrevoirCreations(uint32_t ANombre);

  void AjouterHook(THookXi* AHook);
  // Removes the last occurrence; the caller owns the hook again.
  void EnleverHook(THookXi* AHook);
  const THooks& Hooks() const { return FHooks; }
  // The version of the hook array: a value of the stamps' counter, taken anew by every hook added or
  // removed, so that no two tables, nor two arrays of one table, ever hold the same one. What was noted
  // of the hooks at a version still holds while the table keeps it.
  uint64_t VersionHooks() const { return FVersionHooks; }

  TArticleXi_* GetArticle_(uint32_t ANumero) const {
    if (ANumero == 0 || ANumero > NumeroMax() || ANumero > static_cast<uint32_t>(FArticles.Count())) return nullptr;
    return FArticles.Valeurs()[ANumero - 1];
  }
  void* AdresseContenu(TArticleXi_* AArticle) const {
    return reinterpret_cast<char*>(static_cast<TObject*>(AArticle)) + FGestionContenu.FOffsetContenu;
  }
  const void* AdresseContenu(const TArticleXi_* AArticle) const {
    return reinterpret_cast<const char*>(static_cast<const TObject*>(AArticle)) + FGestionContenu.FOffsetContenu;
  }
  // The record of a live article, null otherwise.
  const void* ContenuArticle_(uint32_t ANumero) const;
  bool Existe(uint32_t ANumero) const;
  bool ExisteOuNul(uint32_t ANumero) const { return ANumero == 0 || Existe(ANumero); }
  // Raises EExceptionArticleInexistant unless the number exists in the table (0 passes when allowed,
  // even without a table).
  static void VerifierReference(const TXi* ATable, uint32_t ANumero, bool AZeroAutorise);
  std::vector<uint32_t> NumerosArticles() const;
  uint32_t NumeroDArticleAleatoire() const;
  // Empties a record (managed fields released, then all zero / default); nothing for the record of the
  // article just made that InitialiserArticleNeuf_ initialises, which is empty already.
  void VideArticle_(void* AContenu) const {
    if (AContenu != FContenuNeuf) FGestionContenu.FProcFinalise(AContenu, true);
  }
  TInfosChamps* GetInfosChamps();
  // A temporary record (built empty; zero-filled when asked); give it back with LibererBufferTmp.
  void* AllouerBufferTmp(bool AMettreAZero);
  // AFinaliser empties a plain record before it goes back; a managed record is always finalised.
  void LibererBufferTmp(void* AContenu, bool AFinaliser);
  const TClasseArticleXi& ClasseArticle() const { return FClasseArticle; }
  int32_t NombreIndexesComparaison() const { return static_cast<int32_t>(FIndexesComparaison.size()); }
  // Comparison index N (1-based), null when there is none at that number.
  TIndexComparaison_* IndexComparaison(int32_t ANumero) const;
  // Index number 0: the creation index; N > 0: comparison index N; null for any other number.
  TIndexXi* IndexParNumero(int32_t ANumero) const;
  // Stores a comparison index as index number ANumero (> 0), growing the array as needed.
  void DeclarerIndexComparaison(int32_t ANumero, TIndexComparaison_* AIndex);

  bool EnTransaction() const {
    return NBDemandesTransaction > 0 || FInfosTransaction != nullptr || NiveauxBaseNonComptes() > 0;
  }
  // Open levels (the requested ones not counted).
  int32_t NiveauxOuverts() const;

  // The change stamp: a value of a process-wide counter, taken anew by every change of what the table
  // holds (a creation, a series of creations, a modification, a deletion, an emptying, the rollback of an
  // open level), before the hooks are told of it; a refused change, a change of a missing article, a
  // commit and a requested level that opened nothing leave it. No two tables ever hold the same stamp
  // (a table made where another was freed neither), so that a cache of what it read from tables, kept
  // with their stamps, is valid exactly while each of them still holds the stamp kept.
  uint64_t Estampille() const { return FEstampille; }
  uint32_t NombreArticles() const { return FNombreArticles; }
  // S: the highest live number (0 for an empty table).
  uint32_t NumeroMax() const { return FNombreArticles + static_cast<uint32_t>(FTableauTrous.Count()); }
  std::span<const uint32_t> Trous() const { return FTableauTrous.Valeurs(); }
  int32_t Resultat() const { return FResultat; }
  THookXi* IndexErreur() const { return FIndexErreur; }
  TIndexCreation_* IndexCreation() const { return FIndexCreation; }
  const TypeGestionContenuArticle& GestionContenu() const { return FGestionContenu; }
  TInfosTransaction* InfosTransaction() const { return FInfosTransaction; }
  // The requested levels, those of the base that the table has not counted yet included.
  int32_t NbDemandesTransaction() const { return NBDemandesTransaction + NiveauxBaseNonComptes(); }
  int32_t NombreSlots() const { return FArticles.Count(); }
  // The article list as it stands, slots beyond S included (read by the invariant checkers).
  std::span<TArticleXi_* const> Emplacements() const { return FArticles.Valeurs(); }
  const TAllocateurArticlesXi& AllocateurArticles() const { return *FAllocateurArticles; }
  const TAllocateurBackups& AllocateurBackups() const { return *FAllocateurBackups; }

  // Walk over the live numbers in ascending order (range-for or MoveNext / GetCurrent).
  struct TypeIterateurNumero {
    const TXi* FXi = nullptr;
    uint32_t FCurrent = 0;
    bool MoveNext();
    uint32_t GetCurrent() const { return FCurrent; }
    uint32_t operator*() const { return FCurrent; }
    TypeIterateurNumero& operator++() {
      MoveNext();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return FCurrent == 0; }
  };
  TypeIterateurNumero GetEnumerator() const { return TypeIterateurNumero{this, 0}; }
  TypeIterateurNumero begin() const {
    TypeIterateurNumero i{this, 0};
    i.MoveNext();
    return i;
  }
  std::default_sentinel_t end() const { return {}; }

 protected:
  // Looks up the table's own interfaces; subclasses add theirs.
  virtual bool ObtenirInterface(const TGUID& iid, IInterface** obj);
  // The snapshot of a level: a new state object, the table's state copied into it, and the table's
  // state taken back from it on rollback. A class with state of its own overrides the three.
  virtual TEtatXi* CreerEtat() const { return new TEtatXi(); }
  virtual void AssignTo(TEtatXi& AEtat) const;
  virtual void Assign(const TEtatXi& AEtat);
  // Opens the requested level, if any (the base's levels not counted yet counted first), before a change.
  void DemarrerTransactionDemandee() {
    RattraperNiveauxBase();
    if (NBDemandesTransaction > 0) OuvrirTransactionDemandee();
  }
  // The base's levels opened since the table last counted them, counted as requested levels.
  void RattraperNiveauxBase() {
    if (FNiveauxBase && FNiveauxBaseComptes < FNiveauxBase->Profondeur()) FNiveauxBase->Rattraper(*this);
  }
  // After every creation the hooks were asked about (placed or refused).
  virtual void ApresTentativeCreation() {}
  // After every modification of an article that did not raise, made (AFait) or not: what a derived
  // table follows of them (either way of making one).
  virtual void ApresModification(uint32_t /*ANumero*/, const void* /*AContenu*/, bool /*AFait*/) {}
  // After ModifierArticlesSansHooks_ modified the articles ANumeros[0..ANombre) in turn (0: passed
  // over): what ApresModification of each in turn leaves.
  virtual void ApresModificationsEnSerie(const uint32_t* /*ANumeros*/, size_t /*ANombre*/) {}

  int32_t FResultat = 0;
  // While the record of an article just made is initialised (TXiClientServeur_::InitialiserArticleNeuf_)
  // and holds the empty record: that record, which VideArticle_ leaves alone; null otherwise.
  const void* FContenuNeuf = nullptr;

 private:
  friend class TInfosTransaction;
  friend class TNiveauxTransactionBase;
  int32_t NiveauxBaseNonComptes() const { return FNiveauxBase ? FNiveauxBase->Profondeur() - FNiveauxBaseComptes : 0; }
  void OuvrirTransactionDemandee();
  // A walk of the hooks as they stood when it began (see FParcoursHooks).
  class TParcoursHooks;
  // Before a change of the hook array: while walks are in progress, the array they walk is kept aside
  // and the change goes to a copy.
  void AvantChangementHooks();

  // Numbers a made and filled article, the hooks asked one by one (the second half of
  // CreerArticleEnPlace_); the object is destroyed when a hook refuses. 0 when refused.
  uint32_t PlacerArticle(TArticleXi_* AArticle, TRemplissageArticle& ARemplissage);
  // Numbers ANombre made and filled articles in a row, every hook having taken them as a series.
  void PlacerSerie(TArticleXi_* const* AArticles, uint32_t ANombre);
  // The filled articles of a series waiting for their numbers (CreerArticlesEnSerie_).
  struct TArticlesEnAttente;
  // The waiting articles numbered in turn: the runs every hook takes as a series together (PlacerSerie),
  // any other one by one (PlacerArticle, a refusal told to ARemplissage with its rank). ANumeros[r] gets
  // the number of the article of rank r, 0 when refused.
  void PlacerArticlesEnAttente(TArticlesEnAttente& AAttente, TRemplissageSerie& ARemplissage, uint32_t* ANumeros);
  TArticleXi_* NouveauBackup(TArticleXi_* AArticle);
  // ModifierArticle_Untyped without ApresModification.
  bool ModifierArticle_(uint32_t ANumero, const void* AContenu);
  // The modification of AArticle once its hooks agreed: the requested level
  // opened, the backup of the level, the new record AContenu written over the stored one, the stamp.
  void EcrireModification(TArticleXi_* AArticle, const void* AContenu);
  void DetruireObjetArticle(TArticleXi_* AArticle);
  void DetruireBackup(TArticleXi_* ABackup);
  // Releases an article in the context of a level (null: outside any transaction).
  void LibererArticle(TArticleXi_* AArticle, TInfosTransaction* ANiveau);
  void RollbackNiveau();
  void ToutAnnuler() noexcept;
  // What the table holds has just changed: the next stamp.
  void Estamper();
  // The hook array has just changed: its next version.
  void NoterChangementHooks();

  TClasseArticleXi FClasseArticle;
  TInfosTransaction* FInfosTransaction = nullptr;
  UniqueObjet<TAllocateurBackups> FAllocateurBackups;
  UniqueObjet<TAllocateurArticlesXi> FAllocateurArticles;
  UniqueObjet<TAllocateurBufferTmp> FAllocateurBufferTmp;
  TypeGestionContenuArticle FGestionContenu;
  uint32_t FNombreArticles = 0;
  THooks FHooks;
  uint64_t FVersionHooks = 0;
  // Walks of the hooks in progress. A hook added or removed during a walk does not disturb it: the
  // walked array moves to FHooksParcourus (its elements stay where they are) and FHooks becomes a changed
  // copy; the kept arrays go when the last walk ends. No copy is made when nothing changes.
  int32_t FParcoursHooks = 0;
  std::vector<THooks> FHooksParcourus;
  TListeArticlesXi FArticles;
  TEnsemble_Transactionnel FTableauTrous;
  UniqueObjet<TInfosChamps> FInfosChamps;
  TIndexCreation_* FIndexCreation = nullptr;
  THookXi* FIndexErreur = nullptr;
  int32_t NBDemandesTransaction = 0;
  // The base's levels (not owned; null outside a base), how many of them the table counted, and its
  // rank in the base's order.
  TNiveauxTransactionBase* FNiveauxBase = nullptr;
  int32_t FNiveauxBaseComptes = 0;
  int32_t FRangDansBase = 0;
  std::vector<TIndexComparaison_*> FIndexesComparaison;
  uint64_t FEstampille = 0;
};

// One transaction level of a table, closed by one Commit or Rollback (the base transaction uses it).
struct TypeTransactionXi {
  TXi* FXi = nullptr;
  void Commit();
  void Rollback();
};

// --- The typed article table ------------------------------------------------------------------------

// A table of records T over TXi (or a subclass TBase taking the article class first), with typed
// creation, modification and reading.
template <class T, class TBase = TXi>
class TXiType : public TBase {
 public:
  template <class... A>
  explicit TXiType(A&&... AArgs) : TBase(TArticleXi<T>::ClasseArticle(), std::forward<A>(AArgs)...) {}

  // The new article (null when a hook refused), holding a copy of the record.
  TArticleXi<T>* CreerArticle(const T& AArticle) { return GetArticle(this->CreerArticle_Untyped(&AArticle)); }
  bool ModifierArticle(uint32_t ANumero, const T& AArticle) {
    return this->ModifierArticle_Untyped(ANumero, &AArticle);
  }
  // The article object itself (no copy), null for 0, a number beyond the table or a hole.
  TArticleXi<T>* GetArticle(uint32_t ANumero) const { return static_cast<TArticleXi<T>*>(this->GetArticle_(ANumero)); }
  // The article's record itself (no copy), null where GetArticle is.
  T* Contenu(uint32_t ANumero) const {
    TArticleXi<T>* a = GetArticle(ANumero);
    return a ? &a->FContenu : nullptr;
  }
  // A copy of the article; EExceptionArticleInexistant when there is none.
  T Get(uint32_t ANumero) const {
    const TArticleXi<T>* a = GetArticle(ANumero);
    if (!a) throw EExceptionArticleInexistant(this, ANumero);
    return a->FContenu;
  }
  // A copy into AValeur; false (AValeur emptied) when there is none.
  bool TryGet(uint32_t ANumero, T& AValeur) { return this->GetContenuArticle_(ANumero, &AValeur); }
};

}  // namespace nv
