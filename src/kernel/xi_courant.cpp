// The current article: positioning, changes through the window, walks, the index walk record, the
// table-window routines and the number-and-domain list builder.
#include "kernel/xi_courant.h"

#include <algorithm>
#include <cstring>

#include "core/garde_echec.h"

namespace nv {

namespace {
thread_local int32_t DernierResultatXi = 0;
}  // namespace

int32_t ResultatXiCourant() { return DernierResultatXi; }
void SetResultatXiCourant(int32_t ACode) { DernierResultatXi = ACode; }

// --- Stack ---

void TypePile::Empiler(uint32_t AValeur) {
  if (static_cast<size_t>(FCount) == FItems.size())
    FItems.resize(FItems.empty() ? 10 : static_cast<size_t>(FCount) + static_cast<size_t>(FCount) / 2 + 1);
  FItems[static_cast<size_t>(FCount++)] = AValeur;
}

uint32_t TypePile::Depiler() { return FCount > 0 ? FItems[static_cast<size_t>(--FCount)] : 0; }

// --- Life cycle and window ---

TXiCourant::TXiCourant(const TClasseArticleXi& AClasseArticle, TClasseIndexCreation AClasseIndex)
    : TXi(AClasseArticle, AClasseIndex) {}

TXiCourant::~TXiCourant() { FPileSauvegarde.Vider(); }

void TXiCourant::AfterConstruction() {
  TXi::AfterConstruction();
  if (!FPointeurFenetre) LierFenetre();
}

void TXiCourant::DefinirFenetre(void* ARecord) {
  TXiCourant* table = this;
  std::memcpy(static_cast<char*>(ARecord) - sizeof(table), &table, sizeof(table));
  FPointeurFenetre = ARecord;
}

TXiCourant* XiDeFenetre(const void* AFenetre) {
  if (!AFenetre) return nullptr;
  TXiCourant* table;
  std::memcpy(&table, static_cast<const char*>(AFenetre) - sizeof(table), sizeof(table));
  return table;
}

// --- Positioning ---

bool TXiCourant::PositionnerCourant(uint32_t ANumero) {
  FNumArticleCourant = ANumero;
  if (const void* contenu = ContenuArticle_(ANumero)) {
    FResultat = FIndexCourant && FIndexCourant->ComparaisonArticles(FPointeurFenetre, contenu, 0) != 0 ? 2 : 1;
    GestionContenu().FProcCopie(contenu, FPointeurFenetre);
    return true;
  }
  FNumArticleCourant = 0;
  FResultat = 0;
  VideArticle_(FPointeurFenetre);
  return false;
}

bool TXiCourant::AccederParNumero(uint32_t ANumero) {
  FIndexCourant = nullptr;
  const bool trouve = PositionnerCourant(ANumero);
  DernierResultatXi = FResultat;
  return trouve;
}

bool TXiCourant::AccederParRang(TIndexXi* AIndex, uint32_t ARang) {
  FIndexCourant = AIndex;
  FNumArticleCourant = AIndex ? AIndex->NumeroDuRang(ARang) : 0;
  FRangCourant = FNumArticleCourant ? ARang : 0;
  if (AIndex) AIndex->DernierRangTrouve = FRangCourant;
  const bool trouve = PositionnerCourant(FNumArticleCourant);
  DernierResultatXi = FResultat;
  return trouve;
}

bool TXiCourant::AccederAuDernier(TIndexXi* AIndex) {
  // The last rank of the index itself (an index may leave articles out).
  return AccederParRang(AIndex, AIndex ? AIndex->NombreArticlesIndex() : 0);
}

bool TXiCourant::Reculer(TIndexXi* AIndex) {
  const uint32_t rang = RangArticleCourant(AIndex);
  return AccederParRang(AIndex, rang > 0 ? rang - 1 : (AIndex ? AIndex->NombreArticlesIndex() : 0));
}

uint32_t TXiCourant::RangArticleCourant(TIndexXi* AIndex) {
  if (AIndex != FIndexCourant) {
    FRangCourant = FNumArticleCourant && AIndex ? AIndex->RangDuNumero(FNumArticleCourant) : 0;
    FIndexCourant = AIndex;
  }
  return FRangCourant;
}

uint32_t TXiCourant::ChercherCourant(TIndexXi* AIndex) {
  const uint32_t rang = AIndex ? AIndex->RangArticle(FPointeurFenetre, 0, 0) : 0;
  AccederParRang(AIndex, rang);
  return rang;
}

bool TXiCourant::RestaurerCourant() {
  if (FPileSauvegarde.EstVide()) return false;
  FIndexCourant = nullptr;
  const bool trouve = PositionnerCourant(FPileSauvegarde.Depiler());
  DernierResultatXi = FResultat;
  return trouve;
}

bool TXiCourant::RollbackCourant() {
  FIndexCourant = nullptr;
  const bool trouve = PositionnerCourant(FNumArticleCourant);
  DernierResultatXi = FResultat;
  return trouve;
}

bool TXiCourant::NonModifie() {
  if (!TOptionsXi::VerifXiModifie() || FNumArticleCourant == 0) return true;
  const void* contenu = ContenuArticle_(FNumArticleCourant);
  if (!contenu) return false;
  if (!GestionContenu().FIsManaged)
    return std::memcmp(contenu, FPointeurFenetre, static_cast<size_t>(GestionContenu().FTailleContenu)) == 0;
  // A managed record holds pointers of its own: its fields are compared by value.
  return GetInfosChamps()->CompareContenus(contenu, FPointeurFenetre).empty();
}

// --- Changes ---

void TXiCourant::ApresTentativeCreation() {
  FIndexCourant = nullptr;
  DernierResultatXi = FResultat;
}

bool TXiCourant::CreerArticleCourant() {
  const uint32_t numero = CreerArticle_Untyped(FPointeurFenetre);
  if (numero) FNumArticleCourant = numero;
  return numero != 0;
}

void TXiCourant::ApresModification(uint32_t ANumero, const void* AContenu, bool AFait) {
  if (AFait && ANumero == FNumArticleCourant && AContenu != FPointeurFenetre)
    GestionContenu().FProcCopie(AContenu, FPointeurFenetre);
  FIndexCourant = nullptr;
  DernierResultatXi = FResultat;
}

void TXiCourant::ApresModificationsEnSerie(const uint32_t* ANumeros, size_t ANombre) {
  if (FNumArticleCourant != 0 && std::find(ANumeros, ANumeros + ANombre, FNumArticleCourant) != ANumeros + ANombre)
    if (const void* contenu = ContenuArticle_(FNumArticleCourant); contenu && contenu != FPointeurFenetre)
      GestionContenu().FProcCopie(contenu, FPointeurFenetre);
  FIndexCourant = nullptr;
  DernierResultatXi = FResultat;
}

bool TXiCourant::DetruireArticle(uint32_t ANumero) {
  const bool fait = TXi::DetruireArticle(ANumero);
  if (fait) {
    if (ANumero == FNumArticleCourant) {
      VideArticle_(FPointeurFenetre);
      FNumArticleCourant = 0;
    } else {
      // The ranks after the deleted article moved: the current rank is asked again when needed.
      FIndexCourant = nullptr;
    }
  }
  DernierResultatXi = FResultat;
  return fait;
}

void TXiCourant::Rollback() {
  TXi::Rollback();
  FRangCourant = 0;
  FIndexCourant = nullptr;
  PositionnerCourant(FNumArticleCourant);
}

void TXiCourant::Vider() {
  TXi::Vider();
  PositionnerCourant(0);
}

// --- Walks ---

template <class FSelection>
void TXiCourant::Collecter(TIndexXi* AIndex, bool AAvecSelection, FSelection ASelection, ListeCardinal& ANumeros) {
  if (!AAvecSelection) {
    if (AIndex) AIndex->ListeArticles(ANumeros);
    return;
  }
  AccederAuPremier(AIndex);
  while (FResultat > 0) {
    if (ASelection()) ANumeros.Add(FNumArticleCourant);
    Avancer(AIndex);
  }
}

template <class FAction, class FSelection>
bool TXiCourant::Visiter(ListeCardinal& ANumeros, bool AAvecSelection, FAction AAction, FSelection ASelection,
                         bool ASauver) {
  bool resultat = false;
  {
    auto restauration = EnCasDEchec([&] {
      if (ASauver) RestaurerCourant();
    });
    for (int32_t i = 0; i < ANumeros.Count() && !resultat; ++i)
      if (AccederParNumero(ANumeros.GetItem(i)) && (!AAvecSelection || ASelection())) resultat = AAction();
  }
  if (ASauver) RestaurerCourant();
  return resultat;
}

bool TXiCourant::ParcourirCourant(TIndexXi* AIndex, TProcedureParcours AAction, void* AParamAction,
                                  TFonctionSelection ASelection, void* AParamSelection, bool ASauver) {
  if (ASauver) SauverCourant();
  auto selection = [&] { return ASelection(AParamSelection); };
  auto action = [&] { return AAction ? AAction(AParamAction) : false; };
  ListeCardinal numeros;
  {
    auto restauration = EnCasDEchec([&] {
      if (ASauver) RestaurerCourant();
    });
    Collecter(AIndex, ASelection != nullptr, selection, numeros);
  }
  return Visiter(numeros, ASelection != nullptr, action, selection, ASauver);
}

bool TXiCourant::ParcourirCourant(TIndexXi* AIndex, const TMethodeParcours& AAction, void* AParamAction,
                                  const TMethodeSelectionDomaine& ASelection, const TypeDomaine& AParamSelection,
                                  bool ASauver) {
  if (ASauver) SauverCourant();
  auto selection = [&] { return ASelection(AParamSelection); };
  auto action = [&] { return AAction(AParamAction); };
  ListeCardinal numeros;
  {
    auto restauration = EnCasDEchec([&] {
      if (ASauver) RestaurerCourant();
    });
    Collecter(AIndex, ASelection.EstAssignee(), selection, numeros);
  }
  return Visiter(numeros, ASelection.EstAssignee(), action, selection, ASauver);
}

// --- Index walk record ---

void TypeXiSearch_::InitMasque(TIndexXi* AIndex, const void* AMasque, int32_t ANiveau) {
  FIndex = AIndex;
  FTableXi = AIndex ? AIndex->Xi() : nullptr;
  FRang = AIndex ? AIndex->RangArticle(AMasque, 0, ANiveau) : 0;
  FNumero = AIndex ? AIndex->NumeroDuRang(FRang) : 0;
  FEtatRecherche = 0;
}

void TypeXiSearch_::InitDebut(TIndexXi* AIndex) {
  FIndex = AIndex;
  FTableXi = AIndex ? AIndex->Xi() : nullptr;
  FRang = 1;
  FNumero = AIndex ? AIndex->NumeroDuRang(1) : 0;
  FEtatRecherche = 0;
}

void TypeXiSearch_::InitMasqueFenetre(const void* AFenetre, int32_t ANumeroIndex, const void* AMasque) {
  const TXiCourant* table = XiDeFenetre(AFenetre);
  InitMasque(table ? table->IndexParNumero(ANumeroIndex) : nullptr, AMasque, 0);
}

void TypeXiSearch_::InitDebutFenetre(const void* AFenetre, int32_t ANumeroIndex) {
  const TXiCourant* table = XiDeFenetre(AFenetre);
  InitDebut(table ? table->IndexParNumero(ANumeroIndex) : nullptr);
}

bool TypeXiSearch_::Suivant() {
  switch (FEtatRecherche) {
    case 0:
      if (FTableXi && FTableXi->Existe(FNumero)) {
        FEtatRecherche = 1;
        return true;
      }
      FNumero = 0;
      FEtatRecherche = 2;
      return false;
    case 1:
      FIndex->ParcoursSuivant(FRang, FNumero);
      if (FNumero != 0) return true;
      FEtatRecherche = 2;
      return false;
    default: return false;
  }
}

bool TypeXiSearch_::SuivantEtCopier(void* ABuffer) {
  if (!Suivant()) return false;
  FTableXi->GetContenuArticle_(FNumero, ABuffer);
  return true;
}

// --- Walk helpers ---

bool AppelerRoutine(void* ARecord) {
  const auto* appel = static_cast<const TypeAppelRoutine*>(ARecord);
  return appel && appel->FRoutine ? appel->FRoutine(appel->FParametre1, appel->FParametre2) : false;
}

bool SelectionnerTout(void*) { return true; }

bool CompterArticle(void* AEntier) {
  ++*static_cast<int32_t*>(AEntier);
  return false;
}

int32_t XiDbgProfondeur(int32_t AValeur) { return AValeur; }

// --- Table-window routines ---
// An index number that designates no index, like a null window, gives false, 0 or an empty result.

namespace {
TIndexXi* IndexDeFenetre(const TXiCourant* ATable, int32_t ANumeroIndex) {
  return ATable ? ATable->IndexParNumero(ANumeroIndex) : nullptr;
}
}  // namespace

bool FenetreExiste(const void* AFenetre, uint32_t ANumero) {
  const TXiCourant* table = XiDeFenetre(AFenetre);
  return table && table->Existe(ANumero);
}

bool FenetreAccederParRang(const void* AFenetre, int32_t ANumeroIndex, uint32_t ARang) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  TIndexXi* index = IndexDeFenetre(table, ANumeroIndex);
  return index && table->AccederParRang(index, ARang);
}

uint32_t FenetreChercherCourant(const void* AFenetre, int32_t ANumeroIndex) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  TIndexXi* index = IndexDeFenetre(table, ANumeroIndex);
  return index ? table->ChercherCourant(index) : 0;
}

uint32_t FenetreRangArticleCourant(const void* AFenetre, int32_t ANumeroIndex) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  TIndexXi* index = IndexDeFenetre(table, ANumeroIndex);
  return index ? table->RangArticleCourant(index) : 0;
}

uint32_t FenetreRangDuNumero(const void* AFenetre, uint32_t ANumero, int32_t ANumeroIndex) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  TIndexXi* index = IndexDeFenetre(table, ANumeroIndex);
  return index && table->Existe(ANumero) ? index->RangDuNumero(ANumero) : 0;
}

uint32_t FenetreNumeroDuRang(const void* AFenetre, uint32_t ARang, int32_t ANumeroIndex) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  TIndexXi* index = IndexDeFenetre(table, ANumeroIndex);
  return index && ARang != 0 && ARang <= table->NombreArticles() ? index->NumeroDuRang(ARang) : 0;
}

bool FenetreAccederAuPremier(const void* AFenetre, int32_t ANumeroIndex) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  TIndexXi* index = IndexDeFenetre(table, ANumeroIndex);
  return index && table->AccederAuPremier(index);
}

bool FenetreAccederAuDernier(const void* AFenetre, int32_t ANumeroIndex) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  TIndexXi* index = IndexDeFenetre(table, ANumeroIndex);
  return index && table->AccederAuDernier(index);
}

bool FenetreAvancer(const void* AFenetre, int32_t ANumeroIndex) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  TIndexXi* index = IndexDeFenetre(table, ANumeroIndex);
  return index && table->Avancer(index);
}

bool FenetreReculer(const void* AFenetre, int32_t ANumeroIndex) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  TIndexXi* index = IndexDeFenetre(table, ANumeroIndex);
  return index && table->Reculer(index);
}

bool FenetreDetruireArticleCourant(const void* AFenetre) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  return table && table->DetruireArticleCourant();
}

bool FenetreModifierArticle(const void* AFenetre, uint32_t ANumero, const void* AContenu) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  return table && table->ModifierArticle_Untyped(ANumero, AContenu);
}

bool FenetreModifierArticleCourant(const void* AFenetre) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  return table && table->ModifierArticleCourant();
}

uint32_t FenetreNumArticleCourant(const void* AFenetre) {
  const TXiCourant* table = XiDeFenetre(AFenetre);
  return table ? table->NumArticleCourant() : 0;
}

uint32_t FenetreNombreArticles(const void* AFenetre) {
  const TXiCourant* table = XiDeFenetre(AFenetre);
  return table ? table->NombreArticles() : 0;
}

void FenetreListeArticles(const void* AFenetre, int32_t ANumeroIndex, ListeCardinal& AListe) {
  AListe.Clear();
  if (TIndexXi* index = IndexDeFenetre(XiDeFenetre(AFenetre), ANumeroIndex)) index->ListeArticles(AListe);
}

void FenetreNumerosArticles(const void* AFenetre, TCardinalDynArray& ANumeros) {
  const TXiCourant* table = XiDeFenetre(AFenetre);
  ANumeros = table ? table->NumerosArticles() : TCardinalDynArray();
}

bool FenetreParcourir(const void* AFenetre, int32_t ANumeroIndex, TProcedureParcours AAction, void* AParamAction,
                      TFonctionSelection ASelection, void* AParamSelection, bool ASauver) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  TIndexXi* index = IndexDeFenetre(table, ANumeroIndex);
  return index && table->ParcourirCourant(index, AAction, AParamAction, ASelection, AParamSelection, ASauver);
}

bool FenetreParcourirAvecDomaine(const void* AFenetre, int32_t ANumeroIndex, const TMethodeParcours& AAction,
                                 void* AParamAction, const TMethodeSelectionDomaine& ASelection,
                                 const TypeDomaine& AParamSelection, bool ASauver) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  TIndexXi* index = IndexDeFenetre(table, ANumeroIndex);
  return index && table->ParcourirCourant(index, AAction, AParamAction, ASelection, AParamSelection, ASauver);
}

bool FenetreAccederParNumero(const void* AFenetre, uint32_t ANumero) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  return table && table->AccederParNumero(ANumero);
}

void FenetreSauverCourant(const void* AFenetre) {
  if (TXiCourant* table = XiDeFenetre(AFenetre)) table->SauverCourant();
}

bool FenetreRestaurerCourant(const void* AFenetre) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  return table && table->RestaurerCourant();
}

void FenetreLibererTable(void*& AFenetre) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  AFenetre = nullptr;
  if (table) table->Free();
}

bool FenetreGetContenuArticle(const void* AFenetre, uint32_t ANumero, void* ABuffer) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  return table && table->GetContenuArticle_(ANumero, ABuffer);
}

bool FenetreCreerArticleCourant(const void* AFenetre) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  return table && table->CreerArticleCourant();
}

uint32_t FenetreCreerArticle(const void* AFenetre, const void* AContenu) {
  TXiCourant* table = XiDeFenetre(AFenetre);
  return table ? table->CreerArticle_Untyped(AContenu) : 0;
}

// --- Number-and-domain list builder ---

void TypeParcoursNumerosEtDomaines::Initialiser() {
  Items.clear();
  NbItems = 0;
}

void TypeParcoursNumerosEtDomaines::Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences) {
  if (static_cast<size_t>(NbItems) >= Items.size())
    Items.resize(static_cast<size_t>(NbItems) + (NbItems < 30 ? 10 : 100));
  Items[static_cast<size_t>(NbItems++)] = TypeNumeroEtDomaine{ANumero, ADomaine, ANbOccurrences};
}

TypeNumerosEtDomaines& TypeParcoursNumerosEtDomaines::Terminer() {
  Items.resize(static_cast<size_t>(NbItems));
  return Items;
}

}  // namespace nv
