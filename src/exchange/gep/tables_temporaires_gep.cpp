// The temporary GEP tables and the version of a folder's GEP files.
#include "exchange/gep/tables_temporaires_gep.h"

#include "exchange/gep/fichier_dbase.h"
#include "exchange/gep/lecture_gep.h"
#include "kernel/index_xi.h"

namespace nv {
namespace {
namespace tables_temporaires_gep_detail {

// Tests with < in both directions rather than subtracting: the numbers are unsigned 32-bit, and 1
// - 2 would wrap to 4294967295, a positive-looking difference, instead of giving -1.
int Comparer(uint32_t A, uint32_t B) { return A < B ? -1 : (B < A ? 1 : 0); }
template <size_t N>
int Comparer(const TChaineCourte<N>& A, const TChaineCourte<N>& B) {
  // The order comes back through the third argument. It starts at 0, the value the comparers below
  // read as "equal, go on to the next key field".
  int resultat = 0;
  ComparerTextes(A.VersChaine(), B.VersChaine(), resultat);
  return resultat;
}

// The unique index 1 of a table: the record's key fields compared in order, a search at level N comparing
// the first N only.
template <class TRecord, int (*FComparer)(const TRecord&, const TRecord&, int32_t)>
class TIndexTemporaire : public TIndexComparaison_ {
 public:
  explicit TIndexTemporaire(TXi& AXi) : TIndexComparaison_(AXi, 1, ProcModeIndexationParDefaut(true)) {}
  // The contents arrive untyped and are cast to TRecord, so the index must sit on a table of that
  // same record. The macro further down ensures this by deriving table and record from one name,
  // and a comparer written for another record does not compile there.
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    return FComparer(*static_cast<const TRecord*>(AContenuA), *static_cast<const TRecord*>(AContenuB), ANiveau);
  }
};

// A key of one field has no shorter prefix to search on, so the level is left unnamed and ignored
// here and in the other single-field comparers.
int InfosProf(const TypeInfosProfTemp& A, const TypeInfosProfTemp& B, int32_t) {
  return Comparer(A.NumeroProfGEP, B.NumeroProfGEP);
}
// Example: for professor 12 with activities 3 and 5, level 1 returns 0, so a search finds the
// professor whatever the activity. At level 2 the activities decide and the result is -1.
int RelProfAHE(const TypeRelProfAHETemp& A, const TypeRelProfAHETemp& B, int32_t ANiveau) {
  if (int r = Comparer(A.NumeroProfGEP, B.NumeroProfGEP); r || ANiveau == 1) return r;
  return Comparer(A.NumeroAHE, B.NumeroAHE);
}
int GradeProf(const TypeGradeProfTemp& A, const TypeGradeProfTemp& B, int32_t) { return Comparer(A.Code, B.Code); }
int ModaliteAffectation(const TypeModaliteAffectationTemp& A, const TypeModaliteAffectationTemp& B, int32_t) {
  return Comparer(A.Code, B.Code);
}
// The key is the agent, not the echelon's number: the table holds one echelon per agent, and a
// later record of that agent is refused even with another number or date.
int Echelon(const TypeEchelonTemp& A, const TypeEchelonTemp& B, int32_t) { return Comparer(A.NumAgent, B.NumAgent); }
int DateInspection(const TypeDateInspectionTemp& A, const TypeDateInspectionTemp& B, int32_t) {
  return Comparer(A.NumAgent, B.NumAgent);
}
int Support(const TypeSupportTemp& A, const TypeSupportTemp& B, int32_t) { return Comparer(A.Numero, B.Numero); }
int Fonction(const TypeFonctionTemp& A, const TypeFonctionTemp& B, int32_t) { return Comparer(A.Code, B.Code); }
int ModaliteService(const TypeModaliteServiceTemp& A, const TypeModaliteServiceTemp& B, int32_t) {
  return Comparer(A.Code, B.Code);
}
int RelatModaliteServiceAgent(const TypeRelatModaliteServiceAgentTemp& A, const TypeRelatModaliteServiceAgentTemp& B,
                              int32_t) {
  return Comparer(A.NumAgent, B.NumAgent);
}
// The first field that differs decides. Two pupils with the same two codes are equal at levels 1
// and 2 and are told apart by their number beyond, so both can be stored while a search at level 2
// still reaches the whole group.
int RelationEleveMEF(const TypeRelationEleveMEFTemp& A, const TypeRelationEleveMEFTemp& B, int32_t ANiveau) {
  if (int r = Comparer(A.CodeMEF, B.CodeMEF); r || ANiveau == 1) return r;
  if (int r = Comparer(A.CodeMEF2, B.CodeMEF2); r || ANiveau == 2) return r;
  return Comparer(A.NumeroEleve, B.NumeroEleve);
}

// The file is there (found without regard to case) and opens; its field of that name, or null.
bool OuvrirDuDossier(const std::string& ADossier, const std::string& ANom, IPtr<TFichierDBase>& AFichier) {
  const std::string chemin = TrouverFichierDansDossierGEP(ADossier, ANom);
  // A missing file gives false without an attempt to open it, hence without the message a failed
  // opening shows. The callers treat both cases alike.
  return !chemin.empty() && OuvrirFichierDBase(chemin, AFichier);
}
bool Existe(const std::string& ADossier, const std::string& ANom) {
  return !TrouverFichierDansDossierGEP(ADossier, ANom).empty();
}

}  // namespace tables_temporaires_gep_detail
}  // namespace

namespace tmp = tables_temporaires_gep_detail;

// Each table builds its index in its own constructor, so no table exists without its unique key.
// The table name gives the class and the record, the second argument the comparer.
#define NV_INDEX_TEMPORAIRE_GEP(NOM, COMPARER) \
  TXi##NOM::TXi##NOM() { new tmp::TIndexTemporaire<Type##NOM, &tmp::COMPARER>(*this); }
NV_INDEX_TEMPORAIRE_GEP(InfosProfTemp, InfosProf)
NV_INDEX_TEMPORAIRE_GEP(RelProfAHETemp, RelProfAHE)
NV_INDEX_TEMPORAIRE_GEP(GradeProfTemp, GradeProf)
NV_INDEX_TEMPORAIRE_GEP(ModaliteAffectationTemp, ModaliteAffectation)
NV_INDEX_TEMPORAIRE_GEP(EchelonTemp, Echelon)
NV_INDEX_TEMPORAIRE_GEP(DateInspectionTemp, DateInspection)
NV_INDEX_TEMPORAIRE_GEP(SupportTemp, Support)
NV_INDEX_TEMPORAIRE_GEP(FonctionTemp, Fonction)
NV_INDEX_TEMPORAIRE_GEP(ModaliteServiceTemp, ModaliteService)
NV_INDEX_TEMPORAIRE_GEP(RelatModaliteServiceAgentTemp, RelatModaliteServiceAgent)
NV_INDEX_TEMPORAIRE_GEP(RelationEleveMEFTemp, RelationEleveMEF)
#undef NV_INDEX_TEMPORAIRE_GEP

void TTablesTemporairesGEP::Creer() {
  // Without this, a second call would overwrite the pointers and lose the tables they hold. The
  // calls below need the nv:: prefix because the member Creer hides the free function of that
  // name.
  Liberer();
  InfosProfTemp = nv::Creer<TXiInfosProfTemp>();
  RelProfAHETemp = nv::Creer<TXiRelProfAHETemp>();
  GradeProfTemp = nv::Creer<TXiGradeProfTemp>();
  ModaliteAffectationTemp = nv::Creer<TXiModaliteAffectationTemp>();
  EchelonTemp = nv::Creer<TXiEchelonTemp>();
  DateInspectionTemp = nv::Creer<TXiDateInspectionTemp>();
  SupportTemp = nv::Creer<TXiSupportTemp>();
  FonctionTemp = nv::Creer<TXiFonctionTemp>();
  ModaliteServiceTemp = nv::Creer<TXiModaliteServiceTemp>();
  RelatModaliteServiceAgentTemp = nv::Creer<TXiRelatModaliteServiceAgentTemp>();
  RelationEleveMEFTemp = nv::Creer<TXiRelationEleveMEFTemp>();
}

// Also runs on null members: the destructor calls it even when Creer never ran, and the first
// Creer calls it before any table exists.
void TTablesTemporairesGEP::Liberer() {
  nv::Liberer(InfosProfTemp);
  nv::Liberer(RelProfAHETemp);
  nv::Liberer(GradeProfTemp);
  nv::Liberer(ModaliteAffectationTemp);
  nv::Liberer(EchelonTemp);
  nv::Liberer(DateInspectionTemp);
  nv::Liberer(SupportTemp);
  nv::Liberer(FonctionTemp);
  nv::Liberer(ModaliteServiceTemp);
  nv::Liberer(RelatModaliteServiceAgentTemp);
  nv::Liberer(RelationEleveMEFTemp);
}

// Starts from the newest version and steps down as files or fields are found lacking. Example: no
// X_TIH.DBF gives GEP9, an X_PRG.DBF without PRGELE gives GEP8NGM, and an X_ALT.DBF whose ALTCOD
// is 2 wide ends at GEP8.
TypeVersionImportGEP DeterminerVersionImportGEP(const std::string& ADossier, TypeModeImportExport AMode) {
  using V = TypeVersionImportGEP;
  if (AMode == TypeModeImportExport::ImportPROSEC) return V::PROSEC;
  V version = V::GEP13;
  if (!tmp::Existe(ADossier, "X_TIH.DBF")) version = V::GEP9;
  if (version == V::GEP9) {
    IPtr<TFichierDBase> fichier;
    // X_PRG.DBF takes precedence: F_PRG.DBF is looked at only when the first is absent, not when
    // it fails to open.
    const bool x = tmp::Existe(ADossier, "X_PRG.DBF");
    if (x || tmp::Existe(ADossier, "F_PRG.DBF")) {
      if (tmp::OuvrirDuDossier(ADossier, x ? "X_PRG.DBF" : "F_PRG.DBF", fichier) &&
          !fichier->GetChampDuNom("PRGELE", false))
        version = V::GEP8NGM;
    } else {
      version = V::GEP7;
    }
  }
  if (version == V::GEP8NGM) {
    IPtr<TFichierDBase> fichier;
    // An absent X_ALT.DBF leaves GEP8NGM; only a file that opens can bring the version down to
    // GEP8.
    if (tmp::OuvrirDuDossier(ADossier, "X_ALT.DBF", fichier)) {
      const TInfoChampDBase* champ = fichier->GetChampDuNom("ALTCOD", false);
      if (!champ || champ->TailleChamp() != 3) version = V::GEP8;
    }
  }
  return version;
}

}  // namespace nv
