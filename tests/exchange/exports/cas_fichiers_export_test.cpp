// The cases of the export's files that the small base of the golden files does not hold: the field
// listing (entity name, kind words), a year without first-fortnight weeks (52 weeks "B"), a calendar index
// whose first relation has an alternation (no record), the STS-Web names of groups (given, then those the
// STS-Web export's installed preparation gives the groups of exported courses), the logical byte of
// "ZYV_NIVEAU.DBF", an empty table (header, descriptors and the end byte only), the files in their order (the 67 also
// in a base without courses), a meeting without pupil nor class, a holiday, a MEF and its classes, a reason of absence
// and absences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/exports/conversions_export.h"
#include "exchange/exports/declarations_export.h"
#include "exchange/exports/export_base_dbase.h"
#include "exchange/exports/preparation_groupes_sts.h"
#include "exchange/exports/support/base_export_essai.h"
#include "exchange/national/import_export.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {
namespace NV_FICHIER {

IPtr<ICollectionFluxImportExport> Collection(bool AFiltre = false) {
  IPtr<ICollectionFluxImportExport> collection;
  EXPECT_TRUE(ExporterBaseVersDBase(AFiltre, collection, EncoderDate(2025, 1, 15)));
  return collection;
}

std::string Octets(IFluxImportExport& AFlux) {
  TStream& flux = *AFlux.GetFlux();
  std::string octets(static_cast<size_t>(flux.Size()), '\0');
  flux.SetPosition(0);
  flux.Read(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

TEST(CasFichiersExport, ListeDesChampsSousLeNomDeLEntite) {
  test::TBaseExportEssai base;
  IPtr<ICollectionFluxImportExport> collection = Collection();
  ASSERT_TRUE(collection);
  IPtr<IFluxImportExport> niveau = collection->FluxDuNom("ZYV_NIVEAU.DBF");
  ASSERT_TRUE(niveau);
  EXPECT_EQ(niveau->GetDescription(),
            "NIVEAU; Nom; Genre; Description\r\n"
            "; IDENT; Numérique; Identifiant du niveau scolaire\r\n"
            "; LIBELLE; Chaîne de Caractère; Libellé du niveau scolaire\r\n"
            "; TEXTEINFO; Chaîne de Caractère; Texte informatif du niveau scolaire\r\n"
            "; PUBLI; Boolean; Publication du texte informatif du niveau scolaire\r\n");
  IPtr<IFluxImportExport> authentifiant = collection->FluxDuNom("ZYV_AUTHENTIFIANT.DBF");
  ASSERT_TRUE(authentifiant);
  EXPECT_NE(authentifiant->GetDescription().find("; DATEMOD; Date; "), std::string::npos);
}

TEST(CasFichiersExport, LeTexteInformatifPublieEstLOctet01) {
  test::TBaseExportEssai base;
  IPtr<ICollectionFluxImportExport> collection = Collection();
  ASSERT_TRUE(collection);
  const std::string octets = Octets(*collection->FluxDuNom("ZYV_NIVEAU.DBF"));
  // Header of 4 fields, then the deletion flag, IDENT 10, LIBELLE 10, TEXTEINFO 255, PUBLI.
  const size_t debut = 32 + 4 * 32 + 2;
  ASSERT_GE(octets.size(), debut + 1 + 10 + 10 + 255 + 1);
  EXPECT_EQ(octets[debut + 1 + 10 + 10 + 255], '\x01');
}

TEST(CasFichiersExport, UneTableVideDonneLEnTeteSeul) {
  test::TBaseExportEssai base;
  IPtr<ICollectionFluxImportExport> collection = Collection();
  ASSERT_TRUE(collection);
  const std::string octets = Octets(*collection->FluxDuNom("ZYV_MOTIFSORTIE.DBF"));
  ASSERT_EQ(octets.size(), 32u + 4 * 32 + 2 + 1);
  EXPECT_EQ(octets.substr(4, 4), std::string(4, '\0'));
  EXPECT_EQ(octets.substr(32 + 4 * 32, 3), std::string("\x0D\x00\x1A", 3));
}

TEST(CasFichiersExport, UneAnneeSansSemainesDeLaPremiereQuinzaineDonne52SemainesB) {
  test::TBaseExportEssai base;
  base.B->FParametresAnnee->InitialiserFrequences(
      {test::SemainesEssai(1, 44), TypeDomaine(), test::SemainesEssai(1, 44)}, {}, true);
  IPtr<ICollectionFluxImportExport> collection = Collection();
  ASSERT_TRUE(collection);
  std::string attendu = "IDENT:N:10:0;PERIODE:C:1:0\n";
  for (int w = 1; w <= 52; ++w) attendu += std::to_string(w) + "|B\n";
  EXPECT_EQ(test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_PERIODE.DBF")), attendu);
}

TEST(CasFichiersExport, UneAlternanceEnTeteDesCalendriersDonneUnFichierVide) {
  test::TBaseExportEssai base;
  auto& relations = *base.B->FRelationAlternancePeriodeCalendrierCalendrier;
  for (uint32_t n = 1; n <= relations.NombreArticles(); ++n) {
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    if (!relations.TryGet(n, r)) continue;
    r.NumeroAlternance = base.Alternance;
    relations.ModifierArticle(n, r);
  }
  IPtr<ICollectionFluxImportExport> collection = Collection();
  ASSERT_TRUE(collection);
  const std::string lu = test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_CALENDRIER.DBF"));
  EXPECT_EQ(lu.find('\n'), lu.size() - 1) << lu;
}

TEST(CasFichiersExport, NomsSTSDesGroupesPrepares) {
  test::TBaseExportEssai base;
  const uint32_t groupe = base.Groupe1;
  bool filtre = false;
  TPreparationGroupesSTS precedente = SetPreparationGroupesSTS(
      [groupe, &filtre](sts::TImportExport&, uint32_t, bool AFiltre, std::map<uint32_t, std::string>& ANoms) {
        filtre = AFiltre;
        ANoms[groupe] = "6A_GR1";
      });
  IPtr<ICollectionFluxImportExport> collection = Collection(true);
  SetPreparationGroupesSTS(std::move(precedente));
  ASSERT_TRUE(collection);
  EXPECT_TRUE(filtre);
  const std::string lu = test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_GROUPE.DBF"));
  EXPECT_NE(lu.find("|6A_GR1|"), std::string::npos) << lu;
}

TEST(CasFichiersExport, LaPreparationDeLExportSTSNommeLesGroupesDesCoursExportes) {
  test::TBaseExportEssai base;
  TBaseXiZYV& b = *base.B.B;
  TypeGroupe g = b.FGroupe->Get(base.Groupe1);
  g.Nom = TypeChaineCourte16(std::string("3ème Latin"));
  b.FGroupe->ModifierArticle(base.Groupe1, g);
  const auto ponderation = [&](uint32_t ANumerateur) {
    return base.B.Article(*b.FPonderation, [&](TypePonderation& p) {
      p.Numerateur = ANumerateur;
      p.Denominateur = 1;
    });
  };
  const auto cours = [&](uint32_t AGroupe, uint32_t APonderation) {
    const uint32_t c = base.B.Article(*b.FCours, [&](TypeCours& k) {
      k.StatutCours = TypeStatutCours::EnseignementNormal;
      k.DomaineCours = test::SemainesEssai(1, 44);
      k.DomainePotentiel = test::SemainesEssai(1, 44);
      k.NumeroPonderation = APonderation;
    });
    base.B.Relation(c, TypeGenreRessource::Groupe, AGroupe, test::SemainesEssai(1, 44));
  };
  // The second group's only course weighs nothing: it is not exported, nor named.
  cours(base.Groupe1, ponderation(1));
  cours(base.Groupe2, ponderation(0));
  {
    sts::TImportExport engin(TypeTraitementGEP::TG_ExporterSansAssistant);
    engin.PreparerLesGroupes(base.Etab1, false);
    const std::map<uint32_t, std::string> attendus{{base.Groupe1, "3EME LAT"}};
    EXPECT_EQ(engin.ExportGroupes(), attendus);
    EXPECT_TRUE(engin.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_NomDeGroupeModifie));
  }
  TPreparationGroupesSTS precedente = SetPreparationGroupesSTS(nullptr);
  InstallerPreparationGroupesSTS();
  IPtr<ICollectionFluxImportExport> collection = Collection();
  SetPreparationGroupesSTS(std::move(precedente));
  ASSERT_TRUE(collection);
  const std::string lu = test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_GROUPE.DBF"));
  EXPECT_NE(lu.find("|3EME LAT|"), std::string::npos) << lu;
  // The group keeps its own name in the base: the renaming is the STS-Web export's, under its switch.
  EXPECT_EQ(std::string(b.FGroupe->Get(base.Groupe1).Nom), "3ème Latin");
}

TEST(CasFichiersExport, LesFichiersDansLOrdreDeLExport) {
  test::TBaseExportEssai base;
  IPtr<ICollectionFluxImportExport> collection = Collection();
  ASSERT_TRUE(collection);
  std::vector<std::string> attendus;
  for (const TFichierExportDBase& f : FichiersExportDBase())
    if (f.Declaration) attendus.push_back(f.Nom);
  ASSERT_EQ(FichiersExportDBase().size(), 67u);
  EXPECT_STREQ(FichiersExportDBase().front().Nom, "ZYV_MATIERE.DBF");
  EXPECT_STREQ(FichiersExportDBase()[39].Nom, "ZYV_CONVOCATION.DBF");
  EXPECT_STREQ(FichiersExportDBase().back().Nom, "ZYV_INSPECTEUR.DBF");
  std::vector<std::string> lus;
  for (int32_t i = 0; i < collection->Nombre(); ++i) lus.push_back(collection->FluxDuRang(i)->GetNom());
  EXPECT_EQ(lus, attendus);
  EXPECT_EQ(lus.size(), 67u);
}

// A base without any course: the 67 files all the same, those of the courses and their relations holding
// their header alone.
TEST(CasFichiersExport, UneBaseSansCoursDonneLesSoixanteSeptFichiers) {
  test::TBaseExportEssai base;
  TBaseXiZYV& b = *base.B.B;
  for (uint32_t n = b.FCours->NombreArticles(); n >= 1; --n)
    if (b.FCours->GetArticle(n)) b.FCours->DetruireArticle(n);
  IPtr<ICollectionFluxImportExport> collection = Collection();
  ASSERT_TRUE(collection);
  ASSERT_EQ(collection->Nombre(), 67);
  for (int32_t i = 0; i < 67; ++i) EXPECT_EQ(collection->FluxDuRang(i)->GetNom(), FichiersExportDBase()[i].Nom);
  for (const char* nom : {"ZYV_COURS.DBF", "ZYV_RELATIONCOURS.DBF", "ZYV_ANNULATIONCOURS.DBF"}) {
    const std::string lu = test::TBaseExportEssai::Lire(*collection->FluxDuNom(nom));
    EXPECT_EQ(lu.find('\n'), lu.size() - 1) << nom << "\n" << lu;
  }
}

TEST(CasFichiersExport, UnEtablissementSansFicheDonneDesChampsVides) {
  test::TBaseExportEssai base;
  TypeEtablissementBase second = base.B->FEtablissementBase->Get(base.Etab2);
  second.NumeroEtablissement = 999;
  base.B->FEtablissementBase->ModifierArticle(base.Etab2, second);
  IPtr<ICollectionFluxImportExport> collection = Collection();
  ASSERT_TRUE(collection);
  const std::string lu = test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_ETAB.DBF"));
  const std::string derniere = lu.substr(lu.rfind('\n', lu.size() - 2) + 1);
  EXPECT_EQ(derniere, "||0|||||||||\n") << lu;
}

TEST(CasFichiersExport, LesJoursOuvresQuelQueSoitLePremierJourDeLaSemaine) {
  test::TBaseExportEssai base;
  TypeParametresGrilleNouvelleBase valeurs;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
  // Sunday first: weekday 0 is Sunday, Monday to Friday are 1 to 5.
  valeurs.JoursOuvres = {false, true, true, true, true, true, false};
  valeurs.PremierJourSemaine = Dimanche;
  valeurs.SequencesParJour = 5;
  valeurs.PlacesParSequence = 2;
  valeurs.DureeSequence = TypeDuree::CreerDepuisEntier(120, 1440);
  base.B.Grille()->InitialiserParametresGrille(valeurs);
  IPtr<ICollectionFluxImportExport> collection = Collection();
  ASSERT_TRUE(collection);
  const std::string lu = test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_CONSTANTE.DBF"));
  const std::string article = lu.substr(lu.find('\n') + 1);
  // PREJOURSEM, the two dates, Monday to Sunday, the half-board; its start is on the Monday, the grid's
  // second day: 1440 + 480 + 4 x 60 minutes.
  EXPECT_EQ(article.rfind("1|20240902|20250704|1|1|1|1|1|0|0|4|6|10|2|120|2160|", 0), 0u) << lu;
}

// A meeting without pupil nor class: their idents 0, its end its place and duration in minutes; its
// session's day, start and end.
TEST(CasFichiersExport, UneRencontreSansEleveNiClasseEtSaSession) {
  test::TBaseExportEssai base;
  TBaseXiZYV& b = *base.B.B;
  const uint32_t session = base.B.Article(*b.FSessionRencontre, [](TypeSessionRencontre& s) {
    s.Ident = 971;
    s.Libelle = TypeChaineCourte25(std::string("Trimestre 1"));
    s.Jour = EncoderDate(2025, 1, 20);
    s.DebutSession = 1020;
    s.Duree = 180;
  });
  base.B.Article(*b.FRencontre, [&](TypeRencontre& r) {
    r.Ident = 970;
    r.NumeroSessionRencontre = session;
    r.NumeroEleve = 0;
    r.NumeroClasse = 0;
    r.NumeroProfesseur = base.Prof1;
    r.NumeroMatiere = base.Matiere1;
    r.Place = 1020;
    r.Duree = 30;
  });
  IPtr<ICollectionFluxImportExport> collection = Collection();
  ASSERT_TRUE(collection);
  EXPECT_EQ(test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_RENCONTRES.DBF")),
            "IDENT:N:10:0;NOSESSION:N:10:0;NOELEVE:N:10:0;NOCLASSE:N:10:0;NOPROF:N:10:0;NOMATIERE:N:10:0;DEBUT:N:10:0;"
            "FIN:N:10:0\n970|971|0|0|36|5|1020|1050\n");
  // The session's day in its 10-wide date field, its end its start and duration in minutes.
  EXPECT_EQ(test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_SESSIONSRENCONTRE.DBF")),
            "IDENT:N:10:0;LIBELLE:C:25:0;JOUR:D:10:0;DEBUT:N:10:0;FIN:N:10:0\n971|Trimestre 1|20250120|1020|1200\n");
  // In the record's bytes: the day, its two blanks, then DEBUT right-aligned in its 10 characters.
  TStream& flux = *collection->FluxDuNom("ZYV_SESSIONSRENCONTRE.DBF")->GetFlux();
  std::string octets(static_cast<size_t>(flux.Size()), '\0');
  flux.SetPosition(0);
  flux.Read(octets.data(), static_cast<int32_t>(octets.size()));
  EXPECT_NE(octets.find("Trimestre 1              20250120        1020      1200"), std::string::npos);
}

// A holiday of one day, a MEF, its subject and its relations with a class of each establishment: under
// the filter the relation of the exported establishment's class alone.
TEST(CasFichiersExport, UnJourFerieUnMEFSaMatiereEtSesClasses) {
  test::TBaseExportEssai base;
  TBaseXiZYV& b = *base.B.B;
  base.B.Article(*b.FJourFerie, [](TypeJourFerie& j) {
    j.Ident = 980;
    j.DateDebut = EncoderDate(2025, 5, 1);
    j.DateFin = EncoderDate(2025, 5, 1);
  });
  const uint32_t mef = base.B.Article(*b.FMEF, [](TypeMEF& m) {
    m.Ident = 981;
    m.Matricule = TypeChaineCourte11(std::string("10010012110"));
    m.Code = TypeChaineCourte6(std::string("1001"));
    m.Code2 = TypeChaineCourte5(std::string("21"));
    m.Libelle = TypeChaineCourte6(std::string("3EME"));
    m.LibelleLong = TypeChaineCourte40(std::string("Troisieme"));
    m.NumeroNiveau = 0;
  });
  uint32_t ident = 982;
  for (uint32_t classe : {base.Classe1, base.Classe2})
    base.B.Article(*b.FRelationClasseMEF, [&](TypeRelationClasseMEF& r) {
      r.Ident = ident++;
      r.NumeroClasse = classe;
      r.NumeroMEF = mef;
    });
  // Its subject, with durations in minutes.
  base.B.Article(*b.FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
    r.Ident = 990;
    r.NumeroMatiere = base.Matiere1;
    r.NumeroMEF = mef;
    r.DureeMinimum = TypeDuree::CreerDepuisEntier(90, 1440);
    r.DureeMaximum = TypeDuree::CreerDepuisEntier(120, 1440);
    r.DureeDedoublee = TypeDuree::CreerDepuisEntier(60, 1440);
    r.DureeClasseEtablissement = TypeDuree::CreerDepuisEntier(30, 1440);
    // A duration without value gives 0.
    r.DureeDedoubleeEtablissement = TypeDuree::Nulle();
    r.ModaliteDElection = TypeModaliteDElection::Facultative;
    r.Desactivee = true;
  });
  struct Cas {
    bool Filtre;
    const char* Relations;
  };
  for (const Cas& c : {Cas{false, "982|24|981\n983|25|981\n"}, Cas{true, "982|24|981\n"}}) {
    SCOPED_TRACE(c.Filtre);
    IPtr<ICollectionFluxImportExport> collection;
    bool filtre = c.Filtre;
    ASSERT_TRUE(ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15)));
    EXPECT_EQ(test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_JOURFERIE.DBF")),
              "IDENT:N:10:0;DEBUT:D:8:0;FIN:D:8:0\n980|20250501|20250501\n");
    EXPECT_EQ(test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_MEF.DBF")),
              "IDENT:N:10:0;NUMERO:C:11:0;CODE:C:6:0;CODE2:C:5:0;LIBELLEC:C:6:0;LIBELLEL:C:40:0;NIVEAU:N:10:0\n"
              "981|10010012110|1001|21|3EME|Troisieme|0\n");
    EXPECT_EQ(test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_RELATIONCLASSEMEF.DBF")),
              std::string("IDENT:N:10:0;CLASSE:N:10:0;MEF:N:10:0\n") + c.Relations);
    EXPECT_EQ(test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_RELATIONMATIEREMEF.DBF")),
              "IDENT:N:10:0;MATIERE:N:10:0;MEF:N:10:0;DUREEMIN:N:10:0;DUREEMAX:N:10:0;DURDEDOUB:N:10:0;DURCLASET:N:6:0;"
              "DURDEDET:N:6:0;MODELECT:C:2:0;DESACTIVE:N:1:0\n990|5|981|90|120|60|30|0|F|1\n");
  }
}

// A reason of absence with its status words by genre, a teacher's absence from place 12 to 15 (720 and 900
// minutes of 60-minute places) and a class's absence whose places have no value (0).
TEST(CasFichiersExport, UnMotifEtDesAbsences) {
  test::TBaseExportEssai base;
  TBaseXiZYV& b = *base.B.B;
  using G = TypeGenreRessource;
  const uint32_t motif = base.B.Article(*b.FMotifAbsenceRessource, [](TypeMotifAbsenceRessource& m) {
    m.Ident = 985;
    for (G g : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle})
      m.StatutMotif[g] = TypeStatutMotif::SMAucun;
    m.StatutMotif[G::Professeur] = TypeStatutMotif::Administratif;
    m.StatutMotif[G::Salle] = TypeStatutMotif::Personnel;
    m.Libelle = TypeChaineCourte25(std::string("Stage"));
    m.CouleurMotif = 255;
  });
  struct Ligne {
    uint32_t Ident;
    G Genre;
    uint32_t Ressource, Debut, Fin;
  };
  for (const Ligne& l : {Ligne{986, G::Professeur, base.Prof1, 12, 15},
                         Ligne{987, G::Classe, base.Classe1, PlacesSansValeur, PlacesSansValeur}})
    base.B.Article(*b.FAbsenceRessource, [&](TypeAbsenceRessource& a) {
      a.Ident = l.Ident;
      a.GenreRessource = l.Genre;
      a.NumeroRessource = l.Ressource;
      a.NumeroMotif = motif;
      a.PlaceDebut = l.Debut;
      a.PlaceFin = l.Fin;
    });
  IPtr<ICollectionFluxImportExport> collection = Collection();
  ASSERT_TRUE(collection);
  EXPECT_EQ(test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_MOTIFDABSENCE.DBF")),
            "IDENT:N:10:0;MOTIF:C:15:0;MOTIFCL:C:15:0;MOTIFGR:C:15:0;MOTIFPA:C:15:0;MOTIFSA:C:15:0;LIBELLE:C:25:0;"
            "COULEUR:N:10:0\n985|Administratif|Aucun|Aucun|Aucun|Personnel|Stage|255\n");
  EXPECT_EQ(test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_ABSENCE.DBF")),
            "IDENT:N:10:0;RESSOURCE:N:10:0;GENRE:C:15:0;MOTIF:N:10:0;DEBUT:N:10:0;FIN:N:10:0\n"
            "986|36|Professeur|985|720|900\n987|24|Classe|985|0|0\n");
}

}  // namespace NV_FICHIER
}  // namespace nv
