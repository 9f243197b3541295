// The text and HTML displays of the blacklist's score tables.
#include <string>

#include "app/entites_sgml.h"
#include "net/transport/blacklist.h"
#include "net/transport/internal/tables_blacklist.h"

namespace nv {

namespace {

// Builds four displays of the blacklist: the per-address and per-machine score tables, each as
// separator-delimited text and as an HTML table. Each display takes its records through ParDate,
// so its rows come oldest first, and appends one row per record to a string. The state wording,
// state cell, dotted address and escaping come from small shared helpers. Nothing here changes the
// score tables.
template <class T>
std::string TexteAdresse(const T& ARecord) {
  return std::to_string(ARecord.IP_1) + "." + std::to_string(ARecord.IP_2) + "." + std::to_string(ARecord.IP_3) + "." +
         std::to_string(ARecord.IP_4);
}

// The records of a score table, oldest first (index 2).
template <class T, class Table>
std::vector<T> ParDate(Table& ATable) {
  // The records are gathered into a list of their own, so the displays walk that list and not the
  // index.
  std::vector<T> records;
  // Index 2 gives only article numbers, in date order; each number is then looked up in the table
  // to get its record.
  for (uint32_t numero : ATable.IndexParNumero(2)->NumerosArticles()) records.push_back(ATable.Get(numero));
  return records;
}

const char* EtatTexte(bool AEnBlacklist) { return AEnBlacklist ? TexteEnBlackListe : TexteHorsBlackListe; }

// Both cases give exactly one cell, so a row keeps its number of columns whatever the state.
std::string CelluleEtat(bool AEnBlacklist) {
  // A blacklisted record shows S on red; any other shows a non-breaking space, so the cell still
  // has content.
  return AEnBlacklist ? "<TD align=\"center\" bgcolor=\"#FF0000\" class=contenu>S</TD>"
                      : "<TD class=contenu>&nbsp;</TD>";
}

// For text put between tags: it is encoded so that a character such as < is shown and does not
// open a tag.
std::string Html(const std::string& ATexte) { return EncoderEntitesXml(ATexte, true); }

constexpr const char* DebutTable = "<TABLE cellspacing=\"0\" cellpadding=\"0\">";

}  // namespace

// Gives five fields per record: state, address, time, number of blacklistings, points. An empty
// table gives an empty string.
std::string TClassBlackListageClientServeur::ProduireChainePourAffichageBlackListIP() {
  std::string s;
  // The separator follows every field, the last of a record included, and nothing else marks the
  // end of a record. With ";" two records give ten fields and ten separators, so a reader splits
  // them by counting five at a time.
  const std::string& sep = FSeparateurPourAffichage;
  for (const auto& r : ParDate<internal::TypeScoreIP>(*FScoresIP)) {
    s += EtatTexte(r.EnBlacklist) + sep;
    s += TexteAdresse(r) + sep;
    s += HeureEnChaineLongue(r.DateDeDernierEvenement) + sep;
    s += std::to_string(r.NombreEntreeEnBlackList) + sep;
    s += std::to_string(r.PointBlackList) + sep;
  }
  return s;
}

// Gives seven fields per record, not five: the address and the number of address changes come
// after the points. Adding or moving a field shifts everything a reader finds by position.
std::string TClassBlackListageClientServeur::ProduireChainePourAffichageBlackListMachine() {
  std::string s;
  const std::string& sep = FSeparateurPourAffichage;
  for (const auto& r : ParDate<internal::TypeScoreMachine>(*FScoresMachine)) {
    s += EtatTexte(r.EnBlacklist) + sep;
    s += r.IdentifiantMachine.VersChaine() + sep;
    s += HeureEnChaineLongue(r.DateDeDernierEvenement) + sep;
    s += std::to_string(r.NombreEntreeEnBlackList) + sep;
    s += std::to_string(r.PointBlackList) + sep;
    s += TexteAdresse(r) + sep;
    s += std::to_string(r.NombreChangementIP) + sep;
  }
  return s;
}

// The heading is written even when there is no record. Its five cells must stay in the same order
// as those of the rows below, since only position ties a value to its title.
std::string TClassBlackListageClientServeur::ProduireChainePourAffichageHTMLBlackListIP() {
  std::string s = DebutTable;
  s += "<TR align=center>";
  s += "<TD class=titre width=74px>Heure</TD>";
  s += "<TD class=titre width=100px>IP</TD>";
  s += "<TD class=titre width=34px>Etat</TD>";
  s += "<TD class=titre width=48px>Nb. sus.</TD>";
  s += "<TD class=titreborddroit width=48px>Points</TD>";
  s += "</TR>";
  for (const auto& r : ParDate<internal::TypeScoreIP>(*FScoresIP)) {
    s += "<TR>";
    s += "<TD class=contenubordgauche>" + HeureEnChaineLongue(r.DateDeDernierEvenement) + "</TD>";
    s += "<TD class=contenu>" + TexteAdresse(r) + "</TD>";
    s += CelluleEtat(r.EnBlacklist);
    s += "<TD align=\"center\" class=contenu>" + std::to_string(r.NombreEntreeEnBlackList) + "</TD>";
    s += "<TD align=\"center\" class=contenuborddroit>" + std::to_string(r.PointBlackList) + "</TD>";
    s += "</TR>";
  }
  return s + "</TABLE>";
}

// Six columns, in an order unlike that of the text display, and the points are not shown here.
std::string TClassBlackListageClientServeur::ProduireChainePourAffichageHTMLBlackListMachine() {
  std::string s = DebutTable;
  s += "<TR>";
  s += "<TD class=titre width=74px>Heure</TD>";
  s += "<TD class=titre width=120px>identification</TD>";
  s += "<TD class=titre width=100px>Der.IP</TD>";
  s += "<TD class=titre width=45px>Nb IP</TD>";
  s += "<TD class=titre width=33px>Etat</TD>";
  s += "<TD class=titreborddroit width=47px>Nb. sus.</TD>";
  s += "</TR>";
  for (const auto& r : ParDate<internal::TypeScoreMachine>(*FScoresMachine)) {
    s += "<TR>";
    s += "<TD class=contenuborddroit>" + HeureEnChaineLongue(r.DateDeDernierEvenement) + "</TD>";
    // The identifier is the one column holding text that is neither a number, a time nor a fixed
    // word, so it goes through Html.
    s += "<TD class=contenu>" + Html(r.IdentifiantMachine.VersChaine()) + "</TD>";
    s += "<TD class=contenu>" + TexteAdresse(r) + "</TD>";
    s += "<TD class=contenu>" + std::to_string(r.NombreChangementIP) + "</TD>";
    s += CelluleEtat(r.EnBlacklist);
    s += "<TD class=contenubordgauche>" + std::to_string(r.NombreEntreeEnBlackList) + "</TD>";
    s += "</TR>";
  }
  return s + "</TABLE>";
}

}  // namespace nv
