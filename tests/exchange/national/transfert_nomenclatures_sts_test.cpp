// The transfers of the STS-Web establishment, nomenclatures and memberships over the product's real
// services: the establishment chosen after reading (an additional import without national number into a
// base of one establishment asks for it, a cancelled entry cancels), its status "prive" exactly private;
// a MEF of the same training and speciality codes reused whatever its matricule; two divisions of one MEF
// of sizes 24 and 26 adding 50 to its size; the membership of group LV2 in division 3A making the part
// "3A LV2" related to both.
#include "exchange/national/transfert_nomenclatures_sts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/etablissements.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "exchange/national/transfert_appartenances_sts.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;
using G = TypeTraitementGEP;

struct TNomenclaturesEssai {
  TBaseImportEssai Essai;
  uint32_t Etablissement = 0;
  uint32_t Rang = 0;
  TNomenclaturesEssai() {
    if (B().FEtablissementBase->NombreArticles() == 0)
      Essai.Base.Article(*B().FEtablissementBase,
                         [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
    Rang = B().FEtablissementBase->NumeroPrincipal();
    Etablissement = B().FEtablissementBase->Get(Rang).NumeroEtablissement;
    EXPECT_TRUE(B().FEtablissement->Existe(Etablissement));
    EXPECT_TRUE(AppelServiceEtablissement_ModifierNom(B(), Etablissement, "ANCIEN"));
    EXPECT_TRUE(AppelServiceEtablissement_ModifierNumeroRNE(B(), Etablissement, "0750001A"));
    if (B().FContrat->NumeroArticleVide() == 0)
      B().FContrat->SetNumeroArticleVide(Essai.Base.Article(*B().FContrat, [](TypeContrat&) {}));
  }
  TBaseXiZYV& B() { return Essai.B(); }
  uint32_t Traduction(TMoteurSTSEssai& AMoteur, A AType, uint32_t ANumero) {
    uint32_t n = 0;
    return AMoteur.T(AType)->Translater(ANumero, n) ? n : 0;
  }
  IPtr<IErreurStatut> Transferer(TMoteurSTSEssai& AMoteur, A AType) {
    return AMoteur.T(AType)->TransfererVersPointeurGEP(&AMoteur.E);
  }
};

// The choice of the establishment when the "UAJ" record is read: a build takes no row yet; the additional
// import of a record without code into a base of one row asks for the establishment, and its cancel
// cancels the reading with TS_ANNULATION; any other kind takes the main row.
TEST(TransfertNomenclaturesSTS, EtablissementChoisiALaLecture) {
  TNomenclaturesEssai e;
  struct TCas {
    G Type;
    bool Saisie;  // the operator's answer when asked
    bool Demande, Annule;
    uint32_t Rang;  // 1: the main row, 0: none
  } const cas[] = {{G::TG_ConstruireBase, false, false, false, 0},
                   {G::TG_ImporterBaseGEPSupplementaire, false, true, true, 0},
                   {G::TG_ImporterVSEnseignants, false, false, false, 1}};
  for (const TCas& c : cas) {
    TMoteurSTSEssai m(c.Type);
    bool demande = false;
    m.E.SetSaisieEtablissement([&](std::string&, std::string&, uint32_t&) {
      demande = true;
      return c.Saisie;
    });
    uint32_t rang = 99;
    const IPtr<IErreurStatut> statut = ChoisirEtablissementSTSWEB("", c.Type, 0, &m.E, rang);
    EXPECT_EQ(demande, c.Demande) << static_cast<int>(c.Type);
    EXPECT_EQ(statut != nullptr && statut->GetEstAnnulation(), c.Annule) << static_cast<int>(c.Type);
    if (!c.Annule) {
      EXPECT_EQ(statut, nullptr);
      EXPECT_EQ(rang, c.Rang != 0 ? e.Rang : 0u);
    }
  }
  // The record read: the same cancel is its status after reading, the engine's row unchanged.
  TMoteurSTSEssai m(G::TG_ImporterBaseGEPSupplementaire);
  m.E.SetNumeroEtablissementBase(7);
  m.E.SetSaisieEtablissement([](std::string&, std::string&, uint32_t&) { return false; });
  // exact: a transient copy of the establishment's class.
  auto* uaj =
      static_cast<TArticleUAJ*>(TArticle::CreerTransitoire(&TArticleUAJ::ClasseStatique(), nullptr, AucunArticle));
  uaj->SetImportExport(&m.E);
  const IPtr<IErreurStatut> statut = uaj->TraitementApresLecture();
  uaj->LibererTransitoire();
  ASSERT_NE(statut, nullptr);
  EXPECT_TRUE(statut->GetEstAnnulation());
  EXPECT_EQ(m.E.NumeroEtablissementBase(), 7u);
}

// The establishment's update on a build: name, status "prive" only when exact, the row's national number
// and origin; a correspondence run on another national number keeps name and status.
TEST(TransfertNomenclaturesSTS, EtablissementMisAJour) {
  struct TCas {
    G Type;
    const char* Code;
    const char* Statut;
    const char* Nom;
    TypeStatutEtablissement Attendu;
  } const cas[] = {
      {G::TG_ConstruireBase, "0750002B", "prive", "LYCEE DES ESSAIS", TypeStatutEtablissement::SE_Prive},
      {G::TG_ConstruireBase, "0750002B", "Prive", "LYCEE DES ESSAIS", TypeStatutEtablissement::SE_Public},
      {G::TG_ConstruireBase, "0750002B", "", "LYCEE DES ESSAIS", TypeStatutEtablissement::SE_Public},
      {G::TG_EtablirCorrespondances, "0750002B", "prive", "ANCIEN", TypeStatutEtablissement::SE_Public},
  };
  for (const TCas& c : cas) {
    TNomenclaturesEssai e;
    TMoteurSTSEssai m(c.Type);
    m.E.SetNumeroEtablissementBase(e.Rang);
    ASSERT_NE(m.Lire(A::AR_UAJ,
                     {{"CODE", c.Code}, {"DENOM_PRINC", "LYCEE"}, {"DENOM_COMPL", "DES ESSAIS"}, {"STATUT", c.Statut}}),
              AucunArticle);
    m.E.SetNumeroEtablissementBase(e.Rang);
    EXPECT_EQ(e.Transferer(m, A::AR_UAJ), nullptr);
    const TypeEtablissement etablissement = e.B().FEtablissement->Get(e.Etablissement);
    EXPECT_EQ(etablissement.Nom, c.Nom) << c.Statut;
    EXPECT_EQ(etablissement.Statut, c.Attendu) << c.Statut;
    EXPECT_EQ(e.B().FEtablissementBase->Get(e.Rang).NumeroRNESconet, c.Code);
  }
}

// A MEF of the same training and speciality codes is reused though its matricule differs; another is
// created with the MEF-STAT4 of its code.
TEST(TransfertNomenclaturesSTS, MEFReutiliseParSesCodes) {
  TNomenclaturesEssai e;
  const uint32_t ancien = e.Essai.Base.Article(*e.B().FMEFGEP, [](TypeMEFGEP& m) {
    m.Matricule = "99999999999";
    m.Code = "2NDE";
    m.Code2 = "GENER";
  });
  TMoteurSTSEssai m(G::TG_ConstruireBase);
  const uint32_t stat4 = m.Lire(A::AR_MEFSTAT4, {{"CODE", "2111"}, {"INDEMNITE_PP_AUTORISEE", "true"}});
  const uint32_t reutilise = m.Lire(
      A::AR_MEF, {{"CODE", "20010018110"}, {"FORMATION", "2NDE"}, {"SPECIALITE", "GENER"}, {"MEFSTAT4", "2111"}});
  const uint32_t nouveau =
      m.Lire(A::AR_MEF, {{"CODE", "20010018111"}, {"FORMATION", "1ERE"}, {"SPECIALITE", "S"}, {"MEFSTAT4", "2111"}});
  ASSERT_NE(stat4, AucunArticle);
  const size_t avant = e.B().FMEFGEP->NombreArticles();
  EXPECT_EQ(e.Transferer(m, A::AR_MEFSTAT4), nullptr);
  EXPECT_EQ(e.Transferer(m, A::AR_MEF), nullptr);
  EXPECT_EQ(e.Traduction(m, A::AR_MEF, reutilise), ancien);
  const uint32_t cree = e.Traduction(m, A::AR_MEF, nouveau);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(e.B().FMEFGEP->NombreArticles(), avant + 1);
  EXPECT_EQ(e.B().FMEFGEP->Get(cree).NumeroMEFStat4, e.Traduction(m, A::AR_MEFSTAT4, stat4));
  EXPECT_NE(e.B().FMEFGEP->Get(cree).NumeroMEFStat4, 0u);
  EXPECT_EQ(e.B().FMEFGEP->Get(ancien).Matricule.VersChaine(), "99999999999");
}

// Two divisions following one MEF, of sizes 24 and 26: the MEF's size grows by 50, each related once.
TEST(TransfertNomenclaturesSTS, EffectifsDuMEFAdditionnes) {
  TNomenclaturesEssai e;
  const uint32_t mef = e.Essai.Base.Article(*e.B().FMEFGEP, [](TypeMEFGEP& m) {
    m.Code = "2NDE";
    m.Code2 = "GENER";
    m.Effectif = 10;
  });
  TMoteurSTSEssai m(G::TG_ConstruireBase);
  m.Lire(A::AR_MEF, {{"CODE", "20010018110"}, {"FORMATION", "2NDE"}, {"SPECIALITE", "GENER"}});
  const uint32_t d1 = m.Lire(A::AR_DIVISION, {{"CODE", "2A"}, {"EFFECTIF_PREVU", "24"}});
  const uint32_t d2 = m.Lire(A::AR_DIVISION, {{"CODE", "2B"}, {"EFFECTIF_PREVU", "30"}});
  ASSERT_NE(m.Lire(A::AR_MEF_APPARTENANCE, {{"CODE", "20010018110"}, {"EFFECTIF_PREVU", "24"}}, d1, A::AR_DIVISION),
            AucunArticle);
  ASSERT_NE(m.Lire(A::AR_MEF_APPARTENANCE,
                   {{"CODE", "20010018110"}, {"EFFECTIF_PREVU", "30"}, {"EFFECTIF_CALCULE", "26"}}, d2, A::AR_DIVISION),
            AucunArticle);
  for (A type : {A::AR_MEF, A::AR_DIVISION, A::AR_MEF_APPARTENANCE}) {
    const IPtr<IErreurStatut> statut = e.Transferer(m, type);
    EXPECT_EQ(statut, nullptr) << static_cast<int>(type) << " " << (statut ? statut->GetMessage() : "");
  }
  EXPECT_EQ(e.B().FMEFGEP->Get(mef).Effectif, 60u);
  EXPECT_EQ(e.B().FRelationDivisionMEFGEP->NumerosDivisionsDeMEFNumero(mef).size(), 2u);
}

// Group LV2 taking pupils of division 3A: the part "3A LV2" of the division, of the membership's size,
// related to the division as its class part and to the group as its component.
TEST(TransfertNomenclaturesSTS, PartieDeDivisionPourLeGroupe) {
  TNomenclaturesEssai e;
  TMoteurSTSEssai m(G::TG_ConstruireBase);
  const uint32_t division = m.Lire(A::AR_DIVISION, {{"CODE", "3A"}, {"EFFECTIF_PREVU", "28"}});
  const uint32_t groupe = m.Lire(A::AR_GROUPE, {{"CODE", "LV2"}, {"EFFECTIF_PREVU", "30"}});
  ASSERT_NE(m.Lire(A::AR_DIVISION_APPARTENANCE, {{"CODE", "3A"}, {"EFFECTIF_PREVU", "14"}}, groupe, A::AR_GROUPE),
            AucunArticle);
  for (A type : {A::AR_DIVISION, A::AR_GROUPE, A::AR_DIVISION_APPARTENANCE}) {
    const IPtr<IErreurStatut> statut = e.Transferer(m, type);
    EXPECT_EQ(statut, nullptr) << static_cast<int>(type) << " " << (statut ? statut->GetMessage() : "");
  }
  const uint32_t d = e.Traduction(m, A::AR_DIVISION, division);
  const uint32_t g = e.Traduction(m, A::AR_GROUPE, groupe);
  const uint32_t partie = e.B().FDivisionGEP->NumeroArticleDeEtablissementBaseNomEtPartie(
      e.B().FDivisionGEP->Get(d).NumeroEtablissementBase, "3A LV2", true);
  ASSERT_NE(partie, 0u);
  EXPECT_EQ(e.B().FDivisionGEP->Get(partie).Effectif, 14u);
  EXPECT_EQ(e.B().FRelationGroupeDivisionGEP->NumeroDivisionGEPDePartieGEPNumero(partie), d);
  const TCardinalDynArray composantes = e.B().FRelationGroupeDivisionGEP->NumerosArticlesDeGroupeNumeroEtGenre(
      g, TypeGenreRelationRessourceGEP::tgr_GroupeComposante);
  ASSERT_EQ(composantes.size(), 1u);
  EXPECT_EQ(e.B().FRelationGroupeDivisionGEP->Get(composantes.front()).NumeroDivision, partie);
}

// A civility whose short label is an initial title maps to the civility of that origin though renamed; any
// other label is matched by name; a label matching none gives the warning.
TEST(TransfertNomenclaturesSTS, CivilitesParOrigineOuParNom) {
  TNomenclaturesEssai e;
  using O = TypeOrigineCreationCivilite;
  const uint32_t madame = e.Essai.Base.Article(*e.B().FCivilite, [](TypeCivilite& c) {
    c.OrigineCreation = O::OCC_Pre_Madame;
    c.Nom = "Mme (renommée)";
  });
  const uint32_t docteur = e.Essai.Base.Article(*e.B().FCivilite, [](TypeCivilite& c) { c.Nom = "DR"; });
  TMoteurSTSEssai m(G::TG_ConstruireBase);
  const uint32_t lue1 =
      m.Lire(A::AR_CIVILITE, {{"CODE", "2"}, {"LIBELLE_COURT", NomInitialCivilite(O::OCC_Pre_Madame)}});
  const uint32_t lue2 = m.Lire(A::AR_CIVILITE, {{"CODE", "5"}, {"LIBELLE_COURT", "DR"}});
  const uint32_t lue3 = m.Lire(A::AR_CIVILITE, {{"CODE", "6"}, {"LIBELLE_COURT", "SIRE"}});
  m.E.SetAvecTrace(true);
  e.Transferer(m, A::AR_CIVILITE);
  EXPECT_EQ(e.Traduction(m, A::AR_CIVILITE, lue1), madame);
  EXPECT_EQ(e.Traduction(m, A::AR_CIVILITE, lue2), docteur);
  EXPECT_EQ(e.Traduction(m, A::AR_CIVILITE, lue3), 0u);
  ASSERT_EQ(m.E.LignesTrace().size(), 1u);
  EXPECT_NE(m.E.LignesTrace().front().find("TArticleCivilite - Erreur lors du transfert vers PointeurGEP"),
            std::string::npos);
}

// A programme relates the GEP subject and MEF its records translate to, once; a subject unknown gives the
// warning.
TEST(TransfertNomenclaturesSTS, ProgrammeDuMEF) {
  TNomenclaturesEssai e;
  TMoteurSTSEssai m(G::TG_ConstruireBase);
  m.Lire(A::AR_MATIERE, {{"CODE", "030201"}, {"CODE_GESTION", "AGL1"}, {"LIBELLE_COURT", "ANGLAIS"}});
  m.Lire(A::AR_MEF, {{"CODE", "20010018110"}, {"FORMATION", "2NDE"}, {"SPECIALITE", "GENER"}});
  const uint32_t programme =
      m.Lire(A::AR_PROGRAMME, {{"CODE_MEF", "20010018110"}, {"CODE_MATIERE", "030201"}, {"HORAIRE", "3"}});
  ASSERT_NE(programme, AucunArticle);
  for (A type : {A::AR_MATIERE, A::AR_MEF, A::AR_PROGRAMME}) EXPECT_EQ(e.Transferer(m, type), nullptr);
  const uint32_t relation = e.Traduction(m, A::AR_PROGRAMME, programme);
  ASSERT_NE(relation, 0u);
  const TypeRelationMatiereMEFGEP r = e.B().FRelationMatiereMEFGEP->Get(relation);
  EXPECT_EQ(r.NumeroMatiere, e.Traduction(m, A::AR_MATIERE, 1));
  EXPECT_EQ(r.NumeroMEF, e.Traduction(m, A::AR_MEF, 1));
  EXPECT_GT(r.DureeService, 0u);
  // The same programme again: the relation there, not a second one.
  const size_t avant = e.B().FRelationMatiereMEFGEP->NombreArticles();
  EXPECT_EQ(e.Transferer(m, A::AR_PROGRAMME), nullptr);
  EXPECT_EQ(e.B().FRelationMatiereMEFGEP->NombreArticles(), avant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
