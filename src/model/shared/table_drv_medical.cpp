// Generated part and rules of the medical tables.
#include "model/shared/table_drv_medical.h"

namespace nv {

// Defines the four medical tables and reads the file-to-item links in both directions. Each method
// walks the index that sorts first on the number it is given and collects the other number of each
// link.
NV_TABLE_DEFINITIONS(ActeMedical)
NV_TABLE_DEFINITIONS(DossierMedical)
NV_TABLE_DEFINITIONS(InfoMedicale)
NV_TABLE_DEFINITIONS(RelationDossierInfoMedical)

TCardinalDynArray TXiRelationDossierInfoMedical::NumerosInfosMedicalesDeDossierMedicalNumero(uint32_t ANumero) {
  TCardinalDynArray numeros;
  TypeRelationDossierInfoMedical masque{};
  masque.NumeroDossierMedical = ANumero;
  TypeIter<TypeRelationDossierInfoMedical> iter = FIndexParDossierEtInfo->InitSearch(masque, 1);
  // One file's links are contiguous in this index, so the first link of another file ends the
  // walk: for file 5, (5,2), (5,9), (6,1) gives 2 and 9.
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroDossierMedical == ANumero)
    numeros.push_back(iter.FArticle->FContenu.NumeroInfoMedicale);
  return numeros;
}

TCardinalDynArray TXiRelationDossierInfoMedical::NumerosDossiersMedicalsDInfoMedicaleNumero(uint32_t ANumero) {
  TCardinalDynArray numeros;
  TypeRelationDossierInfoMedical masque{};
  masque.NumeroInfoMedicale = ANumero;
  TypeIter<TypeRelationDossierInfoMedical> iter = FIndexParInfoEtDossier->InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroInfoMedicale == ANumero)
    numeros.push_back(iter.FArticle->FContenu.NumeroDossierMedical);
  return numeros;
}

}  // namespace nv
