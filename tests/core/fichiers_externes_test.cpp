// External files: the reports and their messages, the result's byte form and its reading back through
// both binary formatters, the exception it raises, a kind's root folder and the factory's interfaces.
#include "core/fichiers_externes.h"

#include <gtest/gtest.h>

#include "core/exceptions_serialisables.h"
#include "core/fichiers.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"

namespace nv {
namespace NV_FICHIER {

using test::Compte;
using test::H;

using ::nv::test::EcrireResultat;
using ::nv::test::FormatterSur;
using ::nv::test::RelireResultat;

// Walks a table of raw numbers rather than enumeration names, so that it can also cover numbers
// that have no message of their own.
TEST(FichiersExternes, EveryReportHasItsMessage) {
  struct Cas {
    unsigned valeur;
    const char* message;
  } cas[] = {
      {0, "Succès"},
      {1, "Erreur indéterminée"},
      {2, "Le fichier externe n'existe pas dans la base"},
      {3, "Le fichier externe est utilisé par un autre processus"},
      {4, "Le fichier physique est desynchronisé des informations de la base"},
      {5, "Erreur de copie de flux"},
      {6, "L'article n'existe pas dans la base"},
      {7, "Erreur lors de la création des répertoires"},
      {8, "Erreur lors du renommage du fichier physique"},
      {9, "Erreur lors de la suppression du fichier physique"},
      {10, "Erreur indéterminée"},
      {255, "Erreur indéterminée"},
  };
  for (const Cas& c : cas) {
    // The cast lets 10 and 255 through; both fall back to the message of report 1 instead of
    // failing.
    const auto compteRendu = static_cast<TypeCompteRenduActionFichierExterne>(c.valeur);
    IPtr<IResultat> r(Creer<TResultatFichierExterne>(compteRendu));
    EXPECT_EQ(r->GetMessage(), c.message) << c.valeur;
    // Report 0 is the one success; the fallback numbers count as errors too.
    EXPECT_EQ(r->GetEstUneErreur(), c.valeur != 0) << c.valeur;
    EXPECT_FALSE(r->GetEstAnnulation());
  }
}

TEST(FichiersExternes, ResultBytesAndRoundTrip) {
  // Nine bytes follow the class name: one for the flag, four for the number of children and four
  // for the report. Integers are little-endian, so report 3 is written 03 00 00 00.
  IPtr<IResultat> verrouille(Creer<TResultatFichierExterne>(CRFEX_FichierVerrouille));
  // Class name, temporary flag, no children, then the report as an unsigned 32-bit number.
  EXPECT_EQ(EcrireResultat(verrouille.get()), Compte("TRESULTATFICHIEREXTERNE") + H("00 00 00 00 00 03 00 00 00"));

  for (bool avecTaille : {false, true}) {
    SCOPED_TRACE(avecTaille ? "TBinaryFormatterWithSize" : "TBinaryFormatter");
    for (auto compteRendu : {CRFEX_OK, CRFEX_ArticleInexistant, CRFEX_ErreurSuppressionFichierPhysique}) {
      IPtr<IResultat> ecrit(Creer<TResultatFichierExterne>(compteRendu));
      // The children are written before the report, so a child misread by even one byte would
      // shift the report that follows it. A result without children would not show this.
      ecrit->Add(NouvelleErreur("détail"));
      // Reading must use the same formatter as writing: one of them precedes values with their
      // size and the other does not, so the two forms cannot be mixed.
      IPtr<IResultat> lu = RelireResultat(EcrireResultat(ecrit.get(), avecTaille), avecTaille);
      // varies: read back from bytes, the object is of the class they name
      auto* resultat = dynamic_cast<TResultatFichierExterne*>(lu.get());
      ASSERT_NE(resultat, nullptr);
      EXPECT_EQ(resultat->CompteRendu(), compteRendu);
      EXPECT_EQ(lu->GetMessage(), ecrit->GetMessage());
      ASSERT_EQ(lu->NombreFils(), 1);
      EXPECT_EQ(lu->Fils()[0]->GetMessage(), "détail");
    }
  }
  // Only the number's low byte gives the report.
  IPtr<IResultat> lu = RelireResultat(Compte("TRESULTATFICHIEREXTERNE") + H("00 00 00 00 00 06 01 00 00"));
  // The last four bytes, 06 01 00 00, are the number 0x106, or 262. Its low byte is 6, the report
  // of a missing article; the higher byte is ignored.
  ASSERT_TRUE(lu);
  // varies: read back from bytes, the object is of the class they name
  EXPECT_EQ(dynamic_cast<TResultatFichierExterne*>(lu.get())->CompteRendu(), CRFEX_ArticleInexistant);
}

TEST(FichiersExternes, RaiseExceptionCarriesTheReport) {
  try {
    // The static method builds the result from the report and raises an EResultat that carries it,
    // so a catcher gets both the text and the report.
    TResultatFichierExterne::RaiseException(CRFEX_FichierInexistant);
    FAIL() << "no exception";
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), "Le fichier externe n'existe pas dans la base");
    // The exception keeps its reference to the result, so this raw pointer stays usable throughout
    // the handler.
    auto* resultat = dynamic_cast<TResultatFichierExterne*>(e.GetResultat().get());
    ASSERT_NE(resultat, nullptr);
    EXPECT_EQ(resultat->CompteRendu(), CRFEX_FichierInexistant);
  }
}

TEST(FichiersExternes, RootFolderOfAKind) {
  // The expected value for a relative root depends on the folder the tests run in, so it is
  // computed rather than written out.
  const std::string courant = TPath::GetFullPath(".");
  struct Cas {
    const char* racine;
    const char* sousRepertoire;
    std::string attendu;
  } cas[] = {
      {"/data/ext", "lettres", "/data/ext/lettres"},
      {"/data/ext/", "lettres/envoyees", "/data/ext/lettres/envoyees"},
      {"/data/ext", "", "/data/ext/"},
      {"/data/ext/", "", "/data/ext/"},
      {"/data/ext", "/ailleurs", "/ailleurs"},
      {"/data/ext", "../voisin", "/data/voisin"},
      {"relatif", "x", TPath::Make(courant, "relatif/x")},
  };
  for (const Cas& c : cas) {
    // The root and the subfolder are joined, then expanded: "/data/ext" with "../voisin" passes
    // through "/data/ext/../voisin" and gives "/data/voisin". An absolute subfolder replaces the
    // root, and an empty one leaves the root with one trailing delimiter.
    TInfosGenreFichierExterne infos(3, c.racine, c.sousRepertoire, {OGFEX_APublier});
    EXPECT_EQ(infos.GetRepertoireRacine(), c.attendu) << c.racine << " + " << c.sousRepertoire;
  }
  TInfosGenreFichierExterne infos(2, "/r", "s", {OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes});
  EXPECT_EQ(infos.Genre(), 2u);
  // The options are a set: those given to the constructor are present, the others absent.
  EXPECT_TRUE(infos.Options().Contient(OGFEX_SuppressionFichiersObsoletes));
  EXPECT_FALSE(infos.Options().Contient(OGFEX_APublier));
}

// A product's configuration and factory, as the products build theirs.
class TConfigurationEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
  NV_CLASSE(TConfigurationEssai, TObjetInterfacable)
 public:
  // Stores the base without using it, so a base that is only an address is enough here.
  explicit TConfigurationEssai(TBaseXi* ABase)
      : TObjetInterfacable(true), Base(ABase), Genres(Creer<TAssociationCardinalObjet>(true, false)) {
    // Kind 2 is the sole kind registered; a request for another number finds nothing.
    Genres->SetValeur(2, new TInfosGenreFichierExterne(2, "/racine", "LettresTypes"));
  }
  // The static cast is unchecked and relies on Genres holding nothing but
  // TInfosGenreFichierExterne objects, as the constructor ensures. An unknown kind gives nil,
  // which the caller must test.
  TInfosGenreFichierExterne* InfosDuGenre(uint32_t AGenre) override {
    return static_cast<TInfosGenreFichierExterne*>(Genres->GetValeur(AGenre));
  }
  // Lends the association: the configuration keeps ownership, so the pointer is good only while
  // the configuration lives.
  TAssociationCardinalObjet* GetAssociationGenreInformations() override { return Genres.get(); }
  void Initialiser(const std::string& ANomBase) override { NomBase = ANomBase; }
  std::string GetRacineRepertoireTransaction() override { return "/racine/"; }

  TBaseXi* Base;
  std::string NomBase;
  UniqueObjet<TAssociationCardinalObjet> Genres;

 protected:
  // Tries the interface this class adds, then falls back to the base class. Without the first call
  // a query for the configuration interface would not be answered here; without the second, the
  // inherited interfaces would be lost.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IConfigurationFichierExterne>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The inherited constructors take the base and keep it; a concrete factory has only Instancier to
// supply.
class TInstanciateurEssai : public TInstanciateurConfigurationFichierExterne {
  NV_CLASSE(TInstanciateurEssai, TInstanciateurConfigurationFichierExterne)
 public:
  using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;
  // Makes a new configuration at each call and passes on the base received by the factory. The
  // smart pointer returned holds the reference.
  IPtr<IConfigurationFichierExterne> Instancier() override {
    return IPtr<IConfigurationFichierExterne>(Creer<TConfigurationEssai>(BaseXi()));
  }
};

TEST(FichiersExternes, FactoryMakesTheConfigurationOfItsBase) {
  // The base is never used by the factory itself: an opaque address stands for it.
  alignas(8) static char baseOpaque[8];
  auto* base = reinterpret_cast<TBaseXi*>(baseOpaque);
  // Kept as a plain IInterface so that the next line has to obtain the factory interface by query,
  // not through the static type.
  IPtr<IInterface> objet(static_cast<IInstanciateurConfigurationFichierExterne*>(Creer<TInstanciateurEssai>(base)));
  IPtr<IInstanciateurConfigurationFichierExterne> fabrique = Supports<IInstanciateurConfigurationFichierExterne>(objet);
  ASSERT_TRUE(fabrique);
  IPtr<IConfigurationFichierExterne> configuration = fabrique->Instancier();
  ASSERT_TRUE(configuration);
  // varies: the factory's result
  EXPECT_EQ(dynamic_cast<TConfigurationEssai*>(configuration.get())->Base, base);
  // In this configuration the call merely records the name; the kinds were already registered by
  // the constructor.
  configuration->Initialiser("Ecole");
  ASSERT_NE(configuration->InfosDuGenre(2), nullptr);
  EXPECT_EQ(configuration->InfosDuGenre(2)->GetRepertoireRacine(), "/racine/LettresTypes");
  EXPECT_EQ(configuration->InfosDuGenre(3), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv
