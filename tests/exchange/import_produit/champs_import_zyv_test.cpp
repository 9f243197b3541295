// The product's fields on a current base (a Monday-to-Friday grid of ten places a day): each row a value
// read by one field, and what the field keeps of it as text, or the refusal it raises (its class and its
// solution); with auto-correction where the row says so. Then the resources of a course as exported.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/domain/jours_ouvres.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/options_import_export_zyv.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"

namespace nv {
namespace NV_FICHIER {

using test::TBaseZyvCourante;

// The value read by the field (reset first), then AVoir(field) as text; a refusal as "refus <class> <solution>".
template <class C>
std::string Lire(C& AChamp, const std::string& AValeur, bool AAutoCorrection,
                 const std::function<std::string(C&)>& AVoir, const TOptionsFormatImportExport* AFormat = nullptr) {
  // The same field object serves row after row, so it is reset before each reading; otherwise a
  // value left by the previous row, or half set by a refused one, could show up in this row's
  // text.
  AChamp.InitialiserValeur();
  try {
    // A null AFormat, the default argument, is passed on as it is; only the duration rows supply
    // options.
    AChamp.SetFrom(AValeur, AFormat, AAutoCorrection);
  } catch (const EExceptionImportStatut& e) {
    // A refusal becomes ordinary text, so a table can expect it like a value: a solution of 1
    // gives "refus <class> 1". AVoir is not called then. Only EExceptionImportStatut and what
    // derives from it is caught; another exception leaves the function and fails the test.
    return std::string("refus ") + e.NomClasse() + " " + std::to_string(e.FSolution);
  }
  return AVoir(AChamp);
}

// Names only the three kinds the rows expect. Another kind gives "?", which matches no expected
// text and so fails the row.
std::string GenreTexte(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Classe: return "Classe";
    case TypeGenreRessource::PartieDivision: return "Partie";
    case TypeGenreRessource::Groupe: return "Groupe";
    default: return "?";
  }
}

// One row of a table. The texts are plain pointers, not copies, so a row built from a
// std::string's c_str() needs that string to outlive the table.
struct CasChamp {
  const char* Valeur;
  bool AutoCorrection;
  const char* Attendu;
};

// A base made current for the fields: 36 weeks in the year, weights in sixtieths for the test's life.
struct TBaseChamps {
  TBaseZyvCourante Base;
  // Read by the member initialiser, before the constructor's body changes the setting. The setting
  // is not part of the base, so the destructor must put it back or later tests in the process
  // would read weights in sixtieths.
  bool SoixantiemesAvant = PonderationsEnSoixantiemes();
  TBaseChamps() {
    Base->FParametresAnnee->SetNombreSemaines(36);
    DefinirPonderationsEnSoixantiemes(true);
  }
  ~TBaseChamps() { DefinirPonderationsEnSoixantiemes(SoixantiemesAvant); }
};

TEST(ChampsImportZYV, EachFieldKeepsWhatItMustOfAValueOrRefusesIt) {
  TBaseChamps base;
  ASSERT_EQ(base.Base->FParametresAnnee->NombreSemaines(), 36u);
  // Gives fields of different types one shape: each family's function knows its field's class and
  // returns text, so a single loop can run them all.
  struct Famille {
    const char* Nom;
    std::function<std::string(const CasChamp&)> Lire;
    std::vector<CasChamp> Cas;
  };
  // The fields are declared after the base, so they are destroyed before it. The lambdas below
  // capture them by reference, which holds because the table is used only within this test.
  UniqueObjet<TChampImportClasseZYV> classe(Creer<TChampImportClasseZYV>("NOM", true));
  UniqueObjet<TChampImportStructuresZYV> structures(Creer<TChampImportStructuresZYV>("CLASSES", false));
  UniqueObjet<TChampImportAlternanceZYV> alternance(Creer<TChampImportAlternanceZYV>("ALTERNANCE", false));
  UniqueObjet<TChampImportPonderationZYV> ponderation(Creer<TChampImportPonderationZYV>("PONDERATION", false));
  UniqueObjet<TChampImportJourOuvresZYV> jour(Creer<TChampImportJourOuvresZYV>("JOUR", false));
  UniqueObjet<TChampImportSitesZYV> sites(Creer<TChampImportSitesZYV>("SITES", false));
  UniqueObjet<TChampImportDureeZYV> duree(Creer<TChampImportDureeZYV>("DUREE", false));
  UniqueObjet<TChampImportSexeZYV> sexe(Creer<TChampImportSexeZYV>("SEXE", false));
  // Two option sets differing in the sequence option: this one turns it on, while the other keeps
  // the value its constructor gives, which the last check of this test relies on being off.
  UniqueObjet<TOptionsFormatImportZYV> enSequences(Creer<TOptionsFormatImportZYV>());
  enSequences->FDureeEnSequence = true;
  UniqueObjet<TOptionsFormatImportZYV> sansSequences(Creer<TOptionsFormatImportZYV>());
  // The labels come from the field's own list, so the rows don't depend on how they are spelled.
  // Rank 0 is the "not placed" label and the days follow from rank 1, which puts Wednesday at rank
  // 3. The strings are named variables because the rows keep pointers into them.
  const std::string lundi = jour->FListeValeurs[1].first, mercredi = jour->FListeValeurs[3].first;
  const std::string nonPlace = jour->FListeValeurs[0].first;

  const Famille familles[] = {
      {"classe",
       [&](const CasChamp& c) {
         // The text is class|partition|part|kind. The kind becomes Partie only when a partition is
         // given: "<6A>X" keeps X as the part but stays a Classe. The row with blanks inside the
         // angle brackets is read with auto-correction and must give the same result as the tight
         // spelling.
         return Lire<TChampImportClasseZYV>(*classe, c.Valeur, c.AutoCorrection, [](TChampImportClasseZYV& f) {
           return f.FClasse + "|" + f.FPartition + "|" + f.FPartie + "|" + GenreTexte(f.FGenre);
         });
       },
       {{"<6A>", false, "6A|||Classe"},
        {"<6A><Groupes>G1", false, "6A|Groupes|G1|Partie"},
        {"6A", false, "6A|||Classe"},
        {"<6A>X", false, "6A||X|Classe"},
        {"< 6A > < Groupes > G1", true, "6A|Groupes|G1|Partie"}}},
      {"structures",
       [&](const CasChamp& c) {
         return Lire<TChampImportStructuresZYV>(
             *structures, c.Valeur, c.AutoCorrection, [](TChampImportStructuresZYV& f) {
               // Each value gives group|class|partition|part|kind and a semicolon. "[Latin]" alone
               // has an empty class and the kind Groupe, while "[Latin]5B" keeps both names and is
               // a Classe.
               std::string t;
               for (int32_t i = 0; i < f.GetNbValeurs(); ++i)
                 t += f.GetGroupe(i) + "|" + f.GetClasse(i) + "|" + f.GetPartition(i) + "|" + f.GetPartie(i) + "|" +
                      GenreTexte(f.GetGenre(i)) + ";";
               // Asks for the kind one past the last value on purpose: the field must answer
               // Classe there. This is the final "Classe" of every expected text in this family.
               return t + GenreTexte(f.GetGenre(f.GetNbValeurs()));
             });
       },
       {{"[Latin]<5B><Langues>LV2", false, "Latin|5B|Langues|LV2|Partie;Classe"},
        {"[Latin]", false, "Latin||||Groupe;Classe"},
        {"5B", false, "|5B|||Classe;Classe"},
        {"[Latin]5B", false, "Latin|5B|||Classe;Classe"}}},
      {"alternance sur 36 semaines",
       [&](const CasChamp& c) {
         // The text is the code, then the number of weeks. A code alone counts the whole year
         // (36), a number is its own count up to that limit (12 gives 12, 40 gives 36), and an
         // empty value gives "H 36". A fraction must be over 36 with a numerator above zero; with
         // auto-correction "Q1(18/35)" keeps its 18.
         return Lire<TChampImportAlternanceZYV>(
             *alternance, c.Valeur, c.AutoCorrection,
             [](TChampImportAlternanceZYV& f) { return f.FCodeAlternance + " " + std::to_string(f.FNumerateur); });
       },
       {{"Q1", false, "Q1 36"},
        {"Q1(18/36)", false, "Q1 18"},
        {"12", false, "12 12"},
        {"40", false, "40 36"},
        {"Q1(18/35)", false, "refus EExceptionImportExportAlternance 1"},
        {"Q1(0/36)", false, "refus EExceptionImportExportAlternance 1"},
        {"Q1(18/36)x", false, "refus EExceptionImportExportAlternance 1"},
        {"ABCD", false, "refus EExceptionImportExportAlternance 1"},
        {"Q1(18/35)", true, "Q1 18"},
        {"", false, "H 36"}}},
      {"pondération en soixantièmes",
       [&](const CasChamp& c) {
         return Lire<TChampImportPonderationZYV>(*ponderation, c.Valeur, c.AutoCorrection,
                                                 [](TChampImportPonderationZYV& f) {
                                                   // Values are brought to a denominator of 60: 1/2 is
                                                   // 30/60 and 1,5 is 90/60, with comma or point. The
                                                   // sign of -45/60 is dropped. A zero denominator is
                                                   // refused, or becomes 60/60 when corrected, whereas
                                                   // an empty value gives 60/60 without any refusal.
                                                   return std::to_string(static_cast<int>(f.FNumerateur)) + "/" +
                                                          std::to_string(static_cast<int>(f.FDenominateur));
                                                 });
       },
       {{"1/2", false, "30/60"},
        {"1,5", false, "90/60"},
        {"1.5", false, "90/60"},
        {"-45/60", false, "45/60"},
        {"1/0", false, "refus EExceptionImportExportPonderation 1"},
        {"1/0", true, "60/60"},
        {"abc", false, "refus EExceptionImportExportPonderation 1"},
        {"", false, "60/60"}}},
      {"jour sur cinq jours de dix places",
       [&](const CasChamp& c) {
         return Lire<TChampImportJourOuvresZYV>(*jour, c.Valeur, c.AutoCorrection, [](TChampImportJourOuvresZYV& f) {
           // The result is the rank of the day's first place in the week: Wednesday follows two
           // days of ten places, hence 20. "Not placed" gives 50, one past the last place (5 x 10
           // places, ranks 0 to 49).
           return std::to_string(f.FPlacesDebutJour);
         });
       },
       {{lundi.c_str(), false, "0"},
        {mercredi.c_str(), false, "20"},
        {nonPlace.c_str(), false, "50"},
        {"dimanche", false, "refus EExceptionImportExportEnumere 3"}}},
      {"sites",
       [&](const CasChamp& c) {
         return Lire<TChampImportSitesZYV>(*sites, c.Valeur, c.AutoCorrection, [](TChampImportSitesZYV& f) {
           std::string t;
           // Text in parentheses is a room only when a site comes before it: "(B12)" alone is kept
           // whole as a site name. An unclosed parenthesis loses the room but keeps the site.
           for (int32_t i = 0; i < f.GetNbValeurs(); ++i) t += f.GetSite(i) + "|" + f.GetSalle(i) + ";";
           return t;
         });
       },
       {{"Annexe (B12)", false, "Annexe|B12;"},
        {"Annexe", false, "Annexe|;"},
        {"(B12)", false, "(B12)|;"},
        {"Annexe (B12", false, "Annexe|;"}}},
      {"sexe",
       [&](const CasChamp& c) {
         return Lire<TChampImportSexeZYV>(*sexe, c.Valeur, c.AutoCorrection,
                                          [](TChampImportSexeZYV& f) { return std::string(f.FVal ? "F" : "M"); });
       },
       {{"Fille", false, "F"}, {"Garçon", false, "M"}, {"H", false, "M"}, {"Féminin", false, "F"}}},
  };
  for (const Famille& f : familles)
    for (const CasChamp& c : f.Cas) {
      // The trace names the family and the row, since a failed EXPECT_EQ doesn't stop the loop and
      // many rows share these two lines.
      SCOPED_TRACE(std::string(f.Nom) + ": \"" + c.Valeur + "\"" + (c.AutoCorrection ? " corrigée" : ""));
      EXPECT_EQ(f.Lire(c), c.Attendu);
    }

  // Start times: places 0, 1 and 2 start at 8:00, 9:00 and 10:00, a place lasting an hour here.
  UniqueObjet<TChampImportHeureCoursZYV> heure(Creer<TChampImportHeureCoursZYV>("HEURE", false));
  // The labels are reset first, then three are set as fractions of a day: place 1 gets 9/24. The
  // 13.00 row needs that no place starts near that hour.
  base.Base->FParametresLibelle->ReinitialiserLibellesHoraires();
  for (uint32_t p = 0; p < 3; ++p)
    base.Base->FParametresLibelle->SetHeureLibelleHoraire(TypePositionPlage::H_Debut, p, (8.0 + p) / 24);
  // Durations are in days, so one hour times 24 gives 1. The rows below depend on it: 9.10 must
  // give place 1, and 9.40, being 20 minutes from 10:00 and 40 from 9:00, place 2.
  ASSERT_EQ(base.Base.Grille()->DureePlace().EnJours() * 24, 1.0);
  auto placeDuJour = [](TChampImportHeureCoursZYV& h) { return std::to_string(h.FPlaceDansJour); };
  const CasChamp heures[] = {
      {"8.00", false, "0"},  {"9.10", false, "1"},
      {"9.40", false, "2"},  {nonPlace.c_str(), false, "50"},
      {"", false, "50"},     {"13.00", false, "refus EExceptionImportExportHeureCours 1"},
      {"13.00", true, "50"},
  };
  // An empty time and the "not placed" label both give 50, the same value as for the day field. A
  // time matching no place is refused, and with auto-correction falls back to that 50.
  for (const CasChamp& c : heures) {
    SCOPED_TRACE(std::string("heure: ") + c.Valeur + (c.AutoCorrection ? " corrigée" : ""));
    EXPECT_EQ(Lire<TChampImportHeureCoursZYV>(*heure, c.Valeur, c.AutoCorrection, placeDuJour), c.Attendu);
  }

  // Durations in sequences, two places a sequence, the comma as decimal separator: places read back.
  base.Base.Grille()->InitialiserPlacesParSequence(2);
  // Refreshes the grid's calculated fields after the change to two places a sequence, before the
  // place duration is read from it.
  base.Base.Grille()->MettreAJourLesChampsCalcules();
  const TypeDuree place = base.Base.Grille()->DureePlace();
  // Two places, so that "2" is the text expected when the default is used: for an empty value, and
  // for "x" under auto-correction.
  duree->FValDefaut = place * 2.0;
  auto places = [&](TChampImportDureeZYV& d) {
    // Rounds rather than truncates, because dividing two fractions of a day may give slightly less
    // than a whole number.
    return std::to_string(std::lround(d.FVal.EnJours() / place.EnJours()));
  };
  // With two places a sequence, 1,5 sequences make 3 places. 1,25 would make 2.5: refused, or
  // taken to 3 when corrected. Text that is not a number raises another class, with solution 3
  // instead of 1.
  const CasChamp sequences[] = {
      {"1,5", false, "3"}, {"1.5", false, "3"},
      {"2", false, "4"},   {"1,25", false, "refus EExceptionImportExportDureeMultiplePasHoraire 1"},
      {"1,25", true, "3"}, {"x", false, "refus EExceptionImportExportFormatDouble 3"},
      {"x", true, "2"},    {"", false, "2"},
  };
  for (const CasChamp& c : sequences) {
    SCOPED_TRACE(std::string("séquences: ") + c.Valeur + (c.AutoCorrection ? " corrigée" : ""));
    EXPECT_EQ(Lire<TChampImportDureeZYV>(*duree, c.Valeur, c.AutoCorrection, places, enSequences.get()), c.Attendu);
  }
  // Without the option, the duration rules: a text of no multiple of a sequence's places is read as a
  // time, as the engine's field reads it.
  UniqueObjet<TChampImportDuree> simple(Creer<TChampImportDuree>("DUREE", false));
  simple->SetFrom("0.45", nullptr, false);
  // The same text under both option sets: read here as a time, it must equal the engine field's
  // result, while as sequences it would be 0.9 of a place and is refused below.
  duree->SetFrom("0.45", sansSequences.get(), false);
  EXPECT_EQ(duree->FVal.EnJours(), simple->FVal.EnJours());
  EXPECT_EQ(Lire<TChampImportDureeZYV>(*duree, "0.45", false, places, enSequences.get()),
            "refus EExceptionImportExportDureeMultiplePasHoraire 1");
}

// A grid place of a planning import: its half-board marks, its day's names as the grid's, its values
// cut as a list's, blanks kept.
TEST(ChampsImportZYV, AGridPlaceKnowsItsDayItsSequenceAndItsHalfBoardMarks) {
  TBaseZyvCourante base;
  UniqueObjet<TChampImportGrilleZYV> place(Creer<TChampImportGrilleZYV>("J_LU3", false));
  place->FNumeroJour = 2;
  place->FNumeroSequence = 3;
  place->FNumeroPlace = 2;
  // Half-board and its end are marked but not its beginning, so the three questions below must
  // each look at their own mark.
  place->FDemiPension = {TChampImportGrilleZYV::GDP_DemiPension, TChampImportGrilleZYV::GDP_FinDemiPension};
  EXPECT_TRUE(place->DemiPension());
  EXPECT_FALSE(place->DebutDemiPension());
  EXPECT_TRUE(place->FinDemiPension());
  EXPECT_EQ(place->NomJourLong(), StrNomJourHebdo(2, true));
  EXPECT_EQ(place->NomJourCourt(), StrNomJourHebdo(2, false));
  UniqueObjet<TOptionsFormatImportZYV> options(Creer<TOptionsFormatImportZYV>());
  options->FSeparateurListe = ';';
  place->InitialiserValeur();
  place->SetFrom("MATH;;FRA", options.get(), false);
  // The empty text between the two separators counts as a value. Ranks start at 0, so "FRA" is at
  // rank 2; dropping the blank would move it to rank 1.
  EXPECT_EQ(place->GetNbValeurs(), 3);
  EXPECT_EQ(place->GetValeur(2), "FRA");
}

// A course of a group (two classes), a class beside it, a class only on other weeks, two teachers and a
// room: the values of each kind of export.
TEST(ChampsImportZYV, TheResourcesOfACourseAsEachExportWritesThem) {
  TBaseZyvCourante base;
  using G = TypeGenreRessource;
  auto classe = [&](const char* ANom) { return base.Article(*base->FClasse, [&](TypeClasse& c) { c.Nom = ANom; }); };
  const uint32_t a = classe("6A"), b = classe("6B"), c = classe("6C"), d = classe("6D");
  const uint32_t groupe = base.Article(*base->FGroupe, [](TypeGroupe& g) { g.Nom = "LATIN"; });
  base.Composante(groupe, G::Classe, a);
  base.Composante(groupe, G::Classe, b);
  const uint32_t cours = base.Cours();
  TypeDomaine premieres, dernieres;
  // The two week ranges don't overlap, so a resource tied to one must not appear in an export made
  // for the other.
  premieres.InclureIntervalle(1, 10);
  dernieres.InclureIntervalle(40, 52);
  base.Relation(cours, G::Groupe, groupe, premieres);
  // 6A is tied to the course directly and also through the group. The expected texts show it once,
  // under the group, and only 6C stands alone.
  base.Relation(cours, G::Classe, a, premieres);
  base.Relation(cours, G::Classe, c, premieres);
  base.Relation(cours, G::Classe, d, dernieres);
  for (const char* nom : {"DUPONT", "MARTIN"}) {
    const uint32_t p = base.Article(*base->FProfesseur, [&](TypeProfesseur& t) {
      t.Nom = nom;
      t.Prenom = "Anne";
      t.AbreviationNom = std::string(nom).substr(0, 3);
    });
    base.Relation(cours, G::Professeur, p, premieres);
  }
  base.Relation(cours, G::Salle, base.Article(*base->FSalle, [](TypeSalle& s) { s.Nom = "B12"; }), premieres);

  UniqueObjet<TChampExportRessourcesCoursZYV> champ(Creer<TChampExportRessourcesCoursZYV>("RESSOURCES", false));
  UniqueObjet<TOptionsFormatExportZYV> format(Creer<TOptionsFormatExportZYV>());
  // Set to the single-value mode on purpose: the export must still join its values, and must leave
  // this option as it found it, which each row checks after the call.
  format->FOptionListe = tfelValeurUnique;
  struct Cas {
    G Categorie;
    TypeInfoRessourceExterne Info;
    const char* Attendu;
  };
  // 6D is absent from these rows because it is tied to weeks 40 to 52 only. Equal values are not
  // merged: two teachers named Anne give "Anne, Anne". The teachers were given no code and no part
  // is tied to the course, so those rows expect an empty text.
  const Cas cas[] = {
      {G::Groupe, tireCLOEE, "LATIN{6A, 6B}, 6C"},
      {G::Classe, tireParties, "[LATIN]6A, [LATIN]6B, 6C"},
      {G::Classe, tireNom, "[LATIN], 6C"},
      {G::Professeur, tireNom, "DUPONT, MARTIN"},
      {G::Professeur, tirePrenom, "Anne, Anne"},
      {G::Professeur, tireAbreviation, "DUP, MAR"},
      {G::Professeur, tireCode, ""},
      {G::Salle, tireNom, "B12"},
      {G::PartieDivision, tireNom, ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Attendu);
    // The same field is filled again for each row, so a new call must replace the earlier
    // resources, not add to them.
    champ->SetValeurs(cours, premieres, k.Categorie, k.Info);
    std::string texte;
    champ->GetAs(texte, format.get());  // joined whatever the format's mode
    EXPECT_EQ(texte, k.Attendu);
    EXPECT_EQ(format->FOptionListe, tfelValeurUnique);
  }
  // On the later weeks only 6D remains; the group and the other classes must disappear.
  champ->SetValeurs(cours, dernieres, G::Classe, tireNom);
  std::string texte;
  champ->GetAs(texte, format.get());
  EXPECT_EQ(texte, "6D");
  // A single text replaces the resources set just before. Since texte still holds "6D", the check
  // also shows that GetAs overwrites its argument and does not append to it.
  champ->SetValeurUnique("tout");
  champ->GetAs(texte, format.get());
  EXPECT_EQ(texte, "tout");
}

}  // namespace NV_FICHIER
}  // namespace nv
