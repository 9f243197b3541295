#include "engine/domain/matieres_selection.h"

#include <algorithm>

#include "engine/domain/candidats_fiche_cours.h"
#include "engine/domain/editions_cours.h"
#include "kernel/index_xi.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_mef.h"

namespace nv {

void RemplirMatieres(TContexteSelection& AContexte, TBaseXiZYV& ABase, IFicheCoursSelection* AFiche,
                     IDonneesConformiteMEF* ADonnees) {
  if (!ABase.FMatiere) return;
  const TypeOptionsGenreSelection& options = OptionsGenreSelection(TypeGenreSelection::SelectionMatieres);
  const int32_t mode = AFiche ? AFiche->ModeEdition() : -1;
  if (AContexte.GenreListeCourante == 1 && mode != ModeEditionCoursFiche) {
    auto affiche = [&](const char* AGroupe, const char* AOnglet, const char* AAffichage) {
      return AContexte.EstAffichageCourant && AContexte.EstAffichageCourant(AGroupe, AOnglet, AAffichage);
    };
    if (!affiche("PRER", "PREPARATIONCOURS", "ALIGNCLASSE") && !affiche("PRER", "PREPARATIONCOURS", "ALIGNPROF") &&
        !affiche("PRER", "REPAR", "ALIGNPROF") && !affiche("ZYVANNUEL", "MAT", "PLANNING"))
      return;
  }
  TDonneesConformiteMEFProduit produit(ABase);
  IDonneesConformiteMEF& donnees = ADonnees ? *ADonnees : produit;
  const bool avecConformite = options.AvecConformiteMEF;
  const std::vector<uint32_t> classes = avecConformite && AFiche ? AFiche->ClassesDuCours() : std::vector<uint32_t>{};
  const bool parModalites =
      !avecConformite && ModeEditionCoursUnSeulDansLaFiche(mode) && ABase.FMEF && ABase.FMEF->NombreArticles() > 0;
  const uint32_t vide = ABase.FMatiere->NumeroArticleVide();
  for (uint32_t matiere : ABase.FMatiere->NumerosArticles()) {
    const bool estVide = matiere == vide && vide != 0;
    if (estVide && !AContexte.SelectionAvecAucun) continue;
    if (!estVide && options.UniquementExtraits && !ABase.FMatiere->Get(matiere).EstExtraite) continue;
    std::vector<TypeLigneMatiere> lignes;
    if (estVide)
      lignes.push_back({});
    else if (avecConformite)
      lignes = LignesMatiereConformite(donnees, matiere, classes, !AContexte.ConformesMEFSeulement);
    else if (parModalites) {
      const std::vector<TypeModaliteDElection> modalites = donnees.ModalitesDeMatiere(matiere);
      lignes = LignesMatiereParModalites(modalites);
    } else
      lignes.push_back({});
    for (const TypeLigneMatiere& l : lignes) {
      TypeSelection ligne;
      ligne.GenrePointeur = TypeGenreRessource::Professeur;
      ligne.NumeroPointeur = matiere;
      ligne.EstLibre = ligne.EstExtrait = ligne.EstDispo = ligne.EstCalendrier = true;
      ligne.ConformeMEF = l.Conformite;
      ligne.InfoComplementaire1 = static_cast<uint32_t>(l.Modalite);
      ligne.ValeurTriRessource = static_cast<int32_t>(ABase.FMatiere->FIndexParLibelleEtCode->RangDuNumero(matiere));
      if (!AContexte.AjouterLigneSelection(ABase, ligne)) AContexte.CreerLigneSelection(ligne);
    }
  }
}

TypeEtatMEFSelection EtatConformiteMEF(TypeGenreSelection AGenre, IFicheCoursSelection* AFiche, bool ADonneesPresentes,
                                       IDonneesConformiteMEF& ADonnees) {
  using GS = TypeGenreSelection;
  TypeEtatMEFSelection etat;
  if (!AFiche || !ADonneesPresentes || AFiche->ModeEdition() == ModeEditionCoursConsultation) return etat;
  if (AGenre != GS::SelectionMatieres && AGenre != GS::SelectionClasses && AGenre != GS::SelectionParties) return etat;
  const std::vector<TypeRubriqueRessource> rubriques = AFiche->Rubriques();
  if (AGenre != GS::SelectionMatieres) {
    etat.AvecConformiteMEF = etat.ConformiteMEFApplicable =
        std::ranges::any_of(rubriques, [](const TypeRubriqueRessource& R) { return R.EstMatiere && R.Numero != 0; });
    return etat;
  }
  std::vector<uint32_t> classes;
  for (const TypeRubriqueRessource& r : rubriques) {
    if (r.EstMatiere || r.Numero == 0) continue;
    if (r.Genre == TypeGenreRessource::Classe) classes.push_back(r.Numero);
    if (r.Genre == TypeGenreRessource::PartieDivision) classes.push_back(AFiche->ClasseDePartie(r.Numero));
  }
  etat.AvecConformiteMEF = !classes.empty();
  etat.ConformiteMEFApplicable = etat.AvecConformiteMEF && std::ranges::all_of(classes, [&](uint32_t AClasse) {
                                   return !ADonnees.MEFsDeClasse(AClasse).empty();
                                 });
  return etat;
}

}  // namespace nv
