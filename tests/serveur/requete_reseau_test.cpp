// The service invocation and connection-identifier orders, byte for byte.
#include "serveur/requete_reseau.h"

#include <cctype>

#include <gtest/gtest.h>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/comportements_reseau.h"
#include "kernel/interlocuteurs.h"
#include "kernel/net_base.h"
#include "serveur/lien_client.h"

namespace nv::test {
namespace NV_FICHIER {

// The digits make the byte order visible on the wire: 01020304 goes out as 04 03 02 01, 0506 as 06
// 05 and 0708 as 08 07, while the last eight bytes keep their written order.
constexpr TGUID ListeCible = Guid("{01020304-0506-0708-090A-0B0C0D0E0F10}");
constexpr TGUID ServiceAlternance = Guid("{92D53126-5302-44C8-81D9-A0B8C8449B85}");

// What a synchronous send puts on the wire and the reply it is given.
struct TCapture {
  // Nom and Requete hold the last send; Reponse is set by the test beforehand and handed back as
  // is, empty by default.
  std::string Nom, Requete, Reponse;
  // Declared before Interlocuteur, so it is destroyed after it: the interlocutor is built on this
  // link.
  IPtr<TLienClient> Lien;
  UniqueObjet<TInterlocuteurClientUnique> Interlocuteur;
  TCapture() {
    // The callback captures this, so a TCapture must stay where it was built: in a copied or moved
    // one, the link would still write into the first object.
    Lien = IPtr<TLienClient>(Creer<TLienClient>(
        [this](const TypeInfosEchange&, const std::string& ANom, int32_t, const std::string& ARequete, bool) {
          Nom = ANom;
          Requete = ARequete;
          return Reponse;
        }));
    Interlocuteur.reset(Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(Lien.get()), 3));
  }
};

// The bytes after the class name the formatter writes first (its registered name, upper-cased).
std::string SansNom(const std::string& AOctets, const std::string& ANom) {
  // The prefix is rebuilt from the upper-cased name and its count, then cut off. The cast to
  // unsigned char is needed because toupper is undefined for negative values.
  std::string nom = ANom;
  for (char& c : nom) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string tete = Compte(nom);
  // A mismatch is reported without stopping; substr below then throws if the bytes are shorter
  // than the prefix.
  EXPECT_EQ(AOctets.substr(0, tete.size()), tete);
  return AOctets.substr(tete.size());
}

TEST(OrdreInvocationService, LaRequeteDeSupprimerTableauFait54Octets) {
  TCapture capture;
  UniqueObjet<TOrdreInvocationService> ordre(Creer<TOrdreInvocationService>(capture.Interlocuteur.get()));
  ordre->SetIdentifiantCible(ListeCible);
  ordre->SetService(ServiceAlternance);
  ordre->SetIndiceMethode(6);
  ordre->SetDonnees(H("02 00 00 00 07 00 00 00 09 00 00 00 01"));
  ordre->Executer(TComportementSynchrone::ClasseComportement());
  EXPECT_EQ(capture.Nom, "TOrdreInvocationService");
  const std::string corps = SansNom(capture.Requete, "TOrdreInvocationService");
  // 54 bytes in all: 1 leading byte, 16 for the target, 16 for the service, 4 for the method
  // index, 4 for the data length (0D, so 13) and the 13 data bytes. Integers go low byte first.
  EXPECT_EQ(Hex(corps), Hex(H("01"
                              "04 03 02 01 06 05 08 07 09 0A 0B 0C 0D 0E 0F 10"
                              "26 31 D5 92 02 53 C8 44 81 D9 A0 B8 C8 44 9B 85"
                              "06 00 00 00 0D 00 00 00"
                              "02 00 00 00 07 00 00 00 09 00 00 00 01")));
  EXPECT_EQ(corps.size(), 54u);

  // The whole capture is read back, class name included, as the reader has only the stream to tell
  // it which order to build; the conversion below checks that it built the right one.
  TStringStream flux(capture.Requete);
  UniqueObjet<TOrdreReseau> lu = LireOrdreReseau(FormatterSur(flux).get(), TFSModeRequete::ClasseFormat());
  auto* relu = ConversionDynamique<TOrdreInvocationService>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->IdentifiantCible(), ListeCible);
  EXPECT_EQ(relu->Service(), ServiceAlternance);
  EXPECT_EQ(relu->IndiceMethode(), 6);
  EXPECT_EQ(Hex(relu->DonneesEnTexte()), "02 00 00 00 07 00 00 00 09 00 00 00 01");
  EXPECT_TRUE(relu->ReponseAttendue());
}

TEST(OrdreInvocationService, LaReponseRemplaceLesDonnees) {
  // The reply as the serving side writes it: the empty result, then L and the out-parameters.
  UniqueObjet<TOrdreInvocationService> servi(Creer<TOrdreInvocationService>());
  servi->SetDonnees("ab");
  TMemoryStream flux;
  FormatterSur(flux)->SerialiserObjet(servi.get(), TFSModeReponse::ClasseFormat());
  const std::string reponse = Octets(flux);
  // The last six bytes are the length 2 on four bytes, then the two characters of "ab".
  EXPECT_EQ(reponse.substr(reponse.size() - 6), Entier(2) + "ab");

  struct Cas {
    const char* Nom;
    std::string Reponse;
    std::string Donnees;
  };
  // Everything before the length is kept, so the other cases differ from the real reply only in
  // their ending.
  const std::string debut = reponse.substr(0, reponse.size() - 6);
  const Cas cas[] = {
      {"deux octets", reponse, "ab"},
      {"vide", debut + Entier(0), ""},
      {"longueur negative", debut + Entier(-5), ""},
  };
  for (const Cas& x : cas) {
    TCapture capture;
    capture.Reponse = x.Reponse;
    UniqueObjet<TOrdreInvocationService> ordre(Creer<TOrdreInvocationService>(capture.Interlocuteur.get()));
    // Content is set first so that the two empty cases prove a replacement: an untouched field
    // would still read "ancien contenu".
    ordre->SetDonnees("ancien contenu");
    IPtr<IResultat> r = ordre->Executer(TComportementSynchrone::ClasseComportement());
    // A null result also counts as success here.
    EXPECT_FALSE(r && r->GetEstUneErreur()) << x.Nom;
    EXPECT_EQ(ordre->DonneesEnTexte(), x.Donnees) << x.Nom;
  }
}

// With no data set, the request ends with its four-byte length, which is overwritten by 0x7FFFFFFF
// with nothing behind it. Only EFormatterError passes: a failed allocation would raise another
// type and fail the test.
TEST(OrdreInvocationService, UneLongueurAuDelaDuFluxEstRefuseeSansAllouer) {
  UniqueObjet<TOrdreInvocationService> ordre(Creer<TOrdreInvocationService>());
  TMemoryStream flux;
  FormatterSur(flux)->SerialiserObjet(ordre.get(), TFSModeRequete::ClasseFormat());
  std::string octets = Octets(flux);
  octets.replace(octets.size() - 4, 4, Entier(0x7FFFFFFF));
  TStringStream entree(octets);
  EXPECT_THROW(LireOrdreReseau(FormatterSur(entree).get(), TFSModeRequete::ClasseFormat()), EFormatterError);
}

TEST(OrdreIdentifiantConnexion, LIdentNeVoyageQueDansLaReponse) {
  TCapture capture;
  UniqueObjet<TOrdreIdentifiantConnexion> ordre(Creer<TOrdreIdentifiantConnexion>(capture.Interlocuteur.get()));
  // The reply is still empty at this point; this send serves only to capture the request.
  ordre->Executer(TComportementSynchrone::ClasseComportement());
  EXPECT_EQ(Hex(SansNom(capture.Requete, "TOrdreIdentifiantConnexion")), "01");

  // The receiving side fills parameter 1 with the connection the order came on.
  TStringStream flux(capture.Requete);
  UniqueObjet<TOrdreReseau> lu = LireOrdreReseau(FormatterSur(flux).get(), TFSModeRequete::ClasseFormat());
  // The identifier must be set before the local processing, which copies it into the parameter
  // that the reply carries.
  lu->SetIdentConnexion(17);
  lu->TraiterLocalement(lu.get());
  TMemoryStream reponse;
  FormatterSur(reponse)->SerialiserObjet(lu.get(), TFSModeReponse::ClasseFormat());
  capture.Reponse = Octets(reponse);
  // A second exchange over the same capture, now answered with the reply built above, must give
  // back 17.
  EXPECT_EQ(DemanderIdentifiantConnexion(capture.Interlocuteur.get()), 17u);
}

// A base that only says whether it is in simulation.
class TBaseSimulee : public TObjetInterfacable, public virtual IBaseDeDonnees {
  NV_CLASSE(TBaseSimulee, TObjetInterfacable)
 public:
  TBaseSimulee() : TObjetInterfacable(true) {}
  bool EnSimulation() override { return Simulation; }
  bool EnTransaction() override { return false; }
  bool CommencerTraitementServeur() override { return true; }
  void TerminerTraitementServeur() override {}
  bool Simulation = false;

 protected:
  // The added interface is tried first, then the base class answers for the others.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IBaseDeDonnees>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Reports the base it is given and counts the times it is processed here instead of being sent.
class TRequeteSurBase : public TRequeteReseau {
  NV_ORDRE_RESEAU(TRequeteSurBase, TRequeteReseau)
 public:
  explicit TRequeteSurBase(TInterlocuteur* AInterlocuteur = nullptr) : TRequeteReseau(AInterlocuteur) {}
  IBaseDeDonnees* BaseRequete() override { return Base; }
  void TraiterOrdre(IPtr<IResultat>& AResultat) override {
    AResultat = nullptr;
    ++TraitementsLocaux;
  }
  // Not owned: the test declares the base before the request, so the base outlives it.
  IBaseDeDonnees* Base = nullptr;
  int TraitementsLocaux = 0;
};

// Counts synchronous and asynchronous sends together and returns no result, so a test sees that an
// order left, not by which way.
class TEnvoisComptes : public TObjetInterfacable, public virtual ICommuniquantReseau {
  NV_CLASSE(TEnvoisComptes, TObjetInterfacable)
 public:
  TEnvoisComptes() : TObjetInterfacable(true) {}
  IPtr<IResultat> EnvoyerOrdreReseauSynchrone(const TypeInfosEchange&, TOrdreReseau*, int32_t) override {
    ++Envois;
    return nullptr;
  }
  IPtr<IResultat> EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange&, TOrdreReseau*, int32_t) override {
    ++Envois;
    return nullptr;
  }
  bool GetActifUdp() override { return false; }
  bool GetActifTcp() override { return true; }
  bool GetModeExclusif() override { return false; }
  int Envois = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<ICommuniquantReseau>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// A request on a base in simulation runs here unless a behaviour is given; any other goes to its peer.
TEST(RequeteReseau, UneBaseEnSimulationFaitTraiterLaRequeteIci) {
  struct Cas {
    bool AvecBase, Simulation, ComportementDonne;
    int Locaux, Envois;
  };
  // Simulation alone gives one local processing and no send; the last case has the same base but a
  // given behaviour, which wins: no local processing, one send.
  for (const Cas& c : {Cas{true, true, false, 1, 0}, Cas{true, false, false, 0, 1}, Cas{false, false, false, 0, 1},
                       Cas{true, true, true, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.AvecBase) + std::to_string(c.Simulation) + std::to_string(c.ComportementDonne));
    IPtr<TEnvoisComptes> envois(Creer<TEnvoisComptes>());
    UniqueObjet<TInterlocuteurClientUnique> pair(
        Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(envois.get()), 3));
    IPtr<TBaseSimulee> base(Creer<TBaseSimulee>());
    base->Simulation = c.Simulation;
    UniqueObjet<TRequeteSurBase> requete(Creer<TRequeteSurBase>(pair.get()));
    if (c.AvecBase) requete->Base = base.get();
    // Null means that no behaviour is given, which leaves the choice to the request.
    requete->Executer(c.ComportementDonne ? TComportementAsynchrone::ClasseComportement() : nullptr);
    EXPECT_EQ(requete->TraitementsLocaux, c.Locaux);
    EXPECT_EQ(envois->Envois, c.Envois);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
