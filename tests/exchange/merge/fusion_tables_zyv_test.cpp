// The members of the product's tables whose rule is their row, on two product bases storing the tables
// under test: a subject constraint's hours counted in the destination's places, a weighting's national
// mark in a conversion, and a reference whose table the record's genre of resource names.
#include "exchange/merge/fusion_tables_zyv.h"

#include <gtest/gtest.h>

#include <string>

#include "core/support/versions.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/fusion_tables_partagees.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/net_base_trans.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "storage/shared/net_table_drv_matiere.h"
#include "storage/shared/net_table_drv_salles.h"
#include "storage/shared/net_table_drv_sequence.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/net_table_zyv_relations_services_previsionnels.h"
#include "storage/timetable/net_table_zyv_ressources_datees.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"

namespace nv {
namespace {

using test::TBaseZyvCourante;

class TFusionZyvTablesEssai : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionZyvTablesEssai, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;

 protected:
  void DeclarerFusionTables() override {
    DeclarerFusionTablesPartagees(*this);
    DeclarerFusionTablesZYV(*this);
  }
};

TNetBaseMonoFichier* NetZyv(const TBaseZyvCourante& ABase) {
  return static_cast<TNetBaseMonoFichier*>(ListeNetBasesGlobale()->GetNetBase(ABase.Rang(), nullptr));
}

// The storage objects of a base of the current version (an older one would read older layouts only).
void StockerTablesZyv(TNetBaseMonoFichier* ABase) {
  ABase->SetVersion(test::Version("ZYV", 16, 0, 3, 11), true);
  TInstanciateurMatiere::Instancier(ABase);
  TInstanciateurSite::Instancier(ABase);
  TInstanciateurSalle::Instancier(ABase);
  TInstanciateurPonderation::Instancier(ABase);
  TInstanciateurContrainteMatiereClasse::Instancier(ABase);
  TInstanciateurPrefsOptim::Instancier(ABase);
  TInstanciateurStructureClassePrev::Instancier(ABase);
  TInstanciateurRelationStructureServiceClassePrev::Instancier(ABase);
}

struct DeuxBasesZyvTables {
  DeuxBasesZyvTables() {
    StockerTablesZyv(NetZyv(Source));
    StockerTablesZyv(NetZyv(Dest));
    InitialiserParametreZYVFusion(Options);
  }
  // AServiceSrc, AServiceDest: a forecast service's translation seeded, as the forecast's member gives it.
  IPtr<IErreur> Fusionner(TypeModeFusion AMode, uint32_t AServiceSrc = 0, uint32_t AServiceDest = 0) {
    UniqueObjet<TFusionZyvTablesEssai> fusion(Creer<TFusionZyvTablesEssai>(NetZyv(Source), NetZyv(Dest)));
    if (AServiceSrc != 0)
      fusion->AjouterTranslation(TXiServicePrevisionnel::ClasseStatique(), AServiceSrc, AServiceDest);
    TNetParametresFusion parametres(AMode, &Options);
    return fusion->Fusionner(&parametres);
  }
  TBaseZyvCourante Source, Dest;
  TypeParametreZYVFusion Options;
};

// Places of 30 minutes in the source, of an hour in the destination.
void PlacesDe(TBaseZyvCourante& ABase, uint32_t APlacesParSequence) {
  TypeParametresGrilleNouvelleBase p;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(p);
  p.PlacesParSequence = APlacesParSequence;
  p.SequencesParJour = 8;
  ABase.Grille()->InitialiserParametresGrille(p);
}

TEST(FusionTablesZYV, LesHeuresDUneContrainteDeMatiereSeComptentEnPlacesDeLaDestination) {
  DeuxBasesZyvTables b;
  PlacesDe(b.Source, 2);
  PlacesDe(b.Dest, 1);
  const uint32_t maths = b.Source.Article(*b.Source->FMatiere, [](TypeMatiere& m) { m.Code = "MATHS"; });
  b.Source.Article(*b.Source->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& c) {
    c.NumeroMatiere1 = maths;
    c.NumeroMatiere2 = maths;
    c.MaxHeures = 4;  // two hours
  });
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  ListeCardinal numeros;
  b.Dest->FContrainteMatiereClasse->IndexCreation()->ListeArticles(numeros);
  ASSERT_EQ(numeros.Count(), 1);
  const TypeContrainteMatiereClasse c = b.Dest->FContrainteMatiereClasse->Get(numeros.GetItem(0));
  EXPECT_EQ(c.MaxHeures, 2u);
  EXPECT_EQ(c.NumeroClasse, 0u);  // an optional 0 stays 0
  EXPECT_NE(c.NumeroMatiere1, 0u);
}

// A weighting found in the destination: the source's national mark comes over in a conversion only.
TEST(FusionTablesZYV, UnePonderationTrouveeGardeSaMarqueNationaleEnConversion) {
  for (TypeModeFusion mode : {MF_Fusion, MF_Conversion}) {
    SCOPED_TRACE(static_cast<int>(mode));
    DeuxBasesZyvTables b;
    auto ponderation = [](TBaseZyvCourante& B, bool AMarque) {
      return B.Article(*B->FPonderation, [&](TypePonderation& p) {
        p.Numerateur = 1;
        p.Denominateur = 2;
        p.DepuisSTSWEB = AMarque;
      });
    };
    ponderation(b.Source, true);
    const uint32_t dest = ponderation(b.Dest, false);
    EXPECT_EQ(b.Fusionner(mode), nullptr);
    EXPECT_EQ(b.Dest->FPonderation->NombreArticles(), 1u);
    EXPECT_EQ(b.Dest->FPonderation->Get(dest).DepuisSTSWEB, mode == MF_Conversion);
  }
}

// A placement preference refers to the table its genre of resource names: a room is translated through
// the rooms, a teacher the run has not merged leaves the preference out.
TEST(FusionTablesZYV, UneReferenceParGenrePrendLaTableDuGenre) {
  DeuxBasesZyvTables b;
  const uint32_t site = b.Source.Article(*b.Source->FSite, [](TypeSite& s) { s.Nom = "Principal"; });
  const uint32_t salle = b.Source.Article(*b.Source->FSalle, [&](TypeSalle& s) {
    s.Nom = "Labo";
    s.NumeroSite = site;
  });
  b.Dest.Article(*b.Dest->FSalle, [](TypeSalle& s) { s.Nom = "Autre"; });
  for (TypeGenreRessource genre : {TypeGenreRessource::Salle, TypeGenreRessource::Professeur})
    b.Source.Article(*b.Source->FPrefsOptim, [&](TypePrefsOptim& p) {
      p.GenreRessource = genre;
      p.NumeroRessource = salle;
    });
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  ListeCardinal numeros;
  b.Dest->FPrefsOptim->IndexCreation()->ListeArticles(numeros);
  ASSERT_EQ(numeros.Count(), 1);
  const TypePrefsOptim p = b.Dest->FPrefsOptim->Get(numeros.GetItem(0));
  EXPECT_EQ(p.GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(p.NumeroRessource, b.Dest->FSalle->NumeroArticleDeNom("Labo"));
  EXPECT_NE(p.NumeroRessource, salle);
}

// A forecast-class structure goes by its service: onto the destination service's structure of the same
// kind of duration, else created; left out when the service did not merge or needs no structure.
struct CasStructure {
  const char* Nom;
  bool ServiceTraduit;
  bool ServiceAvecStructure;  // the destination service is a father with a duration
  TypeGenreDureePrev Genre;   // the source structure's (the destination's is gdpClasse)
  uint32_t StructuresDest;    // after the run
};

TEST(FusionTablesZYV, UneStructureDeClasseSuitSonService) {
  const CasStructure cas[] = {
      {"meme genre de duree", true, true, TypeGenreDureePrev::gdpClasse, 1},
      {"autre genre de duree", true, true, TypeGenreDureePrev::gdpDedoublee, 2},
      {"service non fusionne", false, true, TypeGenreDureePrev::gdpClasse, 1},
      {"service sans structure", true, false, TypeGenreDureePrev::gdpDedoublee, 1},
  };
  for (const CasStructure& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesZyvTables b;
    auto service = [&](TBaseZyvCourante& B, bool AAvecStructure) {
      return B.Article(*B->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
        s.EstPere = AAvecStructure;
        s.DureeClasse = TypeDuree::CreerDepuisEntier(60, TypeDuree::UnitesMinutes);
      });
    };
    auto structure = [](TBaseZyvCourante& B, uint32_t AService, TypeGenreDureePrev AGenre) {
      const uint32_t s =
          B.Article(*B->FStructureClassePrev, [&](TypeStructureClassePrev& x) { x.GenreDuree = AGenre; });
      B.Article(*B->FRelationStructureServiceClassePrev, [&](TypeRelationStructureServiceClassePrev& l) {
        l.NumeroStructure = s;
        l.NumeroService = AService;
      });
    };
    const uint32_t serviceSrc = service(b.Source, true);
    const uint32_t serviceDest = service(b.Dest, c.ServiceAvecStructure);
    structure(b.Source, serviceSrc, c.Genre);
    structure(b.Dest, serviceDest, TypeGenreDureePrev::gdpClasse);
    EXPECT_EQ(b.Fusionner(MF_Fusion, c.ServiceTraduit ? serviceSrc : 0, serviceDest), nullptr);
    EXPECT_EQ(b.Dest->FStructureClassePrev->NombreArticles(), c.StructuresDest);
  }
}

}  // namespace
}  // namespace nv
