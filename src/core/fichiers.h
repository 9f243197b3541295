// Small static operations over the file system: paths (`TPath`), folders (`TDirectory`) and files
// (`TFile`), plus the folder of the running program and the system's file copy and move.
//
// Paths are UTF-8 POSIX paths with '/' as delimiter. A name "has a drive part of its own" when it is
// absolute: on this system the root of the tree plays the role of the drive.
//
// Search masks: the last component of a pattern may hold '*' (any run of characters) and '?' (one
// character); names are matched ignoring case, and a mask ending with ".*" also matches names without
// extension ("*.*" matches every name), as the product's masks expect. A plain name (no wildcard)
// finds the entry of that exact spelling when it exists, otherwise the entries equal to it ignoring
// case.
//
// Folders: a symbolic link is never a folder here, even when it leads to one. Listings, counts, copies
// and deletions do not walk into links, so a link cannot make a walk loop nor a deletion reach outside
// the tree it was asked for; deleting a folder's content deletes its links, not their targets.
//
// Failure handling: tests and look-ups never raise (false, 0, an empty text or list); `SameFile`
// raises EFOpenError for a file it cannot open; `TDirectory.Delete` and `DeleteContent` answer an
// error object (nil on success) and never raise; copies of single files inside `CopyDirectory` may
// fail silently.
//
// Threads: every operation is independent, except the current folder (relative paths), the error
// maker (`DefinirCreateurErreur`) and the program's folder (`DefinirDossierProgramme`), which are
// process-wide and set by the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/objet_interfacable.h"
#include "core/resultat.h"

namespace nv {

class TPath : public TClasseNonInstanciable {
 public:
  static constexpr char VolumeSeparatorChar = ':';
  static constexpr char PathSeparator = ';';
  static constexpr char DirectorySeparatorChar = '/';

  // AFileName alone when ADirectory is empty or when AFileName is absolute; otherwise ADirectory, a
  // delimiter when it does not end with one, and AFileName. With AExpand the result is made absolute.
  static std::string Make(const std::string& ADirectory, const std::string& AFileName, bool AExpand = false);
  // The absolute path: relative parts resolved against the current folder, "." and ".." removed; a
  // trailing delimiter is kept. Empty for an empty path.
  static std::string GetFullPath(const std::string& APath);
  // A file or a folder of that name exists.
  static bool Exists(const std::string& APath);
  // Every %NAME% replaced by the value of the environment variable NAME (an unknown variable stays as
  // written), trailing NUL characters removed; empty for an empty path.
  static std::string SubstituerVariablesDEnvironnement(const std::string& APath);
};

// The system's temporary folder ($TMPDIR, else /tmp), with its trailing delimiter.
std::string RepertoireTemporaire();

// The special folders known on this system: the user's documents and profile ($HOME), the user's
// roaming settings ($XDG_CONFIG_HOME, else ~/.config), the user's local data ($XDG_DATA_HOME, else
// ~/.local/share) and the data common to every user (/var/lib).
inline constexpr int32_t CSIDL_PERSONAL = 0x0005;
inline constexpr int32_t CSIDL_APPDATA = 0x001A;
inline constexpr int32_t CSIDL_LOCAL_APPDATA = 0x001C;
inline constexpr int32_t CSIDL_COMMON_APPDATA = 0x0023;
inline constexpr int32_t CSIDL_PROFILE = 0x0028;

// Called with 1 after each file met by a folder copy (the progress of a wait window).
using TProgresserCopie = std::function<void(uint32_t AVariation)>;

class TDirectory : public TClasseNonInstanciable {
 public:
  // False for an empty path; otherwise creates the folder with every missing parent and answers
  // whether the folder exists afterwards.
  static bool CreateDirectory(const std::string& APath);
  static bool Exists(const std::string& APath);
  // The names of the sub-folders of APath, in the system's order, leaving out those beginning with ".".
  static std::vector<std::string> GetDirectories(const std::string& APath);
  // The names of the entries matching TPath::Make(APath, AMasque, true): every entry that is not a
  // folder, plus, when AQueLesFichiers is false, the folders whose name does not begin with ".".
  static std::vector<std::string> GetFiles(const std::string& APath, const std::string& AMasque,
                                           bool AQueLesFichiers = true);
  // The number of entries of APath that are not folders.
  static int32_t FilesCount(const std::string& APath);
  // The entries matching AFiltre in APath that are not folders, plus, for each sub-folder not beginning
  // with ".", its own AllFilesCount with the filter "*.*".
  static int32_t AllFilesCount(const std::string& APath, const std::string& AFiltre = "*.*");
  // Copies the tree of APath into APathDest without replacing existing files: a destination folder is
  // created when a file is copied into it, or, with AAvecRecopieDesRepertoireVide, when its source
  // holds sub-folders. Failed copies of single files are skipped. A destination inside the source is
  // never copied into itself.
  static void CopyDirectory(const std::string& APath, const std::string& APathDest, bool AAvecRecopieDesRepertoireVide,
                            const TProgresserCopie& AProgression = {});
  // Deletes the entries of APath matching AFiltre (sub-folders with their whole content); stops at the
  // first failure and answers its error; nil when everything matching went.
  static IPtr<IErreur> DeleteContent(const std::string& APath, const std::string& AFiltre = "*.*");
  // Deletes the folder, first its whole content when ARecursive; nil on success, otherwise the content
  // error with the folder error as its sub-result, or the folder error alone.
  static IPtr<IErreur> Delete(const std::string& APath, bool ARecursive);
  // The folder of this system that stands for the shell's special folder ACSIDL_Folder (see the CSIDL_
  // constants below), without trailing delimiter; empty for any other number or when the folder does
  // not exist. AHandle is not used.
  static std::string SpecialFolder(int32_t ACSIDL_Folder, uintptr_t AHandle = 0);
};

class TFile : public TClasseNonInstanciable {
 public:
  // A file (anything but a folder) of that name exists.
  static bool Exists(const std::string& APath);
  // Deletes the file (never a folder); whether the system did.
  static bool Delete(const std::string& APath);
  // The two files hold the same bytes. Raises EFOpenError when either cannot be opened for reading.
  static bool SameFile(const std::string& APath1, const std::string& APath2);
  // Creation and last-write times, in local time, of the first entry matching APath; 0 when nothing
  // matches. The creation time is the one set by ModifierDateDeCreationDuFichier when there is one,
  // else the file system's birth time when it keeps one, else the last-write time.
  static TDateTime CreationTime(const std::string& APath);
  static TDateTime LastWriteTime(const std::string& APath);
  // The size of the first entry matching APath; 0 when nothing matches or it is not a file.
  static int64_t GetSize(const std::string& APath);
  // Each of \ / : * ? " < > | and each character of AExtraIllegal replaced by AReplaceTo.
  static std::string ReplaceIllegalChars(const std::string& APath, const std::string& AReplaceTo,
                                         const std::string& AExtraIllegal = "");
  // The absolute folder of APath followed by the file name as spelled on disk (the exact spelling when
  // it exists, else the first entry equal to it ignoring case); empty when the path has no file name
  // or nothing matches.
  static std::string ExactFileCase(const std::string& APath);
  // APath unchanged when it has a folder part; otherwise the name made absolute in the current folder.
  static std::string ExpandName(const std::string& APath);
  // Records aDateCreation (local time) as the file's creation time; nothing when the file cannot be
  // opened for writing or the record cannot be kept.
  static void ModifierDateDeCreationDuFichier(const std::string& aNomFichier, TDateTime aDateCreation);
  // A file can really be created in the folder: creates a file named by a new GUID, then deletes it.
  static bool DroitReelDEcrireDansRepertoire(const std::string& APathRep);
  // The path names a share of another machine: it begins with two backslashes (or two slashes).
  static bool EstCheminUNC(const std::string& APathRep);
};

// The folder of the running program, with its trailing delimiter; computed once.
std::string RepertoireExecutable();
// The folder of the program's own files ("Config.lng" and the language modules, the default folders of
// the saves and archives): the running program's unless one is set (tests set a private one).
std::string DossierProgramme();
// Sets that folder, a trailing delimiter added to a folder that has none. Whoever keeps something read
// from the former folder forgets it through its own setter (TChangementDeLangue, app/changement_langue.h).
void DefinirDossierProgramme(const std::string& ADossier);
// The translation of the key ACle, trimmed, when it names one plain sub-folder (not empty, neither "."
// nor "..", without a delimiter, a NUL or a drive), else ADefaut: a folder named by a translation never
// leaves the folder it is made in.
std::string SousRepertoireTraduit(const std::string& ACle, const std::string& ADefaut);

// The system's file copy: the bytes, permission bits and last-write time of ASource into ACible.
// With AEchouerSiExiste an existing ACible is kept and the copy fails. A file is never copied onto
// itself. On failure answers false with the error number in *AErreur when given.
bool CopierFichierSysteme(const std::string& ASource, const std::string& ACible, bool AEchouerSiExiste,
                          int* AErreur = nullptr);
// The system's move with replacement: renames ASource to ACible, replacing an existing file; across
// file systems the file is copied then the source deleted. On failure answers false with the error
// number in *AErreur when given (the copy stays when only the deletion of the source failed).
bool DeplacerFichierSysteme(const std::string& ASource, const std::string& ACible, int* AErreur = nullptr);

// The maker of the error objects answered by TDirectory.Delete and DeleteContent (and by the address
// parser). By default a TErreur with the message; a caller may install another maker.
using TCreateurErreur = IPtr<IErreur> (*)(const std::string& AMessage);
// Installs a maker (nullptr restores the module's own); answers the previous one.
TCreateurErreur DefinirCreateurErreur(TCreateurErreur ACreateur);
// An error object with that message, from the installed maker.
IPtr<IErreur> CreerErreur(const std::string& AMessage);

}  // namespace nv
