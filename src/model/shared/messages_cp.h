// The vocabulary of the letters and SMS common to the maker's products: the kinds of person a message
// concerns, the categories of message, the products that send them, the creation origins of the SMS
// templates; their conversion to and from the Integer fields the common tables store
// (`EnumereEnEntier`), and the display label of a category.
//
// The common tables keep these values as plain integers (`_Categorie`, `_GenreDestinataire`...); the
// classes of the school base read them back as the enumerations, from the integer's low byte.
// Threads: any (no state besides the resource strings, declared at static initialisation).
#pragma once

#include <cstdint>
#include <string>

#include "core/type_info.h"
#include "kernel/net_base.h"

namespace nv {

NV_ENUM(TypeGenreIndividuMessage, uint8_t, GIM_Professeur, GIM_Responsable, GIM_Eleve, GIM_PresidentConseil,
        GIM_Personnel, GIM_MaitreDeStage, GIM_IPR)

NV_ENUM(TypeCategorieMessage, uint8_t, CM_AbsenceEtRetard, CM_Absence, CM_Retard, CM_Devoir, CM_Retenue, CM_Exclusion,
        CM_TIG, CM_AutrePunition, CM_Punition, CM_Sanction, CM_Divers, CM_AbsenceRepas, CM_AbsenceInternat, CM_Stage,
        CM_Infirmerie, CM_DemandePourRemplacement, CM_Remplacement, CM_Conseil, CM_SessionConseil, CM_Rencontre,
        CM_ResponsableSansEleve, CM_MaitreDeStageSansEleve, CM_MotDePasse)

NV_ENUM(TypeOrigineCreationSMSType, uint8_t, OCSMST_Utilisateur, OCSMST_Pre_RespAbsenceEleve,
        OCSMST_Pre_RespAbsenceEleveOuverte, OCSMST_Pre_RespCoursManqueEleve, OCSMST_Pre_RespRetardEleve,
        OCSMST_Expl_ProfBonneRentree)

// The product that sent a message: PNV_ZYV, PNV_TAMBRIX or PNV_QV; and the products that may use a
// template.
using TypeProduitMessage = TypeProduitNorvane;
using TypeProduitsMessage = TEnsemble<TypeProduitNorvane, 8>;

// The creation origins of the letter templates, stored as an Integer: 0 for a user's template, 1 to 33
// for the predefined ones (the first and the last are named here).
inline constexpr int32_t OCLT_Utilisateur = 0;
inline constexpr int32_t OCLT_Pre_RespAbsenceEleve1erEnvoi = 1;
inline constexpr int32_t OCLT_Pre_PersonnelConvocationConseils = 33;

// The ordinal of a value of an enumeration described by AType, as the common tables store it: a
// one-byte ordinal (0 for a wider type). EConvertError "AValeur doit être un énuméré ou un ensemble"
// when AType is not an enumeration; ERangeError "Valeur hors limites" when the ordinal is outside
// the type's bounds.
int32_t EnumereEnEntier(const void* AValeur, const TTypeInfo* AType);
int32_t CategorieMessageEnEntier(TypeCategorieMessage ACategorie);
int32_t GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AGenre);

// The enumerations read back from a stored Integer: its low byte.
inline TypeCategorieMessage CategorieMessageDEntier(int32_t AValeur) {
  return static_cast<TypeCategorieMessage>(static_cast<uint8_t>(AValeur & 0xFF));
}
inline TypeGenreIndividuMessage GenreIndividuMessageDEntier(int32_t AValeur) {
  return static_cast<TypeGenreIndividuMessage>(static_cast<uint8_t>(AValeur & 0xFF));
}

// The label of a category for displays ("Absence", "Retard"...); empty for a value past the last one.
std::string LibelleCategorieMessage(TypeCategorieMessage ACategorie);

}  // namespace nv
