// The period tests of a course selection over the course-period table, the iteration over the course
// editions' selection and its impossible sites, a course cleared of its failure or taken off its place, and
// the course sort values computed from its periods, places, sites, alternation, group, printing and
// head-count.
#include <algorithm>
#include <set>

#include "engine/domain/appels_gardes.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/editions_cours.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/questions_cours.h"
#include "engine/domain/tri_listes.h"
#include "engine/domain/valeurs_tri_cours.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/evaluation_cours.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_cours.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {
namespace {

// Without the year's parameters no week is cut off: the full domain is neutral in the
// intersections below.
TypeDomaine SemainesValidesSelectionCours(TBaseXiZYV& ABase) {
  return ABase.FParametresAnnee ? ABase.FParametresAnnee->DomaineAnneeScolaire() : TypeDomaine::DomainePlein();
}

}  // namespace

// Answers 1 or 2 for a calendar of that rank and 0 for all the rest: an unknown course, calendar
// 0, a missing calendar, or a rank of 3 and above. Callers can't tell these cases apart.
uint32_t RangCalendrierCours(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  TypeCours cours{};
  if (!ABase.FCours || !ABase.FCours->TryGet(ANumeroCours, cours) || cours.NumeroCalendrier == 0 || !ABase.FCalendrier)
    return 0;
  TypeCalendrier calendrier{};
  if (!ABase.FCalendrier->TryGet(cours.NumeroCalendrier, calendrier) || calendrier.Rang >= 3) return 0;
  return calendrier.Rang;
}

// Looks only at the courses whose calendar has rank ARang. Answers 0 when none of them has a
// potential week in ASemaines, 2 when all do and 1 in between: of three such courses, two that
// meet the weeks give 1.
uint8_t PresencePeriodeCours(TBaseXiZYV& ABase, const TCardinalDynArray& ACours, uint32_t ARang,
                             const TypeDomaine& ASemaines) {
  const TypeDomaine semaines = ASemaines * SemainesValidesSelectionCours(ABase);
  uint32_t concernes = 0, rencontrent = 0;
  for (uint32_t numero : ACours) {
    if (RangCalendrierCours(ABase, numero) != ARang) continue;
    ++concernes;
    if (!(ABase.FCours->Get(numero).DomainePotentiel * semaines).EstVide()) ++rencontrent;
  }
  // Tested before the comparison: when no course has the wanted rank both counts are 0, and their
  // equality would otherwise answer 2.
  if (rencontrent == 0) return 0;
  return rencontrent == concernes ? 2 : 1;
}

bool CoursTousDansLeursPeriodes(TBaseXiZYV& ABase, const TCardinalDynArray& ACours,
                                const TypeTablePeriodesCours& ATable) {
  const TypeDomaine valides = SemainesValidesSelectionCours(ABase);
  for (uint32_t numero : ACours) {
    const uint32_t rang = RangCalendrierCours(ABase, numero);
    // The table is read at rank - 1, and rank 0 would wrap below its start. Courses of rank 0 are
    // left out and don't affect the answer.
    if (rang != 1 && rang != 2) continue;
    const TypePeriodeCoursSelection& entree = ATable[rang - 1];
    // A course passes without a look at Premier when its entry is inactive or when Second holds at
    // least one week of the school year.
    if (!entree.Actif || !(entree.Second * valides).EstVide()) continue;
    // One common week between Premier, the potential weeks and the school year is enough; the
    // first course without any settles the answer. An empty list of courses gives true.
    if ((entree.Premier * ABase.FCours->Get(numero).DomainePotentiel * valides).EstVide()) return false;
  }
  return true;
}

// Runs ARetenir on each course of the selection, or on each extracted course when ATous is set,
// and makes the accepted ones the new selection. The routine therefore both does the caller's work
// and decides what stays selected. False means that no walk took place and the selection was not
// touched.
bool ParcourirSelectionCours(TBaseXiZYV& ABase, bool ATous, const TypeRetenirCours& ARetenir, bool AGarderCourante) {
  IPtr<IEditionsCours> editions;
  if (!GetEditionsCours(editions) || !ABase.FCours) return false;
  TTableauIndices sauvegarde;
  editions->EnregistrerCoursSelectionnesCourants(sauvegarde);
  // The numbers are gathered before the first call to ARetenir, so the list that is walked doesn't
  // change under the routine.
  TCardinalDynArray visites;
  if (ATous) {
    for (uint32_t numero : ABase.FCours->NumerosArticles())
      if (ABase.FCours->Get(numero).EstExtrait) visites.push_back(numero);
  } else {
    visites = sauvegarde.Items();
  }
  TTableauIndices retenus;
  // The course table is moved onto each visited course, which lets ARetenir work on the current
  // course. This save is paired with the restore after the loop, and the selection is written only
  // once the table is back.
  ABase.FCours->SauverCourant();
  // A number that the table can't reach is dropped from the selection without a call to ARetenir.
  for (uint32_t numero : visites)
    if (ABase.FCours->AccederParNumero(numero) && ARetenir(numero)) retenus.AjouterUnIndice(numero);
  ABase.FCours->RestaurerCourant();
  if (AGarderCourante)
    editions->RestaurerCoursSelectionnesCourants(retenus);
  else
    editions->RestaurerCoursSelectionnes(retenus);
  return true;
}

namespace {

// The selected courses, the selection kept as it is.
TCardinalDynArray CoursSelectionnes(TBaseXiZYV& ABase) {
  // Reads the selection through the walk, whose routine must answer true: a false would take the
  // course out of the selection. The list stays empty when the editions or the course table are
  // missing.
  TCardinalDynArray cours;
  ParcourirSelectionCours(
      ABase, false,
      [&](uint32_t ANumero) {
        cours.push_back(ANumero);
        return true;
      },
      false);
  return cours;
}

}  // namespace

uint8_t PresencePeriodeSelectionCours(TBaseXiZYV& ABase, uint32_t ARang, const TypeDomaine& ASemaines) {
  return PresencePeriodeCours(ABase, CoursSelectionnes(ABase), ARang, ASemaines);
}

bool SelectionCoursDansLeursPeriodes(TBaseXiZYV& ABase, const TypeTablePeriodesCours& ATable) {
  return CoursTousDansLeursPeriodes(ABase, CoursSelectionnes(ABase), ATable);
}

// A site is impossible as soon as one selected course rules it out. With sites 1 to 4, a first
// course refusing 2 and a second refusing 3, the result is 2 and 3, and APossibles receives 1 and
// 4.
TCardinalDynArray SitesImpossiblesSelectionCours(TBaseXiZYV& ABase, bool APourSelectionSalle,
                                                 TCardinalDynArray* APossibles) {
  TCardinalDynArray possibles;
  if (ABase.FSite) possibles = ABase.FSite->NumerosArticles();
  std::sort(possibles.begin(), possibles.end());
  TTableauIndices impossibles;
  TJeuDeContraintesCours* jeu = JeuDeContraintesCoursDeBase(ABase, false);
  const TypeDomaine semaines = DomaineTravailCourant(&ABase);
  // Without a constraint set no site is ruled out: the result is empty and APossibles receives all
  // the sites.
  if (jeu && !possibles.empty())
    ParcourirSelectionCours(
        ABase, false,
        [&](uint32_t) {
          // The constraint set works on the current course, which the walk has just positioned.
          // Each course is asked only about the sites that the earlier ones left possible.
          for (uint32_t site : jeu->SitesImpossiblesPourCoursCourant(possibles, true, APourSelectionSalle, semaines)) {
            impossibles.AjouterUnIndice(site);
            possibles.erase(std::remove(possibles.begin(), possibles.end(), site), possibles.end());
          }
          return true;
        },
        false);
  if (APossibles) *APossibles = possibles;
  return impossibles.Items();
}

// Acts only on a course of normal teaching that is not a child; others get false and nothing is
// changed. True means that the course was eligible, not that its state had to be altered: a course
// neither failed nor placed also gets there.
bool EffacerOuDeposerCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const std::string& AColonneTri1,
                           const std::string& AColonneTri2, const std::function<void(uint32_t)>& ARetirerDesGrilles) {
  TypeCours cours{};
  if (!ABase.FCours || !ABase.FCours->TryGet(ANumeroCours, cours) ||
      cours.StatutCours != TypeStatutCours::EnseignementNormal || cours.Parente == TypeParenteCours::CoursFils)
    return false;
  // The tests read the copy taken at the start, so clearing the failure can't lead into the branch
  // for placed courses: at most one of the two runs.
  if (cours.Etat == TypeEtatCours::EnEchec)
    AppelGarde<IServiceCours>(ABase, [&](IServiceCours& AService) {
      return AService.ModifierEchec(ANumeroCours, TypeRaisonEchec::PasEnEchec);
    });
  IPtr<IEditionsCours> editions;
  GetEditionsCours(editions);
  if (cours.Etat == TypeEtatCours::Pose) {
    // The course is taken off over the weeks of that same copy, before the editions and the grids
    // are told to remove it.
    AppelGarde<IServiceCours>(ABase, [&](IServiceCours& AService) {
      return AService.Deposer(ANumeroCours, cours.DomaineCours, TypeOptionsDeposeCours{});
    });
    if (editions) editions->RetirerCoursDesEditions(ANumeroCours);
    if (ARetirerDesGrilles) ARetirerDesGrilles(ANumeroCours);
  }
  // The notice goes out in all eligible cases, after the state has been settled, so that the
  // editions don't refresh on the former state.
  if (editions) editions->CoursModifie(ANumeroCours, DomaineTravailCourant(&ABase));
  // The sort values are recomputed only for the sort columns that show the state. With the state
  // as second column alone, just TriSecondeValeur is set and the first value is left as it is.
  uint8_t drapeaux = 0;
  if (AColonneTri1 == "ColCoursEtat") drapeaux |= TriPremiereValeur;
  if (AColonneTri2 == "ColCoursEtat") drapeaux |= TriSecondeValeur;
  if (drapeaux != 0) MettreAJourValeursTriCours(ABase, ANumeroCours, drapeaux, AColonneTri1, AColonneTri2);
  return true;
}

namespace {

// Zero stands for "no value" and becomes the greatest sort value, as does anything too large to
// fit. So 0 gives ValeurTriMaximale while 1 stays 1.
int32_t EntierBorne(uint64_t AValeur) {
  return AValeur == 0 || AValeur > uint64_t{ValeurTriMaximale} ? ValeurTriMaximale : static_cast<int32_t>(AValeur);
}

// The periods the course's potential weeks miss, the earliest weighing most, after its calendar's rank.
int32_t ValeurTriPeriodes(TBaseXiZYV& ABase, const TypeCours& ACours) {
  TXiPeriodeCalendrier* periodes = ABase.FPeriodeCalendrier;
  if (!periodes) return 0;
  const uint64_t n = periodes->NombreArticles();
  const TypeDomaine annee = SemainesValidesSelectionCours(ABase);
  uint64_t somme = 0;
  for (uint32_t numero : periodes->NumerosArticles()) {
    const TypeDomaine& semaines = periodes->Get(numero).DomainePeriode;
    // The whole year, and any period that covers the entire school year, says nothing about which
    // part of the year a course misses.
    if (numero == periodes->NumeroAnneeComplete() || semaines * annee == annee) continue;
    if (!(semaines * ACours.DomainePotentiel).EstVide()) continue;
    const uint64_t r = periodes->IndexParDomaineEtLibelle()->RangDuNumero(numero);
    // With 5 periods, missing those of ranks 2 and 3 adds 9 and 4, so 13; a course missing only
    // the one of rank 4 gets 1 and sorts before it.
    somme += (n - r) * (n - r);
  }
  // The calendar weighs n * n per rank: with 5 periods, rank 2 adds 50 to the sum of the missed
  // periods.
  if (ACours.NumeroCalendrier != 0 && ABase.FCalendrier && ABase.FCalendrier->Existe(ACours.NumeroCalendrier))
    somme += n * n * ABase.FCalendrier->IndexParRang()->RangDuNumero(ACours.NumeroCalendrier);
  // Scales the sum down when there are many periods: 40 periods divide it by 100. The condition
  // also keeps the divisor from being zero at exactly 30. The division is whole, so close sums may
  // become equal.
  if (n > 30) somme /= (n - 30) * (n - 30);
  return static_cast<int32_t>(std::min<uint64_t>(somme, ValeurTriMaximale));
}

// Rank 0 means that the room is not in the name index and is ignored: ranks 0, 7 and 4 give 4. The
// answer is 0 when no room has a rank.
uint64_t PlusPetitRangSalles(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ASemaines) {
  if (!ABase.FRelationCoursRessource || !ABase.FSalle) return 0;
  uint64_t plusPetit = 0;
  for (uint32_t salle : ABase.FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(
           ANumeroCours, TypeGenreRessource::Salle, ASemaines)) {
    const uint64_t rang = ABase.FSalle->FIndexParNom->RangDuNumero(salle);
    if (rang != 0 && (plusPetit == 0 || rang < plusPetit)) plusPetit = rang;
  }
  return plusPetit;
}

// The ranks of the course's sites, ascending, each weighted by its position; a course without a site of
// its own then orders on its rooms.
int32_t ValeurTriSites(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeCours& ACours) {
  if (!ABase.FRequetesCours) return ValeurTriMaximale;
  const TypeDomaine semaines = DomaineTravailCourant(&ABase);
  TCardinalDynArray rangs;
  // An unknown site keeps a place in the list with rank 0. It adds nothing itself but moves the
  // following ranks one position up, which raises their weight.
  for (uint32_t site : ABase.FRequetesCours->ListeDesSitesDuCours(ANumeroCours, semaines, false))
    rangs.push_back(
        site != 0 && ABase.FSite && ABase.FSite->Existe(site) ? ABase.FSite->FIndexParNom->RangDuNumero(site) : 0);
  // The weights depend on the position, so sorting first gives the same value to two courses with
  // the same sites listed in a different order.
  std::sort(rangs.begin(), rangs.end());
  uint64_t somme = 0;
  // Ranks 2 and 5 give 2 * 1 * 100 + 5 * 2 * 100 = 1200, then 1,200,000 after the multiplication
  // below.
  for (size_t i = 0; i < rangs.size(); ++i) somme += uint64_t{rangs[i]} * (i + 1) * 100;
  somme *= 1000;
  // Site sums are multiples of 100,000 here, so a room rank below that orders courses of equal
  // sites without passing the next sum: 1,200,000 with room rank 4 gives 1,200,004. A zero sum is
  // left alone, because EntierBorne must still turn it into the greatest value.
  if (ACours.NumeroSite == 0 && somme != 0) somme += PlusPetitRangSalles(ABase, ANumeroCours, semaines);
  return EntierBorne(somme);
}

// The standard alternation of every week orders on the course's weeks of the displayed period, after
// every other alternation's rank by code.
int32_t ValeurTriAlternance(TBaseXiZYV& ABase, const TypeCours& ACours) {
  TXiAlternance* alternances = ABase.FAlternance;
  if (!alternances) return ValeurTriMaximale;
  if (ACours.NumeroAlternance == alternances->NumeroAlternanceH()) {
    const uint64_t semaines = ABase.FRequetesCours ? ABase.FRequetesCours->CalculerNombreSemainesDuCours(
                                                         ACours, DomaineTravailCourant(&ABase))
                                                   : 0;
    // The number of alternations is added to pass the ranks of the others: with 12 alternations, a
    // course of 3 weeks gets 15.
    return static_cast<int32_t>(std::min<uint64_t>(semaines + alternances->NombreArticles(), ValeurTriMaximale));
  }
  // An alternation that doesn't exist gets 0, which EntierBorne sends to the end of the order.
  return EntierBorne(alternances->Existe(ACours.NumeroAlternance)
                         ? alternances->IndexParCode()->RangDuNumero(ACours.NumeroAlternance)
                         : 0);
}

// A course of a single teacher whose relation names a group other than the course's label: the rank of
// that relation by group name.
int32_t ValeurTriGroupeAGenerer(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeCours& ACours) {
  TXiRelationCoursRessource* relations = ABase.FRelationCoursRessource;
  if (!relations) return ValeurTriMaximale;
  uint32_t relationProf = 0, profs = 0;
  for (uint32_t relation : relations->NumerosArticlesDeCoursNumero(ANumeroCours))
    if (relations->Get(relation).GenreRessource == TypeGenreRessource::Professeur) {
      // Rows are counted, not distinct teachers: one teacher held through two rows makes 2 and the
      // course gets the greatest value.
      ++profs;
      relationProf = relation;
    }
  if (profs != 1) return ValeurTriMaximale;
  const std::string groupe = relations->Get(relationProf).NomGroupe.VersChaine();
  std::string libelle;
  // The label stays empty when the course has none, so any non-empty group name then differs from
  // it.
  if (ACours.NumeroLibelle != 0 && ABase.FLibelleCours && ABase.FLibelleCours->Existe(ACours.NumeroLibelle))
    libelle = ABase.FLibelleCours->Get(ACours.NumeroLibelle).Libelle.VersChaine();
  if (groupe.empty() || groupe == libelle) return ValeurTriMaximale;
  return EntierBorne(relations->FIndexParNomGroupe->RangDuNumero(relationProf));
}

}  // namespace

// Adds up groups, then classes, then parts, leaving out those that a group already contains. For a
// group of 30 that has class A among its components, a course holding the group, class A and a
// part of A counts 30. The groups must come first, since they fill the two sets that the later
// loops consult.
uint32_t EffectifCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ASemaines) {
  using G = TypeGenreRessource;
  TXiRelationCoursRessource* relations = ABase.FRelationCoursRessource;
  if (!relations) return 0;
  // The set keeps each resource once, even when several rows of the course name it.
  const auto ressources = [&](G AGenre) {
    const TCardinalDynArray numeros = relations->NumerosRessourcesDuCoursDuGenre(ANumeroCours, AGenre, ASemaines);
    return std::set<uint32_t>(numeros.begin(), numeros.end());
  };
  uint64_t total = 0;
  std::set<uint32_t> classesCouvertes, partiesCouvertes;
  for (uint32_t groupe : ressources(G::Groupe)) {
    total += EffectifRessourceDeBase(ABase, G::Groupe, groupe);
    if (!ABase.FRelationGroupeComposante) continue;
    for (uint32_t numero : ABase.FRelationGroupeComposante->NumerosArticlesDeGroupeNumero(groupe)) {
      const TypeRelationGroupeComposante* composante = ABase.FRelationGroupeComposante->Contenu(numero);
      if (!composante) continue;
      if (composante->GenreComposante == G::Classe) classesCouvertes.insert(composante->NumeroComposante);
      if (composante->GenreComposante == G::PartieDivision) partiesCouvertes.insert(composante->NumeroComposante);
    }
  }
  for (uint32_t classe : ressources(G::Classe))
    if (!classesCouvertes.contains(classe)) total += EffectifRessourceDeBase(ABase, G::Classe, classe);
  for (uint32_t partie : ressources(G::PartieDivision)) {
    const TypePartieDeClasse* article = ABase.FPartieDeClasse ? ABase.FPartieDeClasse->Contenu(partie) : nullptr;
    // A part is left out when a group names it or names its class. Without the part's article the
    // class can't be known, and only the first test applies.
    if (partiesCouvertes.contains(partie) || (article && classesCouvertes.contains(article->NumeroClasse))) continue;
    total += EffectifRessourceDeBase(ABase, G::PartieDivision, partie);
  }
  // Capped at the greatest sort value, which lets ValeurTriCoursCalculee convert the result to a
  // signed integer without overflow.
  return static_cast<uint32_t>(std::min<uint64_t>(total, ValeurTriMaximale));
}

// An empty answer means that the course is unknown or that the column is not one computed here,
// which a caller can tell apart from a sort value of 0.
std::optional<int32_t> ValeurTriCoursCalculee(TBaseXiZYV& ABase, uint32_t ANumeroCours, const std::string& AColonne) {
  TypeCours cours{};
  if (!ABase.FCours || ANumeroCours == 0 || !ABase.FCours->TryGet(ANumeroCours, cours)) return std::nullopt;
  const bool normal = cours.StatutCours == TypeStatutCours::EnseignementNormal;
  if (AColonne == "ColCoursPeriodes") return ValeurTriPeriodes(ABase, cours);
  if (AColonne == "ColCoursNbPlacesPossibles")
    return static_cast<int32_t>(
        std::min<uint32_t>(NombrePlacesPossiblesCoursEnCache(ABase, ANumeroCours), ValeurTriMaximale));
  if (AColonne == "ColCoursGroupeAGenerer") return ValeurTriGroupeAGenerer(ABase, ANumeroCours, cours);
  if (AColonne == "ColCoursSite") return ValeurTriSites(ABase, ANumeroCours, cours);
  if (AColonne == "ColCoursAlt") return ValeurTriAlternance(ABase, cours);
  // The head-count is not passed through EntierBorne, so a course without pupils keeps 0 and is
  // not sent to the end as in the columns that use it.
  if (AColonne == "ColCoursEffectif")
    return static_cast<int32_t>(EffectifCours(ABase, ANumeroCours, TypeDomaine::DomainePlein()));
  // A course that isn't normal teaching has no printing value and takes the greatest sort value.
  if (AColonne == "ColCoursImpressionSeancesprofs")
    return normal ? static_cast<int32_t>(TCours::ImpressionSeancesProfsDeCours(ABase, cours)) : ValeurTriMaximale;
  return std::nullopt;
}

}  // namespace nv
