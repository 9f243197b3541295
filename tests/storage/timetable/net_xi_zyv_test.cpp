// The storage base of the timetable tables: its product base, checked; the tables that only older
// files hold (with a table they create, or with none, their records seen by their conversion alone).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/textes_erreurs.h"
#include "kernel/convertisseurs.h"
#include "storage/shared/support/tables_stockees_essai.h"
#include "storage/timetable/net_table_zyv_cours.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv {

// Two trial tables over the trial block record: one that only files before 15 hold, loaded into a table
// its instantiator adds, with a converter; one stored without in-memory table, whose records are only
// converted (the hook notes each one).
using TypeEssaiAncien = TypeEssaiBloc;
using TXiEssaiAncien = TXiEssaiBloc;
using TypeEssaiSansTable = TypeEssaiBloc;
using TXiEssaiSansTable = TXiEssaiBloc;

struct TReglesNetEssaiSansTable {
  static inline std::vector<std::string> Vus;
  static void Noter(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeEssaiBloc& AArticle) {
    Vus.push_back(std::to_string(AIdent) + " " + static_cast<std::string>(AArticle.Nom) +
                  (AContexte.Xi() ? " avec table" : ""));
  }
};

class TConvertisseurEssaiAncien : public TObject {
  NV_CLASSE(TConvertisseurEssaiAncien, TObject)
 public:
  explicit TConvertisseurEssaiAncien(TBaseXi*) {}
};

// clang-format off
#define NV_STOCKAGE_EssaiAncien(E)                                                                      \
  E(Nom, "ESSAIANCIEN")                                                                                 \
  E(Famille, ZYV)                                                                                       \
  E(TableAjoutee)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 15)                                                              \
  E(Convertisseur, "EssaiAncienAvant15", TConvertisseurEssaiAncien, TousProduits, 15)                   \
  E(Ancienne, ZYVAvant1500, TNetEssaiAncienZYVAvant1500, "TypeNetEssaiAncienZYVAvant1500", Bloc, 8)     \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Integer, Rang, Rang, Copie)

#define NV_STOCKAGE_EssaiSansTable(E)                                                                   \
  E(Nom, "ESSAISANSTABLE")                                                                              \
  E(Regles, TReglesNetEssaiSansTable)                                                                   \
  E(Famille, ZYV)                                                                                       \
  E(SansTable)                                                                                          \
  E(Choix, ZYVAvant1500, TousProduits, 15)                                                              \
  E(Ancienne, ZYVAvant1500, TNetEssaiSansTableZYVAvant1500, "TypeNetEssaiSansTableZYVAvant1500", Bloc, 8) \
  E(Crochet, ZYVAvant1500, 0, Cardinal, Ident, Noter)                                                   \
  E(Champ, ZYVAvant1500, 4, A(3), Nom, Nom, Copie)
// clang-format on

NV_STOCKAGE(EssaiAncien)
NV_STOCKAGE(EssaiSansTable)
NV_STOCKAGE_DEFINITIONS(EssaiAncien)
NV_STOCKAGE_DEFINITIONS(EssaiSansTable)

}  // namespace nv

namespace nv::test {
namespace NV_FICHIER {

TEST(StockageZYV, LaBaseDUneTableDuProduitEstUneBaseDuProduit) {
  // A product base: the storage object reaches it.
  TStockageZYV f({&TInstanciateurCours::Instancier});
  auto* cours = ConversionDynamique<TNetXiZYV>(f.NetXi("COURS"));
  ASSERT_NE(cours, nullptr);
  EXPECT_EQ(cours->BaseXiZYV(), f.BaseXi);
  // A shared school base is refused before anything is built.
  TBaseXiDrv* drv = Creer<TBaseXiDrv>(0);
  EXPECT_THROW(TNetCours::Creer(f.NetBase, drv, nullptr, "COURS"), EInvalidCast);
  Liberer(drv);
  // No base: no product base.
  TNetXi* sansBase = TNetCours::Creer(f.NetBase, nullptr, nullptr, "COURS");
  EXPECT_EQ(ConversionDynamique<TNetXiZYV>(sansBase)->BaseXiZYV(), nullptr);
  Liberer(sansBase);
}

TEST(StockageZYV, UneTableDesSeulsAnciensFichiersNExistePasDansUnFichierCourant) {
  for (const TypeVersion& version : {VersionZYV(15, 0, 0, 0), VersionEcritureZYV()}) {
    TStockageZYV f({&TInstanciateurEssaiAncien::Instancier}, version);
    EXPECT_EQ(f.NetBase->NetXiDeRangInstanciation(0), nullptr);
    EXPECT_EQ(f.NetXi("ESSAIANCIEN"), nullptr);
    EXPECT_EQ(f.BaseXi->TableDeClasse(TXiEssaiBloc::ClasseStatique()), nullptr);
    TDictionnaireConvertisseurs* convertisseurs = f.NetBase->Convertisseurs();
    EXPECT_TRUE(!convertisseurs || !convertisseurs->Get("EssaiAncienAvant15"));
  }
  // A 14.x file: the table is added to the base, its records loaded into it, the converter added.
  TStockageZYV f({&TInstanciateurEssaiAncien::Instancier}, VersionZYV(14, 0, 99, 0));
  TNetXi* netXi = f.NetXi("ESSAIANCIEN");
  ASSERT_NE(netXi, nullptr);
  ASSERT_NE(netXi->XiObj(), nullptr);
  EXPECT_EQ(netXi->XiObj(), f.BaseXi->TableDeClasse(TXiEssaiBloc::ClasseStatique()));
  ASSERT_NE(f.NetBase->Convertisseurs(), nullptr);
  EXPECT_NE(f.NetBase->Convertisseurs()->Get("EssaiAncienAvant15"), nullptr);
  ASSERT_EQ(Lire(netXi, Donnee(2, {TRecord(8).A(0, Entier(2)).A(4, Entier(-5)).Octets}, false)), "");
  EXPECT_EQ(netXi->XiObj()->NombreArticles(), 1u);
}

TEST(StockageZYV, UneTableSansTableEnMemoireVoitChaqueRecordParSaConversion) {
  TReglesNetEssaiSansTable::Vus.clear();
  TStockageZYV f({&TInstanciateurEssaiSansTable::Instancier}, VersionZYV(14, 0, 0, 0));
  TNetXi* netXi = f.NetXi("ESSAISANSTABLE");
  ASSERT_NE(netXi, nullptr);
  EXPECT_EQ(netXi->XiObj(), nullptr);
  const std::string octets =
      Donnee(9,
             {TRecord(8).A(0, Entier(3)).A(4, Ansi("abc")).Octets, std::string(8, '\xFF'),  // a hole
              TRecord(8).A(0, Entier(9)).A(4, Ansi("de")).Octets},
             false);
  ASSERT_EQ(Lire(netXi, octets), "");
  EXPECT_EQ(TReglesNetEssaiSansTable::Vus, (std::vector<std::string>{"3 abc", "9 de"}));
  EXPECT_EQ(f.BaseXi->TableDeClasse(TXiEssaiBloc::ClasseStatique()), nullptr);
  // A record cut short still stops the read.
  EXPECT_NE(Lire(netXi, octets.substr(0, octets.size() - 3)), "");
  // A current file has no such datum.
  TStockageZYV courant({&TInstanciateurEssaiSansTable::Instancier});
  EXPECT_EQ(courant.NetXi("ESSAISANSTABLE"), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
