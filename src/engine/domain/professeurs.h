// Read-only routines over the teachers (`TXiProfesseur`) of a timetable base:
//   - `TProfesseur`: a teacher of a name and first name, the real service contribution of a teacher
//     (service quota less rendered service, AHE and discharge, never below zero), the rendered service as
//     text;
//   - the look-ups by name the imports use (exact name and first name; a name alone, only when exactly
//     one teacher bears it without first name), and the post kind of a text;
//   - the texts of the teacher list's columns (a field of the current teacher, or of teacher n with an
//     empty text when n does not exist): plain fields, dates, the records a teacher points to (civility,
//     preferred subject, e-mail), the computed values, and the constraint texts (maximum hours as place
//     counts, shortened days, worked half-days, free days) read through the base's constraint queries;
//   - the main-teacher texts of the current class (a name form, or the teacher's information);
//   - the label look-ups of the five small tables a teacher points to (functions, grades, assignment
//     modalities, service modalities, kinds of post): one template over the table, five named forms.
//
// Nothing here writes a table. Routines named Acceder leave the table on what they found (unmoved when
// nothing was found); routines taking a number put the table's current article back. The computed values
// of a teacher (AHE, discharge, weighted occupation) are brought up to date before they are read when the
// base is the current base, where the occupation marks live.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/duree.h"
#include "core/objet_interfacable.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

class TProfesseur : public TClasseNonInstanciable {
 public:
  // The first teacher at or after (ANom, APrenom) in the name index, when its name and first name are
  // exactly those; its number in ANumProf (0 otherwise).
  static bool ProfesseurDeNomPrenomExiste(TBaseXiZYV& ABase, const TypeChaineCourte30& ANom,
                                          const TypeChaineCourte16& APrenom, uint32_t& ANumProf);
  // QuotiteService - QuotiteServiceRendu - AHE - Decharge when above zero days, else zero; zero for a
  // missing teacher.
  static TypeDuree ApportReel(TBaseXiZYV& ABase, uint32_t ANumero);
  // QuotiteServiceRendu as duration text; empty for a missing teacher.
  static std::string StrQuotiteServiceRendu(TBaseXiZYV& ABase, uint32_t ANumero);
};

// The teachers table on the teacher of exactly that name and first name; false when none.
bool AccederProfesseurParNomPrenom(TBaseXiZYV& ABase, const TypeChaineCourte30& ANom,
                                   const TypeChaineCourte16& APrenom);
// The teachers table on the only teacher of that name (blanks trimmed) without first name; false when
// there is none or more than one.
bool AccederProfesseurUniqueDeNomSansPrenom(TBaseXiZYV& ABase, std::string_view ANom);
// "P" or "Principal": Principal; "S" or "Secondaire": Secondaire; anything else Gele (case ignored).
TypeSupport TypeSupportDeChaine(std::string_view AChaine);

// --- Column texts of the teacher list ---
std::string StrPrenomProfesseurCourant(TBaseXiZYV& ABase);
std::string StrAbreviationNomProfesseurCourant(TBaseXiZYV& ABase);
std::string StrAbreviationNomProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrInfosProfesseurCourant(TBaseXiZYV& ABase);
std::string StrQuotiteAnnuelleProfesseurCourant(TBaseXiZYV& ABase);
std::string StrQuotiteServiceProfesseurCourant(TBaseXiZYV& ABase);
std::string StrMaxHeuresServicesProfesseurCourant(TBaseXiZYV& ABase);
std::string StrNombreHeuresP1ProfesseurCourant(TBaseXiZYV& ABase);
std::string StrEMailProfesseurCourant(TBaseXiZYV& ABase);
std::string StrCiviliteProfesseurCourant(TBaseXiZYV& ABase);
std::string StrMatierePrefProfesseurCourant(TBaseXiZYV& ABase);
// Computed values, brought up to date first.
std::string StrOccupationPondereeProfesseurCourant(TBaseXiZYV& ABase);
std::string StrAHEProfesseurCourant(TBaseXiZYV& ABase);
std::string StrDechargeProfesseurCourant(TBaseXiZYV& ABase);
std::string StrDemiJourneesAbsenceProfesseurCourant(TBaseXiZYV& ABase);
// Dates as "dd/mm/yyyy"; empty when 0.
std::string StrDateEntreeEchelonProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrDateGradeProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrDateAffectationProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrDateInspectionProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
// The teacher's maximum hours as place-count texts (see StrNombrePlacesEnHeures); the three joined by "-".
std::string StrMaxHeuresParJourProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrMaxHeuresMatinProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrMaxHeuresApresMidiProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrMaxHeuresProfesseurCourant(TBaseXiZYV& ABase);
// "d>=time" (the earliest-ending guarantee) and "d<=time" (the latest-starting one), "*" when the days
// or the places are 0, joined by "-".
std::string StrJoursEcourtesProfesseurCourant(TBaseXiZYV& ABase);
// Maximum mornings and afternoons worked (StrMaxDemiJourneesTravaillees), joined by "-".
std::string StrMaxDemiJourneesProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
// Guaranteed free days and half-days, joined by "-".
std::string StrJoursLibresProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
// Empty when 0.
std::string StrEchelonProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
// "Principal", "Secondaire", "Gelé", "??" for any other value.
std::string StrSupport(TypeSupport ASupport);
std::string StrSupportProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
// ANombrePlaces places of ADureePlace: "*" for 0; the duration text when it is not a whole number of
// hours; otherwise the number of hours.
std::string StrNombrePlacesEnHeures(TypeDuree ADureePlace, uint32_t ANombrePlaces);
// A maximum of worked mornings or afternoons: "*" for 8 (no limit), else the number.
std::string StrMaxDemiJourneesTravaillees(uint32_t ANombre);

// --- Main teachers of the current class ---
// The main teacher's name in the given form; with AInfos, the teacher's information (trimmed) instead
// when it is not empty. Empty without current class or teacher.
std::string StrProfPrincipalClasseCourante(TBaseXiZYV& ABase, TypeNomEtPrenomProfesseur AForme, bool AInfos);
std::string StrProfPrincipal2ClasseCourante(TBaseXiZYV& ABase, TypeNomEtPrenomProfesseur AForme, bool AInfos);
// The first text, then ASeparateur and the second one when the second is not empty.
std::string StrProfsPrincipauxClasseCourante(TBaseXiZYV& ABase, TypeNomEtPrenomProfesseur AForme, bool AInfos,
                                             const std::string& ASeparateur);

// --- Labels of the tables a teacher points to ---
// The table on the article of exactly that label; false (table not moved) when none.
template <class TXi>
bool AccederParLibelle(TXi* ATable, std::string_view ALibelle) {
  if (!ATable) return false;
  typename TXi::TypeArticle masque;
  ATable->ViderArticle(masque);
  masque.Libelle = std::string(ALibelle);
  const uint32_t numero = ATable->FIndexParLibelle->TrouverNumero(masque);
  if (numero == 0) return false;
  typename TXi::TypeArticle trouve;
  if (!ATable->TryGet(numero, trouve) || !(trouve.Libelle == masque.Libelle)) return false;
  return ATable->AccederParNumero(numero);
}
// The label of the current article; of article n (empty when none).
template <class TXi>
std::string StrLibelleCourant(TXi* ATable) {
  return ATable && ATable->NumArticleCourant() != 0 ? ATable->ArticleCourant().Libelle.VersChaine() : std::string();
}
template <class TXi>
std::string StrLibelleDe(TXi* ATable, uint32_t ANumero) {
  typename TXi::TypeArticle article;
  if (!ATable || ANumero == 0 || !ATable->TryGet(ANumero, article)) return {};
  return article.Libelle.VersChaine();
}

bool AccederFonctionProf(TBaseXiZYV& ABase, std::string_view ALibelle);
bool AccederGrade(TBaseXiZYV& ABase, std::string_view ALibelle);
bool AccederModaliteAffectation(TBaseXiZYV& ABase, std::string_view ALibelle);
bool AccederModaliteService(TBaseXiZYV& ABase, std::string_view ALibelle);
bool AccederNatureSupport(TBaseXiZYV& ABase, std::string_view ALibelle);
// The label of the teacher's grade, assignment modality, service modality, function, kind of post.
std::string StrGradeProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrModaliteAffectationProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrModaliteServiceProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrFonctionProfProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrNatureSupportProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);

}  // namespace nv
