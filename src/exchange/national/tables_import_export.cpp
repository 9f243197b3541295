// The STS-Web exchange tables: translations, the transfer walk, the children look-ups, the engine's order
// and the discipline hours' pre-treatment.
#include "exchange/national/tables_import_export.h"

#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/national/import_export.h"
#include "exchange/objectdb/transitoires.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "net/services/appels_services.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

using enum TypeArticle;

// Moves the records of exchange tables into the current base and gives the engine its list of
// tables. A pre-treatment first changes flags or hours; the transfer then notes the size of the
// matching base table, visits the records and sums up unshown warnings with this message, whose %s
// takes the table's name. The number of created records is settled after that. The children
// look-ups share one index walk, which the hours' pre-treatment also relies on.
const TChaineRessource& GWarningTransfertSTS =
    DeclarerChaineRessource("TableImportExport", "TableImporExportWarningTransfertVersZYV",
                            "Des avertissements du transfert de la table %s n'ont pas été affichés.");

// Returns the base type whatever T is, so that the rows of ClassesTablesImportExport can hold all
// the makers in one field.
template <class T>
TTableImportExport* Fabrique() {
  return Creer<T>();
}

}  // namespace

TTableImportExport::TTableImportExport(TypeClasseArticle AArticle, TypeArticle ATypeArticle)
    : TTable(AArticle, nullptr, true), FTypeArticle(ATypeArticle) {}

TTableImportExport::~TTableImportExport() = default;

void TTableImportExport::AddTranslation(uint32_t AAncienNumero, uint32_t ANouveauNumero) {
  // The map is made on the first translation; its absence tells Translater that none was recorded.
  if (!FTranslation) FTranslation = std::make_unique<std::unordered_map<uint32_t, uint32_t>>();
  (*FTranslation)[AAncienNumero] = ANouveauNumero;
}

bool TTableImportExport::Translater(uint32_t AAncienNumero, uint32_t& ANouveauNumero) const {
  if (!FTranslation) return false;
  const auto it = FTranslation->find(AAncienNumero);
  // A recorded 0 reads like a missing entry. With 7 -> 42 recorded, 7 gives 42 and true, 8 gives 0
  // and false.
  ANouveauNumero = it == FTranslation->end() ? 0 : it->second;
  return ANouveauNumero != 0;
}

void TTableImportExport::CompteArticlesZYVCrees() {
  // Until this call FNbArticlesCree holds the size before the transfer, afterwards the gain: 120
  // before and 125 now give 5. A second call would subtract the gain, so call it once after each
  // transfer.
  if (FPointeurXi) FNbArticlesCree = static_cast<int32_t>(FPointeurXi->NombreArticles()) - FNbArticlesCree;
}

namespace {

// The records of a product table, its empty record left out.
template <class T>
uint32_t Enregistrements(T* ATable) {
  if (!ATable) return 0;
  uint32_t n = 0;
  for (uint32_t numero : ATable->NumerosArticles()) {
    // Decided at compile time: a table type without NumeroArticleVide has every record counted.
    if constexpr (requires { ATable->NumeroArticleVide(); })
      if (numero == ATable->NumeroArticleVide()) continue;
    ++n;
  }
  return n;
}

}  // namespace

TXi* TTableImportExportUAJ::InitPointeurXi() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? base->FEtablissement : nullptr;
}

TXi* TTableImportExportMatiere::InitPointeurXi() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? base->FMatiere : nullptr;
}

// The count is taken on FMEFGEP, not on the FMEF table whose MEFs get forecast structures.
TXi* TTableImportExportMEF::InitPointeurXi() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? base->FMEFGEP : nullptr;
}

TXi* TTableImportExportDivision::InitPointeurXi() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? base->FClasse : nullptr;
}

TXi* TTableImportExportIndividu::InitPointeurXi() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? base->FProfesseur : nullptr;
}

uint32_t TTableImportExport::NombreTotalDonneesZYVATransferer() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 7;
  // A table the base lacks counts 0. With 3 classes, 2 groups and nothing else the result is 2 * 3
  // + 2 + 7 = 15.
  return 2 * Enregistrements(base->FClasse) + Enregistrements(base->FGroupe) + Enregistrements(base->FCours) +
         Enregistrements(base->FProfesseur) + Enregistrements(base->FMatiere) + Enregistrements(base->FFonctionProf) +
         Enregistrements(base->FAHE) + Enregistrements(base->FModalite) + Enregistrements(base->FAlternance) + 7;
}

IPtr<IErreurStatut> TTableImportExport::TransfererVersPointeurGEP(sts::TImportExport* AImportExport) {
  FPointeurXi = InitPointeurXi();
  // Must come before the walk: this is the starting size that CompteArticlesZYVCrees subtracts.
  if (FPointeurXi) FNbArticlesCree = static_cast<int32_t>(FPointeurXi->NombreArticles());
  // Settled once for the whole walk. Without an import object the records take the ordinary
  // transfer and no status is traced.
  const bool reimport =
      AImportExport && AImportExport->TypeTraitement() == TypeTraitementGEP::TG_ImporterFichier_STS_EDT;
  UniqueObjet<TTransfertArticle> visiteur(Creer<TTransfertArticle>(
      [AImportExport, reimport](TObject* AInstance) -> IPtr<IErreurStatut> {
        // varies: a table of the exchange holds its records; another object is passed over.
        auto* article = ConversionDynamique<TArticleImportExport>(AInstance);
        if (!article) return nullptr;
        // The transfer methods take no argument, so the record must receive the import object
        // first.
        article->SetImportExport(AImportExport);
        return reimport ? article->TransfererPourReImport() : article->TransfererVersPointeurGEP();
      },
      [AImportExport](const IPtr<IErreurStatut>& AStatut) {
        if (AImportExport) AImportExport->AddTrace(AStatut);
      }));
  ParcourirArticles(0, visiteur.get());
  // An error wins over the summary warning. With neither, FErreur is null and so is the result.
  if (visiteur->FErreur || !visiteur->FSignaleWarningToUser) return visiteur->FErreur;
  // The class's name without its first letter.
  const std::string nom = std::string(ClassName()).substr(1);
  return IPtr<IErreurStatut>(Creer<TErreurStatut>(FormaterMessage(ChargerChaineRessource(GWarningTransfertSTS), {nom}),
                                                  TypeErreurStatuts{TS_WARNING, TS_TRACEUSER}));
}

// Finds the children without scanning the table: a temporary key gives the rank where they start
// in the index, then the following ranks are read until one fails AContinuer. This needs the key
// fields to be those the index sorts on first, so that siblings are adjacent. Numbers are
// appended; AListe is not cleared.
template <class FInit, class FCont>
bool TTableImportExport::ListerEnfants(int32_t ARangIndex, FInit AInitialiser, FCont AContinuer,
                                       std::vector<TypeNumeroArticle>& AListe, size_t AMaximum) {
  const int32_t index = TArticleImportExport::NumeroIndex(ClasseArticle(), ARangIndex);
  // A missing index or an empty table still gives true with nothing added; false is the base
  // class's answer for a table without children.
  if (index == AucunArticle || NombreArticles() == 0) return true;
  TArticle* cle = TArticle::CreerTransitoire(ClasseArticle(), nullptr, AucunArticle);
  AInitialiser(*cle);
  TypeResultatRecherche resultat = rrPasTrouve;
  TypeRangArticle rang = ChercherRangArticle(cle, index, resultat);
  // Only the rank is needed from here on, so the key is released before the walk.
  cle->LibererTransitoire();
  size_t n = 0;
  // Ranks count from 1. The search result is not read: AContinuer rejects a first record that is
  // no child. AMaximum limits this call's additions, whatever AListe already held.
  for (; rang >= 1 && rang <= NombreArticles() && n < AMaximum; ++rang) {
    TArticle* a = AccederParNumero(NumeroDuRang(rang, index), maTable);
    if (!a || !a->EstValide() || !AContinuer(*a)) break;
    AListe.push_back(a->NumeroArticle());
    ++n;
  }
  return true;
}

namespace {

uint32_t NumeroDe(TArticleImportExport* AArticle) { return static_cast<uint32_t>(AArticle->NumeroArticle()); }

// exact: only a group's own records are a group's.
bool EstGroupe(TArticleImportExport* AArticle) { return &AArticle->ClassType() == &TArticleGroupe::ClasseStatique(); }

}  // namespace

// A group and a parent of another kind can have the same number, so the flag in field 3 is
// compared too: group 5 looks for (true, 5), any other parent 5 for (false, 5).
bool TTableImportExportService::GetListeArticleParNumeroParent(TArticleImportExport* AArticle,
                                                               std::vector<TypeNumeroArticle>& AListe) {
  const uint32_t parent = NumeroDe(AArticle);
  const bool groupe = EstGroupe(AArticle);
  return ListerEnfants(
      0,
      [&](TArticle& c) {
        c.SetChampBooleen(3, groupe);
        c.SetChampCardinal(2, parent);
      },
      [&](TArticle& a) { return a.GetChampCardinal(2) == parent && a.GetChampBooleen(3) == groupe; }, AListe);
}

// Each expansion defines one look-up, Champ being the field that holds the parent's number.
// __VA_OPT__ adds the comma only when a maximum follows; otherwise the default of ListerEnfants
// applies.
#define NV_ENFANTS_STS(Classe, Champ, ...)                                                                    \
  bool Classe::GetListeArticleParNumeroParent(TArticleImportExport* AArticle,                                 \
                                              std::vector<TypeNumeroArticle>& AListe) {                       \
    const uint32_t parent = NumeroDe(AArticle);                                                               \
    return ListerEnfants(                                                                                     \
        0, [&](TArticle& c) { c.SetChampCardinal(Champ, parent); },                                           \
        [&](TArticle& a) { return a.GetChampCardinal(Champ) == parent; }, AListe __VA_OPT__(, ) __VA_ARGS__); \
  }
// The allowances stop at 2 records per call, and the memberships are searched on field 1 where the
// others use field 0.
NV_ENFANTS_STS(TTableImportExportDisciplineProfesseur, 0)
NV_ENFANTS_STS(TTableImportExportEnseignant, 0)
NV_ENFANTS_STS(TTableImportExportINDEMNITE, 0, 2)
NV_ENFANTS_STS(TTableImportExportARE, 0)
NV_ENFANTS_STS(TTableImportExportDivisionAppartenance, 1)
NV_ENFANTS_STS(TTableImportExportSemaines, 0)
NV_ENFANTS_STS(TTableImportExportCours, 0)
#undef NV_ENFANTS_STS

IPtr<IErreurStatut> TTableImportExportTypeAHE::PreTraitementTransfertVersPointeurGEP(
    sts::TImportExport* AImportExport) {
  if (!AImportExport || AImportExport->TypeTraitement() != TypeTraitementGEP::TG_EtablirCorrespondances) return nullptr;
  TCardinalDynArray types;
  // If reading the numbers throws, the clearing is skipped and the null status reports no error.
  try {
    types = BaseXiDrvDeNumero(RangBaseCourante()).FAHE->NumerosArticles();
  } catch (...) {
    return nullptr;
  }
  ModifierDepuisGEPTableauViaServiceAHE(types, false);
  return nullptr;
}

// Unlike the AHE types, the weightings are cleared whatever the treatment: the import object is
// ignored.
IPtr<IErreurStatut> TTableImportExportTauxPonderation::PreTraitementTransfertVersPointeurGEP(sts::TImportExport*) {
  TCardinalDynArray ponderations;
  try {
    ponderations = BaseXiZYVCourante().FPonderation->NumerosArticles();
  } catch (...) {
    return nullptr;
  }
  ModifierDepuisSTSWEBPonderations(ponderations, false);
  return nullptr;
}

IPtr<IErreurStatut> TTableImportExportDisciplineProfesseur::PreTraitementTransfertVersPointeurGEP(
    sts::TImportExport* AImportExport) {
  // The parents are in another table of the same run; without it the disciplines cannot be grouped
  // and nothing changes.
  TTableImportExport* individus = AImportExport ? AImportExport->TrouverTableDeTypeArticle(AR_INDIVIDU) : nullptr;
  if (!individus) return nullptr;
  const int32_t index = TArticleImportExport::NumeroIndex(individus->ClasseArticle(), 0);
  IPtr<IErreurStatut> resultat;
  for (TypeRangArticle rang = 1; rang <= individus->NombreArticles(); ++rang) {
    // exact: the individuals' table holds individuals.
    auto* individu =
        static_cast<TArticleImportExport*>(individus->AccederParNumero(individus->NumeroDuRang(rang, index), maTable));
    std::vector<TypeNumeroArticle> disciplines;
    GetListeArticleParNumeroParent(individu, disciplines);
    // A lone discipline already holds the whole total. The test also guarantees that front()
    // exists below.
    if (disciplines.size() < 2) continue;
    TypeDuree total = TypeDuree::Create(0.0);
    // Total and maximum are complete before any record is written, because the second loop
    // overwrites the hours they come from. Hours of 0.5, 0.25 and 0.25 total 1.0 and become 1.0,
    // -1 and -1.
    TypeDuree maximum = AccederParNumero(disciplines.front(), maTable)->GetChampDuree(2);
    for (TypeNumeroArticle n : disciplines) {
      const TypeDuree h = AccederParNumero(n, maTable)->GetChampDuree(2);
      total.FValeur += h.FValeur;
      if (h.FValeur > maximum.FValeur) maximum = h;
    }
    for (TypeNumeroArticle n : disciplines) {
      TArticle* copie = AccederParNumero(n, maTransitoire);
      // Exact equality works because maximum is a copy of one of these values, not a computed one.
      copie->SetChampDuree(2, copie->GetChampDuree(2).FValeur == maximum.FValeur ? total : TypeDuree::Create(-1.0));
      const IPtr<IErreur> erreur = copie->Modifier(nullptr);
      // Released before the error is tested, so that both paths free the copy.
      copie->LibererTransitoire();
      if (erreur) {
        // Only the first error is kept for the result. The break leaves this individual's
        // remaining disciplines as they were, while the next individuals are still treated.
        if (!resultat) resultat = TErreurStatut::FactoryFromIErreur(erreur, TypeErreurStatuts{TS_ERREUR});
        break;
      }
    }
  }
  return resultat;
}

const std::vector<TDefinitionTableImportExport>& ClassesTablesImportExport() {
  // Built on the first call, then shared by reference. The flags are Import, then Export: AR_MEF
  // is import only, AR_ALTERNANCE export only. Each row repeats the kind its class passes to the
  // constructor, so the two must change together.
  static const std::vector<TDefinitionTableImportExport> tables{
      {&Fabrique<TTableImportExportUAJ>, AR_UAJ, true, true},
      {&Fabrique<TTableImportExportAcademie>, AR_ACADEMIE, true, false},
      {&Fabrique<TTableImportExportAnneeScolaire>, AR_ANNEE_SCOLAIRE, true, true},
      {&Fabrique<TTableImportExportCivilite>, AR_CIVILITE, true, false},
      {&Fabrique<TTableImportExportTypeAHE>, AR_TYPE_AHE, true, true},
      {&Fabrique<TTableImportExportMatiere>, AR_MATIERE, true, true},
      {&Fabrique<TTableImportExportMEFStat4>, AR_MEFSTAT4, true, true},
      {&Fabrique<TTableImportExportMEF>, AR_MEF, true, false},
      {&Fabrique<TTableImportExportFonction>, AR_FONCTION, true, true},
      {&Fabrique<TTableImportExportGrade>, AR_GRADE, true, false},
      {&Fabrique<TTableImportExportProgramme>, AR_PROGRAMME, true, false},
      {&Fabrique<TTableImportExportTauxPonderation>, AR_TAUX_POND, true, true},
      {&Fabrique<TTableImportExportAlternances>, AR_ALTERNANCE, false, true},
      {&Fabrique<TTableImportExportModCours>, AR_MOD_COURS, true, true},
      {&Fabrique<TTableImportExportContrat>, AR_CONTRAT, true, true},
      {&Fabrique<TTableImportExportIndividu>, AR_INDIVIDU, true, true},
      {&Fabrique<TTableImportExportDivision>, AR_DIVISION, true, true},
      {&Fabrique<TTableImportExportGroupe>, AR_GROUPE, true, true},
      {&Fabrique<TTableImportExportService>, AR_SERVICE, true, true},
      {&Fabrique<TTableImportExportProfesseurPrincipal>, AR_PROF_PRINC, true, false},
      {&Fabrique<TTableImportExportDisciplineProfesseur>, AR_PROF_DISC, true, false},
      {&Fabrique<TTableImportExportEnseignant>, AR_ENSEIGNANT, true, true},
      {&Fabrique<TTableImportExportMEFAppartenance>, AR_MEF_APPARTENANCE, true, false},
      {&Fabrique<TTableImportExportDivisionAppartenance>, AR_DIVISION_APPARTENANCE, true, true},
      {&Fabrique<TTableImportExportARE>, AR_ARE, false, true},
      {&Fabrique<TTableImportExportINDEMNITE>, AR_INDEMNITE, false, true},
      {&Fabrique<TTableImportExportHoraires>, AR_HORAIRE, false, true},
      {&Fabrique<TTableImportExportSemaines>, AR_SEMAINE, false, true},
      {&Fabrique<TTableImportExportCours>, AR_COURS, false, true}};
  return tables;
}

}  // namespace nv
