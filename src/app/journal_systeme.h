// The system journal: events reported to the system event log through an event logger.
//
// Each category has a number, the event identifier of its events: the standard categories "Divers" 1,
// "Base" 2, "Archivage" 3, "Sauvegarde" 4, "Analyse" 5, "TacheDeFond" 6, "AntiVirus" 7, "Export" 8, then
// each declared category the next number. Declared categories are numbered under their identifier,
// the key under which events name them (an event of an unknown category has identifier 0). Every
// event is reported, whatever its level; the event type follows the priority text ("Informations",
// "Avertissement", "SuccesSecurite", "EchecSecurite"; "Anomalie" and any other text are errors). The
// message is the category identifier, the description and the detail, each followed by CR LF.
//
// On this system the event log is syslog (event_logger.h); the source is named after the program.
// There is no event viewer to open: `Afficher` does nothing. Nothing is ever reported to the caller.
// Lifetime: self-destroying, held through its interface; owns its event logger. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/event_logger.h"
#include "app/journal_evenements.h"
#include "core/objet_interfacable.h"

namespace nv {

// The source name made from a program's path: its file name with the extension (dot included) replaced
// by one blank, or followed by one blank when it has none ("/opt/Serveur.exe" gives "Serveur ").
std::string NomSourceDeProgramme(const std::string& ACheminProgramme);
// The event type of a priority text.
uint16_t TypeEvenementDePriorite(const std::string& APriorite);

class TJournalEvenementsWindows : public TObjetInterfacable, public virtual IJournalEvenements {
  NV_CLASSE(TJournalEvenementsWindows, TObjetInterfacable)
 public:
  // The arguments are those of every journal; this one has no use for them.
  TJournalEvenementsWindows(const std::string& ARepertoireSource = {}, const std::string& ARepertoiresJournal = {},
                            const std::string& ANomJournal = {});

  void AjouterEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& ADescription,
                        const std::string& ADetail, uint32_t ANiveau) override;
  // Numbers a new category (not empty name, identifier not numbered yet).
  void DeclarerCategorie(const std::string& AIdent, const std::string& ANom, const std::string& ADescription,
                         bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
  void Afficher() override {}
  void SetNiveauActivation(const std::string&, uint32_t) override {}

  // The number of a category, 0 when it has none.
  uint32_t NumeroCategorie(const std::string& AIdent) const;
  uint32_t NombreCat() const { return FNombreCat; }
  TEventLogger& EventLogger() { return *FEventLogger; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  std::map<std::string, uint32_t> F_Categories_IDJEW;
  UniqueObjet<TEventLogger> FEventLogger;
  uint32_t FNombreCat = 0;
};

}  // namespace nv
