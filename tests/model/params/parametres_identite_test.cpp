// The identity block's logo: which BMP files are taken (fixtures built from the file layout), the
// stream command 14 carries (the file's bytes exactly, both ways), a bad received logo (raises,
// nothing changes), and the block saved for the transactions before a new logo is stored. Also the
// logo settings' defaults and the grouped setter.
#include <gtest/gtest.h>

#include <functional>

#include "core/objet_serialisable.h"
#include "core/octets.h"
#include "core/support/octets.h"
#include "model/params/support/parametres_zyv_essai.h"

namespace nv::test_parametres_identite {
namespace {

using namespace ::nv::test;

// The fields of a BMP file with an information header of 40 bytes, written from the layout.
struct Bmp {
  // The defaults describe a valid file of 70 bytes: 14 of file header, 40 of information header
  // and 16 of pixels. A case changes one field or a few, so a refusal points at the rule it
  // breaks.
  std::string Signature = "BM";
  // Signed and wider than the 32-bit field, so that -1 can mean "not forced" without taking a
  // value the file could declare.
  int64_t TailleDeclaree = -1;  // -1: the real size
  uint32_t DebutPixels = 54;
  uint32_t TailleEntete = 40;
  int32_t Largeur = 2;
  int32_t Hauteur = 2;
  uint16_t Plans = 1;
  uint16_t BitsParPixel = 24;
  uint32_t Compression = 0;
  uint32_t TailleImage = 0;
  size_t OctetsPixels = 16;  // two rows of 6 bytes padded to 8

  // Writes the fields in file order, low byte first. The header written here is 40 bytes whatever
  // TailleEntete says, so a false header size changes the announcement and not the bytes that
  // follow.
  std::string Octets() const {
    std::string o = Signature;
    const size_t taille = 14 + 40 + OctetsPixels;
    AjouterPetitBoutiste<uint32_t>(
        o, TailleDeclaree < 0 ? static_cast<uint32_t>(taille) : static_cast<uint32_t>(TailleDeclaree));
    AjouterPetitBoutiste<uint32_t>(o, 0);
    AjouterPetitBoutiste<uint32_t>(o, DebutPixels);
    AjouterPetitBoutiste<uint32_t>(o, TailleEntete);
    AjouterPetitBoutiste<int32_t>(o, Largeur);
    AjouterPetitBoutiste<int32_t>(o, Hauteur);
    AjouterPetitBoutiste<uint16_t>(o, Plans);
    AjouterPetitBoutiste<uint16_t>(o, BitsParPixel);
    AjouterPetitBoutiste<uint32_t>(o, Compression);
    AjouterPetitBoutiste<uint32_t>(o, TailleImage);
    // Four 32-bit zeros end the information header: 24 bytes are written from TailleEntete to
    // TailleImage, and these 16 bring it to 40.
    for (int i = 0; i < 4; ++i) AjouterPetitBoutiste<uint32_t>(o, 0);
    // Varied bytes, 0, 7, 14 and so on, make a shifted or reordered pixel show up when the bytes
    // are compared.
    for (size_t i = 0; i < OctetsPixels; ++i) o += static_cast<char>(i * 7);
    return o;
  }
};

TEST(BitmapLogo, OnlyWholeBmpFilesAreTaken) {
  struct Cas {
    const char* Nom;
    // Left empty when the default file is wanted as it is, as in the first case.
    std::function<void(Bmp&)> Modifier;
    bool Valide;
  };
  // The limits are tested one step past the edge: with 70 bytes, a declared size or a pixel offset
  // of 71 is refused, and so are 15 pixel bytes where two rows of 8 need 16. The huge sizes need
  // more bytes than 32 bits can count, so a size computed in 32 bits could wrap round and pass.
  const std::vector<Cas> cas = {
      {"2x2, 24 bits", {}, true},
      {"top-down rows", [](Bmp& b) { b.Hauteur = -2; }, true},
      {"1 bit, one row",
       [](Bmp& b) {
         // Two pixels of one bit fit in one byte, which is padded to a row of 4, so one row needs
         // just these 4 pixel bytes.
         b.BitsParPixel = 1;
         b.Hauteur = 1;
         b.OctetsPixels = 4;
       },
       true},
      {"run-length 8 bits",
       [](Bmp& b) {
         // Run-length rows have no fixed size, so the announced image size is what gets measured
         // against the file: 54 + 16 = 70 fits exactly.
         b.BitsParPixel = 8;
         b.Compression = 1;
         b.TailleImage = 16;
       },
       true},
      {"bad signature", [](Bmp& b) { b.Signature = "MB"; }, false},
      {"declared size beyond the bytes", [](Bmp& b) { b.TailleDeclaree = 71; }, false},
      {"pixels start beyond the bytes", [](Bmp& b) { b.DebutPixels = 71; }, false},
      {"pixels start inside the header", [](Bmp& b) { b.DebutPixels = 40; }, false},
      {"unknown header size", [](Bmp& b) { b.TailleEntete = 41; }, false},
      {"header larger than the bytes",
       [](Bmp& b) {
         // The file ends after 54 bytes, well short of the 14 + 124 = 138 this header would need.
         // A reader trusting the announced size would run past the end.
         b.TailleEntete = 124;
         b.OctetsPixels = 0;
       },
       false},
      {"rows missing", [](Bmp& b) { b.OctetsPixels = 15; }, false},
      {"width 0", [](Bmp& b) { b.Largeur = 0; }, false},
      {"negative width", [](Bmp& b) { b.Largeur = -2; }, false},
      {"height 0", [](Bmp& b) { b.Hauteur = 0; }, false},
      {"huge width", [](Bmp& b) { b.Largeur = 0x7FFFFFFF; }, false},
      {"huge height", [](Bmp& b) { b.Hauteur = -0x7FFFFFFF; }, false},
      {"two planes", [](Bmp& b) { b.Plans = 2; }, false},
      {"7 bits per pixel", [](Bmp& b) { b.BitsParPixel = 7; }, false},
      {"unknown compression", [](Bmp& b) { b.Compression = 4; }, false},
      {"run-length beyond the bytes",
       [](Bmp& b) {
         // One byte more than the accepted run-length case: 54 + 17 = 71, against a file of 70
         // bytes.
         b.BitsParPixel = 8;
         b.Compression = 1;
         b.TailleImage = 17;
       },
       false},
      {"run-length top-down",
       [](Bmp& b) {
         // The announced 8 bytes fit easily in the 16 present, so the negative height alone causes
         // the refusal. The BMP format allows top-down rows only for uncompressed pixels.
         b.BitsParPixel = 8;
         b.Compression = 1;
         b.TailleImage = 8;
         b.Hauteur = -2;
       },
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Bmp b;
    // Calling an empty std::function throws, hence the test before the call.
    if (c.Modifier) c.Modifier(b);
    const std::string octets = b.Octets();
    // The predicate and the constructor function are both checked on the same bytes, so they
    // cannot drift apart: what one accepts the other must keep byte for byte, and what one refuses
    // must make the other raise.
    EXPECT_EQ(TBitmapLogo::OctetsValides(octets), c.Valide);
    if (c.Valide)
      EXPECT_EQ(TBitmapLogo::DepuisOctets(octets).Octets(), octets);
    else
      AttendreErreur<EImageLogoIncorrecte>([&] { TBitmapLogo::DepuisOctets(octets); }, MsgImageLogoIncorrecte);
  }
  // Cut anywhere, a file is refused; no byte at all is the empty logo.
  const std::string entier = Bmp{}.Octets();
  // Lengths 1 to 69 are tried. Length 0 is left out because it is not a refused file but the empty
  // logo, checked just below.
  for (size_t n = 1; n < entier.size(); ++n) EXPECT_FALSE(TBitmapLogo::OctetsValides(entier.substr(0, n))) << n;
  EXPECT_TRUE(TBitmapLogo::DepuisOctets("").EstVide());
}

// The bytes of the stream a command 14 carries.
std::string OctetsDuFlux(const TCommandeEspion& ACommande) {
  // Each failed conversion returns a readable marker instead of crashing, so the comparison in the
  // calling test fails and shows which object was missing.
  auto* parametre = ConversionDynamique<TParametreObject>(ACommande.Parametres->GetParametre(""));
  if (!parametre) return "<no object>";
  auto* flux = ConversionDynamique<TStream>(parametre->GetValeur());
  if (!flux) return "<no stream>";
  std::string octets(static_cast<size_t>(flux->Size()), '\0');
  // The position left by the sender is unknown, and reading from there could miss the beginning of
  // the file.
  flux->SetPosition(0);
  if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  // Rewinds again because this is the command's own stream, not a copy, and the test goes on to
  // hand the same command to the peer.
  flux->SetPosition(0);
  return octets;
}

TEST(ParametresIdentite, CommandFourteenCarriesTheFileBytesExactlyAndThePeerTakesThem) {
  TBlocsZyv blocs;
  TBlocsZyv pair(false);
  const std::string fichier = Bmp{}.Octets();
  blocs.Identite_()->SetBitmapLogo(TBitmapLogo::DepuisOctets(fichier));
  // Follows a full logo so that it is a real change: the second command must clear what the first
  // one brought.
  blocs.Identite_()->SetBitmapLogo(TBitmapLogo());
  const auto& commandes = blocs.Espions[TBlocsZyv::Identite]->Commandes;
  ASSERT_EQ(commandes.size(), 2u);
  // Compared in hexadecimal so that a failure prints legible text instead of raw bytes.
  EXPECT_EQ(Hex(OctetsDuFlux(commandes[0])), Hex(fichier));
  // An empty logo still sends, an empty stream.
  EXPECT_EQ(OctetsDuFlux(commandes[1]), "");

  TDictionnaireParametres premiere(true, false);
  blocs.Identite_()->TraiterCommandeModification(-1, &premiere);  // nothing
  // The commands are fed in the order they were sent. The peer must hold the file after the first
  // for the clearing by the second to prove anything.
  pair.Identite_()->TraiterCommandeModification(commandes[0].Id, commandes[0].Parametres.get());
  EXPECT_EQ(pair.Identite_()->BitmapLogo().Octets(), fichier);
  pair.Identite_()->TraiterCommandeModification(commandes[1].Id, commandes[1].Parametres.get());
  EXPECT_TRUE(pair.Identite_()->BitmapLogo().EstVide());
}

TEST(ParametresIdentite, ABadReceivedLogoRaisesAndLeavesTheBlockUnchanged) {
  const std::string bon = Bmp{}.Octets();
  struct Cas {
    const char* Nom;
    // A function and not a ready parameter, so the object is created only when its case runs.
    std::function<TCustomParametre*()> Parametre;
  };
  // Builds the stream parameter of a command. UniqueObjet owns the stream until release hands it
  // to the parameter, which is then told to free it.
  const auto flux = [](const std::string& AOctets) -> TCustomParametre* {
    UniqueObjet<TFluxSerialisable> f(Creer<TFluxSerialisable>());
    if (!AOctets.empty()) f->WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Offset 3 is neither the start nor the end of the data, so the refusal does not depend on a
    // sender that rewinds its stream.
    f->SetPosition(3);
    auto* p = TCustomParametre::CreateParNom<TParametreObject>("", false);
    p->SetValeur(f.release());
    p->SetLibererValeur(true);
    return p;
  };
  const std::vector<Cas> cas = {
      {"truncated file", [&] { return flux(bon.substr(0, bon.size() - 1)); }},
      {"text", [&] { return flux("not a picture"); }},
      {"a string parameter", [] { return MakeChaine("BM", ""); }},
      {"an object that is no stream",
       [] {
         auto* p = TCustomParametre::CreateParNom<TParametreObject>("", false);
         // Here the parameter has the right type and its value the wrong one, whereas the string
         // case fails on the type of the parameter itself.
         p->SetValeur(Creer<TObject>());
         return p;
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBlocsZyv blocs;
    blocs.Identite_()->SetBitmapLogo(TBitmapLogo::DepuisOctets(bon));
    blocs.OublierCommandes();
    // Counted after the good logo is in place, since storing that one may already have added to
    // the count.
    const int sauvegardes = blocs.Espions[TBlocsZyv::Identite]->Sauvegardes;
    TDictionnaireParametres parametres(true, false);
    parametres.AjouterParametre(c.Parametre());
    AttendreErreur<EImageLogoIncorrecte>(
        [&] { blocs.Identite_()->TraiterCommandeModification(TParametresIdentite::idSetBitmapLogo, &parametres); },
        MsgImageLogoIncorrecte);
    EXPECT_EQ(blocs.Identite_()->BitmapLogo().Octets(), bon);
    EXPECT_TRUE(blocs.Commandes().empty());
    // An unchanged count shows that the bytes are checked before the block is saved for a
    // transaction, not only before the logo is replaced.
    EXPECT_EQ(blocs.Espions[TBlocsZyv::Identite]->Sauvegardes, sauvegardes);
  }
}

// A storage stand-in that keeps the logo the block holds when it is saved for the transactions.
class TPersistanceInstantanee : public TPersistanceEspion {
  NV_CLASSE(TPersistanceInstantanee, TPersistanceEspion)
 public:
  // Copies the logo at the moment of the save. If the block stored the new logo first, Sauvegarde
  // would hold the new one and the test would fail.
  void CheckInitTransaction() override {
    TPersistanceEspion::CheckInitTransaction();
    Sauvegarde = Bloc->BitmapLogo();
  }
  TParametresIdentite* Bloc = nullptr;
  TBitmapLogo Sauvegarde;
};

TEST(ParametresIdentite, ANewLogoIsStoredAfterTheBlockIsSavedSoThatARollbackRestoresTheOldOne) {
  TBlocsZyv blocs(false);
  TParametresIdentite& identite = *blocs.Identite_();
  const TBitmapLogo ancien = TBitmapLogo::DepuisOctets(Bmp{}.Octets());
  identite.SetBitmapLogo(ancien);
  UniqueObjet<TPersistanceInstantanee> persistance(Creer<TPersistanceInstantanee>());
  persistance->Bloc = &identite;
  identite.SetPersistanceParametresBase(persistance.get());

  Bmp autre;
  // With a width of 1 a row takes 3 bytes padded to 4, so 8 pixel bytes would do. The 16 present
  // are still accepted, and the file differs from the old one by its width field.
  autre.Largeur = 1;
  identite.SetBitmapLogo(TBitmapLogo::DepuisOctets(autre.Octets()));
  EXPECT_EQ(persistance->Sauvegardes, 1);
  EXPECT_EQ(persistance->Sauvegarde, ancien);
  EXPECT_EQ(persistance->Commandes.size(), 1u);

  // The rollback reads the saved block back.
  identite.SetPersistanceParametresBase(nullptr);
  identite.SetBitmapLogo(persistance->Sauvegarde);
  EXPECT_EQ(identite.BitmapLogo(), ancien);
}

TEST(ParametresIdentite, TheLogoSettingsOfANewBaseAndTheGroupedSetter) {
  TBlocsZyv blocs;
  // A reference to the block's own settings, while nouveau further down is a copy that can be
  // edited without touching the block.
  const TypeInfosLogo& l = blocs.Identite_()->InfosLogo();
  EXPECT_EQ(l, TypeInfosLogo{});
  EXPECT_EQ(l.FHeight, (std::array<uint16_t, 5>{9, 9, 8, 8, 8}));
  EXPECT_EQ(l.FStyle, (std::array<uint16_t, 5>{2, 2, 0, 1, 0}));
  EXPECT_EQ(l.Texte(1), "");
  EXPECT_EQ(l.Police(2), "");
  EXPECT_EQ(l.Couleur(5), 0);
  // The accessors count from 1 to 5, unlike the arrays behind them. Numbers 0 and 6 fall just
  // outside and give 0 instead of reading past the array.
  EXPECT_EQ(l.Height(0), 0);
  EXPECT_EQ(l.Height(6), 0);
  EXPECT_TRUE(blocs.Identite_()->BitmapLogo().EstVide());

  // The grouped setter sends one command per changed value, in its order.
  TypeInfosLogo nouveau = l;
  nouveau.FTailleB = 10;
  nouveau.FTexte[1] = "Lycée";
  nouveau.FCouleur[1] = 5;
  nouveau.FPolice[0] = "Sans";
  nouveau.FAlignementTexte = TypeAlignementTexte::Droit;
  blocs.Identite_()->SetInfosLogo(nouveau);
  std::vector<int32_t> ids;
  for (const TCommandeEspion* c : blocs.Commandes()) ids.push_back(c->Id);
  // Five values were changed and five commands left. The other entries of the arrays sent nothing,
  // and 12 coming before 9 shows that the order is neither that of the ids nor to be sorted.
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 7, 12, 9, 13}));
  EXPECT_EQ(blocs.Identite_()->InfosLogo(), nouveau);
}

}  // namespace
}  // namespace nv::test_parametres_identite
