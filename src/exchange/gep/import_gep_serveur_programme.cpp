// The import of a GEP folder into the served base without a window.
#include "exchange/gep/import_gep_serveur_programme.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/etablissements.h"
#include "exchange/gep/catalogue_gep.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/lecture_dossier_gep.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "model/params/requetes_etablissement.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"

namespace nv {
namespace {

// The model's "%s" and "%d" replaced by the values in order.
template <class... T>
std::string Formate(const char* AModele, const T&... AValeurs) {
  // Each value takes the place of the next '%' and the character after it, so "%s" and "%d" are
  // treated alike and numbers must arrive already turned into text. With "le traitement GEP %d ne
  // se fait pas sans fenêtre" and "7", the two characters "%d" become "7".
  std::string texte = AModele;
  size_t depuis = 0;
  for (const std::string& valeur : {std::string(AValeurs)...})
    if (const size_t p = texte.find('%', depuis); p != std::string::npos) {
      texte.replace(p, 2, valeur);
      // The search resumes after the inserted value, so a '%' inside a folder or teacher name is
      // not taken for a placeholder. Values beyond the last placeholder are dropped.
      depuis = p + valeur.size();
    }
  return texte;
}

// The processing under way for the time of the run, none after it.
struct TTraitementEnCours {
  // The mode is reset by the destructor, so each early return of the import, and an exception too,
  // leaves no processing marked. Copying is forbidden because a second object would reset the mode
  // while the first still needs it.
  explicit TTraitementEnCours(uint16_t ATraitement) { SetModesTraitementGEP(ATraitement); }
  ~TTraitementEnCours() { SetModesTraitementGEP(0); }
  TTraitementEnCours(const TTraitementEnCours&) = delete;
  TTraitementEnCours& operator=(const TTraitementEnCours&) = delete;
};

// The program's outside changes of a reading, with the window's entry of a second base's establishment.
class TActionsLectureAvecSaisie : public TActionsLectureGEPBase {
 public:
  explicit TActionsLectureAvecSaisie(const TChoixImportGEP& AChoix) : FChoix(AChoix) {}
  bool SaisirEtablissement(std::string& ARNE, std::string& ANom, uint32_t& AGenre) override {
    // An empty function answers false without being called, which counts as no establishment
    // entered.
    return FChoix.SaisirEtablissement && FChoix.SaisirEtablissement(ARNE, ANom, AGenre);
  }

 private:
  // Held by reference: the choices must outlive the reading that uses these actions.
  const TChoixImportGEP& FChoix;
};

// The data kinds named left out of the reading.
void LaisserDonnees(TLectureGEP& ALecture, const std::vector<std::string>& ADonnees) {
  // Works on the catalogue of this reading, so it has to run once the folder is described and
  // before the files are read. An empty list changes nothing.
  TXiFichierOuDonnee& fichiers = ALecture.Catalogue().Fichiers();
  for (uint32_t n : fichiers.NumerosArticles()) {
    if (!fichiers.AccederParNumero(n)) continue;
    StructFichierOuDonnee& donnee = fichiers.ArticleCourant();
    // Entries that stand for files are passed over even when their name is in the list; only data
    // kinds can be switched off.
    if (donnee.EstFichier || std::find(ADonnees.begin(), ADonnees.end(), donnee.NomFichierOuDonnee) == ADonnees.end())
      continue;
    donnee.Actif = false;
    fichiers.ModifierArticleCourant();
  }
}

// The national number of the current base's main establishment; empty without one.
std::string RNEEtablissementPrincipal() {
  // A base without establishment queries gives the same empty text as one without a number, so the
  // caller refuses a second base in both cases.
  const TBaseXiZYV& base = BaseXiZYVCourante();
  return base.FRequetesEtablissementBase ? base.FRequetesEtablissementBase->RNEPrincipal() : std::string();
}

class TImportGEPServeurProgramme : public TObjetInterfacable, public virtual IImportGEPServeurProgramme {
  NV_CLASSE(TImportGEPServeurProgramme, TObjetInterfacable)
 public:
  TImportGEPServeurProgramme() : TObjetInterfacable(true) {}
  bool Importer(const std::string& ADossier, uint16_t ATraitement,
                const std::function<void(const std::string&)>& ALigne, bool& ATous, std::string& AMessage) override {
    // Runs with the default choices: no data kind left out, no entry of an establishment, the move
    // to management by pupils accepted and no step before the transfer.
    return ImporterDossierGEP(ADossier, ATraitement, ALigne, ATous, AMessage);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IImportGEPServeurProgramme>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

// The mode is compared whole, not bit by bit, so only the listed combinations pass: 16 | 32 = 48
// is accepted, while 16 | 128 = 144 is refused although each part is accepted alone.
bool TraitementGEPSansFenetre(uint16_t ATraitement) {
  return ATraitement == ModeGEPConstruireBasePROECO || ATraitement == ModeGEPEtablirCorrespondances ||
         ATraitement == ModeGEPConstruireBase || ATraitement == ModeGEPImporterVSEnseignants ||
         ATraitement == ModeGEPImporterEleves || ATraitement == ModeGEPMiseAJourEleves ||
         ATraitement == (ModeGEPImporterEleves | ModeGEPMiseAJourEleves) || ATraitement == ModeGEPSynchroEleves ||
         ATraitement == (ModeGEPSynchroEleves | ModeGEPOptionSCONET) ||
         ATraitement == ModeGEPImporterBaseGEPSupplementaire;
}

// ALigne must hold a function, since it is called without a test. On false, AMessage says why; on
// true, ATous tells whether every row was imported.
bool ImporterDossierGEP(const std::string& ADossier, uint16_t ATraitement,
                        const std::function<void(const std::string&)>& ALigne, bool& ATous, std::string& AMessage,
                        const TChoixImportGEP& AChoix) {
  // Set first so that each refusal below leaves it false; only a completed import raises it.
  ATous = false;
  if (!TraitementGEPSansFenetre(ATraitement))
    return AMessage = Formate(MsgTraitementGEPSansFenetre, std::to_string(ATraitement)), false;
  // A second base goes beside a main establishment known by its national number, else nothing tells
  // them apart.
  if (ATraitement == ModeGEPImporterBaseGEPSupplementaire && RNEEtablissementPrincipal().empty())
    return AMessage = MsgDeuxiemeBaseSansRNEPrincipal, false;
  // The declaration order matters: the reading is destroyed first, then the actions it was given,
  // and the processing mode is reset last.
  TTraitementEnCours traitement(ATraitement);
  TActionsLectureAvecSaisie actions(AChoix);
  // Optional because the constructor depends on the choices: the actions with an entry are passed
  // only when the caller can answer them.
  std::optional<TLectureDossierGEP> lecture;
  if (AChoix.SaisirEtablissement)
    lecture.emplace(ATraitement, TypeModeImportExport::ImportGEP, actions);
  else
    lecture.emplace(ATraitement, TypeModeImportExport::ImportGEP);
  // A folder that is described but holds no known file is refused like one that cannot be
  // described.
  int32_t trouves = 0;
  if (!lecture->Decrire(ADossier, AChoix.LireFichiersX.value_or(ATraitement == ModeGEPEtablirCorrespondances),
                        trouves) ||
      trouves == 0)
    return AMessage = Formate(MsgAucunFichierGEP, ADossier), false;
  LaisserDonnees(lecture->Lecture(), AChoix.DonneesLaissees);
  // Without one expected, the folder's own establishment, as a real folder names it.
  const uint32_t attendu =
      AChoix.EtablissementAttendu ? AChoix.EtablissementAttendu : EtablissementAttenduDossierGEP(ADossier);
  // Reading fills the temporary tables that the import steps below take their rows from.
  if (!lecture->Lire(attendu)) return AMessage = MsgLectureGEPAbandonnee, false;
  // Last point where the caller can stop: the files are read, but neither the teachers, the pupils
  // nor the timetable have been transferred.
  if (AChoix.AvantTransfert && !AChoix.AvantTransfert()) return AMessage = MsgTransfertGEPAnnule, false;
  if (ATraitement == ModeGEPImporterVSEnseignants) {
    const size_t misAJour = MettreAJourProfesseursGEP(BaseXiZYVCourante(), lecture->TablesTemporaires());
    lecture->Terminer();
    ALigne(Formate(MsgBilanProfesseursGEP, std::to_string(misAJour)));
    ATous = true;
    return true;
  }
  // A bit test is enough here because the mode has already passed the exact list: 48 and 384 both
  // enter this branch, and the synchronisation bit then chooses between the two imports.
  if (ATraitement & (ModeGEPImporterEleves | ModeGEPMiseAJourEleves | ModeGEPSynchroEleves)) {
    // The operator who asks for the pupils accepts that the base manages them; the synchronisation works on
    // the establishment the folder was read into. Without a window, no pupil changes class parts.
    TBaseXiZYV& base = BaseXiZYVCourante();
    bool abandonne = false;
    const TBilanElevesGEP eleves =
        ATraitement & ModeGEPSynchroEleves
            ? ImporterElevesSCONET(base, TCardinalDynArray{NumeroEtablissementCourant(base)}, abandonne)
            : ImporterElevesGEP(base, AChoix.AccepterGestionParEleves);
    // Ends the reading before the abandonment is tested, so it is closed whether or not the pupils
    // were imported.
    lecture->Terminer();
    if (eleves.Abandonne) return AMessage = MsgImportElevesGEPAbandonne, false;
    for (const std::string& message : eleves.Messages) ALigne(message);
    // Cuts the report at its line breaks. "a\nb" gives "a", then "b" from position 2; a final line
    // break adds no empty line, but an empty line in the middle is passed on.
    for (size_t debut = 0; debut < eleves.Texte.size();) {
      const size_t fin = std::min(eleves.Texte.find('\n', debut), eleves.Texte.size());
      ALigne(eleves.Texte.substr(debut, fin - debut));
      debut = fin + 1;
    }
    ATous = true;
    return true;
  }
  // The temporary tables belong to the reading, so the import must come before Terminer.
  const TBilanImportGEP bilan = ImporterBaseGEP(BaseXiZYVCourante(), true, &lecture->TablesTemporaires());
  lecture->Terminer();
  ALigne(Formate(MsgBilanImportGEP, std::to_string(bilan.Professeurs), std::to_string(bilan.Classes),
                 std::to_string(bilan.Salles), std::to_string(bilan.Cours)));
  for (const std::string& p : bilan.ProfesseursNonImportes) ALigne(Formate(MsgProfesseurGEPNonImporte, p));
  for (const std::string& s : bilan.SallesNonImportees) ALigne(Formate(MsgSalleGEPNonImportee, s));
  // Rows left out do not make the import fail: it returns true with ATous false, the rows having
  // been named through ALigne.
  ATous = bilan.ProfesseursNonImportes.empty() && bilan.SallesNonImportees.empty();
  return true;
}

void EnregistrerImportGEPServeurProgramme() {
  // The conversion to the interface comes before the registration, so the dictionary receives the
  // pointer that matches the identifier it is stored under.
  TSingletonDictionnaireExtensions::AjouterExtension(
      IImportGEPServeurProgramme::IID, static_cast<IImportGEPServeurProgramme*>(Creer<TImportGEPServeurProgramme>()));
}

}  // namespace nv
