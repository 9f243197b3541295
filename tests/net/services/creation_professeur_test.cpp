// The teacher creation with every field on the wire: its 54 values and the created number in the
// original calling convention's layout (worked out from the declared order of the fields), and a record
// sent through a calling-side proxy arriving whole at the serving side.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "core/support/aller_retour.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/services_invocables.h"
#include "net/services/support/services_essai.h"

namespace nv {

namespace test_creation_professeur {
namespace NV_FICHIER {

using namespace ::nv::test;

// Keeps the record each creation receives; answers 77.
class TServiceProfesseursRecu : public TServiceInvocable, public virtual TProfesseurParArticleEssai {
  NV_CLASSE(TServiceProfesseursRecu, TServiceInvocable)
 public:
  // The service is built against a proxy list, and it is in this same list that the second test
  // later finds the service's proxy by interface identifier.
  explicit TServiceProfesseursRecu(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
  void CreerAvecArticle(const TypeProfesseur& AProfesseur, uint32_t& ANumeroCree) override {
    // A raw copy is needed because the test compares the two records with memcmp. Plain assignment
    // need not carry the padding between fields, and a stray byte there would fail the comparison
    // even with equal fields.
    std::memcpy(static_cast<void*>(&Recu), &AProfesseur, sizeof Recu);  // padding included
    // The created number leaves through the out argument only, so a caller that reads 77 proves
    // the return path as well as the call.
    ANumeroCree = 77;
  }
  TypeProfesseur Recu{};

 protected:
  // The service's own interface is tried first. An identifier that does not match falls through to
  // the base class, which answers for what it already exposes.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceProfesseur>(this, iid, obj) || TServiceInvocable::ObtenirInterface(iid, obj);
  }
  // Registers the automatic proxy under the interface's identifier. The test needs this entry: it
  // fetches it from the list with GetProxy, and its serialised form is what the calling side is
  // built from.
  void DefinirProxies() override {
    AjouterProxy(IServiceProfesseur::IID, ProxyAuto<IServiceProfesseur>(), VisibiliteProduit);
  }
};

// One row of the expected layout. Rows are matched to the described parameters by position, so
// their order in the table is itself under test.
struct ParametreAttendu {
  std::string Nom;
  int32_t Offset;
  uint8_t Modes;
};

}  // namespace NV_FICHIER

TEST(CreationProfesseur, TheFiftyFourValuesFollowTheRecordsOrderInTheCallingConvention) {
  DeclarerClassesServicesEssai();
  IPtr<TProxyAutoServiceInvocable> proxy = NouveauProxyAuto<IServiceProfesseur>();
  // The lookup result is dereferenced straight away, hence the fatal assertion that follows. The
  // stack size covers Self too: 4 + 39 * 4 + 15 * 8 + 4 = 284.
  TInfoMethodeServiceInvocable* m = proxy->ChercherMethode("CreerAvecInfosCompletAvecAuthEtContraintesDef");
  ASSERT_NE(m, nullptr);
  // Self, 13 texts and 26 values of 4 bytes, 8 durations, 6 dates and a real of 8 bytes, the out number.
  EXPECT_EQ(m->FTaillePile, 284);
  // The method has no result of its own; the created number comes back by the out parameter in the
  // last row.
  EXPECT_FALSE(m->FResultatDansEax);
  // Offsets start at 8 with Self, so the first parameter is at 12. Each next offset adds the size
  // of the one before: AQuotiteAnnuelle at 48 takes 8 bytes and puts AQuotiteService at 56, while
  // AEstExtrait at 112 takes a full 4-byte slot although it is a boolean. The last row ends at 288
  // + 4 = 292, and 292 - 8 gives the 284 checked above.
  const std::vector<ParametreAttendu> attendus = {
      {"ANom", 12, 1},
      {"APrenom", 16, 1},
      {"AAbreviationNom", 20, 1},
      {"AInfos", 24, 1},
      {"ANombreDoccurences", 28, 1},
      {"ANumeroCivilite", 32, 1},
      {"ANumeroDiscipline", 36, 1},
      {"ANumeroIndividu", 40, 1},
      {"ANumeroStatut", 44, 1},
      {"AQuotiteAnnuelle", 48, 1},
      {"AQuotiteService", 56, 1},
      {"AQuotiteServiceRendu", 64, 1},
      {"AMaxHeuresServices", 72, 1},
      {"AOccupationPonderee", 80, 1},
      {"AAHE", 88, 1},
      {"ADecharge", 96, 1},
      {"ADureeRestante", 104, 1},
      {"AEstExtrait", 112, 1},
      {"ARemplacantPotentiel", 116, 1},
      {"ANombreHeuresP1", 120, 1},
      {"ADemiJourneesAbsence", 124, 1},
      {"ADateNaissance", 128, 1},
      {"ALieuNaissance", 136, 1},
      {"ADiplome", 140, 1},
      {"ANumeroEtablissementVS", 144, 1},
      {"ACommentaire", 148, 1},
      {"ANumeroInsee", 152, 1},
      {"ADateEntreeEchelon", 156, 1},
      {"ANoteInspection", 164, 1},
      {"ANumeroInspecteur", 172, 1},
      {"ANumeroMatierePref", 176, 1},
      {"ANumeroAutorisation", 180, 1},
      {"ANumeroCoordonnees", 184, 1},
      {"ANomJeuneFille", 188, 1},
      {"ANumeroGrade", 192, 1},
      {"AEchelonGrad", 196, 1},
      {"ANumeroModaliteAffectation", 200, 1},
      {"ANumeroModaliteService", 204, 1},
      {"ANumeroFonctionProf", 208, 1},
      {"ANumeroNatureSupport", 212, 1},
      {"ANumeroDisciplineRecrut", 216, 1},
      {"ASupport", 220, 1},
      {"ADateGrade", 224, 1},
      {"ADateAffectation", 232, 1},
      {"ADateInspection", 240, 1},
      {"ANumeroGeneration", 248, 1},
      {"ANUMEN", 252, 1},
      {"AParametresInternet", 256, 1},
      {"AConsultationCDTAutorisee", 260, 1},
      {"ACodeProfesseur", 264, 1},
      {"ADateDerniereTentativeAuthentification", 268, 1},
      {"ATentativeConnexionCompteAvecEchec", 276, 5},
      {"ADestinataireInfosGenerales", 280, 1},
      {"ADestinataireInfosParent", 284, 1},
      {"ANumeroCree", 288, 6},
  };
  // The table has 55 rows, the 54 values and the out number. A different count stops the test
  // here, before the loop asks for a parameter that does not exist.
  ASSERT_EQ(m->Parametres()->NombreParametres(), static_cast<int32_t>(attendus.size()));
  for (size_t i = 0; i < attendus.size(); ++i) {
    TInfoParametreServiceInvocable* p = m->Parametres()->Parametre(static_cast<int32_t>(i));
    // Names the row in any failure below, since an offset alone would not tell which field moved.
    // One field of the wrong size shifts all the offsets after it, so the first failing row is the
    // one to look at.
    SCOPED_TRACE(attendus[i].Nom);
    EXPECT_EQ(p->FNom, attendus[i].Nom);
    EXPECT_EQ(p->FOffset, attendus[i].Offset);
    EXPECT_EQ(p->FModes, attendus[i].Modes);
  }
}

TEST(CreationProfesseur, ARecordSentThroughTheCallingSideArrivesWithEveryPassedField) {
  DeclarerClassesServicesEssai();
  // Declared before the service and the invoker, which are both given its raw pointer, so these
  // local pointers are released before the list is.
  UniqueObjet<TListeProxiesServicesInvocables> serveur(Creer<TListeProxiesServicesInvocables>());
  IPtr<TServiceProfesseursRecu> service(Creer<TServiceProfesseursRecu>(serveur.get()));
  IPtr<TInvocateurBouclage> invocateur(Creer<TInvocateurBouclage>(serveur.get()));
  TMemoryStream flux;
  // The calling side is not built from the declaration but from the serving proxy's serialised
  // description, so this test also covers writing and reading that description.
  FormatterSur(flux)->SerialiserObjet(ConversionDynamique<TObject>(serveur->GetProxy(IServiceProfesseur::IID).get()),
                                      TFSComplet::ClasseFormat());
  // Writing leaves the position at the end of the stream; without the rewind the reader would
  // start after the data.
  flux.Seek(0, soBeginning);
  IPtr<TProxyServiceInvocable> client = LireProxyServiceInvocable(FormatterSur(flux).get());
  // The proxy read back has to be given its invoker before the call. This one is built over the
  // serving list, so the call ends at the service above without a network.
  client->SetInvocateur(IPtr<IInvocateurService>(invocateur.get()));

  // Every byte zero, padding included, which neither a value-initialisation nor a copy need keep.
  TypeProfesseur p;
  std::memset(static_cast<void*>(&p), 0, sizeof p);
  // Deliberately not zero: if one of these three reached the service, the final comparison with
  // zeroed fields would fail.
  p.Ident = 900;  // not passed, like the constraints and the logins
  p.NumeroContraintes = 901;
  p.NumeroAuthentifiant = 902;
  p.Nom = "Durand";
  p.Prenom = "Élise";
  p.AbreviationNom = "DUR";
  p.Infos = "infos";
  p.NombreDoccurences = 2;
  p.NumeroCivilite = 3;
  p.NumeroIndividu = "X12";
  p.QuotiteAnnuelle.FValeur = 18.5;
  p.DureeRestante.FValeur = 0.25;
  p.EstExtrait = true;
  p.DemiJourneesAbsence = 9;
  p.DateNaissance = 30000.5;
  p.LieuNaissance = "Nantes";
  p.Commentaire = std::string(255, 'c');
  p.NoteInspection = 12.75;
  p.NomJeuneFille = "Martin";
  p.EchelonGrade = 7;
  p.NumeroDisciplineRecrut = 11;
  p.Support = TypeSupport::Gele;
  p.DateInspection = 41000.0;
  // Above the signed 32-bit maximum of 2147483647, so a pass through a signed integer would turn
  // it into -294967296.
  p.NumeroGeneration = 4000000000u;
  p.NUMEN = "N1";
  p.ConsultationCDTAutorisee = true;
  p.CodeProfesseur = "C1";
  p.DateDerniereTentativeAuthentification = 45000.75;
  p.TentativeConnexionCompteAvecEchec[0] = 3;
  // The first and the last elements are set, so an array cut short shows. The two bytes differ:
  // swapped they would read 0x0201, and cut to one byte they would read 2.
  p.TentativeConnexionCompteAvecEchec[NombreTentativesConnexionCompte - 1] = 0x0102;
  // Its neighbour in the parameter list, DestinataireInfosGenerales, stays false, so exchanging
  // the two is noticed.
  p.DestinataireInfosParent = true;

  // Goes through the helper that spreads the record over the method's arguments, then returns the
  // number the service answered.
  EXPECT_EQ(CreerProfesseurViaService(*As<IServiceProfesseur>(client.get()), p), 77u);

  TypeProfesseur attendu;
  std::memcpy(static_cast<void*>(&attendu), &p, sizeof p);
  // The three fields that are not passed are expected as zero, whatever the sender held in them.
  attendu.Ident = 0;
  attendu.NumeroContraintes = 0;
  attendu.NumeroAuthentifiant = 0;
  // Both records start with every byte zero and are copied whole: equal bytes, equal fields.
  static_assert(std::is_trivially_copyable_v<TypeProfesseur>);
  // Covers the whole record, including fields the test left at zero, so a value landing in the
  // wrong field fails even if nobody set that field.
  EXPECT_EQ(std::memcmp(&attendu, &service->Recu, sizeof(TypeProfesseur)), 0);
  // The comparison above only says that some byte differs; these checks name the field for the
  // values most likely to suffer, such as text outside ASCII, a long text and a large unsigned
  // number.
  EXPECT_EQ(service->Recu.Prenom.VersChaine(), "Élise");
  EXPECT_EQ(service->Recu.Commentaire.VersChaine(), std::string(255, 'c'));
  EXPECT_EQ(service->Recu.EchelonGrade, 7u);
  EXPECT_EQ(service->Recu.TentativeConnexionCompteAvecEchec[NombreTentativesConnexionCompte - 1], 0x0102);
  EXPECT_EQ(service->Recu.NumeroGeneration, 4000000000u);
}

}  // namespace test_creation_professeur
}  // namespace nv
