// The table with a current article (`TXiCourant`), its walks, the index walk record
// (`TypeXiSearch_`), the table-window routines and the builder of number-and-domain lists.
//
// Window: a typed table keeps its current article in a record field (the window) that business code
// reads and edits in place, then writes back. The table stores a pointer to itself in the
// pointer-sized bytes right before that field, so that the window routines find the table from the
// window alone (`XiDeFenetre`). `TypeFenetreXi<T>` gives that layout; `TXiCourantType<T>` binds it.
//
// Positioning result (`Resultat`): 1 found (and equal to the window on every compared field when an
// index is current), 2 found but different (the next one in the index), 0 nothing (window emptied).
// Each public positioning and each change made through the table also leaves its result in the
// calling thread's last result (`ResultatXiCourant`).
//
// Walks collect the numbers first and then visit them, so an action may change the table freely.
// Ownership: the table owns its window and its save stack. Threads: the last result is per thread;
// everything else is under the table's serialisation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/associations_types.h"
#include "core/domaine.h"
#include "core/evenements.h"
#include "core/listes.h"
#include "kernel/index_xi.h"
#include "kernel/xi.h"

namespace nv {

// Walk routines: an action answers true to stop the walk; a selection answers whether to visit.
using TProcedureParcours = bool (*)(void* AParametre);
using TFonctionSelection = bool (*)(void* AParametre);
using TMethodeParcours = TMethode<bool(void* AParametre)>;
using TMethodeSelectionDomaine = TMethode<bool(const TypeDomaine& ADomaine)>;

// A stack of article numbers.
struct TypePile {
  std::vector<uint32_t> FItems;
  int32_t FCount = 0;

  void Empiler(uint32_t AValeur);
  // The last entry (0 when empty).
  uint32_t Depiler();
  bool EstVide() const { return FCount == 0; }
  void Vider() {
    FItems.clear();
    FCount = 0;
  }
};

class TXiCourant : public TXi {
  NV_CLASSE(TXiCourant, TXi)
 public:
  explicit TXiCourant(const TClasseArticleXi& AClasseArticle,
                      TClasseIndexCreation AClasseIndex = &CreerIndexCreationStandard);
  ~TXiCourant() override;
  // Binds the window when the subclass has not done it in its constructor.
  void AfterConstruction() override;

  bool AccederParNumero(uint32_t ANumero);
  bool AccederParRang(TIndexXi* AIndex, uint32_t ARang);
  bool AccederAuPremier(TIndexXi* AIndex) { return AccederParRang(AIndex, 1); }
  bool AccederAuDernier(TIndexXi* AIndex);
  bool Avancer(TIndexXi* AIndex) { return AccederParRang(AIndex, RangArticleCourant(AIndex) + 1); }
  bool Reculer(TIndexXi* AIndex);
  uint32_t RangArticleCourant(TIndexXi* AIndex);
  // Positions on the first article whose key is >= the window's; its rank.
  uint32_t ChercherCourant(TIndexXi* AIndex);

  void SauverCourant() { FPileSauvegarde.Empiler(FNumArticleCourant); }
  bool RestaurerCourant();
  void SauverCourantInutile() { SauverCourant(); }
  bool RestaurerCourantInutile() { return RestaurerCourant(); }

  bool CreerArticleCourant();
  bool ModifierArticleCourant() { return ModifierArticle_Untyped(FNumArticleCourant, FPointeurFenetre); }
  bool DetruireArticleCourant() { return DetruireArticle(FNumArticleCourant); }
  // Reads the current article into the window again.
  bool RollbackCourant();
  // False when the window was edited and not written back (only with "xi.verifximodifie" on).
  bool NonModifie();

  bool ParcourirCourant(TIndexXi* AIndex, TProcedureParcours AAction, void* AParamAction, TFonctionSelection ASelection,
                        void* AParamSelection, bool ASauver);
  bool ParcourirCourant(TIndexXi* AIndex, const TMethodeParcours& AAction, void* AParamAction,
                        const TMethodeSelectionDomaine& ASelection, const TypeDomaine& AParamSelection, bool ASauver);

  void Rollback() override;
  bool DetruireArticle(uint32_t ANumero) override;
  void Vider() override;

  TIndexXi* IndexCourant() const { return FIndexCourant; }
  uint32_t RangCourant() const { return FRangCourant; }
  uint32_t NumArticleCourant() const { return FNumArticleCourant; }
  const TypePile& PileSauvegarde() const { return FPileSauvegarde; }
  void* Fenetre() const { return FPointeurFenetre; }

 protected:
  // Forgets the current index and notes the result as the thread's last one.
  void ApresTentativeCreation() override;
  // The same; the window of the current article, when it was modified from another record, takes the
  // new one.
  void ApresModification(uint32_t ANumero, const void* AContenu, bool AFait) override;
  // The same for a series: the window takes the current article's record as the series left it.
  void ApresModificationsEnSerie(const uint32_t* ANumeros, size_t ANombre) override;
  // Binds the window: the subclass calls DefinirFenetre with its current-article record field.
  virtual void LierFenetre() = 0;
  // Makes ARecord the window and stores the table in the pointer-sized bytes right before it.
  void DefinirFenetre(void* ARecord);

  void* FPointeurFenetre = nullptr;

 private:
  // Positions on a number; whether an article was found.
  bool PositionnerCourant(uint32_t ANumero);
  // Visits the collected numbers, then restores the position when asked (even on an exception).
  template <class FAction, class FSelection>
  bool Visiter(ListeCardinal& ANumeros, bool AAvecSelection, FAction AAction, FSelection ASelection, bool ASauver);
  template <class FSelection>
  void Collecter(TIndexXi* AIndex, bool AAvecSelection, FSelection ASelection, ListeCardinal& ANumeros);

  TIndexXi* FIndexCourant = nullptr;
  uint32_t FRangCourant = 0;
  uint32_t FNumArticleCourant = 0;
  TypePile FPileSauvegarde;
};

// The window of records T: the table pointer right before the record.
template <class T>
struct TypeFenetreXi {
  static constexpr size_t Entete = alignof(T) > sizeof(void*) ? alignof(T) : sizeof(void*);
  alignas(Entete) unsigned char FEntete[Entete] = {};
  T FContenu{};
};

// A table of records T with its current article (`ArticleCourant`, the window).
template <class T, class TBase = TXiCourant>
class TXiCourantType : public TXiType<T, TBase> {
 public:
  template <class... A>
  explicit TXiCourantType(A&&... AArgs) : TXiType<T, TBase>(std::forward<A>(AArgs)...) {
    LierFenetre();
  }
  T& ArticleCourant() { return FFenetre.FContenu; }

 protected:
  void LierFenetre() override {
    static_assert(offsetof(TypeFenetreXi<T>, FContenu) == TypeFenetreXi<T>::Entete);
    this->DefinirFenetre(&FFenetre.FContenu);
  }

 private:
  TypeFenetreXi<T> FFenetre;
};

// --- Walk of an index without moving the current article ---

struct TypeXiSearch_ {
  int32_t FEtatRecherche = 0;  // 0 not started, 1 walking, 2 finished
  uint32_t FRang = 0;
  uint32_t FNumero = 0;
  TIndexXi* FIndex = nullptr;
  TXi* FTableXi = nullptr;

  // From the first article whose key is >= the mask on ANiveau fields (0: all) to the end.
  void InitMasque(TIndexXi* AIndex, const void* AMasque, int32_t ANiveau);
  void InitDebut(TIndexXi* AIndex);
  void InitMasqueFenetre(const void* AFenetre, int32_t ANumeroIndex, const void* AMasque);
  void InitDebutFenetre(const void* AFenetre, int32_t ANumeroIndex);
  bool Suivant();
  // Suivant, and the article's record copied into ABuffer when there is one.
  bool SuivantEtCopier(void* ABuffer);
  bool CopierSuivant(void* ABuffer) { return SuivantEtCopier(ABuffer); }
};

// --- Walk helpers ---

// A plain routine passed where a method is expected.
class TAppelRoutine : public TObject {
  NV_CLASSE(TAppelRoutine, TObject)
 public:
  explicit TAppelRoutine(TProcedureParcours ARoutine) : FRoutine(ARoutine) {}
  TMethodeParcours GetProcedureParcoursObjet() { return TMethodeParcours::De(this, &TAppelRoutine::Appeler); }
  bool Appeler(void* AParametre) { return FRoutine ? FRoutine(AParametre) : false; }

  TProcedureParcours FRoutine;
};

// A routine and its two arguments, called by AppelerRoutine.
struct TypeAppelRoutine {
  bool (*FRoutine)(void* AParametre1, void* AParametre2) = nullptr;
  void* FParametre1 = nullptr;
  void* FParametre2 = nullptr;
};
// ARecord is a TypeAppelRoutine.
bool AppelerRoutine(void* ARecord);
bool SelectionnerTout(void* AParametre);
// Adds 1 to the int32_t at AEntier; false (the walk goes on).
bool CompterArticle(void* AEntier);
int32_t XiDbgProfondeur(int32_t AValeur);

// --- The table-window routines ---

int32_t ResultatXiCourant();
void SetResultatXiCourant(int32_t ACode);
// The table of a window (null for no window).
TXiCourant* XiDeFenetre(const void* AFenetre);
bool FenetreExiste(const void* AFenetre, uint32_t ANumero);
bool FenetreAccederParRang(const void* AFenetre, int32_t ANumeroIndex, uint32_t ARang);
uint32_t FenetreChercherCourant(const void* AFenetre, int32_t ANumeroIndex);
uint32_t FenetreRangArticleCourant(const void* AFenetre, int32_t ANumeroIndex);
uint32_t FenetreRangDuNumero(const void* AFenetre, uint32_t ANumero, int32_t ANumeroIndex);
uint32_t FenetreNumeroDuRang(const void* AFenetre, uint32_t ARang, int32_t ANumeroIndex);
bool FenetreAccederAuPremier(const void* AFenetre, int32_t ANumeroIndex);
bool FenetreAccederAuDernier(const void* AFenetre, int32_t ANumeroIndex);
bool FenetreAvancer(const void* AFenetre, int32_t ANumeroIndex);
bool FenetreReculer(const void* AFenetre, int32_t ANumeroIndex);
bool FenetreDetruireArticleCourant(const void* AFenetre);
bool FenetreModifierArticle(const void* AFenetre, uint32_t ANumero, const void* AContenu);
bool FenetreModifierArticleCourant(const void* AFenetre);
uint32_t FenetreNumArticleCourant(const void* AFenetre);
uint32_t FenetreNombreArticles(const void* AFenetre);
void FenetreListeArticles(const void* AFenetre, int32_t ANumeroIndex, ListeCardinal& AListe);
void FenetreNumerosArticles(const void* AFenetre, TCardinalDynArray& ANumeros);
bool FenetreParcourir(const void* AFenetre, int32_t ANumeroIndex, TProcedureParcours AAction, void* AParamAction,
                      TFonctionSelection ASelection, void* AParamSelection, bool ASauver);
bool FenetreParcourirAvecDomaine(const void* AFenetre, int32_t ANumeroIndex, const TMethodeParcours& AAction,
                                 void* AParamAction, const TMethodeSelectionDomaine& ASelection,
                                 const TypeDomaine& AParamSelection, bool ASauver);
bool FenetreAccederParNumero(const void* AFenetre, uint32_t ANumero);
void FenetreSauverCourant(const void* AFenetre);
bool FenetreRestaurerCourant(const void* AFenetre);
// Frees the table of the window held by the variable and empties the variable.
void FenetreLibererTable(void*& AFenetre);
template <class T>
void FenetreLibererTable(T*& AFenetre) {
  void* fenetre = AFenetre;
  AFenetre = nullptr;
  FenetreLibererTable(fenetre);
}
bool FenetreGetContenuArticle(const void* AFenetre, uint32_t ANumero, void* ABuffer);
bool FenetreCreerArticleCourant(const void* AFenetre);
uint32_t FenetreCreerArticle(const void* AFenetre, const void* AContenu);

// --- Builder of number-and-domain lists (of the entries TypeNumeroEtDomaine of the associations) ---

struct TypeParcoursNumerosEtDomaines {
  TypeNumerosEtDomaines Items;  // its length is the capacity
  int32_t NbItems = 0;

  void Initialiser();
  void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences);
  // Cuts the storage to the entries in use and answers it (the builder's own array, not a copy).
  TypeNumerosEtDomaines& Terminer();

  // The same three under the names the timetable tables use.
  void Clear() { Initialiser(); }
  void Add(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences) {
    Ajouter(ANumero, ADomaine, ANbOccurrences);
  }
  TypeNumerosEtDomaines& ToArray() { return Terminer(); }
};

}  // namespace nv
