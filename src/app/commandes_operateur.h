// The registry of the server operator's commands: one table that the headless program reads its
// command switches from and that the main window's menus are built from.
//
// Each command has a stable identifier, its menu caption, the menu it stands in and, where it makes
// sense, the switch of the server program that runs it without a window (with the line --help gives
// it). The commands of a window (the operator's network, security and users windows, the exclusive
// mode) are menu entries only: without a window there is nobody to answer them.
//
// The table is constant for the process. Threads: any.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/objet_interfacable.h"

namespace nv {

enum class TypeCommandeOperateur : uint8_t {
  VerifierBase,
  CorrigerBase,
  Importer,
  ModeExclusif,
  ParametresConnexion,
  UtilisateursConnectes,
  SuiviConnexions,
  GestionSecurite,
  ControleSecurite,
  ChangerMotDePasse,
  AdministrerUtilisateurs,
  ChangementAnneeScolaire,
  ArchiverBase,
  RestaurerArchive,
  ExportCLOEECours,
  ExportCLOEESemaines,
  ExportCLOEEEleves,
  FusionnerBase,
  ConvertirBase,
  ImporterPressePapiers,
  EnvoyerAssistance,
  ImporterBaseSQL,
  ImporterAnnuaire,
  ExportSTSWEBAssistant,
  EnvoiSTSWEB,
  VisionnerSTSWEB,
  ExportGEP,
  ExportPROSEC,
  ExportCharlemagne,
  ExportTamBrix,
  ExportSocleENT,
  ExportTamBrixHeberge,
  ExportGEPAssistant,
  TransfererEtablissement,
  RechercherBases,
  ConstruireBaseSTSWEB,
  ImporterEtablissementSTSWEB,
  CorrespondancesSTSWEB,
  ImporterVSEnseignantsSTSWEB,
  ImporterBaseGEP,
  CorrespondancesGEP,
  EnseignantsGEP,
  ImporterElevesGEP,
  MettreAJourElevesGEP,
  PrevisionnelGEP,
  ImporterSconet,
  DeuxiemeBaseGEP,
  ElevesGEPSTSWEB,
  MiseAJourElevesGEPSTSWEB
};

// The menus of the commands, in the order of the menu bar.
enum class TypeMenuCommande : uint8_t { Base, Reseau, Securite, Utilisateurs };
// The caption of a menu.
const char* LibelleMenuCommande(TypeMenuCommande AMenu);

struct TCommandeOperateur {
  TypeCommandeOperateur Commande;
  // Unique in the table; never changes (the menus and the program name a command by it).
  const char* Identifiant;
  const char* Libelle;
  TypeMenuCommande Menu;
  // The program's switch, with its help text (a line break starts a continuation line); nullptr for a
  // menu entry only.
  const char* Option;
  const char* Aide;
  // What the switch takes after it, as the help names it ("<table>"); nullptr for a plain switch.
  const char* Parametre = nullptr;
};

class TCommandesOperateur : public TClasseNonInstanciable {
 public:
  // Every command, in the order of its menu's entries.
  static const std::vector<TCommandeOperateur>& Liste();
  // Nil when none.
  static const TCommandeOperateur* DeCommande(TypeCommandeOperateur ACommande);
  static const TCommandeOperateur* DeIdentifiant(std::string_view AIdentifiant);
  static const TCommandeOperateur* DeOption(std::string_view AOption);
  // The help of the switches, in table order: each "  ", the switch and what it takes padded to 27
  // columns, then its text; a continuation line indented to the text.
  static std::string AideOptions();
};

}  // namespace nv
