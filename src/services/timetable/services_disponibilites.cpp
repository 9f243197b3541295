/*
 * Keeps two kinds of rows: weekly availabilities attached to a teacher, class, room or course, and
 * minute-by-minute unavailabilities attached to an element of a meeting session. For the first
 * kind, a standard article per genre holds model rows; CopierArticle is the building block that
 * spreads them to the other articles, while AffecterValeursStandards replaces the model itself.
 * For the second kind, creation and change both go through CopierIndisponibilites, which checks
 * the length of the received array. The static arrays at the top choose the right to ask for from
 * the method and the genre it receives.
 */
#include "services/timetable/services_disponibilites.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/formatter.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceDisponibilite)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceDisponibiliteRencontre)

namespace {

using O = TypeOptionOperationTableau;
using GD = TypeGenreArticleDispo;
using Q = TypeDroitQuoi;

// The rights subject of each genre of article, in the same order.
constexpr TypeDroitQuoi SujetsGenreArticleDispo[4] = {Q::DQ_Professeurs_Indispo, Q::DQ_Classe_Indispo,
                                                      Q::DQ_Salle_Indispo, Q::DQ_Cours_Indispo};

// The table of each genre of a meeting unavailability's element, in the order of TypeGenreRencontre
// (GR_Aucun has none: such an element travels as it is), and the rights subject of each.
constexpr const char* const TablesGenreRencontre[5] = {nullptr, "FSessionRencontre", "FProfesseur", "FResponsable",
                                                       "FRencontre"};
static_assert(std::size(TablesGenreRencontre) == static_cast<size_t>(TypeGenreRencontre::GR_Rencontre) + 1);
// Entry 0 (GR_Aucun) repeats the session's subject, so an element without genre asks for the same
// right as the session itself.
constexpr TypeDroitQuoi SujetsGenreRencontre[5] = {Q::DQ_Rencontre_Session, Q::DQ_Rencontre_Session,
                                                   Q::DQ_Rencontre_IndispoProfesseur, Q::DQ_Rencontre_IndispoParent,
                                                   Q::DQ_Rencontre};

}  // namespace

const TActionDeclaree TServiceDisponibilite::Actions[3] = {
    {MethodeDe<IServiceDisponibilite>("CopierArticle"), TypeDroitDe::DE_Creer},
    {MethodeDe<IServiceDisponibilite>("AffecterStandardsATousLesArticles"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceDisponibilite>("AffecterValeursStandards"), TypeDroitDe::DE_Modifier}};

// The string names the parameter that carries the genre and has to match the method's signature:
// AffecterValeursStandards calls it AGenre, the others AGenreArticle. The genre then selects the
// subject in the array, so GA_Classe leads to DQ_Classe_Indispo.
const TSujetParGenreDeclare TServiceDisponibilite::SujetsParGenre[4] = {
    {MethodeDe<IServiceDisponibilite>("Creer"), "AGenreArticle", SujetsGenreArticleDispo},
    {MethodeDe<IServiceDisponibilite>("CopierArticle"), "AGenreArticle", SujetsGenreArticleDispo},
    {MethodeDe<IServiceDisponibilite>("AffecterStandardsATousLesArticles"), "AGenreArticle", SujetsGenreArticleDispo},
    {MethodeDe<IServiceDisponibilite>("AffecterValeursStandards"), "AGenre", SujetsGenreArticleDispo}};

// CopierArticle and AffecterValeursStandards create their rows through this method too, so a rule
// added here also applies to copies and standard rows.
void TServiceDisponibilite::CreerSurModele(TypeDisponibilite& ADisponibilite, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ADisponibilite);
}

void TServiceDisponibilite::Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                                  TypeGenreDisponibilite AGenreDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin,
                                  TypeDomaineHebdomadaire ADomaineDisponibilite, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeDisponibilite& d) {
    d.GenreArticle = AGenreArticle;
    d.NumeroArticle = ANumeroArticle;
    d.GenreDisponibilite = AGenreDisponibilite;
    d.PlaceDebut = APlaceDebut;
    d.PlaceFin = APlaceFin;
    d.DomaineDisponibilite = TypeDomaine::DepuisDomaineHebdomadaire(ADomaineDisponibilite);
  });
}

void TServiceDisponibilite::Supprimer(uint32_t ANumeroDisponibilite) { SupprimerStandard(ANumeroDisponibilite); }

// Aucune skips the reference check, as neither place refers to another record. Nothing here
// compares the two places, so the caller must supply a coherent pair.
void TServiceDisponibilite::ModifierPlaces(uint32_t ANumeroDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin) {
  ModifierStandard(
      ANumeroDisponibilite,
      [&](TypeDisponibilite& d) {
        d.PlaceDebut = APlaceDebut;
        d.PlaceFin = APlaceFin;
      },
      TypeVerificationModification::Aucune);
}

void TServiceDisponibilite::ModifierDomaine(uint32_t ANumeroDisponibilite, TypeDomaineHebdomadaire ADomaine) {
  ModifierStandard(
      ANumeroDisponibilite,
      [&](TypeDisponibilite& d) { d.DomaineDisponibilite = TypeDomaine::DepuisDomaineHebdomadaire(ADomaine); },
      TypeVerificationModification::Aucune);
}

// Adds to the destination without removing anything: if article 7 has rows 3 and 9, copying it to
// article 12 creates two new rows for 12 and leaves those it had. A caller that wants a
// replacement deletes the destination's rows first.
IPtr<IResultat> TServiceDisponibilite::CopierArticle(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticleSrc,
                                                     uint32_t ANumeroArticleDest, O AOption) {
  // The source's rows are listed before the first copy: a copy onto the source itself is not copied again.
  const TCardinalDynArray sources =
      FBaseXiZYV->FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(ANumeroArticleSrc, AGenreArticle);
  return TableauStandard(TypeOperationTableau::Creation, sources, AOption, [&](uint32_t n) {
    TypeDisponibilite copie = Table()->Get(n);
    copie.NumeroArticle = ANumeroArticleDest;
    // A new row: it takes the table's next ident, not the source row's.
    copie.Ident = 0;
    uint32_t cree = 0;
    CreerSurModele(copie, cree);
    return IPtr<IResultat>();
  });
}

// The result 0 means that the genre has no standard article; AffecterStandardsATousLesArticles
// leaves before asking for the courses.
uint32_t TServiceDisponibilite::ArticleStandard(TypeGenreArticleDispo AGenre) {
  switch (AGenre) {
    case GD::GA_Professeur: return FBaseXiZYV->FProfesseur->NumeroArticleVide();
    case GD::GA_Classe: return FBaseXiZYV->FClasse->NumeroArticleVide();
    case GD::GA_Salle: return FBaseXiZYV->FSalle->NumeroArticleVide();
    case GD::GA_Cours: break;
  }
  return 0;
}

void TServiceDisponibilite::AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) {
  if (AGenreArticle == GD::GA_Cours) return;
  const uint32_t standard = ArticleStandard(AGenreArticle);
  std::vector<uint32_t> articles;
  switch (AGenreArticle) {
    case GD::GA_Professeur: articles = FBaseXiZYV->FProfesseur->NumerosArticles(); break;
    case GD::GA_Classe: articles = FBaseXiZYV->FClasse->NumerosArticles(); break;
    case GD::GA_Salle: articles = FBaseXiZYV->FSalle->NumerosArticles(); break;
    case GD::GA_Cours: return;
  }
  // Only the teachers have this extra record to spare; for the other genres 0 switches the second
  // test of the loop off.
  const uint32_t nonDesigne =
      AGenreArticle == GD::GA_Professeur ? FBaseXiZYV->FProfesseur->NumeroProfesseurNonDesigne() : 0;
  // One transaction spans all the articles, because each is without rows between its deletion and
  // its copy. CopierArticle opens none of its own and works inside this one.
  EnTransaction(*this, [&] {
    for (uint32_t article : articles) {
      // The standard must be skipped: its own rows would be deleted first, and the articles after
      // it would then be copied from nothing. With articles 1 to 4, standard 1 and undesignated
      // teacher 2, only 3 and 4 are rewritten.
      if (article == standard || (nonDesigne != 0 && article == nonDesigne)) continue;
      // The deletion has to precede the copy: the rows are found by article and genre, so the
      // opposite order would also remove the fresh copies.
      SupprimerTableau(FBaseXiZYV->FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(article, AGenreArticle),
                       O::OOT_AnnulerSiErreur);
      CopierArticle(AGenreArticle, standard, article, O::OOT_AnnulerSiErreur);
    }
  });
}

void TServiceDisponibilite::AffecterValeursStandards(TypeGenreArticleDispo AGenre,
                                                     TTypeDisponibiliteDynArray ATabArticles) {
  // Everything is checked before anything is written.
  if (AGenre != GD::GA_Professeur && AGenre != GD::GA_Classe) throw EArgumentInvalide("");
  const uint32_t standard = ArticleStandard(AGenre);
  // Each row must already carry the genre and the standard article's number. With standard 1, a
  // single row for article 5 refuses the whole array while the old rows are still in place.
  for (const TypeDisponibilite& d : ATabArticles)
    if (d.GenreArticle != AGenre || d.NumeroArticle != standard) throw EArgumentInvalide("");
  // An empty array passes the checks: the old standard rows are deleted and none replaces them.
  // Articles that received copies earlier keep them until AffecterStandardsATousLesArticles is
  // called again.
  EnTransaction(*this, [&] {
    SupprimerTableau(FBaseXiZYV->FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(standard, AGenre),
                     O::OOT_AnnulerSiErreur);
    for (TypeDisponibilite& d : ATabArticles) {
      uint32_t cree = 0;
      CreerSurModele(d, cree);
    }
  });
}

// --- the meeting unavailabilities ----------------------------------------------------------------------

const TSujetParGenreDeclare TServiceDisponibiliteRencontre::SujetsParGenre[1] = {
    {MethodeDe<IServiceDisponibiliteRencontre>("Creer"), "AGenreRencontre", SujetsGenreRencontre}};

void TServiceDisponibiliteRencontre::CopierIndisponibilites(
    const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites, TypeIndisponibiliteRencontre& ADestination) {
  // A short array would leave minutes of the day unsaid: refused rather than read past its end.
  if (AIndisponibilites.size() < MotsIndisponibiliteRencontre)
    throw EArgumentInvalide(
        FormaterMessage(MsgIndisponibilitesRencontreIncompletes,
                        {std::to_string(MotsIndisponibiliteRencontre), std::to_string(AIndisponibilites.size())}));
  // Words beyond the 45th are ignored: an array of 50 gives its words 0 to 44. Minute 615 (10:15)
  // is bit 7 of word 19, since 19 * 32 = 608, and the last minute, 1439, is bit 31 of word 44.
  std::copy_n(AIndisponibilites.begin(), MotsIndisponibiliteRencontre, std::begin(ADestination));
}

// The words arrive inside a record of fixed size, so the length check of CopierIndisponibilites
// has no place here.
void TServiceDisponibiliteRencontre::CreerSurModele(TypeDisponibiliteRencontre& ADisponibiliteRencontre,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ADisponibiliteRencontre);
}

void TServiceDisponibiliteRencontre::Creer(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre,
                                           uint32_t ANumeroRencontre,
                                           const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites,
                                           uint32_t& ANumeroCree) {
  // A short array raises inside this filling step, before there is a complete record to insert.
  ANumeroCree = CreerStandard([&](TypeDisponibiliteRencontre& d) {
    d.NumeroSessionRencontre = ANumeroSessionRencontre;
    d.GenreElement = AGenreRencontre;
    d.NumeroElement = ANumeroRencontre;
    CopierIndisponibilites(AIndisponibilites, d.Indisponibilites);
  });
}

void TServiceDisponibiliteRencontre::Supprimer(uint32_t ANumeroDisponibiliteRencontre) {
  SupprimerStandard(ANumeroDisponibiliteRencontre);
}

void TServiceDisponibiliteRencontre::ModifierIndisponibilite(
    uint32_t ANumeroDisponibiliteRencontre, const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites) {
  // Filled before ModifierStandard is called, so a short array is refused before the modification
  // begins. The words have no starting value, but they are read only once CopierIndisponibilites
  // has set all of them.
  TypeIndisponibiliteRencontre mots;
  CopierIndisponibilites(AIndisponibilites, mots);
  // Only the words are assigned: the row keeps its session, genre and element, which is why no
  // reference needs checking again.
  ModifierStandard(
      ANumeroDisponibiliteRencontre,
      [&](TypeDisponibiliteRencontre& d) {
        std::copy(std::begin(mots), std::end(mots), std::begin(d.Indisponibilites));
      },
      TypeVerificationModification::Aucune);
}

}  // namespace nv
