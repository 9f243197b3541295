// Messages queued for users: the message results, the text form of a recipient's list and the queue
// stored in the application parameters document.
#include "app/messages_a_envoyer.h"

#include <cstring>
#include <utility>

#include "core/encodage.h"
#include "core/flux.h"
#include "core/octets.h"

namespace nv {

namespace {

constexpr char Separateur = '|';
constexpr char Echappement = '\\';
constexpr const char* MarqueUtf8 = "\xEF\xBB\xBF";

bool EstControleAEchapper(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

const xmlChar* X(const char* ATexte) { return reinterpret_cast<const xmlChar*>(ATexte); }

bool EstElement(xmlNodePtr ANoeud, const char* ANom) {
  return ANoeud && ANoeud->type == XML_ELEMENT_NODE && xmlStrcmp(ANoeud->name, X(ANom)) == 0;
}

xmlNodePtr PremierEnfant(xmlNodePtr AParent, const char* ANom) {
  if (!AParent) return nullptr;
  for (xmlNodePtr n = AParent->children; n; n = n->next)
    if (EstElement(n, ANom)) return n;
  return nullptr;
}

std::string TexteNoeud(xmlNodePtr ANoeud) {
  xmlChar* contenu = xmlNodeGetContent(ANoeud);
  std::string texte = contenu ? reinterpret_cast<const char*>(contenu) : "";
  xmlFree(contenu);
  return texte;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Messages

void TMessageAvecInfo::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FInfo);
}

void TMessageAvecInfo::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadString(FInfo);
}

std::string TMessageEchecArchivage::GetMessage() { return FormaterMessage(MsgEchecArchivage, {Info()}); }

std::string TMessageEchecSauvegarde::GetMessage() { return FormaterMessage(MsgEchecSauvegarde, {Info()}); }

std::string TMessageAvertissementSMS::GetMessage() { return std::string(MsgAvertissementSMS) + "\r\n\r\n" + Info(); }

void DeclarerMessagesReconnus() {
  TMessageEchecArchivage::DeclarerMetaInfoClasse();
  TMessageEchecSauvegarde::DeclarerMetaInfoClasse();
  TMessageAvertissementSMS::DeclarerMetaInfoClasse();
}

NV_SERIALISABLE(TMessageAvecInfo)
NV_SERIALISABLE(TMessageEchecArchivage)
NV_SERIALISABLE(TMessageEchecSauvegarde)
NV_SERIALISABLE(TMessageAvertissementSMS)
NV_SERIALISABLE(TListeMessagesParDestinataire)

// ---------------------------------------------------------------------------------------------------
// TFormateurTexteMessages

TFormateurTexteMessages::TFormateurTexteMessages(TStream* AStream, bool AOwnedStream)
    : TCustomFormateurTexte(nullptr, true, AStream, AOwnedStream, MarqueUtf8) {}

std::string TFormateurTexteMessages::Echapper(const std::string& ATexte) {
  std::string r;
  r.reserve(ATexte.size());
  for (char c : ATexte) {
    const auto u = static_cast<unsigned char>(c);
    if (c == Echappement || c == Separateur) {
      r += Echappement;
      r += c;
    } else if (EstControleAEchapper(u)) {
      r += Echappement;
      r += 'x';
      AjouterOctetHexadecimal(r, u);
    } else {
      r += c;
    }
  }
  return r;
}

int32_t TFormateurTexteMessages::EcrireTexte(const std::string& ATexte) {
  return TCustomFormateurTexte::EcrireTexte(Echapper(ATexte) + Separateur);
}

void TFormateurTexteMessages::ChargerCache() {
  TStream* flux = GetStream();
  const int64_t taille = flux->Size();
  std::string octets(static_cast<size_t>(taille > 0 ? taille : 0), '\0');
  flux->SetPosition(0);
  if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  FUtf16 = false;
  FOrigineFlux = 0;
  if (octets.compare(0, 3, MarqueUtf8) == 0) {
    FOrigineFlux = 3;
    FCacheMemoire = octets.substr(3);
  } else if (octets.size() >= 2 &&
             (static_cast<unsigned char>(octets[0]) == 0xFF || static_cast<unsigned char>(octets[0]) == 0xFE) &&
             static_cast<unsigned char>(octets[0]) + static_cast<unsigned char>(octets[1]) == 0xFF + 0xFE) {
    FUtf16 = true;
    FUtf16GrosBoutiste = static_cast<unsigned char>(octets[0]) == 0xFE;
    FOrigineFlux = 2;
    std::u16string unites;
    for (size_t i = 2; i + 1 < octets.size(); i += 2)
      unites += FUtf16GrosBoutiste ? LireGrosBoutiste<char16_t>(&octets[i]) : LirePetitBoutiste<char16_t>(&octets[i]);
    FCacheMemoire = Utf16VersUtf8(unites);
  } else {
    FCacheMemoire = std::move(octets);
  }
  FPositionCache = 1;
  flux->SetPosition(FOrigineFlux);
}

int32_t TFormateurTexteMessages::LireTexte(std::string& ATexte) {
  ATexte.clear();
  if (FPositionCache == 0 || GetStream()->Position() == 0) ChargerCache();
  const size_t debut = static_cast<size_t>(FPositionCache - 1);
  std::string valeur;
  size_t i = debut;
  bool separateurTrouve = false;
  while (i < FCacheMemoire.size()) {
    const char c = FCacheMemoire[i];
    if (c == Separateur) {
      separateurTrouve = true;
      break;
    }
    if (c == Echappement && i + 1 < FCacheMemoire.size()) {
      const char suivant = FCacheMemoire[i + 1];
      if (suivant == Echappement || suivant == Separateur) {
        valeur += suivant;
        i += 2;
        continue;
      }
      if (suivant == 'x' && i + 3 < FCacheMemoire.size()) {
        const int h = ValeurChiffreHexadecimal(FCacheMemoire[i + 2], CasseHexadecimale::Indifferente);
        const int l = ValeurChiffreHexadecimal(FCacheMemoire[i + 3], CasseHexadecimale::Indifferente);
        if (h >= 0 && l >= 0) {
          valeur += static_cast<char>(h << 4 | l);
          i += 4;
          continue;
        }
      }
    }
    valeur += c;
    ++i;
  }
  if (!separateurTrouve) {
    if (GetWithExceptions()) throw EReadError(MsgErreurLectureFlux);
    return -1;
  }
  const size_t consommes = i + 1 - debut;
  FPositionCache = static_cast<int32_t>(i + 2);
  // The stream position follows the bytes consumed, so that the readers that weigh a count against
  // the rest of the stream see what is left.
  TStream* flux = GetStream();
  const int64_t avance =
      FUtf16 ? 2 * static_cast<int64_t>(Utf8VersUtf16(std::string_view(FCacheMemoire).substr(debut, consommes)).size())
             : static_cast<int64_t>(consommes);
  flux->SetPosition(flux->Position() + avance);
  ATexte = std::move(valeur);
  return static_cast<int32_t>(consommes);
}

// ---------------------------------------------------------------------------------------------------
// TListeMessagesParDestinataire

IPtr<IResultat> TListeMessagesParDestinataire::Message(int32_t AIndice) const {
  return Supports<IResultat>(Elements(AIndice));
}

bool TListeMessagesParDestinataire::ContientTexte(const std::string& ATexte) const {
  for (int32_t i = 0; i < NombreElements(); ++i)
    if (IPtr<IResultat> message = Message(i); message && message->GetMessage() == ATexte) return true;
  return false;
}

TListeMessagesParDestinataire* TListeMessagesParDestinataire::Copie() const {
  auto* copie = Creer<TListeMessagesParDestinataire>();
  for (int32_t i = 0; i < NombreElements(); ++i) copie->AjouterElement(Elements(i));
  return copie;
}

std::string TListeMessagesParDestinataire::SerialiserVersXML() {
  auto* flux = new TMemoryStream();
  IPtr<IFormatter> formateur(Creer<TFormateurTexteMessages>(flux, true));
  SerialiserTout(formateur.get(), TFSElements::ClasseFormat());
  std::string texte(reinterpret_cast<const char*>(flux->Memory()), static_cast<size_t>(flux->Size()));
  if (texte.compare(0, 3, MarqueUtf8) == 0) texte.erase(0, 3);
  return texte;
}

void TListeMessagesParDestinataire::DeserialiserDepuisXML(const std::string& AXMLString) {
  auto* flux = new TMemoryStream();
  const std::string texte = std::string(MarqueUtf8) + AXMLString;
  flux->WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  flux->SetPosition(0);
  IPtr<IFormatter> formateur(Creer<TFormateurTexteMessages>(flux, true));
  DeserialiserTout(formateur.get(), TFSElements::ClasseFormat());
}

void TListeMessagesParDestinataire::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TArrayOfInterface::DeserialiserTout(AFormatter, AFormat);
  // A list belongs to the queue that read it: a temporary flag read from a stored text must not hand
  // it to the garbage collector.
  if (EstTemporaire()) SetEstTemporaire(false);
}

// ---------------------------------------------------------------------------------------------------
// TListeMessagesAEnvoyer

void TListeMessagesAEnvoyer::TLiberateurListe::operator()(TListeMessagesParDestinataire* AListe) const {
  if (AListe) AListe->Free();
}

TListeMessagesAEnvoyer::TListeMessagesAEnvoyer() { DeclarerMessagesReconnus(); }

TListeMessagesAEnvoyer::~TListeMessagesAEnvoyer() = default;

const TListeMessagesParDestinataire* TListeMessagesAEnvoyer::Liste(const std::string& ACle) const {
  auto it = FListeMessages.find(ACle);
  return it == FListeMessages.end() ? nullptr : it->second.get();
}

void TListeMessagesAEnvoyer::InitialiserPersistance(xmlNodePtr ARacinePersistance) {
  FRacinePersistance = ARacinePersistance;
  if (!FRacinePersistance) return;
  xmlNodePtr messages = PremierEnfant(FRacinePersistance, "MESSAGES");
  if (!messages) return;
  for (xmlNodePtr n = messages->children; n; n = n->next)
    if (EstElement(n, "MESSAGE")) ChargerMessage(n);
}

void TListeMessagesAEnvoyer::ChargerMessage(xmlNodePtr ANoeud) {
  xmlNodePtr noeudCle = PremierEnfant(ANoeud, "CLE");
  if (!noeudCle) return;
  const std::string cle = TexteNoeud(noeudCle);
  if (cle.empty()) throw ExceptionListeMessagesAEnvoyer(MsgCleNonRenseignee);
  xmlNodePtr noeudListe = PremierEnfant(ANoeud, "LISTE");
  if (!noeudListe) throw ExceptionListeMessagesAEnvoyer(std::string(MsgNoeudManquant) + "LISTE");
  if (FListeMessages.count(cle)) throw ExceptionListeMessagesAEnvoyer(MsgDoubleDeserialisation);
  TPtrListe liste(Creer<TListeMessagesParDestinataire>());
  liste->DeserialiserDepuisXML(TexteNoeud(noeudListe));
  FListeMessages.emplace(cle, std::move(liste));
}

void TListeMessagesAEnvoyer::AjouterMessage(const std::string& AIdentifiantBase, const std::string& ADestinataire,
                                            const IPtr<IResultat>& AMessage) {
  if (!AMessage) return;
  const std::string cle = Cle(AIdentifiantBase, ADestinataire);
  auto it = FListeMessages.find(cle);
  if (it == FListeMessages.end()) {
    it = FListeMessages.emplace(cle, TPtrListe(Creer<TListeMessagesParDestinataire>())).first;
  } else if (it->second->ContientTexte(AMessage->GetMessage())) {
    return;
  }
  it->second->AjouterElement(IPtr<IInterface>(AMessage));
  Sauvegarder();
}

TListeMessagesParDestinataire* TListeMessagesAEnvoyer::GetMessages(const std::string& AIdentifiantBase,
                                                                   const std::string& ADestinataire) {
  auto it = FListeMessages.find(Cle(AIdentifiantBase, ADestinataire));
  if (it == FListeMessages.end()) return nullptr;
  TListeMessagesParDestinataire* copie = it->second->Copie();
  FListeMessages.erase(it);
  Sauvegarder();
  return copie;
}

void TListeMessagesAEnvoyer::Sauvegarder() {
  if (!FRacinePersistance) return;
  if (xmlNodePtr ancien = PremierEnfant(FRacinePersistance, "MESSAGES")) {
    xmlUnlinkNode(ancien);
    xmlFreeNode(ancien);
  }
  xmlNodePtr messages = nullptr;
  for (auto& [cle, liste] : FListeMessages) {
    if (!messages) messages = xmlNewChild(FRacinePersistance, nullptr, X("MESSAGES"), nullptr);
    xmlNodePtr message = xmlNewChild(messages, nullptr, X("MESSAGE"), nullptr);
    xmlNewTextChild(message, nullptr, X("CLE"), X(cle.c_str()));
    const std::string texte = liste->SerialiserVersXML();
    xmlNewTextChild(message, nullptr, X("LISTE"), X(texte.c_str()));
  }
}

}  // namespace nv
