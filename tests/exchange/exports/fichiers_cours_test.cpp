// The files of the courses on the small base of the tests with a council president and six courses added:
// a simple course placed in the domain with a teacher (his relation's subject its own) and a class, a
// normal course outside the domain, a father of 4 places and its child 2 places in (the child's relation
// of another subject), a council course at place 65535 without its council record, a cancelled course of
// the second establishment's class outside the domain; the simple course substituted on weeks 3 and 4 by
// the cancelled one, and tagged in week 12 by a tag of origin 12 (its first digit kept in its 1-wide
// field). Without and with the establishment filter, each file read back by python3-dbf and compared with
// the lines written by hand from the fields' tables (fixtures/fichiers_cours.txt): the normal course
// outside the domain absent with its relation, the cancelled one written with the export status of the
// course it substitutes, the council course's place and duration blank beside its president and weeks.
// Also the cases it does not hold: replaced courses, a found council at 65535, a deleted course.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "exchange/exports/export_base_dbase.h"
#include "exchange/exports/support/base_export_essai.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using St = TypeStatutCours;

// The sections "## sans filtre" and "## avec filtre" of the fixture, each the file's name to its lines.
std::map<std::string, std::map<std::string, std::string>> Attendus() {
  std::ifstream entree(std::string(NV_RACINE_SOURCES) + "/tests/exchange/exports/fixtures/fichiers_cours.txt");
  EXPECT_TRUE(entree.good());
  std::map<std::string, std::map<std::string, std::string>> attendus;
  std::string ligne, partie, fichier;
  while (std::getline(entree, ligne)) {
    if (ligne == "## sans filtre" || ligne == "## avec filtre") {
      partie = ligne.substr(3);
      fichier.clear();
    } else if (ligne.rfind("## ", 0) == 0) {
      fichier = ligne.substr(3);
      attendus[partie][fichier];
    } else if (!fichier.empty()) {
      attendus[partie][fichier] += ligne + "\n";
    }
  }
  return attendus;
}

class FichiersCours : public ::testing::Test {
 protected:
  FichiersCours() {
    TBaseXiZYV& b = *base.B.B;
    const uint32_t president = base.B.Article(*b.FPresidentConseil, [](TypePresidentConseil& p) {
      p.Ident = 900;
      p.Nom = "Martin";
      p.Prenom = "Paul";
    });
    struct Ligne {
      uint32_t Ident;
      St Statut;
      bool DansDomaine;
      TypeParenteCours Parente;
      TypeEtatCours Etat;
      uint32_t Place, Duree;
      TypeGenrePeriode Periode;
      uint32_t Matiere;
      int Debut, Fin;
    };
    const auto cours = [&](const Ligne& l, auto AModifier) {
      return base.B.Article(*b.FCours, [&](TypeCours& c) {
        c.Ident = l.Ident;
        c.StatutCours = l.Statut;
        c.DansDomaine = l.DansDomaine;
        c.Parente = l.Parente;
        c.Etat = l.Etat;
        c.Place = l.Place;
        c.Duree = l.Duree;
        c.Periode = l.Periode;
        c.NumeroMatiere = l.Matiere;
        c.DomaineCours = test::SemainesEssai(l.Debut, l.Fin);
        c.DomainePotentiel = c.DomaineCours;
        c.NumeroAlternance = 0;
        c.NumeroPonderation = 0;
        c.NumeroModalite = 0;
        AModifier(c);
      });
    };
    const auto relation = [&](uint32_t AIdent, uint32_t ACours, G AGenre, uint32_t ARessource, auto AModifier) {
      base.B.Article(*b.FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
        r.Ident = AIdent;
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroMatiere = 0;
        r.NumeroAlternance = 0;
        r.NumeroPonderation = 0;
        AModifier(r);
      });
    };
    const auto rien = [](auto&) {};
    using P = TypeParenteCours;
    using E = TypeEtatCours;
    using Pe = TypeGenrePeriode;
    const uint32_t m1 = base.Matiere1, m2 = base.Matiere2;
    const uint32_t simple =
        cours({901, St::EnseignementNormal, true, P::CoursSimple, E::Pose, 12, 2, Pe::SemaineAB, m1, 1, 3},
              [&](TypeCours& c) {
                c.ModaliteDElection = TypeModaliteDElection::Obligatoire;
                c.ModeRepartition = TypeModeRepartition::Simple;
                c.NumeroAlternance = base.Alternance;
                c.AvecInterClasse = true;
                c.StatusExportationTamBrix = TypeStatusExportationTamBrix::STB_ExporterZYV;
              });
    relation(911, simple, G::Professeur, base.Prof1, [&](TypeRelationCoursRessource& r) {
      r.NomGroupe = TypeChaineCourte16(std::string("GR1"));
      r.NumeroMatiere = m2;
      r.NumeroAlternance = base.Alternance;
    });
    relation(912, simple, G::Classe, base.Classe1, rien);
    const uint32_t horsDomaine =
        cours({902, St::EnseignementNormal, false, P::CoursSimple, E::Pose, 0, 1, Pe::SemaineAB, m1, 1, 3}, rien);
    relation(913, horsDomaine, G::Professeur, base.Prof1, rien);
    const uint32_t pere = cours(
        {903, St::EnseignementNormal, true, P::CoursPere, E::Pose, 10, 4, Pe::SemaineA, m1, 1, 44}, [](TypeCours& c) {
          c.CoursFilsVolatiles = true;
          c.CoEnseignement = true;
        });
    const uint32_t fils =
        cours({904, St::EnseignementNormal, true, P::CoursFils, E::Pose, 2, 2, Pe::SemaineA, m1, 1, 44},
              [&](TypeCours& c) { c.NumeroCoursPere = pere; });
    relation(914, fils, G::Professeur, base.Prof1, [&](TypeRelationCoursRessource& r) { r.NumeroMatiere = m2; });
    const uint32_t conseil =
        cours({905, St::ConseilDeClasse, false, P::CoursSimple, E::EnEchec, 65535, 1, Pe::SemaineA, m1, 1, 2},
              [&](TypeCours& c) { c.NumeroPresident = president; });
    relation(915, conseil, G::Classe, base.Classe1,
             [](TypeRelationCoursRessource& r) { r.RessourceObligatoire = true; });
    const uint32_t annule =
        cours({906, St::EnseignementAnnule, false, P::CoursSimple, E::APoser, 0, 1, Pe::SemaineB, m2, 4, 5}, rien);
    relation(916, annule, G::Classe, base.Classe2, rien);
    base.B.Article(*b.FRelationCoursSubstitut, [&](TypeRelationCoursSubstitut& r) {
      r.Ident = 930;
      r.NumeroCoursNormal = simple;
      r.NumeroCoursSubstitut = annule;
      r.Domaine = test::SemainesEssai(3, 4);
    });
    const uint32_t etiquette = base.B.Article(*b.FEtiquetteCours, [](TypeEtiquetteCours& e) {
      e.Ident = 945;
      e.OrigineCreation = TypeOrigineCreationEtiquetteCours::OCEC_Pre_Remplacement;
      e.Code = "RP";
      e.Raison = "Remplacement";
      e.Libelles[G::Professeur] = "Prof remplacé";
      e.Libelles[G::Classe] = "Classe";
    });
    base.B.Article(*b.FRelationCoursEtiquette, [&](TypeRelationCoursEtiquette& r) {
      r.Ident = 940;
      r.NumeroCours = simple;
      r.NumeroEtiquetteCours = etiquette;
      r.Semaine = 12;
    });
  }

  void Comparer(bool AFiltre, const char* APartie) {
    IPtr<ICollectionFluxImportExport> collection;
    std::string erreur;
    ASSERT_TRUE(ExporterBaseVersDBase(AFiltre, collection, EncoderDate(2025, 1, 15), &erreur)) << erreur;
    const std::map<std::string, std::string> attendus = Attendus()[APartie];
    ASSERT_EQ(attendus.size(), 6u);
    for (const auto& [nom, texte] : attendus) {
      IPtr<IFluxImportExport> flux = collection->FluxDuNom(nom);
      ASSERT_TRUE(flux) << nom;
      EXPECT_EQ(test::TBaseExportEssai::Lire(*flux), texte) << nom;
    }
  }

  test::TBaseExportEssai base;
};

// The value of the field in the record that starts with the ident, in python3-dbf's reading of a file; "?"
// when the record or the field is missing.
std::string Champ(const std::string& ALu, uint32_t AIdent, const std::string& ANom) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t fin; (fin = ALu.find('\n', debut)) != std::string::npos; debut = fin + 1)
    lignes.push_back(ALu.substr(debut, fin - debut));
  if (lignes.empty()) return "?";
  const auto couper = [](const std::string& ALigne, char ASeparateur) {
    std::vector<std::string> morceaux;
    size_t d = 0;
    for (size_t f; (f = ALigne.find(ASeparateur, d)) != std::string::npos; d = f + 1)
      morceaux.push_back(ALigne.substr(d, f - d));
    morceaux.push_back(ALigne.substr(d));
    return morceaux;
  };
  const std::vector<std::string> champs = couper(lignes[0], ';');
  for (size_t l = 1; l < lignes.size(); ++l) {
    const std::vector<std::string> valeurs = couper(lignes[l], '|');
    if (valeurs.empty() || valeurs[0] != std::to_string(AIdent)) continue;
    for (size_t c = 0; c < champs.size() && c < valeurs.size(); ++c)
      if (champs[c].substr(0, champs[c].find(':')) == ANom) return valeurs[c];
  }
  return "?";
}

// The cases the small base does not hold: a replacement course takes the export status of the course it
// replaces and is a co-teaching course with two teachers; a council course at 65535 whose council is
// found gets 4294967295; a relation whose course was deleted is not written.
TEST_F(FichiersCours, LesCasDesCoursRemplacesDesConseilsEtDesRelationsSansCours) {
  TBaseXiZYV& b = *base.B.B;
  const auto cours = [&](uint32_t AIdent, St AStatut, auto AModifier) {
    return base.B.Article(*b.FCours, [&](TypeCours& c) {
      c.Ident = AIdent;
      c.StatutCours = AStatut;
      c.DansDomaine = true;
      c.DomaineCours = test::SemainesEssai(1, 44);
      c.DomainePotentiel = c.DomaineCours;
      AModifier(c);
    });
  };
  const auto relation = [&](uint32_t AIdent, uint32_t ACours, G AGenre, uint32_t ARessource) {
    return base.B.Article(*b.FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
      r.Ident = AIdent;
      r.NumeroCours = ACours;
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.DomaineRelation = test::SemainesEssai(1, 44);
      r.NumeroMatiere = 0;
      r.NumeroAlternance = 0;
    });
  };
  const uint32_t normal = cours(950, St::EnseignementNormal, [](TypeCours& c) {
    c.StatusExportationTamBrix = TypeStatusExportationTamBrix::STB_NonExporte;
  });
  const uint32_t remplacement = cours(951, St::EnseignementRemplacement, [&](TypeCours& c) {
    c.StatusExportationTamBrix = TypeStatusExportationTamBrix::STB_ExporterNotation;
    c.NumeroCalendrier = base.Calendrier;
  });
  base.B.Article(*b.FRelationCoursSubstitut, [&](TypeRelationCoursSubstitut& r) {
    r.NumeroCoursNormal = normal;
    r.NumeroCoursSubstitut = remplacement;
    r.Domaine = test::SemainesEssai(1, 44);
  });
  relation(961, remplacement, G::Professeur, base.Prof1);
  relation(962, remplacement, G::Professeur, base.Prof2);
  // A replacement course of one teacher, its own status kept as it replaces none.
  const uint32_t seul = cours(952, St::EnseignementRemplacement, [&](TypeCours& c) {
    c.StatusExportationTamBrix = TypeStatusExportationTamBrix::STB_ExporterZYV;
    c.NumeroCalendrier = base.Calendrier;
  });
  relation(963, seul, G::Professeur, base.Prof1);
  const uint32_t session = base.B.Article(*b.FSessionConseil, [](TypeSessionConseil&) {});
  const uint32_t conseil = cours(953, St::ConseilDeClasse, [](TypeCours& c) {
    c.Place = 65535;
    c.Duree = 1;
  });
  base.B.Article(*b.FConseilDeClasse, [&](TypeConseilDeClasse& c) {
    c.NumeroCours = conseil;
    c.NumeroSession = session;
  });
  const uint32_t supprime = cours(954, St::EnseignementNormal, [](TypeCours&) {});
  relation(964, supprime, G::Classe, base.Classe1);
  b.FCours->DetruireArticle(supprime);

  IPtr<ICollectionFluxImportExport> collection;
  bool filtre = false;
  ASSERT_TRUE(ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15)));
  const std::string lus = test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_COURS.DBF"));
  const std::string relations = test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_RELATIONCOURS.DBF"));
  struct Cas {
    uint32_t Ident;
    const char* Champ;
    const char* Valeur;
  };
  for (const Cas& c :
       {Cas{950, "TRAITAF", "2"}, Cas{951, "TRAITAF", "2"}, Cas{951, "COENS", "1"}, Cas{952, "TRAITAF", "1"},
        Cas{952, "COENS", "0"}, Cas{953, "PLACE", "4294967295"}, Cas{953, "PRESIDENT", "0"}, Cas{954, "IDENT", "?"}}) {
    SCOPED_TRACE(std::to_string(c.Ident) + " " + c.Champ);
    EXPECT_EQ(Champ(lus, c.Ident, c.Champ), c.Valeur) << lus;
  }
  EXPECT_EQ(Champ(relations, 961, "COURS"), "951");
  EXPECT_EQ(Champ(relations, 964, "IDENT"), "?") << relations;
}

TEST_F(FichiersCours, SansFiltreCommeLesFichiersEcritsALaMain) { Comparer(false, "sans filtre"); }

TEST_F(FichiersCours, AvecFiltreCommeLesFichiersEcritsALaMain) { Comparer(true, "avec filtre"); }

}  // namespace NV_FICHIER
}  // namespace nv
