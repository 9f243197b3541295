// The XML formatter.
#include "app/formateur_xml.h"

#include <cstdio>

#include "app/entites_sgml.h"
#include "core/date_heure.h"
#include "core/flux.h"

namespace nv {

// AValeur is assigned only at the end, so a text that is refused leaves it untouched.
bool TexteIsoEnDateHeure(const std::string& ATexte, TDateTime& AValeur) {
  int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0, lus = 0;
  if (std::sscanf(ATexte.c_str(), "%4d-%2d-%2d%n", &annee, &mois, &jour, &lus) != 3) return false;
  // %n gave the number of characters consumed: for "2012-05-03T10:11:12" it is 10, and the loop
  // then steps over the "T" to index 11. What follows the seconds is ignored.
  size_t i = static_cast<size_t>(lus);
  while (i < ATexte.size() && (ATexte[i] < '0' || ATexte[i] > '9')) ++i;
  if (i >= ATexte.size() || std::sscanf(ATexte.c_str() + i, "%2d:%2d:%2d", &heure, &minute, &seconde) != 3)
    return false;
  TDateTime date = 0;
  if (!TryEncoderDate(annee, mois, jour, date) || heure < 0 || heure > 23 || minute < 0 || minute > 59 || seconde < 0 ||
      seconde > 59)
    return false;
  // The time is added as a fraction of a day: 10:11:12 is 36672 seconds, about 0.4244.
  AValeur = date + (heure * 3600 + minute * 60 + seconde) / 86400.0;
  return true;
}

TFormateurXml::TFormateurXml(bool AAvecExceptions, std::string AEnteteXml, bool AOwnedStream, TStream* AStream)
    : TCustomFormateurTexte(nullptr, AAvecExceptions, AStream, AOwnedStream, EnteteXmlUtf8),
      FEnteteXml(std::move(AEnteteXml)) {}

void TFormateurXml::Charger() {
  TStream* flux = GetStream();
  // If the first read finds the stream away from its start, nothing is loaded and the node list
  // stays empty: values then read as nothing and a starting block raises.
  if (FCharge || !flux || flux->Position() != 0) return;
  const int64_t taille = flux->Size();
  std::string octets(static_cast<size_t>(taille > 0 ? taille : 0), '\0');
  if (taille > 0) flux->ReadBuffer(octets.data(), taille);
  if (!FDocument.Charger(octets)) throw Exception(MsgXmlMalForme);
  // Elements and texts share one list: "<a><b>x</b></a>" gives a, b, x. Closing tags have no
  // entry, so an ending block has nothing to move past.
  FListeNoeud = SelectionnerNoeuds(FDocument.Noeud(), "//*|//text()");
  FIndiceNoeud = 0;
  FCharge = true;
}

int32_t TFormateurXml::LireTexte(std::string& ATexte) {
  Charger();
  // An element found here is not consumed, so it is still in place for the next starting block.
  if (FIndiceNoeud >= FListeNoeud.size() || !EstTexte(FListeNoeud[FIndiceNoeud])) return 0;
  ATexte = ValeurNoeud(FListeNoeud[FIndiceNoeud++]);
  return static_cast<int32_t>(ATexte.size());
}

int32_t TFormateurXml::ReadString(std::string& AValeur) {
  std::string texte;
  const int32_t lu = LireTexte(texte);
  AValeur = lu > 0 ? texte : std::string();
  return lu;
}

int32_t TFormateurXml::ReadTDateTime(TDateTime& AValeur) {
  std::string texte;
  const int32_t lu = LireTexte(texte);
  if (lu <= 0) return lu;
  // The text node has already been passed when this raises, so a later read continues after it.
  if (!TexteIsoEnDateHeure(texte, AValeur)) throw EConvertError("'" + texte + "' n'est pas une date correcte");
  return lu;
}

int32_t TFormateurXml::WriteString(const std::string& AValeur) {
  return EcrireTexte(EncoderEntitesXml(AValeur, false));
}

int32_t TFormateurXml::WriteStartingBlock(const std::string& ANom) {
  FBalisesAFermer.push_back(ANom);
  // The name is written as given, without entity encoding, so it must already be a valid element
  // name.
  return EcrireTexte("<" + ANom + ">");
}

int32_t TFormateurXml::WriteEndingBlock() {
  if (FBalisesAFermer.empty()) throw Exception(MsgBalisesNeConcordentPas);
  const std::string nom = FBalisesAFermer.back();
  FBalisesAFermer.pop_back();
  return EcrireTexte("</" + nom + ">");
}

int32_t TFormateurXml::ReadStartingBlock(const std::string& ANom) {
  Charger();
  if (FIndiceNoeud >= FListeNoeud.size() || !EstElement(FListeNoeud[FIndiceNoeud]) ||
      NomNoeud(FListeNoeud[FIndiceNoeud]) != ANom)
    throw Exception(MsgTypeNoeudInattendu);
  // Reached only on a match; after a mismatch the position is unchanged.
  ++FIndiceNoeud;
  return 0;
}

}  // namespace nv
