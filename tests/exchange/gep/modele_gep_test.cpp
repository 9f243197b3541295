// The GEP model routines on a small product base made current: the look-ups by establishment, the
// subject of a GEP subject, the first election modality, the relations that call for a structure, the
// teacher of a GEP teacher, walks that nest and put back every current article, the establishments an
// import works on and the courses split for the services.
#include "exchange/gep/modele_gep.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/echanges_gep.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/services_maintenance_essai.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_configuration.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv {
namespace NV_FICHIER {

using M = TypeModaliteDElection;

// Both bounds are included: Semaines(1, 12) holds twelve weeks. A start after the end adds no
// week, since the loop body never runs.
TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  for (int w = ADebut; w <= AFin; ++w) d.Inclure(w);
  return d;
}

// Each test gets a fresh fixture and so a fresh Base. The routines under test take no base as
// argument: they read the one Base makes current, which is why tests place current articles by
// hand before some calls. Base.Article creates an article, lets the lambda fill its fields and
// gives back its number.
class ModeleGEP : public ::testing::Test {
 protected:
  test::TBaseZyvCourante Base;

  // The matricule is the code with an "M" in front, "ANG" giving "MANG", so one table of cases can
  // drive the look-ups by code and by matricule alike. Codes of five characters at most keep the
  // matricule within six.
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
  // Nothing here holds a subject to one GEP subject or the reverse; the walk tests rely on links
  // that are many on both sides.
  void Lier(uint32_t AMatiere, uint32_t AMatiereGEP) {
    Base.Article(*Base->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = AMatiere;
      r.NumeroMatiereGEP = AMatiereGEP;
    });
  }
};

// A look-up must match the code and the establishment together, and every routine that answers the
// question must agree on the same row.
TEST_F(ModeleGEP, MatiereGEPParCodeDUnEtablissement) {
  const uint32_t e1 = MatiereGEP(1, "ANG");
  const uint32_t e2 = MatiereGEP(2, "FRA");
  struct Cas {
    std::string Code;
    uint32_t Etablissement;
    uint32_t Attendu;
  };
  // After the two hits, the next two rows swap the establishments of codes that do exist, so a
  // search by code alone would fail them. Then come a code that differs by case only and an
  // unknown one; both must answer 0.
  for (const Cas& c :
       std::vector<Cas>{{"ANG", 1, e1}, {"FRA", 2, e2}, {"FRA", 1, 0}, {"ANG", 2, 0}, {"ang", 1, 0}, {"XXX", 1, 0}}) {
    SCOPED_TRACE(c.Code + " " + std::to_string(c.Etablissement));
    EXPECT_EQ(TMatiereGEP::DeCodeEtEtablissement(c.Code, c.Etablissement), c.Attendu);
    EXPECT_EQ(TMatiereGEP::DeMatriculeEtEtablissement("M" + c.Code, c.Etablissement), c.Attendu);
    // 99 is the number of no article here. A miss must write 0 over it, so an implementation that
    // left the variable untouched would be caught.
    uint32_t numero = 99;
    EXPECT_EQ(TMatiereGEP::Existe(c.Etablissement, c.Code, numero), c.Attendu != 0);
    EXPECT_EQ(numero, c.Attendu);
    EXPECT_EQ(ChercherMatiereGEPParEtablissementEtCode(c.Etablissement, c.Code), c.Attendu != 0);
    // The current article is checked on a hit only; on a miss this test asks nothing of where the
    // table stands.
    if (c.Attendu != 0) {
      EXPECT_EQ(Base->FMatiereGEP->NumArticleCourant(), c.Attendu);
    }
    // On the rows of misses this asks about article 0, which belongs to no establishment and must
    // answer false.
    EXPECT_EQ(MatiereGEPDeLEtablissement(c.Attendu, c.Etablissement), c.Attendu != 0);
  }
}

TEST_F(ModeleGEP, GroupesEtModalitesGEP) {
  // One group is enough: the refusals come from asking for it in another establishment or in
  // another case.
  const uint32_t g1 = Base.Article(*Base->FGroupeGEP, [](TypeGroupeGEP& g) {
    g.Nom = TypeChaineCourte16("3A_ANG");
    g.NumeroEtablissementBase = 1;
  });
  uint32_t numero = 99;
  EXPECT_TRUE(TGroupeGEP::Existe(1, "3A_ANG", numero));
  EXPECT_EQ(numero, g1);
  // numero still holds g1 from the call before, so the 0 checked next proves that a miss
  // overwrites the result.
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
  // m + 1 is the number of no modality, as a single one was created. The code of a missing article
  // is the empty string, not an error.
  EXPECT_EQ(StrCodeModaliteGEP(m + 1), "");
  // Nothing in this test starts an import or an export, so the mode must be at rest.
  EXPECT_EQ(ModeImportExport(), TypeModeImportExport::Aucun);
}

// When several subjects are linked to a GEP subject, the one whose code equals its code once the
// spaces are removed wins; failing that, a linked subject still answers.
TEST_F(ModeleGEP, LaMatiereDeCodeEgalSansEspacesEstPreferee) {
  // The spaces differ on purpose: " ANG " and "ANG  " are equal only after trimming, so a plain
  // comparison of the two codes would find no match.
  const uint32_t gep = MatiereGEP(1, " ANG ");
  const uint32_t autre = Matiere("LV1");
  const uint32_t egale = Matiere("ANG  ");
  // The subject with another code is linked first, so taking the first link would give autre and
  // fail the test.
  Lier(autre, gep);
  Lier(egale, gep);
  EXPECT_EQ(NumeroMatiereDeMatiereGEP(gep), egale);
  // "ESP" has a single link, to "LV1". No code is equal, and the linked subject is given all the
  // same.
  const uint32_t seule = MatiereGEP(1, "ESP");
  Lier(autre, seule);
  EXPECT_EQ(NumeroMatiereDeMatiereGEP(seule), autre);
  // A GEP subject without a link gives 0.
  EXPECT_EQ(NumeroMatiereDeMatiereGEP(MatiereGEP(1, "ALL")), 0u);
  // The same choice as above, but the chosen subject becomes the current article instead of being
  // returned by number.
  EXPECT_TRUE(AccederMatiereDeMatiereGEP(gep));
  EXPECT_EQ(Base->FMatiere->NumArticleCourant(), egale);
}

// The walks pass data through the current articles of the tables, so a walk started inside another
// could spoil the position of the outer one. This test nests two of them over the same links and
// then checks all three tables.
TEST_F(ModeleGEP, LesParcoursImbriquesRemettentChaqueArticleCourant) {
  const uint32_t g1 = MatiereGEP(1, "ANG");
  const uint32_t g2 = MatiereGEP(1, "ESP");
  const uint32_t m1 = Matiere("ANG");
  const uint32_t m2 = Matiere("ESP");
  Lier(m1, g1);
  Lier(m2, g1);
  Lier(m1, g2);
  Base->FMatiere->AccederParNumero(m2);
  // g2 is not the GEP subject the walk ends on, which is g1, so a walk that left the table where
  // it stopped would be seen.
  Base->FMatiereGEP->AccederParNumero(g2);
  // Whatever link is current here is noted as it stands; the walk has to give it back.
  const uint32_t lienCourant = Base->FRelationMatiereMatiereGEP->NumArticleCourant();
  std::vector<std::string> vus;
  EXPECT_FALSE(ParcourirMatieresDeMatiereGEP(g1, [&](void*) {
    // The number is copied before the inner walk, as the current article is the only thing that
    // tells the callback which subject it is called for.
    const uint32_t matiere = Base->FMatiere->NumArticleCourant();
    ParcourirMatieresGEPDeMatiere(matiere, [&](void*) {
      vus.push_back(std::to_string(matiere) + ">" + std::to_string(Base->FMatiereGEP->NumArticleCourant()));
      // A callback that returns false asks for the next article. The walk itself returns true only
      // when a callback stopped it, hence the EXPECT_FALSE around a complete one.
      return false;
    });
    // The inner walk used the same links. If it did not restore what it moved, the outer walk
    // would go on from the wrong place.
    EXPECT_EQ(Base->FMatiere->NumArticleCourant(), matiere);
    return false;
  }));
  // m1 has two links and m2 one, so there are three pairs: m1 with g1, m1 with g2, then m2 with
  // g1.
  EXPECT_EQ(vus, (std::vector<std::string>{std::to_string(m1) + ">" + std::to_string(g1),
                                           std::to_string(m1) + ">" + std::to_string(g2),
                                           std::to_string(m2) + ">" + std::to_string(g1)}));
  EXPECT_EQ(Base->FMatiere->NumArticleCourant(), m2);
  EXPECT_EQ(Base->FMatiereGEP->NumArticleCourant(), g2);
  EXPECT_EQ(Base->FRelationMatiereMatiereGEP->NumArticleCourant(), lienCourant);
  // The first true stops the walk.
  int appels = 0;
  // Two subjects are linked to g1, so a count of one call shows that the second was not visited.
  EXPECT_TRUE(ParcourirMatieresDeMatiereGEP(g1, [&](void*) { return ++appels == 1; }));
  EXPECT_EQ(appels, 1);
}

// Several relations may join one subject and one MEF. The last argument changes which modality is
// answered: here false gives SansModalite and true gives Obligatoire.
TEST_F(ModeleGEP, PremiereModaliteDElection) {
  const uint32_t mef = Base.Article(*Base->FMEF, [](TypeMEF& m) { m.Code = TypeChaineCourte6("3EME"); });
  const uint32_t matiere = Matiere("ANG");
  // Facultative is created first and is answered by neither call below, so "first" does not mean
  // first created. Changing this order must not change the results.
  for (M modalite : {M::Facultative, M::Sans, M::SansModalite, M::Obligatoire})
    Base.Article(*Base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = mef;
      r.NumeroMatiere = matiere;
      r.ModaliteDElection = modalite;
    });
  EXPECT_EQ(TRelationMatiereMEF::GetPremiereModaliteDElection(matiere, mef, false), M::SansModalite);
  EXPECT_EQ(TRelationMatiereMEF::GetPremiereModaliteDElection(matiere, mef, true), M::Obligatoire);
  // "FRA" has no relation with the MEF. The answer is then SansModalite, even with the flag that
  // passes over that value when relations exist.
  EXPECT_EQ(TRelationMatiereMEF::GetPremiereModaliteDElection(Matiere("FRA"), mef, true), M::SansModalite);
}

// Two questions are asked of the same relation. The structure needs a duration and a relation that
// is not disabled; the forecast service only needs it not disabled.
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
  // One non-zero duration out of three is enough, as 0.1 in Dedoublee shows. Disabling outweighs
  // the durations: the last row has 3 in Classe and still wants no structure.
  for (const Cas& c : std::vector<Cas>{{"trois durees nulles", 0, 0, 0, false, false},
                                       {"une duree", 0, 0.1, 0, false, true},
                                       {"desactivee", 3, 0, 0, true, false}}) {
    SCOPED_TRACE(c.Nom);
    // Each row adds a further relation for the same MEF and subject. The checks go by the
    // relation's own number, so the earlier rows do not weigh on them.
    const uint32_t relation = Base.Article(*Base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = mef;
      r.NumeroMatiere = matiere;
      r.DureeClasseEtablissement = TypeDuree::Create(c.Classe);
      r.DureeDedoubleeEtablissement = TypeDuree::Create(c.Dedoublee);
      r.DureeReduiteEtablissement = TypeDuree::Create(c.Reduite);
      r.Desactivee = c.Desactivee;
    });
    EXPECT_EQ(TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(relation), c.Structure);
    // Durations play no part here: the first row, with three zeros, must still answer true.
    EXPECT_EQ(TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(relation), !c.Desactivee);
  }
  // 0 is the number of no relation and must answer false rather than read an article.
  EXPECT_FALSE(TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(0));
}

TEST_F(ModeleGEP, ProfesseurDeProfesseurGEPSansLienEstLArticleVide) {
  const uint32_t gep = Base.Article(*Base->FProfesseurGEP, [](TypeProfesseurGEP&) {});
  // Two GEP teachers with nothing filled in, told apart only by the link given to the second.
  const uint32_t lie = Base.Article(*Base->FProfesseurGEP, [](TypeProfesseurGEP&) {});
  const uint32_t prof = Base.Article(*Base->FProfesseur, [](TypeProfesseur& p) { p.Nom = "MARTIN"; });
  Base.Article(*Base->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
    r.NumeroProfesseur = prof;
    r.NumeroProfesseurGEP = lie;
  });
  const uint32_t vide = Base.Article(*Base->FProfesseur, [](TypeProfesseur&) {});
  // The table is told which article stands for "no teacher". An unlinked GEP teacher must give
  // that number and not 0, so a caller can go to the article without a test of its own.
  Base->FProfesseur->SetNumeroArticleVide(vide);
  EXPECT_EQ(ProfesseurDeProfesseurGEP(gep), vide);
  EXPECT_EQ(ProfesseurDeProfesseurGEP(lie), prof);
  EXPECT_FALSE(ChercherRelationDeProfesseurGEP(gep));
  EXPECT_TRUE(ChercherRelationDeProfesseurGEP(lie));
  // The search by pair needs both ends to match: prof has a link, but not to gep.
  EXPECT_TRUE(ChercherRelationProfesseurProfesseurGEP(prof, lie));
  EXPECT_FALSE(ChercherRelationProfesseurProfesseurGEP(prof, gep));
}

// The first link of an individual answers; in a base of several establishments, a link whose GEP teacher
// is of another establishment, or whose teacher is the one given, passes the word to the next link.
TEST_F(ModeleGEP, AutreProfesseurLieAuProfesseurGEP) {
  const uint32_t p1 = Base.Article(*Base->FProfesseur, [](TypeProfesseur& p) { p.Nom = "MARTIN"; });
  const uint32_t p2 = Base.Article(*Base->FProfesseur, [](TypeProfesseur& p) { p.Nom = "DURAND"; });
  const uint32_t g1 = Base.Article(*Base->FProfesseurGEP, [](TypeProfesseurGEP& g) { g.NumeroEtablissementBase = 1; });
  const uint32_t g2 = Base.Article(*Base->FProfesseurGEP, [](TypeProfesseurGEP& g) { g.NumeroEtablissementBase = 2; });
  // The individual number sits on the link itself, as text, and is what the routine searches by.
  const auto lier = [&](uint32_t AProfesseur, uint32_t AProfesseurGEP, const char* AIndividu) {
    Base.Article(*Base->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
      r.NumeroProfesseur = AProfesseur;
      r.NumeroProfesseurGEP = AProfesseurGEP;
      r.NumeroIndividuGEP = TypeChaineCourte10(AIndividu);
    });
  };
  // The order of these three calls counts. For "AB12" the link of p1, whose GEP teacher is of
  // establishment 2, is met before that of p2, whose GEP teacher is of establishment 1.
  lier(p1, g2, "AB12");
  lier(p2, g1, "AB12");
  lier(p2, 0, "CD34");  // its GEP teacher does not exist
  struct Cas {
    const char* Individu;
    uint32_t Etablissement;
    uint32_t Professeur;
    bool Seul, Plusieurs;  // in a base of one establishment, of several
  };
  // Row one, p1 in establishment 1: alone, the first link is p1's own, so false; with several, it
  // is passed over and p2's link answers true. Row two, p2: alone, p1's link answers true; with
  // several, the second link is p2's own, so false. "ab12" also shows that case is ignored. A link
  // without an existing GEP teacher, "CD34", still counts.
  const std::vector<Cas> cas{
      {"AB12", 1, p1, false, true},  {"ab12", 1, p2, true, false}, {"AB12", 2, p1, false, false},
      {"AB12", 2, p2, true, true},   {"CD34", 1, p1, true, true},  {"CD34", 1, p2, false, false},
      {"EF56", 1, p1, false, false},
  };
  // The same rows are read twice with different expectations, so the number of establishments must
  // be known before each pass. At most one here selects the column Seul.
  ASSERT_LE(Base->FEtablissementBase->NombreArticles(), 1u);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("one establishment ") + c.Individu + " " + std::to_string(c.Etablissement));
    EXPECT_EQ(AutreProfesseurLieAuProfesseurGEP(c.Individu, c.Etablissement, c.Professeur), c.Seul);
  }
  // Adding two establishments brings the base above one whatever it held, and so switches the
  // routine to its other behaviour without touching the links.
  for (TypeRangEtablissement rang : {TypeRangEtablissement::Et_Secondaire, TypeRangEtablissement::Et_Transitoire})
    Base.Article(*Base->FEtablissementBase, [&](TypeEtablissementBase& e) { e.Rang = rang; });
  ASSERT_GT(Base->FEtablissementBase->NombreArticles(), 1u);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("several establishments ") + c.Individu + " " + std::to_string(c.Etablissement));
    EXPECT_EQ(AutreProfesseurLieAuProfesseurGEP(c.Individu, c.Etablissement, c.Professeur), c.Plusieurs);
  }
}

// The services of a subject and a modality given to a division, then to the groups the division is part
// of; the others passed over, the duration carried, the current service put back.
TEST_F(ModeleGEP, ServicesGEPDeMatiereModaliteDivision) {
  // Plain numbers without articles behind them: the walk compares the numbers carried by the
  // relations and the services.
  const uint32_t division = 7, groupe = 3, autreGroupe = 4, matiere = 11, autreMatiere = 12;
  for (uint32_t g : {groupe, autreGroupe})
    Base.Article(*Base->FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& r) {
      // groupe is made of division 7 and autreGroupe of division 8, so only the first should bring
      // its services to division 7.
      r.GenreRelationRessourceGEP = TypeGenreRelationRessourceGEP::tgr_GroupeComposante;
      r.NumeroGroupe = g;
      r.NumeroDivision = g == groupe ? division : division + 1;
    });
  // The division as a part of a division is no composition.
  Base.Article(*Base->FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& r) {
    // Were this kind of relation taken for a composition, the service of autreGroupe, with its
    // 1000, would join the result.
    r.GenreRelationRessourceGEP = TypeGenreRelationRessourceGEP::tgr_ClassePartie;
    r.NumeroGroupe = autreGroupe;
    r.NumeroDivision = division;
  });
  // NumeroGroupe holds either a group or a division; AGroupe says which. The number alone is
  // ambiguous, and a search must test both.
  const auto service = [&](uint32_t AMatiere, bool AGroupe, uint32_t ANumeroGroupe, M AModalite, uint32_t ADuree) {
    return Base.Article(*Base->FServiceGEP, [&](TypeServiceGEP& s) {
      // The count of services grows with each creation, which gives each one its own matricule.
      s.Matricule = TypeChaineCourte5("S" + std::to_string(Base->FServiceGEP->NombreArticles()));
      s.NumeroMatiere = AMatiere;
      DefinirDonneAUnGroupe(s, AGroupe);
      s.NumeroGroupe = ANumeroGroupe;
      s.ModaliteDElection = AModalite;
      s.DureeEnseignee = ADuree;
    });
  };
  // The group's service is created before the division's, yet expected after it: the walk goes by
  // division first and groups next, not by order of creation.
  const uint32_t duGroupe = service(matiere, true, groupe, M::Obligatoire, 20);
  const uint32_t deLaDivision = service(matiere, false, division, M::Obligatoire, 10);
  // The services to be passed over carry 1000, so a single one taken by mistake shows at once in
  // the total. Each differs from a wanted one by one trait: modality, group, kind of holder or
  // subject.
  service(matiere, false, division, M::Facultative, 1000);
  service(matiere, true, autreGroupe, M::Obligatoire, 1000);
  service(matiere, false, groupe, M::Obligatoire, 1000);  // a division that carries the group's number
  service(autreMatiere, false, division, M::Obligatoire, 1000);
  // The walk ends on the group's service, so finding this one current afterwards proves that it
  // was put back.
  Base->FServiceGEP->AccederParNumero(deLaDivision);
  std::vector<uint32_t> vus;
  // Starting from 1 shows that the walk adds to the caller's value and does not reset it: 1 + 10
  // for the division + 20 for the group = 31.
  uint32_t duree = 1;
  // The callback gets the running duration by reference and reads the service from the table's
  // current article.
  const auto ajouter = [&](uint32_t& ADuree) {
    vus.push_back(Base->FServiceGEP->NumArticleCourant());
    ADuree += Base->FServiceGEP->ArticleCourant().DureeEnseignee;
    return false;
  };
  EXPECT_FALSE(ParcourirServicesGEPDeMatiereModaliteDivision(matiere, M::Obligatoire, division, duree, ajouter));
  EXPECT_EQ(vus, (std::vector<uint32_t>{deLaDivision, duGroupe}));
  EXPECT_EQ(duree, 31u);
  EXPECT_EQ(Base->FServiceGEP->NumArticleCourant(), deLaDivision);
  vus.clear();
  // Stopping at the first service must both return true and leave the group's service unvisited.
  EXPECT_TRUE(
      ParcourirServicesGEPDeMatiereModaliteDivision(matiere, M::Obligatoire, division, duree, [&](uint32_t& ADuree) {
        ajouter(ADuree);
        return true;
      }));
  EXPECT_EQ(vus, (std::vector<uint32_t>{deLaDivision}));
  // No service has this modality. An empty walk returns false, like one that went to its end.
  EXPECT_FALSE(ParcourirServicesGEPDeMatiereModaliteDivision(matiere, M::Sans, division, duree, ajouter));
}

// The walks of an establishment's GEP subjects and groups in code and name order, the first GEP relation
// of an establishment in creation order, the GEP relations of every GEP subject of the current subject.
TEST_F(ModeleGEP, ParcoursEtPremiersDUnEtablissement) {
  // The codes are created in the order ZZZ, BBB, AAA, so a walk in order of creation could not
  // pass for one in order of code.
  const uint32_t zzz = MatiereGEP(1, "ZZZ");
  const uint32_t ailleurs = MatiereGEP(2, "BBB");
  const uint32_t aaa = MatiereGEP(1, "AAA");
  std::vector<uint32_t> vus;
  // Makes a callback that notes the current number of the given table, whichever it is. It keeps a
  // reference to vus and a pointer to the table, so it must not outlive this test.
  const auto noter = [&vus](TXiCourant& ATable) {
    return [&vus, table = &ATable](void*) {
      vus.push_back(table->NumArticleCourant());
      return false;
    };
  };
  EXPECT_FALSE(ParcourirMatieresGEPDEtablissement(1, noter(*Base->FMatiereGEP)));
  EXPECT_EQ(vus, (std::vector<uint32_t>{aaa, zzz}));
  // The count covers all establishments, unlike the walk above: three GEP subjects here, of which
  // establishment 1 has two.
  EXPECT_EQ(NombreMatieresGEP(), Base->FMatiereGEP->NombreArticles());

  const auto groupeGEP = [&](const char* ANom, uint32_t AEtablissement) {
    return Base.Article(*Base->FGroupeGEP, [&](TypeGroupeGEP& g) {
      g.Nom = TypeChaineCourte16(ANom);
      g.NumeroEtablissementBase = AEtablissement;
    });
  };
  const uint32_t latin = groupeGEP("LATIN", 1);
  // "ALLEMAND" would come first by name but is of establishment 2, so the first group of
  // establishment 1 must be "GREC".
  groupeGEP("ALLEMAND", 2);
  const uint32_t grec = groupeGEP("GREC", 1);
  vus.clear();
  EXPECT_FALSE(ParcourirGroupesGEPDEtablissement(1, noter(*Base->FGroupeGEP)));
  EXPECT_EQ(vus, (std::vector<uint32_t>{grec, latin}));
  EXPECT_EQ(PremierGroupeGEPDEtablissement(1), grec);
  EXPECT_EQ(PremierGroupeGEPDEtablissement(3), 0u);

  // The relation is given no establishment of its own. It belongs to one through its GEP subject.
  const auto relation = [&](uint32_t AMatiereGEP, uint32_t AMEFGEP) {
    return Base.Article(*Base->FRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) {
      r.NumeroMatiere = AMatiereGEP;
      r.NumeroMEF = AMEFGEP;
    });
  };
  // Created first but through a GEP subject of establishment 2, so the search for establishment 1
  // must pass over it.
  relation(ailleurs, 5);
  const uint32_t deZzz = relation(zzz, 5);
  const uint32_t deAaa = relation(aaa, 6);
  // The subject AAA sorts before ZZZ, yet the relation of ZZZ is the answer because it was created
  // earlier.
  EXPECT_EQ(PremiereRelationMatiereMEFGEPDEtablissement(1), deZzz);
  EXPECT_EQ(PremiereRelationMatiereMEFGEPDEtablissement(3), 0u);

  const uint32_t matiere = Matiere("LAT");
  Lier(matiere, zzz);
  Lier(matiere, aaa);
  // The walk takes no subject number and starts from the current one, so this line is its real
  // argument.
  Base->FMatiere->AccederParNumero(matiere);
  // A GEP subject that is not linked to "LAT": the walk goes through the two linked ones and must
  // come back to it.
  Base->FMatiereGEP->AccederParNumero(ailleurs);
  vus.clear();
  EXPECT_FALSE(ParcourirRelationsMatiereMEFGEPDeMatiere(noter(*Base->FRelationMatiereMEFGEP)));
  EXPECT_EQ(vus, (std::vector<uint32_t>{deZzz, deAaa}));
  EXPECT_EQ(Base->FMatiereGEP->NumArticleCourant(), ailleurs);
}

// Co-teaching is a property of the GEP modality; a modality of the base only has it through its
// link.
TEST_F(ModeleGEP, ModalitesEtCoEnseignement) {
  const auto modaliteGEP = [&](const char* ACode, bool ACoEns) {
    return Base.Article(*Base->FModaliteGEP, [&](TypeModaliteGEP& g) {
      g.Code = TypeChaineCourte2(ACode);
      g.CoEns = ACoEns;
    });
  };
  const uint32_t coEns = modaliteGEP("CE", true), cg = modaliteGEP("CG", false);
  const auto modalite = [&](const char* ACode, uint32_t AModaliteGEP) {
    return Base.Article(*Base->FModalite, [&](TypeModalite& m) {
      m.Code = TypeChaineCourte2(ACode);
      m.NumeroModaliteGEP = AModaliteGEP;
    });
  };
  const uint32_t mCoEns = modalite("Q1", coEns), mCg = modalite("Q2", cg), mSans = modalite("Q3", 0);
  struct Cas {
    uint32_t Modalite;
    bool CoEnseignement;
  };
  // The last two rows have no article behind them: 0, and a number beyond those created. Both must
  // answer false, like a modality without a GEP link.
  for (const Cas& c : std::vector<Cas>{{mCoEns, true}, {mCg, false}, {mSans, false}, {0, false}, {mSans + 50, false}}) {
    SCOPED_TRACE(c.Modalite);
    EXPECT_EQ(ModaliteEstCoEnseignement(c.Modalite), c.CoEnseignement);
  }
  // The search leaves the modality found as the current article, which is how the next line can
  // read its code.
  EXPECT_TRUE(ChercherModaliteDeModaliteGEP(cg));
  EXPECT_EQ(StrCodeModaliteCourante(), "Q2");
  // "Q3" stores 0 as its GEP modality, yet a search for 0 must not find it: 0 stands for no link,
  // not for a value to match.
  EXPECT_FALSE(ChercherModaliteDeModaliteGEP(0));
  EXPECT_TRUE(ChercherModaliteParCode("Q1"));
  EXPECT_EQ(Base->FModalite->NumArticleCourant(), mCoEns);
  EXPECT_TRUE(ChercherModaliteGEPParCode("CG"));
  EXPECT_EQ(StrCodeModaliteGEPCourante(), "CG");
}

// A course's election modality against the MEFs of its class, through the base's relations or the GEP
// ones; another status is never checked, a parent answers for its children.
TEST_F(ModeleGEP, ModaliteDuCoursIncoherente) {
  // No GEP MEF article is created. The number only has to be the same on the MEF and on the GEP
  // relations, since it is what joins them.
  const uint32_t mefGEP = 5;
  const uint32_t mef = Base.Article(*Base->FMEF, [&](TypeMEF& m) {
    m.Code = TypeChaineCourte6("3EME");
    m.NumeroMEFGEP = mefGEP;
  });
  const uint32_t classe = Base.Article(*Base->FClasse, [](TypeClasse& c) {
    c.Nom = "3A";
    c.NumeroEtablissement = 1;
  });
  Base.Article(*Base->FRelationClasseMEF, [&](TypeRelationClasseMEF& r) {
    r.NumeroClasse = classe;
    r.NumeroMEF = mef;
  });
  const uint32_t matiere = Matiere("ANG");
  // The GEP path goes from the course's subject through this link to a GEP subject, and from the
  // class through its MEF to mefGEP. Both ends have to meet on one GEP relation.
  Lier(matiere, MatiereGEP(1, "ANG"));
  const uint32_t desactivee = Matiere("ESP");
  Lier(desactivee, MatiereGEP(1, "ESP"));
  const auto relation = [&](uint32_t AMatiere, M AModalite, bool ADesactivee) {
    Base.Article(*Base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = mef;
      r.NumeroMatiere = AMatiere;
      r.ModaliteDElection = AModalite;
      r.Desactivee = ADesactivee;
    });
  };
  // The base's relations say Obligatoire and the GEP ones Facultative. The two sources never
  // agree, so each result tells which of them was read.
  relation(matiere, M::Obligatoire, false);
  relation(desactivee, M::Obligatoire, true);
  for (uint32_t m : {matiere, desactivee})
    Base.Article(*Base->FRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) {
      // On a GEP relation NumeroMatiere is the number of a GEP subject, found here again by its
      // code, and not that of the base's subject.
      r.NumeroMatiere = TMatiereGEP::DeCodeEtEtablissement(m == matiere ? "ANG" : "ESP", 1);
      r.NumeroMEF = mefGEP;
      r.ModaliteDElection = M::Facultative;
    });
  // Creates a course and attaches the class to it, as the MEFs to compare with come from there.
  // Callers make the course current themselves, because the routine reads the current course.
  const auto cours = [&](uint32_t AMatiere, M AModalite, TypeParenteCours AParente, uint32_t APere,
                         TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    const uint32_t numero = Base.Article(*Base->FCours, [&](TypeCours& c) {
      c.StatutCours = AStatut;
      c.NumeroMatiere = AMatiere;
      c.ModaliteDElection = AModalite;
      c.Parente = AParente;
      c.NumeroCoursPere = APere;
    });
    Base.Relation(numero, TypeGenreRessource::Classe, classe);
    return numero;
  };
  struct Cas {
    const char* Nom;
    uint32_t Matiere;
    M Modalite;
    bool DepuisGEP, Incoherente;
  };
  // A disabled relation counts as none, so Obligatoire is incoherent for "ESP" although the
  // relation carries that modality. Disabling in the base has no effect on the GEP path, where
  // Facultative is accepted for the same subject.
  for (const Cas& c :
       std::vector<Cas>{{"relation de la base", matiere, M::Obligatoire, false, false},
                        {"autre modalite", matiere, M::Facultative, false, true},
                        {"relation desactivee", desactivee, M::Obligatoire, false, true},
                        {"relation GEP", matiere, M::Facultative, true, false},
                        {"pas de relation GEP", matiere, M::Obligatoire, true, true},
                        {"relation GEP de la matiere desactivee", desactivee, M::Facultative, true, false}}) {
    SCOPED_TRACE(c.Nom);
    Base->FCours->AccederParNumero(cours(c.Matiere, c.Modalite, TypeParenteCours::CoursSimple, 0));
    EXPECT_EQ(ModaliteCoursIncoherente(&c.DepuisGEP), c.Incoherente);
  }
  // Same subject and modality as the incoherent second row; only the status differs, so it alone
  // explains the answer false.
  Base->FCours->AccederParNumero(
      cours(matiere, M::Facultative, TypeParenteCours::CoursSimple, 0, TypeStatutCours::EnseignementRemplacement));
  const bool sansGEP = false;
  EXPECT_FALSE(ModaliteCoursIncoherente(&sansGEP));
  // The parent's own modality is coherent and stays unchanged below. Only the second child,
  // Facultative, turns the answer from false to true.
  const uint32_t pere = cours(matiere, M::Obligatoire, TypeParenteCours::CoursPere, 0);
  cours(matiere, M::Obligatoire, TypeParenteCours::CoursFils, pere);
  Base->FCours->AccederParNumero(pere);
  EXPECT_FALSE(ModaliteCoursIncoherente(&sansGEP));
  cours(matiere, M::Facultative, TypeParenteCours::CoursFils, pere);
  EXPECT_TRUE(ModaliteCoursIncoherente(&sansGEP));
  // The children are courses of the same table, so examining them must not leave one of them
  // current.
  EXPECT_EQ(Base->FCours->NumArticleCourant(), pere);
}

// The processing of a set of GEP modes: the single flags, a pupils' set whatever else it holds, 48 as an
// import of pupils, any other set none.
TEST(ModesTraitementGEP, TraitementDUnEnsemble) {
  using T = TypeTraitementGEP;
  struct Cas {
    uint16_t Modes;
    T Traitement;
  };
  // 48 is 16 + 32, and the import wins over the update. Adding 256 changes nothing for 32 and 128,
  // but 64 with 256 gives none: that mode is recognised only when alone, as 1 and 2 are, whose sum
  // gives none too.
  for (const Cas& c : std::vector<Cas>{{0, T::TG_Aucun},
                                       {1, T::TG_ConstruireBasePROECO},
                                       {2, T::TG_EtablirCorrespondances},
                                       {4, T::TG_ConstruireBase},
                                       {8, T::TG_ImporterVSEnseignants},
                                       {16, T::TG_ImporterEleves},
                                       {48, T::TG_ImporterEleves},
                                       {32, T::TG_MiseAJourEleves},
                                       {32 + 256, T::TG_MiseAJourEleves},
                                       {128 + 256, T::TG_SynchroEleves},
                                       {64, T::TG_ImporterBaseGEPSupplementaire},
                                       {64 + 256, T::TG_Aucun},
                                       {1 + 2, T::TG_Aucun},
                                       {256, T::TG_Aucun}}) {
    SCOPED_TRACE(c.Modes);
    EXPECT_EQ(TraitementGEPDeModes(c.Modes), c.Traitement);
  }
  // The modes are kept outside any object and last from one test to the next. This check holds
  // only if each test that sets them puts 0 back, as is done at the end here.
  EXPECT_EQ(ModesTraitementGEP(), 0u);
  SetModesTraitementGEP(ModeGEPImporterEleves);
  EXPECT_EQ(ModesTraitementGEP(), 16u);
  SetModesTraitementGEP(0);
}

// The service of the GEP rooms, noting the processed marks it receives.
class TServiceSalleGEPEssai : public TObjetInterfacable, public virtual IServiceSalleGEP {
  NV_CLASSE(TServiceSalleGEPEssai, TObjetInterfacable)
 public:
  TServiceSalleGEPEssai() : TObjetInterfacable(false) {}
  // The calls that are not expected are noted as well, so one made by mistake shows when Appels is
  // compared.
  void CreerSurModele(TypeSalleGEP&, uint32_t&) override { Appels.push_back("CreerSurModele"); }
  void Creer(const std::string&, uint32_t&) override { Appels.push_back("Creer"); }
  void Supprimer(uint32_t) override { Appels.push_back("Supprimer"); }
  void ModifierNom(uint32_t, const std::string&) override { Appels.push_back("ModifierNom"); }
  // The mark is written as 1 or 0, which is what std::to_string gives for a bool.
  void ModifierTraite(uint32_t ANumero, bool ATraite) override {
    Appels.push_back("ModifierTraite " + std::to_string(ANumero) + " " + std::to_string(ATraite));
  }
  std::vector<std::string> Appels;

 protected:
  // Looks first for the interface this class adds and leaves the others to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceSalleGEP>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The port marks the current GEP room processed through the rooms' service.
TEST_F(ModeleGEP, LePortMarqueLaSalleGEPCouranteParSonService) {
  // Declared before retrait, and so destroyed after it: the destructor of retrait still goes
  // through the list of proxies.
  UniqueObjet<TListeProxiesServicesInvocables> liste;
  // A list is made only when the base has none; otherwise the base's own is used and liste stays
  // empty.
  if (!Base->ListeProxies()) {
    liste.reset(Creer<TListeProxiesServicesInvocables>());
    TSetupBaseXi::SetListeProxies(Base.operator->(), liste.get());
  }
  TServiceSalleGEPEssai salles;
  Base->ListeProxies()->SetProxy(IServiceSalleGEP::IID,
                                 test::NouveauProxy(IServiceSalleGEP::IID, static_cast<IServiceSalleGEP*>(&salles)));
  // Undoes on leaving the scope what the test installs. The dictionary of extensions outlives the
  // test, and another test starts by checking that no GEP port is registered.
  struct TRetrait {
    TBaseXiZYV& B;
    ~TRetrait() {
      B.ListeProxies()->SetProxy(IServiceSalleGEP::IID, nullptr);
      TSingletonDictionnaireExtensions::SupprimerExtension(IEchangesGEPMoteur::IID);
    }
  } retrait{*Base.operator->()};
  EnregistrerEchangesGEPModele();
  const uint32_t salle = Base.Article(*Base->FSalleGEP, [](TypeSalleGEP& s) { s.Nom = TypeChaineCourte15("S101"); });
  // The port's call below takes no room number, so the room has to be current beforehand.
  Base->FSalleGEP->AccederParNumero(salle);
  GetEchangesGEPMoteur()->ModifierTraiteViaServiceSalleGEPCourant(true);
  // Comparing the whole list proves one call and no other, with the number of the current room and
  // 1 for true.
  EXPECT_EQ(salles.Appels, (std::vector<std::string>{"ModifierTraite " + std::to_string(salle) + " 1"}));
}

TEST_F(ModeleGEP, LePortDuMoteurRepondDesTables) {
  // The GEP teacher of establishment 2 is created and linked first, so a port that took the first
  // link without looking at the establishment would fail for establishment 1.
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

  // Without a registered port, EchangesGEPMoteur() still gives an object that can be called, and
  // it answers false although the link exists. GetEchangesGEPMoteur() gives null in the same
  // state, so its result has to be tested.
  EXPECT_FALSE(EchangesGEPMoteur()->AccederRelationMatiereMatiereGEP(matiere, matiereGEP));
  ASSERT_FALSE(GetEchangesGEPMoteur());
  EnregistrerEchangesGEPModele();
  // Declared before port, so the reference held by port is released before the extension is
  // removed. The removal also happens when an ASSERT leaves the test early.
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IEchangesGEPMoteur::IID); }
  } retrait;
  IPtr<IEchangesGEPMoteur> port = GetEchangesGEPMoteur();
  ASSERT_TRUE(port);
  EnregistrerEchangesGEPModele();  // a second registration keeps the first
  EXPECT_EQ(GetEchangesGEPMoteur().get(), port.get());
  EXPECT_TRUE(port->AccederRelationMatiereMatiereGEP(matiere, matiereGEP));
  EXPECT_FALSE(port->AccederRelationMatiereMatiereGEP(matiere, 0));
  // The two calls that follow read the current teacher and only take the establishment.
  Base->FProfesseur->AccederParNumero(prof);
  EXPECT_EQ(port->ProfesseurGEPDuProfesseurCourant(1), gep);
  EXPECT_EQ(port->ProfesseurGEPDuProfesseurCourant(2), gepAutre);
  EXPECT_TRUE(port->ProfesseurALienGEPDansEtablissement(prof, 1));
  EXPECT_FALSE(port->ProfesseurALienGEPDansEtablissement(prof, 3));
  EXPECT_TRUE(port->ChercherRelationDeProfesseurGEP(gep));
  // The code is read from the current GEP subject, so the position has to be set first.
  Base->FMatiereGEP->AccederParNumero(matiereGEP);
  EXPECT_EQ(port->StrCodeMatiereGEPCourante(), "ANG");
  const uint32_t latin = Base.Article(*Base->FGroupeGEP, [](TypeGroupeGEP& g) {
    g.Nom = TypeChaineCourte16("LATIN");
    g.NumeroEtablissementBase = 1;
  });
  EXPECT_TRUE(port->AccederGroupeGEPParNom(1, "LATIN"));
  EXPECT_EQ(Base->FGroupeGEP->NumArticleCourant(), latin);
  EXPECT_FALSE(port->AccederGroupeGEPParNom(2, "LATIN"));
  // The individual number of a link, as the port passes it.
  Base.Article(*Base->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
    // This link has no GEP teacher, only the individual number. It is text here while the port
    // takes an integer: 4021 must find "4021".
    r.NumeroProfesseur = prof;
    r.NumeroIndividuGEP = TypeChaineCourte10("4021");
  });
  // prof + 1 stands for another teacher than the linked one, so the individual is already taken.
  // For prof the link is his own and does not count, and 4022 has no link.
  EXPECT_TRUE(port->IndividuGEPDejaLie(4021, 1, prof + 1));
  EXPECT_FALSE(port->IndividuGEPDejaLie(4021, 1, prof));
  EXPECT_FALSE(port->IndividuGEPDejaLie(4022, 1, prof + 1));
}

// The year's and the GEP parameters' services, noting the values they receive.
class TServicesParametresEssai : public TObjetInterfacable,
                                 public virtual test::TNonAttendu<IServiceParametresAnnee>,
                                 public virtual test::TNonAttendu<IServiceParametresGEP> {
  NV_CLASSE(TServicesParametresEssai, TObjetInterfacable)
 public:
  TServicesParametresEssai() : TObjetInterfacable(false) {}
  // Only the two methods this test waits for are given a body; the rest of both interfaces comes
  // from TNonAttendu.
  void ModifierNombreSemaines(uint32_t AValeur) override { Appels.push_back("Semaines " + std::to_string(AValeur)); }
  void ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) override {
    Appels.push_back("Service " + std::to_string(AValeur));
  }
  std::vector<std::string> Appels;

 protected:
  // One object answers for two interfaces, so both must be looked for before the base class is
  // asked.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceParametresAnnee>(this, iid, obj) ||
           TrouverInterface<IServiceParametresGEP>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The port's weeks of the GEP constants, next service number and processing under way, through the
// parameters' services.
TEST_F(ModeleGEP, LePortAppliqueLesSemainesEtLeNumeroDeServiceGEP) {
  UniqueObjet<TListeProxiesServicesInvocables> liste;
  if (!Base->ListeProxies()) {
    liste.reset(Creer<TListeProxiesServicesInvocables>());
    TSetupBaseXi::SetListeProxies(Base.operator->(), liste.get());
  }
  // The same object stands behind both proxies, which puts the calls to the two services in one
  // list, in order.
  TServicesParametresEssai services;
  Base->ListeProxies()->SetProxy(
      IServiceParametresAnnee::IID,
      test::NouveauProxy(IServiceParametresAnnee::IID, static_cast<IServiceParametresAnnee*>(&services)));
  Base->ListeProxies()->SetProxy(
      IServiceParametresGEP::IID,
      test::NouveauProxy(IServiceParametresGEP::IID, static_cast<IServiceParametresGEP*>(&services)));
  // Puts the modes back to 0 as well, since they are shared with the test that expects them to be
  // 0 at its start.
  struct TRetrait {
    TBaseXiZYV& B;
    ~TRetrait() {
      B.ListeProxies()->SetProxy(IServiceParametresAnnee::IID, nullptr);
      B.ListeProxies()->SetProxy(IServiceParametresGEP::IID, nullptr);
      TSingletonDictionnaireExtensions::SupprimerExtension(IEchangesGEPMoteur::IID);
      SetModesTraitementGEP(0);
    }
  } retrait{*Base.operator->()};
  EnregistrerEchangesGEPModele();
  IPtr<IEchangesGEPMoteur> port = GetEchangesGEPMoteur();
  ASSERT_TRUE(port);

  struct CasSemaines {
    std::vector<uint32_t> Constantes;
    std::vector<std::string> Appels;
  };
  // The first constant alone decides: {34, 35} gives 34, and {0, 35} gives no call, as the leading
  // 0 is not replaced by the next value. With 37 two calls are expected, 37 and then 36, and their
  // order is checked.
  for (const CasSemaines& c : std::vector<CasSemaines>{{{}, {}},
                                                       {{0, 35}, {}},
                                                       {{35}, {"Semaines 35"}},
                                                       {{37}, {"Semaines 37", "Semaines 36"}},
                                                       {{34, 35}, {"Semaines 34"}}}) {
    SCOPED_TRACE(c.Constantes.size());
    // The constants of the row before must go, or its first one would still decide.
    for (uint32_t numero : Base->FConstanteGEP->NumerosArticles()) Base->FConstanteGEP->DetruireArticle(numero);
    for (uint32_t semaines : c.Constantes)
      Base.Article(*Base->FConstanteGEP, [&](TypeConstanteGEP& k) { k.NombreSemainesAnnuelles = semaines; });
    services.Appels.clear();
    port->AppliquerNombreSemainesGEP();
    EXPECT_EQ(services.Appels, c.Appels);
  }

  ASSERT_TRUE(Base->FParametresGEP);
  // The starting number the matricules are measured against. The service only notes its calls and
  // stores nothing, so it stays 10 for all the rows, and "S12" and "S12B" each bring a call.
  Base->FParametresGEP->SetNumeroServiceGEPAGenerer(10);
  struct CasMatricule {
    const char* Matricule;
    std::vector<std::string> Appels;
  };
  // The number is read after a leading "S" and up to the first character that is not a digit:
  // "S12B" gives 12. Only a number above 10 is passed on, so "S10" and "S9" bring no call. Neither
  // does "912" without its "S", a matricule without digits, or a number too large for 32 bits.
  for (const CasMatricule& c : std::vector<CasMatricule>{{"S12", {"Service 12"}},
                                                         {"S12B", {"Service 12"}},
                                                         {"S10", {}},
                                                         {"S9", {}},
                                                         {"912", {}},
                                                         {"S", {}},
                                                         {"SAB", {}},
                                                         {"", {}},
                                                         {"S99999999999", {}}}) {
    SCOPED_TRACE(c.Matricule);
    services.Appels.clear();
    port->ReleverNumeroServiceGEPAGenerer(c.Matricule);
    EXPECT_EQ(services.Appels, c.Appels);
  }

  EXPECT_EQ(port->ModeImportGEP(), 0u);
  // The port hands over the set itself, 16 | 32 = 48, and not the processing deduced from it.
  SetModesTraitementGEP(ModeGEPImporterEleves | ModeGEPMiseAJourEleves);
  EXPECT_EQ(port->ModeImportGEP(), 48u);
}

// Without a selection an establishment takes part in an import when it is the reference (the current one
// for -1); with one, when the selection holds it, or whichever it is in a base of one establishment. The
// port answers the same.
TEST_F(ModeleGEP, EtablissementsParticipantALImport) {
  const uint32_t e1 = Base.Article(*Base->FEtablissementBase, [](TypeEtablissementBase&) {});
  ASSERT_EQ(Base->FEtablissementBase->NombreArticles(), 1u);
  // A reference of -1 is resolved through the current establishment, so one has to be chosen
  // before the cases run.
  ASSERT_TRUE(ChoisirEtablissementCourant(*Base.operator->(), e1));
  // The selection and the extension are kept outside the test. Clearing them in a destructor also
  // covers an ASSERT that returns early.
  struct TFin {
    ~TFin() {
      SetEtablissementsImportes(nullptr);
      TSingletonDictionnaireExtensions::SupprimerExtension(IEchangesGEPMoteur::IID);
    }
  } fin;
  EnregistrerEchangesGEPModele();
  IPtr<IEchangesGEPMoteur> port = GetEchangesGEPMoteur();
  ASSERT_TRUE(port);
  // No establishment has this number; taking part is decided by comparing numbers with the
  // selection, not by finding an article.
  const uint32_t e3 = e1 + 7;
  const TCardinalDynArray selection{e3};
  SetEtablissementsImportes(&selection);
  // e1 + 1 is neither selected nor current, and is accepted only because the base has a single
  // establishment. This has to be checked before the second one is created.
  EXPECT_TRUE(EtablissementAImporter(e1 + 1, -1)) << "a base of one establishment";
  SetEtablissementsImportes(nullptr);
  const uint32_t e2 = Base.Article(*Base->FEtablissementBase,
                                   [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Secondaire; });
  ASSERT_TRUE(EstMultiEtablissement(Base.operator->()));
  struct Cas {
    const char* Nom;
    bool AvecSelection;
    uint32_t Etablissement;
    int64_t Reference;
    bool Participe;
  };
  // Once there is a selection, the reference no longer counts: e2 is refused although it is its
  // own reference, and e3 is accepted although it is not the current one.
  for (const Cas& c : std::vector<Cas>{{"le courant", false, e1, -1, true},
                                       {"un autre que le courant", false, e2, -1, false},
                                       {"la reference", false, e2, e2, true},
                                       {"pas la reference", false, e1, e2, false},
                                       {"selectionne", true, e3, -1, true},
                                       {"le courant hors selection", true, e1, -1, false},
                                       {"la reference hors selection", true, e2, e2, false}}) {
    SCOPED_TRACE(c.Nom);
    SetEtablissementsImportes(c.AvecSelection ? &selection : nullptr);
    EXPECT_EQ(EtablissementAImporter(c.Etablissement, c.Reference), c.Participe);
    // The port takes a narrower reference than the routine. The values used here, -1 and small
    // article numbers, pass through the cast unchanged.
    EXPECT_EQ(port->EtablissementParticipeAImport(c.Etablissement, static_cast<int32_t>(c.Reference)), c.Participe);
  }
  // The selection comes back as a pointer, null when there is none, so it is tested before being
  // read.
  ASSERT_TRUE(EtablissementsImportes());
  EXPECT_EQ(*EtablissementsImportes(), selection);
  SetEtablissementsImportes(nullptr);
  EXPECT_FALSE(EtablissementsImportes());
}

// The courses split for the services: the normal courses that are not children (with the flag, those of
// the current establishment), each cut where its teacher stops holding it, through the course service;
// those whose split is refused come back.
TEST_F(ModeleGEP, CoursFractionnesPourLesServices) {
  test::DefinirSemaineEtAnneeEssai(Base);
  // The double notes each request as text in Appels and treats it according to Reponse, which this
  // test changes between its two calls.
  test::TServicesMaintenanceEssai services;
  services.Enregistrer(Base.operator->());
  const uint32_t calendrier = Base.Article(*Base->FCalendrier, [](TypeCalendrier& c) { c.Rang = 1; });
  const uint32_t alternance = Base.Article(*Base->FAlternance, [](TypeAlternance& a) { a.Code = "Q"; });
  // The two periods follow each other without a gap and cover weeks 1 to 52, so every week of the
  // courses below falls in a period of their calendar.
  for (const TypeDomaine& semaines : {Semaines(1, 12), Semaines(13, 52)}) {
    const uint32_t periode =
        Base.Article(*Base->FPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.DomainePeriode = semaines; });
    Base.Article(*Base->FRelationAlternancePeriodeCalendrierCalendrier,
                 [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                   l.NumeroAlternance = alternance;
                   l.NumeroCalendrier = calendrier;
                   l.NumeroPeriodeCalendrier = periode;
                 });
  }
  const uint32_t etablissement = Base.Article(*Base->FEtablissementBase, [](TypeEtablissementBase&) {});
  ASSERT_TRUE(ChoisirEtablissementCourant(*Base.operator->(), etablissement));
  const auto classe = [&](uint32_t AEtablissement) {
    return Base.Article(*Base->FClasse, [&](TypeClasse& c) {
      c.Nom = TypeChaineCourte16("C" + std::to_string(AEtablissement));
      c.NumeroEtablissement = AEtablissement;
    });
  };
  // The second class only needs an establishment number that is not the current one; no article is
  // created for it.
  const uint32_t ici = classe(etablissement), ailleurs = classe(etablissement + 1);
  const uint32_t prof = Base.Article(*Base->FProfesseur, [](TypeProfesseur& p) { p.Nom = "MARTIN"; });
  // A course of weeks 1 to 40 whose teacher is away from week 10 to 12.
  const auto cours = [&](uint32_t AClasse, TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                         TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    const uint32_t c = Base.Article(*Base->FCours, [&](TypeCours& x) {
      x.StatutCours = AStatut;
      x.Parente = AParente;
      x.NumeroCalendrier = calendrier;
      x.DomainePotentiel = Semaines(1, 40);
    });
    // The class holds the course for all its weeks and the teacher for all but 10 to 12. That gap
    // is the reason for a cut: without it the teacher would hold the course from end to end.
    Base.Relation(c, TypeGenreRessource::Classe, AClasse, Semaines(1, 40));
    Base.Relation(c, TypeGenreRessource::Professeur, prof, Semaines(1, 40) - Semaines(10, 12));
    return c;
  };
  const uint32_t simple = cours(ici);
  const uint32_t pere = cours(ici, TypeParenteCours::CoursPere);
  // The child and the replacement course have the same gap, but must never be split. Their numbers
  // are not kept, as exact comparisons below would show them.
  cours(ici, TypeParenteCours::CoursFils);
  cours(ici, TypeParenteCours::CoursSimple, TypeStatutCours::EnseignementRemplacement);
  const uint32_t autre = cours(ailleurs);
  // Reads the course number after the prefix, which is 18 characters long; std::stoul stops at the
  // first character that is not a digit. The set drops the order and the repeats, so a course
  // asked for several times counts once.
  const auto fractionnes = [&] {
    std::set<uint32_t> numeros;
    for (const std::string& appel : services.Appels)
      if (appel.rfind("Cours.Fractionner ", 0) == 0)
        numeros.insert(static_cast<uint32_t>(std::stoul(appel.substr(18))));
    return numeros;
  };
  // Refused, the splits change nothing and come back; then, with the establishment's courses alone, done.
  services.Reponse = test::TypeReponseDouble::Refuser;
  // With the second flag false the establishment does not matter, and autre is among the courses
  // returned.
  EXPECT_EQ(FractionnerCoursPourServices(false, false), (TCardinalDynArray{simple, pere, autre}));
  EXPECT_EQ(fractionnes(), (std::set<uint32_t>{simple, pere, autre}));
  // Without this the request made for autre in the first call would still be in the list and spoil
  // the last comparison.
  services.Appels.clear();
  services.Reponse = test::TypeReponseDouble::Appliquer;
  // An empty result means that no split was refused, not that none was asked for; the requests
  // noted by the double prove that simple and pere were handled and autre left out.
  EXPECT_TRUE(FractionnerCoursPourServices(false, true).empty());
  EXPECT_EQ(fractionnes(), (std::set<uint32_t>{simple, pere}));
}

}  // namespace NV_FICHIER
}  // namespace nv
