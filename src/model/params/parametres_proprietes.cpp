// The properties parameter block: defaults, setters, the consultation presets and the automatic
// closing of past weeks.
#include "model/params/parametres_proprietes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/conversion_dynamique.h"
#include "core/extensions.h"
#include "core/horloge.h"
#include "core/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/descripteurs_parametres.h"

namespace nv {

// MotDePasseCrypteVersHexa is the enciphering routines' (kernel/identifiants_cryptes.cpp).

void HexaVersMotDePasseCrypte(const std::string& ATexte, TypeMotDePasseCrypte& AMotDePasse) {
  // Decoded into a local first: if the decoding throws, AMotDePasse keeps its former value.
  TypeMotDePasseCrypte lu;
  // The size given is that of the enciphered array, not that of the text; digits A to F are
  // accepted in either case.
  HexadecimalEnOctetsOuErreur(ATexte, lu.FValeurCryptee.data(), static_cast<int32_t>(lu.FValeurCryptee.size()),
                              CasseHexadecimale::Indifferente);
  AMotDePasse = lu;
}

// Starts from the complete set and takes away, so a feature added there is granted here too unless
// it is removed below. The week counts go from 52 and 52 to 0 before and 1 after.
TypeFonctionnalitesConsult FonctionnalitesConsultLimitees() {
  TypeFonctionnalitesConsult f = FonctionnalitesConsultCompletes();
  f.FAccesCourrierSMS = false;
  f.FNbSemainesAvant = 0;
  f.FNbSemainesApres = 1;
  return f;
}

TypeFonctionnalitesConsult FonctionnalitesConsultCompletes() {
  // The values are given by position, in the field order that ValeursFonctionnalites also follows:
  // nine flags, the two week counts, then five flags. A field inserted in the type shifts
  // everything after it.
  return {true, true, true, true, true, true, true, true, true, 52, 52, true, true, true, true, true};
}

// The defaults are the type's own initial values, so they are changed in the type and not here.
TypeParametresVerrouSemaines ParametresVerrouSemainesParDefaut() { return {}; }

// The passwords are compared by their enciphered bytes and the threshold exactly, without
// tolerance. A member added to the record must be added here, or two records differing only by it
// would compare equal.
bool operator==(const TypeValeursProprietes& A, const TypeValeursProprietes& B) {
  return A.Version == B.Version && A.MotDePasseConsult1.FValeurCryptee == B.MotDePasseConsult1.FValeurCryptee &&
         A.MotDePasseConsult2.FValeurCryptee == B.MotDePasseConsult2.FValeurCryptee &&
         A.FonctionnalitesConsultationMode1 == B.FonctionnalitesConsultationMode1 &&
         A.FonctionnalitesConsultationMode2 == B.FonctionnalitesConsultationMode2 &&
         A.FichierRacineHTML == B.FichierRacineHTML && A.ValeurSeuilDEP == B.ValeurSeuilDEP &&
         A.DateMAJSMS == B.DateMAJSMS && A.ParamsVerrouSemaines == B.ParamsVerrouSemaines &&
         A.CarteIdentite == B.CarteIdentite;
}

// ---------------------------------------------------------------------------------------------------
// The setters, described once.

namespace {

using TypeGenreValeurParametre::Booleen;
using TypeGenreValeurParametre::Cardinal;
using TypeGenreValeurParametre::Chaine;
using TypeGenreValeurParametre::DateTime;
using TypeGenreValeurParametre::Domaine;
using TypeGenreValeurParametre::Reel;
using TypeRoleValeurParametre::SiChange;
using TypeRoleValeurParametre::Valeur;

using F = TypeFonctionnalitesConsult;
using ArgChaine = TArgValeur<std::string>;
using ArgReel = TArgValeur<double>;
using ArgDate = TArgValeur<TDateTime>;

// The features of a mode, each field under its name, in field order.
constexpr TValeurCommande<F> ValeursFonctionnalites[] = {
    ValeurCommande<Booleen, &F::FStructuresTRMD>("StructuresTRMD", SiChange),
    ValeurCommande<Booleen, &F::FConseils>("Conseils", SiChange),
    ValeurCommande<Booleen, &F::FAutoriserModifImp>("AutModifImp", SiChange),
    ValeurCommande<Booleen, &F::FServices>("Services", SiChange),
    ValeurCommande<Booleen, &F::FAvecVSProf>("AvecVSProf", SiChange),
    ValeurCommande<Booleen, &F::FAbsences>("Absences", SiChange),
    ValeurCommande<Booleen, &F::FAvecMotifAbsProf>("AvecMotifAbsProf", SiChange),
    ValeurCommande<Booleen, &F::FAvecOngletProf>("AvecOngletProf", SiChange),
    ValeurCommande<Booleen, &F::FAvecRencontre>("AvecRencontre", SiChange),
    ValeurCommande<Cardinal, &F::FNbSemainesAvant>("NbSemainesAvant", SiChange),
    ValeurCommande<Cardinal, &F::FNbSemainesApres>("NbSemainesApres", SiChange),
    ValeurCommande<Booleen, &F::FImpression>("Impression", SiChange),
    ValeurCommande<Booleen, &F::FDonneesPersonnellesProf>("DonneesPersoProf", SiChange),
    ValeurCommande<Booleen, &F::FDonneesPersonnellesEleve>("DonneesPersoEleve", SiChange),
    ValeurCommande<Booleen, &F::FAccesCourrierSMS>("AccesCourrierSMS", SiChange),
    ValeurCommande<Booleen, &F::FAvecBilanZYV>("AvecBilanZYV", SiChange)};

}  // namespace

// Describes the setters that follow the common pattern. The two passwords and CarteIdentite are
// not among them: TraiterCommandeModification handles their commands in its own cases.
struct TSettersProprietes {
  using P = TParametresProprietes;

  // Both modes share the same keys and the same setter name, so the command number alone tells
  // which mode is meant. The last function turns that number back into the mode argument.
  static constexpr auto FonctionnalitesMode1 = DecrireSetter<P>(
      P::idSetParametresFonctionnalitesConsult1, "SetParametresFonctionnalitesConsult", ValeursFonctionnalites,
      [](const P& p, const F&) { return p.FValeurs.FonctionnalitesConsultationMode1; },
      [](P& p, const F& a) { p.FValeurs.FonctionnalitesConsultationMode1 = a; },
      [](P& p, const F& a) { p.SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode1, a); });

  static constexpr auto FonctionnalitesMode2 = DecrireSetter<P>(
      P::idSetParametresFonctionnalitesConsult2, "SetParametresFonctionnalitesConsult", ValeursFonctionnalites,
      [](const P& p, const F&) { return p.FValeurs.FonctionnalitesConsultationMode2; },
      [](P& p, const F& a) { p.FValeurs.FonctionnalitesConsultationMode2 = a; },
      [](P& p, const F& a) { p.SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode2, a); });

  static constexpr auto FichierRacineHTML = DecrireSetter<P>(
      P::idSetFichierRacineHTML, "SetFichierRacineHTML", {ValeurCommande<Chaine, &ArgChaine::V>("", Valeur)},
      [](const P& p, const ArgChaine&) { return ArgChaine{p.FValeurs.FichierRacineHTML}; },
      [](P& p, const ArgChaine& a) { p.FValeurs.FichierRacineHTML = a.V; },
      [](P& p, const ArgChaine& a) { p.SetFichierRacineHTML(a.V); });

  static constexpr auto ValeurSeuilDEP = DecrireSetter<P>(
      P::idSetValeurSeuilDEP, "SetValeurSeuilDEP", {ValeurCommande<Reel, &ArgReel::V>("", Valeur)},
      [](const P& p, const ArgReel&) { return ArgReel{p.FValeurs.ValeurSeuilDEP}; },
      [](P& p, const ArgReel& a) { p.FValeurs.ValeurSeuilDEP = a.V; },
      [](P& p, const ArgReel& a) { p.SetValeurSeuilDEP(a.V); });

  static constexpr auto DateMAJSMS = DecrireSetter<P>(
      P::idSetDateMAJSMS, "SetDateMAJSMS", {ValeurCommande<DateTime, &ArgDate::V>("", Valeur)},
      [](const P& p, const ArgDate&) { return ArgDate{p.FValeurs.DateMAJSMS}; },
      [](P& p, const ArgDate& a) { p.FValeurs.DateMAJSMS = a.V; },
      [](P& p, const ArgDate& a) { p.SetDateMAJSMS(a.V); });

  // Both fields travel only when changed: an automatic closing that adds weeks sends
  // "DomaineVerrou" without "ClotureAuto".
  static constexpr auto ParamsVerrouSemaines = DecrireSetter<P>(
      P::idSetParamsVerrouSemaines, "SetParamsVerrouSemaines",
      {ValeurCommande<Booleen, &TypeParametresVerrouSemaines::FClotureAutomatique>("ClotureAuto", SiChange),
       ValeurCommande<Domaine, &TypeParametresVerrouSemaines::FDomaineVerrouillage>("DomaineVerrou", SiChange)},
      [](const P& p, const TypeParametresVerrouSemaines&) { return p.FValeurs.ParamsVerrouSemaines; },
      [](P& p, const TypeParametresVerrouSemaines& a) { p.FValeurs.ParamsVerrouSemaines = a; },
      [](P& p, const TypeParametresVerrouSemaines& a) { p.SetParamsVerrouSemaines(a); });
};

// ---------------------------------------------------------------------------------------------------

void TParametresProprietes::Initialiser() {
  SetParametreVersionDefaut();
  TypeMotDePasseCrypte vide;
  ChaineVersMotDePasseCrypte(vide, "");
  FValeurs.MotDePasseConsult1 = vide;
  ChaineVersMotDePasseCrypte(vide, "");
  FValeurs.MotDePasseConsult2 = vide;
  FValeurs.FichierRacineHTML.clear();
  // Two hours as a fraction of a day, about 0.0833. The operands must stay floating point, since 2
  // / 24 in integers is 0.
  FValeurs.ValeurSeuilDEP = 2.0 / 24.0;
  FValeurs.DateMAJSMS = 0;
  FValeurs.ParamsVerrouSemaines = ParametresVerrouSemainesParDefaut();
  FValeurs.CarteIdentite.clear();
  // Unlike the fields above, which are written directly, the two modes go through their setter and
  // therefore through ModifierParametre.
  SetInitialiserModesConsultationParDefaut();
}

void TParametresProprietes::SetParametreVersionDefaut() {
  // Without application information the stored version is left as it was.
  if (IPtr<IInformationApplication> information = GetInformationApplication())
    information->GetVersion(FValeurs.Version);
}

// Written out by hand instead of using a description, because the parameter must have its trace
// turned off before it is sent. The steps are: compare, open the transaction, store, then send
// unless the management is local.
void TParametresProprietes::SetMotDePasseConsult(const TypeMotDePasseCrypte& AMdp, uint32_t ANumero) {
  // Needed before the choices below, which take any number other than 1 as 2.
  if (ANumero != 1 && ANumero != 2) return;
  TypeMotDePasseCrypte& stocke = ANumero == 1 ? FValeurs.MotDePasseConsult1 : FValeurs.MotDePasseConsult2;
  // The same enciphered bytes mean no change: no transaction and no command.
  if (stocke.FValeurCryptee == AMdp.FValeurCryptee) return;
  // Comes before the write, so that the stored password is unchanged if this call throws.
  CheckInitTransaction();
  stocke = AMdp;
  if (GestionLocale()) return;
  // Sent as hexadecimal text under the empty key, the form that TraiterCommandeModification reads
  // back with HexaVersMotDePasseCrypte.
  TCustomParametre* parametre = MakeChaine(MotDePasseCrypteVersHexa(AMdp), "");
  // A password, even enciphered, never goes into a trace.
  parametre->SetTraceActive(false);
  NetModifier(ANumero == 1 ? idSetMotDePasseConsult1 : idSetMotDePasseConsult2, TCustomParametres{parametre});
}

void TParametresProprietes::SetParametresFonctionnalitesConsult(TypeModeFonctionnalites AMode,
                                                                const TypeFonctionnalitesConsult& AValeur) {
  // Any other mode changes nothing. Each mode has its own description because its command number
  // and stored field differ.
  if (AMode == TypeModeFonctionnalites::cPourMode1)
    ModifierParametre(*this, TSettersProprietes::FonctionnalitesMode1, AValeur);
  else if (AMode == TypeModeFonctionnalites::cPourMode2)
    ModifierParametre(*this, TSettersProprietes::FonctionnalitesMode2, AValeur);
}

void TParametresProprietes::SetFichierRacineHTML(const std::string& AValeur) {
  ModifierParametre(*this, TSettersProprietes::FichierRacineHTML, {AValeur});
}

void TParametresProprietes::SetValeurSeuilDEP(double AValeur) {
  ModifierParametre(*this, TSettersProprietes::ValeurSeuilDEP, {AValeur});
}

void TParametresProprietes::SetDateMAJSMS(TDateTime AValeur) {
  ModifierParametre(*this, TSettersProprietes::DateMAJSMS, {AValeur});
}

void TParametresProprietes::SetParamsVerrouSemaines(const TypeParametresVerrouSemaines& AValeur) {
  ModifierParametre(*this, TSettersProprietes::ParamsVerrouSemaines, AValeur);
}

// Mode 1 gets the limited set. Mode 2 keeps the initial values of the type for its flags; both end
// with 0 weeks before and 1 after. Each mode is a separate change with its own command number.
void TParametresProprietes::SetInitialiserModesConsultationParDefaut() {
  TypeFonctionnalitesConsult mode1 = FonctionnalitesConsultLimitees();
  TypeFonctionnalitesConsult mode2;
  mode2.FNbSemainesAvant = 0;
  mode2.FNbSemainesApres = 1;
  SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode1, mode1);
  SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode2, mode2);
}

// Adds the weeks of the year already past to the locked ones, then stores the result through the
// normal setter. It does nothing when automatic closing is off or no year parameters are bound. It
// acts only when called, so the locked weeks advance from one call to the next.
void TParametresProprietes::Set_MAJSemainesClotureesSiClotureAutomatique() {
  const TypeParametresVerrouSemaines& actuels = FValeurs.ParamsVerrouSemaines;
  if (!actuels.FClotureAutomatique || !FParametresAnnee) return;
  TypeDomaine aCloturer;
  // Stays empty when no week is to be closed; the union below then adds nothing.
  const TDateTime aujourdhui = std::trunc(FHorloge ? FHorloge() : MaintenantLocal());
  // Both sides are whole days, the time having been cut off by the truncation, so the first day of
  // the year already counts as inside it. Before that day no week is past.
  if (aujourdhui >= FParametresAnnee->PremiereDate()) {
    // After the end of the year the last day stands for today, which keeps the week number within
    // the year.
    const TDateTime jour = std::min(aujourdhui, FParametresAnnee->DerniereDate());
    const int semaine = TMethodesCalendrier::NumeroSemaine(jour, FParametresAnnee->DateDebutPremiereSemaine(), false);
    // Only weeks before the current one are closed: in week 5, weeks 1 to 4. In week 1 there is
    // none, and the test avoids the reversed interval 1 to 0.
    if (semaine >= 2) aCloturer.InclureIntervalle(1, semaine - 1);
  }
  // A copy, because actuels refers to the stored record itself: changing that directly would leave
  // the setter no difference to find.
  TypeParametresVerrouSemaines nouveaux = actuels;
  // Weeks already locked stay locked, later ones included: with week 7 locked and week 5 current,
  // the result is weeks 1 to 4 and 7. The product with the full domain keeps the result within its
  // bounds.
  nouveaux.FDomaineVerrouillage = (actuels.FDomaineVerrouillage + aCloturer) * TypeDomaine::DomainePlein();
  SetParamsVerrouSemaines(nouveaux);
}

void TParametresProprietes::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                        TDictionnaireParametres* AParametres) {
  using S = TSettersProprietes;
  // Stands in for a null AParametres, so the cases below can read from p without testing it. The
  // default case passes on the pointer as received.
  TDictionnaireParametres vide(true, false);
  const TDictionnaireParametres& p = AParametres ? *AParametres : vide;
  switch (AIdentifiantMethode) {
    case idSetMotDePasseConsult1:
    case idSetMotDePasseConsult2: {
      // Both password commands carry the same single text; only the command number tells them
      // apart, and it is turned back into 1 or 2 for the setter.
      TypeMotDePasseCrypte mdp;
      HexaVersMotDePasseCrypte(p.GetChaine(""), mdp);
      // Goes through the public setter, so a received password equal to the stored one changes
      // nothing.
      SetMotDePasseConsult(mdp, AIdentifiantMethode == idSetMotDePasseConsult1 ? 1 : 2);
      break;
    }
    case idSetCarteIdentite: SetCarteIdentite(p.GetChaine("")); break;
    default:
      // Each description in TSettersProprietes must be listed here for its command to be applied
      // on reception.
      RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, S::FonctionnalitesMode1,
                               S::FonctionnalitesMode2, S::FichierRacineHTML, S::ValeurSeuilDEP, S::DateMAJSMS,
                               S::ParamsVerrouSemaines);
  }
}

}  // namespace nv
