// The whole GEP transfer, its report and the extraction of the courses without alternation
// (fichiers_transfert_gep.h).
#include "exchange/transfert/fichiers_transfert_gep.h"

#include <map>

#include "app/application_commune.h"
#include "app/fenetres_attente.h"
#include "core/chaines.h"
#include "engine/domain/correspondances_gep.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/extraction.h"
#include "engine/domain/services_evs.h"
#include "exchange/gep/noms_gep.h"
#include "exchange/transfert/valeurs_transfert_gep.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_service_gep.h"

namespace nv {

using namespace transfert_gep_detail;

void TVueTransfertGEPOperateur::Alerte(const std::string& AMessage, const std::string& ATitre) {
  AfficherMessageOperateur(ATitre, AMessage, TypeMessageOperateur::Alerte);
}
void TVueTransfertGEPOperateur::Information(const std::string& AMessage) {
  AfficherMessageOperateur(std::string(), AMessage, TypeMessageOperateur::Information);
}
bool TVueTransfertGEPOperateur::Question(const std::string& AMessage) {
  return DemanderConfirmationOperateur(std::string(), AMessage);
}
// The `::nv::` qualification reaches the free function. A bare `Patienter` would find this method
// first and call itself without end.
void TVueTransfertGEPOperateur::Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) {
  ::nv::Patienter(ATexte, ATraitement);
}

// A row that does not exist, or a missing service table, gives an empty string. The course records
// and the collision check both take their number from here, so they stay in step.
std::string NumeroServicePourGEP(uint32_t ALigneService) {
  TXiServiceEVS* services = TableServicesEVS();
  if (!services || !services->Existe(ALigneService)) return {};
  const TypeServiceEVS ligne = services->Get(ALigneService);
  TBaseXiZYV& base = BaseXiZYVCourante();
  // The matricule wins only while the linked GEP service still exists; otherwise the generated
  // number is used: 42 gives "Y0042", and 12345 gives "Y12345", which is already one character
  // over `MENNUM`.
  if (ligne.NumeroServiceGEP != 0 && base.FServiceGEP->Existe(ligne.NumeroServiceGEP))
    return base.FServiceGEP->Get(ligne.NumeroServiceGEP).Matricule.VersChaine();
  return "Y" + Chiffres(ligne.NumeroServiceGenere, 4);
}

// Groups the numbers by their first 5 characters; a group holding two different full numbers is a
// collision.
std::vector<std::string> NumerosServiceEnCollision() {
  std::vector<std::string> collisions;
  TXiServiceEVS* services = TableServicesEVS();
  if (!services) return collisions;
  std::map<std::string, std::vector<std::string>> parCoupe;  // the numbers sent by their 5 characters
  for (uint32_t numero : services->NumerosArticles()) {
    const TypeServiceEVS ligne = services->Get(numero);
    // The course files skip rows without a subject or a group in the same way, so such a row
    // cannot cause a refusal.
    if (ligne.NumeroMatiere == 0 || ligne.NumeroGroupe == 0) continue;
    const std::string complet = NumeroServicePourGEP(numero);
    std::vector<std::string>& memes = parCoupe[complet.substr(0, 5)];
    // Rows sharing one full number are kept once: the same number twice is not a collision.
    if (std::find(memes.begin(), memes.end(), complet) == memes.end()) memes.push_back(complet);
  }
  for (const auto& [coupe, numeros] : parCoupe) {
    if (numeros.size() < 2) continue;
    // Only the numbers that lose characters are named. With 1234 and 12345 generated, "Y1234" and
    // "Y12345" share "Y1234", and the result is the single entry "Y12345 (Y1234)". Two different
    // numbers with the same cut include at least one longer than 5, so a collision never goes
    // unreported.
    for (const std::string& n : numeros)
      if (n.size() > 5) collisions.push_back(n + " (" + coupe + ")");
  }
  return collisions;
}

namespace {

std::string NomsJoints(const std::vector<std::string>& ANoms) {
  std::string texte;
  for (const std::string& n : ANoms) texte += (texte.empty() ? "" : ", ") + n;
  return texte;
}

}  // namespace

// Relies on the name marks left by the building of the names and the writing of the files, so it
// has to run after them and before the next reset of the marks.
bool RapportTransfertGEP(IVueTransfertGEP& AVue, bool AGEP, bool AMEFNonConforme, size_t ASansAlternance) {
  const std::string cible = ChaineImportExport(0);
  const TypeMarquesNomsGEP& marques = MarquesNomsGEP();
  if (!AVue.AssistantOuvert()) {
    if (marques.GroupesModifies)
      AVue.Information("ATTENTION, des noms de groupe ont été modifiés pour permettre le transfert vers " + cible);
    if (marques.SallesModifiees)
      AVue.Information("ATTENTION, des noms de salle ont été modifiés pour permettre le transfert vers " + cible);
  }
  // Shown even with the assistant open, unlike the two renaming warnings above.
  if (marques.GroupeDeSallesRencontre)
    AVue.Information("ATTENTION, Les cours contenant un groupe de salles\r\nont été transférés vers " + cible +
                     ", mais sans le groupe de salles.");
  if (!AVue.AssistantOuvert() && AMEFNonConforme)
    AVue.Information(
        "ATTENTION, certains cours ont des matières non conformes au MEF de leur division.\r\nCes cours ne seront "
        "pas acceptés par " +
        cible + ".\r\nModifiez les matières de ces cours avant de procéder à un nouveau transfert vers " + cible);
  // A MEF refusal ends the report without the closing box, so the extraction is not offered,
  // whether or not the assistant hid the warning.
  if (AMEFNonConforme) return false;
  const std::string recuperation = "Vous pouvez procéder à la récupération dans " + cible + ".";
  if (!AGEP) {
    AVue.Information(recuperation);
    return false;
  }
  const std::string texte = recuperation +
                            "\r\nN'oubliez pas d'initialiser vos constantes d'établissement dans GEP pour rendre actif "
                            "le menu 'Retour d'emploi du temps'.";
  if (ASansAlternance == 0) {
    AVue.Information(texte);
    return false;
  }
  return AVue.Question(texte + "\r\nCependant, des cours sans alternance (" + std::to_string(ASansAlternance) +
                       ") n'ont pas étés pris en compte pour le calcul des services.\r\nVoulez-vous extraire ces "
                       "cours ?");
}

// The order matters: marks reset, correspondences, checks, collisions, name tables, files, report.
// A refusal at the checks or at the collisions writes nothing but still goes through the unlocking
// and the recomputation at the end.
bool EcrireFichiersTransfertGEP(uint32_t APeriode, const std::string& ADossier, IVueTransfertGEP& AVue) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TypeTransfertGEP transfert;
  // Any exchange kind other than PROSEC is treated as GEP.
  transfert.Mode = ModeImportExport() == TypeModeImportExport::ExportPROSEC ? TypeModeImportExport::ExportPROSEC
                                                                            : TypeModeImportExport::ExportGEP;
  transfert.Version = base.FParametresGEP ? base.FParametresGEP->VersionImportGEP() : VersionImportGEPParDefaut;
  transfert.Dossier = ADossier;
  const bool gep = transfert.Mode == TypeModeImportExport::ExportGEP;
  TCardinalDynArray sansAlternance;
  bool extraire = false, ecrits = false;
  ReinitialiserMarquesNomsGEP();
  EtablirCorrespondances(base, true, false);
  if (ControlesAvantTransfertGEP(AVue)) {
    const std::vector<std::string> collisions = NumerosServiceEnCollision();
    if (!collisions.empty()) {
      std::string message = MsgMENNUMEnCollision;
      // The message must keep its "%s": without it `find` returns `npos` and `replace` throws.
      message.replace(message.find("%s"), 2, NomsJoints(collisions));
      AVue.Alerte(message, "Transfert impossible !");
    } else {
      RecreerTablesNomsGEP();
      // Frees the name tables when this block is left, by an exception too. The files and the
      // report run inside the block because the names sent are looked up in these tables.
      struct TLiberation {
        ~TLiberation() { LibererTablesNomsGEP(); }
      } liberation;
      ConstruireNomsGroupesGEP();
      ConstruireNomsSallesGEP();
      // GEP needs the list for the closing question and the extraction. PROSEC needs the
      // `DansDomaine` flags computed for APeriode, which its course records filter on.
      if (gep)
        ListerCoursSansAlternance(sansAlternance);
      else
        RecalculerCoursDansDomaineDePeriode(base, APeriode);
      bool mefNonConforme = false;
      ecrits = EcrireFichiersGEP(transfert, AVue, mefNonConforme);
      if (ecrits) extraire = RapportTransfertGEP(AVue, gep, mefNonConforme, sansAlternance.size());
    }
  }
  IPtr<IServiceCours> serviceCours = base.GetService<IServiceCours>();
  if (serviceCours) {
    // The courses to extract are handled one by one before the general unlocking that follows.
    if (extraire)
      for (uint32_t cours : sansAlternance) serviceCours->DesactiverRecompactageCoursNumero(cours);
    serviceCours->DeverrouillerTousCompactages();
  }
  // The evaluation domain is widened to the full year and the former extraction cleared before the
  // courses are marked, so that the listed courses alone end up extracted.
  if (extraire) {
    TDomainesEvaluation& domaines = DomainesEvaluation(base);
    domaines.NumeroPeriodeCourante = base.FPeriodeCalendrier->NumeroAnneeComplete();
    domaines.DomainePeriodeChoisie = TypeDomaine::DomainePlein();
    DefinirExtractionTousCours(&base, false);
    for (uint32_t cours : sansAlternance) {
      if (!base.FCours->Existe(cours)) continue;
      const TypeCours c = base.FCours->Get(cours);
      // Child courses and courses that are not ordinary teaching are in the count shown to the
      // operator but are not marked.
      if (c.StatutCours == TypeStatutCours::EnseignementNormal && c.Parente != TypeParenteCours::CoursFils)
        ModifierEstExtraitCours(&base, cours, true, false);
    }
  }
  // Done on every path: the PROSEC branch left the flags set for APeriode alone, and an extraction
  // changes the current domain.
  RecalculerCoursDansDomaine(base);
  return ecrits;
}

}  // namespace nv
