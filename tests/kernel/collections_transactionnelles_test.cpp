// Transactional collections: journal levels (start, change, nested start, commit into the parent,
// rollback restoring exactly), what the journal records after a Clear, the sorted set, and randomised
// runs of lists and sets against simple models with nested levels.
#include "kernel/collections_transactionnelles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/formatter.h"

namespace nv {
namespace NV_FICHIER {

using Liste = TListe_Transactionnelle<uint32_t>;
using Valeurs = std::vector<uint32_t>;

// One value for each kind of step a table row can ask for. Executer turns it into calls on the
// list, so a new value needs its own case there.
enum class Op {
  Ajouter,
  AjouterN,
  AjouterBloc,
  Inserer,
  Supprimer,
  Remplacer,
  Deplacer,
  Vider,
  Affecter,
  Grow,
  Debut,
  Valider,
  Annuler
};
// The meaning of a and b depends on the operation: position then value for Inserer and Remplacer,
// from then to for Deplacer, first value then count for AjouterN, AjouterBloc and Affecter. Both
// default to 0, so {Debut} alone is a full step.
struct Etape {
  Op op;
  int32_t a = 0;
  int32_t b = 0;
};

void Executer(Liste& AListe, const Etape& AEtape) {
  switch (AEtape.op) {
    case Op::Ajouter: AListe.Append(static_cast<uint32_t>(AEtape.a)); break;
    case Op::AjouterN:
      // Adds the same values as AjouterBloc, from a to a + b - 1, but with one Append for each, so
      // that the rows exercise both ways of adding a run.
      for (int32_t i = 0; i < AEtape.b; ++i) AListe.Append(static_cast<uint32_t>(AEtape.a + i));
      break;
    case Op::AjouterBloc: {
      Valeurs v(static_cast<size_t>(AEtape.b));
      std::iota(v.begin(), v.end(), static_cast<uint32_t>(AEtape.a));
      AListe.AjouterALaFin(v);
      break;
    }
    case Op::Inserer: AListe.Insert(AEtape.a, static_cast<uint32_t>(AEtape.b)); break;
    case Op::Supprimer: AListe.Delete(AEtape.a); break;
    case Op::Remplacer: AListe.Remplacer(AEtape.a, static_cast<uint32_t>(AEtape.b)); break;
    case Op::Deplacer: AListe.MovePos(AEtape.a, AEtape.b); break;
    case Op::Vider: AListe.Clear(); break;
    // Replaces the whole content by b consecutive values starting at a: {Affecter, 10, 2} leaves
    // 10 and 11.
    case Op::Affecter: {
      Valeurs v(static_cast<size_t>(AEtape.b));
      std::iota(v.begin(), v.end(), static_cast<uint32_t>(AEtape.a));
      AListe.Assign(v);
      break;
    }
    case Op::Grow: AListe.Grow(AEtape.a); break;
    // InitTrans opens one more level; Commit and Rollback close the innermost one.
    case Op::Debut: AListe.InitTrans(); break;
    case Op::Valider: AListe.Commit(); break;
    case Op::Annuler: AListe.Rollback(); break;
  }
}

// Each row is played on a new list, then the values, the depth and the state of the journal are
// compared. Checking the journal as well as the values shows that a change was recorded once, in
// the right level, and that saved arrays are freed when no longer needed.
TEST(CollectionTransactionnelle, JournalLevels) {
  struct Cas {
    const char* libelle;
    // Assigned before any level is open, so it leaves no trace in the journal.
    Valeurs initial;
    std::vector<Etape> etapes;
    Valeurs attendu;
    // Number of levels still open after the last step. Levels with no change in them count here
    // too, even when there is no journal yet.
    int32_t niveau;
    int32_t sauvegardes;  // saved arrays held by the journal
    // A nested level that is committed adds its start marker and its operations to its parent.
    // After {Ajouter, 4}, then an inner {Vider}, {Ajouter, 8} and commit, the outer level counts
    // 3: the insertion, the marker and the restore. A count of 0 differs from -1: the journal is
    // open but the level has nothing recorded.
    int32_t opsNiveau;    // operations recorded by the current level (-1: no journal)
  };
  using enum Op;
  // In the row with every change kind, 1 2 3 4 becomes 1 2 3 4 5, then 2 3 4 5, then 2 7 4 5, then
  // 7 4 5 2, with four operations recorded. After a clear the saved array is enough to undo the
  // level, so later changes in that level record nothing. A nested level opened after the clear
  // does record its own changes, because it may be rolled back alone and must then return to its
  // own start.
  const Cas cas[] = {
      {"insert, rollback", {1, 2, 3}, {{Debut}, {Inserer, 1, 9}, {Annuler}}, {1, 2, 3}, 0, 0, -1},
      {"every change kind is journalled",
       {1, 2, 3, 4},
       {{Debut}, {Ajouter, 5}, {Supprimer, 0}, {Remplacer, 1, 7}, {Deplacer, 0, 3}},
       {7, 4, 5, 2},
       1,
       0,
       4},
      {"every change kind rolled back",
       {1, 2, 3, 4},
       {{Debut}, {Ajouter, 5}, {Supprimer, 0}, {Remplacer, 1, 7}, {Deplacer, 0, 3}, {Deplacer, 2, 0}, {Annuler}},
       {1, 2, 3, 4},
       0,
       0,
       -1},
      {"changes stay after commit",
       {1, 2, 3, 4},
       {{Debut}, {Ajouter, 5}, {Supprimer, 0}, {Remplacer, 1, 7}, {Deplacer, 0, 3}, {Valider}},
       {7, 4, 5, 2},
       0,
       0,
       -1},
      {"a move onto itself records nothing", {1, 2}, {{Debut}, {Deplacer, 1, 1}}, {1, 2}, 1, 0, -1},
      {"clear, ten insertions: only the restore is journalled",
       {1, 2, 3},
       {{Debut}, {Vider}, {AjouterN, 10, 10}},
       {10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
       1,
       1,
       1},
      {"clear, ten insertions, rollback",
       {1, 2, 3},
       {{Debut}, {Vider}, {AjouterN, 10, 10}, {Annuler}},
       {1, 2, 3},
       0,
       0,
       -1},
      {"inner clear committed: the parent takes the restore",
       {1, 2, 3},
       {{Debut}, {Ajouter, 4}, {Debut}, {Vider}, {Ajouter, 8}, {Valider}},
       {8},
       1,
       1,
       3},
      {"inner clear committed, outer rolled back",
       {1, 2, 3},
       {{Debut}, {Ajouter, 4}, {Debut}, {Vider}, {Ajouter, 8}, {Valider}, {Ajouter, 9}, {Annuler}},
       {1, 2, 3},
       0,
       0,
       -1},
      {"a clear in each level: the inner commit frees the inner array",
       {1, 2},
       {{Debut}, {Vider}, {Ajouter, 5}, {Debut}, {Ajouter, 6}, {Vider}, {Ajouter, 7}, {Valider}},
       {7},
       1,
       1,
       1 + 3},
      {"a clear in each level, outer rolled back",
       {1, 2},
       {{Debut}, {Vider}, {Ajouter, 5}, {Debut}, {Ajouter, 6}, {Vider}, {Ajouter, 7}, {Valider}, {Annuler}},
       {1, 2},
       0,
       0,
       -1},
      {"outer clear, inner changes still journalled",
       {1, 2},
       {{Debut}, {Vider}, {Ajouter, 5}, {Debut}, {Ajouter, 6}, {Remplacer, 0, 9}},
       {9, 6},
       2,
       1,
       2},
      {"outer clear, inner rolled back alone",
       {1, 2},
       {{Debut}, {Vider}, {Ajouter, 5}, {Debut}, {Ajouter, 6}, {Remplacer, 0, 9}, {Annuler}},
       {5},
       1,
       1,
       1},
      {"inner clear rolled back, outer journal intact",
       {1, 2},
       {{Debut}, {Ajouter, 3}, {Debut}, {Vider}, {Ajouter, 9}, {Annuler}},
       {1, 2, 3},
       1,
       0,
       1},
      {"inner rollback keeps the outer changes",
       {1},
       {{Debut}, {Ajouter, 2}, {Debut}, {Ajouter, 3}, {Supprimer, 0}, {Annuler}, {Valider}},
       {1, 2},
       0,
       0,
       -1},
      {"three levels committed one by one",
       {},
       {{Debut}, {Ajouter, 1}, {Debut}, {Ajouter, 2}, {Debut}, {Ajouter, 3}, {Valider}, {Valider}, {Valider}},
       {1, 2, 3},
       0,
       0,
       -1},
      {"three levels with clears rolled back one by one",
       {4, 5},
       {{Debut},
        {Ajouter, 6},
        {Debut},
        {Vider},
        {Ajouter, 7},
        {Debut},
        {Supprimer, 0},
        {Vider},
        {Annuler},
        {Annuler},
        {Annuler}},
       {4, 5},
       0,
       0,
       -1},
      {"assign inside a level, rollback", {1, 2, 3}, {{Debut}, {Affecter, 10, 30}, {Annuler}}, {1, 2, 3}, 0, 0, -1},
      {"assign outside a level", {1, 2, 3}, {{Affecter, 10, 2}}, {10, 11}, 0, 0, -1},
      {"grow cutting values inside a level, rollback",
       {1, 2, 3, 4},
       {{Debut}, {Grow, 2}, {Annuler}},
       {1, 2, 3, 4},
       0,
       0,
       -1},
      {"grow cutting values outside a level", {1, 2, 3, 4}, {{Grow, 2}}, {1, 2}, 0, 0, -1},
      {"clear outside a level", {1, 2}, {{Vider}, {Ajouter, 3}}, {3}, 0, 0, -1},
      {"a run appended at once is journalled value by value",
       {1, 2},
       {{Debut}, {AjouterBloc, 5, 3}},
       {1, 2, 5, 6, 7},
       1,
       0,
       3},
      {"a run appended at once, rollback", {1, 2}, {{Debut}, {AjouterBloc, 5, 30}, {Annuler}}, {1, 2}, 0, 0, -1},
      {"a run appended in an inner level, inner rollback keeps the outer run",
       {1},
       {{Debut}, {AjouterBloc, 2, 2}, {Debut}, {AjouterBloc, 4, 25}, {Supprimer, 0}, {Annuler}},
       {1, 2, 3},
       1,
       0,
       2},
      // Levels opened with nothing changed in them yet: the first change opens every one, inner first
      // committed into the outer (its marker and operations counted in the outer's), as when each was
      // opened on the journal at once; a level closed unchanged leaves the levels around it as they were.
      {"two unchanged levels, a change, inner committed, outer rolled back",
       {1, 2},
       {{Debut}, {Debut}, {Ajouter, 3}, {Valider}, {Annuler}},
       {1, 2},
       0,
       0,
       -1},
      {"two unchanged levels, a change, inner rolled back",
       {1, 2},
       {{Debut}, {Debut}, {Supprimer, 0}, {Annuler}},
       {1, 2},
       1,
       0,
       0},
      {"an unchanged inner level rolled back keeps the outer changes",
       {1},
       {{Debut}, {Ajouter, 2}, {Debut}, {Debut}, {Annuler}, {Ajouter, 3}, {Valider}},
       {1, 2, 3},
       1,
       0,
       3},
      {"an unchanged level committed, then a change of the outer rolled back",
       {1},
       {{Debut}, {Debut}, {Valider}, {Ajouter, 2}, {Debut}, {Annuler}, {Annuler}},
       {1},
       0,
       0,
       -1},
      {"a clear in the innermost of three unchanged levels, the two inner committed",
       {1, 2},
       {{Debut}, {Debut}, {Debut}, {Vider}, {Ajouter, 5}, {Valider}, {Valider}},
       {5},
       1,
       1,
       3},
      // A level in which nothing changed is only counted: no journal at all.
      {"an empty run records nothing", {1, 2}, {{Debut}, {AjouterBloc, 5, 0}}, {1, 2}, 1, 0, -1},
      {"a level opened after a committed one starts from an empty journal",
       {1, 2},
       {{Debut}, {Ajouter, 5}, {Supprimer, 0}, {Valider}, {Debut}, {Ajouter, 6}},
       {2, 5, 6},
       1,
       0,
       1},
      {"a level opened after a committed clear rolls back to the commit",
       {1, 2, 3},
       {{Debut}, {Vider}, {Ajouter, 9}, {Valider}, {Debut}, {Ajouter, 4}, {Supprimer, 0}, {Annuler}},
       {9},
       0,
       0,
       -1},
      {"a clear rolled back, then a clear in the next level",
       {1, 2},
       {{Debut}, {Vider}, {Annuler}, {Debut}, {Vider}, {Ajouter, 3}},
       {3},
       1,
       1,
       1},
      {"levels after a level of more operations than the first block holds",
       {1},
       {{Debut}, {AjouterN, 2, 40}, {Valider}, {Debut}, {Supprimer, 0}, {Valider}, {Debut}, {Ajouter, 7}, {Annuler}},
       [] {
         // Forty values from 2 to 41: the initial 1 was deleted in the second level, and the 7
         // added in the third was rolled back.
         Valeurs v(40);
         std::iota(v.begin(), v.end(), 2u);
         return v;
       }(),
       0,
       0,
       -1},
      {"a run after a clear inside a level: only the restore is journalled",
       {1, 2},
       {{Debut}, {Vider}, {AjouterBloc, 7, 2}},
       {7, 8},
       1,
       1,
       1},
      {"a run appended outside a level grows the array past its room",
       {1},
       {{AjouterBloc, 2, 45}, {Ajouter, 99}},
       [] {
         // The values 1 to 46, the initial 1 and the 45 of the run, then the 99 appended after the
         // array has grown.
         Valeurs v(46);
         std::iota(v.begin(), v.end(), 1u);
         v.push_back(99);
         return v;
       }(),
       0,
       0,
       -1},
  };
  for (const Cas& c : cas) {
    Liste liste;
    liste.Assign(c.initial);
    for (const Etape& e : c.etapes) Executer(liste, e);
    EXPECT_EQ(liste.Items(), c.attendu) << c.libelle;
    EXPECT_EQ(liste.NiveauTransaction(), c.niveau) << c.libelle;
    EXPECT_EQ(liste.EnTransaction(), c.niveau > 0) << c.libelle;
    // Null as long as no open level holds a change, which the two checks below read as no saved
    // array and -1 operations.
    const TJournalRollback* journal = liste.Journal();
    EXPECT_EQ(journal ? journal->NbBackups() : 0, c.sauvegardes) << c.libelle;
    EXPECT_EQ(journal ? journal->NbOpsNiveauCourant() : -1, c.opsNiveau) << c.libelle;
    if (journal) {
      // The contents can be right while the journal is not, and a later rollback would then go
      // wrong; this checks the journal's own structure.
      EXPECT_TRUE(journal->VerifierCoherence()) << c.libelle;
    }
  }
}

TEST(CollectionTransactionnelle, ArrayGrowthAndClear) {
  Liste liste;
  EXPECT_EQ(liste.Capacity(), 0);
  std::vector<int32_t> capacites;
  for (uint32_t i = 0; i < 50; ++i) {
    liste.Append(i);
    // Notes the capacity only when it changes, which gives the successive sizes of the array and
    // not fifty readings.
    if (capacites.empty() || capacites.back() != liste.Capacity()) capacites.push_back(liste.Capacity());
  }
  // The first value makes room for 20. Each later size is the one before plus its half, rounded
  // down, plus 1: 20 + 10 + 1 = 31, 31 + 15 + 1 = 47, 47 + 23 + 1 = 71.
  EXPECT_EQ(capacites, (std::vector<int32_t>{20, 31, 47, 71}));
  // Room for values to come: only what the count lacks, nothing for none.
  for (const auto& [ajouts, capacite] :
       std::vector<std::pair<int32_t, int32_t>>{{-5, 71}, {0, 71}, {21, 71}, {30, 80}}) {
    // With 50 values and room for 71, 21 more just fit and nothing moves; 30 more need 80, and the
    // array grows to exactly that, without the margin Append takes. A negative request is ignored.
    liste.PrevoirAjouts(ajouts);
    EXPECT_EQ(liste.Capacity(), capacite) << ajouts;
    EXPECT_EQ(liste.Count(), 50);
  }
  liste.Clear();  // outside a level the array stays
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.Capacity(), 80);
  liste.InitTrans();
  liste.Append(1);
  liste.Clear();  // inside a level the array goes to the journal
  EXPECT_EQ(liste.Capacity(), 0);
  liste.Rollback();
  EXPECT_EQ(liste.Items(), Valeurs{});
  liste.Grow(5);
  // Grow sets the capacity to the size asked for, with no margin added.
  EXPECT_EQ(liste.Capacity(), 5);
  // Eight values do not fit in 5, so the array is enlarged to 8 + 20 = 28.
  liste.Assign(Valeurs(8, 3));  // must grow: count + 20
  EXPECT_EQ(liste.Capacity(), 28);
}

TEST(CollectionTransactionnelle, CallerErrorsRaise) {
  Liste liste;
  liste.Assign(Valeurs{1, 2, 3});
  EXPECT_THROW(liste.Delete(3), EListError);
  EXPECT_THROW(liste.Delete(-1), EListError);
  // Insertion accepts positions 0 to the count, here 3, so 4 is the first one refused. Deletion,
  // replacement, reading and both ends of a move need an existing position, 0 to 2.
  EXPECT_THROW(liste.Insert(4, 0), EListError);
  EXPECT_THROW(liste.Remplacer(3, 0), EListError);
  EXPECT_THROW(liste.MovePos(0, 3), EListError);
  EXPECT_THROW(liste.Item(3), EListError);
  EXPECT_THROW(liste.Grow(-1), EListError);
  // Closing a level when none is open is an error and not a silent no-op, which exposes unbalanced
  // calls.
  EXPECT_THROW(liste.Commit(), EListError);
  EXPECT_THROW(liste.Rollback(), EListError);
  liste.Insert(3, 4);  // the end is a valid insertion position
  // This also shows that the refused calls above left the three values untouched.
  EXPECT_EQ(liste.Items(), (Valeurs{1, 2, 3, 4}));
}

TEST(CollectionTransactionnelle, AssignAndCompare) {
  Liste liste;
  liste.Assign(Valeurs{5, 6, 7, 8});
  // The source is a view into the array being overwritten, so Assign has to cope with a source and
  // a destination that overlap.
  liste.Assign(liste.Valeurs().subspan(1, 2));  // from its own array
  EXPECT_EQ(liste.Items(), (Valeurs{6, 7}));
  EXPECT_TRUE(liste.IsEqual(Valeurs{6, 7}));
  EXPECT_FALSE(liste.IsEqual(Valeurs{7, 6}));
  // The length counts as well as the order: a list does not equal its own beginning.
  EXPECT_FALSE(liste.IsEqual(Valeurs{6}));
  EXPECT_EQ(Liste::TableauCardinauxDepuisValeurs(liste.Valeurs()), (std::vector<uint32_t>{6, 7}));
  liste.InitTrans();
  // The same inside a level, where the old array is both the source of the values and what a
  // rollback must bring back.
  liste.Assign(liste.Valeurs());
  EXPECT_EQ(liste.Items(), (Valeurs{6, 7}));
  liste.Rollback();
  EXPECT_EQ(liste.Items(), (Valeurs{6, 7}));
}

TEST(EnsembleTransactionnel, SearchAddRemove) {
  TEnsemble_Transactionnel ensemble;
  // The values come out of order and 5 comes twice; the set keeps itself sorted and stores it
  // once.
  for (uint32_t v : {5u, 1u, 9u, 5u, 3u}) ensemble.Add(v);
  EXPECT_EQ(ensemble.Items(), (Valeurs{1, 3, 5, 9}));
  struct Cas {
    uint32_t valeur;
    int32_t find;
  };
  // For an absent value Find gives minus the insertion position, minus 1. The value 6 would go at
  // position 3, between 5 and 9, so the answer is -4. The extra 1 keeps an absent value that
  // belongs at 0, answered -1, apart from one found at 0.
  const Cas cas[] = {{1, 0}, {3, 1}, {9, 3}, {0, -1}, {2, -2}, {6, -4}, {10, -5}};
  for (const Cas& c : cas) {
    EXPECT_EQ(ensemble.Find(c.valeur), c.find) << c.valeur;
    EXPECT_EQ(ensemble.Contains(c.valeur), c.find >= 0) << c.valeur;
  }
  int32_t position = -1;
  // The value 1 is in the set, but at position 0, before the start. The answer is false, with the
  // first position of the searched range whose value is not below 1.
  EXPECT_FALSE(ensemble.Chercher(1, 1, position));  // the search starts at position 1
  EXPECT_EQ(position, 1);
  EXPECT_TRUE(ensemble.Chercher(9, 2, position));
  EXPECT_EQ(position, 3);

  ensemble.InitTrans();
  // Adding a present value or removing an absent one changes nothing and returns false.
  EXPECT_FALSE(ensemble.Add(5));
  EXPECT_FALSE(ensemble.Remove(4));
  EXPECT_EQ(ensemble.Journal(), nullptr);  // refused changes record nothing, the level not even opened
  EXPECT_TRUE(ensemble.Add(4));
  EXPECT_TRUE(ensemble.Remove(1));
  EXPECT_EQ(ensemble.Items(), (Valeurs{3, 4, 5, 9}));
  // Undoes the two changes that were accepted, bringing 1 back to the front and taking 4 out.
  ensemble.Rollback();
  EXPECT_EQ(ensemble.Items(), (Valeurs{1, 3, 5, 9}));
}

// A search from any start answers, for any value, the first position of the range not below it, and
// whether the value is there: in sets of consecutive values (where the value's position is known from
// the ends), with holes, sparse, of one value, and at the ends of the range of values.
TEST(EnsembleTransactionnel, SearchFindsTheFirstPositionNotBelowTheValue) {
  Valeurs consecutives(40), trouee, espacees, hautes;
  std::iota(consecutives.begin(), consecutives.end(), 1u);
  // Fifty values less three: one hole of two values and one of a single value, so a position
  // computed from the ends alone is wrong after each hole.
  for (uint32_t v = 10; v < 60; ++v)
    if (v != 23 && v != 24 && v != 41) trouee.push_back(v);
  // The gaps widen steadily, 3, 10, 31, 66 and so on, so the positions are far from proportional
  // to the values.
  for (uint32_t v = 0; v < 30; ++v) espacees.push_back(v * v * 7 + 3);
  // Five consecutive values ending at UINT32_MAX, where an addition or a difference done
  // carelessly in 32 bits would wrap.
  for (uint32_t v = 0; v < 5; ++v) hautes.push_back(UINT32_MAX - 4 + v);
  const std::vector<Valeurs> ensembles = {
      {}, {7}, {0}, consecutives, trouee, espacees, hautes, {0, UINT32_MAX}, {5, 6, 7, 100, 101, 102}};
  for (const Valeurs& valeurs : ensembles) {
    TEnsemble_Transactionnel ensemble;
    ensemble.AssignSorted(valeurs);
    std::set<uint32_t> sondes = {0, 1, UINT32_MAX - 1, UINT32_MAX};
    // Probes each value and its neighbours up to 2 away. The sums are made in 64 bits so that a
    // neighbour below 0 or above UINT32_MAX is skipped instead of wrapping to the other end.
    for (const uint32_t v : valeurs)
      for (const int64_t d : {-2, -1, 0, 1, 2})
        if (int64_t{v} + d >= 0 && int64_t{v} + d <= UINT32_MAX) sondes.insert(static_cast<uint32_t>(int64_t{v} + d));
    const auto n = static_cast<int32_t>(valeurs.size());
    // The starts include one before the first position and one past the end, both of which
    // Chercher must accept.
    for (const int32_t debut : {-1, 0, 1, n / 2, n - 1, n, n + 1}) {
      const auto premier = static_cast<size_t>(std::clamp(debut, 0, n));
      for (const uint32_t v : sondes) {
        const auto trouve = std::lower_bound(valeurs.begin() + static_cast<ptrdiff_t>(premier), valeurs.end(), v);
        const bool present = trouve != valeurs.end() && *trouve == v;
        // A negative start counts as 0. A start beyond the count is handed back unchanged as the
        // position, not brought back to the count.
        const int32_t attendue = debut > n ? debut : static_cast<int32_t>(trouve - valeurs.begin());
        // No expected position is negative, so -7 would show that Chercher left its output unset.
        int32_t position = -7;
        EXPECT_EQ(ensemble.Chercher(v, debut, position), present) << "n " << n << ", start " << debut << ", " << v;
        EXPECT_EQ(position, attendue) << "n " << n << ", start " << debut << ", " << v;
        if (debut == 0) {
          // Find must agree with a search from 0, with an absent value encoded as the negative
          // form of its insertion position.
          EXPECT_EQ(ensemble.Find(v), present ? attendue : -attendue - 1) << v;
        }
      }
    }
  }
}

TEST(EnsembleTransactionnel, AssignSorted) {
  struct Cas {
    Valeurs entree;
    Valeurs attendu;
    bool erreur;
  };
  // Repeated values are merged, and a value lower than the one before raises an error. In 1, 4, 4,
  // 2 the error comes only at the last value, after others were accepted, and the set must still
  // end up empty.
  const Cas cas[] = {
      {{1, 2, 2, 5}, {1, 2, 5}, false}, {{}, {}, false}, {{7, 7, 7}, {7}, false}, {{3, 1}, {}, true},
      {{1, 4, 4, 2}, {}, true},
  };
  for (const Cas& c : cas) {
    TEnsemble_Transactionnel ensemble;
    // Starts from a set with values in it, so that an empty result after an error shows the old
    // content was dropped too.
    ensemble.AssignSorted(Valeurs{8, 9});
    if (c.erreur) {
      try {
        ensemble.AssignSorted(c.entree);
        ADD_FAILURE() << "no error";
      } catch (const ERangeError& e) {
        // The text is compared in full, accents included, so changing the message means changing
        // this test.
        EXPECT_EQ(e.Message(), "Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
      }
    } else {
      ensemble.AssignSorted(c.entree);
    }
    EXPECT_EQ(ensemble.Items(), c.attendu);
  }

  TEnsemble_Transactionnel ensemble;
  ensemble.AssignSorted(Valeurs{2, 4});
  ensemble.InitTrans();
  ensemble.AssignSorted(Valeurs{1, 1, 3});
  EXPECT_THROW(ensemble.AssignSorted(Valeurs{6, 5}), ERangeError);
  // The failed assignment empties the set inside the level, but what it replaced stays in the
  // journal, and the rollback below returns to 2 and 4 through both assignments.
  EXPECT_EQ(ensemble.Count(), 0);
  ensemble.Rollback();
  EXPECT_EQ(ensemble.Items(), (Valeurs{2, 4}));
}

// Values removed from the front leave room before the first value: the values stay in order, a growth
// and a clear take that room back, and a rollback gives the list back whole.
TEST(CollectionTransactionnelle, RemovalsFromTheFrontKeepTheListWhole) {
  TListe_Transactionnelle<uint32_t> liste;
  std::vector<uint32_t> modele;
  // The list and its model both hold 0 to 99, built before the level is opened, so the rollback
  // has to come back to exactly these.
  for (uint32_t v = 0; v < 100; ++v) liste.Insert(liste.Count(), v), modele.push_back(v);
  liste.InitTrans();
  for (int i = 0; i < 60; ++i) {
    // Delete returns the value removed, which shows the front moving on by one each time: 0, 1, 2
    // up to 59.
    ASSERT_EQ(liste.Delete(0), modele[static_cast<size_t>(i)]);
    ASSERT_LE(liste.Count(), liste.Capacity());
  }
  EXPECT_TRUE(liste.IsEqual(std::vector<uint32_t>(modele.begin() + 60, modele.end())));
  // Past the room after the values: the array grows with the values back at its start.
  const int32_t capacite = liste.Capacity();
  // Stops once the count exceeds the earlier capacity, so at least one growth is certain whatever
  // room the removals left.
  for (uint32_t v = 100; liste.Count() <= capacite; ++v) liste.Insert(liste.Count(), v);
  // The first survivor must still be at position 0 after the growth; a copy that forgot the room
  // in front would show another value here.
  EXPECT_EQ(liste.Item(0), 60u);
  // Undoes the insertions and then the sixty removals, across the change of array in between.
  liste.Rollback();
  EXPECT_TRUE(liste.IsEqual(modele));
  // Removes next to the front, outside any level, so it stays in the model; the clear that follows
  // is then saved and restored with 99 values.
  liste.Delete(1);
  liste.InitTrans();
  liste.Clear();
  EXPECT_EQ(liste.Count(), 0);
  liste.Rollback();
  modele.erase(modele.begin() + 1);
  EXPECT_TRUE(liste.IsEqual(modele));
}

// --- Randomised runs against models ---

// Runs random changes and levels on a list, checking it against a plain vector with one snapshot per
// open level; ends by rolling every level back.
template <class T, class FValeur>
void ListeContreModele(uint32_t AGraine, FValeur AValeur) {
  // The sequence depends on the seed alone, and a failed comparison prints the seed and the round,
  // so a failure can be replayed exactly.
  std::mt19937 hasard(AGraine);
  // Gives a number from 0 to n - 1. n must not be 0, as the modulo would then be undefined.
  auto tirer = [&](size_t n) { return static_cast<int32_t>(hasard() % n); };
  TListe_Transactionnelle<T> liste;
  std::vector<T> modele;
  std::vector<std::vector<T>> instantanes;
  for (int tour = 0; tour < 4000; ++tour) {
    const int choix = tirer(100);
    const size_t n = modele.size();
    // A draw that a condition refuses falls through to the branches below. With six levels open a
    // draw under 8 becomes a commit, and with none open a draw from 8 to 17 becomes a clear.
    if (choix < 8 && instantanes.size() < 6) {
      liste.InitTrans();
      instantanes.push_back(modele);
    } else if (choix < 13 && !instantanes.empty()) {
      liste.Commit();
      // A commit keeps the current values and drops the innermost snapshot alone, since the
      // enclosing level must still be able to return to its own start.
      instantanes.pop_back();
    } else if (choix < 18 && !instantanes.empty()) {
      liste.Rollback();
      // The model takes the snapshot before it is popped, because the reference from back() does
      // not outlive the pop.
      modele = instantanes.back();
      instantanes.pop_back();
    } else if (choix < 21) {
      liste.Clear();
      modele.clear();
    } else if (choix < 23) {
      std::vector<T> valeurs(static_cast<size_t>(tirer(30)));
      for (T& v : valeurs) v = AValeur(tirer(1000));
      liste.Assign(valeurs);
      modele = valeurs;
    } else if (choix < 24) {
      liste.PrevoirAjouts(tirer(100) - 10);  // room only: the values and the journal stay
    } else if (choix < 50 || n == 0) {
      // The end is included as a position. An empty list always comes here, or to an earlier
      // branch, so the draws among n positions below never have n at 0.
      const int32_t p = tirer(n + 1);
      const T v = AValeur(tirer(1000));
      liste.Insert(p, v);
      modele.insert(modele.begin() + p, v);
    } else if (choix < 70) {
      const int32_t p = tirer(n);
      ASSERT_EQ(liste.Delete(p), modele[static_cast<size_t>(p)]);
      modele.erase(modele.begin() + p);
    } else if (choix < 85) {
      const int32_t p = tirer(n);
      const T v = AValeur(tirer(1000));
      ASSERT_EQ(liste.Remplacer(p, v), modele[static_cast<size_t>(p)]);
      modele[static_cast<size_t>(p)] = v;
    } else {
      const int32_t de = tirer(n);
      const int32_t vers = tirer(n);
      // The destination is the position after the value has been taken out, which is why the model
      // erases first and inserts afterwards. Moving 0 to 2 in 1 2 3 gives 2 3 1.
      liste.MovePos(de, vers);
      const T v = modele[static_cast<size_t>(de)];
      modele.erase(modele.begin() + de);
      modele.insert(modele.begin() + vers, v);
    }
    ASSERT_TRUE(liste.IsEqual(modele)) << "graine " << AGraine << ", tour " << tour;
    ASSERT_EQ(liste.NiveauTransaction(), static_cast<int32_t>(instantanes.size()));
    // Levels may be open without a journal until something changes in them, so there may be
    // nothing to check.
    if (liste.Journal()) {
      ASSERT_TRUE(liste.Journal()->VerifierCoherence());
    }
  }
  // Closes the levels from the innermost outwards, each rollback being compared with the snapshot
  // taken when that level was opened.
  while (!instantanes.empty()) {
    liste.Rollback();
    ASSERT_TRUE(liste.IsEqual(instantanes.back()));
    instantanes.pop_back();
  }
  EXPECT_FALSE(liste.EnTransaction());
}

TEST(CollectionTransactionnelle, RandomListOfNumbersMatchesTheModel) {
  for (uint32_t graine : {1u, 2u, 3u, 4u, 5u})
    ListeContreModele<uint32_t>(graine, [](int32_t v) { return static_cast<uint32_t>(v); });
}

TEST(CollectionTransactionnelle, RandomListOfPointersMatchesTheModel) {
  // Addresses above 4 GiB: the journal must keep all 64 bits.
  for (uint32_t graine : {11u, 12u, 13u})
    ListeContreModele<const void*>(graine, [](int32_t v) {
      // The addresses are 16 bytes apart and are only compared, never read through. The braces
      // make a platform whose uintptr_t cannot hold the constant fail to compile instead of
      // cutting it.
      return reinterpret_cast<const void*>(uintptr_t{0x7F1234560000} + static_cast<uintptr_t>(v) * 16);
    });
}

TEST(EnsembleTransactionnel, RandomSetMatchesTheModel) {
  for (uint32_t graine : {21u, 22u, 23u, 24u}) {
    std::mt19937 hasard(graine);
    auto tirer = [&](size_t n) { return static_cast<int32_t>(hasard() % n); };
    TEnsemble_Transactionnel ensemble;
    std::set<uint32_t> modele;
    std::vector<std::set<uint32_t>> instantanes;
    for (int tour = 0; tour < 4000; ++tour) {
      const int choix = tirer(100);
      // Drawn from 80 values only, so additions often meet a value already present and removals
      // often find theirs. It is drawn in every round, whatever the operation, because the
      // membership check at the end uses it.
      const auto v = static_cast<uint32_t>(tirer(80));
      if (choix < 8 && instantanes.size() < 6) {
        ensemble.InitTrans();
        instantanes.push_back(modele);
      } else if (choix < 13 && !instantanes.empty()) {
        ensemble.Commit();
        instantanes.pop_back();
      } else if (choix < 18 && !instantanes.empty()) {
        ensemble.Rollback();
        modele = instantanes.back();
        instantanes.pop_back();
      } else if (choix < 20) {
        ensemble.Clear();
        modele.clear();
      } else if (choix < 23) {
        Valeurs valeurs(static_cast<size_t>(tirer(20)));
        for (uint32_t& x : valeurs) x = static_cast<uint32_t>(tirer(80));
        // AssignSorted refuses values out of order but accepts repeated ones; these are left in,
        // and the model's set merges them in the same way.
        std::sort(valeurs.begin(), valeurs.end());
        ensemble.AssignSorted(valeurs);
        modele = std::set<uint32_t>(valeurs.begin(), valeurs.end());
      } else if (choix < 60) {
        // Compares the answer as well as the content: true exactly when the value was not yet
        // there.
        ASSERT_EQ(ensemble.Add(v), modele.insert(v).second);
      } else if (choix < 85) {
        ASSERT_EQ(ensemble.Remove(v), modele.erase(v) == 1);
      } else if (!modele.empty()) {
        // A std::set is walked in ascending order, so the p-th element of the model is the one at
        // position p of the sorted collection. With an empty model the round makes no change and
        // only the checks run.
        const int32_t p = tirer(modele.size());
        const uint32_t retire = ensemble.Delete(p);
        ASSERT_EQ(retire, *std::next(modele.begin(), p));
        modele.erase(retire);
      }
      ASSERT_EQ(ensemble.Contains(v), modele.count(v) == 1);
      ASSERT_TRUE(ensemble.IsEqual(Valeurs(modele.begin(), modele.end()))) << "graine " << graine << ", tour " << tour;
      ASSERT_EQ(ensemble.NiveauTransaction(), static_cast<int32_t>(instantanes.size()));
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
