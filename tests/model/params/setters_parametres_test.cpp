// The setters of the five shared blocks, from one table of cases written from their tables of
// identifiers and keys: each change sends exactly one command with the setter's identifier and its
// keys and kinds in order (record setters: the changed fields only); the same value again sends
// nothing; the command replayed on a second set of blocks leaves every block equal to the first; a
// locally managed block stores without sending. Then the receiving side on its own: a partial record,
// the working days started from the current ones, indices out of range ignored, a missing key, an
// unknown identifier.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "model/params/support/parametres_drv_essai.h"
#include "model/shared/genres_semaines.h"

namespace nv::test_setters_parametres {
namespace {

using namespace ::nv::test;

// Spied sets of the five parameter blocks are driven through a common table of setter calls. A
// setter that changes something stores the value and emits a command, which the spy of its block
// records with its keys. Rejouer feeds these commands to a second set, and comparing the images of
// both sets shows whether sender and receiver agree. The later tests build dictionaries by hand to
// exercise TraiterCommandeModification alone, with partial, wrong or missing content.
const std::string B = ":TParametreBooleen";
// An expected key is the parameter's name followed by one of these suffixes: "NS" + C is
// "NS:TParametreCardinal". A setter with a single unnamed value expects the suffix alone.
const std::string E = ":TParametreInteger";
const std::string C = ":TParametreCardinal";
const std::string S = ":TParametreString";
const std::string R = ":TParametreReal";
const std::string D = ":TParametreDateTime";
const std::string M = ":TParametreDomaine";

TDateTime Jour(int AAnnee, int AMois, int AJour) { return EncoderDate(AAnnee, AMois, AJour); }

// Builds a set of week numbers: Semaines({2, 4}) holds weeks 2 and 4 and nothing else.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

// One expected exchange between a setter and the command it sends. Appel must really change the
// starting values, otherwise nothing would be sent and the case would fail.
struct CasSetter {
  const char* Nom;
  // Needed by one case only: service 3 is first made active, so that deactivating the services
  // from 1 has something to change.
  std::function<void(TBlocsDrv&)> Preparer;  // run before recording (may be empty)
  std::function<void(TBlocsDrv&)> Appel;     // a change of the new-base defaults
  int32_t Id;
  // Compared in order, so the sequence in which a setter adds its parameters is part of what is
  // tested.
  std::vector<std::string> Cles;
  // Set for SetJourFermeture alone. The other cases leave it out and take the default.
  bool SansComparaison = false;  // the command goes again with the same value
};

// The table is built at the first call and shared by the tests that loop over it. Each entry works
// on the blocks passed to it, so entries do not depend on each other or on their order. A new
// setter needs only a new entry to go through both the sending and the local storage tests.
const std::vector<CasSetter>& Cas() {
  static const std::vector<CasSetter> cas = {
      // --- grid ---
      {"SetPlacesParSequence", {}, [](TBlocsDrv& b) { b.Grille->SetPlacesParSequence(3); }, 0, {C}},
      {"SetSequencesParJour", {}, [](TBlocsDrv& b) { b.Grille->SetSequencesParJour(8); }, 1, {C}},
      {"SetDureeSequence",
       {},
       [](TBlocsDrv& b) { b.Grille->SetDureeSequence(TypeDuree::Create(55.0 / 1440)); },
       2,
       {R}},
      {"SetPremierJourSemaine", {}, [](TBlocsDrv& b) { b.Grille->SetPremierJourSemaine(1); }, 4, {C}},
      {"SetJoursOuvres, two days changed",
       {},
       [](TBlocsDrv& b) {
         // Compared with the starting days, index 5 goes from true to false and index 6 from false
         // to true. The other five flags are equal, so the command carries JO5 and JO6 only.
         b.Grille->SetJoursOuvres({true, true, true, true, true, false, true});
       },
       23,
       {"JO5" + B, "JO6" + B}},
      {"SetDemiPensionServiceRemplissage (cell)",
       {},
       [](TBlocsDrv& b) { b.Grille->SetDemiPensionServiceRemplissage(1, 3, 2, 40); },
       9,
       {"NS" + C, "SE" + C, "JO" + C, "VA" + C}},
      {"SetDemiPensionServiceActif",
       {},
       [](TBlocsDrv& b) { b.Grille->SetDemiPensionServiceActif(2, true); },
       10,
       {"NS" + C, "SA" + B}},
      {"SetDemiPensionServicesInactifFrom",
       [](TBlocsDrv& b) { b.Grille->SetDemiPensionServiceActif(3, true); },
       [](TBlocsDrv& b) { b.Grille->SetDemiPensionServicesInactifFrom(1); },
       11,
       {"NF" + C}},
      {"SetDemiPensionServiceEffectif",
       {},
       [](TBlocsDrv& b) { b.Grille->SetDemiPensionServiceEffectif(0, 25); },
       12,
       {"NS" + C, "EF" + C}},
      {"SetDemiPensionServiceDebutFin",
       {},
       [](TBlocsDrv& b) { b.Grille->SetDemiPensionServiceDebutFin(3, 4, 6); },
       13,
       {"NS" + C, "DE" + C, "FI" + C}},
      {"SetDemiPensionDebutFin",
       {},
       [](TBlocsDrv& b) { b.Grille->SetDemiPensionDebutFin(7, 9); },
       14,
       {"DB" + C, "FN" + C}},
      {"SetDemiPensionActivations",
       {},
       [](TBlocsDrv& b) { b.Grille->SetDemiPensionActivations(true, false); },
       15,
       {"AC" + B, "AR" + B}},
      {"SetJourneeContinue", {}, [](TBlocsDrv& b) { b.Grille->SetJourneeContinue(true); }, 16, {B}},
      {"SetJoursConcernesDemiPension",
       {},
       [](TBlocsDrv& b) { b.Grille->SetJoursConcernesDemiPension(6, true); },
       17,
       {"JO" + C, "VA" + B}},
      {"SetInterClasseActive",
       {},
       [](TBlocsDrv& b) { b.Grille->SetInterClasseActive(2, true); },
       18,
       {"IN" + C, "AC" + B}},
      {"SetInterClassePlace", {}, [](TBlocsDrv& b) { b.Grille->SetInterClassePlace(1, 5); }, 19, {"IN" + C, "PL" + E}},
      {"SetJoursLibres",
       {},
       [](TBlocsDrv& b) { b.Grille->SetJoursLibres(0, 1, true); },
       20,
       {"ND" + C, "NJ" + C, "VA" + B}},
      {"SetAvecHeuresPleinesApresMidi",
       {},
       [](TBlocsDrv& b) { b.Grille->SetAvecHeuresPleinesApresMidi(true); },
       21,
       {B}},
      {"SetGrilleImposeeparZYV", {}, [](TBlocsDrv& b) { b.Grille->SetGrilleImposeeparZYV(true); }, 22, {B}},
      // --- year ---
      {"SetNombreSemaines", {}, [](TBlocsDrv& b) { b.Annee->SetNombreSemaines(40); }, 1, {C}},
      {"SetDomainesFrequences",
       {},
       [](TBlocsDrv& b) {
         // The first argument selects which frequency receives the weeks, so the command needs
         // both: FP for the frequency and DM for the set of weeks.
         b.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ2, Semaines({2, 4}));
       },
       2,
       {"FP" + C, "DM" + M}},
      {"SetCouleursFrequences",
       {},
       [](TBlocsDrv& b) { b.Annee->SetCouleursFrequences(2, 3, 255); },
       3,
       {"NU" + C, "NF" + C, "CO" + E}},
      {"SetFrequencesActives",
       {},
       [](TBlocsDrv& b) { b.Annee->SetFrequencesActives(2, false); },
       4,
       {"NF" + C, "AC" + B}},
      {"SetPremiereEtDerniereDate",
       {},
       [](TBlocsDrv& b) { b.Annee->SetPremiereEtDerniereDate(Jour(2025, 9, 1), Jour(2026, 7, 3), false); },
       5,
       {"PP" + D, "PD" + D, "PF" + B}},
      {"SetJourFermeture",
       {},
       [](TBlocsDrv& b) { b.Annee->SetJourFermeture(TypeDemiJournee::ApresMidi, true, Jour(2024, 11, 11)); },
       7,
       {"DJ" + C, "JO" + D, "OA" + B},
       true},
      {"SetNbDemiJourneesOuvrees", {}, [](TBlocsDrv& b) { b.Annee->SetNbDemiJourneesOuvrees(9); }, 8, {E}},
      {"SetDateNotationDebut", {}, [](TBlocsDrv& b) { b.Annee->SetDateNotationDebut(Jour(2024, 9, 9)); }, 9, {D}},
      {"SetDateNotationFin", {}, [](TBlocsDrv& b) { b.Annee->SetDateNotationFin(Jour(2025, 6, 20)); }, 10, {D}},
      {"SetAnneeScolaire", {}, [](TBlocsDrv& b) { b.Annee->SetAnneeScolaire("2030-2031"); }, 11, {S}},
      {"SetDateFinPeriodeNotationOfficielle",
       {},
       [](TBlocsDrv& b) {
         b.Annee->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondSemestre, Jour(2025, 6, 1));
       },
       12,
       {"PER" + C, "DATE" + D}},
      // --- forecast ---
      {"SetPreferencesPrev, hidden columns only",
       {},
       [](TBlocsDrv& b) {
         // Starting from a copy of the current preferences keeps the other two fields equal, which
         // is why COLSMASQ is the only key expected.
         TypePreferencesPrev p = b.Previsionnel->PreferencesPrev();
         p.ColsMasquees.Inclure(TypeOptionColService::ColServiceME);
         b.Previsionnel->SetPreferencesPrev(p);
       },
       0,
       {"COLSMASQ" + C}},
      {"SetPreferencesPrev, every field",
       {},
       [](TBlocsDrv& b) {
         // All three fields are replaced at once, so the command carries all three keys, in the
         // order of the fields.
         b.Previsionnel->SetPreferencesPrev({true, {TypeOptionColService::ColServicePond}, Jour(2024, 2, 1)});
       },
       0,
       {"CALCLASSE" + B, "COLSMASQ" + C, "DATERECUP" + D}},
      {"SetAffecterServicesSansDiscipline",
       {},
       [](TBlocsDrv& b) { b.Previsionnel->SetAffecterServicesSansDiscipline(true); },
       1,
       {B}},
      {"SetTenirCompteIndisposRepartition",
       {},
       [](TBlocsDrv& b) { b.Previsionnel->SetTenirCompteIndisposRepartition(false); },
       2,
       {B}},
      {"SetTotalDGH", {}, [](TBlocsDrv& b) { b.Previsionnel->SetTotalDGH(3.5); }, 3, {R}},
      {"SetTotalHS", {}, [](TBlocsDrv& b) { b.Previsionnel->SetTotalHS(0.25); }, 4, {R}},
      {"SetNombreElevesParClasseParDefaut",
       {},
       [](TBlocsDrv& b) { b.Previsionnel->SetNombreElevesParClasseParDefaut(28); },
       5,
       {C}},
      {"SetNombreElevesParGroupeParDefaut",
       {},
       [](TBlocsDrv& b) { b.Previsionnel->SetNombreElevesParGroupeParDefaut(12); },
       6,
       {C}},
      // --- resources ---
      {"SetNommagePartiesGenerees, one name",
       {},
       [](TBlocsDrv& b) {
         // The copy keeps every other name as it was; changing one of them by accident would add a
         // key and fail the case.
         TypeNommagePartie n = b.Ressources->NommagePartiesGenerees();
         n.FNomPartieFille = "Filles";
         b.Ressources->SetNommagePartiesGenerees(n);
       },
       1,
       {"NomPartFille" + S}},
      {"SetNommagePartiesGenerees, first and last fields",
       {},
       [](TBlocsDrv& b) {
         // A flag and a text change together, showing that one command can mix kinds and that the
         // fields between the two are skipped.
         TypeNommagePartie n = b.Ressources->NommagePartiesGenerees();
         n.FPrefixerAvecClasse = false;
         n.FSuffixePartiesDbl = "D#";
         b.Ressources->SetNommagePartiesGenerees(n);
       },
       1,
       {"PrefAvecClasse" + B, "PrefSuffPartiesDebl" + S}},
      {"SetNommageGroupesGeneres, pattern",
       {},
       [](TBlocsDrv& b) {
         // Only the fourth slot changes, yet the key stands for the whole pattern: the slots are
         // not sent one by one.
         TypeNommageGroupe n = b.Ressources->NommageGroupesGeneres();
         n.PatternNom[3] = TEnumOptionsNomGroupe::eongNumABC;
         b.Ressources->SetNommageGroupesGeneres(n);
       },
       2,
       {"PatternNom" + C}},
      {"SetNommageGroupesGeneres, suffix",
       {},
       [](TBlocsDrv& b) {
         // The counterpart of the previous case: the pattern is untouched, so only the suffix is
         // sent, under the same identifier.
         TypeNommageGroupe n = b.Ressources->NommageGroupesGeneres();
         n.SuffixeNom = "G";
         b.Ressources->SetNommageGroupesGeneres(n);
       },
       2,
       {"SuffixeNom" + S}},
      {"SetValeurQuotiteProfesseurParDefaut",
       {},
       [](TBlocsDrv& b) { b.Ressources->SetValeurQuotiteProfesseurParDefaut(0.8); },
       3,
       {R}},
      // --- contact ---
      {"SetIndicatifTelephonique", {}, [](TBlocsDrv& b) { b.Contact->SetIndicatifTelephonique("+262"); }, 0, {S}},
  };
  return cas;
}

// Replays each command on the block of the same rank among ABlocs.
void Rejouer(TBlocsDrv& ASource, TBlocsDrv& ACible) {
  // The spies and the blocks must follow the same ranking, since a command taken from spy i is
  // handed to block i. Commands of one block are replayed in the order they were sent, which
  // matters when a later one builds on an earlier one.
  for (size_t i = 0; i < 5; ++i)
    for (const TCommandeEspion& commande : ASource.Espions[i]->Commandes)
      ACible.Bloc(i)->TraiterCommandeModification(commande.Id, commande.Parametres.get());
}

}  // namespace

TEST(SettersParametres, EachSetterSendsItsIdentifierAndKeysOnceAndAReplayGivesEqualBlocks) {
  for (const CasSetter& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    // Fresh sets for every case, so a change made by one setter cannot hide or cause a difference
    // in the next.
    TBlocsDrv blocs;
    // The replica never has a setter called on it: whatever it holds beyond its starting values
    // arrived through commands.
    TBlocsDrv replique(false);
    // The preparation is replayed too, so that the replica starts from the same state. Its
    // commands are then forgotten, since the count below must cover the tested call alone.
    if (c.Preparer) {
      c.Preparer(blocs);
      Rejouer(blocs, replique);
      blocs.OublierCommandes();
    }
    const std::vector<std::string> avant = blocs.Images();
    c.Appel(blocs);
    // Gathers the commands of all blocks, so a command sent by the wrong block would be counted as
    // well.
    std::vector<const TCommandeEspion*> commandes = blocs.Commandes();
    // Fatal because the next lines read element 0. A failure here leaves the whole test, and the
    // remaining cases are not run.
    ASSERT_EQ(commandes.size(), 1u);
    EXPECT_EQ(commandes[0]->Id, c.Id);
    EXPECT_EQ(commandes[0]->Cles, c.Cles);
    // Guards the comparison with the replica: had the call changed nothing, two untouched sets
    // could look equal and prove little.
    EXPECT_NE(blocs.Images(), avant);

    // The replica receives the recorded command, and its images must then match for all blocks,
    // not only for the one changed.
    Rejouer(blocs, replique);
    EXPECT_EQ(replique.Images(), blocs.Images());

    // The same value again: nothing sent (a closing day is never compared: sent again).
    blocs.OublierCommandes();
    // The call sets the same value a second time. Since the record was just emptied, the count is
    // 0 for a setter that compares and 1 for one that does not.
    c.Appel(blocs);
    EXPECT_EQ(blocs.Commandes().size(), c.SansComparaison ? 1u : 0u);
  }
}

TEST(SettersParametres, ALocallyManagedBlockStoresWithoutSending) {
  for (const CasSetter& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    TBlocsDrv blocs;
    // The witness runs the same setters without being marked local. Equal images at the end mean
    // that local management changes the sending and not the stored result.
    TBlocsDrv temoin(false);
    // Every spy is marked, as the case may concern any of the blocks. It must be done before the
    // first setter, or the preparation would already send.
    for (auto& espion : blocs.Espions) espion->Locale = true;
    if (c.Preparer) {
      c.Preparer(blocs);
      c.Preparer(temoin);
    }
    c.Appel(blocs);
    c.Appel(temoin);
    // Covers the preparation as well as the call, because the record is not emptied in between.
    EXPECT_TRUE(blocs.Commandes().empty());
    EXPECT_EQ(blocs.Images(), temoin.Images());
  }
}

TEST(SettersParametres, AChangeSavesTheBlockForTheTransactionsBeforeStoring) {
  TBlocsDrv blocs;
  // The grid starts with 10 sequences, so this call compares equal and must not count as a save.
  blocs.Grille->SetSequencesParJour(10);  // unchanged
  EXPECT_EQ(blocs.Espions[0]->Sauvegardes, 0);
  // Going from 10 to 9 is a real change and gives exactly one save.
  blocs.Grille->SetSequencesParJour(9);
  EXPECT_EQ(blocs.Espions[0]->Sauvegardes, 1);
  // The closing days are never compared: each call saves and sends.
  blocs.Annee->SetJourFermeture(TypeDemiJournee::Matin, true, Jour(2024, 12, 2));
  blocs.Annee->SetJourFermeture(TypeDemiJournee::Matin, true, Jour(2024, 12, 2));
  // Rank 1 is the year block. Two identical calls give two saves and two commands, although the
  // second adds nothing new.
  EXPECT_EQ(blocs.Espions[1]->Sauvegardes, 2);
  EXPECT_EQ(blocs.Espions[1]->Commandes.size(), 2u);
  // The same day given twice is held once: repeated sending does not make the list of closing days
  // grow.
  EXPECT_EQ(blocs.Annee->TableauJoursFermeture().GetTableauDates(TypeDemiJournee::Matin).GetNombreElements(), 1);
}

TEST(SettersParametres, PublicHolidayWeeksChangeWithoutACommandAndAReceivedSixAppliesThem) {
  TBlocsDrv blocs;
  // This setter stores only: the new weeks are readable at once, but no command is recorded and no
  // save is counted.
  blocs.Annee->SetSemainesCompletesFeriees(Semaines({8, 9}));
  EXPECT_EQ(blocs.Annee->SemainesCompletesFeriees(), Semaines({8, 9}));
  EXPECT_TRUE(blocs.Commandes().empty());
  EXPECT_EQ(blocs.Espions[1]->Sauvegardes, 0);

  TDictionnaireParametres parametres(true, false);
  // The value has an empty name, as for the other commands that carry a single value.
  parametres.AjouterParametre(MakeDomaine(Semaines({20}), ""));
  blocs.Annee->TraiterCommandeModification(TParametresAnnee::idSetSemainesCompletesFeriees, &parametres);
  // The received weeks replace the old ones and are not added to them: 8 and 9 are gone and only
  // 20 remains.
  EXPECT_EQ(blocs.Annee->SemainesCompletesFeriees(), Semaines({20}));
}

TEST(SettersParametres, TheGroupPatternTravelsAsOneLittleEndianCardinal) {
  TBlocsDrv blocs;
  TypeNommageGroupe n = blocs.Ressources->NommageGroupesGeneres();
  // Four different slots, one of them empty, so that a swap or a shift in the packing would change
  // the result.
  n.PatternNom = {TEnumOptionsNomGroupe::eongNiveau, TEnumOptionsNomGroupe::eongClasse, TEnumOptionsNomGroupe::eongVide,
                  TEnumOptionsNomGroupe::eongNumABC};
  blocs.Ressources->SetNommageGroupesGeneres(n);
  // The resources block has rank 4 among the spies, although its cases come fourth in the table
  // above.
  ASSERT_EQ(blocs.Espions[4]->Commandes.size(), 1u);
  // One byte per slot, the first slot in the lowest byte: 01 for the level, 02 for the class, 00
  // for the empty slot, 05 for the last. Read from the high end this gives 0x05000201.
  EXPECT_EQ(blocs.Espions[4]->Commandes[0].Parametres->GetCardinal("PatternNom"), 0x05000201u);
}

// --- the receiving side ------------------------------------------------------------------------------

TEST(SettersParametres, AReceivedRecordChangesOnlyTheFieldsItCarries) {
  TBlocsDrv blocs(false);
  // Held by value, so it keeps the names from before the command and can serve as the base of the
  // expected result.
  const TypeNommagePartie avant = blocs.Ressources->NommagePartiesGenerees();
  TDictionnaireParametres parametres(true, false);
  parametres.AjouterParametre(MakeChaine("Filles", "NomPartFille"));
  blocs.Ressources->TraiterCommandeModification(TParametresRessources::idSetNommagePartiesGenerees, &parametres);
  // The expected record is the old one with a single field changed. Comparing whole records shows
  // that the fields absent from the dictionary were kept and not reset.
  TypeNommagePartie attendu = avant;
  attendu.FNomPartieFille = "Filles";
  EXPECT_EQ(blocs.Ressources->NommagePartiesGenerees(), attendu);

  // The working days start from the current ones; only the flags carried change.
  TDictionnaireParametres jours(true, false);
  // Key JO2 is the third flag, as the days are counted from 0.
  jours.AjouterParametre(MakeBoolean(false, "JO2"));
  blocs.Grille->TraiterCommandeModification(TParametresGrille::idSetJoursOuvres, &jours);
  EXPECT_EQ(blocs.Grille->JoursOuvres(), (TypeJoursOuvres{true, true, false, true, true, true, false}));
  // The number of days follows the flags: the starting week has six working days, and removing one
  // leaves 5.
  EXPECT_EQ(blocs.Grille->JoursParSemaine(), 5u);
}

TEST(SettersParametres, AReceivedIndexOutOfRangeIsIgnored) {
  // Each case names the block by its rank and fills a dictionary with all the keys its command
  // needs, so that the index alone can be the reason for ignoring it.
  struct CasIndice {
    const char* Nom;
    size_t Bloc;
    int32_t Id;
    std::function<void(TDictionnaireParametres&)> Remplir;
  };
  const std::vector<CasIndice> cas = {
      {"service 4", 0, TParametresGrille::idSetDemiPensionServiceActif,
       [](TDictionnaireParametres& p) {
         // Services are numbered from 0, and 3 is accepted in the table of setters, so 4 is the
         // first number past the end.
         p.AjouterParametre(MakeCardinal(4, "NS"));
         p.AjouterParametre(MakeBoolean(true, "SA"));
       }},
      {"week 0", 0, TParametresGrille::idSetDemiPensionServiceRemplissage,
       [](TDictionnaireParametres& p) {
         // Weeks count from 1, unlike services: SE 0 is refused while NS 0 in the same command is
         // a proper service.
         p.AjouterParametre(MakeCardinal(0, "NS"));
         p.AjouterParametre(MakeCardinal(0, "SE"));
         p.AjouterParametre(MakeCardinal(1, "JO"));
         p.AjouterParametre(MakeCardinal(7, "VA"));
       }},
      {"week 53", 0, TParametresGrille::idSetDemiPensionServiceRemplissage,
       [](TDictionnaireParametres& p) {
         // The other end of the week range; together with the previous case it tests both bounds.
         p.AjouterParametre(MakeCardinal(0, "NS"));
         p.AjouterParametre(MakeCardinal(53, "SE"));
         p.AjouterParametre(MakeCardinal(1, "JO"));
         p.AjouterParametre(MakeCardinal(7, "VA"));
       }},
      {"day 7", 0, TParametresGrille::idSetJoursConcernesDemiPension,
       [](TDictionnaireParametres& p) {
         // Days run from 0 to 6, and the table of setters uses 6 successfully.
         p.AjouterParametre(MakeCardinal(7, "JO"));
         p.AjouterParametre(MakeBoolean(true, "VA"));
       }},
      {"half-day 0 of a break", 0, TParametresGrille::idSetInterClassePlace,
       [](TDictionnaireParametres& p) {
         // Breaks are numbered from 1: the setters accept 1 and 2, and a plain zero-based check
         // would let this 0 through.
         p.AjouterParametre(MakeCardinal(0, "IN"));
         p.AjouterParametre(MakeInteger(3, "PL"));
       }},
      {"half-day 2 of the free days", 0, TParametresGrille::idSetJoursLibres,
       [](TDictionnaireParametres& p) {
         // Here the half-day counts from 0, the reverse of the breaks: 0 is accepted by the setter
         // and 2 is too high.
         p.AjouterParametre(MakeCardinal(2, "ND"));
         p.AjouterParametre(MakeCardinal(0, "NJ"));
         p.AjouterParametre(MakeBoolean(true, "VA"));
       }},
      {"services from 9", 0, TParametresGrille::idSetDemiPensionServicesInactifFrom,
       [](TDictionnaireParametres& p) { p.AjouterParametre(MakeCardinal(9, "NF")); }},
      {"frequency 3", 1, TParametresAnnee::idSetDomainesFrequences,
       [](TDictionnaireParametres& p) {
         p.AjouterParametre(MakeCardinal(3, "FP"));
         p.AjouterParametre(MakeDomaine(Semaines({1}), "DM"));
       }},
      {"numerator 1", 1, TParametresAnnee::idSetCouleursFrequences,
       [](TDictionnaireParametres& p) {
         // The numerator is below its range while the colour index 1 is fine. The next case does
         // the opposite, with numerator 2 and index 5.
         p.AjouterParametre(MakeCardinal(1, "NU"));
         p.AjouterParametre(MakeCardinal(1, "NF"));
         p.AjouterParametre(MakeInteger(5, "CO"));
       }},
      {"colour 5", 1, TParametresAnnee::idSetCouleursFrequences,
       [](TDictionnaireParametres& p) {
         p.AjouterParametre(MakeCardinal(2, "NU"));
         p.AjouterParametre(MakeCardinal(5, "NF"));
         p.AjouterParametre(MakeInteger(5, "CO"));
       }},
      {"closing half-day 2", 1, TParametresAnnee::idSetJourFermeture,
       [](TDictionnaireParametres& p) {
         // Two half-days exist for closing days, so 2 falls just past them. The date and the flag
         // are well formed.
         p.AjouterParametre(MakeCardinal(2, "DJ"));
         p.AjouterParametre(MakeDateTime(Jour(2024, 10, 1), "JO"));
         p.AjouterParametre(MakeBoolean(true, "OA"));
       }},
      {"marking period 6", 1, TParametresAnnee::idSetDateFinPeriodeNotationOfficielle,
       [](TDictionnaireParametres& p) {
         // The number arrives as a plain cardinal and could exceed the enumeration, hence a check
         // on reception.
         p.AjouterParametre(MakeCardinal(6, "PER"));
         p.AjouterParametre(MakeDateTime(Jour(2024, 10, 1), "DATE"));
       }},
  };
  for (const CasIndice& c : cas) {
    SCOPED_TRACE(c.Nom);
    // New blocks for each case, so an index wrongly accepted is reported under its own name only.
    TBlocsDrv blocs(false);
    const std::vector<std::string> avant = blocs.Images();
    TDictionnaireParametres parametres(true, false);
    c.Remplir(parametres);
    blocs.Bloc(c.Bloc)->TraiterCommandeModification(c.Id, &parametres);
    // The images cover all the blocks, so a write that landed in a neighbouring field or block
    // would show too.
    EXPECT_EQ(blocs.Images(), avant);
  }
}

TEST(SettersParametres, AMissingKeyRaisesTheDictionaryErrorAndAnUnknownIdentifierDoesNothing) {
  TBlocsDrv blocs(false);
  TDictionnaireParametres sansValeur(true, false);
  // The service is given but its headcount, key EF, is not. Contrary to an index out of range,
  // which is ignored, a missing key raises an error.
  sansValeur.AjouterParametre(MakeCardinal(1, "NS"));
  AttendreErreur<EExceptionLectureFichier>(
      [&] {
        blocs.Grille->TraiterCommandeModification(TParametresGrille::idSetDemiPensionServiceEffectif, &sansValeur);
      },
      MsgNomParametresInconnu);
  // No dictionary at all reads as an empty one.
  AttendreErreur<EExceptionLectureFichier>(
      [&] { blocs.Contact->TraiterCommandeModification(TParametresContact::idSetIndicatifTelephonique, nullptr); },
      MsgNomParametresInconnu);

  const std::vector<std::string> avant = blocs.Images();
  TDictionnaireParametres parametres(true, false);
  // A well-formed unnamed value accompanies every identifier, so that the lack of effect cannot be
  // put down to an empty dictionary.
  parametres.AjouterParametre(MakeCardinal(5, ""));
  // For the grid, 3 and 5 to 8 are gaps between identifiers in use, 24 follows the highest one,
  // 23, and -1 lies below them all.
  for (int32_t id : {3, 5, 6, 7, 8, 24, -1}) blocs.Grille->TraiterCommandeModification(id, &parametres);
  // The year's identifiers start at 1 and end at 12, so 0 and 13 are their immediate neighbours.
  // The following lines do the same for the other blocks.
  for (int32_t id : {0, 13}) blocs.Annee->TraiterCommandeModification(id, &parametres);
  for (int32_t id : {7, 100}) blocs.Previsionnel->TraiterCommandeModification(id, &parametres);
  for (int32_t id : {0, 4}) blocs.Ressources->TraiterCommandeModification(id, &parametres);
  blocs.Contact->TraiterCommandeModification(1, &parametres);
  EXPECT_EQ(blocs.Images(), avant);
}

TEST(SettersParametres, AnIndexOutOfRangeGivenToASetterChangesNothing) {
  TBlocsDrv blocs;
  const std::vector<std::string> avant = blocs.Images();
  // The sending side has the same bounds as the receiving side: service 4 is refused here too,
  // before anything is stored or sent.
  blocs.Grille->SetDemiPensionServiceEffectif(4, 9);
  // The arguments are service, week, day and value, in the order of the command's keys. The week 0
  // is the one out of range.
  blocs.Grille->SetDemiPensionServiceRemplissage(0, 0, 0, 1);
  // The overload that takes a whole filling must check its service number as well.
  blocs.Grille->SetDemiPensionServiceRemplissage(5, TypeRemplissage{});
  // The half-day 0 is good and the day 7 is not: with two indices, each has to be checked.
  blocs.Grille->SetJoursLibres(0, 7, true);
  // The upper bound of the breaks, whose lower bound 0 is tested on reception.
  blocs.Grille->SetInterClasseActive(3, true);
  // Colour index 0 is refused, so for numerator 2 the index starts at 1 or later.
  blocs.Annee->SetCouleursFrequences(2, 0, 1);
  // The cast is needed to pass a period outside the enumeration: a typed parameter alone does not
  // keep the value in range.
  blocs.Annee->SetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(6), 1);
  EXPECT_EQ(blocs.Images(), avant);
  // Checked besides the images, because a refused index must not reach the other side as a command
  // either.
  EXPECT_TRUE(blocs.Commandes().empty());
}

}  // namespace nv::test_setters_parametres
