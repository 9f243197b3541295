// The national staffing entities: civilities by sex, name forms, homonyms across establishments, the
// walk of class divisions (a class made after a part is visited), a group of two parts of one class,
// the pupil match on two of three fields, joined division names with empty ones, the walks stopping and
// putting the tables back, the regime walk calling once per pupil, the ATraiter flags.
#include "engine/domain/entites_gep.h"

#include <gtest/gtest.h>

#include "core/textes_traduits.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv::test {
namespace NV_FICHIER {

std::string TexteTraduitEssai(const std::string& ACle) { return "<" + ACle + ">"; }

class EntitesGEP : public ::testing::Test {
 protected:
  // Sets the Ident before calling AModifier, an order Professeur relies on when it builds a number
  // from the Ident. Types without an Ident skip that step at compile time.
  template <class T, class F>
  uint32_t Creer(T* ATable, F AModifier) {
    typename T::TypeArticle article;
    ATable->InitialiserArticle(article);
    if constexpr (requires { article.Ident; }) article.Ident = ++base.FIdent;
    AModifier(article);
    return ATable->CreerArticle(article);
  }
  // When no individual number is given, one is made from the Ident, such as "N12" for Ident 12, so
  // teachers created without a number do not share an empty one.
  uint32_t Professeur(uint32_t AEtablissement, const char* ANom, const char* APrenom, uint32_t ASexe = 0,
                      const char* ANumeroIndividu = "") {
    return Creer(base->FProfesseurGEP, [&](TypeProfesseurGEP& p) {
      p.NumeroEtablissementBase = AEtablissement;
      p.Nom = ANom;
      p.Prenom = APrenom;
      p.Sexe = ASexe;
      p.NumeroIndividu = *ANumeroIndividu ? std::string(ANumeroIndividu) : "N" + std::to_string(p.Ident);
    });
  }
  // Classes and parts live in the same table and APartie alone tells them apart; a part is tied to
  // its class by a separate row made with Lien.
  uint32_t Division(uint32_t AEtablissement, const char* ANom, bool APartie) {
    return Creer(base->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.NumeroEtablissementBase = AEtablissement;
      d.Nom = ANom;
      d.Partie = APartie;
    });
  }
  // One table serves two kinds of link. With tgr_ClassePartie, AGroupe receives the class and
  // ADivision its part; with tgr_GroupeComposante, they are the group and one of its components.
  void Lien(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
    Creer(base->FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& l) {
      l.GenreRelationRessourceGEP = AGenre;
      l.NumeroGroupe = AGroupe;
      l.NumeroDivision = ADivision;
    });
  }
  // A division of 0 means that the pupil has none, which the establishment checks use.
  uint32_t Eleve(const char* ANom, const char* APrenom, TDateTime ANaissance, const char* ANumero = "",
                 uint32_t ADivision = 0) {
    return Creer(base->FEleveGEP, [&](TypeEleveGEP& e) {
      e.Nom = ANom;
      e.Prenom = APrenom;
      e.InfoNaissance.Date = ANaissance;
      e.NumeroDansEtablissement = ANumero;
      e.NumeroDivision = ADivision;
    });
  }

  TBaseZyvEssai base;
};

TEST_F(EntitesGEP, CivilitiesAndNameFormsOfTeachers) {
  // The hook is global to the program, so the former one is kept and put back at the end of the
  // test. The checks in between are EXPECTs, which do not leave the function on failure.
  const THookTexteTraduit precedent = InstallerHookTexteTraduit(&TexteTraduitEssai);
  struct Cas {
    uint32_t Sexe;
    const char* Texte;
    TypeOrigineCreationCivilite Origine;
  };
  // Text and civility differ at the edges: sex 0 gives neither, while 4 gives no text but still
  // the civility of Mademoiselle.
  const Cas cas[] = {{0, "", TypeOrigineCreationCivilite::OCC_Utilisateur},
                     {1, "<ZyvDeGepMonsieur>", TypeOrigineCreationCivilite::OCC_Pre_Monsieur},
                     {2, "<ZyvDeGepMadame>", TypeOrigineCreationCivilite::OCC_Pre_Madame},
                     {3, "<ZyvDeGepMademoiselle>", TypeOrigineCreationCivilite::OCC_Pre_Mademoiselle},
                     {4, "", TypeOrigineCreationCivilite::OCC_Pre_Mademoiselle}};
  uint32_t civilites[5] = {};
  // Madame is created last although its sex code is 2, so a civility number taken straight from
  // the sex code would not match. The array is indexed by the origin's value, to find the number
  // again in the loop below.
  for (auto origine : {TypeOrigineCreationCivilite::OCC_Pre_Monsieur, TypeOrigineCreationCivilite::OCC_Pre_Mademoiselle,
                       TypeOrigineCreationCivilite::OCC_Pre_Madame})
    civilites[static_cast<int>(origine)] = Creer(base->FCivilite, [&](TypeCivilite& c) {
      c.Nom = "Civ" + std::to_string(static_cast<int>(origine));
      c.OrigineCreation = origine;
    });
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Sexe);
    EXPECT_EQ(TProfesseurGEP::StrCivDeSexeSTS(c.Sexe), c.Texte);
    // The teacher is created and made current in one go, because the civility function reads the
    // current teacher.
    base->FProfesseurGEP->AccederParNumero(Professeur(1, "Nom", ("P" + std::to_string(c.Sexe)).c_str(), c.Sexe));
    const uint32_t attendue = c.Sexe == 0 ? 0 : civilites[static_cast<int>(c.Origine)];
    // Checks the test's own data: the expected civility must be 0 for sex 0 and non-zero
    // otherwise, or else an unfilled slot of the array could pass unnoticed.
    EXPECT_NE(c.Sexe == 0, attendue != 0);
    EXPECT_EQ(AccederCiviliteDuProfesseurGEPCourant(*base), attendue);
  }

  const uint32_t dupont = Professeur(1, "Dupont", "Émile", 1);
  const uint32_t sansSexe = Professeur(1, "Durand", "Alice", 0);
  const uint32_t sansPrenom = Professeur(1, "Martin", "", 2);
  // The list chooses the pieces and their order: 0 civility, 1 surname, 2 first name, 3 initial of
  // the surname, 4 initial of the first name. So {3, 2} gives "D. Émile", and {0, 1, 4} ends with
  // "É.", the accented letter being kept whole.
  EXPECT_EQ(TProfesseurGEP::StrNomPrenom(*base, dupont, {3, 2}), "D. Émile");
  EXPECT_EQ(TProfesseurGEP::StrNomPrenom(*base, dupont, {0, 1, 4}), "<ZyvDeGepMonsieur> Dupont É.");
  // A piece without text brings no space either: no civility before "Durand", and no gap before
  // "Martin", whose first name is empty.
  EXPECT_EQ(TProfesseurGEP::StrNomPrenom(*base, sansSexe, {0, 1}), "Durand");
  EXPECT_EQ(TProfesseurGEP::StrNomPrenom(*base, sansPrenom, {4, 2, 1}), "Martin");
  EXPECT_EQ(TProfesseurGEP::StrNomPrenom(*base, dupont, {}), "");
  EXPECT_EQ(TProfesseurGEP::StrNomPrenom(*base, 999, {1}), "");
  InstallerHookTexteTraduit(precedent);
}

TEST_F(EntitesGEP, TeachersByKeyAndHomonymsAcrossEstablishments) {
  // "0001" is used in both establishments, so an individual number identifies a teacher only
  // together with the establishment.
  const uint32_t a1 = Professeur(1, "Petit", "Jean", 1, "0001");
  const uint32_t a2 = Professeur(1, "Petit", "Jean", 1, "0002");
  const uint32_t b = Professeur(2, "Petit", "Jean", 1, "0001");
  Professeur(2, "Petit", "Jeanne", 2, "0003");
  EXPECT_EQ(NombreProfesseursGEP(*base), 4u);
  // The two of establishment 1 and the one of establishment 2 make one text; Jeanne another.
  EXPECT_EQ(NombreNomsPrenomsProfesseursGEP(*base), 2u);
  // Here homonyms are counted within one establishment, unlike the count of distinct names above:
  // 2 in the first, 1 in the second, 0 in one that has no teacher.
  EXPECT_EQ(NombreProfesseursGEPDeNomEtPrenom(*base, 1, "Petit", "Jean"), 2u);
  EXPECT_EQ(NombreProfesseursGEPDeNomEtPrenom(*base, 2, "Petit", "Jean"), 1u);
  EXPECT_EQ(NombreProfesseursGEPDeNomEtPrenom(*base, 3, "Petit", "Jean"), 0u);

  EXPECT_EQ(TProfesseurGEP::DeNumeroEtEtablissement(*base, "0001", 2), b);
  EXPECT_EQ(TProfesseurGEP::DeNumeroEtEtablissement(*base, "0002", 1), a2);
  EXPECT_EQ(TProfesseurGEP::DeNumeroEtEtablissement(*base, "0002", 2), 0u);
  base->FProfesseurGEP->AccederParNumero(a2);
  // "0002" exists in establishment 1 but not in 2; the failed search must leave a2 current.
  EXPECT_FALSE(AccederProfesseurGEPParNumeroIndividu(*base, 2, "0002"));
  EXPECT_EQ(base->FProfesseurGEP->NumArticleCourant(), a2);
  EXPECT_TRUE(AccederProfesseurGEPParNumeroIndividu(*base, 1, "0001"));
  EXPECT_EQ(StrNumeroIndividuProfesseurGEPCourant(*base), "0001");
  EXPECT_EQ(base->FProfesseurGEP->NumArticleCourant(), a1);
  EXPECT_TRUE(AccederProfesseurGEPParNomEtPrenom(*base, 2, "Petit", "Jeanne"));
  EXPECT_EQ(StrPrenomProfesseurGEPCourant(*base), "Jeanne");
  EXPECT_EQ(StrTypeRessourceProfesseurGEPNumero(*base, b), "epp");
  EXPECT_EQ(StrNomProfesseurGEPNumero(*base, 999), "");
}

TEST_F(EntitesGEP, ClassDivisionsWalkedPastTheFirstPart) {
  const uint32_t c1 = Division(1, "3A", false);
  const uint32_t p1 = Division(1, "3A1", true);
  const uint32_t c2 = Division(1, "3B", false);  // made after a part
  const uint32_t c3 = Division(2, "4A", false);
  // Placed on the part, which the walk of classes does not visit, so the restored position can be
  // recognised.
  base->FDivisionGEP->AccederParNumero(p1);
  TCardinalDynArray vues;
  // The walk must not end at the first part it meets: c2 and c3 were made after p1 and are still
  // expected. It also covers both establishments.
  EXPECT_FALSE(ParcoursDivisionsGEPNonParties(
      *base, [&](void* d) { return AjouterDivisionGEPCourante(*base, d); }, &vues));
  EXPECT_EQ(vues, (TCardinalDynArray{c1, c2, c3}));
  EXPECT_EQ(base->FDivisionGEP->NumArticleCourant(), p1);
  // A true answer stops the walk and is returned.
  uint32_t arret = 0;
  // The visitor notes where it stands before answering, so arret tells that the walk ended on c2
  // and did not go on to c3.
  EXPECT_TRUE(ParcoursDivisionsGEPNonParties(*base, [&](void*) {
    arret = base->FDivisionGEP->NumArticleCourant();
    return arret == c2;
  }));
  EXPECT_EQ(arret, c2);

  vues.clear();
  // Limited to establishment 1, so c3 is absent. "3A1" would sort before "3B" by name alone, yet
  // the part comes after both classes.
  ParcoursDivisionsGEPDEtablissement(
      *base, 1, [&](void* d) { return AjouterDivisionGEPCourante(*base, d); }, &vues);
  EXPECT_EQ(vues, (TCardinalDynArray{c1, c2, p1}));  // classes then parts, by name

  uint32_t trouve = 0;
  EXPECT_TRUE(TDivisionGEP::Existe(*base, 1, true, "3A1", trouve));
  EXPECT_EQ(trouve, p1);
  // The name exists, but as a part: asked as a class it is not found, and trouve goes back to 0
  // instead of keeping p1.
  EXPECT_FALSE(TDivisionGEP::Existe(*base, 1, false, "3A1", trouve));
  EXPECT_EQ(trouve, 0u);
  EXPECT_EQ(TDivisionGEP::DeNomEtEtablissement(*base, "3B", 1), c2);
  EXPECT_EQ(TDivisionGEP::DeNomEtEtablissement(*base, "3b", 1), 0u);  // found by the key, not equal
  EXPECT_EQ(TDivisionGEP::DeNomEtEtablissement(*base, "3B", 2), 0u);
  EXPECT_TRUE(AccederDivisionGEPParNom(*base, 2, false, "4A"));
  EXPECT_EQ(StrNomDivisionGEPCourante(*base), "4A");
}

TEST_F(EntitesGEP, GroupOfTwoPartsOfOneClassGivesTheClassOnce) {
  const uint32_t classe = Division(1, "5A", false), autre = Division(1, "5B", false);
  const uint32_t partie1 = Division(1, "5A1", true), partie2 = Division(1, "5A2", true);
  Lien(TypeGenreRelationRessourceGEP::tgr_ClassePartie, classe, partie1);
  Lien(TypeGenreRelationRessourceGEP::tgr_ClassePartie, classe, partie2);
  // Plain numbers are enough, since the links store a group's number and the function works from
  // the links.
  const uint32_t groupe = 7, groupe2 = 8;
  Lien(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, groupe, partie2);
  Lien(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, groupe, partie1);
  Lien(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, groupe2, autre);
  // This group mixes a whole class with a part of another class.
  Lien(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, groupe2, partie1);
  TCardinalDynArray divisions;
  // Both components are parts of 5A, so each leads to the same class, which is listed once. The
  // parts themselves are not in the result.
  EXPECT_TRUE(DivisionsGEPDuGroupeGEP(*base, groupe, divisions));
  EXPECT_EQ(divisions, (TCardinalDynArray{classe}));
  divisions.clear();
  EXPECT_TRUE(DivisionsGEPDuGroupeGEP(*base, groupe2, divisions));
  // partie1 is replaced by its class. classe comes before autre although autre was linked first.
  EXPECT_EQ(divisions, (TCardinalDynArray{classe, autre}));
  divisions.clear();
  // A group without any link gives false.
  EXPECT_FALSE(DivisionsGEPDuGroupeGEP(*base, 99, divisions));
}

TEST_F(EntitesGEP, JoinedDivisionNames) {
  const uint32_t a = Division(1, "A", false), b = Division(1, "B", false), vide = Division(1, "", false);
  struct Cas {
    TCardinalDynArray Numeros;
    const char* Attendu;
  };
  // The separator goes in as soon as some text is already there. Leading empty or unknown
  // divisions thus leave no trace, but one in the middle does: "A", then "A, " after the empty
  // name, then "A, , B".
  const Cas cas[] = {
      {{}, ""}, {{a}, "A"}, {{a, b}, "A, B"}, {{vide, a}, "A"}, {{999, vide, a, b}, "A, B"}, {{a, vide, b}, "A, , B"}};
  for (const Cas& c : cas) EXPECT_EQ(TDivisionGEP::StrNoms(*base, c.Numeros, ", "), c.Attendu);
}

TEST_F(EntitesGEP, MEFOfADivision) {
  auto mef = [&](const char* ACode) {
    return Creer(base->FMEFGEP, [&](TypeMEFGEP& m) {
      m.Code = ACode;
      m.Code2 = "X";
    });
  };
  const uint32_t m1 = mef("111"), m2 = mef("222"), m3 = mef("333");
  const uint32_t division = Division(1, "6A", false), autre = Division(1, "6B", false);
  auto lien = [&](uint32_t ADivision, uint32_t AMEF) {
    return Creer(base->FRelationDivisionMEFGEP, [&](TypeRelationDivisionMEFGEP& l) {
      l.NumeroDivision = ADivision;
      l.NumeroMEF = AMEF;
    });
  };
  // m3 is linked before m1, while the lists below are expected with m1 first. The link of the
  // other division to m1 must not enter the count.
  lien(division, m3);
  const uint32_t l1 = lien(division, m1);
  lien(autre, m1);
  EXPECT_EQ(NombreMEFGEP(*base), 3u);
  // Both tables used by the listing are placed beforehand, on m2 and on l1, to check afterwards
  // that it restores them both.
  base->FMEFGEP->AccederParNumero(m2);
  base->FRelationDivisionMEFGEP->AccederParNumero(l1);
  // The 42 must be gone from the result: the list is emptied before it is filled, and the count
  // returned is that of the new content.
  TCardinalDynArray mefs{42};
  EXPECT_EQ(ListeMEFGEPDeDivisionGEP(*base, mefs, division), 2u);
  EXPECT_EQ(mefs, (TCardinalDynArray{m1, m3}));
  EXPECT_EQ(base->FMEFGEP->NumArticleCourant(), m2);
  EXPECT_EQ(base->FRelationDivisionMEFGEP->NumArticleCourant(), l1);
  EXPECT_EQ(TMEFGEP::Liste_DeDivisionGEP(*base, division), (TCardinalDynArray{m1, m3}));
  // The same links read the other way round: m1 belongs to both divisions.
  EXPECT_EQ(TDivisionGEP::Liste_DeMEFGEP(*base, m1), (TCardinalDynArray{division, autre}));

  // Through the current class's national division; a class without one visits nothing.
  const uint32_t classe = base.Classe();
  base->FClasse->AccederParNumero(classe);
  // The visitor would stop at the first MEF, so an answer of false proves that it was not called.
  EXPECT_FALSE(ParcoursMEFGEPDeLaDivisionDeClasseCourante(*base, [](void*) { return true; }));
  // The content is copied, changed and written back. The class stays the current one, which the
  // next walk starts from.
  TypeClasse c = base->FClasse->GetArticle(classe)->FContenu;
  c.NumeroDivisionGEP = division;
  base->FClasse->ModifierArticle(classe, c);
  // True is answered for m3 only, so the walk has to go past m1 to succeed.
  EXPECT_TRUE(ParcoursMEFGEPDeLaDivisionDeClasseCourante(
      *base, [&](void*) { return base->FMEFGEP->NumArticleCourant() == m3; }));

  EXPECT_TRUE(AccederMEFGEPParCodes(*base, "222", "X"));
  EXPECT_EQ(base->FMEFGEP->NumArticleCourant(), m2);
  EXPECT_FALSE(AccederMEFGEPParCodes(*base, "222", "Y"));
  EXPECT_TRUE(AccederRelationDivisionMEFGEP(*base, autre, m1));
  // The other division is linked to m1 but not to m3: both ends of the link have to match.
  EXPECT_FALSE(AccederRelationDivisionMEFGEP(*base, autre, m3));
}

TEST_F(EntitesGEP, PupilMatchesOnTwoOfThreeFields) {
  const TDateTime naissance = JourEssai(2010, 3, 14), autreDate = JourEssai(2010, 3, 15);
  Eleve("Lefèvre", "Hélène", naissance, "12345");
  struct Cas {
    const char* Numero;
    const char* Nom;
    const char* Prenom;
    TDateTime Date;
    bool Attendu;
  };
  // The number must match in any case: "99999" fails with all three fields right. Beyond that, two
  // of surname, first name and birth date are enough, compared without regard to case or accents.
  // A wrong date is thus forgiven with both names right, but the right date with two wrong names
  // is not.
  const Cas cas[] = {
      {"12345", "Lefèvre", "Hélène", naissance, true},  {"12345", "Lefèvre", "Hélène", autreDate, true},
      {"12345", "LEFEVRE", "helene", autreDate, true},  {"12345", "Lefèvre", "Marie", autreDate, false},
      {"12345", "Autre", "Marie", naissance, false},    {"12345", "Autre", "Hélène", naissance, true},
      {"99999", "Lefèvre", "Hélène", naissance, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.Nom) + " " + c.Prenom + " " + c.Numero);
    EXPECT_EQ(EleveGEPCorrespond(*base, c.Numero, c.Nom, c.Prenom, c.Date), c.Attendu);
  }
  uint32_t numero = 7;
  EXPECT_TRUE(TEleveGEP::Existe(*base, "Lefèvre", "Hélène", naissance, numero));
  EXPECT_NE(numero, 0u);
  // Existe is stricter than the match above: a surname in capitals is a different surname, all
  // three fields are needed, and a miss sets numero to 0.
  EXPECT_FALSE(TEleveGEP::Existe(*base, "LEFÈVRE", "Hélène", naissance, numero));
  EXPECT_EQ(numero, 0u);
  EXPECT_FALSE(TEleveGEP::Existe(*base, "Lefèvre", "Hélène", autreDate, numero));
}

TEST_F(EntitesGEP, PupilWalksByDivisionGuardiansAndRegime) {
  const uint32_t division = Division(1, "2A", false), autreDivision = Division(2, "2B", false);
  // e1 and e3 share a division, e2 is in one of another establishment, and the last pupil has
  // none. The walks, the establishment checks and the guardians all use these four.
  const uint32_t e1 = Eleve("A", "a", 1, "1", division), e2 = Eleve("B", "b", 1, "2", autreDivision);
  const uint32_t e3 = Eleve("C", "c", 1, "3", division), sans = Eleve("D", "d", 1, "4");
  TCardinalDynArray vus;
  base->FEleveGEP->AccederParNumero(sans);
  EXPECT_FALSE(ParcoursElevesGEPDeDivision(
      *base, division, [&](void* d) { return AjouterEleveGEPCourant(*base, d); }, &vus));
  EXPECT_EQ(vus, (TCardinalDynArray{e1, e3}));
  EXPECT_EQ(base->FEleveGEP->NumArticleCourant(), sans);

  // Establishments: the pupil without division answers ASiSansDivision.
  const TCardinalDynArray etablissements{3, 2, 1};
  uint32_t etablissement = 0;
  base->FEleveGEP->AccederParNumero(e2);
  // The pupil's establishment is that of the division. It is 2, present in the list, so the answer
  // is true and the number is handed out; without a list the answer is false here even though the
  // flag is true.
  EXPECT_TRUE(EtablissementDeEleveGEPCourant(*base, &etablissements, false, etablissement));
  EXPECT_EQ(etablissement, 2u);
  EXPECT_FALSE(EtablissementDeEleveGEPCourant(*base, nullptr, true, etablissement));
  base->FEleveGEP->AccederParNumero(sans);
  // With no division there is no establishment to compare, so the last argument is the answer.
  EXPECT_FALSE(EleveGEPCourantDansEtablissement(*base, 1, false));
  EXPECT_TRUE(EleveGEPCourantDansEtablissement(*base, 1, true));

  // Guardians.
  const uint32_t responsables = Creer(base->FResponsablesEleveGEP, [](TypeResponsablesEleveGEP& r) {
    r.NumeroResponsableGEP1 = 11;
    r.NumeroResponsableGEP2 = 12;
  });
  // The row of guardians is given to e3 before e1, yet the walk is expected to give e1 first.
  for (uint32_t e : {e3, e1}) {
    TypeEleveGEP eleve = base->FEleveGEP->GetArticle(e)->FContenu;
    eleve.NumeroResponsablesEleveGEP = responsables;
    base->FEleveGEP->ModifierArticle(e, eleve);
  }
  vus.clear();
  ParcoursElevesGEPDeResponsables(
      *base, responsables, [&](void* d) { return AjouterEleveGEPCourant(*base, d); }, &vus);
  EXPECT_EQ(vus, (TCardinalDynArray{e1, e3}));
  base->FEleveGEP->AccederParNumero(e3);
  // Either place counts: 12 is the second guardian of the row. e2, checked further down, has no
  // such row and so belongs to no guardian.
  EXPECT_TRUE(EleveGEPCourantDeResponsable(*base, 12));
  EXPECT_FALSE(EleveGEPCourantDeResponsable(*base, 13));
  base->FEleveGEP->AccederParNumero(e2);
  EXPECT_FALSE(EleveGEPCourantDeResponsable(*base, 11));

  // A regime in both years of one pupil: one call for that pupil.
  const uint32_t regime = 5;
  // e1 has the regime in both years, e2 in the previous year only, and e3 has another regime in
  // the current year.
  for (auto [e, courante, precedente] :
       {std::tuple{e1, regime, regime}, std::tuple{e2, 0u, regime}, std::tuple{e3, 6u, 0u}}) {
    TypeEleveGEP eleve = base->FEleveGEP->GetArticle(e)->FContenu;
    eleve.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeEleve = courante;
    eleve.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroRegimeEleve = precedente;
    base->FEleveGEP->ModifierArticle(e, eleve);
  }
  TCardinalDynArray appels;
  // Records the first letter of the pupil's name, so a pupil visited twice would show as a
  // repeated letter in appels.
  auto collecter = [&](const TypeEleveGEP& AEleve, void*) {
    appels.push_back(static_cast<uint32_t>(AEleve.Nom.VersChaine()[0]));
    return false;
  };
  TypeGenresAnnees deux;
  deux.Inclure(TypeGenreAnnee::IA_EnCours);
  deux.Inclure(TypeGenreAnnee::IA_Precedente);
  // Over both years e1 matches twice but is visited once; e2 matches through the previous year.
  // With the current year alone, further down, only e1 remains.
  EXPECT_FALSE(ParcoursElevesGEPDuRegime(*base, regime, deux, collecter));
  EXPECT_EQ(appels, (TCardinalDynArray{'A', 'B'}));
  appels.clear();
  TypeGenresAnnees courante;
  courante.Inclure(TypeGenreAnnee::IA_EnCours);
  ParcoursElevesGEPDuRegime(*base, regime, courante, collecter);
  EXPECT_EQ(appels, (TCardinalDynArray{'A'}));

  // The ATraiter flags.
  base->FEleveGEP->AccederParNumero(e2);
  ModifierATraiterEleveGEPCourant(*base, true);
  EXPECT_TRUE(base->FEleveGEP->GetArticle(e2)->FContenu.ATraiter);
  // The flag was just raised on one pupil, so the loop that follows checks a real change on e2 and
  // that the others stay lowered.
  EXPECT_TRUE(ReinitialiserATraiterElevesGEP(*base));
  for (uint32_t e : {e1, e2, e3, sans}) EXPECT_FALSE(base->FEleveGEP->GetArticle(e)->FContenu.ATraiter);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

namespace nv::test {
namespace NV_FICHIER {

TEST_F(EntitesGEP, DisciplinesByNameAndNationalNumber) {
  const uint32_t nationale = Creer(base->FDisciplineGEP, [](TypeDisciplineGEP& d) { d.Nom = "MATH"; });
  // Left without a national number, so it holds 0. Searching for 0 must not return it.
  const uint32_t sansNumero = Creer(base->FDiscipline, [](TypeDiscipline& d) {
    d.Nom = "LAT";
    d.Libelle = "Latin";
  });
  const uint32_t maths = Creer(base->FDiscipline, [&](TypeDiscipline& d) {
    d.Nom = "MATHS";
    d.Libelle = "Mathématiques";
    d.NumeroDisciplineGEP = nationale;
  });
  EXPECT_EQ(NombreDisciplines(*base), 2u);
  EXPECT_EQ(NumeroDisciplineDeNumeroGEP(*base, 0), 0u) << "0 searches nothing (the Latin holds 0)";
  EXPECT_EQ(NumeroDisciplineDeNumeroGEP(*base, nationale), maths);
  EXPECT_EQ(NumeroDisciplineDeNumeroGEP(*base, nationale + 7), 0u);

  ASSERT_TRUE(ChercherDisciplineParCle(*base, "LAT"));
  EXPECT_EQ(base->FDiscipline->NumArticleCourant(), sansNumero);
  // The name and the label are joined by the given separator, and an unknown number gives an empty
  // text. Both calls work by number and must leave the Latin current.
  EXPECT_EQ(NomCompletDiscipline(*base, maths, " - "), "MATHS - Mathématiques");
  EXPECT_EQ(NomCompletDiscipline(*base, maths + 9, " - "), "");
  EXPECT_EQ(base->FDiscipline->NumArticleCourant(), sansNumero) << "the current discipline stays";
  EXPECT_FALSE(ChercherDisciplineParCle(*base, "GREC"));
  // Unlike NumeroDisciplineDeNumeroGEP, which returns a number, this search makes the discipline
  // found the current one.
  ASSERT_TRUE(ChercherDisciplineParNumeroGEP(*base, nationale));
  EXPECT_EQ(base->FDiscipline->NumArticleCourant(), maths);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
