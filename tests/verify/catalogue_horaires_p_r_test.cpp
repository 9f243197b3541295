// The timetable tables from the publications to the parent-child links of courses that check only their
// references: their lists in the tree's verifiers, every reference row broken in one article, a
// publication's resource by genre (pupils and guardians, a genre beyond its enumeration failing).
#include "verify/catalogue_horaires_p_r.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "verify/support/base_horaires_essai.h"

namespace nv {
namespace {

using L = std::vector<std::string>;

struct CatalogueHorairesPR : test::BaseHorairesEssai {};

TEST_F(CatalogueHorairesPR, ListesDansLOrdreDesVerifications) {
  const std::map<TXiClientServeur_*, L> attendus = {
      {B().FPublication, {"NumeroCalendrier", "TVerificateurRessourceDePublication"}},
      {B().FRelationAbsenceProf, {"NumeroAbsence", "NumeroProf"}},
      {B().FRelationClasseMatiere, {"NumeroClasse", "NumeroMatiere"}},
      {B().FRelationClasseMEF, {"NumeroClasse", "NumeroMEF"}},
      {B().FRelationClasseSessionRencontre, {"NumeroClasse", "NumeroSession"}},
      {B().FRelationCours, {"NumeroCoursPere", "NumeroCoursFils"}},
  };
  for (const auto& [table, checks] : attendus) {
    ASSERT_NE(table, nullptr);
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Checks(table), checks);
  }
}

TEST_F(CatalogueHorairesPR, ReferencesCasseesUneLigneEtLaSuppression) {
  EXPECT_EQ(EssayerReferencesCassees({B().FPublication, B().FRelationAbsenceProf, B().FRelationClasseMatiere,
                                      B().FRelationClasseMEF, B().FRelationClasseSessionRencontre, B().FRelationCours}),
            11);
}

TEST_F(CatalogueHorairesPR, RessourceDUnePublicationParGenre) {
  using GRX = TypeGenreRessourceEx;
  const uint32_t eleve = F.Creer("TXiEleve"), responsable = F.Creer("TXiResponsable"), prof = F.Creer("TXiProfesseur");
  struct Cas {
    const char* Nom;
    uint8_t Genre;
    uint32_t Numero;
    bool Passe;
  };
  const Cas cas[] = {
      {"pupil", static_cast<uint8_t>(GRX::greEleve), eleve, true},
      {"guardian", static_cast<uint8_t>(GRX::greResponsable), responsable, true},
      {"a teacher taken for a pupil", static_cast<uint8_t>(GRX::greEleve), ValeurCassee, false},
      {"teacher", static_cast<uint8_t>(GRX::greProfesseur), prof, true},
      {"beyond the enumeration", 7, prof, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Article(*B().FPublication, [&](TypePublication& p) {
      p.GenreRessource = static_cast<GRX>(c.Genre);
      p.NumeroRessource = c.Numero;
      p.NumeroCalendrier = 0;
    });
    const L autres = Images({B().FPublication});
    const L attendu = c.Passe ? L{}
                              : L{Std("NumeroRessource incorrect", "TXiPublication", n),
                                  Std(MsgSuppressionArticleEffectuee, "TXiPublication", n)};
    EXPECT_EQ(Verifier(B().FPublication, Avec), attendu);
    EXPECT_EQ(B().FPublication->Existe(n), c.Passe);
    EXPECT_EQ(Images({B().FPublication}), autres);
    if (B().FPublication->Existe(n)) B().FPublication->DetruireArticle(n);
  }
}

}  // namespace
}  // namespace nv
