// The timetable tables from the forecast teachers to the labels of courses: their lists in the tree's
// verifiers, every reference row broken in one article, a publication's resource by genre (pupils and
// guardians, a genre beyond its enumeration failing), the forecast teachers' fathers, durations and wished
// teachers, the relaxations' empty resources, the forecast services a forecast class's MEF asks for, the
// weeks of a course's label.
#include "verify/catalogue_horaires_p_r.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/types_cours.h"
#include "verify/support/base_horaires_essai.h"

namespace nv {
namespace NV_FICHIER {

using L = std::vector<std::string>;

// Fixture shared by the tests below, which get the database through B() and the article factory
// through F, both from the base class. Its helpers build forecast teachers and their father-son
// links, and convert durations so that a test can reason in hours while the articles store days.
struct CatalogueHorairesPR : test::BaseHorairesEssai {
  // TypeDuree counts in days, hence the division: 3 hours are stored as 0.125. HeuresDe does the
  // reverse, and since the round trip goes through floating point, the tests compare hours within
  // 1e-9 rather than for equality.
  static TypeDuree Heures(double AHeures) { return TypeDuree{AHeures / 24}; }
  // A forecast teacher of the subject alignment (0: a grouping father) lasting that long.
  uint32_t Prof(uint32_t AAlignementMatiere, double AHeures, uint32_t ASouhaite = 0) {
    // The proposed teacher and the discipline stay 0 so that a test varies only the alignment, the
    // duration and the wished teacher. The returned article number is what Fils, HeuresDe and the
    // expected messages take.
    return Article(*B().FProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& p) {
      p.NumeroAlignementMatiere = AAlignementMatiere;
      p.NumeroProfSouhaite = ASouhaite;
      p.NumeroProfPropose = 0;
      p.NumeroDiscipline = 0;
      p.Duree = Heures(AHeures);
    });
  }
  // Links two teachers that already exist. The relation alone makes AFils a son; neither teacher
  // article is touched, so a test must choose the durations itself when it calls Prof.
  void Fils(uint32_t APere, uint32_t AFils) {
    Article(*B().FRelationProfesseurPrevisionnel, [&](TypeRelationProfesseurPrevisionnel& r) {
      r.NumeroPere = APere;
      r.NumeroFils = AFils;
    });
  }
  double HeuresDe(uint32_t AProf) { return B().FProfesseurPrevisionnel->Get(AProf).Duree.EnJours() * 24; }
  const TXiClientServeur_* Profs() { return B().FProfesseurPrevisionnel; }
};

TEST_F(CatalogueHorairesPR, ListesDansLOrdreDesVerifications) {
  // The lists are compared as vectors, so the order of the checks counts as much as their
  // presence. That order has visible effects: a check that deletes an article leaves nothing for
  // the later ones to report on.
  const std::map<TXiClientServeur_*, L> attendus = {
      {B().FProfesseurPrevisionnel,
       {"NumeroAlignementMatiere", "NumeroProfSouhaite", "NumeroProfPropose", "NumeroDiscipline",
        "TVerificateurRegroupementDeProfesseurPrevisionnel", "TVerificateurDureeDeProfesseurPrevisionnel",
        "TVerificateurRelationDeProfesseurPrevisionnelPere", "TVerificateurDureePereDeProfesseurPrevisionnel",
        "TVerificateurDoublonDeProfesseurPrevisionnel"}},
      {B().FRelationAssouplissementMatiereRessource,
       {"TVerificateurRessourceDeRelationAssouplissementMatiereRessource", "NumeroMatiere",
        "TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource",
        "TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource"}},
      {B().FRelationClassePrevMef,
       {"NumeroClassePrev", "TVerificateurMEFDeRelationClassePrevMef", "TVerificateurServicesPrevSelonMef"}},
      {B().FRelationCoursEtiquette,
       {"NumeroCours", "NumeroEtiquetteCours", "TVerificateurSemaineDeRelationCoursEtiquette"}},
      {B().FPublication, {"NumeroCalendrier", "TVerificateurRessourceDePublication"}},
      {B().FRelationAbsenceProf, {"NumeroAbsence", "NumeroProf"}},
      {B().FRelationClasseMatiere, {"NumeroClasse", "NumeroMatiere"}},
      {B().FRelationClasseMEF, {"NumeroClasse", "NumeroMEF"}},
      {B().FRelationClasseSessionRencontre, {"NumeroClasse", "NumeroSession"}},
      {B().FRelationCours, {"NumeroCoursPere", "NumeroCoursFils"}},
  };
  // The map is sorted by table address, so the order of this loop means nothing and may change
  // between runs. The class name in the trace tells which table a failure belongs to.
  for (const auto& [table, checks] : attendus) {
    // A fatal assertion, because the next line dereferences the pointer.
    ASSERT_NE(table, nullptr);
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Checks(table), checks);
  }
}

TEST_F(CatalogueHorairesPR, ReferencesCasseesUneLigneEtLaSuppression) {
  // 19 is the number of plain field names in the lists above: 4 for the forecast teachers, 1 each
  // for the publications, the relaxations and the forecast class to MEF relation, and 2 for each
  // of the six other tables (4 + 3 + 12). The TVerificateur entries are not counted. Adding a
  // reference check to one of these tables changes this total as well as its list.
  EXPECT_EQ(
      EssayerReferencesCassees({B().FProfesseurPrevisionnel, B().FPublication, B().FRelationAbsenceProf,
                                B().FRelationAssouplissementMatiereRessource, B().FRelationClasseMatiere,
                                B().FRelationClasseMEF, B().FRelationClassePrevMef, B().FRelationClasseSessionRencontre,
                                B().FRelationCours, B().FRelationCoursEtiquette}),
      19);
}

TEST_F(CatalogueHorairesPR, RessourceDUnePublicationParGenre) {
  using GRX = TypeGenreRessourceEx;
  const uint32_t eleve = F.Creer("TXiEleve"), responsable = F.Creer("TXiResponsable"), prof = F.Creer("TXiProfesseur");
  // Genre is kept as a raw byte, converted only when the article is filled, so that a row can
  // carry a value the enumeration does not name.
  struct Cas {
    const char* Nom;
    uint8_t Genre;
    uint32_t Numero;
    bool Passe;
  };
  // The two failing rows fail for different reasons. The third has a known genre with a number
  // that leads to no pupil; the last has the number of an existing teacher, so only its genre 7
  // can make it fail.
  const Cas cas[] = {
      {"pupil", static_cast<uint8_t>(GRX::greEleve), eleve, true},
      {"guardian", static_cast<uint8_t>(GRX::greResponsable), responsable, true},
      {"a teacher taken for a pupil", static_cast<uint8_t>(GRX::greEleve), ValeurCassee, false},
      {"teacher", static_cast<uint8_t>(GRX::greProfesseur), prof, true},
      {"beyond the enumeration", 7, prof, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Calendar 0 keeps the NumeroCalendrier check silent, so the lines obtained come from the
    // resource check alone.
    const uint32_t n = Article(*B().FPublication, [&](TypePublication& p) {
      p.GenreRessource = static_cast<GRX>(c.Genre);
      p.NumeroRessource = c.Numero;
      p.NumeroCalendrier = 0;
    });
    // Taken once the publication exists and before the pass that may delete it. The comparison
    // below has to hold both for the rows whose publication stays and for those whose publication
    // goes.
    const L autres = Images({B().FPublication});
    // A failing row gives two lines in this order, the fault and then the deletion; a passing row
    // gives none.
    const L attendu = c.Passe ? L{}
                              : L{Std("NumeroRessource incorrect", "TXiPublication", n),
                                  Std(MsgSuppressionArticleEffectuee, "TXiPublication", n)};
    EXPECT_EQ(Verifier(B().FPublication, Avec), attendu);
    EXPECT_EQ(B().FPublication->Existe(n), c.Passe);
    EXPECT_EQ(Images({B().FPublication}), autres);
    // Verifier goes through the whole table, so an article left behind would be checked again with
    // the next row. The existence test also covers a row whose expectation failed: EXPECT_EQ does
    // not stop the loop, and the article may be in either state here.
    if (B().FPublication->Existe(n)) B().FPublication->DetruireArticle(n);
  }
}

// The two checks of a father without son share their rule: reported twice, deleted once; a father with a
// son passes both.
TEST_F(CatalogueHorairesPR, PereSansFilsSignaleDeuxFoisSupprimeUneFois) {
  const uint32_t alignement = F.Creer("TXiAlignementMatierePrevisionnel");
  // All durations are 0 so that the duration checks stay silent: the son's alignment has no
  // forecast course, which calls for 0, and the father avecFils matches the total of its single
  // son, 0. Only the missing son of pere is left to report.
  const uint32_t pere = Prof(0, 0), avecFils = Prof(0, 0), fils = Prof(alignement, 0);
  Fils(avecFils, fils);
  const L autres = Images({Profs()});
  // Sans reports without correcting, so pere is still there when the second of the two checks
  // reaches it and both lines appear.
  EXPECT_EQ(Verifier(B().FProfesseurPrevisionnel, Sans),
            (L{Num("ProfesseurPrevisionnel pere fantome (utilisé dans aucune relation) ", pere),
               Num("Pas de Fils pour le ProfesseurPrevisionnel père ", pere)}));
  EXPECT_TRUE(B().FProfesseurPrevisionnel->Existe(pere));
  // With corrections on, the first check deletes pere as soon as it has reported it. The later
  // check no longer meets the article, so its line about the missing son is replaced by the
  // deletion line.
  EXPECT_EQ(Verifier(B().FProfesseurPrevisionnel, Avec),
            (L{Num("ProfesseurPrevisionnel pere fantome (utilisé dans aucune relation) ", pere),
               Std(MsgSuppressionArticleEffectuee, "TXiProfesseurPrevisionnel", pere)}));
  EXPECT_FALSE(B().FProfesseurPrevisionnel->Existe(pere));
  EXPECT_TRUE(B().FProfesseurPrevisionnel->Existe(avecFils));
  EXPECT_TRUE(B().FProfesseurPrevisionnel->Existe(fils));
  EXPECT_EQ(Images({Profs()}), autres);
  // A second correcting pass finds nothing, which shows that deleting pere left no new fault
  // behind.
  EXPECT_EQ(Verifier(B().FProfesseurPrevisionnel, Avec), L{});
}

// A father lasts as long as its sons together: 4 h against 2 h + 3 h becomes 5 h through the service.
TEST_F(CatalogueHorairesPR, DureeDuPereSelonSesFils) {
  const uint32_t a1 = F.Creer("TXiAlignementMatierePrevisionnel", true);
  const uint32_t a2 = F.Creer("TXiAlignementMatierePrevisionnel", true);
  // Each son has its own alignment, and neither alignment has a forecast course. The sons' 2 h and
  // 3 h would therefore fail the check of attached teachers, so this test runs the father's check
  // alone through Tous instead of the table's whole list.
  const uint32_t pere = Prof(0, 4), fils1 = Prof(a1, 2), fils2 = Prof(a2, 3);
  Fils(pere, fils1);
  Fils(pere, fils2);
  const std::string texte =
      Num("La durée ProfesseurPrevisionnel père ne correspond pas à la durée totale de ses fils ", pere);
  EXPECT_EQ(Tous<TVerificateurDureePereDeProfesseurPrevisionnel>(B().FProfesseurPrevisionnel, Sans), L{texte});
  // The reporting pass must leave the stored duration alone: still 4 h, although the sons add up
  // to 5 h.
  EXPECT_NEAR(HeuresDe(pere), 4, 1e-9);
  EXPECT_EQ(Tous<TVerificateurDureePereDeProfesseurPrevisionnel>(B().FProfesseurPrevisionnel, Avec),
            (L{texte, Num("Correction durée du ProfesseurPrevisionnel père ", pere)}));
  EXPECT_NEAR(HeuresDe(pere), 5, 1e-9);
  // The correction goes one way only. The father takes the total of its sons, whose own durations
  // stay as they were.
  EXPECT_NEAR(HeuresDe(fils1), 2, 1e-9);
  EXPECT_NEAR(HeuresDe(fils2), 3, 1e-9);
  EXPECT_EQ(Tous<TVerificateurDureePereDeProfesseurPrevisionnel>(B().FProfesseurPrevisionnel, Avec), L{});
}

// An attached teacher lasts as long as its forecast course (3 h a week), a teacher whose alignment has no
// course as the zero duration; a correction the service refuses leaves the teacher failing, and the
// second pass deletes it through the service, which fails too.
TEST_F(CatalogueHorairesPR, DureeDUnProfesseurRattacheSelonSonCours) {
  const uint32_t alignement = F.Creer("TXiAlignementMatierePrevisionnel", true);
  const uint32_t sansCours = F.Creer("TXiAlignementMatierePrevisionnel", true);
  // The course is tied to the teachers only through the alignment. A teacher stores the number of
  // a subject alignment while the course stores NumeroAlignementPrev, so that number has to be
  // read from the subject alignment article rather than reusing alignement directly. The
  // composition counts 3 times 1 hour, which gives the 3 h expected below.
  Article(*B().FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) {
    c.NumeroServicePrev = 0;
    c.NumeroAlignementPrev = B().FAlignementMatierePrevisionnel->Get(alignement).NumeroAlignementPrev;
    c.ListeCompositions.Add({3, Heures(1), false, false});
  });
  // Three outcomes against the course: prof has 2 h where 3 h are due and fails, zero has 0 h with
  // no course and passes, and sansCoursDeuxHeures has 2 h where 0 h are due and fails.
  const uint32_t prof = Prof(alignement, 2), zero = Prof(sansCours, 0), sansCoursDeuxHeures = Prof(sansCours, 2);
  const auto texte = [](uint32_t n) {
    return Num("La durée ProfesseurPrevisionnel ne correspond pas à la durée de son CoursPrevisionnel ", n);
  };
  const auto correction = [](uint32_t n) { return Num("Correction durée du ProfesseurPrevisionnel ", n); };
  EXPECT_EQ(Tous<TVerificateurDureeDeProfesseurPrevisionnel>(B().FProfesseurPrevisionnel, Sans),
            (L{texte(prof), texte(sansCoursDeuxHeures)}));
  // While the services refuse, each failing teacher yields four lines: the fault, the attempted
  // correction, the same fault found again since nothing changed, and the deletion that could not
  // be done. The teacher zero yields none, and the second failing teacher is still handled after
  // the first one's failure.
  SansServices([&] {
    EXPECT_EQ(
        Tous<TVerificateurDureeDeProfesseurPrevisionnel>(B().FProfesseurPrevisionnel, Avec),
        (L{texte(prof), correction(prof), texte(prof),
           "Suppression impossible pour le ProfesseurPrevisionnel numero " + std::to_string(prof),
           texte(sansCoursDeuxHeures), correction(sansCoursDeuxHeures), texte(sansCoursDeuxHeures),
           "Suppression impossible pour le ProfesseurPrevisionnel numero " + std::to_string(sansCoursDeuxHeures)}));
  });
  // Neither the correction nor the deletion went through, so the teacher still exists with its 2
  // h. The next pass, with the services back, therefore starts from the same faults.
  EXPECT_NEAR(HeuresDe(prof), 2, 1e-9);
  // Here the correction succeeds, so the fault is not found a second time and no deletion is
  // tried: two lines per teacher instead of four.
  EXPECT_EQ(Tous<TVerificateurDureeDeProfesseurPrevisionnel>(B().FProfesseurPrevisionnel, Avec),
            (L{texte(prof), correction(prof), texte(sansCoursDeuxHeures), correction(sansCoursDeuxHeures)}));
  // Correcting works in both directions: prof goes up from 2 h to 3 h, and sansCoursDeuxHeures
  // goes down from 2 h to 0 h instead of being deleted.
  EXPECT_NEAR(HeuresDe(prof), 3, 1e-9);
  EXPECT_NEAR(HeuresDe(zero), 0, 1e-9);
  EXPECT_NEAR(HeuresDe(sansCoursDeuxHeures), 0, 1e-9);
}

// Two teachers of one alignment wishing the same teacher both fail; the first verified is deleted, after
// which the other passes. Wished teacher 0 never fails, nor the same teacher in another alignment.
TEST_F(CatalogueHorairesPR, DoublonDeProfesseurSouhaite) {
  const uint32_t alignement = F.Creer("TXiAlignementMatierePrevisionnel", true);
  const uint32_t autre = F.Creer("TXiAlignementMatierePrevisionnel", true);
  const uint32_t souhaite = F.Creer("TXiProfesseur", true);
  const uint32_t p1 = Prof(alignement, 0, souhaite), p2 = Prof(alignement, 0, souhaite);
  // The teachers that must never be reported: z1 and z2 share both the alignment and the value 0,
  // which means no wish and so makes no duplicate, while ailleurs has the same wish as p1 and p2
  // under another alignment.
  const uint32_t z1 = Prof(alignement, 0, 0), z2 = Prof(alignement, 0, 0), ailleurs = Prof(autre, 0, souhaite);
  const std::string texte =
      "Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent pour l'alignement matière ";
  // Without corrections both teachers are still present when each one is examined, so each sees
  // the other as its duplicate.
  EXPECT_EQ(Tous<TVerificateurDoublonDeProfesseurPrevisionnel>(B().FProfesseurPrevisionnel, Sans),
            (L{Num(texte, p1), Num(texte, p2)}));
  // Teachers are examined one after the other against the current state of the table. p1 goes
  // first and is deleted, so p2 no longer has a duplicate and keeps the wish; deleting both would
  // lose it.
  EXPECT_EQ(Tous<TVerificateurDoublonDeProfesseurPrevisionnel>(B().FProfesseurPrevisionnel, Avec),
            (L{Num(texte, p1), Std(MsgSuppressionArticleEffectuee, "TXiProfesseurPrevisionnel", p1)}));
  EXPECT_FALSE(B().FProfesseurPrevisionnel->Existe(p1));
  for (uint32_t n : {p2, z1, z2, ailleurs}) EXPECT_TRUE(B().FProfesseurPrevisionnel->Existe(n)) << n;
}

// A relaxation on the empty resource of its genre or on the empty subject is deleted, unless it is the
// relaxation table's own empty article; a class must exist, another genre's number is not looked up.
TEST_F(CatalogueHorairesPR, AssouplissementsSurLesArticlesVides) {
  TXiRelationAssouplissementMatiereRessource& table = *B().FRelationAssouplissementMatiereRessource;
  // The empty articles a base's initial articles make.
  const uint32_t classeVide = F.Creer("TXiClasse", true), groupeVide = F.Creer("TXiGroupe", true);
  const uint32_t matiereVide = F.Creer("TXiMatiere", true);
  // Creating the articles is not enough: the empty article of a table is the one whose number is
  // registered here. Without these calls the three would be ordinary articles and the rows
  // expecting a deletion for them would find none.
  B().FClasse->SetNumeroArticleVide(classeVide);
  B().FGroupe->SetNumeroArticleVide(groupeVide);
  B().FMatiere->SetNumeroArticleVide(matiereVide);
  // Checks that the lookup by genre returns the number just registered for the groups. If it did
  // not, the rows about empty resources would fail for a reason unrelated to the verifiers, so the
  // test stops here.
  ASSERT_EQ(B().FRequetesRessource->NumeroArticleVideDuGenre(TypeGenreRessource::Groupe), groupeVide);
  const uint32_t classe = F.Creer("TXiClasse", true), matiere = F.Creer("TXiMatiere", true);
  using G = TypeGenreRessource;
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Ressource, Matiere;
    L Attendu;  // the texts of the lines, the article's number put in
  };
  const std::string ressource = "NumeroRessource incorrect pour la RelationAssouplissementMatiereRessource ";
  const std::string surMatiere = "NumeroMatiere incorrect pour la RelationAssouplissementMatiereRessource ";
  // The empty class does exist, so it passes the existence check and is caught by the later check
  // on empty resources, whose message is longer. ValeurCassee is caught by the existence check as
  // a class but passes as a group: for that genre only the comparison with the empty group
  // applies.
  const Cas cas[] = {
      {"a class", G::Classe, classe, matiere, {}},
      {"the empty class", G::Classe, classeVide, matiere, {ressource}},
      {"a missing class", G::Classe, ValeurCassee, matiere, {"NumeroRessource incorrect"}},
      {"a group's number not looked up", G::Groupe, ValeurCassee, matiere, {}},
      {"the empty group", G::Groupe, groupeVide, matiere, {ressource}},
      {"the empty subject", G::Classe, classe, matiereVide, {surMatiere}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Article(table, [&](TypeRelationAssouplissementMatiereRessource& r) {
      r.GenreRessource = c.Genre;
      r.NumeroRessource = c.Ressource;
      r.NumeroMatiere = c.Matiere;
    });
    L attendu;
    if (!c.Attendu.empty()) {
      // The two kinds of message are built differently: the generic one takes the class name and
      // the number through Std, the specific ones the number alone through Num. The comparison is
      // on the whole text, so the longer message that starts with the same words goes to Num.
      attendu.push_back(c.Attendu[0] == "NumeroRessource incorrect"
                            ? Std(c.Attendu[0], "TXiRelationAssouplissementMatiereRessource", n)
                            : Num(c.Attendu[0], n));
      attendu.push_back(Std(MsgSuppressionArticleEffectuee, "TXiRelationAssouplissementMatiereRessource", n));
    }
    const L autres = Images({&table});
    EXPECT_EQ(Verifier(&table, Avec), attendu);
    // An empty list of expected texts also means that the relaxation must survive.
    EXPECT_EQ(table.Existe(n), c.Attendu.empty());
    EXPECT_EQ(Images({&table}), autres);
    if (table.Existe(n)) table.DetruireArticle(n);
  }
  // The table's own empty article names the empty class and the empty subject.
  table.SetNumeroArticleVide(Article(table, [&](TypeRelationAssouplissementMatiereRessource& r) {
    r.GenreRessource = G::Classe;
    r.NumeroRessource = classeVide;
    r.NumeroMatiere = matiereVide;
  }));
  // This one article combines the faults of the rows for the empty class and for the empty
  // subject, either of which was enough for deletion. It passes only because its own number is
  // registered as the table's empty article.
  EXPECT_EQ(Verifier(&table, Avec), L{});
  EXPECT_TRUE(table.Existe(table.NumeroArticleVide()));
}

// A forecast class whose MEF has three active leaf subject relations (a deactivated one and a mother
// besides) and whose services carry two: one line after a line break; the correction creates the
// third's service; a refused creation gives up, the relation kept.
TEST_F(CatalogueHorairesPR, ServicesPrevisionnelsManquantsDUneClassePrev) {
  const uint32_t mef = F.Creer("TXiMEF", true);
  const uint32_t classePrev = F.Creer("TXiClassePrev", true);
  // Each relation gets a subject created for it alone, so no two relations share one and a
  // service's subject points to a single relation.
  const auto relationMEF = [&](bool ADesactivee) {
    return Article(*B().FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = mef;
      r.NumeroMatiere = F.Creer("TXiMatiere", true);
      r.Desactivee = ADesactivee;
    });
  };
  const uint32_t r1 = relationMEF(false), r2 = relationMEF(false), r3 = relationMEF(false);
  relationMEF(true);
  // Becoming the mother of r1 takes this relation out of the leaves, while r1 stays one. The
  // leaves still active are then r1, r2 and r3; neither the mother nor the deactivated relation
  // may appear in the messages.
  const uint32_t mere = relationMEF(false);
  Article(*B().FRelationRelationsMatiereMEF, [&](TypeRelationRelationsMatiereMEF& r) {
    r.NumeroRelationMere = mere;
    r.NumeroRelationFille = r1;
  });
  // A service covers a relation through two things set here: its subject, copied from the
  // relation, and the link article joining the two. r3 gets neither, which makes it the one
  // relation reported.
  for (uint32_t r : {r1, r2}) {
    const uint32_t service = Article(*B().FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
      s.NumeroClassePrev = classePrev;
      s.NumeroMatiere = B().FRelationMatiereMEF->Get(r).NumeroMatiere;
    });
    Article(*B().FRelationServicePrevisionnelMatiereMEF, [&](TypeRelationServicePrevisionnelMatiereMEF& l) {
      l.NumeroServicePrev = service;
      l.NumeroRelationMatiereMEF = r;
    });
  }
  const uint32_t n = Article(*B().FRelationClassePrevMef, [&](TypeRelationClassePrevMef& r) {
    r.NumeroClassePrev = classePrev;
    r.NumeroMef = mef;
  });
  const std::string manque = "Aucun service de la classe prev " + std::to_string(classePrev) +
                             " n'est rattaché à la RelationMatiereMef " + std::to_string(r3) + " ";
  // The empty string is the line break written ahead of the list of missing services. It is a line
  // of its own, so the expected lists must count it.
  EXPECT_EQ(Verifier(B().FRelationClassePrevMef, Sans), (L{"", manque}));
  // When creation is refused, the check runs again and repeats the line break and the missing
  // relation before giving up. Unlike the duration check of the forecast teachers, it does not go
  // on to a deletion, so the class keeps its link to the MEF.
  SansServices([&] {
    EXPECT_EQ(Verifier(B().FRelationClassePrevMef, Avec),
              (L{"", manque, Num("Création service manquants pour la RelationClassePrevMef ", n), "", manque,
                 Num("Correction impossible pour la RelationClassePrevMef ", n)}));
  });
  EXPECT_TRUE(B().FRelationClassePrevMef->Existe(n));
  // Counted after the refused pass, so that the increase checked below can come only from the pass
  // that succeeds.
  const size_t services = B().FServicePrevisionnel->NumerosArticlesDeClassePrevNumero(classePrev).size();
  EXPECT_EQ(Verifier(B().FRelationClassePrevMef, Avec),
            (L{"", manque, Num("Création service manquants pour la RelationClassePrevMef ", n)}));
  EXPECT_TRUE(B().FRelationClassePrevMef->Existe(n));
  EXPECT_GT(B().FServicePrevisionnel->NumerosArticlesDeClassePrevNumero(classePrev).size(), services);
  // Exactly one link for r3: neither the refused attempt nor the repeated check may have left a
  // second one.
  EXPECT_EQ(B().FRelationServicePrevisionnelMatiereMEF->NumerosArticlesDeRelationMatiereMEFNumero(r3).size(), 1u);
  EXPECT_EQ(Verifier(B().FRelationClassePrevMef, Avec), L{});
}

// The weeks a course's label may carry, by the course's status.
TEST_F(CatalogueHorairesPR, SemaineDUneEtiquetteDeCours) {
  // Builds a course from its status and its weeks alone; the substitutions and the cancellation
  // that change what a label may carry are added afterwards as separate articles.
  const auto cours = [&](TypeStatutCours AStatut, const TypeDomaine& ASemaines) {
    return Article(*B().FCours, [&](TypeCours& c) {
      c.StatutCours = AStatut;
      c.DomaineCours = ASemaines;
    });
  };
  using S = TypeStatutCours;
  const uint32_t normal = cours(S::EnseignementNormal, Semaines(1, 30));
  const uint32_t absent = cours(S::EnseignementNormal, Semaines(1, 30));
  const uint32_t remplace = cours(S::EnseignementNormal, Semaines(1, 30));
  const uint32_t conseil = cours(S::ConseilDeClasse, Semaines(1, 30));
  // exceptionnel and remplacant have the same status and the same week. What separates them is the
  // substitution created next: only remplacant stands in for another course, and only it is held
  // to its weeks.
  const uint32_t exceptionnel = cours(S::EnseignementRemplacement, Semaines(12, 12));
  const uint32_t remplacant = cours(S::EnseignementRemplacement, Semaines(12, 12));
  const uint32_t annule = cours(S::EnseignementAnnule, Semaines(20, 20));
  Article(*B().FRelationCoursSubstitut, [&](TypeRelationCoursSubstitut& r) {
    r.NumeroCoursNormal = remplace;
    r.NumeroCoursSubstitut = remplacant;
    r.Domaine = Semaines(12, 12);
  });
  // A cancelled slot is attached to its normal course by the same kind of relation as a
  // replacement. It therefore opens week 20 to the labels of normal, just as the replacement opens
  // week 12 to those of remplace.
  Article(*B().FRelationCoursSubstitut, [&](TypeRelationCoursSubstitut& r) {
    r.NumeroCoursNormal = normal;
    r.NumeroCoursSubstitut = annule;
    r.Domaine = Semaines(20, 20);
  });
  Article(*B().FAnnulationCours, [&](TypeAnnulationCours& a) {
    a.NumeroCours = absent;
    a.GenreCauseAnnulation = TypeGenreCauseAnnulation::gcaAbsence;
    a.NumeroCauseAnnulation = 0;
    a.DomaineAnnulation = Semaines(12, 12);
  });
  const uint32_t etiquette = F.Creer("TXiEtiquetteCours", true);
  struct Cas {
    const char* Nom;
    uint32_t Cours, Semaine;
    bool Passe;
  };
  // For a normal course, being held that week is not enough: week 12 lies within the 1 to 30 of
  // normal, yet is refused because nothing replaces or cancels the course then. The row for week
  // 53 uses absent, whose only cancellation is on week 12. Week 60 passes for the council and the
  // exceptional course, whose labels are not limited to their weeks, but not for the replacement.
  const Cas cas[] = {
      {"a normal course on a week it is neither replaced nor cancelled", normal, 12, false},
      {"a normal course on the week it is cancelled for an absence", absent, 12, true},
      {"a normal course on the week it is replaced", remplace, 12, true},
      {"a normal course on the week a cancelled slot stands for it", normal, 20, true},
      {"a normal course on week 60", normal, 60, false},
      {"a normal course on week 53", absent, 53, false},
      {"a council course on week 60", conseil, 60, true},
      {"an exceptional course on week 60", exceptionnel, 60, true},
      {"a replacement on its week", remplacant, 12, true},
      {"a replacement outside its weeks", remplacant, 13, false},
      {"a replacement on week 60", remplacant, 60, false},
      {"a cancelled slot outside its weeks", annule, 12, false},
  };
  TXiRelationCoursEtiquette& table = *B().FRelationCoursEtiquette;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const uint32_t n = Article(table, [&](TypeRelationCoursEtiquette& r) {
      r.NumeroCours = k.Cours;
      r.NumeroEtiquetteCours = etiquette;
      r.Semaine = k.Semaine;
    });
    const L autres = Images({&table});
    const L attendu = k.Passe ? L{}
                              : L{Num("La semaine n'est pas correcte pour la RelationCoursEtiquette ", n),
                                  Std(MsgSuppressionArticleEffectuee, "TXiRelationCoursEtiquette", n)};
    // The reporting pass runs first on the same article and must leave it in place, otherwise the
    // correcting pass would have nothing to report. attendu[0] is read only for a failing row, as
    // the list is empty for the others.
    EXPECT_EQ(Verifier(&table, Sans), k.Passe ? L{} : L{attendu[0]});
    EXPECT_EQ(Verifier(&table, Avec), attendu);
    EXPECT_EQ(table.Existe(n), k.Passe);
    EXPECT_EQ(Images({&table}), autres);
    // Removes the label that passed, so that the next row is verified with its own label alone.
    if (table.Existe(n)) table.DetruireArticle(n);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
