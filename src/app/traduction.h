// The translation dictionary: every text shown to a user is looked up by key (`TexteTraduit`) or is a
// resource string whose text comes from here.
//
// The dictionary is built from two sources:
//   - the translation table of the current language module: its resource "CHAINES", UTF-8 text
//     holding `<chaine cle="Key">Text</chaine>` entries (read by scanning, not as XML; keys and texts
//     use XML entities; line breaks become CR LF);
//   - the description ("DRC") of the resource strings of every module of the process: the name,
//     identifier and source text of each, as a resource script in Windows-1252 (`DescriptionDRC`
//     produces it from the declared resource strings; a development run may add a file).
// A resource string whose qualified name is a key of the table takes the translated text; the others
// keep their source text. Keys are found whatever their letter case (French locale lower-casing).
//
// Lifetime: one process-wide `TDictionnaire`, created by the first `Acceder` and counted by its users;
// `Finaliser` frees it when unused (a later lookup builds it again); after
// `PasserEnModePostFinalisation` (process end) each lookup builds and frees its own.
// Threads: every access (creation, lookups, language change, release) holds the dictionary's own
// critical section; lookups may come from any thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/changement_langue.h"
#include "core/objet_interfacable.h"
#include "core/traceur.h"

namespace nv {

struct TypeTraduction {
  std::string Cle;
  int32_t IdRessource = 0;
  uint32_t Module = 0;
  std::string Valeur;
};

struct TypeCleParIdRessourceEtModule {
  int32_t IdRessource = 0;
  uint32_t Module = 0;
  bool operator==(const TypeCleParIdRessourceEtModule&) const = default;
};

// Translations, numbered from 1 in creation order, found by lower-cased key and by (identifier,
// module).
class TTableTraductions : public TObject {
  NV_CLASSE(TTableTraductions, TObject)
 public:
  // False when the lower-cased key is already present (the first one wins).
  bool CreerTraduction(const std::string& ACle, int32_t AIdRessource, uint32_t AModule, const std::string& AValeur);
  // Gives the article the identifier and module (see the .cpp); false for an unknown article.
  bool ModifierTraduction(uint32_t AArticle, int32_t AIdRessource, uint32_t AModule);
  // The article of the key or of the pair; 0 when none.
  uint32_t ChercherTraduction(const std::string& ACle) const;
  uint32_t ChercherTraduction(int32_t AIdRessource, uint32_t AModule) const;
  const TypeTraduction& Article(uint32_t AArticle) const { return FArticles.at(AArticle - 1); }
  int32_t NombreTraductions() const { return static_cast<int32_t>(FArticles.size()); }

 private:
  struct THachagePaire {
    size_t operator()(const TypeCleParIdRessourceEtModule& A) const {
      return std::hash<uint64_t>()((static_cast<uint64_t>(A.Module) << 32) ^ static_cast<uint32_t>(A.IdRessource));
    }
  };
  std::vector<TypeTraduction> FArticles;
  std::unordered_map<std::string, uint32_t> FDictParCle;
  std::unordered_map<TypeCleParIdRessourceEtModule, uint32_t, THachagePaire> FDictParIdRessource;
};

// Reads a translation table text into the table. EConvertError on an entity error; an entry without
// the end of its key or without "</chaine>" ends the reading.
void AnalyserChaines(const std::string& ATexte, TTableTraductions& ATable, TCustomTraceur* ATraceur);
// The "CHAINES" resource of a loaded language module, when it has one.
void ChargerChaines(uint32_t AModule, TTableTraductions& ATable, TCustomTraceur* ATraceur);
// The description of the resource strings declared in a module, in Windows-1252.
std::string DescriptionDRC(uint32_t AModule);
// Reads one description (Windows-1252 bytes) for the module. EConvertError when an identifier is not
// a number.
void AnalyserDRC(const std::string& ADescription, uint32_t AModule, bool AModulePrincipal, TTableTraductions& ATable,
                 TCustomTraceur* ATraceur);
// The description file (when named and not empty), then the description of every module.
void ChargerDRC(TTableTraductions& ATable, const std::string& ANomFichierDRC, TCustomTraceur* ATraceur);

class TDictionnaire : public TObjetInterfacable, public virtual INotifiableChangementDeLangue {
  NV_CLASSE(TDictionnaire, TObjetInterfacable)
 public:
  // Built through Acceder only.
  TDictionnaire();
  ~TDictionnaire() override;

  // The instance, created when there is none (the error of a failed building goes to the caller);
  // each Acceder is matched by one Liberer.
  static TDictionnaire* Acceder();
  static void Liberer();
  static void PasserEnModePostFinalisation();
  // Frees the instance when nobody uses it; the next Acceder builds a new one.
  static void Finaliser();
  // True while the instance is being built (seen only by the building thread, the lock being held).
  static bool ConstructionEnCours();
  // The description file read at the next building (development runs); empty for none.
  static void DefinirFichierDRC(const std::string& ANomFichier);
  static std::string FichierDRC();
  // The trace channel given to the next building (not owned; none by default).
  static void DefinirTraceur(TCustomTraceur* ATraceur);

  std::string AccederChaineUnicode(const std::string& ACle);
  std::string AccederChaineUnicode(int32_t AIdRessource, uint32_t AModule);
  // The resource module the table in use came from.
  uint32_t Module();

  bool ChangementDeLanguePossible(uint32_t AModule) override;
  void EffectuerChangementDeLangue(uint32_t AModule) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  void Construire();

  TCustomTraceur* FTraceur = nullptr;
  TTableTraductions* FTraductions = nullptr;
  TTableTraductions* FNouvellesTraductions = nullptr;
  uint32_t FModule = 0;
  uint32_t FNouveauModule = 0;
};

// Installs in the core's slots the key lookup of this dictionary and a first resource-string loader
// that builds the dictionary (which applies the redirections when a language module is found), then
// hands over to the loader installed by then, or reads the module's own text. Done at static
// initialisation.
void InstallerHooksInitiaux();

// The text of the key (empty when absent). An error of the dictionary's building goes to the caller;
// the core's `TexteTraduit` (installed to come here) never fails.
std::string TexteTraduitDictionnaire(const std::string& ACle);
// The text of the key with each "%s" replaced, in order, by the arguments.
std::string TexteTraduitFormate(const std::string& ACle, std::initializer_list<std::string_view> AArguments);
// The text of the resource string (identifier, module); empty when absent.
std::string TexteTraduitParIdRessource(int32_t AIdRessource, uint32_t AModule);
// Whether the dictionary holds the resource string 65535 of the program's own module.
bool ModuleDeRessourcesCharge();

}  // namespace nv
