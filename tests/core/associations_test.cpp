// Associations in memory: dictionaries and multi-associations, with and without the reverse index
// (checked against a plain model under random changes), the walks, marks, copies and merges, value
// ownership, and the operations of the domain and byte-set associations.
#include "core/associations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace nv::test_associations {
namespace {

using Couples = std::vector<std::pair<uint32_t, uint32_t>>;

// k and v hold the place in the walk: each call takes the last couple and replaces it with the
// next, or returns false at the end. An empty association gives an empty list.
template <class A>
Couples ParCle(A& a) {
  Couples r;
  uint32_t k = 0, v = 0;
  for (bool ok = a.PremierCoupleParCle(k, v); ok; ok = a.CoupleSuivantParCle(k, v)) r.emplace_back(k, v);
  return r;
}
// Needs the reverse index: without one the first call returns false and the list is empty,
// whatever the association holds.
template <class A>
Couples ParValeur(A& a) {
  Couples r;
  uint32_t k = 0, v = 0;
  for (bool ok = a.PremierCoupleParValeur(k, v); ok; ok = a.CoupleSuivantParValeur(k, v)) r.emplace_back(k, v);
  return r;
}
// Gives each key once, even when a multi-association holds several couples for it: (2,9), (5,3),
// (5,7) give 2, 5.
template <class A>
std::vector<uint32_t> Cles(A& a) {
  std::vector<uint32_t> r;
  uint32_t k = 0;
  for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivante(k)) r.push_back(k);
  return r;
}
// Gives each distinct value once, in ascending order, and like ParValeur needs the reverse index.
template <class A>
std::vector<uint32_t> Valeurs(A& a) {
  std::vector<uint32_t> r;
  uint32_t v = 0;
  for (bool ok = a.PremiereValeur(v); ok; ok = a.ValeurSuivante(v)) r.push_back(v);
  return r;
}

// Counts its live instances, so that tests see which objects an association freed.
class TValeurComptee : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TValeurComptee, TObjetSerialisable)
 public:
  explicit TValeurComptee(bool ADetacher = false) : TObjetSerialisable(ADetacher) { ++Vivants; }
  ~TValeurComptee() override { --Vivants; }
  static inline int Vivants = 0;
};

}  // namespace

// --- dictionaries and multi-associations, with and without the reverse index ---

class AssociationsDictionnaire : public ::testing::TestWithParam<bool> {};

// Zero is the default here, so it can never be a stored value: setting it removes the key, and
// reading an absent key returns it. CleEstPresente is what tells the two apart.
TEST_P(AssociationsDictionnaire, DefaultValueRemovesAndStandsForAbsence) {
  UniqueObjet<TAssociationCardinalCardinal> a(Creer<TAssociationCardinalCardinal>(0u, GetParam()));
  a->SetValeur(4, 40);
  a->SetValeur(1, 10);
  a->SetValeur(4, 0);
  EXPECT_FALSE(a->CleEstPresente(4));
  EXPECT_EQ(a->GetValeur(4), 0u);
  EXPECT_EQ(a->GetValeur(99), 0u);
  EXPECT_EQ(a->NombreCles(), 1);
  a->SetValeur(1, 11);
  EXPECT_EQ(ParCle(*a), (Couples{{1, 11}}));
  a->SetValeur(7, 70);
  a->SetValeur(3, 30);
  // The keys are now 1, 3, 7, and ranks start at 0 in key order, so 3 has rank 1 and 7 has rank 2.
  EXPECT_EQ(a->IndexOf(3), 1);
  EXPECT_EQ(a->IndexOf(5), -1);
  EXPECT_EQ(a->NiemeCle(2), 7u);
  // 3 is the number of keys, the first rank past the end. A bad rank throws, while an absent key
  // given to IndexOf only returns -1.
  EXPECT_THROW(a->NiemeCle(3), EListError);
  EXPECT_THROW(a->NiemeCle(-1), EListError);
}

TEST_P(AssociationsDictionnaire, ChercherCleGivesTheGreatestKeyNotAbove) {
  UniqueObjet<TAssociationCardinalCardinal> a(Creer<TAssociationCardinalCardinal>(0u, GetParam()));
  uint32_t trouvee = 0;
  EXPECT_FALSE(a->ChercherCle(5, trouvee));
  for (uint32_t k : {30u, 10u, 20u}) a->SetValeur(k, k + 1);
  const struct {
    uint32_t cherchee;
    bool resultat;
    uint32_t attendue;
  } cas[] = {{20, true, 20}, {25, true, 20}, {35, true, 30}, {10, true, 10}, {5, false, 0}};
  for (const auto& c : cas) {
    // Reset at each turn, so that a key left by the previous search cannot pass for the answer of
    // this one.
    trouvee = 0;
    EXPECT_EQ(a->ChercherCle(c.cherchee, trouvee), c.resultat) << c.cherchee;
    // After a failed search, such as 5 below the smallest key 10, the test sets no rule for the
    // output, so callers should not read it.
    if (c.resultat) {
      EXPECT_EQ(trouvee, c.attendue) << c.cherchee;
    }
  }
}

TEST_P(AssociationsDictionnaire, MultiAssociationKeepsCouplesInKeyThenValueOrder) {
  UniqueObjet<TMultiAssociationCardinalCardinal> a(Creer<TMultiAssociationCardinalCardinal>(0u, GetParam()));
  a->SetCouple(5, 7, true);
  a->SetCouple(5, 3, true);
  a->SetCouple(2, 9, true);
  a->SetCouple(5, 3, true);  // already there
  EXPECT_EQ(Cles(*a), (std::vector<uint32_t>{2, 5}));
  EXPECT_EQ(ParCle(*a), (Couples{{2, 9}, {5, 3}, {5, 7}}));
  // With several values under one key, GetValeur gives the smallest, here 3 and not the 7 added
  // first.
  EXPECT_EQ(a->GetValeur(5), 3u);
  // Counts distinct keys, not the three couples.
  EXPECT_EQ(a->NombreCles(), 2);
  EXPECT_EQ(a->IndexOf(5), 1);

  std::vector<uint32_t> valeurs;
  uint32_t v = 0;
  // The walk stays inside key 5: it ends after 7, the last value of the key, instead of passing on
  // to another key.
  for (bool ok = a->PremiereValeurPourCle(5, v); ok; ok = a->ValeurSuivantePourCle(5, v)) valeurs.push_back(v);
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{3, 7}));

  // Replacing the first value by one the key already holds does not repeat the couple.
  a->SetValeur(5, 7);
  // SetValeur acts on the first couple of the key: (5,3) would become (5,7), which exists already,
  // so one couple is left.
  EXPECT_EQ(ParCle(*a), (Couples{{2, 9}, {5, 7}}));
  a->SetCouple(5, 3, true);
  a->SetCouple(5, 0, true);  // the default removes every couple of the key
  EXPECT_EQ(ParCle(*a), (Couples{{2, 9}}));
  // With false only the couple named is removed; it was the last one, so the association is empty.
  a->SetCouple(2, 9, false);
  EXPECT_EQ(a->NombreCouples(), 0);
}

TEST_P(AssociationsDictionnaire, SetCoupleOnADictionaryKeyReplacesItsValue) {
  UniqueObjet<TAssociationCardinalCardinal> a(Creer<TAssociationCardinalCardinal>(0u, GetParam()));
  a->SetCouple(1, 5, true);
  // A dictionary holds one value per key, so the second call overwrites 5, where a
  // multi-association would keep both.
  a->SetCouple(1, 6, true);
  EXPECT_EQ(ParCle(*a), (Couples{{1, 6}}));
  a->SetCouple(1, 5, false);  // not that couple: nothing
  EXPECT_EQ(a->GetValeur(1), 6u);
}

// Runs each TEST_P twice; the parameter is passed as the reverse index setting, so the results
// must be the same with and without it.
INSTANTIATE_TEST_SUITE_P(AvecEtSansInverse, AssociationsDictionnaire, ::testing::Bool());

TEST(Associations, ReverseIndexGivesValueOrderAndKeysOfAValue) {
  UniqueObjet<TAssociationCardinalCardinal> a(Creer<TAssociationCardinalCardinal>(0u, true));
  for (auto [k, v] : Couples{{1, 5}, {2, 3}, {3, 5}, {4, 1}}) a->SetValeur(k, v);
  EXPECT_EQ(Valeurs(*a), (std::vector<uint32_t>{1, 3, 5}));
  // Couples with the same value follow in key order: (1,5) comes before (3,5).
  EXPECT_EQ(ParValeur(*a), (Couples{{4, 1}, {2, 3}, {1, 5}, {3, 5}}));
  std::vector<uint32_t> cles;
  uint32_t k = 0;
  for (bool ok = a->PremiereClePourValeur(5, k); ok; ok = a->CleSuivantePourValeur(5, k)) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<uint32_t>{1, 3}));
  EXPECT_TRUE(a->ValeurEstPresente(5, k));
  // For a value held by several keys, the key returned here is the smallest, 1 rather than 3.
  EXPECT_EQ(k, 1u);

  // Replacing 5 by 2 must take the old entry out of the reverse index and insert the new one;
  // otherwise (1,5) would still show up or the order would be wrong.
  a->SetValeur(1, 2);  // the replaced couple moves in value order
  EXPECT_EQ(ParValeur(*a), (Couples{{4, 1}, {1, 2}, {2, 3}, {3, 5}}));
}

TEST(Associations, ValueOrderWithoutReverseIndex) {
  UniqueObjet<TAssociationCardinalCardinal> a(Creer<TAssociationCardinalCardinal>(0u, false));
  for (auto [k, v] : Couples{{3, 5}, {1, 5}, {2, 3}}) a->SetValeur(k, v);
  uint32_t k = 0, v = 0;
  EXPECT_TRUE(a->ValeurEstPresente(5, k));  // by a scan
  // The scan goes in key order, so it finds 1 although key 3 was set first.
  EXPECT_EQ(k, 1u);
  EXPECT_FALSE(a->ValeurEstPresente(4, k));
  // The walks by value do not fall back on a scan: they return false as if there were nothing, so
  // a caller that needs them must create the association with the index.
  EXPECT_FALSE(a->PremiereValeur(v));
  EXPECT_FALSE(a->PremierCoupleParValeur(k, v));
  EXPECT_FALSE(a->CoupleSuivantParValeur(k, v));
  EXPECT_FALSE(a->PremiereClePourValeur(5, k));
  EXPECT_FALSE(a->ParcourirParValeurs({}, nullptr));
}

// Random changes against a plain model, checking both orders after each step (holes are recycled,
// indexes shift).
TEST(Associations, RandomChangesMatchAModel) {
  // A fixed seed, and the standard defines the sequence of mt19937, so a failing step comes back
  // at each run.
  std::mt19937 aleas(12345);
  for (bool multi : {false, true}) {
    for (bool inverse : {false, true}) {
      SCOPED_TRACE(testing::Message() << "multi " << multi << " inverse " << inverse);
      // The two branches give pointers to different classes; the cast to the common base gives the
      // conditional one type.
      UniqueObjet<TEMPLATE_ASSOC<uint32_t, uint32_t>> a(
          multi
              ? static_cast<TEMPLATE_ASSOC<uint32_t, uint32_t>*>(Creer<TMultiAssociationCardinalCardinal>(0u, inverse))
              : Creer<TAssociationCardinalCardinal>(0u, inverse));
      // Pairs in a set are sorted by key, then by value, which is the order ParCle must give, and
      // the set drops repeated couples as the association does.
      std::set<std::pair<uint32_t, uint32_t>> modele;
      for (int pas = 0; pas < 600; ++pas) {
        // Keys go from 0 to 11 and values from 0 to 5. Such small ranges make collisions,
        // replacements and removals frequent, and one value in six or so is the default.
        const uint32_t k = aleas() % 12, v = aleas() % 6;
        switch (aleas() % 4) {
          case 0:
            a->SetValeur(k, v);
            // Zero is never stored, so the lower bound of (k, 0) is the first couple of k, the one
            // with its smallest value, if the key is present.
            if (auto it = modele.lower_bound({k, 0}); it != modele.end() && it->first == k) {
              // SetValeur with the default removes only this first couple: in a multi-association,
              // (5,3) and (5,7) leave (5,7). SetCouple with the default, in the next case, removes
              // them all.
              if (v == 0)
                modele.erase(it);
              else if (it->second != v) {
                modele.erase(it);
                modele.insert({k, v});
              }
            } else if (v != 0) {
              modele.insert({k, v});
            }
            break;
          case 1:
            a->SetCouple(k, v, true);
            if (v == 0) {
              std::erase_if(modele, [k](auto c) { return c.first == k; });
            } else if (!multi) {
              // For a dictionary the old value has to go first, because the set would accept a
              // second couple with the same key.
              std::erase_if(modele, [k](auto c) { return c.first == k; });
              modele.insert({k, v});
            } else {
              modele.insert({k, v});
            }
            break;
          case 2:
            // The return value is the number of couples removed: 0 for an absent key, more than 1
            // only in a multi-association.
            EXPECT_EQ(a->SupprimerCle(k),
                      static_cast<int32_t>(std::erase_if(modele, [k](auto c) { return c.first == k; })));
            break;
          // Returns whether the couple was there. With v = 0 the answer is false on both sides,
          // since the default is never stored.
          default: EXPECT_EQ(a->DetacherAssociation(k, v), modele.erase({k, v}) == 1);
        }
        ASSERT_EQ(ParCle(*a), Couples(modele.begin(), modele.end()));
        if (inverse) {
          Couples parValeur(modele.begin(), modele.end());
          // Swapping the members compares by value first, then by key, the order of the reverse
          // index.
          std::sort(parValeur.begin(), parValeur.end(),
                    [](auto x, auto y) { return std::pair(x.second, x.first) < std::pair(y.second, y.first); });
          ASSERT_EQ(ParValeur(*a), parValeur);
        }
      }
    }
  }
}

TEST(Associations, MarksRemoveCouplesAfterAWalk) {
  UniqueObjet<TMultiAssociationCardinalCardinal> a(Creer<TMultiAssociationCardinalCardinal>(0u, true));
  for (auto [k, v] : Couples{{1, 1}, {1, 2}, {2, 2}, {3, 3}}) a->SetCouple(k, v, true);
  uint32_t k = 0, v = 0;
  // Marking takes nothing out, so the walk can go on from the couple it has just marked; removal
  // waits for SupprimerAssocsMarquees.
  for (bool ok = a->PremierCoupleParCle(k, v); ok; ok = a->CoupleSuivantParCle(k, v))
    if (v == 2) a->MarquerAssoc(k, v);
  a->MarquerAssoc(3, 0);  // the default: every couple of the key
  a->MarquerAssoc(9, 9);  // absent: not counted
  // The three are (1,2), (2,2) and (3,3).
  EXPECT_EQ(a->SupprimerAssocsMarquees(), 3);
  EXPECT_EQ(ParCle(*a), (Couples{{1, 1}}));
  a->MarquerAssoc(1, 1);
  // Cancelling forgets the marks and keeps the couples, so the next removal finds nothing to do.
  a->AnnulerMarques();
  EXPECT_EQ(a->SupprimerAssocsMarquees(), 0);
}

namespace {
// Visiter returns true to stop the walk. It records the couple before testing it, so the one that
// stops the walk is in Vus too.
struct TCollecteur {
  Couples Vus;
  uint32_t Arret = 0;
  bool Visiter(const uint32_t& ACle, const uint32_t& AValeur, TObject*) {
    Vus.emplace_back(ACle, AValeur);
    return ACle == Arret;
  }
};
}  // namespace

TEST(Associations, CallbackWalksStopAtTheFirstTrue) {
  UniqueObjet<TAssociationCardinalCardinal> a(Creer<TAssociationCardinalCardinal>(0u, true));
  for (auto [k, v] : Couples{{1, 9}, {2, 8}, {3, 7}}) a->SetValeur(k, v);
  TCollecteur c{{}, 2};
  // The method keeps the address of c, so c must outlive the walks. It is given a new content
  // further down but stays the same object, which lets methode serve twice.
  auto methode = TAssociationCardinalCardinal::TEMPLATE_METHODE_PARCOURS::De(&c, &TCollecteur::Visiter);
  EXPECT_TRUE(a->ParcourirParCles(methode, nullptr));
  EXPECT_EQ(c.Vus, (Couples{{1, 9}, {2, 8}}));
  // Key 0 is not in the association, so this walk goes to its end and returns false.
  c = {{}, 0};
  EXPECT_FALSE(a->ParcourirParValeurs(methode, nullptr));
  EXPECT_EQ(c.Vus, (Couples{{3, 7}, {2, 8}, {1, 9}}));
}

TEST(Associations, AssignAndMerge) {
  UniqueObjet<TMultiAssociationCardinalCardinal> source(Creer<TMultiAssociationCardinalCardinal>(0u, false));
  for (auto [k, v] : Couples{{1, 4}, {1, 2}, {3, 3}}) source->SetCouple(k, v, true);

  // Same form: a plain copy. Another form: the couples the target can hold.
  UniqueObjet<TMultiAssociationCardinalCardinal> copie(Creer<TMultiAssociationCardinalCardinal>(0u, true));
  copie->Assign(*source);
  EXPECT_EQ(ParCle(*copie), ParCle(*source));
  // The source has no reverse index; the copy keeps its own setting and fills its index from the
  // couples received.
  EXPECT_EQ(ParValeur(*copie), (Couples{{1, 2}, {3, 3}, {1, 4}}));
  UniqueObjet<TAssociationCardinalCardinal> dico(Creer<TAssociationCardinalCardinal>(3u, false));
  // This couple must be gone after Assign, which replaces the content and does not merge.
  dico->SetValeur(8, 8);
  dico->Assign(*source);
  // Of (1,2) and (1,4) only the first fits in a dictionary, and (3,3) holds the default value of
  // the target, which stands for absence.
  EXPECT_EQ(ParCle(*dico), (Couples{{1, 2}}));  // one value per key; 3 is this target's default
  EXPECT_EQ(dico->Defaut(), 3u);

  UniqueObjet<TAssociationCardinalCardinal> cible(Creer<TAssociationCardinalCardinal>(0u, false));
  UniqueObjet<TAssociationCardinalCardinal> autre(Creer<TAssociationCardinalCardinal>(0u, false));
  cible->SetValeur(1, 2);
  autre->SetValeur(0, 5);
  autre->SetValeur(1, 2);
  autre->SetValeur(4, 4);
  // (1,2) is in both associations: the same couple is no conflict.
  EXPECT_TRUE(cible->Fusionner(*autre));
  EXPECT_EQ(ParCle(*cible), (Couples{{0, 5}, {1, 2}, {4, 4}}));
  autre->SetValeur(2, 1);
  autre->SetValeur(4, 6);  // conflict: the couples before it are merged
  EXPECT_FALSE(cible->Fusionner(*autre));
  // There is no return to the earlier state after a failure: (2,1) has been added, and key 4 keeps
  // its value 4 instead of taking 6. A caller that needs all or nothing has to work on a copy.
  EXPECT_EQ(ParCle(*cible), (Couples{{0, 5}, {1, 2}, {2, 1}, {4, 4}}));
  EXPECT_FALSE(cible->Fusionner(*dico));  // another default
  EXPECT_TRUE(copie->Fusionner(*source));
  // Each couple of the source was already in the copy, so the merge succeeds without adding one.
  EXPECT_EQ(copie->NombreCouples(), 3);
}

// --- ownership of object values ---

TEST(Associations, OwnedValuesAreFreedWithTheirLastCouple) {
  const int avant = TValeurComptee::Vivants;
  auto* o1 = Creer<TValeurComptee>();
  auto* o2 = Creer<TValeurComptee>();
  auto* partage = Creer<TValeurComptee>();
  {
    UniqueObjet<TAssociationCardinalObjet> a(Creer<TAssociationCardinalObjet>(true, true));
    a->SetValeur(1, o1);
    // Replacing a value hands it back to the caller: o1 is alive and without an owner, which is
    // why it can be used again further down.
    a->SetValeur(1, o2);  // replaced: o1 is not freed
    EXPECT_EQ(TValeurComptee::Vivants, avant + 3);
    // Unlike a replacement, setting the default frees the object; o1 and partage remain, hence
    // avant + 2.
    a->SetValeur(1, nullptr);  // removed: o2 is freed
    EXPECT_EQ(TValeurComptee::Vivants, avant + 2);
    a->SetValeur(2, partage);
    a->SetValeur(3, partage);
    // Key 3 still holds the shared object, so removing key 2 must not free it.
    a->SupprimerCle(2);
    EXPECT_EQ(TValeurComptee::Vivants, avant + 2);
    a->SetValeur(4, o1);
    EXPECT_TRUE(a->DetacherAssociation(4, o1));  // detached: not freed
    EXPECT_FALSE(a->DetacherAssociation(4, o1));
    // The shared object is again under two keys, 2 and 3, before everything is emptied.
    a->SetValeur(2, partage);
    a->Vider();  // the shared object once
    // Only o1 is left, detached above and therefore out of reach of Vider.
    EXPECT_EQ(TValeurComptee::Vivants, avant + 1);
    a->SetValeur(5, o1);
    // Ownership can't change while there are values: the objects already held would lose their
    // owner, or gain a second one.
    a->SetLibererValeurs(false);  // not empty: ignored
    EXPECT_TRUE(a->LibererValeurs());
  }  // freeing the association frees what it owns
  EXPECT_EQ(TValeurComptee::Vivants, avant);
}

TEST(Associations, OwningWithoutReverseIndexFreesEachValueOnce) {
  const int avant = TValeurComptee::Vivants;
  UniqueObjet<TMultiAssociationCardinalObjet> a(Creer<TMultiAssociationCardinalObjet>(true, false));
  // k % 2 puts the first and third objects under key 1 and the second under key 0, so removing key
  // 1 frees two objects and leaves one.
  for (uint32_t k = 1; k <= 3; ++k) a->SetCouple(k % 2, Creer<TValeurComptee>(), true);
  a->SupprimerCle(1);
  EXPECT_EQ(TValeurComptee::Vivants, avant + 1);
  a->Vider();
  EXPECT_EQ(TValeurComptee::Vivants, avant);
}

TEST(Associations, TwoOwnersCannotShareObjects) {
  UniqueObjet<TAssociationStringObject> a(Creer<TAssociationStringObject>(true, false));
  UniqueObjet<TAssociationStringObject> b(Creer<TAssociationStringObject>(true, false));
  UniqueObjet<TAssociationStringObject> vue(Creer<TAssociationStringObject>(false, false));
  b->SetValeur("x", Creer<TValeurComptee>());
  // The refusal doesn't depend on the content of a, which is empty: two owners holding the same
  // object would each free it.
  EXPECT_THROW(a->Assign(*b), EListError);
  EXPECT_THROW(a->Fusionner(*b), EListError);
  // vue must not be used after b, which frees the object; declared last, it is destroyed first.
  vue->Assign(*b);  // a non-owning copy is fine
  EXPECT_EQ(vue->GetValeur("x"), b->GetValeur("x"));
}

// --- the other instances ---

TEST(Associations, KeyAndValueOrdersOfTheInstances) {
  UniqueObjet<TAssociationStringDouble> s(Creer<TAssociationStringDouble>(-1.0, true));
  // The keys go in unsorted, with a value other than the default -1.0 so that each one is stored.
  for (const char* cle : {"b", "B", "a", "\xEF\xBC\xA1", "\xF0\x9F\x98\x80"}) s->SetValeur(cle, 1.5);
  std::vector<std::string> cles;
  for (int32_t i = 0; i < s->NombreCouples(); ++i) cles.push_back(s->NiemeCle(i));
  // Case-sensitive UTF-16 order: a character above U+FFFF sorts before U+FF21.
  EXPECT_EQ(cles, (std::vector<std::string>{"B", "a", "b", "\xF0\x9F\x98\x80", "\xEF\xBC\xA1"}));
  EXPECT_EQ(s->GetValeur("zz"), -1.0);

  UniqueObjet<TAssociationClasseClasse> c(Creer<TAssociationClasseClasse>());
  // The default is TObject's class, so an absent key doesn't read as null here.
  EXPECT_EQ(c->GetValeur(&TValeurComptee::ClasseStatique()), &TObject::ClasseStatique());
  c->SetValeur(&TValeurComptee::ClasseStatique(), &TObject::ClasseStatique());  // the default: nothing stored
  EXPECT_EQ(c->NombreCouples(), 0);

  UniqueObjet<TAssociationCardinalSet> e(Creer<TAssociationCardinalSet>());
  TypeByteSet avec3, avec3et200;
  avec3.Inclure(3);
  avec3et200 = avec3;
  avec3et200.Inclure(200);
  EXPECT_EQ(TypeByteSet::Comparer(avec3, avec3et200), 1);  // 200 is only in the second
  // In both comparisons the set that holds an element the other lacks sorts first, so the empty
  // set comes after the others, contrary to what one might expect.
  EXPECT_EQ(TypeByteSet::Comparer(avec3et200, TypeByteSet{}), -1);
  // Inclure returns the whole set of the key after the change, not only what was added; AjouterSet
  // and EnleverSet do the same, as the next two lines show.
  EXPECT_EQ(e->Inclure(1, 200), avec3et200 - avec3);
  EXPECT_EQ(e->AjouterSet(1, avec3), avec3et200);
  EXPECT_EQ(e->EnleverSet(1, avec3et200), TypeByteSet{});
  EXPECT_FALSE(e->CleEstPresente(1));
}

TEST(Associations, ByteSetElementsOutsideAByteChangeNothing) {
  UniqueObjet<TAssociationCardinalSet> e(Creer<TAssociationCardinalSet>());
  // Cut down to one byte, these would be 0, 255 and 255, all valid elements, so a conversion made
  // before the range check would pass unnoticed without this test.
  for (int32_t horsOctet : {256, -1, 511}) {
    EXPECT_EQ(e->Inclure(7, horsOctet), TypeByteSet{}) << horsOctet;
    EXPECT_FALSE(e->CleEstPresente(7)) << horsOctet;  // 256 is not taken for 0
  }
  EXPECT_EQ(e->AjouterSet(8, TypeByteSet{}), TypeByteSet{});
  EXPECT_FALSE(e->CleEstPresente(8));  // the empty set added to an absent key leaves it absent
  TypeByteSet avec0;
  avec0.Inclure(0);
  // Key 9 must hold exactly 0, the element that 256 would turn into if it were cut to a byte.
  e->Inclure(9, 0);
  EXPECT_EQ(e->Exclure(9, 256), avec0);  // nor is 0 taken out by 256
  EXPECT_EQ(e->Exclure(9, 0), TypeByteSet{});
  EXPECT_FALSE(e->CleEstPresente(9));  // the last element out drops the key
}

TEST(Associations, DomainOperations) {
  UniqueObjet<TAssociationCardinalDomaine> a(Creer<TAssociationCardinalDomaine>());
  EXPECT_EQ(a->Inclure(7, 3).ToString(), "[3]");
  EXPECT_EQ(a->Exclure(7, 3).ToString(), "[]");
  EXPECT_FALSE(a->CleEstPresente(7));  // an emptied domain removes its key
  TypeDomaine d;
  EXPECT_TRUE(TypeDomaine::TryFromString("[1..4,10]", d));
  a->AjouterDomaine(1, d);
  // DepuisValeur takes the bits, not an element: bit 10 gives the domain [10].
  a->AjouterDomaine(2, TypeDomaine::DepuisValeur(1ull << 10));
  TypeDomaine filtre;
  EXPECT_TRUE(TypeDomaine::TryFromString("[2..3]", filtre));
  // Returns what is left of key 1: [1..4,10] without 2 and 3.
  EXPECT_EQ(a->EnleverDomaine(1, filtre).ToString(), "[1,4,10]");
  const TypeNumerosEtDomaines liste = a->GetListe();
  ASSERT_EQ(liste.size(), 2u);
  // The list follows key order, one entry per key.
  EXPECT_EQ(liste[0].Numero, 1u);
  EXPECT_EQ(liste[1].Domaine.ToString(), "[10]");
  EXPECT_EQ(liste[1].NbOccurrences, 0);
  TypeDomaine filtre4;
  EXPECT_TRUE(TypeDomaine::TryFromString("[4]", filtre4));
  // With a filter each domain is cut down to what it shares with the filter, and a key that shares
  // nothing is left out: key 1 gives [4], key 2 with [10] gives no entry.
  const TypeNumerosEtDomaines filtree = a->GetListe(filtre4);
  ASSERT_EQ(filtree.size(), 1u);
  EXPECT_EQ(filtree[0].Domaine.ToString(), "[4]");
  a->EnleverDomainePartout(TypeDomaine::DepuisValeur(1ull << 10));
  // Key 1 keeps [1,4]; key 2 held only 10, so it is emptied and removed. Taking out the full
  // domain then empties the rest.
  EXPECT_EQ(a->NombreCouples(), 1);
  a->EnleverDomainePartout(TypeDomaine::DomainePlein());
  EXPECT_EQ(a->NombreCouples(), 0);
}

TEST(Associations, CardinalInt64EdgeCases) {
  for (bool inverse : {false, true}) {
    SCOPED_TRACE(inverse);
    // The default is -1, so 0 would be an ordinary value here, and all the checks are made with
    // and without the reverse index.
    UniqueObjet<TAssociationCardinalInt64> a(Creer<TAssociationCardinalInt64>(int64_t{-1}, inverse));
    a->SetValeur(5, -1);  // the default on an absent key stores nothing
    EXPECT_EQ(a->NombreCouples(), 0);
    a->SetValeur(5, 50);
    a->SetValeur(5, -1);  // on a present key removes it
    EXPECT_FALSE(a->CleEstPresente(5));
    EXPECT_EQ(a->GetValeur(5), -1);

    // Key 7 removed, key 9 added (in the freed slot): the keys stay ascending.
    a->SetValeur(0xFFFFFFF0u, INT64_MIN);
    a->SetValeur(7, 70);
    a->SetValeur(3, INT64_MAX);
    a->SetValeur(7, -1);
    a->SetValeur(9, 90);
    EXPECT_EQ(a->GetValeur(9), 90);
    EXPECT_EQ(a->GetValeur(3), INT64_MAX);
    std::vector<uint32_t> cles;
    for (int32_t i = 0; i < a->NombreCouples(); ++i) cles.push_back(a->NiemeCle(i));
    EXPECT_EQ(cles, (std::vector<uint32_t>{3, 9, 0xFFFFFFF0u}));  // unsigned key order
  }
  // With the reverse index, a value held by two keys gives one of them; values order as signed.
  UniqueObjet<TAssociationCardinalInt64> a(Creer<TAssociationCardinalInt64>(int64_t{0}, true));
  a->SetValeur(4, 8);
  a->SetValeur(2, 8);
  a->SetValeur(6, -8);
  uint32_t cle = 0;
  EXPECT_TRUE(a->ValeurEstPresente(8, cle));
  // Either key is accepted: this class does not promise the smallest one, so a caller must not
  // count on it.
  EXPECT_TRUE(cle == 2 || cle == 4);
  EXPECT_FALSE(a->ValeurEstPresente(9, cle));
  int64_t valeur = 0;
  ASSERT_TRUE(a->PremiereValeur(valeur));
  // Compared as unsigned, -8 would be a huge number and come after 8.
  EXPECT_EQ(valeur, -8);
}

}  // namespace nv::test_associations
