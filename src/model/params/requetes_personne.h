// The person, contact and national-identifier queries:
// - `TRequetesCoordonnees`: the address, telephones and web contact of a coordinates row as flat records
//   (a missing row, or 0, reads as a new row: no address, no telephone, the default dialling code,
//   paper mail accepted, SMS and e-mail refused);
// - `TRequetesPersonne` (shared base) and `TRequetesZYVPersonne` (the timetable base's, adding pupils,
//   council chairs and other council participants): the contact records of each kind of person, their
//   consents, the persons living in a town or a country, and a guardian found again by its names,
//   civility and first address line (exactly, or with accents and case aside);
// - `TRequetesSconet` and `TRequetesZYVSconet` (adding pupils): the national pupil-database identifiers
//   of guardians and pupils. An identifier is valid below 100000; 0xFFFFFFFF means none; a value from
//   100000 up is the "translated" form of the value 100000 below it, given by this system to a person
//   the national files did not number. An identifier is free for a person when neither it nor its
//   translated form is held by anybody else; a person without a valid identifier gets its own
//   translated-back value when free, else the first free one of up to 100000 uniform draws, else none.
//
// No state; the tables are read, not owned, and no table's current article moves. Ownership: the base's
// list of queries. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "kernel/base_xi.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"

namespace nv {

struct TypeInfosAdresse {
  std::string Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, Pays, CodeDepartement;
  uint32_t NumeroVille = 0, NumeroDepartement = 0, NumeroPays = 0;
  bool AdressePrivee = false, CourrierPapierAutorise = false;
  friend bool operator==(const TypeInfosAdresse&, const TypeInfosAdresse&) = default;
};

struct TypeInfosTelephone {
  std::string TelephoneFixe, IndicatifTelPortable, NumeroTelPortable, AutreTelephone;
  bool SMSAutorise = false;
  friend bool operator==(const TypeInfosTelephone&, const TypeInfosTelephone&) = default;
};

struct TypeInfosWeb {
  std::string Email, SiteInternet;
  bool EMailAutorise = false;
  friend bool operator==(const TypeInfosWeb&, const TypeInfosWeb&) = default;
};

class TRequetesCoordonnees : public TRequetesXi {
  NV_CLASSE(TRequetesCoordonnees, TRequetesXi)
 public:
  TRequetesCoordonnees(TXiCoordonnees* AXiCoordonnees, TXiVille* AXiVille, TXiPays* AXiPays,
                       TXiDepartement* AXiDepartement);

  // The row, or a new row when it is missing.
  TypeCoordonnees CoordonneesOuNouvelles(uint32_t ANumeroCoordonnees) const;
  // The town's label, the country's name and the department's code as stored, beside the row's fields;
  // the department is the row's own, else its town's.
  TypeInfosAdresse InfosAdresse(uint32_t ANumeroCoordonnees) const;
  TypeInfosTelephone InfosTelephone(uint32_t ANumeroCoordonnees) const;
  TypeInfosWeb InfosWeb(uint32_t ANumeroCoordonnees) const;

 private:
  TXiCoordonnees* FXiCoordonnees;
  TXiVille* FXiVille;
  TXiPays* FXiPays;
  TXiDepartement* FXiDepartement;
};

class TRequetesPersonne : public TRequetesXi {
  NV_CLASSE(TRequetesPersonne, TRequetesXi)
 public:
  TRequetesPersonne(TXiProfesseur* AXiProfesseur, TXiResponsable* AXiResponsable, TXiPersonnel* AXiPersonnel,
                    TXiInspecteurPedagogique* AXiInspecteur, TRequetesCoordonnees* ARequetesCoordonnees);

  // --- Overridable, in this order ---

  virtual uint32_t NombrePersonnelsDeVilleNumero(uint32_t ANumeroVille) const;
  virtual uint32_t NombreInspecteursDeVilleNumero(uint32_t ANumeroVille) const;

  // --- Contact records (of a missing person: those of a new coordinates row) ---

  TypeInfosAdresse InfosAdresseResponsable(uint32_t ANumero) const;
  TypeInfosTelephone InfosTelephoneResponsable(uint32_t ANumero) const;
  TypeInfosWeb InfosWebResponsable(uint32_t ANumero) const;
  TypeInfosAdresse InfosAdresseProfesseur(uint32_t ANumero) const;
  TypeInfosTelephone InfosTelephoneProfesseur(uint32_t ANumero) const;
  TypeInfosWeb InfosWebProfesseur(uint32_t ANumero) const;
  TypeInfosAdresse InfosAdressePersonnel(uint32_t ANumero) const;
  TypeInfosAdresse InfosAdresseInspecteur(uint32_t ANumero) const;

  bool ResponsableAccepteSMS(uint32_t ANumero) const { return InfosTelephoneResponsable(ANumero).SMSAutorise; }
  bool ResponsableAccepteEMail(uint32_t ANumero) const { return InfosWebResponsable(ANumero).EMailAutorise; }
  bool ResponsableAccepteCourrier(uint32_t ANumero) const {
    return InfosAdresseResponsable(ANumero).CourrierPapierAutorise;
  }
  bool ProfesseurAccepteSMS(uint32_t ANumero) const { return InfosTelephoneProfesseur(ANumero).SMSAutorise; }
  bool ProfesseurAccepteEMail(uint32_t ANumero) const { return InfosWebProfesseur(ANumero).EMailAutorise; }
  bool ProfesseurAccepteCourrier(uint32_t ANumero) const {
    return InfosAdresseProfesseur(ANumero).CourrierPapierAutorise;
  }
  // The mobile number is not empty (a blank counts).
  bool LeResponsableAUnTelephonePortableDefini(uint32_t ANumero) const {
    return !InfosTelephoneResponsable(ANumero).NumeroTelPortable.empty();
  }
  TypeTelephonePortable TelephonePortableProfesseur(uint32_t ANumero) const;

  // --- Persons of a town or a country: live persons, in number order ---

  TCardinalDynArray NumerosResponsableDeVilleNumero(uint32_t ANumeroVille) const;
  TCardinalDynArray NumerosResponsableDePaysNumero(uint32_t ANumeroPays) const;
  TCardinalDynArray NumerosProfesseurDeVilleNumero(uint32_t ANumeroVille) const;
  uint32_t NombreProfesseursReferencantsVilleNumero(uint32_t ANumeroVille) const {
    return static_cast<uint32_t>(NumerosProfesseurDeVilleNumero(ANumeroVille).size());
  }
  TCardinalDynArray NumerosProfesseurDePaysNumero(uint32_t ANumeroPays) const;
  TCardinalDynArray NumerosPersonnelsDeVilleNumero(uint32_t ANumeroVille) const;
  TCardinalDynArray NumerosInspecteursDeVilleNumero(uint32_t ANumeroVille) const;

  // --- Guardians found again ---

  // The first guardian, in index order, of exactly those names and civility whose first address line
  // is exactly AAdresse1; 0 when none.
  uint32_t NumeroResponsableDeNomEtPrenomsAdresse(const std::string& ANom, const std::string& APrenoms,
                                                  const std::string& AAdresse1, uint32_t ANumeroCivilite) const;
  // With AAuxAccentsPre, names and address line compared trimmed, ignoring case and accents, from the
  // place of their unaccented forms in the index; otherwise the exact search above.
  uint32_t TrouverNumeroResponsableDeClePrimaire(const std::string& ANom, const std::string& APrenom,
                                                 const std::string& AAdresse1, uint32_t ANumeroCivilite,
                                                 bool AAuxAccentsPre) const;
  // True when the second guardian's address has a field (address lines 1 and 2, postcode, town) that is
  // filled and differs from the first's (texts trimmed, ignoring case and accents). Not symmetric: an
  // empty second address never differs.
  bool LesResponsablesOntDesAdressesDifferentes(uint32_t ANumero1, uint32_t ANumero2) const;

 protected:
  TXiProfesseur* FXiProfesseur;
  TXiResponsable* FXiResponsable;
  TXiPersonnel* FXiPersonnel;
  TXiInspecteurPedagogique* FXiInspecteur;
  TRequetesCoordonnees* FRequetesCoordonnees;
};

class TRequetesZYVPersonne : public TRequetesPersonne {
  NV_CLASSE(TRequetesZYVPersonne, TRequetesPersonne)
 public:
  TRequetesZYVPersonne(TXiAutreParticipantConseil* AXiAutreParticipantConseil, TXiPresidentConseil* AXiPresidentConseil,
                       TXiEleve* AXiEleve, TXiProfesseur* AXiProfesseur, TXiResponsable* AXiResponsable,
                       TXiPersonnel* AXiPersonnel, TXiInspecteurPedagogique* AXiInspecteur,
                       TRequetesCoordonnees* ARequetesCoordonnees);

  // The staff members, council chairs and other council participants of the town.
  uint32_t NombrePersonnelsDeVilleNumero(uint32_t ANumeroVille) const override;

  TypeInfosAdresse InfosAdresseEleve(uint32_t ANumero) const;
  TypeInfosTelephone InfosTelephoneEleve(uint32_t ANumero) const;
  TypeInfosWeb InfosWebEleve(uint32_t ANumero) const;
  TypeInfosAdresse InfosAdressePresidentConseil(uint32_t ANumero) const;
  TypeInfosTelephone InfosTelephonePresidentConseil(uint32_t ANumero) const;
  TypeInfosWeb InfosWebPresidentConseil(uint32_t ANumero) const;
  TypeInfosAdresse InfosAdresseAutreParticipantConseil(uint32_t ANumero) const;
  TypeInfosTelephone InfosTelephoneAutreParticipantConseil(uint32_t ANumero) const;
  TypeInfosWeb InfosWebAutreParticipantConseil(uint32_t ANumero) const;

  bool EleveAccepteSMS(uint32_t ANumero) const { return InfosTelephoneEleve(ANumero).SMSAutorise; }
  bool EleveAccepteEMail(uint32_t ANumero) const { return InfosWebEleve(ANumero).EMailAutorise; }
  bool EleveAccepteCourrier(uint32_t ANumero) const { return InfosAdresseEleve(ANumero).CourrierPapierAutorise; }
  // The mobile number, the e-mail address are not empty once trimmed.
  bool EleveAUnNumeroDePortable(uint32_t ANumero) const;
  bool EleveAUneAdresseMail(uint32_t ANumero) const;

  TCardinalDynArray NumerosEleveDeVilleNumero(uint32_t ANumeroVille) const;
  TCardinalDynArray NumerosEleveDePaysNumero(uint32_t ANumeroPays) const;
  TCardinalDynArray NumerosPresidentsDeVilleNumero(uint32_t ANumeroVille) const;
  uint32_t NombrePresidentsDeVilleNumero(uint32_t ANumeroVille) const {
    return static_cast<uint32_t>(NumerosPresidentsDeVilleNumero(ANumeroVille).size());
  }
  TCardinalDynArray NumerosAutresParticipantsDeVilleNumero(uint32_t ANumeroVille) const;
  uint32_t NombreAutresParticipantsDeVilleNumero(uint32_t ANumeroVille) const {
    return static_cast<uint32_t>(NumerosAutresParticipantsDeVilleNumero(ANumeroVille).size());
  }

 private:
  TXiAutreParticipantConseil* FXiAutreParticipantConseil;
  TXiPresidentConseil* FXiPresidentConseil;
  TXiEleve* FXiEleve;
};

class TRequetesSconet : public TRequetesXi {
  NV_CLASSE(TRequetesSconet, TRequetesXi)
 public:
  explicit TRequetesSconet(TXiResponsable* AXiResponsable) : FXiResponsable(AXiResponsable) {}

  // No identifier.
  static constexpr uint32_t IdentSconetNonValorise = 0xFFFFFFFFu;
  // The first translated value.
  static constexpr uint32_t DecalageIdentSconet = 100000;

  static bool EstValideIdentSconet(uint32_t AIdentSconet) { return AIdentSconet < DecalageIdentSconet; }
  static bool NEstPasValoriseIdentSconet(uint32_t AIdentSconet) { return AIdentSconet == IdentSconetNonValorise; }
  static bool EstTranslatedIdentSconet(uint32_t AIdentSconet) {
    return AIdentSconet != IdentSconetNonValorise && AIdentSconet >= DecalageIdentSconet;
  }
  static uint32_t IdentSconetToTranslatedIdentSconet(uint32_t AIdentSconet);
  static uint32_t TranslatedIdentSconetToIdentSconet(uint32_t AIdentSconet);

  // False for no identifier, for an invalid one when AIdentSconetValide, and when a guardian other than
  // ASaufNumeroResponsable holds it or its translated form.
  bool EstUnIdentSconetDisponiblePourLesResponsables(uint32_t AIdentSconet, uint32_t ASaufNumeroResponsable,
                                                     bool AIdentSconetValide) const;
  // The guardian's valid identifier (AttribueParSconet true), else a free one (false); 0xFFFFFFFF for
  // a missing guardian or when none is free.
  uint32_t DeterminerIdentSconetDisponiblePourLeResponsable(uint32_t ANumeroResponsable, bool& AttribueParSconet) const;

 protected:
  // Algorithm shared by the guardians and the pupils: ADetenuParUnAutre(i) tells whether somebody other than the
  // person to except holds identifier i.
  template <class FDetenu>
  static bool EstDisponible(uint32_t AIdentSconet, bool AIdentSconetValide, FDetenu ADetenuParUnAutre);
  template <class FDetenu>
  static uint32_t DeterminerDisponible(uint32_t AIdentSconet, uint32_t AIdent, bool& ADonneParSconet,
                                       FDetenu ADetenuParUnAutre);

  TXiResponsable* FXiResponsable;
};

class TRequetesZYVSconet : public TRequetesSconet {
  NV_CLASSE(TRequetesZYVSconet, TRequetesSconet)
 public:
  TRequetesZYVSconet(TXiResponsable* AXiResponsable, TXiEleve* AXiEleve)
      : TRequetesSconet(AXiResponsable), FXiEleve(AXiEleve) {}

  bool EstUnIdentSconetDisponiblePourLesEleves(uint32_t AIdentSconet, uint32_t ASaufNumeroEleve,
                                               bool AIdentSconetValide) const;
  uint32_t DeterminerIdentSconetDisponiblePourLEleve(uint32_t ANumeroEleve, bool& ADonneParSconet) const;

 private:
  TXiEleve* FXiEleve;
};

}  // namespace nv
