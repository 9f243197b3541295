// XML form of property trees; see proprietes_xml.h.
#include "app/proprietes_xml.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "core/chaines.h"
#include "core/encodage.h"
#include "core/octets.h"

namespace nv {

using TypeValeurProp = TProprietes::TypeValeurProp;
using TValeurProp = TProprietes::TValeurProp;

namespace {

constexpr const char* Tags[TProprietes::NbTypesProp] = {"Integer", "Cardinal",   "Int64", "Extended", "String",
                                                        "Boolean", "Proprietes", "Set",   "Blob",     "TDateTime"};

const xmlChar* X(const char* ATexte) { return reinterpret_cast<const xmlChar*>(ATexte); }

template <class T>
bool LireNombre(std::string_view ATexte, T& AValeur) {
  ATexte = Rogner(ATexte);
  if (!ATexte.empty() && ATexte.front() == '+') ATexte.remove_prefix(1);
  if (ATexte.empty()) return false;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur);
  return erreur == std::errc() && fin == ATexte.data() + ATexte.size();
}

[[noreturn]] void ErreurConversion(std::string_view ATexte, const char* ANature) {
  throw EConvertError("'" + std::string(ATexte) + "' n'est pas une valeur " + ANature + " correcte");
}

int32_t TexteEnInteger(std::string_view ATexte) {
  int32_t v = 0;
  if (!LireNombre(ATexte, v)) ErreurConversion(ATexte, "entière");
  return v;
}
int64_t TexteEnInt64(std::string_view ATexte) {
  int64_t v = 0;
  if (!LireNombre(ATexte, v)) ErreurConversion(ATexte, "entière");
  return v;
}
bool TexteEnBoolean(std::string_view ATexte) {
  const std::string_view t = Rogner(ATexte);
  if (EgauxSansCasseAscii(t, "true")) return true;
  if (EgauxSansCasseAscii(t, "false")) return false;
  long double v = 0;
  if (!LireNombre(t, v)) ErreurConversion(ATexte, "booléenne");
  return v != 0;
}

// The value of an attribute, empty when absent.
std::string Attribut(xmlNodePtr ANoeud, const char* ANom) {
  xmlChar* valeur = xmlGetProp(ANoeud, X(ANom));
  if (!valeur) return {};
  std::string r(reinterpret_cast<const char*>(valeur));
  xmlFree(valeur);
  return r;
}

std::string Contenu(xmlNodePtr ANoeud) {
  xmlChar* valeur = xmlNodeGetContent(ANoeud);
  if (!valeur) return {};
  std::string r(reinterpret_cast<const char*>(valeur));
  xmlFree(valeur);
  return r;
}

// XML 1.0 cannot carry control characters other than tab, line feed and carriage return, nor
// ill-formed UTF-8: a document holding them could be written but never read back, so they are refused
// when writing.
void VerifierTexteXML(const std::string& ATexte, const std::string& ANom) {
  bool valide = EstUtf8Valide(ATexte);
  for (unsigned char c : ATexte)
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') valide = false;
  if (!valide)
    throw EExceptionSauvegardeurXML("Texte non représentable en XML dans la propriété \"" + ReparerUtf8(ANom) + "\"");
}

}  // namespace

const char* TagTypeProp(TProprietes::TypeTypeProp AType) { return AType < TProprietes::NbTypesProp ? Tags[AType] : ""; }

// --- numbers ----------------------------------------------------------------------------------------

std::string ReelEnTexteXML(long double AValeur) {
  if (std::isnan(AValeur)) return "NAN";
  if (std::isinf(AValeur)) return AValeur < 0 ? "-INF" : "INF";
  if (AValeur == 0) return "0";
  // 15 significant digits, then the shortest general form of them.
  char tampon[64];
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof(tampon), AValeur, std::chars_format::scientific, 14);
  if (erreur != std::errc()) return "0";
  const std::string_view texte(tampon, static_cast<size_t>(fin - tampon));
  const size_t posE = texte.find('e');
  const bool negatif = texte.front() == '-';
  std::string chiffres;
  for (char c : texte.substr(0, posE))
    if (c >= '0' && c <= '9') chiffres += c;
  int exposant = 0;
  std::from_chars(texte.data() + posE + (texte[posE + 1] == '+' ? 2 : 1), texte.data() + texte.size(), exposant);
  while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();

  std::string r = negatif ? "-" : "";
  if (exposant >= 15 || exposant < -4) {
    r += chiffres[0];
    if (chiffres.size() > 1) r += "." + chiffres.substr(1);
    r += "E" + std::to_string(exposant);
  } else if (exposant < 0) {
    r += "0." + std::string(static_cast<size_t>(-exposant - 1), '0') + chiffres;
  } else {
    const size_t entiers = static_cast<size_t>(exposant) + 1;
    if (chiffres.size() <= entiers) {
      r += chiffres + std::string(entiers - chiffres.size(), '0');
    } else {
      r += chiffres.substr(0, entiers) + "." + chiffres.substr(entiers);
    }
  }
  return r;
}

long double TexteXMLEnReel(std::string_view ATexte) {
  long double v = 0;
  if (!LireNombre(ATexte, v)) ErreurConversion(ATexte, "à virgule flottante");
  return v;
}

// --- the saver --------------------------------------------------------------------------------------

void TSauvegardeurXML::Ecrire(const TProprietes* AProps) {
  if (!AProps || !FNode) return;
  for (int i = 0; i < AProps->NbProprietes(); ++i) {
    std::string nom;
    TypeValeurProp v;
    AProps->GetPropNumero(i, nom, v);
    std::string texte;
    bool contenu = false;
    VerifierTexteXML(nom, nom);
    switch (v.TypeProp) {
      case TProprietes::tvInteger: texte = std::to_string(v.VInteger); break;
      case TProprietes::tvCardinal: texte = std::to_string(v.VCardinal); break;
      case TProprietes::tvInt64: texte = std::to_string(v.VInt64); break;
      case TProprietes::tvExtended: texte = ReelEnTexteXML(v.VExtended); break;
      case TProprietes::tvString:
        VerifierTexteXML(v.VString, nom);
        texte = v.VString;
        contenu = true;
        break;
      case TProprietes::tvBoolean: texte = v.VBoolean ? "-1" : "0"; break;
      case TProprietes::tvProprietes: break;
      case TProprietes::tvSet:
        texte = OctetsEnHexadecimal(v.VSet.data(), v.VSet.size());
        contenu = true;
        break;
      case TProprietes::tvBlob:
        if (v.VBuffer && v.VTaille > 0) texte = OctetsEnHexadecimal(v.VBuffer, static_cast<size_t>(v.VTaille));
        contenu = true;
        break;
      case TProprietes::tvTDateTime: texte = ReelEnTexteXML(v.VTDateTime); break;
    }
    xmlNodePtr element = xmlNewTextChild(FNode, nullptr, X(TagTypeProp(v.TypeProp)),
                                         contenu && !texte.empty() ? X(texte.c_str()) : nullptr);
    if (!element) throw EExceptionSauvegardeurXML("Création de l'élément XML impossible : " + nom);
    if (v.TypeProp == TProprietes::tvProprietes) EcrireXML(v.VProprietes, element);
    xmlSetProp(element, X("nom"), X(nom.c_str()));
    if (!contenu && !texte.empty()) xmlSetProp(element, X("val"), X(texte.c_str()));
  }
}

int TSauvegardeurXML::Lire(TProprietes& AProps) {
  AProps.Vider();
  if (!FNode) return 0;
  for (xmlNodePtr noeud = FNode->children; noeud; noeud = noeud->next) {
    const char* nomNoeud = noeud->name ? reinterpret_cast<const char*>(noeud->name) : "";
    int type = -1;
    if (noeud->type == XML_ELEMENT_NODE)
      for (int t = 0; t < TProprietes::NbTypesProp; ++t)
        if (std::strcmp(nomNoeud, Tags[t]) == 0) type = t;
    if (type < 0) throw EExceptionSauvegardeurXML(std::string("Tag de type inconnu : ") + nomNoeud);

    const std::string val = Attribut(noeud, "val");
    std::unique_ptr<TValeurProp> valeur;
    switch (static_cast<TProprietes::TypeTypeProp>(type)) {
      case TProprietes::tvInteger:
        valeur = TValeurProp::Create(TypeValeurProp::DepuisInteger(TexteEnInteger(val)));
        break;
      case TProprietes::tvCardinal:
        valeur = TValeurProp::Create(TypeValeurProp::DepuisCardinal(static_cast<uint32_t>(TexteEnInt64(val))));
        break;
      case TProprietes::tvInt64: valeur = TValeurProp::Create(TypeValeurProp::DepuisInt64(TexteEnInt64(val))); break;
      case TProprietes::tvExtended:
        valeur = TValeurProp::Create(TypeValeurProp::DepuisExtended(TexteXMLEnReel(val)));
        break;
      case TProprietes::tvString: valeur = TValeurProp::Create(TypeValeurProp::DepuisString(Contenu(noeud))); break;
      case TProprietes::tvBoolean:
        valeur = TValeurProp::Create(TypeValeurProp::DepuisBoolean(TexteEnBoolean(val)));
        break;
      case TProprietes::tvProprietes: {
        auto sousArbre = std::make_unique<TProprietes>();
        LireXML(*sousArbre, noeud);
        valeur = TValeurProp::Create(TypeValeurProp::DepuisProprietes(std::move(sousArbre)));
        break;
      }
      case TProprietes::tvSet: {
        TypeSetOfByte set{};
        HexadecimalEnOctetsPartiel(Contenu(noeud), set.data(), set.size(), CasseHexadecimale::Indifferente);
        valeur = TValeurProp::CreateSet(set.data(), static_cast<int32_t>(set.size()));
        break;
      }
      case TProprietes::tvBlob: {
        const std::string texte = Contenu(noeud);
        if (texte.size() / 2 > static_cast<size_t>(INT32_MAX)) throw EExceptionSauvegardeurXML("Blob trop volumineux");
        std::string octets(texte.size() / 2, '\0');
        HexadecimalEnOctetsPartiel(texte, octets.data(), octets.size(), CasseHexadecimale::Indifferente);
        valeur = TValeurProp::CreateBlob(octets.data(), static_cast<int32_t>(octets.size()));
        break;
      }
      case TProprietes::tvTDateTime:
        valeur = TValeurProp::Create(TypeValeurProp::DepuisTDateTime(static_cast<TDateTime>(TexteXMLEnReel(val))));
        break;
    }
    if (!xmlHasProp(noeud, X("nom")))
      throw EConvertError("Attribut \"nom\" absent de l'élément " + std::string(nomNoeud));
    AProps.SetValeur(Attribut(noeud, "nom"), std::move(valeur), false);
  }
  return 0;
}

int TSauvegardeurXML::LireXML(TProprietes& AProps, xmlNodePtr ANode) {
  TSauvegardeurXML sauvegardeur(ANode);
  return sauvegardeur.Lire(AProps);
}

void TSauvegardeurXML::EcrireXML(const TProprietes* AProps, xmlNodePtr ANode) {
  TSauvegardeurXML sauvegardeur(ANode);
  sauvegardeur.Ecrire(AProps);
}

int TSauvegardeurXML::MettreAJourXML(TProprietes& APropsRef, xmlNodePtr ANode, TProprietes* APropsInconnues) {
  TSauvegardeurXML sauvegardeur(ANode);
  return sauvegardeur.MettreAJour(APropsRef, APropsInconnues);
}

}  // namespace nv
