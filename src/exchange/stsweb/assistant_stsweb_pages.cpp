// The checks and handlers of the STS-Web export assistant's pages (assistant_stsweb.h): the year and
// establishment number, the courses that cannot be transferred, the dates of the STS-Web data, the
// courses against the MEF, the groups' names and sizes and the list of the modified ones, the writing of
// the file and the sending.
#include <libxml/xmlsave.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/affichages_listes.h"
#include "app/navigation_affichage.h"
#include "app/utilitaires_xml.h"
#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/encodage.h"
#include "core/horloge.h"
#include "core/textes_traduits.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/extraction.h"
#include "engine/domain/parametres_aff_cours.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/selections_listes.h"
#include "exchange/gep/diagnostics_export_cours.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/national/import_export.h"
#include "exchange/national/writer_sts.h"
#include "exchange/stsweb/assistant_stsweb.h"
#include "kernel/liste_net_bases.h"
#include "kernel/xi_courant.h"
#include "model/params/parametres_annee.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "net/services/appels_services.h"

namespace nv {

using enum TypePageAssistantSTSWEB;
using B = TypeGenreBoutonEtape;
using D = TypeDiagnostiqueExportCours;

namespace {

// Null when the current base cannot be reached; the callers test for it and work with default
// values instead of letting the exception out of a page's check.
TBaseXiDrv* BaseDrv() {
  try {
    return &BaseXiDrvDeNumero(RangBaseCourante());
  } catch (const EConversionBase&) {
    return nullptr;
  }
}

// Gives the school year by its two calendar years: 2024 becomes "2024/2025".
std::string Annees(int32_t AAnnee) { return std::to_string(AAnnee) + "/" + std::to_string(AAnnee + 1); }

std::string AvecNombre(const char* AModele, size_t ANombre) {
  std::string texte = AModele;
  const size_t d = texte.find("%d");
  if (d != std::string::npos) texte.replace(d, 2, std::to_string(ANombre));
  return texte;
}

// The list kind of the course list (its slot among the list displays).
constexpr int32_t GenreListeCours = static_cast<int32_t>(SlotListeCours);

// The table's current article saved and put back around a walk.
struct TCourantSauve {
  // The checks below move the table's current article with AccederParNumero. Restoring it in the
  // destructor covers the early exits and exceptions of a walk, so the object has to be declared
  // before the loop and in the same block.
  explicit TCourantSauve(TXiCourant& ATable) : T(ATable) { T.SauverCourant(); }
  ~TCourantSauve() { T.RestaurerCourant(); }
  TXiCourant& T;
};

// The document's bytes as the export writes its file: the same encoding, the same formatting.
bool SauverDocumentSTSEnMemoire(const TDocumentXml& ADocument, std::string& AOctets) {
  // Emptied first, so that a failed call leaves no bytes of an earlier document in the caller's
  // string.
  AOctets.clear();
  if (!ADocument.Document()) return false;
  xmlBufferPtr tampon = xmlBufferCreate();
  if (!tampon) return false;
  bool ok = false;
  if (xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(tampon, EncodageFichierSTS, XML_SAVE_FORMAT)) {
    ok = xmlSaveDoc(ctxt, ADocument.Document()) >= 0;
    // The close is called even after a failed save, because it frees the context; writing it
    // before "&& ok" keeps it from being short-circuited. It also flushes pending output into the
    // buffer, so the content may be read only after it.
    ok = xmlSaveClose(ctxt) >= 0 && ok;
  }
  // The bytes are copied with their explicit length, and before the buffer that owns them is
  // freed.
  if (ok)
    AOctets.assign(reinterpret_cast<const char*>(xmlBufferContent(tampon)),
                   static_cast<size_t>(xmlBufferLength(tampon)));
  xmlBufferFree(tampon);
  return ok;
}

}  // namespace

// --- the extractions -------------------------------------------------------------------------------------

void TAssistantExportSTSWEB::ExtractionCours() {
  // The deployment mode is noted before anything changes it. The comparison further down tells
  // from it whether a refresh of the course list is enough or the display has to be reloaded.
  TBaseXiZYV* base = BaseZyvCourante();
  const bool deploiement = TParametresAffCours::Etat().ModeDeploiementCours;
  if (base && base->FCours) {
    TXiCours& cours = *base->FCours;
    TCourantSauve sauve(cours);
    // The flagged courses are looked for over the whole year: a display of some period switches to it.
    const TypeDomaine annee = TypeDomaine::DomainePlein();
    // Nothing to switch with a single calendar period, or when the chosen period already covers
    // the year: the intersection with the full domain then equals the full domain.
    if (base->FPeriodeCalendrier && base->FPeriodeCalendrier->NombreArticles() > 1 &&
        !(DomainePeriodeChoisie(base) * annee == annee)) {
      TypeDomaineTraitement parCalendrier;
      parCalendrier.fill(annee);
      DefinirPeriodeChoisie(*base, annee, parCalendrier);
      // The chosen and current periods are set before the calendars' domains and the courses are
      // recomputed, so that both recomputations see the whole year.
      DefinirPeriodeCourante(*base, base->FPeriodeCalendrier->NumeroAnneeComplete());
      CalculerDomainesCalendriers(*base);
      RecalculerCoursDansDomaine(*base);
      FAffichageSurAnneeComplete = true;
    }
    std::vector<uint32_t> peres;
    // Courses that are not normal teaching keep the flag they had; the loop neither sets nor
    // clears it.
    for (const uint32_t numero : cours.NumerosArticles()) {
      TypeCours c;
      if (!cours.TryGet(numero, c) || c.StatutCours != TypeStatutCours::EnseignementNormal) continue;
      const bool fautif = std::find(FTableauExtractionCours.begin(), FTableauExtractionCours.end(), numero) !=
                          FTableauExtractionCours.end();
      // A child course is not flagged itself; its parent is queued once, however many of its
      // children are faulty. A course that is no child gets its flag set or cleared according to
      // the faulty list.
      if (c.Parente != TypeParenteCours::CoursFils)
        ModifierEstExtraitCours(base, numero, fautif, false);
      else if (fautif && std::find(peres.begin(), peres.end(), c.NumeroCoursPere) == peres.end())
        peres.push_back(c.NumeroCoursPere);
    }
    // A faulty child shows through its parent: every parent deployed, so that the child is seen.
    if (!peres.empty()) ReinitialiserDeploiementCours(true);
    // Parents are flagged after the loop because the loop clears a parent that is not in the
    // faulty list itself. With parent 10, child 12 and only 12 faulty, the loop unflags 10 and
    // this line flags it again.
    for (const uint32_t pere : peres) ModifierEstExtraitCours(base, pere, true, true);
  }
  // Only this branch leaves an address to open. When the course list is already in view, it is
  // brought up to date in place and the address is not touched.
  if (GenreListeAffichageCourant() != GenreListeCours) {
    FAdressePourPermutation = "ZYVANNUEL.COURS.LISTE";
    FListeApresExtractionCours = TypeListeApresExtractionCours::LAEC_Ouvrir;
  } else if (TParametresAffCours::Etat().ModeDeploiementCours == deploiement) {
    ActualiserAffichageListe(SlotListeCours);
    FListeApresExtractionCours = TypeListeApresExtractionCours::LAEC_Actualiser;
  } else {
    RechargerAffichageCourant();
    FListeApresExtractionCours = TypeListeApresExtractionCours::LAEC_Recharger;
  }
  // Closing comes last, once the address and FListeApresExtractionCours hold what the caller reads
  // afterwards.
  Fermer();
}

void TAssistantExportSTSWEB::ExtractionDonnees() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (base) {
    // An empty list leaves its table alone, so flags the operator set there earlier are kept.
    // Without an open base nothing is flagged, yet the address is still set below.
    if (!FTableauExtractionMatiere.empty()) ExtraireMatieres(base, FTableauExtractionMatiere, true);
    if (!FTableauExtractionProf.empty()) ExtraireProfesseurs(base, FTableauExtractionProf, true);
    if (!FTableauExtractionClasse.empty()) ExtraireClasses(base, FTableauExtractionClasse, true);
    if (!FTableauExtractionGroupe.empty()) ExtraireGroupes(base, FTableauExtractionGroupe, true);
  }
  // The checks choose the workgroup: TraitementARE sets "ZYVANNUEL", so its teachers open in
  // "ZYVANNUEL.PROF", while subjects found by the conformity check open in "GEP.MAT" as long as no
  // workgroup is set.
  const std::string groupe = FTypeGenreOnglet.empty() ? "GEP" : FTypeGenreOnglet;
  // One display can be opened, so the first non-empty kind wins: subjects, teachers, classes, then
  // groups. Three faulty subjects and two faulty teachers open the subjects, though both tables
  // are flagged. Groups have a fixed address that ignores the workgroup.
  if (!FTableauExtractionMatiere.empty())
    FAdressePourPermutation = groupe + ".MAT";
  else if (!FTableauExtractionProf.empty())
    FAdressePourPermutation = groupe + ".PROF";
  else if (!FTableauExtractionClasse.empty())
    FAdressePourPermutation = groupe + ".CLA";
  else if (!FTableauExtractionGroupe.empty())
    FAdressePourPermutation = "ZYVANNUEL.GROUPE";
  Fermer();
}

// --- page 1 ----------------------------------------------------------------------------------------------

bool TAssistantExportSTSWEB::TraitementAnneeRNE() {
  // The engine decides whether the page passes; the comparisons after it only work out which
  // labels turn red and which fixing buttons are enabled. The engine's message becomes the
  // findings.
  std::string message;
  if (FImportExport.LesDonneesDeLEtablissementAExporterSontConformes(FNumeroEtablissementBase, message)) {
    Reussite(PA_AnneeRNE);
    return true;
  }
  CacherBoutons();
  // The next button stays hidden: a fault in the year or the establishment number leaves closing
  // as the way out, directly or through a fixing button.
  Bouton(B::Fermer).Visible = true;
  FLibelles.clear();
  TBaseXiDrv* base = BaseDrv();
  TypeEtablissementBase ligne;
  TypeEtablissement etablissement;
  if (base && base->FEtablissementBase) base->FEtablissementBase->TryGet(FNumeroEtablissementBase, ligne);
  if (base && base->FEtablissement) base->FEtablissement->TryGet(ligne.NumeroEtablissement, etablissement);
  const int32_t y = base && base->FParametresAnnee ? base->FParametresAnnee->AnneePremiereDate() : 0;
  // A year of 0 is taken as no year received from STS-Web. Its two labels are then hidden and
  // neither comparison below blames it.
  const int32_t s = ligne.AnneeScolaireSconet;
  FLibelles["LabelCtrlAnneeZYV"] = {"Année scolaire définie dans ZYV :"};
  FLibelles["LblAnneeZYV"] = {Annees(y)};
  FLibelles["LabelCtrlAnneeSTS"] = {"Année scolaire récupérée de STSWEB :", s != 0};
  FLibelles["LblAnneeSTS"] = {Annees(s), s != 0};
  FLibelles["BtnChangerAnneeScolaire"] = {"Modifier l'année scolaire définie dans ZYV", true, false};
  bool boutonAnnee = false;
  FAnneeParCorrespondances = false;
  // The older side is shown as the wrong one. With 2023 from STS-Web and 2024 in the base, the
  // STS-Web labels turn red and the button leads to the import of correspondences; with 2024
  // against 2023, the base's labels turn red and the button leads to the school year's parameters.
  // Equal years leave the button disabled.
  if (s != 0 && s < y) {
    FAnneeParCorrespondances = true;
    FLibelles["BtnChangerAnneeScolaire"].Texte = "Etablir les correspondances depuis STSWEB";
    FLibelles["LabelCtrlAnneeSTS"].Rouge = FLibelles["LblAnneeSTS"].Rouge = true;
    boutonAnnee = true;
  } else if (y < s) {
    FLibelles["LabelCtrlAnneeZYV"].Rouge = FLibelles["LblAnneeZYV"].Rouge = true;
    boutonAnnee = true;
  }
  const std::string rne = etablissement.NumeroRNE, rneSTS = ligne.NumeroRNESconet;
  FLibelles["LabeCtrlRNEZYV"] = {"Numéro d'établissement défini dans ZYV :"};
  FLibelles["LblNoEtablissementZYV"] = {rne};
  FLibelles["LabeCtrlRNESTS"] = {"Numéro d'établissement récupéré de STSWEB :"};
  FLibelles["LblNoEtablissementSTS"] = {rneSTS};
  // The base's number needs exactly 8 characters. A missing STS-Web number is not a mismatch, and
  // letter case is ignored: "0123456a" matches "0123456A".
  const bool rneJuste = NombreCaracteresUtf8(rne) == 8 && (rneSTS.empty() || EgauxSansCasseAscii(rneSTS, rne));
  bool boutonRNE = false;
  if (!rneJuste) {
    FLibelles["LabeCtrlRNEZYV"].Rouge = FLibelles["LblNoEtablissementZYV"].Rouge = true;
    boutonRNE = true;
    // With a malformed number here and none from STS-Web there is nothing to compare, so the
    // second pair of labels is hidden.
    if (NombreCaracteresUtf8(rne) != 8 && rneSTS.empty())
      FLibelles["LabeCtrlRNESTS"].Visible = FLibelles["LblNoEtablissementSTS"].Visible = false;
  }
  // The buttons' enabled state, in the texts' "Rouge" flag of their own entries.
  FLibelles["BtnChangerAnneeScolaire"].Rouge = boutonAnnee;
  FLibelles["BtnChangerRNE"] = {"Changer le numéro d'établissement défini dans ZYV", true, boutonRNE};
  Bouton(B::Fermer).Texte = TexteInterrompreExport;
  std::vector<std::string> constats;
  size_t debut = 0;
  // Splits the message at "\r\n" and drops empty pieces: "A\r\n\r\nB" gives the two findings A and
  // B. The last piece has no separator after it, so npos takes the rest of the text and ends the
  // loop.
  for (;;) {
    const size_t fin = message.find("\r\n", debut);
    const std::string ligneMessage = message.substr(debut, fin == std::string::npos ? fin : fin - debut);
    if (!ligneMessage.empty()) constats.push_back(ligneMessage);
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
  // A failing page needs at least one line to show, so an empty message gets a general one.
  if (constats.empty()) constats.push_back("Les données de l'établissement exporté sont introuvables.");
  Echec(PA_AnneeRNE, constats);
  return false;
}

// The button's entry exists only after a failed check, and its "Rouge" flag carries the enabled
// state, so a click on a missing or disabled button does nothing.
void TAssistantExportSTSWEB::CliquerChangerAnneeScolaire() {
  const auto bouton = FLibelles.find("BtnChangerAnneeScolaire");
  if (bouton == FLibelles.end() || !bouton->second.Rouge) return;
  // The check recorded which side was behind; the same button therefore leads either to the import
  // or to the parameters.
  FActionApresFermeture = FAnneeParCorrespondances ? TypeActionApresAssistantSTSWEB::AAS_EtablirCorrespondances
                                                   : TypeActionApresAssistantSTSWEB::AAS_ParametresAnneeScolaire;
  Fermer();
}

// Guarded in the same way as the year's button. The requested action is stored before closing, for
// the caller to read.
void TAssistantExportSTSWEB::CliquerChangerRNE() {
  const auto bouton = FLibelles.find("BtnChangerRNE");
  if (bouton == FLibelles.end() || !bouton->second.Rouge) return;
  FActionApresFermeture = TypeActionApresAssistantSTSWEB::AAS_ParametresIdentification;
  Fermer();
}

// --- page 3 ----------------------------------------------------------------------------------------------

bool TAssistantExportSTSWEB::TraitementCours() {
  FImportExport.PreTraitementExportationSTSWEB(false);
  FTableauExtractionCours.clear();
  TBaseXiZYV* base = BaseZyvCourante();
  if (base && base->FCours) {
    TXiCours& cours = *base->FCours;
    TCourantSauve sauve(cours);
    TypeDiagnostiquesExportCours souhaites = DiagnostiquesExportTous;
    // Each diagnosis is a bit at its enumeration rank. The MEF one is taken out because
    // TraitementMEF handles it on a page of its own, where the operator may go on in spite of it.
    // The cast narrows the complemented 32-bit mask back to the set's 16 bits.
    souhaites.Bits = static_cast<uint16_t>(souhaites.Bits & ~(1u << static_cast<unsigned>(D::decCoursPere)) &
                                           ~(1u << static_cast<unsigned>(D::decMEFNonConforme)));
    // Only these diagnoses put a course on the extraction list. A null weighting is not among
    // them: it adds a warning and lets the course through.
    TypeDiagnostiquesExportCours bloquants;
    for (const D d : {D::decCoursPere, D::decCoursComplexe, D::decSansEleves, D::decPonderationInvalide,
                      D::decCoursServiceDureeNulle})
      bloquants.Inclure(d);
    for (const uint32_t numero : cours.NumerosArticles()) {
      // The diagnosis takes no course number and works on the table's current article, so the
      // course has to be made current first. TryGet only supplies the copy used to read its
      // status.
      if (!cours.AccederParNumero(numero)) continue;
      TypeCours c;
      if (!cours.TryGet(numero, c) || c.StatutCours != TypeStatutCours::EnseignementNormal) continue;
      const TypeDiagnostiquesExportCours d =
          TImportExport_Base::DiagnostiquesExportCoursCourant(FImportExport.PlusieursEtablissements(), souhaites, true);
      // Courses of another establishment or excluded by hand do not hold up this export, whatever
      // else is wrong with them.
      if (d.Contient(D::decAutreEtablissement) || d.Contient(D::decNonExportManuel)) continue;
      if (d.Rencontre(bloquants)) FTableauExtractionCours.push_back(numero);
      // An invalid weighting takes precedence over a null one, so a course adds at most one of the
      // two warnings.
      if (d.Contient(D::decPonderationInvalide))
        FImportExport.AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_TauxPonderationNonIssuDeSTSWEB);
      else if (d.Contient(D::decPonderationNulle))
        FImportExport.AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_TauxPonderationNulle);
    }
  }
  if (FTableauExtractionCours.empty()) {
    Reussite(PA_CtrlCours);
    return true;
  }
  Montrer(B::Fermer, TexteInterrompreExport, ActionAllerPlusLoinSTSWEB);
  // The next button is bound to the extraction, so the assistant offers no way forward while
  // blocking courses remain.
  Montrer(B::Suivant, "Extraire les cours non transférables", ActionExtraireCoursSTSWEB);
  Echec(PA_CtrlCours,
        {AvecNombre("Votre base comporte %d cours non transférables dans STSWEB.", FTableauExtractionCours.size())});
  return false;
}

// --- page 4 ----------------------------------------------------------------------------------------------

bool TAssistantExportSTSWEB::TraitementDate() {
  TBaseXiDrv* base = BaseDrv();
  TypeEtablissementBase ligne;
  if (base && base->FEtablissementBase) base->FEtablissementBase->TryGet(FNumeroEtablissementBase, ligne);
  // Both dates are reduced to their short text, so the time of day does not count: an import made
  // this morning passes this evening, one from yesterday evening does not.
  const bool memeJour = DateEnChaineCourte(ligne.DateFichiersSconet) == DateEnChaineCourte(MaintenantLocal());
  const bool schemas = FImportExport.ToutesLesDonneesSCONETSontConformesAuxSchemas();
  if (memeJour && schemas) {
    Reussite(PA_CtrlDate);
    return true;
  }
  Montrer(B::Fermer, TexteInterrompreExport);
  Montrer(B::Suivant, "Suivant >");
  // An old import is only a warning and the operator may go on. Data that do not match the schemas
  // hide the next button, which leaves closing as the choice.
  Bouton(B::Suivant).Visible = schemas;
  const std::string date =
      base ? StrDateFichiersSconetEtablissement(*base, FNumeroEtablissementBase, "dd mmmm yyyy") : std::string();
  std::vector<std::string> constats{"Le fichier de votre dernière importation STSWEB date du : " + date};
  if (!schemas) constats.emplace_back("LES DONNEES STSWEB DE VOTRE BASE SONT INCORRECTES.");
  Echec(PA_CtrlDate, constats);
  return false;
}

// --- page 5 ----------------------------------------------------------------------------------------------

bool TAssistantExportSTSWEB::TraitementConformite() {
  // The three lists are emptied because ExtractionDonnees acts on whatever they hold; numbers left
  // from an earlier run would be flagged again.
  FTableauExtractionMatiere.clear();
  FTableauExtractionProf.clear();
  FTableauExtractionClasse.clear();
  TBaseXiZYV* base = BaseZyvCourante();
  const bool plusieurs = FImportExport.PlusieursEtablissements();
  TypeEtablissementBase ligne;
  if (base && base->FEtablissementBase) base->FEtablissementBase->TryGet(FNumeroEtablissementBase, ligne);
  // A subject, a teacher or a class that an exported course uses needs its national counterpart.
  if (base && base->FMatiere && base->FRelationMatiereMatiereGEP) {
    TXiMatiere& matieres = *base->FMatiere;
    TCourantSauve sauve(matieres);
    for (const uint32_t m : matieres.NumerosArticles()) {
      // The usage test for subjects takes no number and reads the current article, hence the
      // access before it and the saved position around the loop. The table's empty article stands
      // for no subject and is skipped.
      if (m == matieres.NumeroArticleVide() || !matieres.AccederParNumero(m)) continue;
      if (TImportExport_Base::LaMatiereNumeroEstUtiliseeDansUnCoursExportePourSTS(plusieurs) &&
          base->FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(m, FNumeroEtablissementBase) == 0)
        FTableauExtractionMatiere.push_back(m);
    }
  }
  if (base && base->FProfesseur) {
    // A teacher is listed when all three hold: a real teacher, used in an exported course, and a
    // national counterpart number of 0. The teacher's number is passed explicitly, so this loop
    // does not need to move the table's current article.
    for (const uint32_t p : base->FProfesseur->NumerosArticles())
      if (base->FProfesseur->EstUnProfReel(p) &&
          TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(p, plusieurs) &&
          ProfesseurGEPDeProfesseurDansEtablissement(p, FNumeroEtablissementBase) == 0)
        FTableauExtractionProf.push_back(p);
  }
  if (base && base->FClasse) {
    for (const uint32_t c : base->FClasse->NumerosArticles()) {
      TypeClasse classe;
      if (c == base->FClasse->NumeroArticleVide() || !base->FClasse->TryGet(c, classe)) continue;
      // Only classes of the exported establishment are looked at, and a division number of 0 means
      // no counterpart. The two cheap comparisons come before the search through the courses.
      if (classe.NumeroEtablissement == FNumeroEtablissementBase && classe.NumeroDivisionGEP == 0 &&
          TImportExport_Base::LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(c))
        FTableauExtractionClasse.push_back(c);
    }
  }
  if (FTableauExtractionMatiere.empty() && FTableauExtractionProf.empty() && FTableauExtractionClasse.empty()) {
    Reussite(PA_CtrlConformite);
    return true;
  }
  Montrer(B::Fermer, TexteInterrompreExport, ActionAllerPlusLoinSTSWEB);
  // Going on is not offered here: next extracts the faulty data, close interrupts the export.
  Montrer(B::Suivant, "Extraire toutes les données non conformes", ActionExtraireDonneesSTSWEB);
  Echec(PA_CtrlConformite,
        {"Procédure stoppée!", "Des données ZYV n'ont pas de correspondants dans STSWEB,",
         "vous devez corriger cette anomalie.", "Matières : " + std::to_string(FTableauExtractionMatiere.size()),
         "Professeurs : " + std::to_string(FTableauExtractionProf.size()),
         "Classes : " + std::to_string(FTableauExtractionClasse.size())});
  return false;
}

// --- page 6 ----------------------------------------------------------------------------------------------

bool TAssistantExportSTSWEB::TraitementARE() {
  // Only the teachers' list is emptied. In page order the conformity check has just passed, which
  // requires the subjects' and classes' lists to be empty, so the extraction that follows opens
  // the teachers.
  FTableauExtractionProf.clear();
  TBaseXiZYV* base = BaseZyvCourante();
  if (base && base->FProfesseur && base->FRelationProfAHE && base->FAHE) {
    for (const uint32_t prof : base->FProfesseur->NumerosArticles()) {
      if (!base->FProfesseur->EstUnProfReel(prof)) continue;
      for (const uint32_t lien : base->FRelationProfAHE->NumerosArticlesDeProfesseurNumero(prof)) {
        TypeRelationProfAHE relation;
        TypeAHE ahe;
        // A link counts only with a duration above 0, an AHE that can be read and the
        // establishment kind. Other links are left out without making the teacher faulty.
        if (!base->FRelationProfAHE->TryGet(lien, relation) || !(relation.DureeAHE > 0.0) ||
            !base->FAHE->TryGet(relation.NumeroAHE, ahe) || ahe.Genre != TypeGenreAHE::Etablissement)
          continue;
        // A conforming AHE comes from GEP and has a code. One entered locally is reported even
        // with a code, and one from GEP is reported when its code is empty.
        if (ahe.DepuisGEP && !std::string(ahe.Code).empty()) continue;
        // The first non-conforming link of the teacher decides.
        FImportExport.AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ARENonConformes);
        FTableauExtractionProf.push_back(prof);
        break;
      }
    }
  }
  if (FTableauExtractionProf.empty()) {
    Reussite(PA_CtrlARE);
    return true;
  }
  Montrer(B::Fermer, TexteInterrompreExport, ActionAllerPlusLoinSTSWEB);
  Montrer(B::Suivant, "Extraire les professeurs concernés", ActionExtraireDonneesSTSWEB);
  // Makes ExtractionDonnees open the teachers in this workgroup rather than in the default "GEP".
  FTypeGenreOnglet = "ZYVANNUEL";
  Echec(PA_CtrlARE,
        {AvecNombre("Votre base comporte %d professeurs avec des AHEs non conformes.", FTableauExtractionProf.size())});
  return false;
}

// --- page 7 ----------------------------------------------------------------------------------------------

bool TAssistantExportSTSWEB::TraitementMEF() {
  // Shares the list with the check of non-transferable courses. That check passes only with the
  // list empty, so in page order nothing is lost, and ExtractionCours serves both pages.
  FTableauExtractionCours.clear();
  TBaseXiZYV* base = BaseZyvCourante();
  if (base && base->FCours) {
    TXiCours& cours = *base->FCours;
    TCourantSauve sauve(cours);
    // This single diagnosis is requested, so faults already handled on the courses page do not
    // come up again.
    TypeDiagnostiquesExportCours souhaites;
    souhaites.Inclure(D::decMEFNonConforme);
    for (const uint32_t numero : cours.NumerosArticles()) {
      TypeCours c;
      if (!cours.AccederParNumero(numero) || !cours.TryGet(numero, c) ||
          c.StatutCours != TypeStatutCours::EnseignementNormal)
        continue;
      if (!TImportExport_Base::DiagnostiquesExportCoursCourant(FImportExport.PlusieursEtablissements(), souhaites, true)
               .Contient(D::decMEFNonConforme))
        continue;
      FTableauExtractionCours.push_back(numero);
      // The warning is added when the course is found, before the operator chooses, so it stands
      // whether the courses are later kept or ignored.
      FImportExport.AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_CoursNonConformesAuxMEF);
    }
  }
  if (FTableauExtractionCours.empty()) {
    Reussite(PA_CtrlMEF);
    return true;
  }
  // The buttons' roles differ from the courses page: here the close button carries the extraction
  // and next really goes on.
  Montrer(B::Fermer, "Extraire les cours non conformes", ActionExtraireCoursSTSWEB);
  Montrer(B::Suivant, "Suivant >");
  // Choice 3 asks for the courses to be fixed first, so next is disabled. On a normal showing the
  // page's handler has just set the choice to 1 or 2 and next is enabled.
  Bouton(B::Suivant).Actif = FChoixMEF != 3;
  Echec(PA_CtrlMEF,
        {AvecNombre("Votre base comporte %d cours non conformes aux MEF.", FTableauExtractionCours.size())});
  return false;
}

// Tags outside 1 to 3 are ignored. Choice 3 disables next but leaves the engine's switch as it
// was, since no export follows from it; 1 turns the switch off and 2 turns it on.
void TAssistantExportSTSWEB::RadioButtonCtrlMEFExportClick(int32_t ATag) {
  if (ATag < 1 || ATag > 3) return;
  FChoixMEF = ATag;
  Bouton(B::Suivant).Actif = ATag != 3;
  if (ATag != 3) FImportExport.SetTestConformiteAuxMEFs(ATag == 2);
}

// --- pages 8 and 9 ---------------------------------------------------------------------------------------

bool TAssistantExportSTSWEB::TraitementGroupe() {
  size_t nombre = 0;
  TBaseXiZYV* base = BaseZyvCourante();
  if (base && base->FGroupe) {
    TXiGroupe& groupes = *base->FGroupe;
    TCourantSauve sauve(groupes);
    for (const uint32_t numero : groupes.NumerosArticles()) {
      if (!groupes.AccederParNumero(numero)) continue;
      // The size is read from the current group, which is why the loop makes each one current. A
      // group with both an altered name and 100 or more pupils is still counted once.
      if (!FImportExport.VerifierNomGroupe(numero, nullptr) ||
          EffectifRessourceCourante(TypeGenreRessource::Groupe) >= 100)
        ++nombre;
    }
  }
  if (nombre == 0) {
    Reussite(PA_CtrlGroupe);
    return true;
  }
  // Replaces the interrupting caption that the show handler had put on the close button. Next
  // keeps its forward action: altered groups are reported but do not stop the export.
  Montrer(B::Fermer, "Fermer");
  Montrer(B::Suivant, "Suivant >");
  Echec(PA_CtrlGroupe, {AvecNombre("Nombre de groupe modifiés : %d", nombre)});
  return false;
}

// The two handlers agree whichever event comes first: moving from "OUI" to "NON" sends false here
// and true to the other, and both turn the renaming off.
void TAssistantExportSTSWEB::RadioCorrectionGroupeOuiClick(bool ACoche) { SetRenommerGroupesSelonSTSWEB(ACoche); }

void TAssistantExportSTSWEB::RadioCorrectionGroupeNonClick(bool ACoche) { SetRenommerGroupesSelonSTSWEB(!ACoche); }

std::string TAssistantExportSTSWEB::TitreCorrectionGroupe(int32_t ALigne, int32_t AColonne) {
  // Columns 0 and 1 describe the groups in the base, 2 and 3 what is sent. Any other row or column
  // gives an empty title instead of an error.
  if (AColonne < 0 || AColonne > 3) return std::string();
  if (ALigne == 1) return AColonne % 2 == 0 ? "Nom" : "Eff.";
  if (ALigne != 0) return std::string();
  return AColonne < 2 ? TexteTraduitOuDefaut("FicEtGepNomsGroupesDeZyV", "Noms des groupes de ZYV")
                      : TexteTraduitOuDefaut("FicEtGepNomsRenvoyesDans", "Noms renvoyés dans") + " STSWEB";
}

void TAssistantExportSTSWEB::AfficherGroupesModifies() {
  // The buttons are set before the early return, so that the page can be left even when no base is
  // open.
  Montrer(B::Fermer, "&Fermer");
  Montrer(B::Suivant, "&Suivant >");
  FGroupesModifies.clear();
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FGroupe) return;
  for (const auto& [numero, exporte] : FImportExport.ExportGroupes()) {
    TypeGroupe g;
    if (!base->FGroupe->TryGet(numero, g)) continue;
    const uint32_t h = EffectifRessourceNumero(TypeGenreRessource::Groupe, numero);
    const std::string nom = g.Nom;
    const bool gep = !std::string(g.NomGroupeGEP).empty();
    // A group is left out when its size is below 100 and it has a GEP name or an exported name
    // equal to its own, letter case aside. A group of 24 exported as "3A1" from "3a1" is not
    // listed.
    if ((gep || EgauxSansCasseAscii(nom, exporte)) && h < 100) continue;
    // The exported size is capped at 99: a group of 120 is listed with 120 and 99, one of 24 with
    // 24 and 24.
    FGroupesModifies.push_back({nom, std::to_string(h), exporte, std::to_string(std::min<uint32_t>(h, 99))});
  }
}

// --- the last pages --------------------------------------------------------------------------------------

std::vector<std::string> TAssistantExportSTSWEB::LignesWarnings() const {
  // Reads the warnings gathered in the engine, so it has to run after the export's processing for
  // those to be complete. Four warnings give a line here; the others remain silent.
  std::vector<std::string> lignes;
  if (FImportExport.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_TauxPonderationNulle))
    lignes.push_back(AvecNombre("%d cours ont une pondération nulle. Ces cours ont été ignorés.",
                                FImportExport.NbCoursAvecPondNulle()));
  if (FImportExport.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ARENegatif))
    lignes.emplace_back("Certaines ARES n'ont pas été exportées car les AREs négatifs ne sont pas admis dans STSWEB");
  // Stays false when the establishment's row cannot be read, which selects the wording with the
  // stricter limit of one.
  bool sensible = false;
  if (TBaseXiDrv* base = BaseDrv()) {
    TypeEtablissementBase ligne;
    if (base->FEtablissementBase && base->FEtablissementBase->TryGet(FNumeroEtablissementBase, ligne))
      sensible = ligne.Sensible;
  }
  if (FImportExport.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ExcesProfPrincParClasse))
    lignes.emplace_back(sensible
                            ? "Une classe d'un établissement en zone sensible ne peut avoir plus de 2 professeurs "
                              "principaux."
                            : "Une classe d'un établissement en zone non sensible ne peut avoir plus d'1 professeur "
                              "principal.");
  if (FImportExport.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ExcesIndemniteProfPPParProf))
    lignes.emplace_back(sensible
                            ? "Un professeur d'un établissement en zone sensible peut être professeur principal de 2 "
                              "classes au plus."
                            : "Un professeur d'un établissement en zone non sensible peut être professeur principal "
                              "d'1 seule classe.");
  return lignes;
}

bool TAssistantExportSTSWEB::TraitementEcritureFichier() {
  IPtr<IErreurStatut> erreur = FImportExport.TraitementExportationSTSWEB();
  // The file is written only if the processing gave no error, so a failed processing leaves the
  // destination alone. Both failures end in the same finding.
  if (!erreur) erreur = FImportExport.SaveToFile(FFilePathToExport);
  // Next was hidden by the show handler and is not brought back, so closing is what remains on
  // this last page.
  Montrer(B::Fermer, "Terminer", ActionAllerPlusLoinSTSWEB);
  if (erreur) {
    Echec(PA_EcritureFichier, {"La procédure d'export pour STSWEB a échoué"});
    return false;
  }
  std::vector<std::string> constats{
      FImportExport.ExporterLZYV() ? "Les services des enseignants et leurs emplois du temps ont été exportés vers STS."
                                   : "Les services des enseignants ont été exportés vers STS.",
      "La procédure d'export pour STSWEB est terminée dans ZYV",
      "Le fichier XML pour le transfert vers STSWEB a bien été généré dans le fichier : " + FFilePathToExport};
  for (std::string& l : LignesWarnings()) constats.push_back(std::move(l));
  // Reussite would erase the lines just built, so the findings are stored directly and only the
  // failure mark is removed. The page stays in view after a success because it lacks the on-error
  // bit.
  FConstats[PA_EcritureFichier] = constats;
  FEchecs.erase(PA_EcritureFichier);
  return true;
}

bool TAssistantExportSTSWEB::TraitementEnvoi() {
  // The wait window stays for the whole sending, the document's build included.
  IPtr<IProgression> patience = FCreerPatience ? FCreerPatience() : IPtr<IProgression>();
  if (patience) {
    patience->SetChangeTitre(TitrePatienceEnvoiSTSWEB);
    patience->SetTexteInfo(MsgInfoGenerationDonnees);
    patience->Afficher();
  }
  // Each stage runs only while no error is set: processing, presence of a document, conversion to
  // bytes. The missing document is tested before it is dereferenced by the conversion.
  IPtr<IErreurStatut> erreur = FImportExport.TraitementExportationSTSWEB();
  std::string octets;
  if (!erreur && !FImportExport.XMLDoc())
    erreur = IPtr<IErreurStatut>(Creer<TErreurStatut>(MsgSTSXMLNonGenere, TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER}));
  if (!erreur && !SauverDocumentSTSEnMemoire(*FImportExport.XMLDoc(), octets))
    erreur = IPtr<IErreurStatut>(Creer<TErreurStatut>(MsgSTSXMLNonGenere, TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER}));
  bool ok = !erreur;
  // Reset even when nothing will be sent; otherwise a failed build would show the lines of an
  // earlier sending below.
  FEtatEnvoi = TypeEtatEnvoiSTSWEB{};
  if (ok) {
    IPtr<IAttenteRetourAsynchrone> attente =
        FAttente ? IPtr<IAttenteRetourAsynchrone>(FAttente) : CreerAttenteRetourAsynchrone();
    // The wait is wrapped rather than replaced, so the object supplied through FAttente still
    // serves when a window is shown.
    if (patience) attente = CreerAttenteSurPatience(*patience, attente);
    ok = EnvoyerDonneesSTSWEB(octets, FParametresEnvoi, *attente, FEtatEnvoi, [&](const std::string& ATexte) {
      if (patience) patience->SetTexteInfo(ATexte);
    });
  }
  // Hidden after a failure as well as a success, before the results are put on the page.
  if (patience) patience->Masquer();
  Montrer(B::Fermer, "Terminer", ActionAllerPlusLoinSTSWEB);
  std::vector<std::string> constats;
  constats.emplace_back(ok ? "La procédure d'export pour STSWEB est terminée"
                           : "La procédure d'envoie vers STSWEB a échoué");
  // The sending's own lines are shown in both cases, as they can tell how far it went. The
  // export's warnings follow only after a success.
  for (const std::string& l : FEtatEnvoi.Memo) constats.push_back(l);
  if (ok)
    for (std::string& l : LignesWarnings()) constats.push_back(std::move(l));
  // A success keeps its lines and drops the failure mark, as for the file; Reussite would leave
  // the page empty.
  if (ok) {
    FConstats[PA_EnvoieDonnees] = constats;
    FEchecs.erase(PA_EnvoieDonnees);
  } else {
    Echec(PA_EnvoieDonnees, constats);
  }
  return ok;
}

}  // namespace nv
