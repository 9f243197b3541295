// Network objects and their registry: declaration with a drawn or fixed identity, refusal of a GUID
// already declared, withdrawal (own entry, replaced entry, destruction, changed identity), and the
// declaration format (class name and GUID only).
#include "kernel/objets_reseau.h"

#include <gtest/gtest.h>

#include "core/binary_formatter.h"
#include "core/support/octets.h"

namespace nv::test_objets_reseau {
namespace {

constexpr TGUID GuidFixe = Guid("{01234567-89AB-CDEF-0123-456789ABCDEF}");

// A class whose identity is known to both ends.
class TObjetReseauFixe : public TObjetReseau {
  NV_SERIALIZABLE(TObjetReseauFixe, TObjetReseau)
 public:
  explicit TObjetReseauFixe(bool ADetacher) : TObjetReseau(ADetacher, GuidFixe) {}
};

UniqueObjet<TObjetReseau> NouvelObjet() { return UniqueObjet<TObjetReseau>(Creer<TObjetReseau>(false)); }

class ObjetsReseau : public ::testing::Test {
 protected:
  void SetUp() override { TGestionnaireIdentificationReseau::Finaliser(); }
  void TearDown() override { TGestionnaireIdentificationReseau::Finaliser(); }
};

}  // namespace

TEST_F(ObjetsReseau, ANewObjectIsDeclaredUnderAFreshGuidUntilItIsDestroyed) {
  auto a = NouvelObjet();
  auto b = NouvelObjet();
  EXPECT_FALSE(a->IdentifiantReseau().EstNul());
  EXPECT_NE(a->IdentifiantReseau(), b->IdentifiantReseau());
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(a->IdentifiantReseau()), a.get());
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(b->IdentifiantReseau()), b.get());
  const TGUID guidA = a->IdentifiantReseau();
  a.reset();
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(guidA), nullptr);
  EXPECT_EQ(TGestionnaireIdentificationReseau::NombreObjetsReseau(), 1);
}

TEST_F(ObjetsReseau, AFixedIdentityIsDeclaredAsItIsAndASecondObjectUnderItIsRefused) {
  UniqueObjet<TObjetReseauFixe> premier(Creer<TObjetReseauFixe>(false));
  EXPECT_EQ(premier->IdentifiantReseau(), GuidFixe);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(GuidFixe), premier.get());

  // The second keeps its identity but is not declared; the registry still gives the first, and
  // destroying the second leaves the first's entry alone.
  UniqueObjet<TObjetReseauFixe> second(Creer<TObjetReseauFixe>(false));
  EXPECT_EQ(second->IdentifiantReseau(), GuidFixe);
  EXPECT_FALSE(TGestionnaireIdentificationReseau::DeclarerObjetReseau(second.get()));
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(GuidFixe), premier.get());
  second.reset();
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(GuidFixe), premier.get());
}

TEST_F(ObjetsReseau, WithdrawingClearsTheIdentityAndLeavesAnotherObjectInPlace) {
  auto a = NouvelObjet();
  auto b = NouvelObjet();
  const TGUID guidA = a->IdentifiantReseau();
  // b replaces a under a's GUID.
  TGestionnaireIdentificationReseau::EnleverObjetReseau(guidA);
  ASSERT_TRUE(TGestionnaireIdentificationReseau::DeclarerObjetReseau(b.get(), guidA));
  EXPECT_FALSE(TGestionnaireIdentificationReseau::EnleverObjetReseau(a.get()));
  EXPECT_TRUE(a->IdentifiantReseau().EstNul());
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(guidA), b.get());

  // Declared again, a draws a new identity, which survives until it is withdrawn.
  ASSERT_TRUE(TGestionnaireIdentificationReseau::DeclarerObjetReseau(a.get()));
  const TGUID nouveau = a->IdentifiantReseau();
  EXPECT_NE(nouveau, guidA);
  EXPECT_FALSE(TGestionnaireIdentificationReseau::DeclarerObjetReseau(a.get()));
  EXPECT_EQ(a->IdentifiantReseau(), nouveau);
  EXPECT_TRUE(TGestionnaireIdentificationReseau::EnleverObjetReseau(a.get()));
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(nouveau), nullptr);
  EXPECT_FALSE(TGestionnaireIdentificationReseau::EnleverObjetReseau(a.get()));  // null identity now
}

TEST_F(ObjetsReseau, ObjectsWithoutTheInterfaceAreNeitherDeclaredNorWithdrawn) {
  TObject simple;
  EXPECT_FALSE(TGestionnaireIdentificationReseau::DeclarerObjetReseau(&simple));
  EXPECT_FALSE(TGestionnaireIdentificationReseau::EnleverObjetReseau(&simple));
  TGestionnaireIdentificationReseau::Finaliser();
  EXPECT_FALSE(TGestionnaireIdentificationReseau::EnleverObjetReseau(&simple));
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(GuidFixe), nullptr);
}

TEST_F(ObjetsReseau, AnObjectWhoseIdentityChangedLeavesNoEntryBehindWhenDestroyed) {
  auto a = NouvelObjet();
  const TGUID declare = a->IdentifiantReseau();
  a->SetIdentifiantReseau(GuidFixe);
  a.reset();
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(declare), nullptr);
  EXPECT_EQ(TGestionnaireIdentificationReseau::NombreObjetsReseau(), 0);
}

TEST_F(ObjetsReseau, TheDeclarationFormatCarriesTheClassNameAndTheGuidOnly) {
  UniqueObjet<TObjetReseauFixe> objet(Creer<TObjetReseauFixe>(false));
  TMemoryStream flux;
  IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
  f->SerialiserObjet(objet.get(), TFSDeclarationObjet::ClasseFormat());
  const std::string attendu =
      ::nv::test::Compte("TOBJETRESEAUFIXE") + ::nv::test::H("67 45 23 01 AB 89 EF CD 01 23 45 67 89 AB CD EF");
  EXPECT_EQ(std::string(flux.Contenu()), attendu);

  // Read back into a new object: the identity is the one read.
  flux.Seek(0, soBeginning);
  UniqueObjet<TObject> lu(f->DeserialiserObjet(TFSDeclarationObjet::ClasseFormat()));
  // varies: read back from bytes, the object is of the class they name
  auto* relu = dynamic_cast<TObjetReseauFixe*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->IdentifiantReseau(), GuidFixe);
}

}  // namespace nv::test_objets_reseau

NV_SERIALISABLE(nv::test_objets_reseau::TObjetReseauFixe)
