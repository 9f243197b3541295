// The complex-course service: registration, the request's checks, the plan of lessons and their
// generation; see service_cours_complexe.h.
#include "services/courses/service_cours_complexe.h"

#include <algorithm>
#include <utility>

#include "core/textes_traduits.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_visu_cours.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/compactage_verrouille.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceCoursComplexe)

namespace {

using E = TypeEtatCours;
using G = TypeGenreRessource;
using M = TypeModeRepartitionCours;
using Q = TypeGenrePeriode;

// Throws with the translated text, or with the key itself when the translation is empty, so the
// exception always carries the best message available. It never returns, so callers need no code
// path after it.
[[noreturn]] void LeverCle(const char* ACle) {
  std::string texte = TexteTraduit(ACle);
  throw ERepartitionCoursComplexe(texte.empty() ? std::string(ACle) : std::move(texte));
}

// Maps the requested mode to the one stored on the parent course; a mode without its own case
// becomes Personnalise.
TypeModeRepartition ModeReel(M AMode) {
  switch (AMode) {
    case M::rModeRepartitionStd: return TypeModeRepartition::Simple;
    case M::rModeRepartitionQuinzaines: return TypeModeRepartition::SimpleQ;
    case M::rModeRepartitionAlternance: return TypeModeRepartition::Alterne;
    case M::rModeRepartitionAlternanceQuinzaines: return TypeModeRepartition::AlterneQ;
    default: return TypeModeRepartition::Personnalise;
  }
}

}  // namespace

const TActionDeclaree TServiceCoursComplexe::Actions[2] = {
    {MethodeDe<IServiceCoursComplexe>("CreerSeancesCours"), TypeDroitDe::DE_Creer},
    {MethodeDe<IServiceCoursComplexe>("ChercherGroupeFinalCours"), TypeDroitDe::DE_Creer}};

// Computes the lessons without touching the base. Each entry gives the teacher index, the group
// index, the frequency, the start relative to the course and the length. The indexes point into
// FPrecisionsProf and FPrecisionsGroupe, so VerifierRepartition has to accept the request first. A
// mode without a case gives an empty plan, hence no child course.
std::vector<TypeSeancePlan> PlanSeances(M AMode, uint32_t ADuree, Q APeriode, int32_t ANbProf, int32_t ANbGroupes) {
  std::vector<TypeSeancePlan> plan;
  const uint32_t d = ADuree;
  switch (AMode) {
    case M::rModeRepartitionStd: {
      // Lessons run side by side over the full length, teacher j with group j; a single teacher
      // gives one lesson, with group 0, whatever the number of groups.
      const int32_t n = ANbProf == 1 ? 1 : ANbGroupes;
      for (int32_t j = 0; j < n; ++j) plan.push_back({j, j, APeriode, 0, d});
      break;
    }
    case M::rModeRepartitionQuinzaines:
      // Two teachers swap groups between the fortnights: teacher 0 takes group 0 in SemaineA and
      // group 1 in SemaineB, while teacher 1 takes group 1, then group 0.
      for (int32_t j = 0; j < 2 * ANbProf; ++j)
        plan.push_back({j / 2, j < 2 ? j : 3 - j, j % 2 == 0 ? Q::SemaineA : Q::SemaineB, 0, d});
      break;
    case M::rModeRepartitionAlternance:
      if (ANbProf == 1) {
        // The second half takes the remainder of an odd length: for 3, the lessons are 1 long at 0
        // and 2 long at 1.
        plan.push_back({0, 0, APeriode, 0, d / 2});
        plan.push_back({0, 1, APeriode, d / 2, d - d / 2});
      } else {
        const int32_t g = ANbGroupes;
        for (int32_t j = 0; j < g * g; ++j) {
          // Teacher j / g sees the groups in rotation, shifted by his own index, so no group has
          // two teachers in the same slot. With g = 3, teacher 1 takes groups 1, 2, 0.
          TypeSeancePlan s{j / g, ((j / g) + (j % g)) % g, APeriode, 0, 0};
          if (j % g == 0) {
            s.Duree = d / static_cast<uint32_t>(g);
          } else {
            // Each slot starts where the previous one ended and divides what is left by the slots
            // still to fill, so the lengths add up to d exactly. For d = 5 and g = 3: 1 at 0, then
            // (5 - 1) / 2 = 2 at 1, then (5 - 3) / 1 = 2 at 3.
            s.PlaceRelative = plan.back().PlaceRelative + plan.back().Duree;
            s.Duree = (d - s.PlaceRelative) / static_cast<uint32_t>(g - j % g);
          }
          plan.push_back(s);
        }
      }
      break;
    case M::rModeRepartitionAlternanceQuinzaines:
      for (int32_t j = 0; j < 8; ++j) {
        // Teacher 0 has groups 0, 1 in SemaineA and 1, 0 in SemaineB; teacher 1 has the opposite
        // group in each half. The swap also evens out an odd length: for 3, group 0 has teacher 0
        // for 1 in SemaineA and for 2 in SemaineB.
        TypeSeancePlan s{j / 4, (j == 0 || j == 3 || j == 5 || j == 6) ? 0 : 1,
                         (j / 2) % 2 == 0 ? Q::SemaineA : Q::SemaineB, 0, d / 2};
        if (j % 2 == 1) {
          s.PlaceRelative = plan.back().PlaceRelative + plan.back().Duree;
          s.Duree = d - s.PlaceRelative;
        }
        plan.push_back(s);
      }
      break;
    default: break;
  }
  return plan;
}

bool TServiceCoursComplexe::CreerSeancesCours(
    uint32_t ANoCoursRacine, const TypeDomaine& ADomaine, TypeModeRepartitionCours AMode,
    const TTabInfoPartition& ATabPartitionsACreer, const TTabInfoPartie& ATabPartiesACreer,
    const TTabGenreRessourceEtNumero& ATabRessEleves, const TTabPrecisionProf& APrecisionsProf,
    const TTabPrecisionGroupe& APrecisionsGroupe, TCardinalDynArray& ANumerosGroupesSeances,
    TCardinalDynArray& ANumerosCoursFils) {
  // Cleared first and filled only on success, so a refusal or an exception never leaves the caller
  // with numbers of courses from an abandoned generation.
  ANumerosGroupesSeances.clear();
  ANumerosCoursFils.clear();
  return EnTransactionSiAccepte(
      *this,
      [&] {
        TGeneration generation{
            TInfoGenerationSeances(ANoCoursRacine, ADomaine * TypeDomaine::DomainePlein(), AMode, ATabPartitionsACreer,
                                   ATabPartiesACreer, ATabRessEleves, APrecisionsProf, APrecisionsGroupe),
            {},
            {},
            {},
            {}};
        // The order matters: GenererSeances reads the plan that PreparerSeances stores in the
        // generation, and the short circuit keeps it from running on a refused request.
        const bool ok = PreparerSeances(generation) && GenererSeances(generation);
        if (ok) {
          ANumerosGroupesSeances = generation.LstGroupesUtilises;
          ANumerosCoursFils = generation.LstCoursFils;
        }
        return ok;
      },
      [](bool AOk) { return AOk; });
}

bool TServiceCoursComplexe::VerifierRepartition(const TGeneration& AGeneration) {
  if (!ValiderInfoGeneration(*FBaseXiZYV, AGeneration.Info)) return false;
  // A mode that would read more teacher precisions than given is refused as inconsistent.
  const TypeRawInfoGenerationSeances& info = AGeneration.Info.FVal;
  // The limits mirror what PlanSeances reads: one teacher per group in the standard and
  // alternating modes unless there is a single teacher, and teachers 0 and 1 in the alternating
  // fortnight mode. Surplus teachers are accepted.
  const size_t profs = info.FPrecisionsProf.size();
  const size_t groupes = info.FPrecisionsGroupe.size();
  bool assez = true;
  switch (info.FMode) {
    case M::rModeRepartitionStd:
    case M::rModeRepartitionAlternance: assez = profs == 1 || profs >= groupes; break;
    case M::rModeRepartitionAlternanceQuinzaines: assez = profs >= 2; break;
    default: break;
  }
  if (!assez) throw ERepartitionCoursComplexe(MsgPrecisionsIncoherentes);
  return true;
}

bool TServiceCoursComplexe::PreparerSeances(TGeneration& AGeneration) {
  if (!VerifierRepartition(AGeneration)) return false;
  const TypeRawInfoGenerationSeances& info = AGeneration.Info.FVal;
  const TypeCours racine = FBaseXiZYV->FCours->Get(info.FNoCoursRacine);
  AGeneration.Seances = PlanSeances(info.FMode, racine.Duree, racine.Periode, AGeneration.Info.GetNbPrecisionsProf(),
                                    AGeneration.Info.GetNbGroupesDePrecisions());
  AGeneration.Info.Valider();
  return true;
}

bool TServiceCoursComplexe::GenererSeances(TGeneration& AGeneration) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeRawInfoGenerationSeances& info = AGeneration.Info.FVal;
  // One slot per group precision; 0 means that no final group was found or reused for it.
  AGeneration.LstGroupesUtilises.assign(info.FPrecisionsGroupe.size(), 0);
  // Has to come before the lesson loop, since AffecterRessourcesSeance looks up the new parts in
  // LstPartiesCreees.
  CreerPartitionsEtParties(AGeneration);

  const uint32_t numero = info.FNoCoursRacine;
  // A copy taken before the course is lifted: its place, period and state are needed at the end to
  // put the course back and restore its lock.
  const TypeCours racine = b.FCours->Get(numero);
  const bool place = EstPlace(racine.Etat);
  const TypeVerrou verrou = racine.Etat == E::Impose ? TypeVerrou::VerrouilleMemePlace : TypeVerrou::NonVerrouille;
  const IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
  if (place) {
    api->Deposer(numero, info.FDomaine,
                 TypeOptionsDeposeCours{TypeOptionDeposeCours::cAutoriserDeposeVerrouilles,
                                        TypeOptionDeposeCours::cConserverAnnulationsDepose});
  } else {
    uint32_t autre = 0;
    // An unplaced course is split on the requested weeks instead of being lifted; generation goes
    // on with the same number and the other one is not used.
    api->Fractionner(numero, info.FDomaine, autre);
  }
  bool ok = true;
  {
    // The enclosing block bounds the life of this lock: it covers the creation of the lessons and
    // the new placement, and ends before the parent's settings are written.
    TCompactageVerrouille verrouCompactage(*api);
    if (api->CoursPereEnSimple(numero, false).Contient(TypeCodeRefus::CODE_REFUS_SUPERPOSITION))
      LeverCle(CleDepersonnaliserSuperposerait);
    // Kept parallel to the plan: a lesson that CreerFils did not create leaves 0 at its index and
    // gets no resources.
    AGeneration.LstCoursFils.assign(AGeneration.Seances.size(), 0);
    for (size_t j = 0; j < AGeneration.Seances.size(); ++j) {
      const TypeSeancePlan& s = AGeneration.Seances[j];
      const TypePrecisionProf& prof = info.FPrecisionsProf.at(static_cast<size_t>(s.IPrecProf));
      const uint32_t fils = api->CreerFils(numero, s.Frequence, s.PlaceRelative, s.Duree, prof.NoMatiere,
                                           prof.NoAlternance, prof.NoPonderation);
      AGeneration.LstCoursFils[j] = fils;
      if (fils == 0) continue;
      // Lesson 0 is the source of the cancellations for the later ones, so nothing is transferred
      // when it was not created.
      if (j > 0 && AGeneration.LstCoursFils[0] != 0)
        ServiceDeListe<IServiceSubstitut>(ListeProxies())
            ->TransfererAnnulations(AGeneration.LstCoursFils[0], fils, TypeDomaine::DomainePlein(), false);
      // The group index goes before the teacher index here, the reverse of their order in the
      // plan; both are int32_t, so a swap would compile unnoticed.
      AffecterRessourcesSeance(AGeneration, s.IPrecGroupe, s.IPrecProf, fils);
    }
    if (place) {
      const TypeResultatPlacement resultat =
          api->Placer(numero, racine.Place, racine.Periode, 0, info.FDomaine,
                      TypeOptionsPlacementCours{TypeOptionPlacementCours::cReorganiserSiFilsVolatiles,
                                                TypeOptionPlacementCours::cConserverAnnulationsPlace});
      // A refusal always fails, but blocking conditions fail only when no CousinsGenants are
      // reported with them.
      const bool echec =
          !resultat.Refus.EstVide() || (!resultat.ConditionsBloquantes.EstVide() && resultat.CousinsGenants.empty());
      // The lock is set only after a successful placement, and a refusal to set it also makes the
      // result false, which CreerSeancesCours passes on as not accepted.
      ok = !echec && api->ModifierVerrou(numero, verrou).EstVide();
    }
  }
  TypeCours apres{};
  // Read again because the steps above may have changed the course; the settings below apply only
  // if it still exists and is now a parent.
  if (b.FCours->TryGet(numero, apres) && apres.Parente == TypeParenteCours::CoursPere) {
    api->ModifierModeRepartitionReel(numero, ModeReel(info.FMode));
    TypeImpsMonoBloc mono;
    if (info.FMode == M::rModeRepartitionStd && b.FRequetesCours &&
        b.FRequetesCours->LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(numero, apres.DomainePotentiel))
      mono.Inclure(TypeImpMonoBloc::TISC_Regroupement);
    api->ModifierImpressionMonoBloc(TCardinalDynArray{numero}, mono);
    if (b.FRequetesVisuCours)
      api->ModifierImpressionSeancesProfs(TCardinalDynArray{numero},
                                          b.FRequetesVisuCours->ImpressionSeancesProfsParDefautDuCours(numero));
  }
  return ok;
}

// Gives a lesson its teacher, rooms and pupils, then replaces its pupil groups by the final group
// when there is one.
void TServiceCoursComplexe::AffecterRessourcesSeance(TGeneration& AGeneration, int32_t AGroupe, int32_t AProf,
                                                     uint32_t AFils) {
  const TypeRawInfoGenerationSeances& info = AGeneration.Info.FVal;
  const IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
  const TypePrecisionProf& prof = info.FPrecisionsProf.at(static_cast<size_t>(AProf));
  const TypePrecisionGroupe& groupe = info.FPrecisionsGroupe.at(static_cast<size_t>(AGroupe));
  const TypeDomaine annee = TypeDomaine::DomainePlein();
  api->ModifierRessources({AFils}, G::Professeur, {}, {prof.NoProf}, annee, {});
  if (!prof.Salles.empty()) api->ModifierRessources({AFils}, G::Salle, {}, prof.Salles, annee, {});

  TCardinalDynArray groupes, classes, parties;
  for (const TypeEntiteEleves& e : groupe.LstEleves) {
    // An existing entity takes its kind and number from the request's table; a new one is always a
    // PartieDivision, its number found by Ref among the parts created earlier.
    TypeGenreRessourceEtNumero r{G::PartieDivision, 0};
    if (e.Existe)
      r = info.FTabRessEleves.at(static_cast<size_t>(e.Ref));
    else
      r.Numero = AGeneration.LstPartiesCreees.at(static_cast<size_t>(e.Ref));
    (r.Genre == G::Groupe ? groupes : r.Genre == G::Classe ? classes : parties).push_back(r.Numero);
  }
  for (TCardinalDynArray* liste : {&groupes, &classes, &parties}) std::sort(liste->begin(), liste->end());
  if (!groupes.empty()) api->ModifierRessources({AFils}, G::Groupe, {}, groupes, annee, {});
  if (!classes.empty()) api->ModifierRessources({AFils}, G::Classe, {}, classes, annee, {});
  if (!parties.empty()) api->ModifierRessources({AFils}, G::PartieDivision, {}, parties, annee, {});

  // A group named for reuse takes precedence over the search. The search is given the lesson
  // itself, so it runs after the pupils have been assigned.
  const uint32_t final =
      groupe.GroupeReutilise != 0
          ? groupe.GroupeReutilise
          : ChercherGroupeFinalCours(AFils, groupe.NomGroupePrecise, MatiereCaracteristiqueDuProf(AGeneration, AProf));
  if (final == 0) return;
  // Lessons sharing a group precision write to the same slot, so the last final group found is the
  // one returned.
  AGeneration.LstGroupesUtilises.at(static_cast<size_t>(AGroupe)) = final;
  api->ModifierRessources({AFils}, G::Groupe, groupes, {final}, annee,
                          TypeOptionsModifRessource{TypeOptionModifRessource::cSansAjouterAuPere,
                                                    TypeOptionModifRessource::cSansGererComposantes});
}

// Returns the teacher's subject only if it tells him apart from the others, and 0 otherwise. With
// subjects 12, 12 and 30, the third teacher gets 30 and the first two get 0. A lone teacher, or a
// mode other than standard or Quelconque, also gives 0.
uint32_t TServiceCoursComplexe::MatiereCaracteristiqueDuProf(const TGeneration& AGeneration, int32_t AProf) const {
  const TypeRawInfoGenerationSeances& info = AGeneration.Info.FVal;
  if ((info.FMode != M::rModeRepartitionQuelconque && info.FMode != M::rModeRepartitionStd) ||
      info.FPrecisionsProf.size() == 1)
    return 0;
  const uint32_t matiere = info.FPrecisionsProf.at(static_cast<size_t>(AProf)).NoMatiere;
  for (size_t i = 0; i < info.FPrecisionsProf.size(); ++i)
    if (static_cast<int32_t>(i) != AProf && info.FPrecisionsProf[i].NoMatiere == matiere) return 0;
  return matiere;
}

}  // namespace nv
