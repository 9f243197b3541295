// The ENT partners, the establishments of a base with their services, the control of an imported
// establishment (decision table with scripted services and operator answers) and the import/export names.
#include "engine/domain/etablissements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application_serveur_graphique.h"
#include "core/erreur.h"
#include "core/support/journaux_espion.h"
#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/services_etablissement_essai.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"

using namespace nv;
using namespace nv::test;

namespace NV_FICHIER {

using P = TypeSocleEntPartenaire;

TEST(PartenairesENT, ListeDesSeptProposes) {
  const std::vector<TypeInfosPartenaireENT> liste = ListePartenairesENT();
  ASSERT_EQ(liste.size(), 7u);
  EXPECT_EQ(liste[0].SocleEntPartenaire, P::TSEP_Aucun);
  EXPECT_EQ(liste[0].StrNomAffiche, "Aucun");
  EXPECT_FALSE(liste[0].Activable);
  const std::vector<P> suivants{P::TSEP_RENNES,      P::TSEP_KOSMOS,    P::TSEP_SCOLASTANCE,
                                P::TSEP_CHARLEMAGNE, P::TSEP_LIBERSCOL, P::TSEP_ENT02};
  for (size_t i = 0; i < suivants.size(); ++i) {
    EXPECT_EQ(liste[i + 1].SocleEntPartenaire, suivants[i]);
    EXPECT_TRUE(liste[i + 1].Activable);
  }
  EXPECT_EQ(liste[1].StrNomAffiche, "ENT Toutatice Rennes");
  EXPECT_EQ(liste[2].StrNomAffiche, "K-d'école");
}

TEST(PartenairesENT, DestinatairesDepartementsEtServiceWeb) {
  struct Cas {
    uint8_t Partenaire;
    bool Destinataire;
    std::string Nom;
    std::vector<std::string> Departements;
    bool ServiceWeb;
  };
  const std::vector<Cas> cas{
      {0, false, "", {}, false},
      {1, true, "NORVANE", {}, false},  // not offered, still a recipient
      {2, true, "TAMBRIX", {}, false},
      {3, false, "", {}, false},  // the test partner has no name for exports
      {4, true, "AC-RENNES", {"022", "029", "035"}, true},
      {5, true, "KOSMOS", {}, true},
      {6, true, "SCOLASTANCE", {}, true},
      {7, true, "CHARLEMAGNE", {}, true},
      {8, true, "LIBERSCOL", {}, true},
      {9, true, "ENT02", {"002"}, true},
      {10, false, "", {}, false},  // outside the table
      {255, false, "", {}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Partenaire));
    TypeInfosDestinataireExport infos;
    infos.Nom = "ancien";
    EXPECT_EQ(InfosDestinataireExportPartenaire(c.Partenaire, infos), c.Destinataire);
    EXPECT_EQ(infos.Nom, c.Nom);
    std::vector<std::string> departements{"ancien"};
    EXPECT_EQ(DepartementsAutorisesPartenaire(c.Partenaire, departements), !c.Departements.empty());
    EXPECT_EQ(departements, c.Departements);
    EXPECT_EQ(AutorisationParServiceWebPartenaire(c.Partenaire), c.ServiceWeb);
  }
}

// No key is shipped: a recipient has an empty key until the deployment gives one; the partners
// without a key in the table take none.
TEST(PartenairesENT, ClesDeDeploiement) {
  TypeInfosDestinataireExport infos;
  ASSERT_TRUE(InfosDestinataireExportPartenaire(5, infos));
  EXPECT_TRUE(EstCleRsaVide(infos.Exposant));
  EXPECT_TRUE(EstCleRsaVide(infos.Modulo));
  TypeEntierRsa2048 exposant{}, modulo{};
  exposant[0] = 65537;
  modulo.fill(0xA5A5A5A5);
  EXPECT_TRUE(DefinirClePartenaireENT(P::TSEP_KOSMOS, exposant, modulo));
  EXPECT_FALSE(DefinirClePartenaireENT(P::TSEP_IntegrateurTest, exposant, modulo));
  EXPECT_FALSE(DefinirClePartenaireENT(P::TSEP_Aucun, exposant, modulo));
  ASSERT_TRUE(InfosDestinataireExportPartenaire(5, infos));
  EXPECT_EQ(infos.Exposant, exposant);
  EXPECT_EQ(infos.Modulo, modulo);
  EXPECT_FALSE(InfosDestinataireExportPartenaire(3, infos));
  EXPECT_TRUE(EstCleRsaVide(infos.Modulo));
  EXPECT_TRUE(EstCleRsaVide(DeclarationPartenaireENT(6).Modulo));
  OublierClesPartenairesENT();
  EXPECT_TRUE(EstCleRsaVide(DeclarationPartenaireENT(5).Modulo));
}

// Each key's text shows its arguments: three for the update in another establishment, two for the
// confirmation, none for the titles, one otherwise.
std::string TraductionEssai(const std::string& ACle) {
  if (ACle == "WinEtablissementMiseAJourDansAutreEtablissement") return "<" + ACle + ":%s%s%s>";
  if (ACle == "WinEtablissementConfirmationEtablissement") return "<" + ACle + ":%s/%s>";
  if (ACle.find("Titre") != std::string::npos || ACle.find("ImportImpossible") != std::string::npos)
    return "<" + ACle + ">";
  return "<" + ACle + ":%s>";
}

class Etablissements : public ::testing::Test {
 protected:
  Etablissements() : FTraductionPrecedente(InstallerHookTexteTraduit(&TraductionEssai)) { Services.Enregistrer(B.B); }
  ~Etablissements() override { InstallerHookTexteTraduit(FTraductionPrecedente); }

  // An establishment of that national number with a base establishment of that rank over it; the
  // base establishment's number.
  uint32_t Etablissement(const std::string& ARNE, TypeRangEtablissement ARang,
                         TypeOrigineConstruction AOrigine = TypeOrigineConstruction::OC_NouvelleBase) {
    const uint32_t etablissement = B.Article(*B->FEtablissement, [&](TypeEtablissement& e) {
      e.Nom = "E" + ARNE + std::to_string(static_cast<int>(ARang));
      e.NumeroRNE = ARNE;
    });
    return B.Article(*B->FEtablissementBase, [&](TypeEtablissementBase& e) {
      e.Rang = ARang;
      e.NumeroEtablissement = etablissement;
      e.OrigineConstruction = AOrigine;
    });
  }

  THookTexteTraduit FTraductionPrecedente;
  TBaseZyvCourante B{12};
  TServicesEtablissementEssai Services;
  TJournauxEspionEnregistre Journaux;
};

TEST_F(Etablissements, EtablissementCourantGardeAvecSaBase) {
  const uint32_t principal = Etablissement("0350001A", TypeRangEtablissement::Et_Principal);
  const uint32_t secondaire = Etablissement("0350002B", TypeRangEtablissement::Et_Secondaire);
  EXPECT_EQ(NumeroEtablissementCourant(*B.B), 0u);
  EXPECT_FALSE(EstEtablissementCourantPrincipal(*B.B));
  EXPECT_FALSE(ChoisirEtablissementCourant(*B.B, 99));
  EXPECT_FALSE(ChoisirEtablissementCourant(*B.B, 0));
  EXPECT_EQ(NumeroEtablissementCourant(*B.B), 0u);
  EXPECT_TRUE(ChoisirEtablissementCourant(*B.B, secondaire));
  EXPECT_FALSE(EstEtablissementCourantPrincipal(*B.B));
  EXPECT_TRUE(ChoisirEtablissementCourant(*B.B, principal));
  EXPECT_TRUE(EstEtablissementCourantPrincipal(*B.B));
  EXPECT_FALSE(ChoisirEtablissementCourant(*B.B, 99));
  EXPECT_EQ(NumeroEtablissementCourant(*B.B), principal) << "a refused choice changes nothing";
  {
    TBaseZyvCourante autre{13};
    EXPECT_EQ(NumeroEtablissementCourant(*autre.B), 0u) << "each base keeps its own";
  }
  EXPECT_EQ(NumeroEtablissementCourant(*B.B), principal);
}

TEST_F(Etablissements, MultiEtablissementEtOrigineDuPrincipal) {
  EXPECT_FALSE(EstMultiEtablissement(nullptr));
  EXPECT_EQ(OrigineConstructionEtablissementPrincipal(nullptr), TypeOrigineConstruction::OC_NouvelleBase);
  EXPECT_EQ(OrigineConstructionEtablissementPrincipal(B.B), TypeOrigineConstruction::OC_NouvelleBase);
  Etablissement("0350001A", TypeRangEtablissement::Et_Principal, TypeOrigineConstruction::OC_STSWEB);
  EXPECT_FALSE(EstMultiEtablissement(B.B));
  EXPECT_EQ(OrigineConstructionEtablissementPrincipal(B.B), TypeOrigineConstruction::OC_STSWEB);
  Etablissement("0350002B", TypeRangEtablissement::Et_Secondaire, TypeOrigineConstruction::OC_GEP);
  EXPECT_TRUE(EstMultiEtablissement(B.B));
  EXPECT_EQ(OrigineConstructionEtablissementPrincipal(B.B), TypeOrigineConstruction::OC_STSWEB);
}

TEST_F(Etablissements, AppelsDesServices) {
  const uint32_t etablissement = B.Article(*B->FEtablissement, [](TypeEtablissement& e) { e.Nom = "Lycée"; });
  uint32_t cree = 7;
  Services.NumeroCree = etablissement;
  EXPECT_TRUE(AppelServiceEtablissement_Creer(*B.B, "Lycée", "0350001A", {}, cree));
  EXPECT_EQ(cree, etablissement);
  EXPECT_EQ(B->FEtablissement->NumArticleCourant(), etablissement) << "the created one is made current";
  Services.NumeroCree = 99;
  EXPECT_FALSE(AppelServiceEtablissement_Creer(*B.B, "Autre", "", {}, cree)) << "no such article to position on";
  EXPECT_TRUE(AppelServiceEtablissement_ModifierNom(*B.B, 3, "Collège"));
  EXPECT_TRUE(AppelServiceEtablissement_ModifierAcademie(*B.B, 3, "Rennes"));
  EXPECT_TRUE(AppelServiceEtablissementBase_ModifierRang(*B.B, 2, TypeRangEtablissement::Et_Transitoire));
  EXPECT_TRUE(AppelServiceEtablissementBase_ModifierCheminExportSocleEntEtablissement(*B.B, 2, "/exports"));
  EXPECT_TRUE(AppelServiceEtablissementBase_ModifierSensible(*B.B, 2, true));
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{
                                 "Etablissement.Creer 'Lycée' 0350001A 0",
                                 "Etablissement.Creer 'Autre'  0",
                                 "Etablissement.ModifierNom 3 Collège",
                                 "Etablissement.ModifierAcademie 3 Rennes",
                                 "EtablissementBase.ModifierRang 2 2",
                                 "EtablissementBase.ModifierCheminExportSocleEntEtablissement 2 /exports",
                                 "EtablissementBase.ModifierSensible 2 1",
                             }));
  // A raising service gives False.
  Services.Echecs = {"Etablissement.Supprimer", "EtablissementBase.ModifierNumeroHebergementEtablissement"};
  EXPECT_FALSE(AppelServiceEtablissement_Supprimer(*B.B, 3));
  EXPECT_FALSE(AppelServiceEtablissementBase_ModifierNumeroHebergementEtablissement(*B.B, 2, "H1"));
  EXPECT_TRUE(AppelServiceEtablissementBase_Supprimer(*B.B, 2));
}

TEST_F(Etablissements, TableauDesOriginesResultatEtTableauVide) {
  EXPECT_TRUE(AppelServiceEtablissementBase_ModifierOrigineConstructionTableauEtablissements(
      *B.B, {}, TypeOrigineConstruction::OC_GEP));
  EXPECT_TRUE(Services.Appels.empty()) << "an empty array calls nothing";
  EXPECT_TRUE(AppelServiceEtablissementBase_ModifierOrigineConstructionTableauEtablissements(
      *B.B, {1, 2}, TypeOrigineConstruction::OC_GEP));
  Services.Resultat = IPtr<IResultat>(NouvelleErreur("Élément 2 refusé"));
  EXPECT_FALSE(AppelServiceEtablissementBase_ModifierOrigineConstructionTableauEtablissements(
      *B.B, {1, 2}, TypeOrigineConstruction::OC_STSWEB));
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{"EtablissementBase.ModifierOrigineConstructionTableauEtablissements 1,2 1 1",
                                      "EtablissementBase.ModifierOrigineConstructionTableauEtablissements 1,2 2 1"}));
}

TEST(EtablissementsSansService, ServiceNonRecenseDonneFaux) {
  TBaseZyvCourante b{14};
  uint32_t cree = 0;
  EXPECT_FALSE(AppelServiceEtablissement_ModifierNom(*b.B, 1, "x"));
  EXPECT_FALSE(AppelServiceEtablissementBase_Creer(*b.B, TypeRangEtablissement::Et_Secondaire, "", "0350001A", cree));
  EXPECT_TRUE(AppelServiceEtablissementBase_ModifierOrigineConstructionTableauEtablissements(
      *b.B, {}, TypeOrigineConstruction::OC_GEP));
}

// The message windows of the control's tests: they note the boxes and answer OK or Cancel.
class TFenetresEssai : public TObjetInterfacable, public virtual IFenetresMessages {
  NV_CLASSE(TFenetresEssai, TObjetInterfacable)
 public:
  TFenetresEssai() : TObjetInterfacable(false) {}
  void AfficherMessageSkinne(const std::string& ATitre, const std::string& AMessage, TypeMessageOperateur) override {
    Boites.push_back(ATitre + "|" + AMessage);
  }
  void AfficherFenetrePatience(const std::string&, const std::string&, const std::vector<std::string>&) override {}
  bool DemanderConfirmationSkinnee(const std::string& ATitre, const std::string& AMessage) override {
    Questions.push_back(ATitre + "|" + AMessage);
    return Reponse;
  }
  std::vector<std::string> Boites, Questions;
  bool Reponse = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetresMessages>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Decision table of the control. The base holds the main establishment 0350001A and, as the cases need,
// an additional one; the operator is present (windows answering OK or Cancel) or absent (no application).
class ControleEtablissementImporte : public Etablissements {
 protected:
  ControleEtablissementImporte() {
    FApplication = Creer<TApplicationServeurGraphiqueZYV>(std::vector<std::string>{"/chemin/serveur_test"});
    FApplication->SetFenetresMessages(&Fenetres);
  }
  ~ControleEtablissementImporte() override {
    if (TInstanceApplicationNorvane::Instance() == FApplication) TInstanceApplicationNorvane::Oublier();
    FApplication->Free();
  }
  void AvecOperateur(bool AReponse) {
    Fenetres.Reponse = AReponse;
    TInstanceApplicationNorvane::Enregistrer(FApplication);
  }

  TFenetresEssai Fenetres;
  TApplicationServeurGraphiqueZYV* FApplication = nullptr;
};

TEST_F(ControleEtablissementImporte, TableDeDecision) {
  enum class Operateur { Absent, Ok, Annuler };
  struct Cas {
    std::string Nom;
    uint32_t Traitement;
    std::string RNE;
    std::string RNEEtablissementN;  // "-": no establishment N given; "x": N does not exist
    bool AvecSecondaire;            // an additional establishment 0350002B exists
    bool AvecCible;                 // a message target is given
    Operateur Reponse;
    std::vector<std::string> Echecs;
    uint32_t NumeroCree;
    // Expected
    bool Resultat;
    std::string Sortie;  // "principal", "N", "cree", "-" (unchanged)
    std::vector<std::string> Appels;
    std::string Message;   // in the target, or the OK box "titre|message"
    std::string Question;  // the OK/Cancel box "titre|message"
  };
  const std::string confirmation0350009Z = "\r\n\r\n<WinEtablissementConfirmationEtablissement:0350009Z/>";
  const std::vector<Cas> cas{
      {"inconnu", 0, "0350009Z", "-", false, true, Operateur::Ok, {}, 0, false, "-", {}, "Traitement inconnu", ""},
      {"inconnu sans cible",
       0,
       "0350009Z",
       "-",
       false,
       false,
       Operateur::Ok,
       {},
       0,
       false,
       "-",
       {},
       "|Traitement inconnu",
       ""},
      {"principal", 1, "0350009Z", "-", false, true, Operateur::Ok, {}, 0, true, "principal", {}, "", ""},
      {"supplémentaire déjà présent",
       2,
       "0350001a",
       "-",
       false,
       true,
       Operateur::Ok,
       {},
       0,
       false,
       "-",
       {},
       "<WinEtablissementEtablissementSupplementaireDejaExistant:0350001a>",
       ""},
      {"supplémentaire déjà présent, boîte",
       2,
       "0350001A",
       "-",
       false,
       false,
       Operateur::Ok,
       {},
       0,
       false,
       "-",
       {},
       "<WinEtablissementEtablissementImportImpossible>|<WinEtablissementEtablissementSupplementaireDejaExistant:"
       "0350001A>",
       ""},
      {"supplémentaire au-delà de la limite",
       2,
       "0350009Z",
       "-",
       true,
       true,
       Operateur::Ok,
       {},
       0,
       false,
       "-",
       {},
       "<WinEtablissementLimiteNombreEtablissementAtteinte:2>",
       ""},
      {"supplémentaire créé",
       2,
       "0350009Z",
       "-",
       false,
       true,
       Operateur::Ok,
       {},
       42,
       true,
       "cree",
       {"EtablissementBase.Creer 1 '' 0350009Z"},
       "",
       ""},
      {"supplémentaire refusé par le service",
       2,
       "0350009Z",
       "-",
       false,
       true,
       Operateur::Ok,
       {"EtablissementBase.Creer"},
       42,
       false,
       "-",
       {"EtablissementBase.Creer 1 '' 0350009Z"},
       "",
       ""},
      {"mise à jour, même numéro",
       3,
       "0350002b",
       "0350002B",
       false,
       true,
       Operateur::Annuler,
       {},
       0,
       true,
       "N",
       {},
       "",
       ""},
      {"mise à jour, numéro posé sans question",
       4,
       "0350009Z",
       "",
       false,
       true,
       Operateur::Annuler,
       {},
       0,
       true,
       "N",
       {"Etablissement.ModifierNumeroRNE E 0350009Z"},
       "",
       ""},
      {"mise à jour, numéro refusé puis confirmé",
       5,
       "0350009Z",
       "",
       false,
       true,
       Operateur::Ok,
       {"Etablissement.ModifierNumeroRNE"},
       0,
       true,
       "N",
       {"Etablissement.ModifierNumeroRNE E 0350009Z"},
       "",
       "<WinEtablissementTitreControleEtablissement>|" + confirmation0350009Z},
      {"mise à jour dans un autre, confirmée",
       6,
       "0350009Z",
       "0350002B",
       false,
       true,
       Operateur::Ok,
       {},
       0,
       true,
       "N",
       {},
       "",
       "<WinEtablissementTitreControleEtablissement>|<WinEtablissementMiseAJourDansAutreEtablissement:0350002B\r\n"
       "0350009Z>" +
           std::string("\r\n\r\n<WinEtablissementConfirmationEtablissement:0350009Z/0350002B>")},
      {"mise à jour dans un autre, annulée",
       11,
       "0350009Z",
       "0350002B",
       false,
       false,
       Operateur::Annuler,
       {},
       0,
       false,
       "N",
       {},
       "",
       "<WinEtablissementTitreControleEtablissement>|<WinEtablissementMiseAJourDansAutreEtablissement:0350002B\r\n"
       "0350009Z>\r\n\r\n<WinEtablissementConfirmationEtablissement:0350009Z/0350002B>"},
      {"mise à jour, numéro porté par un autre",
       3,
       "0350001A",
       "",
       false,
       true,
       Operateur::Ok,
       {},
       0,
       true,
       "N",
       {},
       "",
       "<WinEtablissementTitreControleEtablissement>|<WinEtablissementMiseAJourDansAutreEtablissement:\r\n"
       "0350001A>\r\n\r\n<WinEtablissementConfirmationEtablissement:0350001A/>"},
      {"mise à jour sans opérateur",
       6,
       "0350009Z",
       "0350002B",
       false,
       true,
       Operateur::Absent,
       {},
       0,
       false,
       "N",
       {},
       "",
       ""},
      {"mise à jour d'un établissement absent",
       3,
       "0350009Z",
       "x",
       false,
       true,
       Operateur::Ok,
       {},
       0,
       false,
       "-",
       {},
       "",
       ""},
      {"traitement hors table", 7, "0350009Z", "-", false, true, Operateur::Ok, {}, 0, false, "-", {}, "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    B->FEtablissementBase->Vider();
    B->FEtablissement->Vider();
    Services.Appels.clear();
    Services.Echecs = {c.Echecs.begin(), c.Echecs.end()};
    Services.NumeroCree = c.NumeroCree;
    Fenetres.Boites.clear();
    Fenetres.Questions.clear();
    Journaux->Evenements.clear();
    if (TInstanceApplicationNorvane::Instance() == FApplication) TInstanceApplicationNorvane::Oublier();
    if (c.Reponse != Operateur::Absent) AvecOperateur(c.Reponse == Operateur::Ok);

    const uint32_t principal = Etablissement("0350001A", TypeRangEtablissement::Et_Principal);
    if (c.AvecSecondaire) Etablissement("0350002B", TypeRangEtablissement::Et_Secondaire);
    uint32_t n = 0;
    if (c.RNEEtablissementN == "x")
      n = 77;
    else if (c.RNEEtablissementN != "-")
      n = Etablissement(c.RNEEtablissementN, TypeRangEtablissement::Et_Transitoire);
    const uint32_t etablissementDeN =
        n != 0 && n != 77 ? B->FEtablissementBase->GetArticle(n)->FContenu.NumeroEtablissement : 0;

    std::string cible;
    uint32_t sortie = 12345;
    const bool resultat =
        ControlerEtablissementImporte(*B.B, c.RNE, c.Traitement, c.AvecCible ? &cible : nullptr, n, sortie);
    EXPECT_EQ(resultat, c.Resultat);
    const uint32_t sortieAttendue = c.Sortie == "principal" ? principal
                                    : c.Sortie == "N"       ? n
                                    : c.Sortie == "cree"    ? c.NumeroCree
                                                            : 12345u;
    EXPECT_EQ(sortie, sortieAttendue);
    std::vector<std::string> appels;
    for (std::string a : c.Appels) {
      const size_t e = a.find(" E ");
      if (e != std::string::npos) a.replace(e, 3, " " + std::to_string(etablissementDeN) + " ");
      appels.push_back(a);
    }
    EXPECT_EQ(Services.Appels, appels);
    if (c.AvecCible) {
      EXPECT_EQ(cible, c.Message);
      EXPECT_TRUE(Fenetres.Boites.empty());
    } else {
      EXPECT_EQ(Fenetres.Boites, c.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Message});
    }
    EXPECT_EQ(Fenetres.Questions,
              c.Question.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Question});
    if (c.Reponse == Operateur::Absent) {
      ASSERT_EQ(Journaux->Evenements.size(), 1u) << "the headless question is journalled";
      EXPECT_EQ(Journaux->Evenements[0].Description, MsgQuestionSansOperateur);
    }
  }
}

TEST_F(Etablissements, ChainesImportExportSelonLOrigineDuPrincipal) {
  DefinirNomLogicielAdministratif("PROECO");
  InitialiserChainesImportExport(nullptr);
  EXPECT_EQ(ChaineImportExport(0), "STSWEB");
  EXPECT_EQ(ChaineImportExport(1), "SCONET");
  EXPECT_EQ(ChaineImportExport(2), "");
  Etablissement("0350001A", TypeRangEtablissement::Et_Principal, TypeOrigineConstruction::OC_GEP);
  InitialiserChainesImportExport(B.B);
  EXPECT_EQ(ChaineImportExport(0), "PROECO");
  EXPECT_EQ(ChaineImportExport(1), "PROECO");
  FixerChainesImportExport("A", "B");
  EXPECT_EQ(ChaineImportExport(0) + ChaineImportExport(1), "AB");
  DefinirNomLogicielAdministratif("");
  InitialiserChainesImportExport(B.B);
  EXPECT_EQ(ChaineImportExport(0), "") << "no administration software is shipped";
}

TEST_F(Etablissements, TypesDatesPathsAndDescriptions) {
  auto genre = [&](const char* ALibelle) {
    return B.Article(*B->FGenreEtablissement, [&](TypeGenreEtablissement& g) { g.Libelle = ALibelle; });
  };
  const uint32_t college = genre("Collège"), lycee = genre("Lycée");
  const uint32_t principal = Etablissement("0350001A", TypeRangEtablissement::Et_Principal);
  const uint32_t autre = Etablissement("0350002B", TypeRangEtablissement::Et_Secondaire);
  TypeEtablissementBase base = B->FEtablissementBase->Get(principal);
  TypeEtablissement etablissement = B->FEtablissement->Get(base.NumeroEtablissement);
  etablissement.NumeroGenreEtablissement = lycee;
  B->FEtablissement->ModifierArticle(base.NumeroEtablissement, etablissement);
  base.DateFichiersSconet = JourEssai(2024, 9, 3);
  base.CheminExportationTambrix = "/exports/tambrix";
  B->FEtablissementBase->ModifierArticle(principal, base);
  const uint32_t autreNumero = B->FEtablissementBase->Get(autre).NumeroEtablissement;
  TypeEtablissement autreEtablissement = B->FEtablissement->Get(autreNumero);
  autreEtablissement.NumeroGenreEtablissement = college;
  B->FEtablissement->ModifierArticle(autreNumero, autreEtablissement);

  B->FGenreEtablissement->AccederParNumero(college);
  EXPECT_FALSE(AccederGenreEtablissementDeLibelle(*B.B, "Lycé"));
  EXPECT_EQ(B->FGenreEtablissement->NumArticleCourant(), college);
  EXPECT_TRUE(AccederGenreEtablissementDeLibelle(*B.B, "Lycée"));
  EXPECT_EQ(StrLibelleGenreEtablissementCourant(*B.B), "Lycée");
  EXPECT_EQ(StrLibelleGenreEtablissement(*B.B, college), "Collège");
  EXPECT_EQ(StrLibelleGenreEtablissement(*B.B, lycee + 10), "");

  EXPECT_EQ(StrGenreEtablissementDeEtablissementBase(*B.B, principal), "Lycée");
  EXPECT_EQ(StrGenreEtablissementDeEtablissementBase(*B.B, autre + 10), "");
  // The establishment's own type, whatever the other establishments of the base.
  EXPECT_EQ(StrDescriptionEtablissement(*B.B, principal), "Lycée " + etablissement.Nom + " - 0350001A");
  EXPECT_EQ(StrDescriptionEtablissement(*B.B, autre + 10), "");

  EXPECT_EQ(StrDateFichiersSconetEtablissement(*B.B, principal, "dd/mm/yyyy"), "03/09/2024");
  EXPECT_EQ(StrDateFichiersSconetEtablissement(*B.B, autre, "dd/mm/yyyy"), "") << "a date of 0";
  EXPECT_EQ(StrDateFichiersSconetEtablissement(*B.B, autre + 10, "yyyy"), "");
  EXPECT_EQ(CheminExportationTambrixEtablissement(*B.B, principal), "/exports/tambrix");
  EXPECT_EQ(CheminExportationTambrixEtablissement(*B.B, autre + 10), "");
}

}  // namespace NV_FICHIER
