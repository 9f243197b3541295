/*
 * Drives the small edit-and-select lists of the school's reference tables from one table of rows,
 * LignesEdition, where each row gives a list its labels, its calls and its refusal texts.
 * EditerEtSelectionner finds the row of a kind and opens the list window, whose model
 * DefinirColonnesEdition fills with callbacks. From then on the window calls these: typing goes
 * through ValiderTexte, deletion through SupprimerLigne, and both act on the base through the
 * services before they refresh the model. Row 0 is the creation line, and a record number of 0
 * means that the row has no record. The teachers' statuses and the exit regimes need two columns
 * and have their own set-up. The callbacks hold references to the model and the base, which must
 * outlive them.
 */
#include "ui/server/editer_et_selectionner.h"

#include <memory>

#include <QApplication>

#include "core/textes_traduits.h"
#include "engine/domain/etablissements.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/services/appels_services_declares.h"
#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/server/fiche_liste_edition.h"

namespace nv {

namespace {

using G = TypeGenreEdition;

constexpr const char* CleSuppressionImpossible = "FicLstSelectionSuppressionImpossible";
constexpr const char* CleModificationImpossible = "FicLstSelectionModificationImpossible";
// Font size of the display-size number 1.
constexpr int32_t TaillePoliceListe = 8;

// Without a QApplication, as in a run with no windows, there is nothing to beep with and the call
// does nothing.
void Bip() {
  if (QApplication::instance()) QApplication::beep();
}

void Informer(const std::string& ATitre, const std::string& ATexte) {
  AfficherMessageSkinne(true, ATexte, ATitre, TZyVMsgDlgType::MDTInformation, {TZyVMsgDlgBtn::MDBOK});
}

// Only Yes confirms, so closing the box in another way keeps the record.
bool Confirmer(const std::string& ATexte) {
  return AfficherMessageSkinne(true, ATexte, std::string(), TZyVMsgDlgType::MDTConfirmation,
                               {TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo}) == mrYes;
}

// Trims spaces and tabs only. For "  ab " the first kept position is 2 and the last is 3, so 2
// characters are taken. A text with nothing but blanks gives an empty string, which avoids
// computing a length from npos.
std::string SansBlancsAutour(const std::string& ATexte) {
  const size_t debut = ATexte.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return ATexte.substr(debut, ATexte.find_last_not_of(" \t") - debut + 1);
}

// Puts a reason and what follows from it in one message, on two lines: for instance that a record
// is used, then the question whether to delete it.
std::string Cles(const char* APremiere, const char* ASeconde) {
  return TexteCleEdition(APremiere) + "\n" + TexteCleEdition(ASeconde);
}

// --- labels and checks by table ---

template <class X, class C>
std::string LibelleChamp(X* ATable, uint32_t ANumero, C X::TypeArticle::*AChamp) {
  // A table that is not loaded and a number without a record both give an empty label, so the
  // callers need no test of their own. The member pointer chooses which field of the record serves
  // as the label.
  if (!ATable) return {};
  const auto* article = ATable->GetArticle(ANumero);
  return article ? std::string(article->FContenu.*AChamp) : std::string();
}

// A missing table answers false, which lets the deletion or the change go on to the next check.
template <class X>
bool PreExistant(X* ATable, uint32_t ANumero) {
  return ATable && ATable->EstPreExistant(ANumero);
}

template <class L>
bool NonVide(const L& ALes) {
  return !ALes.empty();
}

std::string LibelleGrade(TBaseXiZYV& B, uint32_t N) { return LibelleChamp(B.FGrade, N, &TypeGrade::Libelle); }
std::string LibelleModaliteService(TBaseXiZYV& B, uint32_t N) {
  return LibelleChamp(B.FModaliteService, N, &TypeModaliteService::Libelle);
}
std::string LibelleModaliteAffectation(TBaseXiZYV& B, uint32_t N) {
  return LibelleChamp(B.FModaliteAffectation, N, &TypeModaliteAffectation::Libelle);
}
std::string LibelleFonctionProf(TBaseXiZYV& B, uint32_t N) {
  return LibelleChamp(B.FFonctionProf, N, &TypeFonctionProf::Libelle);
}
std::string LibelleStatut(TBaseXiZYV& B, uint32_t N) { return LibelleChamp(B.FStatut, N, &TypeStatut::Libelle); }
std::string LibelleEtablissement(TBaseXiZYV& B, uint32_t N) {
  return LibelleChamp(B.FEtablissement, N, &TypeEtablissement::Nom);
}
std::string LibelleNatureSupport(TBaseXiZYV& B, uint32_t N) {
  return LibelleChamp(B.FNatureSupport, N, &TypeNatureSupport::Libelle);
}
std::string LibelleGenreEtablissement(TBaseXiZYV& B, uint32_t N) {
  // The table's empty record is shown as "none" rather than by its stored label. The test on 0
  // keeps a row without a record from matching it.
  if (B.FGenreEtablissement && N != 0 && N == B.FGenreEtablissement->NumeroArticleVide())
    return TexteCleEdition("FicLstEditionAucun");
  return LibelleChamp(B.FGenreEtablissement, N, &TypeGenreEtablissement::Libelle);
}
std::string LibelleRegimeEleve(TBaseXiZYV& B, uint32_t N) {
  return LibelleChamp(B.FRegimeEleve, N, &TypeRegimeEleve::LibelleLong);
}
std::string CodeRegimeSortie(TBaseXiZYV& B, uint32_t N) {
  return LibelleChamp(B.FRegimeSortie, N, &TypeRegimeSortie::Code);
}

// Tells whether at least one teacher refers to record N. The member pointer names the teachers'
// search to run, so each kind of reference shares this test and its guard on a missing table.
bool ProfesseursDe(TBaseXiZYV& B, TCardinalDynArray (TXiProfesseur::*AListe)(uint32_t), uint32_t N) {
  return B.FProfesseur && NonVide((B.FProfesseur->*AListe)(N));
}

// The usual decision for a deletion: a pre-existing record is refused first, then a used one, and
// the rest only need a confirmation. When a record is both, the user is told that it is
// pre-existing. A refusal leaves the confirmation empty, and SupprimerLigne reads the refusal
// first.
TDecisionSuppression SuppressionSimple(bool APreExistant, bool AReference, const char* ACleDefaut,
                                       const char* ACleReference, const char* ACleConfirmation) {
  if (APreExistant) return {ACleDefaut, false, {}};
  if (AReference) return {ACleReference, false, {}};
  return {{}, false, TexteCleEdition(ACleConfirmation)};
}

TDecisionSuppression SuppressionGrade(TBaseXiZYV& B, uint32_t N) {
  return SuppressionSimple(PreExistant(B.FGrade, N), ProfesseursDe(B, &TXiProfesseur::NumerosArticlesDeGradeNumero, N),
                           "FicLstSelectionRefGradeParDefaut", "FicLstSelectionRefGradeParInfosProfesseur",
                           "FicLstSelectionSupprimerGrade");
}
TDecisionSuppression SuppressionModaliteService(TBaseXiZYV& B, uint32_t N) {
  return SuppressionSimple(PreExistant(B.FModaliteService, N),
                           ProfesseursDe(B, &TXiProfesseur::NumerosArticlesDeModaliteServiceNumero, N),
                           "FicLstSelectionRefModaliteServiceParDefaut",
                           "FicLstSelectionRefModaliteServiceParInfosProfesseur", "FicLstSelectionSupprimerMservice");
}
TDecisionSuppression SuppressionModaliteAffectation(TBaseXiZYV& B, uint32_t N) {
  return SuppressionSimple(PreExistant(B.FModaliteAffectation, N),
                           ProfesseursDe(B, &TXiProfesseur::NumerosArticlesDeModaliteAffectationNumero, N),
                           "FicLstSelectionRefModaliteAffectationParDefaut",
                           "FicLstSelectionRefModaliteAffectationParInfosProfesseur", "FicLstSelectionSupprimerMAff");
}
TDecisionSuppression SuppressionFonctionProf(TBaseXiZYV& B, uint32_t N) {
  if (B.FFonctionProf && !B.FFonctionProf->EstSupprimable(N))
    return {"FicLstSelectionRefFonctionProfParDefaut", false, {}};
  // Use by a teacher does not block the deletion of a function; it adds a warning line above the
  // question. Only the table's own rule refuses.
  if (ProfesseursDe(B, &TXiProfesseur::NumerosArticlesDeFonctionProfNumero, N))
    return {{}, false, Cles("FicLstSelectionRefFonctionProfParInfosProfesseur", "FicLstSelectionSupprimerFonction")};
  return {{}, false, TexteCleEdition("FicLstSelectionSupprimerFonction")};
}
TDecisionSuppression SuppressionStatut(TBaseXiZYV& B, uint32_t N) {
  const auto* article = B.FStatut ? B.FStatut->GetArticle(N) : nullptr;
  // Statuses carry their origin, so anything not created by the user counts as pre-existing. An
  // unknown number does not.
  const bool pre =
      article && article->FContenu.OrigineCreation != TypeOrigineCreationStatutProfesseur::OCST_Utilisateur;
  return SuppressionSimple(pre, ProfesseursDe(B, &TXiProfesseur::NumerosArticlesDeStatutNumero, N),
                           "FicLstSelectionRefStatutParDefaut", "FicLstSelectionRefStatutParProfesseur",
                           "FicLstSelectionSupprimerStatut");
}
TDecisionSuppression SuppressionEtablissement(TBaseXiZYV& B, uint32_t N) {
  // Three independent reasons refuse the deletion: the table's own rule, a link from the base's
  // establishments, or a teacher who refers to it. They share one message, so the text shown does
  // not tell which of them applied.
  const bool refuse = (B.FEtablissement && !B.FEtablissement->EstSupprimable(N)) ||
                      (B.FEtablissementBase && NonVide(B.FEtablissementBase->NumerosArticlesDEtablissementNumero(N))) ||
                      ProfesseursDe(B, &TXiProfesseur::NumerosArticlesDEtablissementVSNumero, N);
  if (refuse) return {"FicLstSelectionRefEtablissementVSParProfesseur", false, {}};
  return {{}, false, TexteCleEdition("FicLstSelectionSupprimerEtablissementVS")};
}
// A pre-existing post nature is refused like a pre-existing grade, used or not.
TDecisionSuppression SuppressionNatureSupport(TBaseXiZYV& B, uint32_t N) {
  const bool reference = ProfesseursDe(B, &TXiProfesseur::NumerosArticlesDeNatureSupportNumero, N);
  if (PreExistant(B.FNatureSupport, N))
    return {
        // The refusal is certain here; use by a teacher only changes the reason given.
        reference ? "FicLstSelectionRefNatureSupportParInfosProfesseur" : "FicLstSelectionRefNatureSupportParDefaut",
        false,
        {}};
  // A nature that the user created may be deleted even when it is in use, after a warning, unlike
  // a grade, which is refused in that case.
  if (reference)
    return {
        {}, false, Cles("FicLstSelectionRefNatureSupportParInfosProfesseur", "FicLstSelectionSupprimerNatureSupport")};
  return {{}, false, TexteCleEdition("FicLstSelectionSupprimerNatureSupport")};
}
TDecisionSuppression SuppressionGenreEtablissement(TBaseXiZYV& B, uint32_t N) {
  return SuppressionSimple(PreExistant(B.FGenreEtablissement, N),
                           B.FEtablissement && NonVide(B.FEtablissement->NumerosArticlesDeGenreEtablissementNumero(N)),
                           "FicLstSelectionRefGenreEtablissementParDefaut",
                           "FicLstSelectionSuppressionImpossibleTypeEtab", "FicLstSelectionSupprimerGenreEtab");
}
// The searches among pupils cover the current and the previous year, so a regime used only last
// year is still reported as used.
const TypeGenresAnnees ToutesAnnees{TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente};
// Never refuses: use by a pupil only adds a warning to the question. The pupils' table is searched
// first, and the GEP pupils only when it finds nothing, so a regime used in both shows the first
// warning alone.
TDecisionSuppression SuppressionRegimeEleve(TBaseXiZYV& B, uint32_t N) {
  constexpr const char* confirmation = "WinAffInfosEleveIdentRegimeConfirmerSuppressionRegime";
  if (B.FEleve && NonVide(B.FEleve->NumerosArticlesDeRegimeEleveNumero(N, ToutesAnnees)))
    return {{}, false, Cles("WinAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleve", confirmation)};
  if (B.FEleveGEP && NonVide(B.FEleveGEP->NumerosArticlesDeRegimeEleveNumero(N, ToutesAnnees)))
    return {{}, false, Cles("WinAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleveGEP", confirmation)};
  return {{}, false, TexteCleEdition(confirmation)};
}
TDecisionSuppression SuppressionRegimeSortie(TBaseXiZYV& B, uint32_t N) {
  constexpr const char* confirmation = "WinAffInfosEleveIdentRegimeSortieConfirmerSuppressionRegime";
  // The empty regime cannot be deleted. The refusal is marked as untitled because its text is the
  // very sentence that other refusals use as their title.
  if (B.FRegimeSortie && N == B.FRegimeSortie->NumeroArticleVide()) return {CleSuppressionImpossible, true, {}};
  if (B.FEleve && NonVide(B.FEleve->NumerosArticlesDeRegimeSortieNumero(N, ToutesAnnees)))
    return {{}, false, Cles("WinAffInfosEleveIdentRegimeSortieUtiliseDansFicheDUnEleve", confirmation)};
  return {{}, false, TexteCleEdition(confirmation)};
}

// --- the calls ---

TBaseXiDrv& BaseDrv() { return BaseXiZYVCourante(); }

// These small functions give the services the uniform signatures that the rows of LignesEdition
// need. Values the user does not type, such as an origin, are fixed here.
bool CreerGrade(const std::string& T) { return CreerViaServiceGrade(T); }
bool CreerModaliteService(const std::string& T) { return CreerViaServiceModaliteService(T); }
bool CreerModaliteAffectation(const std::string& T) { return CreerViaServiceModaliteAffectation(T); }
bool CreerFonctionProf(const std::string& T) {
  return CreerViaServiceFonctionProf(TypeOrigineCreationFonctionProf::OCFP_Utilisateur, T);
}
bool CreerStatut(const std::string& T) {
  // A status typed by the user starts as definitive and with the user as its origin; that origin
  // is what later allows its change and deletion.
  return CreerViaServiceStatut(T, TypeStatutProfesseur::STP_Definitif,
                               TypeOrigineCreationStatutProfesseur::OCST_Utilisateur);
}
bool CreerEtablissement(const std::string& T) {
  uint32_t cree = 0;
  // An empty name is refused without calling the service, and the caller reports it like any other
  // failure. The number of the new record is not used, since the list is filled again from the
  // base.
  return !T.empty() &&
         AppelServiceEtablissement_Creer(BaseDrv(), T, std::string(),
                                         TypeUtilisationsEtablissement{TypeUtilisationEtablissement::UE_Eleve}, cree);
}
bool CreerNatureSupport(const std::string& T) { return CreerViaServiceNatureSupport(T); }
bool CreerGenreEtablissement(const std::string& T) { return CreerViaServiceGenreEtablissement(T); }
bool CreerRegimeEleve(const std::string& T) { return CreerViaServiceRegimeEleve(T, TypeRepasEleve{}, false); }

bool RenommerGrade(uint32_t N, const std::string& T) { return ModifierLibelleViaServiceGrade(N, T); }
bool RenommerModaliteService(uint32_t N, const std::string& T) {
  return ModifierLibelleViaServiceModaliteService(N, T);
}
bool RenommerModaliteAffectation(uint32_t N, const std::string& T) {
  return ModifierLibelleViaServiceModaliteAffectation(N, T);
}
bool RenommerFonctionProf(uint32_t N, const std::string& T) { return ModifierLibelleViaServiceFonctionProf(N, T); }
bool RenommerStatut(uint32_t N, const std::string& T) { return ModifierLibelleViaServiceStatut(N, T); }
bool RenommerEtablissement(uint32_t N, const std::string& T) {
  // The same rule as for creation: an empty name fails before the service is called.
  return !T.empty() && AppelServiceEtablissement_ModifierNom(BaseDrv(), N, T);
}
bool RenommerNatureSupport(uint32_t N, const std::string& T) { return ModifierLibelleViaServiceNatureSupport(N, T); }
bool RenommerGenreEtablissement(uint32_t N, const std::string& T) {
  return ModifierLibelleViaServiceGenreEtablissement(N, T);
}
bool RenommerRegimeEleve(uint32_t N, const std::string& T) { return ModifierLibelleLongViaServiceRegimeEleve(N, T); }

bool SupprimerGrade(uint32_t N) { return SupprimerViaServiceGrade(N); }
bool SupprimerModaliteService(uint32_t N) { return SupprimerViaServiceModaliteService(N); }
bool SupprimerModaliteAffectation(uint32_t N) { return SupprimerViaServiceModaliteAffectation(N); }
bool SupprimerFonctionProf(uint32_t N) { return SupprimerViaServiceFonctionProf(N); }
bool SupprimerStatut(uint32_t N) { return SupprimerViaServiceStatut(N); }
bool SupprimerEtablissement(uint32_t N) { return AppelServiceEtablissement_Supprimer(BaseDrv(), N); }
bool SupprimerNatureSupport(uint32_t N) { return SupprimerViaServiceNatureSupport(N); }
bool SupprimerGenreEtablissement(uint32_t N) { return SupprimerViaServiceGenreEtablissement(N); }
bool SupprimerRegimeEleve(uint32_t N) { return SupprimerViaServiceRegimeEleve(N); }
bool SupprimerRegimeSortie(uint32_t N) { return SupprimerViaServiceRegimeSortie(N); }

bool GradePreExistant(TBaseXiZYV& B, uint32_t N) { return PreExistant(B.FGrade, N); }
bool ModaliteServicePreExistante(TBaseXiZYV& B, uint32_t N) { return PreExistant(B.FModaliteService, N); }
bool ModaliteAffectationPreExistante(TBaseXiZYV& B, uint32_t N) { return PreExistant(B.FModaliteAffectation, N); }
bool NatureSupportPreExistante(TBaseXiZYV& B, uint32_t N) { return PreExistant(B.FNatureSupport, N); }

// Converts each table pointer to the common base class, so that the lambdas of LignesEdition all
// return the same type. A null pointer stays null.
template <class X>
TXiCourant* TableDe(X* ATable) {
  return ATable;
}

// The width allows 25 characters at the list's font size: 25 times 8 gives 200.
constexpr int32_t LargeurStandard = 25 * TaillePoliceListe;

// One row for each kind of list. A null pre-existence check skips that test in ValiderTexte, and a
// null "none" key leaves rows without a record blank. The exit regimes have null creation and
// renaming calls because their own columns call the services, so their row must not be used with
// the generic column.
const TLigneEditionTable LignesEdition[] = {
    {G::EditionGrade, "FicLstEditionGrades", [](TBaseXiZYV& B) { return TableDe(B.FGrade); }, LibelleGrade,
     "FicLstEditionAucun", LargeurStandard, 25, SuppressionGrade, SupprimerGrade, CreerGrade, RenommerGrade,
     GradePreExistant, "FicLstSelectionRefGradeParDefaut", "FicLstEditionModificationImpossibleGrade", false, false},
    {G::EditionModaliteService, "FicLstEditionModalitesService",
     [](TBaseXiZYV& B) { return TableDe(B.FModaliteService); }, LibelleModaliteService, "FicLstEditionAucune",
     LargeurStandard, 25, SuppressionModaliteService, SupprimerModaliteService, CreerModaliteService,
     RenommerModaliteService, ModaliteServicePreExistante, "FicLstSelectionRefModaliteServiceParDefaut",
     "FicLstSelectionModificationImpossibleMService", false, false},
    {G::EditionModaliteAffectation, "FicLstEditionModalitesAffectation",
     [](TBaseXiZYV& B) { return TableDe(B.FModaliteAffectation); }, LibelleModaliteAffectation, "FicLstEditionAucune",
     LargeurStandard, 25, SuppressionModaliteAffectation, SupprimerModaliteAffectation, CreerModaliteAffectation,
     RenommerModaliteAffectation, ModaliteAffectationPreExistante, "FicLstSelectionRefModaliteAffectationParDefaut",
     "FicLstSelectionModificationImpossibleMAff", false, false},
    {G::EditionFonctionProf, "FicLstEditionFonctions", [](TBaseXiZYV& B) { return TableDe(B.FFonctionProf); },
     LibelleFonctionProf, "FicLstEditionAucune", LargeurStandard, 25, SuppressionFonctionProf, SupprimerFonctionProf,
     CreerFonctionProf, RenommerFonctionProf, nullptr, nullptr, "FicLstSelectionModificationImpossibleFonction", false,
     true},
    {G::EditionStatutProfesseur, "FicLstEditionStatuts", [](TBaseXiZYV& B) { return TableDe(B.FStatut); },
     LibelleStatut, nullptr, LargeurStandard, 25, SuppressionStatut, SupprimerStatut, CreerStatut, RenommerStatut,
     nullptr, nullptr, "FicLstSelectionModificationImpossibleStatut", false, true},
    {G::EditionEtablissementVS, "FicLstEditionEtablissementVS", [](TBaseXiZYV& B) { return TableDe(B.FEtablissement); },
     LibelleEtablissement, nullptr, 400, 100, SuppressionEtablissement, SupprimerEtablissement, CreerEtablissement,
     RenommerEtablissement, nullptr, nullptr, "FicLstSelectionModificationImpossibleEtablissementVS", false, true},
    {G::EditionNatureSupport, "FicLstEditionNaturesSupport", [](TBaseXiZYV& B) { return TableDe(B.FNatureSupport); },
     LibelleNatureSupport, "FicLstEditionAucune", LargeurStandard, 25, SuppressionNatureSupport, SupprimerNatureSupport,
     CreerNatureSupport, RenommerNatureSupport, NatureSupportPreExistante, "FicLstSelectionRefNatureSupportParDefaut",
     "FicLstSelectionModificationImpossibleNature", false, false},
    {G::EditionGenreEtablissement, "FicLstEditionTypesEtablissement",
     [](TBaseXiZYV& B) { return TableDe(B.FGenreEtablissement); }, LibelleGenreEtablissement, nullptr, 171, 25,
     SuppressionGenreEtablissement, SupprimerGenreEtablissement, CreerGenreEtablissement, RenommerGenreEtablissement,
     nullptr, nullptr, "FicLstSelectionModificationImpossibleTypeEtab", false, true},
    {G::EditionRegime, "FicLstEditionRegimes", [](TBaseXiZYV& B) { return TableDe(B.FRegimeEleve); },
     LibelleRegimeEleve, nullptr, 50 * TaillePoliceListe, 50, SuppressionRegimeEleve, SupprimerRegimeEleve,
     CreerRegimeEleve, RenommerRegimeEleve, nullptr, nullptr, "WinConstNomDejaDansListe", true, false},
    {G::EditionRegimeSortie, "FicLstEditionRegimesSortie", [](TBaseXiZYV& B) { return TableDe(B.FRegimeSortie); },
     CodeRegimeSortie, nullptr, 40, 3, SuppressionRegimeSortie, SupprimerRegimeSortie, nullptr, nullptr, nullptr,
     nullptr, "WinConstNomDejaDansListe", true, false},
};

// --- the generic column ---

uint32_t NumeroDeLigne(const TModeleListeEdition& AModele, uint32_t ALigne) {
  // Translates a row of the window into the number of its record in the base. The two differ, and
  // only the number may be passed to a service. A row without an article gives 0.
  const TypeEdition* article = AModele.Table.ArticleDuRang(ALigne);
  return article ? article->NumeroPointeur : 0;
}

// The private table filled again and the window refreshed.
void Rafraichir(TModeleListeEdition& AModele, TBaseXiZYV& ABase, bool ARemplir) {
  // The refill reads the base again and is needed when rows may have changed; without it the
  // window is only redrawn from the private table.
  if (ARemplir) AModele.Remplir(ABase);
  AModele.Actualiser();
}

// Handles both creation (row 0) and renaming (any other row) of the generic column. The text is
// trimmed first, a pre-existing record is refused before any service call, and the result tells
// the window whether the entry was accepted.
bool ValiderTexte(const TLigneEditionTable& L, TModeleListeEdition& M, TBaseXiZYV& B, uint32_t ALigne,
                  const std::string& ATexte) {
  const std::string texte = SansBlancsAutour(ATexte);
  const uint32_t numero = ALigne == 0 ? 0 : NumeroDeLigne(M, ALigne);
  const bool modification = ALigne != 0;
  // Creation skips this check, as there is no record yet. Lists without the function leave the
  // refusal to the service.
  if (modification && L.EstPreExistant && L.EstPreExistant(B, numero)) {
    Bip();
    Informer({}, Cles(L.ClePreExistant, CleModificationImpossible));
    return false;
  }
  const bool reussi = modification ? L.Renommer(numero, texte) : L.Creer(texte);
  // In a list marked EchecCreationSeulement a failed renaming is not announced: it passes on to
  // the plain refresh below and still answers false. A failed creation is announced in every list
  // that uses this function.
  if (!reussi && !(L.EchecCreationSeulement && modification)) {
    Bip();
    Informer({}, TexteCleEdition(L.CleEchec));
    // Redraws the cell from the base, where the label has not changed.
    M.Actualiser();
    return false;
  }
  // The private table is filled again after a success, except for a renaming in a list marked
  // EchecCreationSeulement. There a refresh is enough for the new label, because the cell reads it
  // from the base by record number.
  Rafraichir(M, B, reussi && !(L.EchecCreationSeulement && modification));
  return reussi;
}

// Asks the table's rule first, then the user, then the service, and touches the window only when
// the service has deleted the record. Stopping at any of these steps leaves the rows and the
// selection as they were.
void SupprimerLigne(const TLigneEditionTable& L, TModeleListeEdition& M, TBaseXiZYV& B, uint32_t ALigne) {
  const uint32_t numero = NumeroDeLigne(M, ALigne);
  // A row without a record, such as a "none" row, has nothing to delete.
  if (numero == 0) return;
  const TDecisionSuppression decision = L.Suppression(B, numero);
  if (!decision.CleRefus.empty()) {
    if (decision.RefusSansTitre)
      Informer({}, TexteCleEdition(decision.CleRefus));
    else
      Informer(TexteCleEdition(CleSuppressionImpossible), TexteCleEdition(decision.CleRefus));
    return;
  }
  if (!Confirmer(decision.Confirmation)) return;
  if (!L.Supprimer(numero)) {
    // The service's refusal is said, the row kept.
    Informer(TexteCleEdition(CleSuppressionImpossible), TexteCleEdition(L.CleEchec));
    return;
  }
  // Copied because the model's list is emptied and rebuilt below.
  const std::vector<uint32_t> selection = M.LignesSelectionnees;
  M.Table.SupprimerRang(ALigne);
  M.Actualiser();
  M.LignesSelectionnees.clear();
  // Rows after the deleted one move up by one, and the selection must follow them. With rows 2, 4
  // and 5 selected and row 4 deleted, 2 stays, 4 is dropped and 5 becomes 4.
  for (uint32_t l : selection)
    if (l != ALigne) M.LignesSelectionnees.push_back(l < ALigne ? l : l - 1);
}

// The columns of the teachers' statuses: the label and the status stepped by typing.
void AjouterColonneStatut(TModeleListeEdition& M, TBaseXiZYV& B) {
  TColonneEdition c;
  c.Nom = "1";
  c.Largeur = 50;
  c.TitreHint = "FicLstEditionStatutProfesseurTRMDHint";
  c.Titre = TexteCleEdition("FicLstEditionStatutTRMD");
  // Looks the record up again at each call instead of keeping a pointer, so the answer follows
  // rows that move or records that change. Null stands for a row without a record or a missing
  // table.
  auto statut = [&M, &B](uint32_t ALigne) -> const TypeStatut* {
    const uint32_t n = NumeroDeLigne(M, ALigne);
    const auto* a = n && B.FStatut ? B.FStatut->GetArticle(n) : nullptr;
    return a ? &a->FContenu : nullptr;
  };
  c.Texte = [statut](uint32_t ALigne) -> std::string {
    const TypeStatut* s = statut(ALigne);
    if (!s) return {};
    switch (s->Statut) {
      case TypeStatutProfesseur::STP_Definitif: return TexteCleEdition("WinAffProfesseurStatutTRMDDefinitif");
      case TypeStatutProfesseur::STP_Provisoire: return TexteCleEdition("WinAffProfesseurStatutTRMDProvisoire");
      // No status is shown as an empty cell, although the user can still step it on.
      case TypeStatutProfesseur::STP_Aucun: return {};
    }
    return {};
  };
  // Only statuses created by the user can be stepped, and the creation line has no status to
  // change yet.
  c.PeutSaisir = [statut](uint32_t ALigne) {
    const TypeStatut* s = statut(ALigne);
    return ALigne != 0 && s && s->OrigineCreation == TypeOrigineCreationStatutProfesseur::OCST_Utilisateur;
  };
  // The typed text is ignored: any entry moves the status one step, from definitive to
  // provisional, then to none, then back to definitive. Three entries therefore return to the
  // starting value.
  c.Valider = [&M, &B, statut](uint32_t ALigne, const std::string&) {
    const TypeStatut* s = statut(ALigne);
    if (!s) return false;
    const TypeStatutProfesseur suivant =
        s->Statut == TypeStatutProfesseur::STP_Definitif    ? TypeStatutProfesseur::STP_Provisoire
        : s->Statut == TypeStatutProfesseur::STP_Provisoire ? TypeStatutProfesseur::STP_Aucun
                                                            : TypeStatutProfesseur::STP_Definitif;
    const bool reussi = ModifierStatutViaServiceStatut(NumeroDeLigne(M, ALigne), suivant);
    // Redrawn whether or not the service accepted, so the cell shows the value the base now holds.
    M.Actualiser();
    (void)B;
    return reussi;
  };
  M.Colonnes.push_back(std::move(c));
  // The label column must already be in place at index 0. It is reached by index after the push,
  // since growing the vector may have moved it.
  M.Colonnes[0].Titre = TexteCleEdition("FicLstEditionStatutLibelle");
  // Marks the statuses that were not created by the user as not editable; the entry rule below
  // refuses typing on the same rows.
  M.Colonnes[0].NonEditable = [statut](uint32_t ALigne) {
    const TypeStatut* s = statut(ALigne);
    return s && s->OrigineCreation != TypeOrigineCreationStatutProfesseur::OCST_Utilisateur;
  };
  // No entry on a pre-created status.
  M.Colonnes[0].PeutSaisir = [statut](uint32_t ALigne) {
    const TypeStatut* s = statut(ALigne);
    return ALigne == 0 || (s && s->OrigineCreation == TypeOrigineCreationStatutProfesseur::OCST_Utilisateur);
  };
}

// The exit regimes: the code typed on the creation line kept in the entry buffer, the description
// completing the creation; on a row each cell modifies its field.
void DefinirColonnesRegimeSortie(TModeleListeEdition& M, TBaseXiZYV& B) {
  // Finds the regime of a row at each call, with null when the row has no record or the table is
  // missing.
  auto regime = [&M, &B](uint32_t ALigne) -> const TypeRegimeSortie* {
    const uint32_t n = NumeroDeLigne(M, ALigne);
    const auto* a = n && B.FRegimeSortie ? B.FRegimeSortie->GetArticle(n) : nullptr;
    return a ? &a->FContenu : nullptr;
  };
  TColonneEdition code;
  code.Nom = "0";
  code.Largeur = 40;
  code.LongueurMax = 3;
  code.Titre = TexteCleEdition("WinAffInfosEleveIdentRegimeSortieCode");
  code.Texte = [regime, &M](uint32_t ALigne) -> std::string {
    // The code of a regime being created exists only in the entry buffer, so the creation line
    // shows it from there until the description is entered.
    if (ALigne == 0) return M.TamponSaisie.empty() ? std::string() : M.TamponSaisie.front();
    const TypeRegimeSortie* r = regime(ALigne);
    return r ? std::string(r->Code) : std::string();
  };
  // The entry starts from the displayed text, including the pending code on the creation line.
  // This copy must be made before the column is moved into the model.
  code.TexteInitial = code.Texte;
  code.Valider = [&M](uint32_t ALigne, const std::string& ATexte) {
    const std::string texte = SansBlancsAutour(ATexte);
    if (ALigne == 0) {
      // Nothing is created yet: the code waits here for its description. The non-empty buffer is
      // what opens the description cell of the creation line, and the refresh makes the code
      // visible.
      M.TamponSaisie = {texte};
      M.Actualiser();
      return true;
    }
    // On an existing row the code goes straight to the service, without passing through the
    // buffer.
    return ModifierCodeViaServiceRegimeSortie(NumeroDeLigne(M, ALigne), texte);
  };
  TColonneEdition description;
  description.Nom = "1";
  description.Largeur = 250;
  description.LongueurMax = 255;
  description.Titre = TexteCleEdition("WinAffInfosEleveIdentRegimeSortieDescription");
  description.Texte = [regime](uint32_t ALigne) -> std::string {
    const TypeRegimeSortie* r = regime(ALigne);
    // The creation line stays blank here, as its description is not buffered: entering it
    // completes the creation at once.
    return ALigne != 0 && r ? std::string(r->Description) : std::string();
  };
  description.TexteInitial = description.Texte;
  // On the creation line, only after the code.
  description.PeutSaisir = [&M](uint32_t ALigne) { return ALigne != 0 || !M.TamponSaisie.empty(); };
  description.Valider = [&M, &B](uint32_t ALigne, const std::string& ATexte) {
    const std::string texte = SansBlancsAutour(ATexte);
    if (ALigne != 0) return ModifierDescriptionViaServiceRegimeSortie(NumeroDeLigne(M, ALigne), texte);
    // The code is taken out and the buffer emptied before the service is called. Whether the
    // creation succeeds or fails, the next one starts again from the code.
    const std::string codeSaisi = M.TamponSaisie.empty() ? std::string() : M.TamponSaisie.front();
    M.TamponSaisie.clear();
    if (!CreerViaServiceRegimeSortie(codeSaisi, texte)) {
      Bip();
      Informer({}, TexteCleEdition("WinConstNomDejaDansListe"));
      M.Actualiser();
      return false;
    }
    // The new regime has to be read from the base to get its row.
    Rafraichir(M, B, true);
    return true;
  };
  // Replaces the whole column list; the code must stay first, in line with the names "0" and "1".
  M.Colonnes = {std::move(code), std::move(description)};
}

}  // namespace

// Sets up a list's model for its kind: rights first, then columns, then the callbacks for
// selection, deletion, hints and saved position. A kind without a row in LignesEdition leaves the
// model untouched. The lambdas may keep a reference to the row because that table lives as long as
// the program.
void DefinirColonnesEdition(TModeleListeEdition& M, TBaseXiZYV& B, IDroitDeZYV* ADroits) {
  const TLigneEditionTable* ligne = LigneEditionTable(M.GenreEdition);
  if (!ligne) return;
  const TLigneEditionTable& L = *ligne;
  const bool deuxColonnes = L.Genre == G::EditionStatutProfesseur || L.Genre == G::EditionRegimeSortie;
  // Creation, deletion and modification are requested together, and the user's rights on
  // parameters are given to the model along with them.
  M.AppliquerDroitsListeEdition(deuxColonnes ? 2 : 1,
                                static_cast<TZyVOptions>(AvecCreation | AvecSuppression | AvecModification),
                                TypeDroitQuoi::DQ_Parametre, ADroits);
  M.AvecLigneTitre = deuxColonnes;
  M.AvecHints = L.Genre == G::EditionStatutProfesseur || L.Genre == G::EditionEtablissementVS;
  // Starting from an empty list keeps columns from piling up if the model is set up again.
  M.Colonnes.clear();
  if (L.Genre == G::EditionRegimeSortie) {
    DefinirColonnesRegimeSortie(M, B);
  } else {
    TColonneEdition c;
    c.Nom = "0";
    c.Largeur = L.Largeur;
    c.LongueurMax = L.Longueur;
    c.GarderTexteSiRefus = L.GarderTexteSiRefus;
    c.Texte = [&L, &M, &B](uint32_t ALigne) -> std::string {
      if (ALigne == 0) return {};
      const uint32_t numero = NumeroDeLigne(M, ALigne);
      // A displayed row without a record is the "none" choice, shown with the list's own wording
      // (masculine or feminine) when it has one.
      if (numero == 0) return L.CleAucun ? TexteCleEdition(L.CleAucun) : std::string();
      return L.Libelle(B, numero);
    };
    // Differs from the displayed text on a "none" row: the entry starts empty instead of offering
    // that wording as if it were a label.
    c.TexteInitial = [&L, &M, &B](uint32_t ALigne) -> std::string {
      const uint32_t numero = ALigne == 0 ? 0 : NumeroDeLigne(M, ALigne);
      return numero == 0 ? std::string() : L.Libelle(B, numero);
    };
    // A row without record is not typed on.
    c.PeutSaisir = [&M](uint32_t ALigne) { return ALigne == 0 || NumeroDeLigne(M, ALigne) != 0; };
    c.Valider = [&L, &M, &B](uint32_t ALigne, const std::string& ATexte) {
      return ValiderTexte(L, M, B, ALigne, ATexte);
    };
    M.Colonnes.push_back(std::move(c));
    // Must follow the push of the label column, whose title and entry rules it changes.
    if (L.Genre == G::EditionStatutProfesseur) AjouterColonneStatut(M, B);
  }
  M.SurSelection = [&L, &M, &B] {
    // Changing the selection abandons a creation that was begun: a code typed for an exit regime
    // without its description is forgotten.
    M.TamponSaisie.clear();
    if (M.LignesSelectionnees.empty()) return;
    // The first selected row becomes the current one in the private table, and its record number
    // then places the base's own table on the same record. This is how the code that opened the
    // list finds the choice. If the row cannot be reached, the base's table does not move.
    if (!M.Table.AccederRang(M.LignesSelectionnees.front())) return;
    if (TXiCourant* table = L.Table(B)) table->AccederParNumero(M.Table.NumeroPointeurCourant());
  };
  M.SurSuppression = [&L, &M, &B](uint32_t ALigne) { SupprimerLigne(L, M, B, ALigne); };
  // The hint gives the full label, which helps where the column is too narrow for it; rows without
  // a record have none.
  M.SurAccederInfoFantome = [&L, &M, &B](uint32_t, uint32_t ALigne) -> std::string {
    const uint32_t numero = NumeroDeLigne(M, ALigne);
    return numero == 0 ? std::string() : L.Libelle(B, numero);
  };
  // The two callbacks below share this value, which lives as long as either of them does.
  auto sauve = std::make_shared<uint32_t>(0);
  M.SauverPointeurs = [&M, sauve] { *sauve = M.Table.NumeroPointeurCourant(); };
  // The position is saved as a record number and turned back into a row here, because the row of a
  // record can change when the table is filled again or another row is deleted.
  M.RestaurerPointeurs = [&M, sauve] { M.Table.AccederRang(M.Table.RangDeNumeroPointeur(*sauve)); };
}

// A key without a translation is returned as it is, so a missing text shows up in the window by
// its key instead of as a blank.
std::string TexteCleEdition(const std::string& ACle) {
  std::string texte = TexteTraduit(ACle);
  return texte.empty() ? ACle : texte;
}

const TLigneEditionTable* LigneEditionTable(TypeGenreEdition AGenre) {
  for (const TLigneEditionTable& l : LignesEdition)
    if (l.Genre == AGenre) return &l;
  // Null tells the callers that the kind has no list, and both of them stop there.
  return nullptr;
}

bool EditerEtSelectionner(TypeGenreEdition AGenre) {
  const TLigneEditionTable* ligne = LigneEditionTable(AGenre);
  if (!ligne) return false;
  TBaseXiZYV& base = BaseXiZYVCourante();
  // Held for the whole call, since the set-up callback passes only the raw pointer to the model.
  IPtr<IDroitDeZYV> droits = GetExtensionDroitDeZYV();
  uint32_t selectionnees = 0;
  // The callback runs with the window's own model, so the columns are defined on the object that
  // will display them. The number of selected rows comes back through selectionnees.
  const int32_t resultat = EditerListe(
      CoinFicheSelection(), TexteCleEdition(ligne->CleTitre),
      [&base, &droits](TFicheListeEdition& AFiche, int32_t) {
        DefinirColonnesEdition(AFiche.Modele, base, droits.get());
      },
      0, selectionnees, true, AGenre);
  // OK with nothing selected counts as no choice. When this is true, the chosen record is the
  // current one of its table in the base, where the selection callback placed it. Creations,
  // renamings and deletions are already done by then and are not undone by a cancel.
  return resultat == mrOk && selectionnees > 0;
}

// One entry point for each kind, so that callers need not know the kinds; the result is that of
// EditerEtSelectionner.
bool EditerEtSelectionnerGrade() { return EditerEtSelectionner(G::EditionGrade); }
bool EditerEtSelectionnerModaliteService() { return EditerEtSelectionner(G::EditionModaliteService); }
bool EditerEtSelectionnerModaliteAffectation() { return EditerEtSelectionner(G::EditionModaliteAffectation); }
bool EditerEtSelectionnerFonctionProf() { return EditerEtSelectionner(G::EditionFonctionProf); }
bool EditerEtSelectionnerStatutProfesseur() { return EditerEtSelectionner(G::EditionStatutProfesseur); }
bool EditerEtSelectionnerEtablissementVS() { return EditerEtSelectionner(G::EditionEtablissementVS); }
bool EditerEtSelectionnerNatureSupport() { return EditerEtSelectionner(G::EditionNatureSupport); }
bool EditerEtSelectionnerGenreEtablissement() { return EditerEtSelectionner(G::EditionGenreEtablissement); }
bool EditerEtSelectionnerRegimeEleve() { return EditerEtSelectionner(G::EditionRegime); }
bool EditerEtSelectionnerRegimeSortie() { return EditerEtSelectionner(G::EditionRegimeSortie); }

}  // namespace nv
