// The helpers of one exchange with the national synchronisation service (synchro_sconet.h).
#include "exchange/stsweb/synchro_sconet.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <cstring>
#include <exception>
#include <utility>

#include "app/application_commune.h"
#include "core/chaines.h"
#include "core/objet.h"

namespace nv {

using enum TypeStatutTacheSynchro;
using enum TypeErreurTacheSynchro;

// --- the errors ------------------------------------------------------------------------------------------

void TListeErreursSynchroSconet::AjouterErreur(const std::string& ACode, TypeErreurTacheSynchro AType,
                                               const std::string& AMessage, const std::string& ADetail) {
  FListe.push_back({ACode, AType, AMessage, ADetail});
}

// Turns the 1-based index into a position: with two errors, 2 gives FListe[1], while 0 and 3 give
// null, which the getters turn into empty values. The pointer holds only until the next
// AjouterErreur, since push_back may move the elements.
const TErreurSynchroSconet* TListeErreursSynchroSconet::Erreur(int32_t AIndex) const {
  return AIndex >= 1 && AIndex <= GetNombreErreurs() ? &FListe[static_cast<size_t>(AIndex - 1)] : nullptr;
}

std::string TListeErreursSynchroSconet::GetCodeErreur(int32_t AIndex) const {
  const TErreurSynchroSconet* e = Erreur(AIndex);
  return e ? e->FCodeErreur : std::string();
}

std::string TListeErreursSynchroSconet::GetStrTypeErreur(int32_t AIndex) const {
  return TexteTypeErreurSynchro(GetTypeErreur(AIndex));
}

TypeErreurTacheSynchro TListeErreursSynchroSconet::GetTypeErreur(int32_t AIndex) const {
  const TErreurSynchroSconet* e = Erreur(AIndex);
  return e ? e->FTypeErreur : ETS_AUCUN;
}

std::string TListeErreursSynchroSconet::GetMessageErreur(int32_t AIndex) const {
  const TErreurSynchroSconet* e = Erreur(AIndex);
  return e ? e->FMessageErreur : std::string();
}

std::string TListeErreursSynchroSconet::GetDetailErreur(int32_t AIndex) const {
  const TErreurSynchroSconet* e = Erreur(AIndex);
  return e ? e->FDetailErreur : std::string();
}

std::string TexteTypeErreurSynchro(TypeErreurTacheSynchro AType) {
  switch (AType) {
    case ETS_TIMEOUT: return "Dépassement de temps";
    case ETS_CONNEXION: return "Connexion";
    case ETS_METIER: return "Metier";
    case ETS_TECHNIQUE: return "Technique";
    case ETS_XML_INVALIDE: return "XML Invalide";
    case ETS_AUCUN: break;
  }
  return std::string();
}

// --- the wait object -------------------------------------------------------------------------------------

namespace {

class TAttenteRetourAsynchrone : public TObjetInterfacable, public virtual IAttenteRetourAsynchrone {
  NV_CLASSE(TAttenteRetourAsynchrone, TObjetInterfacable)
 public:
  // A zero or negative total puts the end at the clock's maximum, so Etape never reaches it. The
  // steady clock keeps the limit unaffected by changes to the system time.
  explicit TAttenteRetourAsynchrone(std::chrono::milliseconds AAttenteTotale)
      : TObjetInterfacable(true),
        FFin(AAttenteTotale.count() > 0 ? std::chrono::steady_clock::now() + AAttenteTotale
                                        : std::chrono::steady_clock::time_point::max()) {}
  // The checks come before the messages are processed, so an interrupt raised by one of those
  // messages takes effect at the next step. FInterrompue is never reset: once interrupted, every
  // later step throws, and a new request needs a new object.
  int32_t Etape() override {
    if (std::chrono::steady_clock::now() >= FFin) FInterrompue = true;
    if (FInterrompue) throw EInterruptionSynchro();
    if (QCoreApplication::instance()) TraiterMessagesEnSauvantCourants();
    return 0;
  }
  void Reveiller() override {
    // Wakes the calling thread's event dispatcher, so that a loop asleep in it runs again; without
    // a dispatcher nothing happens.
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
  }
  void Interrompre() override { FInterrompue = true; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAttenteRetourAsynchrone>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  int32_t FInterrompue = 0;
  std::chrono::steady_clock::time_point FFin;
};

}  // namespace

IPtr<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone(std::chrono::milliseconds AAttenteTotale) {
  return IPtr<IAttenteRetourAsynchrone>(
      static_cast<IAttenteRetourAsynchrone*>(Creer<TAttenteRetourAsynchrone>(AAttenteTotale)));
}

// --- the status answer -----------------------------------------------------------------------------------

namespace {

// The SAX handler of a status answer: the element whose first text chunk is awaited, the task, the state
// and the error being read.
struct TInfoXML {
  std::string FCurrentNode;
  std::string FID;
  TypeStatutTacheSynchro FStatut = ST_AUCUN;
  TListeErreursSynchroSconet FListeErreurs;
  TErreurSynchroSconet FErreur;
  bool FHostile = false;
  // The text chunk being read: the parser may hand one run of text in several pieces.
  std::string FTexte;
  bool FTexteEnCours = false;
};

// The callbacks receive the parser context itself, because the parser is created with null user
// data; the reading state hangs from its _private field, which must be set before any parsing.
TInfoXML& Info(void* AContexte) { return *static_cast<TInfoXML*>(static_cast<xmlParserCtxtPtr>(AContexte)->_private); }

// The flag is kept besides stopping the parser, so that GetInformationsStream rejects the whole
// answer even where libxml2 would still call the document well-formed, as it can after a namespace
// error.
void Refuser(void* AContexte) {
  Info(AContexte).FHostile = true;
  xmlStopParser(static_cast<xmlParserCtxtPtr>(AContexte));
}

// Case does not matter but the text is compared whole, without trimming: "en_cours" gives
// ST_EN_COURS, while an unknown word or one with spaces around it gives ST_ERREUR, so an
// unforeseen state is never taken for success.
TypeStatutTacheSynchro StatutDeTexte(const std::string& ATexte) {
  const std::string t = MajusculesAscii(ATexte);
  if (t == "EN_ATTENTE") return ST_EN_ATTENTE;
  if (t == "EN_COURS") return ST_EN_COURS;
  if (t == "TIMEOUT") return ST_TIMEOUT;
  if (t == "REUSSI") return ST_REUSSI;
  return ST_ERREUR;
}

TypeErreurTacheSynchro TypeDeTexte(const std::string& ATexte) {
  const std::string t = MajusculesAscii(ATexte);
  if (t == "TECHNIQUE") return ETS_TECHNIQUE;
  if (t == "METIER") return ETS_METIER;
  if (t == "XML_INVALIDE") return ETS_XML_INVALIDE;
  return ETS_AUCUN;
}

void FinirTexte(TInfoXML& info);

// Pending text is finished first, while FCurrentNode still names the element it belongs to; the
// other way round it would go to the new element. In "<statut>EN_COURS<x/>", EN_COURS is thus
// stored as the state before x becomes the current element.
void Debut(void* AContexte, const xmlChar* ANomLocal, const xmlChar*, const xmlChar*, int, const xmlChar**,
           int ANombreAttributs, int, const xmlChar** AAttributs) {
  TInfoXML& info = Info(AContexte);
  FinirTexte(info);
  const std::string nom = reinterpret_cast<const char*>(ANomLocal);
  info.FCurrentNode = nom;
  // FID starts with the identifier the caller already knew, so the attribute is read only when
  // there was none.
  if (nom == "tache" && info.FID.empty()) {
    // Five pointers an attribute: local name, prefix, URI, value start, value end.
    for (int i = 0; i < ANombreAttributs; ++i) {
      const xmlChar** a = AAttributs + 5 * i;
      if (std::strcmp(reinterpret_cast<const char*>(a[0]), "id") != 0) continue;
      // The value is not null-terminated: it lies inside the parser's buffer, so its length must
      // come from the two pointers.
      info.FID.assign(reinterpret_cast<const char*>(a[3]), static_cast<size_t>(a[4] - a[3]));
      break;
    }
  } else if (nom == "erreur") {
    // An error element sets the state by itself, even without a statut element; a statut read
    // later replaces it. FErreur is emptied so that a field absent from this error does not keep
    // the previous one's value.
    info.FStatut = ST_ERREUR;
    info.FErreur = TErreurSynchroSconet{};
  }
}

void Fin(void* AContexte, const xmlChar* ANomLocal, const xmlChar*, const xmlChar*) {
  TInfoXML& info = Info(AContexte);
  FinirTexte(info);
  // Clearing the name makes the white space between elements ignored, since Texte drops whatever
  // arrives with no element awaited.
  info.FCurrentNode.clear();
  if (std::strcmp(reinterpret_cast<const char*>(ANomLocal), "erreur") == 0)
    info.FListeErreurs.AjouterErreur(info.FErreur.FCodeErreur, info.FErreur.FTypeErreur, info.FErreur.FMessageErreur,
                                     info.FErreur.FDetailErreur);
}

// One chunk of text for the awaited element, which is then no longer awaited.
void PrendreTexte(TInfoXML& info, const std::string& texte) {
  if (info.FCurrentNode.empty()) return;
  // The name is taken out at once, so only the first run counts: in "<message>a<b/>c</message>",
  // "a" is kept and "c" ignored. Text directly inside tache or erreur matches no name and is
  // dropped.
  const std::string nom = std::exchange(info.FCurrentNode, std::string());
  if (nom == "statut")
    info.FStatut = StatutDeTexte(texte);
  else if (nom == "type")
    info.FErreur.FTypeErreur = TypeDeTexte(texte);
  else if (nom == "message")
    info.FErreur.FMessageErreur = texte;
  else if (nom == "code")
    info.FErreur.FCodeErreur = texte;
  else if (nom == "detail")
    info.FErreur.FDetailErreur = texte;
}

// The run of text ends at the next markup.
void FinirTexte(TInfoXML& info) {
  if (!info.FTexteEnCours) return;
  // Does nothing without pending text, so an empty element such as "<code></code>" leaves its
  // field at the default value.
  info.FTexteEnCours = false;
  PrendreTexte(info, std::exchange(info.FTexte, std::string()));
}

void Texte(void* AContexte, const xmlChar* ATexte, int ALongueur) {
  TInfoXML& info = Info(AContexte);
  if (info.FCurrentNode.empty()) return;
  // Pieces are joined rather than taken one by one: "A &amp; B" arrives as "A ", "&" and " B", and
  // taking the first alone would lose the rest.
  info.FTexte.append(reinterpret_cast<const char*>(ATexte), static_cast<size_t>(ALongueur));
  info.FTexteEnCours = true;
}

// A CDATA section counts as a run of its own. Text before it is taken first and uses up the
// element, so in "<detail>abc<![CDATA[def]]></detail>" the detail is "abc"; with nothing before
// the section it is "def".
void SectionCData(void* AContexte, const xmlChar* ATexte, int ALongueur) {
  TInfoXML& info = Info(AContexte);
  FinirTexte(info);
  PrendreTexte(info, std::string(reinterpret_cast<const char*>(ATexte), static_cast<size_t>(ALongueur)));
}

void Commentaire(void* AContexte, const xmlChar*) { FinirTexte(Info(AContexte)); }
void Instruction(void* AContexte, const xmlChar*, const xmlChar*) { FinirTexte(Info(AContexte)); }

// Any DOCTYPE ends the reading, before an entity it declares could be expanded.
void SousEnsemble(void* AContexte, const xmlChar*, const xmlChar*, const xmlChar*) { Refuser(AContexte); }
void Entite(void* AContexte, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) { Refuser(AContexte); }
// Reached for named entities other than the five predefined ones, which libxml2 resolves itself;
// "&amp;" therefore stays usable in a message.
xmlEntityPtr ReferenceEntite(void* AContexte, const xmlChar*) {
  Refuser(AContexte);
  return nullptr;
}
void Erreur(void* AContexte, const char*, ...) { Refuser(AContexte); }

}  // namespace

// Everything is read into a local TInfoXML and copied out only once the whole answer is accepted,
// so a document that breaks halfway leaves neither an identifier nor partial errors with the
// caller.
void TUtilitaireSynchroSconet::GetInformationsStream(const std::string& AReponse, std::string& AIDTache,
                                                     TypeStatutTacheSynchro& AStatut,
                                                     TListeErreursSynchroSconet& AErreurs) {
  TInfoXML info;
  info.FID = AIDTache;
  bool lu = false;
  // The size is tested before the parser sees a byte; it also keeps the conversion of the length
  // to int below within range.
  if (AReponse.size() <= TailleMaximaleReponseSynchro) {
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    // Without this mark libxml2 would not call the namespace-aware element handlers set below.
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = Debut;
    sax.endElementNs = Fin;
    sax.characters = Texte;
    sax.cdataBlock = SectionCData;
    sax.comment = Commentaire;
    sax.processingInstruction = Instruction;
    sax.internalSubset = SousEnsemble;
    sax.externalSubset = SousEnsemble;
    sax.entityDecl = Entite;
    sax.getEntity = ReferenceEntite;
    sax.error = Erreur;
    sax.fatalError = Erreur;
    if (xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(&sax, nullptr, nullptr, 0, nullptr)) {
      ctxt->_private = &info;
      xmlCtxtUseOptions(ctxt, XML_PARSE_NONET);
      ctxt->_private = &info;
      // The final 1 says that no more data follows, so a truncated or empty answer is reported as
      // an error instead of being left waiting for its end.
      const int fin = xmlParseChunk(ctxt, AReponse.data(), static_cast<int>(AReponse.size()), 1);
      lu = fin == 0 && ctxt->wellFormed && !info.FHostile;
      xmlFreeParserCtxt(ctxt);
    }
  }
  if (!lu) {
    // An answer that is not a plain well-formed status answer: nothing of it is taken.
    AStatut = ST_ERREUR;
    AErreurs.AjouterErreur(std::string(), ETS_XML_INVALIDE, MsgReponseXMLInvalide, std::string());
    return;
  }
  AIDTache = info.FID;
  AStatut = info.FStatut;
  // Errors are passed on only with ST_ERREUR; if a later statut changed the state, those read are
  // dropped. AErreurs is added to, never emptied, which keeps the count used by StrInfos
  // meaningful.
  if (AStatut == ST_ERREUR) {
    for (int32_t i = 1; i <= info.FListeErreurs.GetNombreErreurs(); ++i)
      AErreurs.AjouterErreur(info.FListeErreurs.GetCodeErreur(i), info.FListeErreurs.GetTypeErreur(i),
                             info.FListeErreurs.GetMessageErreur(i), info.FListeErreurs.GetDetailErreur(i));
  } else if (AStatut == ST_TIMEOUT) {
    AErreurs.AjouterErreur(std::string(), ETS_TIMEOUT, MsgDepassementTemps, std::string());
  }
}

// --- one request -----------------------------------------------------------------------------------------

namespace {

// Trims spaces and tabs at both ends and keeps the inner ones: for " a b " the bounds are 1 and 3,
// giving three characters, "a b".
std::string SansBlancs(const std::string& ATexte) {
  const size_t debut = ATexte.find_first_not_of(" \t");
  if (debut == std::string::npos) return std::string();
  return ATexte.substr(debut, ATexte.find_last_not_of(" \t") - debut + 1);
}

// Each byte from 0x80 up becomes two: 0xE9 (é) gives 0xC3, from 0xC0 | 3, then 0xA9, from 0x80 |
// 0x29.
std::string Latin1VersUtf8(const std::string& AOctets) {
  std::string texte;
  texte.reserve(AOctets.size());
  for (const unsigned char c : AOctets) {
    if (c < 0x80) {
      texte += static_cast<char>(c);
    } else {
      texte += static_cast<char>(0xC0 | (c >> 6));
      texte += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return texte;
}

}  // namespace

bool TUtilitaireSynchroSconet::ExecuterRequete(TClientHTTPS& AClient, const std::string& AVerbe,
                                               const std::string& AChemin, const std::string& ACorps,
                                               const std::string& AEnteteSupplementaire,
                                               IAttenteRetourAsynchrone* AAttente, TypeStatutTacheSynchro& AStatut,
                                               TListeErreursSynchroSconet& AErreurs, TypeReponseHTTPS& AReponse) {
  AStatut = ST_AUCUN;
  std::vector<std::pair<std::string, std::string>> entetes;
  // The cut is at the first colon, so a value may itself contain colons; a line without one adds
  // no header.
  if (const size_t deuxPoints = AEnteteSupplementaire.find(':'); deuxPoints != std::string::npos)
    entetes.emplace_back(SansBlancs(AEnteteSupplementaire.substr(0, deuxPoints)),
                         SansBlancs(AEnteteSupplementaire.substr(deuxPoints + 1)));
  try {
    std::function<void()> etape;
    if (AAttente) etape = [AAttente] { AAttente->Etape(); };
    AReponse = AClient.Executer(AVerbe, AChemin, ACorps, entetes, etape);
  } catch (const std::exception& e) {
    AErreurs.AjouterErreur(std::string(), ETS_AUCUN, MsgErreurExecutionRequete, e.what());
    return false;
  } catch (...) {
    AErreurs.AjouterErreur(std::string(), ETS_AUCUN, MsgErreurExecutionRequete, std::string());
    return false;
  }
  if (AReponse.Statut == 200) return true;
  AStatut = ST_ERREUR;
  // The page's text becomes the error's detail only for this exact content type; with any other
  // the detail stays empty.
  const std::string texte =
      AReponse.TypeContenu == "text/html; charset=ISO-8859-1" ? Latin1VersUtf8(AReponse.Corps) : std::string();
  if (AReponse.Statut == 500) {
    // The identifier and state read from a 500 answer are discarded: AStatut stays ST_ERREUR
    // whatever the body says, and only its errors are kept.
    std::string id;
    TypeStatutTacheSynchro statut = ST_AUCUN;
    GetInformationsStream(AReponse.Corps, id, statut, AErreurs);
  } else if (AReponse.Statut == 403) {
    AErreurs.AjouterErreur("Erreur 403", ETS_CONNEXION, MsgProblemeSecurite, texte);
  } else if (AReponse.Statut == 404) {
    AErreurs.AjouterErreur("Erreur 404", ETS_AUCUN, MsgParametresInvalides, texte);
  } else {
    AErreurs.AjouterErreur(std::string(), ETS_AUCUN, MsgErreurInconnue, texte);
  }
  return false;
}

// --- the report ------------------------------------------------------------------------------------------

std::string TUtilitaireSynchroSconet::StrInfos(TypeStatutTacheSynchro AStatut,
                                               const TListeErreursSynchroSconet& AErreurs, int32_t& ANombreRapportees) {
  std::string texte;
  switch (AStatut) {
    case ST_EN_ATTENTE: texte = "En attente"; break;
    case ST_EN_COURS: texte = "En cours"; break;
    case ST_TIMEOUT: texte = "Temps"; break;
    case ST_ERREUR: texte = "Erreurs"; break;
    case ST_REUSSI: texte = "Terminé avec succès"; break;
    case ST_AUCUN: break;
  }
  // Starts after the errors already shown: with 2 reported and 3 in the list, only the third is
  // written, and the counter then becomes 3. The caller must keep the same counter for the same
  // list from one report to the next.
  for (int32_t i = ANombreRapportees + 1; i <= AErreurs.GetNombreErreurs(); ++i) {
    texte += "\r\n";
    texte += "\r\n    Type    : " + AErreurs.GetStrTypeErreur(i);
    texte += "\r\n    Code    : " + AErreurs.GetCodeErreur(i);
    texte += "\r\n    Message : " + AErreurs.GetMessageErreur(i);
    texte += "\r\n    Detail  : " + AErreurs.GetDetailErreur(i);
  }
  texte += "\r\n";
  texte += SeparateurInfosSynchro;
  ANombreRapportees = AErreurs.GetNombreErreurs();
  return texte;
}

}  // namespace nv
