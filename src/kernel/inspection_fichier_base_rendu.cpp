// The text and JSON renderings of the examination of a database file (see inspection_fichier_base.h).
#include <cstdio>
#include <string>

#include "core/octets.h"
#include "kernel/inspection_fichier_base.h"

namespace nv {

namespace {

// The length of the valid UTF-8 sequence at APosition; 0 when the bytes there are not one.
size_t LongueurUtf8(const std::string& ATexte, size_t APosition) {
  // APosition must be below the text's size: the lead byte is read before any bound is tested. The
  // cast matters because char may be signed, and a byte such as 0xC3 would then compare as
  // negative.
  const auto octet = [&](size_t i) { return static_cast<uint8_t>(ATexte[i]); };
  const uint8_t premier = octet(APosition);
  size_t longueur = 0;
  uint32_t point = 0;
  if (premier < 0x80) return 1;
  // The lead byte's high bits give the sequence length, and its remaining low bits start the code
  // point.
  if ((premier & 0xE0) == 0xC0) {
    longueur = 2;
    point = premier & 0x1F;
  } else if ((premier & 0xF0) == 0xE0) {
    longueur = 3;
    point = premier & 0x0F;
  } else if ((premier & 0xF8) == 0xF0) {
    longueur = 4;
    point = premier & 0x07;
  } else {
    // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot start a sequence.
    return 0;
  }
  // Tested before the loop, so that a sequence cut off by the end of the text is refused without
  // reading past it.
  if (APosition + longueur > ATexte.size()) return 0;
  for (size_t i = 1; i < longueur; ++i) {
    if ((octet(APosition + i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, then (3 << 6) | 0x29
    // gives 0xE9, two bytes long.
    point = (point << 6) | (octet(APosition + i) & 0x3F);
  }
  // Indexed by the length: the smallest code point that needs that many bytes. It refuses overlong
  // forms, for instance C0 80, which decodes to 0, below 0x80. The two leading entries only pad
  // the table, since lengths 0 and 1 never get here. UTF-16 surrogates and values past 0x10FFFF
  // are refused too.
  static constexpr uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < minimum[longueur] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return longueur;
}

// A JSON string: quotes, backslashes and control characters escaped, invalid UTF-8 as U+FFFD.
std::string Json(const std::string& ATexte) {
  std::string sortie = "\"";
  for (size_t i = 0; i < ATexte.size();) {
    const size_t longueur = LongueurUtf8(ATexte, i);
    // Only one byte is skipped, so reading resumes at the next possible lead byte and no valid
    // character after the bad one is lost. A text ending in E2 82 therefore gives two replacement
    // characters, one per byte.
    if (longueur == 0) {
      sortie += "\\ufffd";
      ++i;
      continue;
    }
    const char c = ATexte[i];
    if (longueur == 1) {
      switch (c) {
        case '"': sortie += "\\\""; break;
        case '\\': sortie += "\\\\"; break;
        case '\n': sortie += "\\n"; break;
        case '\r': sortie += "\\r"; break;
        case '\t': sortie += "\\t"; break;
        case '\b': sortie += "\\b"; break;
        case '\f': sortie += "\\f"; break;
        default:
          if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F) {
            // Six characters and the terminating zero, so 8 bytes are enough.
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(static_cast<uint8_t>(c)));
            sortie += code;
          } else {
            sortie += c;
          }
      }
    } else {
      // A valid multi-byte sequence is copied as it is, which JSON allows in a UTF-8 document.
      sortie.append(ATexte, i, longueur);
    }
    i += longueur;
  }
  return sortie + "\"";
}

// A text for a terminal: control characters as \xNN, invalid UTF-8 as U+FFFD.
std::string Lisible(const std::string& ATexte) {
  std::string sortie;
  for (size_t i = 0; i < ATexte.size();) {
    const size_t longueur = LongueurUtf8(ATexte, i);
    if (longueur == 0) {
      // The three UTF-8 bytes of U+FFFD themselves, where Json writes the escape.
      sortie += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    const auto c = static_cast<uint8_t>(ATexte[i]);
    // A line feed in a stored name comes out as \x0A, so a name cannot break the line layout or
    // send an escape sequence starting with byte 0x1B. Backslashes are not doubled, so the result
    // is for reading and cannot be converted back.
    if (longueur == 1 && (c < 0x20 || c == 0x7F)) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(c));
      sortie += code;
    } else {
      sortie.append(ATexte, i, longueur);
    }
    i += longueur;
  }
  return sortie;
}

std::string SignatureHex(uint16_t ASignature) { return "0x" + EntierEnHexadecimal(ASignature, 4); }

std::string Version(const TResultatInspection& AResultat) {
  return std::to_string(AResultat.NoVersion) + "." + std::to_string(AResultat.NoSousVersion) + "." +
         std::to_string(AResultat.NoRelease) + "." + std::to_string(AResultat.NoSousRelease);
}

// Each part brings its own leading comma, so any of them may be missing and the result still
// follows the class name directly.
std::string DetailCommande(const TCommandeInspectee& ACommande) {
  std::string texte;
  if (!ACommande.NomDonnee.empty()) texte += ", donnée " + Lisible(ACommande.NomDonnee);
  // The std::string is needed: adding a char to a literal would move the pointer instead of
  // appending the letter.
  if (ACommande.Nature) texte += std::string(", nature ") + ACommande.Nature;
  if (ACommande.AvecIdent) texte += ", ident " + std::to_string(ACommande.Ident);
  // The flag decides, not the value, because 0 is also the field's default.
  if (ACommande.AvecIdentifiantMethode)
    texte += ", paramètres " + Lisible(ACommande.NomParametres) + ", méthode " +
             std::to_string(ACommande.IdentifiantMethode);
  if (!ACommande.Erreur.empty()) texte += ", illisible : " + Lisible(ACommande.Erreur);
  return texte;
}

// What the text says of a file whose reading class has a layout of its own.
std::string TexteDispositionPropre(const TResultatInspection& AResultat) {
  // Shared by the text rendering and the one-line reason, so that both word it alike.
  return "propre à la classe " + AResultat.ClasseConnue +
         ", que cet outil ne lit pas : les éléments sont devinés avec la disposition des bases de données et le "
         "fichier n'est pas vérifié";
}

// The invariants a file breaks, joined for the one-line reason.
std::string InvariantsEnLigne(const TResultatInspection& AResultat) {
  std::string texte = "invariants non respectés : ";
  for (size_t i = 0; i < AResultat.Invariants.size(); ++i) texte += (i ? " ; " : "") + Lisible(AResultat.Invariants[i]);
  return texte;
}

}  // namespace

std::string RaisonInspection(const TResultatInspection& AResultat) {
  if (AResultat.EstSain()) return {};
  std::string raison = std::string(TexteVerdict(AResultat.Verdict)) + " : ";
  // A file whose walk went through but that breaks invariants.
  if (AResultat.Message.empty() && !AResultat.Invariants.empty()) return raison + InvariantsEnLigne(AResultat);
  // Handled apart from the general case because Message may be empty here: the guessed map may
  // have reached the end of the file, and then there is no exception to quote.
  if (AResultat.Verdict == TypeVerdictInspection::NonVerifie) {
    raison += "disposition " + TexteDispositionPropre(AResultat);
    if (!AResultat.Message.empty())
      raison += " ; la carte devinée s'arrête à l'offset " + std::to_string(AResultat.Position) + " (" +
                AResultat.ClasseException + " : " + Lisible(AResultat.Message) + ")";
    return raison;
  }
  raison += AResultat.ClasseException + " : " + Lisible(AResultat.Message);
  // The offset is left out when it is unknown (-1); offset 0 would be shown.
  if (AResultat.Position >= 0) raison += " (offset " + std::to_string(AResultat.Position) + ")";
  if (AResultat.Verdict == TypeVerdictInspection::JournalTronque)
    raison += " ; les commandes complètes sont rejouées à l'ouverture et la fin tronquée est coupée";
  // Reached when an exception stopped the walk and what was mapped before it also breaks
  // invariants: the reason gives both.
  if (!AResultat.Invariants.empty()) raison += " ; " + InvariantsEnLigne(AResultat);
  return raison;
}

std::string InspectionEnTexte(const TResultatInspection& AResultat) {
  std::string t =
      "Fichier : " + Lisible(AResultat.NomFichier) + " (" + std::to_string(AResultat.TailleFichier) + " octets)\n";
  if (AResultat.EnteteLu) {
    t += "En-tête : signature " + SignatureHex(AResultat.Signature);
    // An empty class name means that no reading class claims the signature. The layout, encoding
    // and base header lines further down are then left out, as they all depend on the class.
    t += AResultat.ClasseConnue.empty() ? " (classe inconnue)" : " (" + AResultat.ClasseConnue + ")";
    t += ", version du fichier " + std::to_string(AResultat.VersionFichier) + "." +
         std::to_string(AResultat.SousVersionFichier) + "\n";
    t += "Application : " + Lisible(AResultat.NomApplication) + " " + Version(AResultat) + "\n";
  } else {
    t += "En-tête : illisible (moins de 276 octets)\n";
  }
  if (!AResultat.ClasseConnue.empty()) {
    if (AResultat.DispositionPropre) t += "Disposition : " + TexteDispositionPropre(AResultat) + "\n";
    t += "Encodage : " + AResultat.Encodage + "\n";
    t += "En-tête de base : ";
    // The count is printed only with the header; without it the field's default 0 would pass for a
    // count read from the file.
    t += AResultat.EnteteNetBase ? "présent, NombreNetDonnees " + std::to_string(AResultat.NombreNetDonnees)
                                 : std::string("absent");
    t += " (" + AResultat.DecisionEnteteNetBase + ")\n";
  }
  t += "Éléments : " + std::to_string(AResultat.Elements.size()) + "\n";
  for (const TElementInspecte& element : AResultat.Elements)
    t += "  " + element.Genre + " " + Lisible(element.Nom) + " : offset " + std::to_string(element.Debut) +
         ", taille " + std::to_string(element.Taille) + "\n";
  t += "Commandes : " + std::to_string(AResultat.Commandes.size()) + "\n";
  for (size_t i = 0; i < AResultat.Commandes.size(); ++i) {
    const TCommandeInspectee& commande = AResultat.Commandes[i];
    // Ranks start at 1, as in the texts of InvariantsFichierBase, so a fault on "commande 3"
    // refers to the line numbered 3 here.
    t += "  " + std::to_string(i + 1) + ". offset " + std::to_string(commande.Debut) + ", taille " +
         std::to_string(commande.Taille) + " : " + Lisible(commande.NomStocke);
    // The designated class is added only when it is known and differs from the stored name, that
    // is, when the journal used an alias.
    if (!commande.NomClasse.empty() && commande.NomClasse != commande.NomStocke) t += " = " + commande.NomClasse;
    t += DetailCommande(commande) + "\n";
  }
  if (!AResultat.Invariants.empty()) {
    t += "Invariants non respectés : " + std::to_string(AResultat.Invariants.size()) + "\n";
    for (const std::string& invariant : AResultat.Invariants) t += "  - " + Lisible(invariant) + "\n";
  }
  // The room runs to the end of the file: zeros from offset 4200 in a file of 5000 bytes give a
  // size of 800.
  if (AResultat.DebutZerosFinaux >= 0)
    t += "Réserve de zéros : offset " + std::to_string(AResultat.DebutZerosFinaux) + ", taille " +
         std::to_string(AResultat.TailleFichier - AResultat.DebutZerosFinaux) + "\n";
  // Only the verdict's word is written; the exception, its message and its offset come from
  // RaisonInspection.
  t += "Verdict : " + std::string(TexteVerdict(AResultat.Verdict)) + "\n";
  return t;
}

std::string InspectionEnJson(const TResultatInspection& AResultat) {
  // Takes the widest type used, so the 8, 16 and 32-bit fields, signed or not, convert without
  // loss; a uint8_t is written as a number, not as a character.
  const auto nombre = [](int64_t AValeur) { return std::to_string(AValeur); };
  std::string j = "{\n  \"fichier\": " + Json(AResultat.NomFichier) +
                  ",\n  \"tailleFichier\": " + nombre(AResultat.TailleFichier) + ",\n  \"entete\": ";
  if (AResultat.EnteteLu) {
    j += "{\"signature\": " + Json(SignatureHex(AResultat.Signature)) +
         ", \"versionFichier\": " + nombre(AResultat.VersionFichier) +
         ", \"sousVersionFichier\": " + nombre(AResultat.SousVersionFichier) +
         ", \"nomApplication\": " + Json(AResultat.NomApplication) + ", \"noVersion\": " + nombre(AResultat.NoVersion) +
         ", \"noSousVersion\": " + nombre(AResultat.NoSousVersion) + ", \"noRelease\": " + nombre(AResultat.NoRelease) +
         ", \"noSousRelease\": " + nombre(AResultat.NoSousRelease) + "}";
  } else {
    j += "null";
  }
  // Without a known class, the encoding and the base header are null rather than empty or false.
  const bool classe = !AResultat.ClasseConnue.empty();
  j += ",\n  \"classeConnue\": " + (classe ? Json(AResultat.ClasseConnue) : "null") +
       ",\n  \"encodage\": " + (classe ? Json(AResultat.Encodage) : "null") +
       ",\n  \"dispositionPropre\": " + (AResultat.DispositionPropre ? "true" : "false") + ",\n  \"enteteNetBase\": ";
  if (classe) {
    j += std::string("{\"present\": ") + (AResultat.EnteteNetBase ? "true" : "false") +
         ", \"nombreNetDonnees\": " + (AResultat.EnteteNetBase ? nombre(AResultat.NombreNetDonnees) : "null") +
         ", \"decision\": " + Json(AResultat.DecisionEnteteNetBase) + "}";
  } else {
    j += "null";
  }
  j += ",\n  \"elements\": [";
  for (size_t i = 0; i < AResultat.Elements.size(); ++i) {
    const TElementInspecte& element = AResultat.Elements[i];
    // The comma goes before each entry except the first, so none trails after the last one, which
    // JSON would refuse.
    j += std::string(i ? "," : "") + "\n    {\"genre\": " + Json(element.Genre) + ", \"nom\": " + Json(element.Nom) +
         ", \"debut\": " + nombre(element.Debut) + ", \"taille\": " + nombre(element.Taille) + "}";
  }
  // An empty list closes at once as [], otherwise the bracket goes on its own line.
  j += AResultat.Elements.empty() ? "]" : "\n  ]";
  j += ",\n  \"commandes\": [";
  for (size_t i = 0; i < AResultat.Commandes.size(); ++i) {
    const TCommandeInspectee& c = AResultat.Commandes[i];
    j += std::string(i ? "," : "") + "\n    {\"debut\": " + nombre(c.Debut) + ", \"taille\": " + nombre(c.Taille) +
         ", \"nomStocke\": " + Json(c.NomStocke) +
         ", \"classe\": " + (c.NomClasse.empty() ? "null" : Json(c.NomClasse)) +
         ", \"donnee\": " + (c.NomDonnee.empty() ? "null" : Json(c.NomDonnee));
    // From here on a key is left out when it does not apply, whereas "classe" and "donnee" are
    // always there, null if empty. A program reading the document must test for the presence of
    // these keys.
    if (c.Nature) j += ", \"nature\": " + Json(std::string(1, c.Nature));
    if (c.AvecIdent) j += ", \"ident\": " + nombre(c.Ident);
    if (c.AvecIdentifiantMethode)
      j +=
          ", \"nomParametres\": " + Json(c.NomParametres) + ", \"identifiantMethode\": " + nombre(c.IdentifiantMethode);
    if (!c.Erreur.empty()) j += ", \"erreur\": " + Json(c.Erreur);
    j += "}";
  }
  j += AResultat.Commandes.empty() ? "]" : "\n  ]";
  // Only for a file that breaks some: a sound file's document stays as it was.
  if (!AResultat.Invariants.empty()) {
    j += ",\n  \"invariants\": [";
    for (size_t i = 0; i < AResultat.Invariants.size(); ++i)
      j += std::string(i ? "," : "") + "\n    " + Json(AResultat.Invariants[i]);
    j += "\n  ]";
  }
  j += ",\n  \"verdict\": " + Json(TexteVerdict(AResultat.Verdict)) +
       ",\n  \"sain\": " + (AResultat.EstSain() ? "true" : "false") + ",\n  \"erreur\": ";
  // The message alone decides: a file that only breaks invariants has a null "erreur" beside a
  // false "sain", and its faults are in "invariants".
  if (AResultat.Message.empty()) {
    j += "null";
  } else {
    j += "{\"exception\": " + Json(AResultat.ClasseException) + ", \"message\": " + Json(AResultat.Message) +
         ", \"position\": " + (AResultat.Position >= 0 ? nombre(AResultat.Position) : "null") + "}";
  }
  // Offsets use -1 for none, so the test is on the sign and not on zero.
  j += ",\n  \"partieTronquee\": " +
       (AResultat.PositionPartieTronquee >= 0 ? nombre(AResultat.PositionPartieTronquee) : std::string("null"));
  j += ",\n  \"reserveZeros\": ";
  if (AResultat.DebutZerosFinaux >= 0) {
    j += "{\"debut\": " + nombre(AResultat.DebutZerosFinaux) +
         ", \"taille\": " + nombre(AResultat.TailleFichier - AResultat.DebutZerosFinaux) + "}";
  } else {
    j += "null";
  }
  return j + "\n}\n";
}

}  // namespace nv
