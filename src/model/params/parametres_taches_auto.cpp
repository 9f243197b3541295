// The automatic-task parameter block: two copies of each record, setters described once, their
// notifications, and the default folders.
#include "model/params/parametres_taches_auto.h"

#include "core/fichiers.h"
#include "core/textes_traduits.h"
#include "model/params/descripteurs_parametres.h"

namespace nv {

namespace {

using TypeGenreValeurParametre::Booleen;
using TypeGenreValeurParametre::Cardinal;
using TypeGenreValeurParametre::Chaine;
using TypeGenreValeurParametre::DateTime;
using TypeGenreValeurParametre::Entier;
using TypeGenreValeurParametre::Reel;
using TypeRoleValeurParametre::Indice;
using TypeRoleValeurParametre::SiChange;
using TypeRoleValeurParametre::Valeur;

// The arguments of each setter: the copy ("CS"), then the record's fields.
struct ArgExport {
  // Selects the copy the command is about: false for the single-user one, true for the
  // client-server one. It belongs to the argument and is not stored in the record.
  bool CS = false;
  bool Activer = false;
  TypeModificationsExportAutoTB TypeModif;
  bool ExportOnSave = false;
  bool ExportPourTousEtabs = false;
  uint32_t HeureExport = 0;
  bool HeureFixe = false;
  // Kept as a duration here but sent as a Real, unlike `HeureExport`, which is a plain unsigned
  // number.
  TypeDuree PeriodeExport;
  // Meaningful only for `SetExportationSocleEnt`; it stays 0 for the other export. It is held as a
  // raw number and not as the enumeration so that its range can be tested before it is converted.
  uint32_t Partenaire = 0;
};
// The conversions below fill this structure and the record by position, so the fields must keep
// the same order here, in `VersArg` and in `Sauvegarde`. Swapping the two int32_t fields would
// compile and silently exchange frequency and counter.
struct ArgSauvegarde {
  bool CS = false;
  bool SauvegardeActive = false;
  int32_t FrequenceSauvegarde = 0;
  std::string RepertoireSauvegarde;
  int32_t CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde = 0;
};
// Carries the counter alone, so that updating it doesn't involve the folder, the frequency or the
// date.
struct ArgCompteur {
  bool CS = false;
  int32_t Compteur = 0;
};
// As with the other arguments, filled by position: `HeureArchivage` and `NombreMax` are both
// uint32_t, and the compiler would not notice if they were exchanged.
struct ArgArchivage {
  bool CS = false;
  bool Activation = false;
  TypeOptionsArchivage OptionsArchivage;
  uint32_t HeureArchivage = 0;
  std::string Repertoire;
  uint32_t NombreMax = 0;
};

// Highest partner number accepted by the `ExportationSocleEnt` descriptor. It relies on
// `TSEP_ENT02` being the last enumerator: a partner added after it would be refused until this
// constant follows.
constexpr uint32_t DernierPartenaire = static_cast<uint32_t>(TypeSocleEntPartenaire::TSEP_ENT02);

// Flattens the record and its copy selector into one argument. The partner defaults to 0 because
// this record type has none.
ArgExport VersArg(bool ACS, const TypeExportAutoTamBrix& A, uint32_t APartenaire = 0) {
  return {ACS,           A.Activer,   A.TypeModif,     A.ExportOnSave, A.ExportPourTousEtabs,
          A.HeureExport, A.HeureFixe, A.PeriodeExport, APartenaire};
}
// Overload for the record that extends the first one with a partner. A call with a
// `TypeExportAutoSocleEnt` prefers this exact match to the base overload, which would compile too
// but leave the partner at 0.
ArgExport VersArg(bool ACS, const TypeExportAutoSocleEnt& A) {
  return VersArg(ACS, static_cast<const TypeExportAutoTamBrix&>(A), static_cast<uint32_t>(A.SocleEntPartenaire));
}
// Drops the copy selector and the partner, neither of which exists in this record.
TypeExportAutoTamBrix ExportTamBrix(const ArgExport& A) {
  return {A.Activer, A.TypeModif, A.ExportOnSave, A.ExportPourTousEtabs, A.HeureExport, A.HeureFixe, A.PeriodeExport};
}
// The partner is cast without a test here; the range condition is the last function of the
// `ExportationSocleEnt` descriptor.
TypeExportAutoSocleEnt ExportSocleEnt(const ArgExport& A) {
  TypeExportAutoSocleEnt e;
  // Assigns only the base part of the record, so the partner has to be set separately afterwards.
  static_cast<TypeExportAutoTamBrix&>(e) = ExportTamBrix(A);
  e.SocleEntPartenaire = static_cast<TypeSocleEntPartenaire>(A.Partenaire);
  return e;
}
ArgSauvegarde VersArg(bool ACS, const TypeParametresSauvegarde& A) {
  return {ACS,
          A.SauvegardeActive,
          A.FrequenceSauvegarde,
          A.RepertoireSauvegarde,
          A.CompteurDerniereSauvegarde,
          A.DateDerniereSauvegarde};
}
// Inverse of `VersArg` without the selector. It shares its name with a descriptor of
// `TSettersTachesAuto`, which is why the functions in there write `nv::Sauvegarde` to reach it.
TypeParametresSauvegarde Sauvegarde(const ArgSauvegarde& A) {
  return {A.SauvegardeActive, A.FrequenceSauvegarde, A.RepertoireSauvegarde, A.CompteurDerniereSauvegarde,
          A.DateDerniereSauvegarde};
}
ArgArchivage VersArg(bool ACS, const TypeArchivageAutomatique& A) {
  return {ACS, A.Activation, A.OptionsArchivage, A.HeureArchivage, A.Repertoire, A.NombreMax};
}
// Also hidden by a descriptor of the same name, hence the `nv::Archivage` calls further down.
TypeArchivageAutomatique Archivage(const ArgArchivage& A) {
  return {A.Activation, A.OptionsArchivage, A.HeureArchivage, A.Repertoire, A.NombreMax};
}

}  // namespace

// Both copies of a record share one descriptor and one command identifier; the "CS" value tells
// them apart. The last step of each descriptor goes through the public setter, so a change that
// takes this path also reaches `Notifier`.
struct TSettersTachesAuto {
  using P = TParametresTachesAuto;

  // These four selectors return references into the block, so the storing functions modify the
  // chosen copy in place. The flag has the same meaning in all of them, even though the field
  // names say CLIENTSERVEUR for exports and SERVEUR for backup and archiving.
  static TypeExportAutoTamBrix& ExportTB(P& p, bool cs) {
    return cs ? p.FValeurs.ExportAutoTamBrixCLIENTSERVEUR : p.FValeurs.ExportAutoTamBrixMONOPOSTE;
  }
  static TypeExportAutoSocleEnt& ExportSE(P& p, bool cs) {
    return cs ? p.FValeurs.ExportAutoSocleEntCLIENTSERVEUR : p.FValeurs.ExportAutoSocleEntMONOPOSTE;
  }
  static TypeParametresSauvegarde& Sauv(P& p, bool cs) {
    return cs ? p.FValeurs.SauvegardeAutomatiqueSERVEUR : p.FValeurs.SauvegardeAutomatiqueMONOPOSTE;
  }
  static TypeArchivageAutomatique& Arch(P& p, bool cs) {
    return cs ? p.FValeurs.ArchivageAutomatiqueSERVEUR : p.FValeurs.ArchivageAutomatiqueMONOPOSTE;
  }

  // The reading function uses the "CS" of the incoming argument, so new values are compared with
  // the copy they are meant for. If only the hour changes on the client-server copy, "HE" is the
  // one changed field, and "CS" says where it goes. The set of modification kinds is converted to
  // a Cardinal and the period to a Real. The partner isn't listed, as this export has none.
  static constexpr auto ExportationTamBrix = DecrireSetter<P>(
      P::idSetExportationTamBrix, "SetExportationTamBrix",
      {ValeurCommande<Booleen, &ArgExport::CS>("CS", Indice),
       ValeurCommande<Booleen, &ArgExport::Activer>("AC", SiChange),
       ValeurCommande<Cardinal, &ArgExport::TypeModif, -1, TConversionEnsemble<TMethodesModificationsExportAutoTB>>(
           "MO", SiChange),
       ValeurCommande<Booleen, &ArgExport::ExportOnSave>("ON", SiChange),
       ValeurCommande<Booleen, &ArgExport::ExportPourTousEtabs>("TE", SiChange),
       ValeurCommande<Cardinal, &ArgExport::HeureExport>("HE", SiChange),
       ValeurCommande<Booleen, &ArgExport::HeureFixe>("HF", SiChange),
       ValeurCommande<Reel, &ArgExport::PeriodeExport>("PE", SiChange)},
      [](const P& p, const ArgExport& a) { return VersArg(a.CS, p.ExportAutoTamBrix(a.CS)); },
      [](P& p, const ArgExport& a) { ExportTB(p, a.CS) = ExportTamBrix(a); },
      [](P& p, const ArgExport& a) { p.SetExportationTamBrix(a.CS, ExportTamBrix(a)); });

  // Same keys as the previous descriptor, told apart by the command identifier, plus "TB" for the
  // partner. The final function is a validity condition on the argument: partner numbers from 0 to
  // `DernierPartenaire` pass, and larger ones don't, which keeps the cast in `ExportSocleEnt`
  // within the known enumerators.
  static constexpr auto ExportationSocleEnt = DecrireSetter<P>(
      P::idSetExportationSocleEnt, "SetExportationSocleEnt",
      {ValeurCommande<Booleen, &ArgExport::CS>("CS", Indice),
       ValeurCommande<Booleen, &ArgExport::Activer>("AC", SiChange),
       ValeurCommande<Cardinal, &ArgExport::TypeModif, -1, TConversionEnsemble<TMethodesModificationsExportAutoTB>>(
           "MO", SiChange),
       ValeurCommande<Booleen, &ArgExport::ExportOnSave>("ON", SiChange),
       ValeurCommande<Booleen, &ArgExport::ExportPourTousEtabs>("TE", SiChange),
       ValeurCommande<Cardinal, &ArgExport::HeureExport>("HE", SiChange),
       ValeurCommande<Booleen, &ArgExport::HeureFixe>("HF", SiChange),
       ValeurCommande<Reel, &ArgExport::PeriodeExport>("PE", SiChange),
       ValeurCommande<Cardinal, &ArgExport::Partenaire>("TB", SiChange)},
      [](const P& p, const ArgExport& a) { return VersArg(a.CS, p.ExportAutoSocleEnt(a.CS)); },
      [](P& p, const ArgExport& a) { ExportSE(p, a.CS) = ExportSocleEnt(a); },
      [](P& p, const ArgExport& a) { p.SetExportationSocleEnt(a.CS, ExportSocleEnt(a)); },
      [](const ArgExport& a) { return a.Partenaire <= DernierPartenaire; });

  // The whole backup record, including the counter and the date of the last backup. A caller that
  // only wants to change the frequency must therefore start from the current record, or the other
  // fields are replaced by whatever its copy holds.
  static constexpr auto Sauvegarde = DecrireSetter<P>(
      P::idSetSauvegarde, "SetSauvegarde",
      {ValeurCommande<Booleen, &ArgSauvegarde::CS>("CS", Indice),
       ValeurCommande<Booleen, &ArgSauvegarde::SauvegardeActive>("AC", SiChange),
       ValeurCommande<Entier, &ArgSauvegarde::FrequenceSauvegarde>("FR", SiChange),
       ValeurCommande<Chaine, &ArgSauvegarde::RepertoireSauvegarde>("RE", SiChange),
       ValeurCommande<Entier, &ArgSauvegarde::CompteurDerniereSauvegarde>("CD", SiChange),
       ValeurCommande<DateTime, &ArgSauvegarde::DateDerniereSauvegarde>("DD", SiChange)},
      [](const P& p, const ArgSauvegarde& a) { return VersArg(a.CS, p.Sauvegarde(a.CS)); },
      [](P& p, const ArgSauvegarde& a) { Sauv(p, a.CS) = nv::Sauvegarde(a); },
      [](P& p, const ArgSauvegarde& a) { p.SetSauvegarde(a.CS, nv::Sauvegarde(a)); });

  // A second way to write the counter that the previous descriptor also covers, under the same key
  // "CD". Here it is the value of the command and not one of several optional fields, and storing
  // it touches nothing else in the record.
  static constexpr auto SauvegardeCompteur = DecrireSetter<P>(
      P::idSetSauvegardeCompteur, "SetSauvegardeCompteur",
      {ValeurCommande<Booleen, &ArgCompteur::CS>("CS", Indice),
       ValeurCommande<Entier, &ArgCompteur::Compteur>("CD", Valeur)},
      [](const P& p, const ArgCompteur& a) {
        // The selector is copied into the result so that the current and the new argument describe
        // the same copy and can differ only by the counter.
        return ArgCompteur{a.CS, p.Sauvegarde(a.CS).CompteurDerniereSauvegarde};
      },
      [](P& p, const ArgCompteur& a) { Sauv(p, a.CS).CompteurDerniereSauvegarde = a.Compteur; },
      [](P& p, const ArgCompteur& a) { p.SetSauvegardeCompteur(a.CS, a.Compteur); });

  // "AC" and "RE" also appear in the backup command; they don't clash, because keys are read
  // within the command of one identifier. The option set travels as a Cardinal, so the numbering
  // of its options is part of the format.
  static constexpr auto Archivage = DecrireSetter<P>(
      P::idSetArchivage, "SetArchivage",
      {ValeurCommande<Booleen, &ArgArchivage::CS>("CS", Indice),
       ValeurCommande<Booleen, &ArgArchivage::Activation>("AC", SiChange),
       ValeurCommande<Cardinal, &ArgArchivage::OptionsArchivage, -1, TConversionEnsemble<TMethodesOptionsArchivage>>(
           "OA", SiChange),
       ValeurCommande<Cardinal, &ArgArchivage::HeureArchivage>("HA", SiChange),
       ValeurCommande<Chaine, &ArgArchivage::Repertoire>("RE", SiChange),
       ValeurCommande<Cardinal, &ArgArchivage::NombreMax>("MX", SiChange)},
      [](const P& p, const ArgArchivage& a) { return VersArg(a.CS, p.Archivage(a.CS)); },
      [](P& p, const ArgArchivage& a) { Arch(p, a.CS) = nv::Archivage(a); },
      [](P& p, const ArgArchivage& a) { p.SetArchivage(a.CS, nv::Archivage(a)); });
};

// Replaces both copies of all records at once by their default values. It goes around the setters,
// so `Notifier` is not called.
void TParametresTachesAuto::Initialiser() { FValeurs = TypeValeursTachesAuto{}; }

// Tells the publisher which record changed, through the name, and which copy, through a pointer to
// the flag. A block without a publisher is still modified normally; the notification is just
// skipped.
void TParametresTachesAuto::Notifier(const char* ANom, bool ASurParametresClientServeur) {
  TPublisherParametresBase* publisher = Publisher();
  if (!publisher) return;
  // The pointer passed below refers to this local variable, so it is valid only during the call: a
  // receiver that needs the flag later must copy its value.
  bool copie = ASurParametresClientServeur;
  publisher->NotifierParametreBase(this, cNotifApresModification, ANom, &copie);
}

// The notification depends on the result of `ModifierParametre` and comes after it, so the
// receiver is called once the modification has been handled and not when it reports false. The
// other setters of this block follow the same pattern.
void TParametresTachesAuto::SetExportationTamBrix(bool ASurParametresClientServeur,
                                                  const TypeExportAutoTamBrix& AValeur) {
  if (ModifierParametre(*this, TSettersTachesAuto::ExportationTamBrix, VersArg(ASurParametresClientServeur, AValeur)))
    Notifier(NotifExportTamBrix, ASurParametresClientServeur);
}

void TParametresTachesAuto::SetSauvegarde(bool ASurParametresClientServeur, const TypeParametresSauvegarde& AValeur) {
  if (ModifierParametre(*this, TSettersTachesAuto::Sauvegarde, VersArg(ASurParametresClientServeur, AValeur)))
    Notifier(NotifSauvegarde, ASurParametresClientServeur);
}

// Sends its own notification name, not the one of `SetSauvegarde`. As the counter can change
// through either setter, a receiver that follows it has to listen to both names.
void TParametresTachesAuto::SetSauvegardeCompteur(bool ASurParametresClientServeur,
                                                  int32_t ACompteurDerniereSauvegarde) {
  if (ModifierParametre(*this, TSettersTachesAuto::SauvegardeCompteur,
                        {ASurParametresClientServeur, ACompteurDerniereSauvegarde}))
    Notifier(NotifCompteurSauvegarde, ASurParametresClientServeur);
}

void TParametresTachesAuto::SetArchivage(bool ASurParametresClientServeur, const TypeArchivageAutomatique& AValeur) {
  if (ModifierParametre(*this, TSettersTachesAuto::Archivage, VersArg(ASurParametresClientServeur, AValeur)))
    Notifier(NotifArchivage, ASurParametresClientServeur);
}

// The static type of `AValeur` makes `VersArg` pick the overload that keeps the partner. Going
// through a reference to the base type here would send partner 0.
void TParametresTachesAuto::SetExportationSocleEnt(bool ASurParametresClientServeur,
                                                   const TypeExportAutoSocleEnt& AValeur) {
  if (ModifierParametre(*this, TSettersTachesAuto::ExportationSocleEnt, VersArg(ASurParametresClientServeur, AValeur)))
    Notifier(NotifExportSocleEnt, ASurParametresClientServeur);
}

void TParametresTachesAuto::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                        TDictionnaireParametres* AParametres) {
  using S = TSettersTachesAuto;
  // Descriptors are matched by identifier, so their order here doesn't have to follow the
  // numbering. One left out of the list would leave its command without a descriptor.
  RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, S::ExportationTamBrix, S::Sauvegarde,
                           S::SauvegardeCompteur, S::Archivage, S::ExportationSocleEnt);
}

// --- default folders ----------------------------------------------------------------------------------

std::string TParametresTachesAuto::RepertoireSauvegardeParDefaut() {
  // The two parts are joined as they are, with no separator inserted, so the program folder and
  // the translated text must fit together by themselves. The text is looked up at each call and
  // follows the language then in use.
  return DossierProgramme() + TexteTraduit(CleRepertoireSauvegardeDefaut);
}

std::string TParametresTachesAuto::RepertoireArchivageParDefaut() {
  return DossierProgramme() + TexteTraduit(CleRepertoireArchivageDefaut);
}

// Builds the path from the major version alone, with a fixed ".0" behind it: version 12 gives a
// key ending in "12.0\Session". The single-user and server programs have separate branches, so the
// flag must match the installation being looked for.
std::string TParametresTachesAuto::CleRegistreSessionDeLaVersion(uint32_t AVersion, bool ASurParametresClientServeur) {
  return std::string("Software\\Norvane\\") + (ASurParametresClientServeur ? "ZYV Serveur\\" : "ZYV\\") +
         std::to_string(AVersion) + ".0\\Session";
}

namespace {
// Finds the default folder of another installed version from the executable path recorded in the
// registry. The folder name appended comes from the running program's translations, not from those
// of the version asked for. An empty result means that the version's path could not be read.
std::string DossierDeLaVersion(uint32_t AVersion, bool ASurParametresClientServeur, TRegistre& ARegistre,
                               const char* ACleTexte) {
  const std::string chemin = ARegistre.LireUserClef(
      TParametresTachesAuto::CleRegistreSessionDeLaVersion(AVersion, ASurParametresClientServeur),
      NomValeurCheminExecutable);
  // The error state is tested after the read it concerns. Without this exit, a missing version
  // would yield the translated folder name alone, which would look like a usable relative path.
  if (ARegistre.WasError() || chemin.empty()) return {};
  return chemin + TexteTraduit(ACleTexte);
}
}  // namespace

// Takes the registry object from the caller, so one object can serve several look-ups, for example
// when trying one version after another. An empty string stands for "not found" and should be
// tested before use.
std::string TParametresTachesAuto::RepertoireSauvegardeParDefautDeLaVersion(uint32_t AVersion,
                                                                            bool ASurParametresClientServeur,
                                                                            TRegistre& ARegistre) {
  return DossierDeLaVersion(AVersion, ASurParametresClientServeur, ARegistre, CleRepertoireSauvegardeDefaut);
}

// Differs from the backup variant only in the text key; both start from the same recorded path, so
// for a given version and flag they succeed or fail on the same registry value.
std::string TParametresTachesAuto::RepertoireArchivageParDefautDeLaVersion(uint32_t AVersion,
                                                                           bool ASurParametresClientServeur,
                                                                           TRegistre& ARegistre) {
  return DossierDeLaVersion(AVersion, ASurParametresClientServeur, ARegistre, CleRepertoireArchivageDefaut);
}

std::string TParametresTachesAuto::RepertoireSauvegardeParDefautDeLaVersion(uint32_t AVersion,
                                                                            bool ASurParametresClientServeur) {
  // A registry object created for this one call and released on return; the overload above does
  // the work.
  TRegistre registre;
  return RepertoireSauvegardeParDefautDeLaVersion(AVersion, ASurParametresClientServeur, registre);
}

std::string TParametresTachesAuto::RepertoireArchivageParDefautDeLaVersion(uint32_t AVersion,
                                                                           bool ASurParametresClientServeur) {
  // As for the backup folder, the object lives for a single look-up, and its error state is lost
  // on return: the caller sees a failure only as an empty string.
  TRegistre registre;
  return RepertoireArchivageParDefautDeLaVersion(AVersion, ASurParametresClientServeur, registre);
}

}  // namespace nv
