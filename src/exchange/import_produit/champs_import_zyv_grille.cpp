// The product's fields that read the open base's grid, year and weighting scale: alternations,
// weightings, days of a course, durations in sequences; their refusals (champs_import_zyv.h).
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "core/chaines.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "engine/domain/jours_ouvres.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/options_import_export_zyv.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "net/services/appels_services.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"

namespace nv {

namespace {

constexpr uint32_t SemainesParDefaut = 52;

const TChaineRessource& GMsgDureeSequence = DeclarerChaineRessource(
    "ImportExportZYV", "DureeSequence", "La durée exprimée en séquence \"%s\" n'est pas un nombre réel valide.");

const TParametresGrille* Grille() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? BlocParametresDeClasse<TParametresGrille>(base) : nullptr;
}
// The weeks of the year of the current base.
uint32_t NombreSemaines() {
  TBaseXiZYV* base = BaseZyvCourante();
  const TParametresAnnee* annee = base ? BlocParametresDeClasse<TParametresAnnee>(base) : nullptr;
  return annee && annee->NombreSemaines() > 0 ? annee->NombreSemaines() : SemainesParDefaut;
}

// Half up, kept within the 32-bit signed range.
double Arrondi(double AValeur) {
  const double arrondi = std::floor(AValeur + 0.5);
  return std::fmax(static_cast<double>(std::numeric_limits<int32_t>::min()),
                   std::fmin(arrondi, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// The whole text as an integer.
bool LireEntier(std::string_view ATexte, int32_t& AValeur) {
  if (ATexte.empty()) return false;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur);
  return erreur == std::errc() && fin == ATexte.data() + ATexte.size();
}
int32_t EntierOuZero(std::string_view ATexte) {
  int32_t valeur = 0;
  return LireEntier(ATexte, valeur) ? valeur : 0;
}

// The whole text as a real whose decimal separator is ASeparateur (the other one refused).
bool LireReel(std::string_view ATexte, char ASeparateur, double& AValeur) {
  std::string texte(Rogner(ATexte));
  if (texte.empty()) return false;
  const char autre = ASeparateur == ',' ? '.' : ',';
  if (texte.find(autre) != std::string::npos) return false;
  for (char& c : texte)
    if (c == ASeparateur) c = '.';
  if (texte[0] == '+') texte.erase(0, 1);
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), AValeur);
  return erreur == std::errc() && fin == texte.data() + texte.size();
}
// With the separator in force, then with the other one.
bool LireReelSelonFormats(std::string_view ATexte, double& AValeur) {
  const char separateur = FormatsChamps().SeparateurDecimal;
  return LireReel(ATexte, separateur, AValeur) || LireReel(ATexte, separateur == ',' ? '.' : ',', AValeur);
}
// "." and "," both read as the separator in force.
bool LireReelPointOuVirgule(std::string ATexte, double& AValeur) {
  const char separateur = FormatsChamps().SeparateurDecimal;
  for (char& c : ATexte)
    if (c == '.' || c == ',') c = separateur;
  return LireReel(ATexte, separateur, AValeur);
}

std::string TexteNombre(double AValeur) {
  std::string texte = std::to_string(AValeur);
  texte.erase(texte.find_last_not_of('0') + 1);
  if (!texte.empty() && texte.back() == '.') texte.pop_back();
  for (char& c : texte)
    if (c == '.') c = FormatsChamps().SeparateurDecimal;
  return texte;
}

}  // namespace

// --- refusals ---------------------------------------------------------------------------------------

EExceptionImportExportAlternance::EExceptionImportExportAlternance(const std::string& AValeur, uint32_t ANombreSemaines)
    : EExceptionImportStatut(
          FormaterMessage(TexteTraduitOuDefaut("WinImportationEnColonnesDataAlternance",
                                               "L'alternance \"%s\" n'est pas valide : un code d'au plus trois "
                                               "caractères, éventuellement suivi de (n/%s)."),
                          {AValeur, std::to_string(ANombreSemaines)}),
          SEI_Modification, AValeur) {}

EExceptionImportExportPonderation::EExceptionImportExportPonderation(const std::string& AValeur,
                                                                     uint32_t ANombreSemaines)
    : EExceptionImportStatut(FormaterMessage(TexteTraduitOuDefaut("WinImportationEnColonnesDataPonderation",
                                                                  "La pondération \"%s\" n'est pas valide (%s)."),
                                             {AValeur, std::to_string(ANombreSemaines)}),
                             SEI_Modification, AValeur) {}

EExceptionImportExportHeureCours::EExceptionImportExportHeureCours(const std::string& AValeur)
    : EExceptionImportStatut(
          FormaterMessage(TexteTraduitOuDefaut("WinImportationEnColonnesDataHeureIncorrecte",
                                               "L'heure \"%s\" ne correspond à aucune place de la journée."),
                          {AValeur}),
          SEI_Modification, AValeur) {}

// --- alternations -----------------------------------------------------------------------------------

TChampImportAlternanceZYV::TChampImportAlternanceZYV(std::string ANom, bool AObligatoire)
    : TChampImportString(std::move(ANom), AObligatoire) {
  FAccepterChaineVide = false;
}

void TChampImportAlternanceZYV::InitialiserValeur() {
  TChampImportString::InitialiserValeur();
  FCodeAlternance = "H";
  FNumerateur = static_cast<int32_t>(NombreSemaines());
}

void TChampImportAlternanceZYV::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                        bool AAutoCorrection) {
  if (!EstFormatTexte(AFormat)) return;
  FTrim = true;
  // An empty value keeps the reset values (the string rules refuse it only for a mandatory field).
  if (Rogner(AVal).empty() && !EstEffectivementObligatoire()) return;
  AppliquerReglesChaine(AVal, AAutoCorrection);
  const std::string& v = FVal;
  const int32_t semaines = static_cast<int32_t>(NombreSemaines());
  bool bienForme = true;
  const size_t ouvrante = v.find('(');
  if (ouvrante == std::string::npos) {
    FCodeAlternance = v;
    FNumerateur = EntierOuZero(v);
    if (FNumerateur < 1 || FNumerateur > semaines) FNumerateur = semaines;
  } else {
    FCodeAlternance = v.substr(0, ouvrante);
    const std::string_view reste = std::string_view(v).substr(ouvrante + 1);
    const size_t barre = reste.find('/');
    const size_t fermante = barre == std::string_view::npos ? std::string_view::npos : reste.find(')', barre + 1);
    if (fermante == std::string_view::npos) {
      bienForme = false;
      if (barre != std::string_view::npos) FNumerateur = EntierOuZero(reste.substr(0, barre));
    } else {
      FNumerateur = EntierOuZero(reste.substr(0, barre));
      int32_t denominateur = 0;
      const bool lu = LireEntier(reste.substr(barre + 1, fermante - barre - 1), denominateur);
      bienForme =
          lu && denominateur == semaines && FNumerateur >= 1 && FNumerateur <= semaines && fermante + 1 == reste.size();
    }
  }
  bienForme = bienForme && CaracteresDe(FCodeAlternance).size() <= 3;
  if (!bienForme && !AAutoCorrection) throw EExceptionImportExportAlternance(v, static_cast<uint32_t>(semaines));
}

// --- weightings ---------------------------------------------------------------------------------------

TChampImportPonderationZYV::TChampImportPonderationZYV(std::string ANom, bool AObligatoire)
    : TChampImportString(std::move(ANom), AObligatoire) {
  FAccepterChaineVide = false;
}

void TChampImportPonderationZYV::InitialiserValeur() {
  TChampImportString::InitialiserValeur();
  FNumerateur = FDenominateur = PonderationsEnSoixantiemes() ? 60 : 1;
}

void TChampImportPonderationZYV::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                         bool AAutoCorrection) {
  if (!EstFormatTexte(AFormat)) return;
  FTrim = true;
  if (Rogner(AVal).empty() && !EstEffectivementObligatoire()) return;
  AppliquerReglesChaine(AVal, AAutoCorrection);
  const bool soixantiemes = PonderationsEnSoixantiemes();
  const size_t barre = FVal.find('/');
  double numerateur = 0, denominateur = 0;
  bool valide = false;
  if (barre != std::string::npos) {
    valide = LireReelPointOuVirgule(FVal.substr(0, barre), numerateur) &&
             LireReelPointOuVirgule(FVal.substr(barre + 1), denominateur) && denominateur != 0;
    if (valide) {
      numerateur = std::fabs(numerateur);
      denominateur = std::fabs(denominateur);
      if (soixantiemes && denominateur != 60) {
        numerateur = Arrondi(numerateur * 60 / denominateur);
        denominateur = 60;
      }
      FNumerateur = numerateur;
      FDenominateur = denominateur;
    }
  } else {
    valide = LireReelPointOuVirgule(FVal, numerateur);
    if (valide) FNumerateur = soixantiemes ? Arrondi(numerateur * 60) : numerateur;
  }
  if (valide) return;
  if (!AAutoCorrection) throw EExceptionImportExportPonderation(FVal, NombreSemaines());
  FNumerateur = FDenominateur = soixantiemes ? 60 : 1;
}

// --- days ---------------------------------------------------------------------------------------------

TChampImportJourOuvresZYV::TChampImportJourOuvresZYV(std::string ANom, bool AObligatoire)
    : TChampImportEnumere(std::move(ANom), AObligatoire) {
  FAccepterChaineVide = false;
  FValDefaut = TexteTraduitOuDefaut("WinExportNonPlace", "Non placé");
  const TParametresGrille* grille = Grille();
  const uint32_t placesSemaine = grille ? grille->PlacesParSemaine() : 0;
  AjouterValeur(FValDefaut);
  FPlaces.push_back(placesSemaine);
  if (!grille) return;
  for (uint32_t jour = 0; NiemeJourOuvreBaseCourante(jour) < 7; ++jour) {
    std::string nom = StrNomNiemeJourOuvre(jour);
    if (nom.empty()) {
      const int32_t systeme = grille->JourZYVEnJourSemaineSysteme(static_cast<int32_t>(jour));
      if (systeme >= 1 && systeme <= 7) nom = NomsJoursLongs[systeme - 1];
    }
    AjouterValeur(nom);
    FPlaces.push_back(jour * grille->PlacesParJour());
  }
}

void TChampImportJourOuvresZYV::InitialiserValeur() {
  TChampImportEnumere::InitialiserValeur();
  FPlacesDebutJour = FPlaces.front();
}

void TChampImportJourOuvresZYV::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                        bool AAutoCorrection) {
  TChampImportEnumere::SetFrom(AVal, AFormat, AAutoCorrection);
  FPlacesDebutJour = FPlaces.front();
  for (size_t i = 0; i < FListeValeurs.size(); ++i)
    if (MemesNomsChamps(FListeValeurs[i].first, FVal)) {
      FPlacesDebutJour = FPlaces[i];
      return;
    }
}

// --- start times --------------------------------------------------------------------------------------

TChampImportHeureCoursZYV::TChampImportHeureCoursZYV(std::string ANom, bool AObligatoire)
    : TChampImportDuree(std::move(ANom), AObligatoire) {
  // The default is the undefined duration, so that the not-placed text, or no time, leaves the course
  // not placed without a refusal.
  FValDefaut = TypeDuree::PlusInfini();
  AjouterValeurSpeciale(TexteTraduitOuDefaut("WinExportNonPlace", "Non placé"), FValDefaut);
}

void TChampImportHeureCoursZYV::InitialiserValeur() {
  TChampImportDuree::InitialiserValeur();
  const TParametresGrille* grille = Grille();
  FPlaceDansJour = grille ? grille->PlacesParSemaine() : 0;
}

void TChampImportHeureCoursZYV::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                        bool AAutoCorrection) {
  TChampImportDuree::SetFrom(AVal, AFormat, AAutoCorrection);
  TBaseXiZYV* base = BaseZyvCourante();
  const TParametresGrille* grille = Grille();
  FPlaceDansJour = grille ? grille->PlacesParSemaine() : 0;
  if (FVal.EstInfinie() || !base || !grille) return;
  const double demiPlace = grille->DureePlace().EnJours() / 2;
  for (uint32_t place = 0; place <= grille->PlacesParJourMoins1(); ++place) {
    const double debut = base->FParametresLibelle->HeureLibelle(TypePositionPlage::H_Debut, place);
    if (debut != 0 && std::fabs(debut - FVal.EnJours()) <= demiPlace) {
      FPlaceDansJour = place;
      return;
    }
  }
  if (!AAutoCorrection) throw EExceptionImportExportHeureCours(AVal);
}

// --- grid places ----------------------------------------------------------------------------------

TChampImportGrilleZYV::TChampImportGrilleZYV(std::string ANom, bool AObligatoire)
    : TChampImportListe(std::move(ANom), AObligatoire) {
  FAvecBlancAutorise = true;
}

std::string TChampImportGrilleZYV::NomJourCourt() const {
  return StrNomJourHebdo(static_cast<int32_t>(FNumeroJour), false);
}
std::string TChampImportGrilleZYV::NomJourLong() const {
  return StrNomJourHebdo(static_cast<int32_t>(FNumeroJour), true);
}

// --- durations in sequences ---------------------------------------------------------------------------

void TChampImportDureeZYV::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                   bool AAutoCorrection) {
  const bool enSequences = AFormat && AFormat->InheritsFrom(TOptionsFormatImportZYV::ClasseStatique()) &&
                           static_cast<const TOptionsFormatImportZYV*>(AFormat)->FDureeEnSequence &&
                           AFormat->FTypeFormat == ieFormatString;
  const TParametresGrille* grille = Grille();
  if (!enSequences || !grille || grille->PlacesParSequence() == 0) {
    TChampImportDuree::SetFrom(AVal, AFormat, AAutoCorrection);
    return;
  }
  const std::string texte(Rogner(AVal));
  if (texte.empty()) {
    if (EstEffectivementObligatoire() || (FEstObligatoire && !AAutoCorrection)) {
      TChampImportDuree::SetFrom(AVal, AFormat, AAutoCorrection);
      return;
    }
    FVal = FValDefaut;
    return;
  }
  const double dureeSequence = grille->DureeSequence().EnJours();
  const double placesParSequence = grille->PlacesParSequence();
  double q = 0;
  if (!LireReelSelonFormats(texte, q)) {
    if (!AAutoCorrection) {
      EExceptionImportExportFormatDouble refus(texte);
      refus.SetMessage(FormaterMessage(ChargerChaineRessource(GMsgDureeSequence), {texte}));
      throw refus;
    }
    q = FValDefaut.EnJours() / dureeSequence;
  }
  if (!FValMin.EstInfinie() || !FValMax.EstInfinie()) {
    const double minimum =
        FValMin.EstInfinie() ? -std::numeric_limits<double>::infinity() : FValMin.EnJours() / dureeSequence;
    const double maximum =
        FValMax.EstInfinie() ? std::numeric_limits<double>::infinity() : FValMax.EnJours() / dureeSequence;
    if (q < minimum || q > maximum) {
      if (!AAutoCorrection)
        throw EExceptionImportExportHorsBornes(TexteNombre(q), FValMin.EstInfinie() ? "" : TexteNombre(minimum),
                                               FValMax.EstInfinie() ? "" : TexteNombre(maximum));
      q = q < minimum ? minimum : maximum;
    }
  }
  const double places = Arrondi(q * placesParSequence);
  if (places / placesParSequence != q) {
    if (!AAutoCorrection)
      throw EExceptionImportExportDureeMultiplePasHoraire(TexteNombre(q), TexteNombre(1 / placesParSequence));
    q = places / placesParSequence;
  }
  FVal = grille->DureePlace() * Arrondi(q * placesParSequence);
}

}  // namespace nv
