// Test helpers for the HTML journal: the file read as a browser's parser reads it (libxml2's HTML
// parser), and the event lines decoded back into their seven values.
//
// `LireJournalHTML` parses the file and collects the parser's complaints, the script of the head and
// the text of every script element of the body, in order. `DecoderAppel` reads one body script as the
// call `AjouterEvenement ("…", …);` with JavaScript string literals and answers the decoded values
// (nothing when the script is anything else), so a test sees exactly what the viewer receives.
// `HorlogeJournalTest` is a journal clock that moves on one millisecond at each reading.
#pragma once

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <optional>
#include <string>
#include <vector>

#include "app/journal_evenements.h"
#include "core/chaines.h"
#include "core/encodage.h"
#include "core/octets.h"

namespace nv::test {

struct TJournalLu {
  bool Lu = false;
  std::vector<std::string> Erreurs;
  std::string ScriptTete;
  bool AvecCorps = false;
  std::vector<std::string> ScriptsCorps;
  // Elements of the body other than its scripts and its notice (none may come from event texts).
  std::vector<std::string> AutresElements;
};

inline void CollecterErreur(void* AErreurs, xmlErrorPtr AErreur) {
  if (AErreur && AErreur->message) static_cast<std::vector<std::string>*>(AErreurs)->push_back(AErreur->message);
}

inline std::string TexteNoeud(xmlNodePtr ANoeud) {
  xmlChar* contenu = xmlNodeGetContent(ANoeud);
  std::string texte = contenu ? reinterpret_cast<const char*>(contenu) : "";
  xmlFree(contenu);
  return texte;
}

inline bool EstElement(xmlNodePtr ANoeud, const char* ANom) {
  return ANoeud->type == XML_ELEMENT_NODE && xmlStrcasecmp(ANoeud->name, BAD_CAST ANom) == 0;
}

inline TJournalLu LireJournalHTML(const std::string& AOctets) {
  TJournalLu lu;
  xmlSetStructuredErrorFunc(&lu.Erreurs, &CollecterErreur);
  htmlDocPtr doc =
      htmlReadMemory(AOctets.data(), static_cast<int>(AOctets.size()), "journal.html", nullptr, HTML_PARSE_NONET);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (!doc) return lu;
  lu.Lu = true;
  xmlNodePtr racine = xmlDocGetRootElement(doc);
  for (xmlNodePtr partie = racine ? racine->children : nullptr; partie; partie = partie->next) {
    if (EstElement(partie, "head")) {
      for (xmlNodePtr n = partie->children; n; n = n->next)
        if (EstElement(n, "script")) lu.ScriptTete += TexteNoeud(n);
    } else if (EstElement(partie, "body")) {
      lu.AvecCorps = true;
      for (xmlNodePtr n = partie->children; n; n = n->next) {
        if (EstElement(n, "script"))
          lu.ScriptsCorps.push_back(TexteNoeud(n));
        else if (n->type == XML_ELEMENT_NODE && !EstElement(n, "noscript"))
          lu.AutresElements.push_back(reinterpret_cast<const char*>(n->name));
      }
    }
  }
  xmlFreeDoc(doc);
  return lu;
}

// One double-quoted JavaScript string literal at APosition (moved past it), decoded.
inline std::optional<std::string> LireLitteral(const std::string& ACode, size_t& APosition) {
  if (APosition >= ACode.size() || ACode[APosition] != '"') return std::nullopt;
  std::u32string valeur;
  size_t i = APosition + 1;
  while (i < ACode.size() && ACode[i] != '"') {
    const char c = ACode[i];
    if (c == '\r' || c == '\n') return std::nullopt;  // a line break ends the literal: a broken call
    if (c != '\\') {
      // Copy one whole UTF-8 character.
      size_t fin = i + 1;
      while (fin < ACode.size() && (static_cast<unsigned char>(ACode[fin]) & 0xC0) == 0x80) ++fin;
      for (char32_t car : CaracteresDe(ACode.substr(i, fin - i))) valeur += car;
      i = fin;
      continue;
    }
    if (++i >= ACode.size()) return std::nullopt;
    const char e = ACode[i++];
    int chiffres = e == 'x' ? 2 : e == 'u' ? 4 : 0;
    if (chiffres > 0) {
      char32_t code = 0;
      for (int k = 0; k < chiffres; ++k, ++i) {
        const int v = i < ACode.size() ? ValeurChiffreHexadecimal(ACode[i], CasseHexadecimale::Indifferente) : -1;
        if (v < 0) return std::nullopt;
        code = code * 16 + static_cast<char32_t>(v);
      }
      valeur += code;
    } else if (e == 'n') {
      valeur += U'\n';
    } else if (e == 'r') {
      valeur += U'\r';
    } else if (e == 't') {
      valeur += U'\t';
    } else {
      valeur += static_cast<char32_t>(static_cast<unsigned char>(e));
    }
  }
  if (i >= ACode.size()) return std::nullopt;
  APosition = i + 1;
  return TexteDe(valeur);
}

// The seven values of `AjouterEvenement ("…", …);`, nothing when the script is not exactly that call.
inline std::optional<std::vector<std::string>> DecoderAppel(const std::string& AScript) {
  const std::string debut = "AjouterEvenement (";
  if (AScript.compare(0, debut.size(), debut) != 0) return std::nullopt;
  size_t position = debut.size();
  std::vector<std::string> valeurs;
  for (int k = 0; k < 7; ++k) {
    if (k > 0) {
      if (AScript.compare(position, 2, ", ") != 0) return std::nullopt;
      position += 2;
    }
    std::optional<std::string> valeur = LireLitteral(AScript, position);
    if (!valeur) return std::nullopt;
    valeurs.push_back(*valeur);
  }
  if (AScript.substr(position) != ");") return std::nullopt;
  return valeurs;
}

// A journal clock that moves on by one millisecond at each reading, from 05/09/2011 08:30:00.000.
class HorlogeJournalTest {
 public:
  THorodatage operator()() {
    const int64_t ms = (8 * 60 + 30) * 60000 + FMillisecondes++;
    return {2011,
            9,
            5,
            static_cast<int>(ms / 3600000),
            static_cast<int>(ms / 60000 % 60),
            static_cast<int>(ms / 1000 % 60),
            static_cast<int>(ms % 1000)};
  }

 private:
  int64_t FMillisecondes = 0;
};

}  // namespace nv::test
