// The XML formatter.
#include "app/formateur_xml.h"

#include "app/entites_sgml.h"
#include "core/flux.h"

namespace nv {

TFormateurXml::TFormateurXml(bool AAvecExceptions, std::string AEnteteXml, bool AOwnedStream, TStream* AStream)
    : TCustomFormateurTexte(nullptr, AAvecExceptions, AStream, AOwnedStream, EnteteXmlUtf8),
      FEnteteXml(std::move(AEnteteXml)) {}

void TFormateurXml::Charger() {
  TStream* flux = GetStream();
  if (FCharge || !flux || flux->Position() != 0) return;
  const int64_t taille = flux->Size();
  std::string octets(static_cast<size_t>(taille > 0 ? taille : 0), '\0');
  if (taille > 0) flux->ReadBuffer(octets.data(), taille);
  if (!FDocument.Charger(octets)) throw Exception(MsgXmlMalForme);
  FListeNoeud = SelectionnerNoeuds(FDocument.Noeud(), "//*|//text()");
  FIndiceNoeud = 0;
  FCharge = true;
}

int32_t TFormateurXml::LireTexte(std::string& ATexte) {
  Charger();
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

int32_t TFormateurXml::WriteString(const std::string& AValeur) { return EcrireTexte(EncoderEntitesXml(AValeur, false)); }

int32_t TFormateurXml::WriteStartingBlock(const std::string& ANom) {
  FBalisesAFermer.push_back(ANom);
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
  ++FIndiceNoeud;
  return 0;
}

}  // namespace nv
