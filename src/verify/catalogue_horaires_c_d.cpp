// The checks of the timetable tables from the hindering courses to the parents' meetings availabilities written by
// hand.
#include "verify/catalogue_horaires_c_d.h"

#include "core/erreur.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/previsionnel.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_previsionnels.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/types_cours.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

// The second correction of the forecast courses' frame: no further check, the course deleted through its service.
IPtr<IErreur> SupprimerCoursPrevisionnel(uint32_t ANumero, TOptionsVerificationArticle* AOptions) {
  // The flag goes up before the deletion is tried and whatever it answers, so a course that could
  // not be deleted is not checked further either. Null options are accepted here.
  if (AOptions) AOptions->SetStopperVerifications(true);
  const bool supprime = SupprimerViaServiceCoursPrevisionnelCourant();
  // A report comes back in both cases, with the text telling success from failure. The number is a
  // parameter because the deletion acts on the current course, which may no longer be there to ask
  // afterwards.
  return NouvelleErreur(
      std::string(supprime ? "Suppression du CoursPrevisionnel" : "Suppression impossible pour le CoursPrevisionnel") +
      " numero " + std::to_string(ANumero));
}

}  // namespace

// --- hindering courses ---

IPtr<IErreur> TVerificateurParenteCoursDeCoursGenantSession::Tester(TOptionsVerificationArticle*) {
  const TypeCoursGenantSession* genant = ArticleEnPlace<TypeCoursGenantSession>();
  TypeCours cours;
  // A course number that finds nothing passes here: the Reference row on NumeroCours, which comes
  // before this check in the table's rows, is the one that reports it.
  if (!genant || !BaseZYVDe(*this).FCours->TryGet(genant->NumeroCours, cours)) return nullptr;
  using S = TypeStatutCours;
  const bool enseignement =
      cours.StatutCours == S::EnseignementNormal || cours.StatutCours == S::EnseignementRemplacement ||
      cours.StatutCours == S::EnseignementAnnule || cours.StatutCours == S::EnseignementPermanence;
  // Both conditions are needed to pass. A cancelled lesson (EnseignementAnnule) that is not
  // CoursPere passes; an EnseignementNormal that is CoursPere is reported, and so is a course of a
  // status outside the four, whatever its Parente.
  if (enseignement && cours.Parente != TypeParenteCours::CoursPere) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Simple,
                             "Statut Cours incorrect pour le CoursGenantSession " + std::to_string(NumeroCourant()) +
                                 " (cours=" + std::to_string(genant->NumeroCours) + ")");
}

// --- forecast courses: alignment and service ---

IPtr<IErreur> TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeCoursPrevisionnel* cours = ArticleEnPlace<TypeCoursPrevisionnel>();
  // Zero means "not tied", so one zero is enough to pass: alignment 7 with service 0 passes,
  // alignment 7 with service 12 is reported. Two zeros pass as well and are left to
  // TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel.
  if (!cours || cours->NumeroAlignementPrev == 0 || cours->NumeroServicePrev == 0) return nullptr;
  return Numerote(*this, "NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel ");
}

// Works in two stages. Correction 1 drops one of the two links and asks for a retest, returning no
// report; a correction of another number deletes the course. A first correction that could write
// nothing therefore leaves both links in place for the retest to find.
IPtr<IErreur> TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel::Corriger(
    TOptionsVerificationArticle* AOptions) {
  // The options carry the correction's number, so without them neither stage can be chosen and
  // nothing is changed.
  if (!AOptions) return nullptr;
  if (AOptions->NumeroCorrection() != 1) return SupprimerCoursPrevisionnel(NumeroCourant(), AOptions);
  TBaseXiZYV& base = BaseZYVDe(*this);
  const TypeCoursPrevisionnel* enPlace = ArticleEnPlace<TypeCoursPrevisionnel>();
  if (!enPlace) return nullptr;
  // The link is changed on a copy: the lookup below needs the new pair before it is known whether
  // that pair may be written, and the article in the table has to stay as it is if it may not.
  TypeCoursPrevisionnel cours = *enPlace;
  uint32_t existant = 0;
  {
    // The lookups below move the current articles of both tables. The guard puts them back at the
    // end of this block, and the block has to close before the write, since the service modifies
    // the current course and would otherwise act on whichever one the lookups left there.
    TSauvegardeCourants courants{base.FServicePrevisionnel, base.FCoursPrevisionnel};
    // The services of the service's alignment: with fewer than two the course keeps its service.
    uint32_t services = 0;
    // The walk starts from the current service, so it has to be made current first. If it cannot
    // be reached, the count stays at 0 and the course is handled as one whose alignment has fewer
    // than two services.
    if (base.FServicePrevisionnel->AccederParNumero(cours.NumeroServicePrev))
      ParcoursServicesAlignesDuServiceCourant(base, [&](void*) {
        ++services;
        return false;  // on to the next
      });
    // With alignment 7 and service 12: a count of 1 gives the pair service 12, alignment 0; a
    // count of 3 gives service 0, alignment 7. Exactly one link is left either way, which is what
    // both link tests ask for.
    if (services < 2)
      cours.NumeroAlignementPrev = 0;
    else
      cours.NumeroServicePrev = 0;
    // Looked up with the new pair, one half of which is now 0. An answer of 0 means that no course
    // holds the pair yet, and it is the condition for writing.
    existant = base.FCoursPrevisionnel->NumeroArticleParServiceEtAlignement(cours.NumeroServicePrev,
                                                                            cours.NumeroAlignementPrev);
  }
  // A course of that pair already there: nothing written, the retest deletes this one.
  if (existant == 0) ModifierSurModeleViaServiceCoursPrevisionnelCourant(cours);
  // Asked for even when nothing was written: the retest is what leads from this silent correction
  // to the deletion.
  AOptions->SetVerifierCorrection(true);
  return nullptr;
}

IPtr<IErreur> TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeCoursPrevisionnel* cours = ArticleEnPlace<TypeCoursPrevisionnel>();
  // The counterpart of the previous test: a course passes the two together when exactly one of its
  // links is not zero.
  if (!cours || cours->NumeroAlignementPrev != 0 || cours->NumeroServicePrev != 0) return nullptr;
  return Numerote(*this, "NumeroAlignementPrev + NumeroServicePrev incorrect pour le CoursPrevisionnel ");
}

IPtr<IErreur> TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeCoursPrevisionnel* cours = ArticleEnPlace<TypeCoursPrevisionnel>();
  // Alignment 0 passes before the count is asked for, so a course tied to a service alone is not
  // concerned. One service in the alignment is enough here.
  if (!cours || cours->NumeroAlignementPrev == 0 ||
      BaseZYVDe(*this).FServicePrevisionnel->NombreServicesPrevisionnelDeAlignementPrevNumero(
          cours->NumeroAlignementPrev) > 0)
    return nullptr;
  return Numerote(*this, "NumeroAlignementPrev incorrect pour le CoursPrevisionnel ");
}

// Does not look at the correction's number: the first call already deletes. Cutting the link
// instead would leave a course tied to nothing when it has no service.
IPtr<IErreur> TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel::Corriger(TOptionsVerificationArticle* AOptions) {
  const TypeCoursPrevisionnel* cours = ArticleEnPlace<TypeCoursPrevisionnel>();
  if (!cours) return nullptr;
  // The alignment goes first, whatever its service answers.
  SupprimerViaServiceAlignementPrevisionnel(cours->NumeroAlignementPrev);
  // The course's article is not read again after this call. Its number is taken as an argument,
  // before the deletion, so that the report can still name it.
  return SupprimerCoursPrevisionnel(NumeroCourant(), AOptions);
}

IPtr<IErreur> TVerificateurServicePrevisionnel2DeCoursPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeCoursPrevisionnel* cours = ArticleEnPlace<TypeCoursPrevisionnel>();
  TypeServicePrevisionnel service;
  // A service that cannot be read passes: the Reference row on NumeroServicePrev has already dealt
  // with missing services. The flag is read last, once TryGet has filled the local service.
  if (!cours || cours->NumeroServicePrev == 0 ||
      !BaseZYVDe(*this).FServicePrevisionnel->TryGet(cours->NumeroServicePrev, service) || !service.EstPere)
    return nullptr;
  return Numerote(*this, "CoursPrevisionnel sur service prévisionnel père CoursPrevisionnel ");
}

// --- forecast courses: the services' own courses beside the alignment's ---

namespace {

// The courses of the services of the current course's alignment tied to their service alone.
TCardinalDynArray CoursDesServicesSeuls(TBaseXiZYV& ABase) {
  // The numbers are gathered first and handed over as a whole, so that courses are not deleted
  // while the walk is still going through the tables.
  TCardinalDynArray doublons;
  // The callback ignores its argument: the walk makes each service current in
  // FServicePrevisionnel, and its number is read from there. The walk starts from the current
  // forecast course, which has to be the one being checked.
  ParcoursServicesDuCoursPrevisionnelCourant(ABase, [&](void*) {
    // Alignment 0 selects the course tied to the service alone. For alignment 7 with services 12
    // and 13, a course 41 on service 12 with alignment 0 is listed, while the alignment's own
    // course, service 0 with alignment 7, does not match. A service without such a course answers
    // 0 and adds nothing.
    const uint32_t cours = ABase.FCoursPrevisionnel->NumeroArticleParServiceEtAlignement(
        ABase.FServicePrevisionnel->NumArticleCourant(), 0);
    if (cours != 0 && ABase.FCoursPrevisionnel->Existe(cours)) doublons.push_back(cours);
    return false;  // on to the next
  });
  return doublons;
}

}  // namespace

IPtr<IErreur> TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeCoursPrevisionnel* cours = ArticleEnPlace<TypeCoursPrevisionnel>();
  // The alignment is tested before the walk, so a course tied to a service alone cannot be taken
  // for its own duplicate.
  if (!cours || cours->NumeroAlignementPrev == 0 || CoursDesServicesSeuls(BaseZYVDe(*this)).empty()) return nullptr;
  return Numerote(*this, "Doublon service prévisionnel pour le CoursPrevisionnel ");
}

// Gathers the list again rather than keeping the test's, so it works on the tables as they stand
// now. The current course is the one kept; those listed are deleted.
std::string TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel::CorrigerArticleCourant(
    TOptionsVerificationArticle*) {
  // The answer is not looked at: the retest finds what is left.
  SupprimerTableauViaServiceCoursPrevisionnel(CoursDesServicesSeuls(BaseZYVDe(*this)));
  return "Suppression cours en doublons pour le CoursPrevisionnel ";
}

bool TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel::SupprimerViaService() {
  return SupprimerViaServiceCoursPrevisionnelCourant();
}

// --- forecast courses: durations ---

IPtr<IErreur> TVerificateurDureesCoursPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeCoursPrevisionnel* cours = ArticleEnPlace<TypeCoursPrevisionnel>();
  if (!cours) return nullptr;
  // The length of one place of the grid, the unit that the durations have to be a whole number of.
  const TypeDuree pas = BaseZYVDe(*this).FParametresGrille->DureePlace();
  for (int32_t i = 0; i < cours->ListeCompositions.Count(); ++i) {
    const TypeCompositionCoursPrev composition = cours->ListeCompositions.GetItem(i);
    // A composition of no course has no duration worth judging;
    // TVerificateurCompositionCoursPrevisionnel, further down the rows, reports it.
    if (composition.NombreCours == 0) continue;
    // Divides to whole places and multiplies back: the duration is right when nothing was lost.
    // With places of 30, a duration of 90 gives 3 places and 90 again; a duration of 100 gives 3
    // places and 90, so it is reported.
    const int32_t places = TypeDuree::IntDivide(composition.DureeCours, pas);
    if (!(pas * static_cast<double>(places) == composition.DureeCours))
      return Numerote(*this, "DureeCours incorrect pour le CoursPrevisionnel ");
  }
  return nullptr;
}

// Needs a course in place, which the test has found. The whole list is rebuilt on a copy and
// written once at the end, so the table never holds a half-corrected list.
std::string TVerificateurDureesCoursPrevisionnel::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  TypeCoursPrevisionnel cours = *ArticleEnPlace<TypeCoursPrevisionnel>();
  const TypeDuree pas = BaseZYVDe(*this).FParametresGrille->DureePlace();
  // Copied before the list is cleared, because the loop reads the old compositions while the new
  // list fills up.
  const TypeListeCompositionCoursPrev compositions = cours.ListeCompositions;
  cours.ListeCompositions.Clear();
  for (int32_t i = 0; i < compositions.Count(); ++i) {
    TypeCompositionCoursPrev composition = compositions.GetItem(i);
    // Compositions of no course are rounded too, although the test skips them; they stay for the
    // compositions' own check to handle.
    composition.DureeCours = TOutilDuree::DureeArrondieSelonPasHoraire(
        composition.DureeCours, pas,
        TypeArrondisSelonPasHoraire{TypeArrondiSelonPasHoraire::asph_Defaut,
                                    TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire});
    TCoursPrevisionnel::AjouterComposition(cours, composition);
  }
  ModifierSurModeleViaServiceCoursPrevisionnelCourant(cours);
  return "Correction Duree selon pas horaire pour le CoursPrevisionnel ";
}

bool TVerificateurDureesCoursPrevisionnel::SupprimerViaService() {
  return SupprimerViaServiceCoursPrevisionnelCourant();
}

IPtr<IErreur> TVerificateurDureeTotalCoursPrevisionnel::Tester(TOptionsVerificationArticle*) {
  // Asks by number and does not read the article itself. The comparison with zero is exact, so the
  // smallest total above it passes.
  if (!(BaseZYVDe(*this).FRequetesPrevisionnels->DureeAnnualise(NumeroCourant(), false) == 0.0)) return nullptr;
  return Numerote(*this, "Duree total = 0 pour le CoursPrevisionnel ");
}

// --- forecast courses: level ---

uint32_t NiveauCalculeDeCoursPrevisionnel(TBaseXiZYV& ABase, const TypeCoursPrevisionnel& ACours) {
  TypeServicePrevisionnel service;
  // The service comes first. A course without one, or whose service cannot be read, falls through
  // to the level of its alignment.
  if (ACours.NumeroServicePrev != 0 && ABase.FServicePrevisionnel->TryGet(ACours.NumeroServicePrev, service))
    return TClassePrev::NumeroNiveau(ABase, service.NumeroClassePrev);
  return ABase.FRequetesPrevisionnels->NiveauDeLAlignementPrevNumero(ACours.NumeroAlignementPrev);
}

IPtr<IErreur> TVerificateurCoherenceNiveauDeCoursPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeCoursPrevisionnel* cours = ArticleEnPlace<TypeCoursPrevisionnel>();
  if (!cours) return nullptr;
  // Stored before the comparison because both correction methods use the field without computing
  // it again; they have to follow a test of the same course.
  FNumeroNiveau = NiveauCalculeDeCoursPrevisionnel(BaseZYVDe(*this), *cours);
  // NiveauIllisible is compared like an ordinary level: a course holding level 3 differs from it
  // and is reported, and Corriger then sorts that case out.
  if (FNumeroNiveau == cours->NumeroNiveau) return nullptr;
  return Numerote(*this, "Niveau incohérent pour le CoursPrevisionnel ");
}

IPtr<IErreur> TVerificateurCoherenceNiveauDeCoursPrevisionnel::Corriger(TOptionsVerificationArticle* AOptions) {
  // No level to give: reported, the course kept as it is.
  if (FNumeroNiveau == NiveauIllisible) {
    // A retest would compute the same unreadable level and find the course wrong again, moving it
    // on towards deletion. Turning the retest off is what keeps the course.
    if (AOptions) AOptions->SetVerifierCorrection(false);
    return nullptr;
  }
  return TVerificationCorrectionPropre::Corriger(AOptions);
}

std::string TVerificateurCoherenceNiveauDeCoursPrevisionnel::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  ModifierNiveauViaServiceCoursPrevisionnelCourant(FNumeroNiveau);
  return "Correction Niveau pour le CoursPrevisionnel ";
}

bool TVerificateurCoherenceNiveauDeCoursPrevisionnel::SupprimerViaService() {
  return SupprimerViaServiceCoursPrevisionnelCourant();
}

IPtr<IErreur> TVerificateurCoursPrevisionnelPourServicePrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeCoursPrevisionnel* cours = ArticleEnPlace<TypeCoursPrevisionnel>();
  // The list includes the course itself, so 1 is the normal size. If courses 41 and 42 share
  // service 12, the size is 2 and the test reports whichever of them it is run on.
  if (!cours || cours->NumeroServicePrev == 0 ||
      BaseZYVDe(*this).FCoursPrevisionnel->NumerosArticlesDeServicePrevNumero(cours->NumeroServicePrev).size() <= 1)
    return nullptr;
  return MessageVerification(
      *this, TypeMessageVerification::Simple,
      "Le cours previsionnel numero " + std::to_string(NumeroCourant()) + " a plusieurs cours previsionnels");
}

// --- forecast courses: compositions ---

IPtr<IErreur> TVerificateurCompositionCoursPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeCoursPrevisionnel* cours = ArticleEnPlace<TypeCoursPrevisionnel>();
  if (!cours) return nullptr;
  const int32_t nombre = cours->ListeCompositions.Count();
  // The three faults are tested in turn and the first one found is reported: an empty list, then
  // too many entries (16 pass, 17 do not), then an entry of no course.
  if (nombre == 0) return Numerote(*this, "le CoursPrevisionnel n'a pas de compositions ");
  if (nombre > static_cast<int32_t>(NombreMaxCompositions))
    return Numerote(*this, "le CoursPrevisionnel a trop de compositions differentes ");
  for (int32_t i = 0; i < nombre; ++i)
    if (cours->ListeCompositions.GetItem(i).NombreCours == 0)
      return Numerote(*this, "le CoursPrevisionnel a une composition incoherente (NombreCours = 0)! ");
  return nullptr;
}

std::string TVerificateurCompositionCoursPrevisionnel::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  TBaseXiZYV& base = BaseZYVDe(*this);
  TypeCoursPrevisionnel cours = *ArticleEnPlace<TypeCoursPrevisionnel>();
  // Two different repairs: a list with entries is built again from them up to the maximum, while
  // an empty one is filled with default compositions taken from a service's duration.
  if (cours.ListeCompositions.Count() > 0) {
    const TypeListeCompositionCoursPrev compositions = cours.ListeCompositions;
    cours.ListeCompositions.Clear();
    // The limit is on what the new list holds, not on how many entries were read. With 18 entries
    // that each take a place, the loop stops after 16 and the last two are dropped.
    for (int32_t i = 0;
         i < compositions.Count() && cours.ListeCompositions.Count() < static_cast<int32_t>(NombreMaxCompositions); ++i)
      TCoursPrevisionnel::AjouterComposition(cours, compositions.GetItem(i));
  } else {
    // The durations of the course's service, else of the first service of its alignment.
    TypeServicePrevisionnel service;
    bool trouve = cours.NumeroServicePrev != 0 && base.FServicePrevisionnel->TryGet(cours.NumeroServicePrev, service);
    // Reached as well when the course has a service number that cannot be read, not just when it
    // has none.
    if (!trouve && cours.NumeroAlignementPrev != 0) {
      const TCardinalDynArray services =
          base.FServicePrevisionnel->NumerosArticlesDeAlignementPrevNumero(cours.NumeroAlignementPrev);
      trouve = !services.empty() && base.FServicePrevisionnel->TryGet(services[0], service);
    }
    // Leaves before the write: with no service there is no duration to start from, and the course
    // stays as it was.
    if (!trouve) return "le CoursPrevisionnel n'a pas de services ";
    // The first duration above zero wins, in this order, and DureeDedoublee alone passes true.
    // With DureeDedoublee 0, DureeReduite 1.5 and DureeClasse 2, the compositions come from 1.5
    // with false.
    if (service.DureeDedoublee > 0.0)
      CalculerCompositionsParDefaut(base, service.DureeDedoublee, cours, true);
    else if (service.DureeReduite > 0.0)
      CalculerCompositionsParDefaut(base, service.DureeReduite, cours, false);
    else if (service.DureeClasse > 0.0)
      CalculerCompositionsParDefaut(base, service.DureeClasse, cours, false);
  }
  ModifierSurModeleViaServiceCoursPrevisionnelCourant(cours);
  return "Correction compositions pour le CoursPrevisionnel ";
}

bool TVerificateurCompositionCoursPrevisionnel::SupprimerViaService() {
  return SupprimerViaServiceCoursPrevisionnelCourant();
}

// --- availabilities ---

IPtr<IErreur> TVerificateurGenreArticleDeDisponibilite::Tester(TOptionsVerificationArticle*) {
  const TypeDisponibilite* dispo = ArticleEnPlace<TypeDisponibilite>();
  // GA_Cours is the highest value accepted. A genre added after it in the enumeration would be
  // reported, and its availabilities put up for deletion, until this bound moves.
  if (!dispo || dispo->GenreArticle <= TypeGenreArticleDispo::GA_Cours) return nullptr;
  return Numerote(*this, "GenreArticle incorrect pour le Disponibilite ");
}

IPtr<IErreur> TVerificateurGenreDisponibiliteDeDisponibilite::Tester(TOptionsVerificationArticle*) {
  const TypeDisponibilite* dispo = ArticleEnPlace<TypeDisponibilite>();
  // Same kind of bound: values up to GD_Priorite2 included pass, so it has to follow the
  // enumeration if a later genre is added.
  if (!dispo || dispo->GenreDisponibilite <= TypeGenreDisponibilite::GD_Priorite2) return nullptr;
  return Numerote(*this, "GenreDisponibilite incorrect pour le Disponibilite ");
}

IPtr<IErreur> TVerificateurPlaceDebutDeDisponibilite::Tester(TOptionsVerificationArticle*) {
  const TypeDisponibilite* dispo = ArticleEnPlace<TypeDisponibilite>();
  // Places are numbered from 0, so the count itself is already outside. With 100 places in the
  // week, 99 passes and 100 is reported.
  if (!dispo || dispo->PlaceDebut < BaseZYVDe(*this).FParametresGrille->PlacesParSemaine()) return nullptr;
  return Numerote(*this, "PlaceDebut incorrect pour le Disponibilite ");
}

IPtr<IErreur> TVerificateurPlaceFinDeDisponibilite::Tester(TOptionsVerificationArticle*) {
  const TypeDisponibilite* dispo = ArticleEnPlace<TypeDisponibilite>();
  // The end has the same limit as the start, not one more: it names the last place covered, not
  // the one after it.
  if (!dispo || dispo->PlaceFin < BaseZYVDe(*this).FParametresGrille->PlacesParSemaine()) return nullptr;
  return Numerote(*this, "PlaceFin incorrect pour le Disponibilite ");
}

IPtr<IErreur> TVerificateurPlacesDebutEtFinDeDisponibilite::Tester(TOptionsVerificationArticle*) {
  const TypeDisponibilite* dispo = ArticleEnPlace<TypeDisponibilite>();
  // Equal places pass: an availability of a single place starts and ends on it.
  if (!dispo || dispo->PlaceFin >= dispo->PlaceDebut) return nullptr;
  return Numerote(*this, "PlaceDebut > PlaceFin pour le Disponibilite ");
}

namespace {

// The valid weeks of the domain that lie outside the full domain, on every bit of the week set.
uint64_t SemainesHorsDomainePlein(const TypeDomaine& ADomaine) {
  // In small numbers: a domain of binary 1011 against a full domain of 0011 leaves 1000, one week
  // too many. Zero means that there is nothing to cut.
  return ADomaine.Valeur() & ~TypeDomaine::DomainePlein().Valeur() & TypeDomaine::Masque;
}

}  // namespace

IPtr<IErreur> TVerificateurDomaineInf52Disponibilite::Tester(TOptionsVerificationArticle*) {
  const TypeDisponibilite* dispo = ArticleEnPlace<TypeDisponibilite>();
  if (!dispo || SemainesHorsDomainePlein(dispo->DomaineDisponibilite) == 0) return nullptr;
  return Numerote(*this, "DomaineDisponibilite plus grand que domaine plein pour la Disponibilite ");
}

std::string TVerificateurDomaineInf52Disponibilite::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  const TypeDisponibilite* dispo = ArticleEnPlace<TypeDisponibilite>();
  // Keeps the weeks shared with the full domain: 1011 against 0011 becomes 0011, on which the test
  // then finds nothing. A domain with no week in common is written empty.
  ModifierDomaineViaServiceDisponibiliteCourant(TypeDomaine::DepuisValeur(
      dispo->DomaineDisponibilite.Valeur() & TypeDomaine::DomainePlein().Valeur() & TypeDomaine::Masque));
  return "Correction DomaineDisponibilite plus grand que domaine plein pour la Disponibilite ";
}

bool TVerificateurDomaineInf52Disponibilite::SupprimerViaService() { return SupprimerViaServiceDisponibiliteCourant(); }

IPtr<IErreur> TVerificateurDomaineDisponibilite::Tester(TOptionsVerificationArticle*) {
  const TypeDisponibilite* dispo = ArticleEnPlace<TypeDisponibilite>();
  // Comes after TVerificateurDomaineInf52Disponibilite in the rows, so a domain that had weeks too
  // many has already been cut when it is compared here.
  if (!dispo || dispo->DomaineDisponibilite.Rencontre(BaseZYVDe(*this).FParametresAnnee->DomainesFrequences()[0]))
    return nullptr;
  return Numerote(*this, "DomaineDisponibilite incorrect pour le Disponibilite ");
}

IPtr<IErreur> TVerificateurDoublonDisponibilite::Tester(TOptionsVerificationArticle*) {
  // Cleared before the early returns: numbers left from the availability tested before would
  // otherwise be deleted by a correction that has nothing to do with them.
  FTableauDoublons.clear();
  const TypeDisponibilite* enPlace = ArticleEnPlace<TypeDisponibilite>();
  if (!enPlace) return nullptr;
  const TypeDisponibilite dispo = *enPlace;
  const uint32_t numero = NumeroCourant();
  TXiDisponibilite* table = BaseZYVDe(*this).FDisponibilite;
  // The article's availabilities in the order of the index by article and genre of availability.
  for (uint32_t autre : table->NumerosArticlesDArticleNumeroEtGenre(dispo.NumeroArticle, dispo.GenreArticle)) {
    TypeDisponibilite a;
    // The index also lists the tested availability. Without this skip it would be its own
    // duplicate and be deleted with the others. A number that can no longer be read is passed
    // over.
    if (autre == numero || !table->TryGet(autre, a)) continue;
    // The article and its genre are equal already, through the index, so four fields are left to
    // compare. If 5 is tested, 8 equals it and 9 differs in PlaceFin, the list is 8 alone.
    if (a.GenreDisponibilite == dispo.GenreDisponibilite && a.PlaceDebut == dispo.PlaceDebut &&
        a.PlaceFin == dispo.PlaceFin && a.DomaineDisponibilite == dispo.DomaineDisponibilite)
      FTableauDoublons.push_back(autre);
  }
  if (FTableauDoublons.empty()) return nullptr;
  return Numerote(*this, "Il existe des doublons pour la disponibilite ");
}

// Deletes the list filled by the test, so it has to follow a test of the same availability. The
// tested one is not in the list and stays.
std::string TVerificateurDoublonDisponibilite::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // The answer is not looked at: the retest finds what is left.
  SupprimerTableauViaServiceDisponibilite(FTableauDoublons);
  return "Correction doublons pour le Disponibilite ";
}

bool TVerificateurDoublonDisponibilite::SupprimerViaService() { return SupprimerViaServiceDisponibiliteCourant(); }

IPtr<IErreur> TVerificateurDisponibiliteCoursFils::Tester(TOptionsVerificationArticle*) {
  const TypeDisponibilite* dispo = ArticleEnPlace<TypeDisponibilite>();
  // The genre is tested first because NumeroArticle is a course number for GA_Cours alone: number
  // 12 of another genre must not be looked up as course 12.
  if (!dispo || dispo->GenreArticle != TypeGenreArticleDispo::GA_Cours ||
      !BaseZYVDe(*this).FCours->EstUnCoursFils(dispo->NumeroArticle))
    return nullptr;
  return Numerote(*this, "Il existe des disponibilités affectées à un cours fils : Disponibilite ");
}

// --- parents' meetings availabilities ---

const char* TVerificateurElementDeDisponibiliteRencontre::Champ() const { return "NumeroElement"; }

bool TVerificateurElementDeDisponibiliteRencontre::Reference(const void* AContenu,
                                                             TReferenceDuGenre& AReference) const {
  // The cast is unchecked: the caller has to pass the content of a DisponibiliteRencontre article.
  const auto* dispo = static_cast<const TypeDisponibiliteRencontre*>(AContenu);
  using G = TypeGenreRencontre;
  // For another genre the number points to no known table. The answer is then false with
  // AReference untouched, and the genre itself is left to the next row's check.
  if (dispo->GenreElement != G::GR_Professeur && dispo->GenreElement != G::GR_Responsable &&
      dispo->GenreElement != G::GR_Rencontre)
    return false;
  // The same number can exist in several tables, so the genre chooses the one in which
  // NumeroElement is looked for.
  AReference.Table = TableDuGenre(BaseXi(), dispo->GenreElement);
  AReference.Numero = dispo->NumeroElement;
  return true;
}

IPtr<IErreur> TVerificateurGenreElementDeDisponibiliteRencontre::Tester(TOptionsVerificationArticle*) {
  const TypeDisponibiliteRencontre* dispo = ArticleEnPlace<TypeDisponibiliteRencontre>();
  // GR_Rencontre is the last value accepted. A genre added after it needs this bound moved, and a
  // place in the list of genres that Reference accepts.
  if (!dispo || dispo->GenreElement <= TypeGenreRencontre::GR_Rencontre) return nullptr;
  return Numerote(*this, "GenreElement incorrect pour le DisponibiliteRencontre ");
}

}  // namespace nv
