// Conversions of the message enumerations and the labels of the categories.
#include "model/shared/messages_cp.h"

#include <cstring>
#include <iterator>

#include "core/date_heure.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

#define NV_LIBELLE_CM(Nom, Texte) &DeclarerChaineRessource("TableCP_Messages", "Libelle_" #Nom, Texte)

// The labels of the categories, by ordinal.
const TChaineRessource* const GLibellesCategoriesMessage[] = {
    NV_LIBELLE_CM(CM_AbsenceEtRetard, "Récapitulatif"),
    NV_LIBELLE_CM(CM_Absence, "Absence"),
    NV_LIBELLE_CM(CM_Retard, "Retard"),
    NV_LIBELLE_CM(CM_Devoir, "Devoir"),
    NV_LIBELLE_CM(CM_Retenue, "Retenue"),
    NV_LIBELLE_CM(CM_Exclusion, "Exclusion"),
    NV_LIBELLE_CM(CM_TIG, "TIG"),
    NV_LIBELLE_CM(CM_AutrePunition, "Autre"),
    NV_LIBELLE_CM(CM_Punition, "Récapitulatif"),
    NV_LIBELLE_CM(CM_Sanction, "Sanction"),
    NV_LIBELLE_CM(CM_Divers, "Divers"),
    NV_LIBELLE_CM(CM_AbsenceRepas, "Repas"),
    NV_LIBELLE_CM(CM_AbsenceInternat, "Internat"),
    NV_LIBELLE_CM(CM_Stage, "Stage"),
    NV_LIBELLE_CM(CM_Infirmerie, "Santé"),
    NV_LIBELLE_CM(CM_DemandePourRemplacement, "Demande remplacement"),
    NV_LIBELLE_CM(CM_Remplacement, "Remplacement"),
    NV_LIBELLE_CM(CM_Conseil, "Conseil"),
    NV_LIBELLE_CM(CM_SessionConseil, "Session conseil"),
    NV_LIBELLE_CM(CM_Rencontre, "Rencontre"),
    NV_LIBELLE_CM(CM_ResponsableSansEleve, "Responsable seul"),
    NV_LIBELLE_CM(CM_MaitreDeStageSansEleve, "Maître de stage seul"),
    NV_LIBELLE_CM(CM_MotDePasse, "Mot de passe"),
};

#undef NV_LIBELLE_CM

}  // namespace

int32_t EnumereEnEntier(const void* AValeur, const TTypeInfo* AType) {
  if (!AType || AType->Kind != TTypeKind::tkEnumeration)
    throw EConvertError("AValeur doit être un énuméré ou un ensemble");
  int32_t ordinal = 0;
  if (AType->Taille == 1) ordinal = *static_cast<const uint8_t*>(AValeur);
  if (ordinal < AType->Min || ordinal > AType->Max) throw ERangeError("Valeur hors limites");
  return ordinal;
}

int32_t CategorieMessageEnEntier(TypeCategorieMessage ACategorie) {
  return EnumereEnEntier(&ACategorie, InfoType<TypeCategorieMessage>());
}

int32_t GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AGenre) {
  return EnumereEnEntier(&AGenre, InfoType<TypeGenreIndividuMessage>());
}

std::string LibelleCategorieMessage(TypeCategorieMessage ACategorie) {
  const auto ordinal = static_cast<size_t>(ACategorie);
  return ordinal < std::size(GLibellesCategoriesMessage) ? ChargerChaineRessource(*GLibellesCategoriesMessage[ordinal])
                                                         : std::string();
}

}  // namespace nv
