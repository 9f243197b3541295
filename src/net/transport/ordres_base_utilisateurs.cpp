// The users-base transfer order and the users-base change notification lists.
#include "net/transport/ordres_base_utilisateurs.h"

#include "core/binary_formatter.h"
#include "core/extensions.h"
#include "core/formatter.h"

namespace nv {

namespace {

inline constexpr const char* MsgGestionBaseUtilisateursAbsente = "Aucun gestionnaire de la base des utilisateurs";
inline constexpr const char* MsgFormatterBinaireAttendu =
    "Le flux de la base des utilisateurs voyage par un formateur binaire";

IPtr<IGestionBaseUtilisateurs> Gestion() {
  IPtr<IGestionBaseUtilisateurs> g =
      As<IGestionBaseUtilisateurs>(TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
  if (!g) throw Exception(MsgGestionBaseUtilisateursAbsente);
  return g;
}

// The stream travels through the binary formatter (4-byte size, then the bytes).
IBinaryFormatter& Binaire(IFormatter* AFormatter) {
  // varies: the formatter is the caller's, binary or text
  auto* b = dynamic_cast<IBinaryFormatter*>(AFormatter);
  if (!b) throw Exception(MsgFormatterBinaireAttendu);
  return *b;
}

}  // namespace

NV_SERIALISABLE(TCommandeReseauBaseUtilisateurs)
NV_SERIALISABLE(TCommandeRecupererBaseUtilisateurs)

TCommandeRecupererBaseUtilisateurs::TCommandeRecupererBaseUtilisateurs(TInterlocuteur* AInterlocuteur)
    : TCommandeRecupererBaseUtilisateurs(false, AInterlocuteur) {}

TCommandeRecupererBaseUtilisateurs::TCommandeRecupererBaseUtilisateurs(bool APartielle, TInterlocuteur* AInterlocuteur)
    : TCommandeReseauBaseUtilisateurs(AInterlocuteur), FPartielle(APartielle), FFlux(new TMemoryStream()) {
  SetAvecReponse(true);
}

TCommandeRecupererBaseUtilisateurs::~TCommandeRecupererBaseUtilisateurs() {
  if (FFlux) FFlux->Free();
}

void TCommandeRecupererBaseUtilisateurs::TraiterOrdre(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  if (!FFlux) FFlux = new TMemoryStream();
  FFlux->SetSize(0);
  Gestion()->SerialiserVersFlux(FFlux, FPartielle);
}

IPtr<IResultat> TCommandeRecupererBaseUtilisateurs::TraiterReponseAsynchrone() {
  LireBaseRecue();
  return nullptr;
}

void TCommandeRecupererBaseUtilisateurs::LireBaseRecue() {
  if (!FFlux) return;
  FFlux->Seek(0, soBeginning);
  Gestion()->DeserialiserDepuisFlux(FFlux, !FPartielle);
}

void TCommandeRecupererBaseUtilisateurs::SerialiserRequete(IFormatter* AFormatter,
                                                           TypeClasseFormatSerialisation AFormat) {
  TCommandeReseauBaseUtilisateurs::SerialiserRequete(AFormatter, AFormat);
  AFormatter->WriteBool(FPartielle);
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserRequete(IFormatter* AFormatter,
                                                             TypeClasseFormatSerialisation AFormat) {
  TCommandeReseauBaseUtilisateurs::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->ReadBool(FPartielle);
}

void TCommandeRecupererBaseUtilisateurs::SerialiserReponse(IFormatter* AFormatter,
                                                           TypeClasseFormatSerialisation AFormat) {
  TCommandeReseauBaseUtilisateurs::SerialiserReponse(AFormatter, AFormat);
  AFormatter->WriteBool(FPartielle);
  if (!FFlux) FFlux = new TMemoryStream();
  FFlux->Seek(0, soBeginning);
  Binaire(AFormatter).WriteStream(*FFlux);
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserReponse(IFormatter* AFormatter,
                                                             TypeClasseFormatSerialisation AFormat) {
  TCommandeReseauBaseUtilisateurs::DeserialiserReponse(AFormatter, AFormat);
  AFormatter->ReadBool(FPartielle);
  if (!FFlux) FFlux = new TMemoryStream();
  FFlux->SetSize(0);
  Binaire(AFormatter).ReadStream(*FFlux);
}

// --- Notification lists ---

void TListeNotificationsBaseUtilisateurs::Ajouter(const TypeNotifierChangementUtilisateurs& AGestionnaire,
                                                  TObject* AProprietaire) {
  FEntrees.push_back({AGestionnaire, AProprietaire});
}

void TListeNotificationsBaseUtilisateurs::Retirer(const TypeNotifierChangementUtilisateurs& AGestionnaire) {
  for (auto it = FEntrees.begin(); it != FEntrees.end(); ++it)
    if (it->Gestionnaire == AGestionnaire) {
      FEntrees.erase(it);
      return;
    }
}

void TListeNotificationsBaseUtilisateurs::Notifier(TypeGenreModif ACommande, uint32_t AIdent, TObject* ATable) const {
  // A handler may change the list: the entries of the moment are called.
  const std::vector<TEntree> entrees = FEntrees;
  for (const TEntree& e : entrees) e.Gestionnaire(ACommande, AIdent, ATable);
}

TListeNotificationsBaseUtilisateurs& NotificationsAffectationsUtilisateurs() {
  static TListeNotificationsBaseUtilisateurs GNotificationsAffectationsUtilisateurs;
  return GNotificationsAffectationsUtilisateurs;
}

TListeNotificationsBaseUtilisateurs& NotificationsGroupesUtilisateurs() {
  static TListeNotificationsBaseUtilisateurs GNotificationsGroupesUtilisateurs;
  return GNotificationsGroupesUtilisateurs;
}

TListeNotificationsBaseUtilisateurs& NotificationsProfilsServeurs() {
  static TListeNotificationsBaseUtilisateurs GNotificationsProfilsServeurs;
  return GNotificationsProfilsServeurs;
}

TListeNotificationsBaseUtilisateurs& NotificationsUtilisateurs() {
  static TListeNotificationsBaseUtilisateurs GNotificationsUtilisateurs;
  return GNotificationsUtilisateurs;
}

}  // namespace nv
