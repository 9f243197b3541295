// Skeletons of database files built by hand from the file layout: the elements with their offsets and
// sizes, the journal gathered into one element, a file that ends inside a tag, a journal torn at every
// byte of its last block, and the copy of a file without one of its data.
#include "kernel/squelette_net_fichier.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/octets.h"
#include "kernel/formatters_net.h"

namespace nv::test_squelette {
namespace {

using ::nv::test::Compte;
using ::nv::test::Entier;
using ::nv::test::H;

// The 276-byte header: signature, 1, 0, then the version "SRV" 5.6.7.8.
std::string Entete(uint16_t ASignature) {
  // The version part is 272 bytes: a string field of 256 (length byte 3, the text, then zeros) and
  // four 32-bit integers at 256, 260, 264 and 268. With the two bytes of the signature and the two
  // of H("01 00") the header is 2 + 2 + 272 = 276 bytes.
  std::string version(272, '\0');
  version[0] = 3;
  version.replace(1, 3, "SRV");
  for (int i = 0; i < 4; ++i) version.replace(256 + 4 * i, 4, Entier(5 + i));
  return std::string(reinterpret_cast<const char*>(&ASignature), 2) + H("01 00") + version;
}

// The tag has a 4-byte count before its text, and the size behind it counts the content only:
// "abc" gives 4 + 5 + 4 + 3 = 16 bytes, the size expected of the PARAMETRES element.
std::string BlocParametres(const std::string& AContenu) {
  return Compte("PARAM") + Entier(static_cast<int32_t>(AContenu.size())) + AContenu;
}
// Name and class stand between the tag and the size, and the size leaves them out. MATIERES with
// its ten bytes of content takes 8 + 12 + 18 + 4 + 10 = 52 bytes, SALLES 8 + 10 + 16 + 4 + 3 = 41.
std::string BlocDonnee(const std::string& ANom, const std::string& AClasse, const std::string& AContenu) {
  return Compte("DATA") + Compte(ANom) + Compte(AClasse) + Entier(static_cast<int32_t>(AContenu.size())) + AContenu;
}
std::string BlocCommande(const std::string& AContenu) {
  return Compte("CMD") + Entier(static_cast<int32_t>(AContenu.size())) + AContenu;
}

// A file of two data and three commands, with a base header of 2 and a parameter block.
struct TFichierExemple {
  std::string Parametres = BlocParametres("abc");
  std::string Matieres = BlocDonnee("MATIERES", "TNetXiMatieres", "0123456789");
  std::string Salles = BlocDonnee("SALLES", "TNetXiSalles", "xyz");
  // Blocks of 13, 16 and 11 bytes. The last one has no content: a size of 0 is still a complete
  // command.
  std::vector<std::string> Commandes = {BlocCommande("un"), BlocCommande("deux!"), BlocCommande("")};
  // ANombre goes into the base header only; both data are written whatever its value.
  std::string Octets(int32_t ANombre = 2) const {
    std::string r = Entete(0) + Entier(ANombre) + Parametres + Matieres + Salles;
    for (const std::string& c : Commandes) r += c;
    return r;
  }
};

// A database formatter on the stream; ANomFichier names the file in its messages ("<flux>" when empty).
IPtr<INetDatabaseFormatter> FormatterSur(IFormatter* ASource, const std::string& ANomFichier = "") {
  TNetFormatter* f = ClasseNetFormatter<TNetDatabaseFormatter>()->CreateFromStream(ASource);
  IPtr<INetFormatter> garde(f);
  f->SetNomFichierFlux(ANomFichier);
  return Supports<INetDatabaseFormatter>(garde);
}

// The stream and the formatters are local and gone on return, so callers may ask the skeleton only
// for what it holds itself. An error of ConstruireSquelette leaves before the position is checked.
UniqueObjet<TSqueletteNetFichier> Squelette(const std::string& AOctets, const std::string& ANomFichier = "") {
  TStringStream flux(AOctets);
  IPtr<IBinaryFormatter> source(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
  // A position other than 0, so that a build that left the stream at its start would show. The
  // offsets the tests expect still count from the first byte of the file.
  flux.Seek(17, soBeginning);
  UniqueObjet<TSqueletteNetFichier> s(FormatterSur(source.get(), ANomFichier)->ConstruireSquelette());
  EXPECT_EQ(flux.Position(), 17) << "the position is restored";
  return s;
}

// Debut counts from the start of the file; Taille covers the whole block, tag and size field
// included.
struct ElementAttendu {
  std::string Nom;
  TypeGenreElementSquelette Genre;
  int64_t Debut;
  int64_t Taille;
};

void VerifierElements(const TSqueletteNetFichier& ASquelette, const std::vector<ElementAttendu>& AAttendus) {
  // A wrong count leaves this function before GetElement gets an index past the last element; the
  // calling test goes on.
  ASSERT_EQ(ASquelette.GetNombreElements(), static_cast<int32_t>(AAttendus.size()));
  for (size_t i = 0; i < AAttendus.size(); ++i) {
    SCOPED_TRACE(AAttendus[i].Nom);
    const TElementSquelette* e = ASquelette.GetElement(static_cast<int32_t>(i));
    EXPECT_EQ(e->Nom(), AAttendus[i].Nom);
    EXPECT_EQ(e->Genre(), AAttendus[i].Genre);
    EXPECT_EQ(e->Debut(), AAttendus[i].Debut);
    EXPECT_EQ(e->Taille(), AAttendus[i].Taille);
  }
}

}  // namespace

// With the block sizes of TFichierExemple the elements begin at 280, 296, 348 and 389, and the
// file ends at 429.
TEST(SqueletteNetFichier, ElementsOfAWholeFileWithTheJournalAsOneElement) {
  const TFichierExemple f;
  auto s = Squelette(f.Octets());
  EXPECT_EQ(s->EnteteNetFichier().VersionFichier, 1);
  EXPECT_EQ(s->EnteteNetFichier().VersionBase.NoSousRelease, 8u);
  EXPECT_TRUE(s->GestionEnteteNetBase());
  EXPECT_EQ(s->EnteteNetBase().NombreNetDonnees, 2);
  EXPECT_EQ(s->DebutPartieTronquee(), -1);
  EXPECT_EQ(s->GetNombreNetDonnees(), 2);
  // 276 bytes of header and 4 for the count of data.
  const int64_t p = 280;
  const int64_t m = p + static_cast<int64_t>(f.Parametres.size());
  const int64_t sa = m + static_cast<int64_t>(f.Matieres.size());
  const int64_t c = sa + static_cast<int64_t>(f.Salles.size());
  const int64_t journal = static_cast<int64_t>(f.Commandes[0].size() + f.Commandes[1].size() + f.Commandes[2].size());
  VerifierElements(*s, {{"PARAMETRES", GES_ParametresBase, p, 16},
                        {"MATIERES", GES_NetDonnee, m, static_cast<int64_t>(f.Matieres.size())},
                        {"SALLES", GES_NetDonnee, sa, static_cast<int64_t>(f.Salles.size())},
                        {"COMMANDES", GES_Commandes, c, journal}});
  // The last element reaches the end of the file: 389 + 40 = 429.
  EXPECT_EQ(c + journal, static_cast<int64_t>(f.Octets().size()));
}

// Without commands the skeleton has no COMMANDES element at all, rather than an empty one. In the
// second file the count says 3 while two data are complete; the six bytes behind them (the tag's
// count and "DA") do not make a third, so the error is the one of the count.
TEST(SqueletteNetFichier, FilesWithoutJournalOrEndingInsideATag) {
  const TFichierExemple f;
  const std::string sansJournal = Entete(0) + Entier(2) + f.Parametres + f.Matieres + f.Salles;
  auto s = Squelette(sansJournal);
  EXPECT_EQ(s->GetNombreElements(), 3);
  EXPECT_EQ(s->DebutPartieTronquee(), -1);
  // Inside a "DATA" tag: no further datum, so the count of data is checked.
  const std::string dansTagDonnee =
      Entete(0) + Entier(3) + f.Parametres + f.Matieres + f.Salles + Compte("DATA").substr(0, 6);
  ::nv::test::AttendreErreur<EExceptionLectureStream>([&] { Squelette(dansTagDonnee); },
                                                      "Nombre de tables lues inférieur au nombre de tables écrites");
  // Only a header: exactly 280 bytes, no element.
  EXPECT_EQ(Squelette(Entete(0) + Entier(0))->GetNombreElements(), 0);
}

TEST(SqueletteNetFichier, JournalTornAtEveryByteOfItsLastBlockEndsAtTheLastCompleteBlock) {
  TFichierExemple f;
  const std::string complet = f.Octets();
  // Taken before Commandes[2] is replaced: 429 - 11 = 418. The blocks in front do not change, so
  // the longer last block begins at the same offset.
  const int64_t debutDernier = static_cast<int64_t>(complet.size() - f.Commandes[2].size());
  f.Commandes[2] = BlocCommande("trois");
  const std::string avecDernier = f.Octets();
  // Cuts from 419 to 433, which keep 1 to 15 of the 16 bytes of the last block. A cut at 418 would
  // leave a whole shorter file and 434 is the whole block, so neither belongs here.
  for (size_t coupe = static_cast<size_t>(debutDernier) + 1; coupe < avecDernier.size(); ++coupe) {
    SCOPED_TRACE(coupe);
    auto s = Squelette(avecDernier.substr(0, coupe));
    // The torn part begins at the start of the block wherever the cut falls, in the tag, the size
    // or the content. The two commands before it keep the journal element in place.
    EXPECT_EQ(s->DebutPartieTronquee(), debutDernier);
    ASSERT_EQ(s->GetNombreElements(), 4);
    const TElementSquelette* journal = s->GetElement(3);
    EXPECT_EQ(journal->Debut() + journal->Taille(), debutDernier);
  }
  // Zeros only behind the last block are the room of a file open for writing: the journal ends at its
  // last block, nothing is torn. A block whose first byte did not land (written over the room last of
  // all) is a torn tail.
  const auto fin = static_cast<int64_t>(complet.size());
  struct Cas {
    const char* Nom;
    std::string Queue;
    int64_t DebutTronque;
  };
  // The second tail is two of the four bytes of a tag's count. The third is the block of "trois"
  // with the 03 of its count set to zero: it begins like free room, and only the non-zero bytes
  // further on tell it from the first case.
  const Cas cas[] = {
      {"zeros", std::string(700, '\0'), -1},
      {"the first bytes of a tag", H("03 00"), fin},
      {"a block without its first byte", H("00 00 00 00 43 4D 44 05 00 00 00") + "trois" + std::string(9, '\0'), fin},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // complet was built before Commandes[2] was replaced, so it ends with the empty command and
    // fin is 429.
    auto s = Squelette(complet + c.Queue);
    EXPECT_EQ(s->DebutPartieTronquee(), c.DebutTronque);
    ASSERT_EQ(s->GetNombreElements(), 4);
    EXPECT_EQ(s->GetElement(3)->Debut() + s->GetElement(3)->Taille(), fin);
  }
}

// The messages name the file: the name given to the formatter made on the stream, "<flux>" without one.
TEST(SqueletteNetFichier, CorruptSizesAreRefusedWithTheirMessages) {
  const TFichierExemple f;
  struct Cas {
    const char* Nom;
    std::string Octets;
    std::string Message;
  };
  // The message tells which stage of the reading refused the file. A wrong count of data has one
  // message for both directions: here two data against a count of 1, in an earlier test two
  // against 3. A command size of -5 is an error, whereas a command cut short merely ends the
  // journal.
  const std::vector<Cas> cas = {
      {"header cut", Entete(0).substr(0, 200), "LireEnteteFichier copie.zyv : Erreur chargement"},
      {"base header cut", Entete(0) + H("02 00"), "LireEnteteFichier copie.zyv : Erreur chargement"},
      {"parameter size past the end", Entete(0) + Entier(0) + Compte("PARAM") + Entier(1000),
       "LireEnteteFichier copie.zyv : Erreur chargement"},
      {"datum size past the end",
       Entete(0) + Entier(1) + Compte("DATA") + Compte("X") + Compte("C") + Entier(99) + "ab",
       "Différence de taille écrite et lue de la netdonnee X"},
      {"negative datum size", Entete(0) + Entier(1) + Compte("DATA") + Compte("X") + Compte("C") + Entier(-1),
       "Différence de taille écrite et lue de la netdonnee X"},
      {"more data than written", Entete(0) + Entier(1) + f.Matieres + f.Salles,
       "Nombre de tables lues inférieur au nombre de tables écrites"},
      {"negative command size", Entete(0) + Entier(0) + Compte("CMD") + Entier(-5) + "abcdef",
       "LireCommande copie.zyv : Erreur chargement"},
  };
  // Every case gets the file name, though the messages about a datum or the count of data do not
  // contain it. The two checks behind the loop are for a formatter without a name.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ::nv::test::AttendreErreur<EExceptionLectureStream>([&] { Squelette(c.Octets, "copie.zyv"); }, c.Message);
  }
  ::nv::test::AttendreErreur<EExceptionLectureStream>([&] { Squelette(Entete(0).substr(0, 200)); },
                                                      "LireEnteteFichier <flux> : Erreur chargement");
  ::nv::test::AttendreErreur<EExceptionLectureStream>(
      [&] { Squelette(Entete(0) + Entier(0) + Compte("CMD") + Entier(-5) + "abcdef"); },
      "LireCommande <flux> : Erreur chargement");
}

TEST(SqueletteNetFichier, CopyWithoutOneDatumReadsBackWithOneDatumFewer) {
  const TFichierExemple f;
  TStringStream flux(f.Octets());
  IPtr<IBinaryFormatter> source(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
  // Made here rather than through Squelette, whose stream is gone on return: the formatter that
  // built the skeleton also writes the copy, with its source still open.
  IPtr<INetDatabaseFormatter> formatter = FormatterSur(source.get());
  UniqueObjet<TSqueletteNetFichier> s(formatter->ConstruireSquelette());
  TStringStream copie;
  IPtr<IBinaryFormatter> cible(Creer<TBinaryFormatter>(nullptr, false, &copie, false));
  formatter->EcrireDepuisSquelette(s.get(), cible.get(), {"MATIERES"});
  // The count in the base header goes from 2 to 1; the remaining blocks are the same bytes in the
  // same order, journal included.
  const std::string attendu =
      Entete(0) + Entier(1) + f.Parametres + f.Salles + f.Commandes[0] + f.Commandes[1] + f.Commandes[2];
  EXPECT_EQ(copie.DataString(), attendu);
  auto relu = Squelette(copie.DataString());
  EXPECT_EQ(relu->GetNombreNetDonnees(), 1);
  // SALLES moves up to index 1, behind PARAMETRES at 0.
  EXPECT_EQ(relu->GetElement(1)->Nom(), "SALLES");
}

// Both outcomes are accepted: an error derived from Exception, or a skeleton whose elements lie
// inside the damaged bytes. Anything else thrown fails the test.
TEST(SqueletteNetFichier, DamagedFilesGiveAnErrorOrASkeletonWithinTheFile) {
  const std::string base = TFichierExemple().Octets();
  // The fixed seed gives the same 3000 files on each run, so the round in the trace is enough to
  // find a failing one again.
  std::mt19937 aleatoire(20261213);
  for (int tour = 0; tour < 3000; ++tour) {
    std::string octets = base;
    const int changements = 1 + static_cast<int>(aleatoire() % 4);
    for (int i = 0; i < changements; ++i) {
      // The position is below the current length, so the resize can only shorten and the insertion
      // goes before an existing byte.
      const size_t position = aleatoire() % octets.size();
      switch (aleatoire() % 3) {
        case 0: octets[position] = static_cast<char>(aleatoire()); break;
        case 1: octets.resize(position); break;
        default: octets.insert(position, 1, static_cast<char>(aleatoire())); break;
      }
      // A cut at position 0 empties the string, and the next change would then take a remainder by
      // zero.
      if (octets.empty()) octets = "x";
    }
    SCOPED_TRACE(tour);
    try {
      auto s = Squelette(octets);
      for (int32_t i = 0; i < s->GetNombreElements(); ++i) {
        const TElementSquelette* e = s->GetElement(i);
        ASSERT_GE(e->Debut(), 0);
        ASSERT_LE(e->Debut() + e->Taille(), static_cast<int64_t>(octets.size()));
      }
    } catch (const Exception&) {
    }
  }
}

}  // namespace nv::test_squelette
