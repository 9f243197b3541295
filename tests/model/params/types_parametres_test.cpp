// The set conversions of the type units: one table of (conversion, Cardinal in, Cardinal back, valid),
// the masks each set takes (7F hex for the weekdays, none for the hidden columns, the enumeration's
// ordinals otherwise), and the five shared blocks with the narrow interfaces the tables read.
#include "model/params/types_parametres.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/params/support/parametres_drv_essai.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"

namespace nv::test_types_parametres {
namespace {

using namespace ::nv::test;

struct Cas {
  const char* Nom;
  uint32_t Entree;
  uint32_t Retour;  // EnsembleEnCardinal(CardinalEnEnsemble(Entree))
  bool Valide;      // CheckValue(Entree)
};

template <class M>
void Verifier(const std::vector<Cas>& ACas) {
  for (const Cas& c : ACas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(M::EnsembleEnCardinal(M::CardinalEnEnsemble(c.Entree)), c.Retour);
    EXPECT_EQ(M::CheckValue(c.Entree), c.Valide);
  }
}

}  // namespace

TEST(TypesParametres, SetsToAndFromTheLowByteOfACardinal) {
  Verifier<TMethodesJoursSemaine>({{"all bits: the seven days", 0xFF, 0x7F, false},
                                   {"Monday and Sunday", 0x41, 0x41, true},
                                   {"a high byte is dropped", 0x1FF03, 0x03, false}});
  Verifier<TMethodesRegroupementRencontre>({{"both", 7, 3, false}, {"4", 4, 0, false}, {"teachers", 1, 1, true}});
  Verifier<TMethodesOptionsCalculQuinzaines>({{"four options", 0x0F, 0x0F, true}, {"bit 4", 0x10, 0, false}});
  Verifier<TMethodesOptionsColService>({{"the byte as it is", 0xFF, 0xFF, true}, {"high byte", 0x100, 0, true}});

  const TypeRegroupementRencontre tous = TMethodesRegroupementRencontre::CardinalEnEnsemble(7);
  EXPECT_EQ(tous, (TypeRegroupementRencontre{TypeElementRegroupementRencontre::rrProfs,
                                             TypeElementRegroupementRencontre::rrResponsables}));
  EXPECT_EQ(TMethodesJoursSemaine::CardinalEnEnsemble(0xFF), (TypeJoursSemaine{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(TMethodesOptionsColService::EnsembleEnCardinal({TypeOptionColService::ColServiceHeuresGEP}), 4u);
}

TEST(TypesParametres, TheSharedBlocksAndTheNarrowInterfacesTheTablesRead) {
  std::vector<TParametresBase*> blocs = CreerBlocsDrv();
  const std::vector<std::string> classes = {"TParametresGrille", "TParametresAnnee", "TParametresPrevisionnel",
                                            "TParametresContact", "TParametresRessources"};
  ASSERT_EQ(blocs.size(), classes.size());
  for (size_t i = 0; i < blocs.size(); ++i) {
    ASSERT_NE(blocs[i], nullptr) << classes[i];
    EXPECT_EQ(blocs[i]->ClassName(), classes[i]);
  }
  // The year block keeps the grid block it was given.
  EXPECT_EQ(static_cast<TParametresAnnee*>(blocs[1])->ParametresGrille(), blocs[0]);
  // The narrow interfaces the tables read.
  auto* grille = static_cast<TParametresGrille*>(blocs[0]);
  grille->Initialiser();
  const TParametresGrilleContraintes& contraintes = *grille;
  EXPECT_EQ(contraintes.PlacesParSequence(), 2u);
  auto* previsionnel = static_cast<TParametresPrevisionnel*>(blocs[2]);
  previsionnel->Initialiser();
  EXPECT_EQ(static_cast<const TParametresPrevisionnelMatiere&>(*previsionnel).NombreElevesParGroupeParDefaut(), 15u);
  auto* ressources = static_cast<TParametresRessources*>(blocs[4]);
  ressources->Initialiser();
  const TParametresRessourcesProfesseur& quotite = *ressources;
  EXPECT_EQ(quotite.GetQuotiteProfesseurParDefaut().EnJours(), 0.75);
  for (TParametresBase* bloc : blocs) bloc->Free();
}

}  // namespace nv::test_types_parametres
