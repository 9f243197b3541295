// What the product's imports find, or create when missing, from the names an imported line gives: a
// subject by label and code, a class, a part, a teacher, a room, a site, a family, a town, the small
// reference lists of the teachers' and pupils' files... on the base at the kernel's current rank
// (net/services/appels_services.h).
//
// A find-or-create helper looks the name up in an index of the in-memory base (a mask holding the names,
// compared on the index's leading key fields; a name longer than its field is compared on the field's
// first characters) and, when nothing matches, creates the record through the guarded wrapper of its
// table's service (net/services/appels_services_declares.h) and looks it up again: it answers the number
// found then (0 when there is none and none could be made) and, in ACree, whether that second look-up
// found it. What follows a creation (the extraction mark of a new resource, a same-day rule, a count of
// occurrences) is done only then. A service call that raises, or anything else failing inside a helper,
// is caught: the helper answers 0 (false for the guarded creations) and reports nothing created. No
// helper raises. Helpers move no table's current article but what the creation wrappers leave (a
// creation of the `Cree` shape leaves its new record current).
//
// No state. Threads: the main thread, inside an import run.
#pragma once

#include <cstdint>
#include <string>

#include "core/couleurs.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/table_zyv_famille.h"

namespace nv {

// --- guarded creations --------------------------------------------------------------------------------

// Each: the service call of its table inside a guard; true when the number the service answered is an
// article of the table.
bool CreerFamille(const std::string& ANom, TypeGenreFamille AGenreFamille);
bool CreerSousFamille(const std::string& ANom, uint32_t ANumeroFamille);
// In the genre of the sub-family's family.
bool CreerRelationFamille(uint32_t ANumeroSousFamille, uint32_t ANumeroElement);
// False when the service reports an error.
bool CreerCivilite(const std::string& ANom);
// True when the service reports no error (nor raised).
bool SupprimerCivilite(uint32_t ANumero);
// The relation's number, 0 when anything raised.
uint32_t CreerRelationSalles(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t APriorite);
bool CreerSite(const std::string& ANom, TColor ACouleur);

// --- families ---------------------------------------------------------------------------------------

uint32_t TrouverOuCreerFamille(const std::string& ANom, TypeGenreFamille AGenre, bool& ACree);
// 0 at once for family 0, an empty name or a family without name.
uint32_t TrouverOuCreerSousFamille(const std::string& ANom, uint32_t ANumeroFamille, bool& ACree);
// A resource is in one sub-family of a family: a relation of the element in that family, whatever its
// sub-family, is taken as it is.
uint32_t TrouverOuCreerRelationFamille(uint32_t ANumeroFamille, uint32_t ANumeroSousFamille, uint32_t ANumeroElement,
                                       bool& ACree);

// --- subjects, classes, groups ------------------------------------------------------------------------

// By label and code; with an empty code and no such subject, the only subject of that label. A new one
// (no meta-subject, grey, no default sub-subjects) is marked extracted and given its same-day rule.
uint32_t TrouverOuCreerMatiere(const std::string& ALibelle, const std::string& ACode, bool& ACree);
// The level of that label; none is created.
uint32_t TrouverNiveau(const std::string& ALibelle);
// A new class gets the calendar of rank 1 when the base has calendars, and is marked extracted.
uint32_t TrouverOuCreerClasse(const std::string& ANom, bool& ACree);
uint32_t TrouverOuCreerPartition(const std::string& ANom, uint32_t ANumeroClasse, bool& ACree);
// A new part is created with its relations.
uint32_t TrouverOuCreerPartieDeClasse(const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                                      bool& ACree);
uint32_t TrouverOuCreerGroupe(const std::string& ANom, bool& ACree);
// The component of the group, its relation created when missing: the relation's number.
uint32_t AjouterComposanteGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroComposante, TypeGenreRessource AGenre,
                                 bool& ACree);

// --- teachers ---------------------------------------------------------------------------------------

// By name and first name; with an empty first name and no such teacher, the only teacher of that name.
uint32_t TrouverProfesseur(const std::string& ANom, const std::string& APrenom);
uint32_t TrouverOuCreerProfesseur(const std::string& ANom, const std::string& APrenom, bool& ACree);
// A teacher written in one text: "NAME/First name", or words of which the leading ones are the name,
// tried from one word on ("DUPONT Jean Marc": DUPONT and Jean Marc, then DUPONT Jean and Marc, then the
// whole text without first name, created so when nothing matched); a teacher found or created without
// first name takes the one the text gave.
uint32_t TrouverOuCreerProfesseurParTexte(const std::string& ATexte, bool& ACree);

// --- rooms and sites ----------------------------------------------------------------------------------

uint32_t TrouverSalle(const std::string& ANom);
// A new room is marked extracted.
uint32_t TrouverOuCreerSalle(const std::string& ANom, bool& ACree);
// A group of rooms is a room of several occurrences: a new one has 2.
uint32_t TrouverOuCreerGroupeDeSalles(const std::string& ANom, bool& ACree);
// The room in the group (0 unless both exist): the relation's number; a new relation of priority 1
// raises the group's occurrences to its number of rooms when that is above 2 and above them.
uint32_t AjouterSalleAuGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, bool& ACree);
// A new site is grey; the second site of a base whose sites are not activated activates them at any time.
uint32_t TrouverOuCreerSite(const std::string& ANom, bool& ACree);

// --- people's files: civilities, places, countries ----------------------------------------------------

uint32_t TrouverOuCreerCivilite(const std::string& ANom, bool& ACree);
// The town a place of birth "town (department code)" names, found or created with its department by the
// towns' converter; created when the towns table grew.
uint32_t TrouverOuCreerLieuNaissance(const std::string& ALieu, bool& ACree);
// The first town of that label, whatever its department; a new one has no department.
uint32_t TrouverOuCreerVille(const std::string& ALibelle, bool& ACree);
// A new country takes the text as name and nationality, with an empty code.
uint32_t TrouverOuCreerPays(const std::string& ANom, bool& ACree);
uint32_t TrouverOuCreerNationalite(const std::string& ANationalite, bool& ACree);

// --- teachers' files ----------------------------------------------------------------------------------

uint32_t TrouverOuCreerGrade(const std::string& ALibelle, bool& ACree);
uint32_t TrouverOuCreerFonction(const std::string& ALibelle, bool& ACree);
// A new status is permanent and the user's.
uint32_t TrouverOuCreerStatut(const std::string& ALibelle, bool& ACree);
uint32_t TrouverOuCreerModaliteAffectation(const std::string& ALibelle, bool& ACree);
uint32_t TrouverOuCreerModaliteService(const std::string& ALibelle, bool& ACree);
uint32_t TrouverOuCreerNatureSupport(const std::string& ALibelle, bool& ACree);
// Found by its label alone (a found discipline keeps its code and label); a new one is named by the code.
uint32_t TrouverOuCreerDiscipline(const std::string& ACode, const std::string& ALibelle, bool& ACree);

// --- pupils' files ------------------------------------------------------------------------------------

// A new regime has no meal and is not boarding.
uint32_t TrouverOuCreerRegimeEleve(const std::string& ALibelle, bool& ACree);
// By code; a found regime takes a non-empty description that differs from its own.
uint32_t TrouverOuCreerRegimeSortie(const std::string& ADescription, const std::string& ACode, bool& ACree);
// By long label; the record found or created takes a non-empty national code that differs from its own
// (as the field keeps it: two characters, one for the origins and kinship links).
uint32_t TrouverOuCreerStatutEleve(const std::string& ALibelle, const std::string& ACode, bool& ACree);
uint32_t TrouverOuCreerMotifSortie(const std::string& ALibelle, const std::string& ACode, bool& ACree);
uint32_t TrouverOuCreerProvenance(const std::string& ALibelle, const std::string& ACode, bool& ACree);
uint32_t TrouverOuCreerLienParente(const std::string& ALibelle, const std::string& ACode, bool& ACree);
// By long label; a new profession is created with the code, a new situation with the code as short
// label; only a found record takes a differing national code.
uint32_t TrouverOuCreerProfession(const std::string& ALibelle, const std::string& ACode, bool& ACree);
uint32_t TrouverOuCreerSituation(const std::string& ALibelle, const std::string& ACode, bool& ACree);

// --- courses' vocabulary ------------------------------------------------------------------------------

// 0 at once for an empty code; a new alternation is the user's, of that numerator, on every week, its
// frequency H.
uint32_t TrouverOuCreerAlternance(const std::string& ACode, uint32_t ANumerateur, bool& ACree);
// A new modality has the table's defaults and that code.
uint32_t TrouverOuCreerModalite(const std::string& ACode, bool& ACree);
uint32_t TrouverOuCreerPonderation(double ANumerateur, double ADenominateur, bool& ACree);

}  // namespace nv
