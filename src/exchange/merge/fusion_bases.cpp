/*
 * Drives the merge of one open base into another: Fusionner chooses the passes, Passe walks the
 * source's net tables, and TraiterFusion works on one pair of tables. Errors on single records
 * gather in the shared TNetParametresFusion, and Passe moves them into the run's result after each
 * table, so the later tables of a merge still run. The find and create helpers record pairs of
 * source and destination numbers in the translator, which TranslaterCle reads when another record
 * refers to such an article. Scope guards put the parameters and current rank back and call the
 * after-hooks.
 */
#include "exchange/merge/fusion_bases.h"

#include "core/erreur.h"
#include "kernel/base_xi.h"
#include "kernel/index_xi.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "kernel/net_donnees.h"

namespace nv {

namespace {

// Gives the current base rank back on every way out.
class TRangCourantRestaure {
 public:
  TRangCourantRestaure() : FRang(RangBaseCourante()) {}
  ~TRangCourantRestaure() { SetRangBaseCourante(FRang); }
  TRangCourantRestaure(const TRangCourantRestaure&) = delete;
  TRangCourantRestaure& operator=(const TRangCourantRestaure&) = delete;

 private:
  uint32_t FRang;
};

// Puts the run's parameters in place for the scope and nil again on every way out.
class TParametresEnPlace {
 public:
  TParametresEnPlace(TNetParametresFusion*& AChamp, TNetParametresFusion* AValeur) : FChamp(AChamp) {
    FChamp = AValeur;
  }
  ~TParametresEnPlace() { FChamp = nullptr; }
  TParametresEnPlace(const TParametresEnPlace&) = delete;
  TParametresEnPlace& operator=(const TParametresEnPlace&) = delete;

 private:
  TNetParametresFusion*& FChamp;
};

// Runs an after-hook at the end of its scope, also when an exception leaves it: into the result when
// that is still nil, into a scratch error otherwise. An exception of the hook itself while another is
// on its way is dropped (the first one reaches the caller).
template <class F>
class TApresHook {
 public:
  TApresHook(IPtr<IErreur>& AResultat, F AHook) : FResultat(AResultat), FHook(std::move(AHook)) {}
  // Destructors are noexcept by default; without noexcept(false), an exception thrown by the hook
  // on a normal exit would terminate the program.
  ~TApresHook() noexcept(false) {
    IPtr<IErreur> brouillon;
    // The hooks assign their argument outright, even to nil, so handing them a result that already
    // holds an error would erase it. The scratch pointer takes what they write in that case.
    IPtr<IErreur>& cible = FResultat ? brouillon : FResultat;
    // Compared with the count at construction, not with zero, so that a guard built during another
    // unwinding still recognises a normal exit. With 1 then and 1 now the hook may throw; with 1
    // then and 2 now its exception must stay inside.
    if (std::uncaught_exceptions() > FExceptions) {
      try {
        FHook(cible);
      } catch (...) {
      }
    } else {
      FHook(cible);
    }
  }
  TApresHook(const TApresHook&) = delete;
  TApresHook& operator=(const TApresHook&) = delete;

 private:
  IPtr<IErreur>& FResultat;
  F FHook;
  int FExceptions = std::uncaught_exceptions();
};

uint32_t RangDe(TNetBase* ABase) { return ABase->GetRangBase(); }

}  // namespace

// --- TNetParametresFusion ---------------------------------------------------------------------------------

void TNetParametresFusion::SetBaseSrc(TNetBase* ABase) {
  FBaseSrc = ABase;
  // Rank and in-memory base are read once, at this call; a nil base gives rank -1 and a nil
  // in-memory base, so the three fields agree.
  FIBaseSrc = ABase ? static_cast<int32_t>(RangDe(ABase)) : -1;
  FBaseXiSrc = ABase ? ABase->BaseXi() : nullptr;
}

void TNetParametresFusion::SetBaseDest(TNetBase* ABase) {
  FBaseDest = ABase;
  FIBaseDest = ABase ? static_cast<int32_t>(RangDe(ABase)) : -1;
  FBaseXiDest = ABase ? ABase->BaseXi() : nullptr;
}

void TNetParametresFusion::AddErreur(const IPtr<IErreur>& AErreur) {
  if (!AErreur) return;
  AjouterSousErreur(AErreur, FErreur, MsgErreurPendantFusion);
}

// Moves the gathered error out: it becomes the result, or a child of the result when there is one.
// Clearing the field keeps the next table from reporting the same error again.
void TNetParametresFusion::RetrieveErreurAndClear(IPtr<IErreur>& AResult) {
  if (!FErreur) return;
  if (!AResult)
    AResult = FErreur;
  else
    AResult->Add(FErreur);
  FErreur = nullptr;
}

// --- TFusionBases -----------------------------------------------------------------------------------------

TFusionBases::TFusionBases(TNetBase* ANetBaseSrc, TNetBase* ANetBaseDest)
    : FNetBaseSrc(ANetBaseSrc),
      FNetBaseDest(ANetBaseDest),
      FBaseXiSrc(ANetBaseSrc ? ANetBaseSrc->BaseXi() : nullptr),
      FBaseXiDest(ANetBaseDest ? ANetBaseDest->BaseXi() : nullptr),
      FTranslateur(Creer<TTranslateurCle>()),
      FDictionnaireFusionTable(Creer<TAssociationClasseObjet>(true, false)) {}

// The translator first, then the merge objects with their association.
TFusionBases::~TFusionBases() {
  FTranslateur.reset();
  FDictionnaireFusionTable.reset();
}

// The registration cannot sit in the constructor: a virtual call made there would not reach the
// derived class's DeclarerFusionTables.
void TFusionBases::AfterConstruction() { DeclarerFusionTables(); }

void TFusionBases::AjouterFusionTable(TFusionTable_* AFusionTable) {
  // The back pointer must be set before the object runs, since Parametres, InitialiserTables and
  // CreerTranslationIdent go through it.
  AFusionTable->FFusionBases = this;
  FDictionnaireFusionTable->SetValeur(&AFusionTable->ClassXi(), AFusionTable);
}

// The key is the address of the class description, so a table of a derived class does not find the
// object of its parent class. The static_cast relies on AjouterFusionTable being the only writer
// of the dictionary.
TFusionTable_* TFusionBases::FusionTableDeClasse(const TClasse& AClasseXi) const {
  return static_cast<TFusionTable_*>(FDictionnaireFusionTable->GetValeur(&AClasseXi));
}

void TFusionBases::AjouterTranslation(const TClasse& AClasseXi, uint32_t ANumeroSrc, uint32_t ANumeroDest) {
  FTranslateur->Ajouter(AClasseXi, ANumeroSrc, ANumeroDest);
}

bool TFusionBases::TranslaterCle(const TClasse& AClasseXi, uint32_t& ANumeroCle, bool AObligatoire) const {
  if (ANumeroCle == 0) return !AObligatoire;
  return FTranslateur->Translater(AClasseXi, ANumeroCle);
}

// An error still held by the parameters when a pass starts therefore stops that pass before its
// first table.
void TFusionBases::FaireAvantFusionner(IPtr<IErreur>& AErreur) { AErreur = FParametres->Erreur(); }

void TFusionBases::FaireApresFusionner(IPtr<IErreur>& AErreur) { AErreur = FParametres->Erreur(); }

IPtr<IErreur> TFusionBases::Fusionner(TNetParametresFusion* AParametres) {
  if (!FNetBaseSrc || !FNetBaseDest) return NouvelleErreur(MsgBasesFusionInexistantes);
  IPtr<IErreur> resultat;
  TParametresEnPlace enPlace(FParametres, AParametres);
  // A request for the conformity mode itself ends here with nil and no pass; the guard above still
  // sets the parameters back to nil.
  if (AParametres->Mode() == MF_TestConformite) return nullptr;
  // Both bases must be set before the first pass, because TraiterFusion takes the current rank
  // from IBaseDest.
  AParametres->SetBaseSrc(FNetBaseSrc);
  AParametres->SetBaseDest(FNetBaseDest);
  // Relies on the mode values being ordered, with conformity first and conversion last. For a
  // requested MF_Conversion, the loop runs the conformity pass, skips what lies between, then runs
  // the conversion; a failed first pass breaks out before the second.
  for (uint8_t i = MF_TestConformite; i <= MF_Conversion; ++i) {
    const auto mode = static_cast<TypeModeFusion>(i);
    if (mode != MF_TestConformite && mode != AParametres->Mode()) continue;
    if (!Passe(mode, resultat)) break;
  }
  return resultat;
}

bool TFusionBases::Passe(TypeModeFusion AMode, IPtr<IErreur>& AResultat) {
  // The conformity pass is told whole, its tables within it; the other passes table by table.
  const bool conformite = AMode == MF_TestConformite;
  if (conformite) SuivreEtape(EtapeConformiteFusion, false);
  // Set ahead of the hook, which may read the mode, and ahead of the tables, which compare it with
  // the modes they take part in.
  FParametres->SetModeEnCours(AMode);
  FaireAvantFusionner(AResultat);
  if (AResultat) {
    if (conformite) SuivreEtape(EtapeConformiteFusion, true);
    return false;
  }
  {
    // Declared only after the before-hook has succeeded, so a refused start gets no after-hook.
    // The inner braces make the hook run before the result is tested at the end.
    TApresHook apres(AResultat, [this](IPtr<IErreur>& AErreur) { FaireApresFusionner(AErreur); });
    // The source's table order counts: a reference can be translated only once the referred
    // article's pair is recorded, so referred tables have to come earlier.
    for (int32_t i = 0; i < FNetBaseSrc->GetNbNetTables(); ++i) {
      // varies: the base's net tables hold tables over in-memory tables and others
      auto* netSrc = dynamic_cast<TNetXi*>(FNetBaseSrc->NetXiDeRang(i));
      if (!netSrc) continue;
      TNetXi* netDest = FNetBaseDest->NetXiParNomDonnee(netSrc->NomDonnee());
      // A source table without a namesake in the destination is passed over without an error.
      if (!netDest) continue;
      IPtr<IErreur> erreurTable;
      if (TXiClientServeur_* xi = netSrc->XiObj())
        if (TFusionTable_* table = FusionTableDeClasse(xi->ClassType())) {
          // Needed before TraiterFusion, as articles are created and modified through this net
          // table.
          table->SetNetTableDest(netDest);
          if (!conformite) SuivreEtape(netSrc->NomDonnee(), false);
          erreurTable = table->TraiterFusion();
          if (!conformite) SuivreEtape(netSrc->NomDonnee(), true);
        }
      // Outside the conformity pass this is the only way a table's errors reach the result, so
      // they have to go through the parameters. If the second of three tables reports one, the
      // third still runs and the pass then answers false.
      FParametres->RetrieveErreurAndClear(AResultat);
      // A failing conformity test ends the run. The test told the user itself; the run's result holds
      // the table's error so that the caller does not read the stop as a success.
      if (AMode == MF_TestConformite && erreurTable) {
        if (!AResultat) AResultat = erreurTable;
        break;
      }
    }
  }
  if (conformite) SuivreEtape(EtapeConformiteFusion, true);
  return !AResultat;
}

// --- TFusionTable_ ----------------------------------------------------------------------------------------

TNetParametresFusion* TFusionTable_::Parametres() const { return FFusionBases->ParametresFusion(); }

void TFusionTable_::InitialiserTables() {
  FTableSrc = FFusionBases->BaseXiSrc() ? FFusionBases->BaseXiSrc()->TableDeClasse(*FClassXi) : nullptr;
  FTableDest = FFusionBases->BaseXiDest() ? FFusionBases->BaseXiDest()->TableDeClasse(*FClassXi) : nullptr;
}

TIndexXi* TFusionTable_::IndexParcours() { return FTableSrc->IndexCreation(); }

IPtr<IErreur> TFusionTable_::TraiterFusion() {
  IPtr<IErreur> resultat;
  InitialiserTables();
  // A table missing on either side means nothing to merge, not a failure.
  if (!FTableSrc || !FTableDest) return resultat;
  TNetParametresFusion* parametres = Parametres();
  if (!FModesFusion.Contient(parametres->ModeEnCours())) return resultat;
  // The guard must read the rank before the next line changes it, otherwise it would restore the
  // destination's own.
  TRangCourantRestaure rang;
  SetRangBaseCourante(static_cast<uint32_t>(parametres->IBaseDest()));
  FaireAvantFusionTable(resultat);
  if (resultat) return resultat;
  {
    // In its own scope so that the hook has written its error before resultat is returned.
    TApresHook apres(resultat, [this](IPtr<IErreur>& AErreur) { FaireApresFusionTable(AErreur); });
    if (parametres->ModeEnCours() == MF_TestConformite)
      TesterConformite(resultat);
    else
      FusionnerTable(resultat);
  }
  return resultat;
}

void TFusionTable_::FusionnerTable(IPtr<IErreur>& AErreur) {
  ListeCardinal numeros;
  // The numbers are listed in full before the first article is merged, so nothing written during
  // the merge changes the walk.
  IndexParcours()->ListeArticles(numeros);
  FusionnerArticles(numeros);
  // Errors on single records are found in the parameters, where the typed FusionnerArticles adds
  // them as it goes on to the next record.
  AErreur = Parametres()->Erreur();
}

void TFusionTable_::CreerTranslationIdent(uint32_t ANumeroSrc, uint32_t ANumeroDest) {
  // The pair is filed under the source table's class, or the declared class while no table is set;
  // TranslaterCle must be asked with the same class.
  FFusionBases->AjouterTranslation(FTableSrc ? FTableSrc->ClassType() : *FClassXi, ANumeroSrc, ANumeroDest);
}

uint32_t TFusionTable_::CreerNetArticle(void* AArticle) {
  uint32_t numero = 0;
  IPtr<IErreur> erreur = FNetTableDest->CreerArticle(AArticle, numero);
  // The refusal's error is dropped here and 0 stands for it, so callers have to test the number.
  return erreur ? 0 : numero;
}

void TFusionTable_::TrouverOuCreerArticle(TIndexXi* AIndex, uint32_t ANumeroSrc, void* AArticle, uint32_t& ANumeroDest,
                                          int32_t ALimiteRecherche, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  ANumeroDest = AIndex->TrouverNumero_(AArticle, ALimiteRecherche);
  // An article that is found is left unmodified, and several source articles may share it: if 5
  // and 9 both match destination 12, both translate to 12. AErreur stays nil after a refused
  // creation; only ANumeroDest at 0 shows it.
  if (ANumeroDest == 0) ANumeroDest = CreerNetArticle(AArticle);
  if (ANumeroDest != 0) CreerTranslationIdent(ANumeroSrc, ANumeroDest);
}

void TFusionTable_::TrouverOuCreerArticleMultiIndex(const std::vector<TIndexXi*>& AIndex,
                                                    const std::vector<int32_t>& ALimites, IPtr<IErreur>& AErreur,
                                                    uint32_t& ANumeroDest, void* AArticle, uint32_t ANumeroSrc) {
  AErreur = nullptr;
  ANumeroDest = 0;
  // Stops at the first index that finds an article. With three indexes and limits {2}, the first
  // compares two fields and the others all of theirs, a missing limit counting as 0.
  for (size_t i = 0; i < AIndex.size() && ANumeroDest == 0; ++i)
    ANumeroDest = AIndex[i]->TrouverNumero_(AArticle, i < ALimites.size() ? ALimites[i] : 0);
  if (ANumeroDest == 0) ANumeroDest = CreerNetArticle(AArticle);
  if (ANumeroDest != 0) CreerTranslationIdent(ANumeroSrc, ANumeroDest);
}

void TFusionTable_::CreerArticleDest(uint32_t ANumeroSrc, void* AArticle, uint32_t& ANumeroDest,
                                     IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  ANumeroDest = CreerNetArticle(AArticle);
  if (ANumeroDest == 0)
    AErreur = NouvelleErreur(MsgEchecCreation);
  else
    CreerTranslationIdent(ANumeroSrc, ANumeroDest);
}

void TFusionTable_::ModifierArticleDest(uint32_t ANumeroDest, void* AArticle, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // The net table's own error is not passed on.
  const uint32_t ident = FTableDest->NumeroEnIdent(ANumeroDest);
  bool echec = ident == 0;
  if (!echec) {
    // Overwrites the ident in the caller's buffer, so a record copied from the source takes the
    // identity of the destination article it replaces.
    FTableDest->SetIdent_(AArticle, ident);
    echec = static_cast<bool>(FNetTableDest->ModifierArticle(ANumeroDest, AArticle));
  }
  if (echec) AErreur = NouvelleErreur(MsgEchecModification);
}

uint32_t TFusionTable_::TrouverArticleDest(TIndexXi* AIndex, uint32_t ANumeroSrc, const void* ARecherche,
                                           void* ADestination) {
  const uint32_t numero = AIndex->TrouverNumero_(ARecherche, 0);
  if (numero == 0) return 0;
  CreerTranslationIdent(ANumeroSrc, numero);
  // The untyped buffer must be large enough for a record of the destination table.
  FTableDest->GetContenuArticle_(numero, ADestination);
  return numero;
}

}  // namespace nv
