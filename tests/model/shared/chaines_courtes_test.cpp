// The short-string types stored in the table records: every capacity the tables use has the byte size
// of its layout, cuts a longer text at its capacity, and comes back unchanged from the binary formatter
// (a longer text read back is cut, not refused).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/chaine_courte.h"
#include "core/flux.h"
#include "core/support/aller_retour.h"

namespace nv {
namespace NV_FICHIER {

struct CasCapacite {
  size_t capacite;
  size_t octets;
  const TTypeInfo* info;
  // Stores a text, answers the value's text and stored length.
  std::string (*ecrireLire)(const std::string& ATexte, uint16_t& ALongueur);
  // Writes a value holding ATexte through the formatter and reads it back into a fresh value.
  std::string (*allerRetour)(const std::string& ATexte);
};

template <size_t N>
std::string EcrireLire(const std::string& ATexte, uint16_t& ALongueur) {
  TChaineCourte<N> valeur(ATexte);
  ALongueur = valeur.FLongueur;
  return valeur.VersChaine();
}

template <size_t N>
std::string AllerRetour(const std::string& ATexte) {
  TMemoryStream flux;
  IPtr<IBinaryFormatter> formatter = ::nv::test::FormatterSur(flux);
  TChaineCourte<N> valeur(ATexte);
  InfoType<TChaineCourte<N>>()->Serialiseur(TypeModeSerialisation::mSerialise, &valeur, formatter.get());
  flux.SetPosition(0);
  TChaineCourte<N> relu("ancien contenu");
  InfoType<TChaineCourte<N>>()->Serialiseur(TypeModeSerialisation::mDeserialise, &relu, formatter.get());
  EXPECT_EQ(relu, valeur) << "capacity " << N;  // byte for byte, tail included
  return relu.VersChaine();
}

template <size_t N>
CasCapacite Cas(size_t AOctets) {
  return {N, AOctets, InfoType<TChaineCourte<N>>(), &EcrireLire<N>, &AllerRetour<N>};
}

// The capacities of the shared tables, with their sizes in bytes (2N + 2).
const std::vector<CasCapacite>& Capacites() {
  static const std::vector<CasCapacite> cas = {
      Cas<1>(4),     Cas<2>(6),     Cas<3>(8),     Cas<4>(10),   Cas<5>(12),    Cas<6>(14),    Cas<8>(18),
      Cas<10>(22),   Cas<11>(24),   Cas<12>(26),   Cas<13>(28),  Cas<15>(32),   Cas<16>(34),   Cas<20>(42),
      Cas<25>(52),   Cas<30>(62),   Cas<32>(66),   Cas<40>(82),  Cas<45>(92),   Cas<46>(94),   Cas<48>(98),
      Cas<50>(102),  Cas<60>(122),  Cas<65>(132),  Cas<80>(162), Cas<100>(202), Cas<128>(258), Cas<150>(302),
      Cas<160>(322), Cas<200>(402), Cas<255>(512),
  };
  return cas;
}

TEST(ChainesCourtesTables, EachCapacityHasItsByteSize) {
  for (const CasCapacite& c : Capacites()) {
    EXPECT_EQ(static_cast<size_t>(c.info->Taille), c.octets) << "capacity " << c.capacite;
    EXPECT_EQ(c.info->Nom, "TypeChaineCourte" + std::to_string(c.capacite));
  }
  // The ANSI twins: a length byte and N bytes.
  EXPECT_EQ(sizeof(TypeChaineCourte3Ansi), 4u);
  EXPECT_EQ(sizeof(TypeChaineCourte10Ansi), 11u);
  EXPECT_EQ(sizeof(TypeChaineCourte12Ansi), 13u);
  EXPECT_EQ(sizeof(TypeChaineCourte16Ansi), 17u);
  EXPECT_EQ(sizeof(TypeChaineCourte30Ansi), 31u);
  EXPECT_EQ(sizeof(TypeChaineCourte40Ansi), 41u);
  EXPECT_EQ(sizeof(TypeChaineCourte50Ansi), 51u);
  EXPECT_EQ(sizeof(TypeChaineCourte100Ansi), 101u);
  EXPECT_EQ(sizeof(TypeChaineCourte255Ansi), 256u);
}

TEST(ChainesCourtesTables, LongerTextsAreCutAtTheCapacity) {
  for (const CasCapacite& c : Capacites()) {
    const std::string texte(c.capacite + 5, 'x');
    uint16_t longueur = 0;
    EXPECT_EQ(c.ecrireLire(texte, longueur), std::string(c.capacite, 'x')) << "capacity " << c.capacite;
    EXPECT_EQ(longueur, c.capacite);
    EXPECT_EQ(c.ecrireLire("", longueur), "");
    EXPECT_EQ(longueur, 0);
  }
  // The INSEE number field: 20 characters keep their first 13.
  TypeChaineCourte13 insee("12345678901234567890");
  EXPECT_EQ(insee.VersChaine(), "1234567890123");
}

TEST(ChainesCourtesTables, ValuesRoundTripThroughTheFormatter) {
  for (const CasCapacite& c : Capacites()) {
    const std::string court = c.capacite >= 3 ? "Été" : "é";
    EXPECT_EQ(c.allerRetour(court), court) << "capacity " << c.capacite;
    EXPECT_EQ(c.allerRetour(std::string(c.capacite, 'z')), std::string(c.capacite, 'z'));
  }
}

TEST(ChainesCourtesTables, ATextLongerThanTheCapacityIsCutWhenRead) {
  TMemoryStream flux;
  IPtr<IBinaryFormatter> formatter = ::nv::test::FormatterSur(flux);
  const std::string empreinte(70, 'f');  // an external file's checksum text, longer than 65
  formatter->WriteString(empreinte);
  flux.SetPosition(0);
  TypeChaineCourte65 relu;
  InfoType<TypeChaineCourte65>()->Serialiseur(TypeModeSerialisation::mDeserialise, &relu, formatter.get());
  EXPECT_EQ(relu.FLongueur, 65);
  EXPECT_EQ(relu.VersChaine(), std::string(65, 'f'));
}

TEST(ChainesCourtesTables, CaseDiffersByteForByteButNotForIndexes) {
  const TypeChaineCourte65 a("Somme de controle"), b("SOMME DE CONTROLE");
  EXPECT_NE(a, b);
  EXPECT_EQ(InfoType<TypeChaineCourte65>()->Comparateur(&a, &b), 0);
  TypeChaineCourte13 endommage;
  endommage.FLongueur = 14;
  EXPECT_THROW(endommage.VersChaine(), Exception);
}

}  // namespace NV_FICHIER
}  // namespace nv
