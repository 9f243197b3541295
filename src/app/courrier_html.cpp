/*
 * Composes MIME mails with an HTML part and attachments, then sends a batch of them over one SMTP
 * connection. TEnvoiCourriersHtml owns the mails; the caller fills each one through the reference
 * it is given, and EnvoyerTout takes them out, asks each for its full text with Message and passes
 * that to TClientSmtp. Texts meant for headers are checked for line ends when they are set, so
 * Message writes them without checking again. Contents are held in memory until the send.
 */
#include "app/courrier_html.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QUuid>

#include <fstream>
#include <iterator>

#include "app/client_smtp.h"
#include "core/chaines.h"
#include "core/formatter.h"

namespace nv {

namespace {

// A line end inside a header value would end that header and let the rest of the text be read as
// further headers or as the body. AChamp names the field in the error text.
void RefuserRetourLigne(const std::string& ATexte, const char* AChamp) {
  if (ATexte.find_first_of("\r\n") != std::string::npos)
    throw EArgumentCourrier(FormaterMessage(MsgEnteteAvecRetourLigne, {AChamp}));
}

bool EstAscii(const std::string& ATexte) {
  for (unsigned char c : ATexte)
    if (c >= 128) return false;
  return true;
}

// The base64 of the bytes in lines of 76 characters, each ended by CRLF.
std::string Base64EnLignes(const std::string& AOctets) {
  const QByteArray code = QByteArray(AOctets.data(), static_cast<qsizetype>(AOctets.size())).toBase64();
  std::string texte;
  // Room for two more characters per 76, that is size / 38, plus 2 for a last partial line. 100
  // bytes give 136 characters, cut into lines of 76 and 60, so 140 with their CRLF, within the 141
  // reserved.
  texte.reserve(static_cast<size_t>(code.size()) + static_cast<size_t>(code.size()) / 38 + 2);
  for (qsizetype i = 0; i < code.size(); i += 76)
    texte.append(code.constData() + i, static_cast<size_t>(std::min<qsizetype>(76, code.size() - i))).append("\r\n");
  return texte;
}

// Every line end of the text as CRLF.
std::string AvecCrLf(const std::string& ATexte) {
  std::string texte;
  texte.reserve(ATexte.size() + ATexte.size() / 32);
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    if (c == '\r') {
      texte += "\r\n";
      // The LF of a CRLF pair is skipped, so the pair gives one line end and not two.
      // "a\rb\nc\r\n" becomes three lines, each ended by CRLF.
      if (i + 1 < ATexte.size() && ATexte[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      texte += "\r\n";
    } else {
      texte += c;
    }
  }
  return texte;
}

// Tells whether the text can travel as 7bit. The CR is counted with its line: 997 characters
// before a CRLF pass, while 998 make the answer False and Message then chooses base64.
bool LignesCourtes(const std::string& ATexte) {
  size_t longueur = 0;
  for (char c : ATexte) {
    if (c == '\n') {
      longueur = 0;
    } else if (++longueur > 998) {
      return false;
    }
  }
  return true;
}

// Addresses of one kind, in the order they were added. Two give "<a>,", a CRLF, then a blank and
// "<b>": the blank at the start marks the second line as a continuation of the same header. An
// empty answer makes Message leave the header out.
std::string AdressesEntete(const std::vector<TCourrierHtml::TypeDestinataireCourrier>& ADestinataires,
                           TypeDestinataire AGenre) {
  std::string texte;
  for (const auto& d : ADestinataires)
    if (d.Genre == AGenre) texte += (texte.empty() ? "" : ",\r\n ") + d.Adresse;
  return texte;
}

}  // namespace

// ASCII is unchanged; anything else becomes one encoded word, its bytes taken as UTF-8. "é", the
// bytes C3 A9, gives "=?UTF-8?B?w6k=?=".
std::string EnteteEncode(const std::string& ATexte) {
  if (EstAscii(ATexte)) return ATexte;
  return "=?UTF-8?B?" + QByteArray(ATexte.data(), static_cast<qsizetype>(ATexte.size())).toBase64().toStdString() +
         "?=";
}

void TCourrierHtml::AjouterDestinataire(const std::string& AAdresse, TypeDestinataire AGenre) {
  RefuserRetourLigne(AAdresse, "destinataire");
  FDestinataires.push_back({AAdresse, AGenre});
}

void TCourrierHtml::SetTitre(const std::string& ATitre) {
  RefuserRetourLigne(ATitre, "objet");
  FTitre = ATitre;
}

// Reads the whole file at once, so it may be deleted before the mail is sent. False, with nothing
// attached, when it cannot be opened or read; a name holding a line end raises instead.
bool TCourrierHtml::AjouterPieceJointe(const std::string& AFichier, const std::string& ANomFichier) {
  RefuserRetourLigne(ANomFichier, "pièce jointe");
  std::ifstream f(AFichier, std::ios::binary);
  if (!f) return false;
  std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return false;
  FPiecesJointes.push_back({ANomFichier, std::move(contenu)});
  return true;
}

void TCourrierHtml::AjouterPieceJointeContenu(std::string AContenu, const std::string& ANomFichier) {
  RefuserRetourLigne(ANomFichier, "pièce jointe");
  FPiecesJointes.push_back({ANomFichier, std::move(AContenu)});
}

// ATitre is inserted as it stands, without escaping. The header declares ASCII, so the caller
// turns other characters into entities, as CorpsHtml of the assistance mail does.
std::string TCourrierHtml::DebutHTML(const std::string& ATitre) {
  return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
         "<HTML>\r\n"
         "<HEAD>\r\n"
         "<META http-equiv=Content-Type content=\"text/html; charset=us-ascii\">\r\n"
         "<TITLE>" +
         ATitre +
         "</TITLE>\r\n"
         "</HEAD>\r\n"
         "<BODY>\r\n";
}

std::string TCourrierHtml::FinHTML() { return "</BODY>\r\n</HTML>\r\n"; }

std::string TCourrierHtml::Message(const std::string& AExpediteur, const std::string& AProgrammeCourrier,
                                   const std::string& ADate, const std::string& AIdentifiant) const {
  // The boundary takes its uniqueness from AIdentifiant, which must therefore differ from one mail
  // to the next. It cannot appear in a base64 part, whose alphabet has neither "-" nor "_".
  const std::string separation = "=_" + AIdentifiant;
  std::string m;
  m += "From: " + AExpediteur + "\r\n";
  if (const std::string a = AdressesEntete(FDestinataires, TypeDestinataire::Direct); !a.empty())
    m += "To: " + a + "\r\n";
  if (const std::string a = AdressesEntete(FDestinataires, TypeDestinataire::EnCopie); !a.empty())
    m += "Cc: " + a + "\r\n";
  m += "Subject: " + EnteteEncode(FTitre) + "\r\n";
  m += "Date: " + ADate + "\r\n";
  m += "Message-ID: <" + AIdentifiant + ">\r\n";
  m += "MIME-Version: 1.0\r\n";
  if (!AProgrammeCourrier.empty()) m += "X-Mailer: " + EnteteEncode(AProgrammeCourrier) + "\r\n";
  m += "Content-Type: multipart/mixed; boundary=\"" + separation + "\"\r\n\r\n";
  m += "--" + separation + "\r\n";
  const std::string html = AvecCrLf(FContenuHtml);
  // Plain 7bit only when both tests pass; a single accent or one overlong line sends the whole
  // part in base64 and declares it UTF-8.
  if (EstAscii(html) && LignesCourtes(html)) {
    m += "Content-Type: text/html; charset=us-ascii\r\nContent-Transfer-Encoding: 7bit\r\n\r\n" + html;
    // The boundary that follows must start a line, so a body without a final CRLF gets one.
    // Base64EnLignes already ends its lines that way.
    if (html.size() < 2 || html.compare(html.size() - 2, 2, "\r\n") != 0) m += "\r\n";
  } else {
    m += "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + Base64EnLignes(html);
  }
  for (const TypePieceJointe& p : FPiecesJointes) {
    const std::string nom = EnteteEncode(p.NomFichier);
    m += "--" + separation + "\r\n";
    m += "Content-Type: application/octet-stream; name=\"" + nom + "\"\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "Content-Disposition: attachment; filename=\"" + nom + "\"\r\n\r\n";
    m += Base64EnLignes(p.Contenu);
  }
  // The two dashes after the boundary close the multipart.
  m += "--" + separation + "--\r\n";
  return m;
}

TEnvoiCourriersHtml::TEnvoiCourriersHtml(std::string ANomProduit, std::string ANomProgrammeCourrier)
    : FNomProduit(std::move(ANomProduit)), FNomProgrammeCourrier(std::move(ANomProgrammeCourrier)) {}

TEnvoiCourriersHtml::~TEnvoiCourriersHtml() = default;

// The reference stays valid when more mails are added, as the list holds pointers, but not beyond
// EnvoyerTout, which destroys the mails.
TCourrierHtml& TEnvoiCourriersHtml::AjouterCourrierHtml() {
  FCourriers.push_back(std::make_unique<TCourrierHtml>());
  return *FCourriers.back();
}

IPtr<IResultat> TEnvoiCourriersHtml::EnvoyerTout() { return EnvoyerTout(LireParametresInternet()); }

IPtr<IResultat> TEnvoiCourriersHtml::EnvoyerTout(const TypeParametresInternet& AParametres) {
  std::vector<std::unique_ptr<TCourrierHtml>> courriers;
  // The queue is emptied whatever the outcome: after a failure, the mails must be built again
  // before another attempt.
  courriers.swap(FCourriers);
  if (courriers.empty()) return NouvelleErreur(FormaterMessage(MsgEnvoiCourriersEchoue, {"aucun courrier"}));
  try {
    // The name is placed between quotes in the From header, so a quote is refused along with line
    // ends.
    if (AParametres.NomExpediteur.find_first_of("\r\n\"") != std::string::npos)
      throw EArgumentCourrier(FormaterMessage(MsgEnteteAvecRetourLigne, {"nom de l'expéditeur"}));
    const std::string nom = AParametres.NomExpediteur.empty() ? FNomProduit : AParametres.NomExpediteur;
    const std::string expediteur =
        (nom.empty() ? std::string() : "\"" + EnteteEncode(nom) + "\" ") + "<" + AParametres.AdresseExpediteur + ">";
    const std::string date = QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString();
    const std::string domaine =
        AdresseNue(AParametres.AdresseExpediteur).substr(AdresseNue(AParametres.AdresseExpediteur).find('@') + 1);
    TClientSmtp client(AParametres);
    client.Ouvrir();
    // The first failure ends the loop: mails already handed to the server are not recalled and the
    // later ones are not tried, while the caller gets one error for the batch.
    for (const auto& c : courriers) {
      std::vector<std::string> destinataires;
      for (const auto& d : c->Destinataires()) destinataires.push_back(d.Adresse);
      const std::string identifiant = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@" + domaine;
      client.Envoyer(AParametres.AdresseExpediteur, destinataires,
                     c->Message(expediteur, FNomProgrammeCourrier, date, identifiant));
    }
    client.Fermer();
  } catch (const Exception& e) {
    return NouvelleErreur(FormaterMessage(MsgEnvoiCourriersEchoue, {e.Message()}));
  }
  // Success is a plain result and not a null pointer; EnvoyerMailAssistance reads GetEstUneErreur
  // on it without testing for null.
  return IPtr<IResultat>(Creer<TResultat>());
}

}  // namespace nv
