// The meeting, course and relaxation helpers (aides_imports.h).
#include <cmath>

#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services_declares.h"
#include "net/services/internal/courants_sauves.h"

namespace nv {

TRemplacementResponsableRencontre::TRemplacementResponsableRencontre(THorloge AHorloge,
                                                                     IPlacementRencontres* APlacement)
    : FHorloge(std::move(AHorloge)), FPlacement(APlacement) {}

bool TRemplacementResponsableRencontre::operator()(void* ADonnees) const {
  const uint32_t nouveau = ADonnees ? *static_cast<const uint32_t*>(ADonnees) : 0;
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiRencontre& rencontres = *base.FRencontre;
  TXiSessionRencontre& sessions = *base.FSessionRencontre;
  TCourantsSauves courants{&rencontres, &sessions};
  const TypeRelationRencontreResponsable lien = base.FRelationRencontreResponsable->ArticleCourant();
  if (!rencontres.AccederParNumero(lien.NumeroRencontre)) return false;
  if (!sessions.AccederParNumero(rencontres.ArticleCourant().NumeroSessionRencontre)) return false;
  // Past meetings are left as they are.
  if (std::floor(FHorloge()) > sessions.ArticleCourant().Jour) return false;
  if (nouveau != 0) {
    if (FPlacement && FPlacement->RessourceBloqueeSurRencontreCourante(base, nouveau))
      FPlacement->RetirerRencontreCouranteDeLaGrille(base);
    ModifierResponsableViaServiceRelationRencontreResponsableCourant(nouveau);
  } else if (base.FResponsable->AccederParNumero(lien.NumeroResponsable)) {
    SupprimerOuDetacherResponsableViaServiceRencontre(rencontres.NumArticleCourant(), lien.NumeroResponsable);
  }
  return false;
}

bool RemplacerOuDetacherResponsableDeRencontre(void* ADonnees) { return TRemplacementResponsableRencontre()(ADonnees); }

void AjouterFamille7AuxCours(const TCardinalDynArray& ACours) {
  TXiCours& cours = *BaseXiZYVCourante().FCours;
  for (uint32_t numero : ACours) {
    TypeCours article = cours.Get(numero);
    article.Familles.Inclure(7);
    cours.ModifierArticle(numero, article);
  }
}

bool AccederRelationAssouplissementMatiereRessource(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource, uint32_t ANumeroMatiere) {
  TXiRelationAssouplissementMatiereRessource& table = *BaseXiZYVCourante().FRelationAssouplissementMatiereRessource;
  TypeRelationAssouplissementMatiereRessource& fenetre = table.ArticleCourant();
  fenetre.Diagnostic = ADiagnostic;
  fenetre.GenreRessource = AGenreRessource;
  fenetre.NumeroRessource = ANumeroRessource;
  fenetre.NumeroMatiere = ANumeroMatiere;
  table.ChercherCourant(table.FIndexParDiagnosticRessourceEtMatiere);
  return ResultatXiCourant() == 1;
}

bool ExisteRelationAssouplissementMatiereRessource(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenreRessource,
                                                   uint32_t ANumeroRessource, uint32_t ANumeroMatiere) {
  return AccederRelationAssouplissementMatiereRessource(ADiagnostic, AGenreRessource, ANumeroRessource, ANumeroMatiere);
}

bool DefinirRelationAssouplissementMatiereRessource(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource, bool APresence,
                                                    uint32_t ANumeroMatiere) {
  TCourantsSauves courants{BaseXiZYVCourante().FRelationAssouplissementMatiereRessource};
  const bool existe =
      AccederRelationAssouplissementMatiereRessource(ADiagnostic, AGenreRessource, ANumeroRessource, ANumeroMatiere);
  if (existe == APresence) return true;
  if (APresence)
    return CreerViaServiceRelationAssouplissementMatiereRessource(ADiagnostic, AGenreRessource, ANumeroRessource,
                                                                  ANumeroMatiere);
  return SupprimerViaServiceRelationAssouplissementMatiereRessourceCourant();
}

}  // namespace nv
