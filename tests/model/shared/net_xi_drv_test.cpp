// The storage bases of the shared tables: the article markers by product and version, the data header
// read with a database formatter or deduced from a plain stream, the shared base that the storage of a
// shared table requires, and the three steps opened to the reader of the earliest product files.
#include "model/shared/net_xi_drv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/flux.h"
#include "core/support/octets.h"
#include "core/support/textes_erreurs.h"
#include "core/support/versions.h"
#include "kernel/formatters_net.h"
#include "kernel/net_base_trans.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/support/base_autre_essai.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"

namespace nv::test {
namespace NV_FICHIER {

// A storage of the subjects whose stored record is 12 bytes: ident, colour, group size (the label is
// the ident's text).
class TNetXiDrvEssai : public TNetXiDrv {
  NV_CLASSE(TNetXiDrvEssai, TNetXiDrv)
 public:
  using TNetXiDrv::TNetXiDrv;
  static TNetXi* Creer(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const std::string& ANom) {
    return nv::Creer<TNetXiDrvEssai>(ANetBase, ABaseXi, AXi, ANom);
  }
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override {
    TNetXiDrv::InitialiserInfosArticle(AInfos);
    AInfos.TailleNetArticle = 12;
  }
  IPtr<IErreur> DeserialiserArticle_(TOctetsNetArticle ANet, void* AXi, TypeNetCommande) override {
    if (!AXi) return nullptr;  // a net table without in-memory table
    auto& m = *static_cast<TypeMatiere*>(AXi);
    std::memcpy(&m.Ident, ANet.data(), 4);
    std::memcpy(&m.CouleurMatiere, ANet.data() + 4, 4);
    std::memcpy(&m.EffectifParGroupe, ANet.data() + 8, 4);
    m.Libelle = std::to_string(m.Ident);
    return nullptr;
  }
  IPtr<IErreur> SerialiserArticle_(const void*, TByteDynArray&, TypeNetCommande, uint32_t) override { return nullptr; }
  std::vector<std::string> Etapes;
  void FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) override {
    Etapes.push_back("avant");
    TNetXiDrv::FaireAvantLectureDonnee(AErreur);
  }
};

// A shared base and its single-file network base, file of the product and version given.
struct TBaseDrv {
  explicit TBaseDrv(TypeProduitNorvane AProduit = PNV_NONASSIGNE, const TypeVersion& AVersion = Version("ZYV", 16)) {
    BaseXi = Creer<TBaseXiDrv>(0);
    NetBase =
        Creer<TNetBaseMonoFichier>(0, BaseXi, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(), nullptr, nullptr);
    NetBase->SetProduitLu(AProduit);
    NetBase->SetVersion(AVersion, true);
    NetXi = static_cast<TNetXiDrvEssai*>(
        NetBase->AjouterNetXiMF(&TNetXiDrvEssai::Creer, TXiMatiere::ClasseStatique(), "MATIERE"));
  }
  ~TBaseDrv() {
    Liberer(NetXi);
    Liberer(NetBase);
    Liberer(BaseXi);
  }
  TBaseXiDrv* BaseXi;
  TNetBaseMonoFichier* NetBase;
  TNetXiDrvEssai* NetXi;
};

TEST(NetXiDrv, ArticleMarkersByProductAndVersion) {
  struct Cas {
    TypeProduitNorvane produit;
    TypeVersion version;
    bool marqueur;
  };
  const std::vector<Cas> cas = {
      {PNV_ZYV, Version("ZYV", 15, 9, 9, 9), false}, {PNV_ZYV, Version("ZYV", 16, 0, 0, 0), true},
      {PNV_ZYV, Version("ZYV", 16, 0, 0, 7), true},  {PNV_TAMBRIX, Version("TBX", 10, 9, 9), false},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0), true}, {PNV_QV, Version("QV", 8, 0, 1, 9), false},
      {PNV_QV, Version("QV", 8, 0, 2), true},        {PNV_DRAVON, Version("DRV", 1), true},
      {PNV_TEST, Version("TEST", 99), false},        {PNV_NONASSIGNE, Version("ZYV", 16, 0, 3), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.produit) + " " + VersionEnChaine(c.version, false, 4));
    EXPECT_EQ(TNetXiCommunProduits::AvecCanaryArticle(c.produit, c.version, false), c.marqueur);
    // A storage object decides when it is made, from its base's file.
    TBaseDrv f(c.produit, c.version);
    EXPECT_EQ(f.NetXi->InfosArticle().GestionCanaryArticle, c.marqueur);
  }
}

TEST(NetXiDrv, APlainStreamOfTenArticleSizesHoldsNine) {
  TBaseDrv f;
  std::string octets;
  for (uint32_t i = 1; i <= 10; ++i) octets += Entier(i) + Entier(100 + i) + Entier(i * 2);
  TStringStream flux(octets);
  IPtr<IBinaryFormatter> formatter(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
  f.BaseXi->FMatiere->SetCompteurIdent(40);
  f.NetXi->DeserialiserTout(formatter.get(), nullptr);
  // The first block, as long as one article, is skipped; the ident counter is left as it was.
  EXPECT_EQ(f.NetXi->NbArticles(), 9);
  EXPECT_EQ(f.BaseXi->FMatiere->NombreArticles(), 9u);
  EXPECT_EQ(f.BaseXi->FMatiere->IdentEnNumero(1), 0u);
  EXPECT_EQ(f.BaseXi->FMatiere->Get(f.BaseXi->FMatiere->IdentEnNumero(10)).CouleurMatiere, 110);
  EXPECT_EQ(f.BaseXi->FMatiere->CompteurIdent(), 40u);
  EXPECT_EQ(f.NetXi->Etapes, (std::vector<std::string>{"avant"}));
}

// A storage whose stored record has no byte: nothing to count in a plain stream (and no division by 0).
class TNetXiDrvVide : public TNetXiDrvEssai {
  NV_CLASSE(TNetXiDrvVide, TNetXiDrvEssai)
 public:
  using TNetXiDrvEssai::TNetXiDrvEssai;
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override {
    TNetXiDrvEssai::InitialiserInfosArticle(AInfos);
    AInfos.TailleNetArticle = 0;
  }
};

TEST(NetXiDrv, APlainStreamAndRecordsOfNoByteHoldNoArticle) {
  TBaseDrv f;
  UniqueObjet<TNetXiDrvVide> vide(Creer<TNetXiDrvVide>(f.NetBase, f.BaseXi, nullptr, "VIDE"));
  TStringStream flux(std::string(40, 'x'));
  IPtr<IBinaryFormatter> formatter(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
  IPtr<IErreur> erreur;
  vide->LireEntete(formatter.get(), erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(vide->NbArticles(), 0);
}

TEST(NetXiDrv, TheDataHeaderOfADatabaseFormatter) {
  TBaseDrv f;
  auto formatter = [](TStream& AFlux) {
    IPtr<IBinaryFormatter> binaire(Creer<TBinaryFormatter>(nullptr, false, &AFlux, false));
    return IPtr<IFormatter>(ClasseNetFormatter<TNetDatabaseFormatter>()->CreateFromStream(binaire.get()));
  };
  {
    TStringStream flux(Entier(7) + Entier(1) + Entier(5) + Entier(9) + Entier(3));
    f.NetXi->DeserialiserTout(formatter(flux).get(), nullptr);
    EXPECT_EQ(f.BaseXi->FMatiere->CompteurIdent(), 7u);
    EXPECT_EQ(f.BaseXi->FMatiere->NombreArticles(), 1u);
  }
  TStringStream court(Entier(7) + "\x01");
  try {
    f.NetXi->DeserialiserTout(formatter(court).get(), nullptr);
    ADD_FAILURE() << "a short header is read";
  } catch (const EExceptionLectureStream& e) {
    EXPECT_EQ(TexteException(e), "MATIERE : Erreur lecture entête");
  }
}

TEST(NetXiDrv, AStorageOfASharedTableNeedsTheSharedBase) {
  TBaseDrv f;
  EXPECT_EQ(f.NetXi->BaseXiDrv(), f.BaseXi);
  UniqueObjet<TBaseXiAutre> autre(Creer<TBaseXiAutre>());
  EXPECT_THROW(TNetXiDrvEssai::Creer(f.NetBase, autre.get(), nullptr, "AUTRE"), EInvalidCast);
  // Without a base of tables, nothing to refuse.
  UniqueObjet<TNetXi> sansBase(TNetXiDrvEssai::Creer(f.NetBase, nullptr, nullptr, "SANS"));
  EXPECT_EQ(static_cast<TNetXiDrvEssai*>(sansBase.get())->BaseXiDrv(), nullptr);
}

TEST(NetXiDrv, StepsOpenedToTheEarliestFilesReader) {
  TBaseDrv f;
  EXPECT_EQ(f.NetXi->FaireAvantLectureDonnee_PourZYV13(), nullptr);
  EXPECT_EQ(f.NetXi->Etapes, (std::vector<std::string>{"avant"}));
  EXPECT_EQ(f.NetXi->FaireApresLectureDonnee_PourZYV13(), nullptr);
  EXPECT_TRUE(f.NetXi->EstUnTrou_PourZYV13(TByteDynArray(12, 0xFF)));
  TByteDynArray presque(12, 0xFF);
  presque[11] = 0xFE;
  EXPECT_FALSE(f.NetXi->EstUnTrou_PourZYV13(presque));
}

// The shared base: its tables with the constructor arguments of their rows and their references
// declared (the order of the rows: base_xi_drv_test.cpp and the manifest's tests).
TEST(BaseXiDrv, TablesWithTheArgumentsOfTheirRows) {
  UniqueObjet<TBaseXiDrv> base(Creer<TBaseXiDrv>(0));
  EXPECT_EQ(base->TableDIndice(0), base->FFichierExterne);
  EXPECT_EQ(base->TableDIndice(98), base->FMatiere);
  EXPECT_EQ(base->FDiscipline->FTableDisciplineGEP, base->FDisciplineGEP);
  EXPECT_EQ(base->FMatiere->FTableDiscipline, base->FDiscipline);
  EXPECT_EQ(base->FMatiere->FTableMetaMatiere, base->FMetaMatiere);
  EXPECT_NE(base->FMatiere->FParametresPrevisionnel, nullptr);
  EXPECT_EQ(base->FMatiere->Referencements().size(), 2u);
  // The national subjects' table answers for the national subjects.
  EXPECT_EQ(base->NomenclatureMatieresGEP(), base->FMatiereGEP);
  EXPECT_EQ(base->FRelationMatiereMatiereGEP->FTableMatiere, base->FMatiere);
  EXPECT_EQ(base->FRelationMatiereMatiereGEP->FTableMatiereGEP, base->FMatiereGEP);
  // The constructor arguments of the calendar, constraint and forecast rows.
  auto* liens = base->FRelationAlternancePeriodeCalendrierCalendrier;
  EXPECT_EQ(liens->FTableAlternance, base->FAlternance);
  EXPECT_EQ(liens->FTableCalendrier, base->FCalendrier);
  EXPECT_EQ(liens->FTablePeriodeCalendrier, base->FPeriodeCalendrier);
  EXPECT_EQ(liens->Referencements().size(), 3u);
  EXPECT_NE(base->FContraintesClasse->FParametresGrille, nullptr);
  EXPECT_NE(base->FContraintesProfesseur->FParametresGrille, nullptr);
  EXPECT_EQ(base->FMEFGEP->FTableMEFStat4GEP, base->FMEFStat4GEP);
  EXPECT_EQ(base->FClassePrev->FTableNiveau, base->FNiveau);
  EXPECT_EQ(base->FGroupeGEP->FTableContrat, base->FContrat);
  EXPECT_EQ(base->FGroupeGEP->FTableEtablissementBase, base->FEtablissementBase);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
