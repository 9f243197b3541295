// The edit-and-select routines of the reference tables of the teachers and pupils: each opens the list
// editor (fiche_liste_edition.h) on its table; typing on the creation line creates a record, typing on a
// row renames it, the deletion key deletes it after the checks and the operator's confirmation, and a
// selected row becomes the current record of the table. Every change goes through the table's service
// on the current base's proxies (net/services/appels_services_declares.h), journalled and published like
// a client's; a refused call shows the table's failure box and changes nothing.
//
// One generic routine, driven by a row per table (`TLigneEditionTable`: its kind, title key, label of a
// record, the checks before a deletion and the calls); the teachers' statuses (a second column that
// steps the status) and the exit regimes (code and description typed over two cells) add their columns.
// `DefinirColonnesEdition` is the column-definition procedure the editor calls; the tests drive it on the
// model without windows.
//
// Main thread only; the message boxes go through the control library's hooks (ui/controls/dialogs/messages.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kernel/utilisateurs_droits.h"
#include "ui/server/liste_edition.h"

namespace nv {

class TBaseXiZYV;
class TXiCourant;

// What a deletion meets: refused with a message, or asked with a confirmation text.
struct TDecisionSuppression {
  std::string CleRefus;         // empty: not refused
  bool RefusSansTitre = false;  // the refusal's box without the "impossible" title
  std::string Confirmation;     // the question's text (keys joined by a line break)
};

struct TLigneEditionTable {
  TypeGenreEdition Genre;
  const char* CleTitre;
  TXiCourant* (*Table)(TBaseXiZYV& ABase);
  std::string (*Libelle)(TBaseXiZYV& ABase, uint32_t ANumero);
  // The label of a row without record; nil: nothing drawn.
  const char* CleAucun;
  int32_t Largeur;
  uint16_t Longueur;
  TDecisionSuppression (*Suppression)(TBaseXiZYV& ABase, uint32_t ANumero);
  bool (*Supprimer)(uint32_t ANumero);
  bool (*Creer)(const std::string& ATexte);
  bool (*Renommer)(uint32_t ANumero, const std::string& ATexte);
  // Typing on a pre-existing row refused with this key and "FicLstSelectionModificationImpossible"
  // (nil: no test).
  bool (*EstPreExistant)(TBaseXiZYV& ABase, uint32_t ANumero);
  const char* ClePreExistant;
  const char* CleEchec;
  // The failure box only for a creation, and a modification without refilling or message.
  bool EchecCreationSeulement;
  bool GarderTexteSiRefus;
};

// The row of a kind; nil for the kinds without a routine.
const TLigneEditionTable* LigneEditionTable(TypeGenreEdition AGenre);

// The column-definition procedure of a kind: the model's columns, rights and routines on the base
// (rights nil: all granted).
void DefinirColonnesEdition(TModeleListeEdition& AModele, TBaseXiZYV& ABase, IDroitDeZYV* ADroits);

// The text of a translation key; the key itself without a dictionary.
std::string TexteCleEdition(const std::string& ACle);

// The routines: true when the editor closed with Valider and at least one row selected.
bool EditerEtSelectionnerGrade();
bool EditerEtSelectionnerModaliteService();
bool EditerEtSelectionnerModaliteAffectation();
bool EditerEtSelectionnerFonctionProf();
bool EditerEtSelectionnerStatutProfesseur();
bool EditerEtSelectionnerEtablissementVS();
bool EditerEtSelectionnerNatureSupport();
bool EditerEtSelectionnerGenreEtablissement();
bool EditerEtSelectionnerRegimeEleve();
bool EditerEtSelectionnerRegimeSortie();
// The routine of a kind (false at once for a kind without one).
bool EditerEtSelectionner(TypeGenreEdition AGenre);

}  // namespace nv
