// Messages queued for users: the text form of a recipient's list, the queue and its storage in the
// parameters document.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/messages_a_envoyer.h"
#include "core/document_xml.h"
#include "core/flux.h"

namespace nv {
namespace NV_FICHIER {

using ListePtr = UniqueObjet<TListeMessagesParDestinataire>;

// Builds the message used by most tests here and returns it behind the result interface that the
// queue accepts; the lists take it wrapped once more as a plain IInterface.
IPtr<IResultat> EchecSauvegarde(const std::string& AInfo) {
  return IPtr<IResultat>(Creer<TMessageEchecSauvegarde>(AInfo));
}

TEST(MessagesAEnvoyer, TextesDesMessages) {
  EXPECT_EQ(IPtr<IResultat>(Creer<TMessageEchecArchivage>("Cours"))->GetMessage(), "Echec de l'archivage du Cours");
  EXPECT_EQ(EchecSauvegarde("Cours")->GetMessage(), "Echec de la sauvegarde de Cours");
  EXPECT_EQ(IPtr<IResultat>(Creer<TMessageAvertissementSMS>("crédit bas"))->GetMessage(),
            "Avertissement SMS :\r\n\r\ncrédit bas");
  // TMessageAvecInfo on its own stores the information but answers an empty text; the wording
  // comes from the more specific message classes.
  EXPECT_EQ(IPtr<IResultat>(Creer<TMessageAvecInfo>("x"))->GetMessage(), "");
}

TEST(MessagesAEnvoyer, FormeTexteDUneListeAUnMessage) {
  ListePtr liste(Creer<TListeMessagesParDestinataire>());
  liste->AjouterElement(IPtr<IInterface>(EchecSauvegarde("Cours")));
  const std::string texte = liste->SerialiserVersXML();
  // The list's settings, the count, then the message: class name, temporary flag, no sub-result and
  // its information, each followed by the separator; no byte-order mark. Class names travel under
  // their registry names (upper case).
  EXPECT_EQ(texte, "false|100|100|false|false|0|NIL|false|true|true|1|TMESSAGEECHECSAUVEGARDE|false|0|Cours|");
}

TEST(MessagesAEnvoyer, LesInformationsRelisentALIdentique) {
  // Each entry could break the text form: an empty field, separators and backslashes alone,
  // combined or at the end, line breaks and control characters. "\\x41 reste" is a literal
  // backslash followed by x41 and must not come back as "A"; "NIL" must stay text although the
  // settings also write that word.
  const std::vector<std::string> infos = {"Cours",      "",
                                          "a|b",        "|",
                                          "||",         "\\",
                                          "fin\\",      "\\|",
                                          "a\\|b|\\\\", "ligne\r\nsuite\ttab",
                                          "\x01\x1F",   "\\x41 reste",
                                          "accentué €", "NIL"};
  ListePtr liste(Creer<TListeMessagesParDestinataire>());
  // All fourteen messages share one list, so a separator left unescaped in one of them would shift
  // the fields of the messages after it.
  for (const std::string& info : infos) liste->AjouterElement(IPtr<IInterface>(EchecSauvegarde(info)));
  const std::string texte = liste->SerialiserVersXML();

  ListePtr relue(Creer<TListeMessagesParDestinataire>());
  relue->DeserialiserDepuisXML(texte);
  // Checked as fatal because the loop below indexes the list with the positions of infos.
  ASSERT_EQ(relue->NombreElements(), static_cast<int32_t>(infos.size()));
  for (size_t i = 0; i < infos.size(); ++i) {
    // varies: read back from XML, each message is of the class the text names
    auto* message = dynamic_cast<TMessageEchecSauvegarde*>(relue->Message(static_cast<int32_t>(i)).get());
    ASSERT_NE(message, nullptr) << i;
    EXPECT_EQ(message->Info(), infos[i]) << i;
  }
  EXPECT_FALSE(relue->EstTemporaire());
}

// The text carries true both for the list and for its message. The list must still answer false,
// since ListePtr goes on owning it, and its message must be readable.
TEST(MessagesAEnvoyer, UnDrapeauTemporaireLuNeLivrePasLaListeAuRamasseMiettes) {
  ListePtr liste(Creer<TListeMessagesParDestinataire>());
  liste->DeserialiserDepuisXML(
      "true|100|100|false|false|0|NIL|false|true|true|1|TMESSAGEECHECSAUVEGARDE|true|0|Cours|");
  EXPECT_FALSE(liste->EstTemporaire());
  ASSERT_EQ(liste->NombreElements(), 1);
  EXPECT_EQ(liste->Message(0)->GetMessage(), "Echec de la sauvegarde de Cours");
}

TEST(MessagesAEnvoyer, TexteIllisible) {
  struct Cas {
    const char* Texte;
  };
  // In order: no text at all, settings cut after two fields, a count of 1 with no message behind
  // it, a last field without its closing separator, and a word that is not a boolean.
  const std::vector<Cas> cas = {
      {""},
      {"false|100"},
      {"false|100|100|false|false|0|NIL|false|false|false|1|"},
      {"false|100|100|false|false|0|NIL|false|false|false|1|TMessageEchecSauvegarde|false|0|Cours"},
      {"vrai|"}};
  for (const Cas& c : cas) {
    // A new list for each text, so that fields read before one failure cannot influence the next
    // case.
    ListePtr liste(Creer<TListeMessagesParDestinataire>());
    EXPECT_THROW(liste->DeserialiserDepuisXML(c.Texte), std::exception) << c.Texte;
  }
}

TEST(MessagesAEnvoyer, LecteurSansSeparateur) {
  auto* flux = new TMemoryStream();
  flux->WriteBuffer("abc", 3);
  IPtr<IFormatter> f(Creer<TFormateurTexteMessages>(flux, true));
  std::string valeur;
  try {
    // "abc" ends without a separator, so the value is incomplete: the read must raise an error
    // instead of answering the three characters it found.
    f->ReadString(valeur);
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Erreur de lecture du flux");
  }
}

class QueueMessages : public ::testing::Test {
 protected:
  // The queue is attached to this root and writes its MESSAGES node beneath it, so the root has to
  // exist before InitialiserPersistance is called.
  void SetUp() override { FRacine = FDocument.CreerRacine("PARAMETRES"); }

  // The MESSAGE children of the document, as (key, list text).
  std::vector<std::pair<std::string, std::string>> Stockes() {
    // Walks two levels: the MESSAGES nodes under the root, then their children. In each child the
    // CLE element fills the first half of the pair and anything else the second.
    std::vector<std::pair<std::string, std::string>> r;
    for (xmlNodePtr m = FRacine->children; m; m = m->next) {
      if (xmlStrcmp(m->name, BAD_CAST "MESSAGES") != 0) continue;
      for (xmlNodePtr n = m->children; n; n = n->next) {
        std::pair<std::string, std::string> p;
        for (xmlNodePtr e = n->children; e; e = e->next) {
          // xmlNodeGetContent returns an allocated copy; the assignment below copies it into a
          // std::string, after which it must be released with xmlFree.
          xmlChar* t = xmlNodeGetContent(e);
          (xmlStrcmp(e->name, BAD_CAST "CLE") == 0 ? p.first : p.second) = reinterpret_cast<char*>(t);
          xmlFree(t);
        }
        r.push_back(p);
      }
    }
    return r;
  }
  int NombreNoeudsMessages() {
    int n = 0;
    // Counts the nodes instead of testing for one, so that a save which appended a second MESSAGES
    // node beside the old one would be noticed.
    for (xmlNodePtr m = FRacine->children; m; m = m->next) n += xmlStrcmp(m->name, BAD_CAST "MESSAGES") == 0;
    return n;
  }

  TDocumentXML FDocument;
  // Belongs to the tree of FDocument and is never freed separately.
  xmlNodePtr FRacine = nullptr;
};

TEST_F(QueueMessages, AjoutSansDoublonEtCles) {
  TListeMessagesAEnvoyer queue;
  queue.InitialiserPersistance(FRacine);
  queue.AjouterMessage("B1", "101", EchecSauvegarde("x"));
  queue.AjouterMessage("B1", "101", EchecSauvegarde("x"));
  queue.AjouterMessage("B1", "101", EchecSauvegarde("y"));
  queue.AjouterMessage("B2", "101", EchecSauvegarde("x"));
  // Four additions give two keys, B1_101 and B2_101. The repeated "x" under B1 is ignored, while
  // the same "x" under B2 is kept because duplicates are judged within one key.
  ASSERT_EQ(queue.NombreCles(), 2);
  const TListeMessagesParDestinataire* liste = queue.Liste("B1_101");
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->NombreElements(), 2);
  EXPECT_EQ(liste->Message(0)->GetMessage(), "Echec de la sauvegarde de x");
  EXPECT_EQ(liste->Message(1)->GetMessage(), "Echec de la sauvegarde de y");
  EXPECT_EQ(NombreNoeudsMessages(), 1);
  const auto stockes = Stockes();
  ASSERT_EQ(stockes.size(), 2u);
  EXPECT_EQ(stockes[0].first, "B1_101");
  EXPECT_EQ(stockes[1].first, "B2_101");
}

TEST_F(QueueMessages, PriseDesMessages) {
  TListeMessagesAEnvoyer queue;
  queue.InitialiserPersistance(FRacine);
  EXPECT_EQ(queue.GetMessages("B1", "101"), nullptr);
  EXPECT_EQ(NombreNoeudsMessages(), 0);  // an unknown key saves nothing
  queue.AjouterMessage("B1", "101", EchecSauvegarde("x"));
  // GetMessages takes the list out of the queue and hands it to the caller, hence the ListePtr. A
  // second call for the same key therefore finds nothing.
  ListePtr prise(queue.GetMessages("B1", "101"));
  ASSERT_NE(prise, nullptr);
  EXPECT_EQ(prise->NombreElements(), 1);
  EXPECT_EQ(queue.GetMessages("B1", "101"), nullptr);
  EXPECT_EQ(NombreNoeudsMessages(), 0);  // an empty queue writes no MESSAGES node
}

TEST_F(QueueMessages, RelectureDuDocument) {
  {
    // The inner block destroys this queue before the document is read again, so what the second
    // queue finds can only come from the stored text.
    TListeMessagesAEnvoyer queue;
    queue.InitialiserPersistance(FRacine);
    queue.AjouterMessage("B1", "101", EchecSauvegarde("chemin|avec\\séparateurs"));
    queue.AjouterMessage("B1", "7", IPtr<IResultat>(Creer<TMessageAvertissementSMS>("a\r\nb")));
  }
  // Declared before the second queue and so destroyed after it: the queue is attached to nodes of
  // this document.
  TDocumentXML relu;
  relu.ChargerTexte(FDocument.Texte());
  TListeMessagesAEnvoyer queue;
  queue.InitialiserPersistance(relu.Racine());
  ListePtr prise(queue.GetMessages("B1", "101"));
  ASSERT_NE(prise, nullptr);
  EXPECT_EQ(prise->Message(0)->GetMessage(), "Echec de la sauvegarde de chemin|avec\\séparateurs");
  ListePtr sms(queue.GetMessages("B1", "7"));
  ASSERT_NE(sms, nullptr);
  // XML parsers turn a raw CR LF into a single LF, so the carriage return comes back only if it
  // was stored in escaped form.
  EXPECT_EQ(sms->Message(0)->GetMessage(), "Avertissement SMS :\r\n\r\na\r\nb");
}

TEST_F(QueueMessages, ErreursDeChargement) {
  // A valid list text taken from the real serialiser. It contains no XML special characters, so it
  // can be pasted into the elements as it is.
  const std::string bonne = [] {
    ListePtr l(Creer<TListeMessagesParDestinataire>());
    l->AjouterElement(IPtr<IInterface>(EchecSauvegarde("x")));
    return l->SerialiserVersXML();
  }();
  struct Cas {
    std::string Xml;
    std::string Erreur;  // empty: no error
    int ClesChargees;
  };
  const std::string ok = "<MESSAGE><CLE>A_1</CLE><LISTE>" + bonne + "</LISTE></MESSAGE>";
  // An entry without CLE is skipped and the next one still loads, but an empty CLE, a missing
  // LISTE, a repeated key or a truncated list raises an error. In the failing cases the good entry
  // comes first, so it is already loaded when the error occurs.
  const std::vector<Cas> cas = {
      {"<MESSAGE><LISTE>" + bonne + "</LISTE></MESSAGE>" + ok, "", 1},
      {ok + "<MESSAGE><CLE></CLE><LISTE>" + bonne + "</LISTE></MESSAGE>", "Clé non renseignée", 1},
      {ok + "<MESSAGE><CLE>B_1</CLE></MESSAGE>", "Noeud manquant :LISTE", 1},
      {ok + ok, "Double désérialisation des messages d'une même clé", 1},
      {ok + "<MESSAGE><CLE>B_1</CLE><LISTE>false|1</LISTE></MESSAGE>", "Erreur de lecture du flux", 1},
  };
  for (const Cas& c : cas) {
    TDocumentXML doc;
    doc.ChargerTexte("<PARAMETRES><MESSAGES>" + c.Xml + "</MESSAGES></PARAMETRES>");
    TListeMessagesAEnvoyer queue;
    if (c.Erreur.empty()) {
      queue.InitialiserPersistance(doc.Racine());
    } else {
      // Caught by hand to compare the exact message and then go on: the queue is still inspected
      // below, where the entry read before the error must remain.
      try {
        queue.InitialiserPersistance(doc.Racine());
        ADD_FAILURE() << c.Erreur;
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), c.Erreur);
      }
    }
    EXPECT_EQ(queue.NombreCles(), c.ClesChargees) << c.Xml;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
