// The small base of the base export's tests, made current (`TBaseExportEssai`): a grid of Monday to
// Friday, 10 places of 60 minutes in 5 sequences of 2 places, the day from 8h00, a half-board from place
// 4 to place 5; a school year whose first fortnight holds weeks 1 to 3; two establishments (the first
// current) with their records; one or two articles of each reference table, four coded lists left empty,
// a weighting of 3/2, an inspector whose authentifier does not exist, a town whose département does not
// exist; two classes (one in each establishment, the first without a daily maximum of hours and with three places a
// morning), a partition and two parts each, a group of each class, two teachers (the second teaching only in the second
// establishment) with their subjects, a room, a calendar of three periods, the subject constraints of the two classes.
// `Lire` turns a stream of the export into python3-dbf's reading of it (tests/exchange/gep/lire_dbf.py).
// Threads: one.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/support/dossier_temporaire.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/gep/flux_import_export.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv::test {

// Construction alone fills a complete timetable base: the grid and school year first, then the
// establishments, the shared reference rows, and last the classes, teachers and courses that point
// to them. The numbers of the main rows stay in public fields, through which later steps and the
// tests link their own rows. The export takes no base as a parameter, so an object of this class
// must be alive while it runs, even when a test never reads it. The static reader uses none of
// this state: it writes one exported stream to disk and returns a script's text for it.
class TBaseExportEssai {
 public:
  TBaseExportEssai() {
    // The order matters because the fields below start at 0 and are filled on the way. Run before
    // the establishments or the subjects exist, the last step would store 0 as the link in its
    // classes and constraints instead of a real row number.
    CreerGrilleEtAnnee();
    CreerEtablissements();
    CreerReferences();
    CreerRessources();
  }

  // Declared first, so it is fully built before the constructor's body adds rows and is destroyed
  // after the other fields. It is public so that a fixture can add rows of its own before
  // exporting.
  TBaseZyvCourante B;
  // These are the numbers of the FEtablissementBase rows, not of the FEtablissement records those
  // rows point to. A class takes one of these as its NumeroEtablissement.
  uint32_t Etab1 = 0, Etab2 = 0;      // base establishments, the first current
  uint32_t Classe1 = 0, Classe2 = 0;  // one in each establishment
  uint32_t Partition1 = 0, Partition2 = 0;
  uint32_t Groupe1 = 0, Groupe2 = 0;  // of Classe1, of Classe2
  uint32_t Prof1 = 0, Prof2 = 0;      // Prof2 teaches only in Etab2
  uint32_t Calendrier = 0, Alternance = 0;
  uint32_t Ville = 0;
  uint32_t Matiere1 = 0, Matiere2 = 0;

  // python3-dbf's reading of an export stream: the fields' line then one line a record.
  static std::string Lire(IFluxImportExport& AFlux) {
    // The folder has to last until the script has ended, since the script opens the file by its
    // path. A new one for each call keeps streams of the same name apart.
    DossierTemporaire dossier;
    const std::string chemin = dossier / AFlux.GetNom();
    TStream& flux = *AFlux.GetFlux();
    std::string octets(static_cast<size_t>(flux.Size()), '\0');
    // Writing leaves a stream's position after the last byte, so without this rewind the read
    // could start at the end and bring back nothing.
    flux.SetPosition(0);
    flux.Read(octets.data(), static_cast<int32_t>(octets.size()));
    EcrireFichier(chemin, octets);
    std::string sortie;
    // The single quotes keep a path with spaces as one argument of the shell. The error output is
    // joined to the normal output, so a Python traceback ends up in the returned text and in the
    // failure message.
    const std::string commande = "/usr/bin/python3 '" + std::string(NV_RACINE_SOURCES) +
                                 "/tests/exchange/gep/lire_dbf.py' '" + chemin + "' cp850 2>&1";
    // If no process can be started the block is skipped and the result is empty, which then
    // differs from any expected section that has lines.
    if (FILE* p = ::popen(commande.c_str(), "r")) {
      char tampon[4096];
      // Each pass appends just the n bytes received, as the buffer has no terminating zero. An
      // output of 10000 bytes comes in as 4096, 4096 and 1808, then a count of 0 ends the loop.
      size_t n;
      while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
      // Closing waits for the script and gives its exit status, so it comes after the output has
      // been read to its end. The check is an EXPECT because an ASSERT cannot be used in a
      // function that returns a value; the text is returned even when the script fails.
      EXPECT_EQ(::pclose(p), 0) << sortie;
    }
    return sortie;
  }

 private:
  // The number returned is the one other rows store in their Numero fields. It is not the Ident,
  // which is a separate field that a test may set itself.
  template <class T, class F>
  uint32_t Article(T& ATable, F AModifier) {
    return B.Article(ATable, AModifier);
  }

  void CreerGrilleEtAnnee() {
    TypeParametresGrilleNouvelleBase valeurs;
    // The defaults are loaded first and only the values below replace them; called later, this
    // would overwrite them.
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
    valeurs.JoursOuvres = {true, true, true, true, true, false, false};
    valeurs.PremierJourSemaine = Lundi;
    valeurs.SequencesParJour = 5;
    valeurs.PlacesParSequence = 2;
    // 120 minutes out of the 1440 of a day. Shared by the 2 places of a sequence this gives 60
    // minutes a place, and 5 sequences of 2 places give the 10 places of a day.
    valeurs.DureeSequence = TypeDuree::CreerDepuisEntier(120, 1440);
    B.Grille()->InitialiserParametresGrille(valeurs);
    // Read, changed and written back, so that the other settings of the half-board keep their
    // values. Places count from 0: with the day starting at 8h00 and places of an hour, place 4
    // starts at 12h00.
    TypeDemiPension dp = B.Grille()->DemiPension();
    dp.FDebutDemiPension = 4;
    dp.FFinDemiPension = 5;
    B.Grille()->InitialiserDemiPension(dp);
    TParametresLibelle& libelles = *B->FParametresLibelle;
    libelles.ReinitialiserLibellesHoraires();
    // Times are fractions of a day, so 8h00 is 8.0 / 24, about 0.333. The decimal point is needed,
    // as 8 / 24 between integers would be 0. The end at 9.0 / 24 gives place 0 its 60 minutes.
    libelles.SetRemplirLibelleHeures(0, TypePositionPlage::H_Debut, false, false, 8.0 / 24);
    libelles.SetRemplirLibelleHeures(0, TypePositionPlage::H_Fin, false, false, 9.0 / 24);
    libelles.SetStrHeureLibelleHoraire(TypePositionPlage::H_Debut, 0, "8h00");
    libelles.SetRemplirSequencesParDefaut();
    TParametresAnnee* annee = B->FParametresAnnee;
    // The clock and the holiday file's path are replaced before the dates are set, so that setting
    // them relies neither on the day the tests run nor on a holiday file of the machine. The path
    // must stay one that does not exist.
    annee->SetHorloge(&MaintenantEssai);
    annee->SetFichierVacances("/nonexistent/vacances.xml");
    annee->SetPremiereEtDerniereDate(TEcoleEssai::PremierJour, TEcoleEssai::DernierJour, true);
    // The whole year comes first, then its two fortnights, which share it without overlap: weeks 1
    // to 3 and 4 to 44, so 3 + 41 = 44 weeks.
    annee->InitialiserFrequences({SemainesEssai(1, 44), SemainesEssai(1, 3), SemainesEssai(4, 44)}, {}, true);
  }

  void CreerEtablissements() {
    // Makes only the descriptive record. The establishment of the base is a second row, added
    // below, that points to it and carries the rank.
    auto etablissement = [&](const char* ANom, const char* ARNE) {
      return Article(*B->FEtablissement, [&](TypeEtablissement& e) {
        e.Nom = ANom;
        e.NumeroRNE = ARNE;
        e.Academie = "Rennes";
      });
    };
    const uint32_t e1 = etablissement("Collège Est", "0350001A"), e2 = etablissement("Lycée Ouest", "0350002B");
    Etab1 = Article(*B->FEtablissementBase, [&](TypeEtablissementBase& b) {
      b.Rang = TypeRangEtablissement::Et_Principal;
      b.NumeroEtablissement = e1;
      b.NumeroHebergement = "H1";
    });
    Etab2 = Article(*B->FEtablissementBase, [&](TypeEtablissementBase& b) {
      b.Rang = TypeRangEtablissement::Et_Secondaire;
      b.NumeroEtablissement = e2;
    });
    // Possible only once the first row exists, since the choice is made by its number.
    ChoisirEtablissementCourant(*B.B, Etab1);
  }

  void CreerReferences() {
    Matiere1 = Article(*B->FMatiere, [](TypeMatiere& m) {
      m.Code = "MATHS";
      m.Libelle = "Mathématiques";
      m.CouleurMatiere = 255;
    });
    Matiere2 = Article(*B->FMatiere, [](TypeMatiere& m) {
      m.Code = "FRANC";
      m.Libelle = "Français";
      m.CouleurMatiere = 65280;
    });
    Article(*B->FCivilite, [](TypeCivilite& c) { c.Nom = "Mme"; });
    // Added before the town, which needs its number.
    const uint32_t dep = Article(*B->FDepartement, [](TypeDepartement& d) {
      d.Code = TypeChaineCourte3(std::string("35"));
      d.Libelle = TypeChaineCourte30(std::string("Ille-et-Vilaine"));
    });
    Ville = Article(*B->FVille, [&](TypeVille& v) {
      v.Libelle = "Rennes";
      v.NumeroDepartement = dep;
      v.CodeCommuneInsee = "35238";
    });
    Article(*B->FVille, [&](TypeVille& v) {
      v.Libelle = "Nulle-Part";
      // 999 must stay a number that no département has, otherwise the case of the broken link is
      // lost.
      v.NumeroDepartement = 999;
    });
    Article(*B->FPays, [](TypePays& p) {
      p.Code = TypeChaineCourte3(std::string("100"));
      p.Nom = TypeChaineCourte30(std::string("France"));
      p.Nationalite = TypeChaineCourte30(std::string("Française"));
    });
    const uint32_t profession = Article(*B->FProfession, [](TypeProfession& p) {
      p.LibelleLong = TypeChaineCourte40(std::string("Agriculteur"));
      p.LibelleCourt = TypeChaineCourte10(std::string("Agri"));
      p.CodeSconet = TypeChaineCourte2(std::string("10"));
    });
    const uint32_t situation = Article(*B->FSituation, [](TypeSituation& s) {
      s.LibelleLong = "Occupe un emploi";
      s.LibelleCourt = "Emploi";
      s.CodeSconet = "1";
    });
    Article(*B->FRelationProfessionSituation, [&](TypeRelationProfessionSituation& r) {
      r.NumeroProfession = profession;
      r.NumeroSituation = situation;
    });
    Article(*B->FDiscipline, [](TypeDiscipline& d) {
      d.Nom = TypeChaineCourte8(std::string("L1300"));
      d.Libelle = TypeChaineCourte15(std::string("Mathématiques"));
    });
    Article(*B->FSite, [](TypeSite& s) { s.Nom = TypeChaineCourte30(std::string("Annexe")); });
    Article(*B->FPonderation, [](TypePonderation& p) {
      p.Numerateur = 3;
      p.Denominateur = 2;
    });
    Alternance = Article(*B->FAlternance, [](TypeAlternance& a) {
      a.Code = TypeChaineCourte3(std::string("Q1"));
      a.Numerateur = 1;
    });
    Article(*B->FModalite, [](TypeModalite& m) {
      m.Code = TypeChaineCourte2(std::string("S"));
      m.Libelle = TypeChaineCourte15(std::string("Tronc commun"));
    });
    Article(*B->FNiveau, [](TypeNiveau& n) {
      n.Libelle = "6e";
      n.TexteInformatif = "Sixième";
      n.PublierTexteInformatif = true;
    });
    Article(*B->FLibelleCours, [](TypeLibelleCours& l) { l.Libelle = TypeChaineCourte20(std::string("Soutien")); });
    Article(*B->FAuthentifiant, [](TypeAuthentifiant& a) {
      a.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_ENT;
      a.GenreConnexion = TypeGenreConnexion::GConnex_Resp;
      a.Login = LoginCrypteDe("jdupont");
      a.MotDePasse = MotDePasseCrypteDe("secret");
      a.MasquerMDP = true;
      a.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Utilisateur;
      a.DateModifMDP = EncoderDate(2024, 9, 5);
    });
    Article(*B->FInspecteurPedagogique, [](TypeInspecteurPedagogique& i) {
      i.Nom = "Martin";
      i.Prenom = "Anne";
      // As for the town above, 999 must match no row: the authentifier just added is deliberately
      // not linked here.
      i.NumeroAuthentifiant = 999;
    });
  }

  void CreerRessources() {
    auto classe = [&](const char* ANom, uint32_t AEtablissement) {
      return Article(*B->FClasse, [&](TypeClasse& c) {
        c.Nom = TypeChaineCourte16(std::string(ANom));
        c.NumeroEtablissement = AEtablissement;
        c.Effectif = 24;
      });
    };
    Classe1 = classe("6A", Etab1);
    Classe2 = classe("2B", Etab2);
    // Adds a partition and its two parts. The partition comes first because each part stores its
    // number, along with the same class number. "Langues" gives LanguesG1 and LanguesG2, of 12
    // pupils each, which add up to the class's 24.
    auto partition = [&](const char* ANom, uint32_t AClasse) {
      const uint32_t p = Article(*B->FPartition, [&](TypePartition& t) {
        t.Nom = TypeChaineCourte12(std::string(ANom));
        t.NumeroClasse = AClasse;
      });
      for (const char* partie : {"G1", "G2"})
        Article(*B->FPartieDeClasse, [&](TypePartieDeClasse& t) {
          t.Nom = TypeChaineCourte16(std::string(ANom) + partie);
          t.NumeroClasse = AClasse;
          t.NumeroPartition = p;
          t.Effectif = 12;
        });
      return p;
    };
    Partition1 = partition("Langues", Classe1);
    Partition2 = partition("Sport", Classe2);
    // A group is created without a class and belongs to one only through the component added next,
    // which is also its only tie to an establishment here.
    Groupe1 = B.Groupe(0);
    B.Composante(Groupe1, TypeGenreRessource::Classe, Classe1);
    Groupe2 = B.Groupe(0);
    B.Composante(Groupe2, TypeGenreRessource::Classe, Classe2);
    auto prof = [&](const char* ANom) {
      return Article(*B->FProfesseur, [&](TypeProfesseur& p) {
        p.Nom = TypeChaineCourte30(std::string(ANom));
        p.Prenom = TypeChaineCourte16(std::string("Jean"));
        p.NombreDoccurences = 1;
      });
    };
    Prof1 = prof("Durand");
    Prof2 = prof("Petit");
    const uint32_t matiere = Matiere1;
    for (uint32_t p : {Prof1, Prof2}) {
      Article(*B->FRelationProfMatiere, [&](TypeRelationProfMatiere& r) {
        r.NumeroProf = p;
        r.NumeroMatiere = matiere;
        // Both teachers have the same subject, but it is the main one for Prof1 alone, so the two
        // rows differ in this flag.
        r.MatierePrincipale = p == Prof1;
      });
    }
    // A course with one teacher and one class, over the 44 weeks of the year. Teachers have no
    // establishment set on their own row, so these courses are what ties them to one: Prof2
    // reaches Etab2 through Classe2. Another course added for Prof2 with Classe1 would change what
    // the establishment filter has to tell apart.
    auto cours = [&](uint32_t AProf, uint32_t AClasse) {
      const uint32_t c = Article(*B->FCours, [&](TypeCours& k) {
        k.StatutCours = TypeStatutCours::EnseignementNormal;
        k.DomaineCours = SemainesEssai(1, 44);
        k.DomainePotentiel = SemainesEssai(1, 44);
      });
      B.Relation(c, TypeGenreRessource::Professeur, AProf);
      B.Relation(c, TypeGenreRessource::Classe, AClasse);
    };
    cours(Prof1, Classe1);
    cours(Prof2, Classe2);
    Article(*B->FSalle, [](TypeSalle& s) {
      s.Nom = "Labo";
      s.NombreDOccurences = 1;
      s.Capacite = 30;
    });
    for (uint32_t c : {Classe1, Classe2})
      Article(*B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
        r.NumeroClasse = c;
        r.NumeroMatiere1 = Matiere1;
        r.NumeroMatiere2 = Matiere2;
        r.Incompatibilite = TypeIncompatibiliteMatiereClasse::OrdreHebdo;
      });
    // Kept in the field before the periods are added, as the lambda below reads it to link each of
    // them.
    Calendrier = Article(*B->FCalendrier, [](TypeCalendrier& c) {
      c.Libelle = TypeChaineCourte25(std::string("Semestres"));
      c.ModeleCalendrier = TypeModeleCalendrier::Semestriel;
      c.Rang = 1;
    });
    auto periode = [&](const char* ALibelle, int ADebut, int AFin) {
      const uint32_t p = Article(*B->FPeriodeCalendrier, [&](TypePeriodeCalendrier& t) {
        t.Libelle = TypeChaineCourte25(std::string(ALibelle));
        t.DomainePeriode = SemainesEssai(ADebut, AFin);
      });
      // The period's own row does not name its calendar; this relation does, so a period added
      // without it would belong to none.
      Article(*B->FRelationAlternancePeriodeCalendrierCalendrier,
              [&](TypeRelationAlternancePeriodeCalendrierCalendrier& r) {
                r.NumeroCalendrier = Calendrier;
                r.NumeroPeriodeCalendrier = p;
              });
    };
    // The year overlaps both halves, 1 to 26 and 27 to 52, and S2 is added before S1, so the order
    // of creation is not the order of the weeks.
    periode("Année", 1, 52);
    periode("S2", 27, 52);
    periode("S1", 1, 26);
    // No daily maximum (-1), three places in a morning.
    const uint32_t contraintes = Article(*B->FContraintesClasse, [](TypeContraintesClasse& c) {
      // All 32 bits set, 4294967295 unsigned, which reads as -1 once taken as a signed number.
      c.MaxHeuresParJour = 0xFFFFFFFFu;
      c.MaxHeuresMatin = 3;
    });
    // The class was created before its constraints, so it is read into a local copy, linked and
    // written back; without the last call the change would stay in the copy. Classe2 is left
    // without this link, so the two classes cover both cases.
    TypeClasse c1 = B->FClasse->Get(Classe1);
    c1.NumeroContraintes = contraintes;
    B->FClasse->ModifierArticle(Classe1, c1);
  }
};

}  // namespace nv::test
