// The course verifiers and the placement check on every example school of Debian's fet-data (a missing
// package fails the test): an imported school reports nothing, neither through the base's reference
// checks nor through the course checks; and on a school whose timetable holds no resource twice, a sample
// of its placed courses (thirty, spread over the course table) each fits its own place with no blocking
// course. A school not solved (activities without a locked start) reports nothing through the course
// checks either: its unplaced courses are as the product leaves an unplaced course.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/import_fet.h"
#include "engine/domain/verificateur_cours.h"
#include "engine/domain/verifications_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

constexpr size_t CoursEchantillon = 30;

template <class V>
std::string Rapport(TBaseXiZYV& B) {
  UniqueObjet<V> verificateur(Creer<V>(&B, B.FCours, true));
  UniqueObjet<TOptionsVerification> options(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecMessage}, false));
  IPtr<IErreur> erreur = verificateur->Verifier(options.get());
  if (!erreur) return "";
  // The first lines and their count: a school's report may run to thousands of lines.
  const std::string texte = erreur->GetMessage();
  size_t lignes = 1, fin = 0;
  for (size_t i = 0; (i = texte.find("\r\n", i)) != std::string::npos; i += 2)
    if (++lignes == 6) fin = i;
  return std::to_string(lignes) + " lines: " + (fin ? texte.substr(0, fin) : texte);
}

TEST(VerificateurCoursFet, EveryExampleSchoolVerifiesCleanAndItsPlacedCoursesFitTheirOwnPlaces) {
  uint32_t verifiees = 0, sansDouble = 0, places = 0;
  const uint32_t visitees = fet::PourChaqueEcoleExemple(
      [&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine&) {
        SCOPED_TRACE(AEcole);
        ++verifiees;
        EXPECT_EQ(Rapport<TVerificateurCours_Base>(B), "");
        EXPECT_EQ(Rapport<TVerificateurCours>(B), "");
        if (!fet::RessourcesEnDouble(B).empty()) return true;
        ++sansDouble;
        std::vector<uint32_t> poses;
        for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k)
          if (const auto* a = B.FCours->GetArticle(k); a && EstPlace(a->FContenu.Etat) && a->FContenu.Duree > 0)
            poses.push_back(k);
        const size_t pas = poses.size() <= CoursEchantillon ? 1 : poses.size() / CoursEchantillon;
        for (size_t i = 0; i < poses.size(); i += pas) {
          const TypeCours cours = B.FCours->Get(poses[i]);
          EXPECT_TRUE(CoursPlacableSansGenant(B, poses[i], cours.Place, cours.Duree, cours.DomaineCours, cours.Periode))
              << "course " << poses[i] << " at " << cours.Place;
          ++places;
        }
        return true;
      },
      true);
  std::cout << visitees << " schools verified, " << sansDouble << " without a resource twice, " << places
            << " courses checked at their places\n";
  EXPECT_EQ(verifiees, visitees);
  EXPECT_GT(sansDouble, 0u);
  EXPECT_GT(places, 0u);
}

TEST(VerificateurCoursFet, AnUnsolvedSchoolVerifiesClean) {
  for (const char* exemple :
       {"FET-5-official/United-Kingdom/Hopwood/Hopwood.fet", "FET-5-official/Spain/3-school/primaria.fet"}) {
    SCOPED_TRACE(exemple);
    TBaseZyvCourante base;
    TBaseXiZYV& B = *base.B;
    const fet::TBilanImportFet bilan = fet::ImporterFet(
        fet::LireFichierFet(std::string(fet::DossierExemples) + "/" + exemple), B, fet::SemainesDeLAnnee(B));
    ASSERT_TRUE(bilan.Retenu) << bilan.RaisonExclusion;
    ASSERT_GT(bilan.Cours, 0u);
    EXPECT_GT(bilan.CoursNonPlaces, 0u) << "activities left to place";
    EXPECT_EQ(Rapport<TVerificateurCours_Base>(B), "");
    EXPECT_EQ(Rapport<TVerificateurCours>(B), "");
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
