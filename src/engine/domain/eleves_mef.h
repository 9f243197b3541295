// Pupils, MEF, levels and the small reference tables a pupil points to (countries, towns, provenances,
// pupil regimes, exit regimes, statuses, exit reasons) and the groups' contracts, seen from the model:
// finding an article by its natural or national code, a pupil's classes, parts, groups and options, and
// codes and labels as text; a pupil's subjects year by year, the walks between classes and their MEF,
// and the selection hooks of the pupils' list.
//
// The Acceder routines leave their table on the article found and answer true only for exactly that
// key (a table stays where it was when nothing matches); the other routines put back what they move.
// Missing articles give 0, false or the empty text; nothing raises and nothing here changes a table.
// No state (the years the pupil screens consider are given by the caller). Threads: the thread that
// works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/date_heure.h"
#include "core/listes.h"
#include "model/params/requetes_visu_cours.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/infos_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_mef.h"

namespace nv {

class TBaseXiZYV;

using TRoutineParcoursEleve = std::function<bool(void* ADonnees)>;
using TRoutineEleveDuRegime = std::function<bool(const TypeEleve& AEleve, void* ADonnees)>;
using TTestEleve = std::function<bool(uint32_t ANumeroEleve, void* ADonnees)>;

struct TEleve {
  // The pupil of exactly that name, first name and birth date; ANumEleve 0 when none.
  static bool Existe(TBaseXiZYV& ABase, const std::string& ANom, const std::string& APrenom, TDateTime ADate,
                     uint32_t& ANumEleve);
  // The class of the pupil's first class relation; the classes' empty article when it has none.
  static uint32_t GetClasse(TBaseXiZYV& ABase, uint32_t ANumeroEleve);
  // Groupe: the groups having one of the pupil's classes or parts as a component, ascending, once
  // each; another genre: the resources of the pupil's relations of that genre, in key order.
  static TCardinalDynArray ListeRessourcesDuGenre(TBaseXiZYV& ABase, uint32_t ANumeroEleve,
                                                  TypeGenreRessource AGenreRessource);
  // The first class, then every part, as (genre, number).
  static std::vector<std::pair<TypeGenreRessource, uint32_t>> ClasseEtParties(TBaseXiZYV& ABase, uint32_t ANumeroEleve);
  static bool GetSexe(TBaseXiZYV& ABase, uint32_t ANumeroEleve);
  // The pupil's subject relations of that year, in Ordre order.
  static TCardinalDynArray ListeOptionsOrdonnees(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee);
  // The year's schooling dates; for the current year a zero date is the school year's first (last) date.
  static TDateTime GetDateDebutScolarite(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee);
  static TDateTime GetDateDebutScolarite(TBaseXiZYV& ABase, const TypeEleve& AEleve, TypeGenreAnnee AGenreAnnee);
  static TDateTime GetDateFinScolarite(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee);
  static TDateTime GetDateFinScolarite(TBaseXiZYV& ABase, const TypeEleve& AEleve, TypeGenreAnnee AGenreAnnee);
  static std::string GetDescriptionRegimeSortie(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee);
};

bool AccederEleveParNomPrenomEtDate(TBaseXiZYV& ABase, const std::string& ANom, const std::string& APrenom,
                                    TDateTime ADate);
bool AccederEleveParNumeroEleveGEP(TBaseXiZYV& ABase, uint32_t ANumeroEleveGEP);
uint32_t NombreElevesExtraits(TBaseXiZYV& ABase);
// The extracted pupils by name and first name, until the first true answer.
bool ParcoursElevesExtraits(TBaseXiZYV& ABase, const TRoutineParcoursEleve& ARoutine, void* ADonnees = nullptr);
// Every pupil, in creation order, with ARegime in one of the years of AAnnees, once, with its record.
bool ParcoursElevesDuRegime(TBaseXiZYV& ABase, uint32_t ARegime, TypeGenresAnnees AAnnees,
                            const TRoutineEleveDuRegime& ARoutine, void* ADonnees = nullptr);
bool ParcoursElevesDuRegimeCourant(TBaseXiZYV& ABase, TypeGenresAnnees AAnnees, const TRoutineEleveDuRegime& ARoutine,
                                   void* ADonnees = nullptr);
// From the last to the first, removes each existing pupil that ATest accepts; true when one was
// removed, and at once for an empty array.
bool RetirerElevesFiltres(TBaseXiZYV& ABase, TCardinalDynArray& ANumeros, const TTestEleve& ATest,
                          void* ADonnees = nullptr);
bool EleveCourantEstDelegue(TBaseXiZYV& ABase);
// The first five characters as an integer; 0 when they are not one.
int32_t NumeroDansEtablissementEnEntier(const std::string& ANumero);
std::string StrNomPrenomEleveCourant(TBaseXiZYV& ABase);
std::string StrNomPrenomEleveNumero(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrNumeroNationalEleveCourant(TBaseXiZYV& ABase);
std::string StrNumeroNationalEleveNumero(TBaseXiZYV& ABase, uint32_t ANumero);
void ViderChaineCourte(TypeChaineCourte16& AValeur);

// Collecting routines (ADonnees: a TCardinalDynArray; they answer false).
bool AjouterEleveCourant(TBaseXiZYV& ABase, void* ADonnees);
bool AjouterEleveCourantTrie(TBaseXiZYV& ABase, void* ADonnees);
// The current pupil's rank (from 1) in (name, first name, birth date) order, sorted in.
bool AjouterRangEleveCourant(TBaseXiZYV& ABase, void* ADonnees);
// The pupil linked to the current national pupil, sorted in, when there is one.
bool AjouterEleveDeEleveGEPCourant(TBaseXiZYV& ABase, void* ADonnees);

struct TMEF {
  // The MEF of that ident; ANumero 0 (and the record not meaningful) when none.
  static TypeMEF GetByIdent(TBaseXiZYV& ABase, uint32_t AIdent, uint32_t& ANumero);
  static TypeMEF GetByIdent(TBaseXiZYV& ABase, uint32_t AIdent);
  static uint32_t NumOfIdent(TBaseXiZYV& ABase, uint32_t AIdent);
  // Appends each MEF's long label in long-label order (the list is not emptied).
  static void RemplirListeFormations(TBaseXiZYV& ABase, TListeLignes& AListe);
  static TCardinalDynArray Liste_DeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse);
  static int32_t NbMEFs_DeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse);
  static bool MEFSansClasse(TBaseXiZYV& ABase, uint32_t ANumeroMEF);
  static uint32_t EffectifMEF(TBaseXiZYV& ABase, uint32_t ANumeroMEF);
  static std::string StrCodeMEF(TBaseXiZYV& ABase, uint32_t ANumeroMEF);
  static std::string StrCode2MEF(TBaseXiZYV& ABase, uint32_t ANumeroMEF);
  static std::string StrLibelleMEF(TBaseXiZYV& ABase, uint32_t ANumeroMEF);
  static std::string StrLibelleLongMEF(TBaseXiZYV& ABase, uint32_t ANumeroMEF);
  // In decimal, "-" for 0.
  static std::string StrEffectifParClasseMEF(TBaseXiZYV& ABase, uint32_t ANumeroMEF);
  // In decimal, "0" too.
  static std::string StrEffectifMEFMEF(TBaseXiZYV& ABase, uint32_t ANumeroMEF);
};
bool AccederMEFParCodes(TBaseXiZYV& ABase, const std::string& ACode, const std::string& ACode2);
bool AccederMEFParLibelleLong(TBaseXiZYV& ABase, const std::string& ALibelleLong);
bool AjouterMEFCourant(TBaseXiZYV& ABase, void* ADonnees);

// Levels.
std::string StrLibelleNiveauCourant(TBaseXiZYV& ABase);
std::string StrLibelleNiveauNumero(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrLibelleNiveauDuGroupeCourant(TBaseXiZYV& ABase);

// Countries, provenances, statuses, exit reasons.
bool AccederPaysParNom(TBaseXiZYV& ABase, const std::string& ANom);
bool AccederPaysParNationalite(TBaseXiZYV& ABase, const std::string& ANationalite);
std::string StrCodePaysCourant(TBaseXiZYV& ABase);
bool AccederProvenanceParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode);
bool AccederStatutEleveParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode);
bool AccederMotifDeSortieParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode);
// The guardians' situations and professions by code, and the national guardians by identity (name, first
// names, first address line, civility, each cut to its field as stored); the found one made current.
bool ChercherSituationParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode);
bool ChercherProfessionParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode);
bool ChercherResponsableGEP(TBaseXiZYV& ABase, const std::string& ANom, const std::string& APrenoms,
                            const std::string& AAdresse1, uint32_t ANumeroCivilite);

// Pupil regimes. The questions and answers of the Utilise routines are bits 1 and 2.
inline constexpr uint32_t QuestionUtiliseParEleve = 1, QuestionUtiliseParEleveGEP = 2;
inline constexpr uint32_t QuestionRegimeSortieVide = 1, QuestionRegimeSortieParEleve = 2;
bool AccederRegimeEleveParLibelleLong(TBaseXiZYV& ABase, const std::string& ALibelle);
bool AccederRegimeEleveParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode);
std::string StrLibelleRegimeEleveCourant(TBaseXiZYV& ABase);
std::string StrLibelleRegimeEleveNumero(TBaseXiZYV& ABase, uint32_t ANumero);
// Bit 1: a pupil has the current regime in one of the years the base considers
// (`TBaseXiZYV::AnneesEleveConsiderees`); bit 2: a national pupil has it; only what was asked.
uint32_t RegimeEleveCourantUtilise(TBaseXiZYV& ABase, uint32_t AQuestions);

// Exit regimes.
uint32_t NumeroRegimeSortieVide(TBaseXiZYV& ABase);
// Bit 1: the current exit regime is the empty one; bit 2: a pupil has it in one of the years the base
// considers.
uint32_t RegimeSortieCourantUtilise(TBaseXiZYV& ABase, uint32_t AQuestions);
bool RegimeSortieCourantEstVide(TBaseXiZYV& ABase);
std::string StrCodeRegimeSortieCourant(TBaseXiZYV& ABase);
std::string StrCodeRegimeSortieNumero(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrDescriptionRegimeSortieCourant(TBaseXiZYV& ABase);
std::string StrDescriptionRegimeSortieNumero(TBaseXiZYV& ABase, uint32_t ANumero);

// Towns.
bool AccederVilleUniqueDeLibelle(TBaseXiZYV& ABase, const std::string& ALibelle, bool ASansCodeDepartement);
std::string StrCodeCommuneInseeVilleCourante(TBaseXiZYV& ABase);
// The width of a pupil's birthplace in the exports.
constexpr int32_t LongueurLieuNaissance() { return 36; }

// Contracts.
bool AccederContratParCode(TBaseXiZYV& ABase, const std::string& ACode);
std::string StrCodeContratCourant(TBaseXiZYV& ABase);
std::string StrCodeGestionContratCourant(TBaseXiZYV& ABase);
std::string StrLabelCourtContratCourant(TBaseXiZYV& ABase);
std::string StrLabelLongContratCourant(TBaseXiZYV& ABase);
// The first non-empty of the long label, short label, management code and code.
std::string StrLibelleContratCourant(TBaseXiZYV& ABase);
std::string StrLibelleContratNumero(TBaseXiZYV& ABase, uint32_t ANumero);

// --- A pupil's subjects ---

using TRoutineMatiereEleve = std::function<bool(TCardinalDynArray& AListe)>;
// For each year of AGenresAnnees, the current year first, the pupil's subject relations of that year in
// Ordre order, the relations table on the relation and the subjects table on its subject while the
// routine runs, until it answers true; both positions are put back. False when nothing was walked.
bool ParcoursMatieresDeLEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenresAnnees AGenresAnnees,
                              const TRoutineMatiereEleve& ARoutine, TCardinalDynArray& AListe);
bool ParcoursMatieresDeLEleveCourant(TBaseXiZYV& ABase, TypeGenresAnnees AGenresAnnees,
                                     const TRoutineMatiereEleve& ARoutine, TCardinalDynArray& AListe);
// The list emptied, then the numbers of the relations that walk visits; the list's count.
int32_t ListeRelationsMatieresDeLEleve(TBaseXiZYV& ABase, TCardinalDynArray& AListe, uint32_t ANumeroEleve,
                                       TypeGenresAnnees AGenresAnnees);

// The selection hooks of the pupils' list: a selection is one number, the same mother and daughter.
bool EncoderSelectionEleves(uint32_t ANumeroSelectionMere, uint32_t AInfoSelectionMere, uint32_t ANumeroSelectionFille,
                            uint32_t AInfoSelectionFille, uint32_t& ASelection);
bool DecoderSelectionEleves(uint32_t ASelection, uint32_t& ANumeroSelectionMere, uint32_t& AInfoSelectionMere,
                            uint32_t& ANumeroSelectionFille, uint32_t& AInfoSelectionFille);

// --- Classes and MEF ---

bool RelationClasseMEFExiste(TBaseXiZYV& ABase, uint32_t ANumeroClasse, uint32_t ANumeroMEF);
using TRoutineClasseMEF = std::function<bool(void* AParametre)>;
// The classes of the MEF in the order of the relations by MEF, the classes table on each (the next
// relation taken before the call), until the routine answers true; the positions are put back.
bool ParcoursClassesDuMEF(TBaseXiZYV& ABase, uint32_t ANumeroMEF, const TRoutineClasseMEF& ARoutine, void* AParametre);
bool ParcoursClassesDuMEFCourant(TBaseXiZYV& ABase, const TRoutineClasseMEF& ARoutine, void* AParametre);
// The MEF of the class in the order of the relations by class, the MEF table on each.
bool ParcoursMEFsDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse, const TRoutineClasseMEF& ARoutine,
                          void* AParametre);
bool ParcoursMEFsDeClasseCourante(TBaseXiZYV& ABase, const TRoutineClasseMEF& ARoutine, void* AParametre);

}  // namespace nv
