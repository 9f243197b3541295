// The forecast members on two product bases storing the forecast tables, the references to the tables
// merged before them given as translations: services and subject-MEF relations matched by content and
// never twice onto one record, roots and mothers naming themselves, fathers' counts, forecast courses
// rounded and found, and the repair passes seen through recording doubles of the destination's services.
#include "exchange/merge/fusion_previsionnel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/listes.h"
#include "core/objet_interfacable.h"
#include "core/resultat.h"
#include "core/support/versions.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/base_xi.h"
#include "kernel/net_base_trans.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/timetable/net_table_zyv_mef.h"
#include "storage/timetable/net_table_zyv_previsionnel.h"
#include "storage/timetable/net_table_zyv_relation_matiere_mef.h"
#include "storage/timetable/net_table_zyv_relations_professeur.h"
#include "storage/timetable/net_table_zyv_relations_services_previsionnels.h"
#include "storage/timetable/net_table_zyv_service_previsionnel.h"
#include "storage/timetable/net_table_zyv_sessions_structures.h"
#include "verify/support/images_tables.h"

namespace nv {
namespace {

using test::TBaseZyvCourante;

class TFusionPrevisionnelEssai : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionPrevisionnelEssai, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;

 protected:
  void DeclarerFusionTables() override { DeclarerFusionPrevisionnel(*this); }
};

TNetBaseMonoFichier* NetPrevisionnel(const TBaseZyvCourante& ABase) {
  return static_cast<TNetBaseMonoFichier*>(ListeNetBasesGlobale()->GetNetBase(ABase.Rang(), nullptr));
}

// The forecast tables in the order their references need; the services' tree links only when asked.
void StockerTablesPrevisionnel(TNetBaseMonoFichier* ABase, bool AAvecLiensDeServices) {
  ABase->SetVersion(test::Version("ZYV", 16, 0, 3, 11), true);
  TInstanciateurServicePrevisionnel::Instancier(ABase);
  if (AAvecLiensDeServices) TInstanciateurRelationServicesPrevisionnels::Instancier(ABase);
  TInstanciateurCoursPrevisionnel::Instancier(ABase);
  TInstanciateurProfesseurPrevisionnel::Instancier(ABase);
  TInstanciateurRelationProfesseurPrevisionnel::Instancier(ABase);
  TInstanciateurRelationMatiereMEF::Instancier(ABase);
  TInstanciateurRelationRelationsMatiereMEF::Instancier(ABase);
  TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier(ABase);
  TInstanciateurStructurePRV::Instancier(ABase);
  TInstanciateurRelationStructureMatiereMEF::Instancier(ABase);
  TInstanciateurRelationDisciplineStructurePRV::Instancier(ABase);
}

struct TraductionSemee {
  const TClasse* Classe;
  uint32_t Src, Dest;
};

// The references of the fixtures: forecast class 3, subject 4, MEF 5, weighting 6, each onto itself.
const std::vector<TraductionSemee> ReferencesIdentiques = {{&TXiClassePrev::ClasseStatique(), 3, 3},
                                                           {&TXiMatiere::ClasseStatique(), 4, 4},
                                                           {&TXiMEF::ClasseStatique(), 5, 5},
                                                           {&TXiPonderation::ClasseStatique(), 6, 6}};

TypeDuree Minutes(int64_t AMinutes) { return TypeDuree::CreerDepuisEntier(AMinutes, TypeDuree::UnitesMinutes); }

struct DeuxBasesPrevisionnel {
  explicit DeuxBasesPrevisionnel(bool AAvecLiensDeServices = true) {
    StockerTablesPrevisionnel(NetPrevisionnel(Source), AAvecLiensDeServices);
    StockerTablesPrevisionnel(NetPrevisionnel(Dest), AAvecLiensDeServices);
    InitialiserParametreZYVFusion(Options);
  }
  IPtr<IErreur> Fusionner(std::vector<TraductionSemee> ASemees = {}) {
    UniqueObjet<TFusionPrevisionnelEssai> fusion(
        Creer<TFusionPrevisionnelEssai>(NetPrevisionnel(Source), NetPrevisionnel(Dest)));
    for (const TraductionSemee& t : ReferencesIdentiques) fusion->AjouterTranslation(*t.Classe, t.Src, t.Dest);
    for (const TraductionSemee& t : ASemees) fusion->AjouterTranslation(*t.Classe, t.Src, t.Dest);
    TNetParametresFusion parametres(MF_Fusion, &Options);
    return fusion->Fusionner(&parametres);
  }
  TBaseZyvCourante Source, Dest;
  TypeParametreZYVFusion Options;
};

// A service of class 3 and subject 4 lasting an hour for the whole class; a root names itself.
uint32_t Service(TBaseZyvCourante& B, bool AEstPere, uint32_t APere, bool ADesactive = false) {
  const uint32_t n = B.Article(*B->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
    s.EstPere = AEstPere;
    s.Desactive = ADesactive;
    s.NumeroClassePrev = 3;
    s.NumeroMatiere = 4;
    s.NumeroPonderation = 0;
    s.NumeroDiscipline = 0;
    s.NumeroServicePere = APere;
    s.DureeClasse = Minutes(60);
  });
  if (APere == 0) {
    TypeServicePrevisionnel s = B->FServicePrevisionnel->Get(n);
    s.NumeroServicePere = n;
    B->FServicePrevisionnel->ModifierArticle(n, s);
  }
  return n;
}

void LienServices(TBaseZyvCourante& B, uint32_t APere, uint32_t AFils) {
  B.Article(*B->FRelationServicesPrevisionnels, [&](TypeRelationServicesPrevisionnels& l) {
    l.NumeroServicePere = APere;
    l.NumeroServiceFils = AFils;
  });
}

// A subject-MEF relation of MEF 5, subject 4 and weighting 6 lasting an hour; a mother names itself, a
// daughter its mother.
uint32_t Relation(TBaseZyvCourante& B, uint32_t AMere, bool ADesactivee = false, uint32_t AMatiere = 4) {
  const uint32_t n = B.Article(*B->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
    r.NumeroMEF = 5;
    r.NumeroMatiere = AMatiere;
    r.NumeroPonderation = 6;
    r.NumeroDiscipline = 0;
    r.NumeroRelationMere = AMere;
    r.Desactivee = ADesactivee;
    r.DureeClasseEtablissement = Minutes(60);
  });
  if (AMere == 0) {
    TypeRelationMatiereMEF r = B->FRelationMatiereMEF->Get(n);
    r.NumeroRelationMere = n;
    B->FRelationMatiereMEF->ModifierArticle(n, r);
  }
  return n;
}

uint32_t LienServiceRelation(TBaseZyvCourante& B, uint32_t AService, uint32_t ARelation) {
  return B.Article(*B->FRelationServicePrevisionnelMatiereMEF, [&](TypeRelationServicePrevisionnelMatiereMEF& l) {
    l.NumeroServicePrev = AService;
    l.NumeroRelationMatiereMEF = ARelation;
  });
}

// A coherent forecast: a root father of two children with its tree links and a course of the first
// child, and a mother relation with a daughter linked to it, the root covering the mother.
void Previsionnel(TBaseZyvCourante& B) {
  const uint32_t pere = Service(B, true, 0);
  const uint32_t fils1 = Service(B, false, pere);
  const uint32_t fils2 = B.Article(*B->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
    const uint32_t ident = s.Ident;
    s = B->FServicePrevisionnel->Get(fils1);
    s.Ident = ident;
    s.DureeClasse = TypeDuree{};
    s.DureeDedoublee = Minutes(60);
  });
  TypeServicePrevisionnel p = B->FServicePrevisionnel->Get(pere);
  p.NombreDeFils = 2;
  B->FServicePrevisionnel->ModifierArticle(pere, p);
  LienServices(B, pere, fils1);
  LienServices(B, pere, fils2);
  B.Article(*B->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) {
    c.NumeroServicePrev = fils1;
    c.ListeCompositions.Add({1, Minutes(60), false, false});
  });
  const uint32_t mere = Relation(B, 0);
  const uint32_t fille = Relation(B, mere);
  B.Article(*B->FRelationRelationsMatiereMEF, [&](TypeRelationRelationsMatiereMEF& l) {
    l.NumeroRelationMere = mere;
    l.NumeroRelationFille = fille;
  });
  LienServiceRelation(B, pere, fille);
}

TEST(FusionPrevisionnel, UneBaseDansSaCopieNeCreeRienEtNeChangeAucunCompteur) {
  DeuxBasesPrevisionnel b;
  Previsionnel(b.Source);
  Previsionnel(b.Dest);
  const std::vector<std::string> avant = test::Images(*b.Dest.operator->(), nullptr);
  EXPECT_EQ(b.Fusionner(), nullptr);
  EXPECT_EQ(test::Images(*b.Dest.operator->(), nullptr), avant);
}

// Two identical root services into a destination holding one: the first goes onto it, the second is
// created and names itself as its father.
TEST(FusionPrevisionnel, DeuxServicesIdentiquesDonnentUnTrouveEtUnCree) {
  DeuxBasesPrevisionnel b;
  Service(b.Source, true, 0);
  Service(b.Source, true, 0);
  const uint32_t existant = Service(b.Dest, true, 0);
  const std::string avant = test::Image(*b.Dest->FServicePrevisionnel);
  EXPECT_EQ(b.Fusionner(), nullptr);
  ASSERT_EQ(b.Dest->FServicePrevisionnel->NombreArticles(), 2u);
  uint32_t cree = 0;
  for (uint32_t n : b.Dest->FServicePrevisionnel->NumerosArticles())
    if (n != existant) cree = n;
  EXPECT_EQ(b.Dest->FServicePrevisionnel->Get(cree).NumeroServicePere, cree);
  // The one found is left as it was: its line opens the dump.
  EXPECT_EQ(test::Image(*b.Dest->FServicePrevisionnel).rfind(avant, 0), 0u);
}

// A service that is no root and names no father is left out, and its child with it.
TEST(FusionPrevisionnel, UnServiceSansPereNiRacineEstLaisseAvecSesFils) {
  DeuxBasesPrevisionnel b;
  const uint32_t sansPere = Service(b.Source, true, 0);
  TypeServicePrevisionnel s = b.Source->FServicePrevisionnel->Get(sansPere);
  s.NumeroServicePere = 0;
  b.Source->FServicePrevisionnel->ModifierArticle(sansPere, s);
  Service(b.Source, false, sansPere);
  EXPECT_EQ(b.Fusionner(), nullptr);
  EXPECT_EQ(b.Dest->FServicePrevisionnel->NombreArticles(), 0u);
}

// A child created under a destination father counts for it and takes its deactivation; the tree links
// then give the father its real number of links (its own stale count aside).
TEST(FusionPrevisionnel, LeCompteDuPereSuitSesFilsPuisSesLiens) {
  for (bool avecLiens : {false, true}) {
    SCOPED_TRACE(avecLiens ? "avec les liens" : "sans les liens");
    DeuxBasesPrevisionnel b(avecLiens);
    const uint32_t pereSrc = Service(b.Source, true, 0);
    const uint32_t filsSrc = Service(b.Source, false, pereSrc);
    if (avecLiens) LienServices(b.Source, pereSrc, filsSrc);
    const uint32_t pereDest = Service(b.Dest, true, 0, true);
    TypeServicePrevisionnel p = b.Dest->FServicePrevisionnel->Get(pereDest);
    p.NombreDeFils = 5;
    b.Dest->FServicePrevisionnel->ModifierArticle(pereDest, p);
    const uint32_t autreFils = b.Dest.Article(*b.Dest->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
      const uint32_t ident = s.Ident;
      s = b.Dest->FServicePrevisionnel->Get(pereDest);
      s.Ident = ident;
      s.EstPere = false;
      s.NumeroServicePere = pereDest;
      s.DureeClasse = Minutes(30);
    });
    if (avecLiens) LienServices(b.Dest, pereDest, autreFils);
    EXPECT_EQ(b.Fusionner(), nullptr);
    ASSERT_EQ(b.Dest->FServicePrevisionnel->NombreArticles(), 3u);
    const uint32_t fils = b.Dest->FServicePrevisionnel->NumerosArticles().back();
    EXPECT_EQ(b.Dest->FServicePrevisionnel->Get(fils).NumeroServicePere, pereDest);
    EXPECT_TRUE(b.Dest->FServicePrevisionnel->Get(fils).Desactive);
    EXPECT_EQ(b.Dest->FServicePrevisionnel->Get(pereDest).NombreDeFils, avecLiens ? 2u : 6u);
  }
}

// A tree link makes its child name its father; the child, no longer a root, hands its subject-MEF
// links to its root, dropping one the root holds already.
TEST(FusionPrevisionnel, UnFilsRattacheDonneSesLiensDeRelationsASaRacine) {
  DeuxBasesPrevisionnel b;
  TBaseZyvCourante& d = b.Dest;
  const uint32_t racine = Service(d, true, 0);
  const uint32_t fils = Service(d, false, 0);
  const uint32_t seule = Relation(d, 0), partagee = Relation(d, 0, false, 9);
  const uint32_t lienSeul = LienServiceRelation(d, fils, seule);
  const uint32_t lienPartage = LienServiceRelation(d, fils, partagee);
  LienServiceRelation(d, racine, partagee);
  LienServices(b.Source, 3, 4);
  EXPECT_EQ(b.Fusionner({{&TXiServicePrevisionnel::ClasseStatique(), 3, racine},
                         {&TXiServicePrevisionnel::ClasseStatique(), 4, fils}}),
            nullptr);
  EXPECT_EQ(d->FServicePrevisionnel->Get(fils).NumeroServicePere, racine);
  EXPECT_EQ(d->FServicePrevisionnel->Get(racine).NombreDeFils, 1u);
  EXPECT_EQ(d->FRelationServicePrevisionnelMatiereMEF->Get(lienSeul).NumeroServicePrev, racine);
  EXPECT_FALSE(d->FRelationServicePrevisionnelMatiereMEF->Existe(lienPartage));
  EXPECT_EQ(d->FRelationServicePrevisionnelMatiereMEF->NombreArticles(), 2u);
}

// Forecast courses of service 7 (onto 70) on a destination of 25-minute places: 50 and 55 minutes become
// one composition of 50; a course rounded down to nothing is left out; a course of both a service and
// an alignment needs that alignment among the destination's; a service's course already there takes the
// translation and keeps its compositions.
struct CasCours {
  const char* Nom;
  std::vector<TypeCompositionCoursPrev> Compositions;
  bool AvecAlignement, AlignementExiste, CoursExistant;
  std::vector<TypeCompositionCoursPrev> Attendues;  // empty: no course created
};

TEST(FusionPrevisionnel, LesCompositionsDUnCoursPassentAuPasDeLaDestination) {
  const CasCours cas[] = {
      {"50 et 55 minutes",
       {{2, Minutes(50), false, false}, {1, Minutes(55), false, false}},
       false,
       false,
       false,
       {{3, Minutes(50), false, false}}},
      {"quinzaines a part",
       {{2, Minutes(50), false, false}, {1, Minutes(55), true, false}},
       false,
       false,
       false,
       {{2, Minutes(50), false, false}, {1, Minutes(50), true, false}}},
      {"arrondi a rien", {{1, Minutes(20), false, false}}, false, false, false, {}},
      {"alignement existant", {{1, Minutes(50), false, false}}, true, true, false, {{1, Minutes(50), false, false}}},
      {"alignement absent", {{1, Minutes(50), false, false}}, true, false, false, {}},
      {"cours deja la", {{1, Minutes(50), false, false}}, false, false, true, {}},
  };
  for (const CasCours& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesPrevisionnel b;
    TypeParametresGrilleNouvelleBase grille;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
    grille.PlacesParSequence = 2;
    grille.SequencesParJour = 8;
    grille.DureeSequence = Minutes(50);
    b.Dest.Grille()->InitialiserParametresGrille(grille);
    ASSERT_EQ(b.Dest.Grille()->DureePlaceEnMinutes(), 25u);
    const uint32_t alignement =
        c.AlignementExiste ? b.Dest.Article(*b.Dest->FAlignementPrevisionnel, [](TypeAlignementPrevisionnel&) {}) : 99;
    const uint32_t existant = c.CoursExistant
                                  ? b.Dest.Article(*b.Dest->FCoursPrevisionnel,
                                                   [](TypeCoursPrevisionnel& x) {
                                                     x.NumeroServicePrev = 70;
                                                     x.ListeCompositions.Add({4, Minutes(25), false, false});
                                                   })
                                  : 0;
    b.Source.Article(*b.Source->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& x) {
      x.NumeroServicePrev = 7;
      x.NumeroAlignementPrev = c.AvecAlignement ? 8 : 0;
      for (const TypeCompositionCoursPrev& k : c.Compositions) x.ListeCompositions.Add(k);
    });
    EXPECT_EQ(b.Fusionner({{&TXiServicePrevisionnel::ClasseStatique(), 7, 70},
                           {&TXiAlignementPrevisionnel::ClasseStatique(), 8, alignement}}),
              nullptr);
    TXiCoursPrevisionnel& cours = *b.Dest->FCoursPrevisionnel;
    if (c.CoursExistant) {
      ASSERT_EQ(cours.NombreArticles(), 1u);
      EXPECT_EQ(cours.Get(existant).ListeCompositions.Count(), 1);
      EXPECT_EQ(cours.Get(existant).ListeCompositions.GetItem(0).NombreCours, 4u);
      continue;
    }
    ASSERT_EQ(cours.NombreArticles(), c.Attendues.empty() ? 0u : 1u);
    if (c.Attendues.empty()) continue;
    const TypeCoursPrevisionnel cree = cours.Get(cours.NumerosArticles().front());
    ASSERT_EQ(cree.ListeCompositions.Count(), static_cast<int32_t>(c.Attendues.size()));
    for (int32_t i = 0; i < cree.ListeCompositions.Count(); ++i) {
      const TypeCompositionCoursPrev& k = cree.ListeCompositions.GetItem(i);
      const TypeCompositionCoursPrev& a = c.Attendues[static_cast<size_t>(i)];
      EXPECT_EQ(k.NombreCours, a.NombreCours) << i;
      EXPECT_EQ(TypeDuree::Comparer(k.DureeCours, a.DureeCours), 0) << i;
      EXPECT_EQ(k.Quinzaine, a.Quinzaine) << i;
    }
  }
}

// A mother relation matches only a mother, a daughter only a daughter; a created mother names itself,
// a created daughter waits for its mother link. A deactivated match of an active relation is
// reactivated, of a deactivated one stays so.
TEST(FusionPrevisionnel, UneMereEtUneFilleNeSeCroisentJamais) {
  struct Cas {
    bool MereSrc, MereDest, DesactiveeSrc, DesactiveeDest;
  };
  const Cas cas[] = {
      {true, true, false, true}, {false, false, true, true}, {true, false, false, false}, {false, true, false, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.MereSrc) + std::to_string(c.MereDest) + std::to_string(c.DesactiveeSrc) +
                 std::to_string(c.DesactiveeDest));
    DeuxBasesPrevisionnel b;
    const uint32_t autreMereSrc = Relation(b.Source, 0, false, 9);
    Relation(b.Source, c.MereSrc ? 0 : autreMereSrc, c.DesactiveeSrc);
    const uint32_t autreMereDest = Relation(b.Dest, 0, false, 9);
    const uint32_t dest = Relation(b.Dest, c.MereDest ? 0 : autreMereDest, c.DesactiveeDest);
    EXPECT_EQ(b.Fusionner({{&TXiMatiere::ClasseStatique(), 9, 9}}), nullptr);
    TXiRelationMatiereMEF& relations = *b.Dest->FRelationMatiereMEF;
    if (c.MereSrc == c.MereDest) {
      EXPECT_EQ(relations.NombreArticles(), 2u);
      EXPECT_EQ(relations.Get(dest).Desactivee, c.DesactiveeSrc && c.DesactiveeDest);
      continue;
    }
    ASSERT_EQ(relations.NombreArticles(), 3u);
    const uint32_t cree = relations.NumerosArticles().back();
    EXPECT_EQ(relations.Get(cree).NumeroRelationMere, c.MereSrc ? cree : 0u);
  }
}

// A structure's count of groups follows its discipline links (structure 7 onto the destination's); a
// structure link is kept only for a relation that must carry one: its MEF has a level.
TEST(FusionPrevisionnel, LesStructuresSuiventLeursLiens) {
  for (uint32_t niveau : {1u, 0u}) {
    SCOPED_TRACE(niveau);
    DeuxBasesPrevisionnel b;
    TBaseZyvCourante& d = b.Dest;
    const uint32_t structure = d.Article(*d->FStructurePRV, [](TypeStructurePRV& x) { x.NombreClasses = 3; });
    const uint32_t mef = d.Article(*d->FMEF, [&](TypeMEF& m) { m.NumeroNiveau = niveau; });
    const uint32_t relation = d.Article(*d->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = mef;
      r.DureeClasseEtablissement = Minutes(60);
    });
    for (uint32_t indice : {1u, 2u})
      b.Source.Article(*b.Source->FRelationDisciplineStructurePRV, [&](TypeRelationDisciplineStructurePRV& l) {
        l.NumeroStructure = 7;
        l.IndiceStructure = indice;
        l.NumeroDiscipline = 0;
        l.GenreStructure = TypeGenreStructure::GS_Groupe;
      });
    b.Source.Article(*b.Source->FRelationStructureMatiereMEF, [](TypeRelationStructureMatiereMEF& l) {
      l.NumeroStructure = 7;
      l.NumeroRelationMatiereMEF = 8;
    });
    EXPECT_EQ(b.Fusionner({{&TXiStructurePRV::ClasseStatique(), 7, structure},
                           {&TXiRelationMatiereMEF::ClasseStatique(), 8, relation}}),
              nullptr);
    EXPECT_EQ(d->FStructurePRV->Get(structure).NombreGroupes, 2u);
    EXPECT_EQ(d->FStructurePRV->Get(structure).NombreClasses, 3u);
    EXPECT_EQ(d->FRelationStructureMatiereMEF->NumeroParStructureEtRelation(structure, relation) != 0, niveau != 0);
  }
}

// Recording doubles of the services the repair passes call; each notes its calls in one journal.
class TServiceServicePrevEssai : public TObjetInterfacable,
                                 public virtual test::TNonAttendu<IServiceServicePrevisionnel> {
  NV_CLASSE(TServiceServicePrevEssai, TObjetInterfacable)
 public:
  explicit TServiceServicePrevEssai(std::vector<std::string>& AJournal)
      : TObjetInterfacable(false), FJournal(AJournal) {}
  void SupprimerAlignement(uint32_t AService) override {
    FJournal.push_back("SupprimerAlignement " + std::to_string(AService));
  }
  void CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(uint32_t ARelation, uint32_t AClasse,
                                                                      bool ADesactive, uint32_t& ACree) override {
    FJournal.push_back("CreerServices " + std::to_string(ARelation) + " " + std::to_string(AClasse) + " " +
                       std::to_string(ADesactive));
    ACree = 0;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceServicePrevisionnel>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FJournal;
};

class TServiceAlignementMatiereEssai : public TObjetInterfacable,
                                       public virtual test::TNonAttendu<IServiceAlignementMatierePrevisionnel> {
  NV_CLASSE(TServiceAlignementMatiereEssai, TObjetInterfacable)
 public:
  explicit TServiceAlignementMatiereEssai(std::vector<std::string>& AJournal)
      : TObjetInterfacable(false), FJournal(AJournal) {}
  void Supprimer(uint32_t AAlignement) override {
    FJournal.push_back("AlignementMatiere.Supprimer " + std::to_string(AAlignement));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceAlignementMatierePrevisionnel>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FJournal;
};

class TServiceAlignementEssai : public TObjetInterfacable,
                                public virtual test::TNonAttendu<IServiceAlignementPrevisionnel> {
  NV_CLASSE(TServiceAlignementEssai, TObjetInterfacable)
 public:
  explicit TServiceAlignementEssai(std::vector<std::string>& AJournal)
      : TObjetInterfacable(false), FJournal(AJournal) {}
  void Supprimer(uint32_t AAlignement) override {
    FJournal.push_back("Alignement.Supprimer " + std::to_string(AAlignement));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceAlignementPrevisionnel>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FJournal;
};

class TServiceProfesseurPrevEssai : public TObjetInterfacable,
                                    public virtual test::TNonAttendu<IServiceProfesseurPrevisionnel> {
  NV_CLASSE(TServiceProfesseurPrevEssai, TObjetInterfacable)
 public:
  explicit TServiceProfesseurPrevEssai(std::vector<std::string>& AJournal)
      : TObjetInterfacable(false), FJournal(AJournal) {}
  void Supprimer(uint32_t AProfesseur) override {
    FJournal.push_back("Professeur.Supprimer " + std::to_string(AProfesseur));
  }
  void InitialiserDuree(uint32_t AProfesseur, double ADuree) override {
    FJournal.push_back("Professeur.InitialiserDuree " + std::to_string(AProfesseur) + " " +
                       std::to_string(static_cast<int>(ADuree * TypeDuree::UnitesMinutes + 0.5)));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceProfesseurPrevisionnel>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FJournal;
};

class TServiceStructureRelationEssai : public TObjetInterfacable,
                                       public virtual test::TNonAttendu<IServiceRelationStructureMatiereMEF> {
  NV_CLASSE(TServiceStructureRelationEssai, TObjetInterfacable)
 public:
  explicit TServiceStructureRelationEssai(std::vector<std::string>& AJournal)
      : TObjetInterfacable(false), FJournal(AJournal) {}
  IPtr<IResultat> DetacherStructureTableau(const TCardinalDynArray& ALiens, TypeOptionOperationTableau) override {
    std::string ligne = "DetacherStructures";
    for (uint32_t l : ALiens) ligne += " " + std::to_string(l);
    FJournal.push_back(ligne);
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationStructureMatiereMEF>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FJournal;
};

// The split of a relation that may not carry services, written into the base's tables as the services
// would, each call noted.
class TServiceRelationMatiereMEFEssai : public TObjetInterfacable,
                                        public virtual test::TNonAttendu<IServiceRelationMatiereMEF> {
  NV_CLASSE(TServiceRelationMatiereMEFEssai, TObjetInterfacable)
 public:
  TServiceRelationMatiereMEFEssai(std::vector<std::string>& AJournal, TBaseXi* ABase)
      : TObjetInterfacable(false), FJournal(AJournal), FBase(static_cast<TBaseXiZYV*>(ABase)) {}
  void CreerSurModele(TypeRelationMatiereMEF& ARelation, uint32_t& ACree) override {
    FJournal.push_back("RelationMatiereMEF.CreerSurModele mere " + std::to_string(ARelation.NumeroRelationMere));
    ARelation.Ident = FBase->FRelationMatiereMEF->GetIdentValide();
    ACree = FBase->FRelationMatiereMEF->CreerArticle(ARelation);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationMatiereMEF>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FJournal;
  TBaseXiZYV* FBase;
};

class TServiceMeresEssai : public TObjetInterfacable,
                           public virtual test::TNonAttendu<IServiceRelationRelationsMatiereMEF> {
  NV_CLASSE(TServiceMeresEssai, TObjetInterfacable)
 public:
  TServiceMeresEssai(std::vector<std::string>& AJournal, TBaseXi* ABase)
      : TObjetInterfacable(false), FJournal(AJournal), FBase(static_cast<TBaseXiZYV*>(ABase)) {}
  void Creer(uint32_t AMere, uint32_t AFille, uint32_t& ACree) override {
    FJournal.push_back("RelationRelationsMatiereMEF.Creer " + std::to_string(AMere) + " " + std::to_string(AFille));
    TypeRelationRelationsMatiereMEF lien{};
    FBase->FRelationRelationsMatiereMEF->InitialiserArticle(lien);
    lien.Ident = FBase->FRelationRelationsMatiereMEF->GetIdentValide();
    lien.NumeroRelationMere = AMere;
    lien.NumeroRelationFille = AFille;
    ACree = FBase->FRelationRelationsMatiereMEF->CreerArticle(lien);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationRelationsMatiereMEF>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FJournal;
  TBaseXiZYV* FBase;
};

class TServiceLiensRelationsEssai : public TObjetInterfacable,
                                    public virtual test::TNonAttendu<IServiceRelationServicePrevisionnelMatiereMEF> {
  NV_CLASSE(TServiceLiensRelationsEssai, TObjetInterfacable)
 public:
  TServiceLiensRelationsEssai(std::vector<std::string>& AJournal, TBaseXi* ABase)
      : TObjetInterfacable(false), FJournal(AJournal), FBase(static_cast<TBaseXiZYV*>(ABase)) {}
  void ModifierRelationMatiereMEF(uint32_t ALien, uint32_t ARelation) override {
    FJournal.push_back("RelationServicePrevisionnelMatiereMEF.ModifierRelationMatiereMEF " + std::to_string(ALien) +
                       " " + std::to_string(ARelation));
    TypeRelationServicePrevisionnelMatiereMEF l = FBase->FRelationServicePrevisionnelMatiereMEF->Get(ALien);
    l.NumeroRelationMatiereMEF = ARelation;
    FBase->FRelationServicePrevisionnelMatiereMEF->ModifierArticle(ALien, l);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationServicePrevisionnelMatiereMEF>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FJournal;
  TBaseXiZYV* FBase;
};

// The eight doubles on a proxy list of their own given to the base for their life.
class TServicesRepares {
 public:
  explicit TServicesRepares(TBaseXi* ABase)
      : FBase(ABase),
        FServices(Journal),
        FAlignementsMatiere(Journal),
        FAlignements(Journal),
        FProfesseurs(Journal),
        FStructures(Journal),
        FRelations(Journal, ABase),
        FMeres(Journal, ABase),
        FLiensRelations(Journal, ABase),
        FListe(Creer<TListeProxiesServicesInvocables>()) {
    TSetupBaseXi::SetListeProxies(ABase, FListe.get());
    Publier<IServiceServicePrevisionnel>(&FServices);
    Publier<IServiceAlignementMatierePrevisionnel>(&FAlignementsMatiere);
    Publier<IServiceAlignementPrevisionnel>(&FAlignements);
    Publier<IServiceProfesseurPrevisionnel>(&FProfesseurs);
    Publier<IServiceRelationStructureMatiereMEF>(&FStructures);
    Publier<IServiceRelationMatiereMEF>(&FRelations);
    Publier<IServiceRelationRelationsMatiereMEF>(&FMeres);
    Publier<IServiceRelationServicePrevisionnelMatiereMEF>(&FLiensRelations);
  }
  ~TServicesRepares() { TSetupBaseXi::SetListeProxies(FBase, nullptr); }
  TServicesRepares(const TServicesRepares&) = delete;
  TServicesRepares& operator=(const TServicesRepares&) = delete;

  std::vector<std::string> Journal;

 private:
  template <class I>
  void Publier(I* AService) {
    FListe->SetProxy(I::IID, test::NouveauProxy(I::IID, AService));
  }
  TBaseXi* FBase;
  TServiceServicePrevEssai FServices;
  TServiceAlignementMatiereEssai FAlignementsMatiere;
  TServiceAlignementEssai FAlignements;
  TServiceProfesseurPrevEssai FProfesseurs;
  TServiceStructureRelationEssai FStructures;
  TServiceRelationMatiereMEFEssai FRelations;
  TServiceMeresEssai FMeres;
  TServiceLiensRelationsEssai FLiensRelations;
  // Freed first, with the proxies that name the doubles.
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
};

// After the teachers' links (father 3 and child 4 onto the destination's F and C): F loses its
// alignment; a teacher with neither alignment nor child goes, a grouping with a child stays; a teacher's
// duration follows its course (90 minutes, its own 60); a service that may not have an alignment loses
// it; the subject alignments no service names go, then the alignments no subject alignment names.
TEST(FusionPrevisionnel, LesPassesDeReparationDesProfesseursEtDesAlignements) {
  DeuxBasesPrevisionnel b;
  TBaseZyvCourante& d = b.Dest;
  const uint32_t alignement =
      d.Article(*d->FAlignementPrevisionnel, [](TypeAlignementPrevisionnel& a) { a.NumeroMatiere = 4; });
  const uint32_t orphelin =
      d.Article(*d->FAlignementPrevisionnel, [](TypeAlignementPrevisionnel& a) { a.NumeroMatiere = 4; });
  const uint32_t alignementMatiere =
      d.Article(*d->FAlignementMatierePrevisionnel, [&](TypeAlignementMatierePrevisionnel& a) {
        a.NumeroMatiere = 4;
        a.NumeroAlignementPrev = alignement;
      });
  const uint32_t matiereSeule =
      d.Article(*d->FAlignementMatierePrevisionnel, [&](TypeAlignementMatierePrevisionnel& a) {
        a.NumeroMatiere = 9;
        a.NumeroAlignementPrev = alignement;
      });
  // A service of the subject alignment that keeps it, and a father that may not have one.
  const uint32_t service = Service(d, false, 0);
  const uint32_t pereAligne = Service(d, true, 0);
  for (uint32_t s : {service, pereAligne}) {
    TypeServicePrevisionnel x = d->FServicePrevisionnel->Get(s);
    x.NumeroAlignementMatiere = alignementMatiere;
    d->FServicePrevisionnel->ModifierArticle(s, x);
  }
  d.Article(*d->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) {
    c.NumeroAlignementPrev = alignement;
    c.ListeCompositions.Add({1, Minutes(90), false, false});
  });
  auto professeur = [&](uint32_t AAlignementMatiere) {
    return d.Article(*d->FProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& p) {
      p.NumeroAlignementMatiere = AAlignementMatiere;
      p.Duree = Minutes(60);
    });
  };
  const uint32_t pere = professeur(alignementMatiere), fils = professeur(alignementMatiere);
  const uint32_t seul = professeur(0);
  b.Source.Article(*b.Source->FRelationProfesseurPrevisionnel, [](TypeRelationProfesseurPrevisionnel& l) {
    l.NumeroPere = 3;
    l.NumeroFils = 4;
  });
  TServicesRepares services(d.operator->());
  EXPECT_EQ(b.Fusionner({{&TXiProfesseurPrevisionnel::ClasseStatique(), 3, pere},
                         {&TXiProfesseurPrevisionnel::ClasseStatique(), 4, fils}}),
            nullptr);
  EXPECT_EQ(d->FProfesseurPrevisionnel->Get(pere).NumeroAlignementMatiere, 0u);
  const std::vector<std::string> attendu = {
      "SupprimerAlignement " + std::to_string(pereAligne),
      "AlignementMatiere.Supprimer " + std::to_string(matiereSeule),
      "Alignement.Supprimer " + std::to_string(orphelin),
      "Professeur.InitialiserDuree " + std::to_string(fils) + " 90",
      "Professeur.Supprimer " + std::to_string(seul),
  };
  EXPECT_EQ(services.Journal, attendu);
}

// After the mother/daughter links, a relation that may not carry a structure link (deactivated) has the
// structures of its links detached. After the services' relation links: that relation, which may not
// carry services either, hands its link to a daughter copy of itself tied to it by a mother link; a forecast class of
// MEF 5 receives the services of the MEF's relations it lacks and must have (the active mother), not of those it has.
TEST(FusionPrevisionnel, LesPassesDeReparationDesLiensDeServicesAuxRelations) {
  DeuxBasesPrevisionnel b;
  TBaseZyvCourante& d = b.Dest;
  const uint32_t racine = Service(d, true, 0);
  const uint32_t desactivee = Relation(d, 0, true);
  const uint32_t lien = LienServiceRelation(d, racine, desactivee);
  const uint32_t structure = d.Article(*d->FRelationStructureMatiereMEF, [&](TypeRelationStructureMatiereMEF& l) {
    l.NumeroStructure = 2;
    l.NumeroRelationMatiereMEF = desactivee;
  });
  const uint32_t active = Relation(d, 0, false, 9);
  const uint32_t couverte = Relation(d, 0, false, 8);
  LienServiceRelation(d, racine, couverte);
  d.Article(*d->FRelationClassePrevMef, [](TypeRelationClassePrevMef& r) {
    r.NumeroClassePrev = 3;
    r.NumeroMef = 5;
  });
  TServicesRepares services(d.operator->());
  EXPECT_EQ(b.Fusionner(), nullptr);
  TXiRelationMatiereMEF& relations = *d->FRelationMatiereMEF;
  ASSERT_EQ(relations.NombreArticles(), 4u);
  const uint32_t fille = relations.NumerosArticles().back();
  EXPECT_EQ(relations.Get(fille).NumeroRelationMere, desactivee);
  EXPECT_EQ(relations.Get(fille).NumeroMatiere, 4u);
  EXPECT_EQ(d->FRelationServicePrevisionnelMatiereMEF->Get(lien).NumeroRelationMatiereMEF, fille);
  EXPECT_NE(d->FRelationRelationsMatiereMEF->NumeroArticleDeRelationFilleNumero(fille), 0u);
  const std::vector<std::string> attendu = {
      "DetacherStructures " + std::to_string(structure),
      "RelationMatiereMEF.CreerSurModele mere " + std::to_string(desactivee),
      "RelationRelationsMatiereMEF.Creer " + std::to_string(desactivee) + " " + std::to_string(fille),
      "RelationServicePrevisionnelMatiereMEF.ModifierRelationMatiereMEF " + std::to_string(lien) + " " +
          std::to_string(fille),
      "CreerServices " + std::to_string(active) + " 3 0"};
  EXPECT_EQ(services.Journal, attendu);
}

// The daughter copy through the destination's own services: a deactivated relation D, itself the
// daughter of M, that carries a service link becomes a mother of itself when it gets its daughter copy,
// which takes the link; the mother link is created and the copy gets an ident of its own. (Written
// straight into the tables, D kept naming M while being the mother of its copy.) Without the services the
// pass leaves the relation as it is.
TEST(FusionPrevisionnel, LaCopieFillePasseParLesServicesDeLaDestination) {
  for (const bool avecServices : {true, false}) {
    SCOPED_TRACE(avecServices ? "services" : "sans services");
    DeuxBasesPrevisionnel b;
    TBaseZyvCourante& d = b.Dest;
    const uint32_t racine = Service(d, true, 0);
    const uint32_t mere = Relation(d, 0, false, 9);
    const uint32_t fille = Relation(d, mere, true);
    // The services check the copy's references: a subject, a MEF and a weighting of the destination.
    const uint32_t matiere = d.Article(*d->FMatiere, [](TypeMatiere& m) { m.Code = "ANG"; });
    const uint32_t mef = d.Article(*d->FMEF, [](TypeMEF&) {});
    const uint32_t ponderation = d.Article(*d->FPonderation, [](TypePonderation& p) {
      p.Numerateur = 1;
      p.Denominateur = 1;
    });
    for (uint32_t r : {mere, fille}) {
      TypeRelationMatiereMEF x = d->FRelationMatiereMEF->Get(r);
      x.NumeroMatiere = matiere;
      x.NumeroMEF = mef;
      x.NumeroPonderation = ponderation;
      d->FRelationMatiereMEF->ModifierArticle(r, x);
    }
    d.Article(*d->FRelationRelationsMatiereMEF, [&](TypeRelationRelationsMatiereMEF& l) {
      l.NumeroRelationMere = mere;
      l.NumeroRelationFille = fille;
    });
    const uint32_t lien = LienServiceRelation(d, racine, fille);
    UniqueObjet<TProxiesServicesLocauxZYV> services;
    if (avecServices) {
      services.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(d.operator->()), nullptr));
      d->SetListeProxies(services.get());
    }
    const IPtr<IErreur> erreur = b.Fusionner();
    d->SetListeProxies(nullptr);
    EXPECT_EQ(erreur, nullptr);
    TXiRelationMatiereMEF& relations = *d->FRelationMatiereMEF;
    if (!avecServices) {
      EXPECT_EQ(relations.NombreArticles(), 2u);
      EXPECT_EQ(d->FRelationServicePrevisionnelMatiereMEF->Get(lien).NumeroRelationMatiereMEF, fille);
      continue;
    }
    ASSERT_EQ(relations.NombreArticles(), 3u);
    const uint32_t copie = relations.NumerosArticles().back();
    EXPECT_EQ(relations.Get(fille).NumeroRelationMere, fille);
    EXPECT_EQ(relations.Get(copie).NumeroRelationMere, fille);
    EXPECT_EQ(relations.Get(copie).NumeroMatiere, matiere);
    EXPECT_NE(relations.Get(copie).Ident, 0u);
    EXPECT_NE(relations.Get(copie).Ident, relations.Get(fille).Ident);
    EXPECT_EQ(d->FRelationServicePrevisionnelMatiereMEF->Get(lien).NumeroRelationMatiereMEF, copie);
    const uint32_t lienMere = d->FRelationRelationsMatiereMEF->NumeroArticleDeRelationFilleNumero(copie);
    ASSERT_NE(lienMere, 0u);
    EXPECT_EQ(d->FRelationRelationsMatiereMEF->Get(lienMere).NumeroRelationMere, fille);
  }
}

}  // namespace
}  // namespace nv
