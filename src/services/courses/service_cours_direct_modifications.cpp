// The direct course service: the changes of one property of a list of courses, over weeks (one routine,
// `ModifierCoursSurDomaine`, whose filter and modifier each change gives) or without weeks (one routine,
// `ModifierListe`, whose check and change each gives); see service_cours_direct.h.
#include <algorithm>
#include <set>

#include "engine/domain/codes_refus.h"
#include "engine/domain/verifications_cours.h"
#include "engine/placement/cousinage.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_domaines.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "services/courses/service_cours_direct.h"

namespace nv {

namespace {

using C = TypeCodeRefus;
using E = TypeEtatCours;
using P = TypeParenteCours;

bool NonPlace(TypeEtatCours AEtat) { return !EstPlace(AEtat); }

}  // namespace

// --- over weeks --------------------------------------------------------------------------------------------------

TypeRefusMultiple TServiceCoursDirect::ModifierCoursSurDomaine(const TCardinalDynArray& AListeCours,
                                                               const TypeDomaineHebdomadaire& ADomaine,
                                                               const TFiltreModification& AFiltre,
                                                               const TModificateurCours& AModifier) {
  // Splits each course if needed, filters it, then changes it and its children. A refused course
  // is reported and the loop goes on with the next, so the result may hold refusals while other
  // courses are changed.
  TypeRefusMultiple refus;
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeDomaine semaines = SemainesValides(ADomaine);
  if (AListeCours.empty() || semaines.EstVide()) return refus;
  TCardinalDynArray modifies;
  for (uint32_t n : AListeCours) {
    TypeCours cours{};
    if (!EssayerLireCours(n, cours)) {
      AjouterCodeRefus(refus, C::CODE_REFUS_COURS_INEXISTANT);
      continue;
    }
    // The weeks are widened to whole calendar periods, because Fractionner throws on a period
    // covered in part. With periods of weeks 1 to 10 and 11 to 20, a request for weeks 5 to 12
    // changes weeks 1 to 20.
    TypeDomaine periodes = semaines;
    if (b.FRequetesDomaines)
      periodes =
          b.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(semaines, cours.NumeroCalendrier);
    // Split only when the course has potential weeks outside these periods: a course on weeks 1 to
    // 30 changed over 1 to 20 leaves 21 to 30 to the new course.
    if (!(cours.DomainePotentiel - periodes).EstVide()) {
      // The weeks of the other periods go to a course of their own, unchanged.
      uint32_t cree = 0;
      if (AjouterRefus(refus, Fractionner(n, periodes.EnDomaineHebdomadaire(), cree))) continue;
      // The split has rewritten the course; writing back the copy read earlier would restore its
      // old weeks.
      cours = LireCours(n);
    }
    // Asked after the split, on the very weeks that will change. An empty filter accepts every
    // course.
    if (AFiltre && !AFiltre(n, periodes)) {
      AjouterCodeRefus(refus, C::CODE_REFUS_CONDITIONS_SPECIFIQUES);
      continue;
    }
    // The result is ignored here: the listed course is always written. For the children below it
    // decides whether the record is written, so a modifier returning false leaves them untouched
    // in the table.
    AModifier(cours, false);
    DoModifierCours(n, cours);
    if (cours.Parente == P::CoursPere)
      for (uint32_t f : b.FCours->ListeFils(n)) {
        TypeCours fils = LireCours(f);
        if (AModifier(fils, true)) DoModifierCours(f, fils);
      }
    modifies.push_back(n);
  }
  // The change may have made courses of one identifier alike again, so they are offered for
  // merging; the 0 leaves the lock as it stands. Done once after the loop, since a merge deletes
  // courses that may still be ahead in the list.
  if (!modifies.empty()) VerrouillerCompactage(0, modifies, 0);
  return refus;
}

// A change of a field: the record takes the value; a child is rewritten when its value changed.
#define NV_CHANGER_CHAMP(Champ, Valeur)              \
  [&](TypeCours& ACours, bool) {                     \
    const bool change = !(ACours.Champ == (Valeur)); \
    ACours.Champ = (Valeur);                         \
    return change;                                   \
  }

TypeRefusMultiple TServiceCoursDirect::ModifierCoEnseignement(const TCardinalDynArray& AListeCours,
                                                              const TypeDomaineHebdomadaire& ADomaine, bool AValeur) {
  TFiltreModification filtre;
  // Only switching co-teaching on has a condition; with AValeur false the filter stays empty and
  // no course is refused by it.
  if (AValeur)
    filtre = [&](uint32_t ACours, const TypeDomaine& ASemaines) {
      return CoursPeutEtreCoEnseignement(*FBaseXiZYV, ACours, ASemaines);
    };
  return ModifierCoursSurDomaine(AListeCours, ADomaine, filtre, [&](TypeCours& ACours, bool) {
    ACours.CoEnseignement = AValeur;
    // False keeps the children as they are: the flag is stored on the listed course only.
    return false;
  });
}

TypeRefusMultiple TServiceCoursDirect::ModifierAvecInterClasse(const TCardinalDynArray& AListeCours,
                                                               const TypeDomaineHebdomadaire& ADomaine, bool AValeur) {
  return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, NV_CHANGER_CHAMP(AvecInterClasse, AValeur));
}

TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationSTS(const TCardinalDynArray& AListeCours,
                                                                    TypeStatutExportationSTSWEB AValeur,
                                                                    const TypeDomaineHebdomadaire& ADomaine) {
  return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, NV_CHANGER_CHAMP(StatutExportationSTSWEB, AValeur));
}

TypeRefusMultiple TServiceCoursDirect::ModifierChoixSemaine(const TCardinalDynArray& AListeCours,
                                                            TypeChoixSemaine AValeur,
                                                            const TypeDomaineHebdomadaire& ADomaine) {
  return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, [&](TypeCours& ACours, bool) {
    ACours.ChoixSemaine = AValeur;
    // Only a course that is not placed and whose alternation is automatic gets a new one; a placed
    // course keeps the alternation it was placed with. ChoixSemaine is set first because the
    // calculation receives the record.
    if (NonPlace(ACours.Etat) && ACours.AlternanceAutomatique && FBaseXiZYV->FRequetesAlternance)
      ACours.NumeroAlternance = FBaseXiZYV->FRequetesAlternance->DeterminerNumeroAlternanceDuCours(ACours);
    return false;
  });
}

TypeRefusMultiple TServiceCoursDirect::ModifierSite(const TCardinalDynArray& AListeCours,
                                                    const TypeDomaineHebdomadaire& ADomaine, uint32_t ASite) {
  // Checked once, before any course is split or changed.
  VerifierArticleExiste(FBaseXiZYV->FSite, ASite, true);
  return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, NV_CHANGER_CHAMP(NumeroSite, ASite));
}

TypeRefusMultiple TServiceCoursDirect::ModifierPonderation(const TCardinalDynArray& AListeCours,
                                                           const TypeDomaineHebdomadaire& ADomaine,
                                                           uint32_t APonderation) {
  VerifierArticleExiste(FBaseXiZYV->FPonderation, APonderation, false);
  return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, NV_CHANGER_CHAMP(NumeroPonderation, APonderation));
}

TypeRefusMultiple TServiceCoursDirect::ModifierAlternance(const TCardinalDynArray& AListeCours,
                                                          const TypeDomaineHebdomadaire& ADomaine,
                                                          uint32_t AAlternance) {
  TBaseXiZYV& b = *FBaseXiZYV;
  VerifierArticleExiste(b.FAlternance, AAlternance, true);
  // Shared between calls of the modifier. It works because ModifierCoursSurDomaine handles a
  // course before its children, so each child is compared with the period of its own father.
  TypeGenrePeriode periodePere = TypeGenrePeriode::SemaineAB;
  return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, [&](TypeCours& ACours, bool AFils) {
    const uint32_t ancienne = ACours.NumeroAlternance;
    if (!AFils) periodePere = ACours.Periode;
    // An alternation chosen for the father suits only the children of the same period. With 7
    // given to a father on both weeks, a child on both weeks takes 7 and a child in A weeks gets a
    // computed one. A 0 asks for the calculation everywhere.
    const bool calculee = AAlternance == 0 || (AFils && ACours.Periode != periodePere);
    ACours.NumeroAlternance = calculee && b.FRequetesAlternance
                                  ? b.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(ACours)
                                  : AAlternance;
    return ancienne != (calculee ? 0 : AAlternance);
  });
}

TypeRefusMultiple TServiceCoursDirect::ModifierModalite(const TCardinalDynArray& AListeCours,
                                                        const TypeDomaineHebdomadaire& ADomaine, uint32_t AModalite) {
  VerifierArticleExiste(FBaseXiZYV->FModalite, AModalite, false);
  return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, NV_CHANGER_CHAMP(NumeroModalite, AModalite));
}

TypeRefusMultiple TServiceCoursDirect::ModifierLibelle(const TCardinalDynArray& AListeCours,
                                                       const TypeDomaineHebdomadaire& ADomaine, uint32_t ALibelle) {
  VerifierArticleExiste(FBaseXiZYV->FLibelleCours, ALibelle, true);
  return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, NV_CHANGER_CHAMP(NumeroLibelle, ALibelle));
}

// Courses that are not placed go through unchanged and without a refusal here, whereas
// ModifierVerrou refuses them.
TypeRefusMultiple TServiceCoursDirect::ModifierVerrouSurDomaine(const TCardinalDynArray& AListeCours,
                                                                const TypeDomaineHebdomadaire& ADomaine,
                                                                TypeVerrou AVerrou) {
  return ModifierCoursSurDomaine(AListeCours, ADomaine, {},
                                 [&](TypeCours& ACours, bool) { return AppliquerVerrou(ACours, AVerrou); });
}

#undef NV_CHANGER_CHAMP

// The lock is held in the state itself: Pose is unlocked, Impose is locked. Returns whether the
// record changed, which both callers use to decide if a child must be written. Every value but
// NonVerrouille locks.
bool TServiceCoursDirect::AppliquerVerrou(TypeCours& ACours, TypeVerrou AVerrou) {
  // Writing Pose or Impose on a course that is not placed would make it pass for a placed one.
  if (!EstPlace(ACours.Etat)) return false;
  const TypeEtatCours etat = AVerrou == TypeVerrou::NonVerrouille ? E::Pose : E::Impose;
  if (ACours.Etat == etat) return false;
  ACours.Etat = etat;
  // The two locks exclude each other: Impose clears the yellow one, and SetVerrouJaune refuses a
  // course that is Impose.
  if (etat == E::Impose) ACours.VerrouJaune = false;
  return true;
}

// Replaces the whole record except Ident. The weeks, the state, the father and the shared
// identifier all come from the model, so the model must be a complete record and not just the
// fields to change.
void TServiceCoursDirect::ModifierCoursSurModele(uint32_t ANumeroCours, const TypeCours& AModele) {
  TXi::VerifierReference(FBaseXiZYV->FCours, ANumeroCours, false);
  TypeCours copie = AModele;
  copie.Ident = LireCours(ANumeroCours).Ident;
  DoModifierCours(ANumeroCours, copie);
}

// --- without weeks ------------------------------------------------------------------------------------------------

TypeRefusMultiple TServiceCoursDirect::ModifierListe(const TCardinalDynArray& AListeCours,
                                                     const TVerificationModification& AVerifier,
                                                     const TModificateurListe& AModifier, bool AAvecFils) {
  // Works in two passes: every course is checked before any is changed, so no check sees the
  // effect of another course's change. Refused courses are reported and the accepted ones are
  // still changed. Unlike ModifierCoursSurDomaine, it neither splits courses nor asks for a
  // compaction.
  TypeRefusMultiple refus;
  TBaseXiZYV& b = *FBaseXiZYV;
  std::vector<uint32_t> acceptes;
  for (uint32_t n : AListeCours) {
    TypeCours cours{};
    if (!EssayerLireCours(n, cours)) {
      AjouterCodeRefus(refus, C::CODE_REFUS_COURS_INEXISTANT);
      continue;
    }
    // Without a check every existing course is accepted.
    if (const TypeCodeRefus code = AVerifier ? AVerifier(cours) : C::CODE_REFUS_OK; code != C::CODE_REFUS_OK) {
      AjouterCodeRefus(refus, code);
      continue;
    }
    acceptes.push_back(n);
  }
  for (uint32_t n : acceptes) {
    // The first pass proved that the course existed only before the changes began.
    if (!b.FCours->Existe(n)) continue;
    // Kept as it was before the change, because the modifier of a child may compare the child with
    // the father's old values.
    const TypeCours avant = LireCours(n);
    TypeCours cours = avant;
    // A null third argument marks the listed course itself; a child receives its father's former
    // record. As above, the result counts only for children.
    AModifier(n, cours, nullptr);
    DoModifierCours(n, cours);
    if (!AAvecFils || avant.Parente != P::CoursPere) continue;
    for (uint32_t f : b.FCours->ListeFils(n)) {
      TypeCours fils = LireCours(f);
      if (AModifier(f, fils, &avant)) DoModifierCours(f, fils);
    }
  }
  return refus;
}

TypeRefusMultiple TServiceCoursDirect::ModifierModeRepartitionReel(const TCardinalDynArray& AListeCours,
                                                                   TypeModeRepartition AMode) {
  return ModifierListe(
      AListeCours,
      [&](const TypeCours& ACours) {
        // Only a father can have a mode, but Aucun is accepted for any course, so that a mode can
        // be cleared.
        return ACours.Parente != P::CoursPere && AMode != TypeModeRepartition::Aucun ? C::CODE_REFUS_COURS_NON_PERE
                                                                                     : C::CODE_REFUS_OK;
      },
      [&](uint32_t, TypeCours& ACours, const TypeCours*) {
        ACours.ModeRepartitionReel = AMode;
        return true;
      },
      false);
}

TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationTamBrix(const TCardinalDynArray& AListeCours,
                                                                        TypeStatusExportationTamBrix AStatutExport) {
  TypeRefusMultiple refus;
  // Each course has a transaction of its own instead of one for the whole list, and the refusals
  // are gathered from one to the next.
  for (uint32_t n : AListeCours)
    EnTransaction(*this, [&] {
      FusionnerRefusMultiples(refus, ModifierListe(
                                         {n}, {},
                                         [&](uint32_t, TypeCours& ACours, const TypeCours*) {
                                           ACours.StatusExportationTamBrix = AStatutExport;
                                           return true;
                                         },
                                         true));
    });
  return refus;
}

TypeRefusMultiple TServiceCoursDirect::ModifierImpressionMonoBloc(const TCardinalDynArray& AListeCours,
                                                                  TypeImpsMonoBloc AMode) {
  // The final false leaves out the children: for a father, only its own record takes the mode.
  return ModifierListe(
      AListeCours, {},
      [&](uint32_t, TypeCours& ACours, const TypeCours*) {
        ACours.ImpressionMonoBloc = AMode;
        return true;
      },
      false);
}

TypeRefusMultiple TServiceCoursDirect::ModifierImpressionSeancesProfs(const TCardinalDynArray& AListeCours,
                                                                      TypeImpSeancesProfs AMode) {
  return ModifierListe(
      AListeCours, {},
      [&](uint32_t, TypeCours& ACours, const TypeCours*) {
        ACours.ImpressionSeancesProfs = AMode;
        return true;
      },
      false);
}

TypeRefusMultiple TServiceCoursDirect::ModifierCalendrier(const TCardinalDynArray& AListeCours, uint32_t ACalendrier) {
  VerifierArticleExiste(FBaseXiZYV->FCalendrier, ACalendrier, true);
  return ModifierListe(
      AListeCours,
      [](const TypeCours& ACours) {
        // A child is refused because its calendar follows its father's: the final true passes the
        // new calendar down to the children. A list naming both a father and its child therefore
        // reports a refusal for the child, yet the child changes with the father.
        return ACours.Parente == P::CoursFils ? C::CODE_REFUS_COURS_FILS : C::CODE_REFUS_OK;
      },
      [&](uint32_t, TypeCours& ACours, const TypeCours*) {
        ACours.NumeroCalendrier = ACalendrier;
        return true;
      },
      true);
}

TypeRefusMultiple TServiceCoursDirect::ModifierMatiere(const TCardinalDynArray& AListeCours, uint32_t AMatiere,
                                                       TypeModaliteDElection AModaliteDElection) {
  VerifierArticleExiste(FBaseXiZYV->FMatiere, AMatiere, true);
  IPtr<IServiceModificationRessource> marques = ServiceDeListe<IServiceModificationRessource>(ListeProxies());
  return ModifierListe(
      AListeCours, {},
      [&](uint32_t ANumero, TypeCours& ACours, const TypeCours* APere) {
        // A child follows only if it had the father's former subject and election modality. With a
        // father in subject 5 and children in 5 and 8, a change to 9 gives 9 to the father and the
        // first child, and leaves 8 to the second.
        if (APere &&
            (ACours.NumeroMatiere != APere->NumeroMatiere || ACours.ModaliteDElection != APere->ModaliteDElection))
          return false;
        // A subject of 0 keeps the current one, so the election modality can be changed alone.
        if (AMatiere != 0) ACours.NumeroMatiere = AMatiere;
        ACours.ModaliteDElection = AModaliteDElection;
        // Marked once per listed course, not again for each child. The service may be missing, and
        // the change is then made without marks.
        if (!APere && marques)
          marques->MarquerModifieeALaDateRessourcesDeCoursNumero(
              ANumero,
              TypeGenresModificationRessource{TypeGenreModificationRessource::gmrEdt,
                                              TypeGenreModificationRessource::gmrEdtActualise},
              TypeDomaine::DomainePlein());
        return true;
      },
      true);
}

// The check covers the listed courses; a child that is not placed is passed over by
// AppliquerVerrou without a refusal.
TypeRefusMultiple TServiceCoursDirect::ModifierVerrou(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou) {
  return ModifierListe(
      AListeCours,
      [](const TypeCours& ACours) { return NonPlace(ACours.Etat) ? C::CODE_REFUS_COURS_NON_PLACE : C::CODE_REFUS_OK; },
      [&](uint32_t, TypeCours& ACours, const TypeCours*) { return AppliquerVerrou(ACours, AVerrou); }, true);
}

TypeRefusMultiple TServiceCoursDirect::SetVerrouJaune(const TCardinalDynArray& AListeCours, bool AVal) {
  return ModifierListe(
      AListeCours,
      [](const TypeCours& ACours) {
        // The yellow lock is for placed courses that are not already Impose. This tests the listed
        // course only; the children of an accepted father take the value with it.
        return NonPlace(ACours.Etat)      ? C::CODE_REFUS_COURS_NON_PLACE
               : ACours.Etat == E::Impose ? C::CODE_REFUS_COURS_VERROUILLE
                                          : C::CODE_REFUS_OK;
      },
      [&](uint32_t, TypeCours& ACours, const TypeCours*) {
        ACours.VerrouJaune = AVal;
        return true;
      },
      true);
}

TypeRefusMultiple TServiceCoursDirect::ModifierRaisonEchec(const TCardinalDynArray& AListeCours,
                                                           TypeRaisonEchec ARaison) {
  return ModifierListe(
      AListeCours,
      [](const TypeCours& ACours) { return EstPlace(ACours.Etat) ? C::CODE_REFUS_COURS_PLACE : C::CODE_REFUS_OK; },
      [&](uint32_t, TypeCours& ACours, const TypeCours*) {
        // State and reason are set together so that they agree: PasEnEchec gives APoser with the
        // reason Indetermine, and any other reason gives EnEchec with that reason. Placed courses
        // were refused above, since either state would undo their placement.
        const bool pasEnEchec = ARaison == TypeRaisonEchec::PasEnEchec;
        ACours.Etat = pasEnEchec ? E::APoser : E::EnEchec;
        ACours.RaisonEchec = pasEnEchec ? TypeRaisonEchec::Indetermine : ARaison;
        return true;
      },
      true);
}

TypeRefusMultiple TServiceCoursDirect::ModifierFractionnabilite(const TCardinalDynArray& AListeCours,
                                                                bool AFractionnable) {
  return ModifierListe(
      AListeCours,
      [](const TypeCours& ACours) {
        return ACours.Parente == P::CoursFils ? C::CODE_REFUS_COURS_FILS : C::CODE_REFUS_OK;
      },
      [&](uint32_t, TypeCours& ACours, const TypeCours* APere) {
        // A child that differs from its father keeps its own value. This shows when the father is
        // set to the value it already has; when the father's value flips, such a child already
        // holds the new one.
        if (APere && ACours.Fractionnable != APere->Fractionnable) return false;
        ACours.Fractionnable = AFractionnable;
        return true;
      },
      true);
}

TypeRefusMultiple TServiceCoursDirect::AncrerSeancesPere(uint32_t ACours, bool AAncrer) {
  return ModifierListe(
      {ACours},
      [&](const TypeCours& ACoursLu) {
        // ACours is the number given by the caller and ACoursLu the record read for it; the count
        // of combinations needs the number.
        if (ACoursLu.Parente != P::CoursPere) return C::CODE_REFUS_COURS_NON_PERE;
        // Only releasing the children is limited, because free children multiply the arrangements
        // to consider; anchoring a father is accepted whatever their number.
        return !AAncrer && CombinaisonsFilsExcessives(*FBaseXiZYV, ACours) ? C::CODE_REFUS_TROP_AGENCEMENTS
                                                                           : C::CODE_REFUS_OK;
      },
      [&](uint32_t, TypeCours& ACoursLu, const TypeCours*) {
        // The field says the reverse of the argument: anchored children are not volatile.
        ACoursLu.CoursFilsVolatiles = !AAncrer;
        return true;
      },
      false);
}

TypeRefusMultiple TServiceCoursDirect::RemplacerCalendrier(uint32_t ACalendrierInitial,
                                                           uint32_t ACalendrierRemplacant) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // The value 0xFFFFFFFF stands for all the courses, whatever their calendar. Children in either
  // list come back as refusals from ModifierCalendrier and receive the new calendar through their
  // father.
  const TCardinalDynArray cours = ACalendrierInitial == 0xFFFFFFFF
                                      ? b.FCours->NumerosArticles()
                                      : b.FCours->NumerosArticlesDeCalendrierNumero(ACalendrierInitial);
  return ModifierCalendrier(cours, ACalendrierRemplacant);
}

}  // namespace nv
