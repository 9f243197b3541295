#include "net/services/conversion_previsionnel.h"

#include <exception>
#include <set>
#include <utility>

#include "engine/domain/outil_duree.h"
#include "engine/domain/previsionnel.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_previsionnels.h"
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
  const auto* grille = dynamic_cast<const TParametresGrille*>(FBaseXiZYV.FParametresGrille);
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

bool TConversionPrevisionnelAvantV15::ConvertirServicesClassePrev() { return true; }

bool TConversionPrevisionnelAvantV15::ReparerServicesSansClassePrev() {
  if (FBaseXiZYV.FServicePrevisionnel->NombreArticles() == 0) {
    FBaseXiZYV.FCoursPrevisionnel->Vider();
    FBaseXiZYV.FAlignementPrevisionnel->Vider();
    FBaseXiZYV.FAlignementMatierePrevisionnel->Vider();
    FBaseXiZYV.FRelationServicePrevisionnelMatiereMEF->Vider();
    return false;
  }
  ArrondirDureesServices();
  CompleterDisciplinesServicesPeres();
  RattacherRelationsAuxServicesAncetres();
  ReparerNiveauxCoursPrevisionnels();
  return true;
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
    else if (const auto* requetes = dynamic_cast<const TRequetesPrevisionnels*>(base.FRequetesPrevisionnels))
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
