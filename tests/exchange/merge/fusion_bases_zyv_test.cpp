// The run over two of the product's bases: each conversion reads the grid and year of its own base, the
// option record and the pass's mode reach the hooks, and the parameter blocks of the source base arrive
// in the destination base.
#include "exchange/merge/fusion_bases_zyv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/conversion_grilles.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "model/params/parametres_calculateur.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {
namespace {

using test::TBaseZyvCourante;
using test::TGrilleEssai;

// A run without members; its before-pass hook notes the pass's mode, the record's sequences moved and
// the conversion it sees (where a range on the source's second place of Tuesday goes).
class TFusionZyvEssai : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionZyvEssai, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;
  std::vector<std::string> Passes;

 protected:
  void DeclarerFusionTables() override {}
  void FaireAvantFusionner(IPtr<IErreur>& AErreur) override {
    TCustomFusionBasesZYV::FaireAvantFusionner(AErreur);
    uint32_t debut = GrilleSrc().PlacesParJour() + 1, fin = debut;
    bool cheval = false;
    const bool reste = ConvertirPlacesIndisponibilite(debut, fin, cheval);
    Passes.push_back(std::to_string(ParametresFusion()->ModeEnCours()) + (EnConversion() ? " conversion" : " fusion") +
                     " k=" + std::to_string(ParametreZYV()->NbSequencesDebut) +
                     " place=" + (reste ? std::to_string(debut) : "aucune"));
  }
};

const TGrilleEssai Huit{"Monday to Friday, 8 places", Lundi, {true, true, true, true, true, false, false}, 8};
const TGrilleEssai Dix{"Monday to Friday, 10 places", Lundi, {true, true, true, true, true, false, false}, 10};

struct DeuxBasesZyv {
  DeuxBasesZyv() {
    Source.DefinirGrille(Huit);
    Dest.DefinirGrille(Dix);
  }
  TNetBase* Net(const TBaseZyvCourante& ABase) const {
    return ListeNetBasesGlobale()->GetNetBase(ABase.Rang(), nullptr);
  }
  TBaseZyvCourante Source, Dest;
};

TEST(FusionBasesZYV, LesConversionsLisentLaGrilleDeChaqueBase) {
  DeuxBasesZyv b;
  UniqueObjet<TFusionZyvEssai> fusion(Creer<TFusionZyvEssai>(b.Net(b.Source), b.Net(b.Dest)));
  EXPECT_EQ(&fusion->GrilleSrc(), b.Source.Grille());
  EXPECT_EQ(&fusion->GrilleDest(), b.Dest.Grille());
  EXPECT_EQ(fusion->ParametreZYV(), nullptr);
  // Tuesday's first place: 8 in the source, 10 in the destination; the eighth place of the source's
  // day has no place in a day of 10 when three sequences are added before it.
  EXPECT_EQ(fusion->PlaceCorrespondante(8, 0), 10u);
  EXPECT_EQ(fusion->PlaceCorrespondante(7, 3), b.Dest.Grille()->PlacesParSemaine());
  EXPECT_EQ(fusion->DureeCorrespondante(3), 3u);
}

TEST(FusionBasesZYV, ChaquePasseConstruitSaConversion) {
  DeuxBasesZyv b;
  UniqueObjet<TFusionZyvEssai> fusion(Creer<TFusionZyvEssai>(b.Net(b.Source), b.Net(b.Dest)));
  TypeParametreZYVFusion options;
  InitialiserParametreZYVFusion(options);
  options.NbSequencesDebut = 1;
  TNetParametresFusion parametres(MF_Conversion, &options);
  EXPECT_EQ(fusion->Fusionner(&parametres), nullptr);
  // Sequences of one place here: Tuesday's second place moves one place later in both passes.
  EXPECT_EQ(fusion->Passes, (std::vector<std::string>{"0 fusion k=1 place=12", "3 conversion k=1 place=12"}));
  EXPECT_EQ(fusion->ParametreZYV(), nullptr);
}

TEST(FusionBasesZYV, LesBlocsDeLaSourceArriventDansLaDestination) {
  DeuxBasesZyv b;
  ASSERT_NE(b.Source->FParametresCalculateur, nullptr);
  b.Source->FParametresCalculateur->SetMaxContraintesParRessource(
      b.Dest->FParametresCalculateur->MaxContraintesParRessource() + 5);
  UniqueObjet<TFusionZyvEssai> fusion(Creer<TFusionZyvEssai>(b.Net(b.Source), b.Net(b.Dest)));
  EXPECT_TRUE(fusion->ConvertirParametresBase());
  EXPECT_EQ(b.Dest->FParametresCalculateur->MaxContraintesParRessource(),
            b.Source->FParametresCalculateur->MaxContraintesParRessource());
}

}  // namespace
}  // namespace nv
