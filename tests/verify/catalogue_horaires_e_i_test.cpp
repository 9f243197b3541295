// The checks of the pupils, national pupils, families, groups, council timetables and council
// unavailabilities in their verifiers of the tree, each list in the order the checks run; over a base with
// the server's local services: every reference row broken in turn, a sound base left as it was with
// correction, the year information of a pupil (only the failing year mended, the exit
// regime put to its empty article), the names with their birth date and the suffix, the families' genres,
// the linked parts of a group (the first of each link out of the group, the group kept when they cannot
// be taken out), the council unavailabilities (merged when they share a place, the end cut to the session,
// a start beyond the session deleted after the retest); the load's steps: the names trimmed, the group
// links run below 15.0.1.5 only, the groups they correct journalled.
#include "verify/catalogue_horaires_e_i.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/support/journaux_espion.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/etapes_choisies_essai.h"
#include "verify/catalogue_verifications.h"
#include "verify/support/base_horaires_essai.h"
#include "verify/support/images_tables.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using L = std::vector<std::string>;
using A = TypeGenreAnnee;

// The member initialisers create these articles in the base before the constructor body runs, so a
// test starts with two regimes of leaving and one MEF whose numbers it can compare against.
struct CatalogueHorairesEI : test::BaseHorairesEssai {
  // A regime of leaving recorded as the table's empty article, and one other.
  uint32_t RegimeVide = Article(*B().FRegimeSortie, [](TypeRegimeSortie&) {});
  uint32_t Regime = Article(*B().FRegimeSortie, [](TypeRegimeSortie& r) { r.Code = "EXT"; });
  uint32_t Mef = Article(*B().FMEF, [](TypeMEF& m) { m.Code = "M1"; });

  // RegimeVide must already exist here, because its number is recorded in the table. The check of
  // the regime of leaving mends a bad value to this number, where the other year fields go to 0.
  CatalogueHorairesEI() { B().FRegimeSortie->SetNumeroArticleVide(RegimeVide); }

  // AModifier runs last, after the names, the birth date and both years are filled, so a test can
  // overwrite any default, for example to break one year and leave the other sound.
  template <class F>
  uint32_t Eleve(const std::string& ANom, const std::string& APrenom, TDateTime ADate, F AModifier) {
    return Article(*B().FEleve, [&](TypeEleve& e) {
      e.Nom = TypeChaineCourte25(ANom);
      e.Prenom = TypeChaineCourte25(APrenom);
      e.InfoNaissance.Date = ADate;
      // Both years need a real regime: 0 is reported for this field, so a pupil left without one
      // would add lines to tests about something else.
      for (A genre : {A::IA_EnCours, A::IA_Precedente}) e.InfosAnnees[genre].NumeroRegimeSortie = Regime;
      AModifier(e);
    });
  }
  uint32_t Eleve(const std::string& ANom, const std::string& APrenom, TDateTime ADate) {
    return Eleve(ANom, APrenom, ADate, [](TypeEleve&) {});
  }
  // This runs with correction, so the table may have changed when it returns. A test that also
  // wants the lines without correction must ask for them first.
  std::vector<std::string> VerifierTable(TXiClientServeur_* ATable) { return Verifier(ATable, Avec); }
};

TEST_F(CatalogueHorairesEI, ListesDansLOrdreDesVerifications) {
  // The lists are compared as vectors, so a check that moves, disappears or is added makes the
  // test fail, even if the set of checks looks equivalent.
  const std::vector<std::pair<TXiClientServeur_*, L>> attendus = {
      {B().FEleve,
       {"InfoNaissance.NumeroVilleNaissance", "InfoNaissance.NumeroPaysNat", "InfoNaissance.NumeroPaysNaissance",
        "TVerificateurMEFDEleve", "TVerificateurRegimeEleveDEleve", "TVerificateurRegimeSortieDEleve",
        "TVerificateurStatutEleveDEleve", "NumeroEleveGEP", "NumeroProvenance", "NumeroMotifDeSortie",
        "NumeroDefautEtablissement", "NumeroCoordonnees", "TVerificateurDivisionGEPDEleve",
        "TVerificateurNomPrenomEleveSansTrim"}},
      {B().FEleveGEP,
       {"NumeroResponsablesEleveGEP", "InfoNaissance.NumeroVilleNaissance", "InfoNaissance.NumeroPaysNat",
        "InfoNaissance.NumeroPaysNaissance", "TVerificateurMEFDEleveGEP", "TVerificateurRegimeEleveDEleveGEP",
        "TVerificateurRegimeSortieDEleveGEP", "TVerificateurStatutEleveDEleveGEP", "NumeroDivision", "NumeroVille",
        "NumeroPays", "NumeroProvenance", "NumeroMotifDeSortie", "TVerificateurNomPrenomEleveGEPSansTrim"}},
      {B().FFamille, {"TVerificateurGenreFamille"}},
      {B().FGroupe,
       {"NumeroNiveau", "NumeroGroupeGEP", "NumeroContrat", "TVerificateurValiditeContratDeGroupe",
        "TVerificateurClesUniquesSansTrimDeGroupe", "TVerificateurLiensPartiesDeGroupe"}},
      {B().FHoraireSession, {"NumeroSession"}},
      {B().FIndisponibiliteConseil,
       {"NumeroConseil", "TVerificateurPlacesDeIndisponibiliteConseil", "TVerificateurDoublonIndisponibiliteConseil"}},
  };
  for (const auto& [table, checks] : attendus) {
    ASSERT_NE(table, nullptr);
    SCOPED_TRACE(table->ClassName());
    // The verifier is looked up in the tree by the table itself. The assertion stops the test
    // before Checks if the table has no verifier.
    TVerificateurTable* verificateur = Arbre->GetVerificateurTable(table);
    ASSERT_NE(verificateur, nullptr);
    EXPECT_EQ(Checks(table), checks);
  }
}

// Every reference row of these tables, broken in one article (a birth field of a pupil's too): one line
// without correction, the article unchanged; with correction 0 or the deletion; the other tables as they
// were. Families have no reference.
TEST_F(CatalogueHorairesEI, ReferencesCasseesUneLigneEtLaValeurOuLaSuppression) {
  // The 22 is the sum of the plain reference rows in the lists above: 8 for the pupils, 9 for the
  // national pupils, 3 for the groups, 1 for the session timetables and 1 for the council
  // unavailabilities. A reference row added to one of these tables changes it.
  EXPECT_EQ(EssayerReferencesCassees(
                {B().FEleve, B().FEleveGEP, B().FGroupe, B().FHoraireSession, B().FIndisponibiliteConseil}),
            22);
}

// A sound base: with correction the verifiers of these tables report nothing and change nothing.
TEST_F(CatalogueHorairesEI, BaseSaineInchangeeAvecCorrection) {
  // The two pupils share their names and differ by birth date, which the name check must accept.
  // One has a MEF in the previous year and the other has none set, so both situations have to
  // pass.
  Eleve("Durand", "Anne", 1000, [&](TypeEleve& e) { e.InfosAnnees[A::IA_Precedente].NumeroMEF = Mef; });
  Eleve("Durand", "Anne", 2000);
  // Two genres from the valid range, with different names. A family of genre FamAucun would be
  // deleted, and the base would not be sound.
  for (TypeGenreFamille genre : {TypeGenreFamille::FamSalle, TypeGenreFamille::FamEleve})
    Article(*B().FFamille, [&](TypeFamille& f) {
      f.GenreFamille = genre;
      f.Nom = TypeChaineCourte30("F" + std::to_string(static_cast<int>(genre)));
    });
  for (const char* classe : {"TXiEleveGEP", "TXiGroupe", "TXiHoraireSession", "TXiIndisponibiliteConseil"})
    F.Creer(classe);
  // Taken once all the articles exist and compared after the six verifiers have run, so that a
  // verifier that changes something without reporting a line is still noticed.
  const L images = Images();
  for (TXiClientServeur_* table :
       {static_cast<TXiClientServeur_*>(B().FEleve), static_cast<TXiClientServeur_*>(B().FEleveGEP),
        static_cast<TXiClientServeur_*>(B().FFamille), static_cast<TXiClientServeur_*>(B().FGroupe),
        static_cast<TXiClientServeur_*>(B().FHoraireSession),
        static_cast<TXiClientServeur_*>(B().FIndisponibiliteConseil)}) {
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Verifier(table, Avec), L{});
  }
  EXPECT_EQ(Images(), images);
}

TEST_F(CatalogueHorairesEI, LAnneePrecedenteSeuleRemiseAZero) {
  // The current year keeps a valid MEF while the previous one names 999, which the check reports
  // as incorrect. A correction that reset the whole pupil, or both years, would lose Mef and be
  // seen below.
  const uint32_t eleve = Eleve("Durand", "Anne", 1000, [&](TypeEleve& e) {
    e.InfosAnnees[A::IA_EnCours].NumeroMEF = Mef;
    e.InfosAnnees[A::IA_Precedente].NumeroMEF = 999;
  });
  // The table given is the one left out of the images: the correction changes the pupil, so only
  // the remaining tables can be expected to compare equal.
  const std::vector<std::string> autres = test::Images(B(), B().FEleve);
  // Running without correction first shows that reporting alone does not mend: the same line has
  // to come back in the run with correction. The text holds the literal word LGenre, so it does
  // not tell which year is wrong.
  EXPECT_EQ(Verifier(B().FEleve, Sans), L{Std("InfosAnnees[LGenre].NumeroMEF incorrect", "TXiEleve", eleve)});
  EXPECT_EQ(VerifierTable(B().FEleve), (L{Std("InfosAnnees[LGenre].NumeroMEF incorrect", "TXiEleve", eleve),
                                          Std("Modification article effectuée", "TXiEleve", eleve)}));
  // Read again from the table after the correction, since a copy taken earlier would still hold
  // 999.
  const TypeEleve e = B().FEleve->Get(eleve);
  EXPECT_EQ(e.InfosAnnees[A::IA_EnCours].NumeroMEF, Mef);
  EXPECT_EQ(e.InfosAnnees[A::IA_Precedente].NumeroMEF, 0u);
  EXPECT_EQ(test::Images(B(), B().FEleve), autres);
  EXPECT_TRUE(Verifier(B().FEleve, Avec).empty()) << "sound now";
}

TEST_F(CatalogueHorairesEI, RegimeDeSortieNulMisALArticleVide) {
  // A regime of 0 counts as broken, unlike a MEF of 0, which passes once mended. The previous year
  // keeps Regime, so the two years end with different numbers and a mix-up between them would
  // show.
  const uint32_t eleve =
      Eleve("Durand", "Anne", 1000, [](TypeEleve& e) { e.InfosAnnees[A::IA_EnCours].NumeroRegimeSortie = 0; });
  EXPECT_EQ(VerifierTable(B().FEleve), (L{Std("InfosAnnees[LGenre].NumeroRegimeSortie incorrect", "TXiEleve", eleve),
                                          Std("Modification article effectuée", "TXiEleve", eleve)}));
  const TypeEleve e = B().FEleve->Get(eleve);
  EXPECT_EQ(e.InfosAnnees[A::IA_EnCours].NumeroRegimeSortie, RegimeVide);
  EXPECT_EQ(e.InfosAnnees[A::IA_Precedente].NumeroRegimeSortie, Regime);
}

// Each year field of a pupil and of a national pupil broken in both years: one line, both years mended,
// the other tables as they were.
TEST_F(CatalogueHorairesEI, AnneesEndommagees) {
  struct TCas {
    const char* Champ;
    // A pointer to member lets the same code write the damage and read the result for whichever
    // field is tried; both kinds of pupil keep their years in InfosAnnees with these fields.
    uint32_t TypeInfoAnnee::*Membre;
    bool VersVide;  // mended to the empty regime of leaving, else 0
  };
  const TCas cas[] = {{"NumeroMEF", &TypeInfoAnnee::NumeroMEF, false},
                      {"NumeroRegimeEleve", &TypeInfoAnnee::NumeroRegimeEleve, false},
                      {"NumeroRegimeSortie", &TypeInfoAnnee::NumeroRegimeSortie, true},
                      {"NumeroStatutEleve", &TypeInfoAnnee::NumeroStatutEleve, false}};
  for (const TCas& t : cas) {
    SCOPED_TRACE(t.Champ);
    // The lambda is generic over the table and its article type, so pupils and national pupils go
    // through the same steps. The article is taken by value, so damaging it here leaves the
    // caller's alone.
    const auto essayer = [&](auto& ATable, auto AArticle) {
      for (A genre : {A::IA_EnCours, A::IA_Precedente}) AArticle.InfosAnnees[genre].*t.Membre = 0x00FFFFF0;
      // The identifier is taken 1000 above the table's counter, and the counter is then raised to
      // it. With a counter at 50, the article gets 1050 and the counter ends at 1050, so it does
      // not lag behind an identifier already in use.
      AArticle.Ident = ATable.CompteurIdent() + 1000;
      const uint32_t numero = ATable.CreerArticle(AArticle);
      ATable.SetCompteurIdent(AArticle.Ident);
      // The images are taken after the article is created, so the comparison further down covers
      // the effect of the verification alone.
      const std::vector<std::string> autres = test::Images(B(), &ATable);
      const std::string ligne = std::string("InfosAnnees[LGenre].") + t.Champ + " incorrect";
      // Both years are broken, yet a single error line and a single modification line are
      // expected: the check reports once per article, not once per year.
      EXPECT_EQ(VerifierTable(&ATable), (L{Std(ligne, ATable.ClassName(), numero),
                                           Std("Modification article effectuée", ATable.ClassName(), numero)}));
      const auto apres = ATable.Get(numero);
      // Both years are read back, because a correction that stopped at the first bad year would
      // give the same two lines.
      for (A genre : {A::IA_EnCours, A::IA_Precedente})
        EXPECT_EQ(apres.InfosAnnees[genre].*t.Membre, t.VersVide ? RegimeVide : 0u);
      EXPECT_EQ(test::Images(B(), &ATable), autres);
      // The article is removed so that the next field is tried on the table without leftovers from
      // this one.
      ATable.DetruireArticle(numero);
    };
    essayer(*B().FEleve, F.Article(*B().FEleve));
    essayer(*B().FEleveGEP, F.Article(*B().FEleveGEP));
  }
}

TEST_F(CatalogueHorairesEI, NomsAvecLaDateDeNaissanceEtLeSuffixe) {
  Eleve("Dupont", "Jean", 1000);
  // Without its spaces this pupil becomes Dupont Jean, born 1000, which is exactly the pupil
  // created just before, so trimming alone would make a duplicate.
  const uint32_t meme = Eleve(" Dupont", "Jean ", 1000);
  // Trimmed, this one reads Martin Paul. The other Martin Paul is born 2000, not 1000, so there is
  // no clash and the spaces can simply go.
  const uint32_t autre = Eleve("Martin ", " Paul", 1000);
  Eleve("Martin", "Paul", 2000);
  EXPECT_EQ(Verifier(B().FEleve, Sans),
            (L{Num("L'eleve courant existe déjà sans espaces", meme),
               Num("Le nom ou prenom de l'eleve courant existe contient des espaces", autre)}))
      << "the same names with another birth date are free";
  // The check is called directly here, so the test supplies the options that ask for correction
  // and can look at the returned value.
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Avec, false));
  // The result is false when the check found something to correct, even though it has just
  // corrected it. The second call below returns true because nothing is left to do.
  EXPECT_FALSE(VerifierSiNomPrenomEleveAvecTrim(B(), options.get()));
  // On a clash the suffix is added to both the name and the first name, after trimming. The pupil
  // without a clash is trimmed and gets no suffix.
  EXPECT_EQ(B().FEleve->Get(meme).Nom, "Dupont_1");
  EXPECT_EQ(B().FEleve->Get(meme).Prenom, "Jean_1");
  EXPECT_EQ(B().FEleve->Get(autre).Nom, "Martin");
  EXPECT_EQ(B().FEleve->Get(autre).Prenom, "Paul");
  EXPECT_TRUE(VerifierSiNomPrenomEleveAvecTrim(B(), options.get()));
}

TEST_F(CatalogueHorairesEI, GenresDeFamille) {
  using F = TypeGenreFamille;
  // Inside this test F names the genre type and hides the fixture's member F, so the fixture's
  // article maker cannot be reached by that name here.
  struct TCas {
    F Genre;
    bool Valide;
  };
  // The value 8 has to be cast because the test means a number beyond the genres listed here.
  // Together with FamAucun it tries both sides of the valid range.
  const TCas cas[] = {{F::FamAucun, false}, {F::FamMatiere, true}, {F::FamProfesseur, true},
                      {F::FamGroupe, true}, {F::FamClasse, true},  {F::FamSalle, true},
                      {F::FamCours, true},  {F::FamEleve, true},   {static_cast<F>(8), false}};
  for (const TCas& t : cas) {
    SCOPED_TRACE(static_cast<int>(t.Genre));
    const uint32_t famille = Article(*B().FFamille, [&](TypeFamille& f) {
      f.GenreFamille = t.Genre;
      f.Nom = TypeChaineCourte30("F" + std::to_string(static_cast<int>(t.Genre)));
    });
    // Valid families stay in the table while later genres are tried, so the lines expected for a
    // bad genre also show that the earlier families are not reported.
    const L lignes = VerifierTable(B().FFamille);
    if (t.Valide) {
      EXPECT_TRUE(lignes.empty());
      EXPECT_TRUE(B().FFamille->Existe(famille));
    } else {
      // A bad genre has no replacement value: the family itself is deleted, which gives a deletion
      // line where other checks give a modification line.
      EXPECT_EQ(lignes, (L{Num("GenreFamille incorrect pour le Famille ", famille),
                           Std("Suppression article effectuée", "TXiFamille", famille)}));
      EXPECT_FALSE(B().FFamille->Existe(famille));
    }
  }
}

// Class X with parts A < B < C, A–B and B–C linked; group G of A, B and C.
struct LiensParties : CatalogueHorairesEI {
  // X has to be declared before the parts: members are initialised in declaration order, and
  // Partie stores X as the class of the part it creates.
  uint32_t X = Article(*B().FClasse, [](TypeClasse& c) { c.Nom = TypeChaineCourte16("X"); });
  // The parts are created from left to right, which gives A the lowest number and C the highest.
  // The tests depend on that order, since the first part of a link is the one taken out.
  uint32_t Pa = Partie("A"), Pb = Partie("B"), Pc = Partie("C");
  uint32_t Groupe = Article(*B().FGroupe, [](TypeGroupe& g) { g.Nom = TypeChaineCourte16("G"); });
  // The links form a chain in which B belongs to both, while A and C are not linked directly. The
  // group then holds all three parts, so two links lie inside it.
  LiensParties() {
    LienParties(Pa, Pb);
    LienParties(Pb, Pc);
    for (uint32_t p : {Pa, Pb, Pc})
      Article(*B().FRelationGroupeComposante, [&](TypeRelationGroupeComposante& r) {
        r.NumeroGroupe = Groupe;
        r.GenreComposante = G::PartieDivision;
        r.NumeroComposante = p;
      });
  }
  uint32_t Partie(const std::string& ANom) {
    return Article(*B().FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.NumeroClasse = X;
      p.Nom = ANom;
    });
  }
  // The relations are read at the time of the call, so the same expression gives three parts
  // before a correction and C alone after it.
  TCardinalDynArray Parties() { return B().FRelationGroupeComposante->NumerosPartiesDeGroupeNumero(Groupe); }
  std::string Presence() { return "Présence de partie liées pour le groupe " + std::to_string(Groupe) + " (nom=G)"; }
};

TEST_F(LiensParties, LePremierDeChaqueLienHorsDuGroupe) {
  // Two links lie inside the group but one line is expected: the presence of linked parts is
  // reported per group.
  EXPECT_EQ(Verifier(B().FGroupe, Sans), L{Presence()});
  // Filled by the check with the groups it corrected. The argument can be left out, as the test on
  // courses does.
  TCardinalDynArray concernes;
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Avec, false));
  EXPECT_FALSE(VerifierLiensPartiesDeGroupe(B(), options.get(), &concernes));
  // The link A–B takes out A and the link B–C takes out B. C is first in no link, so it stays and
  // the group is not left empty.
  EXPECT_EQ(Parties(), TCardinalDynArray{Pc}) << "A and B out, C stays";
  EXPECT_EQ(concernes, TCardinalDynArray{Groupe});
  EXPECT_TRUE(B().FGroupe->Existe(Groupe));
  EXPECT_TRUE(Verifier(B().FGroupe, Avec).empty());
}

// The parts taken out of the group's courses through the base's course services: a normal course loses
// them with the other groups of those parts it holds, a parent course's children too; a substitute is
// replaced by one without them through the substitute interface; a council course keeps its resources;
// the courses table is put back on its course.
TEST_F(LiensParties, HorsDesCoursDuGroupe) {
  // This second group holds part A alone, so it has no linked parts and needs no correction
  // itself. It is there because a course that loses A must also lose the other groups containing
  // A.
  const uint32_t autreGroupe = Article(*B().FGroupe, [](TypeGroupe& g) { g.Nom = TypeChaineCourte16("H"); });
  Article(*B().FRelationGroupeComposante, [&](TypeRelationGroupeComposante& r) {
    r.NumeroGroupe = autreGroupe;
    r.GenreComposante = G::PartieDivision;
    r.NumeroComposante = Pa;
  });
  using R = std::vector<std::pair<G, uint32_t>>;
  // Creates a course, then rewrites its status and weeks, then adds its resources. The relations
  // come last because they need the number of the course; father and child are told apart by
  // AParente and APere.
  const auto cours = [&](TypeStatutCours AStatut, const R& ARessources,
                         TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    const uint32_t c = Base.Cours(AParente, APere);
    TypeCours k = B().FCours->Get(c);
    k.StatutCours = AStatut;
    k.DomaineCours = Semaines(1, 52);
    k.DomainePotentiel = Semaines(1, 52);
    B().FCours->ModifierArticle(c, k);
    for (const auto& [genre, numero] : ARessources) Base.Relation(c, genre, numero, Semaines(1, 52));
    return c;
  };
  // Collects the resources of a course by going through all the relations, then sorts them, so the
  // comparisons do not depend on the order in which relations were created or rewritten.
  const auto ressources = [&](uint32_t ACours) {
    R r;
    for (uint32_t n : B().FRelationCoursRessource->NumerosArticles()) {
      const TypeRelationCoursRessource x = B().FRelationCoursRessource->Get(n);
      if (x.NumeroCours == ACours) r.emplace_back(x.GenreRessource, x.NumeroRessource);
    }
    std::sort(r.begin(), r.end());
    return r;
  };
  // Each course keeps a teacher, without which the service refuses to take its last class part out.
  const uint32_t prof = F.Creer("TXiProfesseur");
  // This course holds G, the other group and part A directly. Once A leaves G, part A and the
  // other group have to go, while G and the teacher remain.
  const uint32_t normal =
      cours(TypeStatutCours::EnseignementNormal,
            {{G::Professeur, prof}, {G::Groupe, Groupe}, {G::Groupe, autreGroupe}, {G::PartieDivision, Pa}});
  const uint32_t conseil =
      cours(TypeStatutCours::ConseilDeClasse, {{G::Groupe, Groupe}, {G::Groupe, autreGroupe}, {G::PartieDivision, Pa}});
  // A father carries its child's resources.
  const uint32_t pere =
      cours(TypeStatutCours::EnseignementNormal,
            {{G::Professeur, prof}, {G::Groupe, Groupe}, {G::Groupe, autreGroupe}, {G::PartieDivision, Pb}},
            TypeParenteCours::CoursPere);
  // The child does not hold G itself, so it can be reached only through its father, whose number
  // it needs; the father is therefore created first.
  const uint32_t fils = cours(TypeStatutCours::EnseignementNormal,
                              {{G::Professeur, prof}, {G::Groupe, autreGroupe}, {G::PartieDivision, Pb}},
                              TypeParenteCours::CoursFils, pere);
  // A replacement on weeks 3 to 5 at a place of its own, naming what a course the course services write
  // names: a subject, a weighting, an alternation, a modality.
  const uint32_t matiere = F.Creer("TXiMatiere"), ponderation = F.Creer("TXiPonderation");
  const uint32_t alternance = F.Creer("TXiAlternance"), modalite = F.Creer("TXiModalite");
  B().FModalite->SetNumeroCG(modalite);
  const uint32_t substitut =
      cours(TypeStatutCours::EnseignementRemplacement,
            {{G::Professeur, prof}, {G::Groupe, Groupe}, {G::Groupe, autreGroupe}, {G::PartieDivision, Pa}});
  // The helper gave this course the full range of weeks. The copy read here is changed and written
  // back, so that the place, length and weeks of the replacement can be recognised in the course
  // that takes its place.
  TypeCours remplacement = B().FCours->Get(substitut);
  remplacement.Place = 20;
  remplacement.Duree = 2;
  remplacement.Etat = TypeEtatCours::Pose;
  remplacement.DomaineCours = Semaines(3, 5);
  remplacement.DomainePotentiel = Semaines(3, 5);
  remplacement.NumeroMatiere = matiere;
  remplacement.NumeroPonderation = ponderation;
  remplacement.NumeroAlternance = alternance;
  remplacement.NumeroModalite = modalite;
  B().FCours->ModifierArticle(substitut, remplacement);
  // The relations were created on weeks 1 to 52, so they are brought in line with the course: the
  // same weeks 3 to 5, the same subject and the same alternation.
  for (uint32_t n : B().FRelationCoursRessource->NumerosArticles()) {
    TypeRelationCoursRessource x = B().FRelationCoursRessource->Get(n);
    if (x.NumeroCours != substitut) continue;
    x.DomaineRelation = Semaines(3, 5);
    x.NumeroMatiere = matiere;
    x.NumeroAlternance = alternance;
    B().FRelationCoursRessource->ModifierArticle(n, x);
  }
  // Kept before the correction, as the council course must come out with exactly these resources
  // although it holds G, the other group and part A like the normal course.
  const R duConseil = ressources(conseil);
  // Places the courses table on a course that the correction does not replace, so its number is
  // still valid when the current article is compared at the end.
  B().FCours->AccederParNumero(conseil);
  UniqueObjet<TOptionsVerification> o(Creer<TOptionsVerification>(Avec, false));
  EXPECT_FALSE(VerifierLiensPartiesDeGroupe(B(), o.get()));
  EXPECT_EQ(ressources(normal), (R{{G::Professeur, prof}, {G::Groupe, Groupe}})) << "A's other group and A out";
  EXPECT_EQ(ressources(pere), (R{{G::Professeur, prof}, {G::Groupe, Groupe}}));
  EXPECT_EQ(ressources(fils), (R{{G::Professeur, prof}})) << "and out of its child";
  EXPECT_EQ(ressources(conseil), duConseil) << "a council course keeps its resources";
  // The substitute is replaced by one without the part and its other group, at its place on its weeks.
  TCardinalDynArray substituts;
  // The replacement is searched for by status and not by its old number, because it is written as
  // a new course. Finding exactly one shows that the former one has gone and that no second copy
  // remains.
  for (uint32_t n : B().FCours->NumerosArticles())
    if (B().FCours->Get(n).StatutCours == TypeStatutCours::EnseignementRemplacement) substituts.push_back(n);
  ASSERT_EQ(substituts.size(), 1u);
  const TypeCours nouveau = B().FCours->Get(substituts[0]);
  EXPECT_EQ(ressources(substituts[0]), (R{{G::Professeur, prof}, {G::Groupe, Groupe}}));
  EXPECT_EQ(nouveau.Place, 20u);
  EXPECT_EQ(nouveau.Duree, 2u);
  EXPECT_EQ(nouveau.DomaineCours, Semaines(3, 5));
  // No identifier may be left with its top bit set, whether the course was already there or was
  // written by the correction.
  for (uint32_t n : B().FCours->NumerosArticles()) EXPECT_LT(B().FCours->Get(n).Ident, 0x80000000u);
  EXPECT_EQ(B().FCours->NumArticleCourant(), conseil);
  EXPECT_EQ(Parties(), TCardinalDynArray{Pc});
  EXPECT_TRUE(B().FGroupe->Existe(Groupe));
}

TEST_F(LiensParties, LeGroupeGardeQuandLesPartiesNePeuventSortir) {
  // With no proxy for this interface, the base offers no service to take parts out of a group, so
  // the correction is attempted and has no effect.
  B().ListeProxies()->SetProxy(IServiceRelationGroupeComposante::IID, nullptr);
  // The three lines follow the steps: the links are reported, a correction is announced, and the
  // retest finds the same links again. The group must survive this failure with its three parts.
  EXPECT_EQ(
      Verifier(B().FGroupe, Avec),
      (L{Presence(), "Correction parties liées pour le groupe " + std::to_string(Groupe) + " (nom=G)", Presence()}))
      << "the second correction stops without a line";
  EXPECT_TRUE(B().FGroupe->Existe(Groupe)) << "never deleted";
  EXPECT_EQ(Parties().size(), 3u);
}

// A session of 10 places and a council of it.
struct IndisponibilitesConseil : CatalogueHorairesEI {
  // Places are counted from 0, so a session of 10 has places 0 to 9 and 9 is the last end allowed.
  uint32_t Session = Article(*B().FSessionConseil, [](TypeSessionConseil& s) { s.PlacesDansSession = 10; });
  uint32_t Conseil = Article(*B().FConseilDeClasse, [&](TypeConseilDeClasse& c) { c.NumeroSession = Session; });
  uint32_t Indispo(uint32_t ADebut, uint32_t AFin) {
    return Article(*B().FIndisponibiliteConseil, [&](TypeIndisponibiliteConseil& i) {
      i.NumeroConseil = Conseil;
      i.PlaceDebut = ADebut;
      i.PlaceFin = AFin;
    });
  }
  std::string Places(uint32_t ANumero) {
    const TypeIndisponibiliteConseil i = B().FIndisponibiliteConseil->Get(ANumero);
    return std::to_string(i.PlaceDebut) + "-" + std::to_string(i.PlaceFin);
  }
};

TEST_F(IndisponibilitesConseil, UnePlaceCommuneFusionne) {
  // The end place belongs to the unavailability, so 2-5 and 5-8 share place 5. The first is
  // widened to the lowest start and the highest end, 2-8, and the second is deleted.
  const uint32_t a = Indispo(2, 5), b = Indispo(5, 8);
  EXPECT_EQ(VerifierTable(B().FIndisponibiliteConseil),
            (L{Num("Il y a des doublons dans le IndisponibiliteConseil ", a),
               Num("Suppression des doublons pour le IndisponibiliteConseil ", a)}));
  EXPECT_EQ(Places(a), "2-8");
  EXPECT_FALSE(B().FIndisponibiliteConseil->Existe(b));
}

TEST_F(IndisponibilitesConseil, DisjointesRestent) {
  // 6 follows directly after 5 but no place is shared, so the two are neither merged nor reported.
  const uint32_t a = Indispo(2, 5), b = Indispo(6, 8);
  EXPECT_TRUE(VerifierTable(B().FIndisponibiliteConseil).empty());
  EXPECT_EQ(Places(a), "2-5");
  EXPECT_EQ(Places(b), "6-8");
}

TEST_F(IndisponibilitesConseil, LaFinCoupeeEtUnDebutAuDelaSupprime) {
  // The start, 7, lies inside the session and the end, 12, does not, so cutting the end to 9 is
  // enough and the article is kept as 7-9.
  const uint32_t coupee = Indispo(7, 12);
  EXPECT_EQ(VerifierTable(B().FIndisponibiliteConseil),
            (L{Num("Débordement de session dans indisponibiliteConseil ", coupee),
               Num("Correction PlaceFin pour le IndisponibiliteConseil ", coupee)}));
  EXPECT_EQ(Places(coupee), "7-9");
  // Cutting the end cannot help when the start is already 11 in a session that stops at 9. The
  // retest reports the overflow a second time, and then the article is deleted.
  const uint32_t audela = Indispo(11, 12);
  EXPECT_EQ(VerifierTable(B().FIndisponibiliteConseil),
            (L{Num("Débordement de session dans indisponibiliteConseil ", audela),
               Num("Correction PlaceFin pour le IndisponibiliteConseil ", audela),
               Num("Débordement de session dans indisponibiliteConseil ", audela),
               "Suppression du IndisponibiliteConseil numero " + std::to_string(audela)}));
  EXPECT_FALSE(B().FIndisponibiliteConseil->Existe(audela));
  // The unavailability cut earlier is still in the table during this second run: it is now valid,
  // so it gives no line and stays.
  EXPECT_TRUE(B().FIndisponibiliteConseil->Existe(coupee));
}

// The steps of a load that run the checks of these tables.
struct ApresChargementHorairesEI : LiensParties {
  // The steps are held directly by the fixture and run by hand, so this test does not register
  // them in the extension dictionary.
  IPtr<IEtapesApresChargementExternes> Etapes{
      Creer<TEtapesVerificationsApresChargement>(LignesVerificationsApresChargement(), nullptr)};
};

TEST_F(ApresChargementHorairesEI, NomsRognes) {
  // The three names carry a space at the start or the end, one in each table, and the single step
  // below has to trim them all. The group's name runs into the G that the base fixture has already
  // created.
  const uint32_t eleve = Eleve(" Petit", "Luc", 1000);
  TypeEleveGEP gep = F.Article(*B().FEleveGEP);
  gep.Nom = TypeChaineCourte25("Grand ");
  gep.Ident = B().FEleveGEP->CompteurIdent() + 1000;
  const uint32_t eleveGEP = B().FEleveGEP->CreerArticle(gep);
  B().FEleveGEP->SetCompteurIdent(gep.Ident);
  const uint32_t groupe = Article(*B().FGroupe, [](TypeGroupe& g) { g.Nom = TypeChaineCourte16("G "); });
  Etapes->Executer(TypeEtapeApresChargement::L16_VerifierNomsAvecTrim, B(), false);
  EXPECT_EQ(B().FEleve->Get(eleve).Nom, "Petit");
  EXPECT_EQ(B().FEleveGEP->Get(eleveGEP).Nom, "Grand");
  EXPECT_EQ(B().FGroupe->Get(groupe).Nom, "G_1") << "G is taken";
}

// The corrections after a load, the server's step of the group links alone, with the verifiers' steps
// registered in front.
struct ChargementLiens : LiensParties {
  // Read before the constructor body registers the verifiers' steps, so it holds whatever
  // extension was there earlier, or null if there was none.
  IPtr<IInterface> Avant = TSingletonDictionnaireExtensions::GetExtension(IEtapesApresChargementExternes::IID);
  ChargementLiens() { EnregistrerVerificationsApresChargement(); }
  // The dictionary is shared beyond this fixture, so the steps are withdrawn and the earlier
  // extension put back if there was one; otherwise the registration would leak into the tests that
  // follow.
  ~ChargementLiens() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
    if (Avant) TSingletonDictionnaireExtensions::AjouterExtension(IEtapesApresChargementExternes::IID, Avant.get());
  }
  void Charger(const TypeVersion& AVersion) {
    // Limits the load to the step of the group links, so that other corrections cannot change the
    // base or add entries to the journal.
    test::EtapesChoisies etapes(B(), {TypeEtapeApresChargement::LiensPartiesGroupes});
    TContexteApresChargement contexte;
    contexte.RangBase = Base.Rang();
    TCorrectionsApresChargement(etapes, contexte).TraiterApresLectureBase(AVersion, true);
  }
};

// Below 15.0.1.5 only; the groups corrected are journalled, not extracted.
TEST_F(ChargementLiens, Sous15015Seulement) {
  TJournauxEspionEnregistre journaux;
  // Reads the journal again at each call and gives one text per event, with the four columns
  // joined by a bar, so it can be compared after each load.
  const auto evenements = [&] {
    return journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Priorite, &TEvenementEspion::Description,
                             &TEvenementEspion::Detail});
  };
  Charger(test::VersionZYV(15, 0, 1, 5));
  EXPECT_EQ(Parties().size(), 3u) << "a 15.0.1.5 base keeps its links";
  EXPECT_EQ(evenements(), L{});
  Charger(test::VersionZYV(15, 0, 1, 4));
  EXPECT_EQ(Parties(), TCardinalDynArray{Pc});
  EXPECT_FALSE(B().FGroupe->Get(Groupe).EstExtrait) << "the question's answer is no: nothing extracted";
  EXPECT_EQ(evenements(),
            L{"Base|Avertissement|Des groupes ont été modifiés.|Correction parties liées pour le groupe " +
              std::to_string(Groupe) + " (nom=G)"});
  // The version still asks for the step, but the group now holds C alone. The count stays at 1
  // because the journal keeps the event of the previous load and gains none.
  Charger(test::VersionZYV(15, 0, 1, 4));
  EXPECT_EQ(evenements().size(), 1u) << "nothing more to correct, nothing more journalled";
}

}  // namespace NV_FICHIER
}  // namespace nv
