// The week arrangements between two dates, gathered and taken off through the substitute interface.
#include "engine/domain/outil_substitut.h"

#include <algorithm>

#include "engine/domain/parcours_articles.h"
#include "model/params/parametres_annee.h"
#include "model/timetable/maj_annulations_verrouillee.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

bool EstSubstitut(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementRemplacement || AStatut == TypeStatutCours::EnseignementAnnule ||
         AStatut == TypeStatutCours::EnseignementPermanence;
}

void Unir(TAssociationCardinalDomaine& AAssociation, uint32_t ACle, const TypeDomaine& ASemaines) {
  if (ASemaines.EstVide()) return;
  AAssociation.SetValeur(ACle, AAssociation.GetValeur(ACle) + ASemaines);
}

}  // namespace

TypeDomaine TOutilSubstitut::DomaineEntreLesDates(TBaseXiZYV& ABase, TDateTime ADateMin, TDateTime ADateMax) {
  TypeDomaine domaine;
  const TParametresAnnee* annee = ABase.FParametresAnnee;
  if (!annee || ADateMax < ADateMin) return domaine;
  bool dansLAnnee = false;
  const int premiere = std::max(annee->SemaineDeLaDate(ADateMin, dansLAnnee), 1);
  const int derniere = annee->SemaineDeLaDate(ADateMax, dansLAnnee);
  domaine.InclureIntervalle(premiere, derniere);
  return domaine;
}

void TOutilSubstitut::AjouterCoursDeSubstitutionEtAnnulationsEntreLesDates(
    TBaseXiZYV& ABase, TAssociationCardinalDomaine* ACoursEtDomaines,
    TAssociationCardinalDomaine* AAnnulationsEtDomaines, TDateTime ADateMin, TDateTime ADateMax) {
  const TypeDomaine entreLesDates = DomaineEntreLesDates(ABase, ADateMin, ADateMax);
  TSauvegardeCourants sauvegarde({ABase.FCours, ABase.FAnnulationCours});
  if (ACoursEtDomaines)
    for (uint32_t cours : ABase.FCours->NumerosArticles()) {
      const auto* article = ABase.FCours->GetArticle(cours);
      if (article && EstSubstitut(article->FContenu.StatutCours))
        Unir(*ACoursEtDomaines, cours, article->FContenu.DomaineCours * entreLesDates);
    }
  if (AAnnulationsEtDomaines)
    for (uint32_t numero : ABase.FAnnulationCours->NumerosArticles()) {
      const auto* annulation = ABase.FAnnulationCours->GetArticle(numero);
      if (!annulation || annulation->FContenu.GenreCauseAnnulation != TypeGenreCauseAnnulation::gcaManuelle) continue;
      if (!ABase.FCours->Existe(annulation->FContenu.NumeroCours)) continue;
      Unir(*AAnnulationsEtDomaines, numero, annulation->FContenu.DomaineAnnulation * entreLesDates);
    }
}

void TOutilSubstitut::SupprimerCoursDeSubstitutionEtAnnulations(TBaseXiZYV& ABase,
                                                                TAssociationCardinalDomaine* ACoursEtDomaines,
                                                                TAssociationCardinalDomaine* AAnnulationsEtDomaines) {
  IPtr<IServiceSubstitut> service = ABase.GetService<IServiceSubstitut>();
  if (!service) return;
  TVerrouMajAnnulations verrou(*service);
  if (ACoursEtDomaines)
    for (int32_t i = 0; i < ACoursEtDomaines->NombreCouples(); ++i) {
      const uint32_t substitut = ACoursEtDomaines->NiemeCle(i);
      service->EnleverDomaineDeSubstitutNumero(substitut, ACoursEtDomaines->GetValeur(substitut), 0);
    }
  if (AAnnulationsEtDomaines)
    for (int32_t i = 0; i < AAnnulationsEtDomaines->NombreCouples(); ++i) {
      const uint32_t numero = AAnnulationsEtDomaines->NiemeCle(i);
      const auto* annulation = ABase.FAnnulationCours->GetArticle(numero);
      if (!annulation) continue;
      const TypeAnnulationCours a = annulation->FContenu;
      try {
        service->DesannulerCours(a.NumeroCours, AAnnulationsEtDomaines->GetValeur(numero), a.GenreCauseAnnulation,
                                 a.NumeroCauseAnnulation, true);
      } catch (...) {
        // One cancellation that cannot be lifted leaves the others to do.
      }
    }
}

}  // namespace nv
