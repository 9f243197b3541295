// The contact details of teachers and council members as separate texts (`TRequetesVisuZYVPersonne`),
// for the letters and lists that print them field by field: the four address lines, postal code, town,
// department code (as stored), country, fixed and mobile telephones, dialling code and e-mail; for a
// council member (its chair, or another participant) also the address lines joined and the name with
// first name and civility as asked.
//
// The fields come from the person queries of the timetable base; a number that designates no live
// person (0 included) gives the empty text.
// No state; the tables and queries are read, not owned. Ownership: the base's list of queries.
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/base_xi.h"
#include "model/params/requetes_personne.h"
#include "model/params/requetes_visu_drv.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_participants_conseil.h"

namespace nv {

class TRequetesVisuZYVPersonne : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuZYVPersonne, TRequetesVisu)
 public:
  TRequetesVisuZYVPersonne(TXiProfesseur* AXiProfesseur, TXiPresidentConseil* AXiPresidentConseil,
                           TXiAutreParticipantConseil* AXiAutrePartConseil, TXiCivilite* AXiCivilite,
                           TXiDepartement* AXiDepartement, TRequetesZYVPersonne* ARequetesPersonne,
                           TRequetesVisuVille* ARequetesVisuVille)
      : FXiProfesseur(AXiProfesseur),
        FXiPresidentConseil(AXiPresidentConseil),
        FXiAutrePartConseil(AXiAutrePartConseil),
        FXiCivilite(AXiCivilite),
        FXiDepartement(AXiDepartement),
        FRequetesPersonne(ARequetesPersonne),
        FRequetesVisuVille(ARequetesVisuVille) {}

  // A teacher's details.
  std::string StrAdresse1Professeur(uint32_t ANumeroProfesseur) const;
  std::string StrAdresse2Professeur(uint32_t ANumeroProfesseur) const;
  std::string StrAdresse3Professeur(uint32_t ANumeroProfesseur) const;
  std::string StrAdresse4Professeur(uint32_t ANumeroProfesseur) const;
  std::string StrCodePostalProfesseur(uint32_t ANumeroProfesseur) const;
  std::string StrVilleProfesseur(uint32_t ANumeroProfesseur) const;
  std::string StrDepartementProfesseur(uint32_t ANumeroProfesseur) const;
  std::string StrPaysProfesseur(uint32_t ANumeroProfesseur) const;
  std::string StrTelephoneFixeProfesseur(uint32_t ANumeroProfesseur) const;
  std::string StrTelephonePortableProfesseur(uint32_t ANumeroProfesseur) const;
  std::string StrIndicatifTelephonePortableProfesseur(uint32_t ANumeroProfesseur) const;
  std::string StrEMailProfesseur(uint32_t ANumeroProfesseur) const;

  // A council member's details: the chair ANumeroPersonnel when AEstPresident, else the other
  // participant ANumeroPersonnel.
  std::string StrAdresse1Personnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  std::string StrAdresse2Personnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  std::string StrAdresse3Personnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  std::string StrAdresse4Personnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  std::string StrCodePostalPersonnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  std::string StrVillePersonnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  std::string StrDepartementPersonnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  std::string StrPaysPersonnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  std::string StrTelephoneFixePersonnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  std::string StrTelephonePortablePersonnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  std::string StrIndicatifTelephonePortablePersonnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  std::string StrEMailPersonnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  // The four address lines joined by single blanks, an empty line leaving none.
  std::string StrAdressesPersonnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;
  // The name, then one blank and the first name (AAvecPrenom), after the civility and one blank
  // (AAvecCivilite), trimmed at each step; empty when the name is.
  std::string StrNomPersonnel(uint32_t ANumeroPersonnel, bool AEstPresident, bool AAvecPrenom,
                              bool AAvecCivilite) const;

 private:
  // The contact records of a person, found or not.
  struct TContact {
    bool Existe = false;
    TypeInfosAdresse Adresse;
    TypeInfosTelephone Telephone;
    TypeInfosWeb Web;
  };
  TContact ContactProfesseur(uint32_t ANumeroProfesseur) const;
  TContact ContactPersonnel(uint32_t ANumeroPersonnel, bool AEstPresident) const;

  TXiProfesseur* FXiProfesseur;
  TXiPresidentConseil* FXiPresidentConseil;
  TXiAutreParticipantConseil* FXiAutrePartConseil;
  TXiCivilite* FXiCivilite;
  TXiDepartement* FXiDepartement;
  TRequetesZYVPersonne* FRequetesPersonne;
  TRequetesVisuVille* FRequetesVisuVille;
};

}  // namespace nv
