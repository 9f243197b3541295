// The teacher service's logins, passwords and connection tracking over a product base with the shared
// part of its local proxy lists (the real login service behind it): logins trimmed and upper-cased into
// the field of their genre, a teacher without the login refused with nothing changed, an array going on
// past such a teacher, random passwords drawn per teacher and bounded by their stored form, a password
// too long refused without its text in the message, the CAS login created then changed, an initial login
// always a new record, the web parameters' date (nine blanks at midnight), the failed-attempt counters
// shifted by the days elapsed and held at 65535, and the rights asked of each method.
#include "services/shared/service_professeur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kernel/identifiants_cryptes.h"
#include "kernel/nouveau_mot_de_passe.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using G = TypeGenreAuthentifiant;
using Compteurs = std::vector<uint16_t>;

// googletest builds a new fixture object for each TEST_F, so the records made by one test are not
// seen by the next. The helpers write set-up data straight into the tables and read the tables
// back after a service call, so an assertion looks at what was stored and not at what the service
// said.
class ServiceProfesseurLogins : public ::testing::Test {
 protected:
  TBaseXiZYV* B() { return S.B.operator->(); }
  IPtr<IServiceProfesseur> P() { return S.Service<IServiceProfesseur>(); }

  // Goes past the service under test and returns the number of the new login record. MasquerMDP
  // starts true and the password is "ANCIEN", so a later false or another text proves a change,
  // and the same values prove that a refusal changed nothing.
  uint32_t Login(const std::string& ALogin, G AGenre, const std::string& AMotDePasse = "ANCIEN") {
    TypeAuthentifiant a{};
    B()->FAuthentifiant->InitialiserArticle(a);
    a.GenreAuthentifiant = AGenre;
    a.Login = LoginCrypteDe(ALogin);
    a.MotDePasse = MotDePasseCrypteDe(AMotDePasse);
    a.MasquerMDP = true;
    return B()->FAuthentifiant->CreerCS(a);
  }
  // A teacher with its school-base, ENT and marks-tool logins of its own, and no CAS login.
  uint32_t Professeur() {
    const uint32_t n = F.Creer("TXiProfesseur", true);
    // The teacher's number makes the logins differ from one teacher to the next: teacher 12 gets
    // ECOLE12, ENT12 and NOTES12.
    const std::string suffixe = std::to_string(n);
    Changer(n, [&](TypeProfesseur& p) {
      p.NumeroAuthentifiant = Login("ECOLE" + suffixe, G::GAut_Dravon);
      p.NumeroAuthentifiantENT = Login("ENT" + suffixe, G::GAut_ENT);
      p.NumeroAuthentifiantVestrel = Login("NOTES" + suffixe, G::GAut_Vestrel);
      p.NumeroAuthentifiantCAS = 0;
    });
    return n;
  }
  // Inside this template F names the callable's type and hides the fixture member F. The function
  // returns void because ASSERT_TRUE needs it, and a failed assertion leaves this helper but not
  // the calling test.
  template <class F>
  void Changer(uint32_t ANumero, F AChanger) {
    // AChanger works on a local copy; the table sees nothing until ModifierArticle writes the
    // whole record back.
    TypeProfesseur p = B()->FProfesseur->Get(ANumero);
    AChanger(p);
    // Written as it is: a teacher without a live login is what some tests need.
    ASSERT_TRUE(B()->FProfesseur->ModifierArticle(ANumero, p));
  }
  TypeProfesseur Prof(uint32_t ANumero) { return B()->FProfesseur->Get(ANumero); }
  // The pointer to member chooses which login field is followed, so one helper serves the
  // school-base, ENT, marks-tool and CAS logins. The field must hold the number of a live login.
  TypeAuthentifiant LoginDe(uint32_t ANumero, uint32_t TypeProfesseur::*AChamp) {
    return B()->FAuthentifiant->Get(Prof(ANumero).*AChamp);
  }
  std::string TexteLogin(uint32_t ANumero, uint32_t TypeProfesseur::*AChamp) {
    return LoginCrypteVersChaine(LoginDe(ANumero, AChamp).Login);
  }
  std::string TexteMotDePasse(uint32_t ANumero, uint32_t TypeProfesseur::*AChamp) {
    return MotDePasseCrypteVersChaine(LoginDe(ANumero, AChamp).MotDePasse);
  }
  // Copying the fixed array into a vector lets one EXPECT_EQ compare and print all the counters.
  // Index 0 is the latest day, indexes 1 to 9 the days before it, and index 10 the count since the
  // last password change.
  Compteurs LireCompteurs(uint32_t ANumero) {
    const TypeProfesseur p = Prof(ANumero);
    return Compteurs(std::begin(p.TentativeConnexionCompteAvecEchec), std::end(p.TentativeConnexionCompteAvecEchec));
  }
  // AValeurs is read by index up to NombreTentativesConnexionCompte, so it must hold at least that
  // many values.
  void EcrireCompteurs(uint32_t ANumero, const Compteurs& AValeurs) {
    Changer(ANumero, [&](TypeProfesseur& p) {
      for (size_t k = 0; k < NombreTentativesConnexionCompte; ++k) p.TentativeConnexionCompteAvecEchec[k] = AValeurs[k];
    });
  }

  TServicesPartagesEssai S;
  // Members are initialised in the order of their declaration and this initialiser dereferences
  // S.B, so F has to stay below S.
  TFabriqueArticles F{*static_cast<TBaseXi*>(S.B.operator->()), JeuZYV()};
};

TEST_F(ServiceProfesseurLogins, ALoginIsStoredTrimmedAndUpperCasedInTheFieldOfItsGenre) {
  struct Cas {
    const char* methode;
    std::function<void(IServiceProfesseur&, uint32_t, const std::string&)> appel;
    // The field whose login must change; the next one is a field whose login must stay as it was.
    uint32_t TypeProfesseur::*champ;
    uint32_t TypeProfesseur::*autre;
  };
  const std::vector<Cas> cas = {
      {"ModifierLoginInternet",
       [](IServiceProfesseur& s, uint32_t n, const std::string& l) { s.ModifierLoginInternet(n, l); },
       &TypeProfesseur::NumeroAuthentifiant, &TypeProfesseur::NumeroAuthentifiantENT},
      {"ModifierLoginENT", [](IServiceProfesseur& s, uint32_t n, const std::string& l) { s.ModifierLoginENT(n, l); },
       &TypeProfesseur::NumeroAuthentifiantENT, &TypeProfesseur::NumeroAuthentifiant}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.methode);
    const uint32_t n = Professeur();
    // Both values are read before the call, since each teacher has other login texts and the date
    // is whatever the creation stored.
    const std::string autreAvant = TexteLogin(n, c.autre);
    const TDateTime dateAvant = LoginDe(n, c.champ).DateModifMDP;
    c.appel(*P(), n, "  durand.elise  ");
    EXPECT_EQ(TexteLogin(n, c.champ), "DURAND.ELISE");
    EXPECT_EQ(TexteLogin(n, c.autre), autreAvant);
    // A new login leaves the password and its date alone, so the age of the password is not reset
    // by a rename.
    EXPECT_EQ(TexteMotDePasse(n, c.champ), "ANCIEN");
    EXPECT_EQ(LoginDe(n, c.champ).DateModifMDP, dateAvant);

    // Without a login of that genre: refused, nothing made.
    const uint32_t sans = Professeur();
    // Only the teacher's link is cut. The login record stays in its table, which is why the count
    // is taken after this line and after Professeur() has made its three logins.
    Changer(sans, [&](TypeProfesseur& p) { p.*c.champ = 0; });
    const size_t logins = B()->FAuthentifiant->NombreArticles();
    // Two refusals are told apart: a live teacher without a login raises EResultat, while a number
    // with no teacher behind it raises EExceptionArticleInexistant.
    EXPECT_THROW(c.appel(*P(), sans, "NOUVEAU"), EResultat);
    EXPECT_EQ(Prof(sans).*c.champ, 0u);
    EXPECT_EQ(B()->FAuthentifiant->NombreArticles(), logins);
    EXPECT_THROW(c.appel(*P(), 99999, "NOUVEAU"), EExceptionArticleInexistant);
  }
}

TEST_F(ServiceProfesseurLogins, ALoginByModeIsComputedForTheGenreOfItsField) {
  const uint32_t n = Professeur(), sans = Professeur();
  Changer(n, [](TypeProfesseur& p) {
    p.Nom = "MARTIN";
    p.Prenom = "Paul";
  });
  Changer(sans, [](TypeProfesseur& p) { p.NumeroAuthentifiant = 0; });
  struct Cas {
    TypeModeCalculLogin mode;
    std::string attendu;
  };
  // For Paul MARTIN the second mode joins the first three letters of the name, MAR, and the first
  // two of the first name, PA, which gives MARPA.
  for (const Cas& c : {Cas{TypeModeCalculLogin::MCL_Nom, "MARTIN"},
                       Cas{TypeModeCalculLogin::MCL_3LettresNomEt2LettresPrenom, "MARPA"}}) {
    SCOPED_TRACE(c.attendu);
    // The teacher without a login comes first in the array, so the new login of n proves that the
    // loop went on after a failure.
    IPtr<IResultat> r = P()->ModifierLoginInternetSelonModeTableau({sans, n}, c.mode, O::OOT_ContinuerSiErreur);
    IPtr<IResultatOperationTableau> partiel = As<IResultatOperationTableau>(r.get());
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->GetEchecs(), (TCardinalDynArray{sans}));
    EXPECT_EQ(TexteLogin(n, &TypeProfesseur::NumeroAuthentifiant), c.attendu);
  }
  // Kept to show that the ENT call below does not touch the school-base login, although both take
  // the same modes.
  const std::string ecole = TexteLogin(n, &TypeProfesseur::NumeroAuthentifiant);
  P()->ModifierLoginENTSelonMode(n, TypeModeCalculLogin::MCL_Nom);
  const std::string ent = TexteLogin(n, &TypeProfesseur::NumeroAuthentifiantENT);
  // A result of 0 from rfind with start 0 means that the text begins with the prefix. In the ENT
  // field MCL_Nom does not give plain MARTIN: at least 16 characters are expected, so six or more
  // follow the ten letters of MARTINPAUL.
  EXPECT_EQ(ent.rfind("MARTINPAUL", 0), 0u) << ent;
  EXPECT_GE(ent.size(), 16u);
  EXPECT_EQ(TexteLogin(n, &TypeProfesseur::NumeroAuthentifiant), ecole);
}

TEST_F(ServiceProfesseurLogins, AnInitialLoginOfAGenreIsAlwaysANewRecord) {
  const uint32_t n = Professeur();
  struct Cas {
    G genre;
    uint32_t TypeProfesseur::*champ;
  };
  // The three genres run in turn on the same teacher. The first two fields already hold a login,
  // while the CAS field starts at 0, so both the replacement and the first assignment are covered.
  for (const Cas& c : {Cas{G::GAut_Dravon, &TypeProfesseur::NumeroAuthentifiant},
                       Cas{G::GAut_Vestrel, &TypeProfesseur::NumeroAuthentifiantVestrel},
                       Cas{G::GAut_CAS, &TypeProfesseur::NumeroAuthentifiantCAS}}) {
    SCOPED_TRACE(static_cast<int>(c.genre));
    const uint32_t ancien = Prof(n).*c.champ;
    P()->AffecterAuthentifiantInitialDeGenre(n, c.genre);
    const uint32_t nouveau = Prof(n).*c.champ;
    ASSERT_TRUE(B()->FAuthentifiant->Existe(nouveau));
    // For the CAS case ancien is 0, and this line then says that the field has been filled.
    EXPECT_NE(nouveau, ancien);
    EXPECT_EQ(B()->FAuthentifiant->Get(nouveau).GenreAuthentifiant, c.genre);
    // The former record stays, held by nobody.
    if (ancien != 0) {
      EXPECT_TRUE(B()->FAuthentifiant->Existe(ancien));
    }
  }

  // A genre no field holds: refused, nothing made.
  const TypeProfesseur avant = Prof(n);
  const size_t logins = B()->FAuthentifiant->NombreArticles();
  EXPECT_THROW(P()->AffecterAuthentifiantInitialDeGenre(n, static_cast<G>(7)), EListError);
  // An unchanged count shows that the refusal leaves no login record behind that no teacher would
  // hold.
  EXPECT_EQ(B()->FAuthentifiant->NombreArticles(), logins);
  EXPECT_EQ(Prof(n).NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(Prof(n).NumeroAuthentifiantCAS, avant.NumeroAuthentifiantCAS);
}

TEST_F(ServiceProfesseurLogins, APasswordArrayGoesOnPastATeacherWithoutLoginAndReportsIt) {
  // The teacher without a login stands between the two others: a shows what happens before the
  // failure and b what happens after it.
  const uint32_t a = Professeur(), sans = Professeur(), b = Professeur();
  Changer(sans, [](TypeProfesseur& p) { p.NumeroAuthentifiant = 0; });
  IPtr<IResultat> r = P()->ModifierMotDePasseInternetTableau({a, sans, b}, "secret", false, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  // One failure is enough for the whole result to count as an error, even with two teachers
  // changed.
  EXPECT_TRUE(r->GetEstUneErreur());
  IPtr<IResultatOperationTableau> partiel = As<IResultatOperationTableau>(r.get());
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetEchecs(), (TCardinalDynArray{sans}));
  EXPECT_EQ(partiel->GetNombreSucces(), 2);
  for (uint32_t n : {a, b}) {
    SCOPED_TRACE(n);
    // The stored password is upper-cased like a login, so "secret" is read back as SECRET.
    EXPECT_EQ(TexteMotDePasse(n, &TypeProfesseur::NumeroAuthentifiant), "SECRET");
    EXPECT_FALSE(LoginDe(n, &TypeProfesseur::NumeroAuthentifiant).MasquerMDP);
  }
  // Under OOT_AnnulerSiErreur the failing teacher raises; the one before it stays changed.
  EXPECT_THROW(P()->ModifierMotDePasseInternetTableau({a, sans, b}, "AUTRE1", true, O::OOT_AnnulerSiErreur), EResultat);
  // The array stopped at sans: a already has AUTRE1, while b still has the SECRET of the first
  // call.
  EXPECT_EQ(TexteMotDePasse(a, &TypeProfesseur::NumeroAuthentifiant), "AUTRE1");
  EXPECT_EQ(TexteMotDePasse(b, &TypeProfesseur::NumeroAuthentifiant), "SECRET");
}

TEST_F(ServiceProfesseurLogins, APasswordTooLongIsRefusedWholeAndItsTextIsInNoMessage) {
  const uint32_t n = Professeur();
  const std::string long13 = "Trop1Long2Mot";  // 13 characters: one more than the stored form holds
  struct Cas {
    const char* nom;
    std::function<void()> appel;
  };
  // The length refusal is an exception even for the array under OOT_ContinuerSiErreur, where a
  // missing login would be reported as a failed number in the result.
  const std::vector<Cas> cas = {
      {"single", [&] { P()->ModifierMotDePasseInternet(n, long13, false); }},
      {"array", [&] { P()->ModifierMotDePasseInternetTableau({n}, long13, false, O::OOT_ContinuerSiErreur); }}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // EXPECT_THROW would not give access to the message, so the exception is caught by hand. One
    // of another type passes this catch and googletest fails the test.
    try {
      c.appel();
      ADD_FAILURE() << "accepted";
    } catch (const EMotDePasseTropLong& e) {
      // The text is searched as typed and in upper case, because the service upper-cases passwords
      // and a message could carry either spelling.
      EXPECT_EQ(std::string(e.what()).find(long13), std::string::npos);
      EXPECT_EQ(std::string(e.what()).find("TROP1LONG2MOT"), std::string::npos);
    }
    // The old password is still whole, so a text too long is not cut to fit and then stored.
    EXPECT_EQ(TexteMotDePasse(n, &TypeProfesseur::NumeroAuthentifiant), "ANCIEN");
  }
  // Twelve characters are kept whole.
  P()->ModifierMotDePasseInternet(n, "Douze1Douze2", true);
  EXPECT_EQ(TexteMotDePasse(n, &TypeProfesseur::NumeroAuthentifiant), "DOUZE1DOUZE2");
  EXPECT_TRUE(LoginDe(n, &TypeProfesseur::NumeroAuthentifiant).MasquerMDP);

  // A teacher without login: the refusal does not carry the password either.
  Changer(n, [](TypeProfesseur& p) { p.NumeroAuthentifiant = 0; });
  try {
    P()->ModifierMotDePasseInternet(n, "Cache7", false);
    ADD_FAILURE() << "accepted";
  } catch (const EResultat& e) {
    EXPECT_EQ(std::string(e.what()).find("CACHE7"), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find("Cache7"), std::string::npos);
  }
}

TEST_F(ServiceProfesseurLogins, RandomPasswordsAreDrawnPerTeacherAndBoundedByTheirStoredForm) {
  struct Cas {
    const char* nom;
    // The two methods do not take the same parameters; the wrapper leaves the array and the size
    // as the only inputs, so one set of checks serves both.
    std::function<void(const TCardinalDynArray&, uint32_t)> appel;
    uint32_t TypeProfesseur::*champ;
  };
  const std::vector<Cas> cas = {{"school base",
                                 [&](const TCardinalDynArray& t, uint32_t taille) {
                                   P()->ModifierAleatoirementMotDePasseInternetTableau(t, false, taille,
                                                                                       O::OOT_AnnulerSiErreur);
                                 },
                                 &TypeProfesseur::NumeroAuthentifiant},
                                {"marks tool",
                                 [&](const TCardinalDynArray& t, uint32_t taille) {
                                   P()->AffecterMotDePasseVestrelAleatoireTableau(t, taille, O::OOT_AnnulerSiErreur);
                                 },
                                 &TypeProfesseur::NumeroAuthentifiantVestrel}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t a = Professeur(), b = Professeur();
    c.appel({a, b}, 8);
    const std::string pa = TexteMotDePasse(a, c.champ), pb = TexteMotDePasse(b, c.champ);
    EXPECT_EQ(pa.size(), 8u);
    EXPECT_EQ(pb.size(), 8u);
    // One password drawn once and given to the whole array would make these two equal.
    EXPECT_NE(pa, pb);
    // The school-base call passes false for the mask. The marks-tool method has no such parameter
    // and still has to show the password, although the login was made with MasquerMDP true.
    EXPECT_FALSE(LoginDe(a, c.champ).MasquerMDP);
    // A size beyond the stored form, up to the largest a client can send, gives a full stored password.
    c.appel({a}, std::numeric_limits<uint32_t>::max());
    // A size too large is brought down to the limit, unlike a typed password too long, which is
    // refused.
    EXPECT_EQ(TexteMotDePasse(a, c.champ).size(), LongueurMaxMotDePasseCrypte);
  }
}

TEST_F(ServiceProfesseurLogins, MarksToolPasswordsTakeHexadecimalTextsAndTheInitialOneIsEmptyAndShown) {
  const uint32_t a = Professeur(), b = Professeur();
  P()->InitialiserMotDePasseVestrelTableau({a, b});
  for (uint32_t n : {a, b}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(TexteMotDePasse(n, &TypeProfesseur::NumeroAuthentifiantVestrel), "");
    EXPECT_FALSE(LoginDe(n, &TypeProfesseur::NumeroAuthentifiantVestrel).MasquerMDP);
    // The marks-tool login is a record of its own, so emptying its password leaves that of the
    // school-base login.
    EXPECT_EQ(TexteMotDePasse(n, &TypeProfesseur::NumeroAuthentifiant), "ANCIEN");
  }
  // This method takes the hexadecimal form of the enciphered password, not the plain text given to
  // the school-base method.
  P()->ModifierMotDePasseVestrel(a, MotDePasseCrypteVersHexa(MotDePasseCrypteDe("NOTE42")), true);
  EXPECT_EQ(TexteMotDePasse(a, &TypeProfesseur::NumeroAuthentifiantVestrel), "NOTE42");
  EXPECT_TRUE(LoginDe(a, &TypeProfesseur::NumeroAuthentifiantVestrel).MasquerMDP);

  // A text that is no enciphered password's: refused, nothing changed (the mask neither).
  std::string minuscules = MotDePasseCrypteVersHexa(MotDePasseCrypteDe("X"));
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF. Digits stay as they are, so the case relies on the hexadecimal text having at least
  // one letter.
  for (char& ch : minuscules) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const std::string& texte : {std::string("NOTE42"), minuscules}) {
    EXPECT_THROW(P()->ModifierMotDePasseVestrel(a, texte, false), EConvertError);
    EXPECT_EQ(TexteMotDePasse(a, &TypeProfesseur::NumeroAuthentifiantVestrel), "NOTE42");
    // The refused call asked for false, so a mask still true shows that no part of the record was
    // written.
    EXPECT_TRUE(LoginDe(a, &TypeProfesseur::NumeroAuthentifiantVestrel).MasquerMDP);
  }
  Changer(b, [](TypeProfesseur& p) { p.NumeroAuthentifiantVestrel = 0; });
  // The text is well formed here, so the refusal comes from the missing login: EResultat and not
  // EConvertError.
  EXPECT_THROW(P()->ModifierMotDePasseVestrel(b, MotDePasseCrypteVersHexa(MotDePasseCrypteDe("")), false), EResultat);
}

TEST_F(ServiceProfesseurLogins, TheCasLoginIsCreatedOnTheFirstCallThenOnlyChanged) {
  const uint32_t n = Professeur();
  // Counted after Professeur(), so that the single login added by the first CAS call stands out
  // from the three made in the set-up.
  const size_t logins = B()->FAuthentifiant->NombreArticles();
  P()->ModifierLoginCAS(n, " cas.un ");
  const uint32_t cas = Prof(n).NumeroAuthentifiantCAS;
  ASSERT_TRUE(B()->FAuthentifiant->Existe(cas));
  EXPECT_EQ(B()->FAuthentifiant->NombreArticles(), logins + 1);
  const TypeAuthentifiant cree = B()->FAuthentifiant->Get(cas);
  EXPECT_EQ(cree.GenreAuthentifiant, G::GAut_CAS);
  EXPECT_EQ(cree.GenreConnexion, TypeGenreConnexion::GConnex_PersonnelProfs);
  EXPECT_EQ(LoginCrypteVersChaine(cree.Login), "CAS.UN");

  P()->ModifierLoginCAS(n, "cas.deux");
  // The second call keeps the record number and the count, and changes the text inside the same
  // login.
  EXPECT_EQ(Prof(n).NumeroAuthentifiantCAS, cas);
  EXPECT_EQ(B()->FAuthentifiant->NombreArticles(), logins + 1);
  EXPECT_EQ(TexteLogin(n, &TypeProfesseur::NumeroAuthentifiantCAS), "CAS.DEUX");
}

TEST_F(ServiceProfesseurLogins, TheWholeLoginRecordAndThePasswordDateClearTheCountSinceTheLastChange) {
  // A fixed clock makes the date written by the service exactly comparable: day 46000 at noon.
  B()->FAuthentifiant->SetHorloge([] { return 46000.5; });
  struct Cas {
    const char* nom;
    std::function<void(uint32_t)> appel;
    uint16_t depuisChangement;
    TDateTime date;
  };
  // The count at index 10 goes back to 0 when the password date is renewed, by the clock (46000.5)
  // or by the date given (45123.0). With false the record's own date, 44000.0, is stored and the
  // count stays at 7.
  const std::vector<Cas> cas = {
      {"record, date asked",
       [&](uint32_t n) {
         TypeAuthentifiant a = LoginDe(n, &TypeProfesseur::NumeroAuthentifiant);
         a.Login = LoginCrypteDe("REMPLACE" + std::to_string(n));
         P()->ModifierAuthentifiant(n, a, true);
       },
       0, 46000.5},
      {"record, date kept",
       [&](uint32_t n) {
         TypeAuthentifiant a = LoginDe(n, &TypeProfesseur::NumeroAuthentifiant);
         a.Login = LoginCrypteDe("REMPLACE" + std::to_string(n));
         a.DateModifMDP = 44000.0;
         P()->ModifierAuthentifiant(n, a, false);
       },
       7, 44000.0},
      {"password date",
       [&](uint32_t n) { P()->ModifierDateDerniereModificationMotDePasseInternetProfesseur(n, 45123.0); }, 0, 45123.0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t n = Professeur();
    EcrireCompteurs(n, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7});
    c.appel(n);
    EXPECT_EQ(LireCompteurs(n)[10], c.depuisChangement);
    // The counters by day are not part of the reset: the 3 attempts of the latest day remain.
    EXPECT_EQ(LireCompteurs(n)[0], 3u);
    EXPECT_EQ(LoginDe(n, &TypeProfesseur::NumeroAuthentifiant).DateModifMDP, c.date);
  }
  const uint32_t sans = Professeur();
  Changer(sans, [](TypeProfesseur& p) { p.NumeroAuthentifiant = 0; });
  TypeAuthentifiant a{};
  // For the same teacher without a login the two methods refuse with different exception types,
  // which callers can tell apart.
  EXPECT_THROW(P()->ModifierAuthentifiant(sans, a, true), EResultat);
  EXPECT_THROW(P()->ModifierDateDerniereModificationMotDePasseInternetProfesseur(sans, 45000.0),
               EExceptionArticleInexistant);
}

TEST_F(ServiceProfesseurLogins, TheLastConnectionDateReplacesTheFirstNineteenCharactersOfTheWebParameters) {
  // A TDateTime counts days, so 14:07 is (50400 + 420) / 86400, about 0.588 of a day.
  const TDateTime midi = EncoderDate(2024, 3, 5) + (14 * 3600 + 7 * 60) / 86400.0;
  const TDateTime minuit = EncoderDate(2024, 3, 5);
  struct Cas {
    const char* nom;
    std::string stocke;
    TDateTime date;
    std::string attendu;
  };
  // The date text takes 19 places: ten for the day, one blank and eight for the time. At midnight
  // the nine places after the day are blanks, so whatever begins at place 20 keeps its position; a
  // shorter stored text is extended to 19.
  const std::vector<Cas> cas = {
      {"thirty characters", "0123456789012345678ABCDEFGHIJK", midi, "05/03/2024 14:07:00ABCDEFGHIJK"},
      {"midnight: nine blanks", "0123456789012345678ABCDEFGHIJK", minuit, "05/03/2024         ABCDEFGHIJK"},
      {"nothing stored", "", minuit, "05/03/2024         "},
      {"shorter than the date", "12/12/2012", midi, "05/03/2024 14:07:00"},
      {"accents kept", "0123456789012345678élève", midi, "05/03/2024 14:07:00élève"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t n = Professeur();
    P()->ModifierParametresInternet(n, c.stocke);
    P()->ModifierDateDerniereConnexionInternet(n, c.date);
    EXPECT_EQ(Prof(n).ParametresInternet.VersChaine(), c.attendu);
  }
  // The parameters are cut to their 255 characters.
  const uint32_t n = Professeur();
  P()->ModifierParametresInternet(n, std::string(300, 'x'));
  EXPECT_EQ(Prof(n).ParametresInternet.VersChaine(), std::string(255, 'x'));
}

TEST_F(ServiceProfesseurLogins, AFailedAttemptShiftsTheDayCountersByTheDaysElapsedAndHoldsAtTheMaximum) {
  constexpr TDateTime maintenant = 45600.75;
  B()->FAuthentifiant->SetHorloge([] { return maintenant; });
  constexpr uint16_t M = std::numeric_limits<uint16_t>::max();
  struct Cas {
    const char* nom;
    Compteurs avant;
    TDateTime date;
    Compteurs apres;
  };
  // Elapsed time is counted in whole days of 24 hours, whatever its sign: 0.9 counts as 0, and 2.5
  // or two days ahead as 2. With two days, {3, 2, 1} moves to indexes 2 to 4, index 1 becomes 0
  // and index 0 becomes 1. After nine days only the former index 0 still fits, at index 9; after
  // twelve, or with no date, the day counters are all dropped. Index 10 is not shifted and grows
  // by one until it reaches M.
  const std::vector<Cas> cas = {
      {"same day", {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 6}, maintenant - 0.9, {4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 7}},
      {"two days", {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 6}, maintenant - 2.5, {1, 0, 3, 2, 1, 0, 0, 0, 0, 0, 7}},
      {"two days ahead", {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 6}, maintenant + 2.0, {1, 0, 3, 2, 1, 0, 0, 0, 0, 0, 7}},
      {"nine days: the last counter keeps today's",
       {5, 1, 1, 1, 1, 1, 1, 1, 1, 9, 0},
       maintenant - 9.0,
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 5, 1}},
      {"twelve days", {3, 2, 1, 4, 4, 4, 4, 4, 4, 4, 6}, maintenant - 12.0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}},
      {"no date at all", {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 6}, std::nan(""), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}},
      {"at the maximum", {M, 0, 0, 0, 0, 0, 0, 0, 0, 0, M}, maintenant, {M, 0, 0, 0, 0, 0, 0, 0, 0, 0, M}},
      {"the maximum shifted",
       {M, 0, 0, 0, 0, 0, 0, 0, 0, 0, M - 1},
       maintenant - 1.0,
       {1, M, 0, 0, 0, 0, 0, 0, 0, 0, M}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t n = Professeur();
    EcrireCompteurs(n, c.avant);
    P()->ModifierDateDerniereTentativeConnexionCompteAvecEchecProfesseur(n, c.date);
    EXPECT_EQ(LireCompteurs(n), c.apres);
    const TDateTime stockee = Prof(n).DateDerniereTentativeAuthentification;
    // NaN is not equal to itself, so EXPECT_EQ would fail on a date stored correctly. In every
    // case the date stored is the one passed in, not that of the clock.
    if (std::isnan(c.date))
      EXPECT_TRUE(std::isnan(stockee));
    else
      EXPECT_EQ(stockee, c.date);
  }
  EXPECT_THROW(P()->ModifierDateDerniereTentativeConnexionCompteAvecEchecProfesseur(99999, maintenant),
               EExceptionArticleInexistant);
}

// A teacher's own record against another's: the right of the method's subject asked for that teacher,
// a refusal journalled without any argument.
TEST_F(ServiceProfesseurLogins, EachMethodAsksTheRightOfItsSubjectForTheTeacher) {
  using Q = TypeDroitQuoi;
  const std::vector<std::pair<const char*, Q>> cas = {
      {"ModifierLoginInternet", Q::DQ_Login},
      {"ModifierLoginInternetSelonMode", Q::DQ_Login},
      {"ModifierMotDePasseInternet", Q::DQ_MDP},
      {"ModifierAleatoirementMotDePasseInternet", Q::DQ_MDP},
      {"ModifierAuthentifiant", Q::DQ_Login},
      {"ModifierMotDePasseVestrel", Q::DQ_MDP},
      {"ModifierLoginENT", Q::DQ_Login},
      {"ModifierLoginCAS", Q::DQ_Login},
      {"ModifierDateDerniereTentativeConnexionCompteAvecEchecProfesseur", Q::DQ_Login}};
  const uint32_t lui = 21, autre = 22;
  for (const auto& [methode, sujet] : cas) {
    SCOPED_TRACE(methode);
    // Made anew for each method, so that the questions and the journal checked below belong to
    // these two calls alone.
    TDroitsAppelEnregistres droits;
    droits.Droits.ProfesseurConnecte = lui;
    droits.Droits.AccordesSurSesFiches = {{TypeDroitDe::DE_Modifier, sujet}};
    // The named capture gives the lambda a reference of its own to methode, as not every compiler
    // lets a structured binding be captured implicitly.
    auto appeler = [&, &methode = methode](uint32_t AProfesseur) {
      // The callback stands for the arguments of a request: it gives the teacher's number under
      // its parameter name and answers false for any other name.
      TDroitsServices::VerifierAppel(IServiceProfesseur::IID, methode, [&](const std::string& p, uint32_t& n) {
        if (p != "ANumeroProfesseur") return false;
        n = AProfesseur;
        return true;
      });
    };
    EXPECT_NO_THROW(appeler(lui));
    EXPECT_ANY_THROW(appeler(autre));
    const std::string question = TDroitsAppelFaux::Texte(TypeDroitDe::DE_Modifier, sujet) + " prof ";
    EXPECT_EQ(droits.Droits.Questions,
              (std::vector<std::string>{question + std::to_string(lui), question + std::to_string(autre)}));
    // One entry for two calls: the accepted one is not journalled, and the entry of the refused
    // one does not hold the number 22.
    ASSERT_EQ(droits.Droits.Journal.size(), 1u);
    EXPECT_EQ(droits.Droits.Journal[0].find(std::to_string(autre)), std::string::npos) << droits.Droits.Journal[0];
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
