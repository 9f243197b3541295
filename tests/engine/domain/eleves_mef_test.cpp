// Pupils, MEF and the reference tables: a pupil without class gives the classes' empty article, a group
// holding both the class and the part of a pupil is listed once, schooling dates of the current year
// fall back on the school year (not those of the previous one), MEF headcount texts ("-", "0"), the
// contract label's fall-backs, the extracted pupils, filters removing from the end, regime uses by
// question bits.
#include "engine/domain/eleves_mef.h"

#include <gtest/gtest.h>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_situation.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv::test {
namespace NV_FICHIER {

// Builds a small base of pupils, classes, MEF and reference articles, then checks what the
// lookups, walks and text functions answer on it. Data enters through Creer, which the short
// helpers wrap and which hands back the article number the assertions compare. The state shared by
// many calls is each table's current article: functions with "Courant" in their name read it,
// successful searches move it, and walks are expected to put it back. A test therefore positions a
// table first and checks the position afterwards. The number 999 serves throughout as one that no
// article has.
class ElevesMEF : public ::testing::Test {
 protected:
  template <class T, class F>
  uint32_t Creer(T* ATable, F AModifier) {
    // The steps have an order: defaults first, then a fresh Ident, then the caller's changes, so
    // the modifier may read or replace the Ident. The article is stored last, because changes made
    // to this local copy after CreerArticle would not be part of what was passed.
    typename T::TypeArticle article;
    ATable->InitialiserArticle(article);
    // Some article types have no Ident; the requires test drops this assignment for them at
    // compile time, so one helper serves all the tables. The counter lives in the base, so Idents
    // differ between tables too and are not the same thing as the returned article number.
    if constexpr (requires { article.Ident; }) article.Ident = ++base.FIdent;
    AModifier(article);
    return ATable->CreerArticle(article);
  }
  // Pupils made here share one birth date, so name and first name are what tell them apart and
  // what ranks them.
  uint32_t Eleve(const char* ANom, const char* APrenom = "p", bool AExtrait = false) {
    return Creer(base->FEleve, [&](TypeEleve& e) {
      e.Nom = ANom;
      e.Prenom = APrenom;
      e.InfoNaissance.Date = JourEssai(2010, 1, 1);
      e.EstExtrait = AExtrait;
    });
  }
  // Classes and parts go through the same relation table. AGenre tells which table ARessource is a
  // number of, so a class and a part with equal numbers do not mix as long as the genre is right.
  void Membre(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve) {
    Creer(base->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroEleve = AEleve;
    });
  }
  // Code2 is "1" for each MEF made here; the search by both codes relies on it to fail on the
  // second code alone.
  uint32_t MEF(const char* ACode, const char* ALibelleLong, uint32_t AParClasse, uint32_t AEffectif) {
    return Creer(base->FMEF, [&](TypeMEF& m) {
      m.Code = ACode;
      m.Code2 = "1";
      m.LibelleLong = ALibelleLong;
      m.EffectifParClasse = AParClasse;
      m.EffectifMEF = AEffectif;
    });
  }

  // Built anew for each test, as googletest creates one fixture object per test, so numbers and
  // current articles do not leak from one test to the next.
  TBaseZyvEssai base;
};

TEST_F(ElevesMEF, ClassesPartsAndGroupsOfAPupil) {
  const uint32_t vide = base.Classe();
  // Declares a real class article as the table's empty one. A pupil without class must then give
  // this number, not 0.
  base->FClasse->SetNumeroArticleVide(vide);
  const uint32_t classe = base.Classe(), autreClasse = base.Classe();
  const uint32_t partie = base.Partie(classe), partie2 = base.Partie(classe);
  const uint32_t g1 = base.Groupe(), g2 = base.Groupe(), g3 = base.Groupe();
  base.Composante(g1, TypeGenreRessource::Classe, classe);
  base.Composante(g1, TypeGenreRessource::PartieDivision, partie);  // g1 holds both: listed once
  // g2 can be reached through partie2 alone and g3 through a class the pupil is not in, so the
  // expected list {g1, g2} shows both that parts count and that foreign classes do not.
  base.Composante(g2, TypeGenreRessource::PartieDivision, partie2);
  base.Composante(g3, TypeGenreRessource::Classe, autreClasse);
  const uint32_t eleve = Eleve("A"), sansClasse = Eleve("B");
  // The memberships are written out of order on purpose for the checks below: partie2, then the
  // class, then partie. Results that came in creation order would fail them.
  Membre(TypeGenreRessource::PartieDivision, partie2, eleve);
  Membre(TypeGenreRessource::Classe, classe, eleve);
  Membre(TypeGenreRessource::PartieDivision, partie, eleve);

  EXPECT_EQ(TEleve::GetClasse(*base, eleve), classe);
  EXPECT_EQ(TEleve::GetClasse(*base, sansClasse), vide);
  // Guards the check above: if the empty article had number 0, it could not be told from a plain
  // "not found".
  EXPECT_NE(vide, 0u);
  // g1 comes through the class and again through partie but appears once; g2 comes through
  // partie2.
  EXPECT_EQ(TEleve::ListeRessourcesDuGenre(*base, eleve, TypeGenreRessource::Groupe), (TCardinalDynArray{g1, g2}));
  EXPECT_EQ(TEleve::ListeRessourcesDuGenre(*base, eleve, TypeGenreRessource::PartieDivision),
            (TCardinalDynArray{partie, partie2}));
  EXPECT_TRUE(TEleve::ListeRessourcesDuGenre(*base, sansClasse, TypeGenreRessource::Groupe).empty());
  // The class leads and the parts follow in the order they were made, whatever the order of the
  // memberships.
  const std::vector<std::pair<TypeGenreRessource, uint32_t>> attendu{{TypeGenreRessource::Classe, classe},
                                                                     {TypeGenreRessource::PartieDivision, partie},
                                                                     {TypeGenreRessource::PartieDivision, partie2}};
  EXPECT_EQ(TEleve::ClasseEtParties(*base, eleve), attendu);
  // The empty class is not reported here: GetClasse falls back on it, whereas this list stays
  // empty for a pupil without class.
  EXPECT_TRUE(TEleve::ClasseEtParties(*base, sansClasse).empty());
}

TEST_F(ElevesMEF, SchoolingDatesAndExitRegime) {
  const TDateTime entree = JourEssai(2024, 11, 4);
  // The exit regime is created before the pupil because the pupil stores its article number.
  const uint32_t regime = Creer(base->FRegimeSortie, [](TypeRegimeSortie& r) {
    r.Code = "R1";
    r.Description = "Parti";
  });
  const uint32_t eleve = Creer(base->FEleve, [&](TypeEleve& e) {
    e.Nom = "N";
    // A date of 0 means "not given". Both years get such a date, so the test can show that it is
    // replaced by a bound of the school year for the current year and left at 0 for the previous
    // one.
    e.InfosAnnees[TypeGenreAnnee::IA_Precedente].DateDebutScolarite = 0;
    e.InfosAnnees[TypeGenreAnnee::IA_EnCours].DateDebutScolarite = entree;
    e.InfosAnnees[TypeGenreAnnee::IA_EnCours].DateFinScolarite = 0;
    e.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroRegimeSortie = regime;
  });
  struct Cas {
    TypeGenreAnnee Annee;
    bool Debut;
    TDateTime Attendu;
  };
  // Current year: the start is the stored 4 November 2024, and the end, stored as 0, becomes
  // DernierJour. Previous year: start and end both stay 0.
  const Cas cas[] = {{TypeGenreAnnee::IA_EnCours, true, entree},
                     {TypeGenreAnnee::IA_EnCours, false, TBaseZyvEssai::DernierJour},
                     {TypeGenreAnnee::IA_Precedente, true, 0},
                     {TypeGenreAnnee::IA_Precedente, false, 0}};
  for (const Cas& c : cas) {
    // Twice the year plus the start flag gives a different trace number for each of the four rows,
    // so a failure names its row.
    SCOPED_TRACE(static_cast<int>(c.Annee) * 2 + c.Debut);
    EXPECT_EQ(c.Debut ? TEleve::GetDateDebutScolarite(*base, eleve, c.Annee)
                      : TEleve::GetDateFinScolarite(*base, eleve, c.Annee),
              c.Attendu);
  }
  // No schooling date was set for this pupil, so the start falls back on the first day of the
  // school year.
  const uint32_t sansDate = Eleve("Z");
  EXPECT_EQ(TEleve::GetDateDebutScolarite(*base, sansDate, TypeGenreAnnee::IA_EnCours), TBaseZyvEssai::PremierJour);
  // The fall-back needs an existing pupil: an unknown number gives 0 even for the current year.
  EXPECT_EQ(TEleve::GetDateDebutScolarite(*base, 999, TypeGenreAnnee::IA_EnCours), 0);
  EXPECT_EQ(TEleve::GetDescriptionRegimeSortie(*base, eleve, TypeGenreAnnee::IA_Precedente), "Parti");
  // The regime was stored for the previous year alone, so the current year has no description to
  // give.
  EXPECT_EQ(TEleve::GetDescriptionRegimeSortie(*base, eleve, TypeGenreAnnee::IA_EnCours), "");

  // Exit regime uses: bit 1 for the empty one, bit 2 when a pupil of the considered years has it.
  base->FRegimeSortie->AccederParNumero(regime);
  TypeGenresAnnees precedente{TypeGenreAnnee::IA_Precedente}, courante{TypeGenreAnnee::IA_EnCours};
  // This call gives a reference to state held by the base. RegimeSortieCourantUtilise takes no
  // years as argument and depends on what is set here.
  base->AnneesEleveConsiderees() = precedente;
  // Questions 3 asks both bits. The regime is not the empty one, so bit 1 stays off, and the pupil
  // had it in the previous year, so the answer is 2.
  EXPECT_EQ(RegimeSortieCourantUtilise(*base, 3), 2u);
  // Same regime and years, but only bit 1 is asked: the use by a pupil must not show up in the
  // answer.
  EXPECT_EQ(RegimeSortieCourantUtilise(*base, 1), 0u);
  base->AnneesEleveConsiderees() = courante;
  EXPECT_EQ(RegimeSortieCourantUtilise(*base, 3), 0u);
  EXPECT_FALSE(RegimeSortieCourantEstVide(*base));
  // Has to come after the checks on the bits, since from here on the regime is the empty one and
  // the answer to bit 1 would change.
  base->FRegimeSortie->SetNumeroArticleVide(regime);
  EXPECT_TRUE(RegimeSortieCourantEstVide(*base));
  EXPECT_EQ(NumeroRegimeSortieVide(*base), regime);
  // Reads the article made current before the checks on uses, so it also shows that none of the
  // calls in between moved the table.
  EXPECT_EQ(StrCodeRegimeSortieCourant(*base), "R1");
}

TEST_F(ElevesMEF, MEFTextsAndLookUps) {
  // "Seconde" is made before "Premiere", so a list sorted by label can be told from one in
  // creation order.
  const uint32_t sansTaille = MEF("100", "Seconde", 0, 0), m2 = MEF("200", "Premiere", 24, 30);
  // The two texts treat 0 differently: a zero size per class shows as "-", a zero total headcount
  // as "0". An unknown MEF gives an empty text for both, so "-" and "0" tell that the article
  // exists.
  EXPECT_EQ(TMEF::StrEffectifParClasseMEF(*base, sansTaille), "-");
  EXPECT_EQ(TMEF::StrEffectifMEFMEF(*base, sansTaille), "0");
  EXPECT_EQ(TMEF::StrEffectifParClasseMEF(*base, m2), "24");
  EXPECT_EQ(TMEF::StrEffectifMEFMEF(*base, m2), "30");
  EXPECT_EQ(TMEF::StrEffectifParClasseMEF(*base, 999), "");
  EXPECT_EQ(TMEF::StrEffectifMEFMEF(*base, 999), "");
  EXPECT_EQ(TMEF::EffectifMEF(*base, m2), 30u);
  EXPECT_EQ(TMEF::StrCodeMEF(*base, m2), "200");

  // Starts at a value that is neither m2 nor 0, so both the hit and the miss below must really
  // write the output.
  uint32_t numero = 99;
  // GetByIdent searches on the Ident, which comes from the base's counter, and hands back the
  // article number through its last argument; the two must not be swapped.
  const uint32_t ident = base->FMEF->GetArticle(m2)->FContenu.Ident;
  EXPECT_EQ(TMEF::GetByIdent(*base, ident, numero).EffectifMEF, 30u);
  EXPECT_EQ(numero, m2);
  // A miss is told by the number going back to 0; the returned content is not what a caller should
  // test.
  TMEF::GetByIdent(*base, 123456, numero);
  EXPECT_EQ(numero, 0u);

  // The list already holds a line: the formations are added after it, sorted by long label, and
  // the line stays.
  TListeLignes liste{{"avant", 0}};
  TMEF::RemplirListeFormations(*base, liste);
  EXPECT_EQ(liste, (TListeLignes{{"avant", 0}, {"Premiere", m2}, {"Seconde", sansTaille}}));

  const uint32_t classe = base.Classe();
  // One relation ties m2 to the class. The other MEF stays without any, which is what
  // MEFSansClasse must find.
  Creer(base->FRelationClasseMEF, [&](TypeRelationClasseMEF& r) {
    r.NumeroClasse = classe;
    r.NumeroMEF = m2;
  });
  EXPECT_EQ(TMEF::Liste_DeClasse(*base, classe), (TCardinalDynArray{m2}));
  EXPECT_EQ(TMEF::NbMEFs_DeClasse(*base, classe), 1);
  EXPECT_FALSE(TMEF::MEFSansClasse(*base, m2));
  EXPECT_TRUE(TMEF::MEFSansClasse(*base, sansTaille));

  EXPECT_TRUE(AccederMEFParCodes(*base, "100", "1"));
  EXPECT_EQ(base->FMEF->NumArticleCourant(), sansTaille);
  // The code "200" exists but its second code is "1", so the pair is not found, and the table
  // stays on the article of the previous successful search.
  EXPECT_FALSE(AccederMEFParCodes(*base, "200", "2"));
  EXPECT_EQ(base->FMEF->NumArticleCourant(), sansTaille);
  EXPECT_TRUE(AccederMEFParLibelleLong(*base, "Premiere"));
  EXPECT_EQ(base->FMEF->NumArticleCourant(), m2);
  EXPECT_FALSE(AccederMEFParLibelleLong(*base, "Terminale"));
}

TEST_F(ElevesMEF, ContractLabelFallsBackFieldByField) {
  struct Cas {
    const char *Code, *Gestion, *Court, *Long, *Attendu;
  };
  // Each row fills one more field and the fullest one wins: long label, then short label, then
  // management code, then code. In the last row all four are filled and "Long" is expected.
  const Cas cas[] = {{"A", "", "", "", "A"},
                     {"B", "G1", "", "", "G1"},
                     {"C", "G2", "Court", "", "Court"},
                     {"D", "G3", "Court", "Long", "Long"}};
  for (const Cas& c : cas) {
    const uint32_t contrat = Creer(base->FContrat, [&](TypeContrat& k) {
      k.Code = c.Code;
      k.CodeGestion = c.Gestion;
      k.LabelCourt = c.Court;
      k.LabelLong = c.Long;
    });
    EXPECT_EQ(StrLibelleContratNumero(*base, contrat), c.Attendu);
    // An ASSERT, because the next two checks read the current contract and would mean nothing if
    // the search had not moved to it.
    ASSERT_TRUE(AccederContratParCode(*base, c.Code));
    EXPECT_EQ(StrLibelleContratCourant(*base), c.Attendu);
    EXPECT_EQ(StrCodeContratCourant(*base), c.Code);
  }
  // With no contract at all there is nothing to fall back on, not even a code.
  EXPECT_EQ(StrLibelleContratNumero(*base, 999), "");
  EXPECT_FALSE(AccederContratParCode(*base, "Z"));
}

TEST_F(ElevesMEF, ExtractedPupilsFiltersAndRanks) {
  EXPECT_EQ(NombreElevesExtraits(*base), 0u);
  // Created in the order B, A, C, D with A and C extracted. Creation order and name order thus
  // differ, which the ranks below depend on.
  const uint32_t b = Eleve("B"), a = Eleve("A", "x", true), c = Eleve("C", "y", true);
  const uint32_t d = Eleve("D");
  EXPECT_EQ(NombreElevesExtraits(*base), 2u);
  // D is not extracted, so the walk never has it as a stop of its own; finding the table on D
  // afterwards shows that the position was restored.
  base->FEleve->AccederParNumero(d);
  TCardinalDynArray vus;
  // The last argument reaches the visitor as x, here the address of the list to fill. The walk
  // answers false since no visit asked to stop.
  EXPECT_FALSE(ParcoursElevesExtraits(
      *base, [&](void* x) { return AjouterEleveCourant(*base, x); }, &vus));
  EXPECT_EQ(vus, (TCardinalDynArray{a, c}));
  EXPECT_EQ(base->FEleve->NumArticleCourant(), d);

  // Removing from the end: missing pupils stay, accepted ones go.
  TCardinalDynArray numeros{a, b, 999, c, d};
  // The predicate answers true for what must go: a, c and d are removed and b stays. It would also
  // say true for 999, yet that number remains because no pupil has it. Going from the end keeps
  // the positions still to be visited valid after a removal.
  EXPECT_TRUE(RetirerElevesFiltres(*base, numeros, [&](uint32_t n, void*) { return n != b; }));
  EXPECT_EQ(numeros, (TCardinalDynArray{b, 999}));
  // A second pass over {b, 999} has nothing left to remove and answers false, whereas an empty
  // list answers true even with a predicate that refuses everything.
  EXPECT_FALSE(RetirerElevesFiltres(*base, numeros, [&](uint32_t n, void*) { return n != b; }));
  TCardinalDynArray vide;
  EXPECT_TRUE(RetirerElevesFiltres(*base, vide, [](uint32_t, void*) { return false; }));

  TCardinalDynArray rangs;
  // Visited as D then A, yet the list comes out ascending. The ranks follow the names, A to D
  // being 1 to 4, so A gives 1 although it was created second.
  for (uint32_t e : {d, a}) {
    base->FEleve->AccederParNumero(e);
    AjouterRangEleveCourant(*base, &rangs);
  }
  EXPECT_EQ(rangs, (TCardinalDynArray{1, 4}));
  EXPECT_EQ(StrNomPrenomEleveNumero(*base, a), "A x");
  EXPECT_EQ(StrNomPrenomEleveNumero(*base, 999), "");

  struct CasNumero {
    const char* Texte;
    int32_t Attendu;
  };
  // Five characters at most are read: "12345678" gives 12345, and in "00042X" the letter lies past
  // the cut, so 42 remains. A letter inside the first five, as in "12A45", makes the whole result
  // 0, as does an empty text.
  for (const CasNumero& n : {CasNumero{"12345678", 12345}, CasNumero{"00042X", 42}, CasNumero{"12A45", 0},
                             CasNumero{"", 0}, CasNumero{"7", 7}})
    EXPECT_EQ(NumeroDansEtablissementEnEntier(n.Texte), n.Attendu) << n.Texte;
}

TEST_F(ElevesMEF, PupilRegimeUsedByPupilsOrNationalPupils) {
  const uint32_t regime = Creer(base->FRegimeEleve, [](TypeRegimeEleve& r) {
    r.LibelleLong = "Demi-pensionnaire";
    r.CodeSconet = "2";
  });
  const uint32_t autre = Creer(base->FRegimeEleve, [](TypeRegimeEleve& r) {
    r.LibelleLong = "Externe";
    r.CodeSconet = "0";
  });
  // The first regime is held by a pupil in the previous year, the second by a national pupil in
  // the current year, so each regime can raise one bit and no more.
  Creer(base->FEleve, [&](TypeEleve& e) {
    e.Nom = "E";
    e.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroRegimeEleve = regime;
  });
  Creer(base->FEleveGEP, [&](TypeEleveGEP& e) {
    e.Nom = "G";
    e.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeEleve = autre;
  });
  const TypeGenresAnnees deux{TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente};
  const TypeGenresAnnees courante{TypeGenreAnnee::IA_EnCours};
  struct Cas {
    uint32_t Regime, Questions;
    TypeGenresAnnees Annees;
    uint32_t Attendu;
  };
  // Bit 1 asks about pupils, bit 2 about national pupils. For the first regime, questions 3 over
  // both years give 1, but the current year alone gives 0, and so does asking bit 2 only. For the
  // second regime, 3 gives 2, while 1 or 0 gives 0.
  const Cas cas[] = {{regime, 3, deux, 1}, {regime, 3, courante, 0}, {regime, 2, deux, 0},
                     {autre, 3, deux, 2},  {autre, 1, deux, 0},      {autre, 0, deux, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Regime * 10 + c.Questions);
    // The function reads both the current regime and the years considered from the base, so the
    // two are set again for each row.
    base->FRegimeEleve->AccederParNumero(c.Regime);
    base->AnneesEleveConsiderees() = c.Annees;
    EXPECT_EQ(RegimeEleveCourantUtilise(*base, c.Questions), c.Attendu);
  }
  EXPECT_TRUE(AccederRegimeEleveParCodeSconet(*base, "0"));
  // Reads the regime the search by code has just made current.
  EXPECT_EQ(StrLibelleRegimeEleveCourant(*base), "Externe");
  EXPECT_TRUE(AccederRegimeEleveParLibelleLong(*base, "Demi-pensionnaire"));
  EXPECT_EQ(base->FRegimeEleve->NumArticleCourant(), regime);
  EXPECT_FALSE(AccederRegimeEleveParCodeSconet(*base, "9"));
}

TEST_F(ElevesMEF, SubjectsOfAPupilCurrentYearFirstInOrder) {
  const uint32_t eleve = Eleve("A"), autre = Eleve("B");
  // Code and label get the same text, as the test follows the subjects by article number.
  auto matiere = [&](const char* ACode) {
    return Creer(base->FMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ACode;
    });
  };
  const uint32_t m1 = matiere("M1"), m2 = matiere("M2"), m3 = matiere("M3");
  auto relation = [&](uint32_t AEleve, uint32_t AMatiere, TypeGenreAnnee AAnnee, uint32_t AOrdre) {
    return Creer(base->FRelationMatiereEleve, [&](TypeRelationMatiereEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroMatiere = AMatiere;
      r.GenreAnnee = AAnnee;
      r.Ordre = AOrdre;
    });
  };
  // Written as previous year first, then order 2 before order 1, so the expected list is not the
  // creation order.
  const uint32_t precedente = relation(eleve, m1, TypeGenreAnnee::IA_Precedente, 1);
  const uint32_t deuxieme = relation(eleve, m2, TypeGenreAnnee::IA_EnCours, 2);
  const uint32_t premiere = relation(eleve, m3, TypeGenreAnnee::IA_EnCours, 1);
  // Belongs to the other pupil and has order 0: it would lead the list if the pupil were not
  // filtered on.
  relation(autre, m1, TypeGenreAnnee::IA_EnCours, 0);
  const TypeGenresAnnees deux{TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente};

  // The leftover 99 must vanish: the list is replaced, not added to, and the returned count is
  // that of the new content.
  TCardinalDynArray liste{99};
  EXPECT_EQ(ListeRelationsMatieresDeLEleve(*base, liste, eleve, deux), 3);
  // The year goes before the order: the previous year's relation has order 1 but still comes after
  // the current year's order 2.
  EXPECT_EQ(liste, (TCardinalDynArray{premiere, deuxieme, precedente}));
  EXPECT_EQ(ListeRelationsMatieresDeLEleve(*base, liste, eleve, TypeGenresAnnees{TypeGenreAnnee::IA_Precedente}), 1);

  // The subjects table stands on each relation's subject; the positions come back; the first true stops.
  base->FMatiere->AccederParNumero(m1);
  TCardinalDynArray matieres;
  // The visitor receives the list to fill and stops the walk itself, by answering true once it
  // holds two subjects. The relations come in the order checked above, so m3 and m2 are seen and
  // m1 is not.
  EXPECT_TRUE(ParcoursMatieresDeLEleve(
      *base, eleve, deux,
      [&](TCardinalDynArray& AListe) {
        AListe.push_back(base->FMatiere->NumArticleCourant());
        return AListe.size() == 2;
      },
      matieres));
  EXPECT_EQ(matieres, (TCardinalDynArray{m3, m2}));
  // The walk moved the subjects table to m3 and m2, then put it back where it stood before the
  // call.
  EXPECT_EQ(base->FMatiere->NumArticleCourant(), m1);
  int appels = 0;
  // With no year asked there is no relation to visit, so a visitor that would stop at once is
  // never called and the answer is false.
  EXPECT_FALSE(ParcoursMatieresDeLEleve(
      *base, eleve, TypeGenresAnnees{},
      [&](TCardinalDynArray&) {
        ++appels;
        return true;
      },
      matieres));
  EXPECT_EQ(appels, 0);
}

TEST_F(ElevesMEF, WalksBetweenClassesAndMEF) {
  const uint32_t c1 = base.Classe(), c2 = base.Classe();
  const uint32_t mef = MEF("100", "Long", 0, 0), seul = MEF("200", "Seul", 0, 0), autre = MEF("300", "Autre", 0, 0);
  auto lien = [&](uint32_t AClasse, uint32_t AMEF) {
    Creer(base->FRelationClasseMEF, [&](TypeRelationClasseMEF& r) {
      r.NumeroClasse = AClasse;
      r.NumeroMEF = AMEF;
    });
  };
  // c2 is linked before c1, while the walk below must give c1 first: the classes do not come in
  // the order of the links.
  lien(c2, mef);
  lien(c1, mef);
  lien(c1, autre);
  EXPECT_TRUE(RelationClasseMEFExiste(*base, c1, mef));
  EXPECT_FALSE(RelationClasseMEFExiste(*base, c2, autre));

  TCardinalDynArray vus;
  auto noterClasse = [&](void*) {
    vus.push_back(base->FClasse->NumArticleCourant());
    return false;
  };
  // Placed on c2 so the position can be compared after the walk.
  base->FClasse->AccederParNumero(c2);
  EXPECT_FALSE(ParcoursClassesDuMEF(*base, mef, noterClasse, nullptr));
  EXPECT_EQ(vus, (TCardinalDynArray{c1, c2}));
  EXPECT_EQ(base->FClasse->NumArticleCourant(), c2);
  vus.clear();
  EXPECT_FALSE(ParcoursClassesDuMEF(*base, seul, noterClasse, nullptr)) << "a MEF without class";
  EXPECT_TRUE(vus.empty());

  // The walk starts from the current class, here c1, which has two MEF. The visitor recognises mef
  // through the pointer passed along and stops there, so autre is not seen.
  base->FClasse->AccederParNumero(c1);
  EXPECT_TRUE(ParcoursMEFsDeClasseCourante(
      *base,
      [&](void* AParametre) {
        vus.push_back(base->FMEF->NumArticleCourant());
        return base->FMEF->NumArticleCourant() == *static_cast<uint32_t*>(AParametre);
      },
      const_cast<uint32_t*>(&mef)));
  EXPECT_EQ(vus, (TCardinalDynArray{mef}));
}

// Needs no base. Encoding works when mother and daughter are the same number, 4 and 4 giving 4
// with the two extra values dropped. With 4 and 5 it answers false and resets the output to 0.
// Decoding gives the number to both and sets the extra values to 0.
TEST(SelectionEleves, OneNumberForMotherAndDaughter) {
  uint32_t selection = 9;
  EXPECT_TRUE(EncoderSelectionEleves(4, 1, 4, 2, selection));
  EXPECT_EQ(selection, 4u);
  EXPECT_FALSE(EncoderSelectionEleves(4, 0, 5, 0, selection));
  EXPECT_EQ(selection, 0u);
  uint32_t mere = 0, infoMere = 7, fille = 0, infoFille = 7;
  EXPECT_TRUE(DecoderSelectionEleves(6, mere, infoMere, fille, infoFille));
  EXPECT_EQ(mere, 6u);
  EXPECT_EQ(fille, 6u);
  EXPECT_EQ(infoMere + infoFille, 0u);
}

// The guardians' references by code and the national guardians by their whole identity: the found one
// becomes current, a near miss (another civility, a code cut to the field) finds nothing or what is stored.
TEST_F(ElevesMEF, GuardiansReferencesByCodeAndNationalGuardiansByIdentity) {
  const uint32_t marie = Creer(base->FSituation, [](TypeSituation& s) {
    s.LibelleLong = "Marié";
    s.CodeSconet = "M";
  });
  const uint32_t cadre = Creer(base->FProfession, [](TypeProfession& p) {
    p.LibelleLong = "Cadre";
    p.CodeSconet = "37";
  });
  // The searches move the table on success, so the following line identifies the article found; an
  // ASSERT keeps it from reading a stale position.
  ASSERT_TRUE(ChercherSituationParCodeSconet(*base, "M"));
  EXPECT_EQ(base->FSituation->NumArticleCourant(), marie);
  EXPECT_FALSE(ChercherSituationParCodeSconet(*base, "C"));
  ASSERT_TRUE(ChercherProfessionParCodeSconet(*base, "371")) << "cut to the field's two characters";
  EXPECT_EQ(base->FProfession->NumArticleCourant(), cadre);
  EXPECT_FALSE(ChercherProfessionParCodeSconet(*base, "38"));

  // Same surname and first names as the next guardian: Adresse1 is all that separates the two, so
  // a search that ignored the address could stop on this one.
  Creer(base->FResponsableGEP, [](TypeResponsableGEP& r) {
    r.Nom = "DURAND";
    r.Prenoms = "Paul";
    r.Adresse1 = "1 rue Haute";
  });
  const uint32_t durand = Creer(base->FResponsableGEP, [](TypeResponsableGEP& r) {
    r.Nom = "DURAND";
    r.Prenoms = "Paul";
    r.Adresse1 = "2 rue Basse";
  });
  ASSERT_TRUE(ChercherResponsableGEP(*base, "DURAND", "Paul", "2 rue Basse", 0));
  EXPECT_EQ(base->FResponsableGEP->NumArticleCourant(), durand);
  // Each miss changes one field of the stored identity, first the address and then the first name,
  // and either is enough to find nothing.
  EXPECT_FALSE(ChercherResponsableGEP(*base, "DURAND", "Paul", "3 rue Basse", 0));
  EXPECT_FALSE(ChercherResponsableGEP(*base, "DURAND", "Pierre", "2 rue Basse", 0));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
