// The collection of named export streams: the order of addition, one stream per name whatever the case of
// its letters, the look-ups by name and by rank.
#include "exchange/gep/collection_flux_import_export.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace nv {
namespace NV_FICHIER {

// A stream that has a name and nothing else.
class TFluxNomme : public TObjetInterfacable, public virtual IFluxImportExport {
  NV_CLASSE(TFluxNomme, TObjetInterfacable)
 public:
  explicit TFluxNomme(std::string ANom) : TObjetInterfacable(true), FNom(std::move(ANom)) {}
  std::string GetDescription() override { return {}; }
  std::string GetNom() override { return FNom; }
  TStream* GetFlux() override { return nullptr; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFluxImportExport>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::string FNom;
};

IPtr<IFluxImportExport> Flux(const std::string& ANom) { return IPtr<IFluxImportExport>(Creer<TFluxNomme>(ANom)); }

TEST(CollectionFluxImportExport, UnNomParFluxQuelleQueSoitSaCasse) {
  IPtr<ICollectionFluxImportExport> collection(Creer<TCollectionFluxImportExport>());
  const IPtr<IFluxImportExport> cours = Flux("ZYV_COURS.DBF");
  const IPtr<IFluxImportExport> salles = Flux("ZYV_SALLE.DBF");
  EXPECT_TRUE(collection->Ajouter(cours));
  EXPECT_TRUE(collection->Ajouter(salles));
  EXPECT_FALSE(collection->Ajouter(Flux("zyv_cours.dbf")));
  EXPECT_FALSE(collection->Ajouter(nullptr));
  EXPECT_EQ(collection->Nombre(), 2);
  EXPECT_EQ(collection->FluxDuNom("Zyv_Cours.Dbf").get(), cours.get());
  EXPECT_TRUE(collection->Existe("zyv_salle.DBF"));
  EXPECT_FALSE(collection->Existe("ZYV_CLASSE.DBF"));
  EXPECT_FALSE(collection->FluxDuNom("ZYV_CLASSE.DBF"));
  // Only A to Z change case: an accented letter is another name.
  EXPECT_TRUE(collection->Ajouter(Flux("É.TXT")));
  EXPECT_TRUE(collection->Ajouter(Flux("é.txt")));
  EXPECT_EQ(collection->Nombre(), 4);
  EXPECT_EQ(collection->FluxDuRang(0).get(), cours.get());
  EXPECT_EQ(collection->FluxDuRang(1).get(), salles.get());
  EXPECT_FALSE(collection->FluxDuRang(collection->Nombre()));
  EXPECT_FALSE(collection->FluxDuRang(-1));
}

}  // namespace NV_FICHIER
}  // namespace nv
