// The HTML entity table (`TEntitesHtml`): the SGML entities plus the named entities of HTML 4 from code
// 160 up ("&eacute;" for é), and the replacement of every character outside ASCII by its entity, the
// named one where the table has it, else "&#<code>;". Written for the HTML mails, whose bodies then
// travel as plain ASCII.
//
// The shared instance is immutable, created on first use, and safe to read from any thread.
#pragma once

#include <string>

#include "app/entites_sgml.h"

namespace nv {

class TEntitesHtml : public TEntitesSgml {
  NV_CLASSE(TEntitesHtml, TEntitesSgml)
 public:
  TEntitesHtml();
  static const TEntitesHtml& Instance();
};

// Each character of code 128 and above becomes its entity of the table (decimal when unnamed); the
// other characters stay as they are.
std::string RemplacerCaracteresParEntites(const std::string& AChaine, const TEntitesSgml& ATable);

}  // namespace nv
