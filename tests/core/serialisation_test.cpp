// Objects through the formatters: class name then content, recreation from the class name by the
// registered instantiators, the formats and their fall-backs, the serialisable stream, the context,
// and the failures (unknown names, objects that cannot be written, truncated content).
#include "core/objet_serialisable.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"

#include <gtest/gtest.h>

#include <string>

namespace nv::test_serialisation {
namespace {

using ::nv::test::AttendreErreur;
using ::nv::test::Compte;
using ::nv::test::FormatterSur;
using ::nv::test::H;

}  // namespace

// An object with fields of its own and a nested object written in the same format.
class TObjetTest : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TObjetTest, TObjetSerialisable)
 public:
  explicit TObjetTest(bool ADetacher) : TObjetSerialisable(ADetacher) { ++Vivants; }
  ~TObjetTest() override {
    Liberer(Enfant);
    --Vivants;
  }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
    AFormatter->WriteLongInt(Nombre);
    AFormatter->WriteString(Texte);
    AFormatter->SerialiserObjet(Enfant, AFormat);
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
    AFormatter->ReadLongInt(Nombre);
    AFormatter->ReadString(Texte);
    // varies: read back from bytes, the object is of the class they name
    Enfant = dynamic_cast<TObjetTest*>(AFormatter->DeserialiserObjet(AFormat));
  }

  int32_t Nombre = 0;
  std::string Texte;
  TObjetTest* Enfant = nullptr;  // owned
  static inline int Vivants = 0;
};

// Offers the element and declaration interfaces, and records the format it was given.
class TObjetFormats : public TObjetSerialisable,
                      public virtual ISerialisationElements,
                      public virtual ISerialisationDeclarationObjet {
  NV_OBJET_SERIALISABLE(TObjetFormats, TObjetSerialisable)
 public:
  explicit TObjetFormats(bool ADetacher) : TObjetSerialisable(ADetacher) {}
  void SerialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    Vu = AFormat;
    AFormatter->WriteByte(0xEE);
  }
  void DeserialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    Vu = AFormat;
    AFormatter->ReadByte(Octet);
  }
  void SerialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation) override {
    AFormatter->WriteByte(0xDD);
  }
  void DeserialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation) override {
    AFormatter->ReadByte(Octet);
  }
  TypeClasseFormatSerialisation Vu = nullptr;
  uint8_t Octet = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<ISerialisationElements, ISerialisationDeclarationObjet>(this, iid, obj) ||
           TObjetSerialisable::ObtenirInterface(iid, obj);
  }
};

// Declared only at start-up, never written before it is read.
class TObjetDeclareAuDemarrage : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TObjetDeclareAuDemarrage, TObjetSerialisable)
 public:
  explicit TObjetDeclareAuDemarrage(bool ADetacher) : TObjetSerialisable(ADetacher) {}
};

// Forgot to declare itself: it would travel under its parent's name.
class TObjetNonDeclare : public TObjetSerialisable {
  NV_CLASSE(TObjetNonDeclare, TObjetSerialisable)
 public:
  explicit TObjetNonDeclare(bool ADetacher) : TObjetSerialisable(ADetacher) {}
};

// Knows its class meta-information but offers no serialisation interface.
class TObjetNomSeul : public TObjetInterfacable, public virtual IAvecMetaInfoClasse {
  NV_CLASSE(TObjetNomSeul, TObjetInterfacable)
 public:
  TObjetNomSeul() : TObjetInterfacable(false) {}
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return TSingletonMetaInfo::GetMetaInfoClasse(ClasseStatique()); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAvecMetaInfoClasse>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv::test_serialisation

NV_SERIALISABLE(nv::test_serialisation::TObjetTest)
NV_SERIALISABLE(nv::test_serialisation::TObjetFormats)
NV_SERIALISABLE(nv::test_serialisation::TObjetDeclareAuDemarrage)

namespace nv::test_serialisation {
namespace {

// Whether the start-up declaration had registered the instantiator, seen right after it.
const bool GInstanciateurAuDemarrage =
    static_cast<bool>(Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom("TObjetDeclareAuDemarrage")));

TEST(Serialisation, ObjetSansChampsEnFormatComplet) {
  for (bool temporaire : {false, true}) {
    TMemoryStream flux;
    UniqueObjet<TObjetSerialisable> objet(Creer<TObjetSerialisable>(false));
    objet->SetEstTemporaire(temporaire);
    FormatterSur(flux)->SerialiserObjet(objet.get(), TFSComplet::ClasseFormat());
    objet->SetEstTemporaire(false);
    EXPECT_EQ(flux.Contenu(), Compte("TOBJETSERIALISABLE") + (temporaire ? H("01") : H("00")));

    TStringStream lecture(flux.Contenu());
    UniqueObjet<TObject> lu(FormatterSur(lecture)->DeserialiserObjet(TFSComplet::ClasseFormat()));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(&lu->ClassType(), &TObjetSerialisable::ClasseStatique());
    EXPECT_EQ(static_cast<TObjetSerialisable*>(lu.get())->EstTemporaire(), temporaire);
  }
}

TEST(Serialisation, ObjetsRecreesDepuisLeNomDeClasse) {
  for (bool avecTaille : {false, true}) {
    SCOPED_TRACE(avecTaille ? "TBinaryFormatterWithSize" : "TBinaryFormatter");
    UniqueObjet<TObjetTest> objet(Creer<TObjetTest>(false));
    objet->Nombre = 42;
    objet->Texte = "élève";
    objet->Enfant = Creer<TObjetTest>(false);
    objet->Enfant->Nombre = -1;
    TMemoryStream flux;
    auto f = FormatterSur(flux, avecTaille);
    f->SerialiserObjet(objet.get(), nullptr);  // nil: the complete format
    f->SerialiserObjet(nullptr, TFSComplet::ClasseFormat());
    f->WriteLongInt(9);

    if (!avecTaille) {
      const std::string enfant = Compte("TOBJETTEST") + H("00 FF FF FF FF 00 00 00 00") + Compte("NIL");
      EXPECT_EQ(flux.Contenu(), Compte("TOBJETTEST") + H("00 2A 00 00 00") + Compte("élève") + enfant + Compte("NIL") +
                                    H("09 00 00 00"));
    }
    TStringStream lecture(flux.Contenu());
    auto l = FormatterSur(lecture, avecTaille);
    UniqueObjet<TObject> lu(l->DeserialiserObjet(TFSComplet::ClasseFormat()));
    // varies: read back from bytes, the object is of the class they name
    auto* copie = dynamic_cast<TObjetTest*>(lu.get());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->Nombre, 42);
    EXPECT_EQ(copie->Texte, "élève");
    ASSERT_NE(copie->Enfant, nullptr);
    EXPECT_EQ(copie->Enfant->Nombre, -1);
    EXPECT_EQ(copie->Enfant->Enfant, nullptr);
    EXPECT_EQ(l->DeserialiserInterface(TFSComplet::ClasseFormat()), nullptr);  // "NIL", nothing more read
    int32_t fin = 0;
    l->ReadLongInt(fin);
    EXPECT_EQ(fin, 9);
  }
}

TEST(Serialisation, ClasseDeclareeAuDemarrageRecreeeSansEcritureAvant) {
  EXPECT_TRUE(GInstanciateurAuDemarrage);
  // Another test of this process may have finalised the registry since start-up: declare again, as
  // the class's module initialisation does, without writing any object of the class.
  TObjetDeclareAuDemarrage::DeclarerMetaInfoClasse();
  TStringStream lecture(Compte("TObjetDeclareAuDemarrage") + H("00"));
  UniqueObjet<TObject> lu(FormatterSur(lecture)->DeserialiserObjet(TFSComplet::ClasseFormat()));
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(&lu->ClassType(), &TObjetDeclareAuDemarrage::ClasseStatique());
}

TEST(Serialisation, InstanciateursDeclaresUneFoisParClasse) {
  IPtr<IMetaInfoClasse> metaInfo = TObjetTest::DeclarerMetaInfoClasse();
  EXPECT_EQ(TObjetTest::DeclarerMetaInfoClasse(), metaInfo);  // the registrations happen once
  IPtr<IInstanciateurObjetSerialisable> instanciateur = Supports<IInstanciateurObjetSerialisable>(metaInfo);
  ASSERT_TRUE(instanciateur);
  const int vivants = TObjetTest::Vivants;
  // varies: the factory's result
  auto* detache = dynamic_cast<TObjetTest*>(instanciateur->InstancierAvecDetacher(true));
  ASSERT_NE(detache, nullptr);
  EXPECT_TRUE(detache->DetruireSiNonReference());
  IPtr<IObjetSerialisable>(detache).reset();  // dies at its last release
  EXPECT_EQ(TObjetTest::Vivants, vivants);
  UniqueObjet<TObject> possede(Supports<IInstanciateur>(metaInfo)->Instancier());
  // varies: the factory's result
  EXPECT_FALSE(dynamic_cast<TObjetTest*>(possede.get())->DetruireSiNonReference());
}

TEST(Serialisation, NomInconnuLeveLErreurDesMetaInformations) {
  TStringStream lecture(Compte("TINCONNUE") + H("00"));
  AttendreErreur<EFormatterError>(
      [&] { FormatterSur(lecture, false, false)->DeserialiserInterface(TFSComplet::ClasseFormat()); },
      "Les méta-informations de nom \"TINCONNUE\" sont incomplètes ou manquantes.");
  TStringStream lecture2(Compte("TINCONNUE"));
  const TClasse* classe = nullptr;
  EXPECT_THROW(FormatterSur(lecture2)->ReadTClass(classe), EFormatterError);
}

TEST(Serialisation, ObjetsQuiNePeuventPasEtreRelusSontRefuses) {
  TMemoryStream flux;
  auto f = FormatterSur(flux);
  UniqueObjet<TObjetInterfacable> sansMetaInfo(Creer<TObjetInterfacable>(false));
  AttendreErreur<EFormatterError>([&] { f->SerialiserObjet(sansMetaInfo.get(), TFSComplet::ClasseFormat()); },
                                  "Un objet de classe TObjetInterfacable ne peut pas être sérialisé : il ne donne pas "
                                  "ses méta-informations de classe");
  UniqueObjet<TObjetNonDeclare> nonDeclare(Creer<TObjetNonDeclare>(false));
  AttendreErreur<EFormatterError>(
      [&] { f->SerialiserObjet(nonDeclare.get(), TFSComplet::ClasseFormat()); },
      "La classe TObjetNonDeclare ne déclare pas ses méta-informations de classe sérialisable");
  EXPECT_EQ(flux.Size(), 0);
}

TEST(Serialisation, ObjetSansInterfaceDeFormatLaisseSonNomSeul) {
  TMemoryStream flux;
  auto f = FormatterSur(flux);
  UniqueObjet<TObjetNomSeul> objet(Creer<TObjetNomSeul>());
  f->SerialiserObjet(objet.get(), TFSElements::ClasseFormat());
  f->WriteLongInt(3);
  EXPECT_EQ(flux.Contenu(), Compte("TOBJETNOMSEUL") + H("03 00 00 00"));
  // Without an instantiator nothing is created and nothing more is read.
  TStringStream lecture(flux.Contenu());
  auto l = FormatterSur(lecture);
  EXPECT_EQ(l->DeserialiserInterface(TFSComplet::ClasseFormat()), nullptr);
  int32_t v = 0;
  EXPECT_EQ(l->ReadLongInt(v), 4);
  EXPECT_EQ(v, 3);
}

TEST(Serialisation, FormatsEtRepli) {
  struct Cas {
    TypeClasseFormatSerialisation Format;
    std::string Contenu;  // after the class name
  } cas[] = {{TFSComplet::ClasseFormat(), H("00")},
             {TFSElements::ClasseFormat(), H("EE")},
             {TFSDeclarationObjet::ClasseFormat(), H("DD")},
             {TFSTraceInfoInvocation::ClasseFormat(), H("00")}};  // falls back to the complete format
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Format->ClassName());
    UniqueObjet<TObjetFormats> objet(Creer<TObjetFormats>(false));
    TMemoryStream flux;
    FormatterSur(flux)->SerialiserObjet(objet.get(), c.Format);
    EXPECT_EQ(flux.Contenu(), Compte("TOBJETFORMATS") + c.Contenu);
  }
  // The format in use is the one passed down, and the format classes know their ancestry.
  UniqueObjet<TObjetFormats> objet(Creer<TObjetFormats>(false));
  TStringStream lecture(H("77"));
  TFSElements::ClasseFormat()->DeserialiserObjet(objet.get(), FormatterSur(lecture).get());
  EXPECT_EQ(objet->Vu, TFSElements::ClasseFormat());
  EXPECT_EQ(objet->Octet, 0x77);
  EXPECT_TRUE(TFSElements::ClasseFormat()->EstFormat(TFSComplet::ClasseStatique()));
  EXPECT_FALSE(TFSComplet::ClasseFormat()->EstFormat(TFSElements::ClasseStatique()));
  // The trace format reads nothing at all.
  TFSTraceInfoInvocation::ClasseFormat()->DeserialiserObjet(objet.get(), FormatterSur(lecture).get());
  EXPECT_EQ(lecture.Position(), 1);
}

TEST(Serialisation, FluxSerialisable) {
  UniqueObjet<TFluxSerialisable> flux(new TFluxSerialisable());
  flux->WriteBuffer("abc", 3);
  flux->Seek(1, soBeginning);
  TMemoryStream sortie;
  auto f = FormatterSur(sortie);
  TFSComplet::ClasseFormat()->SerialiserObjet(flux.get(), f.get());
  const std::string contenu = H("03 00 00 00 61 62 63 01 00 00 00 00 00 00 00");
  EXPECT_EQ(sortie.Contenu(), contenu);
  EXPECT_EQ(flux->Position(), 1);

  TMemoryStream objet;
  FormatterSur(objet)->SerialiserObjet(flux.get(), TFSComplet::ClasseFormat());
  EXPECT_EQ(objet.Contenu(), Compte("TFLUXSERIALISABLE") + contenu);
  TStringStream lecture(objet.Contenu());
  UniqueObjet<TObject> lu(FormatterSur(lecture)->DeserialiserObjet(TFSComplet::ClasseFormat()));
  // varies: read back from bytes, the object is of the class they name
  auto* copie = dynamic_cast<TFluxSerialisable*>(lu.get());
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->Contenu(), "abc");
  EXPECT_EQ(copie->Position(), 1);

  // A position outside the content is a corrupt stream.
  TStringStream corrompu(Compte("TFLUXSERIALISABLE") + H("03 00 00 00 61 62 63 09 00 00 00 00 00 00 00"));
  EXPECT_THROW(FormatterSur(corrompu)->DeserialiserObjet(TFSComplet::ClasseFormat()), EReadError);
}

TEST(Serialisation, ContenuTronqueLibereLObjetEnCours) {
  UniqueObjet<TObjetTest> objet(Creer<TObjetTest>(false));
  objet->Enfant = Creer<TObjetTest>(false);
  objet->Texte = "texte assez long";
  TMemoryStream flux;
  FormatterSur(flux)->SerialiserObjet(objet.get(), TFSComplet::ClasseFormat());
  const int vivants = TObjetTest::Vivants;
  for (int64_t coupe = 1; coupe < flux.Size(); ++coupe) {
    TStringStream tronque(flux.Contenu().substr(0, static_cast<size_t>(coupe)));
    try {
      UniqueObjet<TObject> lu(FormatterSur(tronque)->DeserialiserObjet(TFSComplet::ClasseFormat()));
      ADD_FAILURE() << "truncated at " << coupe << " was read";
    } catch (const EReadError&) {
    }
    EXPECT_EQ(TObjetTest::Vivants, vivants) << "truncated at " << coupe;
  }
}

TEST(Serialisation, ImbricationBornee) {
  const std::string message = "Objets imbriqués sur plus de 512 niveaux";
  // A cycle of objects is refused instead of exhausting the stack.
  UniqueObjet<TObjetTest> objet(Creer<TObjetTest>(false));
  objet->Enfant = objet.get();
  TMemoryStream flux;
  AttendreErreur<EFormatterError>([&] { FormatterSur(flux)->SerialiserObjet(objet.get(), nullptr); }, message);
  objet->Enfant = nullptr;

  // So is input nested deeper than that; every object made on the way is freed.
  const int vivants = TObjetTest::Vivants;
  std::string niveau = Compte("TOBJETTEST") + H("00 00 00 00 00 00 00 00 00");
  std::string profond;
  for (int i = 0; i < 600; ++i) profond += niveau;
  TStringStream lecture(profond + Compte("NIL"));
  AttendreErreur<EFormatterError>([&] { FormatterSur(lecture)->DeserialiserObjet(nullptr); }, message);
  EXPECT_EQ(TObjetTest::Vivants, vivants);
  // 512 levels are read.
  TStringStream permis(profond.substr(0, niveau.size() * 512) + Compte("NIL"));
  UniqueObjet<TObject> lu(FormatterSur(permis)->DeserialiserObjet(nullptr));
  EXPECT_EQ(TObjetTest::Vivants, vivants + 512);
}

TEST(Serialisation, ClassesParLeurNom) {
  TMemoryStream flux;
  auto f = FormatterSur(flux, true);
  f->WriteTClass(&TObjetTest::ClasseStatique());
  f->WriteTClass(nullptr);
  EXPECT_EQ(flux.Contenu(), Compte("TOBJETTEST") + Compte("NIL"));
  TStringStream lecture(flux.Contenu());
  auto l = FormatterSur(lecture, true);
  const TClasse* a = nullptr;
  const TClasse* b = &TObject::ClasseStatique();
  l->ReadTClass(a);
  l->ReadTClass(b);
  EXPECT_EQ(a, &TObjetTest::ClasseStatique());
  EXPECT_EQ(b, nullptr);
}

TEST(ContexteSerialisation, ObjetsEtInterfacesNommes) {
  IPtr<IContexteSerialisation> contexte(Creer<TContexteSerialisation>());
  UniqueObjet<TObjetTest> objet(Creer<TObjetTest>(false));
  contexte->SetObjetConnu("a", objet.get());
  EXPECT_EQ(contexte->GetObjetConnu("a"), objet.get());
  contexte->SetObjetConnu("a", nullptr);
  AttendreErreur<EListError>([&] { contexte->GetObjetConnu("a"); }, "Elément introuvable");
  AttendreErreur<EListError>([&] { contexte->GetInterfaceConnue("b"); }, "Elément introuvable");

  // The context holds a reference on each interface: a self-destroying object lives while it is there.
  const int vivants = TObjetTest::Vivants;
  TObjetTest* compte = Creer<TObjetTest>(true);
  contexte->SetInterfaceConnue("b", static_cast<IObjetSerialisable*>(compte));
  EXPECT_EQ(TObjetTest::Vivants, vivants + 1);
  EXPECT_EQ(contexte->GetInterfaceConnue("b"), Identite(static_cast<IObjetSerialisable*>(compte)));
  contexte->SetInterfaceConnue("b", nullptr);
  EXPECT_EQ(TObjetTest::Vivants, vivants);

  // Set on a formatter, the context is what the objects see.
  TMemoryStream flux;
  auto f = FormatterSur(flux);
  f->SetContexte(contexte.get());
  EXPECT_EQ(f->GetContexte(), contexte);
}

}  // namespace
}  // namespace nv::test_serialisation
