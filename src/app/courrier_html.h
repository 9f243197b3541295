// HTML mails and their sending: `TCourrierHtml` (recipients, title, HTML content, attachments sent in
// base64) and `TEnvoiCourriersHtml`, which queues mails and sends them all in one SMTP session
// (client_smtp.h) with the mail parameters, answering a result (an error naming what failed).
//
// Safety: a header's text comes from the user (an address, a title, an attachment's name): one that
// holds a CR or an LF is refused when given (EArgumentCourrier), so that nobody adds a header or a
// recipient through a field. The title travels encoded (RFC 2047), the HTML body as 7-bit text when it
// is ASCII in lines of at most 998 characters, else in base64. Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/parametres_internet.h"
#include "core/erreur.h"
#include "core/objet.h"

namespace nv {

NV_EXCEPTION(EArgumentCourrier, Exception)
inline constexpr const char* MsgEnteteAvecRetourLigne = "Le champ « %s » ne peut contenir de retour à la ligne";

enum class TypeDestinataire : uint8_t { Direct, EnCopie, EnCopieCachee };

class TCourrierHtml {
 public:
  struct TypeDestinataireCourrier {
    std::string Adresse;
    TypeDestinataire Genre = TypeDestinataire::Direct;
  };
  struct TypePieceJointe {
    std::string NomFichier;
    std::string Contenu;
  };

  // EArgumentCourrier for an address holding CR or LF.
  void AjouterDestinataire(const std::string& AAdresse, TypeDestinataire AGenre);
  const std::string& Titre() const { return FTitre; }
  void SetTitre(const std::string& ATitre);  // FTitre; EArgumentCourrier for CR or LF
  const std::string& ContenuHtml() const { return FContenuHtml; }
  void SetContenuHtml(const std::string& AHtml) { FContenuHtml = AHtml; }
  // The bytes of the stream (here: of the file, read whole) under that name; false when the file does
  // not read. EArgumentCourrier for a name holding CR or LF.
  bool AjouterPieceJointe(const std::string& AFichier, const std::string& ANomFichier);
  void AjouterPieceJointeContenu(std::string AContenu, const std::string& ANomFichier);

  const std::vector<TypeDestinataireCourrier>& Destinataires() const { return FDestinataires; }
  const std::vector<TypePieceJointe>& PiecesJointes() const { return FPiecesJointes; }

  // The whole message, headers first, lines ended by CRLF; ADate and AIdentifiant as the headers show them.
  std::string Message(const std::string& AExpediteur, const std::string& AProgrammeCourrier, const std::string& ADate,
                      const std::string& AIdentifiant) const;

  // The opening of an HTML body (an HTML 4.0 Transitional document, its head titled ATitre, the body
  // opened) and its closing.
  static std::string DebutHTML(const std::string& ATitre);
  static std::string FinHTML();

 private:
  std::vector<TypeDestinataireCourrier> FDestinataires;
  std::string FTitre;
  std::string FContenuHtml;
  std::vector<TypePieceJointe> FPiecesJointes;
};

class TEnvoiCourriersHtml {
 public:
  TEnvoiCourriersHtml(std::string ANomProduit, std::string ANomProgrammeCourrier);
  ~TEnvoiCourriersHtml();

  TCourrierHtml& AjouterCourrierHtml();
  size_t NombreCourriers() const { return FCourriers.size(); }

  // Sends every queued mail in one session with the parameters (read from the settings when none are
  // given); the result is an error when the session or a mail failed, naming it; the queue is emptied.
  IPtr<IResultat> EnvoyerTout(const TypeParametresInternet& AParametres);
  IPtr<IResultat> EnvoyerTout();

 private:
  std::string FNomProduit;
  std::string FNomProgrammeCourrier;
  std::vector<std::unique_ptr<TCourrierHtml>> FCourriers;
};

// "Mail sent" and the error's opening, as the result shows them.
inline constexpr const char* MsgCourriersEnvoyes = "Courrier envoyé.";
inline constexpr const char* MsgEnvoiCourriersEchoue = "L'envoi du courrier a échoué : %s";

// A header's text in the encoded-word form when it is not plain ASCII (RFC 2047, UTF-8, base64).
std::string EnteteEncode(const std::string& ATexte);

}  // namespace nv
