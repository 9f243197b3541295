// Step 2 of the forecast conversion (conversion_previsionnel.h) without forecast classes: the forecast
// courses, services and alignments repaired, forecast teachers made from the old teacher-alignment links,
// the forecast classes created from the school's classes and given to the old services.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/domain/previsionnel.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_previsionnels.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "net/services/conversion_previsionnel.h"
#include "net/services/internal/conversion_previsionnel_outils.h"

namespace nv {

using namespace conversion;

// Keeps the existing forecast services and gives them the classes they lacked. Courses, durations,
// disciplines and relation links are repaired first, while the table holds just the old services;
// the school's classes then create forecast classes with their services, and old and new services
// are reconciled. The set anciens, taken before that creation, is what tells an old service from a
// created one. The last steps repair counts, alignments, posts and levels, which depend on the
// services that remain. The result is that of the creation from the classes.
bool TConversionPrevisionnelAvantV15::ReparerServicesSansClassePrev() {
  // With no service there is nothing to attach courses, alignments or relation links to, so these
  // tables are emptied and false is returned before any class is created.
  if (FBaseXiZYV.FServicePrevisionnel->NombreArticles() == 0) {
    FBaseXiZYV.FCoursPrevisionnel->Vider();
    FBaseXiZYV.FAlignementPrevisionnel->Vider();
    FBaseXiZYV.FAlignementMatierePrevisionnel->Vider();
    FBaseXiZYV.FRelationServicePrevisionnelMatiereMEF->Vider();
    return false;
  }
  ReparerCoursPrevisionnels();
  ArrondirDureesServices();
  CompleterDisciplinesServicesPeres();
  const std::vector<uint32_t> numeros = FBaseXiZYV.FServicePrevisionnel->NumerosArticles();
  // Has to be filled before CreerAPartirDesClasses: afterwards a service number missing from this
  // set is taken as a created one.
  std::set<uint32_t> anciens(numeros.begin(), numeros.end());
  RattacherRelationsAuxServicesAncetres();
  CreerProfesseursPrevDepuisAnciennesAffectations();
  // Every service that the classes imply is created deactivated.
  Appel<IServiceServicePrevisionnel>([](IServiceServicePrevisionnel& s) { s.ForcerDesactivationServicesCrees(true); });
  // A false result does not stop the conversion. The flag is still set back and the repairs still
  // run, and the value is returned at the end.
  const bool resultat = Appel<IServiceClassePrev>([](IServiceClassePrev& s) { s.CreerAPartirDesClasses(); });
  Appel<IServiceServicePrevisionnel>([](IServiceServicePrevisionnel& s) { s.ForcerDesactivationServicesCrees(false); });
  AffecterClassesAuxServices(anciens);
  ReparerServicesPrevisionnels();
  SupprimerAlignementsSansService();
  // Follows the repairs that create and remove alignments, so that posts are made for the subject
  // alignments that remain.
  CreerProfesseursPrevManquants();
  // Comes last because the level is read from the class of the service, assigned above, and
  // because the service repair may have created courses.
  ReparerNiveauxCoursPrevisionnels();
  return resultat;
}

// A course is first tested for deletion, then its lengths are rounded, then its teachers'
// durations are set and a missing alignment is created. Each stage relies on the record as the one
// before left it. Without the queries object no course is touched.
void TConversionPrevisionnelAvantV15::ReparerCoursPrevisionnels() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiCoursPrevisionnel& cours = *base.FCoursPrevisionnel;
  const auto* requetes = base.FRequetesPrevisionnels;
  const auto* grille = base.FParametresGrille;
  if (!requetes) return;
  Parcourir(cours, [&](uint32_t c) {
    TypeCoursPrevisionnel article;
    if (!cours.TryGet(c, article)) return;
    // Three cases remove a course: it names neither a service nor an alignment, its annualised
    // duration is zero, or its alignment has no service left.
    if ((article.NumeroServicePrev == 0 && article.NumeroAlignementPrev == 0) ||
        requetes->DureeAnnualise(article, false) == TypeDuree{} ||
        (article.NumeroAlignementPrev != 0 &&
         base.FServicePrevisionnel->NombreServicesPrevisionnelDeAlignementPrevNumero(article.NumeroAlignementPrev) ==
             0)) {
      cours.DetruireArticle(c);
      return;
    }
    // A length that is not a whole number of places is rounded to the place step.
    if (grille && grille->DureePlace() > TypeDuree{}) {
      const TypeDuree place = grille->DureePlace();
      bool modifie = false;
      for (int32_t i = 0; i < article.ListeCompositions.Count(); ++i) {
        TypeCompositionCoursPrev composition = article.ListeCompositions.GetItem(i);
        // A composition without courses has no length that counts, so it is left as it is.
        if (composition.NombreCours == 0) continue;
        // With places of 30 minutes, 1 h 30 gives 3 and equals 3 places, so it stays. A length of
        // 1 h 40 gives 3.33, floored to 3, and differs from 1 h 30, so it is rounded.
        const double entier = std::floor(composition.DureeCours.EnJours() / place.EnJours());
        if (composition.DureeCours == place * entier) continue;
        composition.DureeCours = ArrondiAuPas(composition.DureeCours);
        // composition is a local copy, so the change reaches the list here, and the table by the
        // single write after the loop.
        article.ListeCompositions.SetItem(i, composition);
        modifie = true;
      }
      if (modifie) cours.ModifierArticle(c, article);
    }
    const TCardinalDynArray professeurs = requetes->NumerosProfesseursPrevisionnelDeCoursPrevisionnelNumero(c);
    if (!professeurs.empty()) {
      // Asked by course number after the write above, so the teachers' durations follow the
      // rounded lengths.
      const double duree = requetes->DureeAnnualise(c, true).EnJours();
      Appel<IServiceProfesseurPrevisionnel>([&](IServiceProfesseurPrevisionnel& s) {
        s.InitialiserDureeTableau(professeurs, duree, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
      });
    }
    TypeServicePrevisionnel service;
    // Applies to a course attached straight to a service that by rule must have an alignment. The
    // service is read first, and a missing one is passed over.
    if (article.NumeroAlignementPrev == 0 && article.NumeroServicePrev != 0 &&
        base.FServicePrevisionnel->TryGet(article.NumeroServicePrev, service) &&
        TXiServicePrevisionnel::DoitAvoirUnAlignement(service))
      Appel<IServiceServicePrevisionnel>(
          [&](IServiceServicePrevisionnel& s) { s.CreerAlignement(article.NumeroServicePrev); });
  });
}

// Each old link between a teacher and a subject alignment becomes a forecast post, provided the
// alignment still has services. The post is created with the teacher, then put in the state
// VerrouilleRepart with that same teacher. A refused creation leaves no number to change, so the
// second call is skipped.
void TConversionPrevisionnelAvantV15::CreerProfesseursPrevDepuisAnciennesAffectations() {
  TXiRelationAlignementMatiere* anciennes = FAnciennes.RelationsAlignementMatiere;
  if (!anciennes) return;
  TBaseXiZYV& base = FBaseXiZYV;
  Parcourir(*anciennes, [&](uint32_t n) {
    TypeRelationAlignementMatiere ancienne;
    if (!anciennes->TryGet(n, ancienne)) return;
    const uint32_t alignement = ancienne.NumeroAlignementMatiere;
    if (base.FServicePrevisionnel->NombreServicesPrevisionnelDAlignementMatiereNumero(alignement) <= 0) return;
    const uint32_t cours = TCoursPrevisionnel::NumeroCoursParAlignementMatierePrev(base, alignement);
    uint32_t cree = 0;
    if (!Appel<IServiceProfesseurPrevisionnel>(
            [&](IServiceProfesseurPrevisionnel& s) { s.Creer(alignement, cours, ancienne.NumeroProfesseur, cree); }))
      return;
    Appel<IServiceProfesseurPrevisionnel>([&](IServiceProfesseurPrevisionnel& s) {
      s.ModifierChangementEtat(cree, true, TypeEtatServiceRepart::VerrouilleRepart, TypeCauseEchecRepart::ceInconnu,
                               ancienne.NumeroProfesseur);
    });
  });
}

// Gives old services their class, then removes the doubles made by the class creation, then fills
// gaps, and finally deactivates new fathers. AAnciens is passed by value, so the numbers erased
// here do not change the caller's set.
void TConversionPrevisionnelAvantV15::AffecterClassesAuxServices(std::set<uint32_t> AAnciens) {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiServicePrevisionnel& services = *base.FServicePrevisionnel;
  // Each old service takes the class its name was recorded for, or goes.
  for (uint32_t s : std::vector<uint32_t>(AAnciens.begin(), AAnciens.end())) {
    TypeServicePrevisionnel service;
    if (!services.TryGet(s, service)) continue;
    // The class is looked up by the service's Ident. Without a lookup function the number is 0,
    // and the service is removed like one whose class does not exist.
    const uint32_t classe =
        FAnciennes.NumeroClassePrevDeService ? FAnciennes.NumeroClassePrevDeService(service.Ident) : 0;
    if (classe == 0 || classe == base.FClassePrev->NumeroArticleVide() || !base.FClassePrev->Existe(classe)) {
      SupprimerServiceEtCoursPrev(s);
      continue;
    }
    service.NumeroClassePrev = classe;
    // The class must be stored before the structure test below, which reads the service by its
    // number.
    Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& i) { i.ModifierSurModele(s, service); });
    if (services.DoitAvoirUneStructureClassPrev(s))
      Appel<IServiceStructureClassePrev>(
          [&](IServiceStructureClassePrev& i) { i.CreerDeServicePrevPourGenresDuree(s, TousGenresDureePrev); });
  }
  // Numbers removed here leave the set: if a later service took one of them, it would otherwise be
  // taken for an old service.
  for (uint32_t d : SupprimerServicesSansRelationValide()) AAnciens.erase(d);
  // A service the classes created beside an old one of the same relation and class goes.
  TXiRelationServicePrevisionnelMatiereMEF& liens = *base.FRelationServicePrevisionnelMatiereMEF;
  Parcourir(*base.FRelationMatiereMEF, [&](uint32_t m) {
    const TCardinalDynArray siens = liens.NumerosServicePrevsDeRelationMatiereMEFNumero(m);
    for (uint32_t s : siens) {
      TypeServicePrevisionnel ancien;
      // The outer loop keeps to old services and the inner one to created ones. If a relation has
      // old service 5 in class 2 and created services 40 in class 2 and 41 in class 3, then 40
      // goes and 41 stays. siens is a list taken beforehand, so TryGet skips the services already
      // deleted.
      if (!AAnciens.count(s) || !services.TryGet(s, ancien)) continue;
      for (uint32_t s2 : siens) {
        TypeServicePrevisionnel autre;
        if (s2 == s || AAnciens.count(s2) || !services.TryGet(s2, autre)) continue;
        if (autre.NumeroClassePrev == ancien.NumeroClassePrev) SupprimerServiceEtCoursPrev(s2);
      }
    }
  });
  // Runs once the doubles are gone, so that the gaps are judged on the services that are kept.
  CreerServicesManquantsDesMEF();
  // The fathers in the order of class, subject and modality, up to the first deactivated one: a new one
  // is deactivated.
  std::vector<std::pair<std::tuple<uint32_t, uint32_t, uint8_t, uint32_t>, uint32_t>> peres;
  for (uint32_t s : services.NumerosArticles()) {
    TypeServicePrevisionnel service;
    if (!services.TryGet(s, service) || !service.EstPere) continue;
    // Tuples compare field by field, and the service number at the end settles ties, so the order
    // is fully determined.
    peres.push_back(
        {{service.NumeroClassePrev, service.NumeroMatiere, static_cast<uint8_t>(service.ModaliteDElection), s}, s});
  }
  std::sort(peres.begin(), peres.end());
  for (const auto& pere : peres) {
    const uint32_t s = pere.second;
    TypeServicePrevisionnel service;
    // The record is read again because deactivating one father may have changed others since the
    // list was built.
    if (!services.TryGet(s, service) || !service.EstPere || service.Desactive) break;
    if (!AAnciens.count(s))
      Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& i) { i.ModifierDesactive(s, true); });
  }
}

// Brings each service in line with its kind. A father gets its count of sons and a first son if
// needed, and loses its course and alignment. Any other service loses an alignment it should not
// have, or gains the alignment or course it lacks.
void TConversionPrevisionnelAvantV15::ReparerServicesPrevisionnels() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiServicePrevisionnel& services = *base.FServicePrevisionnel;
  const auto* requetes = base.FRequetesPrevisionnels;
  // Without the queries object this gives 0, which the tests below read as no known course.
  auto coursDe = [&](uint32_t n) { return requetes ? requetes->NumeroCoursPrevisionnelDeServicePrev(n) : 0u; };
  // A direct write starts from the record as it is then, so that what a service call set before stays.
  auto ecrire = [&](uint32_t n, const std::function<void(TypeServicePrevisionnel&)>& AModifier) {
    TypeServicePrevisionnel service;
    if (!services.TryGet(n, service)) return;
    AModifier(service);
    services.ModifierArticle(n, service);
  };
  auto supprimerAlignement = [&](uint32_t n) {
    // The number is read before the field that ties the service to its alignment is cleared. The
    // field is cleared by a fresh read and write, after the service call.
    const uint32_t alignement = services.NumeroAlignementPrevisionnel(n);
    Appel<IServiceAlignementPrevisionnel>([&](IServiceAlignementPrevisionnel& i) { i.Supprimer(alignement); });
    ecrire(n, [](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = 0; });
  };
  Parcourir(services, [&](uint32_t n) {
    TypeServicePrevisionnel service;
    if (!services.TryGet(n, service)) return;
    // The headcount is asked for the ancestor, so a son is compared with the value of the top of
    // its tree. It is changed just when it differs.
    const uint32_t effectif = requetes ? requetes->ValeurEffectifParDefautDeService(services.NumeroAncetre(n)) : 0;
    if (requetes && effectif != service.Effectif)
      Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& i) { i.ModifierEffectif(n, effectif); });
    // Read again because changing the headcount may have altered the record, and the decisions
    // below rest on it.
    if (!services.TryGet(n, service)) return;
    if (service.EstPere) {
      // The links are the reference and NombreDeFils follows them: a stored 3 with no link left
      // becomes 0.
      const uint32_t fils = static_cast<uint32_t>(
          base.FRelationServicesPrevisionnels->EnsembleServicesFilsDeServicePrevNumero(n, false).Count());
      if (service.NombreDeFils != fils) {
        ecrire(n, [&](TypeServicePrevisionnel& s) { s.NombreDeFils = fils; });
        // The local copy has to follow the stored record, since the next test decides on it
        // whether a son must be created.
        service.NombreDeFils = fils;
      }
      if (service.NombreDeFils == 0 && TXiServicePrevisionnel::PereDoitAvoirUnFils(service))
        Appel<IServiceServicePrevisionnel>(
            [&](IServiceServicePrevisionnel& i) { i.CreerServicesPrevFilsDePere(n, false); });
      const uint32_t cours = coursDe(n);
      if (cours != 0 && base.FCoursPrevisionnel->Existe(cours))
        Appel<IServiceCoursPrevisionnel>([&](IServiceCoursPrevisionnel& i) { i.Supprimer(cours); });
      // This return closes the father's case, so the alignment and course rules below apply to
      // services that are not fathers.
      if (service.NumeroAlignementMatiere != 0) supprimerAlignement(n);
      return;
    }
    if (service.NumeroAlignementMatiere != 0 &&
        base.FAlignementMatierePrevisionnel->Existe(service.NumeroAlignementMatiere) &&
        !TXiServicePrevisionnel::DoitAvoirUnAlignement(service)) {
      supprimerAlignement(n);
      // Keeps the copy in step with the table: the tests below, and the course that may be
      // created, use this field.
      service.NumeroAlignementMatiere = 0;
    }
    // Asked after the alignment may have been removed, so that the answer matches the present
    // state.
    const uint32_t cours = coursDe(n);
    // The alignment comes first, and a service that receives one here is not given a course as
    // well in the same visit.
    if (service.NumeroAlignementMatiere == 0 && TXiServicePrevisionnel::DoitAvoirUnAlignement(service)) {
      Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& i) { i.CreerAlignement(n); });
    } else if ((cours == 0 || !base.FCoursPrevisionnel->Existe(cours)) &&
               TXiServicePrevisionnel::DoitAvoirUnCoursPrev(service)) {
      uint32_t cree = 0;
      Appel<IServiceCoursPrevisionnel>(
          [&](IServiceCoursPrevisionnel& i) { i.CreerPourService(n, service.NumeroAlignementMatiere, cree); });
    }
  });
}

// The alignments are listed first and deleted in one call after the walk, so the table does not
// change while it is being read. An empty list makes no call.
void TConversionPrevisionnelAvantV15::SupprimerAlignementsSansService() {
  TBaseXiZYV& base = FBaseXiZYV;
  TCardinalDynArray sansService;
  Parcourir(*base.FAlignementPrevisionnel, [&](uint32_t a) {
    if (base.FServicePrevisionnel->NombreServicesPrevisionnelDeAlignementPrevNumero(a) == 0) sansService.push_back(a);
  });
  if (sansService.empty()) return;
  Appel<IServiceAlignementPrevisionnel>([&](IServiceAlignementPrevisionnel& i) {
    i.SupprimerTableau(sansService, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
}

// A subject alignment without a post gets one with teacher number 0, attached to the course found
// through its alignment. Those that received posts from the old teacher links are passed over.
void TConversionPrevisionnelAvantV15::CreerProfesseursPrevManquants() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiAlignementMatierePrevisionnel& alignements = *base.FAlignementMatierePrevisionnel;
  Parcourir(alignements, [&](uint32_t a) {
    TypeAlignementMatierePrevisionnel alignement;
    if (!alignements.TryGet(a, alignement)) return;
    if (TProfesseurPrevisionnel::NombreProfesseurPrevisionnelDAlignementMatiereNumero(base, a) != 0) return;
    const uint32_t cours = base.FCoursPrevisionnel->NumeroCoursPrevParAlignement(alignement.NumeroAlignementPrev);
    uint32_t cree = 0;
    Appel<IServiceProfesseurPrevisionnel>([&](IServiceProfesseurPrevisionnel& i) { i.Creer(a, cours, 0, cree); });
  });
}

// Rounds the three durations on the stored records directly. Done before the classes create
// services, so it covers the old ones.
void TConversionPrevisionnelAvantV15::ArrondirDureesServices() {
  TXiServicePrevisionnel& services = *FBaseXiZYV.FServicePrevisionnel;
  Parcourir(services, [&](uint32_t n) {
    TypeServicePrevisionnel service = services.Get(n);
    service.DureeClasse = ArrondiAuPas(service.DureeClasse);
    service.DureeDedoublee = ArrondiAuPas(service.DureeDedoublee);
    service.DureeReduite = ArrondiAuPas(service.DureeReduite);
    services.ModifierArticle(n, service);
  });
}

// Fills the discipline of fathers that have none when their relations agree. Relations with
// disciplines 4 and 4 give 4; with 4 and 6 the candidate falls back to 0 and the father is left
// unchanged.
void TConversionPrevisionnelAvantV15::CompleterDisciplinesServicesPeres() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiServicePrevisionnel& services = *base.FServicePrevisionnel;
  Parcourir(services, [&](uint32_t n) {
    TypeServicePrevisionnel service = services.Get(n);
    if (!service.EstPere || service.NumeroDiscipline != 0) return;
    // The first discipline met, unless a later relation has another one (none included).
    uint32_t candidate = 0;
    for (uint32_t r : base.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(n)) {
      TypeRelationMatiereMEF relation;
      // A relation that cannot be read has no say and does not count as a disagreement.
      if (!base.FRelationMatiereMEF->TryGet(r, relation)) continue;
      if (candidate == 0) {
        candidate = relation.NumeroDiscipline;
      } else if (relation.NumeroDiscipline != candidate) {
        candidate = 0;
        break;
      }
    }
    if (candidate == 0) return;
    service.NumeroDiscipline = candidate;
    services.ModifierArticle(n, service);
  });
}

// Moves links held by services that should not carry them up to their ancestor, without ever
// making the same pair twice. If sons 12 and 13 of ancestor 10 both link to relation 7, the first
// link becomes (10, 7) and the second is deleted, because that pair now exists.
void TConversionPrevisionnelAvantV15::RattacherRelationsAuxServicesAncetres() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiRelationServicePrevisionnelMatiereMEF& liens = *base.FRelationServicePrevisionnelMatiereMEF;
  Parcourir(liens, [&](uint32_t l) {
    TypeRelationServicePrevisionnelMatiereMEF lien = liens.Get(l);
    if (liens.LaRelationDoitExisterPourLeServicePrevNumero(lien.NumeroServicePrev)) return;
    const uint32_t ancetre = base.FServicePrevisionnel->NumeroAncetre(lien.NumeroServicePrev);
    // A service whose tree reaches no ancestor keeps its link: there is nobody to move it to.
    if (ancetre == 0) return;
    if (liens.NumeroArticleParServiceEtRelation(ancetre, lien.NumeroRelationMatiereMEF) != 0) {
      liens.DetruireArticle(l);
      return;
    }
    lien.NumeroServicePrev = ancetre;
    liens.ModifierArticle(l, lien);
  });
}

// Recomputes the level stored on each course, from the class of its service when that service can
// be read, otherwise from its alignment when the queries object is there. With neither source the
// level is 0.
void TConversionPrevisionnelAvantV15::ReparerNiveauxCoursPrevisionnels() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiCoursPrevisionnel& cours = *base.FCoursPrevisionnel;
  Parcourir(cours, [&](uint32_t c) {
    TypeCoursPrevisionnel article = cours.Get(c);
    TypeServicePrevisionnel service;
    uint32_t niveau = 0;
    if (article.NumeroServicePrev != 0 && base.FServicePrevisionnel->TryGet(article.NumeroServicePrev, service))
      niveau = TClassePrev::NumeroNiveau(base, service.NumeroClassePrev);
    else if (const auto* requetes = base.FRequetesPrevisionnels)
      niveau = requetes->NiveauDeLAlignementPrevNumero(article.NumeroAlignementPrev);
    // A level that is not in the table becomes 0, so a course does not keep a number that leads
    // nowhere.
    if (niveau != 0 && !base.FNiveau->Existe(niveau)) niveau = 0;
    // Compared after that correction, so a course already at the right level is not written again.
    if (niveau == article.NumeroNiveau) return;
    article.NumeroNiveau = niveau;
    cours.ModifierArticle(c, article);
  });
}

}  // namespace nv
