// The files of the courses on the small base of the tests with a council president and six courses added:
// a simple course placed in the domain with a teacher (his relation's subject its own) and a class, a
// normal course outside the domain, a father of 4 places and its child 2 places in (the child's relation
// of another subject), a council course at place 65535 without its council record, a cancelled course of
// the second establishment's class outside the domain. Without and with the establishment filter, each
// file read back by python3-dbf and compared with the lines written by hand from the fields' tables
// (fixtures/fichiers_cours.txt): the normal course outside the domain absent with its relation, the
// cancelled one written, the council course's place and duration blank beside its president and weeks.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "exchange/exports/export_base_dbase.h"
#include "exchange/exports/support/base_export_essai.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_participants_conseil.h"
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
    const uint32_t simple = cours({901, St::EnseignementNormal, true, P::CoursSimple, E::Pose, 12, 2, Pe::SemaineAB, m1, 1, 3},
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
    const uint32_t pere = cours({903, St::EnseignementNormal, true, P::CoursPere, E::Pose, 10, 4, Pe::SemaineA, m1, 1, 44},
                                [](TypeCours& c) {
                                  c.CoursFilsVolatiles = true;
                                  c.CoEnseignement = true;
                                });
    const uint32_t fils = cours({904, St::EnseignementNormal, true, P::CoursFils, E::Pose, 2, 2, Pe::SemaineA, m1, 1, 44},
                                [&](TypeCours& c) { c.NumeroCoursPere = pere; });
    relation(914, fils, G::Professeur, base.Prof1, [&](TypeRelationCoursRessource& r) { r.NumeroMatiere = m2; });
    const uint32_t conseil = cours(
        {905, St::ConseilDeClasse, false, P::CoursSimple, E::EnEchec, 65535, 1, Pe::SemaineA, m1, 1, 2},
        [&](TypeCours& c) { c.NumeroPresident = president; });
    relation(915, conseil, G::Classe, base.Classe1, [](TypeRelationCoursRessource& r) { r.RessourceObligatoire = true; });
    const uint32_t annule =
        cours({906, St::EnseignementAnnule, false, P::CoursSimple, E::APoser, 0, 1, Pe::SemaineB, m2, 4, 5}, rien);
    relation(916, annule, G::Classe, base.Classe2, rien);
  }

  void Comparer(bool AFiltre, const char* APartie) {
    IPtr<ICollectionFluxImportExport> collection;
    std::string erreur;
    ASSERT_TRUE(ExporterBaseVersDBase(AFiltre, collection, EncoderDate(2025, 1, 15), &erreur)) << erreur;
    const std::map<std::string, std::string> attendus = Attendus()[APartie];
    ASSERT_EQ(attendus.size(), 3u);
    for (const auto& [nom, texte] : attendus) {
      IPtr<IFluxImportExport> flux = collection->FluxDuNom(nom);
      ASSERT_TRUE(flux) << nom;
      EXPECT_EQ(test::TBaseExportEssai::Lire(*flux), texte) << nom;
    }
  }

  test::TBaseExportEssai base;
};

TEST_F(FichiersCours, SansFiltreCommeLesFichiersEcritsALaMain) { Comparer(false, "sans filtre"); }

TEST_F(FichiersCours, AvecFiltreCommeLesFichiersEcritsALaMain) { Comparer(true, "avec filtre"); }

}  // namespace NV_FICHIER
}  // namespace nv
