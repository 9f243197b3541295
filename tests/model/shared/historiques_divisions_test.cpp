// The pupils' history (pupils keyed on the exact birth date-time; class names looked up exactly or
// accents aside, untrimmed), the pupils' statuses sharing codes, the national divisions (defaults, one
// name per establishment and kind, names cut to 16, the first division of a name whatever its
// establishment) and the defaults of a forecast class structure.
#include <gtest/gtest.h>

#include <string>

#include "core/date_heure.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_historiques_eleves.h"

namespace nv::test {
namespace NV_FICHIER {

// Fills the pupils' history, the statuses and the national divisions of an empty base, then checks
// which records count as duplicates and what the look-ups find. The helpers start from the table's
// defaults, set the fields under test and return the number from CreerCS, 0 for a duplicate. Order
// matters for divisions: a new one takes its establishment and contract from what the base holds
// at that moment, so EtablissementBase and ContratVide are called first.
class Historiques : public ::testing::Test {
 protected:
  Historiques() : B(Creer<TBaseXiDrv>(0)) {}

  uint32_t Eleve(const std::string& ANom, const std::string& APrenom, TDateTime ADate) {
    TypeEleveHistorique e;
    B->FEleveHistorique->InitialiserArticle(e);
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.DateDeNaissance = ADate;
    return B->FEleveHistorique->CreerCS(e);
  }
  uint32_t Classe(const std::string& ANom) {
    TypeClasseHistorique c;
    B->FClasseHistorique->InitialiserArticle(c);
    c.Nom = ANom;
    return B->FClasseHistorique->CreerCS(c);
  }
  // The rank's ordinal goes into the name, so establishments of different ranks have different
  // names. The establishment is created before the base record that stores its number.
  uint32_t EtablissementBase(TypeRangEtablissement ARang) {
    TypeEtablissement e;
    B->FEtablissement->InitialiserArticle(e);
    e.Nom = "Collège " + std::to_string(static_cast<int>(ARang));
    TypeEtablissementBase eb;
    B->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = ARang;
    eb.NumeroEtablissement = B->FEtablissement->CreerCS(e);
    return B->FEtablissementBase->CreerCS(eb);
  }
  // Creating the contract is not enough: it becomes the default of new divisions once its number
  // is recorded with SetNumeroArticleVide.
  uint32_t ContratVide() {
    TypeContrat c;
    B->FContrat->InitialiserArticle(c);
    const uint32_t numero = B->FContrat->CreerCS(c);
    B->FContrat->SetNumeroArticleVide(numero);
    return numero;
  }
  // The establishment is set after InitialiserArticle, which would otherwise put the main one in
  // its place. The contract keeps its default.
  uint32_t Division(uint32_t AEtablissement, const std::string& ANom, bool APartie) {
    TypeDivisionGEP d;
    B->FDivisionGEP->InitialiserArticle(d);
    d.NumeroEtablissementBase = AEtablissement;
    d.Nom = ANom;
    d.Partie = APartie;
    return B->FDivisionGEP->CreerCS(d);
  }

  UniqueObjet<TBaseXiDrv> B;
};

TEST_F(Historiques, HistoryPupilsAreKeyedOnTheExactBirthDateTime) {
  // Date-times count in days, so 1.0 / 86400 is one second, 1 a day and 0.5 twelve hours.
  const TDateTime naissance = EncoderDate(2012, 3, 14);
  const uint32_t eleve = Eleve("Moreau", "Léo", naissance);
  ASSERT_NE(eleve, 0u);
  EXPECT_EQ(Eleve("MOREAU", "léo", naissance), 0u);  // the same three values, names in another case
  const uint32_t uneSeconde = Eleve("Moreau", "Léo", naissance + 1.0 / 86400);  // a second later
  EXPECT_NE(uneSeconde, 0u);
  EXPECT_NE(Eleve("Moreau", "Léo", naissance - 1), 0u);
  EXPECT_EQ(B->FEleveHistorique->NumeroArticleDeNomPrenomEtdateDeNaissance("moreau", "LÉO", naissance), eleve);
  // The sum is written as it was at creation, so it gives exactly the same floating-point value;
  // the key allows no tolerance.
  EXPECT_EQ(B->FEleveHistorique->NumeroArticleDeNomPrenomEtdateDeNaissance("Moreau", "Léo", naissance + 1.0 / 86400),
            uneSeconde);
  // The same day at noon finds nobody: the time counts, not just the date.
  EXPECT_EQ(B->FEleveHistorique->NumeroArticleDeNomPrenomEtdateDeNaissance("Moreau", "Léo", naissance + 0.5), 0u);
}

TEST_F(Historiques, HistoryClassesByNameExactlyOrAccentsAsideUntrimmed) {
  const uint32_t sixieme = Classe("Sixième A");
  ASSERT_NE(sixieme, 0u);
  EXPECT_EQ(Classe("SIXIÈME A"), 0u);
  struct Cas {
    const char* nom;
    bool accents;
    uint32_t attendu;
  };
  // Case is ignored in both modes. Accents are set aside only on request, so "Sixieme A" answers 0
  // and then sixieme. Spaces at either end count in both names, and the start of a name is not
  // enough.
  const Cas cas[] = {
      {"Sixième A", false, sixieme}, {"sixième a", false, sixieme}, {"Sixieme A", false, 0},
      {"Sixieme A", true, sixieme},  {"SIXIEME a", true, sixieme},  {"Sixième A ", true, 0},
      {" Sixieme A", true, 0},       {"Sixieme", true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + (c.accents ? " accents aside" : ""));
    EXPECT_EQ(B->FClasseHistorique->TrouverNumeroDeNom(c.nom, c.accents), c.attendu);
  }
}

TEST_F(Historiques, PupilStatusesMayShareACodeNotALongLabel) {
  auto statut = [&](const std::string& ALong, const std::string& ACode) {
    TypeStatutEleve s;
    B->FStatutEleve->InitialiserArticle(s);
    s.LibelleLong = ALong;
    s.CodeSconet = ACode;
    return B->FStatutEleve->CreerCS(s);
  };
  const uint32_t scolaire = statut("Scolaire", "ST");
  EXPECT_NE(statut("Apprenti", "ST"), 0u);
  // The code is new but the label differs only by case, so it is the label that causes the
  // refusal.
  EXPECT_EQ(statut("SCOLAIRE", "AP"), 0u);
  EXPECT_EQ(B->FStatutEleve->NumeroArticleDeLibelleLong("scolaire"), scolaire);
}

TEST_F(Historiques, ANewDivisionDesignatesTheMainEstablishmentAndTheEmptyContract) {
  TypeDivisionGEP avant;
  // With no establishment and no empty contract yet, the defaults are 0 and initialising does not
  // fail.
  B->FDivisionGEP->InitialiserArticle(avant);
  EXPECT_EQ(avant.NumeroEtablissementBase, 0u);
  EXPECT_EQ(avant.NumeroContrat, 0u);
  // The secondary establishment is created first, so that designating the first record made would
  // give the wrong answer.
  EtablissementBase(TypeRangEtablissement::Et_Secondaire);
  const uint32_t principal = EtablissementBase(TypeRangEtablissement::Et_Principal);
  const uint32_t contrat = ContratVide();
  TypeDivisionGEP d;
  d.Effectif = 30;
  d.Nom = "3A";
  B->FDivisionGEP->InitialiserArticle(d);
  EXPECT_EQ(d.NumeroEtablissementBase, principal);
  EXPECT_EQ(d.NumeroContrat, contrat);
  EXPECT_EQ(d.Effectif, 0u);
  EXPECT_TRUE(d.Nom.VersChaine().empty());
  EXPECT_FALSE(d.Partie);
  EXPECT_EQ(d.NumeroProfPrincipal, 0u);
}

TEST_F(Historiques, DivisionNamesPerEstablishmentAndKindCutTo16) {
  const uint32_t principal = EtablissementBase(TypeRangEtablissement::Et_Principal);
  const uint32_t secondaire = EtablissementBase(TypeRangEtablissement::Et_Secondaire);
  ContratVide();
  const std::string long17 = "Terminale STMG 2B";  // 17 characters
  // The secondary establishment gets its division first, so the search whatever the establishment
  // answers ailleurs while the one limited to principal answers ici.
  const uint32_t ailleurs = Division(secondaire, long17, false);
  const uint32_t ici = Division(principal, long17, false);
  ASSERT_NE(ailleurs, 0u);
  ASSERT_NE(ici, 0u);
  EXPECT_EQ(B->FDivisionGEP->Get(ici).Nom.VersChaine(), long17.substr(0, 16));
  EXPECT_EQ(Division(principal, "terminale stmg 2", false), 0u);  // the same name, ignoring case
  // The name is already taken in this establishment, but a part is another kind and has its own
  // names.
  const uint32_t partie = Division(principal, long17, true);
  EXPECT_NE(partie, 0u);

  struct Cas {
    std::string nom;
    bool partie;
    uint32_t premier, ici;
  };
  // Names searched for are cut as stored ones are: 16 characters plus "XYZ" make 19, cut back to
  // "Terminale STMG 2". A name of 15 characters is a different name, not a prefix that matches.
  // Only principal has a part, so both searches agree on it.
  const Cas cas[] = {
      {long17, false, ailleurs, ici},
      {long17.substr(0, 16) + "XYZ", false, ailleurs, ici},
      {"TERMINALE STMG 2", true, partie, partie},
      {long17.substr(0, 15), false, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom + (c.partie ? " (part)" : ""));
    EXPECT_EQ(B->FDivisionGEP->PremierArticleDeNomEtPartie(c.nom, c.partie), c.premier);
    EXPECT_EQ(B->FDivisionGEP->NumeroArticleDeEtablissementBaseNomEtPartie(principal, c.nom, c.partie), c.ici);
  }
  EXPECT_EQ(B->FDivisionGEP->NumerosArticlesDEtablissementBaseNumero(principal), (std::vector<uint32_t>{ici, partie}));
}

TEST_F(Historiques, ANewForecastStructureHasNoHeadcountAndTheDefaultNumber) {
  TypeStructureClassePrev s;
  s.NumeroDiscipline = 4;
  s.GenreDuree = TypeGenreDureePrev::gdpReduite;
  B->FStructureClassePrev->InitialiserArticle(s);
  // A new structure holds -1 and not 0, so code that adds up headcounts must allow for it.
  EXPECT_EQ(s.Effectif, -1);
  // This is -101 stored in an unsigned 32-bit field: 4294967296 - 101 = 4294967195. Read as a
  // plain count, it would be enormous.
  EXPECT_EQ(s.NombreStructures, 4294967195u);
  EXPECT_EQ(s.NombreStructures, static_cast<uint32_t>(-101));
  EXPECT_EQ(s.GenreDuree, TypeGenreDureePrev::gdpClasse);
  EXPECT_EQ(s.NumeroDiscipline, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
