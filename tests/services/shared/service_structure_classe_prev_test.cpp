// The class structures of the forecast on a product base with the product's local proxy lists: a split-class
// structure always of two structures; a service's structures made for the kinds asked whose duration is not
// zero (none for a deactivated service, twice when asked twice), deleted by kind with all their links, also
// to other services; a structure deleted with both its links; every failure taking back what was written.
#include "services/shared/service_structure_classe_prev.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using GD = TypeGenreDureePrev;

class StructuresClassePrev : public PrevisionnelServicesEssai {
 protected:
  IPtr<IServiceStructureClassePrev> Structures() { return Service<IServiceStructureClassePrev>(); }
  std::vector<GD> GenresDe(uint32_t AService) {
    std::vector<GD> genres;
    for (uint32_t s : B->FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(AService))
      genres.push_back(B->FStructureClassePrev->Get(s).GenreDuree);
    return genres;
  }
};

TEST_F(StructuresClassePrev, ASplitClassStructureIsAlwaysTwoStructures) {
  uint32_t dedouble = 0, classe = 0;
  Structures()->Creer(Lettres, GD::gdpDedoublee, 5, dedouble);
  Structures()->Creer(Lettres, GD::gdpClasse, 5, classe);
  EXPECT_EQ(B->FStructureClassePrev->Get(dedouble).NombreStructures, 2u);
  EXPECT_EQ(B->FStructureClassePrev->Get(classe).NombreStructures, 5u);
  // The number is stored as given afterwards, whatever the kind.
  Structures()->ModifierNombreStructures(dedouble, 7);
  EXPECT_EQ(B->FStructureClassePrev->Get(dedouble).NombreStructures, 7u);
  Structures()->ModifierEffectif(dedouble, 18);
  EXPECT_EQ(B->FStructureClassePrev->Get(dedouble).Effectif, 18);
  EXPECT_THROW(Structures()->ModifierDiscipline(dedouble, 9999), EExceptionReferencementInvalide);
}

TEST_F(StructuresClassePrev, AServicesStructuresAreMadeForTheKindsOfANonZeroDuration) {
  const uint32_t service = Racine([](TypeServicePrevisionnel& s) {
    s.DureeClasse = DH(2);
    s.DureeDedoublee = DH(1);
    s.NumeroDiscipline = 0;
  });
  Structures()->CreerDeServicePrevPourGenresDuree(service, TypeGenresDureePrev{GD::gdpClasse, GD::gdpReduite});
  EXPECT_EQ(GenresDe(service), std::vector<GD>{GD::gdpClasse});
  const uint32_t structure = B->FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(service)[0];
  EXPECT_EQ(B->FStructureClassePrev->Get(structure).NombreStructures,
            TXiStructureClassePrev::NombreStructuresParDefaut);
  // Its existing structures are not looked at.
  Structures()->CreerDeServicePrevPourGenresDuree(service, TousGenresDureePrev);
  EXPECT_EQ(GenresDe(service), (std::vector<GD>{GD::gdpClasse, GD::gdpClasse, GD::gdpDedoublee}));
  // Deleting by kind takes those structures only.
  Structures()->SupprimerDeServicePrevPourGenresDuree(service, TypeGenresDureePrev{GD::gdpDedoublee});
  EXPECT_EQ(GenresDe(service), (std::vector<GD>{GD::gdpClasse, GD::gdpClasse}));
  // A deactivated service gets none.
  const uint32_t desactive = Racine([](TypeServicePrevisionnel& s) {
    s.DureeClasse = DH(2);
    s.Desactive = true;
  });
  Structures()->CreerDeServicePrevPourGenresDuree(desactive, TousGenresDureePrev);
  EXPECT_TRUE(GenresDe(desactive).empty());
  EXPECT_THROW(Structures()->CreerDeServicePrevPourGenresDuree(0, TousGenresDureePrev), EExceptionArticleInexistant);
}

TEST_F(StructuresClassePrev, AStructureSharedByTwoServicesGoesWithBothLinks) {
  const uint32_t a = Racine([](TypeServicePrevisionnel& s) { s.DureeClasse = DH(2); });
  const uint32_t b = Racine([](TypeServicePrevisionnel& s) { s.DureeClasse = DH(2); });
  Structures()->CreerDeServicePrevPourGenresDuree(a, TousGenresDureePrev);
  const uint32_t structure = B->FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(a)[0];
  uint32_t lien = 0;
  Service<IServiceRelationStructureServiceClassePrev>()->Creer(structure, b, lien);
  EXPECT_GT(VerifierRefusPartoutSansTrace(
                [&] { Structures()->SupprimerDeServicePrevPourGenresDuree(b, TypeGenresDureePrev{GD::gdpClasse}); }),
            2u);
  EXPECT_FALSE(B->FStructureClassePrev->Existe(structure));
  EXPECT_EQ(B->FRelationStructureServiceClassePrev->NombreArticles(), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
