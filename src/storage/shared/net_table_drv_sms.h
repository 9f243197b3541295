// Storage of the SMS, common to the maker's products: the templates ("SMSTYPE") and the messages sent
// ("SMSENVOYE"), each field by field in the current layout (30 and 78 bytes declared), with the
// read-only older layouts of this product (before the 15 and the 16 formats) and of the marks product
// (before 11.0.0). A sent message's addressee and target are references by genre, as the letters' are
// (net_table_drv_lettres.h); its template is not mandatory.
//
// Older messages of this product went to their addressee only (the target is the addressee); an old
// genre the 16 format cannot hold (above 6) fails the record's conversion. The marks product's older
// messages were about a pupil: a guardian's message keeps the guardian as target number too. An
// addressee the older layouts cannot resolve is kept with number 0 and the error "Genre destinataire
// inexistant".
//
// The predefined templates: the four messages to guardians about absences and lateness, each found by
// addressee genre, category and label or created; and, only in a table that was empty before, the
// back-to-school example to the teachers.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/messages_cp.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/table_cp_sms.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

using TypeSMSTypeDRV = TypeSMSType;
using TypeSMSEnvoyeDRV = TypeSMSEnvoye;

// DestinataireAncien adds this text to the codec's errors when an older message carries a genre it
// does not resolve. For instance, a message of this product's second older layout with genre 4
// gets it, while genre 7 there throws before that point. The hooks of the current layout do not
// use it.
inline constexpr const char* MsgGenreDestinataireInexistantSMS = "Genre destinataire inexistant";

// The interface wanted is given by the type of AService, and the service comes back through that
// reference. TrouverOuCreerSMS makes this call inside its creation step, so no service is asked
// for unless that step runs.
inline void GetServiceSMSTypeDRV(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSMSTypeDRV>& AService) {
  GetService(AListe, AService);
}

// These hooks complete a template read from an older layout; the current one copies its nine
// fields and needs none. TexteZYV serves both of this product's older layouts, whose text arrives
// as a std::string from either A(160) or W(160). A hook reads fields already copied, such as the
// label and the genre, so its Crochet line must stay below theirs in the list. ProposeParDefaut is
// listed after TexteZYV's line, which works because that hook neither reads nor sets it.
struct TReglesNetSMSType {
  // The older templates: the text (last of the fields used), then what their layout lacks; the raw old
  // genre is in the record until then.
  static void TexteZYV(stockage::TContexteCodec& AContexte, const std::string& ATexte, TypeSMSType& AArticle);
  // The marks product's: the old kind of message, last.
  static void GenreTBX(stockage::TContexteCodec& AContexte, const uint8_t& AGenre, TypeSMSType& AArticle);
};

// The argument order tells the direction: a const Ident with a record to fill is reading, a const
// record with an Ident to fill is writing. The addressee and the target have both, since the
// current layout is read and written; the older messages have reading hooks only. The current
// layout stores Idents while the record holds numbers, and each conversion needs the genre to know
// which kind of person is meant.
struct TReglesNetSMSEnvoye {
  // When reading, AIdent comes from offset 44, and _GenreDestinataire from offset 32 must be in
  // the record by then because it is passed along with the Ident. The genre goes to
  // LirePersonneMessage as it is, without the limits DestinataireAncien sets for older messages.
  static void Destinataire(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeSMSEnvoye& AArticle);
  // When writing, only AIdent is filled, from the record's genre and number together. Reading will
  // use the stored genre to resolve this Ident, so both must come from the same record; the const
  // parameter keeps the hook from altering it.
  static void Destinataire(stockage::TContexteCodec& AContexte, const TypeSMSEnvoye& AArticle, uint32_t& AIdent);
  // This works as for the addressee, with _GenreCible from offset 16 and the Ident from offset 28.
  // The target has a genre field of its own because the two may differ, as in a message to a
  // guardian about a pupil.
  static void Cible(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeSMSEnvoye& AArticle);
  // The number is paired with _GenreCible, the field the reading uses. Taking _GenreDestinataire
  // here would look the number up under the wrong genre whenever the two differ.
  static void Cible(stockage::TContexteCodec& AContexte, const TypeSMSEnvoye& AArticle, uint32_t& AIdent);
  // The older messages: the last field, then the rest; the raw old genre, the person's and the
  // template's Idents are in the record until then.
  static void TexteZYVAvant15(stockage::TContexteCodec& AContexte, const std::string& ATexte, TypeSMSEnvoye& AArticle);
  // This hook is stricter than that of the earlier layout: a genre from 3 to 6 is kept, with
  // number 0 and the error, and one above 6 raises ERangeError, whereas the earlier hook turns
  // both into genre 0. With genre 5, the earlier layout looks the Ident up as genre 0; this one
  // does not look it up at all. Both end in the same finishing steps, FinirSMSZYV, which also set
  // the sending product and EstExtrait.
  static void TexteZYVAvant16(stockage::TContexteCodec& AContexte, const std::string& ATexte, TypeSMSEnvoye& AArticle);
  // The cost is the last field of the marks product's layout, at offset 384, so the text and the
  // addressee's name have already been copied and are left as they are. The hook remaps the genre,
  // converts the person's Ident and the template's, and empties the target's name and class, which
  // the layout does not hold. Called twice on one record, it would remap a remapped genre and
  // convert a number as if it were an Ident.
  static void CoutTBX(stockage::TContexteCodec& AContexte, const double& ACout, TypeSMSEnvoye& AArticle);
};

// The four predefined templates and the example (see the top of this file).
class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiauxDravon {
  // Construction is inherited and the class declares no fields of its own: both methods work on
  // FBaseXiDrv and go through TrouverOuCreerSMS, which gives 0 when the base has no template
  // table. The SMSTYPE list names this class on its Gestionnaire line; the SMSENVOYE list has no
  // such line.
  NV_CLASSE(TGestionnaireArticlesInitiauxSMSType, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  // Each entry of SMSPredefinis is sought with the guardian genre, and AChercherSeulement is
  // passed on unchanged. Labels are compared in the current translation with letter case ignored,
  // so "sms RETARD" of the same genre and category counts as already there. Under the same
  // translation, a second run therefore finds what the first created instead of adding to it.
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // With a count other than 0 this returns at once, so a table that held even one row does not get
  // the example. With 0 it still searches by genre, category and label before creating, so calling
  // it again with 0 finds the example already made.
  void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;
};

// clang-format off
#define NV_STOCKAGE_SMSTypeDRV(E)                                                                          \
  E(Nom, "SMSTYPE")                                                                                        \
  E(Famille, CommunProduits)                                                                               \
  E(Regles, TReglesNetSMSType)                                                                             \
  E(Choix, ZYVAvant15_0_0, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant16_0_0, PNV_ZYV, 15, 0, 99, 0)                                                          \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Gestionnaire, TGestionnaireArticlesInitiauxSMSType)                                                    \
                                                                                                           \
  E(Courante, TNetSMSTypeDrv, "TypeNetSMSType", ParChamps, 30)                                             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Integer, _OrigineCreation, _OrigineCreation, Copie)                                \
  E(Champ, Courante, 8, Integer, _GenreDestinataire, _GenreDestinataire, Copie)                            \
  E(Champ, Courante, 12, Integer, _Categorie, _Categorie, Copie)                                           \
  E(Champ, Courante, 16, Chaine, Libelle, Libelle, Copie)                                                  \
  E(Champ, Courante, 20, Chaine, Texte, Texte, Copie)                                                      \
  E(Champ, Courante, 24, Booleen, ProposeParDefaut, ProposeParDefaut, Copie)                               \
  E(Champ, Courante, 25, Brut(1), ProduitsUtilisateurs, ProduitsUtilisateurs, Copie)                       \
  E(Champ, Courante, 26, Integer, _OptionsVisibilite, _OptionsVisibilite, Copie)                           \
                                                                                                           \
  E(Ancienne, ZYVAvant15_0_0, TNetSMSTypeZYVAvant15_0_0, "TypeNetSMSTypeZYVAvant15_0_0", Bloc, 192)        \
  E(Champ, ZYVAvant15_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant15_0_0, 4, Octet, Genre, _GenreDestinataire, Copie)                                     \
  E(Bourrage, ZYVAvant15_0_0, 5, 1)                                                                        \
  E(Champ, ZYVAvant15_0_0, 6, A(20), Libelle, Libelle, Copie)                                              \
  E(Crochet, ZYVAvant15_0_0, 27, A(160), Texte, TexteZYV)                                                  \
  E(Champ, ZYVAvant15_0_0, 188, Booleen, ProposeParDefaut, ProposeParDefaut, Copie)                        \
  E(Bourrage, ZYVAvant15_0_0, 189, 3)                                                                      \
                                                                                                           \
  E(Ancienne, ZYVAvant16_0_0, TNetSMSTypeZYVAvant16_0_0, "TypeNetSMSTypeZYVAvant16_0_0", Bloc, 371)        \
  E(Champ, ZYVAvant16_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant16_0_0, 4, Octet, Genre, _GenreDestinataire, Copie)                                     \
  E(Bourrage, ZYVAvant16_0_0, 5, 1)                                                                        \
  E(Champ, ZYVAvant16_0_0, 6, W(20), Libelle, Libelle, Copie)                                              \
  E(Crochet, ZYVAvant16_0_0, 48, W(160), Texte, TexteZYV)                                                  \
  E(Champ, ZYVAvant16_0_0, 370, Booleen, ProposeParDefaut, ProposeParDefaut, Copie)                        \
                                                                                                           \
  E(Ancienne, TBXAvant11_0_0, TNetSMSTypeTBXAvant11_0_0, "TypeNetSMSTypeTBXAvant11_0_0", Bloc, 188)        \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, A(20), Libelle, Libelle, Copie)                                              \
  E(Champ, TBXAvant11_0_0, 25, A(160), Texte, Texte, Copie)                                                \
  E(Champ, TBXAvant11_0_0, 186, Octet, Genre, _GenreDestinataire, Copie)                                   \
  E(Crochet, TBXAvant11_0_0, 187, Octet, GenreMessage, GenreTBX)

// In the current layout each genre is listed before the Ident that depends on it (16 before 28, 32
// before 44), and that order must stay. In the older layouts A(n) takes n + 1 bytes and W(n) takes
// 2 × (n + 1), so W(160) at 309 stops at 631, the declared size. Bourrage lines cover the gaps,
// such as the 3 bytes from 33 ahead of offset 36. The hook is the last field there, since
// IdentPersonne and IdentSMSType are first copied raw into the number fields.
#define NV_STOCKAGE_SMSEnvoyeDRV(E)                                                                        \
  E(Nom, "SMSENVOYE")                                                                                      \
  E(Famille, CommunProduits)                                                                               \
  E(Regles, TReglesNetSMSEnvoye)                                                                           \
  E(Choix, ZYVAvant15_0_0, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant16_0_0, PNV_ZYV, 15, 0, 99, 0)                                                          \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
                                                                                                           \
  E(Courante, TNetSMSEnvoyeDRV, "TypeNetSMSEnvoye", ParChamps, 78)                                         \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Chaine, TBSMID, TBSMID, Copie)                                                     \
  E(Champ, Courante, 8, Double, DateEnvoi, DateEnvoi, Copie)                                               \
  E(Champ, Courante, 16, Integer, _GenreCible, _GenreCible, Copie)                                         \
  E(Champ, Courante, 20, Chaine, NomCible, NomCible, Copie)                                                \
  E(Champ, Courante, 24, Chaine, NomClasseCible, NomClasseCible, Copie)                                    \
  E(Crochet, Courante, 28, Cardinal, IdentCible, Cible)                                                    \
  E(Champ, Courante, 32, Integer, _GenreDestinataire, _GenreDestinataire, Copie)                           \
  E(Champ, Courante, 36, Chaine, NomDestinataire, NomDestinataire, Copie)                                  \
  E(Champ, Courante, 40, Chaine, TelDestinataire, TelDestinataire, Copie)                                  \
  E(Crochet, Courante, 44, Cardinal, IdentDestinataire, Destinataire)                                      \
  E(Champ, Courante, 48, Chaine, LibelleSMSType, LibelleSMSType, Copie)                                    \
  E(Champ, Courante, 52, Cardinal, IdentSMSType, NumeroSMSType, Ident(SMSTypeDRV, Non, Non, 0))            \
  E(Champ, Courante, 56, Chaine, Texte, Texte, Copie)                                                      \
  E(Champ, Courante, 60, Integer, CodeStatut, CodeStatut, Copie)                                           \
  E(Champ, Courante, 64, Chaine, Erreur, Erreur, Copie)                                                    \
  E(Champ, Courante, 68, Double, Cout, Cout, Copie)                                                        \
  E(Champ, Courante, 76, Enum, ProduitEnvoyeur, ProduitEnvoyeur, Copie)                                    \
  E(Champ, Courante, 77, Booleen, EstExtrait, EstExtrait, Copie)                                           \
                                                                                                           \
  E(Ancienne, ZYVAvant15_0_0, TNetSMSEnvoyeZYVAvant15_0_0, "TypeNetSMSEnvoyeZYVAvant15_0_0", Bloc, 352)    \
  E(Champ, ZYVAvant15_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant15_0_0, 4, A(19), TBSMID, TBSMID, Copie)                                                \
  E(Champ, ZYVAvant15_0_0, 24, Double, DateEnvoi, DateEnvoi, Copie)                                        \
  E(Champ, ZYVAvant15_0_0, 32, Octet, Genre, _GenreDestinataire, Copie)                                    \
  E(Bourrage, ZYVAvant15_0_0, 33, 3)                                                                       \
  E(Champ, ZYVAvant15_0_0, 36, Cardinal, IdentPersonne, NumeroDestinataire, Copie)                         \
  E(Champ, ZYVAvant15_0_0, 40, Cardinal, IdentSMSType, NumeroSMSType, Copie)                               \
  E(Champ, ZYVAvant15_0_0, 44, A(23), Telephone, TelDestinataire, Copie)                                   \
  E(Champ, ZYVAvant15_0_0, 68, Integer, CodeStatut, CodeStatut, Copie)                                     \
  E(Champ, ZYVAvant15_0_0, 72, A(103), Erreur, Erreur, Copie)                                              \
  E(Champ, ZYVAvant15_0_0, 176, Double, Cout, Cout, Copie)                                                 \
  E(Crochet, ZYVAvant15_0_0, 184, A(160), Texte, TexteZYVAvant15)                                          \
  E(Bourrage, ZYVAvant15_0_0, 345, 7)                                                                      \
                                                                                                           \
  E(Ancienne, ZYVAvant16_0_0, TNetSMSEnvoyeZYVAvant16_0_0, "TypeNetSMSEnvoyeZYVAvant16_0_0", Bloc, 631)    \
  E(Champ, ZYVAvant16_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant16_0_0, 4, W(15), TBSMID, TBSMID, Copie)                                                \
  E(Champ, ZYVAvant16_0_0, 36, Double, DateEnvoi, DateEnvoi, Copie)                                        \
  E(Champ, ZYVAvant16_0_0, 44, Octet, Genre, _GenreDestinataire, Copie)                                    \
  E(Champ, ZYVAvant16_0_0, 45, Cardinal, IdentPersonne, NumeroDestinataire, Copie)                         \
  E(Champ, ZYVAvant16_0_0, 49, Cardinal, IdentSMSType, NumeroSMSType, Copie)                               \
  E(Champ, ZYVAvant16_0_0, 53, W(20), Telephone, TelDestinataire, Copie)                                   \
  E(Champ, ZYVAvant16_0_0, 95, Integer, CodeStatut, CodeStatut, Copie)                                     \
  E(Champ, ZYVAvant16_0_0, 99, W(100), Erreur, Erreur, Copie)                                              \
  E(Champ, ZYVAvant16_0_0, 301, Double, Cout, Cout, Copie)                                                 \
  E(Crochet, ZYVAvant16_0_0, 309, W(160), Texte, TexteZYVAvant16)                                          \
                                                                                                           \
  E(Ancienne, TBXAvant11_0_0, TNetSMSEnvoyeTBXAvant11_0_0, "TypeNetSMSEnvoyeTBXAvant11_0_0", Bloc, 392)    \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, A(19), TBSMID, TBSMID, Copie)                                                \
  E(Champ, TBXAvant11_0_0, 24, Double, DateEnvoi, DateEnvoi, Copie)                                        \
  E(Champ, TBXAvant11_0_0, 32, Octet, Genre, _GenreDestinataire, Copie)                                    \
  E(Bourrage, TBXAvant11_0_0, 33, 3)                                                                       \
  E(Champ, TBXAvant11_0_0, 36, Cardinal, IdentPersonne, NumeroDestinataire, Copie)                         \
  E(Champ, TBXAvant11_0_0, 40, Cardinal, IdentSMSType, NumeroSMSType, Copie)                               \
  E(Champ, TBXAvant11_0_0, 44, A(160), Texte, Texte, Copie)                                                \
  E(Champ, TBXAvant11_0_0, 205, A(46), NomDestinataire, NomDestinataire, Copie)                            \
  E(Champ, TBXAvant11_0_0, 252, A(23), Telephone, TelDestinataire, Copie)                                  \
  E(Champ, TBXAvant11_0_0, 276, Integer, CodeStatut, CodeStatut, Copie)                                    \
  E(Champ, TBXAvant11_0_0, 280, A(103), Erreur, Erreur, Copie)                                             \
  E(Crochet, TBXAvant11_0_0, 384, Double, Cout, CoutTBX)
// clang-format on

NV_STOCKAGE(SMSTypeDRV)
NV_STOCKAGE(SMSEnvoyeDRV)

using TInstanciateurSMSType = TInstanciateurSMSTypeDRV;
using TInstanciateurSMSEnvoye = TInstanciateurSMSEnvoyeDRV;

}  // namespace nv
