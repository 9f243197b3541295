// The display strings of the shared school records, one small object per kind of record that screens,
// lists and printed documents show by number: civilities, coordinates (country, mobile telephone,
// e-mail), departments, establishments and base establishments, inspectors, kinship links, countries,
// guardians, professions, family situations and towns. Each answers the text to show for a number, or
// appends the lines of a selection list (text and number).
//
// A number that designates no live record (0 included) gives the empty text. Person names follow one
// of the forms `TypeModeNomEtPrenom`; with the civility asked and a civility number set, the civility's
// name and one blank come first, even when that civility no longer exists (the text then starts with
// the blank, which shows the broken link).
//
// No state; the tables and queries are read, not owned. Ownership: the base's list of queries.
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "model/params/liste_selection.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"

namespace nv {

// The ways of writing a person's name. The forms from `MNP_IPrenom_Nom` on, but `MNP_Prenom_Nom`, are
// not written by the shared displays (empty text).
NV_ENUM(TypeModeNomEtPrenom, uint8_t, MNP_Nom, MNP_Prenom, MNP_Nom_Prenom, MNP_Nom_IPrenom, MNP_INom_IPrenom,
        MNP_IPrenom_Nom, MNP_Prenom_Nom, MNP_1er_Prenom, MNP_2eme_Prenom, MNP_3eme_Prenom, MNP_Prenoms, MNP_Nom_Prenoms)

// A name and first name(s) in a form: initials are the first character upper-cased (French rules);
// `MNP_INom_IPrenom` adds a dot after a single initial.
std::string StrNomEtPrenomSelonMode(const std::string& ANom, const std::string& APrenom,
                                    TypeModeNomEtPrenom AModeNomEtPrenom);

class TRequetesVisuCivilite : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuCivilite, TRequetesVisu)
 public:
  explicit TRequetesVisuCivilite(TXiCivilite* AXiCivilite) : FXiCivilite(AXiCivilite) {}

  std::string StrNom(uint32_t ANumero) const;

 private:
  TXiCivilite* FXiCivilite;
};

class TRequetesVisuCoordonnees : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuCoordonnees, TRequetesVisu)
 public:
  TRequetesVisuCoordonnees(TXiCoordonnees* AXiCoordonnees, TXiVille* AXiVille, TXiDepartement* AXiDepartement,
                           TXiPays* AXiPays)
      : FXiCoordonnees(AXiCoordonnees), FXiPays(AXiPays), FXiDepartement(AXiDepartement), FXiVille(AXiVille) {}

  // The name of the row's country; empty when that country does not exist.
  std::string StrNomPays(uint32_t ANumero) const;
  // The mobile number in pairs after its dialling code (TUtilitaireTelephone).
  std::string StrTelPortable(uint32_t ANumero) const;
  std::string StrEmail(uint32_t ANumero) const;

 private:
  TXiCoordonnees* FXiCoordonnees;
  TXiPays* FXiPays;
  TXiDepartement* FXiDepartement;  // held for the displays; no operation here reads it
  TXiVille* FXiVille;              // likewise
};

class TRequetesVisuDepartement : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuDepartement, TRequetesVisu)
 public:
  explicit TRequetesVisuDepartement(TXiDepartement* AXiDepartement) : FXiDepartement(AXiDepartement) {}

  std::string StrLibelle(uint32_t ANumero) const;

 private:
  TXiDepartement* FXiDepartement;
};

class TRequetesVisuInspecteurPedagogique : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuInspecteurPedagogique, TRequetesVisu)
 public:
  TRequetesVisuInspecteurPedagogique(TXiCivilite* AXiCivilite, TXiInspecteurPedagogique* AXiInspecteurPedagogique)
      : FXiCivilite(AXiCivilite), FXiInspecteurPedagogique(AXiInspecteurPedagogique) {}

  // The name of the inspector's civility; empty without one.
  std::string StrCiviliteInspecteur(uint32_t ANumeroInspecteur) const;
  std::string StrNomEtPrenomInspecteur(uint32_t ANumeroInspecteur, TypeModeNomEtPrenom AModeNomEtPrenom,
                                       bool AvecCivilite) const;
  // Appends every inspector in the order of the name index: civility, name and first name.
  void ListeStrInspecteurs(TListeLignes& AListe) const;

 private:
  TXiCivilite* FXiCivilite;
  TXiInspecteurPedagogique* FXiInspecteurPedagogique;
};

class TRequetesVisuLienParente : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuLienParente, TRequetesVisu)
 public:
  explicit TRequetesVisuLienParente(TXiLienParente* AXiLienParente) : FXiLienParente(AXiLienParente) {}

  std::string StrLibelleLong(uint32_t ANumero) const;

 private:
  TXiLienParente* FXiLienParente;
};

class TRequetesVisuPays : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuPays, TRequetesVisu)
 public:
  explicit TRequetesVisuPays(TXiPays* AXiPays) : FXiPays(AXiPays) {}

  // The country's name.
  std::string StrLibelle(uint32_t ANumero) const;

 private:
  TXiPays* FXiPays;
};

class TRequetesVisuPersonne : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuPersonne, TRequetesVisu)
 public:
  TRequetesVisuPersonne(TXiCivilite* AXiCivilite, TXiResponsable* AXiResponsable)
      : FXiCivilite(AXiCivilite), FXiResponsable(AXiResponsable) {}

  std::string StrCiviliteResponsable(uint32_t ANumeroResponsable) const;
  std::string StrNomEtPrenomResponsable(uint32_t ANumeroResponsable, TypeModeNomEtPrenom AModeNomEtPrenom,
                                        bool AvecCivilite) const;
  // Appends every guardian in the order of the (name, first names, civility, coordinates) index:
  // civility, name and first names.
  void ListeStrResponsables(TListeLignes& AListe) const;

 private:
  TXiCivilite* FXiCivilite;
  TXiResponsable* FXiResponsable;
};

class TRequetesVisuProfession : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuProfession, TRequetesVisu)
 public:
  explicit TRequetesVisuProfession(TXiProfession* AXiProfession) : FXiProfession(AXiProfession) {}

  std::string StrLibelleLong(uint32_t ANumero) const;

 private:
  TXiProfession* FXiProfession;
};

class TRequetesVisuSituation : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuSituation, TRequetesVisu)
 public:
  explicit TRequetesVisuSituation(TXiSituation* AXiSituation) : FXiSituation(AXiSituation) {}

  std::string StrLibelleLong(uint32_t ANumero) const;

 private:
  TXiSituation* FXiSituation;
};

class TRequetesVisuVille : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuVille, TRequetesVisu)
 public:
  TRequetesVisuVille(TXiVille* AXiVille, TXiDepartement* AXiDepartement)
      : FXiVille(AXiVille), FXiDepartement(AXiDepartement) {}

  std::string StrLibelleDeVille(uint32_t ANumero) const;
  // The code of the town's department as stored ("075"); empty when the town or its department does
  // not exist.
  std::string StrCodeDepartementDeVille(uint32_t ANumero) const;
  // "Paris (75)": the label and the department's code as shown (without the leading zero of a
  // three-character code); the label alone when the department does not exist.
  std::string StrLibelleVilleEtCodeDepartement(uint32_t ANumero) const;
  // Appends, with AAvecAucun, the line "Aucune" numbered 0; then every town in the order of the
  // (label, department) index, with its department's code when AAvecCodeDpt.
  void RemplirListeVilles(TListeLignes& AListe, bool AAvecCodeDpt, bool AAvecAucun) const;

 private:
  TXiVille* FXiVille;
  TXiDepartement* FXiDepartement;
};

}  // namespace nv
