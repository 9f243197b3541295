// Table verifiers and base verifiers.
#include "kernel/verificateurs.h"

#include <utility>

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TVerificateurTable

TVerificateurTable::TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi, bool AAvecInit)
    : TCustomVerifiable(false, nullptr), FBaseXi(ABaseXi), FXiObj(AXi), FAvecInit(AAvecInit) {}

TVerificateurTable::~TVerificateurTable() {
  Clear();
  for (TVerificationArticle* check : FVerificateursArticles) check->Free();
  FVerificateursArticles.clear();
}

void TVerificateurTable::AfterConstruction() {
  TCustomVerifiable::AfterConstruction();
  if (FAvecInit) Initialiser();
}

void TVerificateurTable::Initialiser() {
  Clear();
  std::vector<TVerificationArticle*> checks = std::exchange(FVerificateursArticles, {});
  for (TVerificationArticle* check : checks) check->Free();
}

void TVerificateurTable::AjouterVerificationArticle(TVerificationArticle* AVerificationArticle) {
  if (!AVerificationArticle) return;
  FVerificateursArticles.push_back(AVerificationArticle);
  Add(AVerificationArticle);
  AVerificationArticle->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::EnleverVerificationArticle(const TClasse& AVerificationArticle) {
  for (auto it = FVerificateursArticles.begin(); it != FVerificateursArticles.end(); ++it) {
    if (!(*it)->InheritsFrom(AVerificationArticle)) continue;
    TVerificationArticle* check = *it;
    FVerificateursArticles.erase(it);
    Extract(check);
    check->Free();
    return;
  }
}

void TVerificateurTable::EnleverVerificationArticle(TVerificationArticle* AVerificationArticle) {
  for (auto it = FVerificateursArticles.begin(); it != FVerificateursArticles.end(); ++it) {
    if (*it != AVerificationArticle) continue;
    FVerificateursArticles.erase(it);
    Extract(AVerificationArticle);
    AVerificationArticle->Free();
    return;
  }
}

IPtr<IErreur> TVerificateurTable::Verifier(TOptionsVerification* AOptions) {
  if (FVerificateursArticles.empty() || !AOptions || !FXiObj || !GetVerificationActive()) return nullptr;
  FErreur = nullptr;
  // The result is handed over and forgotten also when the walk raised.
  struct Remise {
    IPtr<IErreur>& erreur;
    ~Remise() { erreur = nullptr; }
  } remise{FErreur};
  IPtr<IVerifiable> moi = MonVerifiable();
  TVerificationArticles::VerifierLesArticles(AOptions, FVerificateursArticles, FErreur, FXiObj->NumerosArticles(),
                                             FXiObj, moi.get());
  return FErreur;
}

// ---------------------------------------------------------------------------------------------------
// TVerificateurBase

TVerificateurBase::TVerificateurBase(TBaseXi* ABaseXi)
    : TCustomVerifiable(false, nullptr),
      FDictionnaireVerificateurTable(Creer<TAssociationStringObject>(true, false)),
      FBaseXi(ABaseXi) {}

TVerificateurBase::~TVerificateurBase() {
  Clear();
  FDictionnaireVerificateurTable.reset();
}

void TVerificateurBase::AfterConstruction() {
  TCustomVerifiable::AfterConstruction();
  AjouterVerificateursTables();
  CompleterVerificateursTables();
}

void TVerificateurBase::AjouterVerificateurTable(TVerificateurTable* AVerificateurTable) {
  if (!AVerificateurTable) return;
  const std::string cle = AVerificateurTable->ClassXi();
  TObject* ancien = FDictionnaireVerificateurTable->GetValeur(cle);
  if (ancien == AVerificateurTable) return;
  FDictionnaireVerificateurTable->SetValeur(cle, AVerificateurTable);
  Add(AVerificateurTable);
  if (ancien) {
    Extract(ancien);
    ancien->Free();
  }
}

TVerificateurTable* TVerificateurBase::GetVerificateurTable(const TXiClientServeur_* AXi) const {
  if (!AXi) return nullptr;
  return static_cast<TVerificateurTable*>(FDictionnaireVerificateurTable->GetValeur(AXi->ClassName()));
}

IPtr<IErreur> TVerificateurBase::TraiterAvantVerifier(TOptionsVerificationBase*) { return nullptr; }

IPtr<IErreur> TVerificateurBase::TraiterApresVerifier(TOptionsVerificationBase*) { return nullptr; }

IPtr<IErreur> TVerificateurBase::Verifier(TOptionsVerification* AOptions) {
  IPtr<IErreur> resultat;
  if (!AOptions) return resultat;
  IPtr<IVerifiable> moi = MonVerifiable();
  if (!moi || !moi->GetVerificationActive()) return resultat;
  const TypeOptionsVerification enVigueur = GetOptionsVerification() * AOptions->OptionsVerification();
  if (enVigueur.EstVide()) return resultat;

  UniqueObjet<TOptionsVerificationBase> options(Creer<TOptionsVerificationBase>(enVigueur, false, FBaseXi));
  // Every table's current article is saved now and restored on every way out.
  struct Courants {
    std::vector<TXiClientServeur_*> tables;
    ~Courants() {
      for (TXiClientServeur_* t : tables) t->RestaurerCourant();
    }
  } courants;
  const int32_t nbTables = FBaseXi ? FBaseXi->NombreTables() : 0;
  courants.tables.reserve(static_cast<size_t>(nbTables));
  for (int32_t i = 0; i < nbTables; ++i) {
    TXiClientServeur_* table = FBaseXi->TableDIndice(i);
    table->SauverCourant();
    courants.tables.push_back(table);
  }

  AjouterSousErreurVerification(TraiterAvantVerifier(options.get()), resultat, MsgBaseTraiterAvantVerifier);
  const bool cedeALUtilisateur = !enVigueur.Contient(OV_AvecCorrection) && !enVigueur.Contient(OV_InvocationManuelle);
  for (int32_t i = 0; i < nbTables; ++i) {
    if (TVerificateurTable* verificateur = GetVerificateurTable(FBaseXi->TableDIndice(i))) {
      IPtr<IErreur> erreur = verificateur->Verifier(options.get());
      if (erreur) {
        options->SetTableEnErreur(i);
        AjouterSousErreurVerification(erreur, resultat, MsgBaseErreurVerification);
        if (enVigueur.Contient(OV_ArretSurErreur)) break;
      }
    }
    // A background verification gives way to the user and resumes at its next invocation.
    if (cedeALUtilisateur && MessagesEnAttente()) break;
  }
  AjouterSousErreurVerification(TraiterApresVerifier(options.get()), resultat, MsgBaseTraiterApresVerifier);
  if (resultat) TraiterErreurVerification(AOptions, resultat);
  return resultat;
}

}  // namespace nv
