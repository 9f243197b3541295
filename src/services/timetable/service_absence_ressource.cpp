/*
 * Stores the absences of resources and keeps the courses, cancellations and substitutes in step
 * with them. The cancellations are made along one path, `AnnulerCoursSousAbsence`, which needs the
 * absence already stored because it finds the courses by its number. The larger operations are
 * built from the smaller ones: cutting a hole and merging both delete the old absences, then make
 * new ones through `Creer`, so the courses are cancelled again under the new numbers. The lasting
 * state lies in the tables reached through `FBaseXiZYV`, and steps that belong together run inside
 * one `EnTransaction`.
 */
#include "services/timetable/service_absence_ressource.h"

#include <algorithm>
#include <map>

#include "app/application_client_serveur.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_ressource.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAbsenceRessource)

namespace {

using O = TypeOptionOperationTableau;
using G = TypeGenreRessource;
using S = TypeStatutCours;
using Q = TypeDroitQuoi;

// The rights subject of an absence of each genre of resource, in the order of TypeGenreRessource.
constexpr TypeDroitQuoi SujetsGenreAbsence[5] = {Q::DQ_Absence_Professeur, Q::DQ_Absence_Classe, Q::DQ_Absence_Classe,
                                                 Q::DQ_Absence_Classe, Q::DQ_Absence};
// The statuses of the courses an absence cancels: every one but the class councils.
constexpr TypeEnsembleStatut StatutsAnnules{S::EnseignementNormal, S::EnseignementRemplacement, S::EnseignementAnnule,
                                            S::EnseignementPermanence};
// Shared by the walks that cancel courses, clear substitutes on deletion and clear them in a hole,
// so the three look at the same set of courses. Changing it for one alone would leave
// cancellations or substitutes that the others do not find.
constexpr TypeOptionsParcoursAbsenceRessource AvecComposantes{TypeOptionParcoursAbsenceRessource::opaAvecComposantes};

// Groups, classes and class parts are the genres whose absence can bring accompanying absences
// with it; `Supprimer` looks for those only when this is true.
bool EstRessourceEleves(G AGenre) { return AGenre == G::Groupe || AGenre == G::Classe || AGenre == G::PartieDivision; }

}  // namespace

// An array form needs its own entry beside the single form, with the same right. The size is part
// of the class declaration too, so a new entry changes both.
const TActionDeclaree TServiceAbsenceRessource::Actions[6] = {
    {MethodeDe<IServiceAbsenceRessource>("RegrouperContinues"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceAbsenceRessource>("Trouer"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceAbsenceRessource>("TrouerTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceAbsenceRessource>("TraiterSuppression"), TypeDroitDe::DE_Supprimer},
    {MethodeDe<IServiceAbsenceRessource>("TraiterSuppressionTableau"), TypeDroitDe::DE_Supprimer},
    {MethodeDe<IServiceAbsenceRessource>("RegrouperDeTouslesProfesseurs"), TypeDroitDe::DE_Modifier}};

// For these methods the right depends on an argument: the second item names the parameter whose
// value picks the entry of `SujetsGenreAbsence`. It is text, so renaming the parameter means
// changing it here as well.
const TSujetParGenreDeclare TServiceAbsenceRessource::SujetsParGenre[3] = {
    {MethodeDe<IServiceAbsenceRessource>("Creer"), "AGenreRessource", SujetsGenreAbsence},
    {MethodeDe<IServiceAbsenceRessource>("RegrouperContinues"), "AGenreRessource", SujetsGenreAbsence},
    {MethodeDe<IServiceAbsenceRessource>("CreerLesAnnulationsCoursManquantesDuesAuxAbsencesDeLaRessourceNumeroDuGenre"),
     "AGenreRessource", SujetsGenreAbsence}};

// --- creation and the cancellations ---------------------------------------------------------------------

void TServiceAbsenceRessource::CreerSurModele(TypeAbsenceRessource& AAbsence, uint32_t& ANumeroCree) {
  // Only the record is made here: no course is cancelled, unlike `Creer` with `AAnnulerCours`.
  ANumeroCree = CreerSurModeleStandard(AAbsence);
  TApplicationClientServeur::NotifierChangement(TC_ABSENCE);
}

void TServiceAbsenceRessource::Creer(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t ANumeroMotif,
                                     uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, bool AAnnulerCours,
                                     bool AAnnulerAussiExceptionnelsSiAnnulation, uint32_t& ANumeroCree) {
  TypeAbsenceRessource absence{};
  // Fields that get no argument, such as the memo, keep what the table's initialisation gives
  // them.
  Table()->InitialiserArticle_(&absence);
  absence.PlaceDebut = APlaceDebut;
  absence.PlaceFin = APlaceFin;
  absence.NumeroMotif = ANumeroMotif;
  absence.GenreRessource = AGenreRessource;
  absence.NumeroRessource = ANumeroRessource;
  // A wrong reference refuses the creation before any transaction.
  Table()->ExceptionSurReferencesInvalides_(&absence);
  // The number is kept in a local and handed out after the transaction, so an exception leaves the
  // caller's variable as it was.
  uint32_t numero = 0;
  EnTransaction(*this, [&] {
    numero = CreerSurModeleStandard(absence);
    TApplicationClientServeur::NotifierChangement(TC_ABSENCE);
    // This comes after the record is stored, since the walk over the courses starts from the
    // absence's number, and it stays in the same transaction so that a failed cancellation takes
    // the absence back too.
    if (AAnnulerCours) AnnulerCoursSousAbsence(numero, AAnnulerAussiExceptionnelsSiAnnulation);
  });
  ANumeroCree = numero;
}

void TServiceAbsenceRessource::AnnulerCoursSousAbsence(uint32_t ANumeroAbsence,
                                                       bool AAnnulerAussiExceptionnelsSiAnnulation) {
  TInfosAbsences infos(*FBaseXiZYV, ANumeroAbsence, false, AvecComposantes);
  infos.ParcourirCours(
      [&](uint32_t ACours, const TInfosCoursSurAbsence& AInfos, uint32_t AAbsence) {
        TraiterCoursSousAbsence(ACours, AInfos, AAbsence, AAnnulerAussiExceptionnelsSiAnnulation);
        // False lets the walk go on to the next course.
        return false;
      },
      StatutsAnnules);
}

// Handles one course on one week of the absence: it is either cancelled as a whole or, when
// exceptional and not forced, only loses the relations of the absent resource.
void TServiceAbsenceRessource::TraiterCoursSousAbsence(uint32_t ACours, const TInfosCoursSurAbsence& AInfos,
                                                       uint32_t ANumeroAbsence,
                                                       bool AAnnulerAussiExceptionnelsSiAnnulation) {
  // Parent courses are passed over, as in the substitute walks of `TraiterSuppression` and
  // `Trouer`; the three tests must stay alike.
  if (FBaseXiZYV->FCours->Get(ACours).Parente == TypeParenteCours::CoursPere) return;
  const TypeDomaine semaine = TypeDomaine::DeSemaine(AInfos.Semaine);
  // The cause and the absence's number are what `DesannulerCoursDeLAbsence` passes to restore the
  // course later, so both must be recorded with the cancellation.
  auto annuler = [&] {
    ServiceDeListe<IServiceSubstitut>(ListeProxies())
        ->AnnulerCours(ACours, semaine, TypeGenreCauseAnnulation::gcaAbsence, ANumeroAbsence, true);
  };
  if (AAnnulerAussiExceptionnelsSiAnnulation ||
      !FBaseXiZYV->FRelationCoursSubstitut->LeCoursEstUnCoursExceptionnel(ACours)) {
    annuler();
    return;
  }
  // An exceptional course loses the absent resource only, unless nothing else is left of it.
  TXiRelationCoursRessource& relations = *FBaseXiZYV->FRelationCoursRessource;
  const TypeAbsenceRessource absence = Table()->Get(ANumeroAbsence);
  // Only the relations of this week count: a resource that attends the course in other weeks does
  // not keep it alive in this one.
  const TCardinalDynArray semaineCours = relations.NumerosArticlesDuCoursSurDomaine(ACours, semaine);
  TCardinalDynArray propres;
  for (uint32_t r : semaineCours) {
    // Number and genre are compared together, because each genre has its own table: teacher 12 and
    // class 12 are different resources.
    const TypeRelationCoursRessource& relation = relations.GetArticle(r)->FContenu;
    if (relation.NumeroRessource == absence.NumeroRessource && relation.GenreRessource == absence.GenreRessource)
      propres.push_back(r);
  }
  // With a single relation, that of the absent teacher, the course is cancelled. With three
  // relations, one of them the teacher's, that one goes and the other two keep the course. With no
  // relation of the resource itself, the course is left as it is.
  if (semaineCours.size() == 1 && propres.size() == 1)
    annuler();
  else if (!propres.empty())
    ServiceDeListe<IServiceRessourceCoursDirect>(ListeProxies())->SupprimerRelations(propres, O::OOT_AnnulerSiErreur);
}

void TServiceAbsenceRessource::CreerLesAnnulationsCoursManquantesDues() {
  // One transaction covers the whole table, so a failure on one absence undoes the cancellations
  // made for the earlier ones. Exceptional courses are not forced.
  EnTransaction(*this, [&] {
    for (uint32_t absence : Table()->NumerosArticles()) AnnulerCoursSousAbsence(absence, false);
  });
}

// The genre chooses the table in which the number must exist. The callers run this before opening
// their transaction, so a wrong number is refused before anything is written.
void TServiceAbsenceRessource::VerifierRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource) {
  TXi::VerifierReference(FBaseXiZYV->TableDuGenreRessource(AGenreRessource), ANumeroRessource, false);
}

void TServiceAbsenceRessource::CreerLesAnnulationsCoursManquantesDuesAuxAbsencesDeLaRessourceNumeroDuGenre(
    uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource) {
  VerifierRessource(ANumeroRessource, AGenreRessource);
  EnTransaction(*this, [&] {
    for (uint32_t absence : FBaseXiZYV->FRequetesRessource->NumerosAbsencesDeRessource(
             AGenreRessource, ANumeroRessource, TypeOrdreParcoursAbsence::opaParMotif, {}))
      AnnulerCoursSousAbsence(absence, false);
  });
}

// --- deletion ---------------------------------------------------------------------------------------------

void TServiceAbsenceRessource::Supprimer(uint32_t ANumeroAbsenceRessource) {
  TXiClientServeur<TypeAbsenceRessource>* table = Table();
  // Read before the deletion, because the genre is needed below to decide whether accompanying
  // absences are looked for.
  const TypeAbsenceRessource absence = table->Get(ANumeroAbsenceRessource);
  EnTransaction(*this, [&] {
    // The cancellation records are removed directly, with no handling of substitutes.
    // `TraiterSuppression` restores the courses first, so that here only what is left over is
    // found.
    const TCardinalDynArray annulations =
        FBaseXiZYV->FAnnulationCours->NumerosArticlesDueAAbsenceNumero(ANumeroAbsenceRessource);
    if (!annulations.empty())
      ServiceDeListe<IServiceAnnulationCoursDirect>(ListeProxies())
          ->SupprimerTableau(annulations, O::OOT_AnnulerSiErreur);
    if (EstRessourceEleves(absence.GenreRessource)) {
      // The query runs while the absence and its teacher links are still stored. What it finds
      // goes through `SupprimerTableau` back into `Supprimer`, so an accompanying absence loses
      // its own cancellations and links as well.
      const TCardinalDynArray accompagnantes =
          FBaseXiZYV->FRequetesAbsenceRessource->NumerosAbsenceAccompagnantUniquementAbsenceNumero(
              ANumeroAbsenceRessource, {});
      if (!accompagnantes.empty()) SupprimerTableau(accompagnantes, O::OOT_AnnulerSiErreur);
    }
    const TCardinalDynArray liens =
        FBaseXiZYV->FRelationAbsenceProf->NumerosArticlesDAbsenceNumero(ANumeroAbsenceRessource);
    if (!liens.empty())
      ServiceDeListe<IServiceRelationAbsenceProf>(ListeProxies())->SupprimerTableau(liens, O::OOT_AnnulerSiErreur);
    // The record goes last, once the cancellations and links that name it are gone.
    table->DetruireCS(ANumeroAbsenceRessource);
    TApplicationClientServeur::NotifierChangement(TC_ABSENCE);
  });
}

IPtr<IResultat> TServiceAbsenceRessource::SupprimerTableau(const TCardinalDynArray& ATableauAbsences, O AOption) {
  return TableauStandard(TypeOperationTableau::Suppression, ATableauAbsences, AOption, [this](uint32_t n) {
    // An accompanying absence deleted by an earlier element is passed over.
    if (Table()->Existe(n)) Supprimer(n);
    return IPtr<IResultat>();
  });
}

IPtr<IResultat> TServiceAbsenceRessource::SupprimerToutes() {
  IPtr<IResultat> resultat;
  // The numbers are listed once, before the first deletion, so some may already have gone as
  // accompanying absences when their turn comes. The outer transaction makes it all or nothing.
  EnTransaction(*this, [&] { resultat = SupprimerTableau(Table()->NumerosArticles(), O::OOT_AnnulerSiErreur); });
  return resultat;
}

void TServiceAbsenceRessource::DesannulerCoursDeLAbsence(uint32_t ANumeroAbsence, bool ASupprimerSubstitutsStandard) {
  const TCardinalDynArray cours = FBaseXiZYV->FAnnulationCours->NumerosCoursDueAAbsenceNumero(ANumeroAbsence);
  // With nothing cancelled for this absence, the substitute service is not even asked for.
  if (cours.empty()) return;
  IPtr<IServiceSubstitut> substituts = ServiceDeListe<IServiceSubstitut>(ListeProxies());
  for (uint32_t c : cours)
    substituts->DesannulerCours(c, TypeDomaine::DomainePlein(), TypeGenreCauseAnnulation::gcaAbsence, ANumeroAbsence,
                                ASupprimerSubstitutsStandard);
}

// The order matters: courses are restored first, then the substitutes are taken off, and the
// absence is deleted last because the walk over its courses needs it stored.
void TServiceAbsenceRessource::TraiterSuppression(uint32_t ANumeroAbsenceRessource, bool ASupprimerSubstitutsStandard,
                                                  bool AGererSubstitutsLies) {
  TXi::VerifierReference(Table(), ANumeroAbsenceRessource, false);
  EnTransaction(*this, [&] {
    DesannulerCoursDeLAbsence(ANumeroAbsenceRessource, ASupprimerSubstitutsStandard);
    if (AGererSubstitutsLies) {
      // Each substitute of a normal course under the absence loses the weeks it stands in there.
      std::map<uint32_t, TypeDomaine> substituts;
      TInfosAbsences infos(*FBaseXiZYV, ANumeroAbsenceRessource, false, AvecComposantes);
      infos.ParcourirCours(
          [&](uint32_t ACours, const TInfosCoursSurAbsence& AInfos, uint32_t) {
            if (FBaseXiZYV->FCours->Get(ACours).Parente == TypeParenteCours::CoursPere) return false;
            // The weeks are gathered per substitute and removed after the walk. A substitute met
            // under weeks 10 and 11 gets one call for both weeks, not two.
            const TypeDomaine semaine = TypeDomaine::DeSemaine(AInfos.Semaine);
            for (uint32_t s :
                 FBaseXiZYV->FRequetesSubstituts->NumerosSubstitutsPourCoursNumeroSurDomaine(ACours, semaine, {}))
              substituts[s] = substituts[s] + semaine;
            return false;
          },
          TypeEnsembleStatut{S::EnseignementNormal});
      if (!substituts.empty()) {
        IPtr<IServiceSubstitut> service = ServiceDeListe<IServiceSubstitut>(ListeProxies());
        for (const auto& [substitut, semaines] : substituts)
          if (!semaines.EstVide()) service->EnleverDomaineDeSubstitutNumero(substitut, semaines, 0);
      }
    }
    Supprimer(ANumeroAbsenceRessource);
  });
}

// --- fields -----------------------------------------------------------------------------------------------

void TServiceAbsenceRessource::ModifierLesPlaces(uint32_t ANumeroAbsenceRessource, uint32_t APlaceDebut,
                                                 uint32_t APlaceFin) {
  // The cancellations stay as they were: the caller recomputes them when it must.
  ModifierStandard(
      ANumeroAbsenceRessource,
      [&](TypeAbsenceRessource& a) {
        a.PlaceDebut = APlaceDebut;
        a.PlaceFin = APlaceFin;
      },
      TypeVerificationModification::Aucune);
  // Reached only when the write went through: an exception from `ModifierStandard` announces
  // nothing.
  TApplicationClientServeur::NotifierChangement(TC_ABSENCE);
}

// No `TC_ABSENCE` is recorded for a memo, which moves neither the absence nor any course.
void TServiceAbsenceRessource::ModifierMemoAbsence(uint32_t ANumeroAbsenceRessource, const std::string& AMemo) {
  ModifierStandard(
      ANumeroAbsenceRessource, [&](TypeAbsenceRessource& a) { a.MemoAbsence = AMemo; },
      TypeVerificationModification::Aucune);
}

// --- holes and merges -------------------------------------------------------------------------------------

void TServiceAbsenceRessource::CreerMorceau(const TypeAbsenceRessource& AAbsence, uint32_t APlaceDebut,
                                            uint32_t APlaceFin) {
  uint32_t numero = 0;
  // `Creer` takes no memo, so the piece is made first and the memo written with the number it
  // gives back. Its courses are cancelled, but exceptional ones are not forced.
  Creer(APlaceDebut, APlaceFin, AAbsence.NumeroMotif, AAbsence.NumeroRessource, AAbsence.GenreRessource, true, false,
        numero);
  ModifierMemoAbsence(numero, AAbsence.MemoAbsence);
}

// The hole is given in places of the week grid, the absence in places of the year, so each week
// needs a conversion. The absence's number does not survive: the pieces are new absences, and a
// hole covering everything leaves none.
void TServiceAbsenceRessource::Trouer(uint32_t ANumeroAbsenceRessource, uint32_t APlaceZyvTrouDebut,
                                      uint32_t APlaceZyvTrouFin, const TypeDomaineHebdomadaire& ADomaineTrou,
                                      bool ASupprimerSubstituts, bool ASupprimerSubstitutsStd) {
  // A copy, since the record is deleted before the pieces are made from its reason, resource and
  // memo.
  const TypeAbsenceRessource absence = Table()->Get(ANumeroAbsenceRessource);
  TRequetesPlaces& places = *FBaseXiZYV->FRequetesPlaces;
  const TParametresGrille& grille = *FBaseXiZYV->FParametresGrille;
  EnTransaction(*this, [&] {
    DesannulerCoursDeLAbsence(ANumeroAbsenceRessource, ASupprimerSubstitutsStd);
    if (ASupprimerSubstituts) {
      // The substitutes of a normal course whose part under the absence meets the hole lose that week.
      TInfosAbsences infos(*FBaseXiZYV, ANumeroAbsenceRessource, false, AvecComposantes);
      IPtr<IServiceSubstitut> service;
      infos.ParcourirCours(
          [&](uint32_t ACours, const TInfosCoursSurAbsence& AInfos, uint32_t) {
            if (FBaseXiZYV->FCours->Get(ACours).Parente == TypeParenteCours::CoursPere) return false;
            if (!ADomaineTrou.Contient(AInfos.Semaine)) return false;
            // Leaves out courses wholly after or wholly before the hole. A course at place 10
            // lasting 4 covers 10 to 13: a hole from 14 misses it (14 <= 14), a hole from 13 meets
            // it. The sum is made in 64 bits so that it cannot wrap.
            if (AInfos.Place > APlaceZyvTrouFin || uint64_t{AInfos.Place} + AInfos.Duree <= APlaceZyvTrouDebut)
              return false;
            const TypeDomaine semaine = TypeDomaine::DeSemaine(AInfos.Semaine);
            for (uint32_t s :
                 FBaseXiZYV->FRequetesSubstituts->NumerosSubstitutsPourCoursNumeroSurDomaine(ACours, semaine, {})) {
              if (!service) service = ServiceDeListe<IServiceSubstitut>(ListeProxies());
              service->EnleverDomaineDeSubstitutNumero(s, semaine, 0);
            }
            return false;
          },
          TypeEnsembleStatut{S::EnseignementNormal});
    }
    // The old absence goes before the pieces are made, so that the courses they cover are
    // cancelled for the pieces and not for two absences at once.
    Supprimer(ANumeroAbsenceRessource);
    // The rest made again, one piece a week, two in a week of the hole.
    const uint32_t psc = grille.PlacesParSemaineComplete();
    // Guards the divisions by the length of a week.
    if (psc != 0) {
      // Weeks count from 1: with 100 places to a week, place 250 lies in week 3 (250 / 100 + 1).
      const uint32_t premiere = absence.PlaceDebut / psc + 1;
      const uint32_t derniere = std::min<uint32_t>(absence.PlaceFin / psc + 1, 55);
      // The zero test keeps the unsigned subtraction from wrapping round to a huge place.
      const uint32_t dernierePlaceGrille = grille.PlacesParSemaine() == 0 ? 0 : grille.PlacesParSemaine() - 1;
      for (uint32_t w = premiere; w <= derniere; ++w) {
        const uint32_t s = w == premiere ? absence.PlaceDebut : places.PlaceZyVEnPlaceAnnuelle(0, w);
        // Compared with the absence's real last week and not with the capped `derniere`: an
        // absence running past week 55 takes that week to the end of its grid.
        const uint32_t e =
            w == absence.PlaceFin / psc + 1 ? absence.PlaceFin : places.PlaceZyVEnPlaceAnnuelle(dernierePlaceGrille, w);
        // A week whose stretch holds no place of the grid gives no piece.
        if (s > e) continue;
        if (!ADomaineTrou.Contient(static_cast<int>(w))) {
          CreerMorceau(absence, s, e);
          continue;
        }
        const uint32_t h1 = places.PlaceZyVEnPlaceAnnuelle(APlaceZyvTrouDebut, w);
        const uint32_t h2 = places.PlaceZyVEnPlaceAnnuelle(APlaceZyvTrouFin, w);
        if (s < h1) {
          // Signed, because a negative answer means no possible place before the hole. `h1 - 1`
          // cannot wrap, since `s < h1` makes `h1` at least 1.
          const int32_t p = places.DernierePlacePossible(h1 - 1, false);
          // The piece stops at whichever comes first, the hole or the absence's end: from 200 to
          // 210 with a hole at 220, `p` may be 219 but the piece is 200 to 210.
          if (p >= 0 && s <= static_cast<uint32_t>(p)) CreerMorceau(absence, s, std::min<uint32_t>(p, e));
        }
        if (e > h2) {
          // An absence that starts after the hole keeps its own start: with the hole ending at 223
          // and `s` at 230, the piece begins at 230, not 224.
          const uint32_t q = std::max<uint32_t>(places.PremierePlacePossible(h2 + 1, false), s);
          if (e >= q) CreerMorceau(absence, q, e);
        }
      }
    }
    TApplicationClientServeur::NotifierChangement(TC_ABSENCE);
  });
}

void TServiceAbsenceRessource::RegrouperContinues(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource) {
  VerifierRessource(ANumeroRessource, AGenreRessource);
  TXiClientServeur<TypeAbsenceRessource>* table = Table();
  // The merge compares each absence only with the one before it, so it relies on this order by
  // start.
  const TCardinalDynArray liste =
      FBaseXiZYV->FAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenreParDebut(ANumeroRessource, AGenreRessource);
  if (liste.empty()) return;
  const TParametresGrille& grille = *FBaseXiZYV->FParametresGrille;
  TRequetesPlaces& places = *FBaseXiZYV->FRequetesPlaces;
  EnTransaction(*this, [&] {
    uint32_t courante = liste.front();
    TypeAbsenceRessource a = table->Get(courante);
    for (uint32_t n : liste) {
      // The list was read before any merge, so a number in it may have been deleted since.
      if (n == courante || !table->Existe(n)) continue;
      // An absence ending before days off reaches over them (a week at most: a grid without working day
      // would never end the walk).
      for (int jours = 0; jours < 7 && !grille.JoursOuvres()[places.PlaceAnnuelleEnJourHebdo(a.PlaceFin + 1)]; ++jours)
        a.PlaceFin += grille.PlacesParJour();
      // Only the local copy `a` was stretched over the days off. The stored absence keeps its end,
      // and without a merge the stretch is dropped when `a` is read again.
      if (FBaseXiZYV->FRequetesAbsenceRessource->UnionPossibleAvecAbsenceNumero(n, a)) {
        const TypeAbsenceRessource suivante = table->Get(n);
        std::string memo = a.MemoAbsence;
        // An empty or identical memo adds nothing: "x" and "x" stay "x", while "x" and "y" become
        // two lines.
        if (!suivante.MemoAbsence.empty() && suivante.MemoAbsence != a.MemoAbsence)
          memo += (memo.empty() ? "" : "\r\n") + suivante.MemoAbsence;
        // Both absences go before the merged one is made, which then cancels their courses in its
        // own name. The flags are off, so substitutes are not touched.
        TraiterSuppression(n, false, false);
        TraiterSuppression(courante, false, false);
        // `Creer` writes the new number into `courante`, so the next absence is compared with the
        // merged one: three in a row end as one. The reason kept is that of the first.
        Creer(a.PlaceDebut, suivante.PlaceFin, a.NumeroMotif, ANumeroRessource, AGenreRessource, true, false, courante);
        ModifierMemoAbsence(courante, memo);
      } else {
        courante = n;
      }
      a = table->Get(courante);
    }
  });
}

void TServiceAbsenceRessource::RegrouperDeTouslesProfesseurs() {
  // All teachers share one transaction: a failure on one undoes the merges of those before.
  EnTransaction(*this, [&] {
    for (uint32_t professeur : FBaseXiZYV->FProfesseur->NumerosArticles())
      RegrouperContinues(professeur, G::Professeur);
  });
}

}  // namespace nv
