// The members of the product's tables whose rule is their row, on two product bases storing the tables
// under test: a subject constraint's hours counted in the destination's places, a weighting's national
// mark in a conversion, a reference whose table the record's genre of resource names, the links of class
// parts the destination may not hold, and the fields no row names.
#include "exchange/merge/fusion_tables_zyv.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/date_heure.h"
#include "core/infos_champs.h"
#include "core/support/versions.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/fusion_tables_partagees.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/net_base_trans.h"
#include "kernel/xi_client_serveur.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "services/shared/service_periode_calendrier.h"
#include "storage/shared/net_table_drv_matiere.h"
#include "storage/shared/net_table_drv_salles.h"
#include "storage/shared/net_table_drv_sequence.h"
#include "storage/timetable/net_table_zyv_absences.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/net_table_zyv_conseils.h"
#include "storage/timetable/net_table_zyv_conseils_classe.h"
#include "storage/timetable/net_table_zyv_groupes.h"
#include "storage/timetable/net_table_zyv_relations_cours.h"
#include "storage/timetable/net_table_zyv_relations_gep.h"
#include "storage/timetable/net_table_zyv_relations_services_previsionnels.h"
#include "storage/timetable/net_table_zyv_relations_structure.h"
#include "storage/timetable/net_table_zyv_ressources_datees.h"
#include "storage/timetable/net_table_zyv_service_gep.h"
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
  TInstanciateurPresidentConseil::Instancier(ABase);
  TInstanciateurAutreParticipantConseil::Instancier(ABase);
  TInstanciateurConvocationConseil::Instancier(ABase);
  TInstanciateurDisponibiliteRencontre::Instancier(ABase);
  TInstanciateurRelationGroupeDivisionGEP::Instancier(ABase);
  TInstanciateurServiceGEP::Instancier(ABase);
  TInstanciateurRelationCoursSubstitut::Instancier(ABase);
  TInstanciateurPartieDeClasse::Instancier(ABase);
  TInstanciateurRelationPartiesDeClasse::Instancier(ABase);
}

// A translation the run is given, as the member of an earlier table would have recorded it.
struct TranslationSemee {
  const TClasse* Classe;
  uint32_t Src, Dest;
};

struct DeuxBasesZyvTables {
  DeuxBasesZyvTables() {
    StockerTablesZyv(NetZyv(Source));
    StockerTablesZyv(NetZyv(Dest));
    InitialiserParametreZYVFusion(Options);
  }
  // AServiceSrc, AServiceDest: a forecast service's translation seeded, as the forecast's member gives it.
  IPtr<IErreur> Fusionner(TypeModeFusion AMode, uint32_t AServiceSrc = 0, uint32_t AServiceDest = 0) {
    std::vector<TranslationSemee> semees;
    if (AServiceSrc != 0) semees.push_back({&TXiServicePrevisionnel::ClasseStatique(), AServiceSrc, AServiceDest});
    return Fusionner(AMode, semees);
  }
  IPtr<IErreur> Fusionner(TypeModeFusion AMode, const std::vector<TranslationSemee>& ASemees) {
    UniqueObjet<TFusionZyvTablesEssai> fusion(Creer<TFusionZyvTablesEssai>(NetZyv(Source), NetZyv(Dest)));
    for (const TranslationSemee& t : ASemees) fusion->AjouterTranslation(*t.Classe, t.Src, t.Dest);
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

// A reference whose table a genre field of the record names: the record's number 3 goes through the
// table of its genre (the first genre's table gives 10, the second's 20); with only the first table
// translated, a record of the second genre is left out. Its other references go through 4 -> 30.
struct CasGenre {
  const char* Nom;
  // Writes the source record with its genre reference at 3, the others at 4 (first or second genre).
  void (*Ecrire)(TBaseZyvCourante& ABase, bool APremierGenre);
  // The destination's records, and the genre reference of the first one.
  uint32_t (*Nombre)(TBaseZyvCourante& ABase);
  uint32_t (*Reference)(TBaseZyvCourante& ABase);
  const TClasse* Premiere;
  const TClasse* Seconde;
  std::vector<const TClasse*> Autres;
};

template <class TXi>
uint32_t Premier(TXi& ATable) {
  ListeCardinal numeros;
  ATable.IndexCreation()->ListeArticles(numeros);
  return numeros.Count() == 0 ? 0 : numeros.GetItem(0);
}

const CasGenre CasGenres[] = {
    {"convocation d'un president ou d'un professeur",
     [](TBaseZyvCourante& B, bool APremier) {
       B.Article(*B->FConvocationConseil, [&](TypeConvocationConseil& c) {
         c.GenreConvoque =
             APremier ? TypeGenreParticipantConseil::pcPresident : TypeGenreParticipantConseil::pcProfesseur;
         c.NumeroConvoque = 3;
         c.NumeroConseil = 4;
       });
     },
     [](TBaseZyvCourante& B) { return B->FConvocationConseil->NombreArticles(); },
     [](TBaseZyvCourante& B) { return B->FConvocationConseil->Get(Premier(*B->FConvocationConseil)).NumeroConvoque; },
     &TXiPresidentConseil::ClasseStatique(),
     &TXiProfesseur::ClasseStatique(),
     {&TXiConseilDeClasse::ClasseStatique()}},
    {"disponibilite d'un professeur ou d'un responsable a une rencontre",
     [](TBaseZyvCourante& B, bool APremier) {
       B.Article(*B->FDisponibiliteRencontre, [&](TypeDisponibiliteRencontre& d) {
         d.GenreElement = APremier ? TypeGenreRencontre::GR_Professeur : TypeGenreRencontre::GR_Responsable;
         d.NumeroElement = 3;
         d.NumeroSessionRencontre = 4;
       });
     },
     [](TBaseZyvCourante& B) { return B->FDisponibiliteRencontre->NombreArticles(); },
     [](TBaseZyvCourante& B) {
       return B->FDisponibiliteRencontre->Get(Premier(*B->FDisponibiliteRencontre)).NumeroElement;
     },
     &TXiProfesseur::ClasseStatique(),
     &TXiResponsable::ClasseStatique(),
     {&TXiSessionRencontre::ClasseStatique()}},
    {"lien national d'un groupe ou d'une division",
     [](TBaseZyvCourante& B, bool APremier) {
       B.Article(*B->FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& r) {
         r.GenreRelationRessourceGEP = APremier ? TypeGenreRelationRessourceGEP::tgr_GroupeComposante
                                                : TypeGenreRelationRessourceGEP::tgr_ClassePartie;
         r.NumeroGroupe = 3;
         r.NumeroDivision = 4;
       });
     },
     [](TBaseZyvCourante& B) { return B->FRelationGroupeDivisionGEP->NombreArticles(); },
     [](TBaseZyvCourante& B) {
       return B->FRelationGroupeDivisionGEP->Get(Premier(*B->FRelationGroupeDivisionGEP)).NumeroGroupe;
     },
     &TXiGroupeGEP::ClasseStatique(),
     &TXiDivisionGEP::ClasseStatique(),
     {&TXiDivisionGEP::ClasseStatique()}},
    {"service national d'un groupe ou d'une division",
     [](TBaseZyvCourante& B, bool APremier) {
       B.Article(*B->FServiceGEP, [&](TypeServiceGEP& s) {
         s.GenreGroupe =
             APremier ? TypeGenreGroupeServiceGEP::EstUnGroupeGEP : TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
         s.NumeroGroupe = 3;
         s.NumeroModalite = 4;
         s.NumeroMatiere = 4;
         s.NumeroEtablissement = 4;
       });
     },
     [](TBaseZyvCourante& B) { return B->FServiceGEP->NombreArticles(); },
     [](TBaseZyvCourante& B) { return B->FServiceGEP->Get(Premier(*B->FServiceGEP)).NumeroGroupe; },
     &TXiGroupeGEP::ClasseStatique(),
     &TXiDivisionGEP::ClasseStatique(),
     {&TXiModaliteGEP::ClasseStatique(), &TXiMatiereGEP::ClasseStatique(), &TXiEtablissementBase::ClasseStatique()}},
};

TEST(FusionTablesZYV, UneReferenceParGenreVaDansLaTableDeSonGenre) {
  for (const CasGenre& c : CasGenres)
    for (bool secondeTraduite : {true, false})
      for (bool premierGenre : {true, false}) {
        SCOPED_TRACE(std::string(c.Nom) + (secondeTraduite ? "" : ", seconde table non traduite") +
                     (premierGenre ? ", premier genre" : ", second genre"));
        DeuxBasesZyvTables b;
        c.Ecrire(b.Source, premierGenre);
        std::vector<TranslationSemee> semees{{c.Premiere, 3, 10}};
        if (secondeTraduite) semees.push_back({c.Seconde, 3, 20});
        for (const TClasse* autre : c.Autres) semees.push_back({autre, 4, 30});
        EXPECT_EQ(b.Fusionner(MF_Fusion, semees), nullptr);
        if (!premierGenre && !secondeTraduite) {
          EXPECT_EQ(c.Nombre(b.Dest), 0u);
          continue;
        }
        ASSERT_EQ(c.Nombre(b.Dest), 1u);
        EXPECT_EQ(c.Reference(b.Dest), premierGenre ? 10u : 20u);
      }
}

// A council chair and another participant are one person by surname and first name: the destination's
// namesake receives the translation unchanged, another person is created; a civility or contact of 0
// stays 0.
template <class TXi>
void VerifierParticipantConseil(TXi* TBaseXiZYV::*ATable) {
  using T = typename TXi::TypeArticle;
  DeuxBasesZyvTables b;
  auto personne = [&](TBaseZyvCourante& B, const char* ANom, const char* AFonction) {
    return B.Article(*(B.operator->()->*ATable), [&](T& p) {
      p.Nom = ANom;
      p.Prenom = "Jean";
      p.Fonction = AFonction;
    });
  };
  personne(b.Source, "DURAND", "source");
  personne(b.Source, "MARTIN", "source");
  const uint32_t durand = personne(b.Dest, "DURAND", "destination");
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  TXi& dest = *(b.Dest.operator->()->*ATable);
  EXPECT_EQ(dest.NombreArticles(), 2u);
  EXPECT_EQ(dest.Get(durand).Fonction, "destination");
  const uint32_t martin = dest.NumeroArticleDeNomEtPrenom("MARTIN", "Jean");
  ASSERT_NE(martin, 0u);
  EXPECT_EQ(dest.Get(martin).NumeroCivilite, 0u);
  EXPECT_EQ(dest.Get(martin).NumeroCoordonnees, 0u);
}

TEST(FusionTablesZYV, UnParticipantDeConseilSeTrouveParSonNomEtSonPrenom) {
  {
    SCOPED_TRACE("president");
    VerifierParticipantConseil(&TBaseXiZYV::FPresidentConseil);
  }
  {
    SCOPED_TRACE("autre participant");
    VerifierParticipantConseil(&TBaseXiZYV::FAutreParticipantConseil);
  }
}

// A class part made for a subject requires that subject (5 -> 50, 6 unknown); made another way, its
// value is no reference and stays.
TEST(FusionTablesZYV, LaMatiereDUnePartieDeClasseEstUneReferenceRequise) {
  struct Cas {
    TypeGenreGenerationAutomatiquePartie Generation;
    uint32_t Valeur, ValeurDest;  // 0: left out
  };
  const Cas cas[] = {{TypeGenreGenerationAutomatiquePartie::GAPMatiere, 5, 50},
                     {TypeGenreGenerationAutomatiquePartie::GAPMatiere, 6, 0},
                     {TypeGenreGenerationAutomatiquePartie::GAPDedoublement, 6, 6}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Valeur) + " " + std::to_string(static_cast<int>(c.Generation)));
    DeuxBasesZyvTables b;
    b.Source.Article(*b.Source->FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.Nom = "G1";
      p.NumeroClasse = 3;
      p.GenerationAutomatique = c.Generation;
      p.ValeurGeneration = c.Valeur;
    });
    EXPECT_EQ(b.Fusionner(MF_Fusion, {{&TXiClasse::ClasseStatique(), 3, 10}, {&TXiMatiere::ClasseStatique(), 5, 50}}),
              nullptr);
    const uint32_t partie = b.Dest->FPartieDeClasse->NumeroArticleDePartitionEtNom(0, "G1");
    ASSERT_EQ(partie != 0, c.ValeurDest != 0);
    if (partie == 0) continue;
    EXPECT_EQ(b.Dest->FPartieDeClasse->Get(partie).NumeroClasse, 10u);
    EXPECT_EQ(b.Dest->FPartieDeClasse->Get(partie).ValeurGeneration, c.ValeurDest);
  }
}

// A link of two class parts (3 -> the destination's P1, 4 -> its P2): created when the destination may
// link them; not when they are parts of one group there, unless the destination holds that link already,
// which then receives the translation.
TEST(FusionTablesZYV, DeuxPartiesQuiNePeuventEtreLieesNeRecoiventPasDeLien) {
  struct Cas {
    const char* Nom;
    bool MemeGroupe, DejaLiees;
    uint32_t LiensDest;  // after the run
  };
  const Cas cas[] = {{"liables", false, false, 1}, {"d'un meme groupe", true, false, 0}, {"deja liees", true, true, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesZyvTables b;
    const uint32_t classe = b.Dest.Classe();
    const uint32_t p1 = b.Dest.Partie(classe), p2 = b.Dest.Partie(classe);
    if (c.MemeGroupe) {
      const uint32_t groupe = b.Dest.Groupe();
      b.Dest.Composante(groupe, TypeGenreRessource::PartieDivision, p1);
      b.Dest.Composante(groupe, TypeGenreRessource::PartieDivision, p2);
    }
    auto lien = [](TBaseZyvCourante& B, uint32_t APartie1, uint32_t APartie2) {
      return B.Article(*B->FRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse& l) {
        l.NumeroPartie1 = APartie1;
        l.NumeroPartie2 = APartie2;
      });
    };
    const uint32_t existant = c.DejaLiees ? lien(b.Dest, p1, p2) : 0;
    lien(b.Source, 3, 4);
    EXPECT_EQ(b.Fusionner(MF_Fusion, {{&TXiPartieDeClasse::ClasseStatique(), 3, p1},
                                      {&TXiPartieDeClasse::ClasseStatique(), 4, p2}}),
              nullptr);
    ASSERT_EQ(b.Dest->FRelationPartiesDeClasse->NombreArticles(), c.LiensDest);
    if (c.LiensDest == 0) continue;
    const uint32_t cree = b.Dest->FRelationPartiesDeClasse->NumeroDePartie1Et2(p1, p2);
    EXPECT_NE(cree, 0u);
    if (c.DejaLiees) {
      EXPECT_EQ(cree, existant);
    }
  }
}

// The fields of a record by name, as text.
std::map<std::string, std::string> ChampsParNom(TXiClientServeur_& ATable, uint32_t ANumero) {
  std::map<std::string, std::string> champs;
  for (const std::string& champ : ATable.GetInfosChamps()->StrContenu(ATable.ContenuArticle_(ANumero), true)) {
    const size_t fin = champ.find(':');
    champs[champ.substr(0, fin)] = fin == std::string::npos ? std::string() : champ.substr(fin + 1);
  }
  return champs;
}

// A record created in the destination keeps the source's value of every field its row does not name,
// in a shared table and in a product table; the fields its row names are left to their own tests.
struct CasChampsNonNommes {
  const char* Nom;
  // Writes the source record with values of its own in every field; its number.
  uint32_t (*Ecrire)(TBaseZyvCourante& ASource);
  // The table, and the record the run created in the destination.
  TXiClientServeur_& (*Table)(TBaseZyvCourante& ABase);
  uint32_t (*Cree)(TBaseZyvCourante& ADest);
  std::vector<TranslationSemee> Semees;
  std::vector<std::string> Nommes;  // with the ident
};

const CasChampsNonNommes CasDesChampsNonNommes[] = {
    {"salle",
     [](TBaseZyvCourante& B) {
       const uint32_t site = B.Article(*B->FSite, [](TypeSite& s) { s.Nom = "Annexe"; });
       return B.Article(*B->FSalle, [&](TypeSalle& s) {
         s.Nom = "Labo";
         s.NombreDOccurences = 3;
         s.Capacite = 28;
         s.NumeroSite = site;
         s.EstExtraite = true;
         s.Infos = "Paillasses";
         s.EmailResponsable = "labo@college.fr";
       });
     },
     [](TBaseZyvCourante& B) -> TXiClientServeur_& { return *B->FSalle; },
     [](TBaseZyvCourante& B) { return B->FSalle->NumeroArticleDeNom("Labo"); },
     {},
     {"Ident", "NumeroSite", "NumeroSalleGEP"}},
    {"partie de classe",
     [](TBaseZyvCourante& B) {
       return B.Article(*B->FPartieDeClasse, [](TypePartieDeClasse& p) {
         p.Nom = "G1";
         p.Effectif = 14;
         p.HorsEnseignement = true;
         p.NumeroClasse = 3;
         p.NomDivisionGEP = "6A-G1";
         p.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPFillesGarcons;
         p.ValeurGeneration = 2;
         p.Fantomitude = TypeFantomitudePartie::fPartieFantomeSubstituableClasse;
       });
     },
     [](TBaseZyvCourante& B) -> TXiClientServeur_& { return *B->FPartieDeClasse; },
     [](TBaseZyvCourante& B) { return B->FPartieDeClasse->NumeroArticleDePartitionEtNom(0, "G1"); },
     {{&TXiClasse::ClasseStatique(), 3, 10}},
     {"Ident", "NumeroClasse", "NumeroPartition", "NumeroDivisionGEP"}},
};

TEST(FusionTablesZYV, UnChampQuAucuneLigneNeNommeGardeSaValeurSource) {
  for (const CasChampsNonNommes& c : CasDesChampsNonNommes)
    for (TypeModeFusion mode : {MF_Fusion, MF_Conversion}) {
      SCOPED_TRACE(std::string(c.Nom) + (mode == MF_Fusion ? ", fusion" : ", conversion"));
      DeuxBasesZyvTables b;
      const uint32_t source = c.Ecrire(b.Source);
      EXPECT_EQ(b.Fusionner(mode, c.Semees), nullptr);
      const uint32_t cree = c.Cree(b.Dest);
      ASSERT_NE(cree, 0u);
      std::map<std::string, std::string> attendus = ChampsParNom(c.Table(b.Source), source);
      std::map<std::string, std::string> obtenus = ChampsParNom(c.Table(b.Dest), cree);
      for (const std::string& nomme : c.Nommes) {
        EXPECT_EQ(attendus.erase(nomme), 1u) << nomme;
        obtenus.erase(nomme);
      }
      EXPECT_EQ(obtenus, attendus);
    }
}

// A shift of the school year that moves every week back by the shift it is made with, refusing a week
// that would fall before the first or after the new last one.
int32_t GDecalage = 0, GNouvelleDerniere = 0;

class TDecalageEssai : public IDecalageAnneeScolaire {
 public:
  bool DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool, bool) override {
    TypeDomaine r = TypeDomaine::DomaineVide();
    for (int32_t s = 1; s <= 52; ++s)
      if (ADomaine.Contient(s)) {
        if (s - GDecalage < 1 || s - GDecalage > GNouvelleDerniere) return false;
        r.Inclure(s - GDecalage);
      }
    ADomaine = r;
    return true;
  }
};

std::unique_ptr<IDecalageAnneeScolaire> FabriqueEssai(bool, int32_t, int32_t ADecalage, int32_t ANouvelleDerniere) {
  GDecalage = ADecalage;
  GNouvelleDerniere = ANouvelleDerniere;
  return std::make_unique<TDecalageEssai>();
}

// With years that do not match, a substitution's weeks move into the destination's year (its year
// starts two weeks later); weeks that cannot move leave the substitution out. With matching years the
// weeks stay.
TEST(FusionTablesZYV, LesSemainesDUneSubstitutionPassentDansLAnneeDeLaDestination) {
  const TFabriqueDecalageAnneeScolaire precedente = InstallerFabriqueDecalageAnneeScolaire(&FabriqueEssai);
  struct Cas {
    const char* Nom;
    bool DatesIncompatibles;
    uint32_t Semaine;      // of the source substitution
    uint32_t SemaineDest;  // 0: left out
  };
  const Cas cas[] = {
      {"annees compatibles", false, 1, 1}, {"semaine decalee", true, 5, 3}, {"semaine hors de l'annee", true, 1, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesZyvTables b;
    b.Source->FParametresAnnee->SetPremiereEtDerniereDate(EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4), true);
    b.Dest->FParametresAnnee->SetPremiereEtDerniereDate(EncoderDate(2024, 9, 16), EncoderDate(2025, 7, 18), true);
    SCOPED_TRACE("source du " + std::to_string(b.Source->FParametresAnnee->DateDebutPremiereSemaine()) + " au " +
                 std::to_string(b.Source->FParametresAnnee->DerniereDate()) + ", destination du " +
                 std::to_string(b.Dest->FParametresAnnee->PremiereDate()) + " au " +
                 std::to_string(b.Dest->FParametresAnnee->DerniereDate()));
    if (c.DatesIncompatibles) b.Options.ContextesFusion = TypeContextesFusion{cfAvecDatesIncompatibles};
    b.Source.Article(*b.Source->FRelationCoursSubstitut, [&](TypeRelationCoursSubstitut& r) {
      r.NumeroCoursNormal = 3;
      r.NumeroCoursSubstitut = 4;
      r.Domaine = TypeDomaine::DomaineVide();
      r.Domaine.Inclure(c.Semaine);
    });
    EXPECT_EQ(b.Fusionner(MF_Fusion, {{&TXiCours::ClasseStatique(), 3, 10}, {&TXiCours::ClasseStatique(), 4, 11}}),
              nullptr);
    ASSERT_EQ(b.Dest->FRelationCoursSubstitut->NombreArticles(), c.SemaineDest == 0 ? 0u : 1u);
    if (c.SemaineDest == 0) continue;
    const TypeRelationCoursSubstitut r =
        b.Dest->FRelationCoursSubstitut->Get(Premier(*b.Dest->FRelationCoursSubstitut));
    EXPECT_EQ(r.NumeroCoursNormal, 10u);
    EXPECT_EQ(r.NumeroCoursSubstitut, 11u);
    TypeDomaine attendu = TypeDomaine::DomaineVide();
    attendu.Inclure(c.SemaineDest);
    EXPECT_EQ(r.Domaine * TypeDomaine::DomainePlein(), attendu);
  }
  InstallerFabriqueDecalageAnneeScolaire(precedente);
}

}  // namespace
}  // namespace nv
