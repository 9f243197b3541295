// Table units of the competence framework, in three levels: pillars (`TXiPilierDeCompetence`: a unique
// code, labels, a unique display order), the elements of a pillar (`TXiElementPilierDeCompetence`, one
// per order within the pillar) and the competences of an element (`TXiCompetence`, one per order within
// the element, with a unique competence identifier).
//
// Nine pillars are recognised by fixed codes ("B2I Collège", "B2I Lycée", "LVE-A2", "LANGFRANC",
// "MATH", "INFCOM", "HUMAN", "CIVIQ", "AUTOINI"): such a pillar, its elements and their competences can
// be neither modified nor deleted. The editability test compares the code exactly ("Math" is
// editable); the getters of the fixed pillars look their code up accents and case aside.
//
// `EstModifiable` / `EstSupprimable` of the three tables raise EExceptionArticleInexistant when the pillar
// they come to designates no pillar; those of an element or a competence answer True for a number that
// designates no element or competence (nothing to protect; the services report the missing article).
// Threads: the tables' (main thread only).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationPilier, uint8_t, OCPIL_Utilisateur, OCPIL_LVE_A2, OCPIL_LANGFRANC, OCPIL_MATH, OCPIL_INFCOM,
        OCPIL_HUMAN, OCPIL_CIVIQ, OCPIL_AUTOINI)
enum class TTypeB2I : uint8_t { tb2iAucun, tb2iCollege, tb2iLycee };

// The codes of the fixed pillars.
inline constexpr const char* CodePilierB2ICollege = "B2I Collège";
inline constexpr const char* CodePilierB2ILycee = "B2I Lycée";
inline constexpr const char* CodePilierLVEA2 = "LVE-A2";
inline constexpr const char* CodePilierLangueFrancaise = "LANGFRANC";
inline constexpr const char* CodePilierMathEtCultureSc = "MATH";
inline constexpr const char* CodePilierInfosEtCommunication = "INFCOM";
inline constexpr const char* CodePilierCultureHumaniste = "HUMAN";
inline constexpr const char* CodePilierSocialesEtCiviques = "CIVIQ";
inline constexpr const char* CodePilierAutonomieEtInitiative = "AUTOINI";
inline constexpr std::array<const char*, 9> CodesPiliersFixes = {
    CodePilierB2ICollege,       CodePilierB2ILycee,           CodePilierLVEA2,
    CodePilierLangueFrancaise,  CodePilierMathEtCultureSc,    CodePilierInfosEtCommunication,
    CodePilierCultureHumaniste, CodePilierSocialesEtCiviques, CodePilierAutonomieEtInitiative};

#define NV_TABLE_PilierDeCompetence(E)                  \
  E(Champ, uint32_t, Ident)                             \
  E(Champ, TypeOrigineCreationPilier, OrigineCreation)  \
  E(Champ, std::string, Code)                           \
  E(Champ, std::string, Libelle)                        \
  E(Champ, std::string, LibelleCourt)                   \
  E(Champ, int32_t, Ordre)                              \
  E(Index, Code, Unique, "Code")                        \
  E(Index, CodeEtLibelle, NonUnique, "Code", "Libelle") \
  E(Index, Ordre, Unique, "Ordre")                      \
  E(Cle, NumeroArticleDeCode, Code, Code)               \
  E(Cle, NumeroArticleDOrdre, Ordre, Ordre)

NV_TABLE(PilierDeCompetence)

class TXiPilierDeCompetence : public TXiPilierDeCompetence_Base {
  NV_CLASSE(TXiPilierDeCompetence, TXiPilierDeCompetence_Base)
 public:
  TXiPilierDeCompetence() = default;

  uint32_t GetNumeroParOrdre(int32_t AOrdre) { return NumeroArticleDOrdre(AOrdre); }
  // Exactly (case ignored) without AAuxAccentsPre; with it, accents aside (recherche_sans_accents.h):
  // the first pillar from the place of the accent-free code, accepted when its trimmed code equals the
  // trimmed ACode ignoring case and accents. 0 when none.
  uint32_t GetNumeroParCode(const std::string& ACode, bool AAuxAccentsPre);
  // The fixed pillars, looked up accents aside; 0 when missing.
  uint32_t GetNumeroB2ICollege() { return GetNumeroParCode(CodePilierB2ICollege, true); }
  uint32_t GetNumeroB2ILycee() { return GetNumeroParCode(CodePilierB2ILycee, true); }
  uint32_t GetNumeroLVEA2() { return GetNumeroParCode(CodePilierLVEA2, true); }
  uint32_t GetNumeroLangueFrancaise() { return GetNumeroParCode(CodePilierLangueFrancaise, true); }
  uint32_t GetNumeroMathEtCultureSc() { return GetNumeroParCode(CodePilierMathEtCultureSc, true); }
  uint32_t GetNumeroInfosEtCommunication() { return GetNumeroParCode(CodePilierInfosEtCommunication, true); }
  uint32_t GetNumeroCultureHumaniste() { return GetNumeroParCode(CodePilierCultureHumaniste, true); }
  uint32_t GetNumeroSocialesEtCiviques() { return GetNumeroParCode(CodePilierSocialesEtCiviques, true); }
  uint32_t GetNumeroAutonomieEtInitiative() { return GetNumeroParCode(CodePilierAutonomieEtInitiative, true); }
  // The B2I pillar of lower or upper secondary school; 0 for tb2iAucun.
  uint32_t GetNumeroTypeB2I(TTypeB2I ATypeB2I);
  bool LePilierDeCompetenceEstB2I(uint32_t ANumeroPilier);
  // The pillar's code is none of the nine fixed codes (exact comparison). EExceptionArticleInexistant
  // when ANumeroPilier designates no pillar.
  bool LePilierEstEditable(uint32_t ANumeroPilier) const;
  bool EstModifiable(uint32_t ANumero) override { return LePilierEstEditable(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return LePilierEstEditable(ANumero); }
  // The default pillars of a level: for lower secondary school "LANGFRANC", "LVE-A2", "MATH", "INFCOM",
  // "HUMAN", "CIVIQ", "AUTOINI" in this order, each when found; for upper secondary school "INFCOM".
  TCardinalDynArray NumerosArticlesParDefautDeNiveauCollege();
  TCardinalDynArray NumerosArticlesParDefautDeNiveauLycee();
};

#define NV_TABLE_ElementPilierDeCompetence(E)                                             \
  E(Champ, uint32_t, Ident)                                                               \
  E(Champ, uint32_t, NumeroPilierDeCompetence)                                            \
  E(Champ, int32_t, Ordre)                                                                \
  E(Champ, std::string, CodeReference)                                                    \
  E(Champ, std::string, Libelle)                                                          \
  E(Table, PilierDeCompetence)                                                            \
  E(Index, PilierEtOrdre, Unique, "NumeroPilierDeCompetence", "Ordre")                    \
  E(Index, PilierEtCodeReference, NonUnique, "NumeroPilierDeCompetence", "CodeReference") \
  E(Reference, "NumeroPilierDeCompetence", PilierDeCompetence, NullInterdit)              \
  E(Cle, NumeroArticleDePilierEtOrdre, PilierEtOrdre, NumeroPilierDeCompetence, Ordre)

NV_TABLE(ElementPilierDeCompetence)

class TXiElementPilierDeCompetence : public TXiElementPilierDeCompetence_Base {
  NV_CLASSE(TXiElementPilierDeCompetence, TXiElementPilierDeCompetence_Base)
 public:
  using TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base;

  // The elements of a pillar by reference code; by order (negative orders left out).
  TCardinalDynArray NumerosArticlesDePilierDeCompetenceNumero(uint32_t ANumero);
  TCardinalDynArray NumeroArticlesDePilieTrieeParOrdre(uint32_t ANumeroPilier);
  // The pillar's answer for the element's pillar; True for a number that designates no element.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
};

#define NV_TABLE_Competence(E)                                                                                      \
  E(Champ, uint32_t, Ident)                                                                                         \
  E(Champ, uint32_t, NumeroElementPilierDeCompetence)                                                               \
  E(Champ, int32_t, Ordre)                                                                                          \
  E(Champ, std::string, CodeReference)                                                                              \
  E(Champ, std::string, Libelle)                                                                                    \
  E(Champ, std::string, IDCompetence)                                                                               \
  E(Champ, bool, Optionnel)                                                                                         \
  E(Table, ElementPilierDeCompetence)                                                                               \
  E(Index, ElementPilierDeCompetenceEtOrdre, Unique, "NumeroElementPilierDeCompetence", "Ordre")                    \
  E(Index, ElementPilierDeCompetenceEtCodeReference, NonUnique, "NumeroElementPilierDeCompetence", "CodeReference") \
  E(Index, IdCompetence, Unique, "IDCompetence")                                                                    \
  E(Reference, "NumeroElementPilierDeCompetence", ElementPilierDeCompetence, NullInterdit)                          \
  E(Cle, NumeroArticleDElementPilierDeCompetenceEtOrdre, ElementPilierDeCompetenceEtOrdre,                          \
    NumeroElementPilierDeCompetence, Ordre)

NV_TABLE(Competence)

class TXiCompetence : public TXiCompetence_Base {
  NV_CLASSE(TXiCompetence, TXiCompetence_Base)
 public:
  using TXiCompetence_Base::TXiCompetence_Base;

  // The competence of that identifier (a short string of 5: a longer identifier is never found).
  uint32_t NumeroArticleDIdCompetence(const TypeChaineCourte5& AIdCompetence);
  // The competences of an element by reference code; by order (negative orders left out).
  TCardinalDynArray NumerosArticlesDElementPilierDeCompetenceNumero(uint32_t ANumero);
  TCardinalDynArray NumeroArticlesSelonOrdreDElement(uint32_t ANumeroElementPilier);
  // For each element of the pillar by order, its competences by order.
  TCardinalDynArray NumeroArticlesSelonOrdreDePilier(uint32_t ANumeroPilier);
  // The element table's answer for the competence's element; True for a number that designates no
  // competence.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
};

}  // namespace nv
