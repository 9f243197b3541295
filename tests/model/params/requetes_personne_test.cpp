// The person, contact and national-identifier queries: the flat address record (town, country, the
// department of the town when the row has none, its code) and the new row standing in for a missing
// one; consents of a guardian without coordinates; the one-sided address comparison, accents and case
// aside; a blank mobile number for a guardian and for a pupil; persons of a town and a country, the
// timetable base's staff count with council chairs and participants; guardians found exactly and
// accents aside; identifiers: validity and translation, the translated twin held by another, one's
// own identifier, 100042 trying 42 first, none free.
#include "model/params/requetes_personne.h"

#include <gtest/gtest.h>

#include <string>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"

namespace nv::test {
namespace NV_FICHIER {

// The value of an identifier that was not given. It can't be 0, because 0 is itself a valid
// identifier in the tests below.
constexpr uint32_t Aucun = 0xFFFFFFFFu;

// Each test gets its own fixture and so its own base, and the helpers add rows to it and return
// their numbers, which later rows use as links. The query pointers belong to the base and are only
// borrowed here. A link of 0 means no linked row, which is why the helpers' link parameters
// default to 0.
class RequetesPersonne : public ::testing::Test {
 protected:
  RequetesPersonne()
      : C(B->FRequetesCoordonnees),
        P(B->FRequetesPersonne),
        Z(B->FRequetesZYVPersonne),
        S(B->FRequetesSconet),
        ZS(B->FRequetesZYVSconet) {}

  uint32_t Departement(const std::string& ACode) {
    return B.Article(B->FDepartement, [&](TypeDepartement& d) { d.Code = ACode; });
  }
  uint32_t Ville(const std::string& ALibelle, uint32_t ADepartement = 0) {
    return B.Article(B->FVille, [&](TypeVille& v) {
      v.Libelle = ALibelle;
      v.NumeroDepartement = ADepartement;
    });
  }
  uint32_t Pays(const std::string& ANom) {
    return B.Article(B->FPays, [&](TypePays& p) { p.Nom = ANom; });
  }
  uint32_t Adresse(const std::string& AAdresse1, uint32_t AVille = 0, const std::string& ACodePostal = "",
                   const std::string& AAdresse2 = "") {
    return B.Article(B->FCoordonnees, [&](TypeCoordonnees& c) {
      c.Adresse1 = AAdresse1;
      c.Adresse2 = AAdresse2;
      c.CodePostal = ACodePostal;
      c.NumeroVille = AVille;
    });
  }
  // AIdent defaults to Aucun and not to 0: a guardian created with 0 would hold a valid identifier
  // and could change what the availability tests see.
  uint32_t Responsable(const std::string& ANom, uint32_t ACoordonnees, const std::string& APrenoms = "Anne",
                       uint32_t ACivilite = 0, uint32_t AIdent = Aucun) {
    return B.Article(B->FResponsable, [&](TypeResponsable& r) {
      r.Nom = ANom;
      r.Prenoms = APrenoms;
      r.NumeroCivilite = ACivilite;
      r.NumeroCoordonnees = ACoordonnees;
      r.IdentSconet = AIdent;
    });
  }
  uint32_t Eleve(const std::string& ANom, uint32_t ACoordonnees, uint32_t AIdPrv = Aucun) {
    return B.Article(B->FEleve, [&](TypeEleve& e) {
      e.Nom = ANom;
      e.NumeroCoordonnees = ACoordonnees;
      e.IdPrv = AIdPrv;
    });
  }

  // B has to stay the first member. Members are built in the order of their declaration, and the
  // pointers below are read from B in the constructor.
  TBaseZyvEssai B;
  TRequetesCoordonnees* C;
  TRequetesPersonne* P;
  TRequetesZYVPersonne* Z;
  TRequetesSconet* S;
  TRequetesZYVSconet* ZS;
};

// P is the base's shared object and Z the timetable one, two separate objects. The dynamic_cast
// would also give null for a null pointer, so that last check only means something together with
// the check of P above it.
TEST_F(RequetesPersonne, TheBasesCreateTheirQueries) {
  EXPECT_NE(C, nullptr);
  EXPECT_NE(P, nullptr);
  EXPECT_NE(Z, nullptr);
  EXPECT_NE(S, nullptr);
  EXPECT_NE(ZS, nullptr);
  // varies: the check that the base made the shared class, not the product's
  EXPECT_EQ(dynamic_cast<TRequetesZYVPersonne*>(B->FRequetesPersonne), nullptr) << "the shared object stays";
}

TEST_F(RequetesPersonne, AddressRecordsReadTownCountryAndTheTownsDepartment) {
  ASSERT_NE(C, nullptr);
  const uint32_t dep = Departement("075");
  const uint32_t paris = Ville("Paris", dep);
  const uint32_t france = Pays("France");
  // The row names a town and a country but no department, so the department expected below can
  // only come through the link from the town to its department.
  const uint32_t adresse = B.Article(B->FCoordonnees, [&](TypeCoordonnees& c) {
    c.Adresse1 = "1 rue Haute";
    c.CodePostal = "75001";
    c.NumeroVille = paris;
    c.NumeroPays = france;
    c.TelephoneFixe = "0102030405";
    c.TelephonePortable = {"+33", "0607080910"};
    c.EMail = "a@b.fr";
    c.SMSAutorise = true;
  });
  const TypeInfosAdresse infos = C->InfosAdresse(adresse);
  EXPECT_EQ(infos.Adresse1, "1 rue Haute");
  EXPECT_EQ(infos.Ville, "Paris");
  EXPECT_EQ(infos.Pays, "France");
  EXPECT_EQ(infos.NumeroDepartement, dep) << "the town's department";
  EXPECT_EQ(infos.CodeDepartement, "075") << "as stored";
  EXPECT_EQ(C->InfosTelephone(adresse), (TypeInfosTelephone{"0102030405", "+33", "0607080910", "", true}));
  EXPECT_EQ(C->InfosWeb(adresse), (TypeInfosWeb{"a@b.fr", "", false}));

  // A missing row reads as a new row: paper mail only, the default dialling code.
  for (uint32_t absente : {0u, 999u}) {
    // Two ways to have no row: 0 is the empty link, 999 a number that was never created. Both must
    // give the same default record.
    const TypeInfosAdresse vide = C->InfosAdresse(absente);
    EXPECT_TRUE(vide.Adresse1.empty() && vide.Ville.empty() && vide.NumeroDepartement == 0);
    EXPECT_TRUE(vide.CourrierPapierAutorise);
    EXPECT_FALSE(C->InfosTelephone(absente).SMSAutorise);
    // Compared with the table's own field and not with a literal, so the test holds whatever
    // default dialling code the base is set up with.
    EXPECT_EQ(C->InfosTelephone(absente).IndicatifTelPortable, B->FCoordonnees->FIndicatifTelephoniqueDef);
    EXPECT_FALSE(C->InfosWeb(absente).EMailAutorise);
  }
}

TEST_F(RequetesPersonne, AGuardianWithoutCoordinates) {
  ASSERT_NE(P, nullptr);
  // The first guardian exists but has no coordinates, the second does not exist at all. Both get
  // the answers of a new coordinates row: letters accepted, text messages and e-mail not, no
  // mobile number.
  for (uint32_t responsable : {Responsable("Sans", 0), 999u}) {
    EXPECT_TRUE(P->ResponsableAccepteCourrier(responsable));
    EXPECT_FALSE(P->ResponsableAccepteSMS(responsable));
    EXPECT_FALSE(P->ResponsableAccepteEMail(responsable));
    EXPECT_FALSE(P->LeResponsableAUnTelephonePortableDefini(responsable));
  }
}

// The comparison is not symmetric: only fields filled in for the second guardian can make a
// difference, so each case is asked in both orders.
TEST_F(RequetesPersonne, AddressesDifferOnlyByTheSecondGuardiansFilledFields) {
  ASSERT_NE(P, nullptr);
  const uint32_t lyon = Ville("Lyon"), nice = Ville("Nice");
  const uint32_t un = Responsable("Un", Adresse("3 Rue de l'Église", lyon, "69001"));
  struct Cas {
    const char* Nom;
    uint32_t Coordonnees;
    bool UnPuisAutre;
    bool AutrePuisUn;
  };
  // With the second line filled in, un then autre sets "Bât. B" against an empty line and finds a
  // difference; the other way round un's empty second line is skipped and the rest matches. With
  // only the postcode 69002, the first order differs on 69002 against 69001, the reverse on un's
  // address fields.
  const Cas cas[] = {
      {"empty address", Adresse(""), false, true},
      {"no coordinates", 0, false, true},
      {"accents, case and blanks aside", Adresse("  3 rue de l'eglise ", lyon, "69001"), false, false},
      {"other first line", Adresse("4 rue Basse", lyon, "69001"), true, true},
      {"other postcode only", Adresse("", 0, "69002"), true, true},
      {"other town only", Adresse("", nice), true, true},
      {"second line filled", Adresse("3 rue de l'Église", lyon, "69001", "Bât. B"), true, false},
  };
  for (const Cas& c : cas) {
    // Each guardian bears the name of its case, so names differ throughout. The case expecting
    // false both ways therefore also shows that names play no part in the comparison.
    const uint32_t autre = Responsable(c.Nom, c.Coordonnees);
    EXPECT_EQ(P->LesResponsablesOntDesAdressesDifferentes(un, autre), c.UnPuisAutre) << c.Nom;
    EXPECT_EQ(P->LesResponsablesOntDesAdressesDifferentes(autre, un), c.AutrePuisUn) << c.Nom;
  }
}

TEST_F(RequetesPersonne, ABlankMobileNumber) {
  ASSERT_NE(Z, nullptr);
  // The same row serves the guardian and the pupil, so the different answers come from the two
  // queries and not from the data.
  const uint32_t blanc = B.Article(B->FCoordonnees, [](TypeCoordonnees& c) {
    c.TelephonePortable.Numero = " ";
    c.EMail = "  ";
  });
  // For a guardian, a number made of one space counts as defined; for a pupil it does not. Sharing
  // one check between the two queries would break one of these expectations.
  EXPECT_TRUE(P->LeResponsableAUnTelephonePortableDefini(Responsable("Blanc", blanc)));
  const uint32_t eleve = Eleve("Blanc", blanc);
  EXPECT_FALSE(Z->EleveAUnNumeroDePortable(eleve));
  EXPECT_FALSE(Z->EleveAUneAdresseMail(eleve));
  const uint32_t rempli = B.Article(B->FCoordonnees, [](TypeCoordonnees& c) {
    c.TelephonePortable.Numero = "0611";
    c.EMail = "e@f.fr";
  });
  const uint32_t joignable = Eleve("Joignable", rempli);
  EXPECT_TRUE(Z->EleveAUnNumeroDePortable(joignable));
  EXPECT_TRUE(Z->EleveAUneAdresseMail(joignable));
}

TEST_F(RequetesPersonne, PersonsOfATownOrACountry) {
  ASSERT_NE(Z, nullptr);
  const uint32_t lyon = Ville("Lyon"), nice = Ville("Nice");
  const uint32_t italie = Pays("Italie");
  const uint32_t r1 = Responsable("R1", Adresse("a", lyon));
  Responsable("R2", Adresse("b", nice));
  const uint32_t r3 = Responsable("R3", Adresse("c", lyon));
  const uint32_t sansAdresse = Responsable("R4", 0);
  EXPECT_EQ(P->NumerosResponsableDeVilleNumero(lyon), (TCardinalDynArray{r1, r3}));
  // Town 0 finds the guardian without coordinates, whose missing address reads as one without a
  // town. A guardian added to this test with an address but no town would have to join the
  // expected list.
  EXPECT_EQ(P->NumerosResponsableDeVilleNumero(0), (TCardinalDynArray{sansAdresse}));
  // Only the country is set, so the pupil is found through the country alone, with no town
  // involved.
  const uint32_t etranger = B.Article(B->FCoordonnees, [&](TypeCoordonnees& c) { c.NumeroPays = italie; });
  const uint32_t eleve = Eleve("Rossi", etranger);
  EXPECT_EQ(Z->NumerosEleveDePaysNumero(italie), (TCardinalDynArray{eleve}));

  B.Article(B->FPersonnel, [&](TypePersonnel& p) {
    p.Nom = "Perso";
    p.NumeroCoordonnees = Adresse("d", lyon);
  });
  B.Article(B->FPresidentConseil, [&](TypePresidentConseil& p) {
    p.Nom = "President";
    p.NumeroCoordonnees = Adresse("e", lyon);
  });
  B.Article(B->FAutreParticipantConseil, [&](TypeAutreParticipantConseil& p) {
    p.Nom = "Autre";
    p.NumeroCoordonnees = Adresse("f", lyon);
  });
  // One staff member, one council chair and one other participant live in Lyon. The shared query
  // counts the first only, giving 1; the timetable query adds the two council tables, giving 3.
  EXPECT_EQ(P->NombrePersonnelsDeVilleNumero(lyon), 1u);
  EXPECT_EQ(Z->NombrePersonnelsDeVilleNumero(lyon), 3u) << "staff, chairs and other participants";
  // Called through the parent type, the count must still be 3, which holds only while the method
  // is virtual and overridden.
  TRequetesPersonne* commeParent = Z;
  EXPECT_EQ(commeParent->NombrePersonnelsDeVilleNumero(lyon), 3u);
  // A guardian does live in Nice, so the 0 also shows that guardians are not counted as staff.
  EXPECT_EQ(Z->NombrePersonnelsDeVilleNumero(nice), 0u);
}

TEST_F(RequetesPersonne, GuardiansFoundAgain) {
  ASSERT_NE(P, nullptr);
  const uint32_t mme = B.Article(B->FCivilite, [](TypeCivilite& c) { c.Nom = "Docteure"; });
  ASSERT_NE(mme, 0u);
  // The two guardians share name, first names and title, so the address alone decides which one is
  // returned.
  const uint32_t premier = Responsable("Lefèvre", Adresse("1 rue Neuve"), "Hélène", mme);
  const uint32_t second = Responsable("Lefèvre", Adresse("2 Chemin Vert"), "Hélène", mme);
  EXPECT_EQ(P->NumeroResponsableDeNomEtPrenomsAdresse("Lefèvre", "Hélène", "2 Chemin Vert", mme), second);
  EXPECT_EQ(P->NumeroResponsableDeNomEtPrenomsAdresse("Lefèvre", "Hélène", "2 chemin vert", mme), 0u);
  // A title of 0 is compared like another value and does not stand for "whatever title", so
  // nothing is found.
  EXPECT_EQ(P->NumeroResponsableDeNomEtPrenomsAdresse("Lefèvre", "Hélène", "1 rue Neuve", 0), 0u);
  EXPECT_EQ(P->TrouverNumeroResponsableDeClePrimaire("Lefèvre", "Hélène", "1 rue Neuve", mme, false), premier);

  // Accents aside: names stored without accents are found from accented ones, and the reverse address.
  const uint32_t sansAccent = Responsable("Lefevre", Adresse("3 Rue Élysée"), "Helene", mme);
  // Folding applies to both sides: here the name sought has the accents and the stored one has
  // none, while for the address it is the stored one that has them. Case is ignored as well.
  EXPECT_EQ(P->TrouverNumeroResponsableDeClePrimaire("Lefèvre", "Hélène", "3 rue elysee", mme, true), sansAccent);
  EXPECT_EQ(P->TrouverNumeroResponsableDeClePrimaire("Lefèvre", "Hélène", "3 rue elysee", mme, false), 0u);
  // Even with accents aside the address must match: number 9 is not number 3, and the same name is
  // not enough.
  EXPECT_EQ(P->TrouverNumeroResponsableDeClePrimaire("Lefèvre", "Hélène", "9 rue elysee", mme, true), 0u);
}

// A valid identifier has a translated twin 100000 higher: 42 gives 100042 and 100042 gives back
// 42. Translating 100042 again leaves it unchanged, and so does translating Aucun either way. The
// calls are static and need no base.
TEST_F(RequetesPersonne, IdentifierValuesAndTranslation) {
  struct Cas {
    uint32_t Ident;
    // In each case exactly one of the three flags is true: a number is valid, unset or translated.
    bool Valide, NonValorise, Traduit;
    uint32_t VersTraduit, DepuisTraduit;
  };
  const Cas cas[] = {
      {0, true, false, false, 100000, 0},         {42, true, false, false, 100042, 42},
      {99999, true, false, false, 199999, 99999}, {100042, false, false, true, 100042, 42},
      {Aucun, false, true, false, Aucun, Aucun},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TRequetesSconet::EstValideIdentSconet(c.Ident), c.Valide) << c.Ident;
    EXPECT_EQ(TRequetesSconet::NEstPasValoriseIdentSconet(c.Ident), c.NonValorise) << c.Ident;
    EXPECT_EQ(TRequetesSconet::EstTranslatedIdentSconet(c.Ident), c.Traduit) << c.Ident;
    EXPECT_EQ(TRequetesSconet::IdentSconetToTranslatedIdentSconet(c.Ident), c.VersTraduit) << c.Ident;
    EXPECT_EQ(TRequetesSconet::TranslatedIdentSconetToIdentSconet(c.Ident), c.DepuisTraduit) << c.Ident;
  }
}

TEST_F(RequetesPersonne, FreeIdentifiersOfGuardians) {
  ASSERT_NE(S, nullptr);
  const uint32_t tient42 = Responsable("A", 0, "a", 0, 42);
  const uint32_t tient100007 = Responsable("B", 0, "b", 0, 100007);
  // The second argument is the guardian whose own row is left out of the search, 0 for none. The
  // third asks that the identifier also be valid, which is why 100008 is refused with true and
  // accepted with false.
  EXPECT_FALSE(S->EstUnIdentSconetDisponiblePourLesResponsables(42, 0, true));
  EXPECT_TRUE(S->EstUnIdentSconetDisponiblePourLesResponsables(42, tient42, true)) << "one's own identifier";
  EXPECT_FALSE(S->EstUnIdentSconetDisponiblePourLesResponsables(7, 0, true)) << "its translated twin is held";
  EXPECT_TRUE(S->EstUnIdentSconetDisponiblePourLesResponsables(7, tient100007, true));
  EXPECT_FALSE(S->EstUnIdentSconetDisponiblePourLesResponsables(100008, 0, true)) << "not valid";
  EXPECT_TRUE(S->EstUnIdentSconetDisponiblePourLesResponsables(100008, 0, false));
  EXPECT_FALSE(S->EstUnIdentSconetDisponiblePourLesResponsables(Aucun, 0, false));

  bool parSconet = false;
  // A guardian who holds a valid identifier keeps it, and only then does parSconet come back true.
  EXPECT_EQ(S->DeterminerIdentSconetDisponiblePourLeResponsable(tient42, parSconet), 42u);
  EXPECT_TRUE(parSconet);
  // 100042 tries 42 first: held by nobody else, its own 100042 aside.
  const uint32_t traduit = Responsable("C", 0, "c", 0, 100042);
  Responsable("A2", 0, "a2", 0, Aucun);
  // ModifierArticle takes a whole row, so the lambda copies the stored one, changes the identifier
  // and returns the copy. Moving this guardian to 43 frees 42; otherwise the next call could not
  // propose it.
  B->FResponsable->ModifierArticle(tient42, [&] {
    TypeResponsable r = B->FResponsable->Get(tient42);
    r.IdentSconet = 43;
    return r;
  }());
  EXPECT_EQ(S->DeterminerIdentSconetDisponiblePourLeResponsable(traduit, parSconet), 42u);
  EXPECT_FALSE(parSconet);
  // Taken: a random free one.
  Responsable("D", 0, "d", 0, 42);
  // The draw is random, so only its properties are checked: in the valid range, not 42, and free
  // for this guardian, twin included.
  const uint32_t tire = S->DeterminerIdentSconetDisponiblePourLeResponsable(traduit, parSconet);
  EXPECT_LT(tire, 100000u);
  EXPECT_NE(tire, 42u);
  EXPECT_TRUE(S->EstUnIdentSconetDisponiblePourLesResponsables(tire, traduit, true));
  EXPECT_EQ(S->DeterminerIdentSconetDisponiblePourLeResponsable(999999, parSconet), Aucun);
}

TEST_F(RequetesPersonne, NoFreeIdentifierLeft) {
  ASSERT_NE(ZS, nullptr);
  // Every valid identifier is held through its translated twin by a guardian; pupils are separate.
  for (uint32_t i = 0; i < 100000; ++i) Responsable(std::to_string(i), 0, "x", 0, i + 100000);
  // This guardian must have no identifier of its own, so that the search has nothing to keep or
  // translate back and has to find that all the valid ones are taken.
  const uint32_t dernier = Responsable("Dernier", 0, "x", 0, Aucun);
  // Starts as true so that the false expected below proves the call wrote it.
  bool parSconet = true;
  EXPECT_EQ(S->DeterminerIdentSconetDisponiblePourLeResponsable(dernier, parSconet), Aucun);
  EXPECT_FALSE(parSconet);
  const uint32_t eleve = Eleve("Eleve", 0, 100042);
  // A guardian holds 100042 too, but pupils are checked against pupils only, so 42 is free here.
  // The second pupil, who takes 42, must be created after this call.
  EXPECT_EQ(ZS->DeterminerIdentSconetDisponiblePourLEleve(eleve, parSconet), 42u);
  const uint32_t autre = Eleve("Autre", 0, 42);
  EXPECT_FALSE(ZS->EstUnIdentSconetDisponiblePourLesEleves(42, eleve, true));
  EXPECT_FALSE(ZS->EstUnIdentSconetDisponiblePourLesEleves(42, autre, true)) << "its twin 100042 is held";
  // Blocking goes one way: 100042 held blocks 42, but 42 held by the other pupil does not block
  // 100042 once its own holder is left out.
  EXPECT_TRUE(ZS->EstUnIdentSconetDisponiblePourLesEleves(100042, eleve, false));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
