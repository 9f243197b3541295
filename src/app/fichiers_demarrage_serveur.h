// What the server program does at start-up with a file of its data folder that is damaged or missing.
//
// A damaged file is never rewritten in place without a copy: `GarderCopieACote` copies it, byte for
// byte, beside itself as "<name>.endommage" (".endommage.1", ".endommage.2"... when that name is
// taken), unless the last copy made already holds the same bytes, so that a file found damaged at each
// start leaves one copy, not one per start. The file itself is left as it is.
//
// A file that opening may rewrite (the users file is read, its damaged records mended or dropped, then
// written whole at once) is guarded by `TCopieAvantOuverture` for the time of the opening: its bytes
// are kept, in memory and in the hidden file ".<name>.avant" beside it, and when the opening changed
// them the former ones are kept aside as above and the line journalled ("... corrigé à l'ouverture").
// The hidden file survives a crash in between: the next guard of that file keeps it aside first when
// its bytes are not the file's.
//
// The base and its users file go together: the users file holds the accounts and rights of the base's
// users, the base what they work on. One found missing beside the other at start-up is a file lost,
// not a first start; making it again would serve an empty base to the school, or rebuild the built-in
// accounts over a base whose users are gone. `ControlerFichierManquant` refuses it (raises
// EFichierServeurManquant naming both files and the switch) unless the command line's switch
// --creer-fichier-manquant says to create it; either way the line goes to the program's journal. A
// first start, with neither file, creates both. The presence of each file is taken before either is
// opened (opening the users file creates it).
//
// Threads: the main thread.
#pragma once

#include <functional>
#include <string>

#include "core/objet.h"

namespace nv {

NV_EXCEPTION(EFichierServeurManquant, Exception)

inline constexpr const char* SuffixeCopieEndommagee = ".endommage";
inline constexpr const char* SuffixeCopieAvantOuverture = ".avant";
inline constexpr const char* OptionCreerFichierManquant = "--creer-fichier-manquant";
inline constexpr const char* MsgCopieEndommageeImpossible = "Impossible de garder une copie de %s : %s";
inline constexpr const char* MsgFichierManquantRefuse =
    "%s manque alors que %s existe : lancement refusé (un fichier perdu n'est pas recréé sans %s)";
inline constexpr const char* MsgFichierManquantCree = "%s manquait alors que %s existe : créé à la demande (%s)";
inline constexpr const char* MsgFichierCorrigeALOuverture =
    "%s corrigé à l'ouverture (des données illisibles réparées ou écartées) : l'ancien contenu est gardé dans %s";
inline constexpr const char* MsgCopieInterrompue = "Copie de %s laissée par un lancement interrompu gardée dans %s";

// Copies ANomFichier beside itself (see above); answers the copy's name. Raises EFCreateError with
// MsgCopieEndommageeImpossible when the file cannot be read or the copy cannot be written.
std::string GarderCopieACote(const std::string& ANomFichier);

// See above. AJournal receives the lines (and the failures to keep a copy, which stop nothing).
class TCopieAvantOuverture {
 public:
  TCopieAvantOuverture(std::string ANomFichier, std::string ANature, std::function<void(const std::string&)> AJournal);
  ~TCopieAvantOuverture();
  TCopieAvantOuverture(const TCopieAvantOuverture&) = delete;
  TCopieAvantOuverture& operator=(const TCopieAvantOuverture&) = delete;
  // The opening is over: the former bytes kept aside when they changed, the hidden file removed. Once;
  // the destructor does it when no one did.
  void Conclure();

 private:
  std::string FNomFichier;
  std::string FNature;
  std::function<void(const std::string&)> FJournal;
  std::string FCache;  // the hidden file, empty when the file was not there
  std::string FAvant;
  unsigned FMode = 0;
  bool FConclue = false;
};

// One file of the pair (AFichier, described as ANature: "Le fichier des profils utilisateurs") and the
// other (AAutre), each with its presence at the start. Nothing when AFichier was there or AAutre was
// not. Otherwise the refusal, or with ACreer the creation, is journalled through AJournal, and the
// refusal raises EFichierServeurManquant with the same text.
void ControlerFichierManquant(const std::string& ANature, const std::string& AFichier, bool AFichierPresent,
                              const std::string& AAutre, bool AAutrePresent, bool ACreer,
                              const std::function<void(const std::string&)>& AJournal);

}  // namespace nv
