// The reading back of a file this server wrote, over the product's real services: a division found as the
// class of its code, a group as the group of its code or of its long label or else created with the code
// as its names and the planned size, an individual as the teacher related to its GEP teacher (the empty
// teacher without relation); a division or an individual with nothing to stand for gives the warning and no
// translation; the current articles of the tables searched put back.
#include "exchange/national/transfert_reimport_sts.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "exchange/national/transfert_individus_sts.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;

struct TReImport {
  TBaseImportEssai Essai;
  TMoteurSTSEssai M{TypeTraitementGEP::TG_ImporterFichier_STS_EDT};
  TBaseXiZYV& B() { return Essai.B(); }
  // The record's transfer as the pass runs it for this kind; the translation, 0 when none.
  uint32_t Transferer(A AType, uint32_t ANumero, bool& AAvertissement) {
    // exact: every table of the engine holds records of its kind's class.
    auto* article = static_cast<TArticleImportExport*>(M.T(AType)->AccederParNumero(ANumero, maTransitoire));
    article->SetImportExport(&M.E);
    const IPtr<IErreurStatut> statut = article->TransfererPourReImport();
    article->LibererTransitoire();
    AAvertissement = statut && statut->GetEstWarning();
    uint32_t traduit = 0;
    return M.E.Translater(AType, ANumero, traduit) ? traduit : 0;
  }
};

TEST(TransfertReImportSTS, DivisionsGroupesEtIndividus) {
  TReImport e;
  TBaseXiZYV& b = e.B();
  const uint32_t classe = e.Essai.Base.Article(*b.FClasse, [](TypeClasse& c) { c.Nom = "3A"; });
  const uint32_t groupe = e.Essai.Base.Article(*b.FGroupe, [](TypeGroupe& g) { g.Nom = "LV2"; });
  const uint32_t parLibelle = e.Essai.Base.Article(*b.FGroupe, [](TypeGroupe& g) { g.Nom = "Latin"; });
  const uint32_t professeur = e.Essai.Base.Article(*b.FProfesseur, [](TypeProfesseur& p) { p.Nom = "MARTIN"; });
  const uint32_t etablissement = EtablissementImport(b);
  const uint32_t relie = e.Essai.Base.Article(*b.FProfesseurGEP, [&](TypeProfesseurGEP& p) {
    p.NumeroIndividu = "1001";
    p.NumeroEtablissementBase = etablissement;
  });
  e.Essai.Base.Article(*b.FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
    r.NumeroProfesseur = professeur;
    r.NumeroProfesseurGEP = relie;
  });
  e.Essai.Base.Article(*b.FProfesseurGEP, [&](TypeProfesseurGEP& p) {
    p.NumeroIndividu = "1002";
    p.NumeroEtablissementBase = etablissement;
  });
  b.FClasse->AccederParNumero(classe);
  b.FGroupe->AccederParNumero(groupe);
  const size_t groupes = b.FGroupe->NombreArticles();

  struct TCas {
    A Type;
    TBalises Balises;
    uint32_t Attendu;  // 0: the warning, no translation
  };
  const TCas cas[] = {
      {A::AR_DIVISION, {{"CODE", "3A"}}, classe},
      {A::AR_DIVISION, {{"CODE", "9Z"}}, 0},
      {A::AR_GROUPE, {{"CODE", "LV2"}}, groupe},
      {A::AR_GROUPE, {{"CODE", "LATGR"}, {"LIBELLE_LONG", "Latin"}}, parLibelle},
      {A::AR_INDIVIDU, {{"ID", "1001"}}, professeur},
      {A::AR_INDIVIDU, {{"ID", "1002"}}, b.FProfesseur->NumeroArticleVide()},
      {A::AR_INDIVIDU, {{"ID", "3003"}}, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Balises.front().second);
    const uint32_t numero = e.M.Lire(c.Type, c.Balises);
    ASSERT_NE(numero, AucunArticle);
    bool avertissement = false;
    EXPECT_EQ(e.Transferer(c.Type, numero, avertissement), c.Attendu);
    EXPECT_EQ(avertissement, c.Attendu == 0);
  }
  EXPECT_EQ(b.FGroupe->NombreArticles(), groupes) << "found, none created";
  EXPECT_EQ(b.FClasse->NumArticleCourant(), classe);
  EXPECT_EQ(b.FGroupe->NumArticleCourant(), groupe);

  // A group of no name of the base: created with its code as its names and its planned size.
  const uint32_t nouveau = e.M.Lire(A::AR_GROUPE, {{"CODE", "ESP2"}, {"EFFECTIF_PREVU", "24"}});
  bool avertissement = true;
  const uint32_t cree = e.Transferer(A::AR_GROUPE, nouveau, avertissement);
  EXPECT_FALSE(avertissement);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(b.FGroupe->NombreArticles(), groupes + 1);
  const TypeGroupe g = b.FGroupe->Get(cree);
  EXPECT_EQ(g.Nom.VersChaine(), "ESP2");
  EXPECT_EQ(g.NomGroupeGEP.VersChaine(), "ESP2");
  EXPECT_EQ(g.Effectif, 24u);
  EXPECT_FALSE(g.CreeParRepartition);
  EXPECT_EQ(b.FGroupe->NumArticleCourant(), groupe);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
