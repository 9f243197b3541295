// The server program's base given a file of each sub-release from 16.0.2.0 that the corrections after a
// load tell apart, with the steps registered as the program registers them: one base holding what
// those corrections change, its file given the version of each sub-release in turn; read by the
// program's base, the dump of what the corrections touch equals the one written by hand below (at a
// version only the corrections whose boundary lies after it act), the same on a second read; once saved
// (in the current version) and given the same content again, the base reopened keeps it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/date_heure.h"
#include "core/extensions.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/net_base.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "serveur/base_programme.h"
#include "serveur/conversion_previsionnel_serveur.h"
#include "serveur/depositionnement_apres_chargement.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/support/parametres_zyv_stockes.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {
namespace {

// The steps registered as the program registers them (given back after), a data folder of its own and
// the application registered in the version the server writes, past every boundary.
class BasesSousVersionsProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    FAvant = TSingletonDictionnaireExtensions::GetExtension(IEtapesApresChargementExternes::IID);
    if (FAvant) TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
    EnregistrerConversionPrevisionnelApresChargement();
    EnregistrerVerificationsApresChargement();
    EnregistrerDepositionnementApresChargement();
    ASSERT_TRUE(FDossier.Valide());
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
    if (FAvant) TSingletonDictionnaireExtensions::AjouterExtension(IEtapesApresChargementExternes::IID, FAvant.get());
  }
  std::string Dossier() const { return FDossier.Chemin() + "/"; }
  std::string Fichier() const { return Dossier() + NomFichierBaseServeur; }
  static TBaseXiZYV& Base(TBaseServeurProgramme& AProgramme) {
    return *ConversionDynamique<TBaseXiZYV>(AProgramme.NetBase()->BaseXi());
  }

  test::ApplicationEnregistree FApplication{test::Version("ZYV", 16, 0, 3, 11)};
  test::DossierTemporaire FDossier;
  IPtr<IInterface> FAvant;
};

// The password the fixture's parent holds, its 28 crypted bytes as hex.
constexpr const char* MotDePasseResponsable = "00112233445566778899AABBCCDDEEFF00112233445566778899AABB";

// The subject of that code (0 when the base has none).
uint32_t MatiereDeCode(TBaseXiZYV& ABase, const std::string& ACode) {
  for (uint32_t numero : ABase.FMatiere->NumerosArticles())
    if (static_cast<std::string>(ABase.FMatiere->Get(numero).Code) == ACode) return numero;
  return 0;
}

// A bank holiday of 1 January 2026, outside the school year from 2 September 2024.
TDateTime JourFerieHorsAnnee() { return EncoderDate(2026, 1, 1); }

// What the corrections of a version 16 base change, given to the base (made or brought back):
//   - the empty alternation with weeks 1 to 10 (emptied below 16.0.3.11);
//   - a bank holiday outside the school year (deleted below 16.0.3.1);
//   - a same-day constraint of two subjects with a maximum of 3 hours, which only the hourly kinds carry
//     (the maximum set to 0 below 16.0.1.1), and a parent whose password is known (a random one drawn
//     for every parent below 16.0.1.3): kept by every version from 16.0.2.0.
void DonnerContenu(TBaseXiZYV& ABase) {
  TParametresAnnee* annee = BlocParametresDeClasse<TParametresAnnee>(&ABase);
  ASSERT_NE(annee, nullptr);
  annee->SetPremiereEtDerniereDate(EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4), true);

  TXiAlternance& alternances = *ABase.FAlternance;
  const uint32_t vide = alternances.NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  TypeAlternance a = alternances.Get(vide);
  a.DomaineAlternance = TypeDomaine();
  for (int s = 1; s <= 10; ++s) a.DomaineAlternance.Inclure(s);
  alternances.ModifierArticle(vide, a);

  IPtr<IServiceMatiere> matieres = ABase.GetService<IServiceMatiere>();
  ASSERT_TRUE(matieres);
  uint32_t maths = MatiereDeCode(ABase, "MATHS");
  if (!maths) matieres->Creer("MATHEMATIQUES", "MATHS", 0, 0, false, maths);
  uint32_t physique = MatiereDeCode(ABase, "PHYS");
  if (!physique) matieres->Creer("PHYSIQUE", "PHYS", 0, 0, false, physique);
  TXiContrainteMatiereClasse& contraintes = *ABase.FContrainteMatiereClasse;
  uint32_t numero = 0;
  TypeContrainteMatiereClasse c;
  if (contraintes.Existe(0, maths, physique, TypeIncompatibiliteMatiereClasse::MemeJournee, numero)) {
    c = contraintes.Get(numero);
    c.MaxHeures = 3;
    contraintes.ModifierArticle(numero, c);
  } else {
    contraintes.InitialiserArticle(c);
    c.Ident = 1;
    c.NumeroMatiere1 = maths;
    c.NumeroMatiere2 = physique;
    c.Incompatibilite = TypeIncompatibiliteMatiereClasse::MemeJournee;
    c.MaxHeures = 3;
    contraintes.CreerArticle(c);
  }

  IPtr<IServiceResponsable> responsables = ABase.GetService<IServiceResponsable>();
  ASSERT_TRUE(responsables);
  uint32_t parent = ABase.FResponsable->NombreArticles() ? ABase.FResponsable->NumerosArticles().front() : 0;
  if (!parent) responsables->Creer("MARTIN", "Paul", "", 0, parent);
  ASSERT_NE(parent, 0u);
  if (!ABase.FAuthentifiant->Existe(ABase.FResponsable->Get(parent).NumeroAuthentifiant))
    responsables->AffecterAuthentifiantParDefaut(parent);
  responsables->ModifierMotDePasse(parent, MotDePasseResponsable, false);

  if (!ABase.FJourFerie->NumeroArticleDeDateDebut(JourFerieHorsAnnee())) {
    TypeJourFerie ferie;
    ABase.FJourFerie->InitialiserArticle(ferie);
    ferie.Ident = 1;
    ferie.DateDebut = JourFerieHorsAnnee();
    ferie.DateFin = JourFerieHorsAnnee();
    ABase.FJourFerie->CreerArticle(ferie);
  }
}

// The version read, then one line per correction: what it changes, as the base holds it.
std::string Dump(TBaseServeurProgramme& AProgramme) {
  TBaseXiZYV& b = *ConversionDynamique<TBaseXiZYV>(AProgramme.NetBase()->BaseXi());
  const TypeVersion& v = AProgramme.NetBase()->GetVersionLue();
  std::string o = "version " + std::to_string(v.NoVersion) + "." + std::to_string(v.NoSousVersion) + "." +
                  std::to_string(v.NoRelease) + "." + std::to_string(v.NoSousRelease) + "\n";
  const uint32_t vide = b.FAlternance->NumeroArticleVide();
  o += "alternance vide " + (vide ? b.FAlternance->Get(vide).DomaineAlternance.ToString() : std::string("absente")) +
       "\n";
  uint32_t contrainte = 0;
  const uint32_t maths = MatiereDeCode(b, "MATHS");
  const uint32_t physique = MatiereDeCode(b, "PHYS");
  o += "contrainte meme journee " +
       (b.FContrainteMatiereClasse->Existe(0, maths, physique, TypeIncompatibiliteMatiereClasse::MemeJournee,
                                           contrainte)
            ? "max " + std::to_string(b.FContrainteMatiereClasse->Get(contrainte).MaxHeures)
            : std::string("absente")) +
       "\n";
  std::string motDePasse = "absent";
  for (uint32_t parent : b.FResponsable->NumerosArticles()) {
    const uint32_t login = b.FResponsable->Get(parent).NumeroAuthentifiant;
    if (b.FAuthentifiant->Existe(login))
      motDePasse = MotDePasseCrypteVersHexa(b.FAuthentifiant->Get(login).MotDePasse) == MotDePasseResponsable
                       ? "donne"
                       : "tire au hasard";
  }
  o += "mot de passe du parent " + motDePasse + "\n";
  o += std::string("jour ferie hors annee ") +
       (b.FJourFerie->NumeroArticleDeDateDebut(JourFerieHorsAnnee()) ? "present" : "absent") + "\n";
  return o;
}

// What each sub-release's file becomes once read (worked out from the version table: at a version only
// the rows whose boundary lies after it act).
struct TCasSousVersion {
  uint32_t Release;
  uint32_t SousRelease;
  const char* Attendu;
};

// The versions from 16.0.2.0, whose parameter section and tables are written as the server writes
// them: the file is the server's own with the version of its header changed.
const std::vector<TCasSousVersion> CasSousVersions16 = {
    {2, 0, "alternance vide []\ncontrainte meme journee max 3\nmot de passe du parent donne\njour ferie hors annee absent\n"},
    {2, 1, "alternance vide []\ncontrainte meme journee max 3\nmot de passe du parent donne\njour ferie hors annee absent\n"},
    {3, 0, "alternance vide []\ncontrainte meme journee max 3\nmot de passe du parent donne\njour ferie hors annee absent\n"},
    {3, 1,
     "alternance vide []\ncontrainte meme journee max 3\nmot de passe du parent donne\njour ferie hors annee present\n"},
    {3, 6,
     "alternance vide []\ncontrainte meme journee max 3\nmot de passe du parent donne\njour ferie hors annee present\n"},
    {3, 10,
     "alternance vide []\ncontrainte meme journee max 3\nmot de passe du parent donne\njour ferie hors annee present\n"},
    {3, 11,
     "alternance vide [1..10]\ncontrainte meme journee max 3\nmot de passe du parent donne\n"
     "jour ferie hors annee present\n"},
};

TEST_F(BasesSousVersionsProgramme, EachSubReleaseFrom16_0_2IsCorrectedByTheRowsPastItTheSameOnEachReadAndNotOnceSaved) {
  test::TChiffrementTestInstalle chiffrement;
  std::string fixture;
  {
    IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(programme->Ouvrir(Dossier()));
    DonnerContenu(Base(*programme));
    programme->Fermer();
    fixture = test::LireFichier(Fichier());
    ASSERT_GT(fixture.size(), 276u);
  }
  for (const TCasSousVersion& cas : CasSousVersions16) {
    const std::string version = "16.0." + std::to_string(cas.Release) + "." + std::to_string(cas.SousRelease);
    SCOPED_TRACE(version);
    std::string ancienne = fixture;
    // The four numbers of the version in the file header.
    ancienne.replace(260, 16, test::Card(16) + test::Card(0) + test::Card(cas.Release) + test::Card(cas.SousRelease));
    for (int lecture = 0; lecture < 2; ++lecture) {
      SCOPED_TRACE(lecture);
      test::EcrireFichier(Fichier(), ancienne);
      IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
      EXPECT_FALSE(programme->Ouvrir(Dossier()));
      EXPECT_EQ(Dump(*programme), "version " + version + "\n" + cas.Attendu);
      programme->Fermer();
    }
  }
  // The file of 16.0.2.0, corrected once read and saved in the current version: given the same content
  // again, it keeps it when reopened.
  std::string ancienne = fixture;
  ancienne.replace(260, 16, test::Card(16) + test::Card(0) + test::Card(2) + test::Card(0));
  test::EcrireFichier(Fichier(), ancienne);
  IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
  EXPECT_FALSE(programme->Ouvrir(Dossier()));
  programme->Fermer();
  EXPECT_FALSE(programme->Ouvrir(Dossier()));
  EXPECT_TRUE(VersionsEgales(programme->NetBase()->GetVersionLue(), test::Version("ZYV", 16, 0, 3, 11), 4))
      << "saved in the current version";
  DonnerContenu(Base(*programme));
  programme->Fermer();
  EXPECT_FALSE(programme->Ouvrir(Dossier()));
  EXPECT_EQ(Dump(*programme), std::string("version 16.0.3.11\n") + CasSousVersions16.back().Attendu)
      << "not corrected again";
  programme->Fermer();
}

}  // namespace
}  // namespace nv
