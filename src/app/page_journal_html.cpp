// The viewer page of the HTML journal and the escaping of the event lines.
//
// The page's script never builds markup from text: rows, cells and choices are made with
// createElement, textContent and Option, so what an event carries lands in text nodes and properties.
// Its code holds no "</" and no "<!--", so the script element ends only where the page ends it.
#include "app/page_journal_html.h"

#include <cstdio>
#include <iterator>

#include "core/encodage.h"

namespace nv {

namespace {

// The page, with LF line breaks (written with CR LF).
constexpr const char* PageVisionneuse = R"PAGE(<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>Journal d'évènements</title>
<style type="text/css">
body { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 12px; color: #000000; background-color: #FFFFFF; }
h1 { font-size: 14px; font-weight: bold; margin: 12px 0 6px 0; }
table.evenements { border-collapse: collapse; width: 100%; }
table.filtres td { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 12px; padding: 2px 6px; }
.titre { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 12px; font-weight: bold; background-color: #D8DFEA; padding: 3px; border-top: 1px solid #7F8FA9; border-bottom: 1px solid #7F8FA9; }
.titrebord { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 12px; font-weight: bold; background-color: #D8DFEA; padding: 3px; border: 1px solid #7F8FA9; }
.contenu { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; padding: 3px; border-bottom: 1px solid #C0C8D4; white-space: pre-wrap; vertical-align: top; }
.contenuborddroit { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; padding: 3px; border-bottom: 1px solid #C0C8D4; border-right: 1px solid #7F8FA9; white-space: pre-wrap; vertical-align: top; }
.contenubordgauche { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; padding: 3px; border-bottom: 1px solid #C0C8D4; border-left: 1px solid #7F8FA9; white-space: pre-wrap; vertical-align: top; }
.contenuvide { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; padding: 3px; border-bottom: 1px solid #C0C8D4; color: #808080; }
</style>
<script type="text/javascript">
var Evenements = [];

function Nombre (ATexte) {
  var n = parseInt(ATexte, 10);
  return isNaN(n) ? 0 : n;
}

// Stores one event with its arrival number and a sortable date read from "dd/mm/yyyy" and
// "hh:mm:ss:z".
function AjouterEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  var d = String(AStringDate).split("/");
  var h = String(AStringTime).split(":");
  var cle = new Date(Nombre(d[2]), Nombre(d[1]) - 1, Nombre(d[0]), Nombre(h[0]), Nombre(h[1]),
                     Nombre(h[2]), Nombre(h[3])).getTime();
  Evenements.push({
    Numero: Evenements.length, Cle: isNaN(cle) ? 0 : cle,
    Valeurs: [String(AProcessID), String(ACategorie), String(APriorite), String(AInfos), String(ADetail),
              String(AStringDate), String(AStringTime)],
    Jour: Nombre(d[0]), Mois: Nombre(d[1]), Heure: Nombre(h[0]), Minute: Nombre(h[1]), Ligne: null
  });
}

// A moment of the year as one number: month, day, hour and minute.
function Moment (AMois, AJour, AHeure, AMinute) {
  return ((AMois * 32 + AJour) * 24 + AHeure) * 60 + AMinute;
}

function Element (ANom, AClasse, ATexte) {
  var e = document.createElement(ANom);
  if (AClasse) e.className = AClasse;
  if (ATexte !== undefined) e.textContent = ATexte;
  return e;
}

function Saisie (AIdent, ATaille) {
  var e = document.createElement("input");
  e.type = "text";
  e.id = AIdent;
  e.size = ATaille;
  e.maxLength = ATaille;
  return e;
}

// A choice list of the distinct values of one column, starting with the empty choice (all).
function Choix (AIdent, AColonne) {
  var liste = document.createElement("select");
  liste.id = AIdent;
  liste.add(new Option("", ""));
  var vus = {};
  var valeurs = [];
  for (var i = 0; i < Evenements.length; i++) {
    var v = Evenements[i].Valeurs[AColonne];
    if (!Object.prototype.hasOwnProperty.call(vus, v)) { vus[v] = true; valeurs.push(v); }
  }
  valeurs.sort();
  for (var j = 0; j < valeurs.length; j++) liste.add(new Option(valeurs[j], valeurs[j]));
  return liste;
}

function LigneBorne (ATitre, APrefixe) {
  var ligne = document.createElement("tr");
  ligne.appendChild(Element("td", "", ATitre));
  var cellule = document.createElement("td");
  cellule.appendChild(document.createTextNode("jour "));
  cellule.appendChild(Saisie(APrefixe + "Jour", 2));
  cellule.appendChild(document.createTextNode(" mois "));
  cellule.appendChild(Saisie(APrefixe + "Mois", 2));
  cellule.appendChild(document.createTextNode(" heure "));
  cellule.appendChild(Saisie(APrefixe + "Heure", 2));
  cellule.appendChild(document.createTextNode(" minute "));
  cellule.appendChild(Saisie(APrefixe + "Minute", 2));
  ligne.appendChild(cellule);
  return ligne;
}

function LigneChoix (ATitre, AListe) {
  var ligne = document.createElement("tr");
  ligne.appendChild(Element("td", "", ATitre));
  var cellule = document.createElement("td");
  cellule.appendChild(AListe);
  ligne.appendChild(cellule);
  return ligne;
}

// A bound of the date range: nothing unless its day and month are given; the hour and minute default
// to the start or the end of the day.
function Borne (APrefixe, ADebut) {
  var jour = document.getElementById(APrefixe + "Jour").value;
  var mois = document.getElementById(APrefixe + "Mois").value;
  if (jour === "" || mois === "") return null;
  var heure = document.getElementById(APrefixe + "Heure").value;
  var minute = document.getElementById(APrefixe + "Minute").value;
  return Moment(Nombre(mois), Nombre(jour), heure === "" ? (ADebut ? 0 : 23) : Nombre(heure),
                minute === "" ? (ADebut ? 0 : 59) : Nombre(minute));
}

// The table row of an event, built once.
function Ligne (AEvenement) {
  if (AEvenement.Ligne) return AEvenement.Ligne;
  var ligne = document.createElement("tr");
  var n = AEvenement.Valeurs.length;
  for (var i = 0; i < n; i++) {
    var texte = AEvenement.Valeurs[i];
    var classe = i === 0 ? "contenubordgauche" : (i === n - 1 ? "contenuborddroit" : "contenu");
    ligne.appendChild(Element("td", texte === "" ? "contenuvide" : classe, texte === "" ? "\u00A0" : texte));
  }
  AEvenement.Ligne = ligne;
  return ligne;
}

function Redessiner () {
  var corps = document.getElementById("CorpsEvenements");
  while (corps.firstChild) corps.removeChild(corps.firstChild);
  var processus = document.getElementById("ChoixProcessID").value;
  var categorie = document.getElementById("ChoixCategorie").value;
  var priorite = document.getElementById("ChoixPriorite").value;
  var debut = Borne("Debut", true);
  var fin = Borne("Fin", false);
  var retenus = [];
  for (var i = 0; i < Evenements.length; i++) {
    var e = Evenements[i];
    var moment = Moment(e.Mois, e.Jour, e.Heure, e.Minute);
    if (processus !== "" && e.Valeurs[0] !== processus) continue;
    if (categorie !== "" && e.Valeurs[1] !== categorie) continue;
    if (priorite !== "" && e.Valeurs[2] !== priorite) continue;
    if (debut !== null && moment < debut) continue;
    if (fin !== null && moment > fin) continue;
    retenus.push(e);
  }
  retenus.sort(function (a, b) { return a.Cle !== b.Cle ? b.Cle - a.Cle : a.Numero - b.Numero; });
  for (var j = 0; j < retenus.length; j++) corps.appendChild(Ligne(retenus[j]));
}

function Initialisation () {
  var zone = document.createElement("div");
  zone.id = "Visionneuse";
  zone.appendChild(Element("h1", "", "Choisissez les filtres à appliquer sur les évènements du journal :"));
  var filtres = Element("table", "filtres");
  var corpsFiltres = document.createElement("tbody");
  corpsFiltres.appendChild(LigneChoix("ProcessID", Choix("ChoixProcessID", 0)));
  corpsFiltres.appendChild(LigneChoix("Catégorie", Choix("ChoixCategorie", 1)));
  corpsFiltres.appendChild(LigneChoix("Priorité", Choix("ChoixPriorite", 2)));
  corpsFiltres.appendChild(LigneBorne("Date de début", "Debut"));
  corpsFiltres.appendChild(LigneBorne("Date de  fin", "Fin"));
  filtres.appendChild(corpsFiltres);
  zone.appendChild(filtres);
  var bouton = document.createElement("input");
  bouton.type = "button";
  bouton.value = "Valider";
  bouton.onclick = Redessiner;
  zone.appendChild(bouton);
  zone.appendChild(Element("h1", "", "Liste des évènements correspondants aux filtres appliqués :"));
  var table = Element("table", "evenements");
  var tete = document.createElement("thead");
  var titres = document.createElement("tr");
  var noms = ["ProcessID", "Catégorie", "Priorité", "Description", "Detail", "Date", "Heure"];
  for (var i = 0; i < noms.length; i++) titres.appendChild(Element("th", "titrebord", noms[i]));
  tete.appendChild(titres);
  table.appendChild(tete);
  var corps = document.createElement("tbody");
  corps.id = "CorpsEvenements";
  table.appendChild(corps);
  zone.appendChild(table);
  document.body.insertBefore(zone, document.body.firstChild);
  Redessiner();
}
</script>
</head>
<body onload="Initialisation()">
<noscript> Pour afficher le journal d'évènements vous devez activer le Javascript.</noscript>)PAGE";

// Copies the text byte by byte and puts a CR before each LF, so "a\nb" comes out as a, CR, LF, b.
// The text must hold LF breaks alone: a CR LF already in it would become CR CR LF. It ends at the
// first zero byte and must not be null. UTF-8 letters pass unchanged, because the byte of LF does
// not occur inside a multi-byte sequence.
std::string AvecCRLF(const char* ATexte) {
  std::string r;
  for (const char* p = ATexte; *p; ++p) {
    if (*p == '\n') r += '\r';
    r += *p;
  }
  return r;
}

void AjouterCode(std::string& ADestination, const char* AModele, unsigned AValeur) {
  char code[12];
  std::snprintf(code, sizeof code, AModele, AValeur);
  ADestination += code;
}

}  // namespace

// The text is built on the first call and kept for the life of the program, so the reference stays
// valid; the language makes that first initialisation happen once even when threads race for it.
// The page leaves its body open: browsers close it at the end of the file, which is what lets
// event lines be appended without rewriting anything.
const std::string& EnteteJournalHTML() {
  // The byte-order mark counts as one only in the first bytes of a file, so this text belongs at
  // the very start. The page literal ends without a line break; the CR LF added here puts the
  // first event on a line of its own.
  static const std::string entete = "\xEF\xBB\xBF" + AvecCRLF(PageVisionneuse) + "\r\n";
  return entete;
}

// Goes once over the bytes of the repaired text and writes to a separate string, so a backslash
// added by one escape is not escaped again. Working on bytes rather than characters is enough: the
// ASCII values tested below do not occur inside a multi-byte UTF-8 sequence. For example <b>
// becomes \x3Cb\x3E, which the script reads back as the same three characters.
std::string ChaineScript(const std::string& ATexte) {
  // The repair comes before the loop so that the test on three-byte sequences below meets whole
  // characters, and so that the bytes written agree with the charset the page declares.
  const std::string texte = ReparerUtf8(ATexte);
  std::string r;
  // An estimate that leaves one eighth for the escapes: 800 bytes reserve 900. A text with more
  // escapes still fits, since the string grows by itself.
  r.reserve(texte.size() + texte.size() / 8);
  for (size_t i = 0; i < texte.size(); ++i) {
    // The cast matters where char is signed: byte 0xE2 would be negative there, would pass the
    // test for control characters below 0x20, and would print as more than two hexadecimal digits.
    const auto c = static_cast<unsigned char>(texte[i]);
    switch (c) {
      case '\\': r += "\\\\"; break;
      case '"': r += "\\\""; break;
      // The event lines put their values between double quotes, where an apostrophe needs no
      // escape; JavaScript reads the escaped form as a plain apostrophe, so the value is the same.
      case '\'': r += "\\'"; break;
      case '\n': r += "\\n"; break;
      case '\r':
        // A CR LF pair counts as one line break. The bound is tested first, so a CR in last
        // position takes the other branch. The extra step over the LF keeps it from being written
        // a second time by its own case.
        if (i + 1 < texte.size() && texte[i + 1] == '\n') {
          r += "\\n";
          ++i;
        } else {
          // A CR followed by anything but LF stays a character of its own: CR CR LF gives \r and
          // then \n, because the first CR has another CR after it and the second one pairs with
          // the LF.
          r += "\\r";
        }
        break;
      case '<':
      // The HTML parser looks for the end of a script element without regard to JavaScript
      // strings, hence a code rather than a backslash before the sign. The two digits are needed:
      // \x takes exactly two, so "<3" becomes \x3C3 and the digit 3 stays text.
      case '>': AjouterCode(r, "\\x%02X", c); break;
      default:
        // The remaining control characters, such as a tab (\x09), and DEL (\x7F). The loop runs on
        // the size of the string, so an embedded zero byte comes here too and gives \x00 instead
        // of ending the text.
        if (c < 0x20 || c == 0x7F) {
          AjouterCode(r, "\\x%02X", c);
        } else if (c == 0xE2 && i + 2 < texte.size() && static_cast<unsigned char>(texte[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(texte[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(texte[i + 2]) == 0xA9)) {
          // U+2028 and U+2029 end a line in older JavaScript.
          AjouterCode(r, "\\u%04X", 0x2000u + (static_cast<unsigned char>(texte[i + 2]) - 0x80u));
          // Skips the two continuation bytes; the loop's own step passes the first. With E2 80 A8
          // the code is 0x2000 + (0xA8 - 0x80) = 0x2028. Other characters that start with E2, such
          // as the euro sign (E2 82 AC), fail the test and are copied byte by byte below.
          i += 2;
        } else {
          // Printable ASCII and the bytes of other UTF-8 sequences go through as they are.
          r += static_cast<char>(c);
        }
    }
  }
  return r;
}

// 5 March 2024 gives "05/03/2024". The page splits this text at the slashes and takes day, month
// and year by position, so the order and the separator must change together with its
// AjouterEvenement. Months count from 1 here; the script subtracts 1 for its own Date.
std::string DateJournal(const THorodatage& AHorodatage) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", AHorodatage.Jour, AHorodatage.Mois, AHorodatage.Annee);
  return texte;
}

// 9 h 5 min 7 s and 45 ms give "09:05:07:45". The page splits at the colons and reads the fourth
// part as a whole number, so 45 means 45 ms and needs no leading zero. With a point before the
// milliseconds that fourth part would be absent and count as 0, and events of the same second
// would sort by arrival alone.
std::string HeureJournal(const THorodatage& AHorodatage) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%02d:%02d:%02d:%d", AHorodatage.Heure, AHorodatage.Minute, AHorodatage.Seconde,
                AHorodatage.Milliseconde);
  return texte;
}

// The line calls a function defined in the page's header, so it works only in a file that starts
// with EnteteJournalHTML. The browser runs the call while it parses the file, before the load
// event; the event list is therefore full when the page builds its filters and its table.
std::string LigneEvenementJournalHTML(int64_t AProcessID, const std::string& ACategorie, const std::string& APriorite,
                                      const std::string& ADescription, const std::string& ADetail,
                                      const THorodatage& AHorodatage) {
  // The order is that of the parameters of AjouterEvenement in the page, which knows the values by
  // position: 0 to 2 feed the choice lists, 5 and 6 are parsed into the sort key and the date
  // filter. The process number travels as text like the others, and the filter compares it as
  // text.
  const std::string valeurs[] = {
      std::to_string(AProcessID), ACategorie, APriorite, ADescription, ADetail, DateJournal(AHorodatage),
      HeureJournal(AHorodatage)};
  std::string ligne = "<SCRIPT>AjouterEvenement (";
  for (size_t i = 0; i < std::size(valeurs); ++i) {
    if (i > 0) ligne += ", ";
    // The quotes are added after the escaping; put in before, they would be escaped as part of the
    // value. An empty value still gives a pair of quotes, so the values after it keep their
    // positions.
    ligne += '"' + ChaineScript(valeurs[i]) + '"';
  }
  // This closing tag is the only one in the line, since "<" in the values has become \x3C. HTML
  // ignores the case of tag names.
  ligne += ");</SCRIPT>";
  return ligne;
}

}  // namespace nv
