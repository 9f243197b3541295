// The product base on file: its parameter blocks, the order of its tables after the shared ones, the
// conversion state from the version read, the rank helpers and the global base variables; the round
// trip of a base whose grid was set again, or whose blocks were changed, once created and open, the
// rollback of the labels after the grid lost sequences and of a grid and labels changed in one
// transaction; a new base and the base read back break no invariant.
#include "storage/timetable/net_base_zyv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "kernel/inspection_fichier_base.h"
#include "kernel/invariants_net_base.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_fichier.h"
#include "kernel/support/identifiants_doubles.h"
#include "kernel/support/invariants_fixtures.h"
#include "model/params/blocs_parametres.h"
#include "model/params/net_parametres_drv.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/params/support/parametres_drv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_conseils.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/timetable/carte_identite_zyv.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/net_parametres_zyv.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/net_base_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The product tables a base of the writing version writes after the shared ones, in the order of the
// file. The tables only older files hold register nothing: the former establishments ("ETABLISSEMENT-
// ZYVAVANTDRAVON", "ETABLISSEMENTVS"), the places and council pupils and parents before 14 ("LIEU",
// "ELEVECONSEIL", "PARENTDELEVECONSEIL"), the old precisions ("PRECISION"), the teachers' information
// before 16 ("INFOSPROFESSEUR") and the forecast of the bases before 15 ("RELATIONALIGNEMENTMATIERE",
// "SERVICECLASSEPREV", "RELATIONSERVICESCLASSEPREV", "RELATIONSERVICECLASSEPREVMATIEREMEF").
const std::vector<std::string> TablesEcritesZYV = {"JOURFERIE",
                                                   "MODALITE",
                                                   "ELEVEGEP",
                                                   "RELATIONGROUPEELEVEGEP",
                                                   "SERVICEGEP",
                                                   "RELATIONDIVISIONMEFGEP",
                                                   "MOTIFABSENCERESSOURCE",
                                                   "LIBELLECOURS",
                                                   "RELATIONPROFESSEURPROFESSEURGEP",
                                                   "GROUPE",
                                                   "CLASSE",
                                                   "PARTITION",
                                                   "PARTIEDECLASSE",
                                                   "RELATIONGROUPECOMPOSANTE",
                                                   "RELATIONPARTIESDECLASSE",
                                                   "PONDERATION",
                                                   "ABSENCERESSOURCE",
                                                   "RELATIONPROFMATIERE",
                                                   "RELATIONCLASSEMATIERE",
                                                   "RELATIONPROFAHE",
                                                   "CONTRAINTEMATIERECLASSE",
                                                   "STRUCTUREPRV",
                                                   "RELATIONDISCIPLINESTRUCTUREPRV",
                                                   "MEF",
                                                   "RELATIONCLASSEPREVMEF",
                                                   "ELEVE",
                                                   "RELATIONCLASSEMEF",
                                                   "RELATIONMATIEREMEF",
                                                   "RELATIONSTRUCTUREMATIEREMEF",
                                                   "RELATIONRELATIONSMATIEREMEF",
                                                   "FAMILLE",
                                                   "SOUSFAMILLE",
                                                   "RELATIONFAMILLE",
                                                   "PERIODENOTATION",
                                                   "SESSIONCONSEIL",
                                                   "PRESIDENTCONSEIL",
                                                   "HORAIRESESSION",
                                                   "AUTREPARTICIPANTCONSEIL",
                                                   "INDISPONIBILITEPARTICIPANTCONSEIL",
                                                   "COURS",
                                                   "RELATIONCOURSETIQUETTE",
                                                   "RELATIONCOURS",
                                                   "ANNULATIONCOURS",
                                                   "RELATIONCOURSSUBSTITUT",
                                                   "DISPONIBILITE",
                                                   "CONSEILDECLASSE",
                                                   "INDISPONIBILITECONSEIL",
                                                   "CONVOCATIONCONSEIL",
                                                   "COURSGENANTSESSION",
                                                   "RELATIONCOURSRESSOURCE",
                                                   "SESSIONRENCONTRE",
                                                   "RENCONTRE",
                                                   "RELATIONCLASSESESSIONRENCONTRE",
                                                   "RESPONSABLESELEVE",
                                                   "RELATIONRENCONTRERESPONSABLE",
                                                   "RELATIONSESSIONRENCONTREPROFSALLE",
                                                   "DISPONIBILITERENCONTRE",
                                                   "RELATIONPROFSINCOMPATIBLES",
                                                   "RELATIONPROFNIVEAU",
                                                   "RELATIONREMPLACANTMATIERE",
                                                   "RELATIONCOURSSERVICEGEP",
                                                   "RELATIONMATIEREELEVEGEP",
                                                   "RELATIONMATIEREMEFGEP",
                                                   "RELATIONGROUPEDIVISIONGEP",
                                                   "RELATIONRESSOURCEELEVE",
                                                   "RELATIONMATIEREELEVE",
                                                   "ALIGNEMENTPREVISIONNEL",
                                                   "ALIGNEMENTMATIEREPREVISIONNEL",
                                                   "SERVICEPREVISIONNEL",
                                                   "RELATIONSERVICESPREVISIONNELS",
                                                   "COURSPREVISIONNEL",
                                                   "PROFESSEURPREVISIONNEL",
                                                   "RELATIONPROFESSEURPREVISIONNEL",
                                                   "RELATIONSERVICEPREVISIONNELMATIEREMEF",
                                                   "VIOLATION",
                                                   "RELATIONVIOLATIONCOURS",
                                                   "RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
                                                   "PRIORITERESSOURCEGROUPEDESALLES",
                                                   "POLEDISCIPLINAIRE",
                                                   "RELATIONPROFPOLEDISCIPLINAIRE",
                                                   "STRUCTURECLASSEPREV",
                                                   "RELATIONSTRUCTURESERVICECLASSEPREV",
                                                   "RELATIONABSENCEPROF",
                                                   "PUBLICATION",
                                                   "PREFSOPTIM",
                                                   "SAISIEPRECISION",
                                                   "MODIFICATIONRESSOURCE",
                                                   "LETTRETYPE",
                                                   "LETTREENVOYEE",
                                                   "SMSTYPE",
                                                   "SMSENVOYE"};

std::vector<std::string> Avec(std::vector<std::string> ADebut, const std::vector<std::string>& ASuite) {
  ADebut.insert(ADebut.end(), ASuite.begin(), ASuite.end());
  return ADebut;
}

// One name a line, so that a failure shows the lines that differ.
std::string Lignes(const std::vector<std::string>& ANoms) {
  std::string texte;
  for (const std::string& nom : ANoms) texte += nom + "\n";
  return texte;
}

// Every datum a new product base writes, in the order of the file.
std::vector<std::string> DonneesEcrites() {
  return Avec(Avec({NomNetDonneeParametresBase}, TablesEcritesDrv), TablesEcritesZYV);
}

// The names of the DATA blocks of a base file.
std::vector<std::string> BlocsDuFichier(const std::string& AFichier, std::string& AOctets) {
  std::string raison;
  EXPECT_TRUE(LireFichierBase(AFichier, AOctets, raison)) << raison;
  const TResultatInspection r = InspecterFichierBase(AOctets, AFichier);
  EXPECT_TRUE(r.EstSain()) << InspectionEnTexte(r);
  std::vector<std::string> donnees;
  for (const TElementInspecte& e : r.Elements)
    if (e.Genre == "DATA") donnees.push_back(e.Nom);
  return donnees;
}

class BaseZYV : public ::testing::Test {
 protected:
  // The identity card that every write puts in the parameters carries the time of the write: a fixed
  // clock, so that two writes a second apart give the same bytes.
  void SetUp() override {
    FHorlogePrecedente = TCarteIdentiteBaseZYV::InstallerHorloge([] { return EncoderDate(2024, 3, 15) + 0.5; });
    ASSERT_TRUE(FDossier.Valide());
  }
  void TearDown() override { TCarteIdentiteBaseZYV::InstallerHorloge(FHorlogePrecedente); }
  std::string Fichier(const char* ANom = "Base.zyv") const { return FDossier / ANom; }

  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
  THorlogeCarteIdentite FHorlogePrecedente;
};

// A new base gets the predefined articles of the shared and product tables, writes its data in the
// order of the file, writes the same bytes again, and a base reading the file holds the same tables and
// parameter blocks.
TEST_F(BaseZYV, ANewBaseIsWrittenInTheOrderOfTheFileReadBackEqualAndWrittenAgainTheSame) {
  TChiffrementTestInstalle chiffrement;
  std::vector<std::string> donneesEcrites;
  std::string parametresEcrits;
  const std::vector<std::string> tables = Avec(TablesEcritesDrv, TablesEcritesZYV);
  {
    TBaseZYVEssai b(Fichier());
    IPtr<IErreur> erreur = b.CreerSurFichier();
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    EXPECT_EQ(Lignes(b.Donnees()), Lignes(DonneesEcrites()));
    EXPECT_FALSE(b.NetBase->EstDansEtat(ebEnConversion));
    // The tables with predefined articles have them, the product's as the shared ones.
    for (const char* table : {"CLASSE", "GROUPE", "PARTIEDECLASSE", "PERIODENOTATION", "LIBELLECOURS", "MODALITE",
                              "PONDERATION", "MOTIFABSENCERESSOURCE", "POLEDISCIPLINAIRE",
                              "RELATIONASSOUPLISSEMENTMATIERERESSOURCE", "CIVILITE", "MATIERE"}) {
      TNetXi* netXi = b.NetBase->NetTable(table);
      ASSERT_NE(netXi, nullptr) << table;
      EXPECT_GT(netXi->XiObj()->NombreArticles(), 0u) << table;
    }
    BlocParametresDeClasse<TParametresLibelle>(b.BaseXi)->SetLibelleSemaineA("Paire");
    BlocParametresDeClasse<TParametresGrille>(b.BaseXi)->SetPlacesParSequence(3);
    b.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    for (const std::string& nom : tables)
      donneesEcrites.push_back(EcrireDonnee(*b.NetBase->NetTable(nom), FormatterZYV()));
    parametresEcrits = b.Parametres();
    b.NetBase->FermerBase();
    b.NetBase->FermerFichiers();
  }
  std::string premier;
  EXPECT_EQ(Lignes(BlocsDuFichier(Fichier(), premier)), Lignes(DonneesEcrites()));

  {
    TBaseZYVEssai relue(Fichier());
    relue.AjouterServices();
    IPtr<IErreur> erreur;
    relue.NetBase->LireBaseDepuisFichiers(relue.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr,
                                          erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    EXPECT_EQ(relue.NetBase->LecturesParametres, 1);
    EXPECT_FALSE(relue.NetBase->EstDansEtat(ebEnConversion));
    EXPECT_EQ(Lignes(relue.Donnees()), Lignes(DonneesEcrites()));
    EXPECT_EQ(BlocParametresDeClasse<TParametresLibelle>(relue.BaseXi)->LibelleSemaineA(), "Paire");
    EXPECT_EQ(BlocParametresDeClasse<TParametresGrille>(relue.BaseXi)->PlacesParSequence(), 3u);
    EXPECT_EQ(Hex(relue.Parametres()), Hex(parametresEcrits));
    for (size_t i = 0; i < tables.size(); ++i)
      EXPECT_EQ(Hex(EcrireDonnee(*relue.NetBase->NetTable(tables[i]), FormatterZYV())), Hex(donneesEcrites[i]))
          << tables[i];
    // Nothing was created again on reading.
    for (const std::string& appel : relue.Communs->Vocabulaire.Appels) ADD_FAILURE() << appel;
    for (const std::string& appel : relue.Produit->Classes.Appels) ADD_FAILURE() << appel;
    for (const std::string& appel : relue.Produit->Vocabulaire.Appels) ADD_FAILURE() << appel;

    // The base read writes the same file again, byte for byte.
    relue.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    relue.NetBase->FermerBase();
    relue.NetBase->FermerFichiers();
  }
  std::string second;
  BlocsDuFichier(Fichier(), second);
  EXPECT_EQ(second.size(), premier.size());
  EXPECT_TRUE(second == premier);
}

// A new base and the base read back from its file break no invariant, their tables' indexes included:
// every table that keeps idents knows its ident index under number 1, the number a walk by index asks
// for.
TEST_F(BaseZYV, ANewBaseAndTheBaseReadBackBreakNoInvariant) {
  TChiffrementTestInstalle chiffrement;
  const auto verifier = [](TBaseZYVEssai& ABase) {
    EXPECT_TRUE(SansFaute(InvariantsNetBase(*ABase.NetBase, true)));
    for (int32_t i = 0; i < ABase.BaseXi->NombreTables(); ++i)
      if (TXiClientServeur_* table = ABase.BaseXi->TableDIndice(i); table && table->IndexParIdent()) {
        EXPECT_EQ(table->IndexComparaison(1), table->IndexParIdent()) << table->ClassName();
      }
  };
  {
    TBaseZYVEssai b(Fichier());
    IPtr<IErreur> erreur = b.CreerSurFichier();
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    verifier(b);
    b.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    b.NetBase->FermerBase();
    b.NetBase->FermerFichiers();
  }
  TBaseZYVEssai relue(Fichier());
  relue.AjouterServices();
  IPtr<IErreur> erreur;
  relue.NetBase->LireBaseDepuisFichiers(relue.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr,
                                        erreur);
  ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  verifier(relue);
  relue.NetBase->FermerBase();
  relue.NetBase->FermerFichiers();
}

// A new base on file ANom, its blocks left as the creation leaves them or given the values of a new
// base, then changed by AChanger; written, read back (AVerifier sees the base read), written again.
// The "PARAM" section read back must be the one written, and the second file the first byte for byte.
void EcrireRelireReecrire(const std::string& ANom, bool ABlocsNouvelleBase,
                          const std::function<void(TBaseXiZYV&)>& AChanger,
                          const std::function<void(TBaseXiZYV&)>& AVerifier) {
  std::string parametresEcrits;
  {
    TBaseZYVEssai b(ANom);
    IPtr<IErreur> erreur = b.CreerSurFichier();
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    if (ABlocsNouvelleBase) {
      ASSERT_TRUE(InitialiserParametresNouvelleBaseZYV(b.BaseXi));
    }
    AChanger(*b.BaseXi);
    b.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    parametresEcrits = b.Parametres();
    b.NetBase->FermerBase();
    b.NetBase->FermerFichiers();
  }
  std::string premier;
  BlocsDuFichier(ANom, premier);
  {
    TBaseZYVEssai relue(ANom);
    relue.AjouterServices();
    IPtr<IErreur> erreur;
    ASSERT_NO_THROW(relue.NetBase->LireBaseDepuisFichiers(relue.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, 0,
                                                          0, nullptr, erreur));
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    EXPECT_EQ(Hex(relue.Parametres()), Hex(parametresEcrits));
    AVerifier(*relue.BaseXi);
    relue.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    relue.NetBase->FermerBase();
    relue.NetBase->FermerFichiers();
  }
  std::string second;
  BlocsDuFichier(ANom, second);
  EXPECT_EQ(second.size(), premier.size());
  EXPECT_TRUE(second == premier);
}

// The grid set again on a base already created and open, in several shapes (working days, sequences
// and places a day, half-board period), on a base whose labels were never set (no sequence label) and
// on one whose labels follow the new-base grid (ten sequence labels): the labels block writes as many
// sequences as the grid has, which is what its reader reads.
TEST_F(BaseZYV, AGridSetAgainOnAnOpenBaseIsWrittenReadBackAndWrittenAgainTheSame) {
  TChiffrementTestInstalle chiffrement;
  const struct {
    const char* Nom;
    TypeJoursOuvres Jours;
    uint32_t Sequences, PlacesParSequence;
    double DureeSequence;
    uint32_t DebutDemiPension, FinDemiPension;
  } cas[] = {
      {"five days of ten places", {true, true, true, true, true, false, false}, 10, 1, 1.0 / 24, 4, 5},
      {"six days of eight sequences of two", {true, true, true, true, true, true, false}, 8, 2, 1.0 / 24, 8, 10},
      {"four days of twelve half-hours", {true, true, false, true, true, false, false}, 12, 1, 1.0 / 48, 6, 8},
      {"seven days of three sequences of three", {true, true, true, true, true, true, true}, 3, 3, 1.0 / 8, 3, 6},
  };
  for (const bool blocsNouvelleBase : {false, true})
    for (const auto& k : cas) {
      SCOPED_TRACE(std::string(k.Nom) + (blocsNouvelleBase ? ", blocks of a new base" : ", blocks as created"));
      const std::string nom = Fichier(blocsNouvelleBase ? "Nouvelle.zyv" : "Creee.zyv");
      EcrireRelireReecrire(
          nom, blocsNouvelleBase,
          [&](TBaseXiZYV& ABase) {
            TypeParametresGrilleNouvelleBase grille;
            TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
            grille.JoursOuvres = k.Jours;
            grille.SequencesParJour = k.Sequences;
            grille.PlacesParSequence = k.PlacesParSequence;
            grille.DureeSequence = TypeDuree::Create(k.DureeSequence);
            TParametresGrille& g = *BlocParametresDeClasse<TParametresGrille>(&ABase);
            g.InitialiserParametresGrille(grille);
            g.SetDemiPensionDebutFin(k.DebutDemiPension, k.FinDemiPension);
          },
          [&](TBaseXiZYV& ABase) {
            const TParametresGrille& g = *BlocParametresDeClasse<TParametresGrille>(&ABase);
            EXPECT_EQ(g.JoursOuvres(), k.Jours);
            EXPECT_EQ(g.SequencesParJour(), k.Sequences);
            EXPECT_EQ(g.PlacesParJour(), k.Sequences * k.PlacesParSequence);
            EXPECT_EQ(g.DemiPension().FDebutDemiPension, k.DebutDemiPension);
            EXPECT_EQ(g.DemiPension().FFinDemiPension, k.FinDemiPension);
            const TParametresLibelle& l = *BlocParametresDeClasse<TParametresLibelle>(&ABase);
            ASSERT_EQ(l.Sequences().size(), k.Sequences);
            // The labels of the sequences both grids have are kept, the others are cleared.
            for (uint32_t s = 0; s < k.Sequences; ++s)
              EXPECT_EQ(l.StrSequence(s), blocsNouvelleBase && s < 10 ? std::to_string(s + 1) : "") << s;
          });
    }
}

// The setters of the blocks used on a base already created and open keep the round trip, those that
// change the grid's shape first.
TEST_F(BaseZYV, TheBlocksChangedOnAnOpenBaseAreWrittenReadBackAndWrittenAgainTheSame) {
  TChiffrementTestInstalle chiffrement;
  using B = TBaseXiZYV;
  const auto grille = [](B& ABase) -> TParametresGrille& { return *BlocParametresDeClasse<TParametresGrille>(&ABase); };
  const auto libelle = [](B& ABase) -> TParametresLibelle& {
    return *BlocParametresDeClasse<TParametresLibelle>(&ABase);
  };
  const struct {
    const char* Nom;
    std::function<void(B&)> Changer;
    uint32_t Sequences;
    const char* QuatriemeSequence = "4";
  } cas[] = {
      {"fewer sequences a day", [&](B& b) { grille(b).SetSequencesParJour(8); }, 8},
      {"more sequences a day", [&](B& b) { grille(b).SetSequencesParJour(12); }, 12},
      {"one place a sequence", [&](B& b) { grille(b).SetPlacesParSequence(1); }, 10},
      {"five working days",
       [&](B& b) {
         grille(b).SetJoursOuvres({true, true, true, true, true, false, false});
       },
       10},
      {"a continuous day", [&](B& b) { grille(b).SetJourneeContinue(true); }, 10},
      {"a half-board period", [&](B& b) { grille(b).SetDemiPensionDebutFin(7, 9); }, 10},
      {"more sequences, then the labels filled and one renamed",
       [&](B& b) {
         grille(b).SetSequencesParJour(11);
         libelle(b).SetRemplirSequencesParDefaut();
         libelle(b).SetStrSequence(3, "Mat");
       },
       11, "Mat"},
      {"the time labels filled from 07:30",
       [&](B& b) { libelle(b).SetRemplirLibelleHeures(0, TypePositionPlage::H_Debut, false, false, 7.5 / 24); }, 10},
      {"a closing day and the school year",
       [&](B& b) {
         TParametresAnnee& a = *BlocParametresDeClasse<TParametresAnnee>(&b);
         a.SetJourFermeture(TypeDemiJournee::Matin, true, a.PremiereDate() + 14);
         a.SetAnneeScolaire("2025-2026");
       },
       10},
      {"a break place and a comment",
       [&](B& b) {
         BlocParametresDeClasse<TParametresSite>(&b)->SetPause1Position(4);
         BlocParametresDeClasse<TParametresConfiguration>(&b)->SetCommentaireBase("Base d'essai");
       },
       10},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Nom);
    EcrireRelireReecrire(Fichier(), true, k.Changer, [&](B& ABase) {
      EXPECT_EQ(grille(ABase).SequencesParJour(), k.Sequences);
      EXPECT_EQ(libelle(ABase).Sequences().size(), k.Sequences);
      EXPECT_EQ(libelle(ABase).StrSequence(3), k.QuatriemeSequence);
    });
  }
}

// The labels' rollback image is the stored form too: taken after the grid lost sequences, it holds as
// many sequences as the grid now has and a rollback reads it back whole.
TEST_F(BaseZYV, TheLabelsChangedAfterTheGridLostSequencesAreRolledBack) {
  TChiffrementTestInstalle chiffrement;
  TBaseZYVEssai b(Fichier());
  IPtr<IErreur> erreur = b.CreerSurFichier();
  ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  ASSERT_TRUE(InitialiserParametresNouvelleBaseZYV(b.BaseXi));
  BlocParametresDeClasse<TParametresGrille>(b.BaseXi)->SetSequencesParJour(8);
  TParametresLibelle& l = *BlocParametresDeClasse<TParametresLibelle>(b.BaseXi);
  IPtr<ITransactionBase> t = b.NetBase->CreerTransaction(false);
  l.SetStrSequence(2, "Mat");
  ASSERT_NO_THROW(t->Rollback());
  ASSERT_EQ(l.Sequences().size(), 8u);
  EXPECT_EQ(l.StrSequence(2), "3");
  EXPECT_EQ(l.StrSequence(7), "8");
  b.NetBase->FermerBase();
  b.NetBase->FermerFichiers();
}

// The grid's sequences or places a day and the labels changed in one transaction, in either order, are
// rolled back to exactly the grid and the labels from before it: the labels were saved while the grid
// still had its old shape, and "GRL" is read back before "LIBL", whose sequences it counts.
TEST_F(BaseZYV, AGridAndLabelsChangedInOneTransactionAreRolledBackExactly) {
  TChiffrementTestInstalle chiffrement;
  constexpr auto Fin = TypePositionPlage::H_Fin;
  const struct {
    const char* Nom;
    const char* Fichier;
    std::function<void(TParametresGrille&, TParametresLibelle&)> Changer;
  } cas[] = {
      {"more sequences, then sequence labels", "Plus.zyv",
       [](TParametresGrille& g, TParametresLibelle& l) {
         g.SetSequencesParJour(12);
         l.SetStrSequence(2, "Mat");
         l.SetStrSequence(11, "Soi");
       }},
      {"fewer sequences, then a sequence label", "Moins.zyv",
       [](TParametresGrille& g, TParametresLibelle& l) {
         g.SetSequencesParJour(8);
         l.SetStrSequence(2, "Mat");
       }},
      {"one place a sequence, then a time label", "Place.zyv",
       [&](TParametresGrille& g, TParametresLibelle& l) {
         g.SetPlacesParSequence(1);
         l.SetHeureLibelleHoraire(Fin, 5, 13.0 / 24);
       }},
      {"a sequence label, then more sequences and places, then the labels filled", "Avant.zyv",
       [](TParametresGrille& g, TParametresLibelle& l) {
         l.SetStrSequence(0, "M1");
         g.SetSequencesParJour(11);
         g.SetPlacesParSequence(3);
         l.SetRemplirSequencesParDefaut();
         l.SetRemplirLibelleHeures(0, TypePositionPlage::H_Debut, false, false, 7.5 / 24);
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseZYVEssai b(Fichier(c.Fichier));
    IPtr<IErreur> erreur = b.CreerSurFichier();
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    ASSERT_TRUE(InitialiserParametresNouvelleBaseZYV(b.BaseXi));
    TParametresGrille& g = *BlocParametresDeClasse<TParametresGrille>(b.BaseXi);
    TParametresLibelle& l = *BlocParametresDeClasse<TParametresLibelle>(b.BaseXi);
    const auto images = [&] {
      return std::vector<std::string>{Hex(ImageBloc<TNetParametresGrille>(g)),
                                      Hex(ImageBloc<TNetParametresLibelle>(l))};
    };
    const std::vector<std::string> avant = images();
    const TypeValeursLibelle libellesAvant = l.Valeurs();
    IPtr<ITransactionBase> t = b.NetBase->CreerTransaction(false);
    c.Changer(g, l);
    ASSERT_NE(images(), avant);
    EXPECT_NO_THROW(t->Rollback());
    EXPECT_EQ(images(), avant);
    EXPECT_TRUE(l.Valeurs() == libellesAvant);
    EXPECT_EQ(g.SequencesParJour(), 10u);
    EXPECT_EQ(l.Sequences().size(), 10u);
    b.NetBase->FermerBase();
    b.NetBase->FermerFichiers();
  }
}

TEST_F(BaseZYV, EveryInstantiationGivesTheFourteenBlocksAndTheProductTablesByRank) {
  TBaseZYVEssai b;
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    b.NetBase->SetVersion(VersionEcritureZYV(), true);
    TNetDonneeParametresBaseZYV* donnee = b.NetBase->NetDonneeParametresBaseZYV();
    ASSERT_NE(donnee, nullptr);
    EXPECT_EQ(donnee, b.NetBase->NetDonneeParametresBaseDrv());
    EXPECT_EQ(donnee, b.NetBase->NetDonneeParNom(NomNetDonneeParametresBase));
    TDictionnaireNetParametresBase* blocs = donnee->DictionnaireNetParametresBase();
    EXPECT_EQ(blocs->Count(), 14);
    for (const char* bloc :
         {NomParametresGrille, NomParametresAnnee, NomParametresPrevisionnel, NomParametresContact,
          NomParametresRessources, NomParametresSite, NomParametresTachesAuto, NomParametresProprietes,
          NomParametresStatistiques, NomParametresGEP, NomParametresConfiguration, NomParametresCalculateur,
          NomParametresIdentite, NomParametresLibelle})
      EXPECT_NE(blocs->GetParametre(bloc), nullptr) << bloc;
    // Each product block is kept in its field, bound to the block of the same name in memory.
    const std::vector<std::pair<TNetParametresBase*, const char*>> champs = {
        {b.NetBase->NetParametresSite(), NomParametresSite},
        {b.NetBase->NetParametresTachesAuto(), NomParametresTachesAuto},
        {b.NetBase->NetParametresProprietes(), NomParametresProprietes},
        {b.NetBase->NetParametresStatistiques(), NomParametresStatistiques},
        {b.NetBase->NetParametresGEP(), NomParametresGEP},
        {b.NetBase->NetParametresConfiguration(), NomParametresConfiguration},
        {b.NetBase->NetParametresCalculateur(), NomParametresCalculateur},
        {b.NetBase->NetParametresIdentite(), NomParametresIdentite},
        {b.NetBase->NetParametresLibelle(), NomParametresLibelle}};
    for (const auto& [champ, nom] : champs) {
      EXPECT_EQ(champ, blocs->GetParametre(nom)) << nom;
      ASSERT_NE(champ, nullptr) << nom;
      EXPECT_EQ(champ->ParametresBase()->PersistanceParametresBase(), static_cast<IPersistanceParametresBase*>(champ))
          << nom;
    }
    // The product tables by rank, the first and the last four, and the forecast structures handed to the
    // shared base.
    EXPECT_EQ(b.NetBase->NetTableZYVDeRang(0), nullptr);
    EXPECT_EQ(b.NetBase->NetTableZYVDeRang(1), b.NetBase->NetTable("JOURFERIE"));
    EXPECT_EQ(b.NetBase->NetTableZYVDeRang(91), b.NetBase->NetTable("STRUCTURECLASSEPREV"));
    EXPECT_EQ(b.NetBase->NetStructureClassePrev(), b.NetBase->NetTable("STRUCTURECLASSEPREV"));
    EXPECT_NE(b.NetBase->NetStructureClassePrev(), nullptr);
    EXPECT_EQ(b.NetBase->NetTableZYVDeRang(98), b.NetBase->NetTable("LETTRETYPE"));
    EXPECT_EQ(b.NetBase->NetTableZYVDeRang(101), b.NetBase->NetTable("SMSENVOYE"));
    EXPECT_EQ(b.NetBase->NetTableZYVDeRang(102), nullptr);
    EXPECT_EQ(Lignes(b.Donnees()), Lignes(DonneesEcrites()));
  }
}

// An older file registers the tables only it holds, at their rank; the letter tables stay registered
// once, after the product's.
TEST_F(BaseZYV, AnOlderFileRegistersTheTablesOnlyItHoldsAtTheirRank) {
  TBaseZYVEssai b;
  b.NetBase->SetProduitLu(PNV_ZYV);
  b.NetBase->SetVersion(VersionZYV(14, 0, 0, 0), true);
  const std::vector<std::string> donnees = b.Donnees();
  for (const char* nom :
       {"ETABLISSEMENTZYVAVANTDRAVON", "ETABLISSEMENTVS", "RELATIONALIGNEMENTMATIERE", "SERVICECLASSEPREV",
        "RELATIONSERVICESCLASSEPREV", "RELATIONSERVICECLASSEPREVMATIEREMEF", "LETTRETYPE", "SMSENVOYE"})
    EXPECT_EQ(std::count(donnees.begin(), donnees.end(), nom), 1) << nom;
  EXPECT_EQ(b.NetBase->NetTableZYVDeRang(0), b.NetBase->NetTable("ETABLISSEMENTZYVAVANTDRAVON"));
  EXPECT_EQ(b.NetBase->NetTableZYVDeRang(88), b.NetBase->NetTable("SERVICECLASSEPREV"));
  const auto premier = std::find(donnees.begin(), donnees.end(), "ETABLISSEMENTZYVAVANTDRAVON");
  const auto dernierPartage = std::find(donnees.begin(), donnees.end(), "PROFESSEUR");
  EXPECT_LT(dernierPartage, premier);
  EXPECT_EQ(donnees.back(), "SMSENVOYE");
}

TEST_F(BaseZYV, TheConversionStateComesFromTheVersionReadOnAllFourNumbers) {
  // The writing version is 16.0.3.11.
  const struct {
    const char* Nom;
    TypeVersion Version;
    bool EnConversion;
  } cas[] = {
      {"equal", VersionZYV(16, 0, 3, 11), false},
      {"lower sub-release", VersionZYV(16, 0, 3, 10), true},
      {"lower release, higher sub-release", VersionZYV(16, 0, 2, 99), true},
      {"older version", VersionZYV(15, 0, 99, 5), true},
      {"higher sub-release", VersionZYV(16, 0, 3, 12), false},
      {"higher version, lower later numbers", VersionZYV(17, 0, 0, 0), false},
      {"higher sub-version, lower release", VersionZYV(16, 1, 0, 0), false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The version read of a file being opened: the data are instantiated for it.
    TBaseZYVEssai b;
    b.NetBase->SetProduitLu(PNV_ZYV);
    b.NetBase->SetVersion(c.Version, true);
    EXPECT_EQ(b.NetBase->EstDansEtat(ebEnConversion), c.EnConversion);
    // A later instantiation at the writing version (a switch after a conversion) ends it.
    if (c.EnConversion && !VersionsEgales(c.Version, VersionEcritureZYV(), 3)) {
      b.NetBase->SetVersion(VersionEcritureZYV(), false);
      EXPECT_FALSE(b.NetBase->EstDansEtat(ebEnConversion));
    }
  }
}

TEST_F(BaseZYV, AnInMemoryBaseOfAnotherClassIsRefused) {
  TBaseXiDrv* partagee = Creer<TBaseXiDrv>(0);
  TBaseZYVEssai b;
  EXPECT_THROW(b.NetBase->SetBaseXi(partagee), EInvalidCast);
  EXPECT_EQ(b.NetBase->BaseXiZYV(), b.BaseXi);
  Liberer(partagee);
  std::string nom = "ancien.zyv";
  bool suppression = true;
  EXPECT_FALSE(b.NetBase->ChoixFichierEnregistrerSous("/tmp", nom, suppression));
  EXPECT_EQ(nom, "");
}

// Makes a product base (or, when asked, a shared base) at the rank asked for.
class TInstanciateurBaseZYVEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
  NV_CLASSE(TInstanciateurBaseZYVEssai, TObjetInterfacable)
 public:
  explicit TInstanciateurBaseZYVEssai(bool APartagee = false) : TObjetInterfacable(true), FPartagee(APartagee) {}
  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ++Appels;
    if (FPartagee) {
      ABaseXi = Creer<TBaseXiDrv>(ARang);
      ANetBase = Creer<TNetBaseCommune>(ARang, ABaseXi, TypeEtatsBase{});
    } else {
      ABaseXi = Creer<TBaseXiZYV>(ARang);
      ANetBase = Creer<TNetBaseZYVEssai>(ARang, ABaseXi, TypeEtatsBase{});
    }
    ANetBase->SetBaseXi(ABaseXi);
  }
  TNetBase* GetNetBasePubliee() override { throw Exception("Aucune base publiée"); }
  int Appels = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInstanciateurBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  bool FPartagee;
};

TEST_F(BaseZYV, TheRankHelpersReadTheListOfBasesAndMakeNothingForAnEmptyRank) {
  constexpr uint32_t Rang = 11, RangPartage = 12, RangVide = 13;
  TListeNetBases* liste = ListeNetBasesGlobale();
  IPtr<TInstanciateurBaseZYVEssai> instanciateur(Creer<TInstanciateurBaseZYVEssai>());
  IPtr<TInstanciateurBaseZYVEssai> partage(Creer<TInstanciateurBaseZYVEssai>(true));
  liste->GetNetBase(Rang, instanciateur.get());
  liste->GetNetBase(RangPartage, partage.get());
  IPtr<IInstanciateurBase> precedent(liste->InstanciateurBase());
  liste->SetInstanciateurBase(instanciateur.get());
  const int appels = instanciateur->Appels;

  EXPECT_FALSE(EstBaseChargeeDeRang(RangVide));
  EXPECT_FALSE(NetBaseDeRangAssignee(RangVide));
  EXPECT_EQ(instanciateur->Appels, appels);

  auto* base = ConversionDynamique<TNetBaseZYVEssai>(NetBaseZYVDeRang(Rang));
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(EstBaseChargeeDeRang(Rang));
  base->Chargee = true;
  EXPECT_TRUE(EstBaseChargeeDeRang(Rang));

  EXPECT_EQ(NetBaseZYVDeRang(RangPartage), nullptr);
  EXPECT_FALSE(EstBaseChargeeDeRang(RangPartage));

  const uint32_t courant = RangBaseCourante();
  SetRangBaseCourante(Rang);
  EXPECT_EQ(NetBaseZYVCourante(), base);
  SetRangBaseCourante(courant);

  liste->SetInstanciateurBase(precedent.get());
  LibererNetBaseDeRang(Rang);
  LibererNetBaseDeRang(RangPartage);
}

TEST_F(BaseZYV, TheGlobalBaseVariablesFollowTheBasesOfEachRank) {
  IPtr<TMajGlobalesTablesXiZYV> maj(Creer<TMajGlobalesTablesXiZYV>());
  TBaseXiZYV* principale = Creer<TBaseXiZYV>(0);
  TBaseXiZYV* autre = Creer<TBaseXiZYV>(3);
  TBaseXiDrv* partagee = Creer<TBaseXiDrv>(4);

  maj->MettreAJourGlobales(0, principale);
  maj->MettreAJourGlobales(3, autre);
  maj->MettreAJourGlobales(4, partagee);
  EXPECT_EQ(GBasesXiZYV[0], principale);
  EXPECT_EQ(GBaseXiZYVPrincipale, principale);
  EXPECT_EQ(GBasesXiZYV[3], autre);
  EXPECT_EQ(GBasesXiZYV[4], nullptr);

  maj->MettreAJourGlobales(0, nullptr);
  EXPECT_EQ(GBasesXiZYV[0], nullptr);
  EXPECT_EQ(GBaseXiZYVPrincipale, nullptr);
  EXPECT_EQ(GBasesXiZYV[3], autre);
  maj->MettreAJourGlobales(3, nullptr);
  EXPECT_EQ(GBasesXiZYV[3], nullptr);

  Liberer(principale);
  Liberer(autre);
  Liberer(partagee);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
