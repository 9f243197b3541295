// The database formatters of this product's files and its formatter list.
//
// A file is read by the first class of `TListeNetFormatterClassZYV` that claims its first 16-bit word,
// asked in this order: 0xBDED `TWinFormatterZYV10` (the paged files of version 10 to 13), 0xFFFF
// `TWinFormatterZYVAvant10` (older files: their version only, nothing else is read), 0x0D0B
// `TWinFormatterZYV14`, 0x0D0C `TWinFormatterZYV15`, 0x1045 `TWinFormatterZYV16` (the block layout of
// kernel/formatters_net.h: without the 4-byte base header and with the older journal form for 14, with
// it from 15). Texts are Windows-1252 in every file but those of 16, which are UTF-8 and the only ones
// written.
//
// Every class but the one before 10 translates the names of the data written by bases older than
// 15.0.99 (three numbers compared) to the names they have today (`TraduireNomNetDonneeZYV`).
//
// The version-10 layout (little-endian, packed):
//   0    20 bytes: signature (u16), 2 bytes unread, the sizes of the base header, of the parameter
//        section, of a table header and of a page header (4 × i32; the last two are not used: a table
//        header is always 208 bytes and a page header 8);
//   20   the base header (at most 276 bytes, a larger one is refused): the version (272 bytes) and
//        the number of tables N, of which N - 1 are read;
//   then the parameter section, read by the base file's parameter reader;
//   then N - 1 table headers of 208 bytes: the name (ANSI short string of capacity 131), the record
//        size written (unused), the offsets of the first and last pages, 16 u32 of which the first is
//        the ident counter;
//   pages anywhere in the file: size of the page (header included, i32), offset of the next page
//        (i32, 0 or below ends the chain), then records of the table's storage size back to back.
// A chain that visits a page twice, a page that leaves the file and a record that overruns its page
// are reading errors ("LireDonnee : Erreur lecture de l'entête"), so that no file makes reading loop.
//
// Threads: the descriptors are immutable; one thread per formatter (kernel/formatters_net.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/format_fichier_base.h"
#include "kernel/formatters_net.h"

namespace nv {

class TNetXi;

// The messages of the version-10 reader (the datum name in place of %s).
inline constexpr const char* MsgLireDonneeEnteteZYV10 = "LireDonnee : Erreur lecture de l'entête";
inline constexpr const char* MsgLireDonneeEnErreurZYV10 = "LireDonnee de %s en erreur";
inline constexpr const char* MsgErreurCreationDoublonZYV10 = "Erreur création doublon";

// The name under which a datum stored as ANom by a base of version AVersion is known today; empty
// when the name is not renamed (bases of 15.0.99 and later never are).
std::string TraduireNomNetDonneeZYV(const std::string& ANom, const TypeVersion& AVersion);

// The files before version 10: only their version is read (at offset 2, four u16).
class TWinFormatterZYVAvant10 : public TNetFormatter {
  NV_CLASSE(TWinFormatterZYVAvant10, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  // Reads nothing and leaves the position at the end: no data, no journal.
  void LireEntete(IPtr<IErreur>& AErreur) override;
  int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitNorvane& AProduit) override;

  static uint16_t SignatureFichier() { return ClasseFormatDeNom("TWinFormatterZYVAvant10")->Signature; }
  static TEncodage* EncodageFichier();
  static TypeProduitNorvane GetProduitNorvane() { return PNV_ZYV; }
  static bool EstConcerneEnLecture(const TNetFormatterClass* AClasse, uint16_t ASignature, const std::string& ASuffixe,
                                   IFormatter* AFormatter);
};

#pragma pack(push, 1)
struct TypeTaillesEntetesZYV10 {
  uint16_t Signature;
  uint16_t NonLu;
  int32_t TailleEnteteBase;
  int32_t TailleParametresBase;
  int32_t TailleEnteteTable;
  int32_t TailleEntetePage;
};
struct TypeEnteteBaseZYV10 {
  TypeVersion Version;
  uint32_t NombreTables;
};
struct TypeEnteteTableZYV10 {
  uint8_t LongueurNom;
  char NomTable[131];
  uint32_t TailleArticle;
  int32_t PremierePage;
  int32_t DernierePage;
  uint32_t InfosEntete[16];
};
struct TypeEntetePageZYV10 {
  int32_t TaillePage;
  int32_t PageSuivante;
};
#pragma pack(pop)
static_assert(sizeof(TypeTaillesEntetesZYV10) == 20);
static_assert(sizeof(TypeEnteteBaseZYV10) == 276);
static_assert(sizeof(TypeEnteteTableZYV10) == 208);
static_assert(sizeof(TypeEntetePageZYV10) == 8);

// The paged files of versions 10 to 13.
class TWinFormatterZYV10 : public TNetFormatter {
  NV_CLASSE(TWinFormatterZYV10, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  // The sizes, the base header (the base takes its version), then the parameter section; errors are
  // answered, and end the reading.
  void LireEntete(IPtr<IErreur>& AErreur) override;
  // Another table header follows: N - 1 of a file announcing N. After the last one the position is
  // put at the end of the file, as these files have no journal.
  bool EstBlocDonnee() override;
  // One table header and its pages; the table read (nil when the base does not know the name). An
  // unreadable header or page raises EExceptionLectureFichier; the errors of the records are answered
  // under "LireDonnee de %s en erreur".
  void LireDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) override;
  void TraduireNomNetDonnee(const std::string& ANom, const TypeVersion& AVersion, std::string& ANomTraduit) override;
  int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitNorvane& AProduit) override;

  const TypeEnteteBaseZYV10& EnteteBase() const { return FEnteteBase; }

  static uint16_t SignatureFichier() { return ClasseFormatDeNom("TWinFormatterZYV10")->Signature; }
  static TEncodage* EncodageFichier();
  static TypeProduitNorvane GetProduitNorvane() { return PNV_ZYV; }
  static bool EstConcerneEnLecture(const TNetFormatterClass* AClasse, uint16_t ASignature, const std::string& ASuffixe,
                                   IFormatter* AFormatter);

 private:
  // The pages of one table from APremierePage, each record created in ANetXi; errors into AErreur
  // (headed AEntete).
  void LirePages(TNetXi* ANetXi, int32_t APremierePage, const std::string& AEntete, IPtr<IErreur>& AErreur);
  // One stored record (ANet, TailleNetArticle bytes) created in the table.
  void LireArticle(TNetXi* ANetXi, const std::vector<uint8_t>& ANet, const std::string& AEntete,
                   IPtr<IErreur>& AErreur);

  TypeEnteteBaseZYV10 FEnteteBase{};
  uint32_t FNbTablesLues = 0;
  bool FLectureArretee = false;
};

// The block layout with the product's name translation.
class TCustomNetDataBaseFormatterZYV : public TNetDatabaseFormatter {
  NV_CLASSE(TCustomNetDataBaseFormatterZYV, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  void TraduireNomNetDonnee(const std::string& ANom, const TypeVersion& AVersion, std::string& ANomTraduit) override;
  static TypeProduitNorvane GetProduitNorvane() { return PNV_ZYV; }
  static TEncodage* EncodageFichier();
};

class TWinFormatterZYV14 : public TCustomNetDataBaseFormatterZYV {
  NV_CLASSE(TWinFormatterZYV14, TCustomNetDataBaseFormatterZYV)
 public:
  using TCustomNetDataBaseFormatterZYV::TCustomNetDataBaseFormatterZYV;
  static uint16_t SignatureFichier() { return ClasseFormatDeNom("TWinFormatterZYV14")->Signature; }
  static bool GestionEnteteNetBase() { return false; }
  static TypeClasseFormatSerialisation FormatCommandes();
};

class TWinFormatterZYV15 : public TCustomNetDataBaseFormatterZYV {
  NV_CLASSE(TWinFormatterZYV15, TCustomNetDataBaseFormatterZYV)
 public:
  using TCustomNetDataBaseFormatterZYV::TCustomNetDataBaseFormatterZYV;
  static uint16_t SignatureFichier() { return ClasseFormatDeNom("TWinFormatterZYV15")->Signature; }
};

class TWinFormatterZYV16 : public TCustomNetDataBaseFormatterZYV {
  NV_CLASSE(TWinFormatterZYV16, TCustomNetDataBaseFormatterZYV)
 public:
  using TCustomNetDataBaseFormatterZYV::TCustomNetDataBaseFormatterZYV;
  static uint16_t SignatureFichier() { return ClasseFormatDeNom("TWinFormatterZYV16")->Signature; }
  static TEncodage* EncodageFichier();
};

// Writes with TWinFormatterZYV16; reads with the five classes in the order above.
class TListeNetFormatterClassZYV : public TListeNetFormatterClass {
  NV_CLASSE(TListeNetFormatterClassZYV, TListeNetFormatterClass)
 protected:
  void Initialiser() override;
};

}  // namespace nv
