#include "net/services/conversion_previsionnel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/domain/outil_duree.h"
#include "engine/domain/previsionnel.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_previsionnels.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services_declares.h"
#include "net/services/internal/courants_sauves.h"

namespace nv {

namespace {

constexpr TypeArrondisSelonPasHoraire ArrondisConversion{TypeArrondiSelonPasHoraire::asph_Defaut,
                                                         TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire};

bool DoitAvoirUneRelationStructure(TBaseXiZYV& ABase, uint32_t ARelation) {
  IPtr<IRelationsMEFPrevisionnel> relations = GetRelationsMEFPrevisionnel();
  return relations && relations->DoitAvoirUneRelationStructureMatiereMEF(ABase, ARelation);
}

// A guarded call of the service I of the current base: false when the service is missing or raised.
template <class I, class F>
bool Appel(F&& AAppel) {
  return TConversionPrevisionnelAvantV15::AppelGarde([&] {
    IPtr<I> service = ServiceCourant<I, TBaseXiZYV>();
    if (!service) throw std::runtime_error("service absent");
    AAppel(*service);
  });
}

const TypeGenresDureePrev TousGenresDuree{TypeGenreDureePrev::gdpClasse, TypeGenreDureePrev::gdpDedoublee,
                                          TypeGenreDureePrev::gdpReduite};

}  // namespace

TConversionPrevisionnelAvantV15::TConversionPrevisionnelAvantV15(TBaseXiZYV& ABase,
                                                                 TAnciennesTablesPrevisionnel AAnciennes)
    : FBaseXiZYV(ABase), FAnciennes(std::move(AAnciennes)) {}

bool TConversionPrevisionnelAvantV15::Lancer(TBaseXiZYV& ABase, const TAnciennesTablesPrevisionnel& AAnciennes,
                                             std::string* AErreur) {
  TConversionPrevisionnelAvantV15 conversion(ABase, AAnciennes);
  const bool resultat = conversion.Executer();
  if (AErreur) *AErreur = conversion.Erreur();
  return resultat;
}

bool TConversionPrevisionnelAvantV15::Executer() {
  FErreur.clear();
  try {
    ReparerRelationsMatiereMEF();
    // Every table keeps its empty article: more than one article means a real forecast class.
    if (FBaseXiZYV.FClassePrev->NombreArticles() > 1)
      ConvertirServicesClassePrev();
    else
      ReparerServicesSansClassePrev();
    ReparerStructuresPRV();
    ReparerRelationsStructureMatiereMEF();
    CompleterRelationsProfNiveau();
    CompleterRelationsProfMatiere();
    return true;
  } catch (const std::exception& e) {
    FErreur = e.what();
  } catch (...) {
    FErreur = "Exception inconnue";
  }
  return false;
}

void TConversionPrevisionnelAvantV15::Parcourir(TXi& ATable, const std::function<void(uint32_t)>& AAction) {
  for (uint32_t numero : ATable.NumerosArticles())
    if (ATable.Existe(numero)) AAction(numero);
}

TypeDuree TConversionPrevisionnelAvantV15::ArrondiAuPas(TypeDuree ADuree) const {
  const auto* grille = FBaseXiZYV.FParametresGrille;
  // A base without grid has no step to round to.
  if (!grille) return ADuree;
  return TOutilDuree::DureeArrondieSelonPasHoraire(ADuree, grille->DureePlace(), ArrondisConversion);
}

bool TConversionPrevisionnelAvantV15::ReparerRelationsMatiereMEF() {
  TXiRelationMatiereMEF& relations = *FBaseXiZYV.FRelationMatiereMEF;
  TXiRelationRelationsMatiereMEF& liens = *FBaseXiZYV.FRelationRelationsMatiereMEF;
  TCourantsSauves sauves({&relations, &liens});
  Parcourir(relations, [&](uint32_t n) {
    if (!relations.AccederParNumero(n)) return;
    TypeRelationMatiereMEF& relation = relations.ArticleCourant();
    for (TypeDuree* duree :
         {&relation.DureeMinimum, &relation.DureeMaximum, &relation.DureeDedoublee, &relation.DureeClasseEtablissement,
          &relation.DureeDedoubleeEtablissement, &relation.DureeReduiteEtablissement})
      *duree = ArrondiAuPas(*duree);
    relations.ModifierArticleCourant();
    const bool sonPropreMere = relations.ArticleCourant().NumeroRelationMere == n;
    const uint32_t lienFille = liens.NumeroArticleDeRelationFilleNumero(n);
    const bool estFille = lienFille != 0 && liens.Existe(lienFille);
    if (liens.NombreFillesDeRelationMatiereMEFNumero(n) == 0) {
      if (!sonPropreMere && !estFille) ModifierRelationMereViaServiceRelationMatiereMEF(n, n);
      return;
    }
    if (sonPropreMere) return;
    ModifierRelationMereViaServiceRelationMatiereMEF(n, n);
    if (estFille)
      AppelGarde([&] { ServiceCourant<IServiceRelationRelationsMatiereMEF, TBaseXiZYV>()->Supprimer(lienFille); });
  });
  return true;
}

bool TConversionPrevisionnelAvantV15::ConvertirServicesClassePrev() {
  ViderTablesPrevisionnel();
  TAssociationServices association;
  CreerServicesDepuisServicesClassePrev(association);
  CreerRelationsServicesDepuisAnciennes(association);
  CreerFilsDesServicesPeres();
  CreerRelationsMatiereMEFDepuisAnciennes(association);
  SupprimerServicesSansRelationValide();
  RattacherStructuresAuxNouveauxServices(association);
  ReparerStructuresClassePrev();
  CreerServicesManquantsDesMEF();
  return true;
}

void TConversionPrevisionnelAvantV15::ViderTablesPrevisionnel() {
  TBaseXiZYV& base = FBaseXiZYV;
  base.FServicePrevisionnel->Vider();
  base.FRelationServicesPrevisionnels->Vider();
  base.FCoursPrevisionnel->Vider();
  base.FAlignementPrevisionnel->Vider();
  base.FAlignementMatierePrevisionnel->Vider();
  base.FProfesseurPrevisionnel->Vider();
  base.FRelationProfesseurPrevisionnel->Vider();
  base.FRelationServicePrevisionnelMatiereMEF->Vider();
}

void TConversionPrevisionnelAvantV15::CreerServicesDepuisServicesClassePrev(TAssociationServices& AAssociation) {
  TXiServiceClassePrev* anciens = FAnciennes.ServicesClassePrev;
  if (!anciens) return;
  TXiServicePrevisionnel& services = *FBaseXiZYV.FServicePrevisionnel;
  Parcourir(*anciens, [&](uint32_t n) {
    TypeServiceClassePrev ancien;
    if (!anciens->TryGet(n, ancien)) return;
    TypeServicePrevisionnel service;
    services.InitialiserArticle(service);
    service.EstPere = true;
    service.EstRegroupement = false;
    service.Desactive = ancien.Desactive;
    service.NombreDeFils = 0;
    service.NumeroAlignementMatiere = 0;
    service.NumeroDiscipline = ancien.NumeroDiscipline;
    service.NumeroClassePrev = ancien.NumeroClassePrev;
    service.NumeroMatiere = ancien.NumeroMatiere;
    service.Effectif = ancien.Effectif;
    // The old record keeps its durations in another order: each is taken by its name.
    service.DureeClasse = ArrondiAuPas(ancien.DureeClasse);
    service.DureeDedoublee = ArrondiAuPas(ancien.DureeDedoublee);
    service.DureeReduite = ArrondiAuPas(ancien.DureeReduite);
    service.NumeroPonderation = ancien.NumeroPonderation;
    service.ModaliteDElection = ancien.ModaliteDElection;
    service.CreationManuelle = false;
    uint32_t cree = 0;
    if (!Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& s) { s.CreerSurModele(service, cree); }))
      return;
    TypeServicePrevisionnel nouveau;
    if (!services.TryGet(cree, nouveau)) return;
    AAssociation[n] = cree;
    nouveau.NumeroServicePere = cree;
    services.ModifierArticle(cree, nouveau);
  });
}

void TConversionPrevisionnelAvantV15::CreerRelationsServicesDepuisAnciennes(const TAssociationServices& AAssociation) {
  TXiRelationServicesClassePrev* anciennes = FAnciennes.RelationsServicesClassePrev;
  if (!anciennes) return;
  TXiServicePrevisionnel& services = *FBaseXiZYV.FServicePrevisionnel;
  Parcourir(*anciennes, [&](uint32_t n) {
    TypeRelationServicesClassePrev ancienne;
    if (!anciennes->TryGet(n, ancienne)) return;
    const auto pere = AAssociation.find(ancienne.NumeroServicePere);
    const auto fils = AAssociation.find(ancienne.NumeroServiceFils);
    if (pere == AAssociation.end() || fils == AAssociation.end()) return;
    if (!services.AccederParNumero(pere->second)) return;
    uint32_t cree = 0;
    // A link refused leaves the father's count as it was.
    if (!Appel<IServiceRelationServicesPrevisionnels>(
            [&](IServiceRelationServicesPrevisionnels& s) { s.Creer(pere->second, fils->second, cree); }))
      return;
    TypeServicePrevisionnel service;
    if (!services.TryGet(pere->second, service)) return;
    service.EstRegroupement = true;
    ++service.NombreDeFils;
    Appel<IServiceServicePrevisionnel>(
        [&](IServiceServicePrevisionnel& s) { s.ModifierSurModele(pere->second, service); });
  });
}

void TConversionPrevisionnelAvantV15::CreerFilsDesServicesPeres() {
  TXiServicePrevisionnel& services = *FBaseXiZYV.FServicePrevisionnel;
  Parcourir(services, [&](uint32_t n) {
    TypeServicePrevisionnel service;
    if (!services.TryGet(n, service) || !TXiServicePrevisionnel::PereDoitAvoirUnFils(service)) return;
    Appel<IServiceServicePrevisionnel>(
        [&](IServiceServicePrevisionnel& s) { s.CreerServicesPrevFilsDePere(n, false); });
  });
}

void TConversionPrevisionnelAvantV15::CreerRelationsMatiereMEFDepuisAnciennes(
    const TAssociationServices& AAssociation) {
  TXiRelationServiceClassePrevMatiereMef* anciennes = FAnciennes.RelationsServiceClassePrevMatiereMef;
  if (!anciennes) return;
  TXiRelationServicePrevisionnelMatiereMEF& liens = *FBaseXiZYV.FRelationServicePrevisionnelMatiereMEF;
  Parcourir(*anciennes, [&](uint32_t n) {
    TypeRelationServiceClassePrevMatiereMef ancienne;
    if (!anciennes->TryGet(n, ancienne)) return;
    const auto service = AAssociation.find(ancienne.NumeroServiceClassePrev);
    if (service == AAssociation.end() || !liens.LaRelationDoitExisterPourLeServicePrevNumero(service->second)) return;
    uint32_t cree = 0;
    Appel<IServiceRelationServicePrevisionnelMatiereMEF>([&](IServiceRelationServicePrevisionnelMatiereMEF& s) {
      s.Creer(service->second, ancienne.NumeroRelationMatiereMef, cree);
    });
  });
}

void TConversionPrevisionnelAvantV15::RattacherStructuresAuxNouveauxServices(const TAssociationServices& AAssociation) {
  TXiRelationStructureServiceClassePrev& liens = *FBaseXiZYV.FRelationStructureServiceClassePrev;
  // The links still name old class services, whose numbers the new services may reuse: every old link
  // goes before any new one is made, so that a new link never meets an old one of the same pair.
  std::vector<std::pair<uint32_t, uint32_t>> aRecreer;
  Parcourir(liens, [&](uint32_t n) {
    TypeRelationStructureServiceClassePrev lien;
    if (!liens.TryGet(n, lien)) return;
    liens.DetruireArticle(n);
    const auto service = AAssociation.find(lien.NumeroService);
    if (service != AAssociation.end() &&
        FBaseXiZYV.FServicePrevisionnel->DoitAvoirUneStructureClassPrev(service->second))
      aRecreer.emplace_back(lien.NumeroStructure, service->second);
  });
  for (const auto& lienARecreer : aRecreer) {
    const uint32_t structure = lienARecreer.first;
    const uint32_t service = lienARecreer.second;
    uint32_t cree = 0;
    Appel<IServiceRelationStructureServiceClassePrev>(
        [&](IServiceRelationStructureServiceClassePrev& s) { s.Creer(structure, service, cree); });
  }
}

bool TConversionPrevisionnelAvantV15::ReparerStructuresClassePrev() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiStructureClassePrev& structures = *base.FStructureClassePrev;
  TXiRelationStructureServiceClassePrev& liens = *base.FRelationStructureServiceClassePrev;
  constexpr uint32_t NonDedoublee = TXiStructureClassePrev::NombreStructuresParDefaut;
  // One structure per service: a shared one is split, the first service keeping its count.
  Parcourir(structures, [&](uint32_t n) {
    TypeStructureClassePrev structure;
    if (!structures.TryGet(n, structure)) return;
    const TCardinalDynArray services = liens.NumerosServicesDeStructureNumero(n);
    if (services.empty()) {
      structures.DetruireArticle(n);
      return;
    }
    const bool dedoublee = structure.GenreDuree == TypeGenreDureePrev::gdpDedoublee;
    if (services.size() == 1) {
      const uint32_t voulu = dedoublee ? 2 : NonDedoublee;
      if (structure.NombreStructures == voulu) return;
      structure.NombreStructures = voulu;
      structures.ModifierArticle(n, structure);
      return;
    }
    const uint32_t nombre = structure.NombreStructures == NonDedoublee ? 0 : structure.NombreStructures;
    for (uint32_t service : services) {
      const uint32_t lien =
          TRelationStructureServiceClassePrev::NumeroRelationStructureServiceClassePrevParStructureEtService(base, n,
                                                                                                             service);
      if (lien != 0) liens.DetruireArticle(lien);
    }
    structures.DetruireArticle(n);
    for (size_t i = 0; i < services.size(); ++i) {
      TypeStructureClassePrev copie = structure;
      copie.Effectif = -1;
      copie.NombreStructures = dedoublee ? 2 : (i == 0 ? nombre : 0);
      uint32_t cree = 0;
      if (!Appel<IServiceStructureClassePrev>([&](IServiceStructureClassePrev& s) { s.CreerSurModele(copie, cree); }))
        continue;
      uint32_t lien = 0;
      Appel<IServiceRelationStructureServiceClassePrev>(
          [&](IServiceRelationStructureServiceClassePrev& s) { s.Creer(cree, services[i], lien); });
    }
  });
  // One discipline for the structures of a service: the first non-zero one, given to all on a conflict.
  TXiServicePrevisionnel& services = *base.FServicePrevisionnel;
  Parcourir(services, [&](uint32_t n) {
    TCardinalDynArray siennes;
    for (uint32_t structure : liens.NumerosStructuresDeServiceNumero(n))
      if (structures.Existe(structure)) siennes.push_back(structure);
    uint32_t reference = 0;
    bool conflit = false;
    for (uint32_t structure : siennes) {
      const uint32_t discipline = structures.Get(structure).NumeroDiscipline;
      if (reference == 0) {
        reference = discipline;
      } else if (discipline != reference) {
        conflit = true;
        break;
      }
    }
    if (!conflit) return;
    for (uint32_t structure : siennes)
      Appel<IServiceStructureClassePrev>(
          [&](IServiceStructureClassePrev& s) { s.ModifierDiscipline(structure, reference); });
  });
  // The services that must have structures and have none get them.
  Parcourir(services, [&](uint32_t n) {
    if (!services.DoitAvoirUneStructureClassPrev(n) || !liens.NumerosStructuresDeServiceNumero(n).empty()) return;
    Appel<IServiceStructureClassePrev>(
        [&](IServiceStructureClassePrev& s) { s.CreerDeServicePrevPourGenresDuree(n, TousGenresDuree); });
  });
  return true;
}

bool TConversionPrevisionnelAvantV15::SupprimerServiceEtCoursPrev(uint32_t ANumeroService) {
  TBaseXiZYV& base = FBaseXiZYV;
  if (!base.FServicePrevisionnel->Existe(ANumeroService)) return false;
  uint32_t cours = 0;
  if (const auto* requetes = base.FRequetesPrevisionnels)
    cours = requetes->NumeroCoursPrevisionnelDeServicePrev(ANumeroService);
  if (cours != 0 && base.FCoursPrevisionnel->Existe(cours))
    Appel<IServiceCoursPrevisionnel>([&](IServiceCoursPrevisionnel& s) { s.Supprimer(cours); });
  return Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& s) { s.Supprimer(ANumeroService); });
}

std::set<uint32_t> TConversionPrevisionnelAvantV15::SupprimerServicesSansRelationValide() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiRelationServicePrevisionnelMatiereMEF& liens = *base.FRelationServicePrevisionnelMatiereMEF;
  std::set<uint32_t> supprimes;
  std::set<uint32_t> aSupprimer;
  // The links of a class's services to relations of MEFs the class does not take.
  Parcourir(*base.FClassePrev, [&](uint32_t c) {
    if (c == base.FClassePrev->NumeroArticleVide()) return;
    const TCardinalDynArray mefs = base.FRelationClassePrevMef->NumerosMEFDeClassePrevNumero(c);
    for (uint32_t service : TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(base, c)) {
      // By relation number, up to the first relation gone.
      std::vector<std::pair<uint32_t, uint32_t>> siens;
      for (uint32_t l : liens.NumerosArticlesDeServicePrevNumero(service))
        siens.emplace_back(liens.Get(l).NumeroRelationMatiereMEF, l);
      std::sort(siens.begin(), siens.end());
      for (const auto& [relation, lien] : siens) {
        TypeRelationMatiereMEF r;
        if (!base.FRelationMatiereMEF->TryGet(relation, r)) break;
        if (std::find(mefs.begin(), mefs.end(), r.NumeroMEF) == mefs.end()) aSupprimer.insert(lien);
      }
    }
  });
  // The links to deactivated relations.
  Parcourir(liens, [&](uint32_t l) {
    TypeRelationMatiereMEF r;
    if (base.FRelationMatiereMEF->TryGet(liens.Get(l).NumeroRelationMatiereMEF, r) && r.Desactivee)
      aSupprimer.insert(l);
  });
  for (uint32_t l : aSupprimer)
    if (liens.Existe(l)) liens.DetruireArticle(l);
  // The services that must have a link and have none left go, with their sons.
  Parcourir(*base.FServicePrevisionnel, [&](uint32_t s) {
    if (!liens.LaRelationDoitExisterPourLeServicePrevNumero(s) || !liens.NumerosArticlesDeServicePrevNumero(s).empty())
      return;
    std::set<uint32_t> groupe{s};
    for (uint32_t fils : base.FRelationServicesPrevisionnels->EnsembleServicesFilsDeServicePrevNumero(s, false))
      groupe.insert(fils);
    if (SupprimerServiceEtCoursPrev(s)) supprimes.insert(groupe.begin(), groupe.end());
  });
  return supprimes;
}

void TConversionPrevisionnelAvantV15::CreerServicesManquantsDesMEF() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiRelationClassePrevMef& classesMEF = *base.FRelationClassePrevMef;
  Parcourir(classesMEF, [&](uint32_t n) {
    TypeRelationClassePrevMef lien;
    if (!classesMEF.TryGet(n, lien)) return;
    const uint32_t classe = lien.NumeroClassePrev;
    std::set<uint32_t> couvertes;
    for (uint32_t service : TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(base, classe))
      for (uint32_t r :
           base.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(service))
        couvertes.insert(r);
    for (uint32_t relation :
         base.FRelationRelationsMatiereMEF->EnsembleRelationMatiereMEFDeMEFNumero(lien.NumeroMef, false, false)) {
      if (couvertes.count(relation)) continue;
      uint32_t cree = 0;
      Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& s) {
        s.CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(relation, classe, true, cree);
      });
    }
  });
}

bool TConversionPrevisionnelAvantV15::ReparerServicesSansClassePrev() {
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
  std::set<uint32_t> anciens(numeros.begin(), numeros.end());
  RattacherRelationsAuxServicesAncetres();
  CreerProfesseursPrevDepuisAnciennesAffectations();
  // Every service that the classes imply is created deactivated.
  Appel<IServiceServicePrevisionnel>([](IServiceServicePrevisionnel& s) { s.ForcerDesactivationServicesCrees(true); });
  const bool resultat = Appel<IServiceClassePrev>([](IServiceClassePrev& s) { s.CreerAPartirDesClasses(); });
  Appel<IServiceServicePrevisionnel>([](IServiceServicePrevisionnel& s) { s.ForcerDesactivationServicesCrees(false); });
  AffecterClassesAuxServices(anciens);
  ReparerServicesPrevisionnels();
  SupprimerAlignementsSansService();
  CreerProfesseursPrevManquants();
  ReparerNiveauxCoursPrevisionnels();
  return resultat;
}

void TConversionPrevisionnelAvantV15::ReparerCoursPrevisionnels() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiCoursPrevisionnel& cours = *base.FCoursPrevisionnel;
  const auto* requetes = base.FRequetesPrevisionnels;
  const auto* grille = base.FParametresGrille;
  if (!requetes) return;
  Parcourir(cours, [&](uint32_t c) {
    TypeCoursPrevisionnel article;
    if (!cours.TryGet(c, article)) return;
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
        if (composition.NombreCours == 0) continue;
        const double entier = std::floor(composition.DureeCours.EnJours() / place.EnJours());
        if (composition.DureeCours == place * entier) continue;
        composition.DureeCours = ArrondiAuPas(composition.DureeCours);
        article.ListeCompositions.SetItem(i, composition);
        modifie = true;
      }
      if (modifie) cours.ModifierArticle(c, article);
    }
    const TCardinalDynArray professeurs = requetes->NumerosProfesseursPrevisionnelDeCoursPrevisionnelNumero(c);
    if (!professeurs.empty()) {
      const double duree = requetes->DureeAnnualise(c, true).EnJours();
      Appel<IServiceProfesseurPrevisionnel>([&](IServiceProfesseurPrevisionnel& s) {
        s.InitialiserDureeTableau(professeurs, duree, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
      });
    }
    TypeServicePrevisionnel service;
    if (article.NumeroAlignementPrev == 0 && article.NumeroServicePrev != 0 &&
        base.FServicePrevisionnel->TryGet(article.NumeroServicePrev, service) &&
        TXiServicePrevisionnel::DoitAvoirUnAlignement(service))
      Appel<IServiceServicePrevisionnel>(
          [&](IServiceServicePrevisionnel& s) { s.CreerAlignement(article.NumeroServicePrev); });
  });
}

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

void TConversionPrevisionnelAvantV15::AffecterClassesAuxServices(std::set<uint32_t> AAnciens) {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiServicePrevisionnel& services = *base.FServicePrevisionnel;
  // Each old service takes the class its name was recorded for, or goes.
  for (uint32_t s : std::vector<uint32_t>(AAnciens.begin(), AAnciens.end())) {
    TypeServicePrevisionnel service;
    if (!services.TryGet(s, service)) continue;
    const uint32_t classe =
        FAnciennes.NumeroClassePrevDeService ? FAnciennes.NumeroClassePrevDeService(service.Ident) : 0;
    if (classe == 0 || classe == base.FClassePrev->NumeroArticleVide() || !base.FClassePrev->Existe(classe)) {
      SupprimerServiceEtCoursPrev(s);
      continue;
    }
    service.NumeroClassePrev = classe;
    Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& i) { i.ModifierSurModele(s, service); });
    if (services.DoitAvoirUneStructureClassPrev(s))
      Appel<IServiceStructureClassePrev>(
          [&](IServiceStructureClassePrev& i) { i.CreerDeServicePrevPourGenresDuree(s, TousGenresDuree); });
  }
  for (uint32_t d : SupprimerServicesSansRelationValide()) AAnciens.erase(d);
  // A service the classes created beside an old one of the same relation and class goes.
  TXiRelationServicePrevisionnelMatiereMEF& liens = *base.FRelationServicePrevisionnelMatiereMEF;
  Parcourir(*base.FRelationMatiereMEF, [&](uint32_t m) {
    const TCardinalDynArray siens = liens.NumerosServicePrevsDeRelationMatiereMEFNumero(m);
    for (uint32_t s : siens) {
      TypeServicePrevisionnel ancien;
      if (!AAnciens.count(s) || !services.TryGet(s, ancien)) continue;
      for (uint32_t s2 : siens) {
        TypeServicePrevisionnel autre;
        if (s2 == s || AAnciens.count(s2) || !services.TryGet(s2, autre)) continue;
        if (autre.NumeroClassePrev == ancien.NumeroClassePrev) SupprimerServiceEtCoursPrev(s2);
      }
    }
  });
  CreerServicesManquantsDesMEF();
  // The fathers in the order of class, subject and modality, up to the first deactivated one: a new one
  // is deactivated.
  std::vector<std::pair<std::tuple<uint32_t, uint32_t, uint8_t, uint32_t>, uint32_t>> peres;
  for (uint32_t s : services.NumerosArticles()) {
    TypeServicePrevisionnel service;
    if (!services.TryGet(s, service) || !service.EstPere) continue;
    peres.push_back(
        {{service.NumeroClassePrev, service.NumeroMatiere, static_cast<uint8_t>(service.ModaliteDElection), s}, s});
  }
  std::sort(peres.begin(), peres.end());
  for (const auto& pere : peres) {
    const uint32_t s = pere.second;
    TypeServicePrevisionnel service;
    if (!services.TryGet(s, service) || !service.EstPere || service.Desactive) break;
    if (!AAnciens.count(s))
      Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& i) { i.ModifierDesactive(s, true); });
  }
}

void TConversionPrevisionnelAvantV15::ReparerServicesPrevisionnels() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiServicePrevisionnel& services = *base.FServicePrevisionnel;
  const auto* requetes = base.FRequetesPrevisionnels;
  auto coursDe = [&](uint32_t n) { return requetes ? requetes->NumeroCoursPrevisionnelDeServicePrev(n) : 0u; };
  // A direct write starts from the record as it is then, so that what a service call set before stays.
  auto ecrire = [&](uint32_t n, const std::function<void(TypeServicePrevisionnel&)>& AModifier) {
    TypeServicePrevisionnel service;
    if (!services.TryGet(n, service)) return;
    AModifier(service);
    services.ModifierArticle(n, service);
  };
  auto supprimerAlignement = [&](uint32_t n) {
    const uint32_t alignement = services.NumeroAlignementPrevisionnel(n);
    Appel<IServiceAlignementPrevisionnel>([&](IServiceAlignementPrevisionnel& i) { i.Supprimer(alignement); });
    ecrire(n, [](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = 0; });
  };
  Parcourir(services, [&](uint32_t n) {
    TypeServicePrevisionnel service;
    if (!services.TryGet(n, service)) return;
    const uint32_t effectif = requetes ? requetes->ValeurEffectifParDefautDeService(services.NumeroAncetre(n)) : 0;
    if (requetes && effectif != service.Effectif)
      Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& i) { i.ModifierEffectif(n, effectif); });
    if (!services.TryGet(n, service)) return;
    if (service.EstPere) {
      const uint32_t fils = static_cast<uint32_t>(
          base.FRelationServicesPrevisionnels->EnsembleServicesFilsDeServicePrevNumero(n, false).Count());
      if (service.NombreDeFils != fils) {
        ecrire(n, [&](TypeServicePrevisionnel& s) { s.NombreDeFils = fils; });
        service.NombreDeFils = fils;
      }
      if (service.NombreDeFils == 0 && TXiServicePrevisionnel::PereDoitAvoirUnFils(service))
        Appel<IServiceServicePrevisionnel>(
            [&](IServiceServicePrevisionnel& i) { i.CreerServicesPrevFilsDePere(n, false); });
      const uint32_t cours = coursDe(n);
      if (cours != 0 && base.FCoursPrevisionnel->Existe(cours))
        Appel<IServiceCoursPrevisionnel>([&](IServiceCoursPrevisionnel& i) { i.Supprimer(cours); });
      if (service.NumeroAlignementMatiere != 0) supprimerAlignement(n);
      return;
    }
    if (service.NumeroAlignementMatiere != 0 &&
        base.FAlignementMatierePrevisionnel->Existe(service.NumeroAlignementMatiere) &&
        !TXiServicePrevisionnel::DoitAvoirUnAlignement(service)) {
      supprimerAlignement(n);
      service.NumeroAlignementMatiere = 0;
    }
    const uint32_t cours = coursDe(n);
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
    if (niveau != 0 && !base.FNiveau->Existe(niveau)) niveau = 0;
    if (niveau == article.NumeroNiveau) return;
    article.NumeroNiveau = niveau;
    cours.ModifierArticle(c, article);
  });
}

bool TConversionPrevisionnelAvantV15::ReparerStructuresPRV() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiStructurePRV& structures = *base.FStructurePRV;
  auto supprimer = [](uint32_t n) {
    AppelGarde([&] { ServiceCourant<IServiceStructurePRV, TBaseXiZYV>()->Supprimer(n); });
  };
  Parcourir(structures, [&](uint32_t n) {
    if (!structures.AccederParNumero(n)) return;
    if (!TStructurePRV::NiveauStructurePRVConforme(base, n)) {
      supprimer(n);
      return;
    }
    if (!base.FRelationStructureMatiereMEF->NumerosArticlesDeStructureNumero(n).empty()) return;
    RattacherRelationsMatiereMEFAStructure(base, n);
    if (base.FRelationStructureMatiereMEF->NumerosArticlesDeStructureNumero(n).empty()) supprimer(n);
  });
  Parcourir(structures, [&](uint32_t n) {
    for (TypeGenreStructure genre : {TypeGenreStructure::GS_Classe, TypeGenreStructure::GS_Groupe}) {
      TCardinalDynArray liens;
      const uint32_t nombre =
          TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
              base, n, genre, liens);
      const uint32_t voulu = TStructurePRV::NombreStructureDuGenre(base, n, genre);
      if (voulu < nombre) {
        for (uint32_t i = voulu; i < nombre; ++i) base.FRelationDisciplineStructurePRV->DetruireArticle(liens[i]);
        continue;
      }
      if (nombre == voulu) continue;
      // The discipline of the structure's first subject-MEF relation (by relation number).
      const TCardinalDynArray relations =
          base.FRelationStructureMatiereMEF->NumerosRelationsMatiereMEFDeStructureNumero(n);
      TypeRelationMatiereMEF relation;
      if (relations.empty() || !base.FRelationMatiereMEF->TryGet(relations.front(), relation)) continue;
      for (uint32_t j = nombre + 1; j <= voulu; ++j)
        AppelGarde([&] {
          uint32_t cree = 0;
          ServiceCourant<IServiceRelationDisciplineStructurePRV, TBaseXiZYV>()->Creer(n, j, relation.NumeroDiscipline,
                                                                                      genre, cree);
        });
    }
  });
  return true;
}

bool TConversionPrevisionnelAvantV15::ReparerRelationsStructureMatiereMEF() {
  TXiRelationMatiereMEF& relations = *FBaseXiZYV.FRelationMatiereMEF;
  TCourantsSauves sauves({&relations});
  Parcourir(relations, [&](uint32_t n) {
    if (!relations.AccederParNumero(n)) return;
    const bool doit = DoitAvoirUneRelationStructure(FBaseXiZYV, n);
    const EnsembleCardinal liens =
        TRelationStructureMatiereMEF::EnsembleRelationsDeRelationMatiereMEFNumero(FBaseXiZYV, n);
    if (!doit && liens.Count() > 0) {
      TCardinalDynArray tableau;
      for (uint32_t lien : liens) tableau.push_back(lien);
      DetacherStructuresDeRelationsStructureMatiereMEF(FBaseXiZYV, tableau);
    } else if (doit && liens.Count() == 0) {
      CreerSiNecessaireStructurePRVPourDureesDuGenreViaServiceRelationMatiereMEF(
          n, TypeGenresDureePrev{TypeGenreDureePrev::gdpClasse, TypeGenreDureePrev::gdpDedoublee,
                                 TypeGenreDureePrev::gdpReduite});
    }
  });
  return true;
}

bool TConversionPrevisionnelAvantV15::CompleterRelationsProfNiveau() {
  TBaseXiZYV& base = FBaseXiZYV;
  if (base.FRelationProfNiveau->NombreArticles() == 0)
    Parcourir(*base.FProfesseur, [&](uint32_t p) {
      if (base.FProfesseur->EstUnProfReel(p)) CreerDefautDuProfesseurViaServiceRelationProfNiveau(p);
    });
  Parcourir(*base.FProfesseurPrevisionnel, [&](uint32_t n) {
    TypeProfesseurPrevisionnel poste;
    if (!base.FProfesseurPrevisionnel->TryGet(n, poste)) return;
    const uint32_t souhaite = poste.NumeroProfSouhaite;
    // A grouping has no subject alignment, hence no services of its own.
    if (souhaite == 0 || !base.FProfesseur->Existe(souhaite) || poste.NumeroAlignementMatiere == 0) return;
    std::set<uint32_t> niveaux;
    for (uint32_t service :
         base.FServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(poste.NumeroAlignementMatiere))
      niveaux.insert(TServicePrevisionnel::Niveau(base, service));
    for (uint32_t niveau : niveaux) AssurerRelationProfNiveau(souhaite, niveau, 1);
  });
  return true;
}

bool TConversionPrevisionnelAvantV15::CompleterRelationsProfMatiere() {
  TBaseXiZYV& base = FBaseXiZYV;
  if (base.FRelationProfMatiere->NombreArticles() == 0)
    Parcourir(*base.FProfesseur, [&](uint32_t p) { CreerRelationsProfMatiereDepuisServicesGEP(p); });
  Parcourir(*base.FProfesseur, [&](uint32_t p) {
    TypeProfesseur professeur;
    if (!base.FProfesseur->TryGet(p, professeur)) return;
    const uint32_t matiere = professeur.NumeroMatierePref;
    if (matiere == 0 || matiere == base.FMatiere->NumeroArticleVide() || !base.FMatiere->Existe(matiere)) return;
    if (base.FRelationProfMatiere->NumeroParProfEtMatiere(p, matiere) != 0) return;
    TypeRelationProfMatiere relation;
    base.FRelationProfMatiere->InitialiserArticle(relation);
    relation.NumeroProf = p;
    relation.NumeroMatiere = matiere;
    relation.MatierePrincipale = true;
    relation.CreationManuelle = true;
    CreerSurModeleViaServiceRelationProfMatiere(relation);
  });
  Parcourir(*base.FProfesseurPrevisionnel, [&](uint32_t n) {
    TypeProfesseurPrevisionnel poste;
    if (!base.FProfesseurPrevisionnel->TryGet(n, poste)) return;
    const uint32_t souhaite = poste.NumeroProfSouhaite;
    if (souhaite == 0 || !base.FProfesseur->Existe(souhaite)) return;
    const uint32_t matiere = base.FProfesseurPrevisionnel->NumeroMatiere(n);
    if (matiere == 0 || !base.FMatiere->Existe(matiere)) return;
    if (base.FRelationProfMatiere->NumeroParProfEtMatiere(souhaite, matiere) != 0) return;
    CreerViaServiceRelationProfMatiere(souhaite, matiere, false);
  });
  return true;
}

}  // namespace nv
