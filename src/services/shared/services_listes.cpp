#include "services/shared/services_listes.h"

#include <string>

#include "core/chaine_courte.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSequence)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSequenceGrille)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSousItem)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceStatsPageInternet)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSujetDeStage)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSurMatiere)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceZone)

namespace {

// The number checked, then the record destroyed (refused by the table while another record refers to it).
template <class T>
void Detruire(TXiClientServeur<T>* ATable, uint32_t ANumero) {
  TXi::VerifierReference(ATable, ANumero, false);
  ATable->DetruireCS(ANumero);
}

// Every field of the stored record ANumero replaced by AArticle's but the ident, which AArticle takes
// from the stored record (so that the change never touches the ident, and the caller learns it).
template <class T>
void RemplacerSaufIdent(TXiClientServeur<T>* ATable, uint32_t ANumero, T& AArticle) {
  AArticle.Ident = ATable->Get(ANumero).Ident;
  ATable->ModifierCS(ANumero, AArticle);
}

}  // namespace

// --- sequences of the day grid ------------------------------------------------------------------------

IPtr<IResultat> TServiceSequence::CreerSurModele(TypeSequence& ASequence, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASequence);
  return nullptr;
}
IPtr<IResultat> TServiceSequence::Creer(const std::string& ACode, uint32_t APlaceDebut, uint32_t Duree,
                                        uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeSequence& s) {
    s.CodeSequence = TypeChaineCourte2(ACode);
    s.PlaceDebut = APlaceDebut;
    s.DureeSequence = Duree;
  });
  return nullptr;
}
IPtr<IResultat> TServiceSequence::Modifier(uint32_t ANumeroSequence, TypeSequence& ASequence) {
  RemplacerSaufIdent(Table(), ANumeroSequence, ASequence);
  return nullptr;
}
IPtr<IResultat> TServiceSequence::Supprimer(uint32_t ANumeroSequence) {
  Detruire(Table(), ANumeroSequence);
  return nullptr;
}

// --- grid sequences -----------------------------------------------------------------------------------

IPtr<IResultat> TServiceSequenceGrille::CreerSurModele(TypeSequenceGrille& ASequenceGrille, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASequenceGrille);
  return nullptr;
}
IPtr<IResultat> TServiceSequenceGrille::Creer(const std::string& ANom, bool AffEcran, bool AffImpression,
                                              uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeSequenceGrille& s) {
    s.Nom = TypeChaineCourte3(ANom);
    s.AffichageSequence[TypeDestinationLibelle::PourEcran] = AffEcran;
    s.AffichageSequence[TypeDestinationLibelle::PourImpression] = AffImpression;
  });
  return nullptr;
}
IPtr<IResultat> TServiceSequenceGrille::Supprimer(uint32_t ANumeroSequenceGrille) {
  Detruire(Table(), ANumeroSequenceGrille);
  return nullptr;
}
// --- sub-items of the competences ---------------------------------------------------------------------

IPtr<IResultat> TServiceSousItem::CreerSurModele(TypeSousItem& ASousItem, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASousItem);
  return nullptr;
}
// In a transaction of its own, nested in the caller's (a competence's or a level's deletion).
IPtr<IResultat> TServiceSousItem::Supprimer(uint32_t ANumeroSousItem) {
  TXiClientServeur<TypeSousItem>* table = Table();
  VerifierSupprimable(table, ANumeroSousItem);
  EnTransaction(*this, [&] { table->DetruireCS(ANumeroSousItem); });
  return nullptr;
}
IPtr<IResultat> TServiceSousItem::ModifierLibelle(uint32_t ANumeroSousItem, const std::string& ALibelle) {
  ModifierStandard(
      ANumeroSousItem, [&](TypeSousItem& s) { s.Libelle = ALibelle; }, TypeVerificationModification::Modifiable);
  return nullptr;
}
IPtr<IResultat> TServiceSousItem::ModifierCode(uint32_t ANumeroSousItem, const std::string& ACode) {
  ModifierStandard(
      ANumeroSousItem, [&](TypeSousItem& s) { s.Code = ACode; }, TypeVerificationModification::Modifiable);
  return nullptr;
}
IPtr<IResultat> TServiceSousItem::Modifier(uint32_t ANumeroSousItem, TypeSousItem& ASousItem) {
  RemplacerSaufIdent(Table(), ANumeroSousItem, ASousItem);
  return nullptr;
}

// --- statistics of the web space's pages --------------------------------------------------------------

IPtr<IResultat> TServiceStatsPageInternet::CreerSurModele(TypeStatsPageInternet& AStatsPageInternet,
                                                          uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AStatsPageInternet);
  return nullptr;
}
IPtr<IResultat> TServiceStatsPageInternet::Creer(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace,
                                                 TDateTime ADate, uint32_t ANombreDAcces,
                                                 uint32_t ANombreDeVisualisation, TDateTime ATempsSurPage,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeStatsPageInternet& s) {
    s.Onglet = AOnglet;
    s.Espace = AEspace;
    s.Date = ADate;
    s.NombreDAcces = ANombreDAcces;
    s.NombreDeVisualisation = ANombreDeVisualisation;
    s.TempsSurPage = ATempsSurPage;
  });
  return nullptr;
}
IPtr<IResultat> TServiceStatsPageInternet::ModifierNombreDAcces(uint32_t ANumeroStatsPageInternet,
                                                                uint32_t ANombreDAcces) {
  ModifierStandard(ANumeroStatsPageInternet, [&](TypeStatsPageInternet& s) { s.NombreDAcces = ANombreDAcces; });
  return nullptr;
}
IPtr<IResultat> TServiceStatsPageInternet::Supprimer(uint32_t ANumeroStatsPageInternet) {
  Detruire(Table(), ANumeroStatsPageInternet);
  return nullptr;
}

// --- internship subjects ------------------------------------------------------------------------------

IPtr<IResultat> TServiceSujetDeStage::CreerSurModele(TypeSujetDeStage& ASujetDeStage, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASujetDeStage);
  return nullptr;
}
IPtr<IResultat> TServiceSujetDeStage::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeSujetDeStage& s) { s.Libelle = TypeChaineCourte255(ALibelle); });
  return nullptr;
}
IPtr<IResultat> TServiceSujetDeStage::ModifierLibelle(uint32_t ANumeroSujetDeStage, const std::string& ALibelle) {
  ModifierStandard(ANumeroSujetDeStage, [&](TypeSujetDeStage& s) { s.Libelle = TypeChaineCourte255(ALibelle); });
  return nullptr;
}
IPtr<IResultat> TServiceSujetDeStage::Supprimer(uint32_t ANumeroSujetDeStage) {
  Detruire(Table(), ANumeroSujetDeStage);
  return nullptr;
}
// --- subject groupings --------------------------------------------------------------------------------

IPtr<IResultat> TServiceSurMatiere::CreerSurModele(TypeSurMatiere& ASurMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASurMatiere);
  return nullptr;
}
IPtr<IResultat> TServiceSurMatiere::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeSurMatiere& s) { s.Libelle = TypeChaineCourte12(ALibelle); });
  return nullptr;
}
IPtr<IResultat> TServiceSurMatiere::ModifierLibelle(uint32_t ANumeroSurMatiere, const std::string& ALibelle) {
  ModifierStandard(ANumeroSurMatiere, [&](TypeSurMatiere& s) { s.Libelle = TypeChaineCourte12(ALibelle); });
  return nullptr;
}
IPtr<IResultat> TServiceSurMatiere::Supprimer(uint32_t ANumeroSurMatiere) {
  Detruire(Table(), ANumeroSurMatiere);
  return nullptr;
}
// --- zones --------------------------------------------------------------------------------------------

IPtr<IResultat> TServiceZone::CreerSurModele(TypeZone& AZone, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AZone);
  return nullptr;
}
// The table's initial values make it a user zone.
IPtr<IResultat> TServiceZone::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeZone& z) { z.Libelle = TypeChaineCourte20(ALibelle); });
  return nullptr;
}
IPtr<IResultat> TServiceZone::Modifier(uint32_t ANumeroZone, TypeZone& AZone) {
  TXiClientServeur<TypeZone>* table = Table();
  VerifierModifiable(table, ANumeroZone);
  RemplacerSaufIdent(table, ANumeroZone, AZone);
  return nullptr;
}
// A predefined zone is refused whatever AForcerSiParDefaut says: the flag lifts no protection.
IPtr<IResultat> TServiceZone::Supprimer(uint32_t ANumeroZone, bool /*AForcerSiParDefaut*/) {
  TXiClientServeur<TypeZone>* table = Table();
  VerifierSupprimable(table, ANumeroZone);
  table->DetruireCS(ANumeroZone);
  return nullptr;
}
IPtr<IResultat> TServiceZone::SupprimerTableau(const TCardinalDynArray& ATableauZones,
                                               TypeOptionOperationTableau AOption) {
  return TableauStandard(TypeOperationTableau::Suppression, ATableauZones, AOption,
                         [this](uint32_t n) { return Supprimer(n, false); });
}

}  // namespace nv
