// The display strings of letters, SMS and their addressees, in a chain of three classes:
// - `TRequetesVisuMessageCP`: labels and file names of letter templates, SMS templates and sent SMS
//   (the tables common to the maker's products);
// - `TRequetesVisuMessage`: the category texts of templates and sent letters, and the name, first name
//   and civility of an addressee given by number and genre: guardians and inspectors here
//   (`RemplirNomDestinataire`, virtual);
// - `TRequetesVisuZYVMessage`: the product's addressees besides: teachers, pupils (never with a
//   civility), council chairs and the other council participants; the other genres go to the parent.
//
// A number that designates no live record gives the empty text (an addressee: three empty texts).
// No state; the tables are read, not owned. Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/base_xi.h"
#include "model/shared/messages_cp.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"

namespace nv {

// A, one blank and B, trimmed of blanks at both ends: the join of name parts, an empty part leaving no
// blank.
std::string JoindreEtRogner(const std::string& A, const std::string& B);

// The name parts of an addressee.
struct TypeStructureNomDestinataire {
  std::string nom;
  std::string prenom;
  std::string civilite;
  friend bool operator==(const TypeStructureNomDestinataire&, const TypeStructureNomDestinataire&) = default;
};

class TRequetesVisuMessageCP : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuMessageCP, TRequetesVisu)
 public:
  TRequetesVisuMessageCP(TXiFichierExterne* ATableFichierExterne, TXiLettreTypeDRV* ATableLettreType,
                         TXiLettreEnvoyeeDRV* ATableLettreEnvoyee, TXiSMSTypeDRV* ATableSMSType,
                         TXiSMSEnvoyeDRV* ATableSMSEnvoye)
      : FTableFichierExterne(ATableFichierExterne),
        FTableLettreType(ATableLettreType),
        FTableLettreEnvoyee(ATableLettreEnvoyee),
        FTableSMSType(ATableSMSType),
        FTableSMSEnvoye(ATableSMSEnvoye) {}

  // The external file's name without its folder.
  std::string NomFichierFichierExterneNumero(uint32_t ANumero) const;
  // The template's label; with AAvecTexteSiVide, "Supprimé" in place of an empty label (or of a missing
  // template).
  std::string LibelleLettreTypeNumero(uint32_t ANumero, bool AAvecTexteSiVide) const;
  std::string NomFichierLettreTypeNumero(uint32_t ANumero) const;
  std::string LibelleSMSTypeNumero(uint32_t ANumero) const;
  // The identifier the SMS service gave the sent SMS, and the number it went to.
  std::string PNSMIDSMSEnvoyeNumero(uint32_t ANumero) const;
  std::string TelephoneSMSEnvoyeNumero(uint32_t ANumero) const;

 protected:
  TXiFichierExterne* FTableFichierExterne;
  TXiLettreTypeDRV* FTableLettreType;
  TXiLettreEnvoyeeDRV* FTableLettreEnvoyee;
  TXiSMSTypeDRV* FTableSMSType;
  TXiSMSEnvoyeDRV* FTableSMSEnvoye;
};

class TRequetesVisuMessage : public TRequetesVisuMessageCP {
  NV_CLASSE(TRequetesVisuMessage, TRequetesVisuMessageCP)
 public:
  TRequetesVisuMessage(TXiFichierExterne* ATableFichierExterne, TXiLettreTypeDRV* ATableLettreType,
                       TXiLettreEnvoyeeDRV* ATableLettreEnvoyee, TXiSMSTypeDRV* ATableSMSType,
                       TXiSMSEnvoyeDRV* ATableSMSEnvoye, TXiResponsable* ATableResponsable,
                       TXiInspecteurPedagogique* ATableIPR, TXiCivilite* ATableCivilite)
      : TRequetesVisuMessageCP(ATableFichierExterne, ATableLettreType, ATableLettreEnvoyee, ATableSMSType,
                               ATableSMSEnvoye),
        FTableResponsable(ATableResponsable),
        FTableIPR(ATableIPR),
        FTableCivilite(ATableCivilite) {}

  // The display text of the category.
  std::string CategorieLettreTypeNumero(uint32_t ANumero) const;
  std::string CategorieLettreEnvoyeeNumero(uint32_t ANumero) const;
  std::string CategorieSMSTypeNumero(uint32_t ANumero) const;

  // Fills the structure when the addressee is found (the civility only with AAvecCivilite); leaves it
  // as it is otherwise. Here guardians and inspectors; the other genres give three empty texts.
  virtual void RemplirNomDestinataire(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire,
                                      TypeStructureNomDestinataire& AStructure, bool AAvecCivilite) const;

  std::string CiviliteIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                            TypeGenreIndividuMessage AGenreDestinataire) const;
  std::string PrenomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                          TypeGenreIndividuMessage AGenreDestinataire) const;
  // The name, then one blank and the first name (with AAvecPrenom), after the civility and one blank
  // (with AAvecCivilite); trimmed at each step, so a missing part leaves no blank.
  std::string NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire,
                                       bool AAvecPrenom, bool AAvecCivilite) const;
  std::string NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire) const;
  std::string NomPrenomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                             TypeGenreIndividuMessage AGenreDestinataire) const;

 protected:
  // The structure of a person's name, first name(s) and civility (when asked).
  TypeStructureNomDestinataire StructureDe(const std::string& ANom, const std::string& APrenom,
                                           uint32_t ANumeroCivilite, bool AAvecCivilite) const;

  TXiResponsable* FTableResponsable;
  TXiInspecteurPedagogique* FTableIPR;
  TXiCivilite* FTableCivilite;
};

class TRequetesVisuZYVMessage : public TRequetesVisuMessage {
  NV_CLASSE(TRequetesVisuZYVMessage, TRequetesVisuMessage)
 public:
  TRequetesVisuZYVMessage(TXiFichierExterne* ATableFichierExterne, TXiLettreTypeDRV* ATableLettreType,
                          TXiLettreEnvoyeeDRV* ATableLettreEnvoyee, TXiSMSTypeDRV* ATableSMSType,
                          TXiSMSEnvoyeDRV* ATableSMSEnvoye, TXiProfesseur* ATableProfesseur, TXiEleve* ATableEleve,
                          TXiResponsable* ATableResponsable, TXiPresidentConseil* ATablePresident,
                          TXiAutreParticipantConseil* ATablePersonnel, TXiInspecteurPedagogique* ATableIPR,
                          TXiCivilite* ATableCivilite)
      : TRequetesVisuMessage(ATableFichierExterne, ATableLettreType, ATableLettreEnvoyee, ATableSMSType,
                             ATableSMSEnvoye, ATableResponsable, ATableIPR, ATableCivilite),
        FTableProfesseur(ATableProfesseur),
        FTableEleve(ATableEleve),
        FTablePresident(ATablePresident),
        FTablePersonnel(ATablePersonnel) {}

  void RemplirNomDestinataire(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire,
                              TypeStructureNomDestinataire& AStructure, bool AAvecCivilite) const override;

 private:
  TXiProfesseur* FTableProfesseur;
  TXiEleve* FTableEleve;
  TXiPresidentConseil* FTablePresident;
  // The other council participants.
  TXiAutreParticipantConseil* FTablePersonnel;
};

}  // namespace nv
