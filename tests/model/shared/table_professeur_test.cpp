// The teacher table's own rules: the defaults of a new teacher (the service quota read through the
// resource parameters' narrow interface, here a double; one hour of maximum service; the definitive
// status, the empty subject and the first rights profile once their tables have recorded them); the
// answers of the two reserved teachers and of 0 while they are unknown, forgotten by Vider and given
// back by rollbacks; the look-ups by name (exact, accents aside, a name beyond 30 characters); the
// address record or its defaults; groups of teachers, substitutes and preferred subjects of missing
// articles; the extracted teachers first; the look-ups by reference in creation order.
#include "model/shared/table_drv_professeur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_matiere.h"

namespace nv::test {
namespace NV_FICHIER {

using OS = TypeOrigineCreationStatutProfesseur;
using OAP = TypeOrigineCreationAutorisationProfesseur;

// The resource parameters as the teacher table reads them.
class TParametresRessourcesEssai : public TParametresRessourcesProfesseur {
 public:
  // Reads the field at each call, so a test can change FQuotite and see the effect at the next
  // InitialiserArticle.
  TypeDuree GetQuotiteProfesseurParDefaut() const override { return FQuotite; }
  // A value other than 0, which is what the quota is worth without parameters, so a test can tell
  // whether the double was consulted.
  TypeDuree FQuotite = TypeDuree::Create(0.75);
};

// The base is completed on demand: a reference that a teacher needs is created the first time it
// is missing and then reused by the test's other teachers.
class Professeur : public ::testing::Test {
 protected:
  // The table is given the address of the double and no copy, so changes to FParametres during a
  // test reach it.
  Professeur() { B->FProfesseur->FParametresRessources = &FParametres; }

  // A teacher of those names with its required references: one login for its three logins, a
  // constraints article, and whatever the defaults gave.
  uint32_t Prof(const std::string& ANom, const std::string& APrenom = "Jean") {
    TypeProfesseur p = Nouveau(ANom, APrenom);
    return B->FProfesseur->CreerCS(p);
  }
  // Returns a record ready for CreerCS, which a test can still adjust. References already filled
  // by InitialiserArticle are kept; the fallbacks apply to those left at 0.
  TypeProfesseur Nouveau(const std::string& ANom, const std::string& APrenom) {
    TypeProfesseur p;
    B->FProfesseur->InitialiserArticle(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    if (FLogin == 0) FLogin = NouveauLogin(*B.BaseXi, "professeur");
    // One login serves the three fields, so each of the look-ups by login finds all the teachers
    // of the test.
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantVestrel = FLogin;
    if (FContraintes == 0) {
      TypeContraintesProfesseur c;
      B->FContraintesProfesseur->InitialiserArticle(c);
      FContraintes = B->FContraintesProfesseur->CreerCS(c);
    }
    p.NumeroContraintes = FContraintes;
    // The fallback has a user's origin and so does not become the default status: the next teacher
    // arrives here with 0 again, and Statut finds the same article by its label.
    if (p.NumeroStatut == 0) p.NumeroStatut = Statut("Titulaire", OS::OCST_Utilisateur);
    // Unlike the two fallbacks around it, this one records the empty subject, so later teachers
    // receive it directly from InitialiserArticle.
    if (p.NumeroMatierePref == 0) p.NumeroMatierePref = MatiereVide();
    if (p.NumeroAutorisation == 0) p.NumeroAutorisation = Profil("Profil", OAP::OCAPr_Utilisateur);
    return p;
  }
  uint32_t Statut(const std::string& ALibelle, OS AOrigine) {
    // Looks for the label first, which makes repeated calls harmless. When the article exists,
    // AOrigine is ignored and the original origin stays.
    if (uint32_t n = B->FStatut->NumeroArticleDeLibelle(ALibelle)) return n;
    TypeStatut s;
    B->FStatut->InitialiserArticle(s);
    s.Libelle = ALibelle;
    s.OrigineCreation = AOrigine;
    return B->FStatut->CreerCS(s);
  }
  uint32_t Profil(const std::string& ALibelle, OAP AOrigine) {
    // Same rule as for the statuses: an existing label wins over the requested origin.
    if (uint32_t n = B->FAutorisationProfesseur->NumeroArticleDeLibelle(ALibelle)) return n;
    TypeAutorisationProfesseur a;
    B->FAutorisationProfesseur->InitialiserArticle(a);
    a.Libelle = ALibelle;
    a.OrigineCreation = AOrigine;
    return B->FAutorisationProfesseur->CreerCS(a);
  }
  // Creates and records the empty subject at the first call, then keeps answering the recorded
  // number. The order inside matters: the article must exist before its number can be recorded.
  uint32_t MatiereVide() {
    if (B->FMatiere->NumeroArticleVide() == 0) {
      TypeMatiere m;
      B->FMatiere->InitialiserArticle(m);
      B->FMatiere->SetNumeroArticleVide(B->FMatiere->CreerCS(m));
    }
    return B->FMatiere->NumeroArticleVide();
  }
  uint32_t Grade(const std::string& ALibelle) {
    TypeGrade g;
    B->FGrade->InitialiserArticle(g);
    g.Libelle = ALibelle;
    return B->FGrade->CreerCS(g);
  }
  // Has to run before a test reads FVide or FNonDesigne, which are 0 until then.
  void Reserves() {
    const TProfesseursReserves reserves = EnregistrerProfesseursReserves(*B.BaseXi);
    FVide = reserves.Vide;
    FNonDesigne = reserves.NonDesigne;
  }

  TBaseDrvEssai B;
  TParametresRessourcesEssai FParametres;
  // 0 means not created yet. Nouveau relies on it for the login and the constraints, and keeps
  // these numbers for the rest of the test.
  uint32_t FLogin = 0, FContraintes = 0, FVide = 0, FNonDesigne = 0;
};

TEST_F(Professeur, ANewTeacherTakesTheDefaultsOfTheDesign) {
  // Before the reserved and predefined articles exist: their numbers are 0.
  TypeProfesseur avant;
  avant.Nom = "Reste";
  // Old values are planted in the record so that the zeros expected afterwards show a real reset
  // by InitialiserArticle.
  avant.NumeroCivilite = avant.NumeroDiscipline = avant.NumeroEtablissementVS = 9;
  avant.NumeroAuthentifiant = avant.NumeroGrade = avant.NumeroInspecteur = 9;
  avant.TentativeConnexionCompteAvecEchec[10] = 3;
  avant.Support = TypeSupport::Gele;
  B->FProfesseur->InitialiserArticle(avant);
  EXPECT_EQ(avant.NumeroStatut, 0u);
  EXPECT_EQ(avant.NumeroMatierePref, 0u);
  EXPECT_EQ(avant.NumeroAutorisation, 0u);
  EXPECT_TRUE(avant.Nom.VersChaine().empty());
  for (uint32_t n : {avant.NumeroCivilite, avant.NumeroDiscipline, avant.NumeroEtablissementVS,
                     avant.NumeroAuthentifiant, avant.NumeroGrade, avant.NumeroInspecteur})
    EXPECT_EQ(n, 0u);
  EXPECT_EQ(avant.TentativeConnexionCompteAvecEchec[10], 0u);

  // Once they exist: the definitive status (not the provisional nor a user's), the empty subject,
  // predefined profile 1 (not profile 2).
  Statut("Stagiaire", OS::OCST_Utilisateur);
  // The definitive status is created last of the three, and profile 1 after profile 2, so taking
  // the first article of the table would give the wrong default.
  Statut("Provisoire", OS::OCST_Pre_Provisoire);
  const uint32_t definitif = Statut("Définitif", OS::OCST_Pre_Definitif);
  Profil("Profil 2", OAP::OCAPr_Pre_Profil2);
  const uint32_t profil1 = Profil("Profil 1", OAP::OCAPr_Pre_Profil1);
  const uint32_t matiereVide = MatiereVide();
  TypeProfesseur p;
  B->FProfesseur->InitialiserArticle(p);
  EXPECT_EQ(p.NombreDoccurences, 1u);
  EXPECT_EQ(p.QuotiteService.EnJours(), 0.75);
  EXPECT_EQ(p.MaxHeuresServices.EnReel(TypeDuree::UnitesHeures), 1.0);  // one hour: 1/24 of a day
  EXPECT_EQ(p.MaxHeuresServices.EnJours(), 1.0 / 24);
  EXPECT_EQ(p.NumeroStatut, definitif);
  EXPECT_EQ(p.NumeroMatierePref, matiereVide);
  EXPECT_EQ(p.NumeroAutorisation, profil1);
  EXPECT_EQ(p.Support, TypeSupport::Principal);
  EXPECT_TRUE(p.DestinataireInfosGenerales);
  EXPECT_FALSE(p.DestinataireInfosParent);
  EXPECT_EQ(p.QuotiteAnnuelle.EnJours(), 0.0);
  EXPECT_EQ(p.DureeRestante.EnJours(), 0.0);

  // The quota of the parameters of the moment; none without parameters.
  FParametres.FQuotite = TypeDuree::Create(0.5);
  // The same record is initialised again: the quota goes from 0.75 to 0.5 because the parameters
  // are read at each initialisation and not once for all.
  B->FProfesseur->InitialiserArticle(p);
  EXPECT_EQ(p.QuotiteService.EnJours(), 0.5);
  // Null parameters are accepted: the quota falls back to 0 days and the initialisation does not
  // raise.
  B->FProfesseur->FParametresRessources = nullptr;
  B->FProfesseur->InitialiserArticle(p);
  EXPECT_EQ(p.QuotiteService.EnJours(), 0.0);
}

TEST_F(Professeur, TheReservedTeachersAreProtectedAndNotRealTeachers) {
  // While unknown, 0 stands for both reserved teachers.
  const uint32_t ordinaire = Prof("Martin");
  for (uint32_t n : {0u}) {
    EXPECT_FALSE(B->FProfesseur->EstModifiable(n));
    EXPECT_FALSE(B->FProfesseur->EstSupprimable(n));
    EXPECT_FALSE(B->FProfesseur->EstUnProfReel(n));
  }
  Reserves();
  EXPECT_EQ(B->FProfesseur->Get(FNonDesigne).Nom.VersChaine(), "- Non encore désigné -");
  struct Cas {
    uint32_t numero;
    bool reel;
  };
  // 0 changes sides: before Reserves both recorded numbers were 0 and it counted as reserved, now
  // it equals neither and is answered like an ordinary number. The missing number FNonDesigne + 10
  // gets the same answers, since they compare numbers and do not look for the article.
  const Cas cas[] = {{FVide, false}, {FNonDesigne, false}, {ordinaire, true}, {FNonDesigne + 10, true}, {0, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(B->FProfesseur->EstModifiable(c.numero), c.reel);
    EXPECT_EQ(B->FProfesseur->EstSupprimable(c.numero), c.reel);
    EXPECT_EQ(B->FProfesseur->EstUnProfReel(c.numero), c.reel);
  }
}

TEST_F(Professeur, ViderAndRollbacksFollowTheReservedNumbers) {
  Reserves();
  // Also creates the shared login, constraints, status, subject and profile outside any
  // transaction. If the first teacher were created inside a rolled-back one, the fixture would
  // keep the numbers of articles that no longer exist.
  const uint32_t autre = Prof("Durand");

  // Numbers changed inside a rolled-back level come back, both of them.
  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    B->FProfesseur->SetNumeroArticleVide(autre);
    B->FProfesseur->SetNumeroProfesseurNonDesigne(0);
    // Protection follows the recorded numbers and not the articles: the former reserved teacher
    // becomes deletable as soon as its number is replaced, and the ordinary teacher recorded in
    // its place on the other side is protected.
    EXPECT_TRUE(B->FProfesseur->EstSupprimable(FNonDesigne));
    EXPECT_FALSE(B->FProfesseur->EstSupprimable(autre));
    transaction->Rollback();
  }
  EXPECT_EQ(B->FProfesseur->NumeroArticleVide(), FVide);
  EXPECT_EQ(B->FProfesseur->NumeroProfesseurNonDesigne(), FNonDesigne);
  EXPECT_TRUE(B->FProfesseur->EstSupprimable(autre));

  // A reserved teacher created and recorded inside a rolled-back level leaves nothing behind.
  B->FProfesseur->SetNumeroProfesseurNonDesigne(0);
  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    // The teacher is created and recorded in one step, so the rollback has two things to undo: the
    // article and the number that designates it.
    B->FProfesseur->SetNumeroProfesseurNonDesigne(Prof("Nouveau"));
    transaction->Rollback();
  }
  EXPECT_EQ(B->FProfesseur->NumeroProfesseurNonDesigne(), 0u);
  // The article itself is gone too, not just the recorded number.
  EXPECT_EQ(B->FProfesseur->TrouverNumeroDeNomEtPrenom("Nouveau", "Jean", false), 0u);

  // Vider forgets both.
  B->FProfesseur->SetNumeroProfesseurNonDesigne(FNonDesigne);
  B->FProfesseur->Vider();
  EXPECT_EQ(B->FProfesseur->NumeroArticleVide(), 0u);
  EXPECT_EQ(B->FProfesseur->NumeroProfesseurNonDesigne(), 0u);
}

TEST_F(Professeur, LookUpByNamesExactlyOrAccentsAside) {
  const uint32_t helene = Prof("Dupré", "Hélène");
  const uint32_t noel = Prof("Martin", "Noel");
  // The 26 letters followed by "abcde" make 31, one more than the field keeps.
  const std::string long31 = "Abcdefghijklmnopqrstuvwxyzabcde";  // 31 characters
  const uint32_t long_ = Prof(long31, "Paul");
  // Stops here if the name was not cut to 30 characters, as the last cases of the table depend on
  // it.
  ASSERT_EQ(B->FProfesseur->Get(long_).Nom.VersChaine(), long31.substr(0, 30));
  struct Cas {
    std::string nom;
    const char* prenom;
    bool accents;
    uint32_t attendu;
  };
  // Case is ignored in both modes, and neither accepts a prefix ("Noe"). They differ on long
  // names: the exact look-up cuts the searched name to 30 characters and finds the teacher, while
  // the look-up with accents aside compares it whole, so 31 characters give 0 and the first 30
  // succeed. In that mode the trailing space of "Martin " counts too.
  const Cas cas[] = {
      {"Dupré", "Hélène", false, helene}, {"DUPRÉ", "hélène", false, helene},
      {"Dupre", "Helene", false, 0},      {"Dupre", "Helene", true, helene},
      {"dupré", "HELENE", true, helene},  {"Martin", "Noël", false, 0},
      {"Martin", "Noël", true, noel},     {"Martin ", "Noel", true, 0},
      {"Martin", "Noe", true, 0},         {long31, "Paul", false, long_},
      {long31, "Paul", true, 0},          {long31.substr(0, 30), "Paul", true, long_},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom + "/" + c.prenom + (c.accents ? " accents aside" : ""));
    EXPECT_EQ(B->FProfesseur->TrouverNumeroDeNomEtPrenom(c.nom, c.prenom, c.accents), c.attendu);
  }
}

TEST_F(Professeur, TheAddressRecordOrItsDefaults) {
  TypeCoordonnees adresse;
  B->FCoordonnees->InitialiserArticle(adresse);
  adresse.EMail = "prof@ecole.fr";
  TypeProfesseur p = Nouveau("Avec", "Adresse");
  // The address is an article of its own: it is created first and the teacher holds its number.
  p.NumeroCoordonnees = B->FCoordonnees->CreerCS(adresse);
  const uint32_t avec = B->FProfesseur->CreerCS(p);
  const uint32_t sans = Prof("Sans");

  EXPECT_EQ(B->FProfesseur->GetCoordonnees(avec).EMail, "prof@ecole.fr");
  // The reference values come from the address table itself, so the comparison follows its
  // defaults if they change.
  TypeCoordonnees defauts;
  B->FCoordonnees->InitialiserArticle(defauts);
  const TypeCoordonnees lue = B->FProfesseur->GetCoordonnees(sans);
  EXPECT_EQ(lue.EMail, "");
  EXPECT_TRUE(lue.CourrierPapierAutorise);
  EXPECT_EQ(lue.TelephonePortable.Indicatif, defauts.TelephonePortable.Indicatif);
  // A teacher without an address gets the defaults, but a teacher that does not exist raises: the
  // two cases must not be confused.
  EXPECT_THROW(B->FProfesseur->GetCoordonnees(sans + 10), EExceptionArticleInexistant);
}

TEST_F(Professeur, AnswersAboutOneArticleAndAboutAMissingOne) {
  TypeProfesseur groupe = Nouveau("Groupe", "");
  // The default is 1, and 2 is enough to make the teacher a group.
  groupe.NombreDoccurences = 2;
  groupe.RemplacantPotentiel = true;
  const uint32_t g = B->FProfesseur->CreerCS(groupe);
  const uint32_t seul = Prof("Seul");
  // A number beyond those given, for which these questions answer false or 0 without raising,
  // unlike GetCoordonnees.
  const uint32_t absent = seul + 10;
  EXPECT_TRUE(B->FProfesseur->EstUnGroupeDeProfs(g));
  EXPECT_FALSE(B->FProfesseur->EstUnGroupeDeProfs(seul));
  EXPECT_FALSE(B->FProfesseur->EstUnGroupeDeProfs(absent));
  EXPECT_TRUE(B->FProfesseur->LeProfesseurNumeroEstUnRemplacantPotentiel(g));
  EXPECT_FALSE(B->FProfesseur->LeProfesseurNumeroEstUnRemplacantPotentiel(seul));
  EXPECT_FALSE(B->FProfesseur->LeProfesseurNumeroEstUnRemplacantPotentiel(absent));
  // Every teacher here was given the empty subject by Nouveau, and MatiereVide answers that same
  // recorded number without creating another.
  EXPECT_EQ(B->FProfesseur->NumeroMatierePrefDeProfesseurNumero(seul), MatiereVide());
  EXPECT_EQ(B->FProfesseur->NumeroMatierePrefDeProfesseurNumero(absent), 0u);
}

TEST_F(Professeur, ExtractedTeachersComeFirstThenByNames) {
  auto prof = [&](const std::string& ANom, const std::string& APrenom, bool AExtrait) {
    TypeProfesseur p = Nouveau(ANom, APrenom);
    p.EstExtrait = AExtrait;
    return B->FProfesseur->CreerCS(p);
  };
  // Creation order is c, a, d, b, which matches neither of the two orders expected below.
  const uint32_t c = prof("Carré", "Ana", false);
  const uint32_t a = prof("Abel", "Zoé", false);
  const uint32_t d = prof("Dumas", "Léa", true);
  const uint32_t b = prof("Abel", "Anne", true);
  // The extracted pair comes first, Abel then Dumas, followed by the others, Abel then Carré.
  // Without the flag, as on the next line, the two Abels are neighbours and the first name puts
  // Anne before Zoé.
  EXPECT_EQ(B->FProfesseur->FIndexParExtraitNomEtPrenom->NumerosArticles(), (std::vector<uint32_t>{b, d, a, c}));
  EXPECT_EQ(B->FProfesseur->FIndexParNomEtPrenom->NumerosArticles(), (std::vector<uint32_t>{b, a, c, d}));
}

TEST_F(Professeur, LookUpsByReferenceAnswerInCreationOrder) {
  const uint32_t certifie = Grade("Certifié");
  const uint32_t agrege = Grade("Agrégé");
  auto prof = [&](const std::string& ANom, uint32_t AGrade) {
    TypeProfesseur p = Nouveau(ANom, "");
    p.NumeroGrade = AGrade;
    p.NumeroDisciplineRecrut = 0;
    return B->FProfesseur->CreerCS(p);
  };
  // The names run against the alphabet, so {z, m} can come only from creation order: name order
  // would give Marot before Zola.
  const uint32_t z = prof("Zola", certifie);
  const uint32_t a = prof("Alain", agrege);
  const uint32_t m = prof("Marot", certifie);
  EXPECT_EQ(B->FProfesseur->NumerosArticlesDeGradeNumero(certifie), (std::vector<uint32_t>{z, m}));
  EXPECT_EQ(B->FProfesseur->NumerosArticlesDeGradeNumero(agrege), (std::vector<uint32_t>{a}));
  EXPECT_EQ(B->FProfesseur->NumerosArticlesDAuthentifiantVestrelNumero(FLogin), (std::vector<uint32_t>{z, a, m}));
  EXPECT_EQ(B->FProfesseur->NumerosArticlesDeContraintesNumero(FContraintes), (std::vector<uint32_t>{z, a, m}));
  // Every teacher of this test has a grade, so the list of 0, those without one, is empty.
  EXPECT_TRUE(B->FProfesseur->NumerosArticlesDeGradeNumero(0).empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
