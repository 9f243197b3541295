// The bytes of a database file, described in docs/formats/fichier_base.md: change the two together.
//
// One home for the constants that the database formatter (writer and reader), the skeleton and the
// file checker share: the 276-byte file header and its field offsets, the 4-byte base header, the
// block tags, the names of the skeleton's elements, the file version bytes written, and the
// signatures of the formatter classes known here with what each implies (text encoding, base header,
// journal form), in the order the product's formatter list asks them.
//
// Layout in short (little-endian, no padding): header at 0; base header at 276 when the reading
// class manages one; then an optional "PARAM" block, one "DATA" block per datum and the "CMD" journal.
// A tag is a string of the binary formatter: a 4-byte count, then its ASCII bytes.
//
// Everything here is constant; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "core/type_version.h"

namespace nv {

#pragma pack(push, 1)
// The file header: zero-filled before its fields are set, so every unused byte is 0.
struct TypeEnteteNetFichier {
  uint16_t Signature;          // the signature of the formatter class that wrote the file
  uint8_t VersionFichier;      // VersionFichierEcrite when written
  uint8_t SousVersionFichier;  // SousVersionFichierEcrite when written
  TypeVersion VersionBase;     // the program that wrote the file: name (ANSI, 1 + 255 bytes), 4 numbers
};
// The base header, present when the formatter class manages it.
struct TypeEnteteNetBase {
  int32_t NombreNetDonnees;  // the net data of the whole base when the file was written
};
#pragma pack(pop)

inline constexpr int32_t TailleEnteteNetFichier = 276;
inline constexpr int32_t TailleEnteteNetBase = 4;
static_assert(sizeof(TypeEnteteNetFichier) == TailleEnteteNetFichier);
static_assert(sizeof(TypeEnteteNetBase) == TailleEnteteNetBase);

// Offsets of the header's fields from the start of the file.
inline constexpr int32_t OffsetSignature = 0;
inline constexpr int32_t OffsetVersionFichier = 2;
inline constexpr int32_t OffsetSousVersionFichier = 3;
inline constexpr int32_t OffsetVersionBase = 4;
inline constexpr int32_t OffsetLongueurNomApplication = 4;  // one byte, 0..255
inline constexpr int32_t OffsetNomApplication = 5;          // 255 bytes, zero-filled past the length
inline constexpr int32_t OffsetNoVersion = 260;
inline constexpr int32_t OffsetNoSousVersion = 264;
inline constexpr int32_t OffsetNoRelease = 268;
inline constexpr int32_t OffsetNoSousRelease = 272;
// The base header, and the first block of a file without one.
inline constexpr int32_t OffsetEnteteNetBase = TailleEnteteNetFichier;
static_assert(offsetof(TypeEnteteNetFichier, Signature) == OffsetSignature);
static_assert(offsetof(TypeEnteteNetFichier, VersionFichier) == OffsetVersionFichier);
static_assert(offsetof(TypeEnteteNetFichier, SousVersionFichier) == OffsetSousVersionFichier);
static_assert(offsetof(TypeEnteteNetFichier, VersionBase) == OffsetVersionBase);
static_assert(OffsetVersionBase + offsetof(TypeVersion, NoVersion) == OffsetNoVersion);
static_assert(OffsetVersionBase + offsetof(TypeVersion, NoSousVersion) == OffsetNoSousVersion);
static_assert(OffsetVersionBase + offsetof(TypeVersion, NoRelease) == OffsetNoRelease);
static_assert(OffsetVersionBase + offsetof(TypeVersion, NoSousRelease) == OffsetNoSousRelease);

// The file version bytes every writer puts in the header.
inline constexpr uint8_t VersionFichierEcrite = 1;
inline constexpr uint8_t SousVersionFichierEcrite = 0;

// Block tags (pure ASCII: the same bytes in every encoding of the formatter classes).
inline constexpr const char* TagParametres = "PARAM";
inline constexpr const char* TagDonnee = "DATA";
inline constexpr const char* TagCommande = "CMD";

// Names of the skeleton's elements for the parameter block and for the whole journal.
inline constexpr const char* NomElementParametres = "PARAMETRES";
inline constexpr const char* NomElementCommandes = "COMMANDES";

// --- formatter classes known by signature ---------------------------------------------------------------

// The signature of the kernel's own database formatter class.
inline constexpr uint16_t SignatureNetDatabaseFormatter = 0;

// Text encodings of the formatter classes, as code pages.
inline constexpr int PageDeCodeUtf8 = 65001;
inline constexpr int PageDeCodeAnsi = 0;  // the system's ANSI code page (Windows-1252)

// How a class lays its file out after the 276-byte header.
enum class TypeDispositionFichierBase : uint8_t {
  AvecEnteteNetBase,  // the database layout with the 4-byte base header
  SansEnteteNetBase,  // the database layout, blocks from offset 276
  Propre,             // a layout of the class's own (the paged files of early versions)
};

// The form of the journal's commands.
enum class TypeFormeJournal : uint8_t {
  Courante,    // TFSFichierCommandes
  PlusFormat,  // TFSFichierCommandesPlusFormat: after the class name, a string and a Boolean to skip
  Propre,      // the class's own
};

struct TClasseFormatFichierBase {
  uint16_t Signature;
  const char* Classe;
  int PageDeCode;
  TypeDispositionFichierBase Disposition;
  TypeFormeJournal FormeJournal;
};

// The product's formatter classes, in the order its formatter list asks them; the first one that
// claims a file's signature reads the file. TWinFormatterZYV16 writes new files.
inline constexpr TClasseFormatFichierBase ClassesFormatFichierBase[] = {
    {0xBDED, "TWinFormatterZYV10", PageDeCodeAnsi, TypeDispositionFichierBase::Propre, TypeFormeJournal::Propre},
    {0xFFFF, "TWinFormatterZYVAvant10", PageDeCodeAnsi, TypeDispositionFichierBase::Propre, TypeFormeJournal::Propre},
    {0x0D0B, "TWinFormatterZYV14", PageDeCodeAnsi, TypeDispositionFichierBase::SansEnteteNetBase,
     TypeFormeJournal::PlusFormat},
    {0x0D0C, "TWinFormatterZYV15", PageDeCodeAnsi, TypeDispositionFichierBase::AvecEnteteNetBase,
     TypeFormeJournal::Courante},
    {0x1045, "TWinFormatterZYV16", PageDeCodeUtf8, TypeDispositionFichierBase::AvecEnteteNetBase,
     TypeFormeJournal::Courante},
};
inline constexpr size_t NombreClassesFormatFichierBase = std::size(ClassesFormatFichierBase);
// The class that writes new files.
inline constexpr const TClasseFormatFichierBase& ClasseFormatEcriture =
    ClassesFormatFichierBase[NombreClassesFormatFichierBase - 1];
static_assert(std::string_view(ClasseFormatEcriture.Classe) == "TWinFormatterZYV16");

// The known class of that name; nil when none.
constexpr const TClasseFormatFichierBase* ClasseFormatDeNom(std::string_view ANom) {
  for (const TClasseFormatFichierBase& classe : ClassesFormatFichierBase)
    if (ANom == classe.Classe) return &classe;
  return nullptr;
}

// The first known class of the signature; nil when none claims it.
constexpr const TClasseFormatFichierBase* ClasseFormatDeSignature(uint16_t ASignature) {
  for (const TClasseFormatFichierBase& classe : ClassesFormatFichierBase)
    if (classe.Signature == ASignature) return &classe;
  return nullptr;
}

}  // namespace nv
