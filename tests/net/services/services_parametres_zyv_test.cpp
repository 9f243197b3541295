// The product's parameter services over a product base whose blocks journal into spies: registration
// (mask 2), the relaxation rules, the consultation features and passwords, the locked weeks, the logo
// taken from a stream (also through a calling-side proxy looped back), the labels' positions, the
// automatic tasks' copies, and the setters' comparison (an unchanged value journals nothing).
#include "net/services/services_parametres_zyv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/octets.h"
#include "core/support/aller_retour.h"
#include "core/support/textes_erreurs.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/parametres_annee.h"
#include "model/params/support/parametres_drv_essai.h"
#include "model/timetable/table_zyv_conseils.h"
#include "net/services/support/services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// A complete product base with the eight parameter services over it and one spy as the persistence
// of their blocks. Tests change values through a service, then read the blocks directly and count
// the commands that reached the spy.
struct TServicesEssai {
  // The test cipher is installed before the base is built, and the one it replaces is kept to be
  // put back by the destructor.
  TServicesEssai() : FChiffrementPrecedent(InstallerChiffrementIdentifiants(Creer<TChiffrementTest>())) {
    BaseXi = Creer<TBaseXiZYV>(0);
    BaseXi->FParametresGrille->Initialiser();
    static_cast<TParametresAnnee*>(BaseXi->FParametresAnnee)->Initialiser();
    // Every block gets its initial values before a service or a spy can touch it.
    for (TParametresBase* bloc : Blocs()) bloc->Initialiser();
    Proxies = Creer<TListeProxiesServicesInvocables>();
    // The services are not stored anywhere here: the proxies they register in the list keep them
    // alive, and Service finds them again by interface.
    Creer<TServiceParametresCalculateur>(Proxies, nullptr, BaseXi);
    Creer<TServiceParametresProprietes>(Proxies, nullptr, BaseXi);
    Creer<TServiceParametresStatistiques>(Proxies, nullptr, BaseXi);
    Creer<TServiceParametresGEP>(Proxies, nullptr, BaseXi);
    Creer<TServiceParametresConfiguration>(Proxies, nullptr, BaseXi);
    Creer<TServiceParametresIdentite>(Proxies, nullptr, BaseXi);
    Creer<TServiceParametresLibelle>(Proxies, nullptr, BaseXi);
    Creer<TServiceParametresTachesAuto>(Proxies, nullptr, BaseXi);
    // The spy is attached last, so nothing done while building is counted and NombreCommandes
    // starts at 0 in every test.
    for (TParametresBase* bloc : Blocs()) bloc->SetPersistanceParametresBase(&Espion);
  }
  // Undoes the constructor in an order that matters: the blocks forget the address of the spy
  // while they still exist, the list lets go of the services working on the base, and only then is
  // the base freed. The previous cipher comes back last.
  ~TServicesEssai() {
    for (TParametresBase* bloc : Blocs()) bloc->SetPersistanceParametresBase(nullptr);
    Proxies->Free();
    Liberer(BaseXi);
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }
  template <class I>
  IPtr<I> Service() {
    IPtr<I> service;
    GetService(Proxies, service);
    return service;
  }
  TParametresCalculateur* Calculateur() const {
    // The cast is not checked at run time. It relies on TBaseXiZYV having created this concrete
    // class for the block, and the accessors that follow rely on the same rule.
    return static_cast<TParametresCalculateur*>(BaseXi->FParametresCalculateur);
  }
  TParametresProprietes* Proprietes() const {
    return static_cast<TParametresProprietes*>(BaseXi->FParametresProprietes);
  }
  TParametresIdentite* Identite() const { return static_cast<TParametresIdentite*>(BaseXi->FParametresIdentite); }
  TParametresLibelle* Libelle() const { return static_cast<TParametresLibelle*>(BaseXi->FParametresLibelle); }
  TParametresTachesAuto* TachesAuto() const {
    return static_cast<TParametresTachesAuto*>(BaseXi->FParametresTachesAuto);
  }
  // The blocks of the eight services.
  std::vector<TParametresBase*> Blocs() const {
    // This list drives the initialisation, the attaching of the spy and its removal. A service
    // added above needs its block here too, otherwise its changes go uncounted.
    return {BaseXi->FParametresCalculateur, BaseXi->FParametresProprietes,    BaseXi->FParametresStatistiques,
            BaseXi->FParametresGEP,         BaseXi->FParametresConfiguration, BaseXi->FParametresIdentite,
            BaseXi->FParametresLibelle,     BaseXi->FParametresTachesAuto};
  }
  // Counts the commands of all blocks together, since they share one spy. A service that also
  // wrote to another block would therefore raise the number.
  size_t NombreCommandes() const { return Espion.Commandes.size(); }

  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  // The base and the list are plain pointers owned by this object and released by its destructor,
  // not by their users.
  TBaseXiZYV* BaseXi = nullptr;
  TListeProxiesServicesInvocables* Proxies = nullptr;
  TPersistanceEspion Espion;
};

TEST(ServicesParametresZYV, EachServiceIsRegisteredForTheProductsClients) {
  TServicesEssai e;
  for (const TGUID& guid :
       {IServiceParametresCalculateur::IID, IServiceParametresProprietes::IID, IServiceParametresStatistiques::IID,
        IServiceParametresGEP::IID, IServiceParametresConfiguration::IID, IServiceParametresIdentite::IID,
        IServiceParametresLibelle::IID, IServiceParametresTachesAuto::IID}) {
    SCOPED_TRACE(guid.ToString());
    IPtr<IProxyServiceInvocable> proxy = e.Proxies->GetProxy(guid);
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetVisibilite(), VisibiliteProduit);
  }
  // Callers find a service by this identifier, so its digits are part of the contract and are
  // written out here instead of being compared with themselves.
  EXPECT_EQ(IServiceParametresCalculateur::IID.ToString(), "{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}");
  EXPECT_EQ(IServiceParametresIdentite::IID.ToString(), "{429CF447-69F2-4723-B47A-11E232D59507}");
  EXPECT_EQ(IServiceParametresLibelle::IID.ToString(), "{6C6C1451-0190-4D22-87E0-EC9F467B4E52}");
  EXPECT_EQ(IServiceParametresTachesAuto::IID.ToString(), "{CF57C7A5-8740-4E9E-AA43-DA9570208265}");
  // A base of another class is refused.
  TBaseXiDrv* autre = Creer<TBaseXiDrv>(0);
  // The service checks the class of its base while it is being constructed, so a wrong one is
  // refused there and not at the first call.
  EXPECT_THROW(Creer<TServiceParametresGEP>(e.Proxies, nullptr, autre), EInvalidCast);
  // The refused service did not take the base over, so the test still has to free it.
  Liberer(autre);
}

TEST(ServicesParametresZYV, RelaxationRules) {
  // The four values of a relaxation are the active flag, the number of violations and the two
  // thresholds. Avant is placed in the block, Appel changes it through the service, and Apres is
  // what the block must then hold.
  struct Cas {
    const char* Description;
    TypeAssouplissement Avant;
    std::function<void(IServiceParametresCalculateur&, TypeGenreAssouplissement)> Appel;
    TypeAssouplissement Apres;
  };
  // The flag and the count act on each other in two cases only. Switching on {false, 0, 2, 3}
  // gives {true, 1, 2, 3}, as an active relaxation allows at least one violation, and setting a
  // count of 0 switches it off. A count of 3 on an inactive one is stored without switching it on.
  // Thresholds may be negative and touch nothing else.
  const std::vector<Cas> cas{
      {"switched on with no violation allows one",
       {false, 0, 2, 3},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetActif(g, true); },
       {true, 1, 2, 3}},
      {"switched on keeps its count",
       {false, 4, 0, 0},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetActif(g, true); },
       {true, 4, 0, 0}},
      {"switched off keeps its count",
       {true, 4, 0, 0},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetActif(g, false); },
       {false, 4, 0, 0}},
      {"no violation switches off",
       {true, 2, 0, 0},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetNbViolations(g, 0); },
       {false, 0, 0, 0}},
      {"three on an inactive one stays inactive",
       {false, 0, 0, 0},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetNbViolations(g, 3); },
       {false, 3, 0, 0}},
      {"first threshold",
       {true, 1, 5, 6},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetSeuil1(g, -2); },
       {true, 1, -2, 6}},
      {"both thresholds",
       {true, 1, 5, 6},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetSeuils(g, 7, -8); },
       {true, 1, 7, -8}},
  };
  const TypeGenreAssouplissement genre = TypeGenreAssouplissement::aspPlageLibreGarantie;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Description);
    // A new base for each case, so that the table and the command count do not depend on the cases
    // before.
    TServicesEssai e;
    TypeTableauAssouplissements tableau{};
    tableau[genre] = c.Avant;
    // The starting value goes straight into the block and bypasses the service, whose rules would
    // otherwise alter combinations such as an active flag with no violation.
    e.Calculateur()->SetAssouplissements(tableau);
    c.Appel(*e.Service<IServiceParametresCalculateur>(), genre);
    EXPECT_EQ(e.Calculateur()->Assouplissements()[genre], c.Apres);
    // Only the entry of the given kind may change, so another kind must still have its default
    // value.
    EXPECT_EQ(e.Calculateur()->Assouplissements()[TypeGenreAssouplissement::aspMaxHoraireProf], TypeAssouplissement{});
    // One command in all: preparing the table adds none to the one made by the service.
    EXPECT_EQ(e.NombreCommandes(), 1u);
  }
}

// Each value set differs from the stored one, then is set again.
TEST(ServicesParametresZYV, AnUnchangedValueJournalsNothing) {
  TServicesEssai e;
  IPtr<IServiceParametresCalculateur> calculateur = e.Service<IServiceParametresCalculateur>();
  IPtr<IServiceParametresStatistiques> statistiques = e.Service<IServiceParametresStatistiques>();
  IPtr<IServiceParametresConfiguration> configuration = e.Service<IServiceParametresConfiguration>();
  IPtr<IServiceParametresGEP> gep = e.Service<IServiceParametresGEP>();
  IPtr<IServiceParametresIdentite> identite = e.Service<IServiceParametresIdentite>();
  IPtr<IServiceParametresLibelle> libelle = e.Service<IServiceParametresLibelle>();
  IPtr<IServiceParametresTachesAuto> taches = e.Service<IServiceParametresTachesAuto>();
  auto* stat = static_cast<TParametresStatistiques*>(e.BaseXi->FParametresStatistiques);
  auto* pgep = static_cast<TParametresGEP*>(e.BaseXi->FParametresGEP);
  // The new values are worked out once, before any call. Were the negation done inside the call,
  // the second run would flip the value back and be a real change.
  const bool violations = !e.Calculateur()->ViolationsActives();
  // Adding 7 to the stored maximum guarantees a difference whatever the initial value is. The
  // service number below does the same with 12.
  const TypeInfosPoids poids{e.Calculateur()->InfosPoids().LimiteMax + 7, 3, 5, 2};
  const bool trous = !stat->CompterTrousAutourDPProf();
  const uint32_t numero = pgep->NumeroServiceGEPAGenerer() + 12;
  // Each entry is one setter with fixed arguments, so running it twice sends exactly the same
  // value. The texts and numbers written out here must differ from the initial ones, otherwise the
  // first run would journal nothing either.
  const std::vector<std::function<void()>> appels{
      [&] { calculateur->ModifierViolationsActives(violations); },
      [&] {
        calculateur->ModifierInfosPoids(poids.LimiteMax, poids.LimiteMatin, poids.LimiteJournee, poids.LimiteApMidi);
      },
      [&] { statistiques->ModifierCompterTrousAutourDPProf(trous); },
      [&] { configuration->ModifierCommentaireBase("Base de test"); },
      [&] { gep->ModifierNumeroServiceGEPAGenerer(numero); },
      [&] { identite->ModifierInfosLogoTexte(2, "Collège des Tilleuls"); },
      [&] { identite->ModifierInfosLogoTailleR(120); },
      [&] { libelle->ModifierLibelleSemaineA("Paire"); },
      [&] { libelle->ModifierStrSequence(1, "M2"); },
      [&] { taches->ModifierSauvegarde(true, true, 4, "/srv/sauvegardes", 3, 46000.5); },
      [&] {
        taches->ModifierArchivage(false, true, TypeOptionsArchivage{TypeOptionArchivage::oaAChaqueOuverture}, 600,
                                  "/srv/archives", 7);
      },
      [&] {
        taches->ModifierExportationSocleEnt(true, true, TypeModificationsExportAutoTB{}, true, false, 500, false, 0.5,
                                            TypeSocleEntPartenaire::TSEP_KOSMOS);
      },
  };
  for (size_t i = 0; i < appels.size(); ++i) {
    SCOPED_TRACE(i);
    // The count keeps growing over the list, so each setter is measured from where the one before
    // left it: one more after its first run and still one more after its second.
    const size_t avant = e.NombreCommandes();
    appels[i]();
    EXPECT_EQ(e.NombreCommandes(), avant + 1);
    appels[i]();
    EXPECT_EQ(e.NombreCommandes(), avant + 1);
  }
  // The count alone would not show what was stored, so a few values are read back from the blocks.
  EXPECT_EQ(e.Calculateur()->ViolationsActives(), violations);
  EXPECT_EQ(e.Calculateur()->InfosPoids(), poids);
  EXPECT_EQ(pgep->NumeroServiceGEPAGenerer(), numero);
}

TEST(ServicesParametresZYV, ConsultationFeaturesOfTheTwoModesOnly) {
  TServicesEssai e;
  IPtr<IServiceParametresProprietes> p = e.Service<IServiceParametresProprietes>();
  const TypeValeursProprietes avant = e.Proprietes()->Valeurs();
  // The value 2 is neither of the two modes. Every argument is true or 9, so that any write at all
  // would show in the comparison with the earlier values.
  p->ModifierFonctionnalitesConsult(static_cast<TypeModeFonctionnalites>(2), true, true, true, true, true, true, true,
                                    true, true, 9, 9, true, true, true, true, true);
  EXPECT_TRUE(e.Proprietes()->Valeurs() == avant);
  EXPECT_EQ(e.NombreCommandes(), 0u);

  // The flags alternate and the two week counts differ, so two neighbouring arguments exchanged on
  // the way would show in the fields read below.
  p->ModifierFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode2, true, false, true, false, true, false, true,
                                    false, true, 3, 4, false, true, false, true, false);
  const TypeFonctionnalitesConsult& f = e.Proprietes()->Valeurs().FonctionnalitesConsultationMode2;
  EXPECT_TRUE(f.FStructuresTRMD);
  EXPECT_FALSE(f.FConseils);
  EXPECT_TRUE(f.FAvecRencontre);
  EXPECT_EQ(f.FNbSemainesAvant, 3u);
  EXPECT_EQ(f.FNbSemainesApres, 4u);
  EXPECT_TRUE(f.FAccesCourrierSMS);
  EXPECT_FALSE(f.FAvecBilanZYV);
  // The two modes have separate sets of features, and setting the second leaves the first as it
  // was.
  EXPECT_TRUE(e.Proprietes()->Valeurs().FonctionnalitesConsultationMode1 == avant.FonctionnalitesConsultationMode1);
}

TEST(ServicesParametresZYV, ConsultationPasswordsComeAsHexadecimalDigits) {
  TServicesEssai e;
  IPtr<IServiceParametresProprietes> p = e.Service<IServiceParametresProprietes>();
  TypeMotDePasseCrypte attendu{};
  // Gives neighbouring bytes different values, 0, 9, 18 and so on, so a byte lost or moved changes
  // the digits. The conversion keeps the low byte, so index 29 would give 261 - 256 = 5.
  for (size_t i = 0; i < sizeof attendu.FValeurCryptee; ++i) attendu.FValeurCryptee[i] = static_cast<uint8_t>(i * 9);
  const std::string hexa = MotDePasseCrypteVersHexa(attendu);
  p->ModifierMotDePasseConsult2(hexa);
  EXPECT_EQ(MotDePasseCrypteVersHexa(e.Proprietes()->MotDePasseConsult2()), hexa);
  const std::string premier = MotDePasseCrypteVersHexa(e.Proprietes()->MotDePasseConsult1());
  // The first password still has its own value, which shows that the second setter did not write
  // to both.
  EXPECT_NE(premier, hexa);

  // The text contains letters such as s and r that are not hexadecimal digits, as when a password
  // is passed in clear by mistake.
  const std::string secret = "secretpasbonhexa";
  try {
    p->ModifierMotDePasseConsult1(secret);
    ADD_FAILURE() << "accepted";
  } catch (const EConvertError& ex) {
    EXPECT_EQ(std::string(ex.what()), "Valeur héxadécimale incorrecte");
    // The message must not repeat the text it refuses, because an error may be displayed or logged
    // and would reveal the password.
    EXPECT_EQ(std::string(ex.what()).find(secret), std::string::npos);
  }
  EXPECT_EQ(MotDePasseCrypteVersHexa(e.Proprietes()->MotDePasseConsult1()), premier);
  // The single command comes from the second password. The refused call neither changed the first
  // one nor journalled anything.
  EXPECT_EQ(e.NombreCommandes(), 1u);
}

TEST(ServicesParametresZYV, AutomaticClosingUpdatesClosedWeeksTheDomainDoesNot) {
  TServicesEssai e;
  auto* annee = static_cast<TParametresAnnee*>(e.BaseXi->FParametresAnnee);
  // The clock is replaced so that the result does not depend on the day of the run. Fifteen days
  // after the start of the first week is two full weeks and a day, so weeks 1 and 2 are past and
  // week 3 is under way.
  e.Proprietes()->SetHorloge([annee] { return annee->DateDebutPremiereSemaine() + 15; });
  IPtr<IServiceParametresProprietes> p = e.Service<IServiceParametresProprietes>();
  TypeDomaine semaine30;
  semaine30.Inclure(30);
  p->ModifierDomaineVerrouillageSemaines(semaine30.EnDomaineHebdomadaire());
  EXPECT_EQ(e.Proprietes()->Valeurs().ParamsVerrouSemaines.FDomaineVerrouillage.ToString(), semaine30.ToString());

  // Switching the automatic closing on adds the past weeks at once to those already locked: week
  // 30 becomes weeks 1, 2 and 30.
  p->ModifierClotureAutomatiqueSemaines(true);
  TypeDomaine attendu = semaine30;
  attendu.Inclure(1);
  attendu.Inclure(2);
  EXPECT_TRUE(e.Proprietes()->Valeurs().ParamsVerrouSemaines.FClotureAutomatique);
  EXPECT_EQ(e.Proprietes()->Valeurs().ParamsVerrouSemaines.FDomaineVerrouillage.ToString(), attendu.ToString());

  // Replacing the locked weeks does not close the past weeks again.
  p->ModifierDomaineVerrouillageSemaines(semaine30.EnDomaineHebdomadaire());
  // Weeks 1 and 2 are open again although the automatic closing is still on: the domain given
  // replaces the stored one entirely.
  EXPECT_EQ(e.Proprietes()->Valeurs().ParamsVerrouSemaines.FDomaineVerrouillage.ToString(), semaine30.ToString());
}

// A whole BMP file of 2 x 2 pixels at 24 bits, from the file layout (header of 40 bytes).
std::string Bmp2x2(uint8_t APixel) {
  std::string o = "BM";
  // The size of the whole file: 14 bytes of file header, 40 of picture header and 16 of pixels, 70
  // in all.
  AjouterPetitBoutiste<uint32_t>(o, 14 + 40 + 16);
  AjouterPetitBoutiste<uint32_t>(o, 0);
  // The pixels start right after the two headers, at 14 + 40 = 54.
  AjouterPetitBoutiste<uint32_t>(o, 54);
  // The picture header opens with its own size, then the width and the height in pixels.
  for (uint32_t mot : {40u, 2u, 2u}) AjouterPetitBoutiste<uint32_t>(o, mot);
  // One plane, then 24 bits per pixel.
  AjouterPetitBoutiste<uint16_t>(o, 1);
  AjouterPetitBoutiste<uint16_t>(o, 24);
  // Six fields left at zero, among them the compression, where zero means none. Their 24 bytes
  // bring the picture header to its 40.
  for (int i = 0; i < 6; ++i) AjouterPetitBoutiste<uint32_t>(o, 0);
  // A row of two pixels takes 6 bytes and is padded to 8, since BMP rows end on a multiple of
  // four. Two rows make 16.
  o += std::string(16, static_cast<char>(APixel));
  return o;
}

UniqueObjet<TFluxSerialisable> FluxDe(const std::string& AOctets) {
  UniqueObjet<TFluxSerialisable> flux(Creer<TFluxSerialisable>());
  // With no bytes there is nothing to write, and the stream returned is empty but not null. The
  // logo service treats these two differently.
  if (!AOctets.empty()) flux->WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  return flux;  // left at its end
}

TEST(ServicesParametresZYV, TheLogoIsReadWholeFromItsStream) {
  TServicesEssai e;
  IPtr<IServiceParametresIdentite> identite = e.Service<IServiceParametresIdentite>();
  const std::string image = Bmp2x2(0x5A);
  UniqueObjet<TFluxSerialisable> flux = FluxDe(image);
  // The stream is handed over positioned at its end, so the service has to go back to the start by
  // itself or it would read nothing.
  ASSERT_EQ(flux->Position(), flux->Size());
  identite->ModifierBitmapLogo(flux.get());
  EXPECT_EQ(e.Identite()->BitmapLogo().Octets(), image);
  EXPECT_EQ(e.NombreCommandes(), 1u);

  struct Cas {
    const char* Description;
    bool Nul;
    std::string Octets;
  };
  std::string tronque = Bmp2x2(0x11);
  // The headers still announce two rows but the last 4 bytes are gone: 66 bytes remain out of 70.
  tronque.resize(tronque.size() - 4);
  // The second text begins with BM like a real file, so recognising the signature is not enough to
  // accept a picture.
  const std::vector<Cas> refuses{{"nil stream", true, ""},
                                 {"not a picture", false, "BMnot a picture at all, just text......"},
                                 {"rows missing", false, tronque}};
  for (const Cas& c : refuses) {
    SCOPED_TRACE(c.Description);
    UniqueObjet<TFluxSerialisable> mauvais = FluxDe(c.Octets);
    // For the null case the stream built above is ignored and a null pointer is passed instead.
    EXPECT_THROW(identite->ModifierBitmapLogo(c.Nul ? nullptr : mauvais.get()), EImageLogoIncorrecte);
    // A refusal comes before any change: the previous logo is still whole and the command count
    // has not moved.
    EXPECT_EQ(e.Identite()->BitmapLogo().Octets(), image);
    EXPECT_EQ(e.NombreCommandes(), 1u);
  }
  // An empty stream clears the logo.
  UniqueObjet<TFluxSerialisable> vide = FluxDe("");
  // An empty stream is a valid request to remove the picture, whereas a null one was refused
  // above.
  identite->ModifierBitmapLogo(vide.get());
  EXPECT_TRUE(e.Identite()->BitmapLogo().EstVide());
}

// The identity service as a client calls it: through a calling-side proxy read from the serving
// proxy's description, looped back to the serving list.
TEST(ServicesParametresZYV, TheIdentityServiceThroughAProxy) {
  // The description read below names a proxy class, so the test classes are declared before
  // anything is read.
  DeclarerClassesServicesEssai();
  TServicesEssai e;
  TMemoryStream description;
  FormatterSur(description)
      ->SerialiserObjet(ConversionDynamique<TObject>(e.Proxies->GetProxy(IServiceParametresIdentite::IID).get()),
                        TFSComplet::ClasseFormat());
  // Writing left the position at the end, and the reader starts from the current position.
  description.SetPosition(0);
  IPtr<TProxyServiceInvocable> proxy = LireProxyServiceInvocable(FormatterSur(description).get());
  IPtr<TInvocateurBouclage> invocateur(Creer<TInvocateurBouclage>(e.Proxies));
  // The proxy gets its own counted reference to the invoker, which sends each call back into the
  // list of this same test.
  proxy->SetInvocateur(IPtr<IInvocateurService>(invocateur.get()));
  IPtr<IServiceParametresIdentite> client = As<IServiceParametresIdentite>(proxy.get());
  ASSERT_TRUE(client);

  // Starts from the current values and changes a different index in each array, so that an array
  // read short, shifted or mixed up with another breaks the comparison of the whole record.
  TypeInfosLogo logo = e.Identite()->InfosLogo();
  logo.FTailleR = 150;
  logo.FTexte[0] = "Lycée Jean Moulin";
  logo.FTexte[4] = "Académie";
  logo.FAutorisationTexte[3] = false;
  logo.FPolice[1] = "Serif";
  logo.FHeight[2] = 14;
  logo.FCouleur[4] = 0x00FF8040;
  logo.FAlignementTexte = TypeAlignementTexte::Droit;
  client->ModifierInfosLogo(logo);
  EXPECT_TRUE(e.Identite()->InfosLogo() == logo);

  // A negative number checks that the colour crosses the call as a signed value.
  client->ModifierInfosLogoCouleur(3, -5);
  EXPECT_EQ(e.Identite()->InfosLogo().Couleur(3), -5);

  const std::string image = Bmp2x2(0xC3);
  UniqueObjet<TFluxSerialisable> flux = FluxDe(image);
  // The picture crosses as a stream argument and must come out byte for byte the same on the
  // serving side.
  client->ModifierBitmapLogo(flux.get());
  EXPECT_EQ(e.Identite()->BitmapLogo().Octets(), image);
}

TEST(ServicesParametresZYV, LabelsKeepTheirPositionPlaceAndOutput) {
  TServicesEssai e;
  IPtr<IServiceParametresLibelle> libelle = e.Service<IServiceParametresLibelle>();
  TParametresLibelle* p = e.Libelle();
  // A TDateTime counts in days, so ten o'clock is 10/24 of a day.
  const TDateTime dixHeures = 10.0 / 24;
  const TDateTime debutAvant = p->HeureLibelle(TypePositionPlage::H_Debut, 2);

  libelle->ModifierHeureLibelleHoraire(TypePositionPlage::H_Fin, 2, dixHeures);
  EXPECT_DOUBLE_EQ(p->HeureLibelle(TypePositionPlage::H_Fin, 2), dixHeures);
  // Start and end labels of one place are stored apart, so setting the end of place 2 leaves its
  // start alone.
  EXPECT_DOUBLE_EQ(p->HeureLibelle(TypePositionPlage::H_Debut, 2), debutAvant);

  libelle->ModifierStrLibelleHoraire(TypePositionPlage::H_Debut, 1, "8h05");
  EXPECT_EQ(p->StrHeureLibelle(TypePositionPlage::H_Debut, 1), "8h05");

  const bool ecranAvant = p->AffichageHeureLibelle(TypePositionPlage::H_Debut, 3, TypeSortie::Ecran);
  // The opposite of the current printer setting, so that the call is a real change whatever the
  // default is. The screen setting is kept aside to check that it does not follow.
  const bool imprimante = !p->AffichageHeureLibelle(TypePositionPlage::H_Debut, 3, TypeSortie::Imprimante);
  libelle->ModifierAfficherHeureLibelleHoraire(TypePositionPlage::H_Debut, 3, TypeSortie::Imprimante, imprimante);
  EXPECT_EQ(p->AffichageHeureLibelle(TypePositionPlage::H_Debut, 3, TypeSortie::Imprimante), imprimante);
  EXPECT_EQ(p->AffichageHeureLibelle(TypePositionPlage::H_Debut, 3, TypeSortie::Ecran), ecranAvant);

  libelle->ModifierAffichageSequence(1, TypeSortie::Ecran, false);
  EXPECT_FALSE(p->AffichageSequence(1, TypeSortie::Ecran));
  // Hiding sequence 1 on screen does not hide it in print.
  EXPECT_TRUE(p->AffichageSequence(1, TypeSortie::Imprimante));

  libelle->ModifierStrSequence(0, "S1X");
  EXPECT_EQ(p->StrSequence(0), "S1X");
  // Puts back both the names and the display: sequence 0 is called "1" again, and sequence 1,
  // hidden above, shows on screen once more.
  libelle->RemplirSequencesParDefaut();
  EXPECT_EQ(p->StrSequence(0), "1");
  EXPECT_TRUE(p->AffichageSequence(1, TypeSortie::Ecran));

  // Filling from place 1 at 09:00, a place's duration apart.
  const TDateTime neufHeures = 9.0 / 24;
  libelle->RemplirLibelleHeures(1, TypePositionPlage::H_Debut, false, false, neufHeures);
  EXPECT_DOUBLE_EQ(p->HeureLibelle(TypePositionPlage::H_Debut, 1), neufHeures);
  EXPECT_GT(p->HeureLibelle(TypePositionPlage::H_Debut, 2), neufHeures);
  // Filling the starts leaves the ends alone, so place 2 still has the ten o'clock end set at the
  // beginning of the test.
  EXPECT_DOUBLE_EQ(p->HeureLibelle(TypePositionPlage::H_Fin, 2), dixHeures);
}

TEST(ServicesParametresZYV, AutomaticTasksChangeTheCopyTheyAreGiven) {
  const TypeModificationsExportAutoTB absences{TypeModificationExportAutoTB::MEATB_ABS};
  struct Cas {
    const char* Description;
    std::function<void(IServiceParametresTachesAuto&, bool)> Appel;
    // The flag chooses the copy to look at, client-server or single-user, so the same test can be
    // asked of the copy that was changed and of the one that was not.
    std::function<bool(const TParametresTachesAuto&, bool)> Attendu;  // the copy holds the values set
  };
  // Each call sets every argument to a value unlike the initial one, which the check on the other
  // copy depends on: that copy must not already match.
  const std::vector<Cas> cas{
      {"export towards the marks product",
       [&](auto& s, bool cs) { s.ModifierExportationTamBrix(cs, true, absences, true, true, 615, false, 0.25); },
       [&](const TParametresTachesAuto& p, bool cs) {
         TypeExportAutoTamBrix a;
         a.Activer = true;
         a.TypeModif = absences;
         a.ExportOnSave = true;
         a.ExportPourTousEtabs = true;
         a.HeureExport = 615;
         a.HeureFixe = false;
         a.PeriodeExport = TypeDuree::Create(0.25);
         return p.ExportAutoTamBrix(cs) == a;
       }},
      {"backup", [](auto& s, bool cs) { s.ModifierSauvegarde(cs, true, 6, "/srv/copies", 12, 46100.75); },
       [](const TParametresTachesAuto& p, bool cs) {
         return p.Sauvegarde(cs) == TypeParametresSauvegarde{true, 6, "/srv/copies", 12, 46100.75};
       }},
      {"backup counter", [](auto& s, bool cs) { s.ModifierSauvegardeCompteur(cs, 31); },
       [](const TParametresTachesAuto& p, bool cs) { return p.Sauvegarde(cs).CompteurDerniereSauvegarde == 31; }},
      {"archiving",
       [](auto& s, bool cs) {
         s.ModifierArchivage(cs, true, TypeOptionsArchivage{TypeOptionArchivage::oaAPremiereOuverture}, 1200,
                             "/srv/archives", 4);
       },
       [](const TParametresTachesAuto& p, bool cs) {
         return p.Archivage(cs) ==
                TypeArchivageAutomatique{true, TypeOptionsArchivage{TypeOptionArchivage::oaAPremiereOuverture}, 1200,
                                         "/srv/archives", 4};
       }},
      {"export towards the workspace platform",
       [&](auto& s, bool cs) {
         s.ModifierExportationSocleEnt(cs, true, absences, false, true, 90, true, 2.0,
                                       TypeSocleEntPartenaire::TSEP_ENT02);
       },
       [&](const TParametresTachesAuto& p, bool cs) {
         const TypeExportAutoSocleEnt& a = p.ExportAutoSocleEnt(cs);
         return a.Activer && a.TypeModif == absences && !a.ExportOnSave && a.ExportPourTousEtabs &&
                a.HeureExport == 90 && a.HeureFixe && a.PeriodeExport == TypeDuree::Create(2.0) &&
                a.SocleEntPartenaire == TypeSocleEntPartenaire::TSEP_ENT02;
       }},
  };
  for (const Cas& c : cas) {
    for (bool clientServeur : {false, true}) {
      SCOPED_TRACE(std::string(c.Description) + (clientServeur ? ", client-server" : ", single-user"));
      TServicesEssai e;
      // A full copy of the values before the call, to compare the untouched half with at the end.
      const TypeValeursTachesAuto avant = e.TachesAuto()->Valeurs();
      c.Appel(*e.Service<IServiceParametresTachesAuto>(), clientServeur);
      EXPECT_TRUE(c.Attendu(*e.TachesAuto(), clientServeur));
      // The same condition must fail on the other copy. This catches a setter that writes to both
      // or ignores the flag.
      EXPECT_FALSE(c.Attendu(*e.TachesAuto(), !clientServeur));
      ASSERT_EQ(e.NombreCommandes(), 1u);
      // The other copy is untouched.
      TypeValeursTachesAuto autre = e.TachesAuto()->Valeurs();
      TypeValeursTachesAuto attendu = avant;
      // The copies that the call was allowed to change are put back to their earlier values.
      // Whatever still differs then lies outside them, in the other mode or in another field. A
      // new kind of task needs its copy restored in both branches.
      if (clientServeur) {
        autre.SauvegardeAutomatiqueSERVEUR = attendu.SauvegardeAutomatiqueSERVEUR;
        autre.ArchivageAutomatiqueSERVEUR = attendu.ArchivageAutomatiqueSERVEUR;
        autre.ExportAutoTamBrixCLIENTSERVEUR = attendu.ExportAutoTamBrixCLIENTSERVEUR;
        autre.ExportAutoSocleEntCLIENTSERVEUR = attendu.ExportAutoSocleEntCLIENTSERVEUR;
      } else {
        autre.SauvegardeAutomatiqueMONOPOSTE = attendu.SauvegardeAutomatiqueMONOPOSTE;
        autre.ArchivageAutomatiqueMONOPOSTE = attendu.ArchivageAutomatiqueMONOPOSTE;
        autre.ExportAutoTamBrixMONOPOSTE = attendu.ExportAutoTamBrixMONOPOSTE;
        autre.ExportAutoSocleEntMONOPOSTE = attendu.ExportAutoSocleEntMONOPOSTE;
      }
      EXPECT_TRUE(autre == attendu);
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
