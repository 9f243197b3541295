// Examination of one database file's bytes, for the people who run the server: what its header
// says, the map of its blocks (the skeleton), the journal's commands by class name, and whether the
// file is sound; with two renderings, readable text and one JSON document.
//
// The walk is the database formatter's own: a `TNetDatabaseFormatter` created on a memory copy of
// the file reads the header, tests and maps every block with a skeleton constructor, and checks every
// size and the count of data, exactly as the server does when it builds a skeleton. The examination
// only adds what a file without its base needs:
//   - the reading class is chosen by the file's signature through a formatter list, as the server
//     chooses it; the list holds the formatter classes known by signature (kernel/format_fichier_base.h),
//     which give the text encoding, whether the 4-byte base header is there and the journal form. A
//     file whose signature no class claims is damaged, with the server's message;
//   - a class that manages a base header, in a file whose first block starts at offset 276 or that ends
//     there, would read the block's first bytes as the base header: the file is damaged, and said so;
//     so is a file whose first block starts at 280 for a class that manages none;
//   - a class with a layout of its own (the paged files of early versions) is not read here: its blocks
//     are mapped with the database layout, the base header guessed by which of the offsets 276 and 280
//     starts a block, and the verdict is "not verified" whatever the map finds;
//   - each "CMD" block's content is decoded without a base and without executing anything: its class
//     name as stored (the journal's alias), the class the alias designates, the datum name, and for an
//     article command its kind C/M/S and ident, for a parameter command the block's name and method;
//     every read is bounded by the block's size.
// Every message names the file (its name as given, "<flux>" when none is).
// A fault stops the walk: the elements mapped before it stay in the result, with the exception's class
// and message and the offset of the block being read. A journal cut short by a crash is reported as
// a torn tail at its offset (the server opens such a file, replays the complete commands and cuts the
// tail off). A command whose content cannot be decoded makes the file damaged too (the server could
// not replay it), and the walk goes on to list the following blocks.
// Last, a file read with the database layout is checked for the invariants of a sound file that reading
// does not refuse (InvariantsFichierBase): a file that breaks one is damaged, with the list of what it
// breaks beside the exception that stopped the walk, if any.
//
// Everything is plain data; nothing is kept between two calls. Threads: any thread, one call at a time
// per result (the class meta-information registry is read under its own lock).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// NonVerifie: the reading class has a layout of its own, which the examination does not read.
enum class TypeVerdictInspection : uint8_t { Sain, Endommage, JournalTronque, NonVerifie };

struct TElementInspecte {
  std::string Genre;  // "PARAMETRES", "DATA" or "COMMANDES"
  std::string Nom;
  int64_t Debut = 0;
  int64_t Taille = 0;
};

struct TCommandeInspectee {
  int64_t Debut = 0;      // offset of the "CMD" tag
  int64_t Taille = 0;     // the whole block, tag and size field included
  std::string NomStocke;  // the class name as the journal stores it (an alias such as "MA")
  std::string NomClasse;  // the class it designates; empty when the name is unknown
  std::string NomDonnee;
  char Nature = 0;  // 'C', 'M' or 'S' for an article command whose kind was decoded; 0 otherwise
  bool AvecIdent = false;
  uint32_t Ident = 0;
  std::string NomParametres;  // parameter command
  bool AvecIdentifiantMethode = false;
  int32_t IdentifiantMethode = 0;
  std::string Erreur;  // why the content could not be decoded; empty when it could
  // An article command: the length of its article block (current journal form; -1 in the older form)
  // and the size of its record (-1 when the block is too short to hold it).
  int32_t LongueurBloc = -1;
  int32_t TailleEnregistrement = -1;
};

struct TResultatInspection {
  std::string NomFichier;
  int64_t TailleFichier = 0;

  // The 276-byte header; EnteteLu is false when the file is shorter.
  bool EnteteLu = false;
  uint16_t Signature = 0;
  uint8_t VersionFichier = 0;
  uint8_t SousVersionFichier = 0;
  std::string NomApplication;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;

  // The reading class the signature selects ("" when none claims it), its encoding, whether it reads
  // a layout of its own (then the elements are a guess); whether the file has the base header, and
  // why: the class's switch, the guess, or the class and the file disagreeing.
  std::string ClasseConnue;
  std::string Encodage;
  bool DispositionPropre = false;
  bool EnteteNetBase = false;
  int32_t NombreNetDonnees = 0;
  std::string DecisionEnteteNetBase;

  std::vector<TElementInspecte> Elements;
  std::vector<TCommandeInspectee> Commandes;

  TypeVerdictInspection Verdict = TypeVerdictInspection::Sain;
  // The exception that stopped the walk (or the command fault); for a file not verified, where the
  // guessed map stopped (empty when it reached the end).
  std::string ClasseException;
  std::string Message;
  int64_t Position = -1;                // offset of the fault when known
  int64_t PositionPartieTronquee = -1;  // where a torn journal tail starts; -1 when there is none
  // Where zeros only start behind the last block (the room a writer keeps ahead of the journal, which
  // no reader takes for a torn tail); -1 when there are none.
  int64_t DebutZerosFinaux = -1;
  // What the file breaks of the invariants of a sound file (InvariantsFichierBase); empty when nothing.
  std::vector<std::string> Invariants;

  bool EstSain() const { return Verdict == TypeVerdictInspection::Sain; }
};

// Examines the bytes of a database file; ANomFichier names it in the messages. Never raises for any
// content.
TResultatInspection InspecterFichierBase(const std::string& AOctets, const std::string& ANomFichier);

// The invariants of a sound file that reading does not refuse (docs/formats/fichier_base.md,
// "Invariants"), checked on an examination's map and the file's bytes: in a file of the class that
// writes new files, the header's version bytes and its zeros past the application name; the blocks one after the other
// from the end of the headers to the end of the file (or to a torn tail), the parameter block first, the journal last,
// each datum named and stored once; in the journal, each article block as long as its ident, size and record when the
// class its datum's "DATA" block names writes a record of a fixed size (DispositionNetArticle), at least as long
// otherwise (a record written field by field, or a datum whose class is unknown here), and the sequence of the changes
// of each article (by datum and ident): no creation of an article alive in the journal (created or modified since its
// last deletion there), no change of an article after its deletion there. One text per fault, naming the offset and,
// for a command, its rank; empty for a file that satisfies them. Only the map of the walk is read: after a fault, what
// precedes it. Never raises.
std::vector<std::string> InvariantsFichierBase(const TResultatInspection& AResultat, const std::string& AOctets);

// How the net tables of a storage class write their net record into a journal's article block, as the
// tables built in this process tell it (each net table notes its class once its article information is
// set, TCustomNetTable::AfterConstruction): Fixe, exactly its size's raw bytes (no managed field);
// ParChamps, field by field (the fixed part, then the table's own fields: the block is longer than its
// size says); Inconnue, a class of which this process built no table, or whose tables said both.
enum class TypeDispositionNetArticle : uint8_t { Inconnue, Fixe, ParChamps };
// Notes how the tables of the class named ANomClasse (the name a "DATA" block gives it) write their
// record. Any thread.
void NoterDispositionNetArticle(std::string_view ANomClasse, bool ATailleFixe);
TypeDispositionNetArticle DispositionNetArticle(std::string_view ANomClasse);

// Reads the whole file read-only with the sharing rules of the base files (a file that the server
// holds exclusively is refused). False with the reason in AErreur when it cannot be read.
bool LireFichierBase(const std::string& ANomFichier, std::string& AOctets, std::string& AErreur);

// The readable rendering: header, elements, commands, the invariants broken, the room of zeros when
// there is one ("Réserve de zéros : offset <start>, taille <bytes>"), then the verdict line.
std::string InspectionEnTexte(const TResultatInspection& AResultat);
// One JSON document (UTF-8; invalid bytes of the file's strings become U+FFFD), ending with the torn
// part's offset ("partieTronquee") and the room of zeros ("reserveZeros": its "debut" and "taille"),
// each null when there is none.
std::string InspectionEnJson(const TResultatInspection& AResultat);
// The one-line reason of a damaged file ("" for a sound one).
std::string RaisonInspection(const TResultatInspection& AResultat);

// Text of a verdict: "sain", "endommagé", "journal tronqué", "non vérifié".
const char* TexteVerdict(TypeVerdictInspection AVerdict);

}  // namespace nv
