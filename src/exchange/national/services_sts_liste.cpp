// The services list of an STS-Web export; see services_sts_liste.h.
#include "exchange/national/services_sts_liste.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/comparateurs.h"
#include "engine/domain/outil_duree.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

using enum TypeArticle;

// Turns the services held by an STS-Web export engine into displayable rows, then filters, sorts
// and formats them. RemplirTable rebuilds FLignes, one row per teacher of a service plus one for
// unassigned hours, and resolves the names shown. CalculerAffichage then derives FAffichage, a
// sorted list of indexes into FLignes; changing the sort or a filter redoes only this step,
// without reading the engine again. The cell and hint functions work on a row passed to them,
// while the filter lists are drawn from all rows, so RemplirTable has to come first.
std::string NomProfesseurGEP(TBaseXiZYV& ABase, uint32_t AProfesseurGEP) {
  if (AProfesseurGEP == 0 || !ABase.FProfesseurGEP || !ABase.FProfesseurGEP->Existe(AProfesseurGEP))
    return LibelleAucunSTS;
  const TypeProfesseurGEP p = ABase.FProfesseurGEP->Get(AProfesseurGEP);
  // The first name is cut to an initial: "Anne" adds " A." after the surname. An empty one adds
  // nothing, not even the space.
  const std::string prenom = p.Prenom.VersChaine();
  return p.Nom.VersChaine() + (prenom.empty() ? std::string() : " " + prenom.substr(0, 1) + ".");
}

// A division that is not in the base gives an empty name, so callers can use the result without
// testing for existence.
std::string NomDivisionGEP(TBaseXiZYV& ABase, uint32_t ADivision) {
  return ABase.FDivisionGEP && ABase.FDivisionGEP->Existe(ADivision)
             ? ABase.FDivisionGEP->Get(ADivision).Nom.VersChaine()
             : std::string();
}

// Two decimals, without the padding that the width of 7 puts in front: 1.1 is printed as "   1.10"
// and returned as "1.10".
std::string Taux(double AValeur) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%7.2f", AValeur);
  std::string t = texte;
  t.erase(0, t.find_first_not_of(' '));
  return t;
}

// Three-way comparison on one column: negative when A comes first, 0 when equal. The numbers are
// the positions in TypeColonneServicesSTS, and 4, the weighting, falls to the default case.
// Callers stay within 0 to 4.
int Comparer(const TypeArticleServiceSTS& A, const TypeArticleServiceSTS& B, int AColonne) {
  switch (AColonne) {
    case 0: return ComparerTextesLocale(A.NomProf, B.NomProf, false);
    case 1: return ComparerTextesLocale(A.NomStructure, B.NomStructure, false);
    case 2: return ComparerTextesLocale(A.NomMatiere, B.NomMatiere, false);
    case 3: return A.Duree == B.Duree ? 0 : (A.Duree.EnJours() < B.Duree.EnJours() ? -1 : 1);
    default: return A.Ponderation == B.Ponderation ? 0 : (A.Ponderation < B.Ponderation ? -1 : 1);
  }
}

}  // namespace

// Built once and shared. The order must stay that of TypeColonneServicesSTS and of the cases in
// Comparer, since a column's position is what SetColonneTri receives.
const std::vector<TDefinitionColonneServicesSTS>& ColonnesServicesSTS() {
  static const std::vector<TDefinitionColonneServicesSTS> colonnes = {{"Prof", "Professeur", 96, false},
                                                                      {"Classe", "Classe/Groupe", 85, false},
                                                                      {"Matiere", "Matière", 100, false},
                                                                      {"Duree", "Durée", 50, true},
                                                                      {"Ponderation", "Pond.", 50, true}};
  return colonnes;
}

void TAffZYVServicesSTS::RemplirTable() {
  // Both lists are emptied before any early return: FAffichage holds indexes into FLignes and
  // would point past its end if only the rows were cleared.
  FLignes.clear();
  FAffichage.clear();
  if (!FImportExport) return;
  sts::TImportExport& moteur = *FImportExport;
  TTableImportExport* services = moteur.TrouverTableDeTypeArticle(AR_SERVICE);
  TTableImportExport* enseignants = moteur.TrouverTableDeTypeArticle(AR_ENSEIGNANT);
  TTableImportExport* groupes = moteur.TrouverTableDeTypeArticle(AR_GROUPE);
  TTableImportExport* appartenances = moteur.TrouverTableDeTypeArticle(AR_DIVISION_APPARTENANCE);
  if (!services || !enseignants || !groupes || !appartenances) return;
  TBaseXiZYV& base = BaseXiZYVCourante();
  const uint32_t etablissement = moteur.NumeroEtablissementBase();
  // Finds a GEP division by name within the exported establishment. Without a division table it
  // gives 0, which the uses below treat as no division.
  const auto division = [&](const std::string& ANom) {
    return base.FDivisionGEP
               ? base.FDivisionGEP->NumeroArticleDeEtablissementBaseNomEtPartie(etablissement, ANom, false)
               : 0;
  };
  const int32_t index = TArticleImportExport::NumeroIndex(services->ClasseArticle(), 0);
  // Service numbers are collected by rank, starting at 1, before any service is opened. The order
  // comes from the index on field 0, or from index 0 if that field has none.
  std::vector<TypeNumeroArticle> numeros;
  for (TypeRangArticle rang = 1; rang <= services->NombreArticles(); ++rang)
    numeros.push_back(services->NumeroDuRang(rang, index == AucunArticle ? 0 : index));
  for (TypeNumeroArticle n : numeros) {
    // exact: the engine's services table holds service records.
    auto* service = static_cast<TArticleService*>(services->AccederParNumero(n, maTransitoire));
    if (!service) continue;
    service->SetImportExport(&moteur);
    TypeArticleServiceSTS modele;
    // Only the first 6 characters of the subject's key serve to find the GEP subject: "ABCDEFGH"
    // is looked up as "ABCDEF". A shorter key is used whole.
    const std::string matricule = moteur.GetClePrimaireArticle(service->GetNumeroMatiere(), AR_MATIERE, nullptr);
    modele.NoMatiereGEP = TMatiereGEP::DeMatriculeEtEtablissement(matricule.substr(0, 6), etablissement);
    modele.StrModaliteGEP = moteur.GetClePrimaireArticle(service->GetNumeroModCours(), AR_MOD_COURS, nullptr);
    modele.NoModaliteGEP = TModaliteGEP::DeCode(modele.StrModaliteGEP);
    modele.EstCoenseignement = service->GetCoEnseignement();
    modele.EstGroupe = service->GetEstGroupe();
    // Starts as the service's full hours and is reduced by each teacher's share below. What is
    // left at the end belongs to no teacher.
    TypeDuree heures = service->GetHeure();
    if (modele.EstGroupe) {
      TArticle* groupe = groupes->AccederParNumero(service->GetNumeroStructure(), maTransitoire);
      if (groupe) {
        modele.NomExporteGEP = groupe->GetChampString(0);
        std::vector<TypeNumeroArticle> membres;
        // exact: the engine's groups table holds group records.
        appartenances->GetListeArticleParNumeroParent(static_cast<TArticleImportExport*>(groupe), membres);
        for (TypeNumeroArticle m : membres) {
          TArticle* membre = appartenances->AccederParNumero(m, maTransitoire);
          if (!membre) continue;
          // exact: the engine's memberships table holds membership records.
          const uint32_t d = static_cast<TArticleDivisionAppartenance*>(membre)->GetNumeroDivision();
          membre->LibererTransitoire();
          // Memberships whose division has no GEP match are left out. The set keeps a division
          // once even if several memberships lead to it.
          if (const uint32_t gep = division(moteur.GetClePrimaireArticle(d, AR_DIVISION, nullptr)))
            modele.ClassesConcernees.insert(gep);
        }
        groupe->LibererTransitoire();
      }
      // The name is cut to 16 characters for the search only; the row keeps and shows the whole
      // name.
      modele.NoStructureGEP = TGroupeGEP::DeNomEtEtablissementBase(modele.NomExporteGEP.substr(0, 16), etablissement);
    } else {
      // A whole class is its own single concerned division, so the class filter treats classes and
      // groups alike.
      modele.NomExporteGEP = moteur.GetClePrimaireArticle(service->GetNumeroStructure(), AR_DIVISION, nullptr);
      modele.NoStructureGEP = division(modele.NomExporteGEP);
      if (modele.NoStructureGEP != 0) modele.ClassesConcernees.insert(modele.NoStructureGEP);
    }
    std::vector<TypeNumeroArticle> liste;
    // When the teachers cannot be listed the service gives no row at all, not even one for its
    // hours. It is still released before moving on.
    if (!service->GetEnseignants(liste)) {
      service->LibererTransitoire();
      continue;
    }
    for (TypeNumeroArticle e : liste) {
      // exact: the engine's teachers table holds teacher records.
      auto* enseignant = static_cast<TArticleEnseignant*>(enseignants->AccederParNumero(e, maTransitoire));
      // A teacher record that cannot be opened takes nothing from heures, so its hours end up in
      // the row without teacher.
      if (!enseignant) continue;
      // Each teacher gets a copy of the model, which already carries the subject, modality,
      // structure and concerned divisions. Only the teacher, hours and weighting change from row
      // to row.
      TypeArticleServiceSTS ligne = modele;
      const std::string individu = moteur.GetClePrimaireArticle(enseignant->GetNumeroIndividu(), AR_INDIVIDU, nullptr);
      ligne.NoProfGEP = base.FProfesseurGEP ? base.FProfesseurGEP->NumeroArticleDEtablissementEtNumeroIndividu(
                                                  etablissement, TypeChaineCourte10(individu.substr(0, 10)))
                                            : 0;
      ligne.Duree = enseignant->GetHeuresAgent();
      ligne.Ponderation = enseignant->GetTauxPonderation();
      ligne.FlagPonderation = enseignant->GetFlagPonderation();
      // Example: a 4 h service with teachers at 3 h and 0.5 h leaves 0.5 h. With two teachers at 2
      // h each on a 2 h service, the result is -2 h.
      heures = TypeDuree::Create(heures.EnJours() - ligne.Duree.EnJours());
      enseignant->LibererTransitoire();
      FLignes.push_back(ligne);
    }
    // The threshold is in days, about 0.09 ms, and absorbs the rounding left by the subtractions.
    // A negative remainder, as when teachers share the same hours, adds no row either.
    if (heures.EnJours() > 1e-9) {
      TypeArticleServiceSTS ligne = modele;
      ligne.Duree = heures;
      FLignes.push_back(ligne);
    }
    service->LibererTransitoire();
  }
  // Names are filled in once all rows exist and before CalculerAffichage, which sorts on them.
  // Brackets mark a group, "[3A GR1]", and take part in the sort since they belong to the text.
  for (TypeArticleServiceSTS& ligne : FLignes) {
    ligne.NomProf = NomProfesseurGEP(base, ligne.NoProfGEP);
    ligne.NomStructure = ligne.EstGroupe ? "[" + ligne.NomExporteGEP + "]" : ligne.NomExporteGEP;
    if (base.FMatiereGEP && base.FMatiereGEP->Existe(ligne.NoMatiereGEP))
      ligne.NomMatiere = base.FMatiereGEP->Get(ligne.NoMatiereGEP).LibelleLong.VersChaine();
  }
  CalculerAffichage();
}

// Rebuilds the displayed order without moving the rows themselves. A row must pass both filters. A
// teacher filter of 0 selects rows without teacher, which is why "all" has a value of its own.
void TAffZYVServicesSTS::CalculerAffichage() {
  FAffichage.clear();
  for (size_t k = 0; k < FLignes.size(); ++k) {
    const TypeArticleServiceSTS& l = FLignes[k];
    if (FFiltreProf != FiltreServicesSTSTous && FFiltreProf != l.NoProfGEP) continue;
    // A group's row passes when any of its divisions is the one chosen, so the same row can appear
    // under several classes.
    if (FFiltreClasse != FiltreServicesSTSTous && !l.ClassesConcernees.contains(FFiltreClasse)) continue;
    FAffichage.push_back(k);
  }
  std::stable_sort(FAffichage.begin(), FAffichage.end(), [this](size_t AA, size_t AB) {
    const TypeArticleServiceSTS& a = FLignes[AA];
    const TypeArticleServiceSTS& b = FLignes[AB];
    if (const int c = Comparer(a, b, FTri)) return c < 0;
    // Ties go through all the columns in order. The sort column comes up again there and simply
    // compares equal. Rows equal on all five keep the order in which they were made, thanks to the
    // stable sort.
    for (int colonne = 0; colonne < 5; ++colonne)
      if (const int c = Comparer(a, b, colonne)) return c < 0;
    return false;
  });
}

// Out-of-range columns are brought back to the nearest end: -1 gives 0 and 7 gives 4. Comparer
// relies on this range.
void TAffZYVServicesSTS::SetColonneTri(int ANoCol) {
  FTri = std::clamp(ANoCol, 0, 4);
  CalculerAffichage();
}

void TAffZYVServicesSTS::SetFiltreProf(uint32_t ANoProfGEP) {
  // Choosing the same filter again costs nothing: the rows are neither filtered nor sorted a
  // second time.
  if (ANoProfGEP == FFiltreProf) return;
  FFiltreProf = ANoProfGEP;
  CalculerAffichage();
}

void TAffZYVServicesSTS::SetFiltreClasse(uint32_t ANoDivisionGEP) {
  if (ANoDivisionGEP == FFiltreClasse) return;
  FFiltreClasse = ANoDivisionGEP;
  CalculerAffichage();
}

// Built from all rows and not from the displayed ones, so choosing a teacher does not remove the
// others from the list. Each teacher appears once, with the name found on the first of their rows.
std::vector<std::pair<std::string, uint32_t>> TAffZYVServicesSTS::RemplirListeProfs() const {
  std::vector<std::pair<std::string, uint32_t>> items{{LibelleTousSTS, FiltreServicesSTSTous}};
  std::map<uint32_t, std::string> profs;
  bool sansProf = false;
  for (const TypeArticleServiceSTS& l : FLignes)
    if (l.NoProfGEP == 0)
      sansProf = true;
    else
      profs.emplace(l.NoProfGEP, l.NomProf);
  // "<Aucun>" is added before the names are sorted, so it stays right after "<Tous>" whatever the
  // names are.
  if (sansProf) items.emplace_back(LibelleAucunSTS, 0);
  std::vector<std::pair<std::string, uint32_t>> noms;
  for (const auto& [numero, nom] : profs) noms.emplace_back(nom, numero);
  // The names arrive in number order from the map. The stable sort keeps that order between
  // namesakes, which remain separate items because their numbers differ.
  std::stable_sort(noms.begin(), noms.end(),
                   [](const auto& a, const auto& b) { return ComparerTextesLocale(a.first, b.first, false) < 0; });
  items.insert(items.end(), noms.begin(), noms.end());
  return items;
}

std::vector<std::pair<std::string, uint32_t>> TAffZYVServicesSTS::RemplirListeClasses() const {
  std::vector<std::pair<std::string, uint32_t>> items{{LibelleToutesSTS, FiltreServicesSTSTous}};
  std::set<uint32_t> classes;
  // Gathers the divisions of all rows, those behind groups included. A class taught only through a
  // group can thus be chosen as a filter.
  for (const TypeArticleServiceSTS& l : FLignes) classes.insert(l.ClassesConcernees.begin(), l.ClassesConcernees.end());
  TBaseXiZYV& base = BaseXiZYVCourante();
  std::vector<std::pair<std::string, uint32_t>> noms;
  for (uint32_t d : classes) noms.emplace_back(NomDivisionGEP(base, d), d);
  std::stable_sort(noms.begin(), noms.end(),
                   [](const auto& a, const auto& b) { return ComparerTextesLocale(a.first, b.first, false) < 0; });
  items.insert(items.end(), noms.begin(), noms.end());
  return items;
}

std::string TAffZYVServicesSTS::TexteCellule(TypeColonneServicesSTS AColonne,
                                             const TypeArticleServiceSTS& ALigne) const {
  switch (AColonne) {
    case TypeColonneServicesSTS::Prof: return ALigne.NomProf;
    case TypeColonneServicesSTS::Classe: return ALigne.NomStructure;
    case TypeColonneServicesSTS::Matiere: return ALigne.NomMatiere;
    case TypeColonneServicesSTS::Duree: return TOutilDuree::DureeEnChaine(ALigne.Duree);
    case TypeColonneServicesSTS::Ponderation:
      if (ALigne.FlagPonderation == TypeFlagPonderation::fpAucune) return "-  ";
      // An asterisk marks a weighting that differs from a constant one: 1.1 shows as "1.10" when
      // constant and "* 1.10" when calculated or altered.
      return (ALigne.FlagPonderation == TypeFlagPonderation::fpConstante ? "" : "* ") + Taux(ALigne.Ponderation);
  }
  return std::string();
}

// Red is kept for altered weightings. A calculated one has the asterisk in its text but not the
// colour.
bool TAffZYVServicesSTS::CelluleEnRouge(TypeColonneServicesSTS AColonne, const TypeArticleServiceSTS& ALigne) const {
  return AColonne == TypeColonneServicesSTS::Ponderation && ALigne.FlagPonderation == TypeFlagPonderation::fpAlteree;
}

// An empty string means the cell has no hint, as for hours, whole classes and constant weightings.
// The teacher's hint gives the full first name that the cell shortens.
std::string TAffZYVServicesSTS::Hint(TypeColonneServicesSTS AColonne, const TypeArticleServiceSTS& ALigne) const {
  TBaseXiZYV& base = BaseXiZYVCourante();
  static constexpr const char* PonderationsDifferentes =
      "STSWEB n'autorise pas les pondérations différentes\r\nau sein d'un même service.\r\nZYV renvoie la "
      "pondération, autorisée par STS,\r\n";
  switch (AColonne) {
    case TypeColonneServicesSTS::Prof: {
      if (ALigne.NoProfGEP == 0) return HintAucunEnseignantSTS;
      if (!base.FProfesseurGEP || !base.FProfesseurGEP->Existe(ALigne.NoProfGEP)) return std::string();
      const TypeProfesseurGEP p = base.FProfesseurGEP->Get(ALigne.NoProfGEP);
      return p.Nom.VersChaine() + " " + p.Prenom.VersChaine();
    }
    case TypeColonneServicesSTS::Classe: {
      if (!ALigne.EstGroupe) return std::string();
      std::string noms;
      // The set is walked by division number, so the names come in that order and not
      // alphabetically, unlike in the filter list.
      for (uint32_t d : ALigne.ClassesConcernees) noms += (noms.empty() ? "" : ", ") + NomDivisionGEP(base, d);
      return "Elèves issus de " + noms;
    }
    case TypeColonneServicesSTS::Matiere: return ALigne.NomMatiere + " (" + ALigne.StrModaliteGEP + ")";
    case TypeColonneServicesSTS::Duree: return std::string();
    case TypeColonneServicesSTS::Ponderation:
      // Calculated and altered weightings share the opening text and differ in the ending: the
      // first is the average of the weightings entered, the second the permitted value closest to
      // that average.
      switch (ALigne.FlagPonderation) {
        case TypeFlagPonderation::fpAucune: return HintPonderationSansEnseignantSTS;
        case TypeFlagPonderation::fpCalculee:
          return Taux(ALigne.Ponderation) + " : " + PonderationsDifferentes +
                 "correspondant à la moyenne des pondérations saisies.";
        case TypeFlagPonderation::fpAlteree:
          return Taux(ALigne.Ponderation) + " : " + PonderationsDifferentes +
                 "s'approchant le plus de la moyenne des pondérations saisies.";
        case TypeFlagPonderation::fpConstante: return std::string();
      }
  }
  return std::string();
}

}  // namespace nv
