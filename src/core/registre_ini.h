// The settings file that stands for one registry hive on this system: an INI text whose sections are
// registry keys (their "\"-separated paths, spelled as the program wrote them) and whose entries are
// the keys' text values.
//
// File form (UTF-8, LF line ends, written by the program; a hand-edited file is read leniently):
//   [Software\Norvane\X\3.2\Session]
//   Base 1=/home/u/bases/ecole.zyv
//   NombreBasesMemorisees=5
// A value runs from the first "=" of its line to the line's end: nothing is trimmed, so blanks, "=" and
// ";" in a value are kept as they are. Bytes that would break the line structure are written "%XX"
// (two upper-case hexadecimal digits): in every part "%", CR, LF and NUL; in a value name also "=" and a
// leading "[", ";" or "#" (which would read as a section or a comment). Other bytes, non-ASCII UTF-8
// included, are written as they are. Reading: a trailing CR is dropped from each line, lines starting
// with ";" or "#" are comments, lines before the first section or without "=" are ignored, a "%" not
// followed by two hexadecimal digits stays literal, a later duplicate of a value replaces the earlier.
//
// Names of sections and values are matched ignoring case (Unicode case folding), as the registry
// does; the spelling kept is the one first written.
//
// Saving replaces the file atomically: the new text goes to a temporary file of the same folder, is
// flushed to disk, then renamed over the file, and the folder is flushed; a crash leaves either the old
// or the new file whole (at worst a stray temporary file, which the next locked write removes).
// Read-modify-write cycles of several processes are serialised by an exclusive lock on a companion
// file (`TVerrouFichierIni`).
//
// Documents are plain values; the functions keep no state and may be used from any thread.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// Two names of keys or values are the same name (ignoring case).
bool NomsRegistreEgaux(std::string_view a, std::string_view b);

class TDocumentIni {
 public:
  struct Valeur {
    std::string Nom;
    std::string Texte;
  };
  struct Section {
    std::string Nom;
    std::vector<Valeur> Valeurs;
  };

  // The document of a file's text; never fails (what cannot be read is skipped).
  static TDocumentIni Analyser(std::string_view ATexte);
  // The file's text.
  std::string Texte() const;

  const std::vector<Section>& Sections() const { return FSections; }
  // The section of that name, nullptr when absent.
  const Section* TrouverSection(std::string_view ANom) const;
  // The section of that name, added at the end when absent.
  Section& AssurerSection(std::string_view ANom);
  // Removes the sections AQuoi answers true for; answers how many went.
  size_t SupprimerSections(const std::function<bool(const Section&)>& AQuoi);

  static const Valeur* TrouverValeur(const Section& ASection, std::string_view ANom);
  // Sets the value, added at the end of the section when absent.
  static void DefinirValeur(Section& ASection, std::string_view ANom, std::string_view ATexte);

 private:
  std::vector<Section> FSections;
};

// The escaped forms of a section name, a value name and a value (see the top of this file), and back.
std::string EchapperSectionIni(std::string_view ATexte);
std::string EchapperNomIni(std::string_view ATexte);
std::string EchapperValeurIni(std::string_view ATexte);
std::string DesechapperIni(std::string_view ATexte);

enum class TypeLectureIni : unsigned char {
  Lu,        // the file was read
  Absent,    // no such file (the document is empty)
  Illisible  // the file exists but cannot be read, or is not a regular file
};
TypeLectureIni LireFichierIni(const std::string& AChemin, TDocumentIni& ADocument);

// Replaces the file atomically with the document's text. A new file gets AModeNouveau; an existing
// one keeps its permission bits. False (with errno set) when any step failed; the old file is then
// unchanged and no temporary file is left.
bool EnregistrerFichierIni(const std::string& AChemin, const TDocumentIni& ADocument, mode_t AModeNouveau);

// Deletes the temporary files a writer killed during EnregistrerFichierIni left beside AChemin. Only
// for a caller holding the file's TVerrouFichierIni (no other writer can then be under way).
void SupprimerTemporairesAbandonnes(const std::string& AChemin);

// An exclusive lock, across processes, on AChemin + ".lock" (created when missing), held for the
// object's life. Waits for another holder to release it.
class TVerrouFichierIni {
 public:
  explicit TVerrouFichierIni(const std::string& AChemin);
  ~TVerrouFichierIni();
  TVerrouFichierIni(const TVerrouFichierIni&) = delete;
  TVerrouFichierIni& operator=(const TVerrouFichierIni&) = delete;

  bool Pris() const { return FDescripteur >= 0; }

 private:
  int FDescripteur = -1;
};

}  // namespace nv
