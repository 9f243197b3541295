// The core's published properties read after Qt's headers, as a window's source may include them: Qt's
// keyword macros (slots, signals, emit) rewrite every such word they meet, so the core's headers use
// none. A class declared here is built and has its slot.
#include <QObject>

// The core after Qt, on purpose.
#include <gtest/gtest.h>

#include "core/proprietes_publiees.h"

namespace nv::test_sous_qt {

class TUnSlot : public TSerializable {
  NV_SERIALIZABLE(TUnSlot, TSerializable, (0, Numero, Cardinal))
 public:
  explicit TUnSlot(bool ADetacher) : TSerializable(ADetacher) {}
};

namespace {

TEST(ProprietesPublieesSousQt, AClassDeclaredAfterQtHasItsSlot) {
  UniqueObjet<TUnSlot> objet(Creer<TUnSlot>(false));
  objet->SetNumero(7);
  ASSERT_EQ(objet->Parametres().size(), 1u);
  EXPECT_EQ(objet->Parametres()[0]->Nom(), "Numero");
  EXPECT_EQ(objet->GetValeurParametreCardinal(0), 7u);
}

}  // namespace
}  // namespace nv::test_sous_qt

NV_SERIALISABLE(nv::test_sous_qt::TUnSlot)
