// The GEP import's pupils on the product imports' test base (its own local services): the mode that
// updates finds a pupil by its three first names and updates it where the import creates another, a
// pupil who left before the school year is not created, a second run creates nothing, the pupils each
// option word creates and updates, and the report's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/date_heure.h"
#include "core/textes_traduits.h"
#include "engine/domain/etablissements.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/service_drv_responsable_gep.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv::test {
namespace NV_FICHIER {

// The processing under way for the time of a test.
struct TModes {
  // The mode word is shared state read by the import functions, none of which takes it as an
  // argument. The destructor puts back 0 and not the earlier value, so two of these must not be
  // nested: the end of the inner one would leave the outer test with no mode.
  explicit TModes(uint16_t AModes) { SetModesTraitementGEP(AModes); }
  ~TModes() { SetModesTraitementGEP(0); }
};

// Puts the base in the state the other tests start from: an establishment chosen as the current
// one, and blank records standing for "no contract" and "no exit regime". It has to run before
// anything that asks for NumeroEtablissementCourant.
void Etablissement(TBaseImportEssai& AEssai) {
  TBaseXiZYV& base = AEssai.B();
  // An establishment is added just when the table is empty. Adding one regardless could make a
  // base of two establishments, where a GEP pupil is filtered by its establishment.
  if (base.FEtablissementBase->NombreArticles() == 0)
    AEssai.Base.Article(*base.FEtablissementBase,
                        [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
  // The blank record is created first because the table needs its number to know which contract
  // means none.
  base.FContrat->SetNumeroArticleVide(AEssai.Base.Article(*base.FContrat, [](TypeContrat&) {}));
  EXPECT_TRUE(ChoisirEtablissementCourant(base, base.FEtablissementBase->NumerosArticles()[0]));
  // The empty exit regime, a pupil's none.
  base.FRegimeSortie->SetNumeroArticleVide(AEssai.Base.Article(*base.FRegimeSortie, [](TypeRegimeSortie&) {}));
}

// The names are fixed and the dates vary, so two calls with different birth dates give namesakes.
// ATraiter is set because the record is meant to be taken by the import. ASortie left at 0 means
// that no exit date is given.
uint32_t EleveGEP(TBaseImportEssai& AEssai, TDateTime ANaissance, TDateTime ASortie = 0) {
  return AEssai.Base.Article(*AEssai.B().FEleveGEP, [&](TypeEleveGEP& e) {
    e.Nom = "DUPONT";
    e.Prenom = "Marie";
    e.Prenom2 = "Anne";
    e.Prenom3 = "Claire";
    e.InfoNaissance.Date = ANaissance;
    e.DateSortieEtablissement = ASortie;
    e.ATraiter = true;
  });
}

// The pupils of the base, "name first-name birth-date extracted".
std::vector<std::string> Eleves(TBaseXiZYV& ABase) {
  std::vector<std::string> texte;
  for (uint32_t n : ABase.FEleve->NumerosArticles()) {
    const TypeEleve e = ABase.FEleve->Get(n);
    // The cast drops any time of day, and the tests build their expected text with the same cast.
    // A pupil marked as extracted ends with " x", which tells one touched by the import from one
    // left alone.
    texte.push_back(e.Nom.VersChaine() + " " + e.Prenom.VersChaine() + " " +
                    std::to_string(static_cast<int>(e.InfoNaissance.Date)) + (e.EstExtrait ? " x" : ""));
  }
  return texte;
}

// The stored pupil and the GEP one share the name and the three first names but not the birth
// date. The update accepts the names as enough and takes over the new date; the import sees
// another person and adds a second record.
TEST(ImportElevesGEP, LaMiseAJourTrouveParLesTroisPrenomsLImportCree) {
  // The two dates must differ: with equal ones, both modes could recognise the pupil by name and
  // birth date and the cases would no longer be told apart.
  const TDateTime stockee = EncoderDate(2012, 3, 4), lue = EncoderDate(2012, 5, 6);
  const std::string avant = "DUPONT Marie " + std::to_string(static_cast<int>(stockee));
  const std::string apres = "DUPONT Marie " + std::to_string(static_cast<int>(lue)) + " x";
  struct Cas {
    uint16_t Mode;
    std::vector<std::string> Eleves;
    int32_t Importes, MisAJour;
  };
  // With the update one pupil remains, carrying the read date and the mark. With the import the
  // stored one keeps its date and no mark, and the new one follows it, so the expected list also
  // depends on the order of the record numbers.
  for (const Cas& c : {Cas{ModeGEPMiseAJourEleves, {apres}, 0, 1}, Cas{ModeGEPImporterEleves, {avant, apres}, 1, 0}}) {
    // Mode and base are made anew in each turn of the loop, so nothing created under one mode can
    // be found under the next.
    TModes modes(c.Mode);
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    Etablissement(essai);
    essai.Base.Article(*base.FEleve, [&](TypeEleve& e) {
      e.Nom = "DUPONT";
      e.Prenom = "Marie";
      e.Prenom2 = "Anne";
      e.Prenom3 = "Claire";
      e.InfoNaissance.Date = stockee;
    });
    EleveGEP(essai, lue);
    int32_t misAJour = 0, importes = 0;
    // Mind the order of the two results: updated pupils come first, imported ones second. Both are
    // int32_t, so swapping them would compile without a word.
    ImporterElevesDeGEP(base, misAJour, importes);
    EXPECT_EQ(Eleves(base), c.Eleves) << c.Mode;
    EXPECT_EQ(importes, c.Importes) << c.Mode;
    EXPECT_EQ(misAJour, c.MisAJour) << c.Mode;
    // Run again, nothing more is made or changed.
    const std::vector<std::string> images = essai.Images();
    // The counters go back to zero so that the sum below measures the second run alone. The
    // comparison of images catches what the counters can't: a record rewritten without being
    // counted.
    misAJour = importes = 0;
    ImporterElevesDeGEP(base, misAJour, importes);
    EXPECT_EQ(importes + misAJour, 0) << c.Mode;
    EXPECT_EQ(essai.Images(), images) << c.Mode;
  }
}

TEST(ImportElevesGEP, UnElevePartiAvantLAnneeNEstPasCree) {
  TModes modes(ModeGEPImporterEleves);
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  Etablissement(essai);
  const TDateTime debut = BlocParametresDeClasse<TParametresAnnee>(&base)->PremiereDate();
  // Without a first date for the year, debut - 30 would be a meaningless negative date and the
  // test could pass for the wrong reason, hence the stop here.
  ASSERT_NE(debut, 0);
  // Thirty days before the first day of the year: the exit is over when the year starts.
  EleveGEP(essai, EncoderDate(2012, 1, 1), debut - 30);
  int32_t misAJour = 0, importes = 0;
  ImporterElevesDeGEP(base, misAJour, importes);
  EXPECT_EQ(importes, 0);
  EXPECT_TRUE(Eleves(base).empty());
  // Leaving during the year, the pupil comes in.
  EleveGEP(essai, EncoderDate(2011, 1, 1), debut + 30);
  // Both GEP pupils are presented this time. A total of one therefore shows that the late leaver
  // comes in and also that the early one is still refused. Their birth dates differ, so neither
  // can be taken for the other.
  ImporterElevesDeGEP(base, misAJour, importes);
  EXPECT_EQ(importes, 1);
}

// The pupils' processing of each option word, through the GEP transfer and the SCONET one (over the
// current establishment): DUPONT Marie, stored, is found by her national number; MARTIN Paul is in no
// stored pupil. The import (16) creates Paul and only links Marie, the update (32) brings Marie's transport
// and creates nobody, both do both; the groups' option (256) changes none of it.
TEST(ImportElevesGEP, LOptionDuTransfertDecideDesElevesCreesEtMisAJour) {
  // Crees lists the pupils expected besides Marie; MarieMiseAJour says whether her transport must
  // have been brought over.
  struct Cas {
    uint16_t Mode;
    std::vector<std::string> Crees;
    bool MarieMiseAJour;
  };
  const std::vector<std::string> paul{"MARTIN Paul"}, personne;
  const Cas cas[] = {{0x10, paul, false},  {0x20, personne, true},  {0x30, paul, true},
                     {0x110, paul, false}, {0x120, personne, true}, {0x130, paul, true}};
  // Two transfers times six modes: twelve runs, each on its own base. The same table serves both
  // transfers because they must decide alike.
  for (const bool sconet : {false, true})
    for (const Cas& k : cas) {
      // The mode is printed in decimal: 0x110 is 256 + 16 and shows as 272 in a failure message.
      SCOPED_TRACE((sconet ? "SCONET " : "GEP ") + std::to_string(k.Mode));
      TModes modes(k.Mode);
      TBaseImportEssai essai;
      TBaseXiZYV& base = essai.B();
      Etablissement(essai);
      const TDateTime naissance = EncoderDate(2012, 3, 4);
      TypeEleve stocke{};
      // The record gets its table's defaults before the fields are filled, since it goes to a
      // service and not through the Article helper.
      base.FEleve->InitialiserArticle(stocke);
      stocke.Nom = "DUPONT";
      stocke.Prenom = "Marie";
      stocke.NumeroNational = "N1";
      stocke.InfoNaissance.Date = naissance;
      stocke.NumeroDefautEtablissement = NumeroEtablissementCourant(base);
      TypeCoordonnees coordonnees{};
      base.FCoordonnees->InitialiserArticle(coordonnees);
      uint32_t marie = 0;
      // Marie is made through the pupil service so that she also gets her coordinates, as the
      // model and the address are handed over together. Her number comes back in the last
      // argument.
      base.GetService<IServiceEleve>()->CreerSurModeleAvecCoordonnees(stocke, coordonnees, marie);
      // Her number is used below to read her record and to leave her out of the created pupils, so
      // a failed creation ends the run here.
      ASSERT_NE(marie, 0u);
      const uint32_t marieGEP = essai.Base.Article(*base.FEleveGEP, [&](TypeEleveGEP& e) {
        e.Nom = "DUPONT";
        e.Prenom = "Marie";
        e.NumeroNational = "N1";
        e.InfoNaissance.Date = naissance;
        // Transport is the witness of an update: it is set on the GEP side and not on the stored
        // model, while the name, national number and birth date are the same on both sides.
        e.AdhesionTransport = true;
        e.ATraiter = true;
      });
      essai.Base.Article(*base.FEleveGEP, [&](TypeEleveGEP& e) {
        e.Nom = "MARTIN";
        e.Prenom = "Paul";
        e.InfoNaissance.Date = EncoderDate(2011, 1, 2);
        e.ATraiter = true;
      });
      bool abandonne = false;
      // The SCONET transfer takes its establishments as a list and has a separate flag for giving
      // up; the GEP one tells it in its result. That is why both are tested next. The true given
      // to the GEP transfer lets it go on here, whereas the test of a base without pupil
      // management passes false and sees it give up.
      const TBilanElevesGEP bilan =
          sconet ? ImporterElevesSCONET(base, TCardinalDynArray{NumeroEtablissementCourant(base)}, abandonne)
                 : ImporterElevesGEP(base, true);
      ASSERT_FALSE(bilan.Abandonne || abandonne);
      std::vector<std::string> crees;
      // Every pupil but Marie is listed, so a second "DUPONT Marie" created by mistake would show
      // up here and fail the comparison.
      for (uint32_t n : base.FEleve->NumerosArticles())
        if (n != marie)
          crees.push_back(base.FEleve->Get(n).Nom.VersChaine() + " " + base.FEleve->Get(n).Prenom.VersChaine());
      EXPECT_EQ(crees, k.Crees);
      EXPECT_EQ(bilan.Importes, static_cast<int32_t>(k.Crees.size()));
      EXPECT_EQ(base.FEleve->Get(marie).AdhesionTransport, k.MarieMiseAJour);
      EXPECT_EQ(bilan.MisAJour, k.MarieMiseAJour ? 1 : 0);
      // Found, Marie is linked to her GEP pupil whatever the option.
      EXPECT_EQ(base.FEleve->Get(marie).NumeroEleveGEP, marieGEP);
    }
}

// A record of a table the base keeps in memory only, through its local service.
template <class I, class R>
uint32_t EnMemoire(TBaseXiZYV& ABase, R ARecord) {
  // The record is taken by value, so a caller can change a field of its own copy and pass it again
  // for the next one. A failed creation is reported but doesn't stop the test: the number returned
  // is then 0.
  uint32_t cree = 0;
  ABase.GetService<I>()->CreerSurModele(ARecord, cree);
  EXPECT_NE(cree, 0u);
  return cree;
}

// The chain is built from the bottom: two GEP guardians, the family that names them, then the
// pupil that names the family. The pupils are imported before the guardians because linking a
// family needs a stored pupil to attach it to.
TEST(ImportElevesGEP, LesResponsablesEtLaFamilleDeLEleve) {
  // The import alone, and with the update (whose families follow their GEP ones).
  for (uint16_t mode : {uint16_t{ModeGEPImporterEleves}, uint16_t{ModeGEPImporterEleves | ModeGEPMiseAJourEleves}}) {
    TModes modes(mode);
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    Etablissement(essai);
    TypeResponsableGEP r{};
    r.Nom = "DUPONT";
    r.Prenoms = "Marc";
    r.Adresse1 = "1 rue Haute";
    const uint32_t pere = EnMemoire<IServiceResponsableGEP>(base, r);
    // Same name and same address as the father: the first name is all that separates them, and the
    // import must still make two guardians and not merge them.
    r.Prenoms = "Julie";  // neither has a national identifier
    const uint32_t mere = EnMemoire<IServiceResponsableGEP>(base, r);
    TypeResponsablesEleveGEP f{};
    f.NumeroEREGEP = 77;
    f.NumeroResponsableGEP1 = pere;
    f.NumeroResponsableGEP2 = mere;
    const uint32_t famille = EnMemoire<IServiceResponsablesEleveGEP>(base, f);
    const uint32_t gep = EleveGEP(essai, EncoderDate(2012, 1, 1));
    // The local record is a copy, so the family is stored by writing it back with ModifierArticle.
    // The other tests that complete a GEP pupil do the same.
    TypeEleveGEP e = base.FEleveGEP->Get(gep);
    e.NumeroResponsablesEleveGEP = famille;
    base.FEleveGEP->ModifierArticle(gep, e);
    int32_t misAJour = 0, importes = 0;
    ImporterElevesDeGEP(base, misAJour, importes);
    ASSERT_EQ(importes, 1) << mode;
    ImporterEtLierResponsablesGEP(base);
    // Gives "-" for number 0, so that a missing guardian appears in the comparison as text and
    // isn't looked up in the table.
    const auto nom = [&](uint32_t AResponsable) {
      return AResponsable ? base.FResponsable->Get(AResponsable).Prenoms : std::string("-");
    };
    // Exactly one family record must exist, which also makes the reading of the first number below
    // valid.
    ASSERT_EQ(base.FResponsablesEleve->NombreArticles(), 1u) << mode;
    const TypeResponsablesEleve fiche = base.FResponsablesEleve->Get(base.FResponsablesEleve->NumerosArticles()[0]);
    EXPECT_EQ(nom(fiche.NumeroResponsable1) + " " + nom(fiche.NumeroResponsable2), "Marc Julie") << mode;
    // The family number 77 set on the GEP side must reach the stored family.
    EXPECT_EQ(fiche.NumeroEREGEP, 77u) << mode;
    EXPECT_TRUE(fiche.Responsable1Convoque) << mode;
    // Run again, nothing more is made.
    const std::vector<std::string> images = essai.Images();
    ImporterEtLierResponsablesGEP(base);
    EXPECT_EQ(essai.Images(), images) << mode;
  }
}

TEST(ImportElevesGEP, LesRencontresSuiventLesResponsablesCasParCas) {
  using D = std::vector<std::pair<int, int>>;
  // O1 and O2 are the guardians before, N1 and N2 those after, 0 meaning none. An expected move is
  // a pair (old rank, new rank), with ranks counted from 1.
  struct Cas {
    uint32_t O1, O2, N1, N2;
    D Deplacements;
  };
  // A guardian present before and after in the same rank gives no move, nor does a plain swap. A
  // move may start from an empty rank: from 1,0 to 1,4 the first stays and the pair is {2,2}
  // although O2 is 0, which marks a newcomer who replaces nobody.
  const Cas cas[] = {
      {1, 2, 1, 2, {}},                // the same guardians
      {1, 2, 3, 2, {{1, 1}}},          // a new first: O1's to N1
      {1, 2, 1, 3, {{2, 2}}},          // a new second: O2's to N2
      {1, 2, 3, 4, {{1, 1}, {2, 2}}},  // both new
      {1, 2, 2, 1, {}},                // swapped: each keeps its own
      {1, 2, 3, 1, {{1, 2}}},          // the first becomes the second: O1's to N2
      {1, 2, 2, 3, {{2, 1}, {2, 2}}},  // the second becomes the first: O2's to N1, and N2 is new
      {0, 0, 3, 0, {{1, 1}}},          // a first where there was none
      {1, 0, 1, 4, {{2, 2}}},          // a second where there was none
  };
  // A failure shows the four numbers run together, such as "12 -> 32" for the second case.
  for (const Cas& c : cas)
    EXPECT_EQ(DeplacementsRencontresResponsables(c.O1, c.O2, c.N1, c.N2), c.Deplacements)
        << c.O1 << c.O2 << " -> " << c.N1 << c.N2;
}

// Stands in for the translated texts: one key gets its French line and any other an empty text, so
// the test doesn't depend on a language being loaded.
std::string Traduit(const std::string& ACle) { return ACle == CleAucunEleveMisAJour ? "Aucun élève mis à jour." : ""; }

TEST(ImportElevesGEP, LeBilanLigneParLigne) {
  // The hook is shared by the whole program, so the previous one is kept and put back at the end.
  // The checks in between are EXPECT and not ASSERT: a failure must not leave the function before
  // the hook is restored.
  const THookTexteTraduit precedent = InstallerHookTexteTraduit(&Traduit);
  struct Cas {
    uint16_t Modes;
    int32_t Importes, MisAJour;
    const char* Texte;
  };
  // The mode decides which lines exist, the counts just their wording. With 16, the 3 updated
  // pupils are not mentioned; 48 is 16 + 32 and gives both lines, parted by a line break; 128 has
  // neither bit and gives no text even with counts of 4. Zero, one and several each have their own
  // sentence.
  const Cas cas[] = {
      {16, 0, 0, "Aucun élève n'a été importé."},
      {16, 1, 0, "1 élève extrait a été importé."},
      {16, 12, 3, "12 élèves extraits ont été importés."},
      {32, 0, 0, "Aucun élève mis à jour."},
      {32, 0, 1, "1 élève extrait a été mis à jour."},
      {48, 2, 5, "2 élèves extraits ont été importés.\n5 élèves extraits ont été mis à jour."},
      {128, 4, 4, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteBilanElevesGEP(c.Modes, c.Importes, c.MisAJour), c.Texte) << c.Modes;
  InstallerHookTexteTraduit(precedent);
}

TEST(ImportElevesGEP, UneBaseSansGestionDesElevesAbandonne) {
  TModes modes(ModeGEPImporterEleves);
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  Etablissement(essai);
  // States what the test relies on: the base is not managed by pupils. If the default
  // configuration changed, this would fail first and say why.
  ASSERT_FALSE(base.FParametresConfiguration->GestionParEleves());
  EleveGEP(essai, EncoderDate(2012, 1, 1));
  const std::vector<std::string> avant = essai.Images();
  // Giving up must come before any writing, which the unchanged images check.
  const TBilanElevesGEP bilan = ImporterElevesGEP(base, false);
  EXPECT_TRUE(bilan.Abandonne);
  EXPECT_EQ(essai.Images(), avant);
}

// What an update brings of a pupil: its birth town, transport, address, class and options.
std::string Portrait(TBaseXiZYV& ABase, uint32_t AEleve) {
  // Condenses the pupil into one line, so that a case can state in a single text both what changed
  // and what had to stay.
  const TypeEleve e = ABase.FEleve->Get(AEleve);
  std::string texte = "ville " + std::to_string(e.InfoNaissance.NumeroVilleNaissance) +
                      (e.AdhesionTransport ? " transport" : "") + " [" + ABase.FEleve->GetCoordonnees(AEleve).Adresse1 +
                      "]";
  for (uint32_t r : ABase.FRelationRessourceEleve->NumerosArticlesDEleveNumero(AEleve)) {
    const TypeRelationRessourceEleve relation = ABase.FRelationRessourceEleve->Get(r);
    // The relation table holds several kinds of resource and NumeroRessource is a number in the
    // table of that kind. Without this test, a group's number could be looked up among the
    // classes.
    if (relation.GenreRessource == TypeGenreRessource::Classe)
      texte += " classe " + ABase.FClasse->Get(relation.NumeroRessource).Nom.VersChaine();
  }
  for (uint32_t r : ABase.FRelationMatiereEleve->NumerosArticlesDEleveNumero(AEleve))
    texte += " option " + ABase.FMatiere->Get(ABase.FRelationMatiereEleve->Get(r).NumeroMatiere).Code;
  return texte;
}

TEST(ImportElevesGEP, LaMiseAJourSuitLEleveGEP) {
  // The star in Portrait stands for the number of the birth town, known just once the town is
  // created in the loop.
  struct Cas {
    const char* Nom;
    uint16_t Mode;
    bool AvecAdresse, AvecDivision, AvecOptions;
    const char* Portrait;
    int32_t MisAJour;
  };
  // The second case shows that an empty GEP value doesn't erase: with no address, division or
  // option, the pupil keeps 1 rue Haute, 3A and ANG while the town and transport still come over.
  // The two last cases have the same full GEP data and must change nothing in the portrait.
  const Cas cas[] = {
      {"tout", ModeGEPMiseAJourEleves, true, true, true, "ville * transport [2 rue Basse] classe 3B option ESP", 1},
      {"sans adresse ni division ni option", ModeGEPMiseAJourEleves, false, false, false,
       "ville * transport [1 rue Haute] classe 3A option ANG", 1},
      {"l'import lie seulement", ModeGEPImporterEleves, true, true, true, "ville 0 [1 rue Haute] classe 3A option ANG",
       0},
      {"la synchronisation non plus", ModeGEPSynchroEleves, true, true, true,
       "ville 0 [1 rue Haute] classe 3A option ANG", 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TModes modes(k.Mode);
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    Etablissement(essai);
    const uint32_t etablissement = NumeroEtablissementCourant(base);
    const TDateTime naissance = EncoderDate(2012, 3, 4);
    const uint32_t ville = essai.Base.Article(*base.FVille, [](TypeVille& v) { v.Libelle = "Lyon"; });
    // The pupil starts in 3A. 3B exists too but is tied to the GEP division by nothing except its
    // name and establishment, so the update has to find it by these.
    const uint32_t a = essai.Base.Article(*base.FClasse, [&](TypeClasse& c) {
      c.Nom = "3A";
      c.NumeroEtablissement = etablissement;
    });
    essai.Base.Article(*base.FClasse, [&](TypeClasse& c) {
      c.Nom = "3B";
      c.NumeroEtablissement = etablissement;
    });
    const uint32_t anglais = essai.Matiere("Anglais", "ANG"), espagnol = essai.Matiere("Espagnol", "ESP");
    const uint32_t espGEP = essai.Base.Article(*base.FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = "ESP";
      m.NumeroEtablissementBase = etablissement;
    });
    // Links the GEP subject to the stored one; the option read for the pupil is a GEP subject and
    // needs this to become ESP.
    essai.Base.Article(*base.FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = espagnol;
      r.NumeroMatiereGEP = espGEP;
      r.CodeMatiereGEP = "ESP";
    });
    TypeEleve stocke{};
    base.FEleve->InitialiserArticle(stocke);
    stocke.Nom = "DUPONT";
    stocke.Prenom = "Marie";
    stocke.InfoNaissance.Date = naissance;
    stocke.NumeroDefautEtablissement = etablissement;
    TypeCoordonnees coordonnees{};
    base.FCoordonnees->InitialiserArticle(coordonnees);
    coordonnees.Adresse1 = "1 rue Haute";
    uint32_t eleve = 0;
    base.GetService<IServiceEleve>()->CreerSurModeleAvecCoordonnees(stocke, coordonnees, eleve);
    ASSERT_NE(eleve, 0u);
    essai.Base.Membre(TypeGenreRessource::Classe, a, eleve);
    // The pupil already has an option, so the update must replace it: the expected portrait ends
    // with ESP alone, not with ANG and ESP.
    essai.Base.Article(*base.FRelationMatiereEleve, [&](TypeRelationMatiereEleve& r) {
      r.NumeroMatiere = anglais;
      r.NumeroEleve = eleve;
      r.Ordre = 1;
    });
    // No national number is given on either side: the pupil is found by the name, first name and
    // birth date they have in common.
    const uint32_t gep = essai.Base.Article(*base.FEleveGEP, [&](TypeEleveGEP& e) {
      e.Nom = "DUPONT";
      e.Prenom = "Marie";
      e.InfoNaissance.Date = naissance;
      e.InfoNaissance.NumeroVilleNaissance = ville;
      e.AdhesionTransport = true;
      if (k.AvecAdresse) e.Adresse1 = "2 rue Basse";
      e.ATraiter = true;
    });
    if (k.AvecDivision) {
      const uint32_t division = essai.Base.Article(*base.FDivisionGEP, [&](TypeDivisionGEP& d) {
        d.Nom = "3B";
        d.NumeroEtablissementBase = etablissement;
      });
      TypeEleveGEP e = base.FEleveGEP->Get(gep);
      e.NumeroDivision = division;
      base.FEleveGEP->ModifierArticle(gep, e);
    }
    if (k.AvecOptions)
      essai.Base.Article(*base.FRelationMatiereEleveGEP, [&](TypeRelationMatiereEleveGEP& r) {
        r.NumeroEleveGEP = gep;
        r.NumeroMatiereGEP = espGEP;
        r.Rang = 1;
      });
    int32_t misAJour = 0, importes = 0;
    ImporterElevesDeGEP(base, misAJour, importes);
    std::string attendu = k.Portrait;
    // Cases where nothing is updated expect "ville 0" and have no star, hence the test before
    // replacing.
    if (const size_t etoile = attendu.find('*'); etoile != std::string::npos)
      attendu.replace(etoile, 1, std::to_string(ville));
    EXPECT_EQ(Portrait(base, eleve), attendu);
    EXPECT_EQ(misAJour, k.MisAJour);
    // A pupil who isn't recognised would be counted here in import mode, so this also proves that
    // the stored one was found.
    EXPECT_EQ(importes, 0);
    // The synchronisation brings only the national identifier and the establishment, not the link.
    EXPECT_EQ(base.FEleve->Get(eleve).NumeroEleveGEP, k.Mode == ModeGEPSynchroEleves ? 0u : gep);
    // Run again, nothing more is changed.
    const std::vector<std::string> images = essai.Images();
    misAJour = importes = 0;
    ImporterElevesDeGEP(base, misAJour, importes);
    EXPECT_EQ(misAJour + importes, 0);
    EXPECT_EQ(essai.Images(), images);
  }
}

// In a base of two establishments, a GEP pupil comes in only for its own establishment (the current one, or
// one of a synchronisation's), which becomes its establishment.
TEST(ImportElevesGEP, PlusieursEtablissements) {
  // DuCourant says whether the pupil belongs to the current establishment or the other one,
  // Synchronisation whether that other one is declared as being synchronised.
  struct Cas {
    const char* Nom;
    bool DuCourant, Synchronisation;
    int32_t Importes;
  };
  const Cas cas[] = {
      {"de l'établissement lu", true, false, 1},
      {"d'un autre", false, false, 0},
      {"d'un autre, de la synchronisation", false, true, 1},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TModes modes(ModeGEPImporterEleves);
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    Etablissement(essai);
    const uint32_t courant = NumeroEtablissementCourant(base);
    // The second establishment makes the filter matter; Etablissement has already chosen the first
    // as the current one.
    const uint32_t autre = essai.Base.Article(
        *base.FEtablissementBase, [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Secondaire; });
    const uint32_t sien = k.DuCourant ? courant : autre;
    // The pupil gets its establishment through its division: nothing in its own record names one
    // here.
    const uint32_t division = essai.Base.Article(*base.FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = "3A";
      d.NumeroEtablissementBase = sien;
    });
    const uint32_t gep = EleveGEP(essai, EncoderDate(2012, 1, 1));
    TypeEleveGEP e = base.FEleveGEP->Get(gep);
    e.NumeroDivision = division;
    base.FEleveGEP->ModifierArticle(gep, e);
    // The list is declared outside the condition below so that it lives through the whole import,
    // its address being what is handed over.
    const TCardinalDynArray synchronisation{autre};
    if (k.Synchronisation) SetEtablissementsImportes(&synchronisation);
    int32_t misAJour = 0, importes = 0;
    ImporterElevesDeGEP(base, misAJour, importes);
    // The list is withdrawn before it goes out of scope and before the next case, which would
    // otherwise still run as part of a synchronisation.
    SetEtablissementsImportes(nullptr);
    EXPECT_EQ(importes, k.Importes);
    // The last pupil is read just when one was imported: back() on an empty list is undefined.
    if (importes == 1) {
      EXPECT_EQ(base.FEleve->Get(base.FEleve->NumerosArticles().back()).NumeroDefautEtablissement, sien);
    }
  }
}

// A GEP guardian found by its names alone when one of the guardian's pupils is linked to its GEP pupils;
// with the update (32) brought to the GEP one once (address, town made), without it left as it is; found
// nowhere, created but in the synchronisation.
TEST(ImportElevesGEP, LeResponsableRetrouveParSesEleves) {
  // Lie says whether the stored pupil points to the GEP one. Responsables is the number of
  // guardians expected afterwards, Adresse and AvecVille describe the stored guardian, and Marque
  // is the pupil's extracted mark.
  struct Cas {
    const char* Nom;
    uint16_t Mode;
    bool Lie;
    size_t Responsables;
    const char* Adresse;
    bool AvecVille, Marque;
  };
  // The first two cases find the same guardian, but just the update changes the address. Unlinked,
  // the same names are not enough: the update makes a second guardian and leaves the first at 9
  // rue Basse, while the synchronisation stays at one.
  const Cas cas[] = {
      {"lié, mis à jour", ModeGEPMiseAJourEleves, true, 1, "1 rue Haute", true, true},
      {"lié, import", ModeGEPImporterEleves, true, 1, "9 rue Basse", false, false},
      {"non lié, créé", ModeGEPMiseAJourEleves, false, 2, "9 rue Basse", false, false},
      {"non lié, synchronisation", ModeGEPSynchroEleves, false, 1, "9 rue Basse", false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TModes modes(k.Mode);
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    Etablissement(essai);
    TypeCoordonnees c{};
    base.FCoordonnees->InitialiserArticle(c);
    c.Adresse1 = "9 rue Basse";
    uint32_t stocke = 0;
    // Written "Dupont" and "marc " against "DUPONT" and "Marc" on the GEP side, with no SCONET
    // identifier: the match must overlook case and outer blanks and has nothing but the names to
    // go on.
    base.GetService<IServiceResponsable>()->CreerAvecInfosCompletAuthDefaut(
        "Dupont", "marc ", 0, 0, true, 0, IdentSconetAucun, false, false, 0, 0, 0, c, stocke);
    ASSERT_NE(stocke, 0u);
    TypeResponsableGEP r{};
    r.Nom = "DUPONT";
    r.Prenoms = "Marc";
    r.Adresse1 = "1 rue Haute";
    // The town comes as plain text and the test creates no town record, so a town number on the
    // guardian afterwards means that the update made one.
    r.Ville = "Lyon";
    r.Departement = "069";
    const uint32_t pere = EnMemoire<IServiceResponsableGEP>(base, r);
    TypeResponsablesEleveGEP f{};
    f.NumeroResponsableGEP1 = pere;
    const uint32_t famille = EnMemoire<IServiceResponsablesEleveGEP>(base, f);
    const uint32_t gep = EleveGEP(essai, EncoderDate(2012, 1, 1));
    TypeEleveGEP e = base.FEleveGEP->Get(gep);
    e.NumeroResponsablesEleveGEP = famille;
    base.FEleveGEP->ModifierArticle(gep, e);
    // The link to the GEP pupil is the sole difference between finding the guardian and not
    // finding him; the stored family below exists in every case.
    const uint32_t eleve = essai.Base.Article(*base.FEleve, [&](TypeEleve& p) {
      p.Nom = "DUPONT";
      p.NumeroEleveGEP = k.Lie ? gep : 0;
    });
    essai.Base.Article(*base.FResponsablesEleve, [&](TypeResponsablesEleve& fiche) {
      fiche.NumeroEleve = eleve;
      fiche.NumeroResponsable1 = stocke;
    });
    // Filled by the call: the GEP guardian's number leads to the stored guardian's number. The
    // linking of families takes such a map as its input.
    std::map<uint32_t, uint32_t> correspondances;
    ImporterResponsablesGEP(base, correspondances);
    EXPECT_EQ(base.FResponsable->NombreArticles(), k.Responsables);
    const TypeCoordonnees apres = base.FResponsable->GetCoordonnees(stocke);
    EXPECT_EQ(apres.Adresse1, k.Adresse);
    EXPECT_EQ(apres.NumeroVille != 0, k.AvecVille);
    EXPECT_EQ(base.FEleve->Get(eleve).EstExtrait, k.Marque);
    if (k.Lie) {
      EXPECT_EQ(correspondances[pere], stocke);
    }
    // Run again, nothing more is changed.
    const std::vector<std::string> images = essai.Images();
    // Emptied so that the second run has to find the guardians again by itself and can't lean on
    // the first answers.
    correspondances.clear();
    ImporterResponsablesGEP(base, correspondances);
    EXPECT_EQ(essai.Images(), images);
  }
}

// A guardian made through its service with a civility (0: none) and its address.
uint32_t Responsable(TBaseXiZYV& ABase, const std::string& ANom, uint32_t ACivilite, const std::string& AAdresse,
                     const std::string& ACodePostal = "", uint32_t AVille = 0) {
  // The first name is the same "X" for everyone made here, so callers tell their guardians apart
  // by the name.
  TypeCoordonnees c{};
  ABase.FCoordonnees->InitialiserArticle(c);
  c.Adresse1 = AAdresse;
  c.CodePostal = ACodePostal;
  c.NumeroVille = AVille;
  uint32_t cree = 0;
  ABase.GetService<IServiceResponsable>()->CreerAvecInfosCompletAuthDefaut(
      ANom, "X", 0, ACivilite, true, 0, IdentSconetAucun, false, false, 0, 0, 0, c, cree);
  EXPECT_NE(cree, 0u) << ANom;
  return cree;
}

TEST(ImportElevesGEP, LeSecondResponsableConvoqueSelonSonAdresse) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  Etablissement(essai);
  const uint32_t civilite = essai.Base.Article(*base.FCivilite, [](TypeCivilite& c) { c.Nom = "Mme"; });
  const uint32_t lyon = essai.Base.Article(*base.FVille, [](TypeVille& v) { v.Libelle = "Lyon"; });
  const uint32_t nice = essai.Base.Article(*base.FVille, [](TypeVille& v) { v.Libelle = "Nice"; });
  // The reference address of the table below, with street, postcode and town all filled so that
  // each can be varied alone.
  const uint32_t premier = Responsable(base, "DUPONT", civilite, "1 rue Haute", "69000", lyon);
  // Premier at 0 doesn't mean an absent guardian: the loop replaces it with the record that has no
  // name.
  struct Cas {
    const char* Nom;
    uint32_t Premier, Civilite;
    const char* Adresse;
    const char* CodePostal;
    uint32_t Ville;
    bool Convoque;
  };
  // The second guardian is summoned when he lives elsewhere: a different street, postcode or town
  // is enough. An empty address doesn't count as different, and a second guardian without civility
  // is not summoned even at another address. A first guardian without a name comes before these
  // rules: in the first case the second has no civility either and is still summoned.
  const Cas cas[] = {
      {"le premier sans nom", 0, 0, "1 rue Haute", "69000", lyon, true},
      {"le second sans civilité", premier, 0, "2 rue Basse", "", 0, false},
      {"une autre adresse", premier, civilite, "2 rue Basse", "69000", lyon, true},
      {"la même aux blancs, à la casse et aux accents près", premier, civilite, " 1 RUE HAUTE ", "69000", lyon, false},
      {"une adresse vide", premier, civilite, "", "", 0, false},
      {"un autre code postal", premier, civilite, "1 rue Haute", "06000", lyon, true},
      {"une autre ville", premier, civilite, "1 rue Haute", "69000", nice, true},
  };
  const uint32_t sansNom = Responsable(base, "", civilite, "");
  int i = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    // The counter gives each second guardian a name of its own (MARTIN1, MARTIN2...), as they all
    // stay in the same base.
    const uint32_t second =
        Responsable(base, "MARTIN" + std::to_string(++i), k.Civilite, k.Adresse, k.CodePostal, k.Ville);
    EXPECT_EQ(ConvoquerResponsable2(base, k.Premier ? k.Premier : sansNom, second), k.Convoque);
  }
}

// In an update, a change of guardians moves the meetings' participations: O1's to its successor, and a new
// guardian where there was none added to the pupil's sessions.
TEST(ImportElevesGEP, LesParticipationsAuxRencontresSuiventLesResponsables) {
  // The moves belong to the update, so the test sets that mode although it calls the linking step
  // directly.
  TModes modes(ModeGEPMiseAJourEleves);
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  Etablissement(essai);
  const uint32_t a = Responsable(base, "A", 0, ""), b = Responsable(base, "B", 0, ""),
                 c = Responsable(base, "C", 0, "");
  // The GEP side knows C and B but not A. One variable serves for both, as EnMemoire takes a copy.
  TypeResponsableGEP r{};
  r.Nom = "C";
  const uint32_t gepC = EnMemoire<IServiceResponsableGEP>(base, r);
  r.Nom = "B";
  const uint32_t gepB = EnMemoire<IServiceResponsableGEP>(base, r);
  TypeResponsablesEleveGEP f{};
  f.NumeroEREGEP = 9;
  // The stored family is A, B and the new one C, B. This is the case 1,2 to 3,2 of the table of
  // moves: one move, from rank 1 to rank 1, so C takes A's place and B isn't touched.
  f.NumeroResponsableGEP1 = gepC;
  f.NumeroResponsableGEP2 = gepB;
  const uint32_t famille = EnMemoire<IServiceResponsablesEleveGEP>(base, f);
  const uint32_t gep = EleveGEP(essai, EncoderDate(2012, 1, 1));
  TypeEleveGEP e = base.FEleveGEP->Get(gep);
  e.NumeroResponsablesEleveGEP = famille;
  base.FEleveGEP->ModifierArticle(gep, e);
  const uint32_t eleve = essai.Base.Article(*base.FEleve, [&](TypeEleve& p) {
    p.Nom = "DUPONT";
    // No import of pupils runs here, so the link to the GEP pupil that it would have set is
    // written by hand.
    p.NumeroEleveGEP = gep;
  });
  essai.Base.Article(*base.FResponsablesEleve, [&](TypeResponsablesEleve& fiche) {
    fiche.NumeroEleve = eleve;
    fiche.NumeroResponsable1 = a;
    fiche.NumeroResponsable2 = b;
  });
  const uint32_t session = essai.Base.Article(*base.FSessionRencontre, [](TypeSessionRencontre& s) { s.Duree = 60; });
  const uint32_t rencontre = essai.Base.Article(*base.FRencontre, [&](TypeRencontre& r) {
    r.NumeroSessionRencontre = session;
    r.NumeroEleve = eleve;
  });
  // Both old guardians take part in the meeting, so the test can see one participation change
  // hands and the other stay.
  for (uint32_t r : {a, b})
    essai.Base.Article(*base.FRelationRencontreResponsable, [&](TypeRelationRencontreResponsable& l) {
      l.NumeroRencontre = rencontre;
      l.NumeroResponsable = r;
    });
  // The family now has C first and B second.
  const std::map<uint32_t, uint32_t> correspondances{{gepC, c}, {gepB, b}};
  // The map is written by hand in the form the guardians' import fills, which tests the linking
  // alone. The result counts the change: 1 here, 0 on the second run.
  EXPECT_EQ(LierResponsablesElevesGEP(base, correspondances), 1u);
  std::vector<uint32_t> participants;
  for (uint32_t l : base.FRelationRencontreResponsable->NumerosArticlesDeRencontreNumero(rencontre))
    participants.push_back(base.FRelationRencontreResponsable->Get(l).NumeroResponsable);
  // The order of the participations is of no interest, so both sides are sorted before comparing.
  // The comparison still checks the number: A left in place, or B entered twice, would make three.
  std::sort(participants.begin(), participants.end());
  EXPECT_EQ(participants, (std::vector<uint32_t>{std::min(b, c), std::max(b, c)}));
  const TypeResponsablesEleve fiche =
      base.FResponsablesEleve->Get(base.FResponsablesEleve->NumeroArticleDEleveNumero(eleve));
  EXPECT_EQ(fiche.NumeroResponsable1, c);
  EXPECT_EQ(fiche.NumeroResponsable2, b);
  EXPECT_EQ(fiche.NumeroEREGEP, 9u);
  EXPECT_TRUE(base.FEleve->Get(eleve).EstExtrait);
  // Run again, nothing more moves.
  const std::vector<std::string> images = essai.Images();
  EXPECT_EQ(LierResponsablesElevesGEP(base, correspondances), 0u);
  EXPECT_EQ(essai.Images(), images);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
