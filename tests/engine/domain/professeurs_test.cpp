// The teacher routines: the look-ups by name (exact, or a name alone borne by one teacher only), the
// real service contribution, the texts of the post, step and place counts, and the label look-ups of
// the tables a teacher points to.
#include "engine/domain/professeurs.h"

#include <gtest/gtest.h>

#include "core/date_heure.h"
#include "engine/domain/outil_duree.h"
#include "model/params/parametres_libelle.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"

namespace nv::test {
namespace NV_FICHIER {

// Fixture shared by these tests. GoogleTest builds a new one for every test, so each starts on its
// own base and its own identifier counter.
struct TProfesseursEssai : ::testing::Test {
  TBaseZyvEssai B;

  // Fills a default record, sets the identifier and names, then runs the modifier last, so a test
  // can override whatever was set before it. The result is the record number given by
  // CreerArticle, which is what the look-ups and links use; it is not the Ident.
  template <class F>
  uint32_t Prof(const char* ANom, const char* APrenom, F AModifier) {
    TypeProfesseur p;
    B->FProfesseur->InitialiserArticle(p);
    p.Ident = ++FIdent;
    p.Nom = ANom;
    p.Prenom = APrenom;
    AModifier(p);
    return B->FProfesseur->CreerArticle(p);
  }
  uint32_t Prof(const char* ANom, const char* APrenom) {
    return Prof(ANom, APrenom, [](TypeProfesseur&) {});
  }
  // Incremented before use, so the first record gets 1001. The grade test draws from the same
  // counter.
  uint32_t FIdent = 1000;
};

TEST_F(TProfesseursEssai, ANameAndFirstNameMustMatchExactly) {
  const uint32_t martin = Prof("MARTIN", "Anne");
  Prof("MARTIN", "Paul");
  // Starts at a non-zero value so that the look-up is seen to write it: the record number on a
  // hit, 0 on a miss.
  uint32_t numero = 99;
  EXPECT_TRUE(TProfesseur::ProfesseurDeNomPrenomExiste(*B, "MARTIN", "Anne", numero));
  EXPECT_EQ(numero, martin);
  EXPECT_FALSE(TProfesseur::ProfesseurDeNomPrenomExiste(*B, "MARTIN", "Jean", numero));
  EXPECT_EQ(numero, 0u);
  // A prefix of a stored name is a miss, even with a first name that exists.
  EXPECT_FALSE(TProfesseur::ProfesseurDeNomPrenomExiste(*B, "MART", "Anne", numero));
  EXPECT_EQ(numero, 0u);

  // This variant answers by moving the table's current record, so the result is read from
  // NumArticleCourant.
  ASSERT_TRUE(AccederProfesseurParNomPrenom(*B, "MARTIN", "Anne"));
  EXPECT_EQ(B->FProfesseur->NumArticleCourant(), martin);
  // An empty first name is compared like another value; it does not act as a wildcard for the two
  // MARTIN records.
  EXPECT_FALSE(AccederProfesseurParNomPrenom(*B, "MARTIN", ""));
}

TEST_F(TProfesseursEssai, ANameAloneFindsOnlyTheSingleTeacherWithoutFirstName) {
  const uint32_t seul = Prof("DURAND", "");
  Prof("DURAND", "Luc");  // a first name: not counted
  // The trailing blank in the request does not prevent the match with the stored "DURAND". Letters
  // do count: a different last letter and a prefix both miss below.
  ASSERT_TRUE(AccederProfesseurUniqueDeNomSansPrenom(*B, "DURAND "));
  EXPECT_EQ(B->FProfesseur->NumArticleCourant(), seul);
  EXPECT_FALSE(AccederProfesseurUniqueDeNomSansPrenom(*B, "DURANT"));
  EXPECT_FALSE(AccederProfesseurUniqueDeNomSansPrenom(*B, "DUR"));
}

TEST_F(TProfesseursEssai, RealContributionIsTheServiceLeftNeverBelowZero) {
  // Durations are built from fractions of a day, hence the division by 24: 18 hours become 0.75.
  const auto h = [](double AHeures) { return TypeDuree::Create(AHeures / 24); };
  struct Cas {
    const char* Nom;
    double Service, Rendu, AHE, Decharge, Attendu;
  };
  // The expected value is service minus rendered service, AHE and discharge, floored at zero. The
  // first row gives 18 - 10 - 1 - 2 = 5; the last would give 18 - 15 - 3 - 3 = -3 and must come
  // out as 0.
  const Cas cas[] = {
      {"service left", 18, 10, 1, 2, 5},
      {"exactly covered", 18, 12, 3, 3, 0},
      {"over-covered", 18, 15, 3, 3, 0},
  };
  for (const Cas& c : cas) {
    const uint32_t p = Prof(c.Nom, "", [&](TypeProfesseur& t) {
      t.QuotiteService = h(c.Service);
      t.QuotiteServiceRendu = h(c.Rendu);
      t.AHE = h(c.AHE);
      t.Decharge = h(c.Decharge);
    });
    EXPECT_TRUE(TProfesseur::ApportReel(*B, p) == h(c.Attendu)) << c.Nom;
  }
  // 4242 stands for a teacher number absent from the base. The duration look-up then answers zero
  // and the text look-up an empty string, without throwing.
  EXPECT_TRUE(TProfesseur::ApportReel(*B, 4242) == TypeDuree::Create(0));
  EXPECT_EQ(TProfesseur::StrQuotiteServiceRendu(*B, 4242), "");
}

TEST_F(TProfesseursEssai, PostTextsAndKinds) {
  struct Cas {
    const char* Texte;
    TypeSupport Attendu;
  };
  // Case is ignored, and either the single letter or the whole word is accepted. Whatever is not
  // recognised, such as the partial "Princ" or an empty text, falls back to Gele.
  const Cas cas[] = {{"P", TypeSupport::Principal},  {"principal", TypeSupport::Principal},
                     {"s", TypeSupport::Secondaire}, {"SECONDAIRE", TypeSupport::Secondaire},
                     {"Princ", TypeSupport::Gele},   {"", TypeSupport::Gele}};
  for (const Cas& c : cas) EXPECT_EQ(TypeSupportDeChaine(c.Texte), c.Attendu) << c.Texte;
  EXPECT_EQ(StrSupport(TypeSupport::Gele), "Gelé");
  EXPECT_EQ(StrSupport(static_cast<TypeSupport>(7)), "??");

  const uint32_t p = Prof("LEROY", "", [](TypeProfesseur& t) {
    t.Support = TypeSupport::Secondaire;
    // A step of 0 means none and prints as an empty text, not as "0".
    t.EchelonGrade = 0;
  });
  EXPECT_EQ(StrSupportProfesseur(*B, p), "Secondaire");
  EXPECT_EQ(StrEchelonProfesseur(*B, p), "");
  EXPECT_EQ(StrSupportProfesseur(*B, 4242), "");
}

TEST_F(TProfesseursEssai, PlaceCountsShowHoursOrTheDurationAndAStarForNone) {
  // With half-hour places, 2 places make exactly 1 hour and print as "1", while 3 places make 1.5
  // hours and print as a duration. A count of 0 prints as a star.
  const TypeDuree demiHeure = TypeDuree::Create(0.5 / 24);
  EXPECT_EQ(StrNombrePlacesEnHeures(demiHeure, 0), "*");
  EXPECT_EQ(StrNombrePlacesEnHeures(demiHeure, 2), "1");
  // The expected text comes from the duration formatter itself, so this test ties the two routines
  // together without fixing the format.
  EXPECT_EQ(StrNombrePlacesEnHeures(demiHeure, 3), TOutilDuree::DureeEnChaine(TypeDuree::Create(1.5 / 24)));
  // For half-days the star stands for 8, not for 0 as with the place counts above.
  EXPECT_EQ(StrMaxDemiJourneesTravaillees(8), "*");
  EXPECT_EQ(StrMaxDemiJourneesTravaillees(3), "3");
}

TEST_F(TProfesseursEssai, LabelLookUpsAreExactAndKeepTheTableOnAMiss) {
  TypeGrade g;
  B->FGrade->InitialiserArticle(g);
  g.Ident = ++FIdent;
  g.Libelle = "AGREGE";
  const uint32_t grade = B->FGrade->CreerArticle(g);
  ASSERT_NE(grade, 0u);
  ASSERT_TRUE(AccederGrade(*B, "AGREGE"));
  EXPECT_EQ(B->FGrade->NumArticleCourant(), grade);
  EXPECT_EQ(StrLibelleCourant(B->FGrade), "AGREGE");
  // A miss must leave the current grade where the previous hit put it; the next check would fail
  // if the look-up moved it.
  EXPECT_FALSE(AccederGrade(*B, "AGREG"));
  EXPECT_EQ(B->FGrade->NumArticleCourant(), grade);

  // The link holds the grade's record number, not its Ident. The nature of the post is left unset,
  // so its text is empty.
  const uint32_t p = Prof("BLANC", "", [&](TypeProfesseur& t) { t.NumeroGrade = grade; });
  EXPECT_EQ(StrGradeProfesseur(*B, p), "AGREGE");
  EXPECT_EQ(StrNatureSupportProfesseur(*B, p), "");
}

TEST_F(TProfesseursEssai, CurrentTeacherTextsFollowWhatTheRecordPointsTo) {
  const uint32_t civilite = B.Article(B->FCivilite, [](TypeCivilite& c) { c.Nom = "Mme"; });
  // Code and label differ so that the check below shows which one is displayed: the label.
  const uint32_t matiere = B.Article(B->FMatiere, [](TypeMatiere& m) {
    m.Code = "MATH";
    m.Libelle = "MATHEMATIQUES";
  });
  const uint32_t coordonnees = B.Article(B->FCoordonnees, [](TypeCoordonnees& c) { c.EMail = "a.roux@ecole.test"; });
  const uint32_t p = Prof("ROUX", "Anne", [&](TypeProfesseur& t) {
    t.NumeroCivilite = civilite;
    t.NumeroMatierePref = matiere;
    t.NumeroCoordonnees = coordonnees;
    t.AHE = TypeDuree::Create(1.5 / 24);
    t.DemiJourneesAbsence = 3;
  });
  const uint32_t vide = Prof("VIDE", "");  // points to nothing

  // The routines below receive no teacher number and read the current record, so the table must be
  // positioned first.
  ASSERT_TRUE(B->FProfesseur->AccederParNumero(p));
  EXPECT_EQ(StrCiviliteProfesseurCourant(*B), "Mme");
  EXPECT_EQ(StrMatierePrefProfesseurCourant(*B), "MATHEMATIQUES");
  EXPECT_EQ(StrEMailProfesseurCourant(*B), "a.roux@ecole.test");
  EXPECT_EQ(StrAHEProfesseurCourant(*B), TOutilDuree::DureeEnChaine(TypeDuree::Create(1.5 / 24)));
  EXPECT_EQ(StrDemiJourneesAbsenceProfesseurCourant(*B), "3");

  // Moves to the teacher without links after the linked tables have been read. Texts left over
  // from the previous teacher would show up here.
  ASSERT_TRUE(B->FProfesseur->AccederParNumero(vide));
  EXPECT_EQ(StrCiviliteProfesseurCourant(*B), "");
  EXPECT_EQ(StrMatierePrefProfesseurCourant(*B), "");
  EXPECT_EQ(StrEMailProfesseurCourant(*B), "");
}

TEST_F(TProfesseursEssai, DatesAreShortAndEmptyWhenUnset) {
  using Texte = std::string (*)(TBaseXiZYV&, uint32_t);
  struct Cas {
    const char* Nom;
    // A pointer to member lets one loop set a different date field per row; it must be paired with
    // the reader of that same field.
    TDateTime TypeProfesseur::*Champ;
    Texte Lire;
  };
  const Cas cas[] = {{"step", &TypeProfesseur::DateEntreeEchelon, StrDateEntreeEchelonProfesseur},
                     {"grade", &TypeProfesseur::DateGrade, StrDateGradeProfesseur},
                     {"assignment", &TypeProfesseur::DateAffectation, StrDateAffectationProfesseur},
                     {"inspection", &TypeProfesseur::DateInspection, StrDateInspectionProfesseur}};
  for (const Cas& c : cas) {
    const uint32_t date = Prof(c.Nom, "1", [&](TypeProfesseur& t) { t.*c.Champ = EncoderDate(2019, 3, 7); });
    // A date of 0 means unset and reads as an empty text.
    const uint32_t sansDate = Prof(c.Nom, "2", [&](TypeProfesseur& t) { t.*c.Champ = 0; });
    // The readers take a teacher number, so they must give their answer without disturbing the
    // current record, even when the number does not exist.
    const uint32_t courant = B->FProfesseur->NumArticleCourant();
    EXPECT_EQ(c.Lire(*B, date), "07/03/2019") << c.Nom;
    EXPECT_EQ(c.Lire(*B, sansDate), "") << c.Nom;
    EXPECT_EQ(c.Lire(*B, 4242), "") << c.Nom;
    EXPECT_EQ(B->FProfesseur->NumArticleCourant(), courant) << c.Nom;
  }
}

TEST_F(TProfesseursEssai, ConstraintTextsOfATeacher) {
  // With places of 60 minutes, a count of places equals a count of hours, which is why 3 places
  // are expected as "3" below.
  ASSERT_EQ(B.Grille->DureePlaceEnMinutes(), 60u);
  const uint32_t parJour = B.Grille->PlacesParJour();
  // Place 3 must exist, and parJour - 3 is unsigned and must stay above zero.
  ASSERT_GT(parJour, 3u);
  const uint32_t contraintes = B.Article(B->FContraintesProfesseur, [](TypeContraintesProfesseur& c) {
    c.MaxHeuresParJour = 0;
    c.MaxHeuresMatin = 3;
    c.MaxHeuresApresMidi = 2;
    // 8 mornings print as a star, so together with 3 afternoons the text is "*-3".
    c.MaxMatinsTravailles = 8;
    c.MaxApresMidisTravailles = 3;
    c.JoursLibresGarantis = 1;
    c.DemiJoursLibresGarantis = 2;
    c.JoursEcourtesAuPlusTotGarantis = 2;
    c.NombreHeuresEcourteesAuPlusTot = 3;
    c.JoursEcourtesAuPlusTardGarantis = 1;
    c.NombreHeuresEcourteesAuPlusTard = 3;
  });
  const uint32_t p = Prof("NOIR", "", [&](TypeProfesseur& t) { t.NumeroContraintes = contraintes; });

  EXPECT_EQ(StrMaxHeuresParJourProfesseur(*B, p), "*");
  EXPECT_EQ(StrMaxHeuresMatinProfesseur(*B, p), "3");
  EXPECT_EQ(StrMaxDemiJourneesProfesseur(*B, p), "*-3");
  EXPECT_EQ(StrJoursLibresProfesseur(*B, p), "1-2");
  // No teacher gives an empty text, as distinct from the star of a teacher without a limit.
  for (uint32_t absent : {0u, 4242u}) {
    EXPECT_EQ(StrMaxHeuresApresMidiProfesseur(*B, absent), "");
    EXPECT_EQ(StrMaxDemiJourneesProfesseur(*B, absent), "");
    EXPECT_EQ(StrJoursLibresProfesseur(*B, absent), "");
  }

  ASSERT_TRUE(B->FProfesseur->AccederParNumero(p));
  EXPECT_EQ(StrMaxHeuresProfesseurCourant(*B), "*-3-2");
  // The latest-starting guarantee counts its places back from the end of the day.
  B->FParametresLibelle->ReinitialiserLibellesHoraires();
  // Gives each place a recognisable label, h0, h1 and so on, so the expected text shows which
  // place was chosen.
  for (uint32_t place = 0; place < parJour; ++place)
    B->FParametresLibelle->SetStrHeureLibelleHoraire(TypePositionPlage::H_Debut, place, "h" + std::to_string(place));
  ASSERT_EQ(B->FParametresLibelle->StrHeureLibelle(TypePositionPlage::H_Debut, 3), "h3");
  // Two days start at place 3 or later, and one day is bounded by the place 3 before the end. With
  // 10 places a day the text would be "2>=h3-1<=h7".
  EXPECT_EQ(StrJoursEcourtesProfesseurCourant(*B), "2>=h3-1<=h" + std::to_string(parJour - 3));

  // Each half needs both a number of days and a number of hours. Here the first half lacks the
  // hours and the second lacks the days, so both become a star.
  const uint32_t sansEcourte = B.Article(B->FContraintesProfesseur, [](TypeContraintesProfesseur& c) {
    c.JoursEcourtesAuPlusTotGarantis = 2;
    c.NombreHeuresEcourteesAuPlusTot = 0;
    c.JoursEcourtesAuPlusTardGarantis = 0;
    c.NombreHeuresEcourteesAuPlusTard = 4;
  });
  ASSERT_TRUE(B->FProfesseur->AccederParNumero(
      Prof("GRIS", "", [&](TypeProfesseur& t) { t.NumeroContraintes = sansEcourte; })));
  EXPECT_EQ(StrJoursEcourtesProfesseurCourant(*B), "*-*");
}

TEST_F(TProfesseursEssai, MainTeachersOfTheCurrentClass) {
  // The blanks around this text are expected to be trimmed. PETIT below has only blanks, which
  // counts as no information and brings the name back.
  const uint32_t dupont = Prof("DUPONT", "Marc", [](TypeProfesseur& t) { t.Infos = "  M. Dupont "; });
  const uint32_t petit = Prof("PETIT", "Lea", [](TypeProfesseur& t) { t.Infos = "   "; });
  // Creates a class, writes its two teacher links and returns its number; 0 stands for no teacher.
  const auto classe = [&](uint32_t APrincipal, uint32_t ASecond) {
    const uint32_t c = B.Classe();
    TypeClasse article;
    EXPECT_TRUE(B->FClasse->TryGet(c, article));
    article.NumeroProfPrincipal = APrincipal;
    article.NumeroProfPrincipal2 = ASecond;
    EXPECT_TRUE(B->FClasse->ModifierArticle(c, article));
    return c;
  };
  const TypeNomEtPrenomProfesseur forme = TypeNomEtPrenomProfesseur::Prof_Nom;
  struct Cas {
    const char* Nom;
    uint32_t Principal, Second;
    bool Infos;
    const char* Premier;
    const char* Deux;
    const char* Ensemble;
  };
  // The separator disappears when the second teacher is missing but stays when the first is,
  // giving " / DUPONT". The position of a name thus still tells which of the two it is.
  const Cas cas[] = {
      {"two names", dupont, petit, false, "DUPONT", "PETIT", "DUPONT / PETIT"},
      {"information when not blank", dupont, petit, true, "M. Dupont", "PETIT", "M. Dupont / PETIT"},
      {"no second", petit, 0, false, "PETIT", "", "PETIT"},
      {"second only", 0, dupont, false, "", "DUPONT", " / DUPONT"},
  };
  for (const Cas& c : cas) {
    // The three text routines read the current class, so each row's class is made current first.
    ASSERT_TRUE(B->FClasse->AccederParNumero(classe(c.Principal, c.Second))) << c.Nom;
    EXPECT_EQ(StrProfPrincipalClasseCourante(*B, forme, c.Infos), c.Premier) << c.Nom;
    EXPECT_EQ(StrProfPrincipal2ClasseCourante(*B, forme, c.Infos), c.Deux) << c.Nom;
    EXPECT_EQ(StrProfsPrincipauxClasseCourante(*B, forme, c.Infos, " / "), c.Ensemble) << c.Nom;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
