// The after-load corrections: the conditions and order of the rows and steps, and the server's steps.
#include "storage/timetable/corrections_apres_chargement.h"

#include <array>
#include <utility>

#include "core/extensions.h"
#include "core/journaux_evenements.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/maintenance_cours.h"
#include "engine/domain/occupation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/verificateur_cours.h"
#include "engine/placement/cousinage.h"
#include "engine/placement/evaluation_cours.h"
#include "engine/placement/gestion_violations.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "kernel/proxies_services.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/corrections_avant16.h"
#include "storage/timetable/corrections_salles.h"
#include "storage/timetable/corrections_selon_version.h"
#include "storage/timetable/corrections_version13.h"
#include "storage/timetable/corrections_version13_cours.h"

namespace nv {

namespace {

using E = TypeEtapeApresChargement;

constexpr std::array NomsEtapes = {
    "NomsSourcesEchanges",
    "GererArticlesInitiaux",
    "LieuxEtElevesConseilAvant14",
    "RelationsAbsenceProfAvant15",
    "AnciensArticlesVidesAvant16",
    "1 CoursPrevisionnelsAlignes",
    "2 VerifierRelationsCoursRessource",
    "3 ParenteCours",
    "4 PonderationsAlternances",
    "5 RelationsSubstituts",
    "6 CodesAHE",
    "7 NiveauxGroupes",
    "8 PrecisionsSallesExclusives",
    "9 FilsVolatils",
    "10 DomainesSallesEtNumerotationFils",
    "11 DomainesAnnulationSubstituts",
    "12 RenumeroterIdents",
    "13 VerifierCours",
    "14 ModesRepartition",
    "15 EtalerCoursSurSemaine",
    "16 VerifierNomsAvecTrim",
    "17 ConversionPrevisionnelAvant15",
    "17 VerifierNbStructuresDedStructureClassePrev",
    "17 VerifierServicePrevisionnelDe15000A15011",
    "17 VerifierCoherenceRelationServicePrevisionnelMatiereMEF",
    "18 AlignementInexistantPourFils",
    "19 AnnulationsInvalides",
    "20 ContraintesAvecClasseNulle",
    "21 IdentifiantCoursFils",
    "22 StatutMotifClasse",
    "23 AnnulationsPourFairePlace",
    "24 MaxHeuresEtCalendrier",
    "25 MotsDePasseResponsables",
    "26 JoursFeries",
    "27 FairePlaceSubstituts",
    "28 DureeStructuresPRV",
    "29 AnnulationsInvalides",
    "RafraichirCours",
    "ReinitialiserOutilSubstitution",
    "ReinitialiserApplication",
    "ConvertirAnciennesPrecisions",
    "PaysLettresTypes",
    "CorrigerCoursAvant13_0_3",
    "GroupesRelationsCours",
    "AffichageElevesParClasse",
    "RafraichirAffichage",
    "PartiesDeClassePartageantEleves",
    "LiensPartiesGroupes",
    "SallesSuspectes",
    "PlacementsPeriodesBloquees",
    "MessageSessionModifiee",
};
static_assert(NomsEtapes.size() == static_cast<size_t>(E::MessageSessionModifiee) + 1);

// V < a.b.c.d on the count of numbers given.
bool Avant(const TypeVersion& AV, uint32_t A, uint32_t B, uint32_t C, uint32_t D, int K) {
  return VersionInferieureA(AV, A, B, C, D, K);
}
bool Avant4(const TypeVersion& AV, uint32_t A, uint32_t B, uint32_t C, uint32_t D) { return Avant(AV, A, B, C, D, 4); }

}  // namespace

std::string NomEtape(TypeEtapeApresChargement AEtape) {
  const auto i = static_cast<size_t>(AEtape);
  return i < NomsEtapes.size() ? NomsEtapes[i] : "?";
}

void TCorrectionsApresChargement::Executer(TypeEtapeApresChargement AEtape) {
  FExecutees.push_back(AEtape);
  FEtapes.Executer(AEtape);
}

bool TCorrectionsApresChargement::FaireSurApresChargerBase(const TypeVersion& AV) {
  try {
    if ((FContexte.RangBase == 0 && !FContexte.FusionEnCours) || (FContexte.FusionEnCours && FContexte.RangBase != 0))
      Executer(E::NomsSourcesEchanges);
    ConvertirAnciennesDonneesAvant16(AV);
    CorrigerSelonVersion(AV);
    Executer(E::RafraichirCours);
    return true;
  } catch (const std::exception& e) {
    FErreur = NomEtape(FExecutees.empty() ? E::NomsSourcesEchanges : FExecutees.back()) + " : " + e.what();
    return false;
  } catch (...) {
    FErreur = NomEtape(FExecutees.empty() ? E::NomsSourcesEchanges : FExecutees.back());
    return false;
  }
}

void TCorrectionsApresChargement::ConvertirAnciennesDonneesAvant16(const TypeVersion& AV) {
  const uint32_t majeure = AV.NoVersion;
  if (Avant(AV, 16, 0, 0, 0, 2)) Executer(E::GererArticlesInitiaux);
  if (majeure < 14) Executer(E::LieuxEtElevesConseilAvant14);
  if (majeure < 15) Executer(E::RelationsAbsenceProfAvant15);
  if (Avant4(AV, 16, 0, 0, 0)) Executer(E::AnciensArticlesVidesAvant16);
}

void TCorrectionsApresChargement::CorrigerSelonVersion(const TypeVersion& AV) {
  const uint32_t majeure = AV.NoVersion;
  if (Avant4(AV, 16, 0, 3, 11)) Executer(E::L01_CoursPrevisionnelsAlignes);
  if (majeure == 14 || majeure == 15) Executer(E::L02_VerifierRelationsCoursRessource);
  Executer(E::L03_ParenteCours);
  if (Avant4(AV, 13, 0, 1, 1)) Executer(E::L04_PonderationsAlternances);
  if (Avant4(AV, 13, 0, 1, 3)) Executer(E::L05_RelationsSubstituts);
  if (Avant4(AV, 13, 0, 2, 1)) Executer(E::L06_CodesAHE);
  if (Avant4(AV, 13, 0, 2, 3)) Executer(E::L07_NiveauxGroupes);
  if (Avant4(AV, 13, 0, 2, 4)) Executer(E::L08_PrecisionsSallesExclusives);
  if (Avant4(AV, 13, 0, 2, 5)) Executer(E::L09_FilsVolatils);
  if (Avant(AV, 13, 0, 5, 0, 3)) Executer(E::L10_DomainesSallesEtNumerotationFils);
  if (Avant4(AV, 13, 0, 5, 2)) Executer(E::L11_DomainesAnnulationSubstituts);
  if (FEtapes.CompteurIdentsCours() >= SeuilRenumerotationIdents ||
      FEtapes.CompteurIdentsRelationsCoursRessource() >= SeuilRenumerotationIdents)
    Executer(E::L12_RenumeroterIdents);
  if (Avant4(AV, 14, 0, 1, 14)) Executer(E::L13_VerifierCours);
  Executer(E::L14_ModesRepartition);
  if (majeure == 14 && Avant4(AV, 14, 0, 1, 6) && FContexte.GenreApplication == 1)
    Executer(E::L15_EtalerCoursSurSemaine);
  if (majeure < 15) Executer(E::L16_VerifierNomsAvecTrim);
  if (majeure < 15) {
    Executer(E::L17_ConversionPrevisionnelAvant15);
  } else {
    if (Avant4(AV, 15, 0, 1, 1)) Executer(E::L17_VerifierNbStructuresDedStructureClassePrev);
    if (Avant4(AV, 15, 0, 1, 2)) Executer(E::L17_VerifierServicePrevisionnelDe15000A15011);
    if (Avant4(AV, 15, 0, 1, 3)) Executer(E::L17_VerifierCoherenceRelationServicePrevisionnelMatiereMEF);
  }
  if (Avant4(AV, 15, 0, 1, 3)) Executer(E::L18_AlignementInexistantPourFils);
  if (Avant4(AV, 15, 0, 1, 1)) Executer(E::L19_AnnulationsInvalides);
  if (Avant4(AV, 15, 0, 1, 2)) Executer(E::L20_ContraintesAvecClasseNulle);
  if (Avant4(AV, 15, 0, 1, 2)) Executer(E::L21_IdentifiantCoursFils);
  if (Avant4(AV, 15, 0, 1, 7)) Executer(E::L22_StatutMotifClasse);
  if (Avant4(AV, 15, 0, 1, 9)) Executer(E::L23_AnnulationsPourFairePlace);
  if (Avant4(AV, 16, 0, 1, 1)) Executer(E::L24_MaxHeuresEtCalendrier);
  if (majeure == 16 && Avant4(AV, 16, 0, 1, 3)) {
    try {
      Executer(E::L25_MotsDePasseResponsables);
    } catch (...) {
      // A refused password change leaves the parents as they were; loading goes on.
    }
  }
  if (majeure == 16 && Avant4(AV, 16, 0, 3, 1)) Executer(E::L26_JoursFeries);
  if (Avant4(AV, 16, 0, 3, 7)) {
    try {
      Executer(E::L27_FairePlaceSubstituts);
    } catch (...) {
      // The substitutes that cannot be given room stay as they were; loading goes on.
    }
  }
  if (Avant4(AV, 16, 0, 3, 5)) Executer(E::L28_DureeStructuresPRV);
  if (Avant4(AV, 16, 0, 3, 6)) Executer(E::L29_AnnulationsInvalides);
}

bool TCorrectionsApresChargement::TraiterApresLectureBase(const TypeVersion& AV, bool ASilencieux) {
  FSilencieux = ASilencieux;
  const uint32_t majeure = AV.NoVersion;
  const bool principale = FContexte.RangBase == 0;
  const bool modifieeAvant = FEtapes.EstModifiee();
  Executer(E::ReinitialiserOutilSubstitution);
  if (principale) {
    Executer(E::ReinitialiserApplication);
    // The server has no keyboard: the key that skips the conversion is never held.
    if (majeure < 14) Executer(E::ConvertirAnciennesPrecisions);
    if ((FContexte.GenreApplication == 2 || FContexte.GenreApplication == 3) && Avant4(AV, 13, 0, 2, 3) &&
        FEtapes.PaysParDefautLettres() == PaysParDefautFrance)
      Executer(E::PaysLettresTypes);
    if (Avant(AV, 13, 0, 3, 0, 3)) Executer(E::CorrigerCoursAvant13_0_3);
    if (Avant4(AV, 13, 0, 3, 0)) Executer(E::GroupesRelationsCours);
    Executer(E::AffichageElevesParClasse);
  }
  if (principale || FContexte.FusionEnCours) Executer(E::RafraichirAffichage);
  if (Avant4(AV, 15, 0, 1, 4)) Executer(E::PartiesDeClassePartageantEleves);
  if (Avant4(AV, 15, 0, 1, 5)) Executer(E::LiensPartiesGroupes);
  if (Avant4(AV, 16, 0, 2, 1)) Executer(E::SallesSuspectes);
  if (majeure == 16 && Avant4(AV, 16, 0, 3, 5)) Executer(E::PlacementsPeriodesBloquees);
  const bool modifieeApres = FEtapes.EstModifiee();
  if (FContexte.Debug && principale && !modifieeAvant && modifieeApres && !FEtapes.EnCreationOuConversion() &&
      !FContexte.FusionEnCours)
    Executer(E::MessageSessionModifiee);
  return modifieeAvant || !modifieeApres;
}

// --- the server's steps ----------------------------------------------------------------------------------

namespace {

TNetBase* NetBaseDe(TBaseXiZYV& ABase) {
  const uint32_t rang = ABase.RangBase();
  if (!NetBaseDeRangAssignee(rang)) return nullptr;
  TNetBase* netBase = NetBaseDeRang(rang);
  return netBase && netBase->BaseXi() == &ABase ? netBase : nullptr;
}

// Row 9: a father whose children admit more arrangements than the engine enumerates loses its volatile
// children flag (older versions set it without that check); the record is written in the table directly.
void CorrigerCoursFilsVolatiles(TBaseXiZYV& ABase) {
  if (!ABase.FCours) return;
  TXiCours& cours = *ABase.FCours;
  for (uint32_t numero : cours.NumerosArticles()) {
    const TypeCours* pere = cours.Contenu(numero);
    if (!pere || pere->Parente != TypeParenteCours::CoursPere || !pere->CoursFilsVolatiles) continue;
    if (!CombinaisonsFilsExcessives(ABase, numero)) continue;
    TypeCours corrige = *pere;
    corrige.CoursFilsVolatiles = false;
    cours.ModifierArticle(numero, corrige);
  }
}

// Rows 13 and 21 report into options of their own that correct what they find.
UniqueObjet<TOptionsVerification> OptionsCorrection() {
  return UniqueObjet<TOptionsVerification>(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection}, false));
}

// Row 13: the course verifier over the whole course table.
void VerifierCours(TBaseXiZYV& ABase) {
  if (!ABase.FCours) return;
  UniqueObjet<TOptionsVerification> options = OptionsCorrection();
  UniqueObjet<TVerificateurCours> verificateur(Creer<TVerificateurCours>(&ABase, ABase.FCours, true));
  verificateur->Verifier(options.get());
}

// Row 21: the identifier of every child course checked against its father's (the children listed first:
// a correction may rewrite them).
void VerifierIdentifiantsCoursFils(TBaseXiZYV& ABase) {
  if (!ABase.FCours) return;
  UniqueObjet<TOptionsVerification> options = OptionsCorrection();
  for (uint32_t numero : TVerificateurCours::CoursFilsNormaux(ABase))
    TVerificateurCours::VerifierIdentifiantCoursFils(numero, &ABase, options.get());
}

}  // namespace

void TEtapesApresChargementServeur::Executer(TypeEtapeApresChargement AEtape) {
  if (ExecuterCorrection(AEtape) || ExecuterEtapeHorsTables(AEtape)) return;
  IPtr<IEtapesApresChargementExternes> externes = Supports<IEtapesApresChargementExternes>(
      TSingletonDictionnaireExtensions::GetExtension(IEtapesApresChargementExternes::IID).get());
  if (externes) externes->Executer(AEtape, FBase, FSilencieux);
}

bool TEtapesApresChargementServeur::ExecuterCorrection(TypeEtapeApresChargement AEtape) {
  switch (AEtape) {
    case E::GererArticlesInitiaux:
      // The predefined articles of every table found again, those missing made (the empty forecast
      // class among them): a base written before 16 may lack some its tables now have.
      if (TNetBase* netBase = NetBaseDe(FBase)) netBase->GererArticlesInitiaux(false);
      return true;
    case E::L03_ParenteCours:
      if (FBase.FCours) RecalculerParentesCours(FBase);
      return true;
    case E::L12_RenumeroterIdents:
      // The relations' renumbering works on the current base, which is the loaded one here.
      if (FBase.FCours) RenumeroterIdentsCours(FBase);
      if (BaseZyvCourante() == &FBase) RenumeroterRelationsCoursRessource();
      return true;
    case E::L01_CoursPrevisionnelsAlignes: CorrigerCoursPrevisionnelsAlignes(FBase); return true;
    case E::L07_NiveauxGroupes: CorrigerNiveauxDesGroupes(FBase); return true;
    case E::L13_VerifierCours: VerifierCours(FBase); return true;
    case E::L15_EtalerCoursSurSemaine: CorrigerEtalementCoursSurSemaine(FBase); return true;
    case E::L25_MotsDePasseResponsables: DonnerMotsDePasseAleatoiresResponsables(FBase); return true;
    case E::L21_IdentifiantCoursFils: VerifierIdentifiantsCoursFils(FBase); return true;
    case E::L04_PonderationsAlternances: CorrigerPonderationsEtAlternancesDesFils(FBase); return true;
    case E::L05_RelationsSubstituts: CorrigerRelationsDesSubstituts(FBase); return true;
    case E::L06_CodesAHE: ConvertirCodesAHE(FBase); return true;
    case E::L08_PrecisionsSallesExclusives: CorrigerPrecisionsSallesExclusives(FBase); return true;
    case E::L09_FilsVolatils: CorrigerCoursFilsVolatiles(FBase); return true;
    case E::L11_DomainesAnnulationSubstituts:
      if (!ServiceSubstitutPresent()) return false;
      CorrigerAnnulationsDesSubstituts(FBase);
      return true;
    case E::L23_AnnulationsPourFairePlace:
    case E::L27_FairePlaceSubstituts: {
      if (!ServiceSubstitutPresent()) return false;
      IPtr<IServiceSubstitut> substituts;
      GetService(FBase.ListeProxies(), substituts);
      if (AEtape == E::L23_AnnulationsPourFairePlace)
        substituts->MettreAJourAnnulationsPourFairePlace(TypeDomaine::DomainePlein());
      else
        substituts->FairePlaceATousSubstitutsSurDomaine(TypeDomaine::DomainePlein());
      return true;
    }
    case E::L10_DomainesSallesEtNumerotationFils:
      CorrigerDomainesSalles(FBase);
      RenumeroterCoursFils(FBase);
      return true;
    case E::L14_ModesRepartition: {
      // The modes as loaded are kept for the conversion of the old precisions that may follow.
      for (const auto& [cours, mode] : ReinitialiserModesRepartition(FBase)) FModesCharges.emplace(cours, mode);
      return true;
    }
    case E::ConvertirAnciennesPrecisions: nv::ConvertirAnciennesPrecisions(FBase, &FModesCharges); return true;
    case E::AffichageElevesParClasse: CorrigerAffichageElevesParNiveau(FBase); return true;
    case E::GroupesRelationsCours:
      // The question of extracting the courses corrected takes its default answer (No): a server has no
      // operator.
      CorrigerNomsDeGroupesDesPrecisions(FBase);
      return true;
    case E::LieuxEtElevesConseilAvant14: ConvertirLieuxEtElevesConseilAvant14(FBase); return true;
    case E::RelationsAbsenceProfAvant15: CreerRelationsAbsenceProfAvant15(FBase); return true;
    case E::AnciensArticlesVidesAvant16: SupprimerAnciensArticlesVidesAvant16(FBase); return true;
    case E::SallesSuspectes: {
      TCorrectionSallesSuspectes correction(FBase);
      correction.Corriger();
      // The question of extracting the courses found is asked only under the debug switch, and its
      // default answer (No) is what a server without operator takes.
      return true;
    }
    default: return false;
  }
}

bool TEtapesApresChargementServeur::ExecuterEtapeHorsTables(TypeEtapeApresChargement AEtape) {
  switch (AEtape) {
    case E::RafraichirCours:
      // What the engine derived from the courses before the corrections is computed again when next read:
      // the resources' occupations and the courses' counts of possible places.
      if (BaseZyvCourante() == &FBase) RecreerTableOccupations();
      ViderCacheNombrePlacesPossibles(FBase);
      return true;
    case E::ReinitialiserApplication:
      // The engine's part (the statistics cleared, the violation manager told, the relaxation set
      // following it) runs here, once a load; then the class sizes computed from the new base's pupils and
      // groups. The rest of the step (display columns, evaluation and modality settings of an operator's
      // windows) has no window to act on in the server.
      ApresChargementBaseMoteur(FBase, FSilencieux);
      if (BaseZyvCourante() == &FBase) RecalculerEffectifs();
      return true;
    case E::NomsSourcesEchanges:
    case E::RafraichirAffichage:
      // The names the operator's windows give the national exchange sources, the windows' buttons, the
      // duration display, the rights shown and the display engine: a server has no window to show them in,
      // and nothing of them is stored in the base.
      return true;
    case E::ReinitialiserOutilSubstitution:
      // The server's substitution tools keep nothing between two calls (each reads the base it is given),
      // and the violations are told of the load once, by the step that follows.
      return true;
    case E::PaysLettresTypes:
      // The server stores no default country of the letter templates (its answer is the empty text, so the
      // step's condition never holds on it): there is nothing to rename.
      return true;
    case E::CorrigerCoursAvant13_0_3:
      // The print columns of the course lists are the layouts an operator's windows save on their own
      // computer, never in the base the server holds: nothing of the base changes.
      return true;
    case E::MessageSessionModifiee:
      // A server has no window: the message the operator would be shown goes to the event journal.
      try {
        if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
          journaux->AjouterEvenement(CategorieJournalCorrections, PrioriteAvertissement, MsgSessionModifieeApresLecture,
                                     MsgSessionModifieeApresLecture, 1);
      } catch (...) {
        // Journalling never fails towards the load.
      }
      return true;
    default: return false;
  }
}

void EnregistrerEtapesApresChargementDevant(
    IEtapesApresChargementExternes* (*AEtapes)(IPtr<IEtapesApresChargementExternes> ASuivantes)) {
  IPtr<IEtapesApresChargementExternes> precedentes = Supports<IEtapesApresChargementExternes>(
      TSingletonDictionnaireExtensions::GetExtension(IEtapesApresChargementExternes::IID).get());
  if (precedentes) TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IEtapesApresChargementExternes::IID,
                                                     AEtapes(std::move(precedentes)));
}

bool TEtapesApresChargementServeur::ServiceSubstitutPresent() {
  TListeProxiesServicesInvocables* liste = FBase.ListeProxies();
  return liste && liste->ProxyRecense(IServiceSubstitut::IID);
}

uint32_t TEtapesApresChargementServeur::CompteurIdentsCours() {
  return FBase.FCours ? FBase.FCours->CompteurIdent() : 0;
}

uint32_t TEtapesApresChargementServeur::CompteurIdentsRelationsCoursRessource() {
  return FBase.FRelationCoursRessource ? FBase.FRelationCoursRessource->CompteurIdent() : 0;
}

bool TEtapesApresChargementServeur::EstModifiee() {
  TNetBase* netBase = NetBaseDe(FBase);
  return netBase && netBase->GetEstModifiee();
}

bool TEtapesApresChargementServeur::EnCreationOuConversion() {
  TNetBase* netBase = NetBaseDe(FBase);
  return netBase && (netBase->EstDansEtat(ebEnCreation) || netBase->EstDansEtat(ebEnConversion));
}

std::string TEtapesApresChargementServeur::PaysParDefautLettres() { return std::string(); }

}  // namespace nv
