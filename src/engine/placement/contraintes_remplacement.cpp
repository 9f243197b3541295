// The substitute teacher's rules: the gap of the day and the priority availabilities.
#include "engine/placement/contraintes_remplacement.h"

#include <algorithm>

#include "engine/domain/parcours_disponibilites.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/valeurs_places.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;

// A list of PlacesParSemaine zero vectors: the one kept when it has that size, else a new one.
void PreparerVecteurs(std::unique_ptr<TVecteursSemaineCardinal>& AVecteurs, uint32_t ANombre) {
  if (AVecteurs && AVecteurs->NbVecteurs() == ANombre)
    AVecteurs->Vider();
  else
    AVecteurs = std::make_unique<TVecteursSemaineCardinal>(ANombre);
}

}  // namespace

// --- TContrainteRemplacementDansTrou --------------------------------------------------------------------

TContrainteRemplacementDansTrou::TContrainteRemplacementDansTrou(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                                 TypeDiagnostic ADiagnosticPourViolation,
                                                                 TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

bool TContrainteRemplacementDansTrou::Applicable(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  return TContrainteIndirecteCours::Applicable(ADomaine) && contexte &&
         contexte->RessourceAEvaluer.Genre == G::Professeur;
}

void TContrainteRemplacementDansTrou::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  const uint32_t places = AValeursPlaces.InfoBase().PlacesParSemaine;
  PreparerVecteurs(FPremierePlaceCousinSuivant, places);
  PreparerVecteurs(FPlaceApresCousinPrecedent, places);
}

void TContrainteRemplacementDansTrou::Appliquer(TValeursPlaces& /*AValeursPlaces*/, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (!contexte || !base || !FPremierePlaceCousinSuivant || !FPlaceApresCousinPrecedent) return;
  const TypeCours* cousin = base->FCours->Contenu(base->FCours->NumArticleCourant());
  if (!cousin) return;
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  const uint32_t parJour = grille.PlacesParJour;
  const uint32_t c = contexte->PlaceVraieCousin(*cousin);
  if (parJour == 0 || c >= grille.PlacesParSemaine) return;  // an unplaced sibling stands nowhere
  const uint32_t jour = c / parJour;
  if (!contexte->JourEstAEvaluer(jour)) return;
  const uint32_t d = contexte->CoursAEvaluer.Duree;
  const uint32_t e = c % parJour;
  const uint32_t apres = e + cousin->Duree;
  const uint32_t debutJour = jour * parJour;
  const uint32_t finJour = debutJour + parJour - 1;

  // The starts whose course ends before the cousin: the cousin may close their gap.
  if (c >= d && c - d >= debutJour) {
    for (uint32_t p = debutJour; p <= c - d; ++p) {
      TVecteurSemaineCardinal& v = *FPremierePlaceCousinSuivant->GetVecteur(p);
      const TypeDomaine aucun = v.OuEstEgal(0) * ADomaine;
      v.GarderMin(e, ADomaine - aucun);
      v.AffecterSurDomaine(aucun, e);
    }
  }
  // The starts after the cousin's end: the cousin may open their gap.
  for (uint64_t p = uint64_t{c} + cousin->Duree; p <= finJour; ++p) {
    TVecteurSemaineCardinal& v = *FPlaceApresCousinPrecedent->GetVecteur(static_cast<size_t>(p));
    const TypeDomaine aucun = v.OuEstEgal(0) * ADomaine;
    v.GarderMax(apres, ADomaine - aucun);
    v.AffecterSurDomaine(aucun, apres);
  }
}

void TContrainteRemplacementDansTrou::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (contexte && base && FPremierePlaceCousinSuivant && FPlaceApresCousinPrecedent) {
    const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
    const uint32_t limite =
        base->FCours->DureeEnPlacesDeCoursNumero(contexte->CoursAEvaluer.Numero) + grille.PlacesParSequence;
    const bool inactif = contexte->DiagnosticsInactifs().Contient(D::DiagRemplacementHorsTrou);
    const uint32_t places =
        std::min<uint32_t>(grille.PlacesParSemaine, static_cast<uint32_t>(FPremierePlaceCousinSuivant->NbVecteurs()));
    for (uint32_t jour = 0; jour < grille.JoursParSemaine; ++jour) {
      if (!contexte->JourEstAEvaluer(jour)) continue;
      for (uint32_t p = jour * grille.PlacesParJour; p < (jour + 1) * grille.PlacesParJour && p < places; ++p) {
        TVecteurSemaineCardinal& suivant = *FPremierePlaceCousinSuivant->GetVecteur(p);
        const TVecteurSemaineCardinal& precedent = *FPlaceApresCousinPrecedent->GetVecteur(p);
        // No course before, or none after: no gap.
        const TypeDomaine ouvert = (precedent.OuEstEgal(0) + suivant.OuEstEgal(0)) * ADomaine;
        const TypeDomaine ferme = ADomaine - ouvert;
        suivant.Soustraire(precedent, ferme);  // the gap's length
        const TypeDomaine tropLong = suivant.OuEstPlusGrand(limite) * ferme;
        const TypeDomaine refuse = (ouvert + tropLong) * ADomaine;
        if (refuse.EstVide()) continue;
        if (inactif)
          AValeursPlaces.IncrementerSurPlace(refuse, p, 0, nullptr, -1, D::DiagAucun,
                                             TypeGenreDiagnostic::DiagnoPourRessource);
        else
          AValeursPlaces.InterdireSurPlace(refuse, p, 0, nullptr, D::DiagRemplacementHorsTrou,
                                           TypeGenreDiagnostic::DiagnoPourRessource);
      }
    }
  }
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContraintePrioriteRemplacementProf ----------------------------------------------------------------

TContraintePrioriteRemplacementProf::TContraintePrioriteRemplacementProf(TBaseXiZYV* ABase,
                                                                         const TypeDiagnostics& ADiagnostics,
                                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                                         TContrainte* AContrainteMere)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

void TContraintePrioriteRemplacementProf::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte || !BaseXiZYV() || contexte->RessourceAEvaluer.Genre != G::Professeur) return;
  const TypeDiagnostics& inactifs = contexte->DiagnosticsInactifs();
  if (!inactifs.Contient(D::DiagRemplacementHorsPriorite1))
    AppliquerPriorite(AValeursPlaces, ADomaine, TypeGenreDisponibilite::GD_Priorite1, D::DiagRemplacementHorsPriorite1);
  if (!inactifs.Contient(D::DiagRemplacementHorsPriorite2))
    AppliquerPriorite(AValeursPlaces, ADomaine, TypeGenreDisponibilite::GD_Priorite2, D::DiagRemplacementHorsPriorite2);
}

void TContraintePrioriteRemplacementProf::AppliquerPriorite(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                                            TypeGenreDisponibilite AGenre, TypeDiagnostic ADiagnostic) {
  const TContexteContraintesCours& contexte = *ContexteCours();
  TBaseXiZYV& base = *BaseXiZYV();
  const uint32_t places = contexte.InfoBase.PlacesParSemaine;
  FReste.assign(places, ADomaine);
  ParcoursDisponibilitesDuGenreDeArticle(
      base, TypeGenreArticleDispo::GA_Professeur, contexte.RessourceAEvaluer.Numero, AGenre, ADomaine, false, [&] {
        const auto* ligne = base.FDisponibilite->GetArticle(base.FDisponibilite->NumArticleCourant());
        if (!ligne) return false;
        const TypeDisponibilite& d = ligne->FContenu;
        // A row past the grid covers what lies in it.
        for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < places; ++p)
          FReste[p] = FReste[p] - d.DomaineDisponibilite;
        return false;
      });
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  // With a single place, every place its course covers is looked at (not the start alone).
  const bool unique = contexte.OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecPlaceUnique);
  const uint64_t premiere = unique ? contexte.CoursAEvaluer.PlaceUnique : 0;
  const uint64_t derniere = unique ? premiere + std::max<uint32_t>(duree, 1) - 1 : uint64_t{places} - 1;
  for (uint64_t p = premiere; p <= derniere && p < places; ++p)
    if (!FReste[p].EstVide())
      AValeursPlaces.InterdireSurPlace(FReste[p], static_cast<uint32_t>(p), duree, masque, ADiagnostic,
                                       TypeGenreDiagnostic::DiagnoPourRessource);
}

}  // namespace nv
