// The network requests: the service invocation and the connection-identifier command.
#include "serveur/requete_reseau.h"

#include "core/binary_formatter.h"
#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "kernel/comportements_reseau.h"
#include "kernel/interlocuteurs.h"
#include "kernel/net_base.h"
#include "kernel/proxies_services.h"

namespace nv {

namespace {

// The binary formatter of the orders' wire (their data are raw bytes).
IBinaryFormatter& BinaireRequeteReseau(IFormatter* AFormatter) {
  auto* binaire = ConversionDynamique<IBinaryFormatter>(AFormatter);
  if (!binaire) throw EFormatterError(MsgErreurLectureFlux);
  return *binaire;
}

// Writes L then the L bytes of the stream, from its first byte.
void EcrireDonnees(IFormatter* AFormatter, TMemoryStream& ADonnees) {
  // The length is written even when it is 0, so the reader always finds one. Three bytes of data
  // give the Int32 3 followed by those 3 bytes.
  const auto taille = static_cast<int32_t>(ADonnees.Size());
  AFormatter->WriteInteger(taille);
  if (taille > 0) {
    std::string octets(static_cast<size_t>(taille), '\0');
    // The method that filled the stream may have left its position at the end, so it is rewound to
    // send the whole content.
    ADonnees.SetPosition(0);
    ADonnees.ReadBuffer(octets.data(), taille);
    BinaireRequeteReseau(AFormatter).WriteBuffer(octets.data(), taille);
  }
}

// Reads L then the L bytes into the emptied stream; a length the stream cannot hold is refused before
// anything is allocated.
void LireDonnees(IFormatter* AFormatter, TMemoryStream& ADonnees) {
  // Emptied before the length is read, so that a zero length leaves no bytes from an earlier use.
  ADonnees.SetSize(0);
  int32_t taille = 0;
  if (AFormatter->ReadInteger(taille) < 0) throw EFormatterError(MsgErreurLectureFlux);
  if (taille <= 0) return;
  TStream* source = AFormatter->GetStream();
  // What is left in the source bounds the length: with a size of 40 and a position of 30, 10 bytes
  // remain and a length of 12 raises. A formatter without a stream counts as having 0 left, so any
  // positive length is refused.
  const int64_t reste = source ? source->Size() - source->Position() : 0;
  if (taille > reste) throw EFormatterError(FormaterMessage(MsgLongueurDonneesInvalide, {std::to_string(taille)}));
  std::string octets(static_cast<size_t>(taille), '\0');
  if (BinaireRequeteReseau(AFormatter).ReadBuffer(octets.data(), taille) < 0)
    throw EFormatterError(MsgErreurLectureFlux);
  ADonnees.WriteBuffer(octets.data(), taille);
  // Rewound so that whoever uses the parameters next starts at their first byte.
  ADonnees.SetPosition(0);
}

}  // namespace

IPtr<IResultat> TRequeteReseau::Executer(TypeClasseComportementCS AComportementCS, int32_t AAutorisationsSpeciales) {
  // A behaviour passed by the caller wins, even when the base is in simulation. A class that does
  // not override BaseRequete has no base and goes straight to the inherited execution.
  if (!AComportementCS) {
    IBaseDeDonnees* base = BaseRequete();
    if (base && base->EnSimulation()) AComportementCS = TComportementLocal::ClasseComportement();
  }
  return TOrdreReseau::Executer(AComportementCS, AAutorisationsSpeciales);
}

// ---------------------------------------------------------------------------------------------------
// TOrdreInvocationService

void TOrdreInvocationService::SetDonnees(const std::string& ADonnees) {
  FDonnees.SetSize(0);
  if (!ADonnees.empty()) FDonnees.WriteBuffer(ADonnees.data(), static_cast<int64_t>(ADonnees.size()));
  FDonnees.SetPosition(0);
}

// The bytes are copied by size, so zeros among them are kept. The stream is left at its start,
// whatever its position was before the call.
std::string TOrdreInvocationService::DonneesEnTexte() {
  std::string octets(static_cast<size_t>(FDonnees.Size()), '\0');
  FDonnees.SetPosition(0);
  if (!octets.empty()) FDonnees.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  FDonnees.SetPosition(0);
  return octets;
}

// No result object is produced: what the method returns travels in FDonnees, which holds the
// in-parameters before the call and the out-parameters after it.
void TOrdreInvocationService::TraiterOrdre(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  IPtr<IProxyServiceInvocable> proxy = ProxyDeListeReseau(FIdentifiantCible, FService);
  FDonnees.SetPosition(0);
  IPtr<IContexteSerialisation> contexte;
  // Without an interlocutor the method runs with a null context. The local IPtr holds the context
  // until the call is over.
  if (TInterlocuteur* interlocuteur = Interlocuteur()) contexte = interlocuteur->ContexteSerialisation();
  proxy->InvoquerLocalement(FIndiceMethode, contexte.get(), FDonnees);
}

// The order of these writes is the wire format, and DeserialiserRequete must read the same fields
// in the same order. Change both together.
void TOrdreInvocationService::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->WriteGUID(FIdentifiantCible);
  AFormatter->WriteGUID(FService);
  AFormatter->WriteInteger(FIndiceMethode);
  EcrireDonnees(AFormatter, FDonnees);
}

void TOrdreInvocationService::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::DeserialiserRequete(AFormatter, AFormat);
  // The || chain fixes the reading order (list, service, slot) and stops at the first failed read,
  // before the data length is touched.
  if (AFormatter->ReadGUID(FIdentifiantCible) < 0 || AFormatter->ReadGUID(FService) < 0 ||
      AFormatter->ReadInteger(FIndiceMethode) < 0)
    throw EFormatterError(MsgErreurLectureFlux);
  LireDonnees(AFormatter, FDonnees);
}

// Only the data are added to the inherited reply: the two GUIDs and the slot are not sent back, as
// the requester's own order still holds them.
void TOrdreInvocationService::SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::SerialiserReponse(AFormatter, AFormat);
  EcrireDonnees(AFormatter, FDonnees);
}

void TOrdreInvocationService::DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::DeserialiserReponse(AFormatter, AFormat);
  LireDonnees(AFormatter, FDonnees);
}

// ---------------------------------------------------------------------------------------------------
// TOrdreIdentifiantConnexion

TOrdreIdentifiantConnexion::TOrdreIdentifiantConnexion(TInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {
  // A reply is required because the ident travels only in it.
  SetAvecReponse(true);
}

void TOrdreIdentifiantConnexion::TraiterOrdre(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  // This runs on the receiving side: the ident of the connection as known here is stored in
  // parameter 1, which the asker then reads as its remote ident.
  SetIdentConnexionDistant(IdentConnexion());
}

bool TOrdreIdentifiantConnexion::ParametreDansRequete(int32_t ANumero, TypeClasseFormatSerialisation&) {
  // Parameters 0 and 1 are filled by the receiver, so they stay out of the request.
  // ParametreDansReponse is the exact complement, and the two must change together.
  return ANumero != 0 && ANumero != 1;
}

bool TOrdreIdentifiantConnexion::ParametreDansReponse(int32_t ANumero, TypeClasseFormatSerialisation&) {
  return ANumero == 0 || ANumero == 1;
}

uint32_t TOrdreIdentifiantConnexion::Valeur() { return GetIdentConnexionDistant(); }

uint32_t DemanderIdentifiantConnexion(TInterlocuteur* AInterlocuteur) {
  UniqueObjet<TOrdreIdentifiantConnexion> ordre(Creer<TOrdreIdentifiantConnexion>(AInterlocuteur));
  // The synchronous behaviour makes the reply available before Valeur() is read below.
  IPtr<IResultat> resultat = ordre->Executer(TComportementSynchrone::ClasseComportement());
  // A null result is not treated as an error. When the exception is thrown, the UniqueObjet frees
  // the order.
  if (resultat && resultat->GetEstUneErreur()) throw Exception(resultat->GetMessage());
  return ordre->Valeur();
}

}  // namespace nv

NV_SERIALISABLE(nv::TRequeteReseau)
NV_SERIALISABLE(nv::TOrdreInvocationService)
NV_SERIALISABLE(nv::TOrdreIdentifiantConnexion)
