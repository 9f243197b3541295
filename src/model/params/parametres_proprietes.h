// The properties parameter block (`TParametresProprietes`, stored as "PROP"): the properties of a
// base as a whole. The program version that last wrote it, the two consultation modes (each with its
// password and the features its users may see), the root file of the HTML publication, the DEP
// threshold, the date of the last SMS update, the locked weeks with the automatic closing, and the
// base's identity card (an XML text kept as it is). Bound to the year block of its base, whose dates
// the automatic closing reads.
//
// Setters follow the modification protocol of every block (descripteurs_parametres.h). The features
// of a mode travel field by field under their names; the locked weeks send the option and the domain
// only when each changed. A consultation password is kept enciphered (28 bytes) and travels as 56
// hexadecimal digits; its command parameter is never traced, and a received text that is not such
// digits raises EConvertError "Valeur héxadécimale incorrecte" with nothing changed.
//
// Also here: the consultation presets, and the hexadecimal form of an enciphered password.
//
// Ownership: owned by the base's list of blocks; the year block is not owned. Threads: the base's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/duree.h"
#include "core/type_version.h"
#include "kernel/parametres_base.h"
#include "kernel/utilisateurs_droits.h"
#include "model/params/parametres_annee.h"

namespace nv {

// The 28 bytes as 56 upper-case hexadecimal digits, high digit first.
std::string MotDePasseCrypteVersHexa(const TypeMotDePasseCrypte& AMotDePasse);
// The 28 bytes of 56 hexadecimal digits (either case); EConvertError "Valeur héxadécimale incorrecte"
// for any other text, AMotDePasse untouched.
void HexaVersMotDePasseCrypte(const std::string& ATexte, TypeMotDePasseCrypte& AMotDePasse);

// The features a consultation mode may see.
struct TypeFonctionnalitesConsult {
  bool FStructuresTRMD = false;
  bool FConseils = false;
  bool FAutoriserModifImp = false;
  bool FServices = false;
  bool FAvecVSProf = false;
  bool FAbsences = false;
  bool FAvecMotifAbsProf = false;
  bool FAvecOngletProf = false;
  bool FAvecRencontre = false;
  uint32_t FNbSemainesAvant = 0;
  uint32_t FNbSemainesApres = 0;
  bool FImpression = false;
  bool FDonneesPersonnellesProf = false;
  bool FDonneesPersonnellesEleve = false;
  bool FAccesCourrierSMS = false;
  bool FAvecBilanZYV = false;
  bool operator==(const TypeFonctionnalitesConsult&) const = default;
};

// Every Boolean feature but letters and SMS, 0 week before, 1 after.
TypeFonctionnalitesConsult FonctionnalitesConsultLimitees();
// Every Boolean feature, 52 weeks before and after.
TypeFonctionnalitesConsult FonctionnalitesConsultCompletes();

NV_ENUM(TypeModeFonctionnalites, uint8_t, cPourMode1, cPourMode2)

struct TypeParametresVerrouSemaines {
  TypeDomaine FDomaineVerrouillage;
  bool FClotureAutomatique = false;
  bool operator==(const TypeParametresVerrouSemaines&) const = default;
};
TypeParametresVerrouSemaines ParametresVerrouSemainesParDefaut();

struct TypeValeursProprietes {
  TypeVersion Version;
  TypeMotDePasseCrypte MotDePasseConsult1;
  TypeMotDePasseCrypte MotDePasseConsult2;
  TypeFonctionnalitesConsult FonctionnalitesConsultationMode1;
  TypeFonctionnalitesConsult FonctionnalitesConsultationMode2;
  std::string FichierRacineHTML;
  double ValeurSeuilDEP = 2.0 / 24.0;
  TDateTime DateMAJSMS = 0;
  TypeParametresVerrouSemaines ParamsVerrouSemaines;
  std::string CarteIdentite;
  friend bool operator==(const TypeValeursProprietes& A, const TypeValeursProprietes& B);
};

// The clock that gives "today" to the automatic closing.
using THorlogeProprietes = std::function<TDateTime()>;

class TParametresProprietes : public TParametresBase {
  NV_CLASSE(TParametresProprietes, TParametresBase)
 public:
  enum : int32_t {
    idSetMotDePasseConsult1 = 0,
    idSetMotDePasseConsult2 = 1,
    idSetParametresFonctionnalitesConsult1 = 2,
    idSetParametresFonctionnalitesConsult2 = 3,
    idSetFichierRacineHTML = 4,
    idSetValeurSeuilDEP = 7,
    idSetDateMAJSMS = 8,
    idSetParamsVerrouSemaines = 9,
    idSetCarteIdentite = 10
  };

  explicit TParametresProprietes(TParametresAnnee* AParametresAnnee) : FParametresAnnee(AParametresAnnee) {}

  // The running program's version, the enciphered empty passwords (the installed enciphering), the
  // default consultation modes through their setters, the other fields directly.
  void Initialiser() override;
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  // Store only.
  void SetParametreVersionDefaut();  // the registered application's version (unchanged when none)
  void SetParametreVersion(const TypeVersion& AValeur) { FValeurs.Version = AValeur; }
  void SetCarteIdentite(const std::string& AValeur) { FValeurs.CarteIdentite = AValeur; }

  // 0 for number 1, 1 for number 2: unnamed string, the 56 hexadecimal digits. Nothing for another
  // number.
  void SetMotDePasseConsult(const TypeMotDePasseCrypte& AMdp, uint32_t ANumero);
  // 2 for mode 1, 3 for mode 2: the changed fields under their names.
  void SetParametresFonctionnalitesConsult(TypeModeFonctionnalites AMode, const TypeFonctionnalitesConsult& AValeur);
  void SetFichierRacineHTML(const std::string& AValeur);  // 4: unnamed string
  void SetValeurSeuilDEP(double AValeur);                 // 7: unnamed Real
  void SetDateMAJSMS(TDateTime AValeur);                  // 8: unnamed DateTime
  // 9: "ClotureAuto" Boolean, "DomaineVerrou" domain, each when it changed.
  void SetParamsVerrouSemaines(const TypeParametresVerrouSemaines& AValeur);

  // Mode 1 every feature but letters and SMS, mode 2 none, 0 week before and 1 after, through the
  // setter.
  void SetInitialiserModesConsultationParDefaut();
  // With the automatic closing on, locks the weeks of the year before the current one (weeks are
  // only ever added).
  void Set_MAJSemainesClotureesSiClotureAutomatique();

  TypeDuree GetSeuilDEP() const { return TypeDuree::Create(FValeurs.ValeurSeuilDEP); }
  // "Today" (nil: the local time).
  void SetHorloge(THorlogeProprietes AHorloge) { FHorloge = std::move(AHorloge); }

  TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }
  const TypeValeursProprietes& Valeurs() const { return FValeurs; }
  const TypeVersion& Version() const { return FValeurs.Version; }
  const TypeMotDePasseCrypte& MotDePasseConsult1() const { return FValeurs.MotDePasseConsult1; }
  const TypeMotDePasseCrypte& MotDePasseConsult2() const { return FValeurs.MotDePasseConsult2; }
  const TypeFonctionnalitesConsult& FonctionnalitesConsultationMode1() const {
    return FValeurs.FonctionnalitesConsultationMode1;
  }
  const TypeFonctionnalitesConsult& FonctionnalitesConsultationMode2() const {
    return FValeurs.FonctionnalitesConsultationMode2;
  }
  const std::string& FichierRacineHTML() const { return FValeurs.FichierRacineHTML; }
  double ValeurSeuilDEP() const { return FValeurs.ValeurSeuilDEP; }
  TDateTime DateMAJSMS() const { return FValeurs.DateMAJSMS; }
  const TypeParametresVerrouSemaines& ParamsVerrouSemaines() const { return FValeurs.ParamsVerrouSemaines; }
  const std::string& CarteIdentite() const { return FValeurs.CarteIdentite; }

 private:
  friend struct TSettersProprietes;

  TParametresAnnee* FParametresAnnee;  // not owned
  TypeValeursProprietes FValeurs;
  THorlogeProprietes FHorloge;
};

}  // namespace nv
