// The entities imported from the national staffing files (disciplines, teachers, divisions and their
// parts, MEF, division-MEF links, group compositions, pupils and their guardians), seen from the model:
// finding one by its natural key, walking those of a division, a group, an establishment, a guardians
// record or a regime, and their names and codes as text.
//
// The Acceder routines leave their table on the article found and answer true only for exactly that
// key (a table stays where it was when nothing matches). The walks compute the list to visit before the
// first call, so the caller's routine may move the tables; they put the current article of every table
// they move back afterwards, also when the routine throws, and stop at the first true answer (returned).
// The collecting routines answer false so that everything is visited. Missing articles give 0, false or
// the empty text; nothing raises. Only the `ATraiter` flag of the national pupils is ever written.
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/listes.h"
#include "model/timetable/infos_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"

namespace nv {

// The pupil of a pupil table (the pupils or the national pupils) with exactly that name, first name and
// birth date; 0 when there is none or no table.
// Every pupil of a pupil table (the pupils or the national pupils), in creation order, with ARegime in one
// of the years of AAnnees, once, with a copy of its record; stops at the first true.
template <class TTableEleves, class TRoutine>
bool ParcoursElevesDeTableDuRegime(TTableEleves* ATable, uint32_t ARegime, TypeGenresAnnees AAnnees,
                                   const TRoutine& ARoutine, void* ADonnees) {
  if (!ATable) return false;
  for (uint32_t numero : ATable->NumerosArticlesDeRegimeEleveNumero(ARegime, AAnnees)) {
    const auto* eleve = ATable->GetArticle(numero);
    if (!eleve) continue;
    const auto copie = eleve->FContenu;
    if (ARoutine(copie, ADonnees)) return true;
  }
  return false;
}

template <class TTableEleves>
uint32_t NumeroEleveDeNomPrenomEtDateExacts(TTableEleves* ATable, const std::string& ANom, const std::string& APrenom,
                                            TDateTime ADate) {
  if (!ATable) return 0;
  const uint32_t numero =
      ATable->NumeroArticleDeNomPrenomEtDate(TypeChaineCourte25(ANom), TypeChaineCourte25(APrenom), ADate);
  const auto* eleve = ATable->GetArticle(numero);
  return eleve && eleve->FContenu.Nom.EgalChaine(ANom) && eleve->FContenu.Prenom.EgalChaine(APrenom) &&
                 eleve->FContenu.InfoNaissance.Date == ADate
             ? numero
             : 0;
}

class TBaseXiZYV;

using TRoutineParcoursGEP = std::function<bool(void* ADonnees)>;

// Inserts ANumero into an ascending array without repetition; true when it was not there.
bool InsererNumeroTrie(TCardinalDynArray& ANumeros, uint32_t ANumero);
// A number walk's callback: adds the number, when not 0, to the sorted array ADonnees (a TCardinalDynArray).
void AjouterTrie(void* ADonnees, uint32_t ANumero);

// --- Disciplines ---

struct TDisciplineGEP {
  static bool ExisteParNom(TBaseXiZYV& ABase, const std::string& ANom);
};
bool AccederDisciplineGEPParNom(TBaseXiZYV& ABase, const std::string& ANom);
std::string StrNomDisciplineGEPCourante(TBaseXiZYV& ABase);
std::string StrLibelleDisciplineGEPCourante(TBaseXiZYV& ABase);
// The base's disciplines (`FDiscipline`): searched by name or by national number, the found one made
// current (true when found); by number, the table's current article left where it was.
bool ChercherDisciplineParCle(TBaseXiZYV& ABase, const std::string& ANom);
bool ChercherDisciplineParNumeroGEP(TBaseXiZYV& ABase, uint32_t ANumeroGEP);
// The discipline of that national number, 0 when none; 0 for 0, without any search (the disciplines
// without a national number hold 0 there).
uint32_t NumeroDisciplineDeNumeroGEP(TBaseXiZYV& ABase, uint32_t ANumeroGEP);
uint32_t NombreDisciplines(TBaseXiZYV& ABase);
// Name, separator, label; empty for an unknown number.
std::string NomCompletDiscipline(TBaseXiZYV& ABase, uint32_t ANumero, const std::string& ASeparateur);

// --- Teachers ---

struct TProfesseurGEP {
  // The teacher of that individual number in that establishment; 0 when none.
  static uint32_t DeNumeroEtEtablissement(TBaseXiZYV& ABase, const std::string& ANumeroIndividu,
                                          uint32_t ANumeroEtablissement);
  // 1 "ZyvDeGepMonsieur", 2 "ZyvDeGepMadame", 3 "ZyvDeGepMademoiselle" translated; empty otherwise.
  static std::string StrCivDeSexeSTS(uint32_t ASexe);
  // The words asked for, in order, separated by one blank (empty words left out): 0 the civility, 1 the
  // name, 2 the first name, 3 and 4 their initials followed by ".". Empty for a missing teacher.
  static std::string StrNomPrenom(TBaseXiZYV& ABase, uint32_t ANumero, const std::vector<uint32_t>& AElements);
};
bool AccederProfesseurGEPParNumeroIndividu(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement,
                                           const std::string& ANumeroIndividu);
bool AccederProfesseurGEPParNomEtPrenom(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement, const std::string& ANom,
                                        const std::string& APrenom);
// The teachers of that establishment, name and first name; the table does not move.
uint32_t NombreProfesseursGEPDeNomEtPrenom(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement, const std::string& ANom,
                                           const std::string& APrenom);
// The civility matching the current teacher's sex (0 for sex 0 or when the civility is missing).
uint32_t AccederCiviliteDuProfesseurGEPCourant(TBaseXiZYV& ABase);
uint32_t NombreProfesseursGEP(TBaseXiZYV& ABase);
// The distinct "name padded to 30-first name" texts of the teachers: homonyms of two establishments
// count once.
uint32_t NombreNomsPrenomsProfesseursGEP(TBaseXiZYV& ABase);
std::string StrNumeroIndividuProfesseurGEPCourant(TBaseXiZYV& ABase);
std::string StrNomProfesseurGEPCourant(TBaseXiZYV& ABase);
std::string StrPrenomProfesseurGEPCourant(TBaseXiZYV& ABase);
std::string StrAbreviationProfesseurGEPCourant(TBaseXiZYV& ABase);
std::string StrFonctionProfesseurGEPCourant(TBaseXiZYV& ABase);
// "epp" or "local".
std::string StrTypeRessourceProfesseurGEPCourant(TBaseXiZYV& ABase);
std::string StrNumeroIndividuProfesseurGEPNumero(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrNomProfesseurGEPNumero(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrPrenomProfesseurGEPNumero(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrTypeRessourceProfesseurGEPNumero(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrFonctionProfesseurGEPNumero(TBaseXiZYV& ABase, uint32_t ANumero);

// --- Divisions ---

struct TDivisionGEP {
  // The division of that establishment, kind and name; ANumeroDivisionGEP 0 when none.
  static bool Existe(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement, bool APartie, const std::string& ANom,
                     uint32_t& ANumeroDivisionGEP);
  // A class division (not a part) of that establishment whose name is exactly ANom; 0 otherwise (a name
  // longer than the field finds nothing).
  static uint32_t DeNomEtEtablissement(TBaseXiZYV& ABase, const std::string& ANom, uint32_t ANoEtablissement);
  // The divisions of the MEF's links, in key order.
  static TCardinalDynArray Liste_DeMEFGEP(TBaseXiZYV& ABase, uint32_t ANoMEFGEP);
  static std::string StrNom(TBaseXiZYV& ABase, uint32_t ANumero);
  // The names joined by the separator; leading empty names leave no separator, later ones leave two
  // separators side by side.
  static std::string StrNoms(TBaseXiZYV& ABase, const TCardinalDynArray& ANumeros, const std::string& ASeparateur);
};
bool AccederDivisionGEPParNom(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement, bool APartie, const std::string& ANom);
std::string StrNomDivisionGEPCourante(TBaseXiZYV& ABase);
std::string StrNomDivisionGEPNumero(TBaseXiZYV& ABase, uint32_t ANumero);
// Every division that is not a part, in creation order (a class made after a part is visited too).
bool ParcoursDivisionsGEPNonParties(TBaseXiZYV& ABase, const TRoutineParcoursGEP& ARoutine, void* ADonnees = nullptr);
// Every division of the establishment, classes and parts, in key order.
bool ParcoursDivisionsGEPDEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement,
                                        const TRoutineParcoursGEP& ARoutine, void* ADonnees = nullptr);
// The class divisions of a group (a component part counts as its class), each once, inserted into the
// ascending array; true when the array is not empty.
bool DivisionsGEPDuGroupeGEP(TBaseXiZYV& ABase, uint32_t AGroupe, TCardinalDynArray& ANumeros);

// --- MEF ---

struct TMEFGEP {
  // The MEFs of the division's links, in key order.
  static TCardinalDynArray Liste_DeDivisionGEP(TBaseXiZYV& ABase, uint32_t ANoDivisionGEP);
};
bool AccederMEFGEPParCodes(TBaseXiZYV& ABase, const std::string& ACode, const std::string& ACode2);
bool AccederRelationDivisionMEFGEP(TBaseXiZYV& ABase, uint32_t ANumeroDivision, uint32_t ANumeroMEF);
uint32_t NombreMEFGEP(TBaseXiZYV& ABase);
// Each MEF linked to the division, the MEF table on it.
bool ParcoursMEFGEPDeDivisionGEP(TBaseXiZYV& ABase, uint32_t ANumeroDivision, const TRoutineParcoursGEP& ARoutine,
                                 void* ADonnees = nullptr);
// The same for the national division of the current class; false when it has none.
bool ParcoursMEFGEPDeLaDivisionDeClasseCourante(TBaseXiZYV& ABase, const TRoutineParcoursGEP& ARoutine,
                                                void* ADonnees = nullptr);
// Empties the array, appends the division's MEFs in walk order, gives their number.
uint32_t ListeMEFGEPDeDivisionGEP(TBaseXiZYV& ABase, TCardinalDynArray& ANumeros, uint32_t ANumeroDivision);

// --- Pupils ---

struct TEleveGEP {
  // The pupil of exactly that name, first name and birth date; ANumEleveGEP 0 when none.
  static bool Existe(TBaseXiZYV& ABase, const std::string& ANom, const std::string& APrenom, TDateTime ADate,
                     uint32_t& ANumEleveGEP);
};
bool AccederEleveGEPParNomPrenomEtDate(TBaseXiZYV& ABase, const std::string& ANom, const std::string& APrenom,
                                       TDateTime ADateNaissance);
bool AccederEleveGEPParNumeroDansEtablissement(TBaseXiZYV& ABase, const std::string& ANumero);
bool AccederEleveGEPParNumeroNational(TBaseXiZYV& ABase, const std::string& ANumero);
// The pupil of that in-school number exists and at least two of name, first name (case and accents
// aside) and birth date agree. The pupil table is left on it.
bool EleveGEPCorrespond(TBaseXiZYV& ABase, const std::string& ANumeroDansEtablissement, const std::string& ANom,
                        const std::string& APrenom, TDateTime ADate);
bool ParcoursElevesGEPDeDivision(TBaseXiZYV& ABase, uint32_t ANumeroDivision, const TRoutineParcoursGEP& ARoutine,
                                 void* ADonnees = nullptr);
bool ParcoursElevesGEPDeDivisionCourante(TBaseXiZYV& ABase, const TRoutineParcoursGEP& ARoutine,
                                         void* ADonnees = nullptr);
bool EleveGEPCourantDeDivision(TBaseXiZYV& ABase, uint32_t ANumeroDivision);
bool ParcoursElevesGEPDeResponsables(TBaseXiZYV& ABase, uint32_t ANumeroResponsables,
                                     const TRoutineParcoursGEP& ARoutine, void* ADonnees = nullptr);
bool ParcoursElevesGEPDeResponsablesCourant(TBaseXiZYV& ABase, const TRoutineParcoursGEP& ARoutine,
                                            void* ADonnees = nullptr);
bool EleveGEPCourantDeResponsable(TBaseXiZYV& ABase, uint32_t AResponsable);
// Every pupil, in creation order, with ARegime in one of the years of AAnnees; one call per pupil at
// most, with its record.
using TRoutineEleveGEPDuRegime = std::function<bool(const TypeEleveGEP& AEleve, void* ADonnees)>;
bool ParcoursElevesGEPDuRegime(TBaseXiZYV& ABase, uint32_t ARegime, TypeGenresAnnees AAnnees,
                               const TRoutineEleveGEPDuRegime& ARoutine, void* ADonnees = nullptr);
bool ParcoursElevesGEPDuRegimeCourant(TBaseXiZYV& ABase, TypeGenresAnnees AAnnees,
                                      const TRoutineEleveGEPDuRegime& ARoutine, void* ADonnees = nullptr);
// The first establishment of the array in which the current pupil is (see below); false for none.
bool EtablissementDeEleveGEPCourant(TBaseXiZYV& ABase, const TCardinalDynArray* AEtablissements, bool ASiSansDivision,
                                    uint32_t& AEtablissement);
// ASiSansDivision for a pupil without division; else its division is of that establishment.
bool EleveGEPCourantDansEtablissement(TBaseXiZYV& ABase, uint32_t AEtablissement, bool ASiSansDivision);
// Every pupil's ATraiter set to false (the articles modified); true.
bool ReinitialiserATraiterElevesGEP(TBaseXiZYV& ABase);
void ModifierATraiterEleveGEPCourant(TBaseXiZYV& ABase, bool AValeur);

// --- Collecting routines (ADonnees: a TCardinalDynArray) ---

bool AjouterProfesseurGEPCourant(TBaseXiZYV& ABase, void* ADonnees);
bool AjouterDivisionGEPCourante(TBaseXiZYV& ABase, void* ADonnees);
bool AjouterMEFGEPCourant(TBaseXiZYV& ABase, void* ADonnees);
bool AjouterMEFGEPCourantTrie(TBaseXiZYV& ABase, void* ADonnees);
bool AjouterEleveGEPCourant(TBaseXiZYV& ABase, void* ADonnees);

}  // namespace nv
