// The settings of a new base: the 32-byte block written exactly as laid out (fixture by hand, reserved
// bytes 0) after the serialisable object's own data, read back, recreated by class name; a block cut
// short raising the reading error; settings that cannot make a grid refused when read and by Parametrer
// before the base is touched; valid settings applied to the grid of the base.
#include "engine/domain/parametrage_creation_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/support/aller_retour.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/liste_net_bases.h"

namespace nv::test {
namespace NV_FICHIER {

// Monday to Friday working, first day 2, 2 places per sequence, 9 sequences a day, sequences of one
// hour (1/24 day = 0x3FA5555555555555).
TypeParametresGrilleNouvelleBase Reglages() {
  TypeParametresGrilleNouvelleBase p;
  p.JoursOuvres = {true, true, true, true, true, false, false};
  p.PremierJourSemaine = 2;
  p.PlacesParSequence = 2;
  p.SequencesParJour = 9;
  p.DureeSequence = TypeDuree::Create(1.0 / 24.0);
  return p;
}
const std::string BlocReglages(
    "\x01\x01\x01\x01\x01\x00\x00"  // working days
    "\x00"                          // reserved
    "\x02\x00\x00\x00"              // first day of the week
    "\x02\x00\x00\x00"              // places per sequence
    "\x09\x00\x00\x00"              // sequences per day
    "\x00\x00\x00\x00"              // reserved
    "\x55\x55\x55\x55\x55\x55\xA5\x3F",
    32);

void ExpectMemesReglages(const TypeParametresGrilleNouvelleBase& A, const TypeParametresGrilleNouvelleBase& B) {
  EXPECT_EQ(A.JoursOuvres, B.JoursOuvres);
  EXPECT_EQ(A.PremierJourSemaine, B.PremierJourSemaine);
  EXPECT_EQ(A.PlacesParSequence, B.PlacesParSequence);
  EXPECT_EQ(A.SequencesParJour, B.SequencesParJour);
  EXPECT_EQ(A.DureeSequence.FValeur, B.DureeSequence.FValeur);
}

std::string Serialise(TParametrageCreationBaseZYV& AObjet) {
  return Ecrit([&](IBinaryFormatter& AFormatter) { AObjet.SerialiserTout(&AFormatter, nullptr); });
}

TEST(ParametrageCreationBase, TheBlockIsWrittenAsLaidOutAndReadBack) {
  TParametrageCreationBaseZYV reglages(false);
  reglages.SetParametresGrilleNouvelleBase(Reglages());
  const std::string octets = Serialise(reglages);
  ASSERT_EQ(octets.size(), 33u);
  EXPECT_EQ(octets.substr(1), BlocReglages);
  const TypeBlocGrilleNouvelleBase bloc = BlocDeGrilleNouvelleBase(Reglages());
  EXPECT_EQ(std::string(bloc.begin(), bloc.end()), BlocReglages);

  TParametrageCreationBaseZYV relu(false);
  EXPECT_TRUE(
      LuEntierement(octets, [&](IBinaryFormatter& AFormatter) { relu.DeserialiserTout(&AFormatter, nullptr); }));
  ExpectMemesReglages(relu.ParametresGrilleNouvelleBase(), Reglages());
  EXPECT_EQ(Serialise(relu), octets);
}

TEST(ParametrageCreationBase, RecreatedByItsClassName) {
  TParametrageCreationBaseZYV reglages(false);
  reglages.SetParametresGrilleNouvelleBase(Reglages());
  const std::string octets = EcrireObjet(&reglages);
  EXPECT_NE(octets.find(BlocReglages), std::string::npos);
  UniqueObjet<TObject> objet = LireObjet(octets);
  // varies: read back from bytes, the object is of the class they name
  auto* relu = dynamic_cast<TParametrageCreationBaseZYV*>(objet.get());
  ASSERT_NE(relu, nullptr);
  ExpectMemesReglages(relu->ParametresGrilleNouvelleBase(), Reglages());
  EXPECT_TRUE(Supports<IParametrageCreationBase>(static_cast<IInterface*>(relu)));
}

TEST(ParametrageCreationBase, ABlockCutShortIsAReadingError) {
  TParametrageCreationBaseZYV reglages(false);
  const std::string octets = Serialise(reglages);
  for (size_t coupe : {1u, 8u, 31u}) {
    SCOPED_TRACE(coupe);
    TParametrageCreationBaseZYV relu(false);
    EXPECT_THROW(LuEntierement(octets.substr(0, octets.size() - coupe),
                               [&](IBinaryFormatter& AFormatter) { relu.DeserialiserTout(&AFormatter, nullptr); }),
                 EReadError);
  }
}

// Blocks that cannot make a grid: refused when read, and by Parametrer before anything is set.
TEST(ParametrageCreationBase, SettingsThatCannotMakeAGridAreRefused) {
  TBaseZyvCourante base(28);
  TNetBase* netBase = ListeNetBasesGlobale()->GetNetBase(28);
  ASSERT_NE(netBase, nullptr);
  struct TCas {
    const char* Nom;
    void (*Modifier)(TypeParametresGrilleNouvelleBase&);
  };
  const TCas cas[] = {
      {"no working day", [](TypeParametresGrilleNouvelleBase& p) { p.JoursOuvres = {}; }},
      {"no place per sequence", [](TypeParametresGrilleNouvelleBase& p) { p.PlacesParSequence = 0; }},
      {"no sequence per day", [](TypeParametresGrilleNouvelleBase& p) { p.SequencesParJour = 0; }},
      {"a zero duration", [](TypeParametresGrilleNouvelleBase& p) { p.DureeSequence = TypeDuree::Create(0); }},
      {"a negative duration", [](TypeParametresGrilleNouvelleBase& p) { p.DureeSequence = TypeDuree::Create(-0.1); }},
      {"a duration not finite",
       [](TypeParametresGrilleNouvelleBase& p) {
         p.DureeSequence = TypeDuree::Create(std::numeric_limits<double>::quiet_NaN());
       }},
      {"an infinite duration",
       [](TypeParametresGrilleNouvelleBase& p) {
         p.DureeSequence = TypeDuree::Create(std::numeric_limits<double>::infinity());
       }},
  };
  const uint32_t sequencesAvant = base.Grille()->SequencesParJour();
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeParametresGrilleNouvelleBase p = Reglages();
    c.Modifier(p);
    EXPECT_FALSE(DefautGrilleNouvelleBase(p).empty());
    TParametrageCreationBaseZYV reglages(false);
    reglages.SetParametresGrilleNouvelleBase(p);
    const std::string octets = Serialise(reglages);
    TParametrageCreationBaseZYV relu(false);
    EXPECT_THROW(
        LuEntierement(octets, [&](IBinaryFormatter& AFormatter) { relu.DeserialiserTout(&AFormatter, nullptr); }),
        EParametrageCreationBase);
    EXPECT_THROW(reglages.Parametrer(netBase), EParametrageCreationBase);
    EXPECT_EQ(base.Grille()->SequencesParJour(), sequencesAvant);
  }
  EXPECT_TRUE(DefautGrilleNouvelleBase(Reglages()).empty());
}

TEST(ParametrageCreationBase, ParametrerSetsTheGridOfTheNewBase) {
  TBaseZyvCourante base(29);
  TParametrageCreationBaseZYV defauts(false);
  TypeParametresGrilleNouvelleBase attendus;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(attendus);
  ExpectMemesReglages(defauts.ParametresGrilleNouvelleBase(), attendus);

  TParametrageCreationBaseZYV reglages(false);
  reglages.SetParametresGrilleNouvelleBase(Reglages());
  reglages.Parametrer(ListeNetBasesGlobale()->GetNetBase(29));
  EXPECT_EQ(base.Grille()->SequencesParJour(), 9u);
  EXPECT_EQ(base.Grille()->PlacesParSequence(), 2u);
  EXPECT_EQ(base.Grille()->DureePlaceEnMinutes(), 30u);
  EXPECT_THROW(reglages.Parametrer(nullptr), EParametrageCreationBase);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
