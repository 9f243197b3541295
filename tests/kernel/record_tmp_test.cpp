// The temporary record of a table (the replay's working copy): empty when it comes, whatever the size
// and kind of the record (small ones on the stack, large ones from the table's buffers), and ended
// with its scope (a managed record's values released: the sanitizer builds see a leak).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/internal/net_donnees_outils.h"
#include "kernel/xi.h"

namespace nv {
namespace NV_FICHIER {

using internal::TRecordTmp;

struct PetitGere {
  int32_t Numero = 0;
  std::string Texte;
};
struct GrandSimple {
  int32_t Numero;
  unsigned char Octets[400];
};
struct GrandGere {
  std::string Texte;
  unsigned char Octets[400] = {};
};

template <class T>
void VerifierRecordTemporaire(bool AAttenduSurPile) {
  UniqueObjet<TXiType<T>> table(Creer<TXiType<T>>());
  for (int tour = 0; tour < 3; ++tour) {
    TRecordTmp record(table.get());
    auto* contenu = static_cast<T*>(record.Contenu());
    ASSERT_NE(contenu, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(contenu) % alignof(T), 0u);
    // Within the object itself exactly when it is small enough.
    const auto* debut = reinterpret_cast<const unsigned char*>(&record);
    const auto* p = reinterpret_cast<const unsigned char*>(contenu);
    EXPECT_EQ(p >= debut && p < debut + sizeof record, AAttenduSurPile);
    if constexpr (std::is_same_v<T, GrandSimple>) {
      const T vide{};
      EXPECT_EQ(std::memcmp(contenu, &vide, sizeof(T)), 0);  // zeroed, whatever the previous round left
      std::memset(contenu, 0xEE, sizeof(T));
    } else {
      EXPECT_TRUE(contenu->Texte.empty());
      contenu->Texte.assign(200, static_cast<char>('a' + tour));  // on the heap: must be released
    }
  }
}

TEST(RecordTemporaire, EmptyOnEveryUseAndReleasedAtTheEndOfItsScope) {
  VerifierRecordTemporaire<PetitGere>(true);
  VerifierRecordTemporaire<GrandSimple>(false);
  VerifierRecordTemporaire<GrandGere>(false);
}

}  // namespace NV_FICHIER
}  // namespace nv
