// Character entities and line-break helpers of the texts the program reads and writes: the
// translation tables, and the mail and XML writers.
//
// An entity table associates character codes with entity texts ("&amp;"). Decimal references
// ("&#233;") hold a UTF-16 code unit, 0 to 65535. Positions in error messages are 1-based character
// positions. Texts are UTF-8; widths and positions count characters (code points).
//
// The entity tables are immutable once built; the shared instances are process-wide, created on first
// use, and safe to read from any thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/associations.h"
#include "core/chaines.h"

namespace nv {

// Characters 34 "&quot;", 38 "&amp;", 60 "&lt;", 62 "&gt;".
class TEntitesSgml : public TAssociationCardinalString {
  NV_CLASSE(TEntitesSgml, TAssociationCardinalString)
 public:
  TEntitesSgml();

  // The entity text of the character when the table has one, else "&#<code>;".
  std::string EntiteDuCaractere(char32_t ACaractere) const;
  // The shared instance.
  static const TEntitesSgml& Instance();
};

// TEntitesSgml plus 39 "&apos;".
class TEntitesXml : public TEntitesSgml {
  NV_CLASSE(TEntitesXml, TEntitesSgml)
 public:
  TEntitesXml();
  static const TEntitesXml& Instance();
};

// Messages of the entity errors (EConvertError).
inline constexpr const char* MsgEntiteNonTerminee =
    "Une entité n'est pas terminée dans la chaîne '%s' à la position %s";
inline constexpr const char* MsgEntiteInvalide = "L'entité '&#%s;' est invalide, chaîne '%s', position %s";
inline constexpr const char* MsgEntiteInconnue = "L'entité '%s' est inconnue";

// Every named entity becomes its decimal reference; decimal references stay as they are but are
// verified. EConvertError for an entity without ";", an invalid reference or an unknown name.
std::string RemplacerNomsEntitesParCodes(const std::string& AChaine, const TEntitesSgml& ATable);
// Every decimal reference whose code has a name in the table becomes that name; the same errors.
std::string RemplacerCodesEntitesParNoms(const std::string& AChaine, const TEntitesSgml& ATable);
// Named entities become decimal references, then every reference becomes its character, except with
// AGarderAscii those below 128, which end as names again where the table has one.
std::string DecoderEntites(const std::string& AChaine, const TEntitesSgml& ATable, bool AGarderAscii);
// "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;", and with AAvecGuillemets '"' -> "&quot;".
std::string EncoderEntitesXml(const std::string& AChaine, bool AAvecGuillemets);
// Each character the encoding cannot hold is replaced everywhere by its entity.
std::string RemplacerCaracteresHorsCodage(const std::string& AChaine, const TEncodage& AEncodage,
                                          const TEntitesSgml& ATable);

// Line-break styles: 0 CR LF, 1 LF, 2 CR.
std::string TexteFinDeLigne(int32_t AStyle);
// A text without CR or LF comes back unchanged; otherwise every line break takes the style's form.
std::string NormaliserFinsDeLigne(const std::string& AChaine, int32_t AStyle);
// Wraps at blanks to lines of at most ALargeur characters, joined by ASeparateur; existing
// separators stay. A word longer than the width is cut.
std::string CouperTexte(const std::string& AChaine, const std::string& ASeparateur, int32_t ALargeur);
std::string CouperTexteEnLignes(const std::string& AChaine, int32_t ALargeur, int32_t AStyle);

}  // namespace nv
