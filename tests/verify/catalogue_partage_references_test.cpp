// The shared tables' verifiers from the medical acts to the skill pillars: the checks each holds, in the
// order they run (a reference check by its field, any other by its class); and every reference row of
// those tables broken in one valid article of its table (made from the tables' keys and references, then
// written below the kernel's reference checks, as an old file can carry it): one exact standard line
// without correction and nothing changed; with correction the value the row writes (0, the contracts'
// empty one, the main establishment, the staff's first profile, a new empty establishment) or the
// deletion, every other table left as it was; a reference allowing 0 passes with 0, one requiring an
// article fails with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/proxies_services_locaux.h"
#include "verify/catalogue_partage_a_l.h"
#include "verify/catalogue_partage_m_p.h"
#include "verify/support/article_casse_essai.h"
#include "verify/support/images_tables.h"
#include "verify/verificateurs_base.h"
#include "verify/verifications_declarees.h"

namespace nv {
namespace NV_FICHIER {

using test::TBaseZyvCourante;
using test::TEnregistrementEssai;
using test::TFabriqueArticles;

// The checks of each verifier, in order.
const std::vector<std::pair<std::string, std::vector<std::string>>>& ListesAttendues() {
  // Built once, on the first call, then shared by both tests. Each name carries no prefix because
  // the tests add their own: "Pays" becomes the verifier class "TVerificateurPays" in the first
  // and the table class "TXiPays" in the second. A vector of pairs keeps the tables in the order
  // written here. An empty list is still an expectation: the verifier must exist and hold no
  // check.
  static const std::vector<std::pair<std::string, std::vector<std::string>>> listes = {
      {"ActeMedical", {}},
      {"ActeurDossier", {}},
      {"AHE", {}},
      {"Alternance",
       {"TVerificateurNumerateurAlternance", "TVerificateurDomaineAlternance",
        "TVerificateurChoixFrequenceAlternance"}},
      {"AlternanceGEP", {}},
      {"Authentifiant", {"TVerificateurUnSeulReferencementDeAuthentifiant", "TVerificateurCoherenceAuthentifiant"}},
      {"AutorisationPersonnel", {}},
      {"AutorisationProfesseur", {}},
      {"AvisOrientation", {}},
      {"Calendrier", {"TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier"}},
      {"Civilite", {"TVerificateurDesOriginesCreationsUniques"}},
      {"ClasseHistorique", {}},
      {"ClassePrev", {"NumeroNiveau"}},
      {"Competence", {"NumeroElementPilierDeCompetence"}},
      {"ConstanteGEP", {}},
      {"ContraintesClasse", {}},
      {"ContraintesProfesseur", {"TVerificateurUnSeulReferencementDeContraintesProfesseur"}},
      {"Contrat", {}},
      {"ControleDemiPension", {}},
      {"Coordonnees",
       {"NumeroVille", "NumeroDepartement", "NumeroPays", "TVerificateurUnSeulReferencementDeCoordonnees"}},
      {"Departement", {}},
      {"Discipline", {"NumeroDisciplineGEP"}},
      {"DisciplineGEP", {}},
      {"DivisionGEP",
       {"NumeroProfPrincipal", "NumeroEtablissementBase", "NumeroContrat", "TVerificateurDivisionGEPSiPartie",
        "TVerificateurNomDivisionGEPSansTrim"}},
      {"DomaineProfessionnel", {}},
      {"DossierMedical", {}},
      {"ElementPilierDeCompetence", {"NumeroPilierDeCompetence"}},
      {"EleveHistorique", {}},
      {"Etablissement", {"NumeroCoordonnees", "NumeroGenreEtablissement", "NumeroZone"}},
      {"EtablissementBase", {"NumeroEtablissement", "TVerificateurPresenceEtablissementPrincipal"}},
      {"EtiquetteCours", {}},
      {"ExamenScolaire", {"TVerificateurDesOriginesCreationsUniquesExamenScolaire"}},
      {"FonctionEntreprise", {}},
      {"FonctionPersonnel", {}},
      {"FonctionProf", {}},
      {"GenreEtablissement", {}},
      {"Grade", {}},
      {"GroupeGEP", {"NumeroEtablissementBase", "NumeroContrat", "TVerificateurNomSansTrimDeGroupeGEP"}},
      {"InfoMedicale", {}},
      {"InspecteurPedagogique",
       {"NumeroCivilite", "NumeroAuthentifiant", "NumeroAuthentifiantCAS", "NumeroCoordonnees"}},
      {"InternetAliment", {}},
      {"InternetEnumere", {}},
      {"InternetEvenement", {}},
      {"InternetListeReponse", {"NumeroEnumere"}},
      {"InternetRelationRepasAliment", {"NumeroInternetRepas", "NumeroInternetAliment"}},
      {"InternetRepas", {}},
      {"LienParente", {}},
      {"LieuDossier", {}},
      {"LV1", {}},
      {"Matiere", {"NumeroMetaMatiere", "NumeroDiscipline", "TVerificateurCodeEtLibelleMatiereSansTrim"}},
      {"MatiereGEP", {"NumeroEtablissementBase", "TVerificateurCodeEtLibelleMatiereGEPSansTrim"}},
      {"MEFGEP", {"NumeroMEFStat4"}},
      {"MEFStat4GEP", {}},
      {"MetaMatiere", {}},
      {"ModaliteAffectation", {}},
      {"ModaliteGEP", {}},
      {"ModaliteService", {}},
      {"MotifDeSortie", {}},
      {"NatureSupport", {}},
      {"Niveau", {}},
      {"ObjetDossier", {}},
      {"Option", {}},
      {"Orientation", {}},
      {"Palier", {}},
      {"Pays", {}},
      {"PeriodeCalendrier",
       {"TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier",
        "TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire"}},
      {"Personnel",
       {"NumeroCivilite", "NumeroFonction", "NumeroAuthentifiant", "NumeroAuthentifiantCAS", "NumeroCoordonnees",
        "NumeroAutorisation"}},
      {"PilierDeCompetence", {}},
  };
  return listes;
}

// A null description marks a check that is not a reference check, so its class name is used.
// Reference checks go by field because a table can hold several of them, which a class name might
// not tell apart.
std::string NomDe(const TVerificationArticle* ACheck) {
  const TDescriptionReference* d = DescriptionDeVerification(ACheck);
  return d ? d->Champ : ACheck->ClassName();
}

// Gives each test its own base with local services attached to its net base. Base must stay
// declared before Net, since Net's initialiser looks the net base up by Base's rank.
struct CataloguePartage : ::testing::Test {
  TBaseZyvCourante Base;
  TNetBase* Net = ListeNetBasesGlobale()->GetNetBase(Base.Rang(), nullptr);
  CataloguePartage() {
    Net->SetProxiesServicesLocaux(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(Base.operator->()), Net));
  }
  // This body runs before the members are destroyed, so the proxies are detached while Base still
  // exists.
  ~CataloguePartage() override { Net->SetProxiesServicesLocaux(nullptr); }
  TBaseXi& B() { return *Base.operator->(); }
};

TEST_F(CataloguePartage, ListesGenereesDansLOrdreDesVerifications) {
  UniqueObjet<TVerificateurBaseZYV> arbre(Creer<TVerificateurBaseZYV>(&B()));
  std::map<std::string, std::vector<std::string>> listes;
  // The cast is unchecked: it relies on each direct child of the tree being a table verifier.
  for (TObject* enfant : arbre->Elements()) {
    auto* verificateur = static_cast<TVerificateurTable*>(enfant);
    std::vector<std::string>& liste = listes[verificateur->ClassName()];
    for (TVerificationArticle* check : verificateur->VerificationsArticles()) liste.push_back(NomDe(check));
  }
  // The comparison starts from the expected list, so a verifier in the tree with no entry there
  // goes unreported.
  for (const auto& [table, attendue] : ListesAttendues()) {
    SCOPED_TRACE(table);
    // This has to come before the lookup below: operator[] would insert an empty list for a
    // missing verifier, and a table expected to have no checks would then pass.
    ASSERT_TRUE(listes.count("TVerificateur" + table));
    EXPECT_EQ(listes["TVerificateur" + table], attendue);
  }
  // A second Initialiser makes the same list.
  TVerificateurTable* coordonnees = arbre->GetVerificateurTable(Base->FCoordonnees);
  // Coordonnees has four checks, so an Initialiser that appended without clearing would show eight
  // names here.
  coordonnees->Initialiser();
  std::vector<std::string> encore;
  for (TVerificationArticle* check : coordonnees->VerificationsArticles()) encore.push_back(NomDe(check));
  EXPECT_EQ(encore, listes["TVerificateurCoordonnees"]);
}

// The second test needs this to be non-zero and to match no article of any referenced table; if an
// article had this number, the check would pass and no message line would come out.
constexpr uint32_t ValeurCassee = 0x00FFFFF0;

// Dumps each table of the base, keyed by its address. Iteration therefore follows addresses and
// not table indices, so a result naming several tables has no fixed order.
std::map<const TXiClientServeur_*, std::string> Images(TBaseXi& ABase) {
  std::map<const TXiClientServeur_*, std::string> images;
  for (int32_t i = 0; i < ABase.NombreTables(); ++i)
    images[ABase.TableDIndice(i)] = test::Image(*ABase.TableDIndice(i));
  return images;
}

// The tables whose dumps differ.
std::vector<std::string> Changees(const std::map<const TXiClientServeur_*, std::string>& AAvant, TBaseXi& ABase) {
  std::vector<std::string> changees;
  // Both snapshots must come from the same base: at() throws for a table absent from the earlier
  // one. An empty result means that no dump changed.
  for (const auto& [table, image] : Images(ABase))
    if (AAvant.at(table) != image) changees.push_back(table->ClassName());
  return changees;
}

// Runs one reference row on one article and returns the message lines it produced. The check is
// built anew from the description, so the ones held by the verifier tree serve only to enumerate
// the rows.
std::vector<std::string> Verifier(const TDescriptionReference& ADescription, TBaseXi& ABase, TXiClientServeur_* ATable,
                                  uint32_t ANumero, TypeOptionsVerification AOptions) {
  return test::VerifierArticle(NouvelleVerificationReference(ADescription, nullptr), &ABase, ATable, ANumero, AOptions);
}

// A valid article of the table with the field set to AValeur, written below the table's reference checks.
uint32_t ArticleAvec(TFabriqueArticles& AFabrique, TXiClientServeur_& ATable, int32_t AOffset, uint32_t AValeur) {
  // The record starts out valid and only the four bytes at AOffset are overwritten, so the field
  // under test is the one thing altered before the article is created.
  TEnregistrementEssai enregistrement = AFabrique.Nouveau(ATable.ClassName());
  std::memcpy(static_cast<char*>(enregistrement.Contenu()) + AOffset, &AValeur, sizeof AValeur);
  if (ATable.OffsetIdent() >= 0) {
    // Tables with an ident need a distinct one for each article. Moving the counter along with it
    // ensures that: from a counter of 5 the article gets 1005, and the next one made here gets
    // 2005.
    const uint32_t ident = ATable.CompteurIdent() + 1000;
    ATable.SetIdent_(enregistrement.Contenu(), ident);
    ATable.SetCompteurIdent(ident);
  }
  return ATable.CreerArticle_Untyped(enregistrement.Contenu());
}

// Reads the field back the way ArticleAvec wrote it. The article must still exist, so this is not
// called after a deletion.
uint32_t ValeurDe(TXiClientServeur_& ATable, uint32_t ANumero, int32_t AOffset) {
  uint32_t valeur = 0;
  std::memcpy(&valeur, static_cast<const char*>(ATable.ContenuArticle_(ANumero)) + AOffset, sizeof valeur);
  return valeur;
}

TEST_F(CataloguePartage, ChaqueReferenceCasseeUneLigneEtSaCorrection) {
  TFabriqueArticles fabrique(B());
  // Values worth seeing: a main establishment, an empty contract, the staff's first profile.
  const uint32_t etablissement = fabrique.Creer("TXiEtablissementBase");
  const uint32_t contrat = fabrique.Creer("TXiContrat");
  Base->FContrat->SetNumeroArticleVide(contrat);
  const uint32_t profil = fabrique.Creer("TXiAutorisationPersonnel");
  Base->FAutorisationPersonnel->SetNumeroProfil1(profil);
  // The expected value for NumeroEtablissementBase below is this establishment's number, which
  // holds only if the base treats it as the main one.
  ASSERT_EQ(Base->FEtablissementBase->NumeroPrincipal(), etablissement);

  UniqueObjet<TVerificateurBaseZYV> arbre(Creer<TVerificateurBaseZYV>(&B()));
  int lignes = 0;
  for (const auto& [nom, attendue] : ListesAttendues()) {
    TXiClientServeur_* table = &fabrique.Table("TXi" + nom);
    for (TVerificationArticle* check : arbre->GetVerificateurTable(table)->VerificationsArticles()) {
      const TDescriptionReference* d = DescriptionDeVerification(check);
      // Checks without a description have no field to break, so only reference rows go on and are
      // counted.
      if (!d) continue;
      ++lignes;
      SCOPED_TRACE(nom + "." + d->Champ);
      // 0: passes "0 or exists", fails "exists".
      const uint32_t zero = ArticleAvec(fabrique, *table, d->Offset, 0);
      const std::vector<std::string> aZero = Verifier(*d, B(), table, zero, TypeOptionsVerification{OV_AvecMessage});
      // The conditional keeps the failure message from indexing an empty vector when a line was
      // expected and none came.
      EXPECT_EQ(aZero.empty(), d->Test == TypeTestReference::ZeroOuExiste) << (aZero.empty() ? "" : aZero[0]);
      table->DetruireArticle(zero);

      const uint32_t numero = ArticleAvec(fabrique, *table, d->Offset, ValeurCassee);
      const std::string standard = " (Table " + table->ClassName() + " ArticleNumero " + std::to_string(numero) + ")";
      // Taken once the broken article is in place, so later differences come from the check alone.
      // As the message-only run must change nothing, the same snapshot also serves as the starting
      // point for the correction run.
      const auto avant = Images(B());
      EXPECT_EQ(Verifier(*d, B(), table, numero, TypeOptionsVerification{OV_AvecMessage}),
                std::vector<std::string>{d->Champ + " incorrect" + standard});
      EXPECT_TRUE(Changees(avant, B()).empty());

      const uint32_t etablissementsAvant = Base->FEtablissement->NombreArticles();
      const std::vector<std::string> corrige =
          Verifier(*d, B(), table, numero, TypeOptionsVerification{OV_AvecCorrection});
      // Stops the test before the two lines are indexed: the first reports the fault, the second
      // what was done about it.
      ASSERT_EQ(corrige.size(), 2u);
      EXPECT_EQ(corrige[0], d->Champ + " incorrect" + standard);
      if (d->Genre == TypeGenreVerification::Suppression) {
        EXPECT_EQ(corrige[1], std::string(MsgSuppressionArticleEffectuee) + standard);
        EXPECT_FALSE(table->Existe(numero));
        EXPECT_EQ(Changees(avant, B()), std::vector<std::string>{table->ClassName()});
        // The correction has already removed the article, so both reading the field and the final
        // DetruireArticle must be skipped.
        continue;
      }
      EXPECT_EQ(corrige[1], std::string(MsgModificationArticleEffectuee) + standard);
      const uint32_t valeur = ValeurDe(*table, numero, d->Offset);
      std::vector<std::string> changees = {table->ClassName()};
      // The one correction that touches two tables: it creates an establishment and writes its
      // number into the broken article.
      if (d->Valeur && d->Champ == "NumeroEtablissement") {
        // A new establishment, empty, is the one named.
        EXPECT_EQ(Base->FEtablissement->NombreArticles(), etablissementsAvant + 1);
        ASSERT_TRUE(Base->FEtablissement->Existe(valeur));
        EXPECT_EQ(Base->FEtablissement->Get(valeur).Nom, "");
        changees = {"TXiEtablissement", table->ClassName()};
        // Both sides are sorted because Changees returns tables in address order, which can vary
        // between runs.
        std::sort(changees.begin(), changees.end());
        std::vector<std::string> vues = Changees(avant, B());
        std::sort(vues.begin(), vues.end());
        EXPECT_EQ(vues, changees);
      } else {
        // Stays 0 for a row without Valeur, and for any field not named below.
        uint32_t valeurAttendue = 0;
        // The value each row writes, by its field: the main establishment, the empty contract, the first profile.
        if (d->Valeur && d->Champ == "NumeroEtablissementBase") valeurAttendue = etablissement;
        if (d->Valeur && d->Champ == "NumeroContrat") valeurAttendue = contrat;
        if (d->Valeur && d->Champ == "NumeroAutorisation") valeurAttendue = profil;
        EXPECT_EQ(valeur, valeurAttendue);
        EXPECT_EQ(Changees(avant, B()), changees);
      }
      // Clears the way for the next row of the same table. A new establishment made by a
      // correction stays in the base, which is harmless to later rows since each takes its own
      // snapshot and count.
      table->DetruireArticle(numero);
    }
  }
  // Guards against rows being silently skipped. The field names in ListesAttendues add up to it:
  // Personnel 6, InspecteurPedagogique 4, three tables with 3, three with 2 and eight with 1, so 6
  // + 4 + 9 + 6 + 8 = 33. Adding or removing a reference row means updating both the list and this
  // number.
  EXPECT_EQ(lignes, 33);
}

}  // namespace NV_FICHIER
}  // namespace nv
