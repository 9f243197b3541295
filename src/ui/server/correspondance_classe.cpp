/*
 * Builds a list of decisions in memory from the base, lets the form edit it, then writes it out
 * through the class service. The constructor proposes a match for each division whose trimmed name
 * is that of a class. `SetCorrespondance` and `ToggleFlagNomUtilise` change only the rows, so the
 * base stays as it was until `CommitModifications`. Rows are stored in the order they were added,
 * and display and commit both go through `OrdreParNomGEP`. Row numbers are therefore ranks that
 * shift when a row is added, whereas division numbers stay valid.
 */
#include "ui/server/correspondance_classe.h"

#include <algorithm>
#include <numeric>

#include <QString>

#include "engine/domain/gestion_eleve.h"
#include "kernel/index_xi.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/services/appels_services_declares.h"
#include "ui/server/editer_et_selectionner.h"

namespace nv {

namespace {

using C = TypeCorrespondance;

// Only spaces are trimmed, and inner ones stay: "  3 A " gives debut 2 and last 4, so 3
// characters, "3 A". A text of spaces alone returns early, so the second search always finds
// something.
std::string SansBlancsDivision(const std::string& ATexte) {
  const size_t debut = ATexte.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return ATexte.substr(debut, ATexte.find_last_not_of(' ') - debut + 1);
}

std::string NomNiveau(TBaseXiZYV& ABase, uint32_t ANiveau) {
  if (ANiveau == 0 || !ABase.FNiveau) return {};
  const auto* article = ABase.FNiveau->GetArticle(ANiveau);
  return article ? article->FContenu.Libelle : std::string();
}

}  // namespace

// Pupils are counted per division first, because `AjouterLigne` reads its head-counts from that
// map.
TTableAff_CorrespondanceClasse::TTableAff_CorrespondanceClasse(TBaseXiZYV& ABase) : FBase(ABase) {
  if (ABase.FEleveGEP)
    for (uint32_t eleve : ABase.FEleveGEP->IndexCreation()->NumerosArticles())
      if (const auto* a = ABase.FEleveGEP->GetArticle(eleve)) ++FEffectifsGEP[a->FContenu.NumeroDivision];
  if (!ABase.FDivisionGEP) return;
  std::vector<uint32_t> collection;
  for (uint32_t division : ABase.FDivisionGEP->FIndexParEtablissementBasePartieEtNom->NumerosArticles()) {
    const auto* a = ABase.FDivisionGEP->GetArticle(division);
    if (a && !a->FContenu.Partie && !a->FContenu.Traite) collection.push_back(division);
  }
  // The collection is a work list that can grow while it is consumed. The `Ligne` test drops a
  // division that already has a row, which also guarantees that the loop ends.
  while (!collection.empty()) {
    const uint32_t division = collection.back();
    collection.pop_back();
    if (Ligne(division)) continue;
    // An index is kept rather than the reference returned, so it stays valid whatever happens to
    // the vector's storage.
    const size_t indice = &AjouterLigne(division) - FLignes.data();
    const std::string nom = SansBlancsDivision(FLignes[indice].NomClasseGEP);
    const uint32_t classe =
        nom.empty() || !ABase.FClasse ? 0 : ABase.FClasse->NumeroArticleDeNom(TypeChaineCourte16(nom));
    // Without a class of that name the row stays as created, on `CORR_Ignorer` with an empty class
    // side.
    if (classe == 0) continue;
    RemplirCoteClasse(FLignes[indice], classe);
    FLignes[indice].Correspondance = C::CORR_Correspondance;
    const auto* c = ABase.FClasse->GetArticle(classe);
    const uint32_t autre = c ? c->FContenu.NumeroDivisionGEP : 0;
    // The proposed class may already be linked to another division, which the match would deprive
    // of it. That division gets a row too, even if the first filter left it out as processed. For
    // example, division 12 matches class 40, which is linked to division 15: 15 joins the list and
    // is examined in its turn.
    if (autre != 0 && autre != division && !Ligne(autre) &&
        std::find(collection.begin(), collection.end(), autre) == collection.end())
      collection.push_back(autre);
  }
}

TypeCorrespondanceClasse* TTableAff_CorrespondanceClasse::Ligne(uint32_t ADivision) {
  for (TypeCorrespondanceClasse& l : FLignes)
    if (l.NumeroClasseGEP == ADivision) return &l;
  return nullptr;
}

// The cast only shares the search; `Ligne` modifies nothing.
const TypeCorrespondanceClasse* TTableAff_CorrespondanceClasse::LigneDeDivision(uint32_t ADivision) const {
  return const_cast<TTableAff_CorrespondanceClasse*>(this)->Ligne(ADivision);
}

// The new row starts on `CORR_Ignorer` with no class. The reference returned points into `FLignes`
// and holds only until the next row is added. The division's level is deduced from its name.
TypeCorrespondanceClasse& TTableAff_CorrespondanceClasse::AjouterLigne(uint32_t ADivision) {
  TypeCorrespondanceClasse ligne;
  ligne.NumeroClasseGEP = ADivision;
  if (const auto* a = FBase.FDivisionGEP ? FBase.FDivisionGEP->GetArticle(ADivision) : nullptr)
    ligne.NomClasseGEP = std::string(a->FContenu.Nom);
  const auto effectif = FEffectifsGEP.find(ADivision);
  ligne.EffectifClasseGEP = effectif == FEffectifsGEP.end() ? 0 : effectif->second;
  ligne.NiveauClasseGEP = FBase.FNiveau ? FBase.FNiveau->GetNiveauPourNom(ligne.NomClasseGEP) : 0;
  FLignes.push_back(ligne);
  return FLignes.back();
}

// Class 0, or one the base doesn't know, empties the whole class side, which is how a row gives up
// its class.
void TTableAff_CorrespondanceClasse::RemplirCoteClasse(TypeCorrespondanceClasse& ALigne, uint32_t AClasse) const {
  const auto* c = AClasse && FBase.FClasse ? FBase.FClasse->GetArticle(AClasse) : nullptr;
  ALigne.NumeroClasseZYV = c ? AClasse : 0;
  ALigne.NomClasseZYV = c ? std::string(c->FContenu.Nom) : std::string();
  ALigne.EffectifClasseZYV = c ? c->FContenu.Effectif : 0;
  ALigne.NiveauClasseZYV = c ? c->FContenu.NumeroNiveau : 0;
}

std::vector<size_t> TTableAff_CorrespondanceClasse::OrdreParNomGEP() const {
  std::vector<size_t> ordre(FLignes.size());
  std::iota(ordre.begin(), ordre.end(), size_t{0});
  // The sort is stable, so names that differ only by case keep the order in which their rows were
  // added.
  std::stable_sort(ordre.begin(), ordre.end(), [this](size_t A, size_t B) {
    return QString::localeAwareCompare(QString::fromStdString(FLignes[A].NomClasseGEP).toLower(),
                                       QString::fromStdString(FLignes[B].NomClasseGEP).toLower()) < 0;
  });
  return ordre;
}

// The order is computed again at each call, so a rank always reflects the current rows. With rows
// stored as "4B" then "3A", rank 1 gives index 1, "3A".
const TypeCorrespondanceClasse* TTableAff_CorrespondanceClasse::GetLigne(uint32_t ALigne) const {
  if (ALigne == 0 || ALigne > FLignes.size()) return nullptr;
  return &FLignes[OrdreParNomGEP()[ALigne - 1]];
}

std::set<uint32_t> TTableAff_CorrespondanceClasse::ClassesEnCorrespondance() const {
  std::set<uint32_t> classes;
  for (const TypeCorrespondanceClasse& l : FLignes)
    if (l.Correspondance == C::CORR_Correspondance && l.NumeroClasseZYV != 0) classes.insert(l.NumeroClasseZYV);
  return classes;
}

// The other rows are settled before the division's own. A row that held the class loses it and
// falls back to `CORR_Ignorer`. If no row held it, the division the base links it to gets a row,
// so that the operator sees what the choice takes away.
void TTableAff_CorrespondanceClasse::SetCorrespondance(uint32_t ADivision, uint32_t AClasse, TypeNomUtilise ANomUtilise,
                                                       TypeCorrespondance ACorrespondance) {
  if (!Ligne(ADivision)) return;
  if (AClasse != 0) {
    bool tenue = false;
    for (TypeCorrespondanceClasse& l : FLignes)
      if (l.NumeroClasseGEP != ADivision && l.NumeroClasseZYV == AClasse) {
        RemplirCoteClasse(l, 0);
        l.Correspondance = C::CORR_Ignorer;
        tenue = true;
      }
    const auto* c = FBase.FClasse ? FBase.FClasse->GetArticle(AClasse) : nullptr;
    const uint32_t autre = c ? c->FContenu.NumeroDivisionGEP : 0;
    if (!tenue && autre != 0 && autre != ADivision && !Ligne(autre)) AjouterLigne(autre);
  }
  // The row is looked up only now, since `AjouterLigne` may have moved the vector's elements.
  TypeCorrespondanceClasse& ligne = *Ligne(ADivision);
  RemplirCoteClasse(ligne, AClasse);
  ligne.Correspondance = ACorrespondance;
  ligne.NomUtilise = ANomUtilise;
}

// The choice of name exists only for a match; a created class takes the division's name in any
// case.
void TTableAff_CorrespondanceClasse::ToggleFlagNomUtilise(uint32_t ALigne) {
  const TypeCorrespondanceClasse* ligne = GetLigne(ALigne);
  if (!ligne || ligne->Correspondance != C::CORR_Correspondance) return;
  auto& l = const_cast<TypeCorrespondanceClasse&>(*ligne);
  l.NomUtilise = l.NomUtilise == TypeNomUtilise::NomZYV ? TypeNomUtilise::NomGEP : TypeNomUtilise::NomZYV;
}

void TTableAff_CorrespondanceClasse::CommitModifications() {
  TXiClasse* classes = FBase.FClasse;
  if (!classes) return;
  // Unlinks the classes of a division except ASauf; passing 0 spares none.
  auto delier = [classes](uint32_t ADivision, uint32_t ASauf) {
    for (uint32_t classe : classes->NumerosArticlesDeDivisionGEPNumero(ADivision))
      if (classe != ASauf) ModifierDivisionGEPViaServiceClasse(classe, 0);
  };
  for (size_t indice : OrdreParNomGEP()) {
    const TypeCorrespondanceClasse& l = FLignes[indice];
    const uint32_t division = l.NumeroClasseGEP;
    switch (l.Correspondance) {
      case C::CORR_Correspondance: {
        const uint32_t classe = l.NumeroClasseZYV;
        if (classe == 0) break;
        // The former classes are unlinked before the new link is made, and a class already linked
        // to this division is left in place.
        delier(division, classe);
        ModifierDivisionGEPViaServiceClasse(classe, division);
        if (l.NomUtilise == TypeNomUtilise::NomGEP) ModifierNomViaServiceClasse(classe, l.NomClasseGEP);
        // The class just linked, by its number, whatever class the table's cursor stands on.
        ModifierEffectifViaServiceClasse(classe, 0);
        break;
      }
      case C::CORR_Creation: {
        const uint32_t classe = CreerViaServiceClasse(l.NomClasseGEP);
        // A creation that yields no number ends this row only; the following ones are still
        // applied.
        if (classe == 0) break;
        ModifierDivisionGEPViaServiceClasse(classe, division);
        ModifierNiveauViaServiceClasse(classe, l.NiveauClasseGEP, false);
        if (FBase.FCalendrier) {
          const std::vector<uint32_t> calendriers = FBase.FCalendrier->IndexCreation()->NumerosArticles();
          if (!calendriers.empty()) ModifierCalendrierViaServiceClasse(classe, calendriers.front());
        }
        // The article is read after the service calls and written back whole with only the flag
        // changed, so the values they stored are kept.
        TypeClasse article;
        if (classe != classes->NumeroArticleVide() && classes->TryGet(classe, article)) {
          article.EstExtraite = true;
          classes->ModifierArticle(classe, article);
        }
        break;
      }
      case C::CORR_Ignorer: delier(division, 0); break;
    }
  }
  // Done once after all the rows, not for each class.
  ReinitialiserAffichageRessourceEleve(FBase, 3);
}

// An ignored row leaves its class columns blank, and an unknown column or row gives an empty text.
// A creation shows the division's name followed by a suffix in "ColNomZyV", but the bare name in
// "ColNomChoisi".
std::string TTableAff_CorrespondanceClasse::TexteCellule(uint32_t ALigne, const std::string& AColonne) const {
  const TypeCorrespondanceClasse* l = GetLigne(ALigne);
  if (!l) return {};
  const bool correspondance = l->Correspondance == C::CORR_Correspondance;
  const bool creation = l->Correspondance == C::CORR_Creation;
  if (AColonne == "ColNomGEP") return l->NomClasseGEP;
  if (AColonne == "ColEffectifGEP") return std::to_string(l->EffectifClasseGEP);
  if (AColonne == "ColNiveauGEP") return NomNiveau(FBase, l->NiveauClasseGEP);
  if (AColonne == "ColNomZyV") {
    if (correspondance) return l->NomClasseZYV;
    return creation ? l->NomClasseGEP + " " + TexteCleEdition("FicCorrespondanceClasseIssue") : std::string();
  }
  if (AColonne == "ColEffectifZyV") return correspondance ? std::to_string(l->EffectifClasseZYV) : std::string();
  if (AColonne == "ColNiveauZyV") return correspondance ? NomNiveau(FBase, l->NiveauClasseZYV) : std::string();
  if (AColonne == "ColNomChoisi") {
    if (correspondance) return l->NomUtilise == TypeNomUtilise::NomGEP ? l->NomClasseGEP : l->NomClasseZYV;
    return creation ? l->NomClasseGEP : std::string();
  }
  return {};
}

}  // namespace nv
