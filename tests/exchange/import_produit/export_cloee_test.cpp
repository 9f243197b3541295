// The three text exports of the courses and pupils over a small school: each file byte for byte against
// its fixture (Windows-1252, written from the files' description), and a failure of the start that
// must leave the compactions unlocked and the current articles where they were.
#include "exchange/import_produit/export_cloee.h"

#include <gtest/gtest.h>

#include <string>

#include "core/flux.h"
#include "core/heures.h"
#include "core/support/dossier_temporaire.h"
#include "core/textes_traduits.h"
#include "engine/domain/jours_ouvres.h"
#include "engine/domain/support/echanges_gep_essai.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/importexport/champs_import_export.h"
#include "model/timetable/verrous_compactage.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

std::string Fixture(const char* ANom) {
  return LireFichier(std::string(NV_RACINE_SOURCES) + "/tests/exchange/import_produit/fixtures/" + ANom);
}

// The school: grid Monday to Friday, 8 places of one hour a day (starting at 8h00, 9h00, 10h30, 11h00 ...),
// the day names those of the translations, the year from Monday 2 September 2024
// (week 3 starts on Monday 16 September, a public holiday here).
//   1 MATHS, three teachers, 6A, B12, placed Monday at place 2, three places, every week;
//   2 FRANÇAIS, no teacher, the group LATIN (6A) and 6B, not placed, two places, weeks 1 to 10;
//   3 a parent of 6B, extracted, its child 4 with MARTIN (one place, placed Tuesday at place 0);
//   5 not extracted (no period line), with DURAND, placed Wednesday at place 1, weeks 1 to 5;
//   6 a class council (no week line); 7 placed Monday on week 3 only; 8 on week 8 only, cancelled there.
// DUPONT has one hour and a half of an activity of the establishment, MARTIN one hour of the academy's.
// Pupils: 100 in 6A and its part G1 (so in LATIN), 101 in 6B, one without national number, 102 in no class.
// The day names of the translations, the key itself for any other text.
std::string TexteJoursCLOEE(const std::string& ACle) {
  const std::string prefixe = "WinParamLong";
  return ACle.rfind(prefixe, 0) == 0 ? ACle.substr(prefixe.size()) : ACle;
}

struct TEcoleCLOEE {
  struct TJours {
    TJours() : Precedent(InstallerHookTexteTraduit(&TexteJoursCLOEE)) { ChargerTextesJoursOuvres(); }
    ~TJours() {
      InstallerHookTexteTraduit(Precedent);
      LibererTextesJoursOuvres();
    }
    THookTexteTraduit Precedent;
  } Jours;
  // The exports load the program's number formats: the ones the process had are put back.
  struct TFormats {
    TypeFormatsChamps Precedents = FormatsChamps();
    ~TFormats() { DefinirFormatsChamps(Precedents); }
  } Formats;
  TBaseImportEssai E;
  TBaseXiZYV& B = E.B();
  uint32_t Maths = 0, Francais = 0, Alternance = 0, Ponderation = 0, Modalite = 0;
  uint32_t Dupont = 0, Martin = 0, Durand = 0, Classe6A = 0, Classe6B = 0, Latin = 0, G1 = 0;
  uint32_t Cours[9]{};

  static TypeDomaine Semaines(int ADe, int AA) {
    TypeDomaine d;
    d.InclureIntervalle(ADe, AA);
    return d;
  }

  TEcoleCLOEE() {
    B.FParametresLibelle->ReinitialiserLibellesHoraires();
    for (uint32_t place = 0; place < 8; ++place)
      B.FParametresLibelle->SetHeureLibelleHoraire(
          TypePositionPlage::H_Debut, place,
          TCustomTime::EncoderHeures(static_cast<int32_t>(8 + place), place == 2 ? 30 : 0));
    Maths = E.Matiere("MATHEMATIQUES", "MAT");
    Francais = E.Matiere("FRANÇAIS", "FRA");
    Alternance = B.FAlternance->NumeroAlternanceH();
    if (Alternance == 0)
      Alternance = E.Base.Article(*B.FAlternance, [](TypeAlternance& a) {
        a.Code = "H";
        a.Numerateur = 1;
        a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Pre_H;
        a.DomaineAlternance = TypeDomaine::DomainePlein();
      });
    B.FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Pre_H, Alternance);
    Ponderation = E.Base.Article(*B.FPonderation, [](TypePonderation& p) {
      p.Numerateur = 1;
      p.Denominateur = 1;
    });
    Modalite = E.Base.Article(*B.FModalite, [](TypeModalite& m) { m.Code = "CG"; });
    auto prof = [&](const char* ANom, const char* AAbreviation) {
      return E.Base.Article(*B.FProfesseur, [&](TypeProfesseur& p) {
        p.Nom = ANom;
        p.Prenom = "Anne";
        p.AbreviationNom = AAbreviation;
      });
    };
    Dupont = prof("DUPONT", "DUP");
    Martin = prof("MARTIN", "MAR");
    Durand = prof("DURAND", "DUR");
    auto classe = [&](const char* ANom) { return E.Base.Article(*B.FClasse, [&](TypeClasse& c) { c.Nom = ANom; }); };
    Classe6A = classe("6A");
    Classe6B = classe("6B");
    const uint32_t partition = E.Base.Article(*B.FPartition, [&](TypePartition& p) {
      p.Nom = "Groupes";
      p.NumeroClasse = Classe6A;
    });
    G1 = E.Base.Article(*B.FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.Nom = "G1";
      p.NumeroClasse = Classe6A;
      p.NumeroPartition = partition;
    });
    Latin = E.Base.Article(*B.FGroupe, [](TypeGroupe& g) { g.Nom = "LATIN"; });
    E.Base.Composante(Latin, G::Classe, Classe6A);
    const uint32_t salle = E.Salle("B12");
    const uint32_t nonPlace = B.FParametresGrille->PlacesParSemaine();
    const TypeDomaine annee = Semaines(1, 52);

    Cours[1] = Creer(Maths, 3, 2, annee);
    for (uint32_t p : {Dupont, Martin, Durand}) E.Base.Relation(Cours[1], G::Professeur, p, annee);
    E.Base.Relation(Cours[1], G::Classe, Classe6A, annee);
    E.Base.Relation(Cours[1], G::Salle, salle, annee);
    Cours[2] = Creer(Francais, 2, nonPlace, Semaines(1, 10));
    E.Base.Relation(Cours[2], G::Groupe, Latin, Semaines(1, 10));
    E.Base.Relation(Cours[2], G::Classe, Classe6B, Semaines(1, 10));
    Cours[3] = Creer(Maths, 1, 8, annee, TypeParenteCours::CoursPere);
    E.Base.Relation(Cours[3], G::Classe, Classe6B, annee);
    Cours[4] = Creer(Maths, 1, 0, annee, TypeParenteCours::CoursFils, Cours[3]);
    E.Base.Relation(Cours[4], G::Professeur, Martin, annee);
    E.Base.Relation(Cours[4], G::Classe, Classe6B, annee);
    Cours[5] = Creer(Francais, 1, 17, Semaines(1, 5), TypeParenteCours::CoursSimple, 0, false);
    E.Base.Relation(Cours[5], G::Professeur, Durand, Semaines(1, 5));
    Cours[6] = Creer(Maths, 1, 4, annee, TypeParenteCours::CoursSimple, 0, true, TypeStatutCours::ConseilDeClasse);
    Cours[7] = Creer(Maths, 1, 5, Semaines(3, 3));
    Cours[8] = Creer(Maths, 1, 6, Semaines(8, 8));
    E.Base.Article(*B.FAnnulationCours, [&](TypeAnnulationCours& a) {
      a.NumeroCours = Cours[8];
      a.DomaineAnnulation = Semaines(8, 8);
    });
    E.Base.Article(*B.FJourFerie, [](TypeJourFerie& f) {
      f.DateDebut = JourEssai(2024, 9, 16);
      f.DateFin = JourEssai(2024, 9, 16);
    });

    auto activite = [&](const char* ACode, const char* ALibelle, TypeGenreAHE AGenre, uint32_t AProf, int AMinutes) {
      const uint32_t ahe = E.Base.Article(*B.FAHE, [&](TypeAHE& a) {
        a.Code = ACode;
        a.Libelle = ALibelle;
        a.Genre = AGenre;
      });
      E.Base.Article(*B.FRelationProfAHE, [&](TypeRelationProfAHE& r) {
        r.NumeroAHE = ahe;
        r.NumeroProfesseur = AProf;
        r.DureeAHE = TypeDuree::CreerDepuisEntier(AMinutes, TypeDuree::UnitesMinutes);
      });
    };
    activite("CDI", "DOCUMENTS", TypeGenreAHE::Etablissement, Dupont, 120);
    activite("SYN", "SYNDICAT", TypeGenreAHE::Academie, Martin, 60);

    auto eleve = [&](const char* ANumero) {
      return E.Base.Article(*B.FEleve, [&](TypeEleve& e) {
        e.Nom = std::string("ELEVE") + ANumero;
        e.NumeroNational = ANumero;
      });
    };
    const uint32_t e100 = eleve("100"), e101 = eleve("101"), sansNumero = eleve(""), e102 = eleve("102");
    if (e102 == 0) throw std::logic_error("pupil 102 not made");
    E.Base.Membre(G::Classe, Classe6A, e100);
    E.Base.Membre(G::PartieDivision, G1, e100);
    E.Base.Membre(G::Classe, Classe6B, e101);
    E.Base.Membre(G::Classe, Classe6B, sansNumero);
  }

  // A course in the period, placed at APlace (not placed from the week's places on).
  uint32_t Creer(uint32_t AMatiere, uint32_t ADuree, uint32_t APlace, const TypeDomaine& ASemaines,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0, bool AExtrait = true,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    const bool place = APlace < B.FParametresGrille->PlacesParSemaine();
    const uint32_t cours = E.Base.Article(*B.FCours, [&](TypeCours& c) {
      c.Parente = AParente;
      c.NumeroCoursPere = APere;
      c.StatutCours = AStatut;
      c.NumeroMatiere = AMatiere;
      c.NumeroAlternance = Alternance;
      c.NumeroPonderation = Ponderation;
      c.NumeroModalite = Modalite;
      c.Duree = ADuree;
      c.Place = APlace;
      c.Periode = TypeGenrePeriode::SemaineAB;
      c.Etat = place ? TypeEtatCours::Pose : TypeEtatCours::APoser;
      c.DomaineCours = ASemaines;
      c.DomainePotentiel = ASemaines;
      c.DansDomaine = true;
      c.EstExtrait = AExtrait;
    });
    if (APere != 0)
      E.Base.Article(*B.FRelationCours, [&](TypeRelationCours& l) {
        l.NumeroCoursPere = APere;
        l.NumeroCoursFils = cours;
      });
    return cours;
  }

  std::string Exporter(TypeExportCLOEE AGenre, const TypeDomaine& ASemaines = TypeDomaine::DomainePlein()) {
    TMemoryStream flux;
    ExporterCLOEE(AGenre, flux, ASemaines);
    return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
  }
};

struct CasCLOEE {
  TypeExportCLOEE Genre;
  const char* Fixture;
};

class ExportCLOEE : public ::testing::TestWithParam<CasCLOEE> {};

// The weeks 1 to 5 and 8 are chosen for the week export.
TEST_P(ExportCLOEE, EachFileIsTheOneItsDescriptionGives) {
  TEcoleCLOEE ecole;
  TypeDomaine semaines = TEcoleCLOEE::Semaines(1, 5);
  semaines.Inclure(8);
  EXPECT_EQ(ecole.Exporter(GetParam().Genre, semaines), Fixture(GetParam().Fixture));
}

INSTANTIATE_TEST_SUITE_P(Fichiers, ExportCLOEE,
                         ::testing::Values(CasCLOEE{TypeExportCLOEE::Cours, "EPX_CRS.TXT"},
                                           CasCLOEE{TypeExportCLOEE::Semaines, "EPX_CRS_SEMAINE.TXT"},
                                           CasCLOEE{TypeExportCLOEE::Eleves, "EPX_ELEVES_APPARTENANCE.TXT"}));

// The GEP port fails while the compactions are locked: the export reports it, the compactions are
// unlocked and the course table is back on its current course.
class TEchangesGEPEnEchec : public TEchangesGEPEssai {
 public:
  void AjouterGroupesAuxCours(bool, bool, bool) override { throw Exception("Échec injecté"); }
};

TEST(ExportCLOEEEchec, AFailureWhileCollectingUnlocksAndPutsTheCurrentArticlesBack) {
  TEcoleCLOEE ecole;
  UniqueObjet<TEchangesGEPEnEchec> echanges(Creer<TEchangesGEPEnEchec>());
  ASSERT_TRUE(ecole.B.FCours->AccederParNumero(ecole.Cours[2]));
  DossierTemporaire dossier;
  const std::string fichier = dossier.Chemin() + "/EPX_CRS.TXT";
  for (TypeExportCLOEE genre : {TypeExportCLOEE::Cours, TypeExportCLOEE::Semaines, TypeExportCLOEE::Eleves}) {
    const TypeResultatExportCLOEE resultat = ExecuterExportCLOEE(genre, fichier, TypeDomaine::DomainePlein());
    EXPECT_FALSE(resultat.Reussi);
    EXPECT_EQ(resultat.Erreur, "Échec injecté");
    EXPECT_EQ(VerrousCompactage(ecole.B).Compteur(), 0);
    EXPECT_EQ(ecole.B.FCours->NumArticleCourant(), ecole.Cours[2]);
  }
  // A file that cannot be made is a failure with its reason, nothing locked.
  const TypeResultatExportCLOEE resultat =
      ExecuterExportCLOEE(TypeExportCLOEE::Cours, dossier.Chemin() + "/absent/EPX_CRS.TXT", {});
  EXPECT_FALSE(resultat.Reussi);
  EXPECT_NE(resultat.Erreur.find("absent/EPX_CRS.TXT"), std::string::npos) << resultat.Erreur;
  EXPECT_EQ(VerrousCompactage(ecole.B).Compteur(), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
