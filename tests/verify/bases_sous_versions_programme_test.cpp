// The server program's base given a file of each sub-release of 15 and 16 that the corrections after a
// load tell apart, with the steps registered as the program registers them: one base holding what
// those corrections change, its file given the version of each sub-release in turn; read by the
// program's base, the dump of what the corrections touch equals the one written by hand below (at a
// version only the corrections whose boundary lies after it act), the same on a second read; once saved
// (in the current version) and given the same content again, the base reopened keeps it.
#include <gtest/gtest.h>

#include <map>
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
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "serveur/base_programme.h"
#include "serveur/conversion_previsionnel_serveur.h"
#include "serveur/depositionnement_apres_chargement.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/support/base_format15_essai.h"
#include "storage/timetable/support/parametres_zyv_stockes.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;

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
  // AFichier read twice by the program's base: each time the dump ADump makes of it is AAttendu.
  void LireDeuxFois(const std::string& AFichier, std::string (*ADump)(TBaseServeurProgramme&),
                    const std::string& AAttendu) {
    for (int lecture = 0; lecture < 2; ++lecture) {
      SCOPED_TRACE(lecture);
      test::EcrireFichier(Fichier(), AFichier);
      IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
      EXPECT_FALSE(programme->Ouvrir(Dossier()));
      EXPECT_EQ(ADump(*programme), AAttendu);
      programme->Fermer();
    }
  }
  // AFichier read by the program's base and saved at its close, then open again: in the current version.
  IPtr<TBaseServeurProgramme> LireEnregistrerEtRouvrir(const std::string& AFichier) {
    test::EcrireFichier(Fichier(), AFichier);
    IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
    EXPECT_FALSE(programme->Ouvrir(Dossier()));
    programme->Fermer();
    EXPECT_FALSE(programme->Ouvrir(Dossier()));
    EXPECT_TRUE(VersionsEgales(programme->NetBase()->GetVersionLue(), test::Version("ZYV", 16, 0, 3, 11), 4))
        << "saved in the current version";
    return programme;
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

// The article made in the table with the next ident of the table's counter (which it then holds).
template <class TTable, class TArticle>
uint32_t CreerAvecIdent(TTable& ATable, TArticle& AArticle) {
  AArticle.Ident = ATable.CompteurIdent() + 1;
  const uint32_t numero = ATable.CreerArticle(AArticle);
  ATable.SetCompteurIdent(AArticle.Ident);
  return numero;
}

// A bank holiday of 1 January 2026, outside the school year from 2 September 2024.
TDateTime JourFerieHorsAnnee() { return EncoderDate(2026, 1, 1); }

// What the corrections of a version 16 base change, given to the base (made or brought back):
//   - the empty alternation with weeks 1 to 10 (emptied below 16.0.3.11);
//   - a bank holiday outside the school year (deleted below 16.0.3.1);
//   - a course's cancellation caused by the absence of a teacher the course does not hold (deleted
//     below 16.0.3.6);
//   - a same-day constraint of two subjects with a maximum of 3 hours, which only the hourly kinds carry
//     (the maximum set to 0 below 16.0.1.1);
//   - a parent whose password is known (a random one drawn for every parent below 16.0.1.3);
//   - a split structure whose duration differs from its subject-MEF relation's (detached from the
//     relation below 16.0.3.5);
//   - a course holding a room of a room group on a week outside the school year alone: below 16.0.2.1
//     the room's group is tried in its place on that week and refused by the course service (the group
//     holds the room the course holds there), no other candidate is left, and the room is removed on
//     that week.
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

  if (ABase.FAnnulationCours->NombreArticles() == 0) {
    // The teacher, the course and the absence are those of the base once made.
    uint32_t prof = 0;
    for (uint32_t numero : ABase.FProfesseur->NumerosArticles())
      if (static_cast<std::string>(ABase.FProfesseur->Get(numero).Nom) == "DURAND") prof = numero;
    if (!prof) ABase.GetService<IServiceProfesseur>()->Creer("DURAND", "Marie", prof);
    uint32_t cours = ABase.FCours->NombreArticles() ? ABase.FCours->NumerosArticles().front() : 0;
    if (!cours) {
      TypeCours k;
      ABase.FCours->InitialiserArticle(k);
      cours = CreerAvecIdent(*ABase.FCours, k);
    }
    uint32_t absence =
        ABase.FAbsenceRessource->NombreArticles() ? ABase.FAbsenceRessource->NumerosArticles().front() : 0;
    if (!absence) {
      ASSERT_GT(ABase.FMotifAbsenceRessource->NombreArticles(), 0u);
      TypeAbsenceRessource a;
      ABase.FAbsenceRessource->InitialiserArticle(a);
      a.GenreRessource = G::Professeur;
      a.NumeroRessource = prof;
      a.NumeroMotif = ABase.FMotifAbsenceRessource->NumerosArticles().front();
      a.PlaceDebut = 0;
      a.PlaceFin = 1;
      absence = CreerAvecIdent(*ABase.FAbsenceRessource, a);
    }
    TypeAnnulationCours annulation;
    ABase.FAnnulationCours->InitialiserArticle(annulation);
    annulation.NumeroCours = cours;
    annulation.GenreCauseAnnulation = TypeGenreCauseAnnulation::gcaAbsence;
    annulation.NumeroCauseAnnulation = absence;
    annulation.DomaineAnnulation = TypeDomaine();
    annulation.DomaineAnnulation.Inclure(1);
    CreerAvecIdent(*ABase.FAnnulationCours, annulation);
  }

  // A MEF whose subject relation lasts an hour a class, and a split structure of that subject linked to
  // the relation for two hours a class.
  uint32_t mef = ABase.FMEF->NombreArticles() ? ABase.FMEF->NumerosArticles().front() : 0;
  if (!mef) {
    TypeMEF m;
    ABase.FMEF->InitialiserArticle(m);
    m.Code = TypeChaineCourte6("MEF1");
    mef = CreerAvecIdent(*ABase.FMEF, m);
  }
  const uint32_t neutre = ABase.FPonderation->NumeroPonderationNeutre();
  uint32_t relation =
      ABase.FRelationMatiereMEF->NombreArticles() ? ABase.FRelationMatiereMEF->NumerosArticles().front() : 0;
  if (!relation) {
    TypeRelationMatiereMEF r;
    ABase.FRelationMatiereMEF->InitialiserArticle(r);
    r.NumeroMatiere = maths;
    r.NumeroMEF = mef;
    r.NumeroPonderation = neutre;
    r.DureeClasseEtablissement = TypeDuree::Create(1.0 / 24);
    relation = CreerAvecIdent(*ABase.FRelationMatiereMEF, r);
  }
  uint32_t structure = ABase.FStructurePRV->NombreArticles() ? ABase.FStructurePRV->NumerosArticles().front() : 0;
  if (!structure) {
    TypeStructurePRV k;
    ABase.FStructurePRV->InitialiserArticle(k);
    k.NumeroMatiere = maths;
    k.NumeroSousMatiere = maths;
    k.NumeroPonderation = neutre;
    k.GenreDuree = TypeGenreDureePrev::gdpClasse;
    k.DureeMEF = TypeDuree::Create(2.0 / 24);
    structure = CreerAvecIdent(*ABase.FStructurePRV, k);
  }
  if (ABase.FRelationStructureMatiereMEF->NombreArticles() == 0) {
    TypeRelationStructureMatiereMEF l;
    ABase.FRelationStructureMatiereMEF->InitialiserArticle(l);
    l.NumeroStructure = structure;
    l.NumeroRelationMatiereMEF = relation;
    CreerAvecIdent(*ABase.FRelationStructureMatiereMEF, l);
  }

  // A course of its own holding a room of a room group on week 50 alone, outside the year's weeks.
  uint32_t salle = 0, groupeSalles = 0;
  for (uint32_t numero : ABase.FSalle->NumerosArticles()) {
    if (static_cast<std::string>(ABase.FSalle->Get(numero).Nom) == "S1") salle = numero;
    if (static_cast<std::string>(ABase.FSalle->Get(numero).Nom) == "GS") groupeSalles = numero;
  }
  if (!salle) {
    IPtr<IServiceSalle> salles = ABase.GetService<IServiceSalle>();
    salles->Creer("S1", salle);
    salles->Creer("GS", groupeSalles);
    TypeRelationSalles lien;
    ABase.FRelationSalles->InitialiserArticle(lien);
    lien.NumeroGroupe = groupeSalles;
    lien.NumeroSalle = salle;
    CreerAvecIdent(*ABase.FRelationSalles, lien);
  }
  bool salleTenue = false;
  for (uint32_t numero : ABase.FRelationCoursRessource->NumerosArticles())
    salleTenue = salleTenue || ABase.FRelationCoursRessource->Get(numero).GenreRessource == G::Salle;
  if (!salleTenue) {
    TypeCours k;
    ABase.FCours->InitialiserArticle(k);
    const uint32_t coursSalle = CreerAvecIdent(*ABase.FCours, k);
    TypeRelationCoursRessource r;
    ABase.FRelationCoursRessource->InitialiserArticle(r);
    r.NumeroCours = coursSalle;
    r.GenreRessource = G::Salle;
    r.NumeroRessource = salle;
    r.DomaineRelation = TypeDomaine();
    r.DomaineRelation.Inclure(50);
    r.NumeroAlternance = ABase.FAlternance->NumeroArticleVide();
    r.NumeroPonderation = ABase.FPonderation->NumeroPonderationNeutre();
    r.NumeroMatiere = maths;
    CreerAvecIdent(*ABase.FRelationCoursRessource, r);
  }

  if (!ABase.FJourFerie->NumeroArticleDeDateDebut(JourFerieHorsAnnee())) {
    TypeJourFerie ferie;
    ABase.FJourFerie->InitialiserArticle(ferie);
    ferie.Ident = 1;
    ferie.DateDebut = JourFerieHorsAnnee();
    ferie.DateFin = JourFerieHorsAnnee();
    ABase.FJourFerie->CreerArticle(ferie);
  }
}

// The first two lines of a dump: the version read and the empty alternation's weeks.
std::string VersionEtAlternanceVide(TBaseServeurProgramme& AProgramme) {
  TBaseXiZYV& b = *ConversionDynamique<TBaseXiZYV>(AProgramme.NetBase()->BaseXi());
  const TypeVersion& v = AProgramme.NetBase()->GetVersionLue();
  const uint32_t vide = b.FAlternance->NumeroArticleVide();
  return "version " + std::to_string(v.NoVersion) + "." + std::to_string(v.NoSousVersion) + "." +
         std::to_string(v.NoRelease) + "." + std::to_string(v.NoSousRelease) + "\nalternance vide " +
         (vide ? b.FAlternance->Get(vide).DomaineAlternance.ToString() : std::string("absente")) + "\n";
}

// The version read, then one line per correction: what it changes, as the base holds it.
std::string Dump(TBaseServeurProgramme& AProgramme) {
  TBaseXiZYV& b = *ConversionDynamique<TBaseXiZYV>(AProgramme.NetBase()->BaseXi());
  std::string o = VersionEtAlternanceVide(AProgramme);
  uint32_t contrainte = 0;
  const uint32_t maths = MatiereDeCode(b, "MATHS");
  const uint32_t physique = MatiereDeCode(b, "PHYS");
  o +=
      "contrainte meme journee " +
      (b.FContrainteMatiereClasse->Existe(0, maths, physique, TypeIncompatibiliteMatiereClasse::MemeJournee, contrainte)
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
  o += std::string("annulation par absence ") + (b.FAnnulationCours->NombreArticles() ? "presente" : "absente") + "\n";
  o += std::string("structure prv ") + (b.FRelationStructureMatiereMEF->NombreArticles() ? "liee" : "detachee") + "\n";
  std::string salles;
  for (uint32_t numero : b.FRelationCoursRessource->NumerosArticles()) {
    const TypeRelationCoursRessource r = b.FRelationCoursRessource->Get(numero);
    if (r.GenreRessource == G::Salle)
      salles += (salles.empty() ? "" : " ") + static_cast<std::string>(b.FSalle->Get(r.NumeroRessource).Nom) + "=" +
                r.DomaineRelation.ToString();
  }
  o += "salles du cours " + (salles.empty() ? std::string("aucune") : salles) + "\n";
  return o;
}

// The sub-releases of 16 and what each line of the dump reads once the file is read (before 16.0.2 the
// file holds the parameter section and the two tables of those versions; from 16.0.2.0 it is written as
// the server writes it, the version of its header changed).
struct TCasSousVersion16 {
  uint32_t Release;
  uint32_t SousRelease;
  const char* Alternance;
  uint32_t MaxContrainte;
  const char* MotDePasse;
  const char* JourFerie;
  const char* Annulation;
  const char* Structure;
  const char* Salles;
  std::string Attendu() const {
    return std::string("alternance vide ") + Alternance + "\ncontrainte meme journee max " +
           std::to_string(MaxContrainte) + "\nmot de passe du parent " + MotDePasse + "\njour ferie hors annee " +
           JourFerie + "\nannulation par absence " + Annulation + "\nstructure prv " + Structure +
           "\nsalles du cours " + Salles + "\n";
  }
};

const std::vector<TCasSousVersion16> CasSousVersions16 = {
    {0, 0, "[]", 0, "tire au hasard", "absent", "absente", "detachee", "aucune"},
    {1, 0, "[]", 0, "tire au hasard", "absent", "absente", "detachee", "aucune"},
    {1, 1, "[]", 3, "tire au hasard", "absent", "absente", "detachee", "aucune"},
    {1, 2, "[]", 3, "tire au hasard", "absent", "absente", "detachee", "aucune"},
    {1, 3, "[]", 3, "donne", "absent", "absente", "detachee", "aucune"},
    {2, 0, "[]", 3, "donne", "absent", "absente", "detachee", "aucune"},
    {2, 1, "[]", 3, "donne", "absent", "absente", "detachee", "S1=[50]"},
    {3, 0, "[]", 3, "donne", "absent", "absente", "detachee", "S1=[50]"},
    {3, 1, "[]", 3, "donne", "present", "absente", "detachee", "S1=[50]"},
    {3, 4, "[]", 3, "donne", "present", "absente", "detachee", "S1=[50]"},
    {3, 5, "[]", 3, "donne", "present", "absente", "liee", "S1=[50]"},
    {3, 6, "[]", 3, "donne", "present", "presente", "liee", "S1=[50]"},
    {3, 10, "[]", 3, "donne", "present", "presente", "liee", "S1=[50]"},
    {3, 11, "[1..10]", 3, "donne", "present", "presente", "liee", "S1=[50]"},
};

// The file of 16.0.R.S made from the bytes of a base the server wrote.
std::string Fichier16(const std::string& A16, uint32_t ARelease, uint32_t ASousRelease) {
  // The labels block of those versions holds the seven extraction labels.
  if (ARelease < 2) return test::FichierFormat16Avant1602(A16, test::Version("ZYV", 16, 0, ARelease, ASousRelease), 7);
  if (ARelease == 2) return test::FichierFormat16Avant1603(A16, test::Version("ZYV", 16, 0, ARelease, ASousRelease));
  std::string o = A16;
  // The four numbers of the version in the file header.
  o.replace(260, 16, test::Card(16) + test::Card(0) + test::Card(ARelease) + test::Card(ASousRelease));
  return o;
}

TEST_F(BasesSousVersionsProgramme, EachSubReleaseOf16IsCorrectedByTheRowsPastItTheSameOnEachReadAndNotOnceSaved) {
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
  for (const TCasSousVersion16& cas : CasSousVersions16) {
    const std::string version = "16.0." + std::to_string(cas.Release) + "." + std::to_string(cas.SousRelease);
    SCOPED_TRACE(version);
    const std::string ancienne = Fichier16(fixture, cas.Release, cas.SousRelease);
    LireDeuxFois(ancienne, &Dump, "version " + version + "\n" + cas.Attendu());
  }
  // The file of 16.0.0.0, corrected by every row once read and saved in the current version: given the
  // same content again, it keeps it when reopened.
  IPtr<TBaseServeurProgramme> programme = LireEnregistrerEtRouvrir(Fichier16(fixture, 0, 0));
  DonnerContenu(Base(*programme));
  programme->Fermer();
  EXPECT_FALSE(programme->Ouvrir(Dossier()));
  EXPECT_EQ(Dump(*programme), std::string("version 16.0.3.11\n") + CasSousVersions16.back().Attendu())
      << "not corrected again";
  programme->Fermer();
}

// The dump of a base read from a 15 file: the version read, the empty alternation's weeks, the maximum
// of the same-day constraint of the subjects of idents 11 and 12, whether those of idents 11 and 13 have a
// same-day constraint for every class (class 0), the statuses for a class, a group and
// a class part of the absence reason of ident 50, and the bank holiday of ident 1.
std::string Dump15(TBaseServeurProgramme& AProgramme) {
  TBaseXiZYV& b = *ConversionDynamique<TBaseXiZYV>(AProgramme.NetBase()->BaseXi());
  std::string o = VersionEtAlternanceVide(AProgramme);
  uint32_t contrainte = 0;
  o += "contrainte meme journee " +
       (b.FContrainteMatiereClasse->Existe(0, b.FMatiere->IdentEnNumero(11), b.FMatiere->IdentEnNumero(12),
                                           TypeIncompatibiliteMatiereClasse::MemeJournee, contrainte)
            ? "max " + std::to_string(b.FContrainteMatiereClasse->Get(contrainte).MaxHeures)
            : std::string("absente")) +
       "\n";
  o += std::string("contrainte de classe nulle ") +
       (b.FContrainteMatiereClasse->Existe(0, b.FMatiere->IdentEnNumero(11), b.FMatiere->IdentEnNumero(13),
                                           TypeIncompatibiliteMatiereClasse::MemeJournee, contrainte)
            ? "presente"
            : "absente") +
       "\n";
  const uint32_t motif = b.FMotifAbsenceRessource->IdentEnNumero(50);
  o += "motif statuts ";
  if (motif) {
    const TypeTableauStatutsMotifs& s = b.FMotifAbsenceRessource->Get(motif).StatutMotif;
    o += std::to_string(static_cast<int>(s[G::Classe])) + " " + std::to_string(static_cast<int>(s[G::Groupe])) + " " +
         std::to_string(static_cast<int>(s[G::PartieDivision]));
  } else {
    o += "absent";
  }
  o += std::string("\njour ferie ") + (b.FJourFerie->IdentEnNumero(1) ? "present" : "absent") + "\n";
  return o;
}

// The sub-releases of 15 and what the lines of the dump that differ between them read once the file is
// read (worked out from the version table: at a version only the rows whose boundary lies after it act).
struct TCasSousVersion15 {
  uint32_t Release;
  uint32_t SousRelease;
  const char* ClasseNulle;
  const char* Statuts;
  std::string Attendu() const {
    return std::string("alternance vide []\ncontrainte meme journee max 0\ncontrainte de classe nulle ") + ClasseNulle +
           "\nmotif statuts " + Statuts + "\njour ferie present\n";
  }
};

// The sub-releases of 15 in their own format (the 15 layouts of each table the file gives, the older
// parameter record), one on each side of every boundary the corrections name inside 15.0.1: the rows
// below 16.0.1.1 and 16.0.3.11 act on each; the same-day constraint of one class alone gets its
// counterpart for every class below 15.0.1.2 only; the reason's statuses are given to the groups and
// class parts below 15.0.1.7 only; the bank holiday outside the school year is left (its row acts on 16
// bases alone).
const std::vector<TCasSousVersion15> CasSousVersions15 = {
    {1, 0, "presente", "1 1 1"}, {1, 1, "presente", "1 1 1"}, {1, 2, "absente", "1 1 1"},
    {1, 3, "absente", "1 1 1"},  {1, 4, "absente", "1 1 1"},  {1, 5, "absente", "1 1 1"},
    {1, 6, "absente", "1 1 1"},  {1, 7, "absente", "1 0 0"},  {1, 9, "absente", "1 0 0"},
};

// A 15 file holding what the corrections of those versions change: the empty alternation with weeks 1
// to 10; two subjects of one discipline and their same-day constraint for every class (class 0) with a maximum of 3
// hours, which only the hourly kinds carry; a third subject and its same-day constraint with the first
// for one class alone (the class of ident 20, of a former establishment, its principal teacher of the
// discipline with a status), none for every class; an absence reason of administrative status for a class and
// none for a group or a class part; a bank holiday of 1 January 1990, before any school year.
TEST_F(BasesSousVersionsProgramme, EachSubReleaseOf15IsCorrectedByTheRowsPastItTheSameOnEachReadAndNotOnceSaved) {
  test::TChiffrementTestInstalle chiffrement;
  std::string courant;
  {
    IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(programme->Ouvrir(Dossier()));
    programme->Fermer();
    courant = test::LireFichier(Fichier());
  }
  using test::Card;
  using test::Large;
  using test::TRecord;
  // The 15 layouts: a discipline (58 bytes: ident, name of 8 wide characters, national discipline's
  // ident, label of 15), a subject (97: ident, code of 6, label of 30, colour, an ignored maximum,
  // discipline, size per group, an ignored flag), a constraint (21: ident, class,
  // subjects 1 and 2, kind on one byte, maximum), a reason (67: ident, colour, the five statuses by
  // genre, label of 25, two kinds), a bank holiday (20: ident, first and last dates), an alternation
  // (25: ident, code of 3, numerator, frequency choice, weeks).
  const auto matiere = [](uint32_t AIdent, const std::u16string& ACode, const std::u16string& ALibelle) {
    return TRecord(97).A(0, Card(AIdent)).A(4, Large(ACode)).A(18, Large(ALibelle)).A(88, Card(5)).Octets;
  };
  // A status (108: ident, label of 50), a teacher (1324: ident, name of 30, the discipline's ident at
  // 324, the status's at 411), a former establishment (1943: ident, name of 255, rank 1, a secondary one, national
  // number at 1036) and a class of it (220: ident, name of 16, its two principal teachers at 153 and 157, the
  // establishment at 199); the rest of each empty.
  const std::string statut = TRecord(108).A(0, Card(1)).A(4, Large(u"TITULAIRE")).Octets;
  const std::string professeur =
      TRecord(1324).A(0, Card(1)).A(4, Large(u"DURAND")).A(324, Card(5)).A(411, Card(1)).Octets;
  const std::string etablissement =
      TRecord(1943).A(0, Card(1)).A(4, Large(u"COLLEGE")).A(516, Card(1)).A(1036, Large(u"0690001A")).Octets;
  const std::string classe =
      TRecord(220).A(0, Card(20)).A(4, Large(u"3A")).A(153, Card(1)).A(157, Card(1)).A(199, Card(1)).Octets;
  const std::string discipline = TRecord(58).A(0, Card(5)).A(4, Large(u"SCIENCES")).A(26, Large(u"SCIENCES")).Octets;
  const std::string contrainte = TRecord(21)
                                     .A(0, Card(1))
                                     .A(8, Card(11))
                                     .A(12, Card(12))
                                     .A(16, test::Octets({1}))  // MemeJournee
                                     .A(17, Card(3))
                                     .Octets;
  const std::string contrainteDeClasse = TRecord(21)
                                             .A(0, Card(2))
                                             .A(4, Card(20))
                                             .A(8, Card(11))
                                             .A(12, Card(13))
                                             .A(16, test::Octets({1}))  // MemeJournee
                                             .Octets;
  const std::string motif =
      TRecord(67).A(0, Card(50)).A(8, test::Octets({0, 0, 1, 0, 0})).A(13, Large(u"STAGE")).Octets;
  const std::string ferie = TRecord(20)
                                .A(0, Card(1))
                                .A(4, test::Double(EncoderDate(1990, 1, 1)))
                                .A(12, test::Double(EncoderDate(1990, 1, 1)))
                                .Octets;
  const std::string alternanceVide = TRecord(25).A(0, Card(1)).A(17, test::Octets({0xFE, 0x07})).Octets;
  const std::map<std::string, test::TDonnee15> donnees = {
      {"DISCIPLINE", {"TNetDiscipline", test::Entete(5, 1) + discipline}},
      {"MATIERE",
       {"TNetMatiereZYVAvant1600", test::Entete(14, 3) + matiere(11, u"MATHS", u"MATHEMATIQUES") +
                                       matiere(12, u"PHYS", u"PHYSIQUE") + matiere(13, u"SVT", u"SCIENCES DE LA VIE")}},
      {"STATUT", {"TNetStatutZYVAvant1600", test::Entete(2, 1) + statut}},
      {"PROFESSEUR", {"TNetProfesseurZYVAvant1600", test::Entete(2, 1) + professeur}},
      {"ETABLISSEMENTZYVAVANTDRAVON", {"TNetEtablissementZYVAvantDravon", test::Entete(2, 1) + etablissement}},
      {"CLASSE", {"TNetClasseZYVAvant1600", test::Entete(21, 1) + classe}},
      {"CONTRAINTEMATIERECLASSE",
       {"TNetContrainteMatiereClasseZYVAvant1600", test::Entete(3, 2) + contrainte + contrainteDeClasse}},
      {"MOTIFABSENCERESSOURCE", {"TNetMotifAbsenceRessource", test::Entete(51, 1) + motif}},
      {"JOURFERIE", {"TNetJourFerie", test::Entete(2, 1) + ferie}},
      {"ALTERNANCE", {"TNetAlternanceZYVAvant1600", test::Entete(1, 1) + alternanceVide}},
  };
  for (const TCasSousVersion15& cas : CasSousVersions15) {
    const std::string version = "15.0." + std::to_string(cas.Release) + "." + std::to_string(cas.SousRelease);
    SCOPED_TRACE(version);
    const std::string ancienne =
        test::FichierFormat15(courant, test::Version("ZYV", 15, 0, cas.Release, cas.SousRelease), donnees);
    LireDeuxFois(ancienne, &Dump15, "version " + version + "\n" + cas.Attendu());
  }
  // The file of 15.0.1.0, corrected once read and saved in the current version: given the reason's
  // statuses, the constraint's maximum and the alternation's weeks of the 15 file again, and without the
  // constraint for every class made for the one of class 20, it keeps them when reopened.
  IPtr<TBaseServeurProgramme> programme =
      LireEnregistrerEtRouvrir(test::FichierFormat15(courant, test::Version("ZYV", 15, 0, 1, 0), donnees));
  TBaseXiZYV& b = Base(*programme);
  const uint32_t numeroMotif = b.FMotifAbsenceRessource->IdentEnNumero(50);
  ASSERT_NE(numeroMotif, 0u);
  TypeMotifAbsenceRessource m = b.FMotifAbsenceRessource->Get(numeroMotif);
  m.StatutMotif[G::Groupe] = TypeStatutMotif::SMAucun;
  m.StatutMotif[G::PartieDivision] = TypeStatutMotif::SMAucun;
  b.FMotifAbsenceRessource->ModifierArticle(numeroMotif, m);
  uint32_t numeroContrainte = 0;
  ASSERT_TRUE(b.FContrainteMatiereClasse->Existe(0, b.FMatiere->IdentEnNumero(11), b.FMatiere->IdentEnNumero(12),
                                                 TypeIncompatibiliteMatiereClasse::MemeJournee, numeroContrainte));
  TypeContrainteMatiereClasse c = b.FContrainteMatiereClasse->Get(numeroContrainte);
  c.MaxHeures = 3;
  b.FContrainteMatiereClasse->ModifierArticle(numeroContrainte, c);
  TypeAlternance a = b.FAlternance->Get(b.FAlternance->NumeroArticleVide());
  for (int s = 1; s <= 10; ++s) a.DomaineAlternance.Inclure(s);
  b.FAlternance->ModifierArticle(b.FAlternance->NumeroArticleVide(), a);
  uint32_t numeroClasseNulle = 0;
  ASSERT_TRUE(b.FContrainteMatiereClasse->Existe(0, b.FMatiere->IdentEnNumero(11), b.FMatiere->IdentEnNumero(13),
                                                 TypeIncompatibiliteMatiereClasse::MemeJournee, numeroClasseNulle));
  b.GetService<IServiceContrainteMatiereClasse>()->Supprimer(numeroClasseNulle, false);
  programme->Fermer();
  EXPECT_FALSE(programme->Ouvrir(Dossier()));
  EXPECT_EQ(Dump15(*programme),
            "version 16.0.3.11\nalternance vide [1..10]\ncontrainte meme journee max 3\n"
            "contrainte de classe nulle absente\nmotif statuts 1 0 0\njour ferie present\n")
      << "not corrected again";
  programme->Fermer();
}

}  // namespace NV_FICHIER
}  // namespace nv
