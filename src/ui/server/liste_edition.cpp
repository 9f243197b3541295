/*
 * Holds the working rules of the list editor, with no widget involved.
 * TModeleListeEdition::Remplir empties the private table and refills it from the index that suits
 * the kind, and TXiEdition keeps the articles sorted so that a row number is a rank. Rights and
 * the activities' filter act on the options and the fixed rows, from which the window size is then
 * computed. Typing, selection and deletion are passed to the callbacks set on the model. The
 * filter is shared by all models, so switching it refills only the model that was asked.
 */
#include "ui/server/liste_edition.h"

#include <algorithm>
#include <tuple>

#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {

namespace {

using G = TypeGenreEdition;

// One article per record of the index, its rank as sort value; AExclu left out.
template <class I>
void RemplirParIndex(TXiEdition& ATable, I* AIndex, uint32_t AExclu = 0) {
  if (!AIndex) return;
  int32_t rang = 0;
  for (uint32_t numero : AIndex->NumerosArticles()) {
    ++rang;
    // The rank has already advanced, so a skipped record leaves a gap: an index of 5, 9, 7 without
    // 9 gives ranks 1 and 3, which sort the same. The test on 0 keeps a record numbered 0 when
    // nothing is excluded, as AExclu is then 0 too.
    if (numero != 0 && numero == AExclu) continue;
    ATable.Ajouter({numero, rang});
  }
}

// True as soon as one of the teachers has a relation record with the activity; teacher number 0
// stands for nobody and is skipped.
bool ActiviteTenue(TBaseXiZYV& ABase, uint32_t AActivite, const std::vector<uint32_t>& AProfesseurs) {
  if (!ABase.FRelationProfAHE) return false;
  return std::any_of(AProfesseurs.begin(), AProfesseurs.end(), [&](uint32_t AProfesseur) {
    return AProfesseur != 0 && ABase.FRelationProfAHE->NumeroArticleDeProfEtAHE(AProfesseur, AActivite) != 0;
  });
}

void RemplirActivites(TXiEdition& ATable, TBaseXiZYV& ABase, TypeGenreAHE AGenre, bool AFiltre,
                      const std::vector<uint32_t>& AProfesseurs) {
  if (!ABase.FAHE) return;
  int32_t rang = 0;
  for (uint32_t numero : ABase.FAHE->FIndexParCodeEtLibelle->NumerosArticles()) {
    // Counted before the kind and filter tests, so the sort value follows the position in the
    // whole index and each group keeps the order of that index.
    ++rang;
    const auto* article = ABase.FAHE->GetArticle(numero);
    if (!article || article->FContenu.Genre != AGenre) continue;
    if (AFiltre && !article->FContenu.DepuisGEP) continue;
    // Activities not held are pushed back by the factor: one held at rank 40 keeps 40, one not
    // held at rank 1 gets 1000 and is listed after it.
    ATable.Ajouter({numero, ActiviteTenue(ABase, numero, AProfesseurs) ? rang : rang * 1000});
  }
}

}  // namespace

// --- the private table -----------------------------------------------------------------------------

void TXiEdition::Vider() {
  FArticles.clear();
  FIndexParValeurTriEtNumeroArticle.clear();
  FRangCourant = 0;
}

// The returned number is the position in FArticles plus 1, not the rank. Adding record 5 with sort
// value 2, then record 8 with sort value 1, returns 1 and 2, yet record 8 has rank 1.
uint32_t TXiEdition::Ajouter(const TypeEdition& AArticle) {
  FArticles.push_back(AArticle);
  const auto indice = static_cast<uint32_t>(FArticles.size() - 1);
  // The order compares positions in FArticles, so the article has to be appended before its place
  // in the index is searched.
  auto avant = [this](uint32_t A, uint32_t B) {
    return std::tie(FArticles[A].ValeurTriEdition, FArticles[A].NumeroPointeur) <
           std::tie(FArticles[B].ValeurTriEdition, FArticles[B].NumeroPointeur);
  };
  auto& index = FIndexParValeurTriEtNumeroArticle;
  index.insert(std::upper_bound(index.begin(), index.end(), indice, avant), indice);
  return indice + 1;
}

// The pointer leads into FArticles and stays valid only until the next Ajouter or Vider.
const TypeEdition* TXiEdition::ArticleDuRang(uint32_t ARang) const {
  if (ARang == 0 || ARang > FIndexParValeurTriEtNumeroArticle.size()) return nullptr;
  return &FArticles[FIndexParValeurTriEtNumeroArticle[ARang - 1]];
}

// Walks the ranks one by one and returns the first match, so a record present twice gives its
// lowest rank. Each rank tried is in range, which is why the result of ArticleDuRang is used
// untested.
uint32_t TXiEdition::RangDeNumeroPointeur(uint32_t ANumeroPointeur) const {
  for (uint32_t r = 1; r <= NombreArticles(); ++r)
    if (ArticleDuRang(r)->NumeroPointeur == ANumeroPointeur) return r;
  return 0;
}

void TXiEdition::SupprimerRang(uint32_t ARang) {
  if (ARang == 0 || ARang > NombreArticles()) return;
  // Only the index entry goes; the article stays in FArticles, because erasing it would shift the
  // positions held by the other entries. This is why the number of articles is taken from the
  // index.
  FIndexParValeurTriEtNumeroArticle.erase(FIndexParValeurTriEtNumeroArticle.begin() + (ARang - 1));
  // Keeps the current rank on the same article: with 5 current, removing rank 3 makes it 4, and
  // removing rank 5 leaves no current article.
  if (FRangCourant == ARang)
    FRangCourant = 0;
  else if (FRangCourant > ARang)
    --FRangCourant;
}

// Rank 0 or a rank beyond the end clears the current article and returns false, rather than
// keeping the previous one.
bool TXiEdition::AccederRang(uint32_t ARang) {
  FRangCourant = ARang <= NombreArticles() ? ARang : 0;
  return FRangCourant != 0;
}

uint32_t TXiEdition::NumeroPointeurCourant() const {
  const TypeEdition* article = ArticleDuRang(FRangCourant);
  return article ? article->NumeroPointeur : 0;
}

// --- the model ---------------------------------------------------------------------------------------

bool& FiltreAHEActif() {
  static bool filtre = false;
  return filtre;
}

int32_t LignesVisiblesEdition(uint32_t ANombre) {
  if (ANombre <= 7) return 8;
  return ANombre <= 12 ? static_cast<int32_t>(ANombre) : 12;
}

// The table is emptied before the kind is looked at, so a kind whose base table is null ends with
// an empty list, not with the rows of the last filling. The index picked for each kind decides the
// order of the rows.
void TModeleListeEdition::Remplir(TBaseXiZYV& ABase) {
  Table.Vider();
  switch (GenreEdition) {
    case G::EditionGrade: RemplirParIndex(Table, ABase.FGrade ? ABase.FGrade->FIndexParLibelle : nullptr); break;
    case G::EditionModaliteAffectation:
      RemplirParIndex(Table, ABase.FModaliteAffectation ? ABase.FModaliteAffectation->FIndexParLibelle : nullptr);
      break;
    case G::EditionModaliteService:
      RemplirParIndex(Table, ABase.FModaliteService ? ABase.FModaliteService->FIndexParLibelle : nullptr);
      break;
    case G::EditionFonctionProf:
      RemplirParIndex(Table, ABase.FFonctionProf ? ABase.FFonctionProf->FIndexParLibelle : nullptr);
      break;
    case G::EditionNatureSupport:
      RemplirParIndex(Table, ABase.FNatureSupport ? ABase.FNatureSupport->FIndexParLibelle : nullptr);
      break;
    case G::EditionAHE_E:
      // Only this kind obeys the shared filter; the other activity kind passes false and is always
      // listed whole.
      RemplirActivites(Table, ABase, TypeGenreAHE::Etablissement, FiltreAHEActif(), ProfesseursReference);
      break;
    case G::EditionAHE_A: RemplirActivites(Table, ABase, TypeGenreAHE::Academie, false, ProfesseursReference); break;
    case G::EditionGenreEtablissement:
      // The table is tested here because it also supplies the number of its empty article, which
      // is kept out of the list.
      if (ABase.FGenreEtablissement)
        RemplirParIndex(Table, ABase.FGenreEtablissement->FIndexParLibelle,
                        ABase.FGenreEtablissement->NumeroArticleVide());
      break;
    case G::EditionVille:
      RemplirParIndex(Table, ABase.FVille ? ABase.FVille->FIndexParLibelleEtDepartement : nullptr);
      break;
    case G::EditionNationalite:
    case G::EditionPays: RemplirParIndex(Table, ABase.FPays ? ABase.FPays->FIndexParNom : nullptr); break;
    case G::EditionFormation: RemplirParIndex(Table, ABase.FMEF ? ABase.FMEF->FIndexParsParCodes : nullptr); break;
    case G::EditionStatutProfesseur:
      RemplirParIndex(Table, ABase.FStatut ? ABase.FStatut->FIndexParOrigineCreationEtLibelle : nullptr);
      break;
    case G::EditionEtablissementVS:
      RemplirParIndex(Table, ABase.FEtablissement ? ABase.FEtablissement->FIndexParNom : nullptr);
      break;
    case G::EditionRegime:
      RemplirParIndex(Table, ABase.FRegimeEleve ? ABase.FRegimeEleve->FIndexParLibelleLong : nullptr);
      break;
    case G::EditionRegimeSortie:
      RemplirParIndex(Table, ABase.FRegimeSortie ? ABase.FRegimeSortie->FIndexParCode : nullptr);
      break;
    case G::EditionProvenance:
      RemplirParIndex(Table, ABase.FProvenance ? ABase.FProvenance->FIndexParLibelleLong : nullptr);
      break;
    case G::EditionProfession:
      RemplirParIndex(Table, ABase.FProfession ? ABase.FProfession->FIndexParLibelleLong : nullptr);
      break;
    case G::EditionSituation:
      RemplirParIndex(Table, ABase.FSituation ? ABase.FSituation->FIndexParLibelleLong : nullptr);
      break;
    case G::EditionEtiquetteCours:
      RemplirParIndex(Table, ABase.FEtiquetteCours ? ABase.FEtiquetteCours->FIndexParRaison : nullptr);
      break;
    case G::EditionLienParente:
      RemplirParIndex(Table, ABase.FLienParente ? ABase.FLienParente->FIndexParLibelleLong : nullptr);
      break;
    // No editor of this program shows them.
    case G::EditionStatutEleve:
    case G::EditionMotifDeSortie: break;
  }
}

void TModeleListeEdition::AppliquerDroitsListeEdition(int32_t ALignesFixesVoulues, TZyVOptions AOptions,
                                                      TypeDroitQuoi AQuoi, IDroitDeZYV* ADroits) {
  TZyVOptions options = AOptions;
  int32_t fixes = ALignesFixesVoulues;
  if (ADroits && !ADroits->PeutSupprimer(AQuoi)) options &= static_cast<TZyVOptions>(~AvecSuppression);
  if (ADroits && !ADroits->PeutModifier(AQuoi)) options &= static_cast<TZyVOptions>(~AvecModification);
  if (ADroits && !ADroits->PeutCreer(AQuoi)) {
    options &= static_cast<TZyVOptions>(~AvecCreation);
    // The creation line is one of the fixed rows and goes with the right to create. AOptions is
    // tested because the bit has just been cleared in options: 2 rows wanted with creation asked
    // for become 1, but stay 2 if creation was never asked for.
    if ((AOptions & AvecCreation) && fixes > 0) --fixes;
  }
  Options = options;
  LignesFixes = fixes;
}

int32_t TModeleListeEdition::LargeurTotale() const {
  int32_t largeur = 0;
  // One more pixel per column, so widths of 100 and 50 give 152; row heights are counted the same
  // way below.
  for (const TColonneEdition& c : Colonnes) largeur += c.Largeur + 1;
  return largeur;
}

TTailleFenetreEdition TModeleListeEdition::CalculTailleFenetreEdition(bool AHauteurIndefini,
                                                                      int32_t AHauteurActuelle) const {
  TTailleFenetreEdition t;
  // With 10 records, 1 fixed row and a free height, the window is 10 * 20 + 17 + 20 + 33 = 270
  // high and the list 237. With a height imposed, only the list is derived from it, and the
  // visible rows still follow the record count.
  t.LignesVisibles = LignesVisiblesEdition(NombreLignes());
  t.AvecAscenseur = NombreLignes() > 12;
  t.HauteurFiche = AHauteurIndefini ? t.LignesVisibles * (HauteurLigneDefaut + 1) + HauteurPanelBasListe +
                                          LignesFixes * (HauteurLigneDefaut + 1) + HauteurPanelBoutons
                                    : AHauteurActuelle;
  t.HauteurListe = t.HauteurFiche - HauteurPanelBoutons;
  t.LargeurFiche = t.LargeurListe = LargeurTotale();
  return t;
}

TBoutonsListeEdition TModeleListeEdition::BoutonsDuGenre(TypeGenreEdition AGenre) {
  // Compares positions in TypeGenreEdition: the kinds up to EditionGenreEtablissement, and those
  // from EditionStatutProfesseur to EditionStatutEleve, have a single button. Inserting or moving
  // an enumerator can therefore change the buttons of a kind.
  const auto g = static_cast<uint8_t>(AGenre);
  const bool quitterSeul =
      g <= static_cast<uint8_t>(G::EditionGenreEtablissement) ||
      (g >= static_cast<uint8_t>(G::EditionStatutProfesseur) && g <= static_cast<uint8_t>(G::EditionStatutEleve));
  // The quit button is hidden here, and the validation button takes the quit label.
  if (quitterSeul) return {false, "", "FicLstEditionQuitter"};
  return {true, "FicLstEditionFermer", "FicLstEditionValider"};
}

bool TModeleListeEdition::AvecListeTotalite(uint32_t ANombreSelectionnesListeCourante) const {
  if (GenreEdition != G::EditionAHE_E && GenreEdition != G::EditionAHE_A) return false;
  return !(DepuisListe && ANombreSelectionnesListeCourante >= 2);
}

bool TModeleListeEdition::AvecPanelHaut() const {
  return GenreEdition == G::EditionAHE_E && OrigineConstructionEtablissementPrincipal == 2;
}

void TModeleListeEdition::BasculerFiltreAHE(TBaseXiZYV& ABase, IDroitDeZYV* ADroits) {
  // Inverted first, since both the branch below and Remplir read the new value.
  FiltreAHEActif() = !FiltreAHEActif();
  if (FiltreAHEActif()) {
    // The fixed row is removed only if the creation line was there, so the option has to be tested
    // before it is cleared.
    if ((Options & AvecCreation) && LignesFixes > 0) --LignesFixes;
    Options &= static_cast<TZyVOptions>(~AvecCreation);
  } else {
    // Creation is asked for again but still goes through the rights: 2 fixed rows come back when
    // the operator may create, 1 otherwise. Deletion or modification refused earlier stays
    // refused, as the current options are the starting point.
    AppliquerDroitsListeEdition(2, static_cast<TZyVOptions>(Options | AvecCreation), TypeDroitQuoi::DQ_Parametre,
                                ADroits);
  }
  Remplir(ABase);
  // The window is told last, once the options, fixed rows and articles agree with one another.
  Actualiser();
}

// An entry stopped before the validator runs (no such column, row closed to typing, no validator)
// returns false and leaves TexteGarde as it was.
bool TModeleListeEdition::ValiderSaisie(uint32_t AColonne, uint32_t ALigne, const std::string& ATexte) {
  if (AColonne >= Colonnes.size()) return false;
  const TColonneEdition& colonne = Colonnes[AColonne];
  if (colonne.PeutSaisir && !colonne.PeutSaisir(ALigne)) return false;
  if (!colonne.Valider) return false;
  const bool accepte = colonne.Valider(ALigne, ATexte);
  // An accepted entry clears the kept text. After a refusal colonne is read again, and it refers
  // into Colonnes, so a validator that refuses must not rebuild that vector.
  TexteGarde = !accepte && colonne.GarderTexteSiRefus ? ATexte : std::string();
  return accepte;
}

void TModeleListeEdition::Selectionner(const std::vector<uint32_t>& ALignes) {
  // Stored before the routine is called, so that it can read the new selection from the model.
  LignesSelectionnees = ALignes;
  if (SurSelection) SurSelection();
}

// Does nothing without a selection or without the deletion option. Only the first selected row is
// passed on, even when several are selected, and taking the row out of the table is left to the
// routine.
void TModeleListeEdition::Supprimer() {
  if (LignesSelectionnees.empty() || !(Options & AvecSuppression)) return;
  if (SurSuppression) SurSuppression(LignesSelectionnees.front());
}

}  // namespace nv
