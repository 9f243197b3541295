// The GEP model routines on a small product base made current: the look-ups by establishment, the
// subject of a GEP subject, the first election modality, the relations that call for a structure, the
// teacher of a GEP teacher, and walks that nest and put back every current article.
#include "exchange/gep/modele_gep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extensions.h"
#include "engine/domain/echanges_gep.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {
namespace NV_FICHIER {

using M = TypeModaliteDElection;

class ModeleGEP : public ::testing::Test {
 protected:
  test::TBaseZyvCourante Base;

  uint32_t MatiereGEP(uint32_t AEtablissement, const std::string& ACode) {
    return Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& g) {
      g.Code = TypeChaineCourte6(ACode);
      g.Matricule = TypeChaineCourte6("M" + ACode);
      g.NumeroEtablissementBase = AEtablissement;
    });
  }
  uint32_t Matiere(const std::string& ACode) {
    return Base.Article(*Base->FMatiere, [&](TypeMatiere& m) { m.Code = ACode; });
  }
  void Lier(uint32_t AMatiere, uint32_t AMatiereGEP) {
    Base.Article(*Base->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = AMatiere;
      r.NumeroMatiereGEP = AMatiereGEP;
    });
  }
};

TEST_F(ModeleGEP, MatiereGEPParCodeDUnEtablissement) {
  const uint32_t e1 = MatiereGEP(1, "ANG");
  const uint32_t e2 = MatiereGEP(2, "FRA");
  struct Cas {
    std::string Code;
    uint32_t Etablissement;
    uint32_t Attendu;
  };
  for (const Cas& c :
       std::vector<Cas>{{"ANG", 1, e1}, {"FRA", 2, e2}, {"FRA", 1, 0}, {"ANG", 2, 0}, {"ang", 1, 0}, {"XXX", 1, 0}}) {
    SCOPED_TRACE(c.Code + " " + std::to_string(c.Etablissement));
    EXPECT_EQ(TMatiereGEP::DeCodeEtEtablissement(c.Code, c.Etablissement), c.Attendu);
    EXPECT_EQ(TMatiereGEP::DeMatriculeEtEtablissement("M" + c.Code, c.Etablissement), c.Attendu);
    uint32_t numero = 99;
    EXPECT_EQ(TMatiereGEP::Existe(c.Etablissement, c.Code, numero), c.Attendu != 0);
    EXPECT_EQ(numero, c.Attendu);
    EXPECT_EQ(ChercherMatiereGEPParEtablissementEtCode(c.Etablissement, c.Code), c.Attendu != 0);
    if (c.Attendu != 0) EXPECT_EQ(Base->FMatiereGEP->NumArticleCourant(), c.Attendu);
    EXPECT_EQ(MatiereGEPDeLEtablissement(c.Attendu, c.Etablissement), c.Attendu != 0);
  }
}

TEST_F(ModeleGEP, GroupesEtModalitesGEP) {
  const uint32_t g1 = Base.Article(*Base->FGroupeGEP, [](TypeGroupeGEP& g) {
    g.Nom = TypeChaineCourte16("3A_ANG");
    g.NumeroEtablissementBase = 1;
  });
  uint32_t numero = 99;
  EXPECT_TRUE(TGroupeGEP::Existe(1, "3A_ANG", numero));
  EXPECT_EQ(numero, g1);
  EXPECT_FALSE(TGroupeGEP::Existe(2, "3A_ANG", numero));
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(TGroupeGEP::DeNomEtEtablissementBase("3a_ang", 1), 0u);  // exact, case-sensitive
  EXPECT_TRUE(ChercherGroupeGEPParNom(1, "3A_ANG"));
  EXPECT_EQ(Base->FGroupeGEP->NumArticleCourant(), g1);

  const uint32_t m = Base.Article(*Base->FModaliteGEP, [](TypeModaliteGEP& g) { g.Code = TypeChaineCourte2("CG"); });
  EXPECT_EQ(TModaliteGEP::DeCode("CG"), m);
  EXPECT_EQ(TModaliteGEP::DeCode("CGX"), m);  // cut to the field's two characters
  EXPECT_EQ(TModaliteGEP::DeCode("AB"), 0u);
  EXPECT_EQ(StrCodeModaliteGEP(m), "CG");
  EXPECT_EQ(StrCodeModaliteGEP(m + 1), "");
  EXPECT_EQ(ModeImportExport(), TypeModeImportExport::Aucun);
}

TEST_F(ModeleGEP, LaMatiereDeCodeEgalSansEspacesEstPreferee) {
  const uint32_t gep = MatiereGEP(1, " ANG ");
  const uint32_t autre = Matiere("LV1");
  const uint32_t egale = Matiere("ANG  ");
  Lier(autre, gep);
  Lier(egale, gep);
  EXPECT_EQ(NumeroMatiereDeMatiereGEP(gep), egale);
  const uint32_t seule = MatiereGEP(1, "ESP");
  Lier(autre, seule);
  EXPECT_EQ(NumeroMatiereDeMatiereGEP(seule), autre);
  EXPECT_EQ(NumeroMatiereDeMatiereGEP(MatiereGEP(1, "ALL")), 0u);
  EXPECT_TRUE(AccederMatiereDeMatiereGEP(gep));
  EXPECT_EQ(Base->FMatiere->NumArticleCourant(), egale);
}

TEST_F(ModeleGEP, LesParcoursImbriquesRemettentChaqueArticleCourant) {
  const uint32_t g1 = MatiereGEP(1, "ANG");
  const uint32_t g2 = MatiereGEP(1, "ESP");
  const uint32_t m1 = Matiere("ANG");
  const uint32_t m2 = Matiere("ESP");
  Lier(m1, g1);
  Lier(m2, g1);
  Lier(m1, g2);
  Base->FMatiere->AccederParNumero(m2);
  Base->FMatiereGEP->AccederParNumero(g2);
  const uint32_t lienCourant = Base->FRelationMatiereMatiereGEP->NumArticleCourant();
  std::vector<std::string> vus;
  EXPECT_FALSE(ParcourirMatieresDeMatiereGEP(g1, [&](void*) {
    const uint32_t matiere = Base->FMatiere->NumArticleCourant();
    ParcourirMatieresGEPDeMatiere(matiere, [&](void*) {
      vus.push_back(std::to_string(matiere) + ">" + std::to_string(Base->FMatiereGEP->NumArticleCourant()));
      return false;
    });
    EXPECT_EQ(Base->FMatiere->NumArticleCourant(), matiere);
    return false;
  }));
  EXPECT_EQ(vus, (std::vector<std::string>{std::to_string(m1) + ">" + std::to_string(g1),
                                           std::to_string(m1) + ">" + std::to_string(g2),
                                           std::to_string(m2) + ">" + std::to_string(g1)}));
  EXPECT_EQ(Base->FMatiere->NumArticleCourant(), m2);
  EXPECT_EQ(Base->FMatiereGEP->NumArticleCourant(), g2);
  EXPECT_EQ(Base->FRelationMatiereMatiereGEP->NumArticleCourant(), lienCourant);
  // The first true stops the walk.
  int appels = 0;
  EXPECT_TRUE(ParcourirMatieresDeMatiereGEP(g1, [&](void*) { return ++appels == 1; }));
  EXPECT_EQ(appels, 1);
}

TEST_F(ModeleGEP, PremiereModaliteDElection) {
  const uint32_t mef = Base.Article(*Base->FMEF, [](TypeMEF& m) { m.Code = TypeChaineCourte6("3EME"); });
  const uint32_t matiere = Matiere("ANG");
  for (M modalite : {M::Facultative, M::Sans, M::SansModalite, M::Obligatoire})
    Base.Article(*Base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = mef;
      r.NumeroMatiere = matiere;
      r.ModaliteDElection = modalite;
    });
  EXPECT_EQ(TRelationMatiereMEF::GetPremiereModaliteDElection(matiere, mef, false), M::SansModalite);
  EXPECT_EQ(TRelationMatiereMEF::GetPremiereModaliteDElection(matiere, mef, true), M::Obligatoire);
  EXPECT_EQ(TRelationMatiereMEF::GetPremiereModaliteDElection(Matiere("FRA"), mef, true), M::SansModalite);
}

TEST_F(ModeleGEP, RelationQuiDemandeUneStructure) {
  const uint32_t niveau = Base->FMEF->NombreArticles() + 1;  // any non-zero level number
  const uint32_t mef = Base.Article(*Base->FMEF, [&](TypeMEF& m) {
    m.Code = TypeChaineCourte6("4EME");
    m.NumeroNiveau = niveau;
  });
  const uint32_t matiere = Matiere("ANG");
  struct Cas {
    const char* Nom;
    double Classe, Dedoublee, Reduite;
    bool Desactivee;
    bool Structure;
  };
  for (const Cas& c : std::vector<Cas>{{"trois durees nulles", 0, 0, 0, false, false},
                                       {"une duree", 0, 0.1, 0, false, true},
                                       {"desactivee", 3, 0, 0, true, false}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t relation = Base.Article(*Base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = mef;
      r.NumeroMatiere = matiere;
      r.DureeClasseEtablissement = TypeDuree::Create(c.Classe);
      r.DureeDedoubleeEtablissement = TypeDuree::Create(c.Dedoublee);
      r.DureeReduiteEtablissement = TypeDuree::Create(c.Reduite);
      r.Desactivee = c.Desactivee;
    });
    EXPECT_EQ(TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(relation), c.Structure);
    EXPECT_EQ(TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(relation), !c.Desactivee);
  }
  EXPECT_FALSE(TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(0));
}

TEST_F(ModeleGEP, ProfesseurDeProfesseurGEPSansLienEstLArticleVide) {
  const uint32_t gep = Base.Article(*Base->FProfesseurGEP, [](TypeProfesseurGEP&) {});
  const uint32_t lie = Base.Article(*Base->FProfesseurGEP, [](TypeProfesseurGEP&) {});
  const uint32_t prof = Base.Article(*Base->FProfesseur, [](TypeProfesseur& p) { p.Nom = "MARTIN"; });
  Base.Article(*Base->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
    r.NumeroProfesseur = prof;
    r.NumeroProfesseurGEP = lie;
  });
  const uint32_t vide = Base.Article(*Base->FProfesseur, [](TypeProfesseur&) {});
  Base->FProfesseur->SetNumeroArticleVide(vide);
  EXPECT_EQ(ProfesseurDeProfesseurGEP(gep), vide);
  EXPECT_EQ(ProfesseurDeProfesseurGEP(lie), prof);
  EXPECT_FALSE(ChercherRelationDeProfesseurGEP(gep));
  EXPECT_TRUE(ChercherRelationDeProfesseurGEP(lie));
  EXPECT_TRUE(ChercherRelationProfesseurProfesseurGEP(prof, lie));
  EXPECT_FALSE(ChercherRelationProfesseurProfesseurGEP(prof, gep));
}

TEST_F(ModeleGEP, LePortDuMoteurRepondDesTables) {
  const uint32_t gepAutre =
      Base.Article(*Base->FProfesseurGEP, [](TypeProfesseurGEP& g) { g.NumeroEtablissementBase = 2; });
  const uint32_t gep = Base.Article(*Base->FProfesseurGEP, [](TypeProfesseurGEP& g) { g.NumeroEtablissementBase = 1; });
  const uint32_t prof = Base.Article(*Base->FProfesseur, [](TypeProfesseur& p) { p.Nom = "MARTIN"; });
  for (uint32_t lie : {gepAutre, gep})
    Base.Article(*Base->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
      r.NumeroProfesseur = prof;
      r.NumeroProfesseurGEP = lie;
    });
  const uint32_t matiereGEP = MatiereGEP(1, "ANG");
  const uint32_t matiere = Matiere("ANG");
  Lier(matiere, matiereGEP);

  EXPECT_FALSE(EchangesGEPMoteur()->AccederRelationMatiereMatiereGEP(matiere, matiereGEP));
  ASSERT_FALSE(GetEchangesGEPMoteur());
  EnregistrerEchangesGEPModele();
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IEchangesGEPMoteur::IID); }
  } retrait;
  IPtr<IEchangesGEPMoteur> port = GetEchangesGEPMoteur();
  ASSERT_TRUE(port);
  EnregistrerEchangesGEPModele();  // a second registration keeps the first
  EXPECT_EQ(GetEchangesGEPMoteur().get(), port.get());
  EXPECT_TRUE(port->AccederRelationMatiereMatiereGEP(matiere, matiereGEP));
  EXPECT_FALSE(port->AccederRelationMatiereMatiereGEP(matiere, 0));
  Base->FProfesseur->AccederParNumero(prof);
  EXPECT_EQ(port->ProfesseurGEPDuProfesseurCourant(1), gep);
  EXPECT_EQ(port->ProfesseurGEPDuProfesseurCourant(2), gepAutre);
  EXPECT_TRUE(port->ProfesseurALienGEPDansEtablissement(prof, 1));
  EXPECT_FALSE(port->ProfesseurALienGEPDansEtablissement(prof, 3));
  EXPECT_TRUE(port->ChercherRelationDeProfesseurGEP(gep));
  Base->FMatiereGEP->AccederParNumero(matiereGEP);
  EXPECT_EQ(port->StrCodeMatiereGEPCourante(), "ANG");
}

}  // namespace NV_FICHIER
}  // namespace nv
