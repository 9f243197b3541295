// The violation service called by name as nv_client calls it, its arguments as texts, the calling-side
// proxy read in the context of a copy of the base whose numbers differ from the server's (the same
// idents elsewhere in both tables): a whole record's references (a teacher by genre, courses and a
// violation by table) are given and answered as idents, turned into the copy's numbers and back, while
// the server stores its own; an article number travels as the ident given, even of an article the copy
// does not have; an ident of a reference that the copy does not have is refused before anything is
// sent; a call without a record works with the copy; a number whose table follows a genre travels as
// the ident given too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_violation.h"
#include "net/services/proxies_services_locaux.h"
#include "serveur/appel_par_nom.h"
#include "services/shared/support/services_partages_essai.h"
#include "services/timetable/services_violations_precisions.h"
#include "storage/shared/net_table_drv_calendrier.h"
#include "storage/shared/net_table_drv_matiere.h"
#include "storage/shared/net_table_drv_professeur.h"
#include "storage/shared/net_table_drv_responsable.h"
#include "storage/shared/net_table_drv_salles.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/net_table_zyv_cours.h"
#include "storage/timetable/net_table_zyv_eleve.h"
#include "storage/timetable/net_table_zyv_groupes.h"
#include "storage/timetable/net_table_zyv_relations_cours.h"
#include "storage/timetable/net_table_zyv_ressources_datees.h"
#include "storage/timetable/net_table_zyv_violation.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDroitDe;
using Q = TypeDroitQuoi;

// The tables the violations' records are stored in; both sides register the same.
std::vector<TNetBaseTables::TInstanciation> Tables() {
  return {&TInstanciateurViolation::Instancier, &TInstanciateurRelationViolationCours::Instancier,
          &TInstanciateurMatiere::Instancier};
}

// The teacher 501, the courses 701 (a father) and 702 (its son) linked by 711, and the violation 900 of
// the teacher, after AAvant articles of the teachers, courses and violations that the other side does
// not have: the same idents under other numbers.
struct TArticles {
  TArticles(TBaseXiZYV& B, int AAvant) {
    for (int i = 0; i < AAvant; ++i) {
      ChargerArticle(*B.FProfesseur, 400 + i, [&](TypeProfesseur& p) { p.Nom = "AUTRE" + std::to_string(i); });
      ChargerArticle(*B.FCours, 600 + i, [](TypeCours&) {});
    }
    Prof = ChargerArticle(*B.FProfesseur, 501, [](TypeProfesseur& p) { p.Nom = "PROF"; });
    const TCoursPereEtFils cours = ChargerCoursPereEtFils(B, 701, 702, 711);
    Pere = cours.Pere;
    Fils = cours.Fils;
    for (int i = 0; i < AAvant; ++i) ViolationDuProfesseur(B, 800 + i, static_cast<uint8_t>(5 + i));
    Violation = ViolationDuProfesseur(B, 900, 0);
  }
  uint32_t ViolationDuProfesseur(TBaseXiZYV& B, uint32_t AIdent, uint8_t AJour) const {
    return ChargerArticle(*B.FViolation, AIdent, [&](TypeViolation& v) {
      v.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
      v.FIdentite.FNumeroRessource = Prof;
      v.FIdentite.FPremierJour = v.FIdentite.FDernierJour = AJour;
      v.FIdentite.FPlage = TypePlageViolation::pvJournee;
    });
  }
  uint32_t Prof = 0, Pere = 0, Fils = 0, Violation = 0;
};

// A violation record as the text of a call: its ident, the teacher's ident, the day.
std::string TexteViolation(uint32_t AIdent, uint32_t AProfesseur, int AJour) {
  std::string octets, quantites, complices;
  for (int i = 0; i < 21; ++i) octets += (i ? ",0" : "0");
  for (int i = 0; i < 52; ++i) {
    quantites += (i ? ",{[" : "{[") + octets + "]}";
    complices += (i ? ",0" : "0");
  }
  const std::string jour = std::to_string(AJour);
  return "{" + std::to_string(AIdent) + ",{Professeur," + std::to_string(AProfesseur) + "," + jour + "," + jour +
         ",pvJournee,DiagAucun,0},{#06000000000000,0},[" + quantites + "],[" + complices + "],3,1}";
}

// A link of the son course 702 to a violation, as the text of a call: the father given as the son.
std::string TexteLien(uint32_t AViolation) {
  std::string quantite;
  for (int i = 0; i < 21; ++i) quantite += (i ? ",0" : "0");
  return "{0,702," + std::to_string(AViolation) + ",702,{#00000000000000,0},{0,0,{#00000000000000,0},{[" + quantite +
         "]}}}";
}

// The ident answered as ANumeroCree, the last output.
uint32_t Cree(const std::vector<std::string>& ALignes) {
  const std::string prefixe = "ANumeroCree = ";
  EXPECT_FALSE(ALignes.empty());
  if (ALignes.empty() || ALignes.back().rfind(prefixe, 0) != 0) return 0;
  return static_cast<uint32_t>(std::stoul(ALignes.back().substr(prefixe.size())));
}

// The method called by name through the proxy: "Nom = texte" of each output.
std::vector<std::string> Appeler(TProxyServiceInvocable& AProxy, const std::string& AMethode,
                                 const std::vector<std::string>& AArguments) {
  auto* proxy = ConversionDynamique<TProxyGeneriqueServiceInvocable>(&AProxy);
  EXPECT_NE(proxy, nullptr);
  if (!proxy) return {};
  std::vector<std::string> lignes;
  for (const TSortieAppel& s : AppelerParNom(*proxy, AMethode, AArguments, [] { return std::string(); }))
    lignes.push_back(s.Nom + " = " + s.Texte);
  return lignes;
}
using L = std::vector<std::string>;

class AppelParNomArticles : public ::testing::Test {
 protected:
  AppelParNomArticles()
      : Serveur(Tables()),
        Copie(Tables()),
        S(*Serveur.BaseXi, 0),
        C(*Copie.BaseXi, 2),
        Liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(Serveur.BaseXi), Serveur.NetBase)) {
    Proxy = ProxyClient(*Liste, IServiceViolation::IID, Invocateur, Copie.NetBase->ContexteSerialisation());
    Droits.Droits.Accordes = {
        {D::DE_Creer, Q::DQ_Cours_Place}, {D::DE_Modifier, Q::DQ_Cours_Place}, {D::DE_Supprimer, Q::DQ_Cours_Place}};
  }
  std::vector<std::string> Appeler(const std::string& AMethode, const std::vector<std::string>& AArguments) {
    return test::Appeler(*Proxy, AMethode, AArguments);
  }

  TStockageZYV Serveur;
  TStockageZYV Copie;
  TArticles S, C;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  IPtr<TInvocateurBouclage> Invocateur;
  IPtr<TProxyServiceInvocable> Proxy;
  TDroitsAppelEnregistres Droits;
};

TEST_F(AppelParNomArticles, TheReferencesOfAWholeRecordAreIdentsBothWays) {
  ASSERT_NE(S.Prof, C.Prof);
  ASSERT_NE(S.Fils, C.Fils);
  ASSERT_NE(S.Violation, C.Violation);
  // The teacher by genre: the server stores its own teacher; the record comes back with the idents.
  const L creation = Appeler("CreerViolationSurModele", {TexteViolation(0, 501, 2)});
  const uint32_t ident = Cree(creation);
  TXiViolation& violations = *Serveur.BaseXi->FViolation;
  const uint32_t numero = violations.IdentEnNumero(ident);
  ASSERT_NE(numero, 0u) << "the number created is the server's ident, untranslated";
  EXPECT_NE(numero, ident);
  EXPECT_EQ(violations.Get(numero).FIdentite.FNumeroRessource, S.Prof);
  EXPECT_EQ(creation[0], "AViolation = " + TexteViolation(ident, 501, 2));

  // Courses and a violation by table: the server stores its own, the derived father comes back as the
  // father's ident.
  const L lien = Appeler("CreerRelationViolationCoursSurModele", {TexteLien(900)});
  TXiRelationViolationCours& liens = *Serveur.BaseXi->FRelationViolationCours;
  const uint32_t numeroLien = liens.IdentEnNumero(Cree(lien));
  ASSERT_NE(numeroLien, 0u);
  const TypeRelationViolationCours stocke = liens.Get(numeroLien);
  EXPECT_EQ(stocke.FNumeroCours, S.Fils);
  EXPECT_EQ(stocke.FNumeroViolation, S.Violation);
  EXPECT_EQ(stocke.FNumeroCoursPere, S.Pere);
  EXPECT_EQ(lien[0].rfind("ARelation = {" + std::to_string(stocke.Ident) + ",702,900,701,", 0), 0u) << lien[0];
}

TEST_F(AppelParNomArticles, AnArticleNumberTravelsAsTheIdentGivenEvenOfAnArticleTheCopyHasNot) {
  const uint32_t ident = Cree(Appeler("CreerViolationSurModele", {TexteViolation(0, 501, 2)}));
  ASSERT_EQ(Copie.BaseXi->FViolation->IdentEnNumero(ident), 0u);
  TXiViolation& violations = *Serveur.BaseXi->FViolation;
  const uint32_t numero = violations.IdentEnNumero(ident);
  EXPECT_EQ(Appeler("ModifierViolationSurModele", {std::to_string(ident), TexteViolation(ident, 501, 4)}),
            L{"AViolation = " + TexteViolation(ident, 501, 4)});
  EXPECT_EQ(violations.Get(numero).FIdentite.FPremierJour, 4u);
  // A call without a record, with the copy.
  EXPECT_EQ(Appeler("SupprimerViolation", {std::to_string(ident)}), L{});
  EXPECT_FALSE(violations.Existe(numero));
}

TEST_F(AppelParNomArticles, AnIdentOfAReferenceTheCopyHasNotIsRefusedBeforeAnythingIsSent) {
  // A teacher the server has, the copy not.
  ChargerArticle(*Serveur.BaseXi->FProfesseur, 777, [](TypeProfesseur& p) { p.Nom = "NOUVEAU"; });
  const struct {
    const char* Methode;
    std::vector<std::string> Arguments;
    const char* Message;
  } cas[] = {
      {"CreerViolationSurModele",
       {TexteViolation(0, 777, 2)},
       "Argument AViolation.FIdentite.FNumeroRessource : la base n'a pas d'article d'ident 777 (TXiProfesseur)"},
      {"CreerRelationViolationCoursSurModele",
       {TexteLien(901)},
       "Argument ARelation.FNumeroViolation : la base n'a pas d'article d'ident 901 (TXiViolation)"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Methode);
    try {
      Appeler(c.Methode, c.Arguments);
      ADD_FAILURE() << "l'ident inconnu aurait dû être refusé";
    } catch (const EArgumentAppel& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  EXPECT_TRUE(Invocateur->Requete.empty()) << "nothing sent";
  EXPECT_EQ(Serveur.BaseXi->FViolation->NombreArticles(), 1u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

namespace nv::test {
namespace NV_FICHIER {

// A number whose table follows a genre travels as the ident given, whatever table the copy binds to its
// genre: the server stores its own number of that ident, also of an article the copy does not have.
TEST(AppelParNomGenre, ANumberOfAGenresTableTravelsAsTheIdentGiven) {
  const std::vector<TNetBaseTables::TInstanciation> tables = {
      &TInstanciateurProfesseur::Instancier,     &TInstanciateurSalle::Instancier,
      &TInstanciateurGroupe::Instancier,         &TInstanciateurClasse::Instancier,
      &TInstanciateurPartieDeClasse::Instancier, &TInstanciateurEleve::Instancier,
      &TInstanciateurResponsable::Instancier,    &TInstanciateurCalendrier::Instancier,
      &TInstanciateurCours::Instancier,          &TInstanciateurModificationRessource::Instancier};
  TStockageZYV serveur(tables), copie(tables);
  ChargerArticle(*copie.BaseXi->FProfesseur, 400, [](TypeProfesseur& p) { p.Nom = "AUTRE"; });
  for (TStockageZYV* s : {&serveur, &copie})
    ChargerArticle(*s->BaseXi->FProfesseur, 501, [](TypeProfesseur& p) { p.Nom = "PROF"; });
  ChargerArticle(*serveur.BaseXi->FProfesseur, 502, [](TypeProfesseur& p) { p.Nom = "NOUVEAU"; });
  UniqueObjet<TProxiesServicesLocauxZYV> liste(
      Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(serveur.BaseXi), serveur.NetBase));
  TDroitsAppelEnregistres droits;
  droits.Droits.Accordes = {{D::DE_Creer, Q::DQ_SansDroit}};
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<TProxyServiceInvocable> proxy =
      ProxyClient(*liste, IServiceModificationRessource::IID, invocateur, copie.NetBase->ContexteSerialisation());
  TXiProfesseur& professeurs = *serveur.BaseXi->FProfesseur;
  for (uint32_t ident : {501u, 502u}) {
    SCOPED_TRACE(ident);
    const L sorties = Appeler(*proxy, "Creer", {"greProfesseur", std::to_string(ident), "gmrEdt", "#04000000000000"});
    const uint32_t numero = serveur.BaseXi->FModificationRessource->IdentEnNumero(Cree(sorties));
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(serveur.BaseXi->FModificationRessource->Get(numero).NumeroRessource, professeurs.IdentEnNumero(ident));
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
