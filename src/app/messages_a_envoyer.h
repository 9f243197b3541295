// Messages queued for users: events that concern a user who may not be connected when they happen (a
// failed automatic archive or save, an SMS warning) wait in a queue, one list per recipient and base,
// kept inside the application parameters XML document until the recipient's messages are taken.
//
// - The message classes are results (`TMessageAvecInfo` and its three kinds) carrying one text of
//   information; they are declared to the class registry so a stored list can recreate them by name.
// - `TListeMessagesParDestinataire`: the messages of one recipient in order of arrival, and its text
//   form: the list's complete serialisation in the elements format, each value followed by "|"
//   (`TFormateurTexteMessages`). Inside a value, "\" is written "\\", "|" is written "\|" and any
//   control character other than tab, CR and LF is written "\x" and two hexadecimal digits, so that
//   every text reads back unchanged and the XML document can always carry it; a "\" followed by
//   anything else is read as itself.
// - `TListeMessagesAEnvoyer`: the queue, a dictionary from "<base identifier>_<recipient>" to a list,
//   saved under the element MESSAGES of a storage root (MESSAGE / CLE / LISTE) after each change.
//
// Ownership: the queue owns its lists; a list holds one counted reference per message; the storage
// root belongs to whoever owns the XML document (the queue never writes the file itself). Lists
// handed out by `GetMessages` belong to the caller. Threads: the main thread only.
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/formatteurs_texte.h"
#include "core/erreur.h"
#include "core/tableaux_instances.h"

namespace nv {

inline constexpr const char* MsgEchecArchivage = "Echec de l'archivage du %s";
inline constexpr const char* MsgEchecSauvegarde = "Echec de la sauvegarde de %s";
inline constexpr const char* MsgAvertissementSMS = "Avertissement SMS :";
inline constexpr const char* MsgCleNonRenseignee = "Clé non renseignée";
inline constexpr const char* MsgNoeudManquant = "Noeud manquant :";
inline constexpr const char* MsgDoubleDeserialisation = "Double désérialisation des messages d'une même clé";

NV_EXCEPTION(ExceptionListeMessagesAEnvoyer, Exception)

// A result that carries a text of information; its own message is empty.
class TMessageAvecInfo : public TResultat {
  NV_OBJET_SERIALISABLE(TMessageAvecInfo, TResultat)
 public:
  explicit TMessageAvecInfo(bool ADetacher) : TResultat(ADetacher) {}
  explicit TMessageAvecInfo(std::string AInfo) : TResultat(true), FInfo(std::move(AInfo)) {}
  // A literal is information, not a Boolean.
  explicit TMessageAvecInfo(const char* AInfo) : TMessageAvecInfo(std::string(AInfo ? AInfo : "")) {}

  const std::string& Info() const { return FInfo; }
  // The result's content, then the information.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  std::string FInfo;
};

class TMessageEchecArchivage : public TMessageAvecInfo {
  NV_OBJET_SERIALISABLE(TMessageEchecArchivage, TMessageAvecInfo)
 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  std::string GetMessage() override;
};

class TMessageEchecSauvegarde : public TMessageAvecInfo {
  NV_OBJET_SERIALISABLE(TMessageEchecSauvegarde, TMessageAvecInfo)
 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  std::string GetMessage() override;
};

// "Avertissement SMS :", CR LF, CR LF, then the information.
class TMessageAvertissementSMS : public TMessageAvecInfo {
  NV_OBJET_SERIALISABLE(TMessageAvertissementSMS, TMessageAvecInfo)
 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  std::string GetMessage() override;
};

// Declares the three message classes to the class registry (so a stored list can be read back).
void DeclarerMessagesReconnus();

// Reads and writes every value as a token followed by "|" (see the top of this file). Reading decodes
// the whole stream once, at the first token (byte-order mark detected, UTF-8 by default); a read with
// no separator left raises EReadError "Erreur de lecture du flux" (or answers -1 without exceptions).
// The stream position follows the tokens consumed.
class TFormateurTexteMessages : public TCustomFormateurTexte {
  NV_CLASSE(TFormateurTexteMessages, TCustomFormateurTexte)
 public:
  // UTF-8, with exceptions, the text headed by the UTF-8 byte-order mark.
  TFormateurTexteMessages(TStream* AStream, bool AOwnedStream);

  int32_t EcrireTexte(const std::string& ATexte) override;
  int32_t LireTexte(std::string& ATexte) override;

  // The escaped form of one value, and back (exposed for the tests of the text form).
  static std::string Echapper(const std::string& ATexte);

 private:
  void ChargerCache();

  std::string FCacheMemoire;
  int32_t FPositionCache = 0;  // 1-based; 0 until the cache is loaded
  int64_t FOrigineFlux = 0;    // bytes of the byte-order mark
  bool FUtf16 = false;
  bool FUtf16GrosBoutiste = false;
};

// The messages of one recipient, in order of arrival (capacity 0, growth step 100).
class TListeMessagesParDestinataire : public TArrayOfInterface {
  NV_ARRAY(TListeMessagesParDestinataire, TArrayOfInterface)
 public:
  using TArrayOfInterface::TArrayOfInterface;
  TListeMessagesParDestinataire() : TArrayOfInterface(0, IncrementTailleParDefaut) {}

  // The message at a position, nil out of range.
  IPtr<IResultat> Message(int32_t AIndice) const;
  // A message of the list has exactly that text.
  bool ContientTexte(const std::string& ATexte) const;
  // A new list holding the same messages (the caller owns it).
  TListeMessagesParDestinataire* Copie() const;

  std::string SerialiserVersXML();
  // Replaces the content by the messages read from the text (errors of the text raise).
  void DeserialiserDepuisXML(const std::string& AXMLString);

  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
};

class TListeMessagesAEnvoyer : public TObject {
  NV_CLASSE(TListeMessagesAEnvoyer, TObject)
 public:
  TListeMessagesAEnvoyer();
  ~TListeMessagesAEnvoyer() override;

  // Keeps the storage root (nil: none) and loads its MESSAGES. A loading error raises
  // ExceptionListeMessagesAEnvoyer (or the reading error of a list); the keys read before it stay.
  void InitialiserPersistance(xmlNodePtr ARacinePersistance);
  // Queues AMessage (nil is ignored) unless the recipient's list of that base already holds a
  // message with the same text; saves after an append.
  void AjouterMessage(const std::string& AIdentifiantBase, const std::string& ADestinataire,
                      const IPtr<IResultat>& AMessage);
  // Takes the recipient's list out of the queue (the caller owns it) and saves; nil when none.
  TListeMessagesParDestinataire* GetMessages(const std::string& AIdentifiantBase, const std::string& ADestinataire);

  static std::string Cle(const std::string& AIdentifiantBase, const std::string& ADestinataire) {
    return AIdentifiantBase + "_" + ADestinataire;
  }
  int32_t NombreCles() const { return static_cast<int32_t>(FListeMessages.size()); }
  const TListeMessagesParDestinataire* Liste(const std::string& ACle) const;
  xmlNodePtr RacinePersistance() const { return FRacinePersistance; }

 private:
  struct TLiberateurListe {
    void operator()(TListeMessagesParDestinataire* AListe) const;
  };
  using TPtrListe = std::unique_ptr<TListeMessagesParDestinataire, TLiberateurListe>;

  void Sauvegarder();
  void ChargerMessage(xmlNodePtr ANoeud);

  std::map<std::string, TPtrListe> FListeMessages;
  xmlNodePtr FRacinePersistance = nullptr;  // not owned
};

}  // namespace nv
