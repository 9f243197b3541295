// The everyday questions about courses and the invalidation of the occupation caches on course changes.
#include "engine/domain/questions_cours.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/domain/catalogue_colonnes.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/eleves_responsables.h"
#include "engine/domain/matieres_fiche_cours.h"
#include "engine/domain/occupation.h"
#include "engine/domain/options_expert.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/tri_listes.h"
#include "engine/domain/valeurs_tri_cours.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_eleves.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// The record of an existing father of a child, else nullptr.
const TypeCours* PereDe(TBaseXiZYV& ABase, const TypeCours& ACours) {
  // The kind must be tested before the number is followed: a father can also carry a non-zero
  // NumeroCoursPere, so that field alone does not prove that the course is a child.
  if (ACours.Parente != TypeParenteCours::CoursFils) return nullptr;
  return ABase.FCours->Contenu(ACours.NumeroCoursPere);
}

// The numbers by their rank in the index (ties, and a number the index does not hold, by number);
// ascending without an index.
TCardinalDynArray Trier(TIndexXi* AIndex, TCardinalDynArray ANumeros) {
  // The array arrives by value, so sorting it never disturbs the caller's list. This branch also
  // serves genres that have no name index.
  if (!AIndex) {
    std::sort(ANumeros.begin(), ANumeros.end());
    return ANumeros;
  }
  // Ranks are asked once per number before sorting, so the comparisons do not go back to the
  // index. Pairs compare by rank, then by number: numbers 12, 5 and 9 with ranks 3, 1 and 1 come
  // out as 5, 9, 12. Duplicates are kept.
  std::vector<std::pair<uint32_t, uint32_t>> rangs;
  rangs.reserve(ANumeros.size());
  for (uint32_t numero : ANumeros) rangs.emplace_back(AIndex->RangDuNumero(numero), numero);
  std::sort(rangs.begin(), rangs.end());
  for (size_t i = 0; i < rangs.size(); ++i) ANumeros[i] = rangs[i].second;
  return ANumeros;
}

// The genre's index by name (teachers by name and first name, class parts by partition and name).
TIndexXi* IndexParNomDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenre) {
  // A genre not listed, or one whose table is absent, gives nullptr, and Trier then falls back to
  // ascending numbers.
  switch (AGenre) {
    case G::Professeur: return ABase.FProfesseur ? ABase.FProfesseur->FIndexParNomEtPrenom : nullptr;
    case G::Groupe: return ABase.FGroupe ? ABase.FGroupe->FIndexParNom : nullptr;
    case G::Classe: return ABase.FClasse ? ABase.FClasse->FIndexParNom : nullptr;
    case G::PartieDivision: return ABase.FPartieDeClasse ? ABase.FPartieDeClasse->FIndexParPartitionEtNom : nullptr;
    case G::Salle: return ABase.FSalle ? ABase.FSalle->FIndexParNom : nullptr;
  }
  return nullptr;
}

}  // namespace

// --- TCours ---

TypeGenrePeriode TCours::GetPeriode(TBaseXiZYV& ABase, const TypeCours& ACours) {
  // The course's own period stands in three cases: it is not a child, it is already placed, or it
  // takes place in both weeks. Only an unplaced child held in fewer weeks needs its father, and
  // the father is read for no other.
  if (ACours.Parente != TypeParenteCours::CoursFils || EstPlace(ACours.Etat) ||
      ACours.Periode == TypeGenrePeriode::SemaineAB)
    return ACours.Periode;
  const TypeCours pere = ABase.FCours->Get(ACours.NumeroCoursPere);
  // For an unplaced child in week A, a father in both weeks leaves week A, since the child's
  // choice is then a real restriction. A father that is not itself in both weeks turns the answer
  // into SemaineQ.
  return pere.Periode != TypeGenrePeriode::SemaineAB ? TypeGenrePeriode::SemaineQ : ACours.Periode;
}

TypeGenrePeriode TCours::GetPeriode(TBaseXiZYV& ABase, uint32_t ANumero) {
  return GetPeriode(ABase, ABase.FCours->Get(ANumero));
}

bool TCours::ExisteAuMoinsUnFils(TBaseXiZYV& ABase, uint32_t ANumeroPere) {
  if (ANumeroPere == 0) return false;
  // The index gives numbers of link records; a link counts only if its record can still be read.
  // The search ends at the first one.
  for (uint32_t lien : ABase.FRelationCours->NumerosArticlesDeCoursPereNumero(ANumeroPere))
    if (ABase.FRelationCours->Contenu(lien)) return true;
  return false;
}

TCardinalDynArray TCours::ListeDeCoursSubstituts(TBaseXiZYV& ABase, uint32_t ANoCoursNormal, const TypeDomaine&) {
  TCardinalDynArray substituts =
      ABase.FRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumero(ANoCoursNormal);
  // std::unique removes only neighbouring duplicates, so the sort has to come first. The result is
  // in ascending course number, not in order of date or name.
  std::sort(substituts.begin(), substituts.end());
  substituts.erase(std::unique(substituts.begin(), substituts.end()), substituts.end());
  return substituts;
}

uint32_t TCours::DureeMinimale(TBaseXiZYV& ABase, uint32_t ANumeroPere) {
  // Starting at 1 gives a father without children a length of one place. The sum is made in 64
  // bits because Place + Duree could wrap around in 32.
  uint64_t duree = 1;
  for (uint32_t fils : ABase.FCours->ListeFils(ANumeroPere))
    if (const TypeCours* cours = ABase.FCours->Contenu(fils))
      duree = std::max<uint64_t>(duree, uint64_t{cours->Place} + cours->Duree);
  // The result is the furthest end among the children, not the sum of their lengths: children at
  // place 0 for 2 places and at place 3 for 1 place give 4. An end beyond 32 bits is held at the
  // maximum.
  return static_cast<uint32_t>(std::min<uint64_t>(duree, UINT32_MAX));
}

TypeCours TCours::GetByIdent(TBaseXiZYV& ABase, uint32_t AIdent, uint32_t& ANumero) {
  TypeCours cours;
  // Initialised before the search, so that an unknown identifier gives the caller an initial
  // record together with number 0.
  ABase.FCours->InitialiserArticle(cours);
  ANumero = AIdent == 0 ? 0 : ABase.FCours->IdentEnNumero(AIdent);
  // The number obtained is checked against the record itself: if the record cannot be read or
  // carries another identifier, the answer is "not found". The record is then initialised again,
  // because the failed read may have left another course's data in it.
  if (ANumero != 0 && (!ABase.FCours->TryGet(ANumero, cours) || cours.Ident != AIdent)) {
    ANumero = 0;
    ABase.FCours->InitialiserArticle(cours);
  }
  return cours;
}

TypeCours TCours::GetByIdent(TBaseXiZYV& ABase, uint32_t AIdent) {
  uint32_t numero = 0;
  return GetByIdent(ABase, AIdent, numero);
}

uint32_t TCours::NumeroCoursRemplace(TBaseXiZYV& ABase, uint32_t ANumeroCoursSubstitution) {
  return ABase.FRelationCoursSubstitut->NumeroCoursRemplace(ANumeroCoursSubstitution);
}

TypeRaisonEchec TCours::NouvelleRaisonEchec(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  const TypeCours* cours = ABase.FCours->Contenu(ANumeroCours);
  // The stored reason counts only while the course is in the failed state; for a course in any
  // other state it is ignored, whatever value the field still holds.
  if (!cours || cours->Etat != TypeEtatCours::EnEchec) return TypeRaisonEchec::PasEnEchec;
  return cours->RaisonEchec;
}

// The setting belongs to the father: a child answers with its father's value, and a simple course
// has none.
TypeImpSeancesProfs TCours::ImpressionSeancesProfsDeCours(TBaseXiZYV& ABase, const TypeCours& ACours) {
  switch (ACours.Parente) {
    case TypeParenteCours::CoursSimple: return TypeImpSeancesProfs::TISP_Aucun;
    case TypeParenteCours::CoursPere: return ACours.ImpressionSeancesProfs;
    // Covers children and any other kind. PereDe returns null for what is not a child and for a
    // child whose father is missing, so both end in TISP_Aucun.
    default: {
      const TypeCours* pere = PereDe(ABase, ACours);
      return pere ? pere->ImpressionSeancesProfs : TypeImpSeancesProfs::TISP_Aucun;
    }
  }
}

TypeImpsMonoBloc TCours::ImpressionMonoBlocDeCours(TBaseXiZYV& ABase, const TypeCours& ACours) {
  // Unlike the session setting above, a simple course keeps its own value here; only a child looks
  // to its father, and a child without readable father gets an empty value.
  if (ACours.Parente != TypeParenteCours::CoursFils) return ACours.ImpressionMonoBloc;
  const TypeCours* pere = PereDe(ABase, ACours);
  return pere ? pere->ImpressionMonoBloc : TypeImpsMonoBloc{};
}

std::string TCours::StrMatiere(TBaseXiZYV& ABase, uint32_t ANumero) {
  const TypeCours* cours = ABase.FCours->Contenu(ANumero);
  return cours ? TMatiere::StrLibelle(ABase, cours->NumeroMatiere) : std::string();
}

bool TCours::EstClotureSurDomaine(TBaseXiZYV& ABase, uint32_t ANumero, const TypeDomaine& ADomaine) {
  const TypeCours* cours = ABase.FCours->Contenu(ANumero);
  // A course that cannot be read, or a base without course queries, counts as closed, the same
  // answer as for a course with nothing left to treat.
  if (!cours || !ABase.FRequetesCours) return true;
  // Closed means that no part of ADomaine remains open to treatment for this course; one remaining
  // part is enough to answer false.
  return ABase.FRequetesCours->DomaineTraitementDuCours(*cours, ADomaine, true, false).EstVide();
}

// Follows every link of the course to the classes behind it, through groups and class parts too,
// and without a domain filter. TCoursDomaine::ListeClasses, by contrast, gives only the classes
// linked directly and within a domain.
TCardinalDynArray TCours::ListeClassesConcernees(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  // A set, because one class can be reached several ways: directly, through a group and through
  // one of its parts. It then appears once.
  EnsembleCardinal classes;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t numero : relations.NumerosArticlesDeCoursNumero(ANumeroCours)) {
    const TypeRelationCoursRessource* relation = relations.Contenu(numero);
    if (!relation) continue;
    switch (relation->GenreRessource) {
      case G::Groupe: {
        // The table's routine empties the set it fills.
        EnsembleCardinal duGroupe;
        ABase.FRelationGroupeComposante->EnsembleClassesDeComposantesDeGroupeNumero(relation->NumeroRessource,
                                                                                    duGroupe);
        for (uint32_t classe : duGroupe.ToArray()) classes.Add(classe);
        break;
      }
      case G::Classe: classes.Add(relation->NumeroRessource); break;
      case G::PartieDivision:
        // Number 0 means that the part leads to no class, and must not enter the set as if it were
        // one.
        if (uint32_t classe = ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(relation->NumeroRessource))
          classes.Add(classe);
        break;
      // Teachers, rooms and other genres lead to no class and are passed over.
      default: break;
    }
  }
  return classes.ToArray();
}

void TCours::DeployerFils(TBaseXiZYV& ABase, uint32_t ANumeroPere, bool ADeployer) {
  TXiCours& table = *ABase.FCours;
  for (uint32_t numero : table.ListeFils(ANumeroPere)) {
    TypeCours fils;
    // A child already in the wanted state is skipped, so no record is rewritten, and no change is
    // raised, without need.
    if (!table.TryGet(numero, fils) || fils.EstExtrait == ADeployer) continue;
    fils.EstExtrait = ADeployer;
    table.ModifierArticle(numero, fils);
  }
}

void TCours::DeployerFils(TBaseXiZYV& ABase, bool ADeployer) {
  // The fathers first, then their children: the writes change the order of the index walked.
  TCardinalDynArray peres;
  // A father is collected only if its own NumeroCoursPere is filled, since that is the number by
  // which its children are looked up below.
  for (uint32_t numero : ABase.FCours->NumerosArticlesDeStatut(TypeStatutCours::EnseignementNormal))
    if (const TypeCours* cours = ABase.FCours->Contenu(numero))
      if (cours->Parente == TypeParenteCours::CoursPere && cours->NumeroCoursPere != 0) peres.push_back(numero);
  // Each father is read again because earlier writes may have changed the table. Its children are
  // shown only if ADeployer is set and the father itself is extracted; a father that is not
  // extracted has its children hidden even when ADeployer is true.
  for (uint32_t pere : peres)
    if (const TypeCours* cours = ABase.FCours->Contenu(pere))
      DeployerFils(ABase, cours->NumeroCoursPere, ADeployer && cours->EstExtrait);
}

void TCours::DeployerFilsDesExceptions(TBaseXiZYV& ABase, const EnsembleCardinal& AIdentsExceptionsDeploiement,
                                       bool ADeployer) {
  // The exceptions are identifiers, not record numbers, so each is resolved first; one that no
  // longer matches a course is ignored. The father's own state limits the deployment as in the
  // general form above.
  for (uint32_t ident : AIdentsExceptionsDeploiement.ToArray()) {
    uint32_t numero = 0;
    const TypeCours cours = GetByIdent(ABase, ident, numero);
    if (numero != 0) DeployerFils(ABase, numero, ADeployer && cours.EstExtrait);
  }
}

// --- TCoursDomaine ---

TCardinalDynArray TCoursDomaine::ListeEleves(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  if (!ABase.FRequetesEleves) return {};
  // A set, because a student may follow the course both through a class and through a group or
  // part, and must be listed once.
  EnsembleCardinal eleves;
  // Only these three genres are asked for students. Their links are filtered by the domain, so a
  // group attached to the course outside ADomaine brings none of its members.
  for (G genre : {G::Groupe, G::Classe, G::PartieDivision})
    for (uint32_t ressource : ListeRessources(ABase, ANumeroCours, genre, ADomaine))
      for (uint32_t eleve : ABase.FRequetesEleves->NumerosElevesDeRessourceNumeroDuGenre(ressource, genre))
        eleves.Add(eleve);
  // The set has lost any useful order, so the list is sorted by the name index; without a students
  // table it falls back to ascending numbers.
  return Trier(ABase.FEleve ? ABase.FEleve->FIndexParNomPrenomEtDate : nullptr, eleves.ToArray());
}

TCardinalDynArray TCoursDomaine::ListeResponsables(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                   const TypeDomaine& ADomaine) {
  if (!ABase.FResponsable || !ABase.FResponsablesEleve) return {};
  EnsembleCardinal responsables;
  for (uint32_t eleve : ListeEleves(ABase, ANumeroCours, ADomaine)) {
    TypeResponsablesEleve lien;
    ResponsablesDEleve(ABase, eleve, lien);
    // Either place may be empty (0) or name a record that is gone, and both are left out. The set
    // keeps a person responsible for two students of the course only once.
    for (uint32_t responsable : {lien.NumeroResponsable1, lien.NumeroResponsable2})
      if (responsable != 0 && ABase.FResponsable->Contenu(responsable)) responsables.Add(responsable);
  }
  return Trier(ABase.FResponsable->FIndexParNomPrenomCiviliteEtCoordonnees, responsables.ToArray());
}

TCardinalDynArray TCoursDomaine::ListeRessources(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                 const TypeDomaine& ADomaineCours) {
  // The course itself must exist before its links are read, so links left under the number of a
  // vanished course are not reported.
  if (ANumeroCours == 0 || !ABase.FCours->Contenu(ANumeroCours)) return {};
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TCardinalDynArray ressources;
  for (uint32_t numero : relations.NumerosArticlesDeCoursNumero(ANumeroCours)) {
    const TypeRelationCoursRessource* relation = relations.Contenu(numero);
    // A partial overlap is enough: a link is kept as soon as its domain shares something with
    // ADomaineCours. The list holds one entry for each matching link, so a resource attached by
    // two matching links appears twice.
    if (relation && relation->GenreRessource == AGenre && relation->DomaineRelation.Rencontre(ADomaineCours))
      ressources.push_back(relation->NumeroRessource);
  }
  return Trier(IndexParNomDuGenre(ABase, AGenre), std::move(ressources));
}

TCardinalDynArray TCoursDomaine::ListeProfesseurs(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                  const TypeDomaine& ADomaine) {
  return ListeRessources(ABase, ANumeroCours, G::Professeur, ADomaine);
}
TCardinalDynArray TCoursDomaine::ListeGroupes(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  return ListeRessources(ABase, ANumeroCours, G::Groupe, ADomaine);
}
TCardinalDynArray TCoursDomaine::ListeClasses(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  return ListeRessources(ABase, ANumeroCours, G::Classe, ADomaine);
}
TCardinalDynArray TCoursDomaine::ListeParties(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  return ListeRessources(ABase, ANumeroCours, G::PartieDivision, ADomaine);
}
TCardinalDynArray TCoursDomaine::ListeSalles(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  return ListeRessources(ABase, ANumeroCours, G::Salle, ADomaine);
}

TypeNumerosParGenre TCoursDomaine::MappingDesRessources(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                        const TypeDomaine& ADomaineCours) {
  TypeNumerosParGenre mapping;
  // Relies on the genres being numbered without gaps from 0, because the position in the mapping
  // is converted directly into a genre.
  for (size_t genre = 0; genre < NombreGenresRessource; ++genre)
    mapping[genre] = ListeRessources(ABase, ANumeroCours, static_cast<G>(genre), ADomaineCours);
  return mapping;
}

bool TCoursDomaine::OntExactementMemeRessources(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                const TypeNumerosParGenre& AMapRessources,
                                                const TypeDomaine& ADomaine) {
  // Without this test a missing course would give an empty mapping and be declared equal to an
  // empty AMapRessources.
  if (ANumeroCours == 0 || !ABase.FCours->Contenu(ANumeroCours)) return false;
  // The lists are compared element by element, so order and repetitions count: {5, 9} differs from
  // {9, 5}. AMapRessources should therefore come from MappingDesRessources or be sorted in the
  // same way.
  return MappingDesRessources(ABase, ANumeroCours, ADomaine) == AMapRessources;
}

// --- The current course ---

uint32_t RangCalendrierCoursCourant(TBaseXiZYV& ABase) {
  const uint32_t numero = ABase.FCours->NumArticleCourant();
  const TypeCours* cours = numero ? ABase.FCours->Contenu(numero) : nullptr;
  if (!cours || !ABase.FCalendrier) return 0;
  const uint32_t rang = ABase.FCalendrier->RangDuCalendrierOuZero(cours->NumeroCalendrier);
  // Only the first two calendars are told apart; a course on a calendar of rank 3 gives 0, just
  // like a course without calendar.
  return rang == 1 || rang == 2 ? rang : 0;
}

TypeImpSeancesProfs ImpressionSeancesProfsCoursCourant(TBaseXiZYV& ABase) {
  const uint32_t numero = ABase.FCours->NumArticleCourant();
  const TypeCours* cours = numero ? ABase.FCours->Contenu(numero) : nullptr;
  // Without a current course, the rule is applied to a default-built record rather than to a null
  // pointer.
  return TCours::ImpressionSeancesProfsDeCours(ABase, cours ? *cours : TypeCours{});
}

TypeModeRepartition ModeRepartitionDuCours(TBaseXiZYV& ABase, uint32_t ANumero) {
  const TypeCours* cours = ANumero ? ABase.FCours->Contenu(ANumero) : nullptr;
  return cours ? cours->ModeRepartition : TypeModeRepartition::Aucun;
}

TypeDomaine DomaineTraitementCours(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  // Asks with the same two flags as EstClotureSurDomaine, but over the domain currently being
  // worked on in this base. The base must have its course queries, which are used here without a
  // test.
  return ABase.FRequetesCours->DomaineTraitementCoursNumero(ANumeroCours, DomaineTravailCourant(&ABase), true, false);
}

TCardinalDynArray ListeCoursDeLIdentifiant(TBaseXiZYV& ABase, uint32_t AIdentifiant) {
  return ABase.FCours->ListeCoursDIdentifiant(AIdentifiant);
}

// --- TNotifCours ---

void TNotifCours::OnChangeCours_InvaliderCaches(TPublisher* APublisher, std::span<const std::string> AMots,
                                                void* AArg) {
  TBaseXiZYV* base = nullptr;
  // varies: any publisher may raise the event, a base's of any product or another
  if (auto* publisher = dynamic_cast<TPublisherBaseXi*>(APublisher)) {
    // varies: the publisher's base may be of another product
    base = dynamic_cast<TBaseXiZYV*>(publisher->BaseXi());
  }
  // When the publisher is not tied to a timetable base, the event is taken to concern the current
  // base; without one there is nothing to invalidate.
  if (!base) base = BaseZyvCourante();
  if (!base) return;
  // The defaults hold if the words of the message give no operation or number: InvaliderCaches
  // ignores both number 0 and an operation it does not list.
  TypeOperation operation = cNotifGenerique;
  uint32_t numero = 0;
  TPublisherStd::OpEtArticle(AMots, operation, numero);
  // The argument arrives as an untyped pointer, so the cast cannot be checked: whoever raises this
  // event must pass a TypeCours, or null when there is no new record.
  InvaliderCaches(*base, operation, numero, static_cast<const TypeCours*>(AArg));
}

// Marks the resources of a changed course for recomputation; nothing is recomputed here.
// RafraichirRessourceExistanteSiMarquee later brings a marked resource up to date when its values
// are asked for.
void TNotifCours::InvaliderCaches(TBaseXiZYV& ABase, TypeOperation AOperation, uint32_t ANumero,
                                  const TypeCours* ANouveau) {
  if (ANumero == 0) return;
  const auto normal = [](const TypeCours& ACours) { return ACours.StatutCours == TypeStatutCours::EnseignementNormal; };
  switch (AOperation) {
    // Creation is handled after the fact and deletion before it, so in both cases the record and
    // its links are in the table and can be read.
    case cNotifApresCreation:
    case cNotifAvantSuppression:
      if (!normal(ABase.FCours->Get(ANumero))) return;
      break;
    case cNotifAvantModification: {
      // The table still holds the old record because the event comes before the write; the new one
      // is only in ANouveau, so without it no comparison is possible.
      const TypeCours ancien = ABase.FCours->Get(ANumero);
      // It is enough that the course is ordinary teaching on one side, before or after: occupation
      // can change when it stops being so as well as when it starts.
      if (!ANouveau || (!normal(ancien) && !normal(*ANouveau))) return;
      using C = TypeChampCours;
      // Only a change of potential domain, length, period or alternation marks the resources.
      // Editing any other field returns without marking, which spares a recomputation for each
      // minor edit.
      const TypeChampsCours differents = TXiCours::ChampsDifferentsEntreCours(ancien, *ANouveau);
      if (!differents.Contient(C::chDomainePotentiel) && !differents.Contient(C::chDuree) &&
          !differents.Contient(C::chPeriode) && !differents.Contient(C::chNumeroAlternance))
        return;
      break;
    }
    default: return;
  }
  TypeEnsemblesRessources ressources;
  // The full domain is used so that every resource linked to the course is found, including one
  // attached for only part of the period.
  ABase.FRelationCoursRessource->EnsemblesRessourcesDeCoursNumero(ANumero, TypeDomaine::DomainePlein(), ressources);
  TypeEnsemblesRessources& marques = OccupationsRessources(ABase).RessourcesAMettreAJour;
  // Added to the marks already there, never replacing them: resources marked by earlier changes
  // may still be waiting for their refresh.
  for (size_t genre = 0; genre < NombreGenresRessource; ++genre)
    for (uint32_t numero : ressources.Ensembles[genre]) marques.Ensembles[genre].Add(numero);
}

uint32_t NombreConstantesGEP(TBaseXiZYV& ABase) {
  return ABase.FConstanteGEP ? ABase.FConstanteGEP->NombreArticles() : 0;
}

void GetServiceParametresGrille(TListeProxiesServicesInvocables* AListeProxies,
                                IPtr<IServiceParametresGrille>& AService) {
  GetService(AListeProxies, AService);
}

// --- Sort values (valeurs_tri_cours.h) ---

namespace tri_cours {

// Gives the sort rank of a frequency: 1 for both weeks, 2 and 3 for weeks A and B, and 5 or 6 when
// the chosen week is the matching one.
int32_t ValeurFrequence(const TypeCours& ACours, uint32_t APlacesParSemaine) {
  const uint8_t choix = ACours.ChoixSemaine.Octets[0];
  switch (ACours.Periode) {
    case TypeGenrePeriode::SemaineA: return choix == 1 ? 5 : 2;
    case TypeGenrePeriode::SemaineB: return choix == 2 ? 6 : 3;
    case TypeGenrePeriode::SemaineQ:
      // A place at or beyond one week's worth of places carries a week of its own. With 50 places
      // a week, a course at place 60 with choice 2 gives 6, and one at place 20 gives 1. A count
      // of 0, used when the grid parameters are missing, disables the test.
      if (APlacesParSemaine != 0 && ACours.Place >= APlacesParSemaine) return choix == 1 ? 5 : choix == 2 ? 6 : 4;
      return 1;
    case TypeGenrePeriode::SemaineAB: return 1;
  }
  return 4;
}

int32_t ValeurRepartition(TypeModeRepartition AMode) {
  // Indexed by the numeric value of the mode, so the entries must follow the order of the
  // enumeration: mode 2 gives 1, the smallest rank, and mode 7 gives 2. A mode beyond the table
  // gets the maximal value.
  static constexpr int32_t valeurs[] = {ValeurTriMaximale, 5, 1, 6, 3, 4, 7, 2};
  const auto rang = static_cast<size_t>(AMode);
  return rang < std::size(valeurs) ? valeurs[rang] : ValeurTriMaximale;
}

int32_t ValeurCouleur(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeCours& ACours) {
  // When the expert option shows course numbers, the column sorts by that number and the subject's
  // colour is not looked at.
  if (OptionsExpertCourantes.AffichageNumeroCours) return static_cast<int32_t>(ANumeroCours);
  TypeMatiere matiere;
  if (!ABase.FMatiere || ACours.NumeroMatiere == 0 || !ABase.FMatiere->TryGet(ACours.NumeroMatiere, matiere))
    return ValeurTriMaximale;
  // Colour 0 means that none is set, and is treated like a missing subject, with the maximal
  // value.
  return matiere.CouleurMatiere == 0 ? ValeurTriMaximale : matiere.CouleurMatiere;
}

int32_t ValeurExportation(TypeStatusExportationTamBrix AStatut) {
  // The last two statuses change places: status 2 gives 3 and status 3 gives 2. An unknown status
  // gets the maximal value.
  static constexpr int32_t valeurs[] = {0, 1, 3, 2};
  const auto rang = static_cast<size_t>(AStatut);
  return rang < std::size(valeurs) ? valeurs[rang] : ValeurTriMaximale;
}

}  // namespace tri_cours

TDateTime SeuilTriDerniereModif(TDateTime APremiereDate) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(APremiereDate, annee, mois, jour);
  // A first date in September of a year gives 1 January of that same year; one in February gives 1
  // July of the year before. The threshold therefore always precedes the first date.
  return mois < 7 ? EncoderDate(annee - 1, 7, 1) : EncoderDate(annee, 1, 1);
}

int32_t ValeurTriDateDerniereModif(TDateTime ADerniereModif, TDateTime ASeuil) {
  // Written as a negation so that a date that compares with nothing (not a number) also takes this
  // exit. A course not modified since the threshold gets the maximal value.
  if (!(ADerniereModif >= ASeuil)) return ValeurTriMaximale;
  // The millionths of a day overflow the integers after about six years: computed in 64 bits, the
  // difference is bounded before it is taken.
  const double millioniemes = (ADerniereModif - ASeuil) * 1000000.0;
  // The whole span from the maximal sort value down to the smallest 32-bit integer. A larger
  // difference is held to it, so the result never passes below that integer.
  constexpr double borne = static_cast<double>(ValeurTriMaximale) - std::numeric_limits<int32_t>::min();
  const int64_t ecart = millioniemes >= borne ? static_cast<int64_t>(borne) : static_cast<int64_t>(millioniemes);
  // The more recent the change, the smaller the value: one day after the threshold gives the
  // maximum less 1,000,000, two days the maximum less 2,000,000.
  return static_cast<int32_t>(static_cast<int64_t>(ValeurTriMaximale) - ecart);
}

// Tries the columns read straight from the record first, then those sorted by rank, then the
// calculated ones. nullopt means that there is no value to store, for a missing course or a column
// nobody handles, and is not the same as the maximal value.
std::optional<int32_t> ValeurTriCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const std::string& AColonne) {
  using namespace tri_cours;
  TypeCours cours;
  if (!ABase.FCours || ANumeroCours == 0 || !ABase.FCours->TryGet(ANumeroCours, cours)) return std::nullopt;
  const bool normal = cours.StatutCours == TypeStatutCours::EnseignementNormal;
  // Limits an unsigned value before the conversion; a large one would otherwise turn negative and
  // sort ahead of everything.
  const auto entier = [](uint32_t AValeur) {
    return static_cast<int32_t>(std::min<uint32_t>(AValeur, ValeurTriMaximale));
  };
  if (AColonne == "ColCoursBidon") return 0;
  if (AColonne == "ColCoursDuree") return entier(cours.Duree);
  if (AColonne == "ColCoursJourHeure") return entier(ABase.FCours->PlaceVraie(cours));
  // Yes gives 0 and no gives the maximal value, so courses with the property come first in an
  // ascending sort.
  if (AColonne == "ColCoursFractionnable") return cours.Fractionnable ? 0 : ValeurTriMaximale;
  if (AColonne == "ColCoursFrequence")
    return ValeurFrequence(cours, ABase.FParametresGrille ? ABase.FParametresGrille->PlacesParSemaine() : 0);
  if (AColonne == "ColCoursRepartition") return ValeurRepartition(cours.ModeRepartitionReel);
  if (AColonne == "ColCoursCouleur") return ValeurCouleur(ABase, ANumeroCours, cours);
  if (AColonne == "ColCoursInterclasse") return cours.AvecInterClasse ? 0 : ValeurTriMaximale;
  if (AColonne == "ColCoursCoEns") return cours.CoEnseignement ? 0 : 1;
  if (AColonne == "ColCoursStatusExportTamBrix") return ValeurExportation(cours.StatusExportationTamBrix);
  if (AColonne == "ColCoursStatusExportSTSWEB") return ValeurTriMaximale;
  // Only the three low bits of the first byte count, which gives 0 to 7; a course that is not
  // ordinary teaching gets the maximal value.
  if (AColonne == "ColCoursImpressionMonoBloc")
    return normal ? static_cast<int32_t>(cours.ImpressionMonoBloc.Octets[0] & 0x07) : ValeurTriMaximale;
  if (AColonne == "ColDateDerniereModifCours") {
    const TDateTime premiere = ABase.FParametresAnnee ? ABase.FParametresAnnee->PremiereDate() : TDateTime(0);
    return ValeurTriDateDerniereModif(cours.DerniereModif, SeuilTriDerniereModif(premiere));
  }
  // Each family answers nullopt for a column it does not handle, which passes the question on to
  // the next one.
  if (const std::optional<int32_t> valeur = ValeurTriCoursParRangs(ABase, ANumeroCours, AColonne)) return valeur;
  if (const std::optional<int32_t> valeur = ValeurTriCoursCalculee(ABase, ANumeroCours, AColonne)) return valeur;
  if (IndiceColonneCours(AColonne) == 0) return ValeurTriMaximale;
  return std::nullopt;
}

void MettreAJourValeursTriCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint8_t ADrapeaux,
                                const std::string& AColonne1, const std::string& AColonne2) {
  TXiCours* table = ABase.FCours;
  TypeCours cours;
  if (!table || ANumeroCours == 0 || !table->TryGet(ANumeroCours, cours)) return;
  // A child is never computed on its own: it receives its father's values below, and computing it
  // here would separate it from its father in the sorted list.
  if (cours.Parente == TypeParenteCours::CoursFils) return;
  // Noted before the writes, which may move the table, so that the caller finds its current
  // article again at the end.
  const uint32_t courant = table->NumArticleCourant();
  // Each flag asks for one of the two keys. A key that is not asked for, or has no value for its
  // column, keeps what the record already held.
  if (ADrapeaux & TriPremiereValeur)
    if (const auto v = ValeurTriCours(ABase, ANumeroCours, AColonne1)) cours.ValeurTri1 = *v;
  if (ADrapeaux & TriSecondeValeur)
    if (const auto v = ValeurTriCours(ABase, ANumeroCours, AColonne2)) cours.ValeurTri2 = *v;
  // The father is written before its children, and they copy the keys from the same local record,
  // so all end up with identical values.
  table->ModifierArticle(ANumeroCours, cours);
  if (cours.Parente == TypeParenteCours::CoursPere && (ADrapeaux & (TriPremiereValeur | TriSecondeValeur)))
    for (uint32_t numeroFils : table->NumerosArticlesDeCoursPereNumero(ANumeroCours)) {
      TypeCours fils = table->Get(numeroFils);
      // The index may list more than ordinary children under this number, including a record that
      // is itself a father, so the kind and the status are checked before anything is overwritten.
      if (fils.Parente != TypeParenteCours::CoursFils || fils.StatutCours != TypeStatutCours::EnseignementNormal)
        continue;
      // Both keys are copied even if only one was recalculated, which also realigns a child whose
      // other key had drifted from its father's.
      fils.ValeurTri1 = cours.ValeurTri1;
      fils.ValeurTri2 = cours.ValeurTri2;
      table->ModifierArticle(numeroFils, fils);
    }
  // Puts the caller's position back; if there was no current article at the start, there is none
  // to return to.
  if (courant != 0) table->AccederParNumero(courant);
}

}  // namespace nv
