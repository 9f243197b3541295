// The TCP server's handlers: who a frame acts for, host records, relays, disconnection, version
// information, long processing, streams to save, requests and network orders and their answers.
#include "net/transport/communication_tcp.h"

#include <cstring>
#include <exception>

#include "app/information_application.h"
#include "core/adresses.h"
#include "core/binary_formatter.h"
#include "core/formatter.h"
#include "core/octets.h"
#include "kernel/net_fichier.h"
#include "kernel/ordre_declencher_exception.h"
#include "kernel/ordres_reseau.h"
#include "net/transport/blacklist.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/exceptions_reseau.h"
#include "net/transport/trace_simple.h"

namespace nv {

namespace {

IPtr<IBinaryFormatter> Formatter(TStream& AFlux) {
  return IPtr<IBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, true, &AFlux, false));
}

// The older 53-byte client host record.
constexpr uint32_t TailleHostClientAncien = 53;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Handlers

int32_t TCommunicationTcpServeur::Expediteur(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos) {
  const int32_t direct = FIdentLecture;
  if (direct == 0) return 0;
  if (AInfos.IdentConnexion == 0 || AInfos.IdentConnexion == direct) return FClients->NumeroDe(direct) ? direct : 0;
  const uint32_t n = FClients->NumeroDe(AInfos.IdentConnexion);
  if (n != 0 && FClients->Client(n)->IdentConnexionParent == direct) return AInfos.IdentConnexion;
  SignalerInfraction(AAdresse);
  return 0;
}

bool TCommunicationTcpServeur::EntreesCryptees(const TypeClient& AClient) const {
  return AClient.Flux && AClient.Flux->Infos.Format[EntreeEmission].Mode == ModeTrameCryptee &&
         AClient.Flux->Infos.Format[EntreeReception].Mode == ModeTrameCryptee;
}

bool TCommunicationTcpServeur::AutoriseAgir(int32_t AIdent) {
  const uint32_t n = FClients->NumeroDe(AIdent);
  const uint32_t d = FClients->NumeroDe(FIdentLecture);
  if (n == 0 || d == 0) return false;
  return FClients->Client(n)->EstLogue() && EntreesCryptees(*FClients->Client(d));
}

bool TCommunicationTcpServeur::TraiterEnvoiHost(const TypeAdresseSocket& aAdresseDistant,
                                                const TypeInfosEchange& aInfosEchange, uint32_t, const void* aParametre,
                                                uint32_t aTaille) {
  if (aTaille != TailleHostClientAncien && aTaille != TailleHostClient) return true;
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (!TrouverClientConnecte(ident)) return true;
  TypeEnvoiHostClient hote;
  std::memset(static_cast<void*>(&hote), 0, sizeof hote);
  const auto* p = static_cast<const uint8_t*>(aParametre);
  if (aTaille == TailleHostClient) {
    std::memcpy(static_cast<void*>(&hote), p, sizeof hote);
  } else {
    hote.Genre = p[0];
    std::memcpy(static_cast<void*>(&hote.Host), p + 1, sizeof hote.Host);
    hote.Version.NoVersion = LirePetitBoutiste<uint32_t>(p + 37);
    hote.Version.NoSousVersion = LirePetitBoutiste<uint32_t>(p + 41);
    hote.Version.NoRelease = LirePetitBoutiste<uint32_t>(p + 45);
    hote.Version.NoSousRelease = LirePetitBoutiste<uint32_t>(p + 49);
  }
  NormaliserChaines(hote);
  TypeClient& c = FClients->ArticleCourant();
  if (c.EstDirect()) {
    const std::string ip = TexteAdresseSocket(c.Adresse);
    bool autorise = false;
    if (TClassBlackListageClientServeur* b = BlackListage()) {
      switch (hote.Genre) {
        case GP_Serveur: autorise = b->EstUneIPServeurAutorise(ip); break;
        case GP_Client: autorise = b->EstUneIPClientAutorise(ip); break;
        case GP_ServeurHttp: autorise = b->EstUneIPServeurHttpAutorise(ip); break;
        case GP_Relais: autorise = b->EstUneIPRelaisAutorise(ip); break;
        case GP_ServiceWeb: autorise = b->EstUneIPServiceWebAutorise(ip); break;
        default: autorise = false;
      }
    } else {
      autorise = hote.Genre >= GP_Serveur && hote.Genre <= GP_ServiceWeb;
    }
    if (!autorise) {
      JournaliserRefus(
          ip, FormaterMessage(MsgRefusGenreClient, {std::to_string(c.IdentConnexion), ip, std::to_string(hote.Genre)}));
      RefuserClientCourant(MDA_AdresseIpInterditeACeTypeDeClient, 0);
      return false;
    }
  }
  c.GenreClient = hote.Genre;
  c.Host = TChaineCourteAnsi<40>(hote.Host.AnsiVersChaine());
  if (aTaille == TailleHostClient) {
    c.Version = hote.Version;
  } else {
    c.Version = TypeVersion();
    c.Version.NoVersion = hote.Version.NoVersion;
    c.Version.NoSousVersion = hote.Version.NoSousVersion;
    c.Version.NoRelease = hote.Version.NoRelease;
    c.Version.NoSousRelease = hote.Version.NoSousRelease;
  }
  const bool direct = c.EstDirect();
  ModifierPointeurClientConnecte(false);
  if (FOnReceptionHostClient) FOnReceptionHostClient(this, ident, hote);
  if (!direct) return true;
  if (aTaille == TailleHostClient) {
    EnvoyerHostServeur(AuClient(ident));
  } else {
    TypeEnvoiHostServeur s;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    if (FOnRemplirInfosHostServeur) FOnRemplirInfosHostServeur(this, ident, s);
    try {
      s.Host = TypeChaineCourte31Ansi(NomHoteLocal());
    } catch (const ESocketError&) {
    }
    std::string ancien(TailleHostServeurOldTB, '\0');
    std::memcpy(ancien.data(), &s.NomFichier, 51);
    std::memcpy(ancien.data() + 51, &s.Host, 32);
    EcrirePetitBoutiste(ancien.data() + 83, s.PortTCP);
    EcrirePetitBoutiste(ancien.data() + 89, s.VersionBase.NoVersion);
    EcrirePetitBoutiste(ancien.data() + 93, s.VersionBase.NoSousVersion);
    EcrirePetitBoutiste(ancien.data() + 97, s.VersionBase.NoRelease);
    EcrirePetitBoutiste(ancien.data() + 101, s.VersionBase.NoSousRelease);
    EcrirePetitBoutiste(ancien.data() + 105, s.IdentProfilServeur);
    EnvoyerOrdre(AuClient(ident), CM_ENVOYER_HOST, ancien.data(), static_cast<uint32_t>(ancien.size()));
  }
  return true;
}

bool TCommunicationTcpServeur::TraiterDemandeHost(const TypeAdresseSocket& aAdresseDistant,
                                                  const TypeInfosEchange& aInfosEchange, uint32_t, const void*,
                                                  uint32_t) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident != 0) EnvoyerHostServeur(AuClient(ident));
  return true;
}

bool TCommunicationTcpServeur::TraiterDeconnexion(const TypeAdresseSocket& aAdresseDistant,
                                                  const TypeInfosEchange& aInfosEchange, uint32_t,
                                                  const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident != 0 && aTaille == TailleDonneesDeconnexion && FOnDeconnexionApplicatif) {
    const auto* p = static_cast<const uint8_t*>(aParametre);
    TDateTime param;
    std::memcpy(&param, p + OffsetParametreDeconnexion, sizeof param);
    FOnDeconnexionApplicatif(this, ident, static_cast<TypeModeDeconnexionApplicatif>(p[OffsetModeDeconnexion]), param);
  }
  return false;
}

bool TCommunicationTcpServeur::TraiterDemandeIdentConnexion(const TypeAdresseSocket& aAdresseDistant,
                                                            const TypeInfosEchange& aInfosEchange, uint32_t,
                                                            const void* aParametre, uint32_t aTaille) {
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.TraiterDemandeIdentConnexion () --->", 2);
  const int32_t relais = Expediteur(aAdresseDistant, aInfosEchange);
  const uint32_t nr = relais != 0 ? FClients->NumeroDe(relais) : 0;
  const TypeClient* r = nr != 0 ? FClients->Client(nr) : nullptr;
  // Only an authenticated direct connection that announced itself as a relay from an address allowed
  // as relay may make relayed rows.
  const bool autorise = aTaille == 4 && r && r->EstDirect() && r->EstLogue() && EntreesCryptees(*r) &&
                        r->GenreClient == GP_Relais &&
                        (!BlackListage() || BlackListage()->EstUneIPRelaisAutorise(TexteAdresseSocket(r->Adresse)));
  if (autorise) {
    const TypeClient relaisLu = *r;
    const int32_t identLocal = LirePetitBoutiste<int32_t>(aParametre);
    TypeClient c = NouveauClient(FIdentConnexion, relais);
    c.Affiche = relaisLu.Deploye;
    c.IdentProfilServeur = relaisLu.IdentProfilServeur;
    if (FClients->CreerArticle(c)) {
      TTraceSimple::FormatterEtTracer(NomTraceReseau, "Client #%d connecté à travers un intermédiaire (adresse:%s)", 2,
                                      c.IdentConnexion, TexteAdresseSocket(relaisLu.Adresse));
      if (FSurCommunicationPrete) FSurCommunicationPrete(this, identLocal, c.IdentConnexion);
      ++FIdentConnexion;
      NotifierChangementClientsConnectes(relaisLu.IdentProfilServeur, GCCC_Creation, c.IdentConnexion);
    } else {
      LibererRessources(c);
    }
  }
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.TraiterDemandeIdentConnexion () <---", 2);
  return true;
}

bool TCommunicationTcpServeur::TraiterInfoClientConnecte(const TypeAdresseSocket& aAdresseDistant,
                                                         const TypeInfosEchange& aInfosEchange, uint32_t,
                                                         const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0 || aTaille != sizeof(TChaineCourteAnsi<100>)) return true;
  TChaineCourteAnsi<100> info;
  std::memcpy(static_cast<void*>(&info), aParametre, sizeof info);
  if (info.FLongueur > 100) info.FLongueur = 100;
  if (TrouverClientConnecte(ident)) {
    FClients->ArticleCourant().Information = info;
    ModifierPointeurClientConnecte(false);
  }
  if (FSurReceptionInfoClientConnecte) FSurReceptionInfoClientConnecte(ident, info.AnsiVersChaine());
  return true;
}

bool TCommunicationTcpServeur::TraiterDemandeInfosVersion(const TypeAdresseSocket& aAdresseDistant,
                                                          const TypeInfosEchange& aInfosEchange, uint32_t, const void*,
                                                          uint32_t) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0) return true;
  const TypeVersion v = VersionApplicationCourante();
  EnvoyerOrdre(AuClient(ident), CM_ENVOYER_INFOS_VERSION, &v, sizeof v);
  return true;
}

bool TCommunicationTcpServeur::TraiterTraitementLong(const TypeAdresseSocket& aAdresseDistant,
                                                     const TypeInfosEchange& aInfosEchange, uint32_t,
                                                     const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0 || aTaille != sizeof(TypeEtatTraitementLong) || !TrouverClientConnecte(ident)) return true;
  const bool active = static_cast<const uint8_t*>(aParametre)[0] != 0;
  bool reponse = false;
  if (active != FTraitementLongEnCours) {
    SetTraitementLongEnCours(active, GP_Client, ident);
    reponse = active;
  }
  RepondreDemandeTraitementLong(AuClient(ident), reponse);
  return true;
}

bool TCommunicationTcpServeur::TraiterSauverStream(const TypeAdresseSocket& aAdresseDistant,
                                                   const TypeInfosEchange& aInfosEchange, uint32_t,
                                                   const void* aParametre, uint32_t) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0 || !AutoriseAgir(ident)) return true;
  const uint8_t genre = static_cast<const uint8_t*>(aParametre)[0];
  if (genre > StreamInfosUtilisateur) {
    SignalerInfraction(aAdresseDistant);
    return true;
  }
  if (FSurSauverStream)
    FSurSauverStream(ident, static_cast<TypeGenreStream>(genre));
  else
    DemanderStream(AuClient(ident), static_cast<TypeGenreStream>(genre));
  return true;
}

bool TCommunicationTcpServeur::TraiterRequete(const TypeAdresseSocket& aAdresseDistant,
                                              const TypeInfosEchange& aInfosEchange, uint32_t, const void* aParametre,
                                              uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0) return true;
  TypeRequeteLue r;
  if (!LireRequete(aParametre, aTaille, r)) {
    SignalerInfraction(aAdresseDistant);
    return true;
  }
  const bool autorise =
      AutoriseAgir(ident) && (!FSurTraitementRequeteAutorise || FSurTraitementRequeteAutorise(ident, r.RequeteID));
  if (autorise) {
    if (FExecuterRequete)
      FExecuterRequete(this, ident, r.RequeteID, r.ParametreSimple, r.Buffer.data(),
                       static_cast<uint32_t>(r.Buffer.size()));
  } else {
    JournaliserRefusConnexion(MsgRefusRequete, std::to_string(r.RequeteID), ident);
    const char zero = 0;
    RepondreRequete(AuClient(ident), std::string_view(&zero, 1));
  }
  return true;
}

void TCommunicationTcpServeur::RefuserOrdreReseau(const TypeInfosEchange& AInfos, std::string_view ABuffer) {
  bool reponseAttendue = true;
  try {
    TStringStream flux(ABuffer);
    IPtr<IBinaryFormatter> f = Formatter(flux);
    UniqueObjet<TOrdreReseau> ordre = LireOrdreReseau(f.get(), TFSModeRequete::ClasseFormat());
    reponseAttendue = ordre->ReponseAttendue();
  } catch (const std::exception&) {
    reponseAttendue = true;
  }
  if (!reponseAttendue) return;
  const Exception e(MsgReponseForcee);
  UniqueObjet<TOrdreDeclencherException> refus(Creer<TOrdreDeclencherException>(e, nullptr));
  TMemoryStream sortie;
  Formatter(sortie)->SerialiserObjet(refus.get(), TFSModeReponse::ClasseFormat());
  RepondreOrdreReseau(AInfos, TOrdreDeclencherException::ClasseStatique().Nom, std::string(sortie.Contenu()));
}

bool TCommunicationTcpServeur::TraiterOrdreReseauTcp(const TypeAdresseSocket& aAdresseDistant,
                                                     const TypeInfosEchange& aInfosEchange, uint32_t,
                                                     const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0) return true;
  TypeOrdreReseauLu o;
  if (!LireOrdreReseauTcp(aParametre, aTaille, o)) {
    SignalerInfraction(aAdresseDistant);
    return true;
  }
  const bool autorise = AutoriseAgir(ident) && (!FSurTraitementOrdreReseauAutorise ||
                                                FSurTraitementOrdreReseauAutorise(ident, o.Nom, o.Autorisations));
  const TypeInfosEchange infos{ident, aInfosEchange.Genre};
  if (autorise) {
    if (FExecuterOrdreReseau)
      FExecuterOrdreReseau(this, aAdresseDistant, infos, o.Nom, o.Autorisations, o.Buffer.data(),
                           static_cast<uint32_t>(o.Buffer.size()));
  } else {
    JournaliserRefusConnexion(MsgRefusOrdreReseau, o.Nom, ident);
    RefuserOrdreReseau(AuClient(ident), o.Buffer);
  }
  return true;
}

bool TCommunicationTcpServeur::TraiterReponseRequete(const TypeAdresseSocket& aAdresseDistant,
                                                     const TypeInfosEchange& aInfosEchange, uint32_t,
                                                     const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident != 0 && FOnReceptionReponseRequete) FOnReceptionReponseRequete(ident, aParametre, aTaille);
  return true;
}

bool TCommunicationTcpServeur::TraiterReponseOrdreReseau(const TypeAdresseSocket& aAdresseDistant,
                                                         const TypeInfosEchange& aInfosEchange, uint32_t,
                                                         const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0) return true;
  TypeOrdreReseauLu o;
  if (!LireReponseOrdreReseauTcp(aParametre, aTaille, o)) {
    SignalerInfraction(aAdresseDistant);
    return true;
  }
  if (FOnReceptionReponseOrdre)
    FOnReceptionReponseOrdre({ident, aInfosEchange.Genre}, o.Nom, o.Buffer.data(),
                             static_cast<uint32_t>(o.Buffer.size()));
  return true;
}

}  // namespace nv
