// Language change: the choice of the language module through "Config.lng", its loading, and the
// two-step protocol with the objects registered for it.
//
// "Config.lng" lies in the program's folder (`DossierProgramme`, core/fichiers.h), is decoded from
// Windows-1252, read once per folder and kept. Its lines end with CR LF (a lone LF is accepted); a line
// splits at its first "=" into a key and a value:
//   - a locale key ("fr-FR"), a language code alone ("fr") or "Defaut": the value is the file name of
//     the language module, relative to the program's folder; the first line whose key is any one of
//     the three candidates of the locale wins;
//   - "CheminMiseAJour": the download location of the modules (see modules_langue.h);
//   - "MenuChangementDeLangue=Visible": the language-change menu is offered.
// The last two are recognised only on a line other than the first.
//
// The protocol: every registered `INotifiableChangementDeLangue` is asked, in registration order,
// whether it can switch to the new module (and prepares it); only when all agree is the module
// attached to every module of the process and each object told to switch. A refusal, or a module
// that does not load, leaves the language as it was.
//
// Threads: language loading and changes run on the main thread. The registration list is
// process-wide, created on first use and destroyed as soon as it is left empty.
#pragma once

#include <cstdint>
#include <string>

#include "core/guid.h"
#include "core/interface.h"
#include "core/traceur.h"

namespace nv {

struct INotifiableChangementDeLangue : virtual IInterface {
  static constexpr TGUID IID = Guid("{6A839580-0498-4E00-B216-1882F1485993}");
  // Prepares what the object needs from the new module and says whether it can switch.
  virtual bool ChangementDeLanguePossible(uint32_t AModule) = 0;
  // Switches to what was prepared; called only after every object answered true.
  virtual void EffectuerChangementDeLangue(uint32_t AModule) = 0;
};

inline constexpr const char* NomFichierConfigLangue = "Config.lng";
inline constexpr const char* MsgChangementLangueRefuse = "Changement de langue refusé pour le module %s";
inline constexpr const char* MsgAucunModuleLangue = "Aucun module de langue pour la langue %s";

class TChangementDeLangue {
 public:
  // True when added; an object may be registered several times (it is then asked as often).
  static bool EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
  // True when it was registered (its first registration is removed).
  static bool DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
  // How many registrations the list holds (0 when the list does not exist).
  static int32_t NombreNotifiables();
  static bool ListeExiste();

  static bool MenuChangementDeLangueAutorise();
  // Loads that module and changes the language; false (the reason in *AErreur) otherwise.
  static bool ChargerModuleDeRessources(const std::string& AFichierRessources, TCustomTraceur* ATraceur,
                                        std::string* AErreur = nullptr);
  // The module of the locale ("fr-FR", "fr_FR.UTF-8", "fr"; empty for the user's default) per
  // "Config.lng", then as above; false when "Config.lng" names none.
  static bool ChargerModuleDeLaLocale(const std::string& ALocale, TCustomTraceur* ATraceur,
                                      std::string* AErreur = nullptr);

  // The module file of the locale per "Config.lng" (the program's folder and the value); empty when
  // no line matches.
  static std::string NomModuleDeLaLocale(const std::string& ALocale);
  // The text after "CR LF key =" up to the end of its line; empty when absent.
  static std::string ValeurConfiguration(const std::string& ACle);
  // The user's default locale from the environment (LC_ALL, LC_MESSAGES, LANG).
  static std::string LocaleParDefaut();

  // Sets the folder of the program where "Config.lng" and the modules lie (`DossierProgramme`,
  // core/fichiers.h; by default the executable's folder) and forgets the "Config.lng" read before, even
  // from the same folder.
  static void DefinirDossierProgramme(const std::string& ADossier);
};

}  // namespace nv
