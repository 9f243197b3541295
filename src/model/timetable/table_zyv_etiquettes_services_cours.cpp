// Generated parts and rules of a course's tags by week and of its national services.
#include "model/timetable/table_zyv_etiquettes_services_cours.h"

#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_service_gep.h"

namespace nv {

NV_TABLE_DEFINITIONS(RelationCoursEtiquette)
NV_TABLE_DEFINITIONS(RelationCoursServiceGEP)

// --- Tags by week ---

namespace {

// The raw weeks 1 to 55 of a domain.
constexpr int DerniereSemaineLue = 55;

}  // namespace

TCardinalDynArray TXiRelationCoursEtiquette::NumerosArticlesDeCoursNumero(uint32_t ANumero) {
  TypeRelationCoursEtiquette masque{};
  masque.NumeroCours = ANumero;
  return FIndexParCoursEtSemaine->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiRelationCoursEtiquette::NumerosArticlesDeCoursNumeroSurDomaine(uint32_t ANumero,
                                                                                    const TypeDomaine& ADomaine) {
  TypeRelationCoursEtiquette masque{};
  masque.NumeroCours = ANumero;
  TCardinalDynArray numeros;
  TypeIter<TypeRelationCoursEtiquette> iter = FIndexParCoursEtiquetteEtSemaine->InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroCours == ANumero) {
    const uint32_t semaine = iter.FArticle->FContenu.Semaine;
    if (semaine <= DerniereSemaineLue && ADomaine.FSemaines.Contient(static_cast<int>(semaine)))
      numeros.push_back(iter.Numero());
  }
  return numeros;
}

MappingCardinalCardinal TXiRelationCoursEtiquette::GetMapSemaineEtiquetteCours(uint32_t ANumeroCours,
                                                                               const TypeDomaine& ADomaine) {
  MappingCardinalCardinal semaines;
  semaines.Initialiser(false);
  for (int semaine = 1; semaine <= DerniereSemaineLue; ++semaine) {
    if (!ADomaine.FSemaines.Contient(semaine)) continue;
    if (const uint32_t lien = NumeroArticleDeCoursEtSemaine(ANumeroCours, static_cast<uint32_t>(semaine)))
      semaines.SetValeur(static_cast<uint32_t>(semaine), GetArticleEx(lien)->FContenu.NumeroEtiquetteCours);
  }
  return semaines;
}

bool TXiRelationCoursEtiquette::EtiquetteExisteEtEstLaMemeSurToutLeDomaine(uint32_t ANumeroCours,
                                                                           const TypeDomaine& ADomaine,
                                                                           uint32_t& ANumeroEtiquette) {
  ANumeroEtiquette = 0;
  EnsembleCardinal etiquettes;
  bool resultat = false;
  for (int semaine = 1; semaine <= DerniereSemaineLue; ++semaine) {
    if (!ADomaine.FSemaines.Contient(semaine)) continue;
    const uint32_t lien = NumeroArticleDeCoursEtSemaine(ANumeroCours, static_cast<uint32_t>(semaine));
    if (lien != 0) etiquettes.Add(GetArticleEx(lien)->FContenu.NumeroEtiquetteCours);
    resultat = lien != 0 && etiquettes.Count() == 1;
    if (!resultat) break;
  }
  if (resultat) ANumeroEtiquette = etiquettes.GetItem(0);
  return resultat;
}

// --- National services of courses ---

TCardinalDynArray TXiRelationCoursServiceGEP::NumerosServicesGEPDeCoursEdtNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParCoursEtServiceGEP, ANumero, &TypeRelationCoursServiceGEP::NumeroCoursEdt,
                          &TypeRelationCoursServiceGEP::NumeroServiceGEP);
}

TCardinalDynArray TXiRelationCoursServiceGEP::NumerosCoursEdtsDeServiceGEPNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParServiceGEPEtCours, ANumero, &TypeRelationCoursServiceGEP::NumeroServiceGEP,
                          &TypeRelationCoursServiceGEP::NumeroCoursEdt);
}

}  // namespace nv
