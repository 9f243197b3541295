// Test doubles of the client-server transport: the in-memory loopback.
#include "kernel/support/bouclage_reseau.h"

namespace nv::test {

namespace {

// A binary formatter (UTF-8, raising) over the stream, with the interlocutor's context.
IPtr<IBinaryFormatter> Formatter(TStream& AFlux, TInterlocuteur* AInterlocuteur) {
  IPtr<IBinaryFormatter> f = FormatterSur(AFlux);
  if (AInterlocuteur) f->SetContexte(AInterlocuteur->ContexteSerialisation().get());
  return f;
}

// The reply that carries an exception raised on the receiving side.
std::string ReponseException(const EExceptionSerialisable& AException) {
  TMemoryStream flux;
  IPtr<IBinaryFormatter> f = Formatter(flux, TGestionnaireInterlocuteurs::InterlocuteurLocalCourant());
  UniqueObjet<TOrdreDeclencherException> ordre(Creer<TOrdreDeclencherException>(AException, nullptr));
  f->SerialiserObjet(ordre.get(), TFSModeReponse::ClasseFormat());
  return Octets(flux);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TResultatTexte

void TResultatTexte::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FTexte);
}

void TResultatTexte::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadString(FTexte);
}

// ---------------------------------------------------------------------------------------------------
// TCommuniquantBouclage

bool TCommuniquantBouclage::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ICommuniquantReseau>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

std::string TCommuniquantBouclage::EcrireRequete(TOrdreReseau& AOrdre) {
  TMemoryStream flux;
  IPtr<IBinaryFormatter> f = Formatter(flux, AOrdre.Interlocuteur());
  f->SerialiserObjet(&AOrdre, TFSModeRequete::ClasseFormat());
  return Octets(flux);
}

std::string TCommuniquantBouclage::Recevoir(const TypeInfosEchange& AInfos, const std::string& ARequete) {
  TStringStream entree(ARequete);
  IPtr<IBinaryFormatter> f = Formatter(entree, TGestionnaireInterlocuteurs::InterlocuteurLocalCourant());
  // Until the order is read, a reply is taken as expected.
  bool reponseAttendue = true;
  try {
    UniqueObjet<TOrdreReseau> ordre = LireOrdreReseau(f.get(), TFSModeRequete::ClasseFormat());
    reponseAttendue = ordre->ReponseAttendue();
    ordre->SetIdentConnexion(static_cast<uint32_t>(AInfos.IdentConnexion));
    ordre->TraiterLocalement(ordre.get());
    if (SurOrdreRecu) SurOrdreRecu(*ordre);
    if (!reponseAttendue || PerdreReponses) return std::string();
    TMemoryStream sortie;
    IPtr<IBinaryFormatter> r = Formatter(sortie, ordre->Interlocuteur());
    r->SerialiserObjet(ordre.get(), TFSModeReponse::ClasseFormat());
    return Octets(sortie);
  } catch (const EExceptionSerialisable& e) {
    DerniereExceptionDistante = std::string(e.NomClasse()) + ": " + e.Message();
    if (!reponseAttendue || PerdreReponses) return std::string();
    return ReponseException(e);
  } catch (const Exception& e) {
    DerniereExceptionDistante = std::string(e.NomClasse()) + ": " + e.Message();
    if (!reponseAttendue || PerdreReponses) return std::string();
    const EExceptionSerialisable copie(e.Message());
    return ReponseException(copie);
  }
}

IPtr<IResultat> TCommuniquantBouclage::EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& aInfosEchange,
                                                                   TOrdreReseau* aOrdreReseau,
                                                                   int32_t aAutorisationsSpeciales) {
  if (!aOrdreReseau || !aOrdreReseau->ReponseAttendue()) return nullptr;
  if (FEnAttenteDeReponse) return IPtr<IResultat>(NouvelleErreur(MsgReentrance));
  FEnAttenteDeReponse = true;
  struct TFinAttente {
    bool& EnAttente;
    ~TFinAttente() { EnAttente = false; }
  } finAttente{FEnAttenteDeReponse};

  const size_t rang = Echanges.size();
  Echanges.push_back({aInfosEchange, aAutorisationsSpeciales, true, EcrireRequete(*aOrdreReseau), std::string()});
  const std::string requete = Echanges[rang].Requete;
  const std::string reponse = Recevoir(aInfosEchange, requete);
  Echanges[rang].Reponse = reponse;
  if (reponse.empty()) return IPtr<IResultat>(NouvelleErreur(MsgBufferReponseNil));
  TStringStream flux(reponse);
  IPtr<IBinaryFormatter> f = Formatter(flux, aOrdreReseau->Interlocuteur());
  return LireReponseOrdreReseau(f.get(), *aOrdreReseau);
}

IPtr<IResultat> TCommuniquantBouclage::EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& aInfosEchange,
                                                                    TOrdreReseau* aOrdreReseau,
                                                                    int32_t aAutorisationsSpeciales) {
  if (!aOrdreReseau) return nullptr;
  const size_t rang = Echanges.size();
  Echanges.push_back({aInfosEchange, aAutorisationsSpeciales, false, EcrireRequete(*aOrdreReseau), std::string()});
  const std::string requete = Echanges[rang].Requete;
  const std::string reponse = Recevoir(aInfosEchange, requete);
  Echanges[rang].Reponse = reponse;
  if (!reponse.empty() && aOrdreReseau->AvecReponse()) {
    TStringStream flux(reponse);
    IPtr<IBinaryFormatter> f = Formatter(flux, aOrdreReseau->Interlocuteur());
    LireReponseOrdreReseau(f.get(), *aOrdreReseau);
    aOrdreReseau->TraiterReponseAsynchrone();
  }
  return nullptr;
}

}  // namespace nv::test

NV_SERIALISABLE(nv::test::TResultatTexte)
